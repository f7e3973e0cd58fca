<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AbstractPrestaShopModule</name>
    <message>
        <source>You have to select one or more products for this shop to be visible.</source>
        <translation>Choisissez un ou plusieurs produits pour que cette boutique soit visible.</translation>
    </message>
</context>
<context>
    <name>AdvancedMarketStockItemEditor</name>
    <message>
        <source>%1/%2 combination(s) with no stock.</source>
        <translation>%1/%2 déclinaison(s) sans stock.</translation>
    </message>
    <message>
        <source>Enable stock management</source>
        <translation>Activer la gestion du stock</translation>
    </message>
    <message>
        <source>Item state</source>
        <translation>État de l&apos;article</translation>
    </message>
    <message>
        <source>Item stock</source>
        <translation>Stock de l&apos;article</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>Choose a file to open</source>
        <translation>Choisir un fichier à ouvrir</translation>
    </message>
    <message>
        <source>Choose a global data folder</source>
        <translation>Choisir un dossier de données</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Les préférences n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>executable_browser_program</source>
        <translation>Programme du navigateur</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>taille d&apos;origine</translation>
    </message>
    <message>
        <source>system default</source>
        <translation>navigateur du système</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialogClass</name>
    <message>
        <source>Always show choice dialog.</source>
        <translation>Toujours afficher le choix.</translation>
    </message>
    <message>
        <source>Application language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Attraction between components</source>
        <translation>Attraction entre les composants</translation>
    </message>
    <message>
        <source>Change Web spaces folder</source>
        <translation>Changer le dossier des espaces web</translation>
    </message>
    <message>
        <source>Disable HTML / Frame preview in VQ workspace</source>
        <translation>Désactiver l&apos;aperçu HTML / cadre dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Enable Magnetic Grid</source>
        <translation>Activer la grille magnétique</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Image default compresssion</source>
        <translation>Compression des images par défaut</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Images sizes and quality</source>
        <translation>Taille et qualité des images</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Magnetic Grid</source>
        <translation>Grille magnétique</translation>
    </message>
    <message>
        <source>Max size of images in image manager</source>
        <translation>Taille maximale des images dans le gestionnaire d&apos;images</translation>
    </message>
    <message>
        <source>Optimisation</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Step :</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Tolvex allow you to drag and drop image from severals way. You can define here how to handle them.</source>
        <translation>Les images peuvent être glissées-déposées de plusieurs façons. Choisissez ici comment les traiter.</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>is default navigator</source>
        <translation>Utiliser le navigateur par défaut du système</translation>
    </message>
</context>
<context>
    <name>AppVersionManager</name>
    <message>
        <source>A new version is available (%1).
Click on &quot;Details&quot; for more informations.</source>
        <translation>Une nouvelle version est disponible (%1).
Cliquez sur « Détails » pour en savoir plus.</translation>
    </message>
    <message>
        <source>Can&apos;t contact update server !</source>
        <translation>Le serveur de mises à jour ne répond pas.</translation>
    </message>
    <message>
        <source>Searching available updates.</source>
        <translation>Recherche des mises à jour.</translation>
    </message>
    <message>
        <source>You own the last version of tolvex!</source>
        <translation>Vous avez la dernière version de Velloria.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>The settings file %1 could not be read (%2): its settings were reset. No copy of the damaged file could be kept.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu (%2) : ses réglages ont été remis à zéro. Aucune copie du fichier endommagé n&apos;a pu être gardée.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2): its settings were reset. The damaged file is kept as %3.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu (%2) : ses réglages ont été remis à zéro. Le fichier endommagé est gardé sous le nom %3.</translation>
    </message>
</context>
<context>
    <name>AsyncConnectionTest</name>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Can&apos;t find your published web file
Maybe your distant FTP folder is wrong</source>
        <translation>Votre site publié est introuvable.
Le dossier FTP distant est peut-être incorrect.</translation>
    </message>
    <message>
        <source>The server presents an unknown identity:
%1</source>
        <translation>Le serveur présente une identité inconnue :
%1</translation>
    </message>
    <message>
        <source>Web access checkup to</source>
        <translation>Vérification de l&apos;accès web à</translation>
    </message>
    <message>
        <source>test files left on the server: %1</source>
        <translation>Fichiers de test laissés sur le serveur : %1</translation>
    </message>
</context>
<context>
    <name>AsyncImageInsertion</name>
    <message>
        <source>Abort by user, %1 image loaded !</source>
        <translation>Interrompu par l&apos;utilisateur, %1 images chargées !</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Image import (%1)</source>
        <translation>Import d&apos;images (%1)</translation>
    </message>
    <message>
        <source>Pictures of more than %1 pixels (%2 × %2) are reduced to that number of pixels, their proportions kept; smaller ones are kept as they are.</source>
        <translation>Les images de plus de %1 pixels (%2 × %2) sont réduites à ce nombre de pixels, en gardant leurs proportions ; les plus petites sont gardées telles quelles.</translation>
    </message>
    <message>
        <source>Load image (%1/%2) &apos;%3&apos;</source>
        <translation>Chargement de l&apos;image (%1/%2) &apos;%3&apos;</translation>
    </message>
    <message>
        <source>These pictures were not imported:</source>
        <translation>Ces images n&apos;ont pas été importées :</translation>
    </message>
    <message>
        <source>choose format of image</source>
        <translation>Choisir le format de l&apos;image</translation>
    </message>
    <message>
        <source>format=%1 size=%2</source>
        <translation>format = %1 taille = %2</translation>
    </message>
    <message>
        <source>no temporary folder could be made</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>Ce n&apos;est pas une image</translation>
    </message>
    <message>
        <source>only http and https addresses can be imported</source>
        <translation>Seules les adresses http et https peuvent être importées</translation>
    </message>
    <message>
        <source>the download could not be stored: %1</source>
        <translation>Le téléchargement n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>L&apos;image ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>the picture could not be stored in %1</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1</translation>
    </message>
    <message>
        <source>the picture could not be stored: %1</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>the picture is larger than 100 megapixels</source>
        <translation>L&apos;image dépasse 100 mégapixels</translation>
    </message>
    <message>
        <source>title paste image</source>
        <translation>Coller une image</translation>
    </message>
</context>
<context>
    <name>AsyncUrlDownload</name>
    <message>
        <source>No such file: &apos;%1&apos;</source>
        <translation>Fichier introuvable : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The content is larger than %1 bytes.</source>
        <translation>Le contenu dépasse %1 octets.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>Le serveur n&apos;a rien envoyé pendant %1 s.</translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>Can&apos;t create parent path</source>
        <translation>Impossible de créer le dossier parent</translation>
    </message>
    <message>
        <source>Can&apos;t create target path</source>
        <translation>Impossible de créer le dossier cible</translation>
    </message>
    <message>
        <source>Can&apos;t delete target</source>
        <translation>Impossible de supprimer la cible</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Impossible de supprimer le fichier</translation>
    </message>
    <message>
        <source>Link left out: %1</source>
        <translation>Lien ignoré : %1</translation>
    </message>
    <message>
        <source>Source and Target are equal</source>
        <translation>La source et la cible sont identiques</translation>
    </message>
    <message>
        <source>Source file not exists</source>
        <translation>Le fichier source n&apos;existe pas</translation>
    </message>
    <message>
        <source>Source is empty</source>
        <translation>La source est vide</translation>
    </message>
    <message>
        <source>Source path don&apos;t exists</source>
        <translation>Le chemin source n&apos;existe pas</translation>
    </message>
    <message>
        <source>Target is empty</source>
        <translation>La cible est vide</translation>
    </message>
    <message>
        <source>The file %1 already exists, do you want to overwrite it ?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The target %1 already exists, do you want to overwrite it ?</source>
        <translation>La cible %1 existe déjà. Voulez-vous la remplacer ?</translation>
    </message>
</context>
<context>
    <name>ColorCtrlFrame</name>
    <message>
        <source>Press a key to select a Color</source>
        <translation>Appuyez sur une touche pour choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ComboBoxLanguages</name>
    <message>
        <source>default_target_lang</source>
        <translation>Langue cible par défaut</translation>
    </message>
</context>
<context>
    <name>CommonMessagesFile</name>
    <message>
        <source>Language code refused for a file name: %1</source>
        <translation>Code de langue refusé pour un nom de fichier : %1</translation>
    </message>
</context>
<context>
    <name>ConnectionTestDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Error occured during settings checking</source>
        <translation>Erreur lors de la vérification des réglages</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Returned error</source>
        <translation>Erreur renvoyée</translation>
    </message>
    <message>
        <source>Settings checkup is OK</source>
        <translation>Les réglages sont corrects</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The copy is complete.</source>
        <translation>La copie est terminée.</translation>
    </message>
    <message>
        <source>The copy is incomplete.</source>
        <translation>La copie est incomplète.</translation>
    </message>
</context>
<context>
    <name>CountryMessages</name>
    <message>
        <source>ar_language</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>de_language</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>el_language</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>en_language</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>es_language</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>fr_language</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>hi_language</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>it_language</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>ja_language</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>nl_language</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>pl_language</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>pt_language</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>ru_language</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>ty_language</source>
        <translation>Tahitien</translation>
    </message>
    <message>
        <source>zh_language</source>
        <translation>Chinois</translation>
    </message>
</context>
<context>
    <name>CustomWebPage</name>
    <message>
        <source>Network is not available.</source>
        <translation>Le réseau n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No New-Marketwell component found in the frame</source>
        <translation>Aucun composant New-Marketwell dans le cadre</translation>
    </message>
    <message>
        <source>No PrestaShop component found in the frame</source>
        <translation>Aucun composant de boutique dans le cadre</translation>
    </message>
    <message>
        <source>This module will not works until you configure correctly your publishing parameters. Go to menu action File -&gt; Publishing parameters.</source>
        <translation>Ce bloc ne fonctionnera pas tant que vos réglages de publication ne sont pas corrects. Ouvrez Fichier &gt; Modifier les informations de publication.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <source>Choose a file name for saving the log</source>
        <translation>Choisir un nom de fichier pour enregistrer le journal</translation>
    </message>
    <message>
        <source>Debug View</source>
        <translation>Vue de débogage</translation>
    </message>
    <message>
        <source>Debug view visible</source>
        <translation>Vue de débogage visible</translation>
    </message>
</context>
<context>
    <name>DetailledView</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>DynMenuTreeView</name>
    <message>
        <source>Do you want to remove no empty element</source>
        <translation>Voulez-vous supprimer un élément non vide ?</translation>
    </message>
    <message>
        <source>new menu</source>
        <translation>Nouveau menu</translation>
    </message>
</context>
<context>
    <name>EditLinkJavascriptDialog</name>
    <message>
        <source>You can add javascript call when clicking on the link
This is reserved to advanced users</source>
        <translation>Vous pouvez ajouter un appel JavaScript au clic sur le lien.
Réservé aux utilisateurs avertis.</translation>
    </message>
</context>
<context>
    <name>EmailVariablesModel</name>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>FancyBoxSettingsDialog</name>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Animation type</source>
        <translation>Type d&apos;animation</translation>
    </message>
    <message>
        <source>Enable cyclic mode</source>
        <translation>Activer le mode cyclique</translation>
    </message>
    <message>
        <source>Images Max size</source>
        <translation>Taille maximale des images</translation>
    </message>
    <message>
        <source>Photo grouping options</source>
        <translation>Regroupement des photos</translation>
    </message>
    <message>
        <source>The site&apos;s settings could not be saved.</source>
        <translation>Les réglages du site n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Title position</source>
        <translation>Position du titre</translation>
    </message>
    <message>
        <source>fancybox_animation_elastic</source>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>fancybox_animation_fade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>fancybox_animation_none</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>fancybox_animation_translation</source>
        <translation>Glissement</translation>
    </message>
    <message>
        <source>fancybox_title_float</source>
        <translation>Titre flottant</translation>
    </message>
    <message>
        <source>fancybox_title_inside</source>
        <translation>Titre à l&apos;intérieur</translation>
    </message>
    <message>
        <source>fancybox_title_over</source>
        <translation>Titre par-dessus</translation>
    </message>
</context>
<context>
    <name>FlashVariablesDelegate</name>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
</context>
<context>
    <name>FlashVariablesModel</name>
    <message>
        <source>Choose another name.</source>
        <translation>Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>This variable already exists.</source>
        <translation>Cette variable existe déjà.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>Form5Item</name>
    <message>
        <source>%1 at line %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <source>The reply is empty</source>
        <translation>La réponse est vide</translation>
    </message>
</context>
<context>
    <name>Form5_SettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Réglages du formulaire</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Propriétés de l&apos;élément</translation>
    </message>
    <message>
        <source>Form properties</source>
        <translation>Propriétés du formulaire</translation>
    </message>
    <message>
        <source>The form designer page did not give back the form.</source>
        <translation>La page de conception du formulaire n&apos;a pas rendu le formulaire.</translation>
    </message>
</context>
<context>
    <name>FormFieldListSheet</name>
    <message>
        <source>Field n° %1</source>
        <translation>Champ n° %1</translation>
    </message>
    <message>
        <source>Type edit email</source>
        <translation>Champ courriel</translation>
    </message>
    <message>
        <source>Type edit text</source>
        <translation>Champ texte</translation>
    </message>
    <message>
        <source>Type label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Type list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Type text area</source>
        <translation>Zone de texte</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>A command argument holds a line break or NUL character</source>
        <translation>Un argument de commande contient un saut de ligne ou un caractère NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Operation aborted</source>
        <translation>Opération interrompue</translation>
    </message>
    <message>
        <source>The data connection closed before the upload ended</source>
        <translation>La connexion de données s&apos;est fermée avant la fin de l&apos;envoi</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>The server sent an invalid passive-mode reply</source>
        <translation>Le serveur a envoyé une réponse passive invalide</translation>
    </message>
    <message>
        <source>The server sent an invalid reply</source>
        <translation>Le serveur a envoyé une réponse invalide</translation>
    </message>
</context>
<context>
    <name>FtpCommander</name>
    <message>
        <source>Login or Password incorrect.</source>
        <translation>Identifiant ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Operation aborted by user</source>
        <translation>Opération interrompue par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Commande inconnue</translation>
    </message>
</context>
<context>
    <name>GUI_ValidationUtils</name>
    <message>
        <source>Bank informations need the words bic and iban.</source>
        <translation>Les coordonnées bancaires doivent contenir les mots BIC et IBAN.</translation>
    </message>
    <message>
        <source>The address can&apos;t be empty.</source>
        <translation>L&apos;adresse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The email address &apos;%1&apos; is not valid.</source>
        <translation>L&apos;adresse de courriel &apos;%1&apos; n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The script can&apos;t be empty.</source>
        <translation>Le script ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This field is mandatory and can&apos;t be empty.</source>
        <translation>Ce champ est obligatoire et ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Your bank informations are not valid.</source>
        <translation>Vos coordonnées bancaires ne sont pas valides.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopAccountInspector</name>
    <message>
        <source>GeneralPrestaShopAccountInspector</source>
        <translation>Compte client</translation>
    </message>
    <message>
        <source>Module for Create an Account section.
Account section is used for login and accout creation.</source>
        <translation>Bloc compte client.
Il permet de se connecter et de créer un compte.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopCartInspector</name>
    <message>
        <source>GeneralPrestaShopCartInspector</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>Module for Create a cart section.
Cart section is used for see items in cart and validate a command.</source>
        <translation>Bloc panier.
Le panier montre les articles choisis et permet de valider la commande.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopCurrencyInspector</name>
    <message>
        <source>Currency block. You can choose currency with this module.
This module is only usefull if you had activated more than on currency in New-Marketwell Back-office</source>
        <translation>Bloc des devises : il permet au visiteur de choisir sa devise.
Utile seulement si plusieurs devises sont activées dans l&apos;administration New-Marketwell.</translation>
    </message>
    <message>
        <source>GeneralPrestaShopCurrencyInspector</source>
        <translation>Choix de la devise</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopInspector</name>
    <message>
        <source>Add one or more products</source>
        <translation>Ajouter un ou plusieurs produits</translation>
    </message>
    <message>
        <source>Backoffice</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Backoffice section</source>
        <translation>Administration de la boutique</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Enable auto slide</source>
        <translation>Activer le défilement automatique</translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <source>GeneralPrestaShopInspector</source>
        <translation>Bloc boutique</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Move down the selected products</source>
        <translation>Descendre les produits sélectionnés</translation>
    </message>
    <message>
        <source>Move up the selected products</source>
        <translation>Monter les produits sélectionnés</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Products per page</source>
        <translation>Produits par page</translation>
    </message>
    <message>
        <source>Remove the selected products</source>
        <translation>Retirer les produits sélectionnés</translation>
    </message>
    <message>
        <source>You can open the backoffice of your shop by clicking the &apos;Backoffice&apos; button below.</source>
        <translation>Cliquez sur « Administration » ci-dessous pour ouvrir l&apos;administration de votre boutique.</translation>
    </message>
</context>
<context>
    <name>GenericWebPagePickerControlClass</name>
    <message>
        <source>Choose a master</source>
        <translation>Choisir un modèle</translation>
    </message>
</context>
<context>
    <name>GlobalPageController</name>
    <message>
        <source>New page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>New template</source>
        <translation>Nouveau modèle</translation>
    </message>
</context>
<context>
    <name>GroupTextAlignmentButtonWidget</name>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>GroupTextStyleButtonWidget</name>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligner</translation>
    </message>
</context>
<context>
    <name>HTPasswordEditor</name>
    <message>
        <source>Some passwords are kept in clear.</source>
        <translation>Certains mots de passe sont conservés en clair.</translation>
    </message>
    <message>
        <source>The passwords could not be hashed.</source>
        <translation>Les mots de passe n&apos;ont pas pu être hachés.</translation>
    </message>
    <message>
        <source>Web servers refuse passwords that are not hashed. Replace the passwords of these users by their hashes?
%1</source>
        <translation>Les serveurs web refusent les mots de passe non hachés. Remplacer les mots de passe de ces utilisateurs par leur empreinte ?
%1</translation>
    </message>
</context>
<context>
    <name>HelpSystem</name>
    <message>
        <source>Can&apos;t get application settings</source>
        <translation>Impossible de lire les réglages de l&apos;application</translation>
    </message>
    <message>
        <source>The help system will not be available.</source>
        <translation>L&apos;aide ne sera pas disponible.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Look for:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next Topic</source>
        <translation>Sujet suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous Topic</source>
        <translation>Sujet précédent</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Toggle View</source>
        <translation>Changer de vue</translation>
    </message>
    <message>
        <source>Up to the parent topic</source>
        <translation>Remonter au sujet parent</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Normal</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
<context>
    <name>HyperLink</name>
    <message>
        <source>No link defined</source>
        <translation>Aucun lien défini</translation>
    </message>
</context>
<context>
    <name>InspectorAnchor_general</name>
    <message>
        <source>Anchor name</source>
        <translation>Nom de l&apos;ancre</translation>
    </message>
    <message>
        <source>inspect_anchor_generalClass</source>
        <translation>Ancre</translation>
    </message>
</context>
<context>
    <name>InspectorButton_general</name>
    <message>
        <source>Aqua button</source>
        <translation>Bouton Aqua</translation>
    </message>
    <message>
        <source>Gradient button</source>
        <translation>Bouton dégradé</translation>
    </message>
    <message>
        <source>No corner</source>
        <translation>Sans coin</translation>
    </message>
    <message>
        <source>Uniform button</source>
        <translation>Bouton uni</translation>
    </message>
</context>
<context>
    <name>InspectorDynMenu_general</name>
    <message>
        <source>Add a menu</source>
        <translation>Ajouter un menu</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Supprimer le menu</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Move menu down</source>
        <translation>Descendre le menu</translation>
    </message>
    <message>
        <source>Move menu up</source>
        <translation>Monter le menu</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>InspectorFlash_variables</name>
    <message>
        <source>Loop animation</source>
        <translation>Lire en boucle</translation>
    </message>
    <message>
        <source>Optionnal flash variables</source>
        <translation>Variables Flash facultatives</translation>
    </message>
    <message>
        <source>Permit fullscreen mode</source>
        <translation>Autoriser le plein écran</translation>
    </message>
</context>
<context>
    <name>InspectorForm_general</name>
    <message>
        <source>Type check box</source>
        <translation>Case à cocher</translation>
    </message>
</context>
<context>
    <name>InspectorGoogleMap_general</name>
    <message>
        <source>No place was found for this address.</source>
        <translation>Aucun lieu n&apos;a été trouvé pour cette adresse.</translation>
    </message>
    <message>
        <source>The map service could not be reached: check the Internet connection and try again.</source>
        <translation>Le service de cartes est injoignable : vérifiez la connexion à Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>The map service refused the lookup (%1).</source>
        <translation>Le service de cartes a refusé la recherche (%1).</translation>
    </message>
    <message>
        <source>The map service&apos;s answer could not be read.</source>
        <translation>La réponse du service de cartes n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sans raison donnée</translation>
    </message>
</context>
<context>
    <name>InspectorHtml_general</name>
    <message>
        <source>Add the url of a file in your HTML code</source>
        <translation>Ajouter l&apos;adresse d&apos;un fichier dans votre code HTML</translation>
    </message>
</context>
<context>
    <name>InspectorHyperlink</name>
    <message>
        <source>Hyperlink properties</source>
        <translation>Propriétés du lien</translation>
    </message>
</context>
<context>
    <name>InspectorImage_cropping</name>
    <message>
        <source>Cropping enabled</source>
        <translation>Recadrage activé</translation>
    </message>
    <message>
        <source>inspect_image_croppingClass</source>
        <translation>Recadrage</translation>
    </message>
</context>
<context>
    <name>InspectorImage_fancybox</name>
    <message>
        <source>Default Fancy Group</source>
        <translation>Groupe de visionneuse par défaut</translation>
    </message>
    <message>
        <source>Default fancybox settings</source>
        <translation>Réglages par défaut de la visionneuse</translation>
    </message>
    <message>
        <source>Enable fancybox on image</source>
        <translation>Activer la visionneuse sur l&apos;image</translation>
    </message>
    <message>
        <source>Fancy Group n %1</source>
        <translation>Groupe de visionneuse n° %1</translation>
    </message>
    <message>
        <source>Group fancybox as gallery</source>
        <translation>Regrouper les images en galerie</translation>
    </message>
    <message>
        <source>You can group multiple image by activating this option.
You can force the image ordering by giving a value in the field below.</source>
        <translation>Vous pouvez regrouper plusieurs images avec cette option.
Vous pouvez imposer leur ordre avec le champ ci-dessous.</translation>
    </message>
    <message>
        <source>inspect_image_fancyboxClass</source>
        <translation>Visionneuse</translation>
    </message>
</context>
<context>
    <name>InspectorMarketPlace_design</name>
    <message>
        <source>Description Layout zone</source>
        <translation>Zone de la description</translation>
    </message>
    <message>
        <source>Global Layout zone</source>
        <translation>Zone générale</translation>
    </message>
    <message>
        <source>Image + Description</source>
        <translation>Image + description</translation>
    </message>
    <message>
        <source>Image + title + price</source>
        <translation>Image + titre + prix</translation>
    </message>
    <message>
        <source>Image Layout zone</source>
        <translation>Zone de l&apos;image</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Only Image</source>
        <translation>Image seule</translation>
    </message>
    <message>
        <source>Only description</source>
        <translation>Description seule</translation>
    </message>
    <message>
        <source>Price Layout zone</source>
        <translation>Zone du prix</translation>
    </message>
    <message>
        <source>Title Layout zone</source>
        <translation>Zone du titre</translation>
    </message>
</context>
<context>
    <name>InspectorMarketPlace_general</name>
    <message>
        <source> - duplicate %1</source>
        <translation> - copie de %1</translation>
    </message>
    <message>
        <source>Add item(s)</source>
        <translation>Ajouter des éléments</translation>
    </message>
    <message>
        <source>Duplicate item(s)</source>
        <translation>Dupliquer les éléments</translation>
    </message>
    <message>
        <source>Item properties</source>
        <translation>Propriétés de l&apos;élément</translation>
    </message>
    <message>
        <source>Move item(s) down</source>
        <translation>Descendre les éléments</translation>
    </message>
    <message>
        <source>Move item(s) up</source>
        <translation>Monter les éléments</translation>
    </message>
    <message>
        <source>New item %1</source>
        <translation>Nouvel élément %1</translation>
    </message>
    <message>
        <source>Remove item(s)</source>
        <translation>Supprimer les éléments</translation>
    </message>
</context>
<context>
    <name>InspectorPhotoAlbum_diaporama</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>InspectorPhotoAlbum_general</name>
    <message>
        <source>Add photo(s)</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Move photo(s) down</source>
        <translation>Descendre les photos</translation>
    </message>
    <message>
        <source>Move photo(s) up</source>
        <translation>Monter les photos</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Photo properties</source>
        <translation>Propriétés de la photo</translation>
    </message>
    <message>
        <source>Remove photo(s)</source>
        <translation>Supprimer les photos</translation>
    </message>
    <message>
        <source>Velloria</source>
        <translation>Velloria</translation>
    </message>
</context>
<context>
    <name>InspectorPhotoAlbum_settings1</name>
    <message>
        <source>Better quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Default compression (recommended)</source>
        <translation>Compression par défaut (recommandée)</translation>
    </message>
    <message>
        <source>Diaporama auto</source>
        <translation>Diaporama automatique</translation>
    </message>
    <message>
        <source>Inner navigator</source>
        <translation>Navigation intérieure</translation>
    </message>
    <message>
        <source>Lowest quality</source>
        <translation>Qualité minimale</translation>
    </message>
    <message>
        <source>No navigator</source>
        <translation>Aucune navigation</translation>
    </message>
    <message>
        <source>Outer navigator</source>
        <translation>Navigation extérieure</translation>
    </message>
    <message>
        <source>Scrolling single image</source>
        <translation>Image unique défilante</translation>
    </message>
</context>
<context>
    <name>InspectorRichText</name>
    <message>
        <source>inspect_richtextClass</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>InspectorText_general</name>
    <message>
        <source>Apply HTML head tag on text</source>
        <translation>Appliquer une balise d&apos;en-tête HTML au texte</translation>
    </message>
    <message>
        <source>Hide scrollbar</source>
        <translation>Masquer la barre de défilement</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>Link style</source>
        <translation>Style des liens</translation>
    </message>
    <message>
        <source>Link style over</source>
        <translation>Style des liens au survol</translation>
    </message>
    <message>
        <source>Links apparence</source>
        <translation>Apparence des liens</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Optimization (SEO)</source>
        <translation>Référencement (SEO)</translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Text as image</source>
        <translation>Texte en image</translation>
    </message>
    <message>
        <source>Text scrolling</source>
        <translation>Texte défilant</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>inspect_text_generalClass</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>InspectorVideo_generalV3</name>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Flash video</source>
        <translation>Vidéo Flash</translation>
    </message>
    <message>
        <source>Online video</source>
        <translation>Vidéo en ligne</translation>
    </message>
    <message>
        <source>You can use video parameters</source>
        <translation>Vous pouvez utiliser des paramètres vidéo</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>LayerManagerWidget</name>
    <message>
        <source>Layers</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>Some Layers contains elements, are you sure you want to remove associated elements ?</source>
        <translation>Certains calques contiennent des éléments. Voulez-vous vraiment supprimer ces éléments ?</translation>
    </message>
    <message>
        <source>You have to select a element</source>
        <translation>Sélectionnez un élément</translation>
    </message>
    <message>
        <source>You have to select a layer</source>
        <translation>Sélectionnez un calque</translation>
    </message>
    <message>
        <source>You have to select an element</source>
        <translation>Sélectionnez un élément</translation>
    </message>
    <message>
        <source>You have to select only one a layer</source>
        <translation>Sélectionnez un seul calque</translation>
    </message>
    <message>
        <source>layer_add_new_layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>layer_associate</source>
        <translation>Associer au calque</translation>
    </message>
    <message>
        <source>layer_isolate</source>
        <translation>Isoler le calque</translation>
    </message>
    <message>
        <source>layer_lock</source>
        <translation>Verrouiller le calque</translation>
    </message>
    <message>
        <source>layer_put_in_layer</source>
        <translation>Mettre dans le calque</translation>
    </message>
    <message>
        <source>layer_remove</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>layer_rename</source>
        <translation>Renommer le calque</translation>
    </message>
    <message>
        <source>layer_ungroup_elements</source>
        <translation>Dégrouper les éléments</translation>
    </message>
</context>
<context>
    <name>LayerProprertyDialog</name>
    <message>
        <source>Rename item...</source>
        <translation>Renommer l&apos;élément...</translation>
    </message>
</context>
<context>
    <name>LayoutRuleCursorWidget</name>
    <message>
        <source>Delete cursor</source>
        <translation>Supprimer le curseur</translation>
    </message>
</context>
<context>
    <name>LayoutRuleWidget</name>
    <message>
        <source>Add cursor</source>
        <translation>Ajouter un curseur</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>The password is not valid.</source>
        <translation>Le mot de passe n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The user name is not valid.</source>
        <translation>Le nom d&apos;utilisateur n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 files are read only in your user path=%2</source>
        <translation>%1 fichiers sont en lecture seule dans votre dossier utilisateur : %2</translation>
    </message>
    <message>
        <source>%1 site n°%3 ( %2 )</source>
        <translation>%1 – site n° %3 (%2)</translation>
    </message>
    <message>
        <source>Site N°%1 ( %2 )</source>
        <translation>Site n° %1 (%2)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter : %1</translation>
    </message>
    <message>
        <source>An api update is available for your shop.
Do you want to update it now?</source>
        <translation>Une mise à jour de l&apos;API est disponible pour votre boutique.
Voulez-vous la faire maintenant ?</translation>
    </message>
    <message>
        <source>Are you sure you want to refresh your Web site ?</source>
        <translation>Voulez-vous vraiment régénérer votre site ?</translation>
    </message>
    <message>
        <source>Can not initialize the project %1</source>
        <translation>Impossible d&apos;initialiser le site %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete tmp path</source>
        <translation>Impossible de supprimer le dossier temporaire</translation>
    </message>
    <message>
        <source>Can&apos;t do this operation,Host is not set</source>
        <translation>Opération impossible : aucun hôte n&apos;est défini</translation>
    </message>
    <message>
        <source>Can&apos;t edit stylesheets, your New-Marketwell installation seems invalid (%1).</source>
        <translation>Impossible de modifier les feuilles de style : votre installation New-Marketwell semble invalide (%1).</translation>
    </message>
    <message>
        <source>Can&apos;t found the admin interface (%1).</source>
        <translation>Interface d&apos;administration introuvable (%1).</translation>
    </message>
    <message>
        <source>Can&apos;t found the shop interface (%1).</source>
        <translation>Interface de la boutique introuvable (%1).</translation>
    </message>
    <message>
        <source>Can&apos;t open the admin interface: the synchronizer is not available.</source>
        <translation>Impossible d&apos;ouvrir l&apos;administration : le synchroniseur n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Choose a filename for your backup</source>
        <translation>Choisir un nom de fichier pour votre sauvegarde</translation>
    </message>
    <message>
        <source>Do you want to continue the backup?</source>
        <translation>Voulez-vous poursuivre la sauvegarde ?</translation>
    </message>
    <message>
        <source>Do you want to update you shop home page link to one of the pages of this site?</source>
        <translation>Voulez-vous faire pointer le lien d&apos;accueil de votre boutique vers une page de ce site ?</translation>
    </message>
    <message>
        <source>If you choose &apos;no&apos;, you could do it later from the publishing parameters dialog.</source>
        <translation>Si vous choisissez « Non », vous pourrez le faire plus tard depuis les paramètres de publication.</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the current web site will be permanently deleted.</source>
        <translation>Si vous cliquez sur « Oui », le site actuel sera définitivement supprimé.</translation>
    </message>
    <message>
        <source>Install New-Marketwell...</source>
        <translation>Installer New-Marketwell...</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>It will be totally regenerated.</source>
        <translation>Il sera entièrement régénéré.</translation>
    </message>
    <message>
        <source>Layers&apos; Dock Visible</source>
        <translation>Panneau des calques visible</translation>
    </message>
    <message>
        <source>Need confirmation...</source>
        <translation>Confirmation...</translation>
    </message>
    <message>
        <source>New-Marketwell</source>
        <translation>New-Marketwell</translation>
    </message>
    <message>
        <source>New-Marketwell Components</source>
        <translation>Composants New-Marketwell</translation>
    </message>
    <message>
        <source>Open this address in a web browser: %1</source>
        <translation>Ouvrez cette adresse dans un navigateur : %1</translation>
    </message>
    <message>
        <source>Pages&apos; Dock Visible</source>
        <translation>Panneau des pages visible</translation>
    </message>
    <message>
        <source>Save the connexion settings.</source>
        <translation>Enregistrer les réglages de connexion.</translation>
    </message>
    <message>
        <source>Save the current page and retry.</source>
        <translation>Enregistrez la page actuelle et réessayez.</translation>
    </message>
    <message>
        <source>Select the backup to restore</source>
        <translation>Choisir la sauvegarde à restaurer</translation>
    </message>
    <message>
        <source>Somes web fonts used in your project are not installed in your computer, it strongly recommended to install this fonts before modify your project
Here is concerned web fonts:

%1</source>
        <translation>Des polices web utilisées par votre site ne sont pas installées sur votre ordinateur. Installez-les avant de modifier votre site.
Polices concernées :

%1</translation>
    </message>
    <message>
        <source>The backup cannot be made.</source>
        <translation>La sauvegarde ne peut pas être faite.</translation>
    </message>
    <message>
        <source>The backup connexion settings are different than the current one, do you want to update it?</source>
        <translation>Les réglages de connexion de la sauvegarde diffèrent des réglages actuels. Voulez-vous les mettre à jour ?</translation>
    </message>
    <message>
        <source>The diagnostic copy cannot be prepared.</source>
        <translation>La copie de diagnostic ne peut pas être préparée.</translation>
    </message>
    <message>
        <source>The file %1 could not be removed.</source>
        <translation>Le fichier %1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be prepared for the import.
%2</source>
        <translation>Le dossier %1 ne peut pas être préparé pour l&apos;import.
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be written.
%2</source>
        <translation>Le dossier %1 n&apos;a pas pu être écrit.
%2</translation>
    </message>
    <message>
        <source>The preview cannot be shown.</source>
        <translation>L&apos;aperçu ne peut pas être affiché.</translation>
    </message>
    <message>
        <source>The project will not be imported because it&apos;s current project</source>
        <translation>Le site ne sera pas importé car c&apos;est le site actuel</translation>
    </message>
    <message>
        <source>The project will not be imported because it&apos;s invalid.</source>
        <translation>Le site ne sera pas importé car il n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The site %1 cannot be opened.
%2</source>
        <translation>Le site %1 ne peut pas être ouvert.
%2</translation>
    </message>
    <message>
        <source>The site could not be copied from %1; the current site was left as it was.</source>
        <translation>Le site n&apos;a pas pu être copié depuis %1 ; le site actuel est resté tel quel.</translation>
    </message>
    <message>
        <source>The site could not be imported from %1; the current site was put back.</source>
        <translation>Le site n&apos;a pas pu être importé depuis %1 ; le site actuel a été remis en place.</translation>
    </message>
    <message>
        <source>The site folder %1 cannot be replaced.</source>
        <translation>Le dossier du site %1 ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>The site model %1 is missing.</source>
        <translation>Le modèle de site %1 est manquant.</translation>
    </message>
    <message>
        <source>The site model could not be copied into %1.</source>
        <translation>Le modèle de site n&apos;a pas pu être copié dans %1.</translation>
    </message>
    <message>
        <source>Try setting a host for your web space.</source>
        <translation>Définissez un hébergeur pour votre espace web.</translation>
    </message>
    <message>
        <source>User settings problem</source>
        <translation>Problème de réglages utilisateur</translation>
    </message>
    <message>
        <source>VU3 Components</source>
        <translation>Anciens composants</translation>
    </message>
    <message>
        <source>You can not do the requested action because there is a wrong token in your shop installation.</source>
        <translation>Action impossible : l&apos;installation de votre boutique contient un jeton erroné.</translation>
    </message>
    <message>
        <source>You choose local publication, this is not compatible with the shop install. Disable it now.</source>
        <translation>La publication locale n&apos;est pas compatible avec l&apos;installation de la boutique. Désactivez-la maintenant.</translation>
    </message>
    <message>
        <source>You have to correctly complete your user settings</source>
        <translation>Complétez correctement vos réglages utilisateur</translation>
    </message>
    <message>
        <source>Your MySQL publishing parameters are not valid. Edit them now.</source>
        <translation>Vos paramètres de publication MySQL ne sont pas valides. Modifiez-les maintenant.</translation>
    </message>
    <message>
        <source>Your publishing parameters are invalid.
Please configure your publishing parameters and retry.</source>
        <translation>Vos paramètres de publication ne sont pas valides.
Configurez-les puis réessayez.</translation>
    </message>
    <message>
        <source>Your publishing parameters are not valid. Edit them now.</source>
        <translation>Vos paramètres de publication ne sont pas valides. Modifiez-les maintenant.</translation>
    </message>
    <message>
        <source>Your shop looks to be not installed.
Install your shop and retry.</source>
        <translation>Votre boutique ne semble pas installée.
Installez-la puis réessayez.</translation>
    </message>
    <message>
        <source>Zip Files (*.zip)</source>
        <translation>Fichiers zip (*.zip)</translation>
    </message>
    <message>
        <source>application already started</source>
        <translation>Le programme est déjà lancé</translation>
    </message>
    <message>
        <source>can&apos;t close app to download setup because page is not saved</source>
        <translation>Impossible de fermer le programme pour télécharger la mise à jour : la page n&apos;est pas enregistrée</translation>
    </message>
    <message>
        <source>error_launch_navigator</source>
        <translation>Le navigateur n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>msgbox_confirm_import_project</source>
        <translation>Voulez-vous remplacer le site web actuel par celui choisi ?</translation>
    </message>
    <message>
        <source>no valid admin folder</source>
        <translation>Aucun dossier d&apos;administration valide</translation>
    </message>
    <message>
        <source>novalid_selected_project</source>
        <translation>Aucun site valide n&apos;est sélectionné</translation>
    </message>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>Enregistrez la page pour faire cette opération</translation>
    </message>
    <message>
        <source>select a folder to get your site backup</source>
        <translation>Choisissez le dossier où enregistrer la sauvegarde de votre site</translation>
    </message>
    <message>
        <source>the login page can not be written</source>
        <translation>La page de connexion ne peut pas être écrite</translation>
    </message>
    <message>
        <source>title_create_a_new_site</source>
        <translation>Créer un nouveau site</translation>
    </message>
    <message>
        <source>tooltip_choose_web_site</source>
        <translation>Choisir un site</translation>
    </message>
    <message>
        <source>tooltip_visit_current_site %1</source>
        <translation>Voir le site en ligne : %1</translation>
    </message>
    <message>
        <source>Later starts of the program cannot find this one, because %1: each start opens a window of its own.</source>
        <translation>Les lancements suivants du programme ne pourront pas retrouver celui-ci, car %1 : chaque lancement ouvrira sa propre fenêtre.</translation>
    </message>
    <message>
        <source>Link left out: %1</source>
        <translation>Lien laissé de côté : %1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>&amp;About tolvex</source>
        <translation>À &amp;propos de Velloria</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Insertion</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Activate page rules</source>
        <translation>Activer les règles de page</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Backup Web Site</source>
        <translation>Sauvegarder le site</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color Harmony</source>
        <translation>Harmonie de couleurs</translation>
    </message>
    <message>
        <source>Copy the backoffice url</source>
        <translation>Copier l&apos;adresse de l&apos;administration</translation>
    </message>
    <message>
        <source>Copy the backoffice url tooltip</source>
        <translation>Copie l&apos;adresse de l&apos;administration de la boutique dans le presse-papiers</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>Créer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Debug_archive</source>
        <translation>Archive de diagnostic</translation>
    </message>
    <message>
        <source>Disposition</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Files library</source>
        <translation>Bibliothèque de fichiers</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Images library</source>
        <translation>Bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Import Web Site</source>
        <translation>Importer un site</translation>
    </message>
    <message>
        <source>Marketwell Backoffice</source>
        <translation>Administration Marketwell</translation>
    </message>
    <message>
        <source>Marketwell Backoffice tooltip</source>
        <translation>Ouvre l&apos;administration de la boutique Marketwell</translation>
    </message>
    <message>
        <source>Marketwell back office management</source>
        <translation>Gestion de l&apos;administration Marketwell</translation>
    </message>
    <message>
        <source>Marketwell stylesheets editor</source>
        <translation>Éditeur de styles Marketwell</translation>
    </message>
    <message>
        <source>Modify publishing information</source>
        <translation>Modifier les informations de publication</translation>
    </message>
    <message>
        <source>New site</source>
        <translation>Nouveau site</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Pages / Masters</source>
        <translation>Pages / Modèles</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Rename current user</source>
        <translation>Renommer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Restore Web Site</source>
        <translation>Restaurer un site</translation>
    </message>
    <message>
        <source>Show Undo History</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>Show debug widget</source>
        <translation>Afficher la fenêtre de débogage</translation>
    </message>
    <message>
        <source>Stock Manager</source>
        <translation>Gestionnaire de stock</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>TlvxDataButton</source>
        <translation>Bouton classique</translation>
    </message>
    <message>
        <source>TlvxDataButtonV4</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>TlvxDataColorZone</source>
        <translation>Zone de couleur</translation>
    </message>
    <message>
        <source>TlvxDataImage</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>TlvxDataPhotoAlbum</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <source>Traductor</source>
        <translation>Traducteur</translation>
    </message>
    <message>
        <source>Users management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>VQ market product exporter</source>
        <translation>Export des produits de la boutique</translation>
    </message>
    <message>
        <source>Web message traductor</source>
        <translation>Traducteur des messages web</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>add a component</source>
        <translation>Ajouter un composant</translation>
    </message>
    <message>
        <source>menu_Activate magnetic grid</source>
        <translation>Grille magnétique</translation>
    </message>
    <message>
        <source>menu_Activate magnetism between elements</source>
        <translation>Magnétisme entre les éléments</translation>
    </message>
    <message>
        <source>menu_Application update</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>menu_Blogs comment management</source>
        <translation>Commentaires des blogs...</translation>
    </message>
    <message>
        <source>menu_Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>menu_File explorer</source>
        <translation>Explorateur de fichiers</translation>
    </message>
    <message>
        <source>menu_Images explorer</source>
        <translation>Explorateur d&apos;images</translation>
    </message>
    <message>
        <source>menu_Page properties</source>
        <translation>Propriétés de la page...</translation>
    </message>
    <message>
        <source>menu_Publish Website</source>
        <translation>Publier le site</translation>
    </message>
    <message>
        <source>menu_Put web site as principal site</source>
        <translation>Faire de ce site le site principal</translation>
    </message>
    <message>
        <source>menu_Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>menu_Refresh all website</source>
        <translation>Rafraîchir tout le site</translation>
    </message>
    <message>
        <source>menu_Save page</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>menu_Show maximized</source>
        <translation>Agrandie</translation>
    </message>
    <message>
        <source>menu_Show normal</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>menu_Site properties</source>
        <translation>Propriétés du site...</translation>
    </message>
    <message>
        <source>menu_Test website</source>
        <translation>Prévisualiser le site</translation>
    </message>
    <message>
        <source>menu_Visit portal</source>
        <translation>Visiter le portail</translation>
    </message>
    <message>
        <source>menu_Visit website</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>menu_Web space management</source>
        <translation>Gestion de l&apos;espace web...</translation>
    </message>
    <message>
        <source>toolbar_File explorer</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>toolbar_Images explorer</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>toolbar_Page props</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>toolbar_Publish Website</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>toolbar_Save page</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>toolbar_Site properties</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>toolbar_Test website</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>toolbar_Visit website</source>
        <translation>Visiter</translation>
    </message>
    <message>
        <source>tooltip_File explorer</source>
        <translation>Parcourir les fichiers du site</translation>
    </message>
    <message>
        <source>tooltip_Images explorer</source>
        <translation>Parcourir les images du site</translation>
    </message>
    <message>
        <source>tooltip_Page properties</source>
        <translation>Modifier les propriétés de la page</translation>
    </message>
    <message>
        <source>tooltip_Publish Website</source>
        <translation>Publier le site sur son espace web</translation>
    </message>
    <message>
        <source>tooltip_Save page</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>tooltip_Site properties</source>
        <translation>Modifier les propriétés du site</translation>
    </message>
    <message>
        <source>tooltip_Test website</source>
        <translation>Prévisualiser le site dans votre navigateur</translation>
    </message>
    <message>
        <source>tooltip_Visit website</source>
        <translation>Ouvrir le site publié</translation>
    </message>
    <message>
        <source>web user interface settings</source>
        <translation>Réglages de l&apos;interface web</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
</context>
<context>
    <name>MarketItemEditDlg</name>
    <message>
        <source>%1 in stock</source>
        <translation>%1 en stock</translation>
    </message>
    <message>
        <source>Add a new option</source>
        <translation>Ajouter une option</translation>
    </message>
    <message>
        <source>Code product</source>
        <translation>Code du produit</translation>
    </message>
    <message>
        <source>Datas have changed, do you want to save them ?</source>
        <translation>Les données ont changé. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Edit the selected option</source>
        <translation>Modifier l&apos;option sélectionnée</translation>
    </message>
    <message>
        <source>If you click &apos;No&apos; the changes will be lost.</source>
        <translation>Si vous cliquez sur « Non », les modifications seront perdues.</translation>
    </message>
    <message>
        <source>New option value %1</source>
        <translation>Nouvelle valeur %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Remove the selected option</source>
        <translation>Supprimer l&apos;option sélectionnée</translation>
    </message>
    <message>
        <source>Save datas...</source>
        <translation>Enregistrement des données...</translation>
    </message>
    <message>
        <source>Stock is in replenishment</source>
        <translation>Stock en réapprovisionnement</translation>
    </message>
    <message>
        <source>Stock out</source>
        <translation>Rupture de stock</translation>
    </message>
    <message>
        <source>Sub Title</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>MarketItemEditDlgClass</name>
    <message>
        <source>Code product</source>
        <translation>Code du produit</translation>
    </message>
    <message>
        <source>Custom Price:</source>
        <translation>Prix personnalisé :</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Edit Stock</source>
        <translation>Modifier le stock</translation>
    </message>
    <message>
        <source>Edit details article link</source>
        <translation>Modifier le lien vers le détail de l&apos;article</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Is stockable</source>
        <translation>Géré en stock</translation>
    </message>
    <message>
        <source>MarketItemEditDlg</source>
        <translation>Modifier l&apos;article</translation>
    </message>
    <message>
        <source>Next article</source>
        <translation>Article suivant</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Previous article</source>
        <translation>Article précédent</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Sub Title</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>You can define option list for yours articles like color/size choice</source>
        <translation>Vous pouvez définir une liste d&apos;options pour vos articles, comme la couleur ou la taille</translation>
    </message>
</context>
<context>
    <name>MarketListViewItem</name>
    <message>
        <source>Untitled Item</source>
        <translation>Élément sans titre</translation>
    </message>
</context>
<context>
    <name>MarketStockDialog</name>
    <message>
        <source>Enter a search keyword to filter the items...</source>
        <translation>Saisissez un mot-clé pour filtrer les éléments...</translation>
    </message>
    <message>
        <source>Market item filtering</source>
        <translation>Filtrage des articles</translation>
    </message>
    <message>
        <source>Stock Manager</source>
        <translation>Gestionnaire de stock</translation>
    </message>
</context>
<context>
    <name>MarketStockHeaderView</name>
    <message>
        <source>Check/Uncheck products</source>
        <translation>Cocher/décocher les produits</translation>
    </message>
</context>
<context>
    <name>MarketTemplateText</name>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read.</source>
        <translation>Le fichier « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Your code was left unchanged; check the program&apos;s installation.</source>
        <translation>Votre code n&apos;a pas été modifié ; vérifiez l&apos;installation du programme.</translation>
    </message>
</context>
<context>
    <name>MessageTranslatorDialog</name>
    <message>
        <source>Add language...</source>
        <translation>Ajouter une langue...</translation>
    </message>
    <message>
        <source>Choose a language</source>
        <translation>Choisir une langue</translation>
    </message>
    <message>
        <source>Find a message</source>
        <translation>Rechercher un message</translation>
    </message>
    <message>
        <source>Open localization folder</source>
        <translation>Ouvrir le dossier de traduction</translation>
    </message>
    <message>
        <source>Reset original message</source>
        <translation>Rétablir le message d&apos;origine</translation>
    </message>
</context>
<context>
    <name>MiniHttpServer</name>
    <message>
        <source>preview folder %1 does not exist</source>
        <translation>Le dossier d&apos;aperçu %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>preview server could not start on ports %1–%2</source>
        <translation>Le serveur d&apos;aperçu n&apos;a pas pu démarrer sur les ports %1–%2</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlg</name>
    <message>
        <source>%1 words:&lt;br&gt;%2</source>
        <translation>%1 mots :&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>label_unlocalized_datas</source>
        <translation>Données communes à toutes les langues</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlgClass</name>
    <message>
        <source>MultiLanguagesTransfertDlg</source>
        <translation>Copier les textes d&apos;une autre langue</translation>
    </message>
    <message>
        <source>Texte Information</source>
        <translation>Textes de la page</translation>
    </message>
    <message>
        <source>main_description</source>
        <translation>Choisissez la langue dont les textes remplacent ceux de la langue en cours d&apos;édition.</translation>
    </message>
</context>
<context>
    <name>NewUserDlg</name>
    <message>
        <source>Connexion name already exists !</source>
        <translation>Ce nom de connexion existe déjà !</translation>
    </message>
    <message>
        <source>name is not valid</source>
        <translation>Le nom n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The name names a folder: it takes letters, digits and the signs _ - . @ | only. A space becomes _.</source>
        <translation>Le nom est celui d&apos;un dossier : il ne prend que des lettres, des chiffres et les signes _ - . @ |. Une espace devient _.</translation>
    </message>
</context>
<context>
    <name>NewUserDlgClass</name>
    <message>
        <source>Type user name below</source>
        <translation>Saisissez le nom d&apos;utilisateur ci-dessous</translation>
    </message>
    <message>
        <source>title : New user creation</source>
        <translation>Nouvel utilisateur</translation>
    </message>
</context>
<context>
    <name>PSBackOfficeUrlDialog</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>This is your back office url that you can copy and share with your teamates.</source>
        <translation>Voici l&apos;adresse de l&apos;administration, que vous pouvez copier et partager avec vos collaborateurs.</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>copy url tooltip</source>
        <translation>Copier l&apos;adresse dans le presse-papiers</translation>
    </message>
    <message>
        <source>open url tooltip</source>
        <translation>Ouvrir l&apos;adresse dans votre navigateur</translation>
    </message>
</context>
<context>
    <name>PSBaseBlockingThread</name>
    <message>
        <source>&lt;a href=&quot;connection_test&quot;&gt;Test the connection&lt;/a&gt; to check the server&apos;s identity and trust it.</source>
        <translation>&lt;a href=&quot;connection_test&quot;&gt;Testez la connexion&lt;/a&gt; pour vérifier l&apos;identité du serveur et lui faire confiance.</translation>
    </message>
    <message>
        <source>Aborted by user.</source>
        <translation>Interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Can not run the remote task of %1</source>
        <translation>Impossible d&apos;exécuter la tâche distante de %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file for writing: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture : %1</translation>
    </message>
    <message>
        <source>Can&apos;t unzip file &apos;%1&apos; into &apos;%2&apos;</source>
        <translation>Impossible de décompresser &apos;%1&apos; dans &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Can&apos;t unzip file &apos;%1&apos; into &apos;%2&apos; (A folder already exists in &apos;%3&apos; and can&apos;t be deleted)</source>
        <translation>Impossible de décompresser &apos;%1&apos; dans &apos;%2&apos; (un dossier existe déjà dans &apos;%3&apos; et ne peut être supprimé)</translation>
    </message>
    <message>
        <source>Can&apos;t write in file: %1</source>
        <translation>Impossible d&apos;écrire dans le fichier %1</translation>
    </message>
    <message>
        <source>Checking Installation</source>
        <translation>Vérification de l&apos;installation</translation>
    </message>
    <message>
        <source>Cleaning Up</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Downloading New-Marketwell</source>
        <translation>Téléchargement de New-Marketwell</translation>
    </message>
    <message>
        <source>Executing Autotests</source>
        <translation>Exécution des tests automatiques</translation>
    </message>
    <message>
        <source>Executing Installer</source>
        <translation>Exécution de l&apos;installateur</translation>
    </message>
    <message>
        <source>Executing Uninstaller</source>
        <translation>Exécution du désinstallateur</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>EN ATTENTE</translation>
    </message>
    <message>
        <source>Installing Extensions</source>
        <translation>Installation des extensions</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Refused to remove %1</source>
        <translation>Suppression de %1 refusée</translation>
    </message>
    <message>
        <source>Uncompressing New-Marketwell</source>
        <translation>Décompression de New-Marketwell</translation>
    </message>
    <message>
        <source>Uploading Autotests</source>
        <translation>Envoi des tests automatiques</translation>
    </message>
    <message>
        <source>Uploading Installer</source>
        <translation>Envoi de l&apos;installateur</translation>
    </message>
</context>
<context>
    <name>PSCacheCleanerWidget</name>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>You can refresh all the New-Marketwell components by clicking the &apos;Update&apos; button below. This can be useful to reload categories and products properties.</source>
        <translation>Cliquez sur « Recharger » ci-dessous pour actualiser tous les composants New-Marketwell, par exemple pour recharger les catégories et les produits.</translation>
    </message>
</context>
<context>
    <name>PSCustomizationDialog</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>You can customize the rendering of each New-Marketwell component from here.
Just select the tab component to customize and validate. It&apos;s as easy like that!</source>
        <translation>Vous pouvez personnaliser ici le rendu de chaque composant New-Marketwell.
Choisissez l&apos;onglet du composant à personnaliser puis validez.</translation>
    </message>
</context>
<context>
    <name>PSCustomizationPageProduct</name>
    <message>
        <source>Current layout</source>
        <translation>Disposition actuelle</translation>
    </message>
</context>
<context>
    <name>PSExposablePropertyGroupListModel</name>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>PSImporter</name>
    <message>
        <source>%1: An error occur while generating the files to upload.</source>
        <translation>%1 : une erreur s&apos;est produite en générant les fichiers à publier.</translation>
    </message>
    <message>
        <source>Discovering installations...</source>
        <translation>Recherche des installations...</translation>
    </message>
    <message>
        <source>Importing shop...</source>
        <translation>Import de la boutique...</translation>
    </message>
    <message>
        <source>No importable version of prestashop has been discovered.</source>
        <translation>Aucune version importable de PrestaShop n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>The domain or the url you provided has not been found.
Please check your internet address.</source>
        <translation>Le domaine ou l&apos;adresse indiqué est introuvable.
Vérifiez votre adresse Internet.</translation>
    </message>
    <message>
        <source>Unknown mode to handle</source>
        <translation>Mode inconnu</translation>
    </message>
    <message>
        <source>Uploading importer...</source>
        <translation>Envoi de l&apos;importateur...</translation>
    </message>
</context>
<context>
    <name>PSImporterWidget</name>
    <message>
        <source>Click the discover button to detect the installed shops on your web hosting.</source>
        <translation>Cliquez sur « Rechercher » pour détecter les boutiques installées chez votre hébergeur.</translation>
    </message>
    <message>
        <source>Click the install button after selecting the version to import</source>
        <translation>Choisissez la version à importer puis cliquez sur « Installer »</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>The installer form is missing.</source>
        <translation>Le formulaire de l&apos;installateur est manquant.</translation>
    </message>
</context>
<context>
    <name>PSInstaller</name>
    <message>
        <source>Aborted by user.</source>
        <translation>Interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>An error occur while generating the files to upload.</source>
        <translation>Erreur en générant les fichiers à publier.</translation>
    </message>
    <message>
        <source>Can&apos;t create New-Marketwell folder.</source>
        <translation>Impossible de créer le dossier New-Marketwell.</translation>
    </message>
    <message>
        <source>Can&apos;t remove New-Marketwell file.</source>
        <translation>Impossible de supprimer le fichier New-Marketwell.</translation>
    </message>
    <message>
        <source>Downloading New-Marketwell...</source>
        <translation>Téléchargement de New-Marketwell...</translation>
    </message>
    <message>
        <source>Executing autotests...</source>
        <translation>Exécution des tests automatiques...</translation>
    </message>
    <message>
        <source>Executing cleanup...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>Installing New-Marketwell...</source>
        <translation>Installation de New-Marketwell...</translation>
    </message>
    <message>
        <source>Installing extensions...</source>
        <translation>Installation des extensions...</translation>
    </message>
    <message>
        <source>No stopped installation left anything to remove.</source>
        <translation>Aucune installation interrompue n&apos;a laissé de fichiers à supprimer.</translation>
    </message>
    <message>
        <source>Removing what the stopped installation left...</source>
        <translation>Suppression des restes de l&apos;installation interrompue...</translation>
    </message>
    <message>
        <source>The api of shop &apos;%1&apos; was installed correctly.</source>
        <translation>L&apos;API de la boutique &apos;%1&apos; a été installée.</translation>
    </message>
    <message>
        <source>The server did not name the installed shop.</source>
        <translation>Le serveur n&apos;a pas donné le nom de la boutique installée.</translation>
    </message>
    <message>
        <source>The shop &apos;%1&apos; was installed correctly.</source>
        <translation>La boutique &apos;%1&apos; a été installée.</translation>
    </message>
    <message>
        <source>The shop &apos;%1&apos; was uninstalled correctly.</source>
        <translation>La boutique &apos;%1&apos; a été désinstallée.</translation>
    </message>
    <message>
        <source>The shop archive could not be downloaded: %1</source>
        <translation>L&apos;archive de la boutique n&apos;a pas pu être téléchargée : %1</translation>
    </message>
    <message>
        <source>The shop archive is damaged or not genuine.</source>
        <translation>L&apos;archive de la boutique est endommagée ou non authentique.</translation>
    </message>
    <message>
        <source>The shop installer was given no task: install a shop, update its interface or uninstall it.</source>
        <translation>Aucune tâche n&apos;a été donnée à l&apos;installateur de la boutique : installer une boutique, mettre à jour son interface ou la désinstaller.</translation>
    </message>
    <message>
        <source>The web installer address does not belong to your web space.</source>
        <translation>L&apos;adresse de l&apos;installateur web n&apos;appartient pas à votre espace web.</translation>
    </message>
    <message>
        <source>Uncompressing New-Marketwell...</source>
        <translation>Décompression de New-Marketwell...</translation>
    </message>
    <message>
        <source>Uninstalling current install...</source>
        <translation>Désinstallation en cours...</translation>
    </message>
    <message>
        <source>Unzip too long for the server. Try local file unzipping</source>
        <translation>La décompression est trop longue pour le serveur. Essayez de décompresser en local.</translation>
    </message>
    <message>
        <source>Uploading autotests...</source>
        <translation>Envoi des tests automatiques...</translation>
    </message>
    <message>
        <source>Uploading installer...</source>
        <translation>Envoi de l&apos;installateur...</translation>
    </message>
    <message>
        <source>What the stopped installation left was removed.</source>
        <translation>Les restes de l&apos;installation interrompue ont été supprimés.</translation>
    </message>
    <message>
        <source>This copy of the program comes without a shop version it can install (no verified archive of version %1): the shop cannot be installed from the program. A shop already installed on your server can still be used.</source>
        <translation>Cet exemplaire du programme ne contient aucune version de boutique qu&apos;il puisse installer (pas d&apos;archive vérifiée de la version %1) : la boutique ne peut pas être installée depuis le programme. Une boutique déjà installée sur votre serveur reste utilisable.</translation>
    </message>
</context>
<context>
    <name>PSInstallerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot; &quot;&gt;install options information&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot; &quot;&gt;Options d&apos;installation&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A previous upload was started but not finished, do you want to resume the upload ?</source>
        <translation>Une publication précédente n&apos;a pas été terminée. Voulez-vous la reprendre ?</translation>
    </message>
    <message>
        <source>Admin email:</source>
        <translation>Courriel de l&apos;administrateur :</translation>
    </message>
    <message>
        <source>Admin password:</source>
        <translation>Mot de passe de l&apos;administrateur :</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>All write (0777/0666)</source>
        <translation>Écriture pour tous (0777/0666)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Moteur :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Force unzipped prestashop upload</source>
        <translation>Envoyer la boutique sans la compresser</translation>
    </message>
    <message>
        <source>Global progression - %p%</source>
        <translation>Progression globale - %p%</translation>
    </message>
    <message>
        <source>Group write (0775/0664)</source>
        <translation>Écriture pour le groupe (0775/0664)</translation>
    </message>
    <message>
        <source>InnoDB</source>
        <translation>InnoDB</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Langue locale</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>MyISAM</source>
        <translation>MyISAM</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Optional (%2 - %3): %1</source>
        <translation>Facultatif (%2 - %3) : %1</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Droits :</translation>
    </message>
    <message>
        <source>Please fill the admin first name..</source>
        <translation>Saisissez le prénom de l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Please fill the admin last name.</source>
        <translation>Saisissez le nom de l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Required (%2 - %3): %1</source>
        <translation>Obligatoire (%2 - %3) : %1</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Shop activity:</source>
        <translation>Activité de la boutique :</translation>
    </message>
    <message>
        <source>Shop link</source>
        <translation>Lien vers la boutique</translation>
    </message>
    <message>
        <source>Shop name:</source>
        <translation>Nom de la boutique :</translation>
    </message>
    <message>
        <source>Tables prefix:</source>
        <translation>Préfixe des tables :</translation>
    </message>
    <message>
        <source>Test connection settings...</source>
        <translation>Test des réglages de connexion...</translation>
    </message>
    <message>
        <source>The activity of your shop is mandatory, please fill it.</source>
        <translation>L&apos;activité de votre boutique est obligatoire : veuillez la saisir.</translation>
    </message>
    <message>
        <source>The installation can&apos;t start, it may be a problem with the php session on your server.</source>
        <translation>L&apos;installation ne peut pas démarrer ; la session PHP de votre serveur pose peut-être problème.</translation>
    </message>
    <message>
        <source>The installation stopped half-way: &lt;a href=&quot;resume&quot;&gt;resume it&lt;/a&gt; or &lt;a href=&quot;remove&quot;&gt;remove what it left&lt;/a&gt;.</source>
        <translation>L&apos;installation s&apos;est arrêtée en cours de route : &lt;a href=&quot;resume&quot;&gt;la reprendre&lt;/a&gt; ou &lt;a href=&quot;remove&quot;&gt;supprimer ce qu&apos;elle a laissé&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The name of your shop is mandatory, please fill it.</source>
        <translation>Le nom de votre boutique est obligatoire : veuillez le saisir.</translation>
    </message>
    <message>
        <source>The shop was installed but the site could not be saved: %1</source>
        <translation>La boutique a été installée mais le site n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Transferring %1 - %p%</source>
        <translation>Transfert de %1 - %p%</translation>
    </message>
    <message>
        <source>User write (0755/0644)</source>
        <translation>Écriture pour l&apos;utilisateur (0755/0644)</translation>
    </message>
    <message>
        <source>Welcome to the Prestashop installer.</source>
        <translation>Bienvenue dans l&apos;installateur PrestaShop.</translation>
    </message>
    <message>
        <source>You can modify your email by clicking this link</source>
        <translation>Cliquez sur ce lien pour modifier votre courriel</translation>
    </message>
    <message>
        <source>You can modify your password by clicking this link</source>
        <translation>Cliquez sur ce lien pour modifier votre mot de passe</translation>
    </message>
    <message>
        <source>Your admin email is not valid, please fill it.</source>
        <translation>Le courriel de l&apos;administrateur n&apos;est pas valide : veuillez le corriger.</translation>
    </message>
    <message>
        <source>Your admin password is not valid (password need 8 characters minimum), please fix it.</source>
        <translation>Le mot de passe de l&apos;administrateur n&apos;est pas valide (8 caractères minimum) : veuillez le corriger.</translation>
    </message>
    <message>
        <source>Your server is in safe mode and this is not compatible with the shop installer.
Please contact your hoster to disable this mode.</source>
        <translation>Votre serveur est en « safe mode », ce qui empêche l&apos;installation de la boutique.
Demandez à votre hébergeur de désactiver ce mode.</translation>
    </message>
    <message>
        <source>false</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>force local unzip prestashop tooltip</source>
        <translation>Envoyer la boutique déjà décompressée par cet ordinateur, pour les serveurs qui ne savent pas décompresser les archives</translation>
    </message>
    <message>
        <source>install options information</source>
        <translation>Options d&apos;installation</translation>
    </message>
    <message>
        <source>install options informations</source>
        <translation>Choisissez les permissions données aux dossiers et fichiers de la boutique sur votre serveur, et si la boutique est décompressée sur cet ordinateur avant d&apos;être envoyée.</translation>
    </message>
    <message>
        <source>install options title</source>
        <translation>Options d&apos;installation</translation>
    </message>
    <message>
        <source>true</source>
        <translation>vrai</translation>
    </message>
</context>
<context>
    <name>PSManagerDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Are you sure you want to force a reinstallation ?
This will lead to all your current shop being resetted.</source>
        <translation>Voulez-vous vraiment forcer une réinstallation ?
Toute votre boutique actuelle sera réinitialisée.</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the shop?</source>
        <translation>Voulez-vous vraiment désinstaller la boutique ?</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Choose a specific home page for your shop</source>
        <translation>Choisir une page d&apos;accueil pour votre boutique</translation>
    </message>
    <message>
        <source>Choose the images CSV file to import</source>
        <translation>Choisir le fichier CSV des images à importer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Edit shop link</source>
        <translation>Modifier le lien vers la boutique</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Courriel :</translation>
    </message>
    <message>
        <source>If you just imported your old marketwell products without images, you can here import the associated images by clicking the next button.</source>
        <translation>Si vous venez d&apos;importer vos anciens produits Marketwell sans images, vous pouvez importer leurs images en cliquant sur « Suivant ».</translation>
    </message>
    <message>
        <source>Import existing PrestaShop installation</source>
        <translation>Importer une installation PrestaShop existante</translation>
    </message>
    <message>
        <source>Import images</source>
        <translation>Importer des images</translation>
    </message>
    <message>
        <source>Import images from  old marketwell</source>
        <translation>Importer les images de l&apos;ancien Marketwell</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Install a fresh version of your shop</source>
        <translation>Installer une nouvelle version de votre boutique</translation>
    </message>
    <message>
        <source>Instruction for Choose a specific home page for your shop</source>
        <translation>Choisissez la page de votre site vers laquelle la boutique renvoie comme page d&apos;accueil, ou aucun lien.</translation>
    </message>
    <message>
        <source>Instruction for Install a fresh version of your shop</source>
        <translation>Installe une nouvelle boutique à la place de l&apos;actuelle. Tout ce que contient la boutique actuelle (produits, clients, commandes) est supprimé.</translation>
    </message>
    <message>
        <source>Instruction for Reinstall the Velloria New-Marketwell module</source>
        <translation>Réinstalle le module Velloria New-Marketwell sur votre boutique, par-dessus celui qui est installé. Vos produits, commandes et réglages sont conservés.</translation>
    </message>
    <message>
        <source>Reinstall the Velloria New-Marketwell module</source>
        <translation>Réinstaller le module New-Marketwell de Velloria</translation>
    </message>
    <message>
        <source>The file can&apos;t be opened, import canceled.</source>
        <translation>Le fichier ne peut pas être ouvert : import annulé.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>The site could not be saved.</source>
        <translation>Le site n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Uninstall current install</source>
        <translation>Désinstaller l&apos;installation actuelle</translation>
    </message>
    <message>
        <source>Uninstall the current installation</source>
        <translation>Désinstaller l&apos;installation actuelle</translation>
    </message>
    <message>
        <source>Your Shop</source>
        <translation>Votre boutique</translation>
    </message>
    <message>
        <source>uninstall current install description</source>
        <translation>Retire la boutique actuelle de votre espace web, avec ses fichiers et ses tables de base de données. Cette opération est irréversible.</translation>
    </message>
</context>
<context>
    <name>PSNotification</name>
    <message>
        <source>A shop api upgrade (%1) is available for your shop (%2/%3)</source>
        <translation>Une mise à jour de l&apos;API (%1) est disponible pour votre boutique (%2/%3)</translation>
    </message>
    <message>
        <source>A shop upgrade (%1) is available for your shop (%2)</source>
        <translation>Une mise à jour (%1) est disponible pour votre boutique (%2)</translation>
    </message>
    <message>
        <source>Api upgrade available</source>
        <translation>Mise à jour de l&apos;API disponible</translation>
    </message>
    <message>
        <source>Shop upgrade available</source>
        <translation>Mise à jour de la boutique disponible</translation>
    </message>
</context>
<context>
    <name>PSStateManager</name>
    <message>
        <source>No valid project found</source>
        <translation>Aucun site valide trouvé</translation>
    </message>
</context>
<context>
    <name>PSStateManagerWidget</name>
    <message>
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Checking installation, please wait...</source>
        <translation>Vérification de l&apos;installation, veuillez patienter...</translation>
    </message>
    <message>
        <source>Current installation</source>
        <translation>Installation actuelle</translation>
    </message>
    <message>
        <source>Properties used at the time of the last installation</source>
        <translation>Propriétés utilisées lors de la dernière installation</translation>
    </message>
    <message>
        <source>You can open the backoffice page by clicking here.</source>
        <translation>Cliquez ici pour ouvrir l&apos;administration.</translation>
    </message>
    <message>
        <source>Your shop (%1) with api (%2) is already installed and configured.</source>
        <translation>Votre boutique (%1) avec l&apos;API (%2) est déjà installée et configurée.</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumImageList</name>
    <message>
        <source>The photo %1 of an album cannot be read; the album is published without it.</source>
        <translation>La photo %1 d&apos;un album ne peut pas être lue ; l&apos;album est publié sans elle.</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumThumbnailPropertiesDlg</name>
    <message>
        <source>Choose a new format</source>
        <translation>Choisir un nouveau format</translation>
    </message>
    <message>
        <source>Rotate anticlockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumThumbnailPropertiesDlgClass</name>
    <message>
        <source>Customize tooltip</source>
        <translation>Personnaliser l&apos;info-bulle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>PhotoAlbumThumbnailPropertiesDlg</source>
        <translation>Propriétés de la vignette</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>PickerDropShadowWidget</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Avec ombre</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
</context>
<context>
    <name>PickerGradientWidget</name>
    <message>
        <source>Has gradient</source>
        <translation>Avec dégradé</translation>
    </message>
</context>
<context>
    <name>PickerImageWidget</name>
    <message>
        <source>clic here to remove img</source>
        <translation>Cliquez ici pour retirer l&apos;image</translation>
    </message>
    <message>
        <source>clic here to select an image</source>
        <translation>Cliquez ici pour choisir une image</translation>
    </message>
</context>
<context>
    <name>PrestaShopBrandModel</name>
    <message>
        <source>No brands available.</source>
        <translation>Aucune marque disponible.</translation>
    </message>
</context>
<context>
    <name>PrestaShopCategoryModel</name>
    <message>
        <source>No categories available.</source>
        <translation>Aucune catégorie disponible.</translation>
    </message>
</context>
<context>
    <name>PrestaShopCustomizationInspector</name>
    <message>
        <source>Edit properties</source>
        <translation>Modifier les propriétés</translation>
    </message>
    <message>
        <source>New-Marketwell components customization</source>
        <translation>Personnalisation des composants New-Marketwell</translation>
    </message>
    <message>
        <source>PrestaShopCustomizationInspector</source>
        <translation>Personnalisation de la boutique</translation>
    </message>
    <message>
        <source>You can customize the rendering of the New-Marketwell components. Just click the &apos;Edit properties&apos; button to configure that.</source>
        <translation>Vous pouvez personnaliser le rendu des composants New-Marketwell : cliquez sur « Modifier les propriétés ».</translation>
    </message>
</context>
<context>
    <name>PrestaShopImagesImportDialog</name>
    <message>
        <source>%1 products images have been imported.</source>
        <translation>Les images de %1 produits ont été importées.</translation>
    </message>
    <message>
        <source>An error occurs while importing the images: %1</source>
        <translation>Erreur lors de l&apos;import des images : %1</translation>
    </message>
    <message>
        <source>The import was cancelled by the user.</source>
        <translation>L&apos;import a été annulé par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>The import was done successfully.</source>
        <translation>L&apos;import est terminé.</translation>
    </message>
    <message>
        <source>Your images are being imported, please wait...</source>
        <translation>Import de vos images en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>no request was sent</source>
        <translation>Aucune requête envoyée</translation>
    </message>
    <message>
        <source>the shop is not available</source>
        <translation>La boutique n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>unexpected reply #%1</source>
        <translation>Réponse inattendue n°%1</translation>
    </message>
</context>
<context>
    <name>PrestaShopNetworkManager</name>
    <message>
        <source>Click here to open the debug view.</source>
        <translation>Cliquez ici pour ouvrir la vue de débogage.</translation>
    </message>
    <message>
        <source>Empty data.</source>
        <translation>Aucune donnée.</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Données invalides.</translation>
    </message>
    <message>
        <source>The shop&apos;s reply is larger than %1 MB: it was abandoned.</source>
        <translation>La réponse de la boutique dépasse %1 Mo : elle a été abandonnée.</translation>
    </message>
    <message>
        <source>The shop&apos;s address is not known: set your publishing parameters (menu File -&gt; Publishing parameters).</source>
        <translation>L&apos;adresse de la boutique est inconnue : renseignez vos réglages de publication (Fichier &gt; Modifier les informations de publication).</translation>
    </message>
</context>
<context>
    <name>PrestaShopPainter</name>
    <message>
        <source>458 -</source>
        <translation>458 -</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Ajouter au panier</translation>
    </message>
    <message>
        <source>Cart: (empty)</source>
        <translation>Panier : (vide)</translation>
    </message>
    <message>
        <source>Currencies: -</source>
        <translation>Devises : -</translation>
    </message>
    <message>
        <source>Ipod Nano #%1</source>
        <translation>iPod Nano n°%1</translation>
    </message>
    <message>
        <source>Log-In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
<context>
    <name>PrestaShopProductModel</name>
    <message>
        <source>Product #%1</source>
        <translation>Produit n°%1</translation>
    </message>
</context>
<context>
    <name>PrestaShopSearchDialog</name>
    <message>
        <source>%1 product(s) to import.</source>
        <translation>%1 produit(s) à importer.</translation>
    </message>
    <message>
        <source>Add selection and close</source>
        <translation>Ajouter la sélection et fermer</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>New-Marketwell products search</source>
        <translation>Recherche de produits New-Marketwell</translation>
    </message>
    <message>
        <source>Page #%1</source>
        <translation>Page n°%1</translation>
    </message>
    <message>
        <source>Select one or more products to add to your component. Selection is persistent across page change meaning the selection will not be lost when changing pages or doing a new search.</source>
        <translation>Choisissez un ou plusieurs produits à ajouter au composant. La sélection est conservée quand vous changez de page ou faites une nouvelle recherche.</translation>
    </message>
    <message>
        <source>Type some text to filter the list</source>
        <translation>Tapez du texte pour filtrer la liste</translation>
    </message>
</context>
<context>
    <name>PrestaShopSynchronizer</name>
    <message>
        <source>An employee with this email was not found</source>
        <translation>Aucun employé n&apos;a cette adresse de courriel</translation>
    </message>
    <message>
        <source>An error occurs while updating the employee password</source>
        <translation>Erreur lors de la mise à jour du mot de passe de l&apos;employé</translation>
    </message>
    <message>
        <source>The parameter &apos;email&apos; is not valid</source>
        <translation>Le paramètre « email » n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The parameters &apos;password&apos; is not valid</source>
        <translation>Le paramètre « password » n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>PrestashopResources</name>
    <message>
        <source>Allow the PHP fopen() function on your server</source>
        <translation>Autoriser la fonction PHP fopen() sur votre serveur</translation>
    </message>
    <message>
        <source>An installation for this version already exists</source>
        <translation>Une installation de cette version existe déjà</translation>
    </message>
    <message>
        <source>At least one table with same prefix was already found, please change your prefix or drop your database</source>
        <translation>Au moins une table avec le même préfixe existe déjà : changez de préfixe ou videz votre base de données</translation>
    </message>
    <message>
        <source>Cannot convert database data to utf-8</source>
        <translation>Impossible de convertir les données de la base en UTF-8</translation>
    </message>
    <message>
        <source>Configure your server to allow file uploads</source>
        <translation>Configurer votre serveur pour autoriser l&apos;envoi de fichiers</translation>
    </message>
    <message>
        <source>Configure your server to allow the creation of directories and files with write permissions</source>
        <translation>Configurer votre serveur pour autoriser la création de dossiers et de fichiers accessibles en écriture</translation>
    </message>
    <message>
        <source>Connection to MySQL server succeeded, but database not found</source>
        <translation>Connexion au serveur MySQL réussie, mais base de données introuvable</translation>
    </message>
    <message>
        <source>Database Server is not found. Please verify the login, password and server fields</source>
        <translation>Serveur de base de données introuvable. Vérifiez l&apos;identifiant, le mot de passe et le serveur</translation>
    </message>
    <message>
        <source>Enable GZIP compression on your server</source>
        <translation>Activer la compression GZIP sur votre serveur</translation>
    </message>
    <message>
        <source>Enable the GD library on your server</source>
        <translation>Activer la bibliothèque GD sur votre serveur</translation>
    </message>
    <message>
        <source>Enable the MySQL support on your server</source>
        <translation>Activer MySQL sur votre serveur</translation>
    </message>
    <message>
        <source>Engine innoDB is not supported by your MySQL server, please use MyISAM</source>
        <translation>Le moteur InnoDB n&apos;est pas pris en charge par votre serveur MySQL : utilisez MyISAM</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Magicquotes are enabled, they should not</source>
        <translation>Les « magic quotes » sont activées, elles ne devraient pas l&apos;être</translation>
    </message>
    <message>
        <source>Server name is not valid</source>
        <translation>Le nom du serveur n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Set PHP &quot;register_global&quot; option to &quot;Off&quot;</source>
        <translation>Régler l&apos;option PHP « register_globals » sur « Off »</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;cache&quot; folder</source>
        <translation>Donner les droits d&apos;écriture au dossier « cache »</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;config&quot; folder</source>
        <translation>Donner les droits d&apos;écriture au dossier « config »</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;download&quot; folder and subfolders, recursively</source>
        <translation>Donner les droits d&apos;écriture au dossier « download » et à ses sous-dossiers</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;img&quot; folder and subfolders, recursively</source>
        <translation>Donner les droits d&apos;écriture au dossier « img » et à ses sous-dossiers</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;log&quot; folder</source>
        <translation>Donner les droits d&apos;écriture au dossier « log »</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;mails&quot; folder and subfolders, recursively</source>
        <translation>Donner les droits d&apos;écriture au dossier « mails » et à ses sous-dossiers</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;modules&quot; folder and subfolders, recursively</source>
        <translation>Donner les droits d&apos;écriture au dossier « modules » et à ses sous-dossiers</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;sitemap.xml&quot; file</source>
        <translation>Donner les droits d&apos;écriture au fichier « sitemap.xml »</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;themes/default/lang/&quot; folder and subfolders, recursively</source>
        <translation>Donner les droits d&apos;écriture au dossier « themes/default/lang/ » et à ses sous-dossiers</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;translations&quot; folder and subfolders, recursively</source>
        <translation>Donner les droits d&apos;écriture au dossier « translations » et à ses sous-dossiers</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;upload&quot; folder and subfolders, recursively</source>
        <translation>Donner les droits d&apos;écriture au dossier « upload » et à ses sous-dossiers</translation>
    </message>
    <message>
        <source>Tables prefix is invalid</source>
        <translation>Le préfixe des tables n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The safe mode is activated and is incompatible with the installer</source>
        <translation>Le mode « safe mode » est activé et empêche l&apos;installation</translation>
    </message>
    <message>
        <source>The server is not able to unzip contents</source>
        <translation>Le serveur ne sait pas décompresser les fichiers</translation>
    </message>
    <message>
        <source>The server is not capable of downloading files</source>
        <translation>Le serveur ne sait pas télécharger de fichiers</translation>
    </message>
    <message>
        <source>Update your PHP version</source>
        <translation>Mettre à jour votre version de PHP</translation>
    </message>
    <message>
        <source>Wrong engine chosen for MySQL</source>
        <translation>Mauvais moteur choisi pour MySQL</translation>
    </message>
    <message>
        <source>You must enter a database login</source>
        <translation>Saisissez un identifiant de base de données</translation>
    </message>
    <message>
        <source>You must enter a database name</source>
        <translation>Saisissez un nom de base de données</translation>
    </message>
    <message>
        <source>Your email is not valid</source>
        <translation>Votre courriel n&apos;est pas valide</translation>
    </message>
    <message>
        <source>mcrypt library is not available</source>
        <translation>La bibliothèque mcrypt n&apos;est pas disponible</translation>
    </message>
</context>
<context>
    <name>ProductExportDialog</name>
    <message>
        <source>Choose a directory for the csv files to create</source>
        <translation>Choisir le dossier des fichiers CSV à créer</translation>
    </message>
    <message>
        <source>Enter a search keyword to filter the items...</source>
        <translation>Saisissez un mot-clé pour filtrer les éléments...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Insert images links in the products/combinations CSV files.</source>
        <translation>Insérer les liens des images dans les fichiers CSV des produits et déclinaisons.</translation>
    </message>
    <message>
        <source>Market item filtering</source>
        <translation>Filtrage des articles</translation>
    </message>
    <message>
        <source>Products exporter</source>
        <translation>Export des produits</translation>
    </message>
    <message>
        <source>There was an error while creating the csv files: %1</source>
        <translation>Erreur lors de la création des fichiers CSV : %1</translation>
    </message>
    <message>
        <source>Welcome to the Velloria products exporter.
You can export the products you want by checking them.
If you want to export declinations then just check the box for it at the bottom.
Once all is correct just press the &apos;Export&apos; button to process the export.</source>
        <translation>Bienvenue dans l&apos;export des produits de Velloria.
Cochez les produits à exporter.
Pour exporter aussi les déclinaisons, cochez la case en bas.
Cliquez ensuite sur « Exporter ».</translation>
    </message>
    <message>
        <source>You can choose here to integrate the images in the CSV files or not. If you don&apos;t integrate them then a new file will be created that you can use for images import from the shop management. -- tooltip</source>
        <translation>Vous pouvez intégrer les images aux fichiers CSV ou non. Sinon, un fichier séparé est créé pour importer les images depuis la gestion de la boutique.</translation>
    </message>
    <message>
        <source>You can not export empty list, pleaase check one or more products.</source>
        <translation>Impossible d&apos;exporter une liste vide : cochez un ou plusieurs produits.</translation>
    </message>
    <message>
        <source>You can write here the name of the category in which you want your products to be imported.</source>
        <translation>Saisissez ici le nom de la catégorie où importer vos produits.</translation>
    </message>
</context>
<context>
    <name>ProgressiveValuesEditor</name>
    <message>
        <source>Add a new value...</source>
        <translation>Ajouter une valeur...</translation>
    </message>
    <message>
        <source>An entry with the same value already exists.</source>
        <translation>Une entrée de même valeur existe déjà.</translation>
    </message>
    <message>
        <source>Edit the current value...</source>
        <translation>Modifier la valeur...</translation>
    </message>
    <message>
        <source>Information...</source>
        <translation>Information...</translation>
    </message>
    <message>
        <source>Please use another value entry.</source>
        <translation>Saisissez une autre valeur.</translation>
    </message>
    <message>
        <source>Remove the current value...</source>
        <translation>Supprimer la valeur...</translation>
    </message>
</context>
<context>
    <name>ProjectFileResources</name>
    <message>
        <source>Resource file %1 left out: the site generates it</source>
        <translation>Fichier de ressource %1 ignoré : le site le génère</translation>
    </message>
</context>
<context>
    <name>ProjectGeneration</name>
    <message>
        <source>%1 and %2 both write %3: the later one is kept</source>
        <translation>%1 et %2 écrivent tous deux %3 : le dernier est conservé</translation>
    </message>
    <message>
        <source>Build modified element of website...</source>
        <translation>Génération des éléments modifiés du site...</translation>
    </message>
    <message>
        <source>Can&apos;t read page %1</source>
        <translation>Impossible de lire la page %1</translation>
    </message>
    <message>
        <source>Can&apos;t update site screenshot (error copy)</source>
        <translation>Impossible de mettre à jour la capture du site (erreur de copie)</translation>
    </message>
    <message>
        <source>File name refused, it would leave the site folder: %1</source>
        <translation>Nom de fichier refusé, il sortirait du dossier du site : %1</translation>
    </message>
    <message>
        <source>Obsolete files are kept: %1 is not a generation folder</source>
        <translation>Les fichiers obsolètes sont conservés : %1 n&apos;est pas un dossier de génération</translation>
    </message>
    <message>
        <source>Site screenshot updated !</source>
        <translation>Capture du site mise à jour.</translation>
    </message>
    <message>
        <source>Web site %1 files + %2 images (size=%3)</source>
        <translation>Site : %1 fichiers + %2 images (taille = %3)</translation>
    </message>
    <message>
        <source>error building %1</source>
        <translation>Erreur en générant %1</translation>
    </message>
    <message>
        <source>general_info_build_images</source>
        <translation>Génération des images</translation>
    </message>
    <message>
        <source>general_info_build_pages</source>
        <translation>Génération des pages</translation>
    </message>
    <message>
        <source>generation_resource %1</source>
        <translation>Génération de la ressource %1</translation>
    </message>
    <message>
        <source>Page %1 shows the picture &quot;%2&quot; without a published name</source>
        <translation>La page %1 affiche l&apos;image « %2 » sans nom publié</translation>
    </message>
    <message>
        <source>Page %1 shows the picture &quot;%2&quot;, which cannot be read</source>
        <translation>La page %1 affiche l&apos;image « %2 », qui ne peut pas être lue</translation>
    </message>
    <message>
        <source>Page %1 shows the picture &quot;%2&quot;, which is no file of the site&apos;s image folder</source>
        <translation>La page %1 affiche l&apos;image « %2 », qui n&apos;est pas un fichier du dossier d&apos;images du site</translation>
    </message>
</context>
<context>
    <name>ProjectLoaderDialog</name>
    <message>
        <source>Loading in progress...</source>
        <translation>Chargement en cours...</translation>
    </message>
</context>
<context>
    <name>ProjectLoaderThread</name>
    <message>
        <source>Load page %1 of %2</source>
        <translation>Chargement de la page %1 sur %2</translation>
    </message>
    <message>
        <source>Refresh project</source>
        <translation>Actualiser le site</translation>
    </message>
    <message>
        <source>Update references of project</source>
        <translation>Mettre à jour les références du site</translation>
    </message>
</context>
<context>
    <name>ProjectsModelDelegate</name>
    <message>
        <source>Created: %1%2Modified: %3</source>
        <translation>Créé : %1%2Modifié : %3</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsDatabase</name>
    <message>
        <source>Manage your Web space database.</source>
        <translation>Gérez la base de données de votre espace web.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>SQL Database :</source>
        <translation>Base SQL :</translation>
    </message>
    <message>
        <source>SQL Driver :</source>
        <translation>Pilote SQL :</translation>
    </message>
    <message>
        <source>SQL Host :</source>
        <translation>Serveur SQL :</translation>
    </message>
    <message>
        <source>SQL Login :</source>
        <translation>Identifiant SQL :</translation>
    </message>
    <message>
        <source>SQL Password :</source>
        <translation>Mot de passe SQL :</translation>
    </message>
    <message>
        <source>Test SQL connexion</source>
        <translation>Tester la connexion SQL</translation>
    </message>
    <message>
        <source>The database aviability on some providers allow to benefits advanced services (Blogs, etc.)</source>
        <translation>Une base de données, proposée par certains hébergeurs, permet des services avancés (blogs, etc.)</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsEmail</name>
    <message>
        <source>Add a new variable</source>
        <translation>Ajouter une variable</translation>
    </message>
    <message>
        <source>Additional mail header</source>
        <translation>En-tête de courriel supplémentaire</translation>
    </message>
    <message>
        <source>Are you sure you want set defaut email parameters ?</source>
        <translation>Voulez-vous vraiment rétablir les paramètres de courriel par défaut ?</translation>
    </message>
    <message>
        <source>Default email adress</source>
        <translation>Adresse de courriel par défaut</translation>
    </message>
    <message>
        <source>Disable php mail warning</source>
        <translation>Ne plus avertir au sujet de la fonction mail de PHP</translation>
    </message>
    <message>
        <source>Manage your Web mail properties.</source>
        <translation>Gérez les réglages de courriel de votre espace web.</translation>
    </message>
    <message>
        <source>New_variable_%1</source>
        <translation>Nouvelle_variable_%1</translation>
    </message>
    <message>
        <source>Remove the variable</source>
        <translation>Supprimer la variable</translation>
    </message>
    <message>
        <source>Set default mail parameters</source>
        <translation>Paramètres de courriel par défaut</translation>
    </message>
    <message>
        <source>The default email address is not valid.</source>
        <translation>L&apos;adresse de courriel par défaut n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The mail function on your hoster may have some restriction.
You can customize php &quot;header&quot; of the mail function by adding some headers variables</source>
        <translation>La fonction mail de votre hébergeur peut avoir des restrictions.
Vous pouvez ajouter des en-têtes à la fonction mail de PHP.</translation>
    </message>
    <message>
        <source>The mail settings can&apos;t hold line breaks.</source>
        <translation>Les réglages de courriel ne peuvent pas contenir de saut de ligne.</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsFolder</name>
    <message>
        <source>Define here adress of your site by typing subfolder name</source>
        <translation>Saisissez ici l&apos;adresse de votre site en tapant le nom du sous-dossier</translation>
    </message>
    <message>
        <source>Enable subfolders / multisite</source>
        <translation>Activer les sous-dossiers / multisite</translation>
    </message>
    <message>
        <source>Sub folder name :</source>
        <translation>Nom du sous-dossier :</translation>
    </message>
    <message>
        <source>The sequence (x) will be replaced by a number matching your site
This sequence is mandatory if you put more than one website on this web space</source>
        <translation>La séquence (x) sera remplacée par un numéro propre à votre site.
Elle est obligatoire si vous mettez plusieurs sites sur cet espace web.</translation>
    </message>
    <message>
        <source>The sub folder name is not valid</source>
        <translation>Le nom du sous-dossier n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Web site count :</source>
        <translation>Nombre de sites :</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsGeneral</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de votre adresse email FREE principale</source>
        <translation>Votre identifiant de connexion Free : saisissez le début de votre adresse de courriel Free principale</translation>
    </message>
    <message>
        <source>Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse email Wanadoo principale</source>
        <translation>Votre identifiant de connexion Wanadoo : saisissez votre adresse de courriel Wanadoo principale</translation>
    </message>
    <message>
        <source>FTPS Explicit (TLS) (experimental)</source>
        <translation>FTPS explicite (TLS) (expérimental)</translation>
    </message>
    <message>
        <source>FTPS Implicit (TLS) (experimental)</source>
        <translation>FTPS implicite (TLS) (expérimental)</translation>
    </message>
    <message>
        <source>Host (FTP server) :</source>
        <translation>Hôte (serveur FTP) :</translation>
    </message>
    <message>
        <source>If you don&apos;t own identifiers, activate a Web space or contact your Web space provider.</source>
        <translation>Si vous n&apos;avez pas d&apos;identifiants, activez un espace web ou contactez votre hébergeur.</translation>
    </message>
    <message>
        <source>Imposed Url :</source>
        <translation>Adresse imposée :</translation>
    </message>
    <message>
        <source>Login :</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Mode passif</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Protocol :</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>Remote FTP Folder :</source>
        <translation>Dossier FTP distant :</translation>
    </message>
    <message>
        <source>Search a remote folder</source>
        <translation>Rechercher un dossier distant</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>The server presents an unknown identity:
%1
Trust it for this web space?</source>
        <translation>Le serveur présente une identité inconnue :
%1
Lui faire confiance pour cet espace web ?</translation>
    </message>
    <message>
        <source>Write here your personnal informations so you can publish your site in your Web space.</source>
        <translation>Saisissez ici vos informations pour publier votre site sur votre espace web.</translation>
    </message>
    <message>
        <source>Your site will be visible to this Internet address. This address is imposed by your provider.</source>
        <translation>Votre site sera visible à cette adresse Internet, imposée par votre hébergeur.</translation>
    </message>
    <message>
        <source>adress is not valid, can&apos;t contains %1</source>
        <translation>Adresse invalide : elle ne peut pas contenir %1</translation>
    </message>
    <message>
        <source>arroba is forbidden in login</source>
        <translation>L&apos;arobase est interdite dans l&apos;identifiant</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>login is not valid</source>
        <translation>L&apos;identifiant n&apos;est pas valide</translation>
    </message>
    <message>
        <source>login is not valid sample=%1</source>
        <translation>L&apos;identifiant n&apos;est pas valide, exemple : %1</translation>
    </message>
    <message>
        <source>login is not valid, can&apos;t be terminated by %1</source>
        <translation>L&apos;identifiant n&apos;est pas valide : il ne peut pas se terminer par %1</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <source>Error copying file %1</source>
        <translation>Erreur en copiant le fichier %1</translation>
    </message>
    <message>
        <source>Error removing file %1</source>
        <translation>Erreur en supprimant le fichier %1</translation>
    </message>
    <message>
        <source>Error when publishing</source>
        <translation>Erreur lors de la publication</translation>
    </message>
    <message>
        <source>No file transfer is available for this kind of web space (kind %1)</source>
        <translation>Aucun transfert de fichiers n&apos;est possible pour ce type d&apos;espace web (type %1)</translation>
    </message>
    <message>
        <source>No site is open</source>
        <translation>Aucun site n&apos;est ouvert</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not verified (%1); check it in the publication settings.</source>
        <translation>L&apos;identité du serveur n&apos;est pas vérifiée (%1) ; vérifiez-la dans les réglages de publication.</translation>
    </message>
    <message>
        <source>These files were not published: their names cannot be used on a web space (a \, a &quot;..&quot;, a drive or a line break). Rename them and publish again: %1</source>
        <translation>Ces fichiers n&apos;ont pas été publiés : leur nom n&apos;est pas utilisable sur un espace web (un \\, un « .. », un lecteur ou un saut de ligne). Renommez-les et publiez à nouveau : %1</translation>
    </message>
    <message>
        <source>These files could not be built; the rest of the site is published. Look at the messages above, mend them and publish again: %1</source>
        <translation>Ces fichiers n&apos;ont pas pu être construits ; le reste du site est publié. Lisez les messages ci-dessus, corrigez-les et publiez à nouveau : %1</translation>
    </message>
    <message>
        <source>can&apos;t write publication state %1</source>
        <translation>Impossible d&apos;écrire l&apos;état de publication %1</translation>
    </message>
    <message>
        <source>keep folder %1 (not empty)</source>
        <translation>Dossier %1 conservé (non vide)</translation>
    </message>
    <message>
        <source>refused name in the publication state: %1</source>
        <translation>Nom refusé dans l&apos;état de publication : %1</translation>
    </message>
    <message>
        <source>refused shop folder for %1: %2</source>
        <translation>Dossier de boutique refusé pour %1 : %2</translation>
    </message>
    <message>
        <source>removing the part of an interrupted upload: %1</source>
        <translation>Suppression de la partie d&apos;un envoi interrompu : %1</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: nothing was published to its folder %2. Check the server&apos;s name and port in the publication settings, and your connection to the Internet.</source>
        <translation>Le serveur %1 est injoignable : rien n&apos;a été publié dans son dossier %2. Vérifiez le nom et le port du serveur dans les réglages de publication, ainsi que votre connexion à Internet.</translation>
    </message>
</context>
<context>
    <name>PublishingInformationEdit</name>
    <message>
        <source>The publishing information could not be saved.</source>
        <translation>Les informations de publication n&apos;ont pas pu être enregistrées.</translation>
    </message>
</context>
<context>
    <name>Q3FileDialog</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Couleurs &amp;personnalisées</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication::VirtualTreeView</name>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>validation:Field can&apos;t be empty</source>
        <translation>Ce champ ne peut pas être vide</translation>
    </message>
    <message>
        <source>validation:Internet Address not valide</source>
        <translation>L&apos;adresse Internet n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>QDirModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ResourceLineEdit</name>
    <message>
        <source>Click here to choose a resource</source>
        <translation>Cliquez ici pour choisir une ressource</translation>
    </message>
</context>
<context>
    <name>ResourcesFilesTreeView</name>
    <message>
        <source>Choose file to refresh</source>
        <translation>Choisir le fichier à actualiser</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Refresh current file</source>
        <translation>Actualiser le fichier</translation>
    </message>
    <message>
        <source>can&apos;t refresh %1!</source>
        <translation>Impossible d&apos;actualiser %1 !</translation>
    </message>
    <message>
        <source>can&apos;t refresh more than 1 file!</source>
        <translation>Impossible d&apos;actualiser plus d&apos;un fichier !</translation>
    </message>
    <message>
        <source>you have to select 1 file to refresh!</source>
        <translation>Sélectionnez un seul fichier à actualiser !</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialog</name>
    <message>
        <source>error can&apos;t retriece save page property!</source>
        <translation>Erreur : impossible de lire les propriétés d&apos;enregistrement de la page !</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Ressources du site</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialogClass</name>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Clean obsolete files</source>
        <translation>Nettoyer les fichiers obsolètes</translation>
    </message>
    <message>
        <source>Clean obsolete images</source>
        <translation>Nettoyer les images obsolètes</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Organize your Internet site&apos;s resources by adding or removing files.</source>
        <translation>Organisez les ressources de votre site en ajoutant ou en supprimant des fichiers.</translation>
    </message>
    <message>
        <source>Organize your Internet site&apos;s resources by adding or removing pictures.</source>
        <translation>Organisez les ressources de votre site en ajoutant ou en supprimant des images.</translation>
    </message>
    <message>
        <source>ResourcesManagerDialog</source>
        <translation>Ressources du site</translation>
    </message>
    <message>
        <source>The files will be automatically imported in your project.</source>
        <translation>Les fichiers seront importés automatiquement dans votre site.</translation>
    </message>
    <message>
        <source>The pictures will be automatically imported in your project.</source>
        <translation>Les images seront importées automatiquement dans votre site.</translation>
    </message>
    <message>
        <source>tab:Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tab:files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>ResourcesPagesTreeView</name>
    <message>
        <source>Add new page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Add new template</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Delete the sub elements first.</source>
        <translation>Supprimez d&apos;abord les sous-éléments.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Html file:%1</source>
        <translation>Fichier HTML : %1</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <source>Select one element only.</source>
        <translation>Sélectionnez un seul élément.</translation>
    </message>
    <message>
        <source>Set as website home page</source>
        <translation>Définir comme page d&apos;accueil du site</translation>
    </message>
    <message>
        <source>Source file:%1</source>
        <translation>Fichier source : %1</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>menu show element information</source>
        <translation>Informations sur l&apos;élément</translation>
    </message>
    <message>
        <source>warning_can_remove_folder_one_element_at_time</source>
        <translation>Un dossier ne peut être supprimé qu&apos;avec un seul élément à la fois</translation>
    </message>
    <message>
        <source>warning_cant_remove_folder_because_contains_sub_elements</source>
        <translation>Ce dossier ne peut pas être supprimé car il contient des sous-éléments</translation>
    </message>
</context>
<context>
    <name>ResourcesReferenceViewerDialog</name>
    <message>
        <source>General page properties</source>
        <translation>Propriétés générales de la page</translation>
    </message>
    <message>
        <source>General site properties</source>
        <translation>Propriétés générales du site</translation>
    </message>
    <message>
        <source>Page container title</source>
        <translation>Titre du cadre de page</translation>
    </message>
    <message>
        <source>Page footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Modèle de page</translation>
    </message>
    <message>
        <source>Resource location</source>
        <translation>Emplacement des ressources</translation>
    </message>
    <message>
        <source>Size of element</source>
        <translation>Taille de l&apos;élément</translation>
    </message>
    <message>
        <source>The resource you want to remove is used in your website in the following location
Are you sure you to remove them ?</source>
        <translation>La ressource à supprimer est utilisée aux endroits suivants de votre site.
Voulez-vous vraiment la supprimer ?</translation>
    </message>
    <message>
        <source>Website resources localisation</source>
        <translation>Emplacement des ressources du site</translation>
    </message>
</context>
<context>
    <name>RichTextWidget</name>
    <message>
        <source>Alignment &amp; color</source>
        <translation>Alignement et couleur</translation>
    </message>
    <message>
        <source>Create hyperlink</source>
        <translation>Créer un lien</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Hyperlinks can&apos;t be customized with &quot;text as image&quot;</source>
        <translation>Les liens ne peuvent pas être personnalisés avec « texte en image »</translation>
    </message>
    <message>
        <source>Modify hyperlink</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Police &amp; layout</source>
        <translation>Police et mise en page</translation>
    </message>
    <message>
        <source>Remove hyperlink</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>Web font style</source>
        <translation>Style de police web</translation>
    </message>
    <message>
        <source>tooltip:Create new link</source>
        <translation>Créer un lien</translation>
    </message>
    <message>
        <source>tooltip:Modify a link</source>
        <translation>Modifier un lien</translation>
    </message>
    <message>
        <source>tooltip:Remove selected link</source>
        <translation>Supprimer le lien sélectionné</translation>
    </message>
</context>
<context>
    <name>RobotsTxtEditor</name>
    <message>
        <source>Enable robots.txt</source>
        <translation>Activer robots.txt</translation>
    </message>
    <message>
        <source>Extra Robots.txt content</source>
        <translation>Contenu supplémentaire de robots.txt</translation>
    </message>
    <message>
        <source>Manage automatically (recommanded)</source>
        <translation>Gérer automatiquement (recommandé)</translation>
    </message>
    <message>
        <source>You can let VQ manage some directives
-Common robots.txt header
-Pages ignored by search engine</source>
        <translation>Velloria peut gérer certaines directives :
- l&apos;en-tête commun de robots.txt
- les pages ignorées par les moteurs de recherche</translation>
    </message>
</context>
<context>
    <name>SearchTraductorDialog</name>
    <message>
        <source>Find next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Rechercher :</translation>
    </message>
</context>
<context>
    <name>SimpleMarketStockItemEditor</name>
    <message>
        <source>Enable stock management</source>
        <translation>Activer la gestion du stock</translation>
    </message>
    <message>
        <source>Item state</source>
        <translation>État de l&apos;article</translation>
    </message>
    <message>
        <source>Item stock</source>
        <translation>Stock de l&apos;article</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the file %1 cannot be created</source>
        <translation>le fichier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>SitemapContainer</name>
    <message>
        <source>Can&apos;t update sitemap (error creation)</source>
        <translation>Impossible de mettre à jour le plan du site (erreur de création)</translation>
    </message>
    <message>
        <source>Language code refused for a file name: %1</source>
        <translation>Code de langue refusé pour un nom de fichier : %1</translation>
    </message>
    <message>
        <source>Site map updated !</source>
        <translation>Plan du site mis à jour.</translation>
    </message>
</context>
<context>
    <name>TabTaxes</name>
    <message>
        <source>Customize taxes per countries</source>
        <translation>Taxes par pays</translation>
    </message>
    <message>
        <source>Default Taxe</source>
        <translation>Taxe par défaut</translation>
    </message>
    <message>
        <source>Edit Taxe</source>
        <translation>Modifier la taxe</translation>
    </message>
    <message>
        <source>Extra taxe</source>
        <translation>Taxe supplémentaire</translation>
    </message>
    <message>
        <source>Included taxe</source>
        <translation>Taxe incluse</translation>
    </message>
    <message>
        <source>Manage tax</source>
        <translation>Gérer la taxe</translation>
    </message>
    <message>
        <source>No taxe</source>
        <translation>Sans taxe</translation>
    </message>
</context>
<context>
    <name>TemplatePageBgPropertiesWidgetClass</name>
    <message>
        <source>Force the height of the working space (moving elements area)</source>
        <translation>Imposer la hauteur de l&apos;espace de travail (zone de déplacement des éléments)</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>Save file?</source>
        <translation>Enregistrer le fichier ?</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>TextEditorDialog</name>
    <message>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
</context>
<context>
    <name>TlvxLinkDialog</name>
    <message>
        <source>Edit hyperlink</source>
        <translation>Modifier le lien</translation>
    </message>
</context>
<context>
    <name>TlvxLinkWidget</name>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Internal file link</source>
        <translation>Lien vers un fichier du site</translation>
    </message>
    <message>
        <source>Internal page link</source>
        <translation>Lien vers une page du site</translation>
    </message>
    <message>
        <source>Link to blog</source>
        <translation>Lien vers le blog</translation>
    </message>
    <message>
        <source>Link to market card</source>
        <translation>Lien vers le panier</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>Aucun lien</translation>
    </message>
    <message>
        <source>None link</source>
        <translation>Aucun lien</translation>
    </message>
    <message>
        <source>Switch language link</source>
        <translation>Lien de changement de langue</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>WWW link</source>
        <translation>Lien web</translation>
    </message>
    <message>
        <source>current window</source>
        <translation>Fenêtre actuelle</translation>
    </message>
    <message>
        <source>email link</source>
        <translation>Lien de courriel</translation>
    </message>
</context>
<context>
    <name>TlvxModuleAnchor</name>
    <message>
        <source>Anchor properties</source>
        <translation>Propriétés de l&apos;ancre</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Ancre</translation>
    </message>
</context>
<context>
    <name>TlvxModuleButton</name>
    <message>
        <source>Button properties</source>
        <translation>Propriétés du bouton</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Bouton classique</translation>
    </message>
    <message>
        <source>Sample % comments</source>
        <translation>Exemple de % commentaires</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Exemple de texte</translation>
    </message>
</context>
<context>
    <name>TlvxModuleButtonV4</name>
    <message>
        <source>Component Name</source>
        <translation>Bouton</translation>
    </message>
</context>
<context>
    <name>TlvxModuleColorZone</name>
    <message>
        <source>Color zone properties</source>
        <translation>Propriétés de la zone de couleur</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Zone de couleur</translation>
    </message>
</context>
<context>
    <name>TlvxModuleDynMenu</name>
    <message>
        <source>Component Name</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>DynMenu properties</source>
        <translation>Propriétés du menu</translation>
    </message>
    <message>
        <source>sample_menu %1</source>
        <translation>Rubrique %1</translation>
    </message>
    <message>
        <source>sample_sub_menu %1</source>
        <translation>Sous-rubrique %1</translation>
    </message>
</context>
<context>
    <name>TlvxModuleFlash</name>
    <message>
        <source>Component Name</source>
        <translation>Animation Flash</translation>
    </message>
    <message>
        <source>Flash properties</source>
        <translation>Propriétés de l&apos;animation Flash</translation>
    </message>
</context>
<context>
    <name>TlvxModuleForm</name>
    <message>
        <source>Component Name</source>
        <translation>Formulaire de contact</translation>
    </message>
    <message>
        <source>Contact Form properties</source>
        <translation>Propriétés du formulaire de contact</translation>
    </message>
    <message>
        <source>Sample field %1</source>
        <translation>Champ %1</translation>
    </message>
    <message>
        <source>Sample list val %1</source>
        <translation>Choix %1</translation>
    </message>
    <message>
        <source>Sample mail title</source>
        <translation>Message depuis votre site</translation>
    </message>
</context>
<context>
    <name>TlvxModuleForm5</name>
    <message>
        <source>Component Name</source>
        <translation>Formulaire personnalisé</translation>
    </message>
    <message>
        <source>Contact Form5 properties</source>
        <translation>Propriétés du formulaire</translation>
    </message>
</context>
<context>
    <name>TlvxModuleFormV3</name>
    <message>
        <source>Component Name</source>
        <translation>Formulaire classique</translation>
    </message>
    <message>
        <source>Form properties</source>
        <translation>Propriétés du formulaire</translation>
    </message>
</context>
<context>
    <name>TlvxModuleFrame</name>
    <message>
        <source>Component Name</source>
        <translation>Cadre web</translation>
    </message>
    <message>
        <source>Frame properties</source>
        <translation>Propriétés du cadre</translation>
    </message>
</context>
<context>
    <name>TlvxModuleGeneric</name>
    <message>
        <source>Mask component in &apos;%1&apos;</source>
        <translation>Masquer le composant en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show component in &apos;%1&apos;</source>
        <translation>Afficher le composant en &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TlvxModuleGoogleMap</name>
    <message>
        <source>Component Name</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>GoogleMap properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
</context>
<context>
    <name>TlvxModuleHtml</name>
    <message>
        <source>Component Name</source>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>Html properties</source>
        <translation>Propriétés du code HTML</translation>
    </message>
</context>
<context>
    <name>TlvxModuleImage</name>
    <message>
        <source>Component Name</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image properties</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
</context>
<context>
    <name>TlvxModuleMarketPlace</name>
    <message>
        <source>Component Name</source>
        <translation>Catalogue de produits</translation>
    </message>
    <message>
        <source>MarketPlace properties</source>
        <translation>Propriétés du catalogue</translation>
    </message>
    <message>
        <source>New item %1</source>
        <translation>Nouvel élément %1</translation>
    </message>
    <message>
        <source>No articles !</source>
        <translation>Aucun article !</translation>
    </message>
</context>
<context>
    <name>TlvxModulePhotoAlbum</name>
    <message>
        <source>Component Name</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <source>No images in gallery</source>
        <translation>Aucune image dans la galerie</translation>
    </message>
    <message>
        <source>PhotoAlbum properties</source>
        <translation>Propriétés de l&apos;album photo</translation>
    </message>
</context>
<context>
    <name>TlvxModulePrestaShop</name>
    <message>
        <source>Component Name</source>
        <translation>Produits de la boutique</translation>
    </message>
    <message>
        <source>New-Marketwell</source>
        <translation>New-Marketwell</translation>
    </message>
</context>
<context>
    <name>TlvxModulePrestaShopAccount</name>
    <message>
        <source>Component Name</source>
        <translation>Compte client</translation>
    </message>
    <message>
        <source>New-Marketwell Account</source>
        <translation>Compte New-Marketwell</translation>
    </message>
</context>
<context>
    <name>TlvxModulePrestaShopCart</name>
    <message>
        <source>Component Name</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>New-Marketwell Cart</source>
        <translation>Panier New-Marketwell</translation>
    </message>
</context>
<context>
    <name>TlvxModulePrestaShopCurrency</name>
    <message>
        <source>Component Name</source>
        <translation>Choix de la devise</translation>
    </message>
    <message>
        <source>New-Marketwell Currency</source>
        <translation>Devise New-Marketwell</translation>
    </message>
</context>
<context>
    <name>TlvxModuleSearchEngine</name>
    <message>
        <source>Component Name</source>
        <translation>Moteur de recherche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>SearchEngine properties</source>
        <translation>Propriétés du moteur de recherche</translation>
    </message>
</context>
<context>
    <name>TlvxModuleSound</name>
    <message>
        <source>Component Name</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound properties</source>
        <translation>Propriétés du son</translation>
    </message>
</context>
<context>
    <name>TlvxModuleTemplateFrame</name>
    <message>
        <source>Component Name</source>
        <translation>Bloc de modèle</translation>
    </message>
    <message>
        <source>No dynamic template !</source>
        <translation>Aucun modèle dynamique !</translation>
    </message>
    <message>
        <source>TemplateFrame properties</source>
        <translation>Propriétés du bloc de modèle</translation>
    </message>
</context>
<context>
    <name>TlvxModuleText</name>
    <message>
        <source>Component Name</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Propriétés du texte</translation>
    </message>
</context>
<context>
    <name>TlvxModuleVideo</name>
    <message>
        <source>No video yet: paste the code or the address of a video in its properties. Until then the page shows nothing here.</source>
        <translation>Pas encore de vidéo : collez le code ou l&apos;adresse d&apos;une vidéo dans ses propriétés. D&apos;ici là, la page n&apos;affiche rien ici.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video properties</source>
        <translation>Propriétés de la vidéo</translation>
    </message>
</context>
<context>
    <name>TlvxModuleVideoV3</name>
    <message>
        <source>Component Name</source>
        <translation>Vidéo classique</translation>
    </message>
    <message>
        <source>Video properties</source>
        <translation>Propriétés de la vidéo</translation>
    </message>
</context>
<context>
    <name>TranslationFiles</name>
    <message>
        <source>The file %1 could not be compiled: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être compilé : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be removed: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être remplacé : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>TranslationRelease</name>
    <message>
        <source>%1 did not end: %2</source>
        <translation>%1 ne s&apos;est pas terminé : %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué : %2</translation>
    </message>
</context>
<context>
    <name>TransparencySlider</name>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
</context>
<context>
    <name>TypePaymentListWidget</name>
    <message>
        <source>Custom Script %1</source>
        <translation>Script personnalisé %1</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Modifier l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Move down selected element</source>
        <translation>Descendre l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Move up selected element</source>
        <translation>Monter l&apos;élément sélectionné</translation>
    </message>
</context>
<context>
    <name>TypePayment_Check_Dialog</name>
    <message>
        <source>Seller Address (used for check payments)</source>
        <translation>Adresse du vendeur (pour les paiements par chèque)</translation>
    </message>
</context>
<context>
    <name>TypePayment_Pagseguro_Dialog</name>
    <message>
        <source>You can use PagSeguro payment with Velloria by following this step in the Pagseguro website
1-Generate and take the security token (Integracoes - &gt; Token de segurança)
2-Activate the PagSeguro API (Integracoes - &gt; Pagamentos via API -&gt; Ativado)</source>
        <translation>Pour utiliser le paiement PagSeguro avec Velloria, sur le site PagSeguro :
1 - créez et copiez le jeton de sécurité (Integracoes -&gt; Token de segurança)
2 - activez l&apos;API PagSeguro (Integracoes -&gt; Pagamentos via API -&gt; Ativado)</translation>
    </message>
    <message>
        <source>pagseguro_email_label</source>
        <translation>Adresse e-mail de votre compte PagSeguro</translation>
    </message>
    <message>
        <source>pagseguro_token_label</source>
        <translation>Jeton de sécurité de votre compte PagSeguro</translation>
    </message>
</context>
<context>
    <name>TypePayment_Paypal_Dialog</name>
    <message>
        <source>Paypal email account</source>
        <translation>Compte de courriel PayPal</translation>
    </message>
    <message>
        <source>Use native paypal cart</source>
        <translation>Utiliser le panier natif PayPal</translation>
    </message>
</context>
<context>
    <name>TypePayment_ScriptEditor_Dialog</name>
    <message>
        <source>A code already exists !
Remove it before</source>
        <translation>Un code existe déjà !
Supprimez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>Paste paypal sample code</source>
        <translation>Coller un exemple de code PayPal</translation>
    </message>
</context>
<context>
    <name>TypePayment_Script_Dialog</name>
    <message>
        <source>Custom name</source>
        <translation>Nom personnalisé</translation>
    </message>
    <message>
        <source>Edit the script</source>
        <translation>Modifier le script</translation>
    </message>
    <message>
        <source>Payment label</source>
        <translation>Libellé du paiement</translation>
    </message>
    <message>
        <source>You can add  php file to include in your bank scripts</source>
        <translation>Vous pouvez ajouter des fichiers PHP à inclure dans vos scripts bancaires</translation>
    </message>
    <message>
        <source>You can define a custom bank script</source>
        <translation>Vous pouvez définir un script bancaire personnalisé</translation>
    </message>
</context>
<context>
    <name>TypePayment_Wire_Dialog</name>
    <message>
        <source>Your bank account information (used for wire transfert payment)</source>
        <translation>Vos coordonnées bancaires (pour les paiements par virement)</translation>
    </message>
</context>
<context>
    <name>UIAbout</name>
    <message>
        <source>2008-2026 QUORVEL</source>
        <translation>2008-2026 QUORVEL</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>BUILD REVISION</source>
        <translation>RÉVISION</translation>
    </message>
    <message>
        <source>This program is protected by copyright law. Copying or distributing it, in whole or in part, without the maker&apos;s written permission is not allowed.</source>
        <translation>Ce programme est protégé par le droit d&apos;auteur. Toute copie ou diffusion, totale ou partielle, sans l&apos;autorisation écrite de son auteur est interdite.</translation>
    </message>
    <message>
        <source>Velloria is designed and developed by Quorvel.</source>
        <translation>Velloria est conçu et développé par Quorvel.</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>UIBackupManager</name>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Backup Manager</source>
        <translation>Gestionnaire de sauvegardes</translation>
    </message>
    <message>
        <source>Backup in progress...</source>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <source>Backup wizard.</source>
        <translation>Assistant de sauvegarde.</translation>
    </message>
    <message>
        <source>Choose a file for your backup</source>
        <translation>Choisir un fichier pour votre sauvegarde</translation>
    </message>
    <message>
        <source>Choose a folder to bakup</source>
        <translation>Choisir un dossier à sauvegarder</translation>
    </message>
    <message>
        <source>Choose a folder to restore your bakup to</source>
        <translation>Choisir le dossier où restaurer votre sauvegarde</translation>
    </message>
    <message>
        <source>Choose the file to restore</source>
        <translation>Choisir le fichier à restaurer</translation>
    </message>
    <message>
        <source>Compressing %1...</source>
        <translation>Compression de %1...</translation>
    </message>
    <message>
        <source>Destination File :</source>
        <translation>Fichier de destination :</translation>
    </message>
    <message>
        <source>Destination Folder :</source>
        <translation>Dossier de destination :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Terminé : %1</translation>
    </message>
    <message>
        <source>Need Confirmation...</source>
        <translation>Confirmation...</translation>
    </message>
    <message>
        <source>Normal exit</source>
        <translation>Fin normale</translation>
    </message>
    <message>
        <source>Please choose a valid folder.</source>
        <translation>Choisissez un dossier valide.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore in progress...</source>
        <translation>Restauration en cours...</translation>
    </message>
    <message>
        <source>Source File :</source>
        <translation>Fichier source :</translation>
    </message>
    <message>
        <source>Source Folder :</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>The archive seem corrupt, maybe it bypass the 2Go file limit.</source>
        <translation>L&apos;archive semble endommagée, elle dépasse peut-être la limite de 2 Go.</translation>
    </message>
    <message>
        <source>This wizard allow you to save/restore your files in case of fails.</source>
        <translation>Cet assistant enregistre et restaure vos fichiers en cas de problème.</translation>
    </message>
    <message>
        <source>Uncompressing %1...</source>
        <translation>Décompression de %1...</translation>
    </message>
    <message>
        <source>this folder %1 is forbidden</source>
        <translation>Le dossier %1 est interdit</translation>
    </message>
</context>
<context>
    <name>UIChooseHost</name>
    <message>
        <source>AUTOMATIC CONFIGURATION</source>
        <translation>CONFIGURATION AUTOMATIQUE</translation>
    </message>
    <message>
        <source>Choose a host</source>
        <translation>Choisir un hébergeur</translation>
    </message>
    <message>
        <source>Choose here your country and your ( integrate host from your prodiver or third party one).</source>
        <translation>Choisissez ici votre pays et votre hébergeur (intégré à votre fournisseur d&apos;accès ou indépendant).</translation>
    </message>
    <message>
        <source>Choose the configuration type to be able to publish your site on Internet and made it visible to everybody.</source>
        <translation>Choisissez le type de configuration pour publier votre site sur Internet et le rendre visible de tous.</translation>
    </message>
    <message>
        <source>Display all hosts</source>
        <translation>Afficher tous les hébergeurs</translation>
    </message>
    <message>
        <source>Display name </source>
        <translation>Nom affiché </translation>
    </message>
    <message>
        <source>MANUAL CONFIGURATION</source>
        <translation>CONFIGURATION MANUELLE</translation>
    </message>
    <message>
        <source>Ticks this box to configure yourself your publication parameters (if by example your provider is not available in the left part).</source>
        <translation>Cochez cette case pour régler vous-même la publication (par exemple si votre hébergeur n&apos;est pas dans la liste de gauche).</translation>
    </message>
    <message>
        <source>You need own the acces codes of your Web space to continue.</source>
        <translation>Il vous faut les codes d&apos;accès de votre espace web pour continuer.</translation>
    </message>
    <message>
        <source>combo_box_select your Internet host</source>
        <translation>Choisissez votre hébergeur</translation>
    </message>
</context>
<context>
    <name>UIChooseVFSFolder</name>
    <message>
        <source>
Abort by user.</source>
        <translation>
Interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Current Folder :</source>
        <translation>Dossier actuel :</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Remote folder selection.</source>
        <translation>Choix du dossier distant.</translation>
    </message>
    <message>
        <source>Select a remote folder in witch your site will be published. The special folder items are those we recommands you to use for the publication ( if available ).</source>
        <translation>Choisissez le dossier distant où publier votre site. Les dossiers particuliers sont ceux que nous vous conseillons (s&apos;il y en a).</translation>
    </message>
    <message>
        <source>Your account seem to not have web hosting capability</source>
        <translation>Votre compte ne semble pas inclure d&apos;hébergement web</translation>
    </message>
    <message>
        <source>title Web Space Management</source>
        <translation>Gestion de l&apos;espace web</translation>
    </message>
</context>
<context>
    <name>UIExtraShippingEdit</name>
    <message>
        <source>Edit extra shipping</source>
        <translation>Modifier les frais de livraison supplémentaires</translation>
    </message>
</context>
<context>
    <name>UIFlashVariablesEditor</name>
    <message>
        <source>Add a new variable</source>
        <translation>Ajouter une variable</translation>
    </message>
    <message>
        <source>Edit variables...</source>
        <translation>Modifier les variables...</translation>
    </message>
    <message>
        <source>Remove the current variable</source>
        <translation>Supprimer la variable actuelle</translation>
    </message>
    <message>
        <source>Reset all variables to default</source>
        <translation>Rétablir toutes les variables par défaut</translation>
    </message>
    <message>
        <source>Reset all variables to their default values</source>
        <translation>Rétablir toutes les variables à leur valeur par défaut</translation>
    </message>
    <message>
        <source>UIFlashVariablesEditor</source>
        <translation>Variables Flash</translation>
    </message>
</context>
<context>
    <name>UIMarketOptions</name>
    <message>
        <source>Add a new element</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Add a new shipping price</source>
        <translation>Ajouter un prix de livraison</translation>
    </message>
    <message>
        <source>Add a new shipping weight</source>
        <translation>Ajouter un poids de livraison</translation>
    </message>
    <message>
        <source>Article can be pick up in store</source>
        <translation>Article à retirer en magasin</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dollar australien</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>Choose countries list for payment</source>
        <translation>Choisir les pays de paiement</translation>
    </message>
    <message>
        <source>Clicking no will cancel the edit, else if you validate the next dialog the properties will be applyied to all selected countries.</source>
        <translation>Si vous cliquez sur « Non », la modification est annulée ; si vous validez la fenêtre suivante, les propriétés seront appliquées à tous les pays sélectionnés.</translation>
    </message>
    <message>
        <source>Command number prefix</source>
        <translation>Préfixe des numéros de commande</translation>
    </message>
    <message>
        <source>Computation per price</source>
        <translation>Calcul selon le prix</translation>
    </message>
    <message>
        <source>Computation per weight</source>
        <translation>Calcul selon le poids</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Default selected country</source>
        <translation>Pays sélectionné par défaut</translation>
    </message>
    <message>
        <source>Define fields included in your payment form</source>
        <translation>Champs de votre formulaire de paiement</translation>
    </message>
    <message>
        <source>Define payment list you accept on your site</source>
        <translation>Modes de paiement acceptés sur votre site</translation>
    </message>
    <message>
        <source>Do not use paypal native cart or do not use promotional codes.</source>
        <translation>N&apos;utilisez pas le panier natif PayPal ou n&apos;utilisez pas de codes promotionnels.</translation>
    </message>
    <message>
        <source>Edit Shipping</source>
        <translation>Modifier la livraison</translation>
    </message>
    <message>
        <source>Edit payment form</source>
        <translation>Modifier le formulaire de paiement</translation>
    </message>
    <message>
        <source>Edit promotional codes</source>
        <translation>Modifier les codes promotionnels</translation>
    </message>
    <message>
        <source>Edit sale condition link</source>
        <translation>Modifier le lien vers les conditions de vente</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Modifier l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Supplément</translation>
    </message>
    <message>
        <source>Extra shipping per country</source>
        <translation>Frais de livraison supplémentaires par pays</translation>
    </message>
    <message>
        <source>Field is mandatory</source>
        <translation>Champ obligatoire</translation>
    </message>
    <message>
        <source>Franc Suisse</source>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>It seem you never save some default options.</source>
        <translation>Vous n&apos;avez encore jamais enregistré d&apos;options par défaut.</translation>
    </message>
    <message>
        <source>It&apos;s not possible to use promotional codes with paypal native cart.</source>
        <translation>Les codes promotionnels ne fonctionnent pas avec le panier natif PayPal.</translation>
    </message>
    <message>
        <source>Japan Yen</source>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogramme</translation>
    </message>
    <message>
        <source>Load from default</source>
        <translation>Charger les valeurs par défaut</translation>
    </message>
    <message>
        <source>Market Options</source>
        <translation>Options de la boutique</translation>
    </message>
    <message>
        <source>Move down selected element</source>
        <translation>Descendre l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Move up selected element</source>
        <translation>Monter l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Need Confirmation...</source>
        <translation>Confirmation...</translation>
    </message>
    <message>
        <source>No default options...</source>
        <translation>Aucune option par défaut...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Notification email address</source>
        <translation>Adresse de courriel de notification</translation>
    </message>
    <message>
        <source>One or more selected countries have not the same properties, continue anyway ?</source>
        <translation>Certains pays sélectionnés n&apos;ont pas les mêmes propriétés. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Payment Form</source>
        <translation>Formulaire de paiement</translation>
    </message>
    <message>
        <source>Paypal Payment is not available for currency %1</source>
        <translation>Le paiement PayPal n&apos;est pas disponible pour la devise %1</translation>
    </message>
    <message>
        <source>Paypal...</source>
        <translation>PayPal...</translation>
    </message>
    <message>
        <source>Please fill correctly the command number prefix, length has to be between 3 and 10.</source>
        <translation>Le préfixe des numéros de commande doit compter de 3 à 10 caractères.</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Pound Sterling</source>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>Preferred Countries</source>
        <translation>Pays préférés</translation>
    </message>
    <message>
        <source>Progressive shipping computation</source>
        <translation>Frais de livraison progressifs</translation>
    </message>
    <message>
        <source>Remove selected element</source>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Reset the default country</source>
        <translation>Réinitialiser le pays par défaut</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
    <message>
        <source>Send copy to buyer</source>
        <translation>Envoyer une copie à l&apos;acheteur</translation>
    </message>
    <message>
        <source>Set as default selected country</source>
        <translation>Choisir comme pays par défaut</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>The command number prefix is not valid.</source>
        <translation>Le préfixe des numéros de commande n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The default options are shown.</source>
        <translation>Les options par défaut sont affichées.</translation>
    </message>
    <message>
        <source>The e-shop options of this site cannot be read.</source>
        <translation>Les options de boutique de ce site ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Le fichier « %1 » ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The file was kept as &quot;%1&quot;; the default options are shown.</source>
        <translation>Le fichier a été conservé sous « %1 » ; les options par défaut sont affichées.</translation>
    </message>
    <message>
        <source>Top level list countries</source>
        <translation>Pays en tête de liste</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dollar américain</translation>
    </message>
    <message>
        <source>Use custom payment form</source>
        <translation>Utiliser un formulaire de paiement personnalisé</translation>
    </message>
    <message>
        <source>Use promotional codes</source>
        <translation>Utiliser des codes promotionnels</translation>
    </message>
    <message>
        <source>Used currency:</source>
        <translation>Devise utilisée :</translation>
    </message>
    <message>
        <source>Weight unit:</source>
        <translation>Unité de poids :</translation>
    </message>
    <message>
        <source>You can define a link to your sale condition</source>
        <translation>Vous pouvez définir un lien vers vos conditions de vente</translation>
    </message>
    <message>
        <source>You need at least call one time &apos;Save as default&apos; button to be able to use this feature.</source>
        <translation>Cliquez au moins une fois sur « Enregistrer par défaut » pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>You succesfully save your default settings.</source>
        <translation>Vos réglages par défaut ont été enregistrés.</translation>
    </message>
    <message>
        <source>You will be able to import them from others web sites using the &apos;Load from default&apos; button.</source>
        <translation>Vous pourrez les importer dans d&apos;autres sites avec le bouton « Charger les valeurs par défaut ».</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>default country here</source>
        <translation>Pays par défaut</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>firstname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>fiscal_code</source>
        <translation>Code fiscal</translation>
    </message>
    <message>
        <source>lastname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>mobile_phone</source>
        <translation>Téléphone portable</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>price</source>
        <translation>prix</translation>
    </message>
    <message>
        <source>the link appear here</source>
        <translation>Le lien apparaît ici</translation>
    </message>
    <message>
        <source>tva</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>poids</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentFormEditor</name>
    <message>
        <source>Edit payment form</source>
        <translation>Modifier le formulaire de paiement</translation>
    </message>
    <message>
        <source>The script can&apos;t be empty.</source>
        <translation>Le script ne peut pas être vide.</translation>
    </message>
    <message>
        <source>You can add resource files to include in your payment form (images ...)</source>
        <translation>Vous pouvez ajouter des fichiers de ressources à votre formulaire de paiement (images...)</translation>
    </message>
    <message>
        <source>You can define a custom payment form</source>
        <translation>Vous pouvez définir un formulaire de paiement personnalisé</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentFormScriptEditor</name>
    <message>
        <source>Do you confirm reset form code ?</source>
        <translation>Voulez-vous vraiment réinitialiser le code du formulaire ?</translation>
    </message>
    <message>
        <source>Reset form code</source>
        <translation>Réinitialiser le code du formulaire</translation>
    </message>
</context>
<context>
    <name>UIProgressiveValueEditor</name>
    <message>
        <source>If &lt;b&gt;total %1&lt;/b&gt; of the card is greater than</source>
        <translation>Si le &lt;b&gt;total %1&lt;/b&gt; du panier est supérieur à</translation>
    </message>
    <message>
        <source>then shipping amount is</source>
        <translation>alors les frais de livraison sont de</translation>
    </message>
</context>
<context>
    <name>UIPromotionalCodesOptions</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Global Percentage</source>
        <translation>Pourcentage global</translation>
    </message>
    <message>
        <source>The code can&apos;t be empty.</source>
        <translation>Le code ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The codes can&apos;t have the same name.</source>
        <translation>Les codes ne peuvent pas avoir le même nom.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>UIPublisher</name>
    <message>
        <source>100/100</source>
        <translation>100/100</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Website is being prepared, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Votre site est en préparation, veuillez patienter...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Website is being published, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Votre site est en cours de publication, veuillez patienter...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Deleting %1...%2</source>
        <translation>Suppression de %1...%2</translation>
    </message>
    <message>
        <source>Generating website</source>
        <translation>Génération du site</translation>
    </message>
    <message>
        <source>Initializing files for publication</source>
        <translation>Préparation des fichiers à publier</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message : %1</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>Sending File &apos;%1&apos;...</source>
        <translation>Envoi du fichier &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Synchronization started</source>
        <translation>Synchronisation démarrée</translation>
    </message>
    <message>
        <source>There is a problem connecting to your .Mac account. Please check in your system settings that you define your .Mac account.</source>
        <translation>La connexion à votre compte .Mac a échoué. Vérifiez dans les réglages du système que votre compte .Mac est défini.</translation>
    </message>
    <message>
        <source>Updating files</source>
        <translation>Mise à jour des fichiers</translation>
    </message>
    <message>
        <source>end_synchro_aborted_by_timeout</source>
        <translation>Synchronisation arrêtée : délai dépassé</translation>
    </message>
    <message>
        <source>end_synchro_aborted_by_user</source>
        <translation>Synchronisation arrêtée par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>filename.ext</source>
        <translation>fichier.ext</translation>
    </message>
    <message>
        <source>synchro_finished size=%1</source>
        <translation>Synchronisation terminée, taille = %1</translation>
    </message>
    <message>
        <source>warning save your site, you can can&apos;t retrieve it from internet</source>
        <translation>Attention, enregistrez votre site : il ne peut pas être récupéré depuis Internet</translation>
    </message>
    <message>
        <source>you_can_preview_your_site</source>
        <translation>Vous pouvez prévisualiser votre site</translation>
    </message>
    <message>
        <source>you_can_view_your_site at adress %1</source>
        <translation>Votre site est visible à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>your web site is already published and available at %1</source>
        <translation>Votre site est déjà publié et accessible à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>In the site&apos;s main folder:</source>
        <translation>Dans le dossier principal du site :</translation>
    </message>
    <message>
        <source>In the folder %1:</source>
        <translation>Dans le dossier %1 :</translation>
    </message>
    <message>
        <source>Removed from the site: %1</source>
        <translation>Retiré du site : %1</translation>
    </message>
    <message>
        <source>Removing the empty folders...</source>
        <translation>Suppression des dossiers vides...</translation>
    </message>
    <message>
        <source>Empty folder removed: %1</source>
        <translation>Dossier vide supprimé : %1</translation>
    </message>
</context>
<context>
    <name>UIRemoveUserConfirmation</name>
    <message>
        <source>Are you sure you want no longer use this Web space ?</source>
        <translation>Voulez-vous vraiment ne plus utiliser cet espace web ?</translation>
    </message>
    <message>
        <source>I want to delete</source>
        <translation>Je veux supprimer</translation>
    </message>
    <message>
        <source>The folder &quot;&lt;b&gt;%1&lt;/b&gt;&quot; will be rename &quot;&lt;b&gt;%2&lt;/b&gt;&quot; at this location :&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(You can then delete it manually)</source>
        <translation>Le dossier « &lt;b&gt;%1&lt;/b&gt; » sera renommé « &lt;b&gt;%2&lt;/b&gt; » à cet emplacement :&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(vous pourrez ensuite le supprimer vous-même)</translation>
    </message>
</context>
<context>
    <name>UISearchSettings</name>
    <message>
        <source>Enable photo album indexation</source>
        <translation>Indexer l&apos;album photo</translation>
    </message>
    <message>
        <source>Index images filename</source>
        <translation>Indexer les noms de fichiers des images</translation>
    </message>
    <message>
        <source>Indexing page meta description</source>
        <translation>Indexer la méta-description des pages</translation>
    </message>
    <message>
        <source>Indexing page meta keywords</source>
        <translation>Indexer les méta-mots-clés des pages</translation>
    </message>
    <message>
        <source>Indexing page meta titles</source>
        <translation>Indexer les titres des pages</translation>
    </message>
    <message>
        <source>UISearchSettings</source>
        <translation>Réglages de la recherche</translation>
    </message>
    <message>
        <source>You have to refresh your website to correctly apply following indexation options</source>
        <translation>Régénérez votre site pour appliquer les options d&apos;indexation suivantes</translation>
    </message>
</context>
<context>
    <name>UITVAOptions</name>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Edit TVA</source>
        <translation>Modifier la TVA</translation>
    </message>
    <message>
        <source>No Taxe</source>
        <translation>Sans taxe</translation>
    </message>
    <message>
        <source>Personnaized Taxe</source>
        <translation>Taxe personnalisée</translation>
    </message>
    <message>
        <source>Personnalized Taxe:</source>
        <translation>Taxe personnalisée :</translation>
    </message>
</context>
<context>
    <name>UITolvexBackupManager</name>
    <message>
        <source>Backup failed.</source>
        <translation>La sauvegarde a échoué.</translation>
    </message>
    <message>
        <source>Backup succesfully done.</source>
        <translation>Sauvegarde terminée.</translation>
    </message>
    <message>
        <source>Can&apos;t move new copy: %1</source>
        <translation>Impossible de déplacer la nouvelle copie : %1</translation>
    </message>
    <message>
        <source>Copying new copy...</source>
        <translation>Copie de la nouvelle version...</translation>
    </message>
    <message>
        <source>Details.</source>
        <translation>Détails.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>No valid project to use.</source>
        <translation>Aucun site valide à utiliser.</translation>
    </message>
    <message>
        <source>Please select a valid project.</source>
        <translation>Choisissez un site valide.</translation>
    </message>
    <message>
        <source>Removing old copy...</source>
        <translation>Suppression de l&apos;ancienne version...</translation>
    </message>
    <message>
        <source>Restore failed.</source>
        <translation>La restauration a échoué.</translation>
    </message>
    <message>
        <source>Restore succesfully done.</source>
        <translation>Restauration terminée.</translation>
    </message>
    <message>
        <source>The archive seem corrupted</source>
        <translation>L&apos;archive semble endommagée</translation>
    </message>
    <message>
        <source>The restoration will abort.</source>
        <translation>La restauration va s&apos;arrêter.</translation>
    </message>
    <message>
        <source>The site %1 could not be closed.</source>
        <translation>Le site %1 n&apos;a pas pu être fermé.</translation>
    </message>
    <message>
        <source>You can backup your website directly save your folder %1</source>
        <translation>Pour sauvegarder votre site, vous pouvez aussi copier directement le dossier %1</translation>
    </message>
    <message>
        <source>novalid_selected_project</source>
        <translation>Aucun site valide n&apos;est sélectionné</translation>
    </message>
</context>
<context>
    <name>UITopicChooser</name>
    <message>
        <source>Choose Topic</source>
        <translation>Choisir un sujet</translation>
    </message>
    <message>
        <source>Choose a topic for %1</source>
        <translation>Choisir un sujet pour %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
</context>
<context>
    <name>UIUpdate</name>
    <message>
        <source>Can&apos;t get the changes file.</source>
        <translation>Impossible de lire le fichier des modifications.</translation>
    </message>
    <message>
        <source>Click here to access the downloads home page.</source>
        <translation>Cliquez ici pour ouvrir la page des téléchargements.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Tolvex update</source>
        <translation>Mise à jour de Velloria</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>When an update is reported, you can download and install it to enjoy the last patchs. Install an update will not cause workspace losts.</source>
        <translation>Quand une mise à jour est signalée, vous pouvez la télécharger et l&apos;installer pour profiter des dernières corrections. L&apos;installer ne fait rien perdre de votre travail.</translation>
    </message>
</context>
<context>
    <name>UIWebSiteAdvancedProperties</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Choose a path to put your web site</source>
        <translation>Choisir un dossier pour votre site</translation>
    </message>
    <message>
        <source>If you have security problem, you can choose to publish locally and then upload the files yourself. For so choose a target path.</source>
        <translation>En cas de problème de sécurité, vous pouvez publier en local puis envoyer les fichiers vous-même. Choisissez pour cela un dossier cible.</translation>
    </message>
    <message>
        <source>Local Path :</source>
        <translation>Dossier local :</translation>
    </message>
    <message>
        <source>Local Publication</source>
        <translation>Publication locale</translation>
    </message>
    <message>
        <source>Please check your permissions.</source>
        <translation>Vérifiez vos droits d&apos;accès.</translation>
    </message>
    <message>
        <source>Please choose another one and retry.</source>
        <translation>Choisissez-en un autre et réessayez.</translation>
    </message>
    <message>
        <source>Please correct the path and retry.</source>
        <translation>Corrigez le chemin et réessayez.</translation>
    </message>
    <message>
        <source>Publish Locally</source>
        <translation>Publier en local</translation>
    </message>
    <message>
        <source>This path doesn&apos;t exists</source>
        <translation>Ce chemin n&apos;existe pas</translation>
    </message>
    <message>
        <source>This path is not valid</source>
        <translation>Ce chemin n&apos;est pas valide</translation>
    </message>
    <message>
        <source>This path is not writable</source>
        <translation>Ce chemin n&apos;est pas accessible en écriture</translation>
    </message>
</context>
<context>
    <name>UIWebSiteProperties</name>
    <message>
        <source>Choose a new host</source>
        <translation>Choisir un nouvel hébergeur</translation>
    </message>
    <message>
        <source>Current host :</source>
        <translation>Hébergeur actuel :</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Multisite Management</source>
        <translation>Gestion multisite</translation>
    </message>
    <message>
        <source>No help available for this section.</source>
        <translation>Aucune aide n&apos;est disponible pour cette partie.</translation>
    </message>
    <message>
        <source>Public Internet Address :</source>
        <translation>Adresse Internet publique :</translation>
    </message>
    <message>
        <source>Tolvex Web space name :</source>
        <translation>Nom de l&apos;espace web :</translation>
    </message>
    <message>
        <source>are you sure you want to change hosting ?</source>
        <translation>Voulez-vous vraiment changer d&apos;hébergeur ?</translation>
    </message>
    <message>
        <source>please type adress</source>
        <translation>Saisissez l&apos;adresse</translation>
    </message>
</context>
<context>
    <name>UIWebUISettings</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>Buttons colors</source>
        <translation>Couleurs des boutons</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Couleur de fond des fenêtres</translation>
    </message>
    <message>
        <source>Hightlight Text color</source>
        <translation>Couleur du texte en surbrillance</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Settings preview</source>
        <translation>Aperçu des réglages</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Web UI Settings</source>
        <translation>Réglages de l&apos;interface web</translation>
    </message>
    <message>
        <source>You can edit the colors used for the user interface.
Use the &apos;reset&apos; button to restore default colors.</source>
        <translation>Vous pouvez modifier les couleurs de l&apos;interface.
Le bouton « Restaurer les valeurs par défaut » rétablit les couleurs d&apos;origine.</translation>
    </message>
</context>
<context>
    <name>UsersChoiceDlg</name>
    <message>
        <source>Access advice to start the creation</source>
        <translation>Conseils pour commencer la création</translation>
    </message>
    <message>
        <source>All Velloria v3 files will be copied to the v4 folder &apos;%1&apos;</source>
        <translation>Tous les fichiers de Velloria 3 seront copiés dans le dossier de la version 4 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Choose a new empty data folder</source>
        <translation>Choisir un nouveau dossier de données vide</translation>
    </message>
    <message>
        <source>Click here to import your sites created with VU3</source>
        <translation>Cliquez ici pour importer vos sites créés avec Velloria 3</translation>
    </message>
    <message>
        <source>Create a web project</source>
        <translation>Créer un site web</translation>
    </message>
    <message>
        <source>Import your VU3 sites</source>
        <translation>Importer vos sites Velloria 3</translation>
    </message>
    <message>
        <source>Quick startup guide</source>
        <translation>Guide de démarrage rapide</translation>
    </message>
    <message>
        <source>Rename the project</source>
        <translation>Renommer le site</translation>
    </message>
    <message>
        <source>Start here the creation of a web site</source>
        <translation>Commencez ici la création d&apos;un site</translation>
    </message>
    <message>
        <source>The migration was not completed; nothing was changed.</source>
        <translation>La migration n&apos;a pas abouti ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The previous folder was kept as %1</source>
        <translation>L&apos;ancien dossier a été conservé sous %1</translation>
    </message>
    <message>
        <source>Web project creation</source>
        <translation>Création d&apos;un site</translation>
    </message>
    <message>
        <source>Web projects management</source>
        <translation>Gestion des sites</translation>
    </message>
    <message>
        <source>no write access on user path %1</source>
        <translation>Pas de droit d&apos;écriture sur le dossier utilisateur %1</translation>
    </message>
</context>
<context>
    <name>UsersChoiceDlgClass</name>
    <message>
        <source>Choose a web project</source>
        <translation>Choisir un site</translation>
    </message>
    <message>
        <source>Rename selected user</source>
        <translation>Renommer l&apos;utilisateur sélectionné</translation>
    </message>
    <message>
        <source>Show at startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Welcome on</source>
        <translation>Bienvenue dans Velloria</translation>
    </message>
</context>
<context>
    <name>VFSCurl</name>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Invalid character in path: %1</source>
        <translation>Caractère invalide dans le chemin : %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Resource is empty</source>
        <translation>La ressource est vide</translation>
    </message>
</context>
<context>
    <name>VFSFTP</name>
    <message>
        <source>An error occur while checking resource exists: %1.
%2</source>
        <translation>Erreur en vérifiant l&apos;existence de la ressource %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while getting data file %1.
</source>
        <translation>Erreur en lisant le fichier de données %1.
</translation>
    </message>
    <message>
        <source>An error occur while listing: %1.
%2</source>
        <translation>Erreur en listant %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while putting data to %1.
%2</source>
        <translation>Erreur en écrivant les données dans %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while putting file %1.
%2</source>
        <translation>Erreur en envoyant le fichier %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while removing resource %1.
%2</source>
        <translation>Erreur en supprimant la ressource %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while renaming %1.
%2</source>
        <translation>Erreur en renommant %1.
%2</translation>
    </message>
    <message>
        <source>Another operation is running</source>
        <translation>Une autre opération est en cours</translation>
    </message>
    <message>
        <source>Resource is empty</source>
        <translation>La ressource est vide</translation>
    </message>
    <message>
        <source>The path holds a line break or NUL character</source>
        <translation>Le chemin contient un saut de ligne ou un caractère NUL</translation>
    </message>
</context>
<context>
    <name>VFSLocal</name>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>An error occur while copying file: %1</source>
        <translation>Erreur en copiant le fichier %1</translation>
    </message>
    <message>
        <source>An error occur while writing datas for %1</source>
        <translation>Erreur en écrivant les données de %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy file: %1</source>
        <translation>Impossible de copier le fichier %1</translation>
    </message>
    <message>
        <source>Can&apos;t create folder: %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Can&apos;t create target folder for file: %1</source>
        <translation>Impossible de créer le dossier cible du fichier %1</translation>
    </message>
    <message>
        <source>Can&apos;t create target: %1</source>
        <translation>Impossible de créer la cible %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete target: %1</source>
        <translation>Impossible de supprimer la cible %1</translation>
    </message>
    <message>
        <source>Can&apos;t read folder: %1</source>
        <translation>Impossible de lire le dossier %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove resource: %1</source>
        <translation>Impossible de supprimer la ressource %1</translation>
    </message>
    <message>
        <source>Folder don&apos;t exists: %1</source>
        <translation>Le dossier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>Resource not exists: %1</source>
        <translation>La ressource n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>Source %1 not exists</source>
        <translation>La source %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Target exists, and want not to force: %1</source>
        <translation>La cible existe et ne doit pas être écrasée : %1</translation>
    </message>
</context>
<context>
    <name>VirtualFileSystem</name>
    <message>
        <source>Bad Credentials</source>
        <translation>Identifiants incorrects</translation>
    </message>
    <message>
        <source>Invalid Account</source>
        <translation>Compte invalide</translation>
    </message>
    <message>
        <source>Server identity not verified</source>
        <translation>Identité du serveur non vérifiée</translation>
    </message>
    <message>
        <source>This file system cannot rename %1</source>
        <translation>Ce système de fichiers ne peut pas renommer %1</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Serveur injoignable</translation>
    </message>
</context>
<context>
    <name>VirtualTreeView</name>
    <message>
        <source>%1 element no removed because used in site</source>
        <translation>%1 élément non supprimé car utilisé dans le site</translation>
    </message>
    <message>
        <source>%1 elements no removed because used in site</source>
        <translation>%1 éléments non supprimés car utilisés dans le site</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 fichier(s)</translation>
    </message>
    <message>
        <source>%1 folder(s)</source>
        <translation>%1 dossier(s)</translation>
    </message>
    <message>
        <source>%1 image(s)</source>
        <translation>%1 image(s)</translation>
    </message>
    <message>
        <source>%1 obsolete elements was removed</source>
        <translation>%1 éléments obsolètes ont été supprimés</translation>
    </message>
    <message>
        <source>%1 page(s)</source>
        <translation>%1 page(s)</translation>
    </message>
    <message>
        <source>%1/%2 element was removed</source>
        <translation>%1/%2 élément supprimé</translation>
    </message>
    <message>
        <source>%1/%2 elements was removed</source>
        <translation>%1/%2 éléments supprimés</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose files to open</source>
        <translation>Choisir les fichiers à ouvrir</translation>
    </message>
    <message>
        <source>Choose images to open</source>
        <translation>Choisir les images à ouvrir</translation>
    </message>
    <message>
        <source>Close this window and click on &quot;Save&quot;.</source>
        <translation>Fermez cette fenêtre et cliquez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>File copy</source>
        <translation>Copie de fichiers</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the elements will be permanently deleted.</source>
        <translation>Si vous cliquez sur « Oui », les éléments seront définitivement supprimés.</translation>
    </message>
    <message>
        <source>Load file (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</source>
        <translation>Chargement du fichier (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>Fichier d&apos;origine</translation>
    </message>
    <message>
        <source>This element will be permanently deleted from the resource library.</source>
        <translation>Cet élément sera définitivement supprimé de la bibliothèque de ressources.</translation>
    </message>
    <message>
        <source>confirm delete this element(s)?:</source>
        <translation>Supprimer ces éléments ?</translation>
    </message>
    <message>
        <source>found %1 obsolete elements, confirm delete this ?</source>
        <translation>%1 éléments obsolètes trouvés. Les supprimer ?</translation>
    </message>
    <message>
        <source>no obsolete elements</source>
        <translation>Aucun élément obsolète</translation>
    </message>
    <message>
        <source>page %1 can&apos;t be read, nothing was removed</source>
        <translation>La page %1 ne peut pas être lue ; rien n&apos;a été supprimé</translation>
    </message>
    <message>
        <source>page %1 could not be saved</source>
        <translation>La page %1 n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>Enregistrez la page pour faire cette opération</translation>
    </message>
    <message>
        <source>These files were not copied into the library:</source>
        <translation>Ces fichiers n&apos;ont pas été copiés dans la bibliothèque :</translation>
    </message>
    <message>
        <source>the file cannot be copied</source>
        <translation>le fichier ne peut pas être copié</translation>
    </message>
    <message>
        <source>the copy is not in the library&apos;s folder</source>
        <translation>la copie n&apos;est pas dans le dossier de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>WebAdmin</name>
    <message>
        <source>The administration pages open only from the site&apos;s web address (http or https).</source>
        <translation>Les pages d&apos;administration ne s&apos;ouvrent que depuis l&apos;adresse web du site (http ou https).</translation>
    </message>
</context>
<context>
    <name>WebPagePropertiesDlg</name>
    <message>
        <source>Page name %1 already exists</source>
        <translation>La page %1 existe déjà</translation>
    </message>
    <message>
        <source>Page name has %1-%2 characters</source>
        <translation>Le nom de la page compte %1-%2 caractères</translation>
    </message>
    <message>
        <source>WebPagePropertiesDlg</source>
        <translation>Propriétés de la page</translation>
    </message>
    <message>
        <source>you have to choose a template</source>
        <translation>Choisissez un modèle</translation>
    </message>
</context>
<context>
    <name>WebPagePropertiesDlgClass</name>
    <message>
        <source>&lt;b&gt;NOTE&lt;/b&gt;: This protection is not really efficace again persons having Web development knowledges. A &quot;server side&quot; protection is more sure (ask your hosting provider for more informations).</source>
        <translation>&lt;b&gt;REMARQUE&lt;/b&gt; : cette protection n&apos;est pas vraiment efficace contre des personnes qui connaissent le développement web. Une protection « côté serveur » est plus sûre (demandez à votre hébergeur).</translation>
    </message>
    <message>
        <source>Activate multilangage properties on this page</source>
        <translation>Activer les propriétés multilingues sur cette page</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Code HTML</source>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>Force another language in place of %1</source>
        <translation>Imposer une autre langue à la place de %1</translation>
    </message>
    <message>
        <source>Head code description</source>
        <translation>Code HTML ajouté à l&apos;en-tête de cette page :</translation>
    </message>
    <message>
        <source>If this page is not finished yet, you can check the box below to set it &quot;Under Construction&quot;. This will show a remember note in the top left view.</source>
        <translation>Si cette page n&apos;est pas terminée, cochez la case ci-dessous pour la marquer « En construction ». Un rappel s&apos;affiche alors en haut à gauche.</translation>
    </message>
    <message>
        <source>Ignore this page with SEO</source>
        <translation>Exclure cette page du référencement</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Multilanguage</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>Page name descriptio</source>
        <translation>Nom du fichier de la page</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Titre de la page</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>SEO settings</source>
        <translation>Réglages du référencement</translation>
    </message>
    <message>
        <source>Under construction</source>
        <translation>En construction</translation>
    </message>
    <message>
        <source>Under construction gb</source>
        <translation>En construction</translation>
    </message>
    <message>
        <source>Use template</source>
        <translation>Utiliser un modèle</translation>
    </message>
    <message>
        <source>WebPagePropertiesDlg</source>
        <translation>Propriétés de la page</translation>
    </message>
    <message>
        <source>You can protect the acces to this page by ticking the case below. You need to set a password in the menu &quot;Web site&quot; and &quot;Web site Properties&quot;.</source>
        <translation>Cochez la case ci-dessous pour protéger l&apos;accès à cette page. Définissez un mot de passe dans le menu Site web &gt; Propriétés du site.</translation>
    </message>
    <message>
        <source>page is protected</source>
        <translation>Page protégée</translation>
    </message>
</context>
<context>
    <name>WebPageSelectorControl</name>
    <message>
        <source>Page Name</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <source>Remove the current master</source>
        <translation>Supprimer le modèle actuel</translation>
    </message>
    <message>
        <source>Remove the current page</source>
        <translation>Supprimer la page actuelle</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>The selected page will be set as home page.</source>
        <translation>La page choisie deviendra la page d&apos;accueil.</translation>
    </message>
    <message>
        <source>are_you_sure_you_want_to_change_home_page</source>
        <translation>Voulez-vous vraiment faire de cette page la page d&apos;accueil du site ?</translation>
    </message>
</context>
<context>
    <name>WebPageStandardBgPropsWidget</name>
    <message>
        <source>Centered bg alignment</source>
        <translation>Arrière-plan centré</translation>
    </message>
    <message>
        <source>Default bg alignment</source>
        <translation>Alignement par défaut de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Screen top left alignment</source>
        <translation>Aligné en haut à gauche de l&apos;écran</translation>
    </message>
    <message>
        <source>Size (%1 x %2 = %3) of your bg image &gt; 2 000 000 px can cause troubleshooting under ios devices (iphone/ipad) see doc</source>
        <translation>La taille (%1 x %2 = %3) de votre image de fond dépasse 2 000 000 px et peut poser problème sur iPhone et iPad (voir la documentation)</translation>
    </message>
    <message>
        <source>Static option may cause decrease interface reactivity in VQ and in navigator</source>
        <translation>L&apos;option fixe peut ralentir l&apos;éditeur et le navigateur</translation>
    </message>
</context>
<context>
    <name>WebPageStandardBgPropsWidgetClass</name>
    <message>
        <source>Background alignment</source>
        <translation>Alignement de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Repeat horizontally</source>
        <translation>Répéter horizontalement</translation>
    </message>
    <message>
        <source>Repeat vertically</source>
        <translation>Répéter verticalement</translation>
    </message>
    <message>
        <source>Static background</source>
        <translation>Arrière-plan fixe</translation>
    </message>
    <message>
        <source>Warning label</source>
        <translation>Libellé d&apos;avertissement</translation>
    </message>
    <message>
        <source>checkbox_centered</source>
        <translation>Page centrée</translation>
    </message>
    <message>
        <source>choose_footer_page</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>decription_footer</source>
        <translation>Une page maître affichée en bas de la page.</translation>
    </message>
    <message>
        <source>footer_page_title</source>
        <translation>Page de pied de page</translation>
    </message>
    <message>
        <source>label_height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>label_width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>remove_footer_page</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>title_bg</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>workspace_title</source>
        <translation>Zone de travail</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>Page %1 holds components of unknown classes: %2</source>
        <translation>La page %1 contient des composants de classes inconnues : %2</translation>
    </message>
</context>
<context>
    <name>WebProject</name>
    <message>
        <source>Closing the site</source>
        <translation>Fermeture du site</translation>
    </message>
    <message>
        <source>Error opening page %1&lt;br&gt;%2</source>
        <translation>Erreur à l&apos;ouverture de la page %1&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Error saving page %1&lt;br&gt;%2</source>
        <translation>Erreur en enregistrant la page %1&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>No image import is available.</source>
        <translation>Aucun import d&apos;images n&apos;est disponible.</translation>
    </message>
    <message>
        <source>No site is open.</source>
        <translation>Aucun site n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Site made with an older version</source>
        <translation>Site créé avec une version antérieure</translation>
    </message>
    <message>
        <source>The folder tree %1 could not be written.</source>
        <translation>L&apos;arborescence %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The image %1 could not be imported.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être importée.</translation>
    </message>
    <message>
        <source>The project file %1 could not be written: %2</source>
        <translation>Le fichier du site %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The project file %1 lies outside the site.</source>
        <translation>Le fichier du site %1 est en dehors du site.</translation>
    </message>
    <message>
        <source>The resource list %1 could not be written.</source>
        <translation>La liste des ressources %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The site %1 could not be saved and stays open.&lt;br&gt;%2</source>
        <translation>Le site %1 n&apos;a pas pu être enregistré et reste ouvert.&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>These images could not be copied into the site: %1</source>
        <translation>Ces images n&apos;ont pas pu être copiées dans le site : %1</translation>
    </message>
    <message>
        <source>This site was made with an older version of the program: its pages are generated again in the current form, and its next publication sends every file of the site again.</source>
        <translation>Ce site a été créé avec une version antérieure du programme : ses pages sont générées à nouveau dans la forme actuelle, et sa prochaine publication envoie à nouveau tous les fichiers du site.</translation>
    </message>
    <message>
        <source>page_referenced_in_site</source>
        <translation>Cette page ne peut pas être supprimée : d&apos;autres pages du site y font un lien.</translation>
    </message>
</context>
<context>
    <name>WebSiteChooserDlgClass</name>
    <message>
        <source>Simply replace the models&apos; pictures and texts by you own visual and textual content. The pictures of the models belong to their maker and may only be used in sites built with Velloria.</source>
        <translation>Remplacez simplement les images et les textes des modèles par les vôtres. Les images des modèles appartiennent à leur auteur et ne peuvent être utilisées que dans des sites faits avec Velloria.</translation>
    </message>
    <message>
        <source>You can here choose a Web site model from those examples. You can choose an empty site too so you can create your Internet site from scratch.</source>
        <translation>Choisissez ici un modèle de site parmi ces exemples, ou un site vide pour partir de zéro.</translation>
    </message>
    <message>
        <source>tab:projects</source>
        <translation>Modèles de site</translation>
    </message>
</context>
<context>
    <name>WebSitePropertiesDlg</name>
    <message>
        <source>Choose images to open</source>
        <translation>Choisir l&apos;image à ouvrir</translation>
    </message>
    <message>
        <source>Choose screenshot</source>
        <translation>Choisir la capture d&apos;écran</translation>
    </message>
    <message>
        <source>No page prefix</source>
        <translation>Pas de préfixe</translation>
    </message>
    <message>
        <source>Paste below your Google API key %1</source>
        <translation>Collez ci-dessous votre clé d&apos;API Google (%1)</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>La capture d&apos;écran n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>VQ prefix (vq_)</source>
        <translation>vq_ devant le nom de fichier de chaque page</translation>
    </message>
    <message>
        <source>VU3 prefix</source>
        <translation>tlvx_ devant le nom de fichier de chaque page, comme dans les sites VU3</translation>
    </message>
    <message>
        <source>Warning, this option can degrade IE8 rendering use it only if need</source>
        <translation>Attention : cette option peut dégrader le rendu dans IE8 ; ne l&apos;utilisez qu&apos;en cas de besoin</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
</context>
<context>
    <name>WebSitePropertiesDlgClass</name>
    <message>
        <source>(UA-xxxxxx-x)</source>
        <translation>(UA-xxxxxx-x)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Advanced apache servers settings</source>
        <translation>Réglages avancés des serveurs Apache</translation>
    </message>
    <message>
        <source>Apache Settings</source>
        <translation>Réglages Apache</translation>
    </message>
    <message>
        <source>Automatic site map management</source>
        <translation>Gérer le plan du site automatiquement</translation>
    </message>
    <message>
        <source>Choose screenshot</source>
        <translation>Choisir la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>Debug settings</source>
        <translation>Réglages de débogage</translation>
    </message>
    <message>
        <source>Default Web site language</source>
        <translation>Langue par défaut du site</translation>
    </message>
    <message>
        <source>Disable the html code</source>
        <translation>Désactiver le code HTML</translation>
    </message>
    <message>
        <source>Edit htaccess</source>
        <translation>Modifier .htaccess</translation>
    </message>
    <message>
        <source>Edit htpassword</source>
        <translation>Modifier .htpassword</translation>
    </message>
    <message>
        <source>Edit robots txt</source>
        <translation>Modifier robots.txt</translation>
    </message>
    <message>
        <source>Enable screenshot (ascreen.jpg)</source>
        <translation>Activer la capture d&apos;écran (ascreen.jpg)</translation>
    </message>
    <message>
        <source>Favicon</source>
        <translation>Favicon</translation>
    </message>
    <message>
        <source>Force IE7 rendering with IE9</source>
        <translation>Forcer le rendu IE7 dans IE9</translation>
    </message>
    <message>
        <source>Google API key</source>
        <translation>Clé d&apos;API Google</translation>
    </message>
    <message>
        <source>HTML Code</source>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>Head code description</source>
        <translation>Code HTML ajouté à l&apos;en-tête de chaque page :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Manage automatically</source>
        <translation>Gérer automatiquement</translation>
    </message>
    <message>
        <source>Page filename prefixe</source>
        <translation>Préfixe des noms de fichiers des pages</translation>
    </message>
    <message>
        <source>Page generation</source>
        <translation>Génération des pages</translation>
    </message>
    <message>
        <source>Page protection description</source>
        <translation>Mot de passe que les visiteurs saisissent pour ouvrir les pages protégées (lettres, chiffres, « _ » et « - ») :</translation>
    </message>
    <message>
        <source>Pages protection</source>
        <translation>Protection des pages</translation>
    </message>
    <message>
        <source>Paste below your Google analytics code</source>
        <translation>Collez ci-dessous votre code Google Analytics</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Robots Exclusion Protocol</source>
        <translation>Protocole d&apos;exclusion des robots</translation>
    </message>
    <message>
        <source>SEO settings</source>
        <translation>Référencement</translation>
    </message>
    <message>
        <source>Site Map</source>
        <translation>Plan du site</translation>
    </message>
    <message>
        <source>Site statistics</source>
        <translation>Statistiques du site</translation>
    </message>
    <message>
        <source>TITLE and META TAGS</source>
        <translation>Balises TITLE et META</translation>
    </message>
    <message>
        <source>The first language in the list will be the entry point of your website</source>
        <translation>La première langue de la liste est le point d&apos;entrée de votre site</translation>
    </message>
    <message>
        <source>Use native UTF8 format encoding</source>
        <translation>Utiliser l&apos;encodage UTF-8 natif</translation>
    </message>
    <message>
        <source>Warning label</source>
        <translation>Libellé d&apos;avertissement</translation>
    </message>
    <message>
        <source>WebSitePropertiesDlg</source>
        <translation>Propriétés du site</translation>
    </message>
    <message>
        <source>block_right_clic</source>
        <translation>Bloquer le bouton droit de la souris sur les pages</translation>
    </message>
    <message>
        <source>default lang description</source>
        <translation>Langue des messages que le site affiche à ses visiteurs :</translation>
    </message>
    <message>
        <source>default page title</source>
        <translation>Titre des pages par défaut</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>use multilangage</source>
        <translation>Site multilingue</translation>
    </message>
</context>
<context>
    <name>WebSpaceManagementDialog</name>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 dossiers</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies outside the browsed folder: it is left in place.</source>
        <translation>&apos;%1&apos; est en dehors du dossier parcouru : il est laissé en place.</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to remove these elements ?</source>
        <translation>Voulez-vous vraiment supprimer ces éléments ?</translation>
    </message>
    <message>
        <source>Attention: all the elements contains in the selected folders will be deleted.</source>
        <translation>Attention : tous les éléments contenus dans les dossiers sélectionnés seront supprimés.</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Disk informations: %1 (used) / %2 (total)</source>
        <translation>Disque : %1 (utilisé) / %2 (total)</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Management of your site files and folders.</source>
        <translation>Gestion des fichiers et dossiers de votre site.</translation>
    </message>
    <message>
        <source>Navigate throught your Web space to visualize your sites places and clean eventually not usefull files.&lt;b&gt; Attention :&lt;/b&gt; only delete the files you know the origin, else retain yourself!</source>
        <translation>Parcourez votre espace web pour voir l&apos;emplacement de vos sites et supprimer les fichiers inutiles.&lt;b&gt; Attention :&lt;/b&gt; ne supprimez que les fichiers dont vous connaissez l&apos;origine !</translation>
    </message>
    <message>
        <source>Need confirmation...</source>
        <translation>Confirmation...</translation>
    </message>
    <message>
        <source>Resource &apos;%1&apos; Removed !</source>
        <translation>Ressource &apos;%1&apos; supprimée.</translation>
    </message>
    <message>
        <source>Using account &apos;%1&apos; (%2 days left)
</source>
        <translation>Compte &apos;%1&apos; utilisé (%2 jours restants)
</translation>
    </message>
    <message>
        <source>The site&apos;s next publication sends &apos;%1&apos; again.</source>
        <translation>La prochaine publication du site envoie à nouveau &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Your account seem to not have web hosting capability</source>
        <translation>Votre compte ne semble pas inclure d&apos;hébergement web</translation>
    </message>
    <message>
        <source>col:name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>col:size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>group of %1 tolvex files</source>
        <translation>Groupe de %1 fichiers Velloria</translation>
    </message>
    <message>
        <source>the publication state could not be written: the next publication may not send &apos;%1&apos; again; refresh the whole site before publishing.</source>
        <translation>l&apos;état de publication n&apos;a pas pu être écrit : la prochaine publication risque de ne pas envoyer à nouveau &apos;%1&apos; ; actualisez tout le site avant de publier.</translation>
    </message>
    <message>
        <source>title Web Space Management</source>
        <translation>Gestion de l&apos;espace web</translation>
    </message>
</context>
<context>
    <name>WebThemeEditor</name>
    <message>
        <source>Add harmony</source>
        <translation>Ajouter l&apos;harmonie</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Réglages sombres</translation>
    </message>
    <message>
        <source>Choose Harmony...</source>
        <translation>Choisir une harmonie...</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Complémentaire</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Composée</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Supprimer le menu</translation>
    </message>
    <message>
        <source>Harmony favorites</source>
        <translation>Harmonies favorites</translation>
    </message>
    <message>
        <source>Harmony settings</source>
        <translation>Réglages de l&apos;harmonie</translation>
    </message>
    <message>
        <source>Monochromatic</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>No rule</source>
        <translation>Aucune règle</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Nuances</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>You can generate une color harmony by choosing a rule and a reference color.</source>
        <translation>Vous pouvez créer une harmonie de couleurs en choisissant une règle et une couleur de référence.</translation>
    </message>
    <message>
        <source>You can save your favorite harmonies</source>
        <translation>Vous pouvez enregistrer vos harmonies favorites</translation>
    </message>
</context>
<context>
    <name>WysiwygComponent</name>
    <message>
        <source>x : %1 px  y : %2 px</source>
        <translation>x : %1 px  y : %2 px</translation>
    </message>
</context>
<context>
    <name>WysiwygComponentGrip</name>
    <message>
        <source>%1 °</source>
        <translation>%1 °</translation>
    </message>
</context>
<context>
    <name>WysiwygInspector</name>
    <message>
        <source>Properties inspector (%1 elements)</source>
        <translation>Inspecteur de propriétés (%1 éléments)</translation>
    </message>
</context>
<context>
    <name>WysiwygInspectorGeometry</name>
    <message>
        <source>H:</source>
        <translation>H :</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Garder les proportions</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L :</translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation>Numéro du calque</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Set original size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>L :</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>inspect_geometryClass</source>
        <translation>Position et taille</translation>
    </message>
</context>
<context>
    <name>WysiwygModuleGeneric</name>
    <message>
        <source>Properties Inspector is already visible !</source>
        <translation>L&apos;inspecteur de propriétés est déjà visible.</translation>
    </message>
</context>
<context>
    <name>WysiwygScene</name>
    <message>
        <source>%1 elements (%2)</source>
        <translation>%1 éléments (%2)</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align middle</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Align objects</source>
        <translation>Aligner les objets</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Change z index</source>
        <translation>Changer l&apos;ordre d&apos;affichage</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Property changed on &apos;%1&apos; !</source>
        <translation>Propriété modifiée sur &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; !</source>
        <translation>&apos;%1&apos; supprimé.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>RotateAnticlockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Set to Back Zindex</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Set toFront Zindex</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>This element (%1) is limited to one per page and one is already available in one of your template.</source>
        <translation>Cet élément (%1) est limité à un par page, et cette page ou l&apos;un de ses modèles en contient déjà un.</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>backwardZindex</source>
        <translation>Reculer d&apos;un plan</translation>
    </message>
    <message>
        <source>forward Zindex</source>
        <translation>Avancer d&apos;un plan</translation>
    </message>
    <message>
        <source>w : %1 px  h : %2 px</source>
        <translation>l : %1 px  h : %2 px</translation>
    </message>
</context>
<context>
    <name>WysiwygTlvxScene</name>
    <message>
        <source>Add in &apos;%1&apos;</source>
        <translation>Ajouter dans &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>Paste elements</source>
        <translation>Coller les éléments</translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>paste image</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>menu_lbl_transfert_languages_datas</source>
        <translation>Transférer le contenu entre les langues...</translation>
    </message>
</context>
<context>
    <name>WysiwygTolvexView</name>
    <message>
        <source>Begin page</source>
        <translation>Début de page</translation>
    </message>
    <message>
        <source>Delete is irreversible.</source>
        <translation>La suppression est définitive.</translation>
    </message>
    <message>
        <source>If you click on &quot;No&quot;, your work will be lost</source>
        <translation>Si vous cliquez sur « Non », votre travail sera perdu</translation>
    </message>
    <message>
        <source>Under Construction</source>
        <translation>En construction</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_page %1</source>
        <translation>Voulez-vous vraiment supprimer la page %1 ?</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_template %1</source>
        <translation>Voulez-vous vraiment supprimer le modèle %1 ?</translation>
    </message>
    <message>
        <source>msgbox_confirm_save_changes_before_change_page</source>
        <translation>Voulez-vous enregistrer les modifications de cette page avant de la quitter ?</translation>
    </message>
</context>
<context>
    <name>WysiwygUndoHistoryDialogClass</name>
    <message>
        <source>Undo Redo history</source>
        <translation>Historique des modifications</translation>
    </message>
</context>
<context>
    <name>color_frameClass</name>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>You can enter a color manually and validate it pressing the enter key</source>
        <translation>Vous pouvez saisir une couleur et la valider avec la touche Entrée</translation>
    </message>
    <message>
        <source>tooltip_grab_color</source>
        <translation>Prendre une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>tooltip_make_transparency</source>
        <translation>Transparent</translation>
    </message>
</context>
<context>
    <name>inspect_TemplateFrame_generalClass</name>
    <message>
        <source>No template available</source>
        <translation>Aucun modèle disponible</translation>
    </message>
</context>
<context>
    <name>inspect_backgroundClass</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Couleur(s)</source>
        <translation>Couleur(s)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>inspect_backgroundClass</source>
        <translation>Arrière-plan</translation>
    </message>
</context>
<context>
    <name>inspect_button_generalClass</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Active effect enabled</source>
        <translation>Effet au clic</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Button apparence</source>
        <translation>Apparence du bouton</translation>
    </message>
    <message>
        <source>Button style</source>
        <translation>Style du bouton</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Survol</translation>
    </message>
    <message>
        <source>Overed effect enabled</source>
        <translation>Effet au survol</translation>
    </message>
    <message>
        <source>Pictogramm</source>
        <translation>Pictogramme</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>inspect_button_generalClass</source>
        <translation>Bouton</translation>
    </message>
</context>
<context>
    <name>inspect_button_textClass</name>
    <message>
        <source>Button label</source>
        <translation>Libellé du bouton</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texte du bouton</translation>
    </message>
    <message>
        <source>Font &amp; layout</source>
        <translation>Police et mise en page</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>inspect_button_textClass</source>
        <translation>Texte du bouton</translation>
    </message>
</context>
<context>
    <name>inspect_dialog_customizationClass</name>
    <message>
        <source>Click on this button to modify the colors of your websote interface&apos;s windows. (Search results, etc...)</source>
        <translation>Cliquez sur ce bouton pour modifier les couleurs des fenêtres de votre site (résultats de recherche, etc.)</translation>
    </message>
    <message>
        <source>Dialog customization</source>
        <translation>Personnalisation des fenêtres</translation>
    </message>
    <message>
        <source>Interface window</source>
        <translation>Fenêtres de l&apos;interface</translation>
    </message>
</context>
<context>
    <name>inspect_dynmenu_designClass</name>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Color separator</source>
        <translation>Couleur du séparateur</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Has custom over style</source>
        <translation>Style de survol personnalisé</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>inspect_dynmenu_designClass</source>
        <translation>Apparence du menu</translation>
    </message>
    <message>
        <source>tab:Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>tab:Sub menu</source>
        <translation>Sous-menu</translation>
    </message>
</context>
<context>
    <name>inspect_dynmenu_generalClass</name>
    <message>
        <source>Menu label</source>
        <translation>Libellé du menu</translation>
    </message>
    <message>
        <source>Modify link</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>inspect_dynmenu_generalClass</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>inspect_flash_generalClass</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>inspect_form5_generalClass</name>
    <message>
        <source>Form settings</source>
        <translation>Réglages du formulaire</translation>
    </message>
    <message>
        <source>inspect_form5_generalClass</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>inspect_form_generalClass</name>
    <message>
        <source>Add a field after the current field</source>
        <translation>Ajouter un champ après le champ actuel</translation>
    </message>
    <message>
        <source>Current Element</source>
        <translation>Élément actuel</translation>
    </message>
    <message>
        <source>Default selected item</source>
        <translation>Élément sélectionné par défaut</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <source>Element Height</source>
        <translation>Hauteur de l&apos;élément</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Type d&apos;élément</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse de courriel</translation>
    </message>
    <message>
        <source>Fields managment</source>
        <translation>Gestion des champs</translation>
    </message>
    <message>
        <source>List values (separated by commas)</source>
        <translation>Valeurs de la liste (séparées par des virgules)</translation>
    </message>
    <message>
        <source>Mail title</source>
        <translation>Objet du courriel</translation>
    </message>
    <message>
        <source>Max chars</source>
        <translation>Nombre maximal de caractères</translation>
    </message>
    <message>
        <source>Move down the current field</source>
        <translation>Descendre le champ actuel</translation>
    </message>
    <message>
        <source>Move up the current field</source>
        <translation>Monter le champ actuel</translation>
    </message>
    <message>
        <source>Override the server reply-to with the user email</source>
        <translation>Répondre à l&apos;adresse du visiteur plutôt qu&apos;à celle du serveur</translation>
    </message>
    <message>
        <source>Remove the current field</source>
        <translation>Supprimer le champ actuel</translation>
    </message>
    <message>
        <source>inspect_form_generalClass</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>is mandatory</source>
        <translation>Obligatoire</translation>
    </message>
</context>
<context>
    <name>inspect_form_generalClassV3</name>
    <message>
        <source>Add a field after the current field</source>
        <translation>Ajouter un champ après le champ actuel</translation>
    </message>
    <message>
        <source>Current Element</source>
        <translation>Élément actuel</translation>
    </message>
    <message>
        <source>Default selected item</source>
        <translation>Élément sélectionné par défaut</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <source>Element Height</source>
        <translation>Hauteur de l&apos;élément</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Type d&apos;élément</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse de courriel</translation>
    </message>
    <message>
        <source>Fields managment</source>
        <translation>Gestion des champs</translation>
    </message>
    <message>
        <source>List values (separated by commas)</source>
        <translation>Valeurs de la liste (séparées par des virgules)</translation>
    </message>
    <message>
        <source>Mail title</source>
        <translation>Objet du courriel</translation>
    </message>
    <message>
        <source>Max chars</source>
        <translation>Nombre maximal de caractères</translation>
    </message>
    <message>
        <source>Move down the current field</source>
        <translation>Descendre le champ actuel</translation>
    </message>
    <message>
        <source>Move up the current field</source>
        <translation>Monter le champ actuel</translation>
    </message>
    <message>
        <source>Remove the current field</source>
        <translation>Supprimer le champ actuel</translation>
    </message>
    <message>
        <source>inspect_form_generalClass</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>is mandatory</source>
        <translation>Obligatoire</translation>
    </message>
</context>
<context>
    <name>inspect_form_text_designClass</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Button Font / layout</source>
        <translation>Police et mise en page du bouton</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Display reset button</source>
        <translation>Afficher le bouton Effacer</translation>
    </message>
    <message>
        <source>Form fields</source>
        <translation>Champs du formulaire</translation>
    </message>
    <message>
        <source>Text label style</source>
        <translation>Style du libellé</translation>
    </message>
    <message>
        <source>inspect_form_text_designClass</source>
        <translation>Apparence du texte du formulaire</translation>
    </message>
</context>
<context>
    <name>inspect_form_text_designClassV3</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Button Font / layout</source>
        <translation>Police et mise en page du bouton</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Display reset button</source>
        <translation>Afficher le bouton Effacer</translation>
    </message>
    <message>
        <source>Form fields</source>
        <translation>Champs du formulaire</translation>
    </message>
    <message>
        <source>Text label style</source>
        <translation>Style du libellé</translation>
    </message>
    <message>
        <source>inspect_form_text_designClass</source>
        <translation>Apparence du texte du formulaire</translation>
    </message>
</context>
<context>
    <name>inspect_frame_generalClass</name>
    <message>
        <source>Enable preview</source>
        <translation>Activer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>inspect_frame_generalClass</source>
        <translation>Cadre</translation>
    </message>
</context>
<context>
    <name>inspect_googlemap_generalClass</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>inspect_googlemap_generalClass</source>
        <translation>Carte</translation>
    </message>
</context>
<context>
    <name>inspect_html_generalClass</name>
    <message>
        <source>Enable preview</source>
        <translation>Activer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>activate code</source>
        <translation>Activer le code</translation>
    </message>
    <message>
        <source>inspect_html_generalClass</source>
        <translation>Code HTML</translation>
    </message>
</context>
<context>
    <name>inspect_image_generalClass</name>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Has reflection</source>
        <translation>Avec reflet</translation>
    </message>
    <message>
        <source>Image opacity</source>
        <translation>Opacité de l&apos;image</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Au survol</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>inspect_image_generalClass</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>inspect_marketplace_designClass</name>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Card link</source>
        <translation>Lien vers le panier</translation>
    </message>
    <message>
        <source>Crop thumbnail</source>
        <translation>Recadrer la vignette</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Texte de la description</translation>
    </message>
    <message>
        <source>Design and Colors</source>
        <translation>Apparence et couleurs</translation>
    </message>
    <message>
        <source>Display &apos;Add to cart&apos; button</source>
        <translation>Afficher le bouton « Ajouter au panier »</translation>
    </message>
    <message>
        <source>Display card link</source>
        <translation>Afficher le lien vers le panier</translation>
    </message>
    <message>
        <source>Display detailed description</source>
        <translation>Afficher la description détaillée</translation>
    </message>
    <message>
        <source>General display options</source>
        <translation>Options d&apos;affichage générales</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H :</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Avec ombre</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format de l&apos;image</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Product layout management:</source>
        <translation>Disposition des produits :</translation>
    </message>
    <message>
        <source>Sub title</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Title height</source>
        <translation>Hauteur du titre</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>L :</translation>
    </message>
    <message>
        <source>inspect_marketplace_designClass</source>
        <translation>Apparence du catalogue</translation>
    </message>
</context>
<context>
    <name>inspect_marketplace_generalClass</name>
    <message>
        <source>Articles</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Market Settings</source>
        <translation>Réglages de la boutique</translation>
    </message>
    <message>
        <source>Market Stock</source>
        <translation>Stock de la boutique</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>inspect_marketplace_generalClass</source>
        <translation>Catalogue</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_commentsClass</name>
    <message>
        <source>Display comment</source>
        <translation>Afficher le commentaire</translation>
    </message>
    <message>
        <source>Display comment zone</source>
        <translation>Afficher la zone de commentaire</translation>
    </message>
    <message>
        <source>Display number of images</source>
        <translation>Afficher le nombre d&apos;images</translation>
    </message>
    <message>
        <source>Display tooltip</source>
        <translation>Afficher l&apos;info-bulle</translation>
    </message>
    <message>
        <source>Show comment in tooltip if tooltip is not defined</source>
        <translation>Afficher le commentaire en info-bulle si aucune info-bulle n&apos;est définie</translation>
    </message>
    <message>
        <source>inspect_photoalbum_commentsClass</source>
        <translation>Commentaires</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_diaporamaClass</name>
    <message>
        <source>Delay between images</source>
        <translation>Délai entre les images</translation>
    </message>
    <message>
        <source>Random diaporama</source>
        <translation>Diaporama aléatoire</translation>
    </message>
    <message>
        <source>Show diaporama button</source>
        <translation>Afficher le bouton du diaporama</translation>
    </message>
    <message>
        <source>inspect_photoalbum_diaporamaClass</source>
        <translation>Diaporama</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_generalClass</name>
    <message>
        <source>Album gallery id</source>
        <translation>Identifiant de la galerie de l&apos;album</translation>
    </message>
    <message>
        <source>Gallery source</source>
        <translation>Source de la galerie</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format de l&apos;image</translation>
    </message>
    <message>
        <source>Optimize images with JPEG</source>
        <translation>Optimiser les images en JPEG</translation>
    </message>
    <message>
        <source>User gallery id</source>
        <translation>Identifiant de la galerie de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>inspect_photoalbum_generalClass</source>
        <translation>Album photo</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_settings1Class</name>
    <message>
        <source>Activated</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Always display nav elements</source>
        <translation>Toujours afficher la navigation</translation>
    </message>
    <message>
        <source>Display nav arrows</source>
        <translation>Afficher les flèches de navigation</translation>
    </message>
    <message>
        <source>Fit image to slideshow</source>
        <translation>Ajuster l&apos;image au diaporama</translation>
    </message>
    <message>
        <source>Fullscreen thumbnail mode</source>
        <translation>Vignettes en plein écran</translation>
    </message>
    <message>
        <source>Gallery type</source>
        <translation>Type de galerie</translation>
    </message>
    <message>
        <source>Image compression</source>
        <translation>Compression des images</translation>
    </message>
    <message>
        <source>Navigation bar display</source>
        <translation>Barre de navigation</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Open popup when clicking</source>
        <translation>Ouvrir une fenêtre au clic</translation>
    </message>
    <message>
        <source>Thumbnail has shadow</source>
        <translation>Vignette avec ombre</translation>
    </message>
    <message>
        <source>Thumbnail spacing</source>
        <translation>Espacement des vignettes</translation>
    </message>
    <message>
        <source>Thumbnails size</source>
        <translation>Taille des vignettes</translation>
    </message>
    <message>
        <source>Transition effect</source>
        <translation>Effet de transition</translation>
    </message>
    <message>
        <source>inspect_photoalbum_settings1Class</source>
        <translation>Réglages de l&apos;album</translation>
    </message>
</context>
<context>
    <name>inspect_searchengine_generalClass</name>
    <message>
        <source>Indexation Settings</source>
        <translation>Réglages de l&apos;indexation</translation>
    </message>
    <message>
        <source>Search Button</source>
        <translation>Bouton de recherche</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>inspect_searchengine_generalClass</source>
        <translation>Recherche</translation>
    </message>
</context>
<context>
    <name>inspect_sound_designClass</name>
    <message>
        <source>Borders</source>
        <translation>Bordures</translation>
    </message>
    <message>
        <source>Buttons design</source>
        <translation>Apparence des boutons</translation>
    </message>
    <message>
        <source>Display button gradient</source>
        <translation>Afficher le dégradé des boutons</translation>
    </message>
    <message>
        <source>Display volume control</source>
        <translation>Afficher le réglage du volume</translation>
    </message>
    <message>
        <source>End gradient</source>
        <translation>Fin du dégradé</translation>
    </message>
    <message>
        <source>Navigation bar apparence</source>
        <translation>Apparence de la barre de lecture</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Survolé</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Start gradient</source>
        <translation>Début du dégradé</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>inspect_sound_designClass</source>
        <translation>Apparence du lecteur</translation>
    </message>
</context>
<context>
    <name>inspect_sound_generalClass</name>
    <message>
        <source>Default volume</source>
        <translation>Volume par défaut</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Lire en boucle</translation>
    </message>
    <message>
        <source>Play at startup</source>
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>inspect_sound_generalClass</source>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>inspect_video_generalClass</name>
    <message>
        <source>Paste below the code of your video</source>
        <translation>Collez ci-dessous le code de votre vidéo</translation>
    </message>
    <message>
        <source>inspect_video_generalClass</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>inspect_video_generalClassV3</name>
    <message>
        <source>Customization</source>
        <translation>Personnalisation</translation>
    </message>
    <message>
        <source>Default volume</source>
        <translation>Volume par défaut</translation>
    </message>
    <message>
        <source>Flash technology becomes obsolete in many operating system.
We can not guarantee proper operation with Internet Explorer, especially with versions lower than 9 or 64 bits.</source>
        <translation>La technologie Flash n&apos;est plus prise en charge par de nombreux systèmes.
Son fonctionnement n&apos;est pas garanti dans Internet Explorer, surtout avant la version 9 ou en 64 bits.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Lire en boucle</translation>
    </message>
    <message>
        <source>Paste below the code of your video</source>
        <translation>Collez ci-dessous le code de votre vidéo</translation>
    </message>
    <message>
        <source>Permit fullscreen mode</source>
        <translation>Autoriser le plein écran</translation>
    </message>
    <message>
        <source>Play at startup</source>
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>inspect_video_generalClassV3</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>theme_color_dialogClass</name>
    <message>
        <source>Choose a dynamic color from global web palette. You can change global palette by clicking on menu Site web-&gt;Theme editor</source>
        <translation>Choisir une couleur dynamique de la palette du site. Vous pouvez changer la palette dans le menu Site web &gt; Harmonie de couleurs.</translation>
    </message>
    <message>
        <source>Put classic color</source>
        <translation>Couleur classique</translation>
    </message>
</context>
<context>
    <name>tlvx_link_widgetClass</name>
    <message>
        <source>Blog id</source>
        <translation>Identifiant du blog</translation>
    </message>
    <message>
        <source>Blog messages</source>
        <translation>Messages du blog</translation>
    </message>
    <message>
        <source>Character &apos;%&apos; in button text will be turn into number of articles in card</source>
        <translation>Le caractère « % » dans le texte du bouton est remplacé par le nombre d&apos;articles du panier</translation>
    </message>
    <message>
        <source>Character &apos;%&apos; in button text will be turn into number of comments in blog</source>
        <translation>Le caractère « % » dans le texte du bouton est remplacé par le nombre de commentaires du blog</translation>
    </message>
    <message>
        <source>Choose a link type
(by default no link is applyied)</source>
        <translation>Choisissez un type de lien
(par défaut, aucun lien)</translation>
    </message>
    <message>
        <source>Description blog ID</source>
        <translation>Identifiant du blog</translation>
    </message>
    <message>
        <source>Display email</source>
        <translation>Afficher le courriel</translation>
    </message>
    <message>
        <source>Link destination</source>
        <translation>Destination du lien</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Lien :</translation>
    </message>
    <message>
        <source>Messages management</source>
        <translation>Gestion des messages</translation>
    </message>
    <message>
        <source>Switch to language</source>
        <translation>Passer à la langue</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Type below an email adress</source>
        <translation>Saisissez une adresse de courriel ci-dessous</translation>
    </message>
    <message>
        <source>Type below an internet url</source>
        <translation>Saisissez une adresse Internet ci-dessous</translation>
    </message>
    <message>
        <source>You can create a link in order to open market card</source>
        <translation>Vous pouvez créer un lien qui ouvre le panier</translation>
    </message>
</context>
<context>
    <name>PrestaShopBlockHtml</name>
    <message>
        <source>The page %1 is published without its shop blocks: no shop is installed for the site.</source>
        <translation>La page %1 est publiée sans ses blocs de boutique : aucune boutique n&apos;est installée pour le site.</translation>
    </message>
    <message>
        <source>The page %1 is published without its product list that has no products chosen.</source>
        <translation>La page %1 est publiée sans sa liste de produits, qui n&apos;a aucun produit choisi.</translation>
    </message>
</context>
<context>
    <name>MarketOptions</name>
    <message>
        <source>No payment method is accepted: visitors can fill in the order form but cannot pay.</source>
        <translation>Aucun moyen de paiement n&apos;est accepté : les visiteurs peuvent remplir le bon de commande mais pas payer.</translation>
    </message>
    <message>
        <source>Cheques are accepted but no seller address is given: the order page cannot say where to send them.</source>
        <translation>Les chèques sont acceptés mais aucune adresse du vendeur n&apos;est donnée : la page de commande ne peut pas dire où les envoyer.</translation>
    </message>
</context>
<context>
    <name>MarketPrintFormContainer</name>
    <message>
        <source>The shop cannot take orders yet: %1</source>
        <translation>La boutique ne peut pas encore prendre de commandes : %1</translation>
    </message>
</context>
<context>
    <name>InspectorVideo_general</name>
    <message>
        <source>This code is not understood: paste a YouTube address or the embed code of a video. Until then the page shows nothing here.</source>
        <translation>Ce code n&apos;est pas compris : collez l&apos;adresse d&apos;une vidéo YouTube ou son code d&apos;intégration. D&apos;ici là, la page n&apos;affiche rien ici.</translation>
    </message>
</context>
</TS>
