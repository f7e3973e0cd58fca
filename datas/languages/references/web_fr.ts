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
        <translation>Imprimez ce bon et envoyez-le avec votre chèque à l&apos;adresse ci-dessous. Votre commande est expédiée dès réception du chèque.</translation>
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
        <translation>J&apos;accepte les conditions de vente</translation>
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
        <translation>Ce mode de paiement n&apos;est pas disponible
(PHP n&apos;est pas pris en charge par cet hébergeur)</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>Le panier est inutilisable :
votre navigateur ne conserve pas les données du site.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>Votre panier est plein : vous ne pouvez plus ajouter d&apos;articles.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Pick up up in store</source>
        <translation>Retrait en magasin</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in DA4 website properties</source>
        <translation>Ce site est sans doute affiché dans un cadre ; Internet Explorer 9 peut mal l&apos;afficher : activez le rendu IE8 dans les propriétés du site.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Ouvrir le lien de l&apos;image</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>En stock</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Épuisé</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>Vous pouvez vider votre panier</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Retour à l&apos;index</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>Vous avez été redirigé vers la page de paiement</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Remplissez les informations de livraison ci-dessous</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Remplissez les informations de facturation ci-dessous</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>Adresse de facturation identique</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>Adresse de facturation différente</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>Le courriel doit être rempli pour que le formulaire fonctionne</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>Aucun commentaire dans ce blog !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Pages trouvées</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Photos trouvées</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Articles trouvés</translation>
    </message>
    <message>
        <source>New-Marketwell results</source>
        <translation>Produits trouvés</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Aller sur le site PayPal</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>En cliquant sur le bouton ci-dessous, vous serez redirigé vers le site PayPal pour payer votre commande %1</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Imprimez votre bon de commande</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Imprimez votre commande %1 et envoyez-la-nous avec votre chèque</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Informez-nous de votre virement</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Informez-nous de votre commande par virement en cliquant sur le bouton ci-dessous ; vous verrez aussi nos coordonnées bancaires</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Important : indiquez lors du virement la référence de la commande : %1</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Voir mon panier</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>Lien vers plus d&apos;informations sur le produit</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Conditions de vente</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Lire les conditions</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Retirer l&apos;article du panier</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Clic droit pour insérer des caractères spéciaux</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Insérer un caractère</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Page en construction</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>Correction de TVA</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support marketwell features
Please use another recent browser</source>
        <translation>Votre navigateur ne gère pas les fonctions de la boutique.
Utilisez un navigateur récent.</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Afficher le commentaire</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Arrêter le diaporama</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Lancer le diaporama</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Erreur : connexion au serveur</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Courriel envoyé</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Erreur : PHP absent du serveur</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Ouvrir l&apos;image dans votre navigateur</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Ouvrir l&apos;adresse dans votre navigateur</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Cliquez ici pour ouvrir le lien dans une fenêtre</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Tapez des mots plus longs</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>message(s)</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Envoyer un message</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Adresse du blog</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Message envoyé</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Opération impossible dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>Configurez les réglages SQL</translation>
    </message>
    <message>
        <source>Currently unavailable in preview.</source>
        <translation>Indisponible dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>It is not possible to display ebusiness components with Internet Explorer.Please use a better default browser (Chrome, Firefox, etc.).</source>
        <translation>Les composants de boutique ne s&apos;affichent pas dans Internet Explorer. Utilisez un autre navigateur (Chrome, Firefox, etc.).</translation>
    </message>
    <message>
        <source>You can only put one Account module per page. So the first is displayed not the others.</source>
        <translation>Un seul bloc compte par page : seul le premier est affiché.</translation>
    </message>
    <message>
        <source>You can only put one Cart module per page. So the first is displayed not the others.</source>
        <translation>Un seul panier par page : seul le premier est affiché.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>IframeLoadingText</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>betaVersion</source>
        <translation>Version bêta</translation>
    </message>
    <message>
        <source>There is no Cart on this page, you cannot add product form here.</source>
        <translation>Il n&apos;y a pas de panier sur cette page : vous ne pouvez pas y ajouter de produit.</translation>
    </message>
    <message>
        <source>Your order was not sent</source>
        <translation>Votre commande n&apos;a pas été envoyée</translation>
    </message>
    <message>
        <source>The order form sent data this shop cannot read. Go back to the shop, check your cart and your details, and order again.</source>
        <translation>Le bon de commande a envoyé des données que la boutique ne peut pas lire. Retournez à la boutique, vérifiez votre panier et vos coordonnées, puis commandez à nouveau.</translation>
    </message>
    <message>
        <source>Your cart holds more than 100 lines. Order in several times, with at most 100 lines each.</source>
        <translation>Votre panier contient plus de 100 lignes. Commandez en plusieurs fois, avec au plus 100 lignes à chaque fois.</translation>
    </message>
    <message>
        <source>These articles are no longer in the shop&apos;s catalogue. Remove them from your cart, or add them again from the shop&apos;s pages, and order again:</source>
        <translation>Ces articles ne sont plus au catalogue de la boutique. Retirez-les de votre panier, ou ajoutez-les à nouveau depuis les pages de la boutique, puis commandez à nouveau :</translation>
    </message>
    <message>
        <source>This page only receives orders sent from the cart of this shop&apos;s pages. Open the shop, and order again from your cart.</source>
        <translation>Cette page ne reçoit que les commandes envoyées depuis le panier des pages de cette boutique. Ouvrez la boutique et commandez à nouveau depuis votre panier.</translation>
    </message>
    <message>
        <source>The e-mail address you wrote cannot be used. Write one address of the form name@example.com, and order again.</source>
        <translation>L&apos;adresse e-mail que vous avez saisie ne peut pas être utilisée. Saisissez une seule adresse de la forme nom@exemple.fr, puis commandez à nouveau.</translation>
    </message>
    <message>
        <source>Too many orders were sent from your connection in the last hour. Please wait before ordering again.</source>
        <translation>Trop de commandes ont été envoyées depuis votre connexion au cours de la dernière heure. Veuillez patienter avant de commander à nouveau.</translation>
    </message>
    <message>
        <source>The shop cannot receive orders at the moment. Please try again later, or contact the seller.</source>
        <translation>La boutique ne peut pas recevoir de commandes pour le moment. Veuillez réessayer plus tard, ou contacter le vendeur.</translation>
    </message>
    <message>
        <source>This order was already received: it was not sent again.</source>
        <translation>Cette commande a déjà été reçue : elle n&apos;a pas été envoyée à nouveau.</translation>
    </message>
    <message>
        <source>This order number was already received with another order. Go back to the shop, and order again from your cart.</source>
        <translation>Ce numéro de commande a déjà été reçu pour une autre commande. Retournez à la boutique, et commandez à nouveau depuis votre panier.</translation>
    </message>
    <message>
        <source>This form only sends messages written on this site&apos;s pages. Open the form&apos;s page, and send your message again.</source>
        <translation>Ce formulaire n&apos;envoie que les messages écrits sur les pages de ce site. Ouvrez la page du formulaire, et envoyez à nouveau votre message.</translation>
    </message>
    <message>
        <source>The form sent data this site cannot read. Reload the form&apos;s page, and send your message again.</source>
        <translation>Le formulaire a envoyé des données que ce site ne peut pas lire. Rechargez la page du formulaire, et envoyez à nouveau votre message.</translation>
    </message>
    <message>
        <source>Your message is longer than this form accepts. Shorten it, and send it again.</source>
        <translation>Votre message est plus long que ce formulaire ne l&apos;accepte. Raccourcissez-le, et envoyez-le à nouveau.</translation>
    </message>
    <message>
        <source>Nothing to send: fill in the form, and send it again.</source>
        <translation>Rien à envoyer : remplissez le formulaire, et envoyez-le à nouveau.</translation>
    </message>
    <message>
        <source>Please fill in the required fields</source>
        <translation>Veuillez remplir les champs obligatoires</translation>
    </message>
    <message>
        <source>Too many messages were sent from your connection in the last hour. Please wait before sending another one.</source>
        <translation>Trop de messages ont été envoyés depuis votre connexion au cours de la dernière heure. Veuillez patienter avant d&apos;en envoyer un autre.</translation>
    </message>
    <message>
        <source>The site cannot send messages at the moment. Please try again later.</source>
        <translation>Le site ne peut pas envoyer de messages pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
</context>
</TS>
