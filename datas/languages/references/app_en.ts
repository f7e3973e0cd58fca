<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AbstractPrestaShopModule</name>
    <message>
        <source>You have to select one or more products for this shop to be visible.</source>
        <translation>Select one or more products for this shop to be visible.</translation>
    </message>
</context>
<context>
    <name>AdvancedMarketStockItemEditor</name>
    <message>
        <source>%1/%2 combination(s) with no stock.</source>
        <translation>%1/%2 combination(s) out of stock.</translation>
    </message>
    <message>
        <source>Enable stock management</source>
        <translation>Enable stock management</translation>
    </message>
    <message>
        <source>Item state</source>
        <translation>Item state</translation>
    </message>
    <message>
        <source>Item stock</source>
        <translation>Item stock</translation>
    </message>
</context>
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
    <name>AppVersionManager</name>
    <message>
        <source>A new version is available (%1).
Click on &quot;Details&quot; for more informations.</source>
        <translation>A new version is available (%1).
Click &quot;Details&quot; to learn more.</translation>
    </message>
    <message>
        <source>Can&apos;t contact update server !</source>
        <translation>The update server cannot be reached.</translation>
    </message>
    <message>
        <source>Searching available updates.</source>
        <translation>Looking for updates.</translation>
    </message>
    <message>
        <source>You own the last version of tolvex!</source>
        <translation>You have the latest version of Velloria.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettings</name>
    <message>
        <source>The settings file %1 could not be read (%2): its settings were reset. No copy of the damaged file could be kept.</source>
        <translation>The settings file %1 could not be read (%2): its settings were reset. No copy of the damaged file could be kept.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2): its settings were reset. The damaged file is kept as %3.</source>
        <translation>The settings file %1 could not be read (%2): its settings were reset. The damaged file is kept as %3.</translation>
    </message>
</context>
<context>
    <name>AsyncConnectionTest</name>
    <message>
        <source>Abort by user</source>
        <translation>Stopped by the user</translation>
    </message>
    <message>
        <source>Can&apos;t find your published web file
Maybe your distant FTP folder is wrong</source>
        <translation>Your published site cannot be found.
The remote FTP folder may be wrong.</translation>
    </message>
    <message>
        <source>The server presents an unknown identity:
%1</source>
        <translation>The server presents an unknown identity:
%1</translation>
    </message>
    <message>
        <source>Web access checkup to</source>
        <translation>Checking web access to</translation>
    </message>
    <message>
        <source>test files left on the server: %1</source>
        <translation>Test files left on the server: %1</translation>
    </message>
</context>
<context>
    <name>AsyncImageInsertion</name>
    <message>
        <source>Abort by user, %1 image loaded !</source>
        <translation>Stopped by the user, %1 images loaded.</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Image import (%1)</source>
        <translation>Image import (%1)</translation>
    </message>
    <message>
        <source>Pictures of more than %1 pixels (%2 × %2) are reduced to that number of pixels, their proportions kept; smaller ones are kept as they are.</source>
        <translation>Pictures of more than %1 pixels (%2 × %2) are reduced to that number of pixels, their proportions kept; smaller ones are kept as they are.</translation>
    </message>
    <message>
        <source>Load image (%1/%2) &apos;%3&apos;</source>
        <translation>Loading image (%1/%2) &apos;%3&apos;</translation>
    </message>
    <message>
        <source>These pictures were not imported:</source>
        <translation>These pictures were not imported:</translation>
    </message>
    <message>
        <source>choose format of image</source>
        <translation>Choose the image format</translation>
    </message>
    <message>
        <source>format=%1 size=%2</source>
        <translation>format=%1 size=%2</translation>
    </message>
    <message>
        <source>no temporary folder could be made</source>
        <translation>No temporary folder could be made</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>Not an image</translation>
    </message>
    <message>
        <source>only http and https addresses can be imported</source>
        <translation>Only http and https addresses can be imported</translation>
    </message>
    <message>
        <source>the download could not be stored: %1</source>
        <translation>The download could not be stored: %1</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>The picture cannot be read: %1</translation>
    </message>
    <message>
        <source>the picture could not be stored in %1</source>
        <translation>The picture could not be stored in %1</translation>
    </message>
    <message>
        <source>the picture could not be stored: %1</source>
        <translation>The picture could not be stored: %1</translation>
    </message>
    <message>
        <source>the picture is larger than 100 megapixels</source>
        <translation>The picture is larger than 100 megapixels</translation>
    </message>
    <message>
        <source>title paste image</source>
        <translation>Paste an image</translation>
    </message>
</context>
<context>
    <name>AsyncUrlDownload</name>
    <message>
        <source>No such file: &apos;%1&apos;</source>
        <translation>No such file: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The content is larger than %1 bytes.</source>
        <translation>The content is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>The server sent nothing for %1 s.</translation>
    </message>
</context>
<context>
    <name>BackupManager</name>
    <message>
        <source>Can&apos;t create parent path</source>
        <translation>The parent folder cannot be created</translation>
    </message>
    <message>
        <source>Can&apos;t create target path</source>
        <translation>The target folder cannot be created</translation>
    </message>
    <message>
        <source>Can&apos;t delete target</source>
        <translation>The target cannot be deleted</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>The file cannot be removed</translation>
    </message>
    <message>
        <source>Link left out: %1</source>
        <translation>Link left out: %1</translation>
    </message>
    <message>
        <source>Source and Target are equal</source>
        <translation>The source and the target are the same</translation>
    </message>
    <message>
        <source>Source file not exists</source>
        <translation>The source file does not exist</translation>
    </message>
    <message>
        <source>Source is empty</source>
        <translation>The source is empty</translation>
    </message>
    <message>
        <source>Source path don&apos;t exists</source>
        <translation>The source path does not exist</translation>
    </message>
    <message>
        <source>Target is empty</source>
        <translation>The target is empty</translation>
    </message>
    <message>
        <source>The file %1 already exists, do you want to overwrite it ?</source>
        <translation>The file %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>The target %1 already exists, do you want to overwrite it ?</source>
        <translation>The target %1 already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>ColorCtrlFrame</name>
    <message>
        <source>Press a key to select a Color</source>
        <translation>Press a key to pick a color</translation>
    </message>
</context>
<context>
    <name>ComboBoxLanguages</name>
    <message>
        <source>default_target_lang</source>
        <translation>Default target language</translation>
    </message>
</context>
<context>
    <name>CommonMessagesFile</name>
    <message>
        <source>Language code refused for a file name: %1</source>
        <translation>Language code refused for a file name: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionTestDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Error occured during settings checking</source>
        <translation>An error occurred while checking the settings</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Returned error</source>
        <translation>Returned error</translation>
    </message>
    <message>
        <source>Settings checkup is OK</source>
        <translation>The settings are correct</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 already exists.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 could not be copied.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Copying %1</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>The copy is complete.</source>
        <translation>The copy is complete.</translation>
    </message>
    <message>
        <source>The copy is incomplete.</source>
        <translation>The copy is incomplete.</translation>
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
    <name>CustomWebPage</name>
    <message>
        <source>Network is not available.</source>
        <translation>The network is not available.</translation>
    </message>
    <message>
        <source>No New-Marketwell component found in the frame</source>
        <translation>No New-Marketwell component found in the frame</translation>
    </message>
    <message>
        <source>No PrestaShop component found in the frame</source>
        <translation>No shop component found in the frame</translation>
    </message>
    <message>
        <source>This module will not works until you configure correctly your publishing parameters. Go to menu action File -&gt; Publishing parameters.</source>
        <translation>This block will not work until your publishing settings are correct. Open File &gt; Modify the publishing information.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <source>Choose a file name for saving the log</source>
        <translation>Choose a file name for the log</translation>
    </message>
    <message>
        <source>Debug View</source>
        <translation>Debug view</translation>
    </message>
    <message>
        <source>Debug view visible</source>
        <translation>Debug view visible</translation>
    </message>
</context>
<context>
    <name>DetailledView</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>DynMenuTreeView</name>
    <message>
        <source>Do you want to remove no empty element</source>
        <translation>Do you want to remove an element that is not empty?</translation>
    </message>
    <message>
        <source>new menu</source>
        <translation>New menu</translation>
    </message>
</context>
<context>
    <name>EditLinkJavascriptDialog</name>
    <message>
        <source>You can add javascript call when clicking on the link
This is reserved to advanced users</source>
        <translation>You can add a JavaScript call when the link is clicked.
For advanced users.</translation>
    </message>
</context>
<context>
    <name>EmailVariablesModel</name>
    <message>
        <source>Value</source>
        <translation>Value</translation>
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
        <translation>Animation type</translation>
    </message>
    <message>
        <source>Enable cyclic mode</source>
        <translation>Enable the cyclic mode</translation>
    </message>
    <message>
        <source>Images Max size</source>
        <translation>Maximum image size</translation>
    </message>
    <message>
        <source>Photo grouping options</source>
        <translation>Photo grouping</translation>
    </message>
    <message>
        <source>The site&apos;s settings could not be saved.</source>
        <translation>The site&apos;s settings could not be saved.</translation>
    </message>
    <message>
        <source>Title position</source>
        <translation>Title position</translation>
    </message>
    <message>
        <source>fancybox_animation_elastic</source>
        <translation>Elastic</translation>
    </message>
    <message>
        <source>fancybox_animation_fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>fancybox_animation_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>fancybox_animation_translation</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>fancybox_title_float</source>
        <translation>Floating title</translation>
    </message>
    <message>
        <source>fancybox_title_inside</source>
        <translation>Title inside</translation>
    </message>
    <message>
        <source>fancybox_title_over</source>
        <translation>Title over the image</translation>
    </message>
</context>
<context>
    <name>FlashVariablesDelegate</name>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
</context>
<context>
    <name>FlashVariablesModel</name>
    <message>
        <source>Choose another name.</source>
        <translation>Choose another name.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>This variable already exists.</source>
        <translation>This variable already exists.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>Form5Item</name>
    <message>
        <source>%1 at line %2</source>
        <translation>%1 at line %2</translation>
    </message>
    <message>
        <source>The reply is empty</source>
        <translation>The reply is empty</translation>
    </message>
</context>
<context>
    <name>Form5_SettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Form settings</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Element properties</translation>
    </message>
    <message>
        <source>Form properties</source>
        <translation>Form properties</translation>
    </message>
    <message>
        <source>The form designer page did not give back the form.</source>
        <translation>The form designer page did not give back the form.</translation>
    </message>
</context>
<context>
    <name>FormFieldListSheet</name>
    <message>
        <source>Field n° %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>Type edit email</source>
        <translation>Email field</translation>
    </message>
    <message>
        <source>Type edit text</source>
        <translation>Text field</translation>
    </message>
    <message>
        <source>Type label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Type list</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Type text area</source>
        <translation>Text area</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>A command argument holds a line break or NUL character</source>
        <translation>A command argument holds a line break or a NUL character</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Operation aborted</source>
        <translation>Operation stopped</translation>
    </message>
    <message>
        <source>The data connection closed before the upload ended</source>
        <translation>The data connection closed before the upload ended</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>The server closed the connection</translation>
    </message>
    <message>
        <source>The server sent an invalid passive-mode reply</source>
        <translation>The server sent an invalid passive-mode reply</translation>
    </message>
    <message>
        <source>The server sent an invalid reply</source>
        <translation>The server sent an invalid reply</translation>
    </message>
</context>
<context>
    <name>FtpCommander</name>
    <message>
        <source>Login or Password incorrect.</source>
        <translation>Wrong login or password.</translation>
    </message>
    <message>
        <source>Operation aborted by user</source>
        <translation>Operation stopped by the user</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Unknown command</translation>
    </message>
</context>
<context>
    <name>GUI_ValidationUtils</name>
    <message>
        <source>Bank informations need the words bic and iban.</source>
        <translation>The bank details must contain the words BIC and IBAN.</translation>
    </message>
    <message>
        <source>The address can&apos;t be empty.</source>
        <translation>The address cannot be empty.</translation>
    </message>
    <message>
        <source>The email address &apos;%1&apos; is not valid.</source>
        <translation>The email address &apos;%1&apos; is not valid.</translation>
    </message>
    <message>
        <source>The script can&apos;t be empty.</source>
        <translation>The script cannot be empty.</translation>
    </message>
    <message>
        <source>This field is mandatory and can&apos;t be empty.</source>
        <translation>This field is required and cannot be empty.</translation>
    </message>
    <message>
        <source>Your bank informations are not valid.</source>
        <translation>Your bank details are not valid.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopAccountInspector</name>
    <message>
        <source>GeneralPrestaShopAccountInspector</source>
        <translation>Customer account</translation>
    </message>
    <message>
        <source>Module for Create an Account section.
Account section is used for login and accout creation.</source>
        <translation>Account block.
Lets visitors log in and create an account.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopCartInspector</name>
    <message>
        <source>GeneralPrestaShopCartInspector</source>
        <translation>Shopping cart</translation>
    </message>
    <message>
        <source>Module for Create a cart section.
Cart section is used for see items in cart and validate a command.</source>
        <translation>Cart block.
The cart shows the chosen articles and lets the visitor place the order.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopCurrencyInspector</name>
    <message>
        <source>Currency block. You can choose currency with this module.
This module is only usefull if you had activated more than on currency in New-Marketwell Back-office</source>
        <translation>Currency block: lets visitors choose their currency.
Useful only when more than one currency is active in the New-Marketwell back office.</translation>
    </message>
    <message>
        <source>GeneralPrestaShopCurrencyInspector</source>
        <translation>Currency choice</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopInspector</name>
    <message>
        <source>Add one or more products</source>
        <translation>Add one or more products</translation>
    </message>
    <message>
        <source>Backoffice</source>
        <translation>Back office</translation>
    </message>
    <message>
        <source>Backoffice section</source>
        <translation>Back office</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Brands</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Enable auto slide</source>
        <translation>Enable automatic sliding</translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>GeneralPrestaShopInspector</source>
        <translation>Shop block</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Move down the selected products</source>
        <translation>Move the selected products down</translation>
    </message>
    <message>
        <source>Move up the selected products</source>
        <translation>Move the selected products up</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Products per page</source>
        <translation>Products per page</translation>
    </message>
    <message>
        <source>Remove the selected products</source>
        <translation>Remove the selected products</translation>
    </message>
    <message>
        <source>You can open the backoffice of your shop by clicking the &apos;Backoffice&apos; button below.</source>
        <translation>Click &quot;Back office&quot; below to open your shop&apos;s back office.</translation>
    </message>
</context>
<context>
    <name>GenericWebPagePickerControlClass</name>
    <message>
        <source>Choose a master</source>
        <translation>Choose a master</translation>
    </message>
</context>
<context>
    <name>GlobalPageController</name>
    <message>
        <source>New page</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>New template</source>
        <translation>New template</translation>
    </message>
</context>
<context>
    <name>GroupTextAlignmentButtonWidget</name>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>GroupTextStyleButtonWidget</name>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
</context>
<context>
    <name>HTPasswordEditor</name>
    <message>
        <source>Some passwords are kept in clear.</source>
        <translation>Some passwords are kept in the clear.</translation>
    </message>
    <message>
        <source>The passwords could not be hashed.</source>
        <translation>The passwords could not be hashed.</translation>
    </message>
    <message>
        <source>Web servers refuse passwords that are not hashed. Replace the passwords of these users by their hashes?
%1</source>
        <translation>Web servers refuse passwords that are not hashed. Replace these users&apos; passwords with their hashes?
%1</translation>
    </message>
</context>
<context>
    <name>HelpSystem</name>
    <message>
        <source>Can&apos;t get application settings</source>
        <translation>The application settings cannot be read</translation>
    </message>
    <message>
        <source>The help system will not be available.</source>
        <translation>Help will not be available.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Case Sensitive</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Look for:</source>
        <translation>Look for:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Next Topic</source>
        <translation>Next topic</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Previous Topic</source>
        <translation>Previous topic</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Print the document</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Toggle View</source>
        <translation>Toggle view</translation>
    </message>
    <message>
        <source>Up to the parent topic</source>
        <translation>Up to the parent topic</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom Normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom out</translation>
    </message>
</context>
<context>
    <name>HyperLink</name>
    <message>
        <source>No link defined</source>
        <translation>No link set</translation>
    </message>
</context>
<context>
    <name>InspectorAnchor_general</name>
    <message>
        <source>Anchor name</source>
        <translation>Anchor name</translation>
    </message>
    <message>
        <source>inspect_anchor_generalClass</source>
        <translation>Anchor</translation>
    </message>
</context>
<context>
    <name>InspectorButton_general</name>
    <message>
        <source>Aqua button</source>
        <translation>Aqua button</translation>
    </message>
    <message>
        <source>Gradient button</source>
        <translation>Gradient button</translation>
    </message>
    <message>
        <source>No corner</source>
        <translation>No corner</translation>
    </message>
    <message>
        <source>Uniform button</source>
        <translation>Plain button</translation>
    </message>
</context>
<context>
    <name>InspectorDynMenu_general</name>
    <message>
        <source>Add a menu</source>
        <translation>Add a menu</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Delete the menu</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Move menu down</source>
        <translation>Move the menu down</translation>
    </message>
    <message>
        <source>Move menu up</source>
        <translation>Move the menu up</translation>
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
        <translation>Loop the animation</translation>
    </message>
    <message>
        <source>Optionnal flash variables</source>
        <translation>Optional Flash variables</translation>
    </message>
    <message>
        <source>Permit fullscreen mode</source>
        <translation>Allow full screen</translation>
    </message>
</context>
<context>
    <name>InspectorForm_general</name>
    <message>
        <source>Type check box</source>
        <translation>Check box</translation>
    </message>
</context>
<context>
    <name>InspectorGoogleMap_general</name>
    <message>
        <source>No place was found for this address.</source>
        <translation>No place was found for this address.</translation>
    </message>
    <message>
        <source>The map service could not be reached: check the Internet connection and try again.</source>
        <translation>The map service could not be reached: check the Internet connection and try again.</translation>
    </message>
    <message>
        <source>The map service refused the lookup (%1).</source>
        <translation>The map service refused the lookup (%1).</translation>
    </message>
    <message>
        <source>The map service&apos;s answer could not be read.</source>
        <translation>The map service&apos;s answer could not be read.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>no reason given</translation>
    </message>
</context>
<context>
    <name>InspectorHtml_general</name>
    <message>
        <source>Add the url of a file in your HTML code</source>
        <translation>Add the address of a file to your HTML code</translation>
    </message>
</context>
<context>
    <name>InspectorHyperlink</name>
    <message>
        <source>Hyperlink properties</source>
        <translation>Link properties</translation>
    </message>
</context>
<context>
    <name>InspectorImage_cropping</name>
    <message>
        <source>Cropping enabled</source>
        <translation>Cropping on</translation>
    </message>
    <message>
        <source>inspect_image_croppingClass</source>
        <translation>Cropping</translation>
    </message>
</context>
<context>
    <name>InspectorImage_fancybox</name>
    <message>
        <source>Default Fancy Group</source>
        <translation>Default viewer group</translation>
    </message>
    <message>
        <source>Default fancybox settings</source>
        <translation>Default viewer settings</translation>
    </message>
    <message>
        <source>Enable fancybox on image</source>
        <translation>Open the image in a viewer</translation>
    </message>
    <message>
        <source>Fancy Group n %1</source>
        <translation>Viewer group %1</translation>
    </message>
    <message>
        <source>Group fancybox as gallery</source>
        <translation>Group images as a gallery</translation>
    </message>
    <message>
        <source>You can group multiple image by activating this option.
You can force the image ordering by giving a value in the field below.</source>
        <translation>You can group several images with this option.
You can set their order with the field below.</translation>
    </message>
    <message>
        <source>inspect_image_fancyboxClass</source>
        <translation>Viewer</translation>
    </message>
</context>
<context>
    <name>InspectorMarketPlace_design</name>
    <message>
        <source>Description Layout zone</source>
        <translation>Description area</translation>
    </message>
    <message>
        <source>Global Layout zone</source>
        <translation>Global area</translation>
    </message>
    <message>
        <source>Image + Description</source>
        <translation>Image + Description</translation>
    </message>
    <message>
        <source>Image + title + price</source>
        <translation>Image + title + price</translation>
    </message>
    <message>
        <source>Image Layout zone</source>
        <translation>Image area</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>No title</translation>
    </message>
    <message>
        <source>Only Image</source>
        <translation>Image only</translation>
    </message>
    <message>
        <source>Only description</source>
        <translation>Description only</translation>
    </message>
    <message>
        <source>Price Layout zone</source>
        <translation>Price area</translation>
    </message>
    <message>
        <source>Title Layout zone</source>
        <translation>Title area</translation>
    </message>
</context>
<context>
    <name>InspectorMarketPlace_general</name>
    <message>
        <source> - duplicate %1</source>
        <translation> - copy of %1</translation>
    </message>
    <message>
        <source>Add item(s)</source>
        <translation>Add items</translation>
    </message>
    <message>
        <source>Duplicate item(s)</source>
        <translation>Duplicate items</translation>
    </message>
    <message>
        <source>Item properties</source>
        <translation>Item properties</translation>
    </message>
    <message>
        <source>Move item(s) down</source>
        <translation>Move items down</translation>
    </message>
    <message>
        <source>Move item(s) up</source>
        <translation>Move items up</translation>
    </message>
    <message>
        <source>New item %1</source>
        <translation>New item %1</translation>
    </message>
    <message>
        <source>Remove item(s)</source>
        <translation>Remove items</translation>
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
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Move photo(s) down</source>
        <translation>Move photos down</translation>
    </message>
    <message>
        <source>Move photo(s) up</source>
        <translation>Move photos up</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Photo properties</source>
        <translation>Photo properties</translation>
    </message>
    <message>
        <source>Remove photo(s)</source>
        <translation>Remove photos</translation>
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
        <translation>Better quality</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Default compression (recommended)</source>
        <translation>Default compression (recommended)</translation>
    </message>
    <message>
        <source>Diaporama auto</source>
        <translation>Automatic slideshow</translation>
    </message>
    <message>
        <source>Inner navigator</source>
        <translation>Inner navigation</translation>
    </message>
    <message>
        <source>Lowest quality</source>
        <translation>Lowest quality</translation>
    </message>
    <message>
        <source>No navigator</source>
        <translation>No navigation</translation>
    </message>
    <message>
        <source>Outer navigator</source>
        <translation>Outer navigation</translation>
    </message>
    <message>
        <source>Scrolling single image</source>
        <translation>Single scrolling image</translation>
    </message>
</context>
<context>
    <name>InspectorRichText</name>
    <message>
        <source>inspect_richtextClass</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>InspectorText_general</name>
    <message>
        <source>Apply HTML head tag on text</source>
        <translation>Apply an HTML heading tag to the text</translation>
    </message>
    <message>
        <source>Hide scrollbar</source>
        <translation>Hide the scroll bar</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Inner margin</translation>
    </message>
    <message>
        <source>Link style</source>
        <translation>Link style</translation>
    </message>
    <message>
        <source>Link style over</source>
        <translation>Link style on hover</translation>
    </message>
    <message>
        <source>Links apparence</source>
        <translation>Link appearance</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Optimization (SEO)</source>
        <translation>Search engines (SEO)</translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation>Scroll bar</translation>
    </message>
    <message>
        <source>Text as image</source>
        <translation>Text as image</translation>
    </message>
    <message>
        <source>Text scrolling</source>
        <translation>Scrolling text</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Tooltip</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>inspect_text_generalClass</source>
        <translation>Text</translation>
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
        <translation>Flash video</translation>
    </message>
    <message>
        <source>Online video</source>
        <translation>Online video</translation>
    </message>
    <message>
        <source>You can use video parameters</source>
        <translation>You can use video parameters</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>LayerManagerWidget</name>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>New layer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>Some Layers contains elements, are you sure you want to remove associated elements ?</source>
        <translation>Some layers hold elements. Do you really want to remove those elements?</translation>
    </message>
    <message>
        <source>You have to select a element</source>
        <translation>Select an element</translation>
    </message>
    <message>
        <source>You have to select a layer</source>
        <translation>Select a layer</translation>
    </message>
    <message>
        <source>You have to select an element</source>
        <translation>Select an element</translation>
    </message>
    <message>
        <source>You have to select only one a layer</source>
        <translation>Select only one layer</translation>
    </message>
    <message>
        <source>layer_add_new_layer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>layer_associate</source>
        <translation>Associate with the layer</translation>
    </message>
    <message>
        <source>layer_isolate</source>
        <translation>Isolate the layer</translation>
    </message>
    <message>
        <source>layer_lock</source>
        <translation>Lock the layer</translation>
    </message>
    <message>
        <source>layer_put_in_layer</source>
        <translation>Put in the layer</translation>
    </message>
    <message>
        <source>layer_remove</source>
        <translation>Remove the layer</translation>
    </message>
    <message>
        <source>layer_rename</source>
        <translation>Rename the layer</translation>
    </message>
    <message>
        <source>layer_ungroup_elements</source>
        <translation>Ungroup the elements</translation>
    </message>
</context>
<context>
    <name>LayerProprertyDialog</name>
    <message>
        <source>Rename item...</source>
        <translation>Rename the item...</translation>
    </message>
</context>
<context>
    <name>LayoutRuleCursorWidget</name>
    <message>
        <source>Delete cursor</source>
        <translation>Delete the stop</translation>
    </message>
</context>
<context>
    <name>LayoutRuleWidget</name>
    <message>
        <source>Add cursor</source>
        <translation>Add a stop</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>The password is not valid.</source>
        <translation>The password is not valid.</translation>
    </message>
    <message>
        <source>The user name is not valid.</source>
        <translation>The user name is not valid.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 files are read only in your user path=%2</source>
        <translation>%1 files are read-only in your user folder: %2</translation>
    </message>
    <message>
        <source>%1 site n°%3 ( %2 )</source>
        <translation>%1 – site %3 (%2)</translation>
    </message>
    <message>
        <source>Site N°%1 ( %2 )</source>
        <translation>Site %1 (%2)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>An api update is available for your shop.
Do you want to update it now?</source>
        <translation>An API update is available for your shop.
Do you want to update it now?</translation>
    </message>
    <message>
        <source>Are you sure you want to refresh your Web site ?</source>
        <translation>Do you really want to regenerate your site?</translation>
    </message>
    <message>
        <source>Can not initialize the project %1</source>
        <translation>The site %1 cannot be initialised</translation>
    </message>
    <message>
        <source>Can&apos;t delete tmp path</source>
        <translation>The temporary folder cannot be deleted</translation>
    </message>
    <message>
        <source>Can&apos;t do this operation,Host is not set</source>
        <translation>This cannot be done: no host is set</translation>
    </message>
    <message>
        <source>Can&apos;t edit stylesheets, your New-Marketwell installation seems invalid (%1).</source>
        <translation>The style sheets cannot be edited: your New-Marketwell installation looks invalid (%1).</translation>
    </message>
    <message>
        <source>Can&apos;t found the admin interface (%1).</source>
        <translation>The administration interface cannot be found (%1).</translation>
    </message>
    <message>
        <source>Can&apos;t found the shop interface (%1).</source>
        <translation>The shop interface cannot be found (%1).</translation>
    </message>
    <message>
        <source>Can&apos;t open the admin interface: the synchronizer is not available.</source>
        <translation>The administration cannot be opened: the synchronizer is not available.</translation>
    </message>
    <message>
        <source>Choose a filename for your backup</source>
        <translation>Choose a file name for your backup</translation>
    </message>
    <message>
        <source>Do you want to continue the backup?</source>
        <translation>Do you want to continue the backup?</translation>
    </message>
    <message>
        <source>Do you want to update you shop home page link to one of the pages of this site?</source>
        <translation>Do you want your shop&apos;s home link to point to one of this site&apos;s pages?</translation>
    </message>
    <message>
        <source>If you choose &apos;no&apos;, you could do it later from the publishing parameters dialog.</source>
        <translation>If you choose &quot;No&quot;, you can do it later from the publishing settings.</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the current web site will be permanently deleted.</source>
        <translation>If you click &quot;Yes&quot;, the current site is deleted for good.</translation>
    </message>
    <message>
        <source>Install New-Marketwell...</source>
        <translation>Install New-Marketwell...</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>It will be totally regenerated.</source>
        <translation>It will be generated again from scratch.</translation>
    </message>
    <message>
        <source>Layers&apos; Dock Visible</source>
        <translation>Layers panel visible</translation>
    </message>
    <message>
        <source>Need confirmation...</source>
        <translation>Please confirm...</translation>
    </message>
    <message>
        <source>New-Marketwell</source>
        <translation>New-Marketwell</translation>
    </message>
    <message>
        <source>New-Marketwell Components</source>
        <translation>New-Marketwell components</translation>
    </message>
    <message>
        <source>Open this address in a web browser: %1</source>
        <translation>Open this address in a web browser: %1</translation>
    </message>
    <message>
        <source>Pages&apos; Dock Visible</source>
        <translation>Pages panel visible</translation>
    </message>
    <message>
        <source>Save the connexion settings.</source>
        <translation>Save the connection settings.</translation>
    </message>
    <message>
        <source>Save the current page and retry.</source>
        <translation>Save the current page and try again.</translation>
    </message>
    <message>
        <source>Select the backup to restore</source>
        <translation>Select the backup to restore</translation>
    </message>
    <message>
        <source>Somes web fonts used in your project are not installed in your computer, it strongly recommended to install this fonts before modify your project
Here is concerned web fonts:

%1</source>
        <translation>Some web fonts your site uses are not installed on this computer. Install them before you change your site.
The fonts:

%1</translation>
    </message>
    <message>
        <source>The backup cannot be made.</source>
        <translation>The backup cannot be made.</translation>
    </message>
    <message>
        <source>The backup connexion settings are different than the current one, do you want to update it?</source>
        <translation>The backup&apos;s connection settings differ from the current ones. Do you want to update them?</translation>
    </message>
    <message>
        <source>The diagnostic copy cannot be prepared.</source>
        <translation>The diagnostic copy cannot be prepared.</translation>
    </message>
    <message>
        <source>The file %1 could not be removed.</source>
        <translation>The file %1 could not be removed.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be prepared for the import.
%2</source>
        <translation>The folder %1 cannot be prepared for the import.
%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be written.
%2</source>
        <translation>The folder %1 could not be written.
%2</translation>
    </message>
    <message>
        <source>The preview cannot be shown.</source>
        <translation>The preview cannot be shown.</translation>
    </message>
    <message>
        <source>The project will not be imported because it&apos;s current project</source>
        <translation>The site is not imported: it is the current site</translation>
    </message>
    <message>
        <source>The project will not be imported because it&apos;s invalid.</source>
        <translation>The site is not imported: it is not valid.</translation>
    </message>
    <message>
        <source>The site %1 cannot be opened.
%2</source>
        <translation>The site %1 cannot be opened.
%2</translation>
    </message>
    <message>
        <source>The site could not be copied from %1; the current site was left as it was.</source>
        <translation>The site could not be copied from %1; the current site was left as it was.</translation>
    </message>
    <message>
        <source>The site could not be imported from %1; the current site was put back.</source>
        <translation>The site could not be imported from %1; the current site was put back.</translation>
    </message>
    <message>
        <source>The site folder %1 cannot be replaced.</source>
        <translation>The site folder %1 cannot be replaced.</translation>
    </message>
    <message>
        <source>The site model %1 is missing.</source>
        <translation>The site model %1 is missing.</translation>
    </message>
    <message>
        <source>The site model could not be copied into %1.</source>
        <translation>The site model could not be copied into %1.</translation>
    </message>
    <message>
        <source>Try setting a host for your web space.</source>
        <translation>Set a host for your web space.</translation>
    </message>
    <message>
        <source>User settings problem</source>
        <translation>User settings problem</translation>
    </message>
    <message>
        <source>VU3 Components</source>
        <translation>Older components</translation>
    </message>
    <message>
        <source>You can not do the requested action because there is a wrong token in your shop installation.</source>
        <translation>This cannot be done: your shop installation holds a wrong token.</translation>
    </message>
    <message>
        <source>You choose local publication, this is not compatible with the shop install. Disable it now.</source>
        <translation>Local publishing does not work with the shop installation. Turn it off now.</translation>
    </message>
    <message>
        <source>You have to correctly complete your user settings</source>
        <translation>Please complete your user settings</translation>
    </message>
    <message>
        <source>Your MySQL publishing parameters are not valid. Edit them now.</source>
        <translation>Your MySQL publishing settings are not valid. Edit them now.</translation>
    </message>
    <message>
        <source>Your publishing parameters are invalid.
Please configure your publishing parameters and retry.</source>
        <translation>Your publishing settings are not valid.
Set them up and try again.</translation>
    </message>
    <message>
        <source>Your publishing parameters are not valid. Edit them now.</source>
        <translation>Your publishing settings are not valid. Edit them now.</translation>
    </message>
    <message>
        <source>Your shop looks to be not installed.
Install your shop and retry.</source>
        <translation>Your shop does not seem to be installed.
Install it and try again.</translation>
    </message>
    <message>
        <source>Zip Files (*.zip)</source>
        <translation>Zip files (*.zip)</translation>
    </message>
    <message>
        <source>application already started</source>
        <translation>The program is already running</translation>
    </message>
    <message>
        <source>can&apos;t close app to download setup because page is not saved</source>
        <translation>The program cannot close to download the update: the page is not saved</translation>
    </message>
    <message>
        <source>error_launch_navigator</source>
        <translation>The browser could not be started</translation>
    </message>
    <message>
        <source>msgbox_confirm_import_project</source>
        <translation>Do you want to replace the current web site by the chosen one?</translation>
    </message>
    <message>
        <source>no valid admin folder</source>
        <translation>No valid administration folder</translation>
    </message>
    <message>
        <source>novalid_selected_project</source>
        <translation>No valid site is selected</translation>
    </message>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>Save the page to do this</translation>
    </message>
    <message>
        <source>select a folder to get your site backup</source>
        <translation>Choose the folder for your site&apos;s backup</translation>
    </message>
    <message>
        <source>the login page can not be written</source>
        <translation>The login page cannot be written</translation>
    </message>
    <message>
        <source>title_create_a_new_site</source>
        <translation>Create a new site</translation>
    </message>
    <message>
        <source>tooltip_choose_web_site</source>
        <translation>Choose a web site</translation>
    </message>
    <message>
        <source>tooltip_visit_current_site %1</source>
        <translation>Visit the site online: %1</translation>
    </message>
    <message>
        <source>Later starts of the program cannot find this one, because %1: each start opens a window of its own.</source>
        <translation>Later starts of the program cannot find this one, because %1: each start opens a window of its own.</translation>
    </message>
    <message>
        <source>Link left out: %1</source>
        <translation>Link left out: %1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>&amp;About tolvex</source>
        <translation>&amp;About Velloria</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Insertion</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Activate page rules</source>
        <translation>Activate the page rules</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Backup Web Site</source>
        <translation>Back up the site</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color Harmony</source>
        <translation>Color harmony</translation>
    </message>
    <message>
        <source>Copy the backoffice url</source>
        <translation>Copy the back office address</translation>
    </message>
    <message>
        <source>Copy the backoffice url tooltip</source>
        <translation>Copies the shop&apos;s back office address to the clipboard</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>Create the user</translation>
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
        <translation>Diagnostic archive</translation>
    </message>
    <message>
        <source>Disposition</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Files library</source>
        <translation>File library</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Images library</source>
        <translation>Image library</translation>
    </message>
    <message>
        <source>Import Web Site</source>
        <translation>Import a site</translation>
    </message>
    <message>
        <source>Marketwell Backoffice</source>
        <translation>Marketwell back office</translation>
    </message>
    <message>
        <source>Marketwell Backoffice tooltip</source>
        <translation>Opens the Marketwell shop&apos;s back office</translation>
    </message>
    <message>
        <source>Marketwell back office management</source>
        <translation>Marketwell back office management</translation>
    </message>
    <message>
        <source>Marketwell stylesheets editor</source>
        <translation>Marketwell style sheet editor</translation>
    </message>
    <message>
        <source>Modify publishing information</source>
        <translation>Modify the publishing information</translation>
    </message>
    <message>
        <source>New site</source>
        <translation>New site</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Pages / Masters</source>
        <translation>Pages / Masters</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Rename current user</source>
        <translation>Rename the user</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Restore Web Site</source>
        <translation>Restore a site</translation>
    </message>
    <message>
        <source>Show Undo History</source>
        <translation>Undo history</translation>
    </message>
    <message>
        <source>Show debug widget</source>
        <translation>Show the debug window</translation>
    </message>
    <message>
        <source>Stock Manager</source>
        <translation>Stock manager</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>TlvxDataButton</source>
        <translation>Classic button</translation>
    </message>
    <message>
        <source>TlvxDataButtonV4</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>TlvxDataColorZone</source>
        <translation>Color zone</translation>
    </message>
    <message>
        <source>TlvxDataImage</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>TlvxDataPhotoAlbum</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>Traductor</source>
        <translation>Translator</translation>
    </message>
    <message>
        <source>Users management</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>VQ market product exporter</source>
        <translation>Shop product export</translation>
    </message>
    <message>
        <source>Web message traductor</source>
        <translation>Web message translator</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Web site</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>add a component</source>
        <translation>Add a component</translation>
    </message>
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
    <message>
        <source>web user interface settings</source>
        <translation>Web interface settings</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
</context>
<context>
    <name>MarketItemEditDlg</name>
    <message>
        <source>%1 in stock</source>
        <translation>%1 in stock</translation>
    </message>
    <message>
        <source>Add a new option</source>
        <translation>Add a new option</translation>
    </message>
    <message>
        <source>Code product</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>Datas have changed, do you want to save them ?</source>
        <translation>The data changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>Edit hyperlink</source>
        <translation>Edit the link</translation>
    </message>
    <message>
        <source>Edit the selected option</source>
        <translation>Edit the selected option</translation>
    </message>
    <message>
        <source>If you click &apos;No&apos; the changes will be lost.</source>
        <translation>If you click &quot;No&quot;, the changes are lost.</translation>
    </message>
    <message>
        <source>New option value %1</source>
        <translation>New option value %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Remove the selected option</source>
        <translation>Remove the selected option</translation>
    </message>
    <message>
        <source>Save datas...</source>
        <translation>Saving data...</translation>
    </message>
    <message>
        <source>Stock is in replenishment</source>
        <translation>Stock being replenished</translation>
    </message>
    <message>
        <source>Stock out</source>
        <translation>Out of stock</translation>
    </message>
    <message>
        <source>Sub Title</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>MarketItemEditDlgClass</name>
    <message>
        <source>Code product</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>Custom Price:</source>
        <translation>Custom price:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Edit Stock</source>
        <translation>Edit stock</translation>
    </message>
    <message>
        <source>Edit details article link</source>
        <translation>Edit the article details link</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Is stockable</source>
        <translation>Kept in stock</translation>
    </message>
    <message>
        <source>MarketItemEditDlg</source>
        <translation>Edit article</translation>
    </message>
    <message>
        <source>Next article</source>
        <translation>Next article</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Previous article</source>
        <translation>Previous article</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Sub Title</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>You can define option list for yours articles like color/size choice</source>
        <translation>You can set a list of options for your articles, such as color or size</translation>
    </message>
</context>
<context>
    <name>MarketListViewItem</name>
    <message>
        <source>Untitled Item</source>
        <translation>Untitled item</translation>
    </message>
</context>
<context>
    <name>MarketStockDialog</name>
    <message>
        <source>Enter a search keyword to filter the items...</source>
        <translation>Type a keyword to filter the items...</translation>
    </message>
    <message>
        <source>Market item filtering</source>
        <translation>Article filter</translation>
    </message>
    <message>
        <source>Stock Manager</source>
        <translation>Stock manager</translation>
    </message>
</context>
<context>
    <name>MarketStockHeaderView</name>
    <message>
        <source>Check/Uncheck products</source>
        <translation>Check/uncheck products</translation>
    </message>
</context>
<context>
    <name>MarketTemplateText</name>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read.</source>
        <translation>The file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Your code was left unchanged; check the program&apos;s installation.</source>
        <translation>Your code was left unchanged; check the program&apos;s installation.</translation>
    </message>
</context>
<context>
    <name>MessageTranslatorDialog</name>
    <message>
        <source>Add language...</source>
        <translation>Add a language...</translation>
    </message>
    <message>
        <source>Choose a language</source>
        <translation>Choose a language</translation>
    </message>
    <message>
        <source>Find a message</source>
        <translation>Find a message</translation>
    </message>
    <message>
        <source>Open localization folder</source>
        <translation>Open the translations folder</translation>
    </message>
    <message>
        <source>Reset original message</source>
        <translation>Restore the original message</translation>
    </message>
</context>
<context>
    <name>MiniHttpServer</name>
    <message>
        <source>preview folder %1 does not exist</source>
        <translation>The preview folder %1 does not exist</translation>
    </message>
    <message>
        <source>preview server could not start on ports %1–%2</source>
        <translation>The preview server could not start on ports %1–%2</translation>
    </message>
</context>
<context>
    <name>MultiLanguagesTransfertDlg</name>
    <message>
        <source>%1 words:&lt;br&gt;%2</source>
        <translation>%1 words:&lt;br&gt;%2</translation>
    </message>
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
    <name>NewUserDlg</name>
    <message>
        <source>Connexion name already exists !</source>
        <translation>This connection name already exists.</translation>
    </message>
    <message>
        <source>name is not valid</source>
        <translation>The name is not valid</translation>
    </message>
    <message>
        <source>The name names a folder: it takes letters, digits and the signs _ - . @ | only. A space becomes _.</source>
        <translation>The name names a folder: it takes letters, digits and the signs _ - . @ | only. A space becomes _.</translation>
    </message>
</context>
<context>
    <name>NewUserDlgClass</name>
    <message>
        <source>Type user name below</source>
        <translation>Type the user name below</translation>
    </message>
    <message>
        <source>title : New user creation</source>
        <translation>New user</translation>
    </message>
</context>
<context>
    <name>PSBackOfficeUrlDialog</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>This is your back office url that you can copy and share with your teamates.</source>
        <translation>This is your back office address, which you can copy and share with your team.</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>Address</translation>
    </message>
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
    <name>PSBaseBlockingThread</name>
    <message>
        <source>&lt;a href=&quot;connection_test&quot;&gt;Test the connection&lt;/a&gt; to check the server&apos;s identity and trust it.</source>
        <translation>&lt;a href=&quot;connection_test&quot;&gt;Test the connection&lt;/a&gt; to check the server&apos;s identity and trust it.</translation>
    </message>
    <message>
        <source>Aborted by user.</source>
        <translation>Stopped by the user.</translation>
    </message>
    <message>
        <source>Can not run the remote task of %1</source>
        <translation>The remote task of %1 cannot be run</translation>
    </message>
    <message>
        <source>Can&apos;t open file for writing: %1</source>
        <translation>The file cannot be opened for writing: %1</translation>
    </message>
    <message>
        <source>Can&apos;t unzip file &apos;%1&apos; into &apos;%2&apos;</source>
        <translation>&apos;%1&apos; cannot be unzipped into &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Can&apos;t unzip file &apos;%1&apos; into &apos;%2&apos; (A folder already exists in &apos;%3&apos; and can&apos;t be deleted)</source>
        <translation>&apos;%1&apos; cannot be unzipped into &apos;%2&apos; (a folder already exists in &apos;%3&apos; and cannot be deleted)</translation>
    </message>
    <message>
        <source>Can&apos;t write in file: %1</source>
        <translation>The file %1 cannot be written</translation>
    </message>
    <message>
        <source>Checking Installation</source>
        <translation>Checking the installation</translation>
    </message>
    <message>
        <source>Cleaning Up</source>
        <translation>Cleaning up</translation>
    </message>
    <message>
        <source>Downloading New-Marketwell</source>
        <translation>Downloading New-Marketwell</translation>
    </message>
    <message>
        <source>Executing Autotests</source>
        <translation>Running the self-tests</translation>
    </message>
    <message>
        <source>Executing Installer</source>
        <translation>Running the installer</translation>
    </message>
    <message>
        <source>Executing Uninstaller</source>
        <translation>Running the uninstaller</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>IDLE</translation>
    </message>
    <message>
        <source>Installing Extensions</source>
        <translation>Installing extensions</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Refused to remove %1</source>
        <translation>Refused to remove %1</translation>
    </message>
    <message>
        <source>Uncompressing New-Marketwell</source>
        <translation>Unzipping New-Marketwell</translation>
    </message>
    <message>
        <source>Uploading Autotests</source>
        <translation>Uploading the self-tests</translation>
    </message>
    <message>
        <source>Uploading Installer</source>
        <translation>Uploading the installer</translation>
    </message>
</context>
<context>
    <name>PSCacheCleanerWidget</name>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>You can refresh all the New-Marketwell components by clicking the &apos;Update&apos; button below. This can be useful to reload categories and products properties.</source>
        <translation>Click &quot;Reload&quot; below to refresh every New-Marketwell component, for example to reload categories and products.</translation>
    </message>
</context>
<context>
    <name>PSCustomizationDialog</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Cart</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>You can customize the rendering of each New-Marketwell component from here.
Just select the tab component to customize and validate. It&apos;s as easy like that!</source>
        <translation>You can customize how each New-Marketwell component looks here.
Choose the component&apos;s tab, make your changes and confirm.</translation>
    </message>
</context>
<context>
    <name>PSCustomizationPageProduct</name>
    <message>
        <source>Current layout</source>
        <translation>Current layout</translation>
    </message>
</context>
<context>
    <name>PSExposablePropertyGroupListModel</name>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>PSImporter</name>
    <message>
        <source>%1: An error occur while generating the files to upload.</source>
        <translation>%1: an error occurred while generating the files to upload.</translation>
    </message>
    <message>
        <source>Discovering installations...</source>
        <translation>Looking for installations...</translation>
    </message>
    <message>
        <source>Importing shop...</source>
        <translation>Importing the shop...</translation>
    </message>
    <message>
        <source>No importable version of prestashop has been discovered.</source>
        <translation>No PrestaShop version that can be imported was found.</translation>
    </message>
    <message>
        <source>The domain or the url you provided has not been found.
Please check your internet address.</source>
        <translation>The domain or address you gave was not found.
Please check your internet address.</translation>
    </message>
    <message>
        <source>Unknown mode to handle</source>
        <translation>Unknown mode</translation>
    </message>
    <message>
        <source>Uploading importer...</source>
        <translation>Uploading the importer...</translation>
    </message>
</context>
<context>
    <name>PSImporterWidget</name>
    <message>
        <source>Click the discover button to detect the installed shops on your web hosting.</source>
        <translation>Click &quot;Discover&quot; to find the shops installed on your web hosting.</translation>
    </message>
    <message>
        <source>Click the install button after selecting the version to import</source>
        <translation>Choose the version to import, then click &quot;Install&quot;</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Discover</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>The installer form is missing.</source>
        <translation>The installer form is missing.</translation>
    </message>
</context>
<context>
    <name>PSInstaller</name>
    <message>
        <source>Aborted by user.</source>
        <translation>Stopped by the user.</translation>
    </message>
    <message>
        <source>An error occur while generating the files to upload.</source>
        <translation>An error occurred while generating the files to upload.</translation>
    </message>
    <message>
        <source>Can&apos;t create New-Marketwell folder.</source>
        <translation>The New-Marketwell folder cannot be created.</translation>
    </message>
    <message>
        <source>Can&apos;t remove New-Marketwell file.</source>
        <translation>The New-Marketwell file cannot be removed.</translation>
    </message>
    <message>
        <source>Downloading New-Marketwell...</source>
        <translation>Downloading New-Marketwell...</translation>
    </message>
    <message>
        <source>Executing autotests...</source>
        <translation>Running the self-tests...</translation>
    </message>
    <message>
        <source>Executing cleanup...</source>
        <translation>Cleaning up...</translation>
    </message>
    <message>
        <source>Installing New-Marketwell...</source>
        <translation>Installing New-Marketwell...</translation>
    </message>
    <message>
        <source>Installing extensions...</source>
        <translation>Installing extensions...</translation>
    </message>
    <message>
        <source>No stopped installation left anything to remove.</source>
        <translation>No stopped installation left anything to remove.</translation>
    </message>
    <message>
        <source>Removing what the stopped installation left...</source>
        <translation>Removing what the stopped installation left...</translation>
    </message>
    <message>
        <source>The api of shop &apos;%1&apos; was installed correctly.</source>
        <translation>The API of the shop &apos;%1&apos; was installed.</translation>
    </message>
    <message>
        <source>The server did not name the installed shop.</source>
        <translation>The server did not name the installed shop.</translation>
    </message>
    <message>
        <source>The shop &apos;%1&apos; was installed correctly.</source>
        <translation>The shop &apos;%1&apos; was installed.</translation>
    </message>
    <message>
        <source>The shop &apos;%1&apos; was uninstalled correctly.</source>
        <translation>The shop &apos;%1&apos; was uninstalled.</translation>
    </message>
    <message>
        <source>The shop archive could not be downloaded: %1</source>
        <translation>The shop archive could not be downloaded: %1</translation>
    </message>
    <message>
        <source>The shop archive is damaged or not genuine.</source>
        <translation>The shop archive is damaged or not genuine.</translation>
    </message>
    <message>
        <source>The shop installer was given no task: install a shop, update its interface or uninstall it.</source>
        <translation>The shop installer was given no task: install a shop, update its interface or uninstall it.</translation>
    </message>
    <message>
        <source>The web installer address does not belong to your web space.</source>
        <translation>The web installer address does not belong to your web space.</translation>
    </message>
    <message>
        <source>Uncompressing New-Marketwell...</source>
        <translation>Unzipping New-Marketwell...</translation>
    </message>
    <message>
        <source>Uninstalling current install...</source>
        <translation>Uninstalling...</translation>
    </message>
    <message>
        <source>Unzip too long for the server. Try local file unzipping</source>
        <translation>Unzipping takes too long for the server. Try unzipping locally.</translation>
    </message>
    <message>
        <source>Uploading autotests...</source>
        <translation>Uploading the self-tests...</translation>
    </message>
    <message>
        <source>Uploading installer...</source>
        <translation>Uploading the installer...</translation>
    </message>
    <message>
        <source>What the stopped installation left was removed.</source>
        <translation>What the stopped installation left was removed.</translation>
    </message>
    <message>
        <source>This copy of the program comes without a shop version it can install (no verified archive of version %1): the shop cannot be installed from the program. A shop already installed on your server can still be used.</source>
        <translation>This copy of the program comes without a shop version it can install (no verified archive of version %1): the shop cannot be installed from the program. A shop already installed on your server can still be used.</translation>
    </message>
</context>
<context>
    <name>PSInstallerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot; &quot;&gt;install options information&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot; &quot;&gt;Installation options&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A previous upload was started but not finished, do you want to resume the upload ?</source>
        <translation>A previous upload did not finish. Do you want to resume it?</translation>
    </message>
    <message>
        <source>Admin email:</source>
        <translation>Administrator email:</translation>
    </message>
    <message>
        <source>Admin password:</source>
        <translation>Administrator password:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>All write (0777/0666)</source>
        <translation>Everyone can write (0777/0666)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Engine:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>Force unzipped prestashop upload</source>
        <translation>Upload the shop uncompressed</translation>
    </message>
    <message>
        <source>Global progression - %p%</source>
        <translation>Overall progress - %p%</translation>
    </message>
    <message>
        <source>Group write (0775/0664)</source>
        <translation>Group can write (0775/0664)</translation>
    </message>
    <message>
        <source>InnoDB</source>
        <translation>InnoDB</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>MyISAM</source>
        <translation>MyISAM</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Optional (%2 - %3): %1</source>
        <translation>Optional (%2 - %3): %1</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permissions:</translation>
    </message>
    <message>
        <source>Please fill the admin first name..</source>
        <translation>Please fill in the administrator&apos;s first name.</translation>
    </message>
    <message>
        <source>Please fill the admin last name.</source>
        <translation>Please fill in the administrator&apos;s last name.</translation>
    </message>
    <message>
        <source>Required (%2 - %3): %1</source>
        <translation>Required (%2 - %3): %1</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Shop activity:</source>
        <translation>Shop activity:</translation>
    </message>
    <message>
        <source>Shop link</source>
        <translation>Shop link</translation>
    </message>
    <message>
        <source>Shop name:</source>
        <translation>Shop name:</translation>
    </message>
    <message>
        <source>Tables prefix:</source>
        <translation>Table prefix:</translation>
    </message>
    <message>
        <source>Test connection settings...</source>
        <translation>Testing the connection settings...</translation>
    </message>
    <message>
        <source>The activity of your shop is mandatory, please fill it.</source>
        <translation>The activity of your shop is required; please fill it in.</translation>
    </message>
    <message>
        <source>The installation can&apos;t start, it may be a problem with the php session on your server.</source>
        <translation>The installation cannot start; the PHP session on your server may be at fault.</translation>
    </message>
    <message>
        <source>The installation stopped half-way: &lt;a href=&quot;resume&quot;&gt;resume it&lt;/a&gt; or &lt;a href=&quot;remove&quot;&gt;remove what it left&lt;/a&gt;.</source>
        <translation>The installation stopped half-way: &lt;a href=&quot;resume&quot;&gt;resume it&lt;/a&gt; or &lt;a href=&quot;remove&quot;&gt;remove what it left&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The name of your shop is mandatory, please fill it.</source>
        <translation>The name of your shop is required; please fill it in.</translation>
    </message>
    <message>
        <source>The shop was installed but the site could not be saved: %1</source>
        <translation>The shop was installed but the site could not be saved: %1</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Transferring %1 - %p%</source>
        <translation>Transferring %1 - %p%</translation>
    </message>
    <message>
        <source>User write (0755/0644)</source>
        <translation>Owner can write (0755/0644)</translation>
    </message>
    <message>
        <source>Welcome to the Prestashop installer.</source>
        <translation>Welcome to the PrestaShop installer.</translation>
    </message>
    <message>
        <source>You can modify your email by clicking this link</source>
        <translation>Click this link to change your email</translation>
    </message>
    <message>
        <source>You can modify your password by clicking this link</source>
        <translation>Click this link to change your password</translation>
    </message>
    <message>
        <source>Your admin email is not valid, please fill it.</source>
        <translation>The administrator email is not valid; please correct it.</translation>
    </message>
    <message>
        <source>Your admin password is not valid (password need 8 characters minimum), please fix it.</source>
        <translation>The administrator password is not valid (at least 8 characters); please correct it.</translation>
    </message>
    <message>
        <source>Your server is in safe mode and this is not compatible with the shop installer.
Please contact your hoster to disable this mode.</source>
        <translation>Your server runs in safe mode, which prevents the shop installation.
Ask your host to turn this mode off.</translation>
    </message>
    <message>
        <source>false</source>
        <translation>false</translation>
    </message>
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
    <message>
        <source>true</source>
        <translation>true</translation>
    </message>
</context>
<context>
    <name>PSManagerDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Are you sure you want to force a reinstallation ?
This will lead to all your current shop being resetted.</source>
        <translation>Do you really want to force a reinstallation?
Your whole current shop will be reset.</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall the shop?</source>
        <translation>Do you really want to uninstall the shop?</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Choose a specific home page for your shop</source>
        <translation>Choose a home page for your shop</translation>
    </message>
    <message>
        <source>Choose the images CSV file to import</source>
        <translation>Choose the CSV file of images to import</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Edit shop link</source>
        <translation>Edit the shop link</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>If you just imported your old marketwell products without images, you can here import the associated images by clicking the next button.</source>
        <translation>If you just imported your older Marketwell products without images, click &quot;Next&quot; to import their images.</translation>
    </message>
    <message>
        <source>Import existing PrestaShop installation</source>
        <translation>Import an existing PrestaShop installation</translation>
    </message>
    <message>
        <source>Import images</source>
        <translation>Import images</translation>
    </message>
    <message>
        <source>Import images from  old marketwell</source>
        <translation>Import images from the older Marketwell</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Install a fresh version of your shop</source>
        <translation>Install a fresh version of your shop</translation>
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
        <source>Instruction for Reinstall the Velloria New-Marketwell module</source>
        <translation>Reinstalls the Velloria New-Marketwell module on your shop, over the one installed. Your products, orders and settings are kept.</translation>
    </message>
    <message>
        <source>Reinstall the Velloria New-Marketwell module</source>
        <translation>Reinstall Velloria&apos;s New-Marketwell module</translation>
    </message>
    <message>
        <source>The file can&apos;t be opened, import canceled.</source>
        <translation>The file cannot be opened; the import was cancelled.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>The settings could not be saved: %1</translation>
    </message>
    <message>
        <source>The site could not be saved.</source>
        <translation>The site could not be saved.</translation>
    </message>
    <message>
        <source>Uninstall current install</source>
        <translation>Uninstall the current installation</translation>
    </message>
    <message>
        <source>Uninstall the current installation</source>
        <translation>Uninstall the current installation</translation>
    </message>
    <message>
        <source>Your Shop</source>
        <translation>Your shop</translation>
    </message>
    <message>
        <source>uninstall current install description</source>
        <translation>Removes the current shop from your web space, with its files and its database tables. This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>PSNotification</name>
    <message>
        <source>A shop api upgrade (%1) is available for your shop (%2/%3)</source>
        <translation>An API upgrade (%1) is available for your shop (%2/%3)</translation>
    </message>
    <message>
        <source>A shop upgrade (%1) is available for your shop (%2)</source>
        <translation>An upgrade (%1) is available for your shop (%2)</translation>
    </message>
    <message>
        <source>Api upgrade available</source>
        <translation>API upgrade available</translation>
    </message>
    <message>
        <source>Shop upgrade available</source>
        <translation>Shop upgrade available</translation>
    </message>
</context>
<context>
    <name>PSStateManager</name>
    <message>
        <source>No valid project found</source>
        <translation>No valid site found</translation>
    </message>
</context>
<context>
    <name>PSStateManagerWidget</name>
    <message>
        <source>Check again</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Checking installation, please wait...</source>
        <translation>Checking the installation, please wait...</translation>
    </message>
    <message>
        <source>Current installation</source>
        <translation>Current installation</translation>
    </message>
    <message>
        <source>Properties used at the time of the last installation</source>
        <translation>Properties used by the last installation</translation>
    </message>
    <message>
        <source>You can open the backoffice page by clicking here.</source>
        <translation>Click here to open the back office.</translation>
    </message>
    <message>
        <source>Your shop (%1) with api (%2) is already installed and configured.</source>
        <translation>Your shop (%1) with API (%2) is already installed and set up.</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumImageList</name>
    <message>
        <source>The photo %1 of an album cannot be read; the album is published without it.</source>
        <translation>The photo %1 of an album cannot be read; the album is published without it.</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumThumbnailPropertiesDlg</name>
    <message>
        <source>Choose a new format</source>
        <translation>Choose a new format</translation>
    </message>
    <message>
        <source>Rotate anticlockwise</source>
        <translation>Rotate counterclockwise</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotate clockwise</translation>
    </message>
</context>
<context>
    <name>PhotoAlbumThumbnailPropertiesDlgClass</name>
    <message>
        <source>Customize tooltip</source>
        <translation>Customize the tooltip</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Edit the link</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>PhotoAlbumThumbnailPropertiesDlg</source>
        <translation>Thumbnail properties</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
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
        <translation>Blur</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>PickerGradientWidget</name>
    <message>
        <source>Has gradient</source>
        <translation>Gradient</translation>
    </message>
</context>
<context>
    <name>PickerImageWidget</name>
    <message>
        <source>clic here to remove img</source>
        <translation>Click here to remove the image</translation>
    </message>
    <message>
        <source>clic here to select an image</source>
        <translation>Click here to choose an image</translation>
    </message>
</context>
<context>
    <name>PrestaShopBrandModel</name>
    <message>
        <source>No brands available.</source>
        <translation>No brands available.</translation>
    </message>
</context>
<context>
    <name>PrestaShopCategoryModel</name>
    <message>
        <source>No categories available.</source>
        <translation>No categories available.</translation>
    </message>
</context>
<context>
    <name>PrestaShopCustomizationInspector</name>
    <message>
        <source>Edit properties</source>
        <translation>Edit properties</translation>
    </message>
    <message>
        <source>New-Marketwell components customization</source>
        <translation>New-Marketwell components customization</translation>
    </message>
    <message>
        <source>PrestaShopCustomizationInspector</source>
        <translation>Shop customization</translation>
    </message>
    <message>
        <source>You can customize the rendering of the New-Marketwell components. Just click the &apos;Edit properties&apos; button to configure that.</source>
        <translation>You can customize how the New-Marketwell components look: click &quot;Edit properties&quot;.</translation>
    </message>
</context>
<context>
    <name>PrestaShopImagesImportDialog</name>
    <message>
        <source>%1 products images have been imported.</source>
        <translation>The images of %1 products were imported.</translation>
    </message>
    <message>
        <source>An error occurs while importing the images: %1</source>
        <translation>An error occurred while importing the images: %1</translation>
    </message>
    <message>
        <source>The import was cancelled by the user.</source>
        <translation>The import was cancelled by the user.</translation>
    </message>
    <message>
        <source>The import was done successfully.</source>
        <translation>The import is done.</translation>
    </message>
    <message>
        <source>Your images are being imported, please wait...</source>
        <translation>Your images are being imported, please wait...</translation>
    </message>
    <message>
        <source>no request was sent</source>
        <translation>No request was sent</translation>
    </message>
    <message>
        <source>the shop is not available</source>
        <translation>The shop is not available</translation>
    </message>
    <message>
        <source>unexpected reply #%1</source>
        <translation>Unexpected reply #%1</translation>
    </message>
</context>
<context>
    <name>PrestaShopNetworkManager</name>
    <message>
        <source>Click here to open the debug view.</source>
        <translation>Click here to open the debug view.</translation>
    </message>
    <message>
        <source>Empty data.</source>
        <translation>No data.</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Invalid data.</translation>
    </message>
    <message>
        <source>The shop&apos;s reply is larger than %1 MB: it was abandoned.</source>
        <translation>The shop&apos;s reply is larger than %1 MB: it was abandoned.</translation>
    </message>
    <message>
        <source>The shop&apos;s address is not known: set your publishing parameters (menu File -&gt; Publishing parameters).</source>
        <translation>The shop&apos;s address is not known: set your publishing settings (File &gt; Modify the publishing information).</translation>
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
        <translation>Add to cart</translation>
    </message>
    <message>
        <source>Cart: (empty)</source>
        <translation>Cart: (empty)</translation>
    </message>
    <message>
        <source>Currencies: -</source>
        <translation>Currencies: -</translation>
    </message>
    <message>
        <source>Ipod Nano #%1</source>
        <translation>iPod Nano #%1</translation>
    </message>
    <message>
        <source>Log-In</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
</context>
<context>
    <name>PrestaShopProductModel</name>
    <message>
        <source>Product #%1</source>
        <translation>Product #%1</translation>
    </message>
</context>
<context>
    <name>PrestaShopSearchDialog</name>
    <message>
        <source>%1 product(s) to import.</source>
        <translation>%1 product(s) to import.</translation>
    </message>
    <message>
        <source>Add selection and close</source>
        <translation>Add the selection and close</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>New-Marketwell products search</source>
        <translation>New-Marketwell product search</translation>
    </message>
    <message>
        <source>Page #%1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Select one or more products to add to your component. Selection is persistent across page change meaning the selection will not be lost when changing pages or doing a new search.</source>
        <translation>Select one or more products to add to the component. The selection is kept when you change pages or search again.</translation>
    </message>
    <message>
        <source>Type some text to filter the list</source>
        <translation>Type some text to filter the list</translation>
    </message>
</context>
<context>
    <name>PrestaShopSynchronizer</name>
    <message>
        <source>An employee with this email was not found</source>
        <translation>No employee has this email address</translation>
    </message>
    <message>
        <source>An error occurs while updating the employee password</source>
        <translation>An error occurred while updating the employee&apos;s password</translation>
    </message>
    <message>
        <source>The parameter &apos;email&apos; is not valid</source>
        <translation>The parameter &quot;email&quot; is not valid</translation>
    </message>
    <message>
        <source>The parameters &apos;password&apos; is not valid</source>
        <translation>The parameter &quot;password&quot; is not valid</translation>
    </message>
</context>
<context>
    <name>PrestashopResources</name>
    <message>
        <source>Allow the PHP fopen() function on your server</source>
        <translation>Allow the PHP fopen() function on your server</translation>
    </message>
    <message>
        <source>An installation for this version already exists</source>
        <translation>An installation of this version already exists</translation>
    </message>
    <message>
        <source>At least one table with same prefix was already found, please change your prefix or drop your database</source>
        <translation>At least one table with the same prefix already exists: change the prefix or empty your database</translation>
    </message>
    <message>
        <source>Cannot convert database data to utf-8</source>
        <translation>The database data cannot be converted to UTF-8</translation>
    </message>
    <message>
        <source>Configure your server to allow file uploads</source>
        <translation>Set up your server to allow file uploads</translation>
    </message>
    <message>
        <source>Configure your server to allow the creation of directories and files with write permissions</source>
        <translation>Set up your server to allow creating writable folders and files</translation>
    </message>
    <message>
        <source>Connection to MySQL server succeeded, but database not found</source>
        <translation>Connected to the MySQL server, but the database was not found</translation>
    </message>
    <message>
        <source>Database Server is not found. Please verify the login, password and server fields</source>
        <translation>The database server was not found. Check the login, password and server</translation>
    </message>
    <message>
        <source>Enable GZIP compression on your server</source>
        <translation>Enable GZIP compression on your server</translation>
    </message>
    <message>
        <source>Enable the GD library on your server</source>
        <translation>Enable the GD library on your server</translation>
    </message>
    <message>
        <source>Enable the MySQL support on your server</source>
        <translation>Enable MySQL on your server</translation>
    </message>
    <message>
        <source>Engine innoDB is not supported by your MySQL server, please use MyISAM</source>
        <translation>The InnoDB engine is not supported by your MySQL server: use MyISAM</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Magicquotes are enabled, they should not</source>
        <translation>Magic quotes are on; they should be off</translation>
    </message>
    <message>
        <source>Server name is not valid</source>
        <translation>The server name is not valid</translation>
    </message>
    <message>
        <source>Set PHP &quot;register_global&quot; option to &quot;Off&quot;</source>
        <translation>Set the PHP option &quot;register_globals&quot; to &quot;Off&quot;</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;cache&quot; folder</source>
        <translation>Make the &quot;cache&quot; folder writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;config&quot; folder</source>
        <translation>Make the &quot;config&quot; folder writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;download&quot; folder and subfolders, recursively</source>
        <translation>Make the &quot;download&quot; folder and its subfolders writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;img&quot; folder and subfolders, recursively</source>
        <translation>Make the &quot;img&quot; folder and its subfolders writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;log&quot; folder</source>
        <translation>Make the &quot;log&quot; folder writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;mails&quot; folder and subfolders, recursively</source>
        <translation>Make the &quot;mails&quot; folder and its subfolders writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;modules&quot; folder and subfolders, recursively</source>
        <translation>Make the &quot;modules&quot; folder and its subfolders writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;sitemap.xml&quot; file</source>
        <translation>Make the &quot;sitemap.xml&quot; file writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;themes/default/lang/&quot; folder and subfolders, recursively</source>
        <translation>Make the &quot;themes/default/lang/&quot; folder and its subfolders writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;translations&quot; folder and subfolders, recursively</source>
        <translation>Make the &quot;translations&quot; folder and its subfolders writable</translation>
    </message>
    <message>
        <source>Set write permissions for &quot;upload&quot; folder and subfolders, recursively</source>
        <translation>Make the &quot;upload&quot; folder and its subfolders writable</translation>
    </message>
    <message>
        <source>Tables prefix is invalid</source>
        <translation>The table prefix is not valid</translation>
    </message>
    <message>
        <source>The safe mode is activated and is incompatible with the installer</source>
        <translation>Safe mode is on and prevents the installation</translation>
    </message>
    <message>
        <source>The server is not able to unzip contents</source>
        <translation>The server cannot unzip files</translation>
    </message>
    <message>
        <source>The server is not capable of downloading files</source>
        <translation>The server cannot download files</translation>
    </message>
    <message>
        <source>Update your PHP version</source>
        <translation>Update your PHP version</translation>
    </message>
    <message>
        <source>Wrong engine chosen for MySQL</source>
        <translation>Wrong MySQL engine chosen</translation>
    </message>
    <message>
        <source>You must enter a database login</source>
        <translation>Enter a database login</translation>
    </message>
    <message>
        <source>You must enter a database name</source>
        <translation>Enter a database name</translation>
    </message>
    <message>
        <source>Your email is not valid</source>
        <translation>Your email is not valid</translation>
    </message>
    <message>
        <source>mcrypt library is not available</source>
        <translation>The mcrypt library is not available</translation>
    </message>
</context>
<context>
    <name>ProductExportDialog</name>
    <message>
        <source>Choose a directory for the csv files to create</source>
        <translation>Choose a folder for the CSV files to create</translation>
    </message>
    <message>
        <source>Enter a search keyword to filter the items...</source>
        <translation>Type a keyword to filter the items...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Insert images links in the products/combinations CSV files.</source>
        <translation>Insert the image links into the CSV files of products and combinations.</translation>
    </message>
    <message>
        <source>Market item filtering</source>
        <translation>Article filter</translation>
    </message>
    <message>
        <source>Products exporter</source>
        <translation>Product export</translation>
    </message>
    <message>
        <source>There was an error while creating the csv files: %1</source>
        <translation>An error occurred while creating the CSV files: %1</translation>
    </message>
    <message>
        <source>Welcome to the Velloria products exporter.
You can export the products you want by checking them.
If you want to export declinations then just check the box for it at the bottom.
Once all is correct just press the &apos;Export&apos; button to process the export.</source>
        <translation>Welcome to Velloria&apos;s product export.
Check the products you want to export.
To export their combinations too, check the box at the bottom.
Then click &quot;Export&quot;.</translation>
    </message>
    <message>
        <source>You can choose here to integrate the images in the CSV files or not. If you don&apos;t integrate them then a new file will be created that you can use for images import from the shop management. -- tooltip</source>
        <translation>You can put the images into the CSV files or not. If not, a separate file is made for importing the images from the shop management.</translation>
    </message>
    <message>
        <source>You can not export empty list, pleaase check one or more products.</source>
        <translation>An empty list cannot be exported: check one or more products.</translation>
    </message>
    <message>
        <source>You can write here the name of the category in which you want your products to be imported.</source>
        <translation>Type the name of the category to import your products into.</translation>
    </message>
</context>
<context>
    <name>ProgressiveValuesEditor</name>
    <message>
        <source>Add a new value...</source>
        <translation>Add a value...</translation>
    </message>
    <message>
        <source>An entry with the same value already exists.</source>
        <translation>An entry with the same value already exists.</translation>
    </message>
    <message>
        <source>Edit the current value...</source>
        <translation>Edit the value...</translation>
    </message>
    <message>
        <source>Information...</source>
        <translation>Information...</translation>
    </message>
    <message>
        <source>Please use another value entry.</source>
        <translation>Please enter another value.</translation>
    </message>
    <message>
        <source>Remove the current value...</source>
        <translation>Remove the value...</translation>
    </message>
</context>
<context>
    <name>ProjectFileResources</name>
    <message>
        <source>Resource file %1 left out: the site generates it</source>
        <translation>Resource file %1 left out: the site generates it</translation>
    </message>
</context>
<context>
    <name>ProjectGeneration</name>
    <message>
        <source>%1 and %2 both write %3: the later one is kept</source>
        <translation>%1 and %2 both write %3: the later one is kept</translation>
    </message>
    <message>
        <source>Build modified element of website...</source>
        <translation>Generating the changed elements of the site...</translation>
    </message>
    <message>
        <source>Can&apos;t read page %1</source>
        <translation>The page %1 cannot be read</translation>
    </message>
    <message>
        <source>Can&apos;t update site screenshot (error copy)</source>
        <translation>The site&apos;s screenshot cannot be updated (copy error)</translation>
    </message>
    <message>
        <source>File name refused, it would leave the site folder: %1</source>
        <translation>File name refused: it would leave the site folder: %1</translation>
    </message>
    <message>
        <source>Obsolete files are kept: %1 is not a generation folder</source>
        <translation>Obsolete files are kept: %1 is not a generation folder</translation>
    </message>
    <message>
        <source>Site screenshot updated !</source>
        <translation>Site screenshot updated.</translation>
    </message>
    <message>
        <source>Web site %1 files + %2 images (size=%3)</source>
        <translation>Web site: %1 files + %2 images (size = %3)</translation>
    </message>
    <message>
        <source>error building %1</source>
        <translation>Error generating %1</translation>
    </message>
    <message>
        <source>general_info_build_images</source>
        <translation>Generating images</translation>
    </message>
    <message>
        <source>general_info_build_pages</source>
        <translation>Generating pages</translation>
    </message>
    <message>
        <source>generation_resource %1</source>
        <translation>Generating the resource %1</translation>
    </message>
    <message>
        <source>Page %1 shows the picture &quot;%2&quot; without a published name</source>
        <translation>Page %1 shows the picture &quot;%2&quot; without a published name</translation>
    </message>
    <message>
        <source>Page %1 shows the picture &quot;%2&quot;, which cannot be read</source>
        <translation>Page %1 shows the picture &quot;%2&quot;, which cannot be read</translation>
    </message>
    <message>
        <source>Page %1 shows the picture &quot;%2&quot;, which is no file of the site&apos;s image folder</source>
        <translation>Page %1 shows the picture &quot;%2&quot;, which is no file of the site&apos;s image folder</translation>
    </message>
</context>
<context>
    <name>ProjectLoaderDialog</name>
    <message>
        <source>Loading in progress...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>ProjectLoaderThread</name>
    <message>
        <source>Load page %1 of %2</source>
        <translation>Loading page %1 of %2</translation>
    </message>
    <message>
        <source>Refresh project</source>
        <translation>Refresh the site</translation>
    </message>
    <message>
        <source>Update references of project</source>
        <translation>Update the site&apos;s references</translation>
    </message>
</context>
<context>
    <name>ProjectsModelDelegate</name>
    <message>
        <source>Created: %1%2Modified: %3</source>
        <translation>Created: %1%2Modified: %3</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsDatabase</name>
    <message>
        <source>Manage your Web space database.</source>
        <translation>Manage the database of your web space.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>SQL Database :</source>
        <translation>SQL database:</translation>
    </message>
    <message>
        <source>SQL Driver :</source>
        <translation>SQL driver:</translation>
    </message>
    <message>
        <source>SQL Host :</source>
        <translation>SQL host:</translation>
    </message>
    <message>
        <source>SQL Login :</source>
        <translation>SQL login:</translation>
    </message>
    <message>
        <source>SQL Password :</source>
        <translation>SQL password:</translation>
    </message>
    <message>
        <source>Test SQL connexion</source>
        <translation>Test the SQL connection</translation>
    </message>
    <message>
        <source>The database aviability on some providers allow to benefits advanced services (Blogs, etc.)</source>
        <translation>A database, offered by some hosts, enables advanced services (blogs, etc.)</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsEmail</name>
    <message>
        <source>Add a new variable</source>
        <translation>Add a new variable</translation>
    </message>
    <message>
        <source>Additional mail header</source>
        <translation>Additional mail header</translation>
    </message>
    <message>
        <source>Are you sure you want set defaut email parameters ?</source>
        <translation>Do you really want to restore the default mail settings?</translation>
    </message>
    <message>
        <source>Default email adress</source>
        <translation>Default email address</translation>
    </message>
    <message>
        <source>Disable php mail warning</source>
        <translation>Do not warn about PHP&apos;s mail function</translation>
    </message>
    <message>
        <source>Manage your Web mail properties.</source>
        <translation>Manage the mail settings of your web space.</translation>
    </message>
    <message>
        <source>New_variable_%1</source>
        <translation>New_variable_%1</translation>
    </message>
    <message>
        <source>Remove the variable</source>
        <translation>Remove the variable</translation>
    </message>
    <message>
        <source>Set default mail parameters</source>
        <translation>Default mail settings</translation>
    </message>
    <message>
        <source>The default email address is not valid.</source>
        <translation>The default email address is not valid.</translation>
    </message>
    <message>
        <source>The mail function on your hoster may have some restriction.
You can customize php &quot;header&quot; of the mail function by adding some headers variables</source>
        <translation>Your host&apos;s mail function may have restrictions.
You can add headers to PHP&apos;s mail function.</translation>
    </message>
    <message>
        <source>The mail settings can&apos;t hold line breaks.</source>
        <translation>The mail settings cannot hold line breaks.</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsFolder</name>
    <message>
        <source>Define here adress of your site by typing subfolder name</source>
        <translation>Type the name of the subfolder that makes the address of your site</translation>
    </message>
    <message>
        <source>Enable subfolders / multisite</source>
        <translation>Enable subfolders / several sites</translation>
    </message>
    <message>
        <source>Sub folder name :</source>
        <translation>Subfolder name:</translation>
    </message>
    <message>
        <source>The sequence (x) will be replaced by a number matching your site
This sequence is mandatory if you put more than one website on this web space</source>
        <translation>The sequence (x) is replaced by a number for your site.
It is required when you put more than one site on this web space.</translation>
    </message>
    <message>
        <source>The sub folder name is not valid</source>
        <translation>The subfolder name is not valid</translation>
    </message>
    <message>
        <source>Web site count :</source>
        <translation>Number of sites:</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsGeneral</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de votre adresse email FREE principale</source>
        <translation>Your Free login: type the beginning of your main Free email address</translation>
    </message>
    <message>
        <source>Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse email Wanadoo principale</source>
        <translation>Your Wanadoo login: type your main Wanadoo email address</translation>
    </message>
    <message>
        <source>FTPS Explicit (TLS) (experimental)</source>
        <translation>FTPS explicit (TLS) (experimental)</translation>
    </message>
    <message>
        <source>FTPS Implicit (TLS) (experimental)</source>
        <translation>FTPS implicit (TLS) (experimental)</translation>
    </message>
    <message>
        <source>Host (FTP server) :</source>
        <translation>Host (FTP server):</translation>
    </message>
    <message>
        <source>If you don&apos;t own identifiers, activate a Web space or contact your Web space provider.</source>
        <translation>If you have no login, activate a web space or contact your web space provider.</translation>
    </message>
    <message>
        <source>Imposed Url :</source>
        <translation>Imposed address:</translation>
    </message>
    <message>
        <source>Login :</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passive mode</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Protocol :</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Remote FTP Folder :</source>
        <translation>Remote FTP folder:</translation>
    </message>
    <message>
        <source>Search a remote folder</source>
        <translation>Find a remote folder</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Test the connection</translation>
    </message>
    <message>
        <source>The server presents an unknown identity:
%1
Trust it for this web space?</source>
        <translation>The server presents an unknown identity:
%1
Trust it for this web space?</translation>
    </message>
    <message>
        <source>Write here your personnal informations so you can publish your site in your Web space.</source>
        <translation>Fill in your details here to publish your site on your web space.</translation>
    </message>
    <message>
        <source>Your site will be visible to this Internet address. This address is imposed by your provider.</source>
        <translation>Your site will be visible at this internet address, set by your provider.</translation>
    </message>
    <message>
        <source>adress is not valid, can&apos;t contains %1</source>
        <translation>The address is not valid: it cannot contain %1</translation>
    </message>
    <message>
        <source>arroba is forbidden in login</source>
        <translation>The @ sign is not allowed in the login</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>login is not valid</source>
        <translation>The login is not valid</translation>
    </message>
    <message>
        <source>login is not valid sample=%1</source>
        <translation>The login is not valid, for example: %1</translation>
    </message>
    <message>
        <source>login is not valid, can&apos;t be terminated by %1</source>
        <translation>The login is not valid: it cannot end with %1</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <source>Error copying file %1</source>
        <translation>Error copying the file %1</translation>
    </message>
    <message>
        <source>Error removing file %1</source>
        <translation>Error removing the file %1</translation>
    </message>
    <message>
        <source>Error when publishing</source>
        <translation>Publishing failed</translation>
    </message>
    <message>
        <source>No file transfer is available for this kind of web space (kind %1)</source>
        <translation>No file transfer is available for this kind of web space (kind %1)</translation>
    </message>
    <message>
        <source>No site is open</source>
        <translation>No site is open</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not verified (%1); check it in the publication settings.</source>
        <translation>The server&apos;s identity is not verified (%1); check it in the publishing settings.</translation>
    </message>
    <message>
        <source>These files were not published: their names cannot be used on a web space (a \, a &quot;..&quot;, a drive or a line break). Rename them and publish again: %1</source>
        <translation>These files were not published: their names cannot be used on a web space (a \\, a &quot;..&quot;, a drive or a line break). Rename them and publish again: %1</translation>
    </message>
    <message>
        <source>These files could not be built; the rest of the site is published. Look at the messages above, mend them and publish again: %1</source>
        <translation>These files could not be built; the rest of the site is published. Look at the messages above, mend them and publish again: %1</translation>
    </message>
    <message>
        <source>can&apos;t write publication state %1</source>
        <translation>The publication state %1 cannot be written</translation>
    </message>
    <message>
        <source>keep folder %1 (not empty)</source>
        <translation>Folder %1 kept (not empty)</translation>
    </message>
    <message>
        <source>refused name in the publication state: %1</source>
        <translation>Name refused in the publication state: %1</translation>
    </message>
    <message>
        <source>refused shop folder for %1: %2</source>
        <translation>Shop folder refused for %1: %2</translation>
    </message>
    <message>
        <source>removing the part of an interrupted upload: %1</source>
        <translation>Removing the part of an interrupted upload: %1</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: nothing was published to its folder %2. Check the server&apos;s name and port in the publication settings, and your connection to the Internet.</source>
        <translation>The server %1 cannot be reached: nothing was published to its folder %2. Check the server&apos;s name and port in the publication settings, and your connection to the Internet.</translation>
    </message>
</context>
<context>
    <name>PublishingInformationEdit</name>
    <message>
        <source>The publishing information could not be saved.</source>
        <translation>The publishing information could not be saved.</translation>
    </message>
</context>
<context>
    <name>Q3FileDialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Custom colors</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Select a color</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication::VirtualTreeView</name>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>validation:Field can&apos;t be empty</source>
        <translation>This field cannot be empty</translation>
    </message>
    <message>
        <source>validation:Internet Address not valide</source>
        <translation>The internet address is not valid</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Abort</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>QDirModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create a folder</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore defaults</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>ResourceLineEdit</name>
    <message>
        <source>Click here to choose a resource</source>
        <translation>Click here to choose a resource</translation>
    </message>
</context>
<context>
    <name>ResourcesFilesTreeView</name>
    <message>
        <source>Choose file to refresh</source>
        <translation>Choose the file to refresh</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Refresh current file</source>
        <translation>Refresh the file</translation>
    </message>
    <message>
        <source>can&apos;t refresh %1!</source>
        <translation>%1 cannot be refreshed.</translation>
    </message>
    <message>
        <source>can&apos;t refresh more than 1 file!</source>
        <translation>Only one file can be refreshed at a time.</translation>
    </message>
    <message>
        <source>you have to select 1 file to refresh!</source>
        <translation>Select one file to refresh.</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialog</name>
    <message>
        <source>error can&apos;t retriece save page property!</source>
        <translation>Error: the page&apos;s save properties cannot be read.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Site resources</translation>
    </message>
</context>
<context>
    <name>ResourcesManagerDialogClass</name>
    <message>
        <source>Add files</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Add images</translation>
    </message>
    <message>
        <source>Clean obsolete files</source>
        <translation>Clean obsolete files</translation>
    </message>
    <message>
        <source>Clean obsolete images</source>
        <translation>Clean obsolete images</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Organize your Internet site&apos;s resources by adding or removing files.</source>
        <translation>Organize your site&apos;s resources by adding or removing files.</translation>
    </message>
    <message>
        <source>Organize your Internet site&apos;s resources by adding or removing pictures.</source>
        <translation>Organize your site&apos;s resources by adding or removing pictures.</translation>
    </message>
    <message>
        <source>ResourcesManagerDialog</source>
        <translation>Site resources</translation>
    </message>
    <message>
        <source>The files will be automatically imported in your project.</source>
        <translation>The files will be imported into your site.</translation>
    </message>
    <message>
        <source>The pictures will be automatically imported in your project.</source>
        <translation>The pictures will be imported into your site.</translation>
    </message>
    <message>
        <source>tab:Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tab:files</source>
        <translation>Files</translation>
    </message>
</context>
<context>
    <name>ResourcesPagesTreeView</name>
    <message>
        <source>Add new page</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Add new template</source>
        <translation>New template</translation>
    </message>
    <message>
        <source>Delete the sub elements first.</source>
        <translation>Delete the sub-elements first.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Html file:%1</source>
        <translation>HTML file: %1</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Page name</translation>
    </message>
    <message>
        <source>Select one element only.</source>
        <translation>Select only one element.</translation>
    </message>
    <message>
        <source>Set as website home page</source>
        <translation>Set as the site&apos;s home page</translation>
    </message>
    <message>
        <source>Source file:%1</source>
        <translation>Source file: %1</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>menu show element information</source>
        <translation>Element information</translation>
    </message>
    <message>
        <source>warning_can_remove_folder_one_element_at_time</source>
        <translation>A folder can only be removed one element at a time</translation>
    </message>
    <message>
        <source>warning_cant_remove_folder_because_contains_sub_elements</source>
        <translation>This folder cannot be removed because it holds sub-elements</translation>
    </message>
</context>
<context>
    <name>ResourcesReferenceViewerDialog</name>
    <message>
        <source>General page properties</source>
        <translation>General page properties</translation>
    </message>
    <message>
        <source>General site properties</source>
        <translation>General site properties</translation>
    </message>
    <message>
        <source>Page container title</source>
        <translation>Page frame title</translation>
    </message>
    <message>
        <source>Page footer</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Page template</translation>
    </message>
    <message>
        <source>Resource location</source>
        <translation>Resource location</translation>
    </message>
    <message>
        <source>Size of element</source>
        <translation>Element size</translation>
    </message>
    <message>
        <source>The resource you want to remove is used in your website in the following location
Are you sure you to remove them ?</source>
        <translation>The resource you want to remove is used in these places of your site.
Do you really want to remove it?</translation>
    </message>
    <message>
        <source>Website resources localisation</source>
        <translation>Site resources location</translation>
    </message>
</context>
<context>
    <name>RichTextWidget</name>
    <message>
        <source>Alignment &amp; color</source>
        <translation>Alignment and color</translation>
    </message>
    <message>
        <source>Create hyperlink</source>
        <translation>Create a link</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Hyperlinks can&apos;t be customized with &quot;text as image&quot;</source>
        <translation>Links cannot be styled with &quot;text as image&quot;</translation>
    </message>
    <message>
        <source>Modify hyperlink</source>
        <translation>Modify the link</translation>
    </message>
    <message>
        <source>Police &amp; layout</source>
        <translation>Font and layout</translation>
    </message>
    <message>
        <source>Remove hyperlink</source>
        <translation>Remove the link</translation>
    </message>
    <message>
        <source>Web font style</source>
        <translation>Web font style</translation>
    </message>
    <message>
        <source>tooltip:Create new link</source>
        <translation>Create a link</translation>
    </message>
    <message>
        <source>tooltip:Modify a link</source>
        <translation>Modify a link</translation>
    </message>
    <message>
        <source>tooltip:Remove selected link</source>
        <translation>Remove the selected link</translation>
    </message>
</context>
<context>
    <name>RobotsTxtEditor</name>
    <message>
        <source>Enable robots.txt</source>
        <translation>Enable robots.txt</translation>
    </message>
    <message>
        <source>Extra Robots.txt content</source>
        <translation>Extra robots.txt content</translation>
    </message>
    <message>
        <source>Manage automatically (recommanded)</source>
        <translation>Manage automatically (recommended)</translation>
    </message>
    <message>
        <source>You can let VQ manage some directives
-Common robots.txt header
-Pages ignored by search engine</source>
        <translation>Velloria can manage some directives:
- the common robots.txt header
- the pages search engines ignore</translation>
    </message>
</context>
<context>
    <name>SearchTraductorDialog</name>
    <message>
        <source>Find next</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Find what</translation>
    </message>
</context>
<context>
    <name>SimpleMarketStockItemEditor</name>
    <message>
        <source>Enable stock management</source>
        <translation>Enable stock management</translation>
    </message>
    <message>
        <source>Item state</source>
        <translation>Item state</translation>
    </message>
    <message>
        <source>Item stock</source>
        <translation>Item stock</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the file %1 cannot be created</source>
        <translation>the file %1 cannot be created</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>the folder %1 cannot be written</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>the folder %1 does not exist</translation>
    </message>
</context>
<context>
    <name>SitemapContainer</name>
    <message>
        <source>Can&apos;t update sitemap (error creation)</source>
        <translation>The site map cannot be updated (creation error)</translation>
    </message>
    <message>
        <source>Language code refused for a file name: %1</source>
        <translation>Language code refused for a file name: %1</translation>
    </message>
    <message>
        <source>Site map updated !</source>
        <translation>Site map updated.</translation>
    </message>
</context>
<context>
    <name>TabTaxes</name>
    <message>
        <source>Customize taxes per countries</source>
        <translation>Taxes per country</translation>
    </message>
    <message>
        <source>Default Taxe</source>
        <translation>Default tax</translation>
    </message>
    <message>
        <source>Edit Taxe</source>
        <translation>Edit tax</translation>
    </message>
    <message>
        <source>Extra taxe</source>
        <translation>Extra tax</translation>
    </message>
    <message>
        <source>Included taxe</source>
        <translation>Tax included</translation>
    </message>
    <message>
        <source>Manage tax</source>
        <translation>Manage tax</translation>
    </message>
    <message>
        <source>No taxe</source>
        <translation>No tax</translation>
    </message>
</context>
<context>
    <name>TemplatePageBgPropertiesWidgetClass</name>
    <message>
        <source>Force the height of the working space (moving elements area)</source>
        <translation>Set the height of the work area (where elements move)</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>Save file?</source>
        <translation>Save the file?</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>The file could not be saved.</translation>
    </message>
</context>
<context>
    <name>TextEditorDialog</name>
    <message>
        <source>Text Editor</source>
        <translation>Text editor</translation>
    </message>
</context>
<context>
    <name>TlvxLinkDialog</name>
    <message>
        <source>Edit hyperlink</source>
        <translation>Edit the link</translation>
    </message>
</context>
<context>
    <name>TlvxLinkWidget</name>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Internal file link</source>
        <translation>Link to a site file</translation>
    </message>
    <message>
        <source>Internal page link</source>
        <translation>Link to a site page</translation>
    </message>
    <message>
        <source>Link to blog</source>
        <translation>Link to the blog</translation>
    </message>
    <message>
        <source>Link to market card</source>
        <translation>Link to the cart</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>New window</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>No link</translation>
    </message>
    <message>
        <source>None link</source>
        <translation>No link</translation>
    </message>
    <message>
        <source>Switch language link</source>
        <translation>Language switch link</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>WWW link</source>
        <translation>Web link</translation>
    </message>
    <message>
        <source>current window</source>
        <translation>Current window</translation>
    </message>
    <message>
        <source>email link</source>
        <translation>Email link</translation>
    </message>
</context>
<context>
    <name>TlvxModuleAnchor</name>
    <message>
        <source>Anchor properties</source>
        <translation>Anchor properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Anchor</translation>
    </message>
</context>
<context>
    <name>TlvxModuleButton</name>
    <message>
        <source>Button properties</source>
        <translation>Button properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Classic button</translation>
    </message>
    <message>
        <source>Sample % comments</source>
        <translation>Sample % comments</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Sample text</translation>
    </message>
</context>
<context>
    <name>TlvxModuleButtonV4</name>
    <message>
        <source>Component Name</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>TlvxModuleColorZone</name>
    <message>
        <source>Color zone properties</source>
        <translation>Color zone properties</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Color zone</translation>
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
        <translation>Menu properties</translation>
    </message>
    <message>
        <source>sample_menu %1</source>
        <translation>Menu item %1</translation>
    </message>
    <message>
        <source>sample_sub_menu %1</source>
        <translation>Submenu item %1</translation>
    </message>
</context>
<context>
    <name>TlvxModuleFlash</name>
    <message>
        <source>Component Name</source>
        <translation>Flash animation</translation>
    </message>
    <message>
        <source>Flash properties</source>
        <translation>Flash properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleForm</name>
    <message>
        <source>Component Name</source>
        <translation>Contact form</translation>
    </message>
    <message>
        <source>Contact Form properties</source>
        <translation>Contact form properties</translation>
    </message>
    <message>
        <source>Sample field %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>Sample list val %1</source>
        <translation>Choice %1</translation>
    </message>
    <message>
        <source>Sample mail title</source>
        <translation>Message from your site</translation>
    </message>
</context>
<context>
    <name>TlvxModuleForm5</name>
    <message>
        <source>Component Name</source>
        <translation>Designed form</translation>
    </message>
    <message>
        <source>Contact Form5 properties</source>
        <translation>Form properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleFormV3</name>
    <message>
        <source>Component Name</source>
        <translation>Classic form</translation>
    </message>
    <message>
        <source>Form properties</source>
        <translation>Form properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleFrame</name>
    <message>
        <source>Component Name</source>
        <translation>Web frame</translation>
    </message>
    <message>
        <source>Frame properties</source>
        <translation>Frame properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleGeneric</name>
    <message>
        <source>Mask component in &apos;%1&apos;</source>
        <translation>Hide the component in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show component in &apos;%1&apos;</source>
        <translation>Show the component in &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TlvxModuleGoogleMap</name>
    <message>
        <source>Component Name</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>GoogleMap properties</source>
        <translation>Map properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleHtml</name>
    <message>
        <source>Component Name</source>
        <translation>HTML code</translation>
    </message>
    <message>
        <source>Html properties</source>
        <translation>HTML properties</translation>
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
        <translation>Image properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleMarketPlace</name>
    <message>
        <source>Component Name</source>
        <translation>Product catalogue</translation>
    </message>
    <message>
        <source>MarketPlace properties</source>
        <translation>Catalogue properties</translation>
    </message>
    <message>
        <source>New item %1</source>
        <translation>New item %1</translation>
    </message>
    <message>
        <source>No articles !</source>
        <translation>No articles.</translation>
    </message>
</context>
<context>
    <name>TlvxModulePhotoAlbum</name>
    <message>
        <source>Component Name</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>No images in gallery</source>
        <translation>No images in the gallery</translation>
    </message>
    <message>
        <source>PhotoAlbum properties</source>
        <translation>Photo album properties</translation>
    </message>
</context>
<context>
    <name>TlvxModulePrestaShop</name>
    <message>
        <source>Component Name</source>
        <translation>Shop products</translation>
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
        <translation>Customer account</translation>
    </message>
    <message>
        <source>New-Marketwell Account</source>
        <translation>New-Marketwell account</translation>
    </message>
</context>
<context>
    <name>TlvxModulePrestaShopCart</name>
    <message>
        <source>Component Name</source>
        <translation>Shopping cart</translation>
    </message>
    <message>
        <source>New-Marketwell Cart</source>
        <translation>New-Marketwell cart</translation>
    </message>
</context>
<context>
    <name>TlvxModulePrestaShopCurrency</name>
    <message>
        <source>Component Name</source>
        <translation>Currency choice</translation>
    </message>
    <message>
        <source>New-Marketwell Currency</source>
        <translation>New-Marketwell currency</translation>
    </message>
</context>
<context>
    <name>TlvxModuleSearchEngine</name>
    <message>
        <source>Component Name</source>
        <translation>Search box</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>SearchEngine properties</source>
        <translation>Search box properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleSound</name>
    <message>
        <source>Component Name</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Sound properties</source>
        <translation>Sound properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleTemplateFrame</name>
    <message>
        <source>Component Name</source>
        <translation>Template block</translation>
    </message>
    <message>
        <source>No dynamic template !</source>
        <translation>No dynamic template.</translation>
    </message>
    <message>
        <source>TemplateFrame properties</source>
        <translation>Template block properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleText</name>
    <message>
        <source>Component Name</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Text properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleVideo</name>
    <message>
        <source>No video yet: paste the code or the address of a video in its properties. Until then the page shows nothing here.</source>
        <translation>No video yet: paste the code or the address of a video in its properties. Until then the page shows nothing here.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video properties</source>
        <translation>Video properties</translation>
    </message>
</context>
<context>
    <name>TlvxModuleVideoV3</name>
    <message>
        <source>Component Name</source>
        <translation>Classic video</translation>
    </message>
    <message>
        <source>Video properties</source>
        <translation>Video properties</translation>
    </message>
</context>
<context>
    <name>TranslationFiles</name>
    <message>
        <source>The file %1 could not be compiled: %2</source>
        <translation>The file %1 could not be compiled: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be removed: %2</source>
        <translation>The file %1 could not be removed: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2</source>
        <translation>The file %1 could not be replaced: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
</context>
<context>
    <name>TranslationRelease</name>
    <message>
        <source>%1 did not end: %2</source>
        <translation>%1 did not end: %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
</context>
<context>
    <name>TransparencySlider</name>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>TypePaymentListWidget</name>
    <message>
        <source>Custom Script %1</source>
        <translation>Custom script %1</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Edit the selected element</translation>
    </message>
    <message>
        <source>Move down selected element</source>
        <translation>Move the selected element down</translation>
    </message>
    <message>
        <source>Move up selected element</source>
        <translation>Move the selected element up</translation>
    </message>
</context>
<context>
    <name>TypePayment_Check_Dialog</name>
    <message>
        <source>Seller Address (used for check payments)</source>
        <translation>Seller address (used for check payments)</translation>
    </message>
</context>
<context>
    <name>TypePayment_Pagseguro_Dialog</name>
    <message>
        <source>You can use PagSeguro payment with Velloria by following this step in the Pagseguro website
1-Generate and take the security token (Integracoes - &gt; Token de segurança)
2-Activate the PagSeguro API (Integracoes - &gt; Pagamentos via API -&gt; Ativado)</source>
        <translation>To use PagSeguro payments with Velloria, on the PagSeguro site:
1 - make and copy the security token (Integracoes -&gt; Token de segurança)
2 - turn on the PagSeguro API (Integracoes -&gt; Pagamentos via API -&gt; Ativado)</translation>
    </message>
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
    <name>TypePayment_Paypal_Dialog</name>
    <message>
        <source>Paypal email account</source>
        <translation>PayPal email account</translation>
    </message>
    <message>
        <source>Use native paypal cart</source>
        <translation>Use the native PayPal cart</translation>
    </message>
</context>
<context>
    <name>TypePayment_ScriptEditor_Dialog</name>
    <message>
        <source>A code already exists !
Remove it before</source>
        <translation>A code already exists.
Remove it first.</translation>
    </message>
    <message>
        <source>Paste paypal sample code</source>
        <translation>Paste a PayPal sample code</translation>
    </message>
</context>
<context>
    <name>TypePayment_Script_Dialog</name>
    <message>
        <source>Custom name</source>
        <translation>Custom name</translation>
    </message>
    <message>
        <source>Edit the script</source>
        <translation>Edit the script</translation>
    </message>
    <message>
        <source>Payment label</source>
        <translation>Payment label</translation>
    </message>
    <message>
        <source>You can add  php file to include in your bank scripts</source>
        <translation>You can add PHP files to include in your bank scripts</translation>
    </message>
    <message>
        <source>You can define a custom bank script</source>
        <translation>You can set a custom bank script</translation>
    </message>
</context>
<context>
    <name>TypePayment_Wire_Dialog</name>
    <message>
        <source>Your bank account information (used for wire transfert payment)</source>
        <translation>Your bank account details (used for bank transfer payments)</translation>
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
        <translation>About</translation>
    </message>
    <message>
        <source>BUILD REVISION</source>
        <translation>BUILD REVISION</translation>
    </message>
    <message>
        <source>This program is protected by copyright law. Copying or distributing it, in whole or in part, without the maker&apos;s written permission is not allowed.</source>
        <translation>This program is protected by copyright law. Copying or distributing it, in whole or in part, without the maker&apos;s written permission is not allowed.</translation>
    </message>
    <message>
        <source>Velloria is designed and developed by Quorvel.</source>
        <translation>Velloria is designed and developed by Quorvel.</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>UIBackupManager</name>
    <message>
        <source>Abort by user</source>
        <translation>Stopped by the user</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Backup Manager</source>
        <translation>Backup manager</translation>
    </message>
    <message>
        <source>Backup in progress...</source>
        <translation>Backup in progress...</translation>
    </message>
    <message>
        <source>Backup wizard.</source>
        <translation>Backup wizard.</translation>
    </message>
    <message>
        <source>Choose a file for your backup</source>
        <translation>Choose a file for your backup</translation>
    </message>
    <message>
        <source>Choose a folder to bakup</source>
        <translation>Choose a folder to back up</translation>
    </message>
    <message>
        <source>Choose a folder to restore your bakup to</source>
        <translation>Choose the folder to restore your backup to</translation>
    </message>
    <message>
        <source>Choose the file to restore</source>
        <translation>Choose the file to restore</translation>
    </message>
    <message>
        <source>Compressing %1...</source>
        <translation>Compressing %1...</translation>
    </message>
    <message>
        <source>Destination File :</source>
        <translation>Target file:</translation>
    </message>
    <message>
        <source>Destination Folder :</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Finished: %1</translation>
    </message>
    <message>
        <source>Need Confirmation...</source>
        <translation>Please confirm...</translation>
    </message>
    <message>
        <source>Normal exit</source>
        <translation>Normal exit</translation>
    </message>
    <message>
        <source>Please choose a valid folder.</source>
        <translation>Please choose a valid folder.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Restore in progress...</source>
        <translation>Restoring...</translation>
    </message>
    <message>
        <source>Source File :</source>
        <translation>Source file:</translation>
    </message>
    <message>
        <source>Source Folder :</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>The archive seem corrupt, maybe it bypass the 2Go file limit.</source>
        <translation>The archive looks damaged; it may exceed the 2 GB limit.</translation>
    </message>
    <message>
        <source>This wizard allow you to save/restore your files in case of fails.</source>
        <translation>This wizard saves and restores your files in case of trouble.</translation>
    </message>
    <message>
        <source>Uncompressing %1...</source>
        <translation>Unzipping %1...</translation>
    </message>
    <message>
        <source>this folder %1 is forbidden</source>
        <translation>The folder %1 is not allowed</translation>
    </message>
</context>
<context>
    <name>UIChooseHost</name>
    <message>
        <source>AUTOMATIC CONFIGURATION</source>
        <translation>AUTOMATIC SETUP</translation>
    </message>
    <message>
        <source>Choose a host</source>
        <translation>Choose a host</translation>
    </message>
    <message>
        <source>Choose here your country and your ( integrate host from your prodiver or third party one).</source>
        <translation>Choose your country and your host here (from your internet provider or another one).</translation>
    </message>
    <message>
        <source>Choose the configuration type to be able to publish your site on Internet and made it visible to everybody.</source>
        <translation>Choose the kind of setup to publish your site on the internet and make it visible to everyone.</translation>
    </message>
    <message>
        <source>Display all hosts</source>
        <translation>Show all hosts</translation>
    </message>
    <message>
        <source>Display name </source>
        <translation>Display name </translation>
    </message>
    <message>
        <source>MANUAL CONFIGURATION</source>
        <translation>MANUAL SETUP</translation>
    </message>
    <message>
        <source>Ticks this box to configure yourself your publication parameters (if by example your provider is not available in the left part).</source>
        <translation>Check this box to set up publishing yourself (for example when your host is not in the list on the left).</translation>
    </message>
    <message>
        <source>You need own the acces codes of your Web space to continue.</source>
        <translation>You need the access codes of your web space to continue.</translation>
    </message>
    <message>
        <source>combo_box_select your Internet host</source>
        <translation>Choose your internet host</translation>
    </message>
</context>
<context>
    <name>UIChooseVFSFolder</name>
    <message>
        <source>
Abort by user.</source>
        <translation>
Stopped by the user.</translation>
    </message>
    <message>
        <source>Current Folder :</source>
        <translation>Current folder:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Remote folder selection.</source>
        <translation>Remote folder selection.</translation>
    </message>
    <message>
        <source>Select a remote folder in witch your site will be published. The special folder items are those we recommands you to use for the publication ( if available ).</source>
        <translation>Select the remote folder your site is published to. The special folders are the ones we advise (when there are any).</translation>
    </message>
    <message>
        <source>Your account seem to not have web hosting capability</source>
        <translation>Your account does not seem to include web hosting</translation>
    </message>
    <message>
        <source>title Web Space Management</source>
        <translation>Web space management</translation>
    </message>
</context>
<context>
    <name>UIExtraShippingEdit</name>
    <message>
        <source>Edit extra shipping</source>
        <translation>Edit extra shipping</translation>
    </message>
</context>
<context>
    <name>UIFlashVariablesEditor</name>
    <message>
        <source>Add a new variable</source>
        <translation>Add a new variable</translation>
    </message>
    <message>
        <source>Edit variables...</source>
        <translation>Edit variables...</translation>
    </message>
    <message>
        <source>Remove the current variable</source>
        <translation>Remove the current variable</translation>
    </message>
    <message>
        <source>Reset all variables to default</source>
        <translation>Reset all variables</translation>
    </message>
    <message>
        <source>Reset all variables to their default values</source>
        <translation>Reset all variables to their default values</translation>
    </message>
    <message>
        <source>UIFlashVariablesEditor</source>
        <translation>Flash variables</translation>
    </message>
</context>
<context>
    <name>UIMarketOptions</name>
    <message>
        <source>Add a new element</source>
        <translation>Add a new element</translation>
    </message>
    <message>
        <source>Add a new shipping price</source>
        <translation>Add a shipping price</translation>
    </message>
    <message>
        <source>Add a new shipping weight</source>
        <translation>Add a shipping weight</translation>
    </message>
    <message>
        <source>Article can be pick up in store</source>
        <translation>The article can be picked up in store</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Australian dollar</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Canadian dollar</translation>
    </message>
    <message>
        <source>Choose countries list for payment</source>
        <translation>Choose the countries for payment</translation>
    </message>
    <message>
        <source>Clicking no will cancel the edit, else if you validate the next dialog the properties will be applyied to all selected countries.</source>
        <translation>Clicking &quot;No&quot; cancels the change; if you confirm the next window, the properties are applied to every selected country.</translation>
    </message>
    <message>
        <source>Command number prefix</source>
        <translation>Order number prefix</translation>
    </message>
    <message>
        <source>Computation per price</source>
        <translation>Computed from the price</translation>
    </message>
    <message>
        <source>Computation per weight</source>
        <translation>Computed from the weight</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Default selected country</source>
        <translation>Country selected by default</translation>
    </message>
    <message>
        <source>Define fields included in your payment form</source>
        <translation>Fields of your payment form</translation>
    </message>
    <message>
        <source>Define payment list you accept on your site</source>
        <translation>Payment methods accepted on your site</translation>
    </message>
    <message>
        <source>Do not use paypal native cart or do not use promotional codes.</source>
        <translation>Do not use the native PayPal cart, or do not use promotional codes.</translation>
    </message>
    <message>
        <source>Edit Shipping</source>
        <translation>Edit shipping</translation>
    </message>
    <message>
        <source>Edit payment form</source>
        <translation>Edit the payment form</translation>
    </message>
    <message>
        <source>Edit promotional codes</source>
        <translation>Edit promotional codes</translation>
    </message>
    <message>
        <source>Edit sale condition link</source>
        <translation>Edit the terms of sale link</translation>
    </message>
    <message>
        <source>Edit selected element</source>
        <translation>Edit the selected element</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Extra shipping per country</source>
        <translation>Extra shipping per country</translation>
    </message>
    <message>
        <source>Field is mandatory</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Franc Suisse</source>
        <translation>Swiss franc</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>It seem you never save some default options.</source>
        <translation>You have never saved default options.</translation>
    </message>
    <message>
        <source>It&apos;s not possible to use promotional codes with paypal native cart.</source>
        <translation>Promotional codes do not work with the native PayPal cart.</translation>
    </message>
    <message>
        <source>Japan Yen</source>
        <translation>Japanese yen</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>Load from default</source>
        <translation>Load the defaults</translation>
    </message>
    <message>
        <source>Market Options</source>
        <translation>Shop options</translation>
    </message>
    <message>
        <source>Move down selected element</source>
        <translation>Move the selected element down</translation>
    </message>
    <message>
        <source>Move up selected element</source>
        <translation>Move the selected element up</translation>
    </message>
    <message>
        <source>Need Confirmation...</source>
        <translation>Please confirm...</translation>
    </message>
    <message>
        <source>No default options...</source>
        <translation>No default options...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Notification email address</source>
        <translation>Notification email address</translation>
    </message>
    <message>
        <source>One or more selected countries have not the same properties, continue anyway ?</source>
        <translation>Some of the selected countries have different properties. Continue anyway?</translation>
    </message>
    <message>
        <source>Payment Form</source>
        <translation>Payment form</translation>
    </message>
    <message>
        <source>Paypal Payment is not available for currency %1</source>
        <translation>PayPal payment is not available for the currency %1</translation>
    </message>
    <message>
        <source>Paypal...</source>
        <translation>PayPal...</translation>
    </message>
    <message>
        <source>Please fill correctly the command number prefix, length has to be between 3 and 10.</source>
        <translation>The order number prefix must have 3 to 10 characters.</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Pound</translation>
    </message>
    <message>
        <source>Pound Sterling</source>
        <translation>Pound sterling</translation>
    </message>
    <message>
        <source>Preferred Countries</source>
        <translation>Preferred countries</translation>
    </message>
    <message>
        <source>Progressive shipping computation</source>
        <translation>Progressive shipping costs</translation>
    </message>
    <message>
        <source>Remove selected element</source>
        <translation>Remove the selected element</translation>
    </message>
    <message>
        <source>Reset the default country</source>
        <translation>Reset the default country</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Save as default</translation>
    </message>
    <message>
        <source>Send copy to buyer</source>
        <translation>Send a copy to the buyer</translation>
    </message>
    <message>
        <source>Set as default selected country</source>
        <translation>Set as the default country</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>The command number prefix is not valid.</source>
        <translation>The order number prefix is not valid.</translation>
    </message>
    <message>
        <source>The default options are shown.</source>
        <translation>The default options are shown.</translation>
    </message>
    <message>
        <source>The e-shop options of this site cannot be read.</source>
        <translation>The shop options of this site cannot be read.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>The file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>The file was kept as &quot;%1&quot;; the default options are shown.</source>
        <translation>The file was kept as &quot;%1&quot;; the default options are shown.</translation>
    </message>
    <message>
        <source>Top level list countries</source>
        <translation>Countries at the top of the list</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>US dollar</translation>
    </message>
    <message>
        <source>Use custom payment form</source>
        <translation>Use a custom payment form</translation>
    </message>
    <message>
        <source>Use promotional codes</source>
        <translation>Use promotional codes</translation>
    </message>
    <message>
        <source>Used currency:</source>
        <translation>Currency used:</translation>
    </message>
    <message>
        <source>Weight unit:</source>
        <translation>Weight unit:</translation>
    </message>
    <message>
        <source>You can define a link to your sale condition</source>
        <translation>You can set a link to your terms of sale</translation>
    </message>
    <message>
        <source>You need at least call one time &apos;Save as default&apos; button to be able to use this feature.</source>
        <translation>Click &quot;Save as default&quot; at least once to use this.</translation>
    </message>
    <message>
        <source>You succesfully save your default settings.</source>
        <translation>Your default settings were saved.</translation>
    </message>
    <message>
        <source>You will be able to import them from others web sites using the &apos;Load from default&apos; button.</source>
        <translation>You can import them into other sites with the &quot;Load the defaults&quot; button.</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>default country here</source>
        <translation>Default country</translation>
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
        <translation>First name</translation>
    </message>
    <message>
        <source>fiscal_code</source>
        <translation>Tax code</translation>
    </message>
    <message>
        <source>lastname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>mobile_phone</source>
        <translation>Mobile phone</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>price</source>
        <translation>price</translation>
    </message>
    <message>
        <source>the link appear here</source>
        <translation>The link appears here</translation>
    </message>
    <message>
        <source>tva</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>weight</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentFormEditor</name>
    <message>
        <source>Edit payment form</source>
        <translation>Edit the payment form</translation>
    </message>
    <message>
        <source>The script can&apos;t be empty.</source>
        <translation>The script cannot be empty.</translation>
    </message>
    <message>
        <source>You can add resource files to include in your payment form (images ...)</source>
        <translation>You can add resource files to your payment form (images...)</translation>
    </message>
    <message>
        <source>You can define a custom payment form</source>
        <translation>You can set a custom payment form</translation>
    </message>
</context>
<context>
    <name>UIMarketPaymentFormScriptEditor</name>
    <message>
        <source>Do you confirm reset form code ?</source>
        <translation>Do you really want to reset the form&apos;s code?</translation>
    </message>
    <message>
        <source>Reset form code</source>
        <translation>Reset the form&apos;s code</translation>
    </message>
</context>
<context>
    <name>UIProgressiveValueEditor</name>
    <message>
        <source>If &lt;b&gt;total %1&lt;/b&gt; of the card is greater than</source>
        <translation>If the cart&apos;s &lt;b&gt;total %1&lt;/b&gt; is more than</translation>
    </message>
    <message>
        <source>then shipping amount is</source>
        <translation>then the shipping cost is</translation>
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
        <translation>Global percentage</translation>
    </message>
    <message>
        <source>The code can&apos;t be empty.</source>
        <translation>The code cannot be empty.</translation>
    </message>
    <message>
        <source>The codes can&apos;t have the same name.</source>
        <translation>The codes cannot have the same name.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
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
        <translation>&lt;b&gt;Your site is being prepared, please wait...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Website is being published, please wait...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Your site is being published, please wait...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Deleting %1...%2</source>
        <translation>Deleting %1...%2</translation>
    </message>
    <message>
        <source>Generating website</source>
        <translation>Generating the site</translation>
    </message>
    <message>
        <source>Initializing files for publication</source>
        <translation>Preparing the files to publish</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Sending File &apos;%1&apos;...</source>
        <translation>Sending the file &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Synchronization started</source>
        <translation>Synchronization started</translation>
    </message>
    <message>
        <source>There is a problem connecting to your .Mac account. Please check in your system settings that you define your .Mac account.</source>
        <translation>Your .Mac account cannot be reached. Check in the system settings that your .Mac account is set.</translation>
    </message>
    <message>
        <source>Updating files</source>
        <translation>Updating files</translation>
    </message>
    <message>
        <source>end_synchro_aborted_by_timeout</source>
        <translation>Synchronization stopped: timed out</translation>
    </message>
    <message>
        <source>end_synchro_aborted_by_user</source>
        <translation>Synchronization stopped by the user</translation>
    </message>
    <message>
        <source>filename.ext</source>
        <translation>filename.ext</translation>
    </message>
    <message>
        <source>synchro_finished size=%1</source>
        <translation>Synchronization finished, size = %1</translation>
    </message>
    <message>
        <source>warning save your site, you can can&apos;t retrieve it from internet</source>
        <translation>Save your site: it cannot be recovered from the internet</translation>
    </message>
    <message>
        <source>you_can_preview_your_site</source>
        <translation>You can preview your site</translation>
    </message>
    <message>
        <source>you_can_view_your_site at adress %1</source>
        <translation>Your site is visible at the address %1</translation>
    </message>
    <message>
        <source>your web site is already published and available at %1</source>
        <translation>Your site is already published and available at %1</translation>
    </message>
    <message>
        <source>In the site&apos;s main folder:</source>
        <translation>In the site&apos;s main folder:</translation>
    </message>
    <message>
        <source>In the folder %1:</source>
        <translation>In the folder %1:</translation>
    </message>
    <message>
        <source>Removed from the site: %1</source>
        <translation>Removed from the site: %1</translation>
    </message>
    <message>
        <source>Removing the empty folders...</source>
        <translation>Removing the empty folders...</translation>
    </message>
    <message>
        <source>Empty folder removed: %1</source>
        <translation>Empty folder removed: %1</translation>
    </message>
</context>
<context>
    <name>UIRemoveUserConfirmation</name>
    <message>
        <source>Are you sure you want no longer use this Web space ?</source>
        <translation>Do you really want to stop using this web space?</translation>
    </message>
    <message>
        <source>I want to delete</source>
        <translation>I want to delete</translation>
    </message>
    <message>
        <source>The folder &quot;&lt;b&gt;%1&lt;/b&gt;&quot; will be rename &quot;&lt;b&gt;%2&lt;/b&gt;&quot; at this location :&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(You can then delete it manually)</source>
        <translation>The folder &quot;&lt;b&gt;%1&lt;/b&gt;&quot; will be renamed &quot;&lt;b&gt;%2&lt;/b&gt;&quot; in this place:&lt;br /&gt;&lt;br /&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;(you can delete it yourself afterwards)</translation>
    </message>
</context>
<context>
    <name>UISearchSettings</name>
    <message>
        <source>Enable photo album indexation</source>
        <translation>Index the photo album</translation>
    </message>
    <message>
        <source>Index images filename</source>
        <translation>Index image file names</translation>
    </message>
    <message>
        <source>Indexing page meta description</source>
        <translation>Index the pages&apos; meta description</translation>
    </message>
    <message>
        <source>Indexing page meta keywords</source>
        <translation>Index the pages&apos; meta keywords</translation>
    </message>
    <message>
        <source>Indexing page meta titles</source>
        <translation>Index the pages&apos; titles</translation>
    </message>
    <message>
        <source>UISearchSettings</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <source>You have to refresh your website to correctly apply following indexation options</source>
        <translation>Regenerate your site to apply these indexing options</translation>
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
        <translation>Edit VAT</translation>
    </message>
    <message>
        <source>No Taxe</source>
        <translation>No tax</translation>
    </message>
    <message>
        <source>Personnaized Taxe</source>
        <translation>Custom tax</translation>
    </message>
    <message>
        <source>Personnalized Taxe:</source>
        <translation>Custom tax:</translation>
    </message>
</context>
<context>
    <name>UITolvexBackupManager</name>
    <message>
        <source>Backup failed.</source>
        <translation>The backup failed.</translation>
    </message>
    <message>
        <source>Backup succesfully done.</source>
        <translation>Backup done.</translation>
    </message>
    <message>
        <source>Can&apos;t move new copy: %1</source>
        <translation>The new copy cannot be moved: %1</translation>
    </message>
    <message>
        <source>Copying new copy...</source>
        <translation>Copying the new version...</translation>
    </message>
    <message>
        <source>Details.</source>
        <translation>Details.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>No valid project to use.</source>
        <translation>No valid site to use.</translation>
    </message>
    <message>
        <source>Please select a valid project.</source>
        <translation>Please select a valid site.</translation>
    </message>
    <message>
        <source>Removing old copy...</source>
        <translation>Removing the old version...</translation>
    </message>
    <message>
        <source>Restore failed.</source>
        <translation>The restore failed.</translation>
    </message>
    <message>
        <source>Restore succesfully done.</source>
        <translation>Restore done.</translation>
    </message>
    <message>
        <source>The archive seem corrupted</source>
        <translation>The archive looks damaged</translation>
    </message>
    <message>
        <source>The restoration will abort.</source>
        <translation>The restore will stop.</translation>
    </message>
    <message>
        <source>The site %1 could not be closed.</source>
        <translation>The site %1 could not be closed.</translation>
    </message>
    <message>
        <source>You can backup your website directly save your folder %1</source>
        <translation>To back up your site, you can also copy the folder %1</translation>
    </message>
    <message>
        <source>novalid_selected_project</source>
        <translation>No valid site is selected</translation>
    </message>
</context>
<context>
    <name>UITopicChooser</name>
    <message>
        <source>Choose Topic</source>
        <translation>Choose a topic</translation>
    </message>
    <message>
        <source>Choose a topic for %1</source>
        <translation>Choose a topic for %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>UIUpdate</name>
    <message>
        <source>Can&apos;t get the changes file.</source>
        <translation>The changes file cannot be read.</translation>
    </message>
    <message>
        <source>Click here to access the downloads home page.</source>
        <translation>Click here to open the downloads page.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Tolvex update</source>
        <translation>Velloria update</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Update check</translation>
    </message>
    <message>
        <source>When an update is reported, you can download and install it to enjoy the last patchs. Install an update will not cause workspace losts.</source>
        <translation>When an update is reported, you can download and install it to get the latest fixes. Installing an update loses none of your work.</translation>
    </message>
</context>
<context>
    <name>UIWebSiteAdvancedProperties</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Choose a path to put your web site</source>
        <translation>Choose a folder for your site</translation>
    </message>
    <message>
        <source>If you have security problem, you can choose to publish locally and then upload the files yourself. For so choose a target path.</source>
        <translation>If security is a concern, you can publish to a local folder and upload the files yourself. Choose a target folder for that.</translation>
    </message>
    <message>
        <source>Local Path :</source>
        <translation>Local folder:</translation>
    </message>
    <message>
        <source>Local Publication</source>
        <translation>Local publication</translation>
    </message>
    <message>
        <source>Please check your permissions.</source>
        <translation>Please check your permissions.</translation>
    </message>
    <message>
        <source>Please choose another one and retry.</source>
        <translation>Please choose another one and try again.</translation>
    </message>
    <message>
        <source>Please correct the path and retry.</source>
        <translation>Please correct the path and try again.</translation>
    </message>
    <message>
        <source>Publish Locally</source>
        <translation>Publish locally</translation>
    </message>
    <message>
        <source>This path doesn&apos;t exists</source>
        <translation>This path does not exist</translation>
    </message>
    <message>
        <source>This path is not valid</source>
        <translation>This path is not valid</translation>
    </message>
    <message>
        <source>This path is not writable</source>
        <translation>This path is not writable</translation>
    </message>
</context>
<context>
    <name>UIWebSiteProperties</name>
    <message>
        <source>Choose a new host</source>
        <translation>Choose a new host</translation>
    </message>
    <message>
        <source>Current host :</source>
        <translation>Current host:</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Multisite Management</source>
        <translation>Several sites</translation>
    </message>
    <message>
        <source>No help available for this section.</source>
        <translation>No help is available for this part.</translation>
    </message>
    <message>
        <source>Public Internet Address :</source>
        <translation>Public internet address:</translation>
    </message>
    <message>
        <source>Tolvex Web space name :</source>
        <translation>Web space name:</translation>
    </message>
    <message>
        <source>are you sure you want to change hosting ?</source>
        <translation>Do you really want to change host?</translation>
    </message>
    <message>
        <source>please type adress</source>
        <translation>Type the address</translation>
    </message>
</context>
<context>
    <name>UIWebUISettings</name>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>Buttons colors</source>
        <translation>Button colors</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Window background color</translation>
    </message>
    <message>
        <source>Hightlight Text color</source>
        <translation>Highlighted text color</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Settings preview</source>
        <translation>Settings preview</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Web UI Settings</source>
        <translation>Web interface settings</translation>
    </message>
    <message>
        <source>You can edit the colors used for the user interface.
Use the &apos;reset&apos; button to restore default colors.</source>
        <translation>You can change the colors of the interface.
The &quot;Restore defaults&quot; button brings back the default colors.</translation>
    </message>
</context>
<context>
    <name>UsersChoiceDlg</name>
    <message>
        <source>Access advice to start the creation</source>
        <translation>Tips to start your site</translation>
    </message>
    <message>
        <source>All Velloria v3 files will be copied to the v4 folder &apos;%1&apos;</source>
        <translation>All Velloria 3 files will be copied to the version 4 folder &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Choose a new empty data folder</source>
        <translation>Choose a new empty data folder</translation>
    </message>
    <message>
        <source>Click here to import your sites created with VU3</source>
        <translation>Click here to import your sites made with Velloria 3</translation>
    </message>
    <message>
        <source>Create a web project</source>
        <translation>Create a web site</translation>
    </message>
    <message>
        <source>Import your VU3 sites</source>
        <translation>Import your Velloria 3 sites</translation>
    </message>
    <message>
        <source>Quick startup guide</source>
        <translation>Quick start guide</translation>
    </message>
    <message>
        <source>Rename the project</source>
        <translation>Rename the site</translation>
    </message>
    <message>
        <source>Start here the creation of a web site</source>
        <translation>Start making a web site here</translation>
    </message>
    <message>
        <source>The migration was not completed; nothing was changed.</source>
        <translation>The migration did not complete; nothing was changed.</translation>
    </message>
    <message>
        <source>The previous folder was kept as %1</source>
        <translation>The previous folder was kept as %1</translation>
    </message>
    <message>
        <source>Web project creation</source>
        <translation>Creating a web site</translation>
    </message>
    <message>
        <source>Web projects management</source>
        <translation>Web sites</translation>
    </message>
    <message>
        <source>no write access on user path %1</source>
        <translation>No write access to the user folder %1</translation>
    </message>
</context>
<context>
    <name>UsersChoiceDlgClass</name>
    <message>
        <source>Choose a web project</source>
        <translation>Choose a web site</translation>
    </message>
    <message>
        <source>Rename selected user</source>
        <translation>Rename the selected user</translation>
    </message>
    <message>
        <source>Show at startup</source>
        <translation>Show at startup</translation>
    </message>
    <message>
        <source>Welcome on</source>
        <translation>Welcome to Velloria</translation>
    </message>
</context>
<context>
    <name>VFSCurl</name>
    <message>
        <source>Abort by user</source>
        <translation>Stopped by the user</translation>
    </message>
    <message>
        <source>Invalid character in path: %1</source>
        <translation>Invalid character in the path: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Resource is empty</source>
        <translation>The resource is empty</translation>
    </message>
</context>
<context>
    <name>VFSFTP</name>
    <message>
        <source>An error occur while checking resource exists: %1.
%2</source>
        <translation>An error occurred while checking that %1 exists.
%2</translation>
    </message>
    <message>
        <source>An error occur while getting data file %1.
</source>
        <translation>An error occurred while reading the data file %1.
</translation>
    </message>
    <message>
        <source>An error occur while listing: %1.
%2</source>
        <translation>An error occurred while listing %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while putting data to %1.
%2</source>
        <translation>An error occurred while writing data to %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while putting file %1.
%2</source>
        <translation>An error occurred while sending the file %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while removing resource %1.
%2</source>
        <translation>An error occurred while removing %1.
%2</translation>
    </message>
    <message>
        <source>An error occur while renaming %1.
%2</source>
        <translation>An error occurred while renaming %1.
%2</translation>
    </message>
    <message>
        <source>Another operation is running</source>
        <translation>Another operation is running</translation>
    </message>
    <message>
        <source>Resource is empty</source>
        <translation>The resource is empty</translation>
    </message>
    <message>
        <source>The path holds a line break or NUL character</source>
        <translation>The path holds a line break or a NUL character</translation>
    </message>
</context>
<context>
    <name>VFSLocal</name>
    <message>
        <source>Abort by user</source>
        <translation>Stopped by the user</translation>
    </message>
    <message>
        <source>An error occur while copying file: %1</source>
        <translation>An error occurred while copying the file %1</translation>
    </message>
    <message>
        <source>An error occur while writing datas for %1</source>
        <translation>An error occurred while writing the data of %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy file: %1</source>
        <translation>The file %1 cannot be copied</translation>
    </message>
    <message>
        <source>Can&apos;t create folder: %1</source>
        <translation>The folder %1 cannot be created</translation>
    </message>
    <message>
        <source>Can&apos;t create target folder for file: %1</source>
        <translation>The target folder of %1 cannot be created</translation>
    </message>
    <message>
        <source>Can&apos;t create target: %1</source>
        <translation>The target %1 cannot be created</translation>
    </message>
    <message>
        <source>Can&apos;t delete target: %1</source>
        <translation>The target %1 cannot be deleted</translation>
    </message>
    <message>
        <source>Can&apos;t read folder: %1</source>
        <translation>The folder %1 cannot be read</translation>
    </message>
    <message>
        <source>Can&apos;t remove resource: %1</source>
        <translation>The resource %1 cannot be removed</translation>
    </message>
    <message>
        <source>Folder don&apos;t exists: %1</source>
        <translation>The folder does not exist: %1</translation>
    </message>
    <message>
        <source>Resource not exists: %1</source>
        <translation>The resource does not exist: %1</translation>
    </message>
    <message>
        <source>Source %1 not exists</source>
        <translation>The source %1 does not exist</translation>
    </message>
    <message>
        <source>Target exists, and want not to force: %1</source>
        <translation>The target exists and must not be overwritten: %1</translation>
    </message>
</context>
<context>
    <name>VirtualFileSystem</name>
    <message>
        <source>Bad Credentials</source>
        <translation>Wrong credentials</translation>
    </message>
    <message>
        <source>Invalid Account</source>
        <translation>Invalid account</translation>
    </message>
    <message>
        <source>Server identity not verified</source>
        <translation>Server identity not verified</translation>
    </message>
    <message>
        <source>This file system cannot rename %1</source>
        <translation>This file system cannot rename %1</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Server not reached</translation>
    </message>
</context>
<context>
    <name>VirtualTreeView</name>
    <message>
        <source>%1 element no removed because used in site</source>
        <translation>%1 element not removed: it is used in the site</translation>
    </message>
    <message>
        <source>%1 elements no removed because used in site</source>
        <translation>%1 elements not removed: they are used in the site</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 file(s)</translation>
    </message>
    <message>
        <source>%1 folder(s)</source>
        <translation>%1 folder(s)</translation>
    </message>
    <message>
        <source>%1 image(s)</source>
        <translation>%1 image(s)</translation>
    </message>
    <message>
        <source>%1 obsolete elements was removed</source>
        <translation>%1 obsolete elements were removed</translation>
    </message>
    <message>
        <source>%1 page(s)</source>
        <translation>%1 page(s)</translation>
    </message>
    <message>
        <source>%1/%2 element was removed</source>
        <translation>%1/%2 element removed</translation>
    </message>
    <message>
        <source>%1/%2 elements was removed</source>
        <translation>%1/%2 elements removed</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Choose files to open</source>
        <translation>Choose files to open</translation>
    </message>
    <message>
        <source>Choose images to open</source>
        <translation>Choose images to open</translation>
    </message>
    <message>
        <source>Close this window and click on &quot;Save&quot;.</source>
        <translation>Close this window and click &quot;Save&quot;.</translation>
    </message>
    <message>
        <source>File copy</source>
        <translation>File copy</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the elements will be permanently deleted.</source>
        <translation>If you click &quot;Yes&quot;, the elements are deleted for good.</translation>
    </message>
    <message>
        <source>Load file (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</source>
        <translation>Loading file (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>Original file</translation>
    </message>
    <message>
        <source>This element will be permanently deleted from the resource library.</source>
        <translation>This element will be deleted for good from the resource library.</translation>
    </message>
    <message>
        <source>confirm delete this element(s)?:</source>
        <translation>Delete these elements?</translation>
    </message>
    <message>
        <source>found %1 obsolete elements, confirm delete this ?</source>
        <translation>%1 obsolete elements found. Delete them?</translation>
    </message>
    <message>
        <source>no obsolete elements</source>
        <translation>No obsolete elements</translation>
    </message>
    <message>
        <source>page %1 can&apos;t be read, nothing was removed</source>
        <translation>The page %1 cannot be read; nothing was removed</translation>
    </message>
    <message>
        <source>page %1 could not be saved</source>
        <translation>The page %1 could not be saved</translation>
    </message>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>Save the page to do this</translation>
    </message>
    <message>
        <source>These files were not copied into the library:</source>
        <translation>These files were not copied into the library:</translation>
    </message>
    <message>
        <source>the file cannot be copied</source>
        <translation>the file cannot be copied</translation>
    </message>
    <message>
        <source>the copy is not in the library&apos;s folder</source>
        <translation>the copy is not in the library&apos;s folder</translation>
    </message>
</context>
<context>
    <name>WebAdmin</name>
    <message>
        <source>The administration pages open only from the site&apos;s web address (http or https).</source>
        <translation>The administration pages open only from the site&apos;s web address (http or https).</translation>
    </message>
</context>
<context>
    <name>WebPagePropertiesDlg</name>
    <message>
        <source>Page name %1 already exists</source>
        <translation>The page name %1 already exists</translation>
    </message>
    <message>
        <source>Page name has %1-%2 characters</source>
        <translation>The page name has %1-%2 characters</translation>
    </message>
    <message>
        <source>WebPagePropertiesDlg</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <source>you have to choose a template</source>
        <translation>Choose a template</translation>
    </message>
</context>
<context>
    <name>WebPagePropertiesDlgClass</name>
    <message>
        <source>&lt;b&gt;NOTE&lt;/b&gt;: This protection is not really efficace again persons having Web development knowledges. A &quot;server side&quot; protection is more sure (ask your hosting provider for more informations).</source>
        <translation>&lt;b&gt;NOTE&lt;/b&gt;: this protection does not stop people who know web development. A protection on the server is safer (ask your hosting provider).</translation>
    </message>
    <message>
        <source>Activate multilangage properties on this page</source>
        <translation>Activate the multilingual properties on this page</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Code HTML</source>
        <translation>HTML code</translation>
    </message>
    <message>
        <source>Force another language in place of %1</source>
        <translation>Use another language in place of %1</translation>
    </message>
    <message>
        <source>Head code description</source>
        <translation>HTML code added to the head of this page:</translation>
    </message>
    <message>
        <source>If this page is not finished yet, you can check the box below to set it &quot;Under Construction&quot;. This will show a remember note in the top left view.</source>
        <translation>If this page is not finished yet, check the box below to mark it &quot;Under construction&quot;. A reminder then shows at the top left.</translation>
    </message>
    <message>
        <source>Ignore this page with SEO</source>
        <translation>Keep this page out of search engines</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Multilanguage</source>
        <translation>Multilingual</translation>
    </message>
    <message>
        <source>Page name descriptio</source>
        <translation>Page file name</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>SEO settings</source>
        <translation>Search engine settings</translation>
    </message>
    <message>
        <source>Under construction</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>Under construction gb</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>Use template</source>
        <translation>Use a template</translation>
    </message>
    <message>
        <source>WebPagePropertiesDlg</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <source>You can protect the acces to this page by ticking the case below. You need to set a password in the menu &quot;Web site&quot; and &quot;Web site Properties&quot;.</source>
        <translation>Check the box below to protect this page. Set a password in the menu Web site &gt; Site properties.</translation>
    </message>
    <message>
        <source>page is protected</source>
        <translation>The page is protected</translation>
    </message>
</context>
<context>
    <name>WebPageSelectorControl</name>
    <message>
        <source>Page Name</source>
        <translation>Page name</translation>
    </message>
    <message>
        <source>Remove the current master</source>
        <translation>Remove the current master</translation>
    </message>
    <message>
        <source>Remove the current page</source>
        <translation>Remove the current page</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>The selected page will be set as home page.</source>
        <translation>The selected page becomes the home page.</translation>
    </message>
    <message>
        <source>are_you_sure_you_want_to_change_home_page</source>
        <translation>Are you sure you want to make this page the home page of the site?</translation>
    </message>
</context>
<context>
    <name>WebPageStandardBgPropsWidget</name>
    <message>
        <source>Centered bg alignment</source>
        <translation>Centered background</translation>
    </message>
    <message>
        <source>Default bg alignment</source>
        <translation>Default background alignment</translation>
    </message>
    <message>
        <source>Screen top left alignment</source>
        <translation>Top left of the screen</translation>
    </message>
    <message>
        <source>Size (%1 x %2 = %3) of your bg image &gt; 2 000 000 px can cause troubleshooting under ios devices (iphone/ipad) see doc</source>
        <translation>The size (%1 x %2 = %3) of your background image is over 2,000,000 px and may cause trouble on iPhone and iPad (see the documentation)</translation>
    </message>
    <message>
        <source>Static option may cause decrease interface reactivity in VQ and in navigator</source>
        <translation>The fixed option may slow down the editor and the browser</translation>
    </message>
</context>
<context>
    <name>WebPageStandardBgPropsWidgetClass</name>
    <message>
        <source>Background alignment</source>
        <translation>Background alignment</translation>
    </message>
    <message>
        <source>Repeat horizontally</source>
        <translation>Repeat horizontally</translation>
    </message>
    <message>
        <source>Repeat vertically</source>
        <translation>Repeat vertically</translation>
    </message>
    <message>
        <source>Static background</source>
        <translation>Fixed background</translation>
    </message>
    <message>
        <source>Warning label</source>
        <translation>Warning label</translation>
    </message>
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
    <name>WebPagedata</name>
    <message>
        <source>Page %1 holds components of unknown classes: %2</source>
        <translation>Page %1 holds components of unknown classes: %2</translation>
    </message>
</context>
<context>
    <name>WebProject</name>
    <message>
        <source>Closing the site</source>
        <translation>Closing the site</translation>
    </message>
    <message>
        <source>Error opening page %1&lt;br&gt;%2</source>
        <translation>Error opening the page %1&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Error saving page %1&lt;br&gt;%2</source>
        <translation>Error saving the page %1&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>No image import is available.</source>
        <translation>No image import is available.</translation>
    </message>
    <message>
        <source>No site is open.</source>
        <translation>No site is open.</translation>
    </message>
    <message>
        <source>Site made with an older version</source>
        <translation>Site made with an older version</translation>
    </message>
    <message>
        <source>The folder tree %1 could not be written.</source>
        <translation>The folder tree %1 could not be written.</translation>
    </message>
    <message>
        <source>The image %1 could not be imported.</source>
        <translation>The image %1 could not be imported.</translation>
    </message>
    <message>
        <source>The project file %1 could not be written: %2</source>
        <translation>The site file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>The project file %1 lies outside the site.</source>
        <translation>The site file %1 lies outside the site.</translation>
    </message>
    <message>
        <source>The resource list %1 could not be written.</source>
        <translation>The resource list %1 could not be written.</translation>
    </message>
    <message>
        <source>The site %1 could not be saved and stays open.&lt;br&gt;%2</source>
        <translation>The site %1 could not be saved and stays open.&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>These images could not be copied into the site: %1</source>
        <translation>These images could not be copied into the site: %1</translation>
    </message>
    <message>
        <source>This site was made with an older version of the program: its pages are generated again in the current form, and its next publication sends every file of the site again.</source>
        <translation>This site was made with an older version of the program: its pages are generated again in the current form, and its next publication sends every file of the site again.</translation>
    </message>
    <message>
        <source>page_referenced_in_site</source>
        <translation>This page cannot be deleted: other pages of the site link to it.</translation>
    </message>
</context>
<context>
    <name>WebSiteChooserDlgClass</name>
    <message>
        <source>Simply replace the models&apos; pictures and texts by you own visual and textual content. The pictures of the models belong to their maker and may only be used in sites built with Velloria.</source>
        <translation>Simply replace the models&apos; pictures and texts with your own. The models&apos; pictures belong to their maker and may only be used in sites made with Velloria.</translation>
    </message>
    <message>
        <source>You can here choose a Web site model from those examples. You can choose an empty site too so you can create your Internet site from scratch.</source>
        <translation>Choose a site model from these examples, or an empty site to start from scratch.</translation>
    </message>
    <message>
        <source>tab:projects</source>
        <translation>Site models</translation>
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
        <translation>vq_ before each page&apos;s file name</translation>
    </message>
    <message>
        <source>VU3 prefix</source>
        <translation>tlvx_ before each page&apos;s file name, as in VU3 sites</translation>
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
        <source>(UA-xxxxxx-x)</source>
        <translation>(UA-xxxxxx-x)</translation>
    </message>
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
        <source>Warning label</source>
        <translation>Warning label</translation>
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
    <name>WebSpaceManagementDialog</name>
    <message>
        <source>%1 files</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 folders</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies outside the browsed folder: it is left in place.</source>
        <translation>&apos;%1&apos; lies outside the browsed folder: it is left in place.</translation>
    </message>
    <message>
        <source>Abort by user</source>
        <translation>Stopped by the user</translation>
    </message>
    <message>
        <source>Are you sure you want to remove these elements ?</source>
        <translation>Do you really want to remove these elements?</translation>
    </message>
    <message>
        <source>Attention: all the elements contains in the selected folders will be deleted.</source>
        <translation>Warning: every element in the selected folders will be deleted.</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Clear the log</translation>
    </message>
    <message>
        <source>Disk informations: %1 (used) / %2 (total)</source>
        <translation>Disk: %1 (used) / %2 (total)</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Management of your site files and folders.</source>
        <translation>Manage the files and folders of your site.</translation>
    </message>
    <message>
        <source>Navigate throught your Web space to visualize your sites places and clean eventually not usefull files.&lt;b&gt; Attention :&lt;/b&gt; only delete the files you know the origin, else retain yourself!</source>
        <translation>Browse your web space to see where your sites are and remove files you no longer need.&lt;b&gt; Warning:&lt;/b&gt; delete only files whose origin you know.</translation>
    </message>
    <message>
        <source>Need confirmation...</source>
        <translation>Please confirm...</translation>
    </message>
    <message>
        <source>Resource &apos;%1&apos; Removed !</source>
        <translation>Resource &apos;%1&apos; removed.</translation>
    </message>
    <message>
        <source>Using account &apos;%1&apos; (%2 days left)
</source>
        <translation>Using the account &apos;%1&apos; (%2 days left)
</translation>
    </message>
    <message>
        <source>The site&apos;s next publication sends &apos;%1&apos; again.</source>
        <translation>The site&apos;s next publication sends &apos;%1&apos; again.</translation>
    </message>
    <message>
        <source>Your account seem to not have web hosting capability</source>
        <translation>Your account does not seem to include web hosting</translation>
    </message>
    <message>
        <source>col:name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>col:size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>group of %1 tolvex files</source>
        <translation>Group of %1 Velloria files</translation>
    </message>
    <message>
        <source>the publication state could not be written: the next publication may not send &apos;%1&apos; again; refresh the whole site before publishing.</source>
        <translation>the publication state could not be written: the next publication may not send &apos;%1&apos; again; refresh the whole site before publishing.</translation>
    </message>
    <message>
        <source>title Web Space Management</source>
        <translation>Web space management</translation>
    </message>
</context>
<context>
    <name>WebThemeEditor</name>
    <message>
        <source>Add harmony</source>
        <translation>Add the harmony</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogous</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Dark settings</translation>
    </message>
    <message>
        <source>Choose Harmony...</source>
        <translation>Choose a harmony...</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Complementary</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Compound</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Delete the menu</translation>
    </message>
    <message>
        <source>Harmony favorites</source>
        <translation>Favorite harmonies</translation>
    </message>
    <message>
        <source>Harmony settings</source>
        <translation>Harmony settings</translation>
    </message>
    <message>
        <source>Monochromatic</source>
        <translation>Monochromatic</translation>
    </message>
    <message>
        <source>No rule</source>
        <translation>No rule</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Shades</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triad</translation>
    </message>
    <message>
        <source>You can generate une color harmony by choosing a rule and a reference color.</source>
        <translation>You can make a color harmony by choosing a rule and a reference color.</translation>
    </message>
    <message>
        <source>You can save your favorite harmonies</source>
        <translation>You can save your favorite harmonies</translation>
    </message>
</context>
<context>
    <name>WysiwygComponent</name>
    <message>
        <source>x : %1 px  y : %2 px</source>
        <translation>x: %1 px  y: %2 px</translation>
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
        <translation>Properties inspector (%1 elements)</translation>
    </message>
</context>
<context>
    <name>WysiwygInspectorGeometry</name>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation>Layer number</translation>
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
        <translation>Original size</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>inspect_geometryClass</source>
        <translation>Position and size</translation>
    </message>
</context>
<context>
    <name>WysiwygModuleGeneric</name>
    <message>
        <source>Properties Inspector is already visible !</source>
        <translation>The properties inspector is already visible.</translation>
    </message>
</context>
<context>
    <name>WysiwygScene</name>
    <message>
        <source>%1 elements (%2)</source>
        <translation>%1 elements (%2)</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Center horizontally</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Align middle</source>
        <translation>Center vertically</translation>
    </message>
    <message>
        <source>Align objects</source>
        <translation>Align objects</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Change z index</source>
        <translation>Change the stacking order</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Property changed on &apos;%1&apos; !</source>
        <translation>Property changed on &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; !</source>
        <translation>&apos;%1&apos; removed.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotate clockwise</translation>
    </message>
    <message>
        <source>RotateAnticlockwise</source>
        <translation>Rotate counterclockwise</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Set to Back Zindex</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Set toFront Zindex</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>This element (%1) is limited to one per page and one is already available in one of your template.</source>
        <translation>This element (%1) is limited to one per page, and this page or one of its templates already holds one.</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Unselect</translation>
    </message>
    <message>
        <source>backwardZindex</source>
        <translation>Send backward</translation>
    </message>
    <message>
        <source>forward Zindex</source>
        <translation>Bring forward</translation>
    </message>
    <message>
        <source>w : %1 px  h : %2 px</source>
        <translation>w: %1 px  h: %2 px</translation>
    </message>
</context>
<context>
    <name>WysiwygTlvxScene</name>
    <message>
        <source>Add in &apos;%1&apos;</source>
        <translation>Add in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Paste elements</source>
        <translation>Paste elements</translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation>Paste text</translation>
    </message>
    <message>
        <source>paste image</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>menu_lbl_transfert_languages_datas</source>
        <translation>Transfer content between languages...</translation>
    </message>
</context>
<context>
    <name>WysiwygTolvexView</name>
    <message>
        <source>Begin page</source>
        <translation>Top of page</translation>
    </message>
    <message>
        <source>Delete is irreversible.</source>
        <translation>Deleting cannot be undone.</translation>
    </message>
    <message>
        <source>If you click on &quot;No&quot;, your work will be lost</source>
        <translation>If you click &quot;No&quot;, your work is lost</translation>
    </message>
    <message>
        <source>Under Construction</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_page %1</source>
        <translation>Do you really want to delete the page %1?</translation>
    </message>
    <message>
        <source>msgbox_confirm_delete_template %1</source>
        <translation>Do you really want to delete the template %1?</translation>
    </message>
    <message>
        <source>msgbox_confirm_save_changes_before_change_page</source>
        <translation>Do you want to save the changes made to this page before leaving it?</translation>
    </message>
</context>
<context>
    <name>WysiwygUndoHistoryDialogClass</name>
    <message>
        <source>Undo Redo history</source>
        <translation>Undo history</translation>
    </message>
</context>
<context>
    <name>color_frameClass</name>
    <message>
        <source>Harmony</source>
        <translation>Harmony</translation>
    </message>
    <message>
        <source>You can enter a color manually and validate it pressing the enter key</source>
        <translation>You can type a color and confirm it with the Enter key</translation>
    </message>
    <message>
        <source>tooltip_grab_color</source>
        <translation>Pick a colour on the screen</translation>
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
        <translation>No template available</translation>
    </message>
</context>
<context>
    <name>inspect_backgroundClass</name>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Couleur(s)</source>
        <translation>Color(s)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>inspect_backgroundClass</source>
        <translation>Background</translation>
    </message>
</context>
<context>
    <name>inspect_button_generalClass</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Active effect enabled</source>
        <translation>Effect on click</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Button apparence</source>
        <translation>Button appearance</translation>
    </message>
    <message>
        <source>Button style</source>
        <translation>Button style</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Overed effect enabled</source>
        <translation>Effect on hover</translation>
    </message>
    <message>
        <source>Pictogramm</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Text properties</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>inspect_button_generalClass</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>inspect_button_textClass</name>
    <message>
        <source>Button label</source>
        <translation>Button label</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Button text</translation>
    </message>
    <message>
        <source>Font &amp; layout</source>
        <translation>Font and layout</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <translation>Inner margin</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Tooltip</translation>
    </message>
    <message>
        <source>inspect_button_textClass</source>
        <translation>Button text</translation>
    </message>
</context>
<context>
    <name>inspect_dialog_customizationClass</name>
    <message>
        <source>Click on this button to modify the colors of your websote interface&apos;s windows. (Search results, etc...)</source>
        <translation>Click this button to change the colors of your site&apos;s windows (search results, etc.)</translation>
    </message>
    <message>
        <source>Dialog customization</source>
        <translation>Window customization</translation>
    </message>
    <message>
        <source>Interface window</source>
        <translation>Interface windows</translation>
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
        <translation>Background</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Color separator</source>
        <translation>Separator color</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Has custom over style</source>
        <translation>Custom hover style</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>inspect_dynmenu_designClass</source>
        <translation>Menu design</translation>
    </message>
    <message>
        <source>tab:Main menu</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>tab:Sub menu</source>
        <translation>Submenu</translation>
    </message>
</context>
<context>
    <name>inspect_dynmenu_generalClass</name>
    <message>
        <source>Menu label</source>
        <translation>Menu label</translation>
    </message>
    <message>
        <source>Modify link</source>
        <translation>Modify the link</translation>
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
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>inspect_form5_generalClass</name>
    <message>
        <source>Form settings</source>
        <translation>Form settings</translation>
    </message>
    <message>
        <source>inspect_form5_generalClass</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>inspect_form_generalClass</name>
    <message>
        <source>Add a field after the current field</source>
        <translation>Add a field after the current field</translation>
    </message>
    <message>
        <source>Current Element</source>
        <translation>Current element</translation>
    </message>
    <message>
        <source>Default selected item</source>
        <translation>Item selected by default</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>Element Height</source>
        <translation>Element height</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Element type</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Fields managment</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>List values (separated by commas)</source>
        <translation>List values (separated by commas)</translation>
    </message>
    <message>
        <source>Mail title</source>
        <translation>Mail subject</translation>
    </message>
    <message>
        <source>Max chars</source>
        <translation>Maximum characters</translation>
    </message>
    <message>
        <source>Move down the current field</source>
        <translation>Move the current field down</translation>
    </message>
    <message>
        <source>Move up the current field</source>
        <translation>Move the current field up</translation>
    </message>
    <message>
        <source>Override the server reply-to with the user email</source>
        <translation>Reply to the visitor&apos;s address instead of the server&apos;s</translation>
    </message>
    <message>
        <source>Remove the current field</source>
        <translation>Remove the current field</translation>
    </message>
    <message>
        <source>inspect_form_generalClass</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>is mandatory</source>
        <translation>Required</translation>
    </message>
</context>
<context>
    <name>inspect_form_generalClassV3</name>
    <message>
        <source>Add a field after the current field</source>
        <translation>Add a field after the current field</translation>
    </message>
    <message>
        <source>Current Element</source>
        <translation>Current element</translation>
    </message>
    <message>
        <source>Default selected item</source>
        <translation>Item selected by default</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>Element Height</source>
        <translation>Element height</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Element type</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Fields managment</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>List values (separated by commas)</source>
        <translation>List values (separated by commas)</translation>
    </message>
    <message>
        <source>Mail title</source>
        <translation>Mail subject</translation>
    </message>
    <message>
        <source>Max chars</source>
        <translation>Maximum characters</translation>
    </message>
    <message>
        <source>Move down the current field</source>
        <translation>Move the current field down</translation>
    </message>
    <message>
        <source>Move up the current field</source>
        <translation>Move the current field up</translation>
    </message>
    <message>
        <source>Remove the current field</source>
        <translation>Remove the current field</translation>
    </message>
    <message>
        <source>inspect_form_generalClass</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>is mandatory</source>
        <translation>Required</translation>
    </message>
</context>
<context>
    <name>inspect_form_text_designClass</name>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Button Font / layout</source>
        <translation>Button font and layout</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Display reset button</source>
        <translation>Show the reset button</translation>
    </message>
    <message>
        <source>Form fields</source>
        <translation>Form fields</translation>
    </message>
    <message>
        <source>Text label style</source>
        <translation>Label style</translation>
    </message>
    <message>
        <source>inspect_form_text_designClass</source>
        <translation>Form text design</translation>
    </message>
</context>
<context>
    <name>inspect_form_text_designClassV3</name>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Button Font / layout</source>
        <translation>Button font and layout</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Display reset button</source>
        <translation>Show the reset button</translation>
    </message>
    <message>
        <source>Form fields</source>
        <translation>Form fields</translation>
    </message>
    <message>
        <source>Text label style</source>
        <translation>Label style</translation>
    </message>
    <message>
        <source>inspect_form_text_designClass</source>
        <translation>Form text design</translation>
    </message>
</context>
<context>
    <name>inspect_frame_generalClass</name>
    <message>
        <source>Enable preview</source>
        <translation>Enable the preview</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>inspect_frame_generalClass</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>inspect_googlemap_generalClass</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>inspect_googlemap_generalClass</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>inspect_html_generalClass</name>
    <message>
        <source>Enable preview</source>
        <translation>Enable the preview</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>activate code</source>
        <translation>Activate the code</translation>
    </message>
    <message>
        <source>inspect_html_generalClass</source>
        <translation>HTML code</translation>
    </message>
</context>
<context>
    <name>inspect_image_generalClass</name>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Has reflection</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Image opacity</source>
        <translation>Image opacity</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>On hover</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>Tooltip</translation>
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
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Card link</source>
        <translation>Cart link</translation>
    </message>
    <message>
        <source>Crop thumbnail</source>
        <translation>Crop the thumbnail</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Description text</translation>
    </message>
    <message>
        <source>Design and Colors</source>
        <translation>Design and colors</translation>
    </message>
    <message>
        <source>Display &apos;Add to cart&apos; button</source>
        <translation>Show the &quot;Add to cart&quot; button</translation>
    </message>
    <message>
        <source>Display card link</source>
        <translation>Show the cart link</translation>
    </message>
    <message>
        <source>Display detailed description</source>
        <translation>Show the detailed description</translation>
    </message>
    <message>
        <source>General display options</source>
        <translation>General display options</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Product layout management:</source>
        <translation>Product layout:</translation>
    </message>
    <message>
        <source>Sub title</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Title height</source>
        <translation>Title height</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>inspect_marketplace_designClass</source>
        <translation>Catalogue design</translation>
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
        <translation>Shop settings</translation>
    </message>
    <message>
        <source>Market Stock</source>
        <translation>Shop stock</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prices</translation>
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
        <translation>Show the comment</translation>
    </message>
    <message>
        <source>Display comment zone</source>
        <translation>Show the comment area</translation>
    </message>
    <message>
        <source>Display number of images</source>
        <translation>Show the number of images</translation>
    </message>
    <message>
        <source>Display tooltip</source>
        <translation>Show the tooltip</translation>
    </message>
    <message>
        <source>Show comment in tooltip if tooltip is not defined</source>
        <translation>Show the comment as tooltip when no tooltip is set</translation>
    </message>
    <message>
        <source>inspect_photoalbum_commentsClass</source>
        <translation>Comments</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_diaporamaClass</name>
    <message>
        <source>Delay between images</source>
        <translation>Delay between images</translation>
    </message>
    <message>
        <source>Random diaporama</source>
        <translation>Random slideshow</translation>
    </message>
    <message>
        <source>Show diaporama button</source>
        <translation>Show the slideshow button</translation>
    </message>
    <message>
        <source>inspect_photoalbum_diaporamaClass</source>
        <translation>Slideshow</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_generalClass</name>
    <message>
        <source>Album gallery id</source>
        <translation>Album gallery id</translation>
    </message>
    <message>
        <source>Gallery source</source>
        <translation>Gallery source</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>Optimize images with JPEG</source>
        <translation>Optimize images as JPEG</translation>
    </message>
    <message>
        <source>User gallery id</source>
        <translation>User gallery id</translation>
    </message>
    <message>
        <source>inspect_photoalbum_generalClass</source>
        <translation>Photo album</translation>
    </message>
</context>
<context>
    <name>inspect_photoalbum_settings1Class</name>
    <message>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>Always display nav elements</source>
        <translation>Always show the navigation</translation>
    </message>
    <message>
        <source>Display nav arrows</source>
        <translation>Show navigation arrows</translation>
    </message>
    <message>
        <source>Fit image to slideshow</source>
        <translation>Fit the image to the slideshow</translation>
    </message>
    <message>
        <source>Fullscreen thumbnail mode</source>
        <translation>Full-screen thumbnails</translation>
    </message>
    <message>
        <source>Gallery type</source>
        <translation>Gallery type</translation>
    </message>
    <message>
        <source>Image compression</source>
        <translation>Image compression</translation>
    </message>
    <message>
        <source>Navigation bar display</source>
        <translation>Navigation bar</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>Open popup when clicking</source>
        <translation>Open a popup on click</translation>
    </message>
    <message>
        <source>Thumbnail has shadow</source>
        <translation>Thumbnail shadow</translation>
    </message>
    <message>
        <source>Thumbnail spacing</source>
        <translation>Thumbnail spacing</translation>
    </message>
    <message>
        <source>Thumbnails size</source>
        <translation>Thumbnail size</translation>
    </message>
    <message>
        <source>Transition effect</source>
        <translation>Transition effect</translation>
    </message>
    <message>
        <source>inspect_photoalbum_settings1Class</source>
        <translation>Album settings</translation>
    </message>
</context>
<context>
    <name>inspect_searchengine_generalClass</name>
    <message>
        <source>Indexation Settings</source>
        <translation>Indexing settings</translation>
    </message>
    <message>
        <source>Search Button</source>
        <translation>Search button</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>inspect_searchengine_generalClass</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>inspect_sound_designClass</name>
    <message>
        <source>Borders</source>
        <translation>Borders</translation>
    </message>
    <message>
        <source>Buttons design</source>
        <translation>Button design</translation>
    </message>
    <message>
        <source>Display button gradient</source>
        <translation>Show the button gradient</translation>
    </message>
    <message>
        <source>Display volume control</source>
        <translation>Show the volume control</translation>
    </message>
    <message>
        <source>End gradient</source>
        <translation>Gradient end</translation>
    </message>
    <message>
        <source>Navigation bar apparence</source>
        <translation>Player bar appearance</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Hovered</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Progress bar</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Start gradient</source>
        <translation>Gradient start</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>inspect_sound_designClass</source>
        <translation>Player design</translation>
    </message>
</context>
<context>
    <name>inspect_sound_generalClass</name>
    <message>
        <source>Default volume</source>
        <translation>Default volume</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Play at startup</source>
        <translation>Play on load</translation>
    </message>
    <message>
        <source>inspect_sound_generalClass</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>inspect_video_generalClass</name>
    <message>
        <source>Paste below the code of your video</source>
        <translation>Paste the code of your video below</translation>
    </message>
    <message>
        <source>inspect_video_generalClass</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>inspect_video_generalClassV3</name>
    <message>
        <source>Customization</source>
        <translation>Customization</translation>
    </message>
    <message>
        <source>Default volume</source>
        <translation>Default volume</translation>
    </message>
    <message>
        <source>Flash technology becomes obsolete in many operating system.
We can not guarantee proper operation with Internet Explorer, especially with versions lower than 9 or 64 bits.</source>
        <translation>Flash is no longer supported on many systems.
It may not work in Internet Explorer, especially before version 9 or in 64 bits.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Paste below the code of your video</source>
        <translation>Paste the code of your video below</translation>
    </message>
    <message>
        <source>Permit fullscreen mode</source>
        <translation>Allow full screen</translation>
    </message>
    <message>
        <source>Play at startup</source>
        <translation>Play on load</translation>
    </message>
    <message>
        <source>inspect_video_generalClassV3</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>theme_color_dialogClass</name>
    <message>
        <source>Choose a dynamic color from global web palette. You can change global palette by clicking on menu Site web-&gt;Theme editor</source>
        <translation>Choose a dynamic color from the site&apos;s palette. You can change the palette in the menu Web site &gt; Color harmony.</translation>
    </message>
    <message>
        <source>Put classic color</source>
        <translation>Classic color</translation>
    </message>
</context>
<context>
    <name>tlvx_link_widgetClass</name>
    <message>
        <source>Blog id</source>
        <translation>Blog id</translation>
    </message>
    <message>
        <source>Blog messages</source>
        <translation>Blog messages</translation>
    </message>
    <message>
        <source>Character &apos;%&apos; in button text will be turn into number of articles in card</source>
        <translation>A &quot;%&quot; in the button text is replaced by the number of articles in the cart</translation>
    </message>
    <message>
        <source>Character &apos;%&apos; in button text will be turn into number of comments in blog</source>
        <translation>A &quot;%&quot; in the button text is replaced by the number of comments in the blog</translation>
    </message>
    <message>
        <source>Choose a link type
(by default no link is applyied)</source>
        <translation>Choose a kind of link
(no link by default)</translation>
    </message>
    <message>
        <source>Description blog ID</source>
        <translation>Blog id</translation>
    </message>
    <message>
        <source>Display email</source>
        <translation>Show the email</translation>
    </message>
    <message>
        <source>Link destination</source>
        <translation>Link target</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Messages management</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Switch to language</source>
        <translation>Switch to the language</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Type below an email adress</source>
        <translation>Type an email address below</translation>
    </message>
    <message>
        <source>Type below an internet url</source>
        <translation>Type an internet address below</translation>
    </message>
    <message>
        <source>You can create a link in order to open market card</source>
        <translation>You can make a link that opens the cart</translation>
    </message>
</context>
<context>
    <name>PrestaShopBlockHtml</name>
    <message>
        <source>The page %1 is published without its shop blocks: no shop is installed for the site.</source>
        <translation>The page %1 is published without its shop blocks: no shop is installed for the site.</translation>
    </message>
    <message>
        <source>The page %1 is published without its product list that has no products chosen.</source>
        <translation>The page %1 is published without its product list that has no products chosen.</translation>
    </message>
</context>
<context>
    <name>MarketOptions</name>
    <message>
        <source>No payment method is accepted: visitors can fill in the order form but cannot pay.</source>
        <translation>No payment method is accepted: visitors can fill in the order form but cannot pay.</translation>
    </message>
    <message>
        <source>Cheques are accepted but no seller address is given: the order page cannot say where to send them.</source>
        <translation>Cheques are accepted but no seller address is given: the order page cannot say where to send them.</translation>
    </message>
</context>
<context>
    <name>MarketPrintFormContainer</name>
    <message>
        <source>The shop cannot take orders yet: %1</source>
        <translation>The shop cannot take orders yet: %1</translation>
    </message>
</context>
<context>
    <name>InspectorVideo_general</name>
    <message>
        <source>This code is not understood: paste a YouTube address or the embed code of a video. Until then the page shows nothing here.</source>
        <translation>This code is not understood: paste a YouTube address or the embed code of a video. Until then the page shows nothing here.</translation>
    </message>
</context>
</TS>
