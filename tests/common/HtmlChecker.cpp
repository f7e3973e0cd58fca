/*
 * Locates the Nu HTML checker's jar, tests whether it can run, and runs it over a list of files.
 * The check first asks for a reason it cannot run, which in turn looks for java and the jar, so a
 * missing tool is reported without starting a process. No state is kept between calls: the folder
 * and PATH are looked up anew.
 */
#include "HtmlChecker.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace HtmlChecker {

QString jar()
{
    // A set variable wins even when its folder holds no jar: the home cache is not tried then.
    const QString folder = qEnvironmentVariableIsSet("VELLORIA_VNU_DIR")
                               ? qEnvironmentVariable("VELLORIA_VNU_DIR")
                               : QDir::homePath() + QStringLiteral("/.cache/velloria/vnu");
    const QString path = folder + QStringLiteral("/node_modules/vnu-jar/build/dist/vnu.jar");
    return QFileInfo::exists(path) ? path : QString();
}

QString missing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("java")).isEmpty())
        return QStringLiteral("no java on PATH (tools/setup.sh installs it)");
    if (jar().isEmpty())
        return QStringLiteral("no vnu.jar in VELLORIA_VNU_DIR or ~/.cache/velloria/vnu "
                              "(tools/setup.sh installs it)");
    return QString();
}

bool errors(const QStringList &files, QStringList *messages, QString *error)
{
    const QString reason = missing();
    if (!reason.isEmpty()) {
        *error = reason;
        return false;
    }
    QProcess check;
    check.start(QStringLiteral("java"),
                QStringList{"-jar", jar(), "--errors-only", "--format", "gnu"} + files);
    if (!check.waitForFinished(180000)) {
        // The killed process is waited for, so that it has ended before its QProcess is destroyed.
        check.kill();
        check.waitForFinished();
        *error = QStringLiteral("the HTML checker did not end");
        return false;
    }
    // The checker exits with 1 when it found errors: only a crash is a failure to check.
    if (check.exitStatus() != QProcess::NormalExit) {
        *error = QStringLiteral("the HTML checker crashed");
        return false;
    }
    const QString output
        = QString::fromUtf8(check.readAllStandardError() + check.readAllStandardOutput());
    // Reached only after a normal exit: on failure the caller's list keeps its former content.
    messages->clear();
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        // Output ending in a newline splits into a last empty piece: "a\nb\n" gives three pieces,
        // two messages.
        if (!line.trimmed().isEmpty())
            messages->append(line);
    }
    return true;
}

} // namespace HtmlChecker
