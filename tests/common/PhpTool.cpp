/*
 * Starts PHP as a child process and blocks until it ends, so a test gets exit code and output in
 * one value. The syntax check goes through the same run.
 */
#include "PhpTool.h"

#include <QProcess>
#include <QStandardPaths>

QString PhpTool::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("php"));
}

PhpTool::Result PhpTool::run(const QStringList &arguments, const QString &folder)
{
    Result result;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program(), arguments);
    // This also covers a PHP that never started, as when program() is empty: the result keeps exit
    // code -1 and no output. The second wait lets the killed process end before QProcess is
    // destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(3000);
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

bool PhpTool::lint(const QString &path, QString *message)
{
    // The empty folder leaves php in the test's own current folder, so a relative path still
    // resolves. message must not be null.
    const Result result = run({QStringLiteral("-l"), path}, QString());
    *message = QString::fromUtf8(result.output + result.errors);
    return result.exitCode == 0;
}

QStringList PhpTool::serverArguments(const QString &root, quint16 port,
                                     const QString &sessionFolder)
{
    // A file rewritten by the test is read again at once, not after the cache's two seconds.
    return {QStringLiteral("-d"), QStringLiteral("opcache.revalidate_freq=0"),
            QStringLiteral("-d"), QStringLiteral("session.save_path=") + sessionFolder,
            QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port),
            QStringLiteral("-t"), root};
}
