// The whole first generation of a varied site measured against copying its result, each as a
// process of its own: the benchmarks' varied site (ComponentSite::writeSite: 22 page shapes of
// texts, pictures, colour zones, buttons, menus, photo albums and contact forms, on two masters
// with their footers; 1,000 pages, or --pages N) is written into a temporary folder (or the
// folder --site names, kept between runs); gen_site, run as a script runs it, then generates it
// once into an empty folder, the generated tree is copied with cp -r, and gen_site generates the
// site again with nothing changed; three rounds of these (--runs N for another number), of which
// the medians count. Prints, beside each whole process's wall and processor times, the pass time
// gen_site measured inside itself, and exits with 1 when the whole first process takes more than
// 3 times the copy (--goal R for another ratio), or the unchanged pass more than 5 % of the
// first (3 % from 100,000 pages).
//
// With --growth-from M, a site of M pages from the same maker (kept beside the --site folder as
// "<folder>-M") is generated first in each round too, right after the large one, and the first
// pass's growth from M pages to N (pass time ratio over page count ratio, the median of the
// rounds') is held against 1.05: a pass whose cost grows faster than the site, through a list
// searched for each page, shows only on large sites. From 100,000 pages the whole first process
// must also stay within 300 MB.
//
// Then a site of as many pages made from the small-business starting site as the program makes
// it (StartingSite::writeSite) is generated first and unchanged, each as a whole process, in as
// many rounds, whose medians count, and after one page edited; the files each run built are
// printed, and the unchanged pass must take at most 5 % of the first there too.
//
// bench_generate --make-site DIR [--pages N] only writes the site into DIR, and
// bench_generate --list-shapes prints the page shapes, one a line (their boxes, then the master),
// so that the hugo comparison builds a site of the same pages beside it.

#include "../common/ComponentSite.h"
#include "../common/Goal.h"
#include "../common/StartingSite.h"
#include "../common/WholeProcess.h"
#include "registration/ClassRegistration.h"
#include "registration/ProgramFolder.h"
#include "registration/ToolProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int defaultPageCount = 1000;
constexpr double defaultGoal = 3.0;
constexpr int defaultRuns = 3;
constexpr double growthGoal = 1.05;
constexpr int largeGoalPages = 100000;
constexpr double largeGoalMegabytes = 300;
// The unchanged pass over the first, as gen_site measures both.
constexpr double unchangedGoal = 0.05;
constexpr double unchangedGoalLarge = 0.03;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

bool makeSite(const QString &site, int pageCount)
{
    QString error;
    if (ComponentSite::writeSite(site, pageCount, &error))
        return true;
    print(error);
    return false;
}

// The site of smallPages pages beside the large one, written when missing; empty when it could
// not be written.
QString smallerSite(const QString &largeSite, int smallPages)
{
    const QString site = largeSite.chopped(1) + QStringLiteral("-%1/").arg(smallPages);
    if (!QFileInfo::exists(site + WebProject::defaultProjectFileName)
        && !makeSite(site, smallPages))
        return QString();
    return site;
}

// Holds the growth of the first pass from the smaller site to the large one against its goal:
// the median of the rounds' own ratios, each round generating one site right after the other, so
// that a machine that grows slower or faster over the run weighs on both alike. The smaller
// site's rounds, run after all the large site's, had made the figure swing by a tenth between
// runs of the benchmark.
int growthStatus(int smallPages, int largePages, const QList<WholeProcess::Times> &small,
                 const QList<WholeProcess::Times> &large)
{
    const WholeProcess::Times smallMedian = WholeProcess::median(small);
    if (smallMedian.wall < 0)
        return 1;
    // Each round's ratio counts: a round without a pass time would give a ratio of no meaning,
    // which the median could then take for a met goal.
    const auto noPass = [](const WholeProcess::Times &times) { return times.pass <= 0; };
    if (std::any_of(small.cbegin(), small.cend(), noPass)
        || std::any_of(large.cbegin(), large.cend(), noPass)) {
        print(QStringLiteral("gen_site printed no pass time"));
        return 1;
    }
    print(QStringLiteral("first gen_site of %1 pages: %2, load %3")
              .arg(smallPages)
              .arg(WholeProcess::text(smallMedian))
              .arg(WholeProcess::loadAverage()));
    const double sizeRatio = double(largePages) / double(smallPages);
    QList<double> passGrowths;
    QList<double> wallGrowths;
    QStringList rounds;
    for (qsizetype round = 0; round < small.size(); ++round) {
        passGrowths.append(large.at(round).pass / small.at(round).pass / sizeRatio);
        wallGrowths.append(large.at(round).wall / small.at(round).wall / sizeRatio);
        rounds.append(QString::number(passGrowths.last(), 'f', 3));
    }
    print(QStringLiteral("first pass growth over size growth in each round: %1")
              .arg(rounds.join(QStringLiteral(", "))));
    print(QStringLiteral("whole first process growth over size growth: %1")
              .arg(WholeProcess::median(wallGrowths), 0, 'f', 3));
    return goalStatus("first pass growth over size growth", WholeProcess::median(passGrowths),
                      growthGoal);
}

int usage()
{
    print(
        QStringLiteral("usage: bench_generate [--pages N] [--goal RATIO] [--runs N] [--site DIR]\n"
                       "                      [--growth-from M]\n"
                       "       bench_generate --make-site DIR [--pages N]\n"
                       "       bench_generate --list-shapes"));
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
    QString keptSite;
    int growthFrom = 0;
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
        else if (option == QLatin1String("--list-shapes")) {
            for (const ComponentSite::Shape &shape : ComponentSite::shapes())
                print(QStringLiteral("%1 %2").arg(QLatin1String(shape.kinds)).arg(shape.master));
            return 0;
        } else if (option == QLatin1String("--site") && valid)
            keptSite = arguments.takeFirst();
        else if (option == QLatin1String("--growth-from") && valid)
            growthFrom = arguments.takeFirst().toInt(&valid);
        else
            valid = false;
        if (!valid || pageCount < ComponentSite::menuItems || goal <= 0 || runs < 1
            || (growthFrom != 0
                && (growthFrom < ComponentSite::menuItems || growthFrom >= pageCount)))
            return usage();
    }
    if (!enterProgramFolder()) {
        print(QStringLiteral("no program data (datas/) above %1")
                  .arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    registerSiteClassesAndServices();
    if (!makeSiteIn.isEmpty())
        return makeSite(QDir(makeSiteIn).absolutePath() + QLatin1Char('/'), pageCount) ? 0 : 1;

    const QString genSite = WholeProcess::genSite();
    if (genSite.isEmpty()) {
        print(QStringLiteral("no gen_site beside the benchmarks nor in GEN_SITE"));
        return 1;
    }
    QTemporaryDir dir;
    const QString site = (keptSite.isEmpty() ? dir.filePath(QStringLiteral("site"))
                                             : QDir(keptSite).absolutePath())
                         + QLatin1Char('/');
    if (!QFileInfo::exists(site + WebProject::defaultProjectFileName) && !makeSite(site, pageCount))
        return 1;
    const QString smallSite = growthFrom > 0 ? smallerSite(site, growthFrom) : QString();
    if (growthFrom > 0 && smallSite.isEmpty())
        return 1;
    QList<WholeProcess::Times> firsts;
    QList<WholeProcess::Times> smallFirsts;
    QList<WholeProcess::Times> copies;
    QList<WholeProcess::Times> seconds;
    for (int round = 0; round < runs; ++round) {
        const QString work = dir.filePath(QStringLiteral("$distant%1").arg(round));
        const QString copy = dir.filePath(QStringLiteral("copy%1").arg(round));
        firsts.append(WholeProcess::run(genSite, {site, work}));
        if (!smallSite.isEmpty()) {
            smallFirsts.append(WholeProcess::run(
                genSite, {smallSite, dir.filePath(QStringLiteral("$smaller%1").arg(round))}));
        }
        copies.append(WholeProcess::run(QStringLiteral("cp"), {QStringLiteral("-r"), work, copy}));
        seconds.append(WholeProcess::run(genSite, {site, work}));
    }
    const WholeProcess::Times first = WholeProcess::median(firsts);
    const WholeProcess::Times copied = WholeProcess::median(copies);
    const WholeProcess::Times second = WholeProcess::median(seconds);
    if (first.wall < 0 || copied.wall < 0 || second.wall < 0)
        return 1;
    if (first.peakMB < 0 || copied.peakMB < 0 || second.peakMB < 0) {
        print(QStringLiteral("no peak memory taken: is GNU time (/usr/bin/time) installed?"));
        return 1;
    }
    const double largestPeakMB = std::max({first.peakMB, copied.peakMB, second.peakMB});
    if (first.pass < 0 || second.pass < 0) {
        print(QStringLiteral("gen_site printed no pass time"));
        return 1;
    }
    print(QStringLiteral("%1 pages of %2 shapes (texts, pictures, colour zones, buttons, menus, "
                         "albums, forms; two masters and footers), %3 threads, medians of %4 "
                         "rounds, load %5")
              .arg(pageCount)
              .arg(ComponentSite::shapes().size())
              .arg(QThread::idealThreadCount())
              .arg(runs)
              .arg(WholeProcess::loadAverage()));
    print(QStringLiteral("first gen_site: %1").arg(WholeProcess::text(first)));
    print(QStringLiteral("cp -r of the result: %1").arg(WholeProcess::text(copied)));
    print(QStringLiteral("unchanged gen_site: %1").arg(WholeProcess::text(second)));
    print(QStringLiteral("in-process first pass/copy ratio: %1")
              .arg(first.pass / copied.wall, 0, 'f', 2));
    print(QStringLiteral("unchanged pass/first pass: %1").arg(second.pass / first.pass, 0, 'f', 3));
    print(QStringLiteral("first gen_site peak memory: %1 MB").arg(first.peakMB, 0, 'f', 0));
    print(QStringLiteral("peak memory of the largest process (first, copy or unchanged): %1 MB")
              .arg(largestPeakMB, 0, 'f', 0));
    int status = goalStatus("whole first gen_site/copy ratio", first.wall / copied.wall, goal);
    status |= goalStatus("unchanged pass/first pass", second.pass / first.pass,
                         pageCount >= largeGoalPages ? unchangedGoalLarge : unchangedGoal);
    if (pageCount >= largeGoalPages)
        status
            |= goalStatus("whole first gen_site peak memory, MB", first.peakMB, largeGoalMegabytes);
    if (growthFrom > 0)
        status |= growthStatus(growthFrom, pageCount, smallFirsts, firsts);
    status |= StartingSite::measureGeneration(genSite, dir.filePath(QStringLiteral("starting/")),
                                              dir.filePath(QStringLiteral("$starting")), pageCount,
                                              runs);
    return status;
}
