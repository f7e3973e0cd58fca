// Generates a site into a work folder the way a publication or a preview does: the program's
// classes are registered and the site is loaded as the program loads it (brought to the current
// format, written back only with --save-upgrade), the state that the work folder holds is loaded
// with the project's modification id, the pass runs, and the state is saved unless the pass was
// stopped. The program's data folder is found from the driver's own place, wherever it is
// started from. Prints the console lines, the failed files and, on stderr, the pass time in
// milliseconds, to the microsecond.
//
//     gen_site <site folder> <work folder> [--preview] [--save-upgrade]
//
// Without --save-upgrade nothing of the site is written: a page file that cannot be read stays
// as it is and is named among the failed files.
//
// Exit status: 0 when every file was built, 1 when one failed (a page file that cannot be read
// among them), 2 when the pass was stopped (SIGINT or SIGTERM), 3 on bad arguments, a site that
// cannot be opened or no program data.

#include "core/language/LanguageManager.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/StateReading.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "generation/WorkFolderScan.h"
#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/ProjectLoaderThread.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/WebSpaceHolder.h"
#include "registration/ClassRegistration.h"
#include "registration/ProgramFolder.h"
#include "registration/ToolProcess.h"
#include "themes/GlobalWebUISettingsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

ProjectGeneration *runningPass = nullptr;

extern "C" void stopPass(int)
{
    // Only sets an atomic flag: safe in a signal handler.
    if (runningPass)
        runningPass->stopTask();
}

// A pass prints a line for every file it writes, on all its threads in turn: standard output
// keeps its own buffering (by line on a terminal), where a flush per line made each file a system
// call taken in that turn. It is flushed before a line goes to the error stream, so that the two
// keep their order where they are read together, and when the process ends.
void print(FILE *stream, const QString &line)
{
    if (stream != stdout)
        std::fflush(stdout);
    std::fprintf(stream, "%s\n", qUtf8Printable(line));
    if (stream != stdout)
        std::fflush(stream);
}

// Signed in as the program signs in at its start: the user it last worked as, on the site of the
// user's web space it last worked on. The files that name the web space (the shop's
// configuration) are then those the program publishes.
void signInRecentUser()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString name = settings->recentUser();
    if (name.isEmpty() || !ApplicationSettings::userNames().contains(name)
        || !WebSpaceHolder::instance().restore(name))
        return;
    Identity &identity = Identity::instance();
    identity.assign(name, WebSpaceHolder::instance().webSpace());
    if (const UserSettings *user = settings->userSettings(name, false))
        identity.setCurrentSite(user->recentWebsiteIndex());
}

// The site opened, loaded and generated into work, with the state work holds; the exit status,
// when the process does not end there.
int generateSite(const QString &siteFolder, QString work, bool preview, bool saveUpgrade)
{
    if (!work.endsWith(QLatin1Char('/')))
        work += QLatin1Char('/');
    const QString stateFile = work + WebSiteSynchronizationStatus::fileName;
    // The state is read while the site opens and loads: neither needs the other, and on a large
    // site each is a good part of a run that finds nothing changed.
    WebSiteSynchronizationStatus state;
    StateReading stateReading(stateFile);
    // So is what the last pass's scan kept of the folder, with the folders it left outdated
    // listed again: begun when the pass begins, a small site's pass waited for it.
    std::optional<WorkFolderScan::KeptListings> keptListings;
    if (ProjectGeneration::isGenerationFolder(work))
        keptListings.emplace(work);

    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(siteFolder)) {
        print(stderr, QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return 3;
    }
    project.setFilesUnwritten(!saveUpgrade);
    // The pass begins as soon as the site is loaded: the loading's look at the page files serves
    // it, when nothing of the site is written between.
    project.keepPageFilesLookForPass(!saveUpgrade);
    project.setPagesTreeLoaded(false);
    // Theme colours are resolved against the current palette: the site's, as the window takes
    // it before it loads the pages. The site is not written: a site without colours keeps the
    // stamp of its script, which the window renews as it gives the site the default colours.
    GlobalWebUISettingsFile::useSitePalette(&project);
    ProjectLoaderThread loader(&project, false, QString());
    loader.load();
    // The loading ends as the window ends it: what only the window's rows of a site just loaded
    // use is let go of before the pass.
    project.emitProjectLoaded();

    QDir().mkpath(work);
    if (stateReading.takeInto(state) == StateReading::Outcome::Unreadable)
        print(stderr,
              QStringLiteral("%1 is no synchronisation state: every file is built").arg(stateFile));
    state.setIdModificationProject(project.idModification());

    PublisherInformations publication;
    publication.preview = preview;
    publication.workPath = work;
    publication.project = &project;

    ProjectGeneration pass(nullptr, &publication, &state);
    if (keptListings)
        pass.useKeptListings(&*keptListings);
    QObject::connect(&pass, &ProjectGeneration::consoleInformations,
                     [](const QString &line) { print(stdout, line); });
    runningPass = &pass;
    std::signal(SIGINT, stopPass);
    std::signal(SIGTERM, stopPass);

    QElapsedTimer timer;
    timer.start();
    pass.startGeneration();
    pass.buildWebSite();
    // To the microsecond: a small site's pass with nothing changed takes a few milliseconds,
    // whose rounding moved its share of the first pass by a tenth.
    print(stderr,
          QStringLiteral("pass time: %1 ms").arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 3));
    runningPass = nullptr;

    if (pass.isStopped())
        return 2;
    // The failed files are named also when the state cannot be written. A page file that cannot
    // be read is one of them, named with why: the driver leaves it where it is, as it finds it.
    const QStringList failed = pass.failedFiles();
    for (const QString &name : failed)
        print(stderr, QStringLiteral("failed: %1").arg(name));
    const QMap<QString, QString> unreadable = project.unreadablePageFiles();
    for (auto page = unreadable.cbegin(); page != unreadable.cend(); ++page)
        print(stderr, QStringLiteral("failed: web_pages/%1 (%2)").arg(page.key(), page.value()));
    if (!state.saveToFile(stateFile)) {
        print(stderr, QStringLiteral("cannot write %1").arg(stateFile));
        return 1;
    }
    // The process ends here, with the site, the state and the pass still standing: freeing a
    // large site's pages and state only gives their memory back, and took tens of milliseconds
    // of a run that finds nothing changed.
    endTool(failed.isEmpty() && unreadable.isEmpty() ? 0 : 1);
}

} // namespace

int main(int argc, char *argv[])
{
    beginTool();
    // The program's names: its settings and data folder are found through them.
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool preview = arguments.removeAll(QStringLiteral("--preview")) > 0;
    const bool saveUpgrade = arguments.removeAll(QStringLiteral("--save-upgrade")) > 0;
    // Every way out ends the process as a finished run does: tearing the application down would
    // first load the whole font configuration, doubling the time of a bad command line.
    if (arguments.size() != 2) {
        print(stderr, QStringLiteral("usage: gen_site <site folder> <work folder> [--preview] "
                                     "[--save-upgrade]"));
        endTool(3);
    }
    // Taken before the program's folder becomes the current one.
    const QString siteFolder = QDir(arguments.at(0)).absolutePath();
    const QString work = QDir(arguments.at(1)).absolutePath();
    if (!enterProgramFolder()) {
        print(stderr, QStringLiteral("no program data (datas/) beside or above %1")
                          .arg(QCoreApplication::applicationDirPath()));
        endTool(3);
    }
    registerSiteClassesAndServices();
    // The program's settings (image quality...) and catalogues: the visitor texts of every
    // language, with the user's own translations, are those the program publishes.
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->load();
    LanguageManager::loadEveryCatalogue(ApplicationSettings::translationsPath(),
                                        ApplicationSettings::languagesFolder(),
                                        settings->applicationLanguage());
    signInRecentUser();

    // The project and the pass are gone when generateSite() returns.
    endTool(generateSite(siteFolder, work, preview, saveUpgrade));
}
