/*
 * Starts the program: settings first, then the site folder from the command line, then the test
 * for a running instance, and only after that the language, the services and the main window. The
 * id given to Application and the answer of sendMessage decide whether this process goes on or
 * hands its site folder over and ends. Much of the order is binding, as several steps need the
 * application object, the current folder or the loaded settings of an earlier one.
 */
#include "app/AppVersionManager.h"
#include "app/Application.h"
#include "app/HelpCollection.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "app/StartupPreparation.h"
#include "app/SystemUrlOpener.h"
#include "app/TerminationSignalWatcher.h"
#include "app/WebAdmin.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/HeapPolicy.h"
#include "core/util/SystemUtil.h"
#include "editor/TlvxLinkWidget.h"
#include "help/HelpSystem.h"
#include "help/WebViewProtocolHandler.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"
#include "themes/WebFontVersionManager.h"
#include "widgets/GUI_PaintUtils.h"
#include "widgets/StylizedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

namespace {

// In milliseconds: the whole exchange with a running instance may take five seconds.
constexpr int messageTimeout = 5000;

// Site folders are handed on as absolute paths, taken before the program's folder becomes
// the current one.
QStringList absoluteArguments(int argc, char **argv)
{
    QStringList arguments;
    // Entry 0 is the program itself and is skipped.
    for (int i = 1; i < argc; ++i)
        arguments.append(QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath());
    return arguments;
}

void showAlreadyStarted()
{
    StylizedMessageBox::information(
        nullptr, QString(),
        QCoreApplication::translate("MainWindow", "application already started"), QString(),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

// Without a lock file the program still starts; the user learns why a later start will not
// come back to this window.
void showWithoutSingleInstance(const QString &reason)
{
    const QString text = QCoreApplication::translate(
                             "MainWindow", "Later starts of the program cannot find this one, "
                                           "because %1: each start opens a window of its own.")
                             .arg(reason);
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    StylizedMessageBox::information(nullptr, QString(), text, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

} // namespace

int main(int argc, char *argv[])
{
    HeapPolicy::keepFreedMemory();
    // Qt honours this attribute only when it is set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    // The name is also part of the instance id below, which becomes "/application.Velloria4v4".
    // Starts find each other only with the same id, so changing the name separates them from
    // instances already running.
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorvel.net"));
    // A later start that gave up must not end the running instance when it answers.
    std::signal(SIGPIPE, SIG_IGN);

    // A first start takes the settings a user left in the Documents folder.
    const QString settingsPath = ApplicationSettings::settingsFilePath();
    // The copy is made only when no settings file exists, so current settings are never replaced,
    // and it comes before load so that this start already uses it.
    if (!QFileInfo::exists(settingsPath)) {
        const QString documentsSettings
            = SystemUtil::standardFolder(0) + QStringLiteral("settings.xml");
        if (QFileInfo::exists(documentsSettings)) {
            FileSystemUtil::makePath(settingsPath);
            QFile::copy(documentsSettings, settingsPath);
        }
    }
    ApplicationSettings::instance()->load();

    const QStringList arguments = absoluteArguments(argc, argv);
    QString siteFolder;
    // The first argument that yields a site folder wins: those before it are reported, those after
    // it are not looked at. With none, siteFolder stays empty.
    for (const QString &argument : arguments) {
        siteFolder = Application::siteFolderOf(argument);
        if (!siteFolder.isEmpty())
            break;
        std::fprintf(stderr, "not a site folder: %s\n", qUtf8Printable(argument));
    }

    // Help pages are served under their own scheme, which must be known before the
    // application object exists.
    WebViewProtocolHandler::registerUrlScheme();
    Application app(QStringLiteral("/application.") + QCoreApplication::applicationName()
                        + QStringLiteral("v4"),
                    argc, argv);
    prepareWorkingFolder();
    QApplication::setWindowIcon(GUI_PaintUtils::applicationIcon());

    // The message is sent even without a site folder, as an empty list. This happens before the
    // language is loaded and the window built, so a second start ends without that work.
    switch (app.sendMessage(siteFolder.isEmpty() ? QStringList() : QStringList{siteFolder},
                            messageTimeout)) {
    case SingleInstance::Delivered:
        // With a site folder the request has been passed on and needs no notice; without one the
        // user is told why no new window appears.
        if (siteFolder.isEmpty())
            showAlreadyStarted();
        return 0;
    case SingleInstance::NoAnswer:
        std::fprintf(stderr, "the running instance did not answer\n");
        if (siteFolder.isEmpty())
            showAlreadyStarted();
        // The lock has a live holder, so no second window is opened even though the answer did not
        // come; the exit code tells a script about it.
        return 1;
    case SingleInstance::NoLock:
        showWithoutSingleInstance(app.lockErrorText());
        // From here the start goes on as for NoInstance.
        break;
    case SingleInstance::NoInstance:
        break;
    }
    app.initialize();
    initializeApplication();

    registerProgramClasses();
    // The identity is fetched at each call, not captured now, so the page belongs to the identity
    // current at that moment. Code 0 is WebAdmin::blogPage.
    TlvxLinkWidget::setBlogMessagesOpener([](const QString &extraQuery) {
        WebAdmin::openPage(0, MainWindow::currentIdentity(), extraQuery);
    });
    WebProject::setApplicationVersionText(AppVersionManager::installedVersionNumber());
    // A function is handed over, not its result: the collection is prepared when the help system
    // calls it.
    HelpSystem::setPathsSource([] { return prepareHelpCollection(); });
    HelpSystem::registerTopicOpener();

    // Locals are destroyed in reverse order: the URL opener goes first, then the window, and the
    // signal watcher outlives both. Moving a declaration changes that order.
    TerminationSignalWatcher signalWatcher;
    WebFontVersionManager webFontVersions;
    MainWindow window;
    SystemUrlOpener urlOpener;
    urlOpener.install();
    QObject::connect(&urlOpener, &SystemUrlOpener::failed, &window,
                     &MainWindow::showBrowserFailure);
    QObject::connect(&app, &Application::siteFolderRequested, &window, &MainWindow::openSiteFolder);
    // A signal that arrives during the set-up waits as a byte in the watcher's socket and reaches
    // the window once events are processed.
    QObject::connect(&signalWatcher, &TerminationSignalWatcher::terminationRequested, &window,
                     &MainWindow::closeOnSignal);
    // Set before show and the event loop; an empty text means that no site was named on the
    // command line.
    window.setStartSiteFolder(siteFolder);
    window.show();
    return app.exec();
}
