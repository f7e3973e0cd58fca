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
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Bon de commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Référence de la commande :</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Votre commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Paiement :</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Imprimez ce bon et envoyez-le avec votre chèque à l'adresse ci-dessous. Votre commande est expédiée dès réception du chèque.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Effectuez le virement sur le compte ci-dessous en indiquant la référence de la commande. Votre commande est expédiée dès réception du virement.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Autre paiement</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>Panier PayPal</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Valider la commande</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>Vérifiez votre commande avant de la confirmer.</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>J'accepte les conditions de vente</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Vous devez accepter les conditions de vente</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Autre paiement</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Code fiscal</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Code promotionnel</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>État / région</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Téléphone portable</translation>
    </message>
    <message>
        <source>form-label-fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>form-label-email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>form-label-comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>Mon panier</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>Pays de livraison</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Le stock est limité à</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>Réapprovisionnement en cours</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Vider le panier</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Continuer mes achats</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Passer la commande</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Choisissez le pays de livraison de votre commande</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Choisissez un mode de paiement</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Votre panier est vide.</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Frais de port</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>Dont taxes</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Coordonnées bancaires</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Adresse de livraison</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Adresse de facturation</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Notification de commande</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>Ce mode de paiement n'est pas disponible
(PHP n'est pas pris en charge par cet hébergeur)</translation>
    </message>
    <message>
        <source>You can't use shopping card
Your browser doesnt accept cookies !</source>
        <translation>Le panier est inutilisable :
votre navigateur ne conserve pas les données du site.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can't add more market items</source>
        <translation>Votre panier est plein : vous ne pouvez plus ajouter d'articles.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
</TS>
