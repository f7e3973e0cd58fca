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
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Order form</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Order reference:</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Your order</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Payment:</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Please print this form and send it with your check to the address below. Your order is shipped once the check is received.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Please make the wire transfer to the account below and give the order reference with it. Your order is shipped once the transfer is received.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Wire transfer</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Other payment</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>PayPal cart</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Process the order</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>Check your order before you confirm it.</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>I accept the terms of sale</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>You have to accept the terms of sale</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Other payment</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Fiscal code</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Promotional code</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>State</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>City</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Mobile phone</translation>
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
        <translation>Comment</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>My cart</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>Delivering country</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Stock is limited to</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>Restocking in progress</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Clear cart</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Continue shopping</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Checkout order</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Please choose a country to deliver your order</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Choose a type of payment</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Your cart is empty.</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Sub total</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>Tax included</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Seller</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Bank account</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Shipping address</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Billing address</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Order notification</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>This kind of payment is unavailable
(Php is not supported by this host)</translation>
    </message>
    <message>
        <source>You can't use shopping card
Your browser doesnt accept cookies !</source>
        <translation>You can't use the cart:
your browser does not keep site data.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can't add more market items</source>
        <translation>Your cart is full: you can't add more articles.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
</context>
</TS>
