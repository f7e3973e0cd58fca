/*
 * Drives the menu component through a live editor scene: menus are added, restored from a dump,
 * resized by a grip and rendered, and their data is then compared with expected values. One
 * project in a temporary folder and one view are built at the start and shared by all the tests,
 * so a menu added by one test can still be on the page in the next. The edited language is a
 * string member whose address the view holds; a test changes it by assigning the member and then
 * reloading the page. The working folder, the current project and the installed translator are
 * global to the process and must be put back.
 */
#include "ComponentPicture.h"
#include "TestCatalogues.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "components/menu/editor/MenuEditorClasses.h"
#include "components/menu/editor/TlvxModuleDynMenu.h"
#include "core/util/FileSystemUtil.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentGrip.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MultilanguageSupport.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Alpha is not compared. Each channel may differ by the tolerance itself: with 16, a grey of 0x5c
// (92) accepts 76 to 108.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Two top-level items, the first with one sub-item, labelled in both languages.
void fillMenu(TlvxDataDynMenu &menu, const QStringList &en, const QStringList &fr)
{
    // Labels belong to items by position in pre-order, so three texts such as Home, Old, News go
    // to the first item, its sub-item and the second item.
    DynMenuTree &tree = menu.menuTree();
    DynMenuNode first;
    // The sub-item is attached before the node is handed to the tree, so the tree receives the
    // branch complete.
    first.appendChild(DynMenuNode());
    tree.appendRoot(first);
    tree.appendRoot(DynMenuNode());
    // The first pair is spelled out to fix the element type of the list; the bare braces of the
    // second are then converted to it.
    for (const auto &[code, texts] : {std::pair{QStringLiteral("en"), en}, {"fr", fr}}) {
        TlvxLanguageDataDynMenu *data = menu.languageData(code);
        data->clearNodeData();
        for (const QString &text : texts)
            data->appendNodeData(DynMenuNodeData(text));
        // Starting from -1 makes sure that an index of 0 or more read after opening was computed
        // then and is not left over from here.
        data->setIndexVisibleTopMenu(-1);
    }
}

// The list is flat and keeps the stored order; sub-items follow their parent without any mark of
// depth.
QStringList labels(const TlvxLanguageDataDynMenu *data)
{
    QStringList list;
    for (const DynMenuNodeData &entry : data->nodeDataList())
        list << entry.label();
    return list;
}

} // namespace

class tst_MenuModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // Qt Test runs the slots in the order of declaration. This one counts the menus on the shared
    // page and expects exactly one, so it has to stay ahead of the tests that add others.
    void newMenu();
    void rendererShowsTheGradient();
    void gripsStopAtLeastSize();
    void storedMenuMeasuredWhenOpened();
    void languageEditedLast_data();
    void languageEditedLast();
    void sampleItemsInTheInterfaceLanguage();

private:
    WysiwygTlvxScene *scene() const { return m_view->pageScene(); }
    // Returns null when no component was added or when its module is of another class. The scene
    // component is handed out through item if the caller asks for it.
    TlvxModuleDynMenu *addMenu(WysiwygComponent **item = nullptr);

    QTemporaryDir m_dir;
    QString m_previousFolder;
    // The view reads the edited language through a pointer to this string, so the string has to
    // live as long as the view.
    QString m_language = QStringLiteral("en");
    std::unique_ptr<WebProject> m_project;
    // Declared after the project and the language string, so it is destroyed before them even if
    // cleanupTestCase did not get to reset it.
    std::unique_ptr<WysiwygTolvexView> m_view;
    QTranslator m_english;
};

void tst_MenuModule::initTestCase()
{
    // Menus are later created from their class name, both by addNewElement and from a dump, so the
    // classes are registered before anything else happens.
    registerProjectXmlClasses();
    registerMenuXmlClasses();
    registerMenuEditorClasses();
    // A new menu's sample items are stored into the user's site: the interface catalogue words
    // them.
    const QString catalogues = m_dir.filePath(QStringLiteral("catalogues"));
    QVERIFY(TestCatalogues::releaseReference(QStringLiteral("app_en"), catalogues));
    // Made here with the English one, but loaded only by sampleItemsInTheInterfaceLanguage.
    QVERIFY(TestCatalogues::releaseReference(QStringLiteral("app_fr"), catalogues));
    QVERIFY(m_english.load(QStringLiteral("app_en"), catalogues));
    QCoreApplication::installTranslator(&m_english);
    // The renderer's scripts and the editor's pictures are found from the working folder.
    m_previousFolder = QDir::currentPath();
    // The change affects the whole process, which is why the previous folder is kept for
    // cleanupTestCase.
    QVERIFY(QDir::setCurrent(VELLORIA_SOURCE_DIR));
    const QString site = m_dir.path() + QStringLiteral("/site/");
    // The tests write pages into the site, so they work on a copy and the fixture stays as it is.
    QVERIFY(FileSystemUtil::copyFolder(
        TestEnvironment::fixture(QStringLiteral("image_editor/site")), site));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(site, true));
    // mkpath also succeeds when the folder already exists.
    QVERIFY(QDir().mkpath(m_project->projectContext().imagesPath()));
    WebProject::setCurrentProject(m_project.get());
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->setCursorPath(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    m_view->initialize(nullptr);
    // Passes the address, not the value: later assignments to m_language reach the view without
    // another call here.
    m_view->setSelectedLanguage(&m_language);
    // A page shown in its languages, English being edited.
    {
        // The page is saved and its object destroyed within this block, before the project is
        // asked for the page of the same name.
        WebPageData page(m_project.get(), QStringLiteral("menu.wpml"));
        MultilanguageSupport languages;
        languages.setEnabled(true);
        page.setMultilanguageSupport(languages);
        QVERIFY(page.save());
    }
    WebPageData *page = m_project->page(QStringLiteral("menu.wpml"));
    QVERIFY(page);
    m_view->onWebProject_reading_page(page);
    QCOMPARE(m_view->getCurrentLangCode(), QStringLiteral("en"));
    scene()->setSceneRect(QRectF(0, 0, 2000, 1500));
}

void tst_MenuModule::cleanupTestCase()
{
    // The view goes first, while the project it shows still exists and is still the current one.
    m_view.reset();
    ComponentRenderService::shutdown();
    WebProject::setCurrentProject(nullptr);
    QDir::setCurrent(m_previousFolder);
}

void tst_MenuModule::init()
{
    // Only the string is reset; the page is not reloaded. A test that follows a change of language
    // must call reloadCurrentPage itself before it relies on English.
    m_language = QStringLiteral("en");
    scene()->clearSelection();
}

TlvxModuleDynMenu *tst_MenuModule::addMenu(WysiwygComponent **item)
{
    WysiwygComponent *added = scene()->addNewElement(QStringLiteral("TlvxDataDynMenu"), QString());
    // Written even when nothing was added, so the caller gets null and not an old pointer.
    if (item)
        *item = added;
    return added ? qobject_cast<TlvxModuleDynMenu *>(added->module()) : nullptr;
}

void tst_MenuModule::newMenu()
{
    TlvxModuleDynMenu *module = addMenu();
    QVERIFY(module);
    TlvxDataDynMenu *data = module->menuData();
    QCOMPARE(data->geometry().size(), QSize(200, 30));
    // The six labels are in pre-order: the first item, its three sub-items, then the two other
    // top-level items.
    QCOMPARE(labels(data->languageData("en")),
             QStringList({"Menu item 1", "Submenu item 1", "Submenu item 2", "Submenu item 3",
                          "Menu item 2", "Menu item 3"}));
    // French, without labels of its own, starts from the English ones.
    QCOMPARE(labels(data->languageData("fr")), labels(data->languageData("en")));
    QCOMPARE(data->menuTree().childs().size(), 3);
    QCOMPARE(data->menuTree().childs().first().childs().size(), 3);
    // The items hold the edited language's entries, measured against the new size.
    QCOMPARE(data->menuTree().childs().first().nodeData().label(), QStringLiteral("Menu item 1"));
    // Both languages must have been measured, although only English is being edited.
    QVERIFY(data->languageData("en")->indexVisibleTopMenu() >= 0);
    QVERIFY(data->languageData("fr")->indexVisibleTopMenu() >= 0);

    // The expected height is worked out from the menu's own text style with the fonts of the
    // machine, so no fixed pixel number is tied to one platform.
    QFont font;
    data->design().rootStyle().textStyle().applyToFont(font);
    QCOMPARE(data->design().heightRootMenu(), QFontMetrics(font).height());
    QVERIFY(data->design().heightSubMenu() > 0);
    QCOMPARE(
        module->inspectorSheetNames(),
        QStringList({"InspectorDynMenu_general", "InspectorDynMenu_design", "InspectorGeometry"}));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("Menu properties"));
    QVERIFY(!QIcon(QStringLiteral(":/icones_components/TlvxDataDynMenu.png")).isNull());

    // Undo and redo rebuild the same sample.
    scene()->undoStack()->undo();
    scene()->undoStack()->redo();
    int menus = 0;
    // The scene is searched afresh, as the module and data pointers taken before the undo may no
    // longer belong to a component on the page.
    for (WysiwygComponent *item : scene()->allComponents()) {
        if (auto *again = qobject_cast<TlvxModuleDynMenu *>(item->module())) {
            QCOMPARE(labels(again->menuData()->languageData("en")).size(), 6);
            ++menus;
        }
    }
    QCOMPARE(menus, 1);
}

void tst_MenuModule::rendererShowsTheGradient()
{
    WysiwygComponent *item = nullptr;
    TlvxModuleDynMenu *module = addMenu(&item);
    QVERIFY(module);
    // The spy is connected right after the menu is added. The wait runs the event loop, which lets
    // the rendering finish, and gives up after 30 seconds.
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    QVERIFY(loaded.wait(30000));
    const QImage picture = componentPicture(item);
    // Inside the border at the top, away from the labels: the gradient's first colour.
    const QColor top = picture.pixelColor(item->geometry().size().width() - 6, 1);
    QVERIFY2(near(top, QColor("#5c5c5c"), 16), qPrintable(top.name()));
    QVERIFY(!module->lastComponentHtml().isEmpty());

    // Linked entries bring no link notice: without its picture the menu paints nothing.
    module->menuData()->menuTree().childs()[0].link().hyperLink().setWebUrl("http://a.org/");
    module->setRendererEnabled(false);
    // With the renderer off, every pixel has to be fully transparent; a single mark painted for
    // the link set above would fail the comparison.
    const QImage bare = componentPicture(item);
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x)
            QCOMPARE(bare.pixelColor(x, y).alpha(), 0);
    }
}

void tst_MenuModule::gripsStopAtLeastSize()
{
    WysiwygComponent *item = nullptr;
    TlvxModuleDynMenu *module = addMenu(&item);
    QVERIFY(module);
    module->onPropertyChanged(QString());
    // The least size is below the 200 by 30 of a new menu in both directions, so the drag can
    // shrink both.
    QCOMPARE(item->minimumSize(), QSize(25, 25));
    scene()->selectComponents({item});
    item->placeGrips();
    // The grip farthest from the origin is the bottom-right corner.
    WysiwygComponentGrip *corner = nullptr;
    for (QGraphicsItem *graphics : item->gripsAndButtons()) {
        // The list mixes grips and buttons; the cast yields null for anything that is not a grip,
        // and those are skipped.
        auto *grip = qgraphicsitem_cast<WysiwygComponentGrip *>(graphics);
        if (grip
            && (!corner
                || grip->scenePos().manhattanLength() > corner->scenePos().manhattanLength()))
            corner = grip;
    }
    QVERIFY(corner);
    // The events are sent straight to the grip, so no shown window is needed. The press comes
    // first because the drag is meant for a grip in its pressed state.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(corner->sceneBoundingRect().center());
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    scene()->sendEvent(corner, &press);
    QVERIFY(corner->isPressed());
    // The corner is pulled to 3 pixels from the item's top-left point. Without a limit that would
    // leave about 3 by 3 pixels; the size has to stop at 25 by 25.
    corner->applyDrag(QPointF(item->pos()) + QPointF(3, 3));
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(QPointF(item->pos()) + QPointF(3, 3));
    release.setButton(Qt::LeftButton);
    scene()->sendEvent(corner, &release);
    QCOMPARE(item->geometry().size(), QSize(25, 25));
    // The scene item and the menu's data each hold a size, and the two must agree after the
    // release.
    QCOMPARE(module->menuData()->geometry().size(), QSize(25, 25));
}

void tst_MenuModule::storedMenuMeasuredWhenOpened()
{
    TlvxDataDynMenu stored;
    stored.setSize(QSize(400, 30));
    fillMenu(stored, {"Home", "Old", "News"}, {"Accueil", "Archives", "Actualités"});
    // A marker value that goes into the dump: finding another height after opening shows that it
    // was measured again and not taken from the file.
    stored.design().setHeightRootMenu(99);
    const QString id = scene()->createComponentFromDump(
        "TlvxDataDynMenu", stored.toXmlString("dump", true), true, QString(), false);
    WysiwygComponent *item = scene()->componentById(id);
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleDynMenu *>(item->module());
    TlvxDataDynMenu *data = module->menuData();
    QCOMPARE(labels(data->languageData("en")), QStringList({"Home", "Old", "News"}));
    QCOMPARE(data->menuTree().childs().first().childs().size(), 1);
    QVERIFY(data->design().heightRootMenu() != 99);
    // Both lists were stored with -1. Counted from 0, 1 is the second and last top-level item.
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")})
        QCOMPARE(data->languageData(code)->indexVisibleTopMenu(), 1);

    // Saved as it stands and generated: every language writes its items.
    TlvxDataDynMenu saved;
    // Generation works from a copy read back from XML, so it can use only what the saved form
    // carries.
    QVERIFY(saved.fromXmlString(data->toXmlString("dump", true), "dump"));
    GlobalHTMLGenerationContext global(m_project.get(), nullptr);
    // The French label is cut before its accented letters, so the check holds however the page
    // writes them. The ">" put in front ties the label to the start of an element's text.
    for (const auto &[code, label] : {std::pair{QStringLiteral("en"), QStringLiteral("News")},
                                      {QStringLiteral("fr"), QStringLiteral("Actualit")}}) {
        PageHTMLGenerationContext page(&global, QStringLiteral("0.wpml"));
        page.setLanguages(code, code);
        HTMLElementTemplateContext ctx(&page);
        QVERIFY2(saved.componentHtml(&ctx).contains(">" + label), qPrintable(code));
    }
}

// The expected languages are listed with the edited one first. Without a language there is a
// single list, under the empty code.
void tst_MenuModule::languageEditedLast_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("french") << "fr" << QStringList{"fr", "en"};
    QTest::newRow("no language") << "" << QStringList{""};
}

void tst_MenuModule::languageEditedLast()
{
    QFETCH(QString, edited);
    QFETCH(QStringList, languages);
    m_language = edited;
    // Assigning the string is not enough: the page is reloaded so that the view works in the new
    // language before the menu is added.
    m_view->reloadCurrentPage();
    QCOMPARE(m_view->getCurrentLangCode(), edited);
    TlvxModuleDynMenu *module = addMenu();
    QVERIFY(module);
    TlvxDataDynMenu *data = module->menuData();
    QCOMPARE(data->getLanguages(), languages);
    QCOMPARE(labels(data->languageData(edited)).first(), QStringLiteral("Menu item 1"));
    // The row without a language has no English list to compare with.
    if (!edited.isEmpty())
        QCOMPARE(labels(data->languageData("en")), labels(data->languageData(edited)));
    module->updateLiveStyle();
    QCOMPARE(data->menuTree().childs().last().nodeData().label(), QStringLiteral("Menu item 3"));
}

void tst_MenuModule::sampleItemsInTheInterfaceLanguage()
{
    // The interface speaks French: so do the items a new menu brings into the site.
    m_view->reloadCurrentPage();
    QTranslator french;
    QVERIFY(french.load(QStringLiteral("app_fr"), m_dir.filePath(QStringLiteral("catalogues"))));
    QCoreApplication::removeTranslator(&m_english);
    QCoreApplication::installTranslator(&french);
    TlvxModuleDynMenu *module = addMenu();
    // The catalogues are swapped back before module is checked, since a failing QVERIFY returns at
    // once and would leave the local French translator installed.
    QCoreApplication::removeTranslator(&french);
    QCoreApplication::installTranslator(&m_english);
    QVERIFY(module);
    // The texts are French although they sit in the English list: the language of the interface
    // words the samples, not the language of the page.
    QCOMPARE(labels(module->menuData()->languageData("en")),
             QStringList({"Rubrique 1", "Sous-rubrique 1", "Sous-rubrique 2", "Sous-rubrique 3",
                          "Rubrique 2", "Rubrique 3"}));
}

// The test class is declared in a source file, so its moc output has to be included here, after
// the class.
VELLORIA_TEST_MAIN(tst_MenuModule)
#include "tst_MenuModule.moc"
