// The whole first generation of a large site measured against copying its result, each as a
// process of its own: a site of 1,000 pages (or --pages N) with 20 components each (texts of a
// paragraph with markup and a link, pictures of the site's library, colour zones, buttons
// linking to other pages and a menu), one master page with a menu and one footer page, is
// written into a temporary folder; this program then runs itself on it to generate it once
// (opening the site, reading every page and writing the whole result), the generated tree is
// copied with cp -r, and the site is generated again with nothing changed; three rounds of these,
// each into folders of its own (--runs N for another number), of which the medians count. The
// site's files are dated an hour back, as those of a site saved earlier, and it is opened once
// before it is generated, as its maker would have it. Prints the median wall and processor times
// of each kind of run, the first pass's time (the pass and the writing of its state, what Preview
// and Publish wait for in the program, which has the site open already) over the copy's, and the
// whole first process's over the copy's, which adds the loading of the Qt libraries, the site's
// opening and the exit; exits with 1 when the pass's ratio is over the goal (3 unless --goal R
// says otherwise).
//
// bench_generate --make-site DIR [--pages N] only writes the site into DIR, and
// bench_generate --pass DIR OUT only generates DIR into OUT: run by an outside timer, they
// measure the same runs; the pass prints its time as "pass time: N ms".

#include "../common/ComponentSite.h"
#include "../common/Goal.h"
#include "../common/SettledSite.h"
#include "../common/TimedGeneration.h"
#include "project/ProjectLoaderThread.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"
#include "registration/ProgramFolder.h"
#include "registration/ToolProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int defaultPageCount = 1000;
constexpr int boxesPerPage = 20;
constexpr double defaultGoal = 3.0;
constexpr int defaultRuns = 3;
constexpr QLatin1StringView passTimeLine("pass time: ");

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

bool makeSite(const QString &site, int pageCount)
{
    QDir().mkpath(site);
    WebProject project;
    if (!project.open(site, true)) {
        print(QStringLiteral("cannot create the site: %1").arg(project.lastError()));
        return false;
    }
    if (!ComponentSite::writePictures(&project)) {
        print(QStringLiteral("cannot write the pictures in %1")
                  .arg(project.projectContext().imagesPath()));
        return false;
    }
    using namespace ComponentSite;
    // The master holds a text, a picture and the menu; the footer a text and a button.
    QString error;
    bool saved
        = savePage(&project, QStringLiteral("master.wtml"),
                   {textBox(0, 0), imageBox(0, 1), menu(pageCount)}, 0, QString(),
                   QStringLiteral("footer.wpml"), &error)
          && savePage(&project, QStringLiteral("footer.wpml"),
                      {textBox(0, 0), button(0, 0, pageCount)}, 0, QString(), QString(), &error);
    for (int i = 0; saved && i < pageCount; ++i)
        saved = savePage(&project, pageName(i), pageBoxes(i, boxesPerPage, pageCount, everyKind), i,
                         QStringLiteral("master.wtml"), QString(), &error);
    if (!saved)
        print(error);
    project.projectContext().setHomePage(pageName(0));
    // The first save of the new project brings its pages to this version, which names their
    // pictures as the program names a picture placed on a page.
    if (!saved || !project.save()) {
        print(QStringLiteral("cannot write the site"));
        return false;
    }
    project.close(WebProject::CloseWithoutSaving);
    if (!dateSiteBack(site)) {
        print(QStringLiteral("cannot date the files of %1").arg(site));
        return false;
    }
    // Opened once, as the user who made the site has it: the opening summarises its pages.
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return false;
    }
    project.refreshPageSummaries();
    project.close(WebProject::CloseWithoutSaving);
    return true;
}

// One pass as the program makes it: the site opened and loaded with the catalogue of its web
// files, then generated into out with the state out holds.
bool generate(const QString &site, const QString &out)
{
    QDir().mkpath(out);
    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return false;
    }
    ProjectLoaderThread loader(&project, false, QString());
    loader.load();
    const qint64 passTime = timedGeneration(&project, QDir(out).absolutePath() + QLatin1Char('/'));
    WebProject::setCurrentProject(nullptr);
    if (passTime < 0) {
        print(QStringLiteral("the generation failed"));
        return false;
    }
    print(QStringLiteral("%1%2 ms").arg(passTimeLine).arg(passTime));
    return true;
}

struct RunTimes
{
    double wall = -1;
    double cpu = -1;
    // The time the pass itself printed, -1 for a run that prints none.
    double pass = -1;
};

double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A whole process from start to exit: its wall time and the processor time it and its children
// used, both in seconds, and the pass time it printed; a wall time of -1 when it failed.
RunTimes timedRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    const bool finished = process.waitForFinished(-1);
    RunTimes times;
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    times.cpu = childrenCpuSeconds() - cpuBefore;
    const QString output = QString::fromUtf8(process.readAll());
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        times.wall = wall;
    else
        print(QStringLiteral("%1 failed: %2").arg(program, output));
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(passTimeLine) && line.endsWith(QLatin1String(" ms")))
            times.pass = line.mid(passTimeLine.size()).chopped(3).toDouble() / 1000;
    }
    return times;
}

QString timesText(const RunTimes &times)
{
    return QStringLiteral("%1 s wall, %2 s processor")
        .arg(times.wall, 0, 'f', 3)
        .arg(times.cpu, 0, 'f', 3);
}

// The median of each figure over the runs; a wall time of -1 when one of them failed.
RunTimes median(QList<RunTimes> runs)
{
    RunTimes middle;
    for (const RunTimes &run : std::as_const(runs)) {
        if (run.wall < 0)
            return RunTimes();
    }
    const auto at = [&](auto field) {
        std::sort(runs.begin(), runs.end(),
                  [&](const RunTimes &a, const RunTimes &b) { return a.*field < b.*field; });
        return runs.at(runs.size() / 2).*field;
    };
    middle.wall = at(&RunTimes::wall);
    middle.cpu = at(&RunTimes::cpu);
    middle.pass = at(&RunTimes::pass);
    return middle;
}

int usage()
{
    print(QStringLiteral("usage: bench_generate [--pages N] [--goal RATIO] [--runs N]\n"
                         "       bench_generate --make-site DIR [--pages N]\n"
                         "       bench_generate --pass DIR OUT"));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    beginTool();
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int pageCount = defaultPageCount;
    double goal = defaultGoal;
    int runs = defaultRuns;
    QString makeSiteIn;
    QStringList pass;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        bool valid = !arguments.isEmpty();
        if (option == QLatin1String("--pages") && valid)
            pageCount = arguments.takeFirst().toInt(&valid);
        else if (option == QLatin1String("--goal") && valid)
            goal = arguments.takeFirst().toDouble(&valid);
        else if (option == QLatin1String("--runs") && valid)
            runs = arguments.takeFirst().toInt(&valid);
        else if (option == QLatin1String("--make-site") && valid)
            makeSiteIn = arguments.takeFirst();
        else if (option == QLatin1String("--pass") && arguments.size() >= 2)
            pass = {arguments.takeFirst(), arguments.takeFirst()};
        else
            valid = false;
        if (!valid || pageCount < ComponentSite::menuItems || goal <= 0 || runs < 1)
            return usage();
    }
    if (!enterProgramFolder()) {
        print(QStringLiteral("no program data (datas/) above %1")
                  .arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    registerSiteClassesAndServices();
    if (!pass.isEmpty())
        endTool(generate(pass.at(0), pass.at(1)) ? 0 : 1);
    if (!makeSiteIn.isEmpty())
        return makeSite(QDir(makeSiteIn).absolutePath() + QLatin1Char('/'), pageCount) ? 0 : 1;

    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site/");
    if (!makeSite(site, pageCount))
        return 1;
    const QString self = QCoreApplication::applicationFilePath();
    QList<RunTimes> firsts;
    QList<RunTimes> copies;
    QList<RunTimes> seconds;
    for (int round = 0; round < runs; ++round) {
        const QString work = dir.path() + QStringLiteral("/$distant%1").arg(round);
        const QString copy = dir.path() + QStringLiteral("/copy%1").arg(round);
        firsts.append(timedRun(self, {QStringLiteral("--pass"), site, work}));
        copies.append(timedRun(QStringLiteral("cp"), {QStringLiteral("-r"), work, copy}));
        seconds.append(timedRun(self, {QStringLiteral("--pass"), site, work}));
    }
    const RunTimes first = median(firsts);
    const RunTimes copied = median(copies);
    const RunTimes second = median(seconds);
    if (first.wall < 0 || copied.wall < 0 || second.wall < 0)
        return 1;
    if (first.pass < 0) {
        print(QStringLiteral("the first generation printed no pass time"));
        return 1;
    }
    print(QStringLiteral("%1 pages x %2 components (text, image, colour zone, button, menu), "
                         "%3 threads, medians of %4 rounds")
              .arg(pageCount)
              .arg(boxesPerPage)
              .arg(QThread::idealThreadCount())
              .arg(runs));
    print(QStringLiteral("first generation: %1; its pass %2 s")
              .arg(timesText(first))
              .arg(first.pass, 0, 'f', 3));
    print(QStringLiteral("cp -r of the result: %1").arg(timesText(copied)));
    print(QStringLiteral("second generation (nothing changed): %1; its pass %2 s")
              .arg(timesText(second))
              .arg(second.pass, 0, 'f', 3));
    print(QStringLiteral("unchanged/copy ratio (whole processes): %1")
              .arg(second.wall / copied.wall, 0, 'f', 2));
    print(QStringLiteral("whole first process/copy ratio: %1")
              .arg(first.wall / copied.wall, 0, 'f', 2));
    return goalStatus("first pass/copy ratio", first.pass / copied.wall, goal);
}
