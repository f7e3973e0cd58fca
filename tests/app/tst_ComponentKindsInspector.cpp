#include "ComponentPicture.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"

#include "components/button/TlvxDataButton.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataForm.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "editor/ComponentRenderService.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerGradientWidget.h"
#include "editor/ResourceKeyTree.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "editor/WysiwygToolBar.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"
#include "widgets/ColorControlPicker.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// A colour no default look of any kind uses, so that finding it shows the edit arrived.
const QColor picked(QStringLiteral("#ff00ff"));

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12
           && qAbs(a.blue() - b.blue()) <= 12 && a.alpha() > 200;
}

bool holdsColour(const QImage &picture, const QColor &colour)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (near(picture.pixelColor(x, y), colour))
                return true;
        }
    }
    return false;
}

// The component's HTML, as the generated page holds it, writes the colour.
bool writesColour(WysiwygComponent *item)
{
    QString html = qobject_cast<TlvxModuleGeneric *>(item->module())->lastComponentHtml().toLower();
    return html.contains(QLatin1String("#ff00ff"))
           || html.remove(QLatin1Char(' ')).contains(QLatin1String("255,0,255"));
}

} // namespace

// Each component kind edited through the real window's inspector as a user does: what a sheet
// changes reaches the component, the undo history, the canvas picture and the saved page.
class tst_ComponentKindsInspector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void backgroundColour_data();
    void backgroundColour();
    void formButtonAppearance_data();
    void formButtonAppearance();
    void buttonColourKeptByALinkChoice();
    void tabsFollowTheComponent_data();
    void tabsFollowTheComponent();
    void shopBlocksShowTheirPlaceholder_data();
    void shopBlocksShowTheirPlaceholder();

private:
    bool openSite();
    WysiwygTlvxScene *scene() const { return m_window->view()->pageScene(); }
    WysiwygInspector *inspector() const { return m_window->view()->inspector(); }
    // Inserts a component of the kind through its action, as the Insertion menu does, and
    // waits for its first picture.
    WysiwygComponent *insert(const QString &kind);
    template<typename Sheet = WysiwygInspectorSheet> Sheet *sheet(const QString &name) const
    {
        return qobject_cast<Sheet *>(inspector()->sheet(name));
    }
    // The component's canvas picture once it has been drawn again after edit; null when it is
    // not drawn again.
    static QImage pictureAfter(WysiwygComponent *item, const std::function<void()> &edit);
    static QImage picture(WysiwygComponent *item);
    // The page file's text after the Save command.
    QByteArray savedPage();

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
};

void tst_ComponentKindsInspector::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

void tst_ComponentKindsInspector::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
    QVERIFY(openSite());
}

void tst_ComponentKindsInspector::cleanup()
{
    m_window.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

bool tst_ComponentKindsInspector::openSite()
{
    m_site = m_folder->filePath(QStringLiteral("site_1"));
    m_window->show();
    return copyOpenSiteFixture(m_site) && m_window->loadProject(m_site, false, false)
           && QTest::qWaitForWindowExposed(m_window.get());
}

WysiwygComponent *tst_ComponentKindsInspector::insert(const QString &kind)
{
    QAction *action = m_window->actionRegistry().action(kind);
    if (!action)
        return nullptr;
    action->trigger();
    const QList<WysiwygComponent *> selected = scene()->selectedComponents();
    if (selected.size() != 1)
        return nullptr;
    // The first picture is asked for a moment after the insertion.
    QSignalSpy loaded(qobject_cast<TlvxModuleGeneric *>(selected.first()->module()),
                      &TlvxModuleGeneric::webkitContentLoaded);
    return loaded.wait(30000) ? selected.first() : nullptr;
}

QImage tst_ComponentKindsInspector::picture(WysiwygComponent *item)
{
    return componentPicture(item);
}

QImage tst_ComponentKindsInspector::pictureAfter(WysiwygComponent *item,
                                                 const std::function<void()> &edit)
{
    QSignalSpy loaded(qobject_cast<TlvxModuleGeneric *>(item->module()),
                      &TlvxModuleGeneric::webkitContentLoaded);
    edit();
    return loaded.wait(30000) ? picture(item) : QImage();
}

QByteArray tst_ComponentKindsInspector::savedPage()
{
    m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
    QFile page(m_site + QStringLiteral("/web_pages/0.wpml"));
    return page.open(QIODevice::ReadOnly) ? page.readAll().toLower() : QByteArray();
}

// Picking the first colour of the background sheet colours the component, as one undo step.
void tst_ComponentKindsInspector::backgroundColour_data()
{
    QTest::addColumn<QString>("kind");
    // A new text holds no words of the page's language yet: the canvas shows its placeholder
    // and the page nothing, so only the stored background is looked at.
    QTest::addColumn<bool>("drawn");
    QTest::newRow("colour zone") << QStringLiteral("TlvxDataColorZone") << true;
    QTest::newRow("text") << QStringLiteral("TlvxDataRichText") << false;
    QTest::newRow("contact form") << QStringLiteral("TlvxDataContactForm") << true;
}

void tst_ComponentKindsInspector::backgroundColour()
{
    QFETCH(QString, kind);
    QFETCH(bool, drawn);
    WysiwygComponent *item = insert(kind);
    QVERIFY(item);
    auto *background = sheet(QStringLiteral("InspectorBackground"));
    QVERIFY(background && background->isShown());
    auto *gradient = background->findChild<PickerGradientWidget *>();
    QVERIFY(gradient);
    QVERIFY(!gradient->text().isEmpty());
    // The colour-1 button: the one that is not the second colour's.
    PickerColorWidget *first = nullptr;
    for (PickerColorWidget *button : gradient->findChildren<PickerColorWidget *>()) {
        if (button != gradient->color2Button())
            first = button;
    }
    QVERIFY(first);
    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();

    const QImage shown = pictureAfter(item, [&] { first->setColorAndSendSignal(picked); });
    auto *data = dynamic_cast<TlvxDataGeneric *>(item->getData());
    QCOMPARE(data->background().gradient().col1().toQColor(), picked);
    QCOMPARE(undo->count(), steps + 1);
    QVERIFY(!shown.isNull());
    if (drawn) {
        QVERIFY(holdsColour(shown, picked));
        QVERIFY(writesColour(item));
    }
    QVERIFY(savedPage().contains("ff00ff"));
}

// The "Button appearance" sheet edits the submit buttons of the form selected, not the look
// of the component selected before, and shows only what those buttons can use.
void tst_ComponentKindsInspector::formButtonAppearance_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("contact form") << QStringLiteral("TlvxDataContactForm");
    QTest::newRow("Form V3") << QStringLiteral("TlvxDataForm");
}

void tst_ComponentKindsInspector::formButtonAppearance()
{
    QFETCH(QString, kind);
    WysiwygComponent *search = insert(QStringLiteral("TlvxDataSearchEngine"));
    QVERIFY(search);
    const QColor searchButton("#123456");
    dynamic_cast<TlvxDataSearchEngine *>(search->getData())
        ->buttonGraphics()
        .stateNormal()
        .background()
        .color()
        .setColor(searchButton);
    scene()->selectComponents({search});
    WysiwygComponent *item = insert(kind);
    QVERIFY(item);
    auto *appearance = sheet(QStringLiteral("InspectorButton_general"));
    QVERIFY(appearance && appearance->isShown());
    auto *normalColour
        = appearance->findChild<ColorControlPicker *>(QStringLiteral("state_normal_bt_bg_color"));
    QVERIFY(normalColour);
    ButtonGraphicProperties *buttons = nullptr;
    if (auto *form = dynamic_cast<TlvxDataContactForm *>(item->getData()))
        buttons = &form->buttonProperties();
    else if (auto *formV3 = dynamic_cast<TlvxDataForm *>(item->getData()))
        buttons = &formV3->buttonProperties();
    QVERIFY(buttons);
    QCOMPARE(normalColour->color(), buttons->stateNormal().background().color().toQColor());
    auto *tabs = appearance->findChild<QTabWidget *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    auto *picto = appearance->findChild<QGroupBox *>(QStringLiteral("groupBox_normal_picto"));
    QVERIFY(picto && picto->isHidden());

    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    const QImage shown = pictureAfter(item, [&] { normalColour->setColorAndSendSignal(picked); });
    QCOMPARE(buttons->stateNormal().background().color().toQColor(), picked);
    QCOMPARE(undo->count(), steps + 1);
    QVERIFY(!shown.isNull());
    QVERIFY(holdsColour(shown, picked));
    QVERIFY(writesColour(item));
    QVERIFY(savedPage().contains("ff00ff"));
    // The search box kept its own look.
    QCOMPARE(dynamic_cast<TlvxDataSearchEngine *>(search->getData())
                 ->buttonGraphics()
                 .stateNormal()
                 .background()
                 .color()
                 .toQColor(),
             searchButton);
}

// A component's own sheets come before the shared ones, and the inspector opens on its first
// sheet when the one shown before is not among them.
void tst_ComponentKindsInspector::tabsFollowTheComponent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("firstSheet");
    QTest::newRow("contact form") << "TlvxDataContactForm"
                                  << "InspectorForm_general";
    QTest::newRow("Form V3") << "TlvxDataForm"
                             << "InspectorForm_generalV3";
    QTest::newRow("photo album") << "TlvxDataPhotoAlbum"
                                 << "InspectorPhotoAlbum_general";
}

void tst_ComponentKindsInspector::tabsFollowTheComponent()
{
    QFETCH(QString, kind);
    QFETCH(QString, firstSheet);
    QVERIFY(insert(QStringLiteral("TlvxDataRichText")));
    const WysiwygInspectorSheet *before = inspector()->currentSheet();
    QVERIFY(before);
    WysiwygComponent *item = insert(kind);
    QVERIFY(item);
    QVERIFY(!item->module()->inspectorSheetNames().contains(
        QString::fromLatin1(before->metaObject()->className())));
    QStringList tabs;
    for (QWidget *shown : inspector()->toolBar()->shownSheets())
        tabs.append(QString::fromLatin1(shown->metaObject()->className()));
    QCOMPARE(tabs, item->module()->inspectorSheetNames());
    QCOMPARE(tabs.value(0), firstSheet);
    QCOMPARE(inspector()->currentSheet(), sheet(firstSheet));
}

// A colour picked on the appearance sheet stays when a page is then chosen on the link sheet.
void tst_ComponentKindsInspector::buttonColourKeptByALinkChoice()
{
    WysiwygComponent *item = insert(QStringLiteral("TlvxDataButtonV4"));
    QVERIFY(item);
    auto *appearance = sheet(QStringLiteral("InspectorButton_general"));
    QVERIFY(appearance);
    inspector()->showSheet(appearance);
    auto *normalColour
        = appearance->findChild<ColorControlPicker *>(QStringLiteral("state_normal_bt_bg_color"));
    QVERIFY(normalColour);
    QImage shown = pictureAfter(item, [&] { normalColour->setColorAndSendSignal(picked); });
    QVERIFY(holdsColour(shown, picked));

    auto *linkSheet = sheet(QStringLiteral("InspectorHyperlink"));
    QVERIFY(linkSheet);
    inspector()->showSheet(linkSheet);
    auto *link = linkSheet->findChild<TlvxLinkWidget *>();
    QVERIFY(link && link->pagesTree());
    const int pageType = link->typeCombo()->findData(int(HyperLink::InternalPageLink));
    QVERIFY(pageType >= 0);
    link->typeCombo()->setCurrentIndex(pageType);
    emit link->typeCombo()->activated(pageType);
    shown
        = pictureAfter(item, [&] { emit link->pagesTree()->keyChosen(QStringLiteral("1.wpml")); });

    const ButtonGraphicProperties &graphics
        = dynamic_cast<TlvxDataButton *>(item->getData())->graphicProps();
    QCOMPARE(graphics.link().getUrl(), QStringLiteral("1.wpml"));
    QCOMPARE(graphics.stateNormal().background().color().toQColor(), picked);
    QVERIFY(holdsColour(shown, picked));
    QVERIFY(writesColour(item));
    const QByteArray page = savedPage();
    QVERIFY(page.contains("ff00ff"));
    QVERIFY(page.contains("1.wpml"));
}

// Without a shop address the four shop blocks show on the canvas the placeholder picture the
// preview shows, so that they can be found and selected.
void tst_ComponentKindsInspector::shopBlocksShowTheirPlaceholder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("painterKind");
    QTest::newRow("products") << QStringLiteral("TlvxDataPrestaShop")
                              << int(PrestaShopPainter::ProductBlock);
    QTest::newRow("account") << QStringLiteral("TlvxDataPrestaShopAccount")
                             << int(PrestaShopPainter::AccountBlock);
    QTest::newRow("cart") << QStringLiteral("TlvxDataPrestaShopCart")
                          << int(PrestaShopPainter::CartBlock);
    QTest::newRow("currency") << QStringLiteral("TlvxDataPrestaShopCurrency")
                              << int(PrestaShopPainter::CurrencyBlock);
}

void tst_ComponentKindsInspector::shopBlocksShowTheirPlaceholder()
{
    QFETCH(QString, kind);
    QFETCH(int, painterKind);
    // Without a store there is nothing to load: the block's picture is there at once.
    m_window->actionRegistry().action(kind)->trigger();
    const QList<WysiwygComponent *> selected = scene()->selectedComponents();
    QCOMPARE(selected.size(), 1);
    WysiwygComponent *item = selected.first();
    const QImage shown = picture(item);
    const QImage placeholder = PrestaShopPainter::renderImage(
        QRect(QPoint(0, 0), shown.size()), painterKind, WebProject::currentProject());
    bool drawn = false;
    for (int y = 0; y < placeholder.height(); ++y) {
        for (int x = 0; x < placeholder.width(); ++x) {
            if (qAlpha(placeholder.pixel(x, y)) == 0)
                continue;
            drawn = true;
            QVERIFY2(qAlpha(shown.pixel(x, y)) > 0,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(drawn);
    QVERIFY(!item->toolTip().isEmpty());
}

VELLORIA_TEST_MAIN(tst_ComponentKindsInspector)
#include "tst_ComponentKindsInspector.moc"
