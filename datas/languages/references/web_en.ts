<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Validate</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Add to cart</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>My cart (%) article(s)</translation>
    </message>
    <message>
        <source>label_market_type_payment_check</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>label_market_type_payment_wire</source>
        <translation>Wire transfer</translation>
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
        <translation>Credit card</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Payment slip (BVR)</translation>
    </message>
</context>
</TS>
