// Generates a site into a work folder the way a publication or a preview does: the state that
// the work folder holds is loaded with the project's modification id, the pass runs, and the
// state is saved unless the pass was stopped. Prints the console lines, the failed files and,
// on stderr, the pass time in milliseconds.
//
//     gen_site <site folder> <work folder> [--preview]
//
// Exit status: 0 when every file was built, 1 when one failed, 2 when the pass was stopped
// (SIGINT or SIGTERM), 3 on bad arguments or a site that cannot be opened.

#include "components/market/MarketXmlClasses.h"
#include "core/util/HeapPolicy.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"
#include "themes/ThemesRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <cstdio>

namespace {

ProjectGeneration *runningPass = nullptr;

extern "C" void stopPass(int)
{
    // Only sets an atomic flag: safe in a signal handler.
    if (runningPass)
        runningPass->stopTask();
}

void print(FILE *stream, const QString &line)
{
    std::fprintf(stream, "%s\n", qUtf8Printable(line));
    std::fflush(stream);
}

} // namespace

int main(int argc, char *argv[])
{
    HeapPolicy::keepFreedMemory();
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool preview = arguments.removeAll(QStringLiteral("--preview")) > 0;
    if (arguments.size() != 2) {
        print(stderr, QStringLiteral("usage: gen_site <site folder> <work folder> [--preview]"));
        return 3;
    }
    registerProjectXmlClasses();
    registerGenerationSiteFiles();
    registerThemeSiteFiles();
    registerMarketXmlClasses();

    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(QDir(arguments.at(0)).absolutePath())) {
        print(stderr, QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return 3;
    }
    // As the program's loader does: the catalogue of the application's web files is scanned
    // anew (relative to the working folder).
    if (ProjectFileResources *resources = project.staticFiles())
        resources->reload();

    QString work = QDir(arguments.at(1)).absolutePath();
    if (!work.endsWith(QLatin1Char('/')))
        work += QLatin1Char('/');
    QDir().mkpath(work);
    const QString stateFile = work + WebSiteSynchronizationStatus::fileName;

    WebSiteSynchronizationStatus state;
    QFile stored(stateFile);
    if (stored.open(QIODevice::ReadOnly) && !state.loadFromData(stored.readAll()))
        print(stderr,
              QStringLiteral("%1 is no synchronisation state: every file is built").arg(stateFile));
    stored.close();
    state.setIdModificationProject(project.idModification());

    PublisherInformations publication;
    publication.preview = preview;
    publication.workPath = work;
    publication.project = &project;

    ProjectGeneration pass(nullptr, &publication, &state);
    QObject::connect(&pass, &ProjectGeneration::consoleInformations,
                     [](const QString &line) { print(stdout, line); });
    runningPass = &pass;
    std::signal(SIGINT, stopPass);
    std::signal(SIGTERM, stopPass);

    QElapsedTimer timer;
    timer.start();
    pass.startGeneration();
    pass.buildWebSite();
    print(stderr, QStringLiteral("pass time: %1 ms").arg(timer.elapsed()));
    runningPass = nullptr;

    if (pass.isStopped())
        return 2;
    if (!state.saveToFile(stateFile)) {
        print(stderr, QStringLiteral("cannot write %1").arg(stateFile));
        return 1;
    }
    const QStringList failed = pass.failedFiles();
    for (const QString &name : failed)
        print(stderr, QStringLiteral("failed: %1").arg(name));
    return failed.isEmpty() ? 0 : 1;
}
