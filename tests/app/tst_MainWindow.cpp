/*
 * Runs a real main window through its life under Qt Test: loading and closing sites, signing users
 * in, switching site or user with unsaved work, and saving what the next session needs. Each test
 * gets a fresh data folder, settings, identity and window from init(), and cleanup() takes them
 * down again. Dialogs that would block are answered by ModalAnswerer objects, which write what
 * they saw into the counters and text lists the tests then compare. Much of the window's work
 * finishes in the event loop, so a test waits for a condition before it reads the result. Tests
 * that refuse a change compare checksums of the site's files from before and after.
 */
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "TestCatalogues.h"
#include "TestHome.h"
#include "TestMain.h"
#include "ui_MainWindow.h"

#include "app/ComponentLayoutPair.h"
#include "app/MainWindow.h"
#include "app/TerminationSignalWatcher.h"

#include "editor/LayerCompFactory.h"
#include "editor/LayerManagerWidget.h"
#include "editor/LayoutRuleProxy.h"
#include "editor/LayoutRuleWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "pages/GlobalPageController.h"
#include "pages/MultilanguageToolBar.h"
#include "pages/WebPageSelectorControl.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/ProjectXmlClasses.h"
#include "project/UserSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WebProjectInfos.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"
#include "resources/WebSiteChooserDlg.h"
#include "shop/prestashop/blocks/editor/ToolButton.h"
#include "users/NewUserDlg.h"
#include "users/UsersChoiceDlg.h"
#include "widgets/StylizedMessageBox.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QGraphicsView>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <csignal>

namespace {

// Compared word for word with the text of a message box, so the tests that use it first install
// the English catalogue; without one the window shows keys instead of sentences.
const QString importQuestion
    = QStringLiteral("Do you want to replace the current web site by the chosen one?");

// Name -> checksum of every file below a folder: the site's files but the page thumbnails and the
// cache, which an open site's window renews in the background as its components finish rendering,
// whenever that is on a busy machine.
QMap<QString, QByteArray> checksums(const QString &folder)
{
    // The map is keyed by the full path, so two snapshots can only be compared when they were
    // taken of the same folder.
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Both patterns have a slash on each side, so they match whole folder names anywhere in
        // the path and not a file whose name merely contains "snaps".
        if (path.contains(QLatin1String("/web_pages/snaps/"))
            || path.contains(QLatin1String("/$cache/")))
            continue;
        QFile file(path);
        // A file that can't be opened gets no entry. If it was readable in the earlier snapshot it
        // then counts as changed, just like a removed file.
        if (file.open(QIODevice::ReadOnly))
            sums.insert(it.filePath(),
                        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return sums;
}

// The files added, removed or changed since the checksums were taken.
QStringList changedFiles(const QMap<QString, QByteArray> &before, const QString &folder)
{
    // The second snapshot is taken here, so the result describes the folder at the moment of the
    // call. An empty list means that nothing was added, removed or rewritten with other bytes; a
    // file rewritten with the same bytes does not show.
    const QMap<QString, QByteArray> after = checksums(folder);
    QStringList changed;
    // Finds added and changed files in one pass. For a path that is not in the earlier map,
    // value() gives an empty array, and a SHA-1 sum has 20 bytes even for an empty file, so a new
    // file differs as well.
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (before.value(file.key()) != file.value())
            changed.append(file.key());
    }
    // Removed files are missing from the newer map, so the loop above never meets them and the
    // older map has to be walked too. A path can't be listed twice: this loop takes only those the
    // first could not see.
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (!after.contains(file.key()))
            changed.append(file.key());
    }
    return changed;
}

// Creates the file or replaces its whole content. A failing QVERIFY returns from this helper only:
// the test is marked as failed, but its caller runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    // The file is closed, and its content flushed, when this object goes out of scope, so the
    // window reads the full content afterwards.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot with a partner named
// "_data" runs once for each row of that table, and init() and cleanup() surround every such row,
// so no row sees the window or settings of the one before.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void componentLayoutPair();
    void showActionsReachTheWindow();
    void title();
    void siteSwitchIndex();
    void openSite_data();
    void openSite();
    void folderWithoutProjectGetsTheBlankModel();
    void unreadableProjectStaysUntouched();
    void siteWithoutPagesAsksFirst_data();
    void siteWithoutPagesAsksFirst();
    void newSiteFromAChosenModel_data();
    void newSiteFromAChosenModel();
    void terminationSavesTheModifiedPage();
    void updateCheckDue_data();
    void updateCheckDue();
    void recentProfileOpensItsSiteWithoutDialog();
    void recentProfileGoneShowsTheDialog();
    void welcomeDialogChoosesTheProfile();
    void closingTheWelcomeDialogWithoutProfileEnds();
    void changeIdentityKeepsThePreviousUsersData();
    void keptPageKeepsItsSite();
    void keptPageKeepsItsUser();
    void keptPageKeepsItsSiteWhenSitesGo_data();
    void keptPageKeepsItsSiteWhenSitesGo();
    void publishingInformationKeepsThePage();
    void restoredPublishingInformationKeepsACurrentSite_data();
    void restoredPublishingInformationKeepsACurrentSite();
    void rulersFollowTheViewAndTheAction();
    void siteFolderNeverShowsTheDialog_data();
    void siteFolderNeverShowsTheDialog();
    void layerDock();
    void pagesDock();
    void openingReadsOnlyThePageShown();
    void shopMenu();
    void inspectorKeepsItsPlace();

private:
    // Lives as long as the test object, unlike m_folder: the home folder is set once for the whole
    // run, the data folder anew for each test.
    QTemporaryDir m_home;
    QString copySite();
    void makeProfile(const QString &name);
    // Records a message box and clicks its button answer, or closes it when it has none; true
    // when the button was clicked.
    bool answerBox(QWidget *modal, QDialogButtonBox::StandardButton answer);
    // A profile whose web space holds two sites, "site_1" and "site_2".
    void makeTwoSitesProfile(const QString &name);
    // Answers the welcome dialog by opening name; counts the dialogs shown.
    std::unique_ptr<ModalAnswerer> openInWelcomeDialog(const QString &name);
    // Waits until the profile's first site is open.
    bool waitForSite(const QString &userName);
    // Starts with the welcome dialog off and userName as the recent profile; true once its first
    // site is open.
    bool startSignedInAs(const QString &userName);
    // Signs "ann" in with two sites and opens the second; the folder of her sites, or empty.
    QString startOnSecondSite();

    // Counted by the answerer that openInWelcomeDialog() returns. A count of 0 only means
    // something while such an answerer is alive.
    int m_welcomeDialogs = 0;
    // Sampled while the welcome dialog is on screen, because the window's answer is a different
    // one once the dialog has closed.
    bool m_choiceDialogSeenOpen = false;
    // A site without pages shows the model chooser: it is cancelled (the blank model is used)
    // unless a test answers it first; the dialogs shown are counted.
    std::unique_ptr<ModalAnswerer> m_chooserAnswerer;
    // Counts only the choosers that the answerer made in init() rejects. Tests that drop that
    // answerer to answer the chooser themselves leave it at 0.
    int m_choosersCancelled = 0;
    // Texts of the entries in the welcome dialog's menu, copied while the dialog is up so that a
    // test can compare them after it has gone.
    QStringList m_welcomeMenu;

    // Declared before m_window, so that even without cleanup() the window would be destroyed first
    // and its folder after it.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // The text of each message box a test's answerers met, in order. Tests use it to prove that a
    // question came, or that none did, and print it when a site fails to open.
    QStringList m_boxTexts;
};

// Runs once before all tests. The home folder and the application's names are set before init()
// asks for the first settings object, and the current folder is changed for the whole process.
void tst_MainWindow::initTestCase()
{
    useTemporaryHome(m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    registerProjectXmlClasses();
    // The application data (site models) lies beside the program.
    QDir::setCurrent(QFileInfo(QStringLiteral(VELLORIA_PROGRAM)).absolutePath());
}

void tst_MainWindow::init()
{
    // The order matters from here on: the folder must exist before the settings point into it, and
    // the settings and the identity must be in their starting state before the window is built.
    m_folder = std::make_unique<QTemporaryDir>();
    m_boxTexts.clear();
    m_welcomeDialogs = 0;
    m_choiceDialogSeenOpen = false;
    m_choosersCancelled = 0;
    // Works in the background during the whole test. It ignores every modal widget but the model
    // chooser, so it can run beside a test's own answerer, which handles the message boxes.
    m_chooserAnswerer = std::make_unique<ModalAnswerer>([this](QWidget *modal) {
        if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(modal)) {
            ++m_choosersCancelled;
            chooser->reject();
        }
    });
    // Every test has a data folder of its own; the settings cache follows it.
    const QString data = m_folder->filePath(QStringLiteral("data")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(data));
    ApplicationSettings::setCustomDataFolder(data);
    ApplicationSettings *settings = ApplicationSettings::instance();
    // The common starting point is no recent user and the welcome dialog switched on. Tests that
    // want a direct sign-in change both before they call startApplication().
    settings->setRecentUser(QString());
    settings->setShowWelcomeDialogAtStartup(true);
    // No automatic update check reaches the network.
    settings->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime());
    // The identity is a single object shared by the whole process, so without this the user signed
    // in by the previous test would still be there.
    Identity::instance().reset();
    m_window = std::make_unique<MainWindow>();
    // The tests start the application themselves, where they need it.
    QCoreApplication::removePostedEvents(m_window.get(), QEvent::MetaCall);
}

// The reverse of init(): the window goes while its site's folder still exists, and the folder is
// deleted last.
void tst_MainWindow::cleanup()
{
    m_chooserAnswerer.reset();
    m_window.reset();
    m_folder.reset();
}

// Puts a fresh copy of the fixture site into this test's folder, so a test may damage it freely.
// The returned path has no slash at its end; callers add "/web_pages" and the like.
QString tst_MainWindow::copySite()
{
    const QString site = m_folder->filePath(QStringLiteral("site_1"));
    // A failed copy only warns, because QVERIFY returns without a value and can't be used in a
    // function that returns one. The test then fails at its next check on the site.
    if (!copyOpenSiteFixture(site))
        qWarning("The fixture site could not be copied to %s", qUtf8Printable(site));
    return site;
}

// Checks the form by itself on a plain QMainWindow: no MainWindow code runs, so the counts and
// texts here are those of the form, before the window adds its docks and menu entries.
void tst_MainWindow::form()
{
    QMainWindow window;
    Ui::MainWindowClass form;
    form.setupUi(&window);
    QCOMPARE(window.objectName(), QStringLiteral("MainWindowClass"));
    QCOMPARE(window.size(), QSize(950, 520));

    // Only actions owned directly by the window are counted. A search through all levels would
    // also return actions owned by other widgets, such as the one each menu has for itself.
    const QList<QAction *> actions = window.findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(actions.size(), 59);
    QStringList checkable;
    for (QAction *action : actions) {
        if (action->isCheckable())
            checkable.append(action->objectName());
    }
    // The order in which the children are found is of no interest, so the names are sorted and the
    // expected list is alphabetical: "magnetic" comes before "magnetism", and both before "page".
    checkable.sort();
    QCOMPARE(checkable, QStringList({QStringLiteral("actionActivate_magnetic_grid"),
                                     QStringLiteral("actionActivate_magnetism_between_elements"),
                                     QStringLiteral("actionActivate_page_rules")}));

    // These are the top-level menus from left to right, so the comparison covers their order too.
    // An ampersand marks the letter that opens the menu from the keyboard.
    QStringList titles;
    for (QAction *menu : window.menuBar()->actions())
        titles.append(menu->text());
    QCOMPARE(titles, QStringList({"&Files", "&Edition", "&Insertion", "Disposition", "Web site",
                                  "Pages / Masters", "&View", "&Tools", "&Help"}));
    // Without a language file the keys show as themselves; key sequences still work.
    QCOMPARE(form.actionSave_page->text(), QStringLiteral("menu_Save page"));
    QCOMPARE(form.actionSave_page->iconText(), QStringLiteral("toolbar_Save page"));
    QCOMPARE(form.actionSave_page->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // With the application-wide context the quit shortcut works from any of the program's windows,
    // not only when the main window has the focus.
    QCOMPARE(form.actionQuit->shortcutContext(), Qt::ApplicationShortcut);
    // The role tells Qt which entry to move into the application menu on macOS, so that it does
    // not depend on the entry's text.
    QCOMPARE(form.action_About->menuRole(), QAction::AboutRole);
    QVERIFY(!form.actionBlogs_comment_management->icon().isNull());
    QCOMPARE(form.mainToolBar->iconSize(), QSize(36, 36));
    QVERIFY(!form.mainToolBar->isMovable());
    QCOMPARE(form.menuView->actions().last(), form.actionShow_normal);
}

// A pair can be made from a QVariant. One that is invalid and one that holds another type, here a
// string, both give the default pair with kind 0 and an empty layout, so callers get no error to
// handle.
void tst_MainWindow::componentLayoutPair()
{
    const ComponentLayoutPair none{QVariant()};
    QCOMPARE(none.kind, 0);
    QCOMPARE(none.layout, QString());
    const ComponentLayoutPair other{QVariant(QStringLiteral("text"))};
    QCOMPARE(other, ComponentLayoutPair());
    const ComponentLayoutPair product(3, QStringLiteral("grid"));
    // The round trip through QVariant must keep both the number and the text.
    QCOMPARE(ComponentLayoutPair(QVariant::fromValue(product)), product);
    // Looking a type up by name finds registered types only, so this proves that the registration
    // happened and under exactly this name.
    QCOMPARE(QMetaType::fromName("ComponentLayoutPair"),
             QMetaType::fromType<ComponentLayoutPair>());
}

// Triggers the two view actions as the menu would and watches the window's state. One of them is
// visible at a time: the one that leads to the other state.
void tst_MainWindow::showActionsReachTheWindow()
{
    m_window->show();
    auto *maximize = m_window->findChild<QAction *>(QStringLiteral("actionShow_maximized"));
    auto *normal = m_window->findChild<QAction *>(QStringLiteral("actionShow_normal"));
    QVERIFY(maximize->isVisible());
    QVERIFY(!normal->isVisible());
    // Only the window's own slot updates the two actions.
    maximize->trigger();
    // The window system may apply the new state later, so the test waits for it. The actions are
    // compared only once the state has arrived.
    QTRY_VERIFY(m_window->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(normal->isVisible());
    QVERIFY(!maximize->isVisible());
    normal->trigger();
    QTRY_VERIFY(!m_window->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(maximize->isVisible());
    QVERIFY(!normal->isVisible());
}

// The site index counts from 0 and the title from 1, so index 2 reads "site n°3". With index -1
// there is no site, and the user's name is left out although it was passed.
void tst_MainWindow::title()
{
    QCOMPARE(MainWindow::windowTitleText(-1, QStringLiteral("bob")), QStringLiteral("Velloria4"));
    QCOMPARE(MainWindow::windowTitleText(2, QStringLiteral("bob")),
             QStringLiteral("[*]Velloria4 site n°3 ( bob )"));
    // windowTitle() returns the text with its "[*]" still in it; Qt replaces that mark only when
    // it draws the title, with a sign for unsaved changes.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velloria4"));
    QCOMPARE(MainWindow::instance(), m_window.get());
}

// The selector is filled by hand, without a site or a user, to test only how a requested index is
// turned into the pending one.
void tst_MainWindow::siteSwitchIndex()
{
    auto *sites = m_window->findChild<QComboBox *>(QStringLiteral("site_selector"));
    sites->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // -1 stands for no switch requested yet.
    QCOMPARE(m_window->pendingSiteIndex(), -1);
    m_window->changeWebSite(2);
    QCOMPARE(m_window->pendingSiteIndex(), 2);
    // Three entries have the indexes 0 to 2, so 3 lies just past the end and the first site is
    // taken instead.
    m_window->changeWebSite(3);
    QCOMPARE(m_window->pendingSiteIndex(), 0);
    // A combo box reports -1 when it has no selection; the pending index must not follow it below
    // 0.
    m_window->changeWebSite(-1);
    QCOMPARE(m_window->pendingSiteIndex(), 0);
}

// Each row names what is done to 0.wpml and the page that must be shown after it. The damaged rows
// all expect 1.wpml, the next page of the fixture site.
void tst_MainWindow::openSite_data()
{
    // What became of the home page's file: the first page that reads shows in its place.
    QTest::addColumn<QString>("homePage");
    QTest::addColumn<QString>("page");
    QTest::newRow("home page") << "kept"
                               << "0.wpml";
    QTest::newRow("home page missing: the first page") << "removed"
                                                       << "1.wpml";
    QTest::newRow("home page unreadable") << "unreadable"
                                          << "1.wpml";
    QTest::newRow("home page a folder") << "folder"
                                        << "1.wpml";
    QTest::newRow("home page a link out of the site") << "link out"
                                                      << "1.wpml";
}

// Prepares the home page as the row says, opens the site and closes it again. The menu bar serves
// as the sign of an open site: disabled before, enabled while the site is open and disabled after
// it.
void tst_MainWindow::openSite()
{
    QFETCH(QString, homePage);
    QFETCH(QString, page);
    const QString site = copySite();
    const QString home = site + QStringLiteral("/web_pages/0.wpml");
    // The home page is moved here rather than deleted, so that the link in the last row points to
    // a complete page. What sets that row apart is only that the target lies outside the site.
    QTemporaryDir outside;
    if (homePage != QLatin1String("kept")) {
        QVERIFY(outside.isValid());
        QVERIFY(QFile::rename(home, outside.filePath(QStringLiteral("0.wpml"))));
    }
    // After the move the name is free again. Each branch puts something else in its place: a file
    // that is no page, a folder or a link. The row "removed" matches no branch and leaves the name
    // missing.
    if (homePage == QLatin1String("unreadable"))
        writeFile(home, "not a page");
    else if (homePage == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(home));
    else if (homePage == QLatin1String("link out"))
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("0.wpml")), home));
    QVERIFY(!m_window->menuBar()->isEnabled());
    QVERIFY(m_window->loadProject(site, false, false));
    QCOMPARE(m_window->project()->currentPageName(), page);
    QVERIFY(m_window->menuBar()->isEnabled());
    QVERIFY(m_window->view()->isEnabled());

    // Closing needs no answer here, since nothing was changed since loading.
    QVERIFY(m_window->closeCurrentProject());
    QVERIFY(!m_window->menuBar()->isEnabled());
    // After a closing the placeholder stands behind the name, while a window that never had a site
    // shows the bare name without any placeholder.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velloria4[*]"));
}

// Loads a folder that is empty, so there is nothing to overwrite and no reason to ask. Then
// follows the page's display name through a save and a second loading.
void tst_MainWindow::folderWithoutProjectGetsTheBlankModel()
{
    const QString site = m_folder->filePath(QStringLiteral("new_site"));
    QVERIFY(QDir().mkpath(site));
    // No box is expected. One that comes all the same is recorded and closed, so the test fails on
    // the list below instead of hanging in the box's own event loop.
    ModalAnswerer answerer([this](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text());
            box->reject();
        }
    });
    QVERIFY(m_window->loadProject(site, false, false));
    QVERIFY(m_boxTexts.isEmpty());
    // The model chooser was offered; cancelled, the blank model is used.
    QCOMPARE(m_choosersCancelled, 1);
    QVERIFY(QFileInfo::exists(site + QStringLiteral("/web_project.xml")));
    QCOMPARE(m_window->project()->pageNames(WebProject::Pages), QStringList{"0.wpml"});
    QCOMPARE(m_window->project()->currentPageName(), QStringLiteral("0.wpml"));

    // The model's page shows under its own name, also once it is saved and the site reopened.
    const auto shownName = [this] {
        const VirtualTreeViewItem *row
            = m_window->pagesDock()->pagesTree()->findItem(QStringLiteral("0.wpml"));
        return row ? row->text(0) : QString();
    };
    QCOMPARE(shownName(), QStringLiteral("Home"));
    // Marks the page as changed without a real edit, so that the save action has something to
    // write.
    m_window->view()->setModified(true);
    m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(shownName(), QStringLiteral("Home"));
    // The tree could show a right name while the page has lost it, so the name is read from the
    // page too.
    QCOMPARE(m_window->project()->page(QStringLiteral("0.wpml"), true)->virtualName(),
             QStringLiteral("Home"));
    // The second loading has only the saved files to go by, so this shows that the name was
    // written and did not just survive in memory.
    QVERIFY(m_window->loadProject(site, false, false));
    QCOMPARE(shownName(), QStringLiteral("Home"));
}

void tst_MainWindow::unreadableProjectStaysUntouched()
{
    const QString site = copySite();
    // Both elements are opened and never closed, which no XML parser accepts.
    writeFile(site + QStringLiteral("/web_project.xml"), "<web_project><multilanguage>");
    // Taken after the project file was damaged, so that the test's own change is not in the
    // result.
    const QMap<QString, QByteArray> before = checksums(site);
    ModalAnswerer answerer([this](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text());
            box->reject();
        }
    });
    QVERIFY(!m_window->loadProject(site, false, false));
    // Exactly one message: the failure is reported once and is not followed by an offer to install
    // a model.
    QCOMPARE(m_boxTexts.size(), 1);
    QVERIFY2(m_boxTexts.at(0).contains(QLatin1String("error parsing")),
             qPrintable(m_boxTexts.at(0)));
    QVERIFY(!m_window->menuBar()->isEnabled());
    QVERIFY(!m_window->project()->isOpened());
    // A project that can't be read may still be repaired by hand, so the failed loading must not
    // write anything into its folder.
    QCOMPARE(changedFiles(before, site), QStringList());
}

// The second column has no effect in the first row: once the chooser is cancelled, no question
// follows that could be confirmed.
void tst_MainWindow::newSiteFromAChosenModel_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("chooser cancelled") << false << false;
    QTest::newRow("replacement refused") << true << false;
    QTest::newRow("replaced") << true << true;
}

// Covers the menu command for a new site while another is open. The chooser comes first and the
// question about replacing the site second; leaving at either step must not touch the open site.
void tst_MainWindow::newSiteFromAChosenModel()
{
    QFETCH(bool, chosen);
    QFETCH(bool, confirmed);
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    // The object is held until the end of the test. It is declared after the folder of the
    // catalogues, so it is destroyed before that folder.
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    // The answerer from init() would reject the chooser before this test could accept it.
    m_chooserAnswerer.reset();
    const QString site = copySite();
    QVERIFY(m_window->loadProject(site, false, false));
    // Taken once the site is open, so that whatever the loading itself wrote belongs to the state
    // that must be kept.
    const QMap<QString, QByteArray> before = checksums(site);
    QString title;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(modal)) {
            title = chooser->windowTitle();
            // The chooser opens with the folder "empty" of the site library selected, and
            // accepting it without a choice takes that model.
            QCOMPARE(chooser->selectedSitePath(),
                     ApplicationSettings::librarySitesFolder() + "empty");
            // Called by name through the meta-object, which works for a slot whatever its C++
            // access is.
            QMetaObject::invokeMethod(chooser, chosen ? "accept" : "reject");
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text());
            box->buttonBox()
                ->button(confirmed ? QDialogButtonBox::Yes : QDialogButtonBox::Cancel)
                ->click();
        }
    });
    m_window->findChild<QAction *>("action_newWebSite")->trigger();
    // The title was stored while the chooser was up. It can be compared at once because the
    // dialogs run inside trigger(), which returns after they have closed.
    QCOMPARE(title, QString("Create a new site"));
    // With the chooser cancelled the list must be empty; otherwise it holds the question once,
    // whatever the answer was.
    QCOMPARE(m_boxTexts, chosen ? QStringList{importQuestion} : QStringList());
    if (confirmed) {
        QCOMPARE(m_window->project()->pageNames(WebProject::Pages), QStringList{"0.wpml"});
        QVERIFY(m_window->project()->isOpened());
    } else {
        QCOMPARE(changedFiles(before, site), QStringList());
    }
}

void tst_MainWindow::siteWithoutPagesAsksFirst_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancel keeps the site") << false;
    QTest::newRow("yes installs the blank model") << true;
}

// Here the question comes before the chooser, the other way round from the command for a new site:
// the folder holds a project whose pages are gone, and the user must agree before anything
// replaces it.
void tst_MainWindow::siteWithoutPagesAsksFirst()
{
    QFETCH(bool, accept);
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    const QString site = copySite();
    // Only the files ending in .wpml are removed. The project file and the masters ending in .wtml
    // stay, so the folder is still a site, but one without pages.
    const QDir pages(site + QStringLiteral("/web_pages"));
    for (const QString &name : pages.entryList({QStringLiteral("*.wpml")}, QDir::Files))
        QVERIFY(QFile::remove(pages.filePath(name)));
    const QMap<QString, QByteArray> before = checksums(site);
    // Answers only the question. With "yes" the chooser follows, is rejected by the answerer from
    // init(), and the blank model is installed.
    ModalAnswerer answerer([this, accept](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text());
            box->buttonBox()
                ->button(accept ? QDialogButtonBox::Yes : QDialogButtonBox::Cancel)
                ->click();
        }
    });
    // The loading succeeds exactly when the user agreed, so the row's value is the expected result
    // as well.
    QCOMPARE(m_window->loadProject(site, false, false), accept);
    QCOMPARE(m_boxTexts, QStringList{importQuestion});
    // After a refusal the chooser must not even appear.
    QCOMPARE(m_choosersCancelled, accept ? 1 : 0);
    if (accept) {
        QCOMPARE(m_window->project()->pageNames(WebProject::Pages), QStringList{"0.wpml"});
        // The master of the old site must be gone too. The model replaces the site; it is not
        // merged with what was left of it.
        QVERIFY(!QFileInfo::exists(site + QStringLiteral("/web_pages/0.wtml")));
    } else {
        QCOMPARE(changedFiles(before, site), QStringList());
        QVERIFY(!m_window->menuBar()->isEnabled());
    }
}

// Raises a real SIGTERM and checks that the window saves the page and the site's information
// before it closes. No answerer for message boxes is at work, so the closing has to get through
// without a question.
void tst_MainWindow::terminationSavesTheModifiedPage()
{
    // A profile's site: the site information is kept in the profile's folder.
    const QString site = m_folder->filePath(QStringLiteral("ann/web_sites/site_1"));
    QVERIFY(copyOpenSiteFixture(site));
    const QString pageFile = site + QStringLiteral("/web_pages/0.wpml");
    // The page file is dated back a whole day. A save during the test then gives a clearly newer
    // time, even on a file system that keeps coarse time stamps.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    {
        // The time can only be set on an open file. The block closes the file again before the
        // site is loaded.
        QFile page(pageFile);
        QVERIFY(page.open(QIODevice::ReadWrite));
        QVERIFY(page.setFileTime(old, QFileDevice::FileModificationTime));
    }
    m_window->show();
    QVERIFY(m_window->loadProject(site, false, false));
    const QString infos = WebProjectInfos::filePath(m_window->project());
    // Removed so that its presence at the end can only come from the closing. The result is
    // ignored, as it makes no difference if there was none yet.
    QFile::remove(infos);
    m_window->view()->setModified(true);
    QVERIFY(m_window->isWindowModified());

    // Must exist and be connected before the signal is raised, since the default action of SIGTERM
    // ends the process and the test run with it.
    TerminationSignalWatcher watcher;
    connect(&watcher, &TerminationSignalWatcher::terminationRequested, m_window.get(),
            &MainWindow::closeOnSignal);
    std::raise(SIGTERM);
    // The request reaches the window through the event loop, which runs while this line waits.
    QTRY_VERIFY(!m_window->isVisible());
    // The minute added to the old time leaves room for rounding: the file must be about a day
    // newer, not a fraction of a second.
    QVERIFY(QFileInfo(pageFile).lastModified() > old.addSecs(60));
    QVERIFY(QFileInfo::exists(infos));
}

// Saves a user's settings to disk, which is enough for the name to be offered in the welcome
// dialog and to be signed in as the recent user.
void tst_MainWindow::makeProfile(const QString &name)
{
    QVERIFY(ApplicationSettings::instance()->userSettings(name, true)->save());
}

// The answers last as long as the caller keeps the returned object, so it must be stored in a
// variable and dropped before another answerer is to treat the same dialogs differently. An empty
// name closes the welcome dialog without a choice. Message boxes are recorded and rejected, never
// accepted.
std::unique_ptr<ModalAnswerer> tst_MainWindow::openInWelcomeDialog(const QString &name)
{
    return std::make_unique<ModalAnswerer>([this, name](QWidget *modal) {
        if (auto *dialog = qobject_cast<UsersChoiceDlg *>(modal)) {
            ++m_welcomeDialogs;
            m_choiceDialogSeenOpen = m_window->isUserChoiceDialogOpen();
            // Cleared so that the list describes the last dialog shown and does not grow when the
            // dialog comes up twice.
            m_welcomeMenu.clear();
            // Read before a user is opened or the dialog closed, because both end the dialog that
            // owns the button.
            const QList<QAction *> entries
                = dialog->findChild<QToolButton *>(QStringLiteral("sbProjectsMenu"))
                      ->menu()
                      ->actions();
            for (QAction *entry : entries)
                m_welcomeMenu.append(entry->text());
            if (name.isEmpty()) {
                dialog->close();
                return;
            }
            // Selects the user and presses the button as a person would, so the dialog's own
            // handling of the choice is tested too.
            dialog->selectUser(name);
            dialog->findChild<QAbstractButton *>(QStringLiteral("sbProjectsOpen"))->click();
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text());
            box->reject();
        }
    });
}

// Returns as soon as the site is open, or false after 30 seconds, which leaves time on a slow
// machine for a new profile's site to be made first.
bool tst_MainWindow::waitForSite(const QString &userName)
{
    // For "ann" this is her folder followed by "web_sites/site_1/". The folder's path is joined
    // without a separator, and the last slash is needed because the paths are compared as text.
    const QString site
        = ApplicationSettings::userFolderPath(userName) + QStringLiteral("web_sites/site_1/");
    return QTest::qWaitFor(
        [&] {
            // An open project alone proves nothing when the user changes: the previous user's site
            // may still be open. The path tells the two apart.
            return m_window->project()->isOpened()
                   && m_window->project()->projectContext().projectPath() == site;
        },
        30000);
}

bool tst_MainWindow::startSignedInAs(const QString &userName)
{
    // Both settings must be in place before startApplication(), which decides by them whether to
    // show the welcome dialog.
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setShowWelcomeDialogAtStartup(false);
    settings->setRecentUser(userName);
    m_window->startApplication();
    return waitForSite(userName);
}

// A check is due after three days: 3 x 24 x 3600 = 259200 seconds. The rows stand on both sides of
// that limit and show that the limit itself already counts as due. The value -1 means that no
// check ever succeeded.
void tst_MainWindow::updateCheckDue_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<bool>("due");
    QTest::newRow("never checked") << qint64(-1) << true;
    QTest::newRow("259199 s ago") << qint64(259199) << false;
    QTest::newRow("259200 s ago") << qint64(259200) << true;
}

void tst_MainWindow::updateCheckDue()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(bool, due);
    // The same moment is used to work out the last check and passed as the present, so the
    // distance is exact to the second however slowly the test runs.
    const QDateTime now = QDateTime::currentDateTime();
    // An invalid date stands for "never".
    const QDateTime last = secondsAgo < 0 ? QDateTime() : now.addSecs(-secondsAgo);
    QCOMPARE(MainWindow::isUpdateCheckDue(last, now), due);
}

void tst_MainWindow::recentProfileOpensItsSiteWithoutDialog()
{
    makeProfile(QStringLiteral("ann"));
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setShowWelcomeDialogAtStartup(false);
    settings->setRecentUser(QStringLiteral("ann"));
    // Present only to catch a mistake: if the dialog did appear, it would be counted and closed
    // instead of blocking the test.
    auto welcome = openInWelcomeDialog(QString());
    m_window->startApplication();
    QVERIFY2(waitForSite(QStringLiteral("ann")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    QCOMPARE(m_welcomeDialogs, 0);
    QCOMPARE(MainWindow::currentIdentity().userName(), QStringLiteral("ann"));
    QCOMPARE(MainWindow::currentIdentity().currentSiteIndex(), 0);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("[*]Velloria4 site n°1 ( ann )"));
    // The pages dock names the site and the user; its menu entry keeps its own text.
    QCOMPARE(m_window->pagesDock()->windowTitle(), QStringLiteral("Site N°1 ( ann )"));
    QCOMPARE(m_window->pagesDock()->toggleViewAction()->text(),
             QStringLiteral("Pages' Dock Visible"));
    // A new profile's site gets the blank model.
    QCOMPARE(m_window->project()->pageNames(WebProject::Pages), QStringList{"0.wpml"});
    // The index of the opened site is kept in the user's settings, counted from 0 like the
    // identity's, while the title counts from 1.
    QCOMPARE(settings->currentUserSettings()->recentWebsiteIndex(), 0);
    QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("site_selector"))->count(), 1);
    QVERIFY(!m_window->isUserChoiceDialogOpen());

    // A new site in place of this one keeps the site and the user in the title.
    m_chooserAnswerer.reset();
    welcome.reset();
    ModalAnswerer newSite([](QWidget *modal) {
        if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(modal))
            QMetaObject::invokeMethod(chooser, "accept");
        else if (auto *box = qobject_cast<StylizedMessageBox *>(modal))
            box->buttonBox()->button(QDialogButtonBox::Yes)->click();
    });
    m_window->findChild<QAction *>(QStringLiteral("action_newWebSite"))->trigger();
    QVERIFY(m_window->project()->isOpened());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("[*]Velloria4 site n°1 ( ann )"));

    // A closed site leaves the dock untitled.
    QVERIFY(m_window->project()->close(WebProject::CloseDiscarding));
    QCOMPARE(m_window->pagesDock()->windowTitle(), QString());
    QCOMPARE(m_window->pagesDock()->toggleViewAction()->text(),
             QStringLiteral("Pages' Dock Visible"));
}

void tst_MainWindow::recentProfileGoneShowsTheDialog()
{
    // The welcome dialog is off, but the recent profile's folder was deleted meanwhile.
    makeProfile(QStringLiteral("bob"));
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setShowWelcomeDialogAtStartup(false);
    // No profile of this name was made, which looks the same to the window as one whose folder has
    // been deleted.
    settings->setRecentUser(QStringLiteral("gone"));
    const auto answerer = openInWelcomeDialog(QStringLiteral("bob"));
    m_window->startApplication();
    QVERIFY2(waitForSite(QStringLiteral("bob")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    // The dialog comes once, and the user chosen in it replaces the missing one as the recent
    // user.
    QCOMPARE(m_welcomeDialogs, 1);
    QCOMPARE(MainWindow::currentIdentity().userName(), QStringLiteral("bob"));
    QCOMPARE(settings->recentUser(), QStringLiteral("bob"));
}

void tst_MainWindow::welcomeDialogChoosesTheProfile()
{
    makeProfile(QStringLiteral("ann"));
    makeProfile(QStringLiteral("bob"));
    // The welcome dialog is on: the recent profile does not sign in by itself.
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("ann"));
    const auto answerer = openInWelcomeDialog(QStringLiteral("bob"));
    m_window->startApplication();
    QVERIFY2(waitForSite(QStringLiteral("bob")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    QCOMPARE(m_welcomeDialogs, 1);
    QVERIFY(m_choiceDialogSeenOpen);
    // The first and the last entry have the same texts as the window's own actions, so a change of
    // those actions must show here as well.
    QCOMPARE(m_welcomeMenu, QStringList({m_window->editCurrentUserAction()->text(),
                                         QStringLiteral("Rename selected user"),
                                         m_window->preferencesAction()->text()}));
    QCOMPARE(ApplicationSettings::instance()->recentUser(), QStringLiteral("bob"));
    QCOMPARE(MainWindow::currentIdentity().userName(), QStringLiteral("bob"));
}

// Leaving the welcome dialog without a user leaves nothing to work with, so the window closes and
// nobody is signed in.
void tst_MainWindow::closingTheWelcomeDialogWithoutProfileEnds()
{
    m_window->show();
    const auto answerer = openInWelcomeDialog(QString());
    m_window->startApplication();
    // The dialog has come and gone by the time startApplication() returns. The closing of the
    // window may follow later, so the next line waits for it.
    QCOMPARE(m_welcomeDialogs, 1);
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(MainWindow::currentIdentity().userName().isEmpty());
}

void tst_MainWindow::changeIdentityKeepsThePreviousUsersData()
{
    makeProfile(QStringLiteral("ann"));
    makeProfile(QStringLiteral("bob"));
    QVERIFY2(startSignedInAs(QStringLiteral("ann")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    // Changes a setting of the signed-in user in memory only. It has to reach the disk when the
    // user changes, or it would be lost.
    m_window->setRuleVisibility(false);

    // Made only now, after the first sign-in, so that it serves the dialog of the change and no
    // earlier one.
    const auto answerer = openInWelcomeDialog(QStringLiteral("bob"));
    m_window->changeIdentity();
    QVERIFY2(waitForSite(QStringLiteral("bob")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    QCOMPARE(MainWindow::currentIdentity().userName(), QStringLiteral("bob"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("[*]Velloria4 site n°1 ( bob )"));
    // A separate object loaded from disk, because the settings object the application holds would
    // show the value even if it had never been saved.
    UserSettings ann;
    QVERIFY(ann.load(QStringLiteral("ann")));
    QVERIFY(!ann.useLayoutRules());
    QCOMPARE(ann.recentWebsiteIndex(), 0);
    // The closing writes the signed-in user's settings as well.
    m_window->setRuleVisibility(false);
    QVERIFY(m_window->close());
    UserSettings bob;
    QVERIFY(bob.load(QStringLiteral("bob")));
    QVERIFY(!bob.useLayoutRules());
}

bool tst_MainWindow::answerBox(QWidget *modal, QDialogButtonBox::StandardButton answer)
{
    auto *box = qobject_cast<StylizedMessageBox *>(modal);
    // Other dialogs are left alone and give false, so a caller can try its own dialog types first
    // and pass the rest on to this method.
    if (!box)
        return false;
    m_boxTexts.append(box->text());
    QAbstractButton *button = box->buttonBox()->button(answer);
    // A box without the wanted button is closed, so the test does not hang. Its text is recorded
    // but the result is false; a test that compares the number of texts with its count of answers
    // notices such a box.
    if (!button) {
        box->reject();
        return false;
    }
    button->click();
    return true;
}

// Builds on makeProfile() and adds a web space with several sites. It must run before the sign-in,
// which reads these settings.
void tst_MainWindow::makeTwoSitesProfile(const QString &name)
{
    makeProfile(name);
    UserSettings *user = ApplicationSettings::instance()->userSettings(name, false);
    // A copy: the changes below have no effect until the copy is set back on the user, and do not
    // reach the disk before save().
    CustomConnexionSettings connexion = user->customConnexionSettings();
    // Publishing information the settings dialog accepts as it is.
    connexion.setHostCode(CustomConnexionSettings::customHostCode());
    connexion.ftpSettings().host = QStringLiteral("ftp.example.net");
    connexion.ftpSettings().login = QStringLiteral("ann");
    connexion.setInternetAdress(QStringLiteral("http://www.example.net"));
    connexion.setEnabledMultisite(true);
    connexion.setNbSites(2);
    connexion.setExtendedSitePath(QStringLiteral("site")
                                  + CustomConnexionSettings::siteNumberToken());
    user->setCustomConnexionSettings(connexion);
    QVERIFY(user->save());
}

// Returns the folder with a slash at its end, so that a site's path is this text followed by
// "site_2/". An empty result means that either the sign-in or the switch failed, and callers check
// for it first.
QString tst_MainWindow::startOnSecondSite()
{
    const QString sitesFolder
        = ApplicationSettings::userFolderPath(QStringLiteral("ann")) + QStringLiteral("web_sites/");
    makeTwoSitesProfile(QStringLiteral("ann"));
    if (!startSignedInAs(QStringLiteral("ann")))
        return QString();
    // Indexes count from 0, so 1 is the second site. The switch is finished later by the event
    // loop, hence the wait.
    m_window->changeWebSite(1);
    const bool opened = QTest::qWaitFor([&] {
        return m_window->project()->isOpened()
               && m_window->project()->projectContext().projectPath()
                      == sitesFolder + QStringLiteral("site_2/");
    });
    return opened ? sitesFolder : QString();
}

// Walks through three questions about one unsaved page: cancelled at a switch, cancelled at a new
// sign-in, and answered with "no" at a second switch. Only the last may change the current site.
void tst_MainWindow::keptPageKeepsItsSite()
{
    makeTwoSitesProfile(QStringLiteral("ann"));
    ApplicationSettings *settings = ApplicationSettings::instance();
    QVERIFY2(startSignedInAs(QStringLiteral("ann")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    auto *sites = m_window->findChild<QComboBox *>(QStringLiteral("site_selector"));
    QCOMPARE(sites->count(), 2);
    const QString firstSite = m_window->project()->projectContext().projectPath();
    Identity &identity = MainWindow::currentIdentity();

    // Switching with an unsaved page, the user cancels: the open site stays the current one.
    QDialogButtonBox::StandardButton answer = QDialogButtonBox::Cancel;
    int questions = 0;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (answerBox(modal, answer))
            ++questions;
    });
    m_window->view()->setModified(true);
    m_window->changeWebSite(1);
    // changeWebSite() only requests the switch; the question about the unsaved page comes while
    // this line waits.
    QTRY_COMPARE(questions, 1);
    // The current site is recorded in several places: the project, the identity, the selector, the
    // pending index, the user's settings and the title. After a refusal all of them must still
    // name the first site, or a later save or start would use the wrong one.
    QCOMPARE(m_window->project()->projectContext().projectPath(), firstSite);
    QCOMPARE(identity.currentSiteIndex(), 0);
    QCOMPARE(identity.projectFilePath(), firstSite + QStringLiteral("web_project.xml"));
    QCOMPARE(sites->currentIndex(), 0);
    QCOMPARE(m_window->pendingSiteIndex(), 0);
    QCOMPARE(settings->currentUserSettings()->recentWebsiteIndex(), 0);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("[*]Velloria4 site n°1 ( ann )"));
    QVERIFY(m_window->isWindowModified());

    // Signed in again with the same web space (as after an edit of the publication settings),
    // the open site is reloaded; kept, it stays the current site.
    identity.assign(identity.userName(), identity.webSpace());
    m_window->initializeApplicationWithIdentity();
    // The count of 2 proves that the reloading was tried and asked again, and was not skipped
    // because the web space is the same.
    QTRY_COMPARE(questions, 2);
    QCOMPARE(identity.currentSiteIndex(), 0);
    QCOMPARE(m_window->project()->projectContext().projectPath(), firstSite);
    QCOMPARE(sites->currentIndex(), 0);

    // The other site again, the page left unsaved: the other site opens.
    answer = QDialogButtonBox::No;
    m_window->changeWebSite(1);
    QTRY_COMPARE(identity.currentSiteIndex(), 1);
    QTRY_VERIFY(m_window->project()->isOpened()
                && m_window->project()->projectContext().projectPath()
                       == ApplicationSettings::userFolderPath(QStringLiteral("ann"))
                              + QStringLiteral("web_sites/site_2/"));
    // One more question and no other box: the number of texts equals the number of answers.
    QCOMPARE(questions, 3);
    QCOMPARE(m_boxTexts.size(), 3);
    QCOMPARE(sites->currentIndex(), 1);
    QCOMPARE(settings->currentUserSettings()->recentWebsiteIndex(), 1);
}

// The same rule for a change of user: while the page is kept, the user, the recent user and the
// site must stay. It is tried with an existing profile, with a new one, and at last with the page
// given up.
void tst_MainWindow::keptPageKeepsItsUser()
{
    makeProfile(QStringLiteral("ann"));
    makeProfile(QStringLiteral("bob"));
    ApplicationSettings *settings = ApplicationSettings::instance();
    QVERIFY2(startSignedInAs(QStringLiteral("ann")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    const QString annSite = m_window->project()->projectContext().projectPath();
    // A reference to the one shared identity, so it shows each later change without being fetched
    // again.
    const Identity &identity = MainWindow::currentIdentity();

    // Another user chosen with an unsaved page, the save question closed: nothing changes.
    m_window->view()->setModified(true);
    {
        const auto answerer = openInWelcomeDialog(QStringLiteral("bob"));
        m_window->changeIdentity();
        QTRY_COMPARE(m_boxTexts.size(), 1);
    }
    // The welcome dialog did appear and a user was chosen in it; the change was stopped only by
    // the question that followed.
    QCOMPARE(m_welcomeDialogs, 1);
    QCOMPARE(identity.userName(), QStringLiteral("ann"));
    QCOMPARE(identity.currentSiteIndex(), 0);
    QCOMPARE(identity.projectFilePath(), annSite + QStringLiteral("web_project.xml"));
    QCOMPARE(settings->recentUser(), QStringLiteral("ann"));
    QVERIFY(m_window->project()->isOpened());
    QCOMPARE(m_window->project()->projectContext().projectPath(), annSite);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("[*]Velloria4 site n°1 ( ann )"));
    QVERIFY(m_window->isWindowModified());

    // A new profile made with the page unsaved, the question closed: the same.
    {
        ModalAnswerer creating([this](QWidget *modal) {
            if (auto *dialog = qobject_cast<NewUserDlg *>(modal)) {
                dialog->setUserName(QStringLiteral("cid"));
                dialog->accept();
            } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
                m_boxTexts.append(box->text());
                box->reject();
            }
        });
        // The profile's name was accepted, but the sign-in did not take place, and the method
        // reports this with false.
        QVERIFY(!m_window->createIdentity());
    }
    QCOMPARE(m_boxTexts.size(), 2);
    QCOMPARE(identity.userName(), QStringLiteral("ann"));
    QCOMPARE(settings->recentUser(), QStringLiteral("ann"));
    QCOMPARE(m_window->project()->projectContext().projectPath(), annSite);
    QVERIFY(m_window->isWindowModified());

    // The page left unsaved: the other user's site opens.
    ModalAnswerer answerer([this](QWidget *modal) {
        if (auto *dialog = qobject_cast<UsersChoiceDlg *>(modal)) {
            dialog->selectUser(QStringLiteral("bob"));
            dialog->findChild<QAbstractButton *>(QStringLiteral("sbProjectsOpen"))->click();
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text());
            box->buttonBox()->button(QDialogButtonBox::No)->click();
        }
    });
    m_window->changeIdentity();
    QVERIFY2(waitForSite(QStringLiteral("bob")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    QCOMPARE(m_boxTexts.size(), 3);
    QCOMPARE(identity.userName(), QStringLiteral("bob"));
    QCOMPARE(settings->recentUser(), QStringLiteral("bob"));
}

void tst_MainWindow::keptPageKeepsItsSiteWhenSitesGo_data()
{
    QTest::addColumn<bool>("keepPage");
    QTest::newRow("page kept") << true;
    QTest::newRow("page left unsaved") << false;
}

// Takes away the site that is open. The new settings are saved in either case, but the window may
// apply them only once the page has been given up. Both rows therefore end on the first site, the
// first of them after a second attempt.
void tst_MainWindow::keptPageKeepsItsSiteWhenSitesGo()
{
    QFETCH(bool, keepPage);
    const QString sitesFolder = startOnSecondSite();
    QVERIFY(!sitesFolder.isEmpty());
    auto *sites = m_window->findChild<QComboBox *>(QStringLiteral("site_selector"));
    const Identity &identity = MainWindow::currentIdentity();
    // Kept to compare later, when the title must be the very same as before the refused change.
    const QString title = m_window->windowTitle();

    // The publishing information loses the second site while its page is unsaved.
    int questions = 0;
    // Holds keepPage by reference, so the assignment further down turns "cancel" into "no" for the
    // second round.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<UIWebSiteProperties *>(modal)) {
            dialog->findChild<QGroupBox *>(QStringLiteral("gbMultisiteEnabled"))->setChecked(false);
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        } else if (answerBox(modal, keepPage ? QDialogButtonBox::Cancel : QDialogButtonBox::No)) {
            ++questions;
        }
    });
    m_window->view()->setModified(true);
    // Gives true even when the page is kept: the settings themselves were accepted, whatever
    // becomes of the open site.
    QVERIFY(m_window->editCurrentUser());
    QTRY_COMPARE(questions, 1);
    QVERIFY(!ApplicationSettings::instance()
                 ->currentUserSettings()
                 ->customConnexionSettings()
                 .enabledMultisite());
    // The settings now describe one site while the identity still has two. That difference is
    // intended: the open page must go on being saved to the place it was loaded from.
    if (keepPage) {
        // The site stays open under the web space it was loaded from.
        QCOMPARE(m_window->project()->projectContext().projectPath(),
                 sitesFolder + QStringLiteral("site_2/"));
        QCOMPARE(identity.currentSiteIndex(), 1);
        QCOMPARE(identity.projectFilePath(),
                 sitesFolder + QStringLiteral("site_2/web_project.xml"));
        QCOMPARE(identity.webSpace().sitesCount(), 2);
        QCOMPARE(sites->count(), 2);
        QCOMPARE(sites->currentIndex(), 1);
        QCOMPARE(m_window->pendingSiteIndex(), 1);
        QCOMPARE(ApplicationSettings::instance()->currentUserSettings()->recentWebsiteIndex(), 1);
        QCOMPARE(m_window->windowTitle(), title);
        QVERIFY(m_window->isWindowModified());

        // Signed in again, the page left unsaved: the new publishing information applies.
        keepPage = false;
        QVERIFY(m_window->editCurrentUser());
        QTRY_COMPARE(questions, 2);
    }
    // The second site no longer exists in the web space, so its index is out of range and the
    // first site is opened.
    QTRY_COMPARE(m_window->project()->projectContext().projectPath(),
                 sitesFolder + QStringLiteral("site_1/"));
    QCOMPARE(identity.currentSiteIndex(), 0);
    QCOMPARE(identity.webSpace().sitesCount(), 1);
    QCOMPARE(sites->count(), 1);
    QCOMPARE(sites->currentIndex(), 0);
    QCOMPARE(ApplicationSettings::instance()->currentUserSettings()->recentWebsiteIndex(), 0);
    // Every box that came was a question the answerer could answer, so no error message was among
    // them.
    QCOMPARE(m_boxTexts.size(), questions);
}

// The second site is open in both rows. With two restored sites it stays; with one it is gone, and
// the first has to take its place.
void tst_MainWindow::restoredPublishingInformationKeepsACurrentSite_data()
{
    QTest::addColumn<int>("restoredSites");
    QTest::addColumn<QString>("openFolder");
    QTest::newRow("open site still there") << 2 << "site_2/";
    QTest::newRow("open site gone") << 1 << "site_1/";
}

// Taking over a backup's publishing information leaves the identity naming an open site.
void tst_MainWindow::restoredPublishingInformationKeepsACurrentSite()
{
    QFETCH(int, restoredSites);
    QFETCH(QString, openFolder);
    const QString sitesFolder = startOnSecondSite();
    QVERIFY(!sitesFolder.isEmpty());
    // The switch to the second site may still be finishing, and the restoring must start from a
    // settled state.
    QTRY_VERIFY(!m_window->isSiteChangePending());

    UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
    // Only this copy is changed and written to the file. The user's own settings stay as they are,
    // so the new address below can only come from the restoring.
    CustomConnexionSettings carried = user->customConnexionSettings();
    carried.setInternetAdress(QStringLiteral("http://restored.example.net"));
    carried.setNbSites(restoredSites);
    const QString file = m_folder->filePath(QStringLiteral("connexion_settings.xml"));
    QVERIFY(carried.saveToFile(file, QStringLiteral("ConnexionSettings")));
    ModalAnswerer answerer([this](QWidget *modal) { answerBox(modal, QDialogButtonBox::Yes); });
    m_window->restoreConnexionSettings(file, user, ApplicationSettings::instance());
    QCOMPARE(m_boxTexts.size(), 1);

    const Identity &identity = MainWindow::currentIdentity();
    // The restoring may set off another change of site. It must be over before the identity and
    // the selector are compared.
    QTRY_VERIFY(!m_window->isSiteChangePending());
    QTRY_COMPARE(m_window->project()->projectContext().projectPath(), sitesFolder + openFolder);
    QCOMPARE(identity.webSpace().sitesCount(), restoredSites);
    QCOMPARE(identity.projectFilePath(), sitesFolder + openFolder + "web_project.xml");
    // The address from the file must be in use at once, not only stored in the settings.
    QVERIFY(identity.currentSiteUrl(m_window->project(), false)
                .startsWith(QStringLiteral("http://restored.example.net")));
    auto *sites = m_window->findChild<QComboBox *>(QStringLiteral("site_selector"));
    QCOMPARE(sites->count(), restoredSites);
    // The selector and the identity must agree on the site, whichever of the two it is.
    QCOMPARE(sites->currentIndex(), identity.currentSiteIndex());
}

// OK in the publishing information keeps the page being edited when the site stays open.
void tst_MainWindow::publishingInformationKeepsThePage()
{
    makeTwoSitesProfile(QStringLiteral("ann"));
    QVERIFY2(startSignedInAs(QStringLiteral("ann")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    WebProject *project = m_window->project();
    const QString home = project->currentPageName();
    // The new page becomes the current one. It differs from the home page, which a fresh loading
    // would show, so a site that was reloaded would give itself away.
    const QString k2 = project->newPage(false, false);
    QVERIFY(!k2.isEmpty());
    QVERIFY(k2 != home);
    QCOMPARE(project->currentPageName(), k2);

    // Confirms the settings without a change. Any message box is recorded, which would make the
    // check on an empty list fail.
    ModalAnswerer answerer([this](QWidget *modal) {
        if (auto *dialog = qobject_cast<UIWebSiteProperties *>(modal))
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        else
            answerBox(modal, QDialogButtonBox::Ok);
    });
    QVERIFY(m_window->editCurrentUser());
    QVERIFY2(m_boxTexts.isEmpty(), qPrintable(m_boxTexts.join(QLatin1Char('|'))));
    // Waits for a reloading that may still be on its way; without this the page could be compared
    // too early and the test pass for the wrong reason.
    QTRY_VERIFY(!m_window->isSiteChangePending());
    QCOMPARE(m_window->project()->currentPageName(), k2);
    QCOMPARE(MainWindow::currentIdentity().currentSiteIndex(), 0);
}

void tst_MainWindow::rulersFollowTheViewAndTheAction()
{
    makeProfile(QStringLiteral("ann"));
    // A widget counts as visible only when its window is shown, so the checks on the rulers need
    // this first.
    m_window->show();
    QVERIFY2(startSignedInAs(QStringLiteral("ann")), qPrintable(m_boxTexts.join(QLatin1Char('|'))));

    auto *view = m_window->findChild<WysiwygTolvexView *>(QStringLiteral("graphicsView"));
    auto *horizontal = m_window->findChild<LayoutRuleWidget *>("widget_horizontal_rule");
    auto *vertical = m_window->findChild<LayoutRuleWidget *>("widget_vertical_rule");
    auto *action = m_window->findChild<QAction *>(QStringLiteral("actionActivate_page_rules"));
    // Checked together before use, because findChild() gives a null pointer when a name or a type
    // does not match.
    QVERIFY(view && horizontal && vertical && action);
    QVERIFY(view->rulers());

    // Sets a definite state instead of toggling, so the result does not depend on the state the
    // user's settings left the action in.
    action->setChecked(true);
    QVERIFY(horizontal->isVisible() && vertical->isVisible());
    action->setChecked(false);
    QVERIFY(!horizontal->isVisible() && !vertical->isVisible());
    // A guide added or moved on a ruler is an edit of the page.
    QVERIFY(!m_window->isWindowModified());
    // Sends the signal in place of dragging a guide with the mouse. What is tested is the path
    // from the rulers to the window's mark for unsaved changes.
    emit view->rulers()->modified();
    QVERIFY(m_window->isWindowModified());
}

// The second column is the user expected to be signed in at the end. An empty name means nobody.
void tst_MainWindow::siteFolderNeverShowsTheDialog_data()
{
    QTest::addColumn<bool>("welcomeDialogOn");
    QTest::addColumn<QString>("user");
    QTest::newRow("welcome dialog on: no profile") << true << "";
    QTest::newRow("welcome dialog off: the recent profile") << false << "ann";
}

// A program started with a site's folder opens that folder, whatever the settings say about the
// welcome dialog. The recent user is set in both rows, but is signed in only when the dialog is
// off.
void tst_MainWindow::siteFolderNeverShowsTheDialog()
{
    QFETCH(bool, welcomeDialogOn);
    QFETCH(QString, user);
    makeProfile(QStringLiteral("ann"));
    ApplicationSettings::instance()->setShowWelcomeDialogAtStartup(welcomeDialogOn);
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("ann"));
    const QString site = copySite();
    m_window->setStartSiteFolder(site);
    const auto answerer = openInWelcomeDialog(QString());
    m_window->startApplication();
    // Read without waiting, as the folder is opened before startApplication() returns.
    QCOMPARE(m_welcomeDialogs, 0);
    QVERIFY(m_window->project()->isOpened());
    // The two paths may differ in a slash at the end or in a symbolic link, as temporary folders
    // do on some systems. Their canonical forms are equal when they name the same folder.
    QCOMPARE(QDir(m_window->project()->projectContext().projectPath()).canonicalPath(),
             QDir(site).canonicalPath());
    QCOMPARE(MainWindow::currentIdentity().userName(), user);
    // Signing the user in must not open a site of her own, nor make the folder for one, beside the
    // site that was asked for.
    QVERIFY(!QFileInfo::exists(ApplicationSettings::userFolderPath(QStringLiteral("ann"))
                               + QStringLiteral("web_sites")));
}

void tst_MainWindow::layerDock()
{
    // The page scene reaches the layer dock through its factory, whose undo stack is the
    // scene's; the dock sits on the right and its toggle follows the undo history's.
    LayerManagerWidget *dock = m_window->layerManager();
    QVERIFY(dock);
    WysiwygTlvxScene *scene = m_window->view()->pageScene();
    QVERIFY(scene->layerFactory());
    // The factory must hold the same dock that the window shows, or layers would be listed in a
    // widget nobody sees.
    QCOMPARE(scene->layerFactory()->layerManager(), dock);
    QCOMPARE(scene->layerFactory()->undoStack(), scene->undoStack());
    QCOMPARE(m_window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    auto *menuView = m_window->findChild<QMenu *>(QStringLiteral("menuView"));
    const QList<QAction *> entries = menuView->actions();
    const int undo = entries.indexOf(
        m_window->findChild<QAction *>(QStringLiteral("actionShow_Undo_History")));
    // Without this a missing entry would give -1, and the next line would compare the first entry
    // of the menu.
    QVERIFY(undo >= 0);
    // value() gives a null pointer past the end of the list, so the comparison fails cleanly if
    // nothing follows the entry.
    QCOMPARE(entries.value(undo + 1), dock->toggleViewAction());

    // A change in the dock marks the page modified.
    emit dock->modified(true);
    QVERIFY(m_window->view()->isModified());
}

void tst_MainWindow::pagesDock()
{
    // The dock sits on the left with the site selector; its commands stand between the page
    // menu's separators and its toggle follows the layer dock's.
    WebPageSelectorControl *dock = m_window->pagesDock();
    QVERIFY(dock);
    QCOMPARE(m_window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    QVERIFY(dock->isAncestorOf(m_window->findChild<QComboBox *>(QStringLiteral("site_selector"))));
    QCOMPARE(m_window->pageController()->pagesTree(), dock->pagesTree());
    auto *pagesMenu = m_window->findChild<QMenu *>(QStringLiteral("menuPages_Masters"));
    QList<QAction *> entries = pagesMenu->actions();
    // The positions are fixed: 0 is the page properties, 1 a separator, 2 to 5 the four commands
    // of the dock, 6 a separator and 7 the save action.
    QCOMPARE(entries.size(), 8);
    QCOMPARE(entries.at(0),
             m_window->findChild<QAction *>(QStringLiteral("actionPage_properties")));
    QVERIFY(entries.at(1)->isSeparator());
    QCOMPARE(entries.mid(2, 4), QList<QAction *>({dock->newPageAction(), dock->newTemplateAction(),
                                                  dock->homePageAction(), dock->removeAction()}));
    QVERIFY(entries.at(6)->isSeparator());
    QCOMPARE(entries.at(7), m_window->findChild<QAction *>(QStringLiteral("actionSave_page")));
    entries = m_window->findChild<QMenu *>(QStringLiteral("menuView"))->actions();
    const int layers = entries.indexOf(m_window->layerManager()->toggleViewAction());
    QCOMPARE(entries.value(layers + 1), dock->toggleViewAction());
    // The tree offers the same action object as the menu, so its state and text can't differ
    // between the two places.
    QCOMPARE(WebPageSelectorControl::pagePropertiesAction(dock->pagesTree()),
             m_window->findChild<QAction *>(QStringLiteral("actionPage_properties")));

    // An opened site fills the trees and selects the page shown; the language bar follows the
    // site's languages and its choice reaches the view.
    QVERIFY(m_window->loadProject(copySite(), false, false));
    const QString page = m_window->project()->currentPageName();
    QCOMPARE(dock->pagesTree()->currentVirtualItem()->key(), page);
    // The window was never shown in this test, so isVisible() would be false in any case.
    // isHidden() tells whether the bar itself was hidden.
    QCOMPARE(!dock->languageBar()->isHidden(),
             m_window->project()->multilanguageSettings().isMultilanguage());
    // Its language buttons follow the multi-language flag of the page shown, also after the
    // page's properties change.
    WebPageData *shown = m_window->view()->currentPage();
    QVERIFY(shown);
    QCOMPARE(dock->languageBar()->isMultilanguageEnabled(),
             shown->multilanguageSupport().isEnabled());
    // Reverses whatever the fixture's page has, so the bar is compared in both states without the
    // test knowing which came first. The signal below tells the window that the page's properties
    // have changed.
    shown->multilanguageSupport().setEnabled(!shown->multilanguageSupport().isEnabled());
    emit m_window->view()->pagePropertiesChanged();
    QCOMPARE(dock->languageBar()->isMultilanguageEnabled(),
             shown->multilanguageSupport().isEnabled());

    // The splitter is kept with the window state.
    dock->splitter()->setSizes({100, 100, 300});
    // Read back after the sizes were set, because the splitter fits the wanted sizes to the space
    // it has.
    const QByteArray state = dock->splitter()->saveState();
    QVERIFY(m_window->close());
    QCOMPARE(ApplicationSettings::instance()->pageSelectorSplitterState(), state);
}

// Keeps the cost of opening a site independent of its number of pages: few pages may be in memory
// at first, and those read later are released again at the next change of page.
void tst_MainWindow::openingReadsOnlyThePageShown()
{
    // A site of a hundred pages more, copies of a page built on the master.
    const QString site = copySite();
    const QString pages = site + QStringLiteral("/web_pages/");
    // Makes p0.wpml to p99.wpml before the site is loaded, so that the loading finds them like any
    // other page.
    for (int i = 0; i < 100; ++i)
        QVERIFY(QFile::copy(pages + QStringLiteral("1.wpml"),
                            pages + QStringLiteral("p%1.wpml").arg(i)));
    QVERIFY(m_window->loadProject(site, false, false));
    WebProject *project = m_window->project();
    QCOMPARE(project->currentPageName(), QStringLiteral("0.wpml"));
    // The page shown, and at most the masters that pages read (for their first rows) name.
    for (const QString &name : project->cachedPageNames())
        QVERIFY2(name == QStringLiteral("0.wpml") || WebPageData::isTemplateName(name),
                 qPrintable(name));
    // The tree lists every page all the same, under its name.
    ResourcesPagesTreeView *tree = m_window->pagesDock()->pagesTree();
    for (const QString &name : project->pageFileNames(WebProject::Pages))
        QVERIFY2(tree->findItem(name), qPrintable(name));

    // Pages read since (here all of them) are let go at the next change of page, but those
    // shown.
    for (const QString &name : project->pageFileNames(WebProject::AllPageKinds))
        QVERIFY(project->page(name));
    QVERIFY(project->openPage(QStringLiteral("p7.wpml")));
    // Only the new page and the master it is built on are left. The release may come after
    // openPage() has returned, so the test waits for it.
    QTRY_COMPARE(project->cachedPageNames(),
                 QStringList({QStringLiteral("0.wtml"), QStringLiteral("p7.wpml")}));
}

void tst_MainWindow::shopMenu()
{
    auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    auto *button = bar->findChild<ToolButton *>();
    QVERIFY(button);
    QAction *addComponent = m_window->findChild<QAction *>(QStringLiteral("actionAddComponent"));
    const QList<QAction *> barActions = bar->actions();
    // A toolbar holds a widget through an action of its own, so the button's place is found by
    // asking for each action's widget. -1 means that it was not found.
    qsizetype buttonAt = -1;
    for (qsizetype i = 0; i < barActions.size(); ++i) {
        if (bar->widgetForAction(barActions.at(i)) == button)
            buttonAt = i;
    }
    QVERIFY(buttonAt >= 0);
    // If the action were not on the bar, its index would be -1 and this check would fail too.
    QVERIFY(buttonAt < barActions.indexOf(addComponent));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QMenu *menu = button->defaultAction()->menu();
    QVERIFY(menu);
    QCOMPARE(button->defaultAction()->text(), QStringLiteral("New-Marketwell"));
    QCOMPARE(button->defaultAction()->toolTip(), QStringLiteral("New-Marketwell Components"));

    // Refilling the menus, as a language switch does, keeps a single install entry.
    m_window->retranslateWindow(true);
    // The menus are now filled for the second time in a row. Entries that were added without
    // removing the old ones would show up in the count below.
    m_window->rebuildEditMenus();
    const QList<QAction *> entries = menu->actions();
    // Seven entries: the installation, the address of the back office, a separator and four
    // blocks.
    QCOMPARE(entries.size(), 7);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Install New-Marketwell..."));
    QCOMPARE(entries.at(1), m_window->findChild<QAction *>(QStringLiteral("actionBackofficeUrl")));
    QVERIFY(entries.at(2)->isSeparator());
    QStringList blocks;
    // The blocks start after the separator, at index 3. Each carries the name of the component it
    // inserts as its data, so they can be recognised in any language.
    for (qsizetype i = 3; i < entries.size(); ++i)
        blocks << entries.at(i)->data().toString();
    QCOMPARE(blocks, QStringList({"TlvxDataPrestaShop", "TlvxDataPrestaShopCart",
                                  "TlvxDataPrestaShopAccount", "TlvxDataPrestaShopCurrency"}));
}

// Qt Test finds the slots through the class's meta-object, so it makes no difference that the body
// of one of them stands below this line.
VELLORIA_TEST_MAIN(tst_MainWindow)
void tst_MainWindow::inspectorKeepsItsPlace()
{
    // Where the user left the inspector in the last session, not beside the canvas.
    const QPoint earlier(120, 140);
    ApplicationSettings *settings = ApplicationSettings::instance();
    // Stored before the application starts and the inspector is first shown, as a previous session
    // would have left it.
    settings->setInspectorPosition(earlier);
    // The welcome dialog is closed without a user, which is enough here: the position belongs to
    // the application's settings and not to a profile.
    const auto welcome = openInWelcomeDialog(QString());
    m_window->startApplication();
    QCOMPARE(m_welcomeDialogs, 1);
    m_window->show();
    // Positions on the screen are reliable only once the window system has really shown the
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    WysiwygInspector *inspector = m_window->view()->inspector();
    inspector->fadeIn();
    QCOMPARE(inspector->rememberedPosition(), earlier);
    // The remembered value is there at once, while the widget itself may arrive at its place a
    // little later.
    QTRY_COMPARE(inspector->pos(), earlier);

    // Moved by the user, it is kept there for the next session.
    const QPoint moved(150, 170);
    inspector->move(moved);
    QTRY_COMPARE(inspector->rememberedPosition(), moved);
    // Closing the window writes the position into the settings, where the next session reads it.
    QVERIFY(m_window->close());
    QCOMPARE(settings->inspectorPosition(), moved);
}

#include "tst_MainWindow.moc"
