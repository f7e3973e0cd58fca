#include "SiteCommandsSetup.h"

#include "ModalAnswerer.h"
#include "TestHome.h"

#include "app/MainWindow.h"
#include "core/language/LanguageManager.h"
#include "editor/WysiwygTolvexView.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/ProjectXmlClasses.h"

#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"
#include "resources/WebSiteChooserDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

void prepareWindowTests(const QString &home, const QString &program)
{
    useTemporaryHome(home);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    registerProjectXmlClasses();
    registerGenerationSiteFiles();
    // The program's own folder, current and as the folder of its data, as for the program: the
    // generation reads its templates (designed forms...) from there.
    const QString programFolder = QFileInfo(program).absolutePath();
    QDir::setCurrent(programFolder);
    ApplicationSettings::setProgramFolder(programFolder);
}

std::unique_ptr<MainWindow> newMainWindow(const QString &folder, const QString &language)
{
    const QString data = folder + QStringLiteral("/data/");
    QDir().mkpath(data);
    ApplicationSettings::setCustomDataFolder(data);
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QString());
    settings->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime());
    LanguageManager::startUp(ApplicationSettings::translationsPath(),
                             ApplicationSettings::languagesFolder(), language);
    Identity::instance().reset();
    auto window = std::make_unique<MainWindow>();
    // The start-up of a profile's site is left out: each test opens its own site.
    QCoreApplication::removePostedEvents(window.get(), QEvent::MetaCall);
    return window;
}

bool signInUser(const QString &name, const CustomConnexionSettings &settings, int siteIndex)
{
    UserSettings user(name);
    user.setCustomConnexionSettings(settings);
    // As the program keeps them when a user signs in and chooses a site.
    user.setRecentWebsiteIndex(siteIndex);
    if (!user.save())
        return false;
    ApplicationSettings::instance()->removeFromCache(name);
    ApplicationSettings::instance()->setRecentUser(name);
    WebSpace webSpace;
    webSpace.buildFromConnexionSettings(settings);
    Identity &identity = Identity::instance();
    identity.assign(name, webSpace);
    return identity.setCurrentSite(siteIndex);
}

bool answerFileDialog(QWidget *modal, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog)
        return false;
    if (dialog->fileMode() == QFileDialog::Directory) {
        dialog->setDirectory(path);
    } else {
        // The typed name is what the dialog answers; selecting in its list happens only once
        // the folder has been read.
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(file.fileName());
    }
    // Through the base class, where done() is public; the file dialog still handles it.
    static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    return true;
}

QString publishedFolder(const QString &folder)
{
    return folder + QStringLiteral("/published");
}

QString startWithNewSite(MainWindow *window, const QString &folder)
{
    const QString published = publishedFolder(folder);
    if (!QDir().mkpath(published))
        return QString();
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings().host = QStringLiteral("ftp.site.test");
    settings.setTypePublication(CustomConnexionSettings::LocalPublication);
    settings.setLocalPath(published + QLatin1Char('/'));
    if (!signInUser(QStringLiteral("ann"), settings))
        return QString();
    ApplicationSettings *application = ApplicationSettings::instance();
    application->setRecentUser(QStringLiteral("ann"));
    application->setShowWelcomeDialogAtStartup(false);
    const QString site = ApplicationSettings::userFolderPath(QStringLiteral("ann"))
                         + QStringLiteral("web_sites/site_1/");
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return QString();
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(modal))
            chooser->reject();
    });
    window->startApplication();
    (void)QTest::qWaitFor(
        [&] {
            return window->project()->isOpened()
                   && window->project()->projectContext().projectPath() == site;
        },
        30000);
    return window->project()->isOpened() && window->view()->pageScene() ? site : QString();
}
