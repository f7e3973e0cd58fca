/*
 * File and process helpers for tests: writing, reading, dating and listing files, and running work
 * in a forked child. Failures come back as return values, so the calling test decides what they
 * mean. The readers treat a file that cannot be opened as empty.
 */
#include "TestFiles.h"

#include "core/util/FileIdentity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestFiles {

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Gives all files the same modification time. Folders are searched at every depth, hidden files
// included, but keep their own times.
bool backdate(const QStringList &paths, int seconds)
{
    const QDateTime time = QDateTime::currentDateTime().addSecs(-seconds);
    QStringList files;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        QDirIterator found(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (found.hasNext())
            files.append(found.next());
    }
    for (const QString &name : std::as_const(files)) {
        QFile file(name);
        // setFileTime() needs an open file, and ReadWrite opens it without emptying it, as
        // WriteOnly would.
        if (!file.open(QIODevice::ReadWrite)
            || !file.setFileTime(time, QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

// Takes the newest change among the paths once, then waits until the settled time is strictly
// later. Changes made during the wait are not noticed. The event loop keeps running meanwhile.
bool awaitSettled(const QStringList &paths, int timeoutMs)
{
    qint64 newest = 0;
    for (const QString &path : paths) {
        struct stat status;
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return false;
        newest = qMax(newest, FileIdentity::of(status).changed);
    }
    return QTest::qWaitFor([newest] { return FileIdentity::settledTime() > newest; }, timeoutMs);
}

bool writeSizedFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1 << 20, 'v');
    // One 1 MiB block is reused, so large files cost little memory. A size of 2,500,000 is written
    // as 1,048,576 + 1,048,576 + 402,848 bytes; left then falls below zero and ends the loop.
    for (qint64 left = size; left > 0; left -= block.size()) {
        const qint64 part = qMin<qint64>(left, block.size());
        if (file.write(block.constData(), part) != part)
            return false;
    }
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Blank lines are skipped, but a line that is not a JSON object still adds an empty object.
QList<QJsonObject> readJsonLines(const QString &path)
{
    QList<QJsonObject> result;
    for (const QByteArray &line : readFile(path).split('\n')) {
        if (!line.trimmed().isEmpty())
            result.append(QJsonDocument::fromJson(line).object());
    }
    return result;
}

QStringList entryNames(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The child runs prepare and then work, and sends the report through a pipe. Its exit code is 0
// when work succeeded, 1 when it did not and 3 when the report could not be written whole.
// Whatever prepare changes in the process ends with the child.
ChildResult runInChild(const std::function<void()> &prepare,
                       const std::function<bool(QString *report)> &work)
{
    ChildResult result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return result;
    const pid_t child = fork();
    if (child < 0)
        return result;
    if (child == 0) {
        close(pipeEnds[0]);
        prepare();
        QString report;
        const bool succeeded = work(&report);
        const QByteArray text = report.toUtf8();
        if (write(pipeEnds[1], text.constData(), size_t(text.size())) != text.size())
            _exit(3);
        // _exit() skips the exit handlers and static destructors the child copied from the test,
        // which could otherwise remove temporary folders the parent still uses.
        _exit(succeeded ? 0 : 1);
    }
    // While the parent held its own write end open, read() would never report the end of the data.
    close(pipeEnds[1]);
    QByteArray text;
    char buffer[256];
    // Reading comes before waitpid(): a report larger than the pipe's buffer would block the child
    // while the parent waited for its exit.
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, count);
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.report = QString::fromUtf8(text);
    return result;
}

QStringList sha1Listing(const QString &folder)
{
    QStringList lines;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            lines.append(
                QString::fromLatin1(
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex())
                + QStringLiteral("  ") + it.filePath());
    }
    // Lines have the form "<hash>  <path>". Sorting removes the arbitrary folder order, so
    // listings taken before and after an operation can be compared directly.
    lines.sort();
    return lines;
}

// Affects the whole process, and an ordinary user cannot raise the hard limit again, so it suits
// the prepare step of runInChild().
void limitFileSize(qint64 limit)
{
    const rlimit fileSize{rlim_t(limit), rlim_t(limit)};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    // By default this signal kills the process at the limit. Ignored, it lets the write fail with
    // an error the tested code can handle.
    signal(SIGXFSZ, SIG_IGN);
}

} // namespace TestFiles
