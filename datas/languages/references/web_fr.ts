<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Ajouter au panier</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>Mon panier (%) article(s)</translation>
    </message>
    <message>
        <source>label_market_type_payment_check</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>label_market_type_payment_wire</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>label_market_type_payment_paypal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>label_market_type_payment_pagseguro</source>
        <translation>PagSeguro</translation>
    </message>
    <message>
        <source>label_market_type_payment_credit_card</source>
        <translation>Carte bancaire</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Bulletin de versement (BVR)</translation>
    </message>
</context>
</TS>
