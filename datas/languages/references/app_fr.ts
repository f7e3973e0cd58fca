<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Ce site web n&apos;a encore aucune page. Voulez-vous le remplacer par un modèle de site ?</translation>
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
    <name>WebProject</name>
    <message>
        <source>page_referenced_in_site</source>
        <translation>Cette page ne peut pas être supprimée : d&apos;autres pages du site y font un lien.</translation>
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
