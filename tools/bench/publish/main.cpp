// Incremental publication measured against lftp in the same run, both sides as whole processes
// over the same tree: the benchmarks' varied site (ComponentSite::writeSite, 1,000 pages or
// --pages N) is published by a process of its own (this program with "publish", as the program
// publishes: the site opened and loaded, generated, compared and sent) to a pyftpdlib server on
// loopback, then published again unchanged by another such process. The generated tree is then
// mirrored twice by lftp (mirror -R --only-newer) to another folder of the same server. Prints
// the files the server received and the seconds of each whole process, with the publication's
// own time inside its process beside it, and last the ratio of our whole no-change publication
// to lftp's whole no-change mirror (goal: 0 files sent, ratio at most 1); the exit status is 1
// when either goal is missed.
//
//     bench_publish <ftpd.py> [--pages N]
//     bench_publish publish <site folder> <port>      one publication, timed inside

#include "../common/ComponentSite.h"
#include "../common/Goal.h"
#include "../common/SitePublication.h"
#include "../common/WholeProcess.h"
#include "registration/ClassRegistration.h"
#include "registration/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int defaultPageCount = 1000;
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
    double seconds = 0;
};

int countStores(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(file.readAll())
                   .count(QRegularExpression(QStringLiteral("^STOR "),
                                             QRegularExpression::MultilineOption)));
}

} // namespace

// One publication of the site to the server on loopback, as the program publishes; the exit
// status: 0 when it published or found everything published already.
int publishOnce(const QString &site, int port)
{
    SitePublication::loadProgramSettings();
    const SitePublication::Outcome outcome
        = SitePublication::publish(site, port, QStringLiteral("/www/"));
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

WholePublication publishProcess(const QString &site, int port, const QString &log)
{
    WholePublication result;
    const int before = countStores(log);
    const WholeProcess::Times times
        = WholeProcess::run(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("publish"), site, QString::number(port)});
    result.measure.sent = countStores(log) - before;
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
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("publish"))
        return publishOnce(QFileInfo(arguments.at(1)).absoluteFilePath(), arguments.at(2).toInt());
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

    const WholePublication first = publishProcess(site, port.captured(1).toInt(), log);
    const WholePublication second = publishProcess(site, port.captured(1).toInt(), log);

    const QString lftp
        = QStringLiteral("set ftp:ssl-allow no; open -u u,p ftp://127.0.0.1:%1; mirror -R "
                         "--only-newer '%2' /lftp")
              .arg(port.captured(1), first.work);
    Measure mirrors[2];
    for (Measure &mirror : mirrors) {
        const int before = countStores(log);
        QElapsedTimer timer;
        timer.start();
        mirror.status = QProcess::execute(QStringLiteral("lftp"), {QStringLiteral("-c"), lftp});
        mirror.seconds = timer.nsecsElapsed() / 1e9;
        mirror.sent = countStores(log) - before;
    }
    server.kill();
    server.waitForFinished();
    if (first.measure.status != 0 || second.measure.status != 0 || first.work.isEmpty()
        || mirrors[0].status != 0 || mirrors[1].status != 0) {
        print(QStringLiteral("a run failed: statuses %1 %2, lftp %3 %4")
                  .arg(first.measure.status)
                  .arg(second.measure.status)
                  .arg(mirrors[0].status)
                  .arg(mirrors[1].status));
        return 1;
    }

    const auto row = [](const QString &name, const Measure &measure, double inside) {
        QString line = QStringLiteral("%1 %2 files sent %3 s whole process")
                           .arg(name, -24)
                           .arg(measure.sent, 5)
                           .arg(measure.seconds, 8, 'f', 3);
        if (inside >= 0)
            line += QStringLiteral(" (publication inside it %1 s)").arg(inside, 0, 'f', 3);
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
    row(QStringLiteral("publish, first"), first.measure, first.inside);
    row(QStringLiteral("publish, no change"), second.measure, second.inside);
    row(QStringLiteral("lftp mirror, first"), mirrors[0], -1);
    row(QStringLiteral("lftp mirror, no change"), mirrors[1], -1);
    const int sentStatus = second.measure.sent == 0 ? 0 : 1;
    if (sentStatus)
        print(QStringLiteral("the unchanged publication sent %1 files (goal: 0)")
                  .arg(second.measure.sent));
    return goalStatus("whole no-change publication / lftp whole no-change mirror",
                      second.measure.seconds / qMax(1e-9, mirrors[1].seconds), 1.0)
           | sentStatus;
}
