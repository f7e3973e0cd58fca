#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

// Processes timed whole, from their start to their exit, as a user or a script runs them.
namespace WholeProcess {

struct Times
{
    // Wall seconds, -1 when the process failed.
    double wall = -1;
    // Processor seconds of the process and its children.
    double cpu = -1;
    // The pass time the process printed ("pass time: N.NNN ms"), in seconds; -1 when none.
    double pass = -1;
    // The process's own peak resident memory in MB; -1 when it could not be taken.
    double peakMB = -1;
    // Everything the process wrote.
    QString output;
};

inline double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// GNU time, which runs a program as a child of its own and reports that child's peak memory.
inline QString peakReporter()
{
    const QString path = QStringLiteral("/usr/bin/time");
    return QFileInfo(path).isExecutable() ? path : QString();
}

// Runs the program to its end; its output is kept and its failure printed. The peak memory is
// taken by GNU time rather than from this process's children: a child forked from this process
// counts this process's memory as its own until it runs the program, and this process may hold a
// whole site it has just made.
//
// Each process starts on a settled disk, as on a machine at rest: the files the runs before it
// wrote are on the disk first. Left in the page cache, the gigabytes of a large site's earlier
// generations and copies were written back while the next process ran, whose writes the system
// then held back, a tenth or more of a pass of 100,000 pages and little of a smaller one's.
inline Times run(const QString &program, const QStringList &arguments)
{
    ::sync();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QTemporaryFile peakFile;
    const QString reporter = peakReporter();
    const bool reportsPeak = !reporter.isEmpty() && peakFile.open();
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    if (reportsPeak)
        process.start(reporter,
                      QStringList{QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("%M"),
                                  QStringLiteral("-o"), peakFile.fileName(), program}
                          + arguments);
    else
        process.start(program, arguments);
    const bool finished = process.waitForFinished(-1);
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    Times times;
    times.cpu = childrenCpuSeconds() - cpuBefore;
    times.output = QString::fromUtf8(process.readAll());
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        times.wall = wall;
    } else {
        std::printf("%s %s failed: %s %s\n", qUtf8Printable(program),
                    qUtf8Printable(arguments.join(QLatin1Char(' '))),
                    qUtf8Printable(process.errorString()), qUtf8Printable(times.output));
        std::fflush(stdout);
    }
    if (reportsPeak) {
        bool ok = false;
        const double kilobytes = peakFile.readAll().trimmed().toDouble(&ok);
        if (ok)
            times.peakMB = kilobytes / 1024.0;
    }
    const QLatin1StringView passLine("pass time: ");
    for (const QString &line : times.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(passLine) && line.endsWith(QLatin1String(" ms")))
            times.pass = line.mid(passLine.size()).chopped(3).toDouble() / 1000;
    }
    return times;
}

// The median of values; -1 when there are none.
inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// The median of each figure; a wall time of -1 when a run failed.
inline Times median(QList<Times> runs)
{
    Times middle;
    if (runs.isEmpty())
        return middle;
    for (const Times &times : std::as_const(runs)) {
        if (times.wall < 0)
            return middle;
    }
    const auto at = [&](double Times::*field) {
        std::sort(runs.begin(), runs.end(),
                  [&](const Times &a, const Times &b) { return a.*field < b.*field; });
        return runs.at(runs.size() / 2).*field;
    };
    middle.wall = at(&Times::wall);
    middle.cpu = at(&Times::cpu);
    middle.pass = at(&Times::pass);
    middle.peakMB = at(&Times::peakMB);
    return middle;
}

inline QString text(const Times &times)
{
    QString line = QStringLiteral("%1 s wall, %2 s processor")
                       .arg(times.wall, 0, 'f', 3)
                       .arg(times.cpu, 0, 'f', 3);
    if (times.pass >= 0)
        line += QStringLiteral("; in-process pass %1 s").arg(times.pass, 0, 'f', 6);
    return line;
}

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them, printed
// beside the figures: a loaded machine stretches every time, the ratios less.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The site generator as the build places it beside the benchmarks (build/tools/gen_site), or
// the one GEN_SITE names; empty when there is none.
inline QString genSite()
{
    const QString named = qEnvironmentVariable("GEN_SITE");
    const QString path = named.isEmpty() ? QCoreApplication::applicationDirPath()
                                               + QStringLiteral("/../gen_site/gen_site")
                                         : named;
    const QFileInfo file(path);
    return file.isExecutable() ? file.absoluteFilePath() : QString();
}

} // namespace WholeProcess
