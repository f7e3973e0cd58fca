/*
 * Drives a pages dock in a real window on a fixture site and checks what its two trees, its
 * preview strip, its language bar and the files on disk show afterwards. A new host is built
 * before each test and destroyed after it, so tests share no state. Control runs both ways: a
 * click or a call on the dock makes the project open, create or change pages, and the project's
 * signals bring the trees and the strip into line. Some of these steps finish within the call and
 * others are queued, so a test either compares at once or first waits for posted events. A test
 * that needs a loaded site must call open() itself.
 */
#include "TestCatalogues.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "editor/DockWidgetTitleBar.h"
#include "pages/GlobalPageController.h"
#include "pages/MultilanguageToolBar.h"
#include "pages/PreviewPagesWidget.h"
#include "pages/WebPageSelectorControl.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectContext.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/ResourcesPagesTreeViewItem.h"
#include "resources/StylizedHeaderView.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedButtonGroup.h"
#include "widgets/StylizedButtonV2.h"
#include "widgets/StylizedMessageBox.h"

#include "ModalAnswerer.h"
#include "PagesDockSite.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The window the dock looks for by class name.
class MainWindow : public QMainWindow
{
    Q_OBJECT
};

namespace {

// The dock hosted as the main window hosts it, on the fixture site.
struct DockHost
{
    // Wires the dock before the site is opened, so the dock is already initialized when the
    // project loads. It gets the address of the language string, not a copy: a choice made in the
    // language bar shows up in this struct's field.
    DockHost()
    {
        controller = new GlobalPageController(&window);
        dock = new WebPageSelectorControl();
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->initialize(site.project(), controller, &language);
        window.resize(900, 1000);
    }

    // Opens the site with the language bar as the window sets it, and the home page.
    bool open()
    {
        // The window has to be exposed first, because sizes and item rectangles, which the tests
        // click on and compare, are only dependable once the widgets are laid out.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !site.open())
            return false;
        dock->updateLanguageSettings(site.project()->multilanguageSettings());
        dock->setMultilanguageEnabled(true);
        // Lets the work queued by loading run before the home page is opened, so that it cannot
        // interleave with the opening. The result is false if any step fails, which is why callers
        // wrap the call in QVERIFY.
        if (!TestWaits::postedEventsDelivered())
            return false;
        return site.project()->openPage(QStringLiteral("home.wpml"));
    }

    // Opens the page through its row of the pages tree, which then has the keyboard focus.
    bool focusPage(const QString &key)
    {
        // A widget reports keyboard focus only while its window is active, so without this wait
        // the hasFocus() check at the end could fail for a reason unrelated to the dock.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        ResourcesPagesTreeView *pages = dock->pagesTree();
        pages->setCurrentItem(pages->findItem(key));
        // Selecting the row need not open the page before setCurrentItem() returns, so the
        // project's current page is polled until it matches or the wait times out.
        const bool opened
            = QTest::qWaitFor([&] { return site.project()->currentPageName() == key; });
        // Focus is set after the wait, so whatever opening the page did to the focus no longer
        // matters.
        pages->setFocus();
        return opened && pages->hasFocus();
    }

    // Members are destroyed in reverse order, so the site, declared before the window, outlives
    // the window and the dock that the window deletes.
    PagesDockSite site;
    QMainWindow window;
    QString language = QStringLiteral("fr");
    GlobalPageController *controller;
    // Not owned here: addDockWidget() makes the window its parent. A test may delete the dock
    // early, since a dying child leaves its parent's list, but must not use this pointer
    // afterwards.
    WebPageSelectorControl *dock;
};

// A folder's path, or a page's folder path, name and key.
QString rowPath(const VirtualTreeViewItem *row)
{
    // A folder path carries its own trailing slash, so the parts are joined without adding one.
    // The page team.wpml in Company gives "Company/" + "Team" + "=" + "team.wpml", while a
    // top-level page gives just "Home=home.wpml".
    if (row->isFolder())
        return row->folderPath();
    // A top-level row has no parent item; the cast keeps the null and the folder part is then
    // empty.
    const auto *folder = static_cast<const VirtualTreeViewItem *>(row->parent());
    return (folder ? folder->folderPath() : QString()) + row->virtualName() + "=" + row->key();
}

// Lists the rows depth first, a folder before its pages and collapsed folders included, so
// comparing the list checks order and nesting together. Each row must really be a
// VirtualTreeViewItem, because the cast is unchecked.
QStringList rowPaths(QTreeWidget *tree)
{
    QStringList paths;
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) {
        const auto *row = static_cast<VirtualTreeViewItem *>(*it);
        paths.append(rowPath(row));
    }
    return paths;
}

// Keys in the order the strip shows them, so a comparison also fails on a wrong order or a
// duplicate. The cast requires every item to be a PreviewImageItem.
QStringList stripKeys(const PreviewImagesWidget *strip)
{
    QStringList keys;
    for (int i = 0; i < strip->count(); ++i)
        keys.append(static_cast<PreviewImageItem *>(strip->item(i))->key());
    return keys;
}

// The site path must end with a slash. Only page files directly in web_pages count: masters, with
// their .wtml suffix, and anything in subdirectories are left out. Sorting by name makes two
// listings comparable.
QStringList pageFiles(const QString &site)
{
    return QDir(site + "web_pages").entryList({"*.wpml"}, QDir::Files, QDir::Name);
}

// The click goes to the viewport because visualItemRect() is in viewport coordinates. The row must
// not be inside a collapsed folder, as it would then have no rectangle to hit.
void clickRow(QTreeWidget *tree, QTreeWidgetItem *row)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
}

// Buttons are squares as high as the header, counted from the right edge, each overlapping its
// neighbour by one pixel. With a width of 200 and a height of 24, button 0 is centred at x = 200 -
// 24 + 12 = 188 and button 1 at 200 - 24 - 23 + 12 = 165, both at y = 12. An action that is not in
// the header has index -1, which gives a point past the right edge.
QPoint headerButtonCentre(const StylizedHeaderView *header, QAction *action)
{
    const int side = header->height();
    const int index = header->buttons().indexOf(action);
    return QPoint(header->width() - side - index * (side - 1) + side / 2, side / 2);
}

} // namespace

// Qt Test calls init() before and cleanup() after every test slot, and runs the slots in the order
// they are declared.
class tst_PagesDock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void construction();
    void withoutProject();
    void loadedSite();
    void reloadedSiteFillsStripOnce();
    void pageInSubFolder();
    void unknownPageChangesNothing();
    void thumbnailsFollowStripWidth();
    void snapshotOpensItsPage();
    void unknownSnapshotChangesNothing();
    void folderOpensNothing();
    void removeFollowsActiveTree();
    void newPageFromHeader();
    void newPageAtTopLevel();
    void duplicate();
    void deletePage();
    void savePageKeepsStrip();
    void homePageNeedsFocus();
    void homePageDeclined();
    void homePageAccepted();
    void refreshSnapshot();
    void closingProject();
    void pagePropertiesAction();
    void floatingDockStaysOnScreen();
    void dockDestroyedFirst();

private:
    std::unique_ptr<DockHost> m_host;
};

void tst_PagesDock::init()
{
    // Only builds the host. The site stays closed, which lets a test look at the dock before
    // anything is loaded.
    m_host = std::make_unique<DockHost>();
}

void tst_PagesDock::cleanup()
{
    m_host.reset();
}

// Checks the dock as initialize() leaves it, with a project attached but no site opened.
void tst_PagesDock::construction()
{
    WebPageSelectorControl *dock = m_host->dock;
    QCOMPARE(dock->objectName(), "page_manager");
    QCOMPARE(dock->maximumWidth(), 600);
    QCOMPARE(dock->minimumSize(), QSize(200, 500));
    QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QVERIFY(qobject_cast<DockWidgetTitleBar *>(dock->titleBarWidget()));
    QCOMPARE(dock->palette().color(QPalette::Inactive, QPalette::Window), QColor("#2a2e2f"));
    QCOMPARE(dock->widget()->layout()->contentsMargins(), QMargins(4, 12, 4, 0));
    QCOMPARE(dock->toggleViewAction()->text(), "Pages' Dock Visible");

    QSplitter *splitter = dock->splitter();
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->count(), 3);
    QCOMPARE(splitter->widget(2), dock->preview());
    // QSplitter has no getter for stretch factors; it keeps them in the size policy of its
    // widgets, so they are read back from there. They add up to 100: 20 for pages, 15 for masters
    // and 65 for the strip.
    QList<int> stretches;
    for (int i = 0; i < splitter->count(); ++i)
        stretches.append(splitter->widget(i)->sizePolicy().verticalStretch());
    QCOMPARE(stretches, QList<int>({20, 15, 65}));
    QVERIFY(splitter->widget(0)->isAncestorOf(dock->pagesTree()));
    QVERIFY(splitter->widget(1)->isAncestorOf(dock->mastersTree()));
    QVERIFY(!dock->pagesTree()->isTemplateMode());
    QVERIFY(dock->mastersTree()->isTemplateMode());
    QVERIFY(!dock->pagesTree()->isReadOnly());
    QCOMPARE(dock->pagesTree()->owner(), dock);
    QCOMPARE(m_host->controller->pagesTree(), dock->pagesTree());
    QCOMPARE(m_host->controller->mastersTree(), dock->mastersTree());
    QCOMPARE(m_host->controller->preview(), dock->preview());
    QVERIFY(dock->preview()->hasMouseTracking());
    QCOMPARE(dock->preview()->selectionMode(), QAbstractItemView::SingleSelection);

    for (ResourcesPagesTreeView *tree : {dock->pagesTree(), dock->mastersTree()}) {
        auto *header = qobject_cast<StylizedHeaderView *>(tree->header());
        QVERIFY(header);
        QCOMPARE(header->title(), tree->isTemplateMode() ? "Template Name" : "Page Name");
        QCOMPARE(header->buttons().size(), 2);
        QVERIFY(header->buttons().contains(tree->addPageAction()));
    }
    // These compare pointers: the dock hands out the trees' own actions, so enabling or disabling
    // one is seen in both places.
    QCOMPARE(dock->newPageAction(), dock->pagesTree()->addPageAction());
    QCOMPARE(dock->newTemplateAction(), dock->mastersTree()->addPageAction());
    QCOMPARE(dock->homePageAction(), dock->pagesTree()->setHomePageAction());
    QCOMPARE(dock->duplicateAction(), dock->pagesTree()->duplicateAction());

    QVERIFY(!dock->removeAction()->isEnabled());
    QCOMPARE(dock->removeAction()->text(), "Remove the current page");
    QVERIFY(dock->languageBar()->isHidden());

    auto *extra = new QWidget;
    // Being a descendant of the content widget also means that the added widget is deleted with
    // the dock.
    dock->addWidget(extra);
    QVERIFY(dock->widget()->isAncestorOf(extra));
}

// With a null project the dock still gets its size and a content widget, but no trees and no
// actions. The calls at the end have nothing to compare; they must simply return without touching
// what was never created.
void tst_PagesDock::withoutProject()
{
    QString language;
    WebPageSelectorControl dock;
    dock.initialize(nullptr, m_host->controller, &language);
    QCOMPARE(dock.minimumSize(), QSize(200, 500));
    QVERIFY(dock.widget());
    QVERIFY(!dock.pagesTree());
    QVERIFY(!dock.removeAction());
    QVERIFY(!dock.newPageAction());
    dock.newPage();
    dock.removeElement();
    dock.refreshAllIcons();
}

void tst_PagesDock::loadedSite()
{
    QSignalSpy loaded(m_host->site.project(), &WebProject::sig_page_loaded);
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    QCOMPARE(rowPaths(dock->pagesTree()),
             QStringList({"Home=home.wpml", "About=about.wpml", "Company/",
                          "Company/Jobs=jobs.wpml", "Company/Team=team.wpml"}));
    QCOMPARE(rowPaths(dock->mastersTree()),
             QStringList({"Main master=1.wtml", "Second master=2.wtml"}));
    QCOMPARE(dock->pagesTree()->currentVirtualItem()->key(), "home.wpml");
    QCOMPARE(m_host->controller->currentTree(), dock->pagesTree());
    // The strip shows the pages of the open page's own folder, so the two top-level pages appear
    // and those in Company do not. It is filled from a queued step, hence the retrying comparison.
    QTRY_COMPARE(stripKeys(dock->preview()), QStringList({"home.wpml", "about.wpml"}));
    QCOMPARE(dock->preview()->selectedKeys(), QStringList({"home.wpml"}));
    // The snapshot is found once its thumbnail is about to be shown.
    QTRY_COMPARE(static_cast<PreviewImageItem *>(dock->preview()->item(0))->imagePath(),
                 m_host->site.path() + "web_pages/snaps/home_wpml_snap.png");
    QCOMPARE(dock->preview()->item(1)->text(), "About");

    MultilanguageToolBar *bar = dock->languageBar();
    QVERIFY(!bar->isHidden());
    const QList<StylizedButtonV2 *> buttons = bar->buttonGroup()->buttons();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->defaultAction()->toolTip(), "French");
    QCOMPARE(buttons.at(1)->defaultAction()->toolTip(), "English");
    // The host's language starts as "fr", which is why the French button is the checked one.
    QVERIFY(buttons.at(0)->isChecked());

    QSignalSpy changed(dock, &WebPageSelectorControl::langChanged);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    // The new code arrives through the pointer given to initialize(), as well as in the signal's
    // argument.
    QCOMPARE(m_host->language, "en");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), "en");
    QSignalSpy settings(dock, &WebPageSelectorControl::langDialogSettingsRequired);
    QTest::mouseClick(bar->settingsButton(), Qt::LeftButton);
    QCOMPARE(settings.size(), 1);

    // Switching the bar off also unchecks its buttons, so no language looks chosen while none can
    // be picked.
    dock->setMultilanguageEnabled(false);
    for (const StylizedButtonV2 *button : buttons) {
        QVERIFY(!button->isEnabled());
        QVERIFY(!button->isChecked());
    }

    QSignalSpy global(dock, &WebPageSelectorControl::langGlobalSettingsChanged);
    // Default-constructed settings hide the bar, and the change is announced exactly once.
    MultilanguageSettings single;
    dock->updateLanguageSettings(single);
    QVERIFY(bar->isHidden());
    QCOMPARE(global.size(), 1);
}

void tst_PagesDock::reloadedSiteFillsStripOnce()
{
    QVERIFY(m_host->open());
    WebProject *project = m_host->site.project();
    PreviewPagesWidget *strip = m_host->dock->preview();
    QTRY_COMPARE(stripKeys(strip), QStringList({"home.wpml", "about.wpml"}));

    // New rows for the same folder: the strip shows them once the trees have settled.
    project->pagesVirtualDir()->findNode("about.wpml")->setName("About us");
    project->emitProjectLoaded();
    QVERIFY(TestWaits::postedEventsDelivered());
    // Loading queues the refill, so the strip is compared only after posted events have run. The
    // unchanged key list shows that the entries were replaced rather than appended.
    QCOMPARE(stripKeys(strip), QStringList({"home.wpml", "about.wpml"}));
    QCOMPARE(strip->item(1)->text(), "About us");

    // A page opened before then fills the strip, which the queued filling leaves as it is.
    project->pagesVirtualDir()->findNode("about.wpml")->setName("About");
    project->emitProjectLoaded();
    QVERIFY(project->openPage("about.wpml"));
    // No wait here: openPage() fills the strip before it returns.
    QCOMPARE(strip->item(1)->text(), "About");
    const QListWidgetItem *filled = strip->item(1);
    QVERIFY(TestWaits::postedEventsDelivered());
    // The same item pointer before and after the queued step shows that the strip was not cleared
    // and built a second time.
    QCOMPARE(strip->item(1), filled);
    QCOMPARE(strip->selectedKeys(), QStringList({"about.wpml"}));
}

void tst_PagesDock::pageInSubFolder()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    // Gives the masters tree a current row first, so that the later check can see it being
    // cleared. Opening a page leaves a current row in one tree only.
    dock->mastersTree()->setCurrentItem(dock->mastersTree()->findItem("1.wtml"));
    QVERIFY(m_host->site.project()->openPage("team.wpml"));
    QCOMPARE(dock->pagesTree()->currentVirtualItem()->key(), "team.wpml");
    QCOMPARE(dock->pagesTree()->selectedKeys(), QStringList({"team.wpml"}));
    QVERIFY(!dock->mastersTree()->currentItem());
    // The strip changes to the Company folder along with the page, within the openPage() call.
    QCOMPARE(stripKeys(dock->preview()), QStringList({"jobs.wpml", "team.wpml"}));
    QCOMPARE(dock->preview()->selectedKeys(), QStringList({"team.wpml"}));

    // A master opens in the masters tree.
    QVERIFY(m_host->site.project()->openPage("2.wtml"));
    QCOMPARE(m_host->controller->currentTree(), dock->mastersTree());
    QVERIFY(!dock->pagesTree()->currentItem());
    QCOMPARE(stripKeys(dock->preview()), QStringList({"1.wtml", "2.wtml"}));
}

void tst_PagesDock::unknownPageChangesNothing()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    // The queued filling must be over before the item pointer is taken, or it would replace the
    // items and the comparison below would fail.
    QTRY_COMPARE(dock->preview()->count(), 2);
    QListWidgetItem *first = dock->preview()->item(0);
    QTreeWidgetItem *current = dock->pagesTree()->currentItem();
    // Emits the project's signal directly with a key that neither tree has. Trees and strip must
    // keep the same items, not merely equal ones.
    emit m_host->site.project()->sig_page_loaded("ghost.wpml");
    QCOMPARE(dock->pagesTree()->currentItem(), current);
    QCOMPARE(dock->preview()->item(0), first);
    QCOMPARE(stripKeys(dock->preview()), QStringList({"home.wpml", "about.wpml"}));
}

void tst_PagesDock::thumbnailsFollowStripWidth()
{
    QVERIFY(m_host->open());
    PreviewPagesWidget *strip = m_host->dock->preview();
    QTRY_COMPARE(strip->count(), 2);
    strip->resize(230, strip->height());
    m_host->controller->reloadPreview(true);
    // Thumbnails are square, with a side of the strip's width less 30: 230 - 30 = 200. Every
    // item's size hint has to follow, not just the strip's own setting.
    QCOMPARE(strip->thumbnailSize(), QSize(200, 200));
    for (int i = 0; i < strip->count(); ++i)
        QCOMPARE(strip->item(i)->data(Qt::SizeHintRole).toSize(), QSize(200, 200));

    // Resizing the dock follows the strip's new width.
    m_host->dock->resize(m_host->dock->width() - 40, m_host->dock->height());
    // Compared with the strip's actual width, since that depends on the layout inside the dock.
    // The new width takes effect after the resize call, so the check retries.
    QTRY_COMPARE(strip->thumbnailSize().width(), strip->width() - 30);
}

void tst_PagesDock::snapshotOpensItsPage()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    m_host->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_host->window));
    PreviewPagesWidget *strip = dock->preview();
    QTRY_COMPARE(stripKeys(strip), QStringList({"home.wpml", "about.wpml"}));
    // Focus starts in the strip, so finding it in the pages tree afterwards proves that the click
    // moved it.
    strip->setFocus();
    const QRect about = strip->visualItemRect(strip->item(1));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, about.center());
    QCOMPARE(dock->pagesTree()->currentVirtualItem()->key(), "about.wpml");
    QCOMPARE(dock->pagesTree()->selectedKeys(), QStringList({"about.wpml"}));
    QVERIFY(dock->pagesTree()->hasFocus());
    // The row is selected at once but the page opens later. The pending key still names the page
    // after it has been opened.
    QTRY_COMPARE(m_host->site.project()->currentPageName(), "about.wpml");
    QCOMPARE(dock->pendingPageKey(), "about.wpml");
}

void tst_PagesDock::unknownSnapshotChangesNothing()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    PreviewPagesWidget *strip = dock->preview();
    PreviewImageEntry ghost;
    ghost.key = "ghost.wpml";
    // Puts an entry in the strip that has no row in the trees, then emits the selection signal by
    // hand in place of a click.
    strip->setEntries({ghost}, strip);
    strip->setCurrentItem(strip->item(0));
    QTreeWidgetItem *current = dock->pagesTree()->currentItem();
    emit strip->virtualItemSelectionChanged();
    QVERIFY(TestWaits::postedEventsDelivered());
    QCOMPARE(dock->pagesTree()->currentItem(), current);
    QCOMPARE(m_host->site.project()->currentPageName(), "home.wpml");
}

void tst_PagesDock::folderOpensNothing()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    ResourcesPagesTreeView *pages = dock->pagesTree();
    // Settles the work left from opening the site, so that the pending key read next is stable and
    // any later change would come from the folder click.
    QVERIFY(TestWaits::postedEventsDelivered());
    const QString pending = dock->pendingPageKey();
    clickRow(pages, pages->findFolderItem("Company/"));
    QVERIFY(pages->currentVirtualItem()->isFolder());
    // An opening would be queued, so waiting here gives a wrong one the chance to show itself.
    QVERIFY(TestWaits::postedEventsDelivered());
    QCOMPARE(dock->pendingPageKey(), pending);
    QCOMPARE(m_host->site.project()->currentPageName(), "home.wpml");
    QCOMPARE(dock->removeAction()->isEnabled(), pages->removeAction()->isEnabled());
}

void tst_PagesDock::removeFollowsActiveTree()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    ResourcesPagesTreeView *pages = dock->pagesTree();
    ResourcesPagesTreeView *masters = dock->mastersTree();
    clickRow(pages, pages->findItem("about.wpml"));
    QCOMPARE(dock->removeAction()->text(), "Remove the current page");
    QVERIFY(dock->removeAction()->isEnabled());
    QTRY_COMPARE(m_host->site.project()->currentPageName(), "about.wpml");

    // A master opens like a page; the opened row is then the only one selected.
    clickRow(masters, masters->findItem("2.wtml"));
    QTRY_COMPARE(m_host->site.project()->currentPageName(), "2.wtml");
    QCOMPARE(dock->activeTree(), masters);
    QCOMPARE(dock->removeAction()->text(), "Remove the current master");
    QVERIFY(!dock->homePageAction()->isEnabled());

    // Nothing selected in either tree: the page text, and removing does nothing.
    pages->clearSelection();
    masters->clearSelection();
    dock->retranslate();
    QVERIFY(!dock->activeTree());
    QCOMPARE(dock->removeAction()->text(), "Remove the current page");
    const QStringList files = pageFiles(m_host->site.path());
    dock->removeElement();
    QCOMPARE(pageFiles(m_host->site.path()), files);
}

void tst_PagesDock::newPageFromHeader()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    ResourcesPagesTreeView *pages = dock->pagesTree();
    const QStringList before = pageFiles(m_host->site.path());
    // The selected folder decides where the new page goes.
    pages->setCurrentItem(pages->findFolderItem("Company/"));
    QSignalSpy loaded(m_host->site.project(), &WebProject::sig_page_loaded);
    auto *header = qobject_cast<StylizedHeaderView *>(pages->header());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      headerButtonCentre(header, dock->newPageAction()));

    const QStringList after = pageFiles(m_host->site.path());
    QCOMPARE(after.size(), before.size() + 1);
    // The file name is picked by the project, so it is found as the one file that was not there
    // before the click.
    QString created;
    for (const QString &file : after) {
        if (!before.contains(file))
            created = file;
    }
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).at(0).toString(), created);
    VirtualTreeViewItem *row = pages->findItem(created);
    QVERIFY(row);
    QCOMPARE(rowPath(row), "Company/New page=" + created);
    QCOMPARE(pages->currentItem(), row);
    QVERIFY(pages->isEditing());
    QVERIFY(TestWaits::postedEventsDelivered());
    // Checked twice on purpose: the editor opens with the new row, and the queued steps that
    // follow must not close it before the user has typed a name.
    QVERIFY(pages->isEditing());
    QCOMPARE(m_host->site.project()->currentPageName(), created);
}

void tst_PagesDock::newPageAtTopLevel()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    ResourcesPagesTreeView *masters = dock->mastersTree();
    // With no current row there is no folder to create in, so the template lands at the top level,
    // without a parent item.
    masters->setCurrentItem(nullptr);
    dock->newTemplate();
    const QString created = m_host->site.project()->currentPageName();
    QVERIFY(created.endsWith(".wtml"));
    VirtualTreeViewItem *row = masters->findItem(created);
    QVERIFY(row);
    QVERIFY(!row->parent());
    QCOMPARE(rowPath(row), "New template=" + created);
    QVERIFY(masters->isEditing());
    QCOMPARE(m_host->controller->currentTree(), masters);
}

void tst_PagesDock::duplicate()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    ResourcesPagesTreeView *pages = dock->pagesTree();
    const QStringList before = pageFiles(m_host->site.path());
    pages->setCurrentItem(pages->findFolderItem("Company/"));
    // A folder cannot be duplicated, so the call must leave the file list as it was.
    dock->duplicatePage();
    QCOMPARE(pageFiles(m_host->site.path()), before);

    pages->setCurrentItem(pages->findItem("team.wpml"));
    dock->duplicatePage();
    const QStringList after = pageFiles(m_host->site.path());
    QCOMPARE(after.size(), before.size() + 1);
    // The copy becomes the open page, which is how its name is learned. It stands in the folder of
    // its source but is titled "New page", not "Team".
    const QString copy = m_host->site.project()->currentPageName();
    QVERIFY(!before.contains(copy));
    QCOMPARE(rowPath(pages->findItem(copy)), "Company/New page=" + copy);
}

void tst_PagesDock::deletePage()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    QTRY_COMPARE(dock->preview()->count(), 2);
    const QListWidgetItem *shown = dock->preview()->item(0);
    m_host->site.project()->deletePage("about.wpml", true);
    QVERIFY(!dock->pagesTree()->findItem("about.wpml"));
    QCOMPARE(rowPaths(dock->pagesTree()),
             QStringList({"Home=home.wpml", "Company/", "Company/Jobs=jobs.wpml",
                          "Company/Team=team.wpml"}));
    // The strip is filled anew.
    QVERIFY(dock->preview()->item(0) != shown || dock->preview()->count() != 2);
    QVERIFY(!stripKeys(dock->preview()).contains("about.wpml"));
}

void tst_PagesDock::savePageKeepsStrip()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    QTRY_COMPARE(dock->preview()->count(), 2);
    const QListWidgetItem *first = dock->preview()->item(0);
    // Focus is put in the masters tree so that its move to the pages tree on saving can be seen.
    // The strip must keep its very same item, unlike after a deletion.
    dock->mastersTree()->setFocus();
    QVERIFY(m_host->site.project()->savePage("home.wpml"));
    QCOMPARE(dock->preview()->item(0), first);
    QCOMPARE(QApplication::focusWidget(), dock->pagesTree());
}

void tst_PagesDock::homePageNeedsFocus()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    int questions = 0;
    // Closes any modal window that appears, so that an unexpected question ends up as a wrong
    // count rather than blocking the test in its event loop.
    ModalAnswerer answerer([&](QWidget *modal) {
        ++questions;
        modal->close();
    });
    // A valid page is selected, so the missing focus on the pages tree is the only thing that
    // holds the question back.
    dock->pagesTree()->setCurrentItem(dock->pagesTree()->findItem("about.wpml"));
    dock->mastersTree()->setFocus();
    const auto sums = m_host->site.fileSums();
    dock->setHomePage();
    // The question would be asked within the call, or from a step it posted.
    QVERIFY(TestWaits::postedEventsDelivered());
    QCOMPARE(questions, 0);
    QCOMPARE(m_host->site.fileSums(), sums);
}

void tst_PagesDock::homePageDeclined()
{
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    // The returned object is kept until the end of the test, and the directory declared before it
    // outlives it.
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    QVERIFY(m_host->focusPage("about.wpml"));
    const auto sums = m_host->site.fileSums();
    QStringList asked;
    // Installed before setHomePage(), which does not return until its message box is answered.
    // Comparing the whole list afterwards also proves that the question was asked just once.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            asked.append(box->windowTitle());
            asked.append(box->text() + " | " + box->informativeText());
            QVERIFY(box->buttonBox()->button(QDialogButtonBox::No)->isDefault());
            box->buttonBox()->button(QDialogButtonBox::No)->click();
        }
    });
    dock->setHomePage();
    QCOMPARE(asked, QStringList({ApplicationSettings::applicationName(),
                                 "Are you sure you want to make this page the home page of the "
                                 "site? | The selected page becomes the home page."}));
    QCOMPARE(m_host->site.fileSums(), sums);
    QCOMPARE(m_host->site.project()->projectContext().homePage(), "home.wpml");
}

void tst_PagesDock::homePageAccepted()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    ResourcesPagesTreeView *pages = dock->pagesTree();
    QVERIFY(m_host->focusPage("about.wpml"));
    const auto sums = m_host->site.fileSums();
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal))
            box->buttonBox()->button(QDialogButtonBox::Yes)->click();
    });
    dock->setHomePage();
    QCOMPARE(m_host->site.project()->projectContext().homePage(), "about.wpml");
    const auto written = m_host->site.fileSums();
    // Changing the home page rewrites every page file, not only the old and the new home page. The
    // sums are keyed by path relative to the site, such as "web_pages/about.wpml".
    for (const QString &page : pageFiles(m_host->site.path()))
        QVERIFY2(written.value("web_pages/" + page) != sums.value("web_pages/" + page),
                 qPrintable(page));
    QFile project(m_host->site.path() + "web_project.xml");
    QVERIFY(project.open(QIODevice::ReadOnly));
    const QByteArray xml = project.readAll();
    QVERIFY(xml.contains("<ref val=\"about.wpml\"/>"));
    QVERIFY(xml.contains("sitemap_index"));
    // The new home page is marked and also moves to the first row of the tree.
    QVERIFY(static_cast<ResourcesPagesTreeViewItem *>(pages->topLevelItem(0))->isHomePage());
    QCOMPARE(static_cast<VirtualTreeViewItem *>(pages->topLevelItem(0))->key(), "about.wpml");
}

void tst_PagesDock::refreshSnapshot()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    QTRY_COMPARE(dock->preview()->count(), 2);
    QImage white(80, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    // Overwrites the snapshot file, whose name is the key with its dot turned into an underscore
    // plus "_snap.png": about.wpml gives about_wpml_snap.png.
    QVERIFY(white.save(m_host->site.path() + "web_pages/snaps/about_wpml_snap.png"));
    dock->refreshWebPage("about.wpml");
    const QImage icon
        = dock->preview()->item(1)->icon().pixmap(dock->preview()->iconSize()).toImage();
    // The image need not fill the whole icon, so the pixel is taken at the centre, which it is
    // sure to cover.
    const QPoint centre(icon.width() / 2, icon.height() / 2);
    QCOMPARE(icon.pixelColor(centre), QColor(Qt::white));
}

void tst_PagesDock::closingProject()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    QTRY_COMPARE(dock->preview()->count(), 2);
    // Closing empties both trees and the strip before the call returns, so nothing is left
    // pointing at the closed site's pages.
    QVERIFY(m_host->site.project()->close(WebProject::CloseWithoutSaving));
    QCOMPARE(dock->pagesTree()->topLevelItemCount(), 0);
    QCOMPARE(dock->mastersTree()->topLevelItemCount(), 0);
    QCOMPARE(dock->preview()->count(), 0);
    QVERIFY(dock->languageBar()->isHidden());
}

void tst_PagesDock::pagePropertiesAction()
{
    // The host's window is a plain QMainWindow, so the search by class name finds nothing there.
    QVERIFY(!WebPageSelectorControl::pagePropertiesAction(m_host->dock));
    MainWindow window;
    auto *properties = new QAction("Page properties", &window);
    // The action is found by this object name within the window, so renaming it in either place
    // breaks the lookup.
    properties->setObjectName("actionPage_properties");
    auto *child = new QWidget(&window);
    QCOMPARE(WebPageSelectorControl::pagePropertiesAction(child), properties);
    QVERIFY(!WebPageSelectorControl::pagePropertiesAction(nullptr));

    // The trees' context menus reach it through the dock.
    QString language;
    auto *dock = new WebPageSelectorControl(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->initialize(m_host->site.project(), m_host->controller, &language);
    QMenu menu;
    dock->pagesTree()->fillContextMenu(&menu);
    QVERIFY(menu.actions().contains(properties));
}

void tst_PagesDock::floatingDockStaysOnScreen()
{
    QVERIFY(m_host->open());
    WebPageSelectorControl *dock = m_host->dock;
    dock->setFloating(true);
    // The dock is hidden while it is moved, so the correction is left to the showing. If the
    // available area starts at (0, 0), the dock is put at (-50, -40) and must come back to (0, 0).
    dock->hide();
    const QRect available = dock->screen()->availableGeometry();
    dock->move(available.left() - 50, available.top() - 40);
    dock->show();
    QCOMPARE(dock->pos(), available.topLeft());
}

// Deletes the dock while the controller and the project live on. The controller must then report
// no tree and find no item, and reloading the preview or opening a page must still work without
// the widgets.
void tst_PagesDock::dockDestroyedFirst()
{
    QVERIFY(m_host->open());
    QCOMPARE(m_host->controller->currentTree(), m_host->dock->pagesTree());
    delete m_host->dock;
    QVERIFY(!m_host->controller->currentTree());
    m_host->controller->reloadPreview(true);
    QVERIFY(m_host->site.project()->openPage("about.wpml"));
    QVERIFY(!m_host->controller->findItem("about.wpml"));
}

VELLORIA_TEST_MAIN(tst_PagesDock)
#include "tst_PagesDock.moc"
