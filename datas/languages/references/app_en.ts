<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>Choose a file to open</source>
        <translation>Choose a file to open</translation>
    </message>
    <message>
        <source>Choose a global data folder</source>
        <translation>Choose a data folder</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>The preferences could not be saved.</translation>
    </message>
    <message>
        <source>executable_browser_program</source>
        <translation>Browser program</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>original size</translation>
    </message>
    <message>
        <source>system default</source>
        <translation>system default</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialogClass</name>
    <message>
        <source>Always show choice dialog.</source>
        <translation>Always show the choice dialog.</translation>
    </message>
    <message>
        <source>Application language</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Attraction between components</source>
        <translation>Attraction between components</translation>
    </message>
    <message>
        <source>Change Web spaces folder</source>
        <translation>Change the web spaces folder</translation>
    </message>
    <message>
        <source>Disable HTML / Frame preview in VQ workspace</source>
        <translation>Disable the HTML / frame preview in the editor</translation>
    </message>
    <message>
        <source>Enable Magnetic Grid</source>
        <translation>Enable the magnetic grid</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Image default compresssion</source>
        <translation>Default image compression</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Images sizes and quality</source>
        <translation>Image sizes and quality</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Magnetic Grid</source>
        <translation>Magnetic grid</translation>
    </message>
    <message>
        <source>Max size of images in image manager</source>
        <translation>Largest size of the images in the image manager</translation>
    </message>
    <message>
        <source>Optimisation</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Step :</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Tolvex allow you to drag and drop image from severals way. You can define here how to handle them.</source>
        <translation>Images can be dragged and dropped in several ways. Choose here how they are handled.</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>is default navigator</source>
        <translation>Use the system&apos;s default browser</translation>
    </message>
</context>
<context>
    <name>CountryMessages</name>
    <message>
        <source>ar_language</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>de_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>el_language</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>en_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>es_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>fr_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>hi_language</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>it_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>ja_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>nl_language</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>pl_language</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>pt_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>ru_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>ty_language</source>
        <translation>Tahitian</translation>
    </message>
    <message>
        <source>zh_language</source>
        <translation>Chinese</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>msgbox_confirm_import_project</source>
        <translation>Do you want to replace the current web site by the chosen one?</translation>
    </message>
    <message>
        <source>title_create_a_new_site</source>
        <translation>Create a new site</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>menu_Activate magnetic grid</source>
        <translation>Magnetic grid</translation>
    </message>
    <message>
        <source>menu_Activate magnetism between elements</source>
        <translation>Magnetism between elements</translation>
    </message>
    <message>
        <source>menu_Application update</source>
        <translation>Check for updates...</translation>
    </message>
    <message>
        <source>menu_Blogs comment management</source>
        <translation>Blog comments...</translation>
    </message>
    <message>
        <source>menu_Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>menu_File explorer</source>
        <translation>File explorer</translation>
    </message>
    <message>
        <source>menu_Images explorer</source>
        <translation>Image explorer</translation>
    </message>
    <message>
        <source>menu_Page properties</source>
        <translation>Page properties...</translation>
    </message>
    <message>
        <source>menu_Publish Website</source>
        <translation>Publish the site</translation>
    </message>
    <message>
        <source>menu_Put web site as principal site</source>
        <translation>Make this site the main site</translation>
    </message>
    <message>
        <source>menu_Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>menu_Refresh all website</source>
        <translation>Refresh the whole site</translation>
    </message>
    <message>
        <source>menu_Save page</source>
        <translation>Save page</translation>
    </message>
    <message>
        <source>menu_Show maximized</source>
        <translation>Maximized</translation>
    </message>
    <message>
        <source>menu_Show normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>menu_Site properties</source>
        <translation>Site properties...</translation>
    </message>
    <message>
        <source>menu_Test website</source>
        <translation>Preview the site</translation>
    </message>
    <message>
        <source>menu_Visit portal</source>
        <translation>Visit the portal</translation>
    </message>
    <message>
        <source>menu_Visit website</source>
        <translation>Visit the site</translation>
    </message>
    <message>
        <source>menu_Web space management</source>
        <translation>Web space management...</translation>
    </message>
    <message>
        <source>toolbar_File explorer</source>
        <translation>Files</translation>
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
        <translation>Publish</translation>
    </message>
    <message>
        <source>toolbar_Save page</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>toolbar_Site properties</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>toolbar_Test website</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>toolbar_Visit website</source>
        <translation>Visit</translation>
    </message>
    <message>
        <source>tooltip_File explorer</source>
        <translation>Browse the site&apos;s files</translation>
    </message>
    <message>
        <source>tooltip_Images explorer</source>
        <translation>Browse the site&apos;s images</translation>
    </message>
    <message>
        <source>tooltip_Page properties</source>
        <translation>Edit the properties of the page</translation>
    </message>
    <message>
        <source>tooltip_Publish Website</source>
        <translation>Publish the site to its web space</translation>
    </message>
    <message>
        <source>tooltip_Save page</source>
        <translation>Save the page</translation>
    </message>
    <message>
        <source>tooltip_Site properties</source>
        <translation>Edit the properties of the site</translation>
    </message>
    <message>
        <source>tooltip_Test website</source>
        <translation>Preview the site in your browser</translation>
    </message>
    <message>
        <source>tooltip_Visit website</source>
        <translation>Open the published site</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlg</name>
    <message>
        <source>label_unlocalized_datas</source>
        <translation>Data common to all languages</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlgClass</name>
    <message>
        <source>MultiLanguagesTransfertDlg</source>
        <translation>Copy texts from another language</translation>
    </message>
    <message>
        <source>Texte Information</source>
        <translation>Texts of the page</translation>
    </message>
    <message>
        <source>main_description</source>
        <translation>Choose the language whose texts replace those of the language being edited.</translation>
    </message>
</context>
<context>
    <name>PSBackOfficeUrlDialog</name>
    <message>
        <source>copy url tooltip</source>
        <translation>Copy the address to the clipboard</translation>
    </message>
    <message>
        <source>open url tooltip</source>
        <translation>Open the address in your web browser</translation>
    </message>
</context>
<context>
    <name>PSInstallerWidget</name>
    <message>
        <source>force local unzip prestashop tooltip</source>
        <translation>Upload the shop already unzipped by this computer, for servers that cannot unzip archives</translation>
    </message>
    <message>
        <source>install options information</source>
        <translation>Installation options</translation>
    </message>
    <message>
        <source>install options informations</source>
        <translation>Choose the permissions given to the shop&apos;s folders and files on your server, and whether the shop is unzipped on this computer before it is uploaded.</translation>
    </message>
    <message>
        <source>install options title</source>
        <translation>Installation options</translation>
    </message>
</context>
<context>
    <name>PSManagerDialog</name>
    <message>
        <source>Instruction for Reinstall the Velloria New-Marketwell module</source>
        <translation>Reinstalls the Velloria New-Marketwell module on your shop, over the one installed. Your products, orders and settings are kept.</translation>
    </message>
    <message>
        <source>Instruction for Choose a specific home page for your shop</source>
        <translation>Choose the page of your site that the shop links back to as its home page, or no link at all.</translation>
    </message>
    <message>
        <source>Instruction for Install a fresh version of your shop</source>
        <translation>Installs a new shop in place of the current one. Everything the current shop holds (products, customers, orders) is deleted.</translation>
    </message>
    <message>
        <source>uninstall current install description</source>
        <translation>Removes the current shop from your web space, with its files and its database tables. This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>TypePayment_Pagseguro_Dialog</name>
    <message>
        <source>pagseguro_email_label</source>
        <translation>E-mail address of your PagSeguro account</translation>
    </message>
    <message>
        <source>pagseguro_token_label</source>
        <translation>Security token of your PagSeguro account</translation>
    </message>
</context>
<context>
    <name>UIMarketOptions</name>
    <message>
        <source>firstname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>lastname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>tva</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>fiscal_code</source>
        <translation>Tax code</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>mobile_phone</source>
        <translation>Mobile phone</translation>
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
        <translation>Comment</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>WebPageSelectorControl</name>
    <message>
        <source>are_you_sure_you_want_to_change_home_page</source>
        <translation>Are you sure you want to make this page the home page of the site?</translation>
    </message>
</context>
<context>
    <name>WebPageStandardBgPropsWidgetClass</name>
    <message>
        <source>checkbox_centered</source>
        <translation>Centred page</translation>
    </message>
    <message>
        <source>choose_footer_page</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>decription_footer</source>
        <translation>A master page shown at the bottom of the page.</translation>
    </message>
    <message>
        <source>footer_page_title</source>
        <translation>Footer page</translation>
    </message>
    <message>
        <source>label_height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>label_width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>remove_footer_page</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>title_bg</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>workspace_title</source>
        <translation>Working area</translation>
    </message>
</context>
<context>
    <name>WebProject</name>
    <message>
        <source>page_referenced_in_site</source>
        <translation>This page cannot be deleted: other pages of the site link to it.</translation>
    </message>
</context>
<context>
    <name>WebSitePropertiesDlg</name>
    <message>
        <source>Choose images to open</source>
        <translation>Choose the picture to open</translation>
    </message>
    <message>
        <source>Choose screenshot</source>
        <translation>Choose the screenshot</translation>
    </message>
    <message>
        <source>No page prefix</source>
        <translation>No page prefix</translation>
    </message>
    <message>
        <source>Paste below your Google API key %1</source>
        <translation>Paste your Google API key below (%1)</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>The screenshot could not be saved.</translation>
    </message>
    <message>
        <source>VQ prefix (vq_)</source>
        <translation>VQ prefix (vq_)</translation>
    </message>
    <message>
        <source>VU3 prefix</source>
        <translation>VU3 prefix (tlvx_)</translation>
    </message>
    <message>
        <source>Warning, this option can degrade IE8 rendering use it only if need</source>
        <translation>Warning: this option can degrade the rendering in IE8; use it only when needed</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>WebSitePropertiesDlgClass</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Advanced apache servers settings</source>
        <translation>Advanced Apache server settings</translation>
    </message>
    <message>
        <source>Apache Settings</source>
        <translation>Apache Settings</translation>
    </message>
    <message>
        <source>Automatic site map management</source>
        <translation>Manage the site map automatically</translation>
    </message>
    <message>
        <source>Choose screenshot</source>
        <translation>Choose the screenshot</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Debug mode</translation>
    </message>
    <message>
        <source>Debug settings</source>
        <translation>Debug settings</translation>
    </message>
    <message>
        <source>Default Web site language</source>
        <translation>Default language of the site</translation>
    </message>
    <message>
        <source>Disable the html code</source>
        <translation>Disable the HTML code</translation>
    </message>
    <message>
        <source>Edit htaccess</source>
        <translation>Edit .htaccess</translation>
    </message>
    <message>
        <source>Edit htpassword</source>
        <translation>Edit .htpassword</translation>
    </message>
    <message>
        <source>Edit robots txt</source>
        <translation>Edit robots.txt</translation>
    </message>
    <message>
        <source>Enable screenshot (ascreen.jpg)</source>
        <translation>Enable the screenshot (ascreen.jpg)</translation>
    </message>
    <message>
        <source>Favicon</source>
        <translation>Favicon</translation>
    </message>
    <message>
        <source>Force IE7 rendering with IE9</source>
        <translation>Force IE7 rendering in IE9</translation>
    </message>
    <message>
        <source>Google API key</source>
        <translation>Google API key</translation>
    </message>
    <message>
        <source>HTML Code</source>
        <translation>HTML code</translation>
    </message>
    <message>
        <source>Head code description</source>
        <translation>HTML code added to the head of every page:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Manage automatically</source>
        <translation>Manage automatically</translation>
    </message>
    <message>
        <source>Page filename prefixe</source>
        <translation>Page file name prefix</translation>
    </message>
    <message>
        <source>Page generation</source>
        <translation>Page generation</translation>
    </message>
    <message>
        <source>Page protection description</source>
        <translation>Password that visitors enter to open the protected pages (letters, digits, &quot;_&quot; and &quot;-&quot;):</translation>
    </message>
    <message>
        <source>Pages protection</source>
        <translation>Page protection</translation>
    </message>
    <message>
        <source>Paste below your Google analytics code</source>
        <translation>Paste your Google Analytics code below</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Robots Exclusion Protocol</source>
        <translation>Robots exclusion protocol</translation>
    </message>
    <message>
        <source>SEO settings</source>
        <translation>SEO settings</translation>
    </message>
    <message>
        <source>Site Map</source>
        <translation>Site map</translation>
    </message>
    <message>
        <source>Site statistics</source>
        <translation>Site statistics</translation>
    </message>
    <message>
        <source>TITLE and META TAGS</source>
        <translation>TITLE and META tags</translation>
    </message>
    <message>
        <source>The first language in the list will be the entry point of your website</source>
        <translation>The first language of the list is the entry point of your site</translation>
    </message>
    <message>
        <source>Use native UTF8 format encoding</source>
        <translation>Use native UTF-8 encoding</translation>
    </message>
    <message>
        <source>WebSitePropertiesDlg</source>
        <translation>Site properties</translation>
    </message>
    <message>
        <source>block_right_clic</source>
        <translation>Block the right mouse button on the pages</translation>
    </message>
    <message>
        <source>default lang description</source>
        <translation>Language of the messages the site shows its visitors:</translation>
    </message>
    <message>
        <source>default page title</source>
        <translation>Default page title</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>use multilangage</source>
        <translation>Multi-language site</translation>
    </message>
</context>
<context>
    <name>WebSiteChooserDlgClass</name>
    <message>
        <source>tab:projects</source>
        <translation>Site models</translation>
    </message>
</context>
<context>
    <name>WysiwygTlvxScene</name>
    <message>
        <source>menu_lbl_transfert_languages_datas</source>
        <translation>Transfer content between languages...</translation>
    </message>
</context>
<context>
    <name>WysiwygTolvexView</name>
    <message>
        <source>msgbox_confirm_save_changes_before_change_page</source>
        <translation>Do you want to save the changes made to this page before leaving it?</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_page %1</source>
        <translation>Do you really want to delete the page %1?</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_template %1</source>
        <translation>Do you really want to delete the template %1?</translation>
    </message>
</context>
<context>
    <name>color_frameClass</name>
    <message>
        <source>tooltip_grab_color</source>
        <translation>Pick a colour on the screen</translation>
    </message>
    <message>
        <source>tooltip_make_transparency</source>
        <translation>Transparent</translation>
    </message>
</context>
</TS>
