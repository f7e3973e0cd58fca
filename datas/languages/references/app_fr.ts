<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
    <name>MainWindow</name>
    <message>
        <source>msgbox_confirm_import_project</source>
        <translation>Voulez-vous remplacer le site web actuel par celui choisi ?</translation>
    </message>
    <message>
        <source>title_create_a_new_site</source>
        <translation>Créer un nouveau site</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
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
</context>
<context>
    <name>MultiLanguagesTransfertDlg</name>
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
    <name>PSBackOfficeUrlDialog</name>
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
    <name>PSInstallerWidget</name>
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
</context>
<context>
    <name>PSManagerDialog</name>
    <message>
        <source>Instruction for Reinstall the Velloria New-Marketwell module</source>
        <translation>Réinstalle le module Velloria New-Marketwell sur votre boutique, par-dessus celui qui est installé. Vos produits, commandes et réglages sont conservés.</translation>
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
        <source>uninstall current install description</source>
        <translation>Retire la boutique actuelle de votre espace web, avec ses fichiers et ses tables de base de données. Cette opération est irréversible.</translation>
    </message>
</context>
<context>
    <name>TypePayment_Pagseguro_Dialog</name>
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
    <name>UIMarketOptions</name>
    <message>
        <source>firstname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>lastname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>tva</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>fiscal_code</source>
        <translation>Code fiscal</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>mobile_phone</source>
        <translation>Téléphone portable</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>WebPageSelectorControl</name>
    <message>
        <source>are_you_sure_you_want_to_change_home_page</source>
        <translation>Voulez-vous vraiment faire de cette page la page d&apos;accueil du site ?</translation>
    </message>
</context>
<context>
    <name>WebPageStandardBgPropsWidgetClass</name>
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
    <name>WebProject</name>
    <message>
        <source>page_referenced_in_site</source>
        <translation>Cette page ne peut pas être supprimée : d&apos;autres pages du site y font un lien.</translation>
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
        <translation>Préfixe VQ (vq_)</translation>
    </message>
    <message>
        <source>VU3 prefix</source>
        <translation>Préfixe VU3 (tlvx_)</translation>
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
    <name>WebSiteChooserDlgClass</name>
    <message>
        <source>tab:projects</source>
        <translation>Modèles de site</translation>
    </message>
</context>
<context>
    <name>WysiwygTlvxScene</name>
    <message>
        <source>menu_lbl_transfert_languages_datas</source>
        <translation>Transférer le contenu entre les langues...</translation>
    </message>
</context>
<context>
    <name>WysiwygTolvexView</name>
    <message>
        <source>msgbox_confirm_save_changes_before_change_page</source>
        <translation>Voulez-vous enregistrer les modifications de cette page avant de la quitter ?</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_page %1</source>
        <translation>Voulez-vous vraiment supprimer la page %1 ?</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_template %1</source>
        <translation>Voulez-vous vraiment supprimer le modèle %1 ?</translation>
    </message>
</context>
<context>
    <name>color_frameClass</name>
    <message>
        <source>tooltip_grab_color</source>
        <translation>Prendre une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>tooltip_make_transparency</source>
        <translation>Transparent</translation>
    </message>
</context>
</TS>
