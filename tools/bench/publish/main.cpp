// Publication measured against lftp in the same run, both sides as whole processes over the same
// tree: the benchmarks' varied site (ComponentSite::writeSite, 1,000 pages or --pages N) is
// published by a process of its own (this program with "publish", as the program publishes: the
// site opened and loaded, generated, compared and sent) to a pyftpdlib server on loopback, and
// its generated tree is then mirrored by lftp (mirror -R --only-newer) to another folder of the
// same server; three such pairs, each on a site written afresh and into folders of its own, ours
// and lftp's in turn, give the ratio of our whole first publication to lftp's whole first mirror
// (the median of the pairs' ratios; goal: at most 1). The first pair's site is then published
// again unchanged, and its mirror made again, by other such processes: the ratio of our whole
// no-change publication to lftp's whole no-change mirror (goal: 0 files sent, ratio at most 1).
// Prints the files the server received and the seconds of each whole process, with the
// publication's own time inside its process beside it; the exit status is 1 when a goal is
// missed.
//
// Then a site of as many pages made from the small-business starting site as the program makes
// it (StartingSite::writeSite) is published to another folder of the same server, again with
// nothing changed and after one page edited, each by a process of its own; prints the files each
// sent and deleted and its times; the unchanged publication must send nothing and take at most
// 5 % of the first publication's own time.
//
//     bench_publish <ftpd.py> [--pages N]
//     bench_publish publish <site folder> <port> [server folder]      one publication, timed
//     inside, into the server's folder ("/www/" unless given)

#include "../common/ComponentSite.h"
#include "../common/Goal.h"
#include "../common/SitePublication.h"
#include "../common/StartingSite.h"
#include "../common/WholeProcess.h"
#include "registration/ClassRegistration.h"
#include "registration/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int defaultPageCount = 1000;
// Pairs of a first publication and a first mirror, ours and lftp's in turn.
constexpr int firstPairs = 3;
constexpr QLatin1StringView workLine("work folder: ");
constexpr QLatin1StringView timeLine("publication: ");

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

struct Measure
{
    int status = -1;
    int sent = 0;
    int deleted = 0;
    double seconds = 0;
};

// The server's log lines of a command: "STOR" a file sent, "DELE" one deleted.
int countCommands(const QString &log, const QString &command = QStringLiteral("STOR"))
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(file.readAll())
                   .count(QRegularExpression(QLatin1Char('^') + command + QLatin1Char(' '),
                                             QRegularExpression::MultilineOption)));
}

} // namespace

// One publication of the site to the server on loopback, as the program publishes; the exit
// status: 0 when it published or found everything published already.
int publishOnce(const QString &site, int port, const QString &serverFolder)
{
    SitePublication::loadProgramSettings();
    const SitePublication::Outcome outcome = SitePublication::publish(site, port, serverFolder);
    if (!outcome.error.isEmpty())
        print(QStringLiteral("publication failed: %1").arg(outcome.error));
    print(QStringLiteral("%1%2").arg(workLine, outcome.workPath));
    print(QStringLiteral("%1%2 s").arg(timeLine).arg(outcome.seconds, 0, 'f', 3));
    return outcome.status == Publisher::StatusPublished
                   || outcome.status == Publisher::StatusAlreadyPublished
               ? 0
               : 1;
}

// A whole publication process: its wall seconds (-1 when it failed), the time it printed and
// the work folder it named.
struct WholePublication
{
    Measure measure;
    double inside = -1;
    QString work;
};

WholePublication publishProcess(const QString &site, int port, const QString &log,
                                const QString &serverFolder = QStringLiteral("/www/"))
{
    WholePublication result;
    const int before = countCommands(log);
    const int deletedBefore = countCommands(log, QStringLiteral("DELE"));
    const WholeProcess::Times times
        = WholeProcess::run(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("publish"), site, QString::number(port), serverFolder});
    result.measure.sent = countCommands(log) - before;
    result.measure.deleted = countCommands(log, QStringLiteral("DELE")) - deletedBefore;
    result.measure.seconds = times.wall;
    result.measure.status = times.wall < 0 ? 1 : 0;
    for (const QString &line : times.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(workLine))
            result.work = line.mid(workLine.size());
        else if (line.startsWith(timeLine) && line.endsWith(QLatin1String(" s")))
            result.inside = line.mid(timeLine.size()).chopped(2).toDouble();
    }
    return result;
}

// 0 when the publication sent nothing, else 1, said.
int sentStatus(const Measure &measure, const char *name)
{
    if (measure.sent == 0)
        return 0;
    print(QStringLiteral("%1 sent %2 files (goal: 0)").arg(QLatin1String(name)).arg(measure.sent));
    return 1;
}

// The starting site published first, unchanged and after one page edited, into a server folder
// of its own.
struct StartingPublications
{
    bool made = false;
    WholePublication first;
    WholePublication unchanged;
    WholePublication edited;
};

StartingPublications publishStartingSite(const QString &site, int pageCount, int port,
                                         const QString &log, const QString &ftpRoot)
{
    StartingPublications runs;
    const QString folder = QStringLiteral("/starting/");
    QString error;
    if (!StartingSite::writeSite(site, pageCount, &error) || !QDir().mkpath(ftpRoot + folder)) {
        print(QStringLiteral("cannot make the starting site: %1").arg(error));
        return runs;
    }
    runs.first = publishProcess(site, port, log, folder);
    runs.unchanged = publishProcess(site, port, log, folder);
    const bool edited = StartingSite::editPage(site, pageCount / 2, &error);
    runs.edited = publishProcess(site, port, log, folder);
    runs.made = edited && runs.first.measure.status == 0 && runs.unchanged.measure.status == 0
                && runs.edited.measure.status == 0 && runs.first.inside > 0
                && runs.unchanged.inside >= 0 && runs.edited.inside >= 0;
    if (!runs.made)
        print(QStringLiteral("a publication of the starting site failed %1").arg(error));
    return runs;
}

// A whole lftp process mirroring the tree to the server's folder.
Measure mirrorProcess(const QString &tree, int port, const QString &log, const QString &folder)
{
    const QString commands
        = QStringLiteral("set ftp:ssl-allow no; open -u u,p ftp://127.0.0.1:%1; mirror -R "
                         "--only-newer '%2' %3")
              .arg(port)
              .arg(tree, folder);
    Measure mirror;
    const int before = countCommands(log);
    const WholeProcess::Times times
        = WholeProcess::run(QStringLiteral("lftp"), {QStringLiteral("-c"), commands});
    mirror.sent = countCommands(log) - before;
    mirror.seconds = times.wall;
    mirror.status = times.wall < 0 ? 1 : 0;
    return mirror;
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // Taken before the program's folder becomes the current one.
    const QString script = QFileInfo(arguments.value(0)).absoluteFilePath();
    if (!enterProgramFolder()) {
        print(QStringLiteral("no program data (datas/) above %1")
                  .arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    registerSiteClassesAndServices();
    if ((arguments.size() == 3 || arguments.size() == 4)
        && arguments.at(0) == QLatin1String("publish"))
        return publishOnce(QFileInfo(arguments.at(1)).absoluteFilePath(), arguments.at(2).toInt(),
                           arguments.value(3, QStringLiteral("/www/")));
    int pageCount = defaultPageCount;
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--pages")) {
        pageCount = arguments.takeLast().toInt();
        arguments.removeLast();
    }
    if (arguments.size() != 1 || pageCount < ComponentSite::menuItems) {
        print(QStringLiteral("usage: bench_publish <ftpd.py> [--pages N]"));
        return 2;
    }

    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site/"));
    const QString ftpRoot = dir.filePath(QStringLiteral("ftp"));
    const QString log = dir.filePath(QStringLiteral("ftpd.log"));
    QString error;
    if (!ComponentSite::writeSite(site, pageCount, &error)
        || !QDir().mkpath(ftpRoot + QStringLiteral("/www"))) {
        print(QStringLiteral("cannot write the site: %1").arg(error));
        return 1;
    }

    QProcess server;
    // The server's log of every command would fill a pipe nobody reads and stop it.
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("/usr/bin/python3"),
                 {script, QStringLiteral("--root"), ftpRoot, QStringLiteral("--user"),
                  QStringLiteral("u"), QStringLiteral("--password"), QStringLiteral("p"),
                  QStringLiteral("--log"), log});
    QString output;
    QRegularExpressionMatch port;
    while (!port.hasMatch() && server.waitForReadyRead(10000)) {
        output += QString::fromUtf8(server.readAll());
        port = QRegularExpression(QStringLiteral("port (\\d+)")).match(output);
    }
    if (!port.hasMatch()) {
        print(QStringLiteral("the FTP server did not start: %1").arg(output));
        return 1;
    }

    const int serverPort = port.captured(1).toInt();
    // Each pair on a site of its own, written as the first one was: every publication is a
    // first one, generation included, and every mirror goes to an empty folder.
    QList<WholePublication> firsts;
    QList<Measure> firstMirrors;
    QList<double> firstRatios;
    for (int pair = 0; pair < firstPairs; ++pair) {
        const QString suffix = pair == 0 ? QString() : QString::number(pair);
        const QString pairSite = dir.filePath(QStringLiteral("site%1/").arg(suffix));
        if (pair > 0 && !ComponentSite::writeSite(pairSite, pageCount, &error)) {
            print(QStringLiteral("cannot write the site: %1").arg(error));
            return 1;
        }
        const QString serverFolder = QStringLiteral("/www%1/").arg(suffix);
        QDir().mkpath(ftpRoot + serverFolder);
        firsts.append(publishProcess(pairSite, serverPort, log, serverFolder));
        firstMirrors.append(mirrorProcess(firsts.last().work, serverPort, log,
                                          QStringLiteral("/lftp%1").arg(suffix)));
        firstRatios.append(firsts.last().measure.seconds / qMax(1e-9, firstMirrors.last().seconds));
    }
    const WholePublication &first = firsts.first();
    // lftp first: our unchanged pass rewrites the work folder's own state files, which lftp
    // would then send.
    const Measure unchangedMirror
        = mirrorProcess(first.work, serverPort, log, QStringLiteral("/lftp"));
    const WholePublication second = publishProcess(site, serverPort, log);
    const StartingPublications starting = publishStartingSite(
        dir.filePath(QStringLiteral("starting/")), pageCount, serverPort, log, ftpRoot);
    server.kill();
    server.waitForFinished();
    bool failed = second.measure.status != 0 || unchangedMirror.status != 0;
    for (int pair = 0; pair < firstPairs; ++pair) {
        failed = failed || firsts.at(pair).measure.status != 0 || firsts.at(pair).work.isEmpty()
                 || firstMirrors.at(pair).status != 0;
    }
    if (failed) {
        print(QStringLiteral("a run failed: unchanged publication %1, unchanged lftp %2; the "
                             "first runs' statuses, ours then lftp's, are printed below")
                  .arg(second.measure.status)
                  .arg(unchangedMirror.status));
        for (int pair = 0; pair < firstPairs; ++pair)
            print(QStringLiteral("  pair %1: %2 %3")
                      .arg(pair + 1)
                      .arg(firsts.at(pair).measure.status)
                      .arg(firstMirrors.at(pair).status));
        return 1;
    }

    const auto row = [](const QString &name, const Measure &measure, double inside) {
        QString line = QStringLiteral("%1 %2 files sent %3 s whole process")
                           .arg(name, -34)
                           .arg(measure.sent, 5)
                           .arg(measure.seconds, 8, 'f', 3);
        if (inside >= 0)
            line += QStringLiteral(" (publication inside it %1 s)").arg(inside, 0, 'f', 3);
        if (measure.deleted > 0)
            line += QStringLiteral(", %1 files deleted").arg(measure.deleted);
        print(line);
    };
    int files = 0;
    QDirIterator tree(first.work, QDir::Files, QDirIterator::Subdirectories);
    while (tree.hasNext()) {
        tree.next();
        ++files;
    }
    print(QStringLiteral("%1 pages, %2 files in the work tree, load %3")
              .arg(pageCount)
              .arg(files)
              .arg(WholeProcess::loadAverage()));
    for (int pair = 0; pair < firstPairs; ++pair) {
        row(QStringLiteral("publish, first (pair %1)").arg(pair + 1), firsts.at(pair).measure,
            firsts.at(pair).inside);
        row(QStringLiteral("lftp mirror, first (pair %1)").arg(pair + 1), firstMirrors.at(pair),
            -1);
    }
    row(QStringLiteral("publish, no change"), second.measure, second.inside);
    row(QStringLiteral("lftp mirror, no change"), unchangedMirror, -1);
    QStringList ratios;
    for (double ratio : std::as_const(firstRatios))
        ratios.append(QString::number(ratio, 'f', 3));
    print(QStringLiteral("first publication / lftp first mirror, pair by pair: %1")
              .arg(ratios.join(QStringLiteral(", "))));
    int status = goalStatus("whole first publication / lftp whole first mirror (median of pairs)",
                            WholeProcess::median(firstRatios), 1.0);
    status |= sentStatus(second.measure, "the unchanged publication");
    status |= goalStatus("whole no-change publication / lftp whole no-change mirror",
                         second.measure.seconds / qMax(1e-9, unchangedMirror.seconds), 1.0);
    print(QStringLiteral("%1 pages of %2")
              .arg(pageCount)
              .arg(QLatin1String(StartingSite::description())));
    if (!starting.made)
        return 1;
    row(QStringLiteral("starting site, first"), starting.first.measure, starting.first.inside);
    row(QStringLiteral("starting site, no change"), starting.unchanged.measure,
        starting.unchanged.inside);
    row(QStringLiteral("starting site, one page edited"), starting.edited.measure,
        starting.edited.inside);
    status |= sentStatus(starting.unchanged.measure, "the starting site's unchanged publication");
    print(QStringLiteral("starting site, one-edit publication/first: %1")
              .arg(starting.edited.inside / starting.first.inside, 0, 'f', 3));
    return status
           | goalStatus("starting site, unchanged publication/first",
                        starting.unchanged.inside / starting.first.inside,
                        StartingSite::unchangedGoal);
}
