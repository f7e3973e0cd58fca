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
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>You can&apos;t use the cart:
your browser does not keep site data.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>Your cart is full: you can&apos;t add more articles.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Pick up up in store</source>
        <translation>Pick up in store</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in DA4 website properties</source>
        <translation>This site is probably shown in a frame; Internet Explorer 9 may show it badly: turn on IE8 rendering in the site properties.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Open the image link</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>In stock</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Sold out</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>You can empty your cart</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Back to the index</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>You were taken to the payment page</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Fill in the delivery information below</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Fill in the billing information below</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>Same billing address</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>Different billing address</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>The email must be filled in for the form to work</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>No comments in this blog yet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>All results</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Pages found</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Photos found</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Articles found</translation>
    </message>
    <message>
        <source>New-Marketwell results</source>
        <translation>Products found</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>No image</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Go to the PayPal site</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>Click the button below to go to the PayPal site and pay your order %1</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Print your order form</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Print your order %1 and send it to us with your check</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Tell us about your bank transfer</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Tell us about your order paid by bank transfer with the button below; you will also see our bank details</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Important: give the order reference with your bank transfer: %1</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Go to my cart</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>More product info link</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Terms of sale</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Read the terms</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Remove the cart item</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Right-click to insert special characters</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Insert a character</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Page under construction</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>VAT correction</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support marketwell features
Please use another recent browser</source>
        <translation>Your browser does not support the shop&apos;s features.
Please use a recent browser.</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Show the comment</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Stop the slideshow</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Start the slideshow</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Error: server connection</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Mail sent</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Error: no PHP on the server</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Open the image in your browser</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Open the address in your browser</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Click here to open the link in a window</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Type longer words</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Submit the message</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>message(s)</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Send a message</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Blog address</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Message posted</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Not possible in the preview</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>Set up the SQL settings</translation>
    </message>
    <message>
        <source>Currently unavailable in preview.</source>
        <translation>Not available in the preview.</translation>
    </message>
    <message>
        <source>It is not possible to display ebusiness components with Internet Explorer.Please use a better default browser (Chrome, Firefox, etc.).</source>
        <translation>Shop components cannot be shown in Internet Explorer. Use another browser (Chrome, Firefox, etc.).</translation>
    </message>
    <message>
        <source>You can only put one Account module per page. So the first is displayed not the others.</source>
        <translation>Only one account block per page: only the first is shown.</translation>
    </message>
    <message>
        <source>You can only put one Cart module per page. So the first is displayed not the others.</source>
        <translation>Only one cart block per page: only the first is shown.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>IframeLoadingText</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>betaVersion</source>
        <translation>Beta version</translation>
    </message>
    <message>
        <source>There is no Cart on this page, you cannot add product form here.</source>
        <translation>There is no cart on this page: you cannot add a product here.</translation>
    </message>
    <message>
        <source>Your order was not sent</source>
        <translation>Your order was not sent</translation>
    </message>
    <message>
        <source>The order form sent data this shop cannot read. Go back to the shop, check your cart and your details, and order again.</source>
        <translation>The order form sent data this shop cannot read. Go back to the shop, check your cart and your details, and order again.</translation>
    </message>
    <message>
        <source>Your cart holds more than 100 lines. Order in several times, with at most 100 lines each.</source>
        <translation>Your cart holds more than 100 lines. Order in several times, with at most 100 lines each.</translation>
    </message>
    <message>
        <source>These articles are no longer in the shop&apos;s catalogue. Remove them from your cart, or add them again from the shop&apos;s pages, and order again:</source>
        <translation>These articles are no longer in the shop&apos;s catalogue. Remove them from your cart, or add them again from the shop&apos;s pages, and order again:</translation>
    </message>
    <message>
        <source>This page only receives orders sent from the cart of this shop&apos;s pages. Open the shop, and order again from your cart.</source>
        <translation>This page only receives orders sent from the cart of this shop&apos;s pages. Open the shop, and order again from your cart.</translation>
    </message>
    <message>
        <source>The e-mail address you wrote cannot be used. Write one address of the form name@example.com, and order again.</source>
        <translation>The e-mail address you wrote cannot be used. Write one address of the form name@example.com, and order again.</translation>
    </message>
    <message>
        <source>Too many orders were sent from your connection in the last hour. Please wait before ordering again.</source>
        <translation>Too many orders were sent from your connection in the last hour. Please wait before ordering again.</translation>
    </message>
    <message>
        <source>The shop cannot receive orders at the moment. Please try again later, or contact the seller.</source>
        <translation>The shop cannot receive orders at the moment. Please try again later, or contact the seller.</translation>
    </message>
    <message>
        <source>This order was already received: it was not sent again.</source>
        <translation>This order was already received: it was not sent again.</translation>
    </message>
    <message>
        <source>This order number was already received with another order. Go back to the shop, and order again from your cart.</source>
        <translation>This order number was already received with another order. Go back to the shop, and order again from your cart.</translation>
    </message>
    <message>
        <source>This form only sends messages written on this site&apos;s pages. Open the form&apos;s page, and send your message again.</source>
        <translation>This form only sends messages written on this site&apos;s pages. Open the form&apos;s page, and send your message again.</translation>
    </message>
    <message>
        <source>The form sent data this site cannot read. Reload the form&apos;s page, and send your message again.</source>
        <translation>The form sent data this site cannot read. Reload the form&apos;s page, and send your message again.</translation>
    </message>
    <message>
        <source>Your message is longer than this form accepts. Shorten it, and send it again.</source>
        <translation>Your message is longer than this form accepts. Shorten it, and send it again.</translation>
    </message>
    <message>
        <source>Nothing to send: fill in the form, and send it again.</source>
        <translation>Nothing to send: fill in the form, and send it again.</translation>
    </message>
    <message>
        <source>Please fill in the required fields</source>
        <translation>Please fill in the required fields</translation>
    </message>
    <message>
        <source>Too many messages were sent from your connection in the last hour. Please wait before sending another one.</source>
        <translation>Too many messages were sent from your connection in the last hour. Please wait before sending another one.</translation>
    </message>
    <message>
        <source>The site cannot send messages at the moment. Please try again later.</source>
        <translation>The site cannot send messages at the moment. Please try again later.</translation>
    </message>
</context>
</TS>
