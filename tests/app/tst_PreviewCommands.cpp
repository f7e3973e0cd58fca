/*
 * Triggers the preview, publish, visit, account, help and debug actions of a real main window and
 * checks what reaches a browser, a folder or a dialog. Each test starts with a fresh folder and
 * window; those that need a site sign a user in first, then open a copy of the fixture. Dialogs
 * are answered by a handler installed before the action is triggered; it notes what it saw in
 * local variables, which the test then checks, waiting where the work goes on after the action
 * returns. The browser is a shell script whose output file is read back as the list of opened
 * addresses.
 */
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "ModelTestComponents.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "UrlCatcher.h"

#include "app/HelpCollection.h"
#include "app/MainWindow.h"
#include "app/SystemUrlOpener.h"

#include "core/language/LanguageManager.h"
#include "core/util/DebugWidget.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMappingRegistration.h"
#include "editor/TlvxModuleGeneric.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "help/HelpSystem.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/ModuleRegistry.h"
#include "project/ProjectXmlClasses.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/preview/MiniHttpServer.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "widgets/StylizedMessageBox.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Two component kinds, a shop block and another, whose modules count the redraws asked by name.
class ShopCartData : public TlvxDataGeneric
{
public:
    // The same name serves as the key for registering the data class and its module, and as the
    // key of the redraw count.
    QString className() const override { return QStringLiteral("TlvxDataPrestaShopCart"); }
};

// The counterpart of the shop block: it sits on the same page and must be left out of a shop
// refresh.
class PlainZoneData : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxDataColorZone"); }
};

// One module class serves both kinds; the class name of its data tells their redraws apart.
class CountingModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    // Static because the test holds no pointer to the modules created for the page. It keeps its
    // counts until it is cleared, so a test clears it just before the call it measures.
    static inline QMap<QString, int> redraws;

    void paint(QPainter *) override {}
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QString(); }

public slots:
    // The first redraw of a kind inserts its entry at 0 and raises it to 1. A kind that was not
    // redrawn has no entry, so comparing the whole map also proves that nothing else was redrawn.
    void reloadWebKitRenderer() override { ++redraws[getData()->className()]; }
};

namespace {

bool writeScript(const QString &path, const QByteArray &text)
{
    // The script is started by its path, so it needs the execute permission. False comes back if
    // either the writing or the permission change fails.
    return FileSystemUtil::writeFile(path, text)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Calls its handler when a publication dialog is shown, however briefly: on a busy machine a
// preview's dialog may close before it ever becomes the active window.
class PublisherShowWatch : public QObject
{
public:
    explicit PublisherShowWatch(std::function<void()> handler)
        : m_handler(std::move(handler))
    {
        // A filter on the application sees the events of its objects before they do, so the dialog
        // need not exist yet. Qt drops the filter when this object is destroyed.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The handler runs again if a dialog is shown again; a caller that wants the first time
        // only must check for it.
        if (event->type() == QEvent::Show && qobject_cast<UIPublisher *>(watched))
            m_handler();
        // The event goes on to the dialog, which is shown as usual.
        return false;
    }

private:
    // May hold references to a test's local variables, so the watch must not outlive them.
    std::function<void()> m_handler;
};

} // namespace

class tst_PreviewCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void previewThroughTheLocalServer();
    void publicationNeedsAHost();
    void publicationIntoALocalFolder();
    void editCurrentUserSignsInAgain();
    void browserThatCannotStart();
    void documentation();
    void debugView();
    void shopBlocksRedraw();

private:
    bool openSite();
    QString path(const QString &name) const { return m_folder->filePath(name); }
    // The addresses the recording browser received.
    QStringList recordedAddresses() const;

    QTemporaryDir m_home;
    // Replaced for each test; the window's site lies inside it, so the window is destroyed first.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
    // Filled by the dialog handlers in the order the boxes appear, and emptied before each test.
    QStringList m_boxTexts;
};

void tst_PreviewCommands::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
}

void tst_PreviewCommands::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_boxTexts.clear();
    // A browser that records the address it is given.
    const QString browser = path("browser.sh");
    // Appending keeps one line per opened address, so a second opening does not hide the first.
    QVERIFY(writeScript(browser,
                        "#!/bin/sh\necho \"$1\" >> \"" + path("opened.txt").toUtf8() + "\"\n"));
    ApplicationSettings::instance()->setInternetBrowser(browser);
    m_window = newMainWindow(m_folder->path());
    // An unused port keeps the preview server away from one already listening on this machine.
    m_window->previewServer()->setBasePort(LoopbackPeer::unusedPort());
}

void tst_PreviewCommands::cleanup()
{
    // The window goes while its site folder still exists.
    m_window.reset();
    m_folder.reset();
}

bool tst_PreviewCommands::openSite()
{
    m_site = path(QStringLiteral("site_1"));
    // The order matters: the copy is trimmed of its model components before the window loads it.
    // The first step that fails stops the rest and gives false.
    return copyOpenSiteFixture(m_site) && removeModelTestComponents(m_site)
           && m_window->loadProject(m_site, false, false);
}

QStringList tst_PreviewCommands::recordedAddresses() const
{
    QFile file(path("opened.txt"));
    // No file means that no browser has run yet, which is a normal answer while a test is waiting.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Each address ends with a line break, so "a\n" would otherwise give "a" and an empty entry.
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void tst_PreviewCommands::previewThroughTheLocalServer()
{
    // A web space without host: a preview needs none.
    QVERIFY(signInUser("anna", CustomConnexionSettings()));
    QVERIFY(openSite());
    WebProject *project = WebProject::currentProject();
    QVERIFY(project);

    // -1 stands for a dialog not shown yet; the handler below writes only while it is negative, so
    // the first showing counts.
    qint64 shownAfter = -1;
    // Both flags start with the opposite of what is expected, so they fail the test if the dialog
    // is missed.
    bool currentDuringDialog = true;
    bool blockedDuringDialog = false;
    QElapsedTimer clock;
    const PublisherShowWatch shown([&] {
        if (shownAfter < 0) {
            shownAfter = clock.elapsed();
            currentDuringDialog = WebProject::currentProject() != nullptr;
            blockedDuringDialog = project->signalsBlocked();
        }
    });
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            // No box is expected. One that appears is noted and closed, so that the test fails on
            // its text instead of staying blocked behind it.
            m_boxTexts.append(box->text() + '|' + box->informativeText());
            box->reject();
        }
    });
    clock.start();
    m_window->findChild<QAction *>("actionTest_website")->trigger();
    QVERIFY(m_window->isLocalSite());
    // The command returns at once; the dialog comes later.
    QCOMPARE(shownAfter, qint64(-1));
    // The browser comes last in the chain, so its address shows that the preview has been
    // generated and the server started.
    QTRY_VERIFY_WITH_TIMEOUT(!recordedAddresses().isEmpty(), 60000);
    // The dialog waits at least 200 ms after the command.
    QVERIFY(shownAfter >= 200);
    // While the dialog is up there is no current project and the project's signals are blocked;
    // the checks after these two make sure both are restored.
    QVERIFY(!currentDuringDialog);
    QVERIFY(blockedDuringDialog);
    QCOMPARE(WebProject::currentProject(), project);
    QVERIFY(!project->signalsBlocked());
    QCOMPARE(m_boxTexts, QStringList());

    const QString address = recordedAddresses().first();
    // The port is asked of the server itself, not taken from the base port given in init().
    const QString server
        = QStringLiteral("http://127.0.0.1:%1/").arg(m_window->previewServer()->port());
    QVERIFY2(address.startsWith(server), qPrintable(address));
    QVERIFY(address.endsWith(".html"));
    QProcess curl;
    // A separate process fetches the page. The wait below does not run this thread's event loop,
    // so the server has to answer without it.
    curl.start("curl", {"-s", address});
    QVERIFY(curl.waitForFinished(30000));
    const QByteArray page = curl.readAllStandardOutput();
    QFile generated(project->projectContext().previewPath() + address.mid(server.size()));
    QVERIFY(generated.open(QIODevice::ReadOnly));
    QVERIFY(page.contains("<html"));
    // The server must deliver the generated file byte for byte.
    QCOMPARE(page, generated.readAll());
}

void tst_PreviewCommands::publicationNeedsAHost()
{
    QVERIFY(signInUser("anna", CustomConnexionSettings()));
    QVERIFY(openSite());
    bool publisherShown = false;
    QString settingsShown;
    ModalAnswerer answerer([&](QWidget *modal) {
        // Once true it stays true, whichever dialogs follow.
        publisherShown = publisherShown || qobject_cast<UIPublisher *>(modal);
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text());
            box->reject();
        } else if (auto *settings = qobject_cast<UIWebSiteProperties *>(modal)) {
            // The user is taken to the publication settings, on their general page.
            settingsShown = settings->windowTitle() + QLatin1Char(' ')
                            + settings->findChild<QTabWidget *>("twProperties")
                                  ->currentWidget()
                                  ->objectName();
            settings->reject();
        }
    });
    m_window->findChild<QAction *>("actionPublish_Website")->trigger();
    QVERIFY(!m_window->isLocalSite());
    // Comparing the whole list also proves that the box appeared just once.
    QTRY_COMPARE(m_boxTexts, QStringList("This cannot be done: no host is set"));
    // The window title and the object name of the current tab, "wGeneral", joined by a space.
    QTRY_COMPARE(settingsShown, QString("Modify the publishing information wGeneral"));
    // The publication gave up once the settings were closed: no publisher can follow.
    QVERIFY(!publisherShown);
    // Without this folder, nothing was generated for publication either.
    QVERIFY(!QFileInfo::exists(m_site + "/$distant"));
}

void tst_PreviewCommands::editCurrentUserSignsInAgain()
{
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.ftpSettings().host = "ftp.example.net";
    settings.ftpSettings().login = "anna";
    settings.setInternetAdress("http://old.example.net");
    QVERIFY(signInUser("anna", settings));
    QVERIFY(openSite());
    QAction *edit = m_window->findChild<QAction *>("actionEdit_current_user");

    // Cancelled: nothing changes.
    const QString before = Identity::instance().webSpaceRootUrl();
    {
        // The block ends this handler's life before the next one is installed, so the two do not
        // both answer the same dialog.
        ModalAnswerer answerer([](QWidget *modal) {
            if (auto *dialog = qobject_cast<UIWebSiteProperties *>(modal))
                dialog->reject();
        });
        // The result is checked without waiting, so the dialog has to open and close within this
        // call.
        edit->trigger();
    }
    QCOMPARE(Identity::instance().webSpaceRootUrl(), before);

    // Accepted: the web space is built again from the new address and signed in.
    {
        ModalAnswerer answerer([](QWidget *modal) {
            if (auto *dialog = qobject_cast<UIWebSiteProperties *>(modal)) {
                // The address is typed before OK is clicked, as the dialog is read when it is
                // accepted.
                dialog->findChild<QLineEdit *>("leGeneralManualImposedUrl")
                    ->setText("http://new.example.net");
                dialog->findChild<QDialogButtonBox *>("dbbButtons")
                    ->button(QDialogButtonBox::Ok)
                    ->click();
            }
        });
        edit->trigger();
    }
    // Only the beginning is compared, so a path after the host does not matter.
    QVERIFY(Identity::instance().webSpaceRootUrl().startsWith("http://new.example.net"));
    QCOMPARE(Identity::instance().userName(), QString("anna"));
    QCOMPARE(ApplicationSettings::instance()->recentUser(), QString("anna"));
}

void tst_PreviewCommands::publicationIntoALocalFolder()
{
    const QString published = path("published");
    QVERIFY(QDir().mkpath(published));
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.ftpSettings().host = "ftp.site.test";
    // A host is set as well, but the publication type sends the files to the folder below.
    settings.setTypePublication(CustomConnexionSettings::LocalPublication);
    settings.setLocalPath(published + '/');
    QVERIFY(signInUser("anna", settings));
    QVERIFY(openSite());
    bool finished = false;
    QString information;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<UIPublisher *>(modal);
        // The dialog is up while the publication is still running, so it is left alone until it
        // has finished and can be closed.
        if (dialog && dialog->isFinished() && dialog->closeButton()->isEnabled()) {
            // Read before the click, while the dialog is still there.
            information = dialog->informationLabel()->text();
            finished = true;
            dialog->closeButton()->click();
        }
    });
    m_window->findChild<QAction *>("actionPublish_Website")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
    // The current project comes back once the dialog is gone, which can be after the handler's
    // click.
    QTRY_COMPARE(WebProject::currentProject(), m_window->project());
    // The publication is built in the site's "$distant" folder and copied to the local folder,
    // whose address the dialog gives.
    QVERIFY(QFileInfo::exists(m_site + "/$distant"));
    // Previews and publications have separate folders; a publication does not create the preview
    // one.
    QVERIFY(!QFileInfo::exists(m_site + "/$preview"));
    QVERIFY(QFileInfo::exists(published + "/index.html"));
    QVERIFY2(information.contains(published + '/'), qPrintable(information));

    // Visiting a site published into a folder goes through the local server.
    m_window->findChild<QAction *>("actionVisit_website")->trigger();
    // The visit makes the window treat the site as local, as a preview does.
    QVERIFY(m_window->isLocalSite());
    QTRY_VERIFY_WITH_TIMEOUT(!recordedAddresses().isEmpty(), 10000);
    QVERIFY(recordedAddresses().first().startsWith("http://127.0.0.1:"));
}

void tst_PreviewCommands::browserThatCannotStart()
{
    // No site is opened: the window is given addresses directly.
    QVERIFY(signInUser("anna", CustomConnexionSettings()));
    const QString broken = path("broken.sh");
    // The file is executable but its interpreter does not exist, so the process fails at the
    // start.
    QVERIFY(writeScript(broken, "#!/nonexistent/interpreter\n"));
    ApplicationSettings::instance()->setInternetBrowser(broken);
    QSignalSpy preferences(m_window->preferencesAction(), &QAction::triggered);
    QElapsedTimer clock;
    qint64 shownAfter = -1;
    ModalAnswerer answerer([&](QWidget *modal) {
        // Message boxes are tested first, because the second branch takes any other dialog.
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            if (shownAfter < 0)
                shownAfter = clock.elapsed();
            m_boxTexts.append(box->text() + '|' + box->informativeText());
            box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            // The preferences the failure opens.
            dialog->reject();
        }
    });
    clock.start();
    // The angle brackets check that the address is escaped: the box must show "&lt;b&gt;" as text
    // and not read it as bold markup.
    m_window->openBrowserLater("http://site.test/<b>");
    QTRY_COMPARE(m_boxTexts.size(), 1);
    // The browser is started at least 100 ms after the request.
    QVERIFY(shownAfter >= 100);
    // Every failure gives the address to open by hand.
    const QString failure = QStringLiteral(
        "The browser could not be started|Open this address in a web browser: <b>%1</b>");
    QCOMPARE(m_boxTexts.first(), failure.arg("http://site.test/&lt;b&gt;"));
    // An address opened this way reports the failure but leaves the preferences closed.
    QCOMPARE(preferences.size(), 0);

    // Through the preview server the preferences open, so that another browser can be chosen.
    m_window->slot_httpServerStarted("http://127.0.0.1:1/index.html");
    // Compared without waiting: the box was answered before the slot returned.
    QCOMPARE(m_boxTexts.size(), 2);
    QCOMPARE(m_boxTexts.last(), failure.arg("http://127.0.0.1:1/index.html"));
    QCOMPARE(preferences.size(), 1);

    // Without a browser of the user's choosing the address goes to the desktop's opener, as the
    // program sets it up; an opener that finds no browser either ends in failure.
    ApplicationSettings::instance()->setInternetBrowser(QString());
    const QString opener = path("opener.sh");
    // Unlike the broken browser, this script does start; it then reports failure through its
    // non-zero exit status.
    QVERIFY(writeScript(opener, "#!/bin/sh\nexit 4\n"));
    SystemUrlOpener urlOpener(opener);
    urlOpener.install();
    // The failure arrives as a signal and leads to the same box as before, with the address to
    // open by hand.
    connect(&urlOpener, &SystemUrlOpener::failed, m_window.get(), &MainWindow::showBrowserFailure);
    m_window->slot_httpServerStarted("http://127.0.0.1:2/index.html");
    // The opener runs as a process of its own, so its failure has to be waited for.
    QTRY_COMPARE(m_boxTexts.size(), 3);
    QCOMPARE(m_boxTexts.last(), failure.arg("http://127.0.0.1:2/index.html"));
    // The opener took the address: no other browser is asked for.
    QCOMPARE(preferences.size(), 1);
}

// The manual the build made opens in the help window, on its contents: no file of the
// application data is handed to the desktop.
void tst_PreviewCommands::documentation()
{
    const QString program = QFileInfo(QStringLiteral(VELLORIA_PROGRAM)).absolutePath();
    const QString appData = path("appdata");
    // The paths are captured by value, since the help system keeps this function until it is
    // replaced at the end of the test.
    HelpSystem::setPathsSource([=] { return prepareHelpCollection(program, appData); });
    // Checked early, so that a manual that was not built is reported as such and not as an empty
    // contents list.
    QVERIFY2(QFileInfo::exists(program + "/datas/doc/manual.qhc"),
             "the manual is built by the velloria_manual target");
    // A topic shown before in the minimal view does not decide what the menu shows.
    HelpSystem::showHelpWindow();
    // The window is left in the minimal view and hidden, so the menu entry has to bring back both
    // the full view and the window.
    HelpWindow::sharedWindow()->setFullView(false);
    HelpWindow::sharedWindow()->hide();

    // Help > Contents is an entry of the Help menu.
    auto *contents = m_window->findChild<QAction *>("aHelpSystem");
    auto *helpMenu = m_window->findChild<QMenu *>("menu_Help");
    QVERIFY(contents && helpMenu && helpMenu->actions().contains(contents));
    QCOMPARE(contents->text(), QStringLiteral("&Contents"));
    // Collects addresses handed to the desktop while the entry is triggered; none may arrive.
    UrlCatcher catcher;
    contents->trigger();
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY(HelpWindow::exists());
    HelpWindow *window = HelpWindow::sharedWindow();
    QVERIFY(window->isVisible());
    QVERIFY(window->isFullView());
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("twDocks"));
    QVERIFY(tabs && tabs->isVisible());
    QCOMPARE(tabs->currentIndex(), 0);
    // The home page is known only some time after the window has opened, so it is waited for
    // before the viewer is compared with it.
    QTRY_VERIFY_WITH_TIMEOUT(window->homeUrl().isValid(), 15000);
    auto *viewer = window->findChild<HelpViewer *>();
    QTRY_COMPARE_WITH_TIMEOUT(viewer->url(), window->homeUrl(), 15000);
    // The contents tab lists the topics of the manual under its title.
    auto *tree = window->helpEngine()->contentWidget();
    // The contents tree lies inside a tab page, so its parent is what the tab widget reports as
    // current.
    QCOMPARE(tabs->currentWidget(), tree->parentWidget());
    QHelpContentModel *model = window->helpEngine()->contentModel();
    // The contents model fills later as well; reading it too soon would give no titles.
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 0, 15000);
    QStringList titles;
    // A named std::function lets the lambda call itself. Each title is added before its children,
    // so the list follows the order of the tree and its first entry is the top title.
    const std::function<void(const QModelIndex &)> collect = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            titles << index.data().toString();
            collect(index);
        }
    };
    collect(QModelIndex());
    // value(0) gives an empty string for an empty list, so the comparison fails cleanly where an
    // index would be out of range.
    QCOMPARE(titles.value(0), QStringLiteral("Velloria manual"));
    // These topics may stand at any depth and in any order, and others may lie between them.
    for (const char *title : {"Preferences", "Publishing settings", "Database", "Mail",
                              "Shop options", "Product export"})
        QVERIFY2(titles.contains(QLatin1String(title)), qPrintable(titles.join(", ")));
    // The window is shared, so it is destroyed here, before the function that gives its paths is
    // withdrawn.
    HelpSystem::destroyHelpWindow();
    HelpSystem::setPathsSource({});
}

void tst_PreviewCommands::debugView()
{
    // Must start hidden, or its visibility after the action would prove nothing.
    QVERIFY(!DebugWidget::instance()->isVisible());
    m_window->findChild<QAction *>("aShowDebugWidget")->trigger();
    QTRY_VERIFY(DebugWidget::instance()->isVisible());
    // The widget is a shared instance that the test does not own, so it is hidden again, not
    // deleted.
    DebugWidget::instance()->hide();
}

void tst_PreviewCommands::shopBlocksRedraw()
{
    // Each name is tied to its data class and then to its module before the view is asked to add
    // components by that name.
    XmlMappingRegistration::add<ShopCartData>(QStringLiteral("TlvxDataPrestaShopCart"));
    XmlMappingRegistration::add<PlainZoneData>(QStringLiteral("TlvxDataColorZone"));
    ModuleRegistry::add<CountingModule>(QStringLiteral("TlvxDataPrestaShopCart"));
    ModuleRegistry::add<CountingModule>(QStringLiteral("TlvxDataColorZone"));
    QVERIFY(signInUser("anna", CustomConnexionSettings()));
    QVERIFY(openSite());
    m_window->view()->addNewComponent(QStringLiteral("TlvxDataPrestaShopCart"), QString());
    m_window->view()->addNewComponent(QStringLiteral("TlvxDataColorZone"), QString());
    // Adding the components may already have redrawn them; only the redraws of the next call are
    // to count.
    CountingModule::redraws.clear();
    m_window->refreshPrestaShopComponents();
    // Expects one entry with the value 1: the shop block was redrawn once, and the other block,
    // which has no entry, not at all.
    QCOMPARE(CountingModule::redraws, (QMap<QString, int>{{"TlvxDataPrestaShopCart", 1}}));
}

VELLORIA_TEST_MAIN(tst_PreviewCommands)
#include "tst_PreviewCommands.moc"
