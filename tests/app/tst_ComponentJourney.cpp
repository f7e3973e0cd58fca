#include "ComponentPicture.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "PageStamps.h"
#include "PhpTool.h"
#include "ShopStub.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "WindowJourney.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"

#include "editor/ComponentRenderService.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerGradientWidget.h"
#include "editor/PickerImageWidget.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "editor/WysiwygToolBar.h"
#include "editor/WysiwygToolBarButton.h"
#include "project/ApplicationSettings.h"
#include "project/HyperLink.h"
#include "project/WebProject.h"
#include "project/WysiwygDataGeneric.h"
#include "resources/ResourcesManagerDialog.h"
#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/StylizedMessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// A colour no default look of any kind uses, so that finding it shows the edit arrived.
const QColor journeyColour(QStringLiteral("#ff00ff"));
const QString journeyLabel = QStringLiteral("Subscribe");

// How a row changes its component, with the widget named on the row's sheet: the colour of a
// gradient or colour picker; the text of a code editor (a paragraph, or an embedded frame) or of a
// line edit; a web link to a page served on loopback; the value of a spin box; a picture of the
// library chosen in its chooser; the number of products a shop block's page holds.
enum class Edit {
    Gradient,
    ColourPicker,
    ColourButton,
    Code,
    Embed,
    Text,
    Link,
    Size,
    Image,
    Count
};

// The picture a row chooses, imported into the site's library as its name says.
const QString journeyPicture = QStringLiteral("journey-picture.png");

const int journeySize = 321;
// Fewer products than the block's page holds at first, so that the canvas shows fewer.
const int journeyCount = 1;

bool journeyPageShows(Edit edit, QString html)
{
    switch (edit) {
    case Edit::Code:
    case Edit::Embed:
    case Edit::Text:
    case Edit::Link:
        return html.contains(journeyLabel);
    case Edit::Size:
        return html.contains(QString::number(journeySize) + QLatin1String("px"));
    case Edit::Image:
        return html.contains(QFileInfo(journeyPicture).completeBaseName());
    case Edit::Count:
        return html.contains(
            QRegularExpression(QStringLiteral("[?&;]ps=%1(?![0-9])").arg(journeyCount)));
    default:
        break;
    }
    html = html.toLower();
    return html.contains(QLatin1String("#ff00ff"))
           || html.remove(QLatin1Char(' ')).contains(QLatin1String("255,0,255"));
}

} // namespace

Q_DECLARE_METATYPE(Edit)

// Each kind of the Insertion menu as a user meets it in the real window: inserted, every sheet
// of its inspector opened, one property the page shows changed on a sheet; the canvas follows,
// undo and redo bring back the picture and the stored page exactly, and the published page holds
// the change and loads in a browser without a console error.
class tst_ComponentJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void insertEditUndoPublish_data();
    void insertEditUndoPublish();

private:
    QString path(const QString &name) const { return m_folder->filePath(name); }
    WysiwygTlvxScene *scene() const { return m_window->view()->pageScene(); }
    WysiwygInspector *inspector() const { return m_window->view()->inspector(); }
    // Clicks the tab of each sheet the selection shows; the names of the sheets opened.
    QStringList openEverySheet();
    // Changes the widget named (or the sheet's first gradient) on the sheet, as a user does.
    bool change(const QString &sheetName, Edit edit, const QString &widget);
    QByteArray storedPage() { return storedHomePage(m_window.get(), m_site); }
    // Lists the products of the store's first category on the products block's own sheet, then
    // makes the block wider on the geometry sheet, as a user does before choosing how many
    // products it shows: a block listing no product shows only a message, and successive
    // changes of one block's properties make one step.
    bool listCategory(WysiwygComponent *item);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    // Serves the page a link row leads to.
    LoopbackPeer m_linked;
    // The stand-in store a shop row connects its site to, serving the published site beside it.
    std::unique_ptr<ShopStub> m_store;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
};

void tst_ComponentJourney::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

// The shop blocks' browser profiles go before the web engine does.
void tst_ComponentJourney::cleanupTestCase()
{
    ShopWebProfile::shutdown();
}

void tst_ComponentJourney::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
}

void tst_ComponentJourney::cleanup()
{
    m_window.reset();
    m_linked.stop();
    m_store.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

QStringList tst_ComponentJourney::openEverySheet()
{
    QStringList opened;
    WysiwygToolBar *bar = inspector()->toolBar();
    for (QWidget *sheet : bar->shownSheets()) {
        WysiwygToolBarButton *tab = bar->buttonForSheet(sheet);
        if (!tab)
            return {};
        tab->click();
        if (inspector()->currentSheet() != sheet)
            return {};
        opened.append(QString::fromLatin1(sheet->metaObject()->className()));
    }
    return opened;
}

bool tst_ComponentJourney::change(const QString &sheetName, Edit edit, const QString &widget)
{
    auto *sheet = inspector()->sheet(sheetName);
    if (!sheet || !sheet->isShown())
        return false;
    inspector()->showSheet(sheet);
    switch (edit) {
    case Edit::Gradient: {
        auto *gradient = sheet->findChild<PickerGradientWidget *>(widget);
        if (!gradient)
            return false;
        for (PickerColorWidget *button : gradient->findChildren<PickerColorWidget *>()) {
            if (button != gradient->color2Button()) {
                button->setColorAndSendSignal(journeyColour);
                return true;
            }
        }
        return false;
    }
    case Edit::ColourPicker: {
        auto *colour = sheet->findChild<ColorControlPicker *>(widget);
        if (!colour)
            return false;
        colour->setColorAndSendSignal(journeyColour);
        return true;
    }
    case Edit::ColourButton: {
        auto *colour = sheet->findChild<PickerColorWidget *>(widget);
        if (!colour)
            return false;
        colour->setColorAndSendSignal(journeyColour);
        return true;
    }
    case Edit::Code:
    case Edit::Embed: {
        auto *code = sheet->findChild<QPlainTextEdit *>(widget);
        if (!code)
            return false;
        // The canvas shows the code's page once its preview is on.
        auto *preview = sheet->findChild<QAbstractButton *>(QStringLiteral("cb_enabled_preview"));
        if (preview && !preview->isChecked())
            preview->click();
        code->setFocus();
        code->selectAll();
        const QString text = edit == Edit::Code
                                 ? QStringLiteral("<p>") + journeyLabel + QStringLiteral("</p>")
                                 : QStringLiteral("<iframe src=\"about:blank\" title=\"")
                                       + journeyLabel + QStringLiteral("\"></iframe>");
        QTest::keyClicks(code, text);
        code->clearFocus();
        return code->toPlainText().contains(journeyLabel);
    }
    case Edit::Text:
    case Edit::Link: {
        auto *line = sheet->findChild<QLineEdit *>(widget);
        if (!line)
            return false;
        QString text = journeyLabel;
        if (edit == Edit::Link) {
            // A web link, as the link's type list offers it first.
            auto *type = sheet->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
            const int web = type ? type->findData(int(HyperLink::WebLink)) : -1;
            if (web < 0)
                return false;
            type->setCurrentIndex(web);
            emit type->activated(web);
            // The canvas shows the linked page once the preview is on.
            auto *preview
                = sheet->findChild<QAbstractButton *>(QStringLiteral("cb_enabled_preview"));
            if (preview && !preview->isChecked())
                preview->click();
            QDir().mkpath(path("linked"));
            QFile linked(path("linked/") + journeyLabel + QStringLiteral(".html"));
            if (!linked.open(QIODevice::WriteOnly)
                || !linked.write("<html><body style=\"background:#ff00ff\"><p>Subscribe</p>"
                                 "</body></html>"))
                return false;
            linked.close();
            if (!m_linked.startHttpServer(path("linked")))
                return false;
            text = QStringLiteral("http://127.0.0.1:%1/").arg(m_linked.port())
                   + QFileInfo(linked).fileName();
        }
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        line->clearFocus();
        return line->text().contains(journeyLabel);
    }
    case Edit::Size:
    case Edit::Count: {
        auto *spin = sheet->findChild<QSpinBox *>(widget);
        if (!spin)
            return false;
        const int value = edit == Edit::Size ? journeySize : journeyCount;
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
        QTest::keyClick(spin, Qt::Key_Return);
        spin->clearFocus();
        return spin->value() == value;
    }
    case Edit::Image: {
        auto *picker = sheet->findChild<PickerImageWidget *>(widget);
        QImage picture(60, 40, QImage::Format_ARGB32);
        picture.fill(journeyColour);
        if (!picker || !picture.save(path(journeyPicture)))
            return false;
        const QString key = m_window->project()->importImageFile(path(journeyPicture), QString());
        if (key.isEmpty())
            return false;
        bool chosen = false;
        ModalAnswerer chooser([&chosen, &key](QWidget *modal) {
            auto *dialog = qobject_cast<ResourcesManagerDialog *>(modal);
            auto *buttons = dialog ? dialog->findChild<QDialogButtonBox *>() : nullptr;
            if (!buttons || chosen)
                return;
            chosen = true;
            dialog->selectKey(key);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        picker->onSelectImage();
        return chosen;
    }
    }
    return false;
}

bool tst_ComponentJourney::listCategory(WysiwygComponent *item)
{
    if (!listFirstCategory(m_window.get())
        || !change(QStringLiteral("InspectorGeometry"), Edit::Size, QStringLiteral("geo_width")))
        return false;
    auto *module = qobject_cast<AbstractPrestaShopModule *>(item->module());
    // The block settles after its page loaded (arrows, layout corrections): the picture the
    // journey starts from is the one that stays. Painting the block writes into its tip what
    // keeps it from showing the store's content.
    return !settledComponentPicture(item, [item, module] {
                return module && module->isLoaded() && !module->isRendererLoading()
                       && item->toolTip().isEmpty();
            }).isNull();
}

void tst_ComponentJourney::insertEditUndoPublish_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("widget");
    // Whether the canvas shows the kind through a render of its page (else it paints itself).
    QTest::addColumn<bool>("rendered");
    // A text typed into the component in place before the journey, for a kind that shows only
    // a placeholder without one.
    QTest::addColumn<QString>("typed");
    // For a shop block, the text of the store's block the published page shows: the site is
    // connected to the stand-in store before the kind is inserted.
    QTest::addColumn<QString>("store");
    const QString background = QStringLiteral("InspectorBackground");
    const QString buttonLook = QStringLiteral("InspectorButton_general");
    const QString buttonColour = QStringLiteral("state_normal_bt_bg_color");
    QTest::newRow("colour zone") << QStringLiteral("TlvxDataColorZone") << background
                                 << Edit::Gradient << QString() << true << QString() << QString();
    QTest::newRow("search box") << QStringLiteral("TlvxDataSearchEngine") << buttonLook
                                << Edit::ColourPicker << buttonColour << true << QString()
                                << QString();
    QTest::newRow("menu") << QStringLiteral("TlvxDataDynMenu")
                          << QStringLiteral("InspectorDynMenu_design") << Edit::Gradient
                          << QStringLiteral("gradient_bg_menu_1") << true << QString() << QString();
    // A new HTML code component and a new frame show their placeholder: nothing to render yet.
    QTest::newRow("HTML code") << QStringLiteral("TlvxDataHtml")
                               << QStringLiteral("InspectorHtml_general") << Edit::Code
                               << QStringLiteral("code_edit") << false << QString() << QString();
    QTest::newRow("contact form") << QStringLiteral("TlvxDataContactForm") << background
                                  << Edit::Gradient << QString() << true << QString() << QString();
    QTest::newRow("contact form button")
        << QStringLiteral("TlvxDataContactForm") << buttonLook << Edit::ColourPicker << buttonColour
        << true << QString() << QString();
    QTest::newRow("sound") << QStringLiteral("TlvxDataSound")
                           << QStringLiteral("InspectorSound_design") << Edit::ColourButton
                           << QStringLiteral("nav_bg_color1") << false << QString() << QString();
    QTest::newRow("form") << QStringLiteral("TlvxDataForm") << background << Edit::Gradient
                          << QString() << true << QString() << QString();
    const QString geometry = QStringLiteral("InspectorGeometry");
    const QString width = QStringLiteral("geo_width");
    QTest::newRow("image") << QStringLiteral("TlvxDataImage")
                           << QStringLiteral("InspectorImage_general") << Edit::Image
                           << QStringLiteral("bt_image_0") << false << QString() << QString();
    QTest::newRow("rich text") << QStringLiteral("TlvxDataRichText") << background << Edit::Gradient
                               << QString() << true << QStringLiteral("Opening hours") << QString();
    QTest::newRow("button") << QStringLiteral("TlvxDataButtonV4") << buttonLook
                            << Edit::ColourPicker << buttonColour << true << QString() << QString();
    QTest::newRow("button label") << QStringLiteral("TlvxDataButtonV4")
                                  << QStringLiteral("InspectorButton_text") << Edit::Text
                                  << QStringLiteral("edit_button_label") << true << QString()
                                  << QString();
    QTest::newRow("photo album") << QStringLiteral("TlvxDataPhotoAlbum") << geometry << Edit::Size
                                 << width << true << QString() << QString();
    QTest::newRow("template frame") << QStringLiteral("TlvxDataTemplateFrame") << geometry
                                    << Edit::Size << width << true << QString() << QString();
    QTest::newRow("map") << QStringLiteral("TlvxDataGoogleMap") << background << Edit::Gradient
                         << QString() << true << QString() << QString();
    QTest::newRow("video") << QStringLiteral("TlvxDataVideoV4")
                           << QStringLiteral("InspectorVideo_general") << Edit::Embed
                           << QStringLiteral("edit_online_code") << false << QString() << QString();
    QTest::newRow("Flash") << QStringLiteral("TlvxDataFlash") << geometry << Edit::Size << width
                           << false << QString() << QString();
    QTest::newRow("anchor") << QStringLiteral("TlvxDataAnchor")
                            << QStringLiteral("InspectorAnchor_general") << Edit::Text
                            << QStringLiteral("edit_anchor_name") << false << QString()
                            << QString();
    QTest::newRow("frame") << QStringLiteral("TlvxDataFrame")
                           << QStringLiteral("InspectorFrame_general") << Edit::Link
                           << QStringLiteral("edit_internet_url") << false << QString()
                           << QString();
    // The shop blocks on a site connected to the store: the products block shows fewer
    // products; the other blocks, whose own sheets hold no property of their own, are made
    // wider.
    QTest::newRow("shop products")
        << QStringLiteral("TlvxDataPrestaShop") << QStringLiteral("GeneralPrestaShopInspector")
        << Edit::Count << QStringLiteral("sbLayoutProducts") << true << QString()
        << QStringLiteral("Stub store product 1");
    QTest::newRow("shop cart") << QStringLiteral("TlvxDataPrestaShopCart") << geometry << Edit::Size
                               << width << true << QString() << QStringLiteral("Stub store");
    QTest::newRow("shop account") << QStringLiteral("TlvxDataPrestaShopAccount") << geometry
                                  << Edit::Size << width << true << QString()
                                  << QStringLiteral("Log in to Stub store");
    QTest::newRow("shop currency")
        << QStringLiteral("TlvxDataPrestaShopCurrency") << geometry << Edit::Size << width << true
        << QString() << QStringLiteral("EUR");
}

void tst_ComponentJourney::insertEditUndoPublish()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheet);
    QFETCH(Edit, edit);
    QFETCH(QString, widget);
    QFETCH(bool, rendered);
    QFETCH(QString, typed);
    QFETCH(QString, store);
    const bool shop = !store.isEmpty();
    if (shop && PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    m_site = startWithNewSite(m_window.get(), m_folder->path());
    QVERIFY(!m_site.isEmpty());
    const QString published = publishedFolder(m_folder->path());
    if (shop) {
        m_store = std::make_unique<ShopStub>();
        QVERIFY(connectToStore(m_window.get(), m_store.get(), published));
    }
    QStringList boxTexts;
    ModalAnswerer boxes([&boxTexts](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            boxTexts.append(box->text() + QLatin1Char('|') + box->informativeText());
            box->reject();
        }
    });

    WysiwygComponent *item = insertComponent(m_window.get(), kind, rendered);
    QVERIFY(item);
    if (!typed.isEmpty())
        QVERIFY(typeInPlace(m_window.get(), item, typed));
    if (edit == Edit::Count)
        QVERIFY(listCategory(item));
    if (shop) {
        // The store's content, not the placeholder naming what the block lacks.
        componentPicture(item);
        QVERIFY2(item->toolTip().isEmpty(), qPrintable(item->toolTip()));
    }
    const QStringList sheets = openEverySheet();
    QVERIFY2(sheets.contains(sheet), qPrintable(sheets.join(QLatin1Char(','))));
    qInfo().noquote() << kind << "sheets:" << sheets.join(QLatin1Char(','));

    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    const QImage before = componentPicture(item);
    const QByteArray pageBefore = storedPage();
    QVERIFY(!pageBefore.isEmpty());

    QVERIFY(change(sheet, edit, widget));
    VELLORIA_TRY_VERIFY(componentPicture(item) != before, 30000);
    QCOMPARE(undo->count(), steps + 1);
    const QByteArray pageChanged = storedPage();
    QVERIFY(withoutSaveStamps(pageChanged) != withoutSaveStamps(pageBefore));

    // Undo and redo as the Edit menu gives them, with the canvas holding the focus.
    m_window->view()->setFocus();
    scene()->undo();
    VELLORIA_TRY_COMPARE(componentPicture(item), before, 30000);
    COMPARE_PAGES(storedPage(), pageBefore);
    scene()->redo();
    VELLORIA_TRY_VERIFY(componentPicture(item) != before, 30000);
    COMPARE_PAGES(storedPage(), pageChanged);

    m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
    QVERIFY(!m_window->view()->isModified());
    QVERIFY(publishSite(m_window.get()));
    QFile home(published + QStringLiteral("/index.html"));
    QVERIFY(home.open(QIODevice::ReadOnly));
    QVERIFY(journeyPageShows(edit, QString::fromUtf8(home.readAll())));
    QCOMPARE(boxTexts, QStringList());

    if (!HeadlessBrowser::isAvailable())
        return;
    // Over HTTP on loopback, as visitors load it: some kinds read their files by requests that
    // a page opened from a file may not make.
    LoopbackPeer server;
    if (!shop)
        QVERIFY(server.startHttpServer(published));
    const QString site
        = shop ? m_store->baseUrl() : QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    // The store's blocks come after the page loaded, by requests of its scripts.
    HeadlessBrowser::PageLoad run(site + QStringLiteral("/index.html"), shop ? 5000 : 0);
    run.start();
    QVERIFY2(run.waitForFinished(), qPrintable(run.messages()));
    QVERIFY(journeyPageShows(edit, run.dom()));
    // The store filled the shop block's place on the page.
    if (shop)
        QVERIFY2(run.dom().contains(store), qPrintable(store));
    QVERIFY2(run.console().isEmpty(), qPrintable(run.console().join(QLatin1Char('\n'))));
}

VELLORIA_TEST_MAIN(tst_ComponentJourney)
#include "tst_ComponentJourney.moc"
