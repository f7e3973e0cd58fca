/*
 * Publishes a temporary copy of a fixture site and records what the publisher reports. The
 * constructor copies and opens the site, a target setter fills infos.webSpace and infos.site, and
 * publish() then hands infos to a Publisher. project and infos are shared by these steps, so an
 * edit such as touchPage() or addLibraryFile() goes before the publish() that is to see it. A test
 * checks opened() first, because the constructor reports a failed opening there.
 */
#include "PublishingTestSite.h"

#include "../generation/GenerationTestSite.h"
#include "ModelTestComponents.h"
#include "TestFiles.h"
#include "core/util/FileSystemUtil.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "generation/sitefiles/UserTextFile.h"
#include "project/FilesInfo.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebPageData.h"
#include "publishing/Publisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <atomic>
#include <memory>

PublishingTestSite::PublishingTestSite()
{
    // A static initialiser runs once per process, so a second test site doesn't register the same
    // classes again.
    static const bool registered = [] {
        registerProjectXmlClasses();
        registerGenerationSiteFiles();
        XmlMappingRegistration::add<TestFileLinkData>(QStringLiteral("TestFileLinkData"));
        return true;
    }();
    Q_UNUSED(registered);
    FileSystemUtil::copyFolder(
        QStringLiteral(VELLORIA_FIXTURES_DIR "/open_site/u/web_sites/site_1"), sitePath());
    // The model's test components are taken out of the copy before the project reads it. If that
    // fails, open() isn't called and m_opened is false.
    m_opened = removeModelTestComponents(sitePath()) && project.open(sitePath());
    WebProject::setCurrentProject(&project);
    // The cast gives null both for a missing file and for one of another class; the site then
    // counts as not opened, since the access file's text can't be set.
    if (auto *access
        = dynamic_cast<UserTextFile *>(project.siteFile(QStringLiteral("_.htaccess")))) {
        access->setContent(htaccessText);
        access->updateContentValidity();
        access->setModified();
    } else {
        m_opened = false;
    }
    infos.project = &project;
    infos.workPath = project.projectContext().distantPath();
}

PublishingTestSite::~PublishingTestSite()
{
    // This body runs before the members are destroyed, so the current project pointer is cleared
    // while project still exists.
    WebProject::setCurrentProject(nullptr);
}

void PublishingTestSite::setWebSpace(const CustomConnexionSettings &settings,
                                     const QString &siteFolder)
{
    infos.webSpace.buildFromConnexionSettings(settings);
    CustomConnexionSettings copy = settings;
    infos.site = WebSpaceSite(siteFolder, QString(), QStringLiteral("Site 1"),
                              QStringLiteral("site_1"), 0, copy);
}

void PublishingTestSite::setLocalTarget(const QString &folder, const QString &siteFolder)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings().host = QStringLiteral("ftp.example.com");
    settings.setTypePublication(CustomConnexionSettings::LocalPublication);
    settings.setLocalPath(folder);
    setWebSpace(settings, siteFolder);
}

void PublishingTestSite::setFtpTarget(quint16 port, const QString &user, const QString &password,
                                      const QString &siteFolder, int protocol,
                                      const QString &tlsPin)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    FtpSettings &ftp = settings.ftpSettings();
    ftp.vfsProtocol = protocol;
    ftp.tlsPublicKeyPin = tlsPin;
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = port;
    ftp.login = user;
    ftp.password.setValue(password);
    ftp.path = QStringLiteral("/www/");
    setWebSpace(settings, siteFolder);
}

PublicationRun PublishingTestSite::publish(bool preview,
                                           const std::function<void(Publisher &)> &beforeStep2)
{
    // Preview flag and work path are set again on each call, so a publication that follows a
    // preview on the same object goes back to the distant path.
    infos.preview = preview;
    infos.workPath
        = preview ? project.projectContext().previewPath() : project.projectContext().distantPath();
    PublicationRun run;
    // Step 2 emits the publisher's own signals on the worker thread, while the generation's lines
    // reach the publisher through this thread: a receiver here has every collector run on this
    // thread, so that the run's lists are never written from two threads at once.
    QObject collector;
    // Declared after run and collector, the publisher is destroyed before collector, which
    // therefore outlives the signals it receives.
    Publisher publisher(nullptr, &infos);
    QObject::connect(&publisher, &Publisher::consoleInformations, &collector,
                     [&run](const QString &line) { run.console.append(line); });
    QObject::connect(&publisher, &Publisher::message, &collector,
                     [&run](const QString &line) { run.messages.append(line); });
    QObject::connect(&publisher, &Publisher::stateChanged, &collector,
                     [&run](int state) { run.states.append(state); });
    QObject::connect(&publisher, &Publisher::transfertStarted, &collector,
                     [&run](const QString &path) { run.started.append(path); });
    QObject::connect(&publisher, &Publisher::transfertFinished, &collector,
                     [&run](const QString &path, bool success) {
                         // A failed transfer leaves its path in started but not in uploaded, so
                         // comparing the two lists shows it.
                         if (success)
                             run.uploaded.append(path);
                     });
    QObject::connect(&publisher, &Publisher::resourceRemoved, &collector,
                     [&run](const QString &path, bool success) {
                         if (success)
                             run.removed.append(path);
                     });
    // When step 1 returns false, run.result stays false and workListSize stays 0; status and
    // lastError carry what the publisher says about it.
    if (!publisher.doTraitment_1()) {
        run.status = publisher.status();
        run.lastError = publisher.lastError();
        return run;
    }
    if (beforeStep2)
        beforeStep2(publisher);
    std::atomic<bool> result{false};
    std::unique_ptr<QThread> worker(
        QThread::create([&publisher, &result] { result = publisher.doTraitment_2(); }));
    worker->start();
    // Short waits alternate with the event loop, because the worker's signals are queued for this
    // thread and one long wait() would leave them undelivered meanwhile.
    while (!worker->wait(10))
        QCoreApplication::processEvents();
    // Signals posted between the last pass of the loop and the end of the thread are still queued
    // here; they have to reach run before it is returned.
    QCoreApplication::processEvents();
    run.result = result;
    run.status = publisher.status();
    run.lastError = publisher.lastError();
    run.workListSize = int(publisher.workList().size());
    return run;
}

void PublishingTestSite::touchPage(const QString &name)
{
    if (WebPageData *page = project.page(name))
        page->markModified();
}

QStringList PublishingTestSite::treeOf(const QString &folder)
{
    QStringList files;
    for (const QFileInfo &file : FileSystemUtil::fileList(folder))
        files.append(QDir(folder).relativeFilePath(file.absoluteFilePath()));
    // Sorted, so that two trees compare equal whatever order the folder listing gives.
    files.sort();
    return files;
}

bool PublishingTestSite::addLibraryFile(const QString &page, const QString &name,
                                        const QByteArray &content)
{
    if (!TestFiles::writeFile(project.projectContext().filesPath() + name, content))
        return false;
    WebPageData data(&project, page);
    auto *component = new TestFileLinkData;
    component->link.setUrl(name);
    component->link.setType(HyperLink::InternalFileLink);
    data.components().append(component);
    if (!data.save())
        return false;
    // The library entry has the same name as the link's url. It is set after the page is saved, so
    // a failed save leaves filesInfo() without it.
    FilesInfoEntry entry;
    entry.setKey(name);
    project.filesInfo()->setEntry(entry);
    return true;
}
