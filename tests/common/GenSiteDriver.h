#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The site generation driver (gen_site) run as a user runs it. Defined in the header: only the
// test programs of the areas that run it know where the driver was built (VELLORIA_GEN_SITE).
namespace GenSiteDriver {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the driver with the arguments, from startFolder when given; with a size limit (in blocks),
// through a shell that sets it and ignores the signal that would otherwise end the program at
// the limit.
inline Run run(const QStringList &arguments, int fileSizeBlocks = 0,
               const QString &startFolder = QString())
{
    QProcess process;
    if (!startFolder.isEmpty())
        process.setWorkingDirectory(startFolder);
    if (fileSizeBlocks > 0) {
        QStringList quoted;
        for (const QString &argument : arguments)
            quoted.append("'" + argument + "'");
        process.start("/bin/sh", {"-c", QString("trap '' XFSZ; ulimit -f %1; exec '%2' %3")
                                            .arg(fileSizeBlocks)
                                            .arg(VELLORIA_GEN_SITE, quoted.join(' '))});
    } else {
        process.start(VELLORIA_GEN_SITE, arguments);
    }
    // A busy machine may take minutes over a starting site; a run that does not end, or that
    // crashes, is no success whatever exit code the process object holds.
    const bool finished = process.waitForFinished(600000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    const bool exited = finished && process.exitStatus() == QProcess::NormalExit;
    QString err = QString::fromUtf8(process.readAllStandardError());
    if (!finished)
        err += QStringLiteral("gen_site did not end within ten minutes\n");
    else if (!exited)
        err += QStringLiteral("gen_site crashed\n");
    return {exited ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            err};
}

} // namespace GenSiteDriver
