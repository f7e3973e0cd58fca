// A generation costs what changed. The benchmarks' varied site (ComponentSite::writeSite, 1,000
// pages by default) is generated three times with the state of the previous pass: a first pass,
// a pass with nothing changed, and a pass after one page was edited and saved as the program
// saves it. Each of the three is measured twice: as a whole gen_site process, as a script or a
// user runs it (start, opening, loading, pass, exit), and as the pass alone inside this process,
// which opened the site already (what Preview and Publish wait for in the program); the pass
// with nothing changed, a few milliseconds on a small site, is made five times in a row and the
// median of its times counts, each timed to the microsecond. Prints the times, the load of the
// machine and the peak memory of the in-process first pass, and exits with 1 when a goal is
// missed: the unchanged pass at most 5 % of the first (3 % from 100,000 pages); from 10,000
// pages the whole unchanged process at most 0.5 s, the whole process after one edit at most
// 0.6 s, the pass after one edit at most 0.3 s and the first pass within 150 MB (300 MB from
// 100,000 pages).
// With --search-box the first master carries a search box, so that every pass also writes the
// site's search index from the words of every page.
//
//     bench_incremental [--search-box] [pages, 1000 by default] [site folder, a temporary one by
//     default]
//     bench_incremental pass <site folder>      one pass into the folder's "$distant/", timed
//     bench_incremental make <site folder> <pages> [--search-box]      only writes the site
//     bench_incremental edit <site folder> <page> <pages>      edits one page and saves the site
//
// Given a folder that holds the site already, the site is not written again.

#include "../common/ComponentSite.h"
#include "../common/Goal.h"
#include "../common/ProcessMemory.h"
#include "../common/TimedGeneration.h"
#include "../common/WholeProcess.h"
#include "project/ProjectLoaderThread.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"
#include "registration/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double unchangedGoal = 0.05;
constexpr double unchangedGoalLarge = 0.03;
constexpr int largeGoalPages = 100000;
constexpr double editedGoalSeconds = 0.3;
constexpr double wholeUnchangedGoalSeconds = 0.5;
constexpr double wholeEditedGoalSeconds = 0.6;
constexpr int editedGoalPages = 10000;
constexpr double firstPassMemoryGoalMB = 150;
constexpr double firstPassMemoryGoalLargeMB = 300;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// How many times the pass with nothing changed is made, of which the median counts: one pass of
// a small site takes a few milliseconds, which the machine's other work moves by a tenth, and
// the first of them, right after the first pass, lists again the work folder's folders written
// less than the file system's time resolution before (their times could not show a change
// made since). All are printed.
constexpr int unchangedRuns = 5;

// Microseconds as milliseconds, to a tenth.
QString msText(qint64 microseconds)
{
    return QString::number(microseconds / 1000.0, 'f', 1);
}

// One pass as the program makes it, the site opened and loaded first; the pass's microseconds,
// -1 when it failed.
qint64 onePass(const QString &site)
{
    WebProject project;
    WebProject::setCurrentProject(&project);
    qint64 microseconds = -1;
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
    } else {
        ProjectLoaderThread loader(&project, false, QString());
        loader.load();
        microseconds = timedGenerationMicroseconds(&project, site + QStringLiteral("$distant/"));
    }
    WebProject::setCurrentProject(nullptr);
    return microseconds;
}

// Runs this program in another mode; false when it failed.
bool runSelf(const QStringList &arguments)
{
    return WholeProcess::run(QCoreApplication::applicationFilePath(), arguments).wall >= 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (!enterProgramFolder()) {
        print(QStringLiteral("no program data (datas/) above %1")
                  .arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    registerSiteClassesAndServices();
    QStringList arguments = app.arguments();
    const bool searchBox = arguments.removeAll(QStringLiteral("--search-box")) > 0;
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("make") || mode == QLatin1String("pass")
        || mode == QLatin1String("edit")) {
        const QString site = QDir(arguments.value(2)).absolutePath() + QLatin1Char('/');
        QString error;
        bool done = false;
        if (mode == QLatin1String("make")) {
            done = ComponentSite::writeSite(site, arguments.value(3).toInt(), &error, searchBox);
        } else if (mode == QLatin1String("edit")) {
            done = ComponentSite::editPage(site, arguments.value(3).toInt(),
                                           arguments.value(4).toInt(), &error);
        } else {
            const qint64 microseconds = onePass(site);
            print(QStringLiteral("pass: %1 ms").arg(msText(microseconds)));
            done = microseconds >= 0;
        }
        if (!error.isEmpty())
            print(error);
        return done ? 0 : 1;
    }

    const int pages = arguments.size() > 1 ? arguments.at(1).toInt() : 1000;
    if (pages < ComponentSite::menuItems) {
        print(QStringLiteral("usage: bench_incremental [--search-box] [pages] [site folder]"));
        return 2;
    }
    const QString genSite = WholeProcess::genSite();
    if (genSite.isEmpty()) {
        print(QStringLiteral("no gen_site beside the benchmarks nor in GEN_SITE"));
        return 1;
    }
    QTemporaryDir temporary;
    const QString site
        = (arguments.size() > 2 ? QDir(arguments.at(2)).absolutePath() : temporary.path())
          + QLatin1Char('/');
    // Written by a process of its own, so that the peak memory measured below is the passes'.
    if (!QFileInfo::exists(site + WebProject::defaultProjectFileName)) {
        QStringList make{QStringLiteral("make"), site, QString::number(pages)};
        if (searchBox)
            make.append(QStringLiteral("--search-box"));
        if (!runSelf(make)) {
            print(QStringLiteral("cannot write the site"));
            return 1;
        }
    }
    const QString wholeWork = site + QStringLiteral("$gen_site/");
    QDir(wholeWork).removeRecursively();
    QDir(site + QStringLiteral("$distant")).removeRecursively();

    // Whole processes, as a script runs gen_site. Ordinary pages are edited: a page that the menus
    // lead to has every page showing a menu generated again, as its link may have changed.
    const WholeProcess::Times wholeFirst = WholeProcess::run(genSite, {site, wholeWork});
    const WholeProcess::Times wholeUnchanged = WholeProcess::run(genSite, {site, wholeWork});
    const bool editedOnce = runSelf(
        {QStringLiteral("edit"), site, QString::number(pages / 3 + 1), QString::number(pages)});
    const WholeProcess::Times wholeEdited = WholeProcess::run(genSite, {site, wholeWork});

    // The passes alone, in this process.
    const qint64 first = onePass(site);
    // The site was written by another process: the peak is the first pass's.
    const double firstPeakMB = statusKilobytes("VmHWM") / 1024.0;
    std::vector<qint64> unchangedTimes;
    for (int run = 0; run < unchangedRuns; ++run)
        unchangedTimes.push_back(onePass(site));
    QStringList unchangedTexts;
    for (const qint64 time : unchangedTimes)
        unchangedTexts.append(msText(time));
    // A failed pass, -1, sorts first.
    std::sort(unchangedTimes.begin(), unchangedTimes.end());
    const qint64 unchanged
        = unchangedTimes.front() < 0 ? -1 : unchangedTimes[unchangedTimes.size() / 2];
    const bool editedTwice = runSelf(
        {QStringLiteral("edit"), site, QString::number(pages / 2 + 1), QString::number(pages)});
    const qint64 edited = onePass(site);
    if (wholeFirst.wall < 0 || wholeUnchanged.wall < 0 || wholeEdited.wall < 0 || !editedOnce
        || !editedTwice || first <= 0 || unchanged < 0 || edited < 0) {
        print(QStringLiteral("a pass failed"));
        return 1;
    }
    print(QStringLiteral("%1 pages of %2 shapes (texts, pictures, colour zones, buttons, menus, "
                         "albums, forms; two masters%3 and footers), load %4")
              .arg(pages)
              .arg(ComponentSite::shapes().size())
              .arg(searchBox ? QStringLiteral(", one with a search box,") : QString())
              .arg(WholeProcess::loadAverage()));
    print(QStringLiteral("first gen_site: %1").arg(WholeProcess::text(wholeFirst)));
    print(QStringLiteral("unchanged gen_site: %1").arg(WholeProcess::text(wholeUnchanged)));
    print(
        QStringLiteral("gen_site after one page edited: %1").arg(WholeProcess::text(wholeEdited)));
    print(QStringLiteral("in-process first pass: %1 ms").arg(msText(first)));
    print(QStringLiteral("in-process pass, nothing changed: %1 ms (median of %2: %3)")
              .arg(msText(unchanged))
              .arg(unchangedRuns)
              .arg(unchangedTexts.join(QStringLiteral(", "))));
    print(QStringLiteral("in-process pass, one page edited: %1 ms").arg(msText(edited)));
    print(QStringLiteral("peak memory after the in-process first pass: %1 MB")
              .arg(firstPeakMB, 0, 'f', 1));
    int status = goalStatus("in-process unchanged / first", double(unchanged) / double(first),
                            pages >= largeGoalPages ? unchangedGoalLarge : unchangedGoal);
    if (pages >= editedGoalPages) {
        status |= goalStatus("whole unchanged gen_site, seconds", wholeUnchanged.wall,
                             wholeUnchangedGoalSeconds);
        status |= goalStatus("whole gen_site after one edit, seconds", wholeEdited.wall,
                             wholeEditedGoalSeconds);
        status |= goalStatus("in-process pass after one edit, seconds", edited / 1e6,
                             editedGoalSeconds);
        status |= goalStatus("in-process first pass peak memory, MB", firstPeakMB,
                             pages >= largeGoalPages ? firstPassMemoryGoalLargeMB
                                                     : firstPassMemoryGoalMB);
    }
    return status;
}
