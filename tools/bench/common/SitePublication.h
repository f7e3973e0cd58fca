#pragma once

// One publication of a site to an FTP web space as the program's window publishes it: the
// program's settings and catalogues loaded (the visitor texts the site's messages files carry),
// the site opened and loaded, the current project let go while the publisher works, step 1 on
// this thread and step 2 on the publication's own thread (PublisherThread), polled until its
// end. Used by the publication benchmark and by the tests that kill a publication.

#include "core/language/LanguageManager.h"
#include "generation/PublisherInformations.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectLoaderThread.h"
#include "project/WebProject.h"
#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

namespace SitePublication {

// The program's settings and every catalogue, as the program and gen_site load them at start.
inline void loadProgramSettings()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->load();
    LanguageManager::loadEveryCatalogue(ApplicationSettings::translationsPath(),
                                        ApplicationSettings::languagesFolder(),
                                        settings->applicationLanguage());
}

struct Outcome
{
    // Publisher::Status, or -1 when the site could not be opened.
    int status = -1;
    int sent = 0;
    double seconds = 0;
    QString workPath;
    QString error;
};

// Publishes the site folder to the FTP server on loopback at port, into remoteFolder (a path
// ending with "/"), with the account u / p.
inline Outcome publish(const QString &site, int port, const QString &remoteFolder)
{
    Outcome outcome;
    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        outcome.error = QStringLiteral("cannot open the site: %1").arg(project.lastError());
        WebProject::setCurrentProject(nullptr);
        return outcome;
    }
    ProjectLoaderThread loader(&project, false, QString());
    loader.load();
    project.staticFiles()->reload();
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    FtpSettings &ftp = settings.ftpSettings();
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = port;
    ftp.login = QStringLiteral("u");
    ftp.password.setValue(QStringLiteral("p"));
    ftp.path = remoteFolder;
    PublisherInformations infos;
    infos.project = &project;
    infos.workPath = project.projectContext().distantPath();
    infos.webSpace.buildFromConnexionSettings(settings);
    outcome.workPath = infos.workPath;

    // Nothing may react to the project while the publisher works on it.
    project.blockSignals(true);
    WebProject::setCurrentProject(nullptr);
    QElapsedTimer timer;
    timer.start();
    {
        PublisherThread thread(nullptr, &infos);
        QObject::connect(thread.publisher(), &Publisher::transfertFinished,
                         [&](const QString &, bool success) { outcome.sent += success ? 1 : 0; });
        thread.startPublication();
        while (!thread.isTraitmentFinished()) {
            thread.wait(5);
            QCoreApplication::processEvents();
        }
        outcome.seconds = timer.nsecsElapsed() / 1e9;
        QCoreApplication::processEvents();
        outcome.status = thread.publisherStatus();
        if (!thread.traitmentResult() && outcome.status != Publisher::StatusAlreadyPublished)
            outcome.error = thread.errorMessage();
    }
    project.blockSignals(false);
    return outcome;
}

} // namespace SitePublication
