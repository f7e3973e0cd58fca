/*
 * Fills the registries and installs the callbacks that let one area of the program open dialogs of
 * another. The work has two layers: registerSiteClassesAndServices() covers what handling a site
 * needs, and registerClassesAndServices() runs it first and adds the editors. The callbacks are
 * plain functions or lambdas without captures, so they hold no state between calls.
 */
#include "registration/ClassRegistration.h"

#include "components/button/ButtonPreviewWriter.h"
#include "components/button/ButtonXmlClasses.h"
#include "components/button/editor/ButtonEditorClasses.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/editor/FormsEditorRegistration.h"
#include "components/image/ImageXmlClasses.h"
#include "components/image/editor/ImageEditorClasses.h"
#include "components/legacy/LegacyXmlClasses.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "components/market/editor/MarketEditorClasses.h"
#include "components/market/editor/MarketItemEditDlg.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/editor/MediaEditorClasses.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/menu/editor/MenuEditorClasses.h"
#include "components/photoalbum/PhotoAlbumXmlClasses.h"
#include "components/photoalbum/editor/InspectorPhotoAlbum_general.h"
#include "components/photoalbum/editor/PhotoAlbumEditorClasses.h"
#include "components/text/TextXmlClasses.h"
#include "components/text/editor/TextEditorClasses.h"
#include "core/util/ProcessRandom.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "pages/PageDialogsInstallation.h"
#include "project/ProjectXmlClasses.h"
#include "publishing/checkup/ConnectionTestDialog.h"
#include "resources/ResourceChoosers.h"
#include "resources/ResourceKeyTrees.h"
#include "resources/ResourcesManagerDialog.h"
#include "shop/market/AbstractMarketStockItemEditor.h"
#include "shop/market/MarketStockItem.h"
#include "shop/market/MarketStockRegistration.h"
#include "shop/market/UIMarketOptions.h"
#include "shop/prestashop/PSInstallerWidget.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/blocks/editor/PrestaShopEditorClasses.h"
#include "shop/prestashop/style/editor/ResourceLineEdit.h"
#include "themes/ThemesRegistration.h"
#include "themes/WebFontCatalog.h"

#include <QCoreApplication>

// The article editor edits the stock of the article it holds, which no page owns yet: the row
// stages the editor's result and writes it into that article.
bool editArticleStock(QWidget *parent, MarketItem *item, const MarketItemLanguageData &texts)
{
    // The row starts with an empty stock reference and works on the caller's article, which must
    // outlive this call.
    MarketStockItem row(MarketStockItemRef(), item, QString(), texts);
    // A refused edit returns before persistData(), the step that writes the result into the
    // article.
    if (!AbstractMarketStockItemEditor::editRow(&row, parent))
        return false;
    row.persistData();
    return true;
}

// registerClassesAndServices() contains this whole sequence, so a process calls one of the two;
// calling both would seed and register twice.
void registerSiteClassesAndServices()
{
    // The cache-busting numbers of the generated pages: another run writes other numbers.
    ProcessRandom::seedFromClock();
    registerProjectXmlClasses();
    registerTextXmlClasses();
    registerImageXmlClasses();
    registerButtonXmlClasses();
    installButtonPreviewWriter();
    registerPhotoAlbumXmlClasses();
    registerMarketXmlClasses();
    registerMediaXmlClasses();
    registerMenuXmlClasses();
    registerFormsXmlClasses();
    registerLegacyXmlClasses();
    registerGenerationSiteFiles();
    registerThemeSiteFiles();
    registerMarketSiteFiles();
    WebFontCatalog::registerClasses();
    registerPrestaShopHooks();
    registerMarketStockClasses();
}

void registerClassesAndServices()
{
    // The site layer comes first, so the editor modules are added to the same set of classes that
    // the generator works with.
    registerSiteClassesAndServices();
    registerTextEditorClasses();
    registerImageEditorClasses();
    installPageDialogs();
    registerButtonEditorClasses();
    registerMarketEditorClasses();
    registerPhotoAlbumEditorClasses();
    registerMediaEditorClasses();
    registerMenuEditorClasses();
    registerFormsEditor();
    registerResourceKeyTrees();
    registerResourceChoosers();
    registerPrestaShopEditorClasses();
    // From here on, widgets of the components and the shop receive the function that opens a
    // dialog from elsewhere, so their own code need not include that dialog.
    InspectorPhotoAlbum_general::setImageChooser(&ResourcesManagerDialog::chooseImages);
    // The dialog lives on the stack and runs modally; the caller learns only whether it was
    // accepted.
    InspectorMarketPlace_general::setOptionsDialog([](QWidget *parent) {
        UIMarketOptions dialog(parent);
        return dialog.exec() == QDialog::Accepted;
    });
    MarketItemEditDlg::setStockEditor(&editArticleStock);
    // Unlike the options dialog above, this one hands back the raw result code of exec().
    PSInstallerWidget::setConnectionTest([](QWidget *parent, CustomConnexionSettings *settings) {
        ConnectionTestDialog dialog(parent, settings, true, true);
        // A lambda has no class of its own for tr(), so the translation context is named
        // explicitly.
        dialog.setWindowTitle(
            QCoreApplication::translate("PSInstallerWidget", "Test connection settings..."));
        return dialog.exec();
    });
    // The hook passes three arguments and chooseImage() takes four, so the lambda supplies the
    // last one.
    ResourceLineEdit::setImageChooser(
        [](QWidget *parent, const QString &title, const QString &current) {
            return ResourcesManagerDialog::chooseImage(parent, title, current, QString());
        });
}
