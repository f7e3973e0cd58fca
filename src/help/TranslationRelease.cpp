/*
 * Runs Qt's lrelease as a child process on one source file and waits for it, judging success by a
 * normal exit, exit code 0 and the presence of the catalogue.
 */
#include "help/TranslationRelease.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>

QString TranslationRelease::toolPath()
{
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
}

bool TranslationRelease::release(const QString &tsFile, const QString &qmFile, QString *errorText)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(toolPath(), {QStringLiteral("-silent"), tsFile, QStringLiteral("-qm"), qmFile});
    // Blocks the calling thread for a minute at most (60000 ms). False also covers a tool that
    // never started, and errorString() then tells the two cases apart.
    const bool ended = process.waitForFinished(60000);
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && QFileInfo(qmFile).isFile())
        return true;
    if (errorText) {
        const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
        *errorText = !ended
                         ? QCoreApplication::translate("TranslationRelease", "%1 did not end: %2")
                               .arg(toolPath(), process.errorString())
                         : QCoreApplication::translate("TranslationRelease", "%1 failed: %2")
                               .arg(toolPath(), output.isEmpty() ? process.errorString() : output);
    }
    return false;
}
