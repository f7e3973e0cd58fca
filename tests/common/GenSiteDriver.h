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
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace GenSiteDriver
