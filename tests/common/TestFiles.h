#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Files for tests that work on real folders.
namespace TestFiles {

// Writes content to path, creating its missing folders; true when every byte was written.
bool writeFile(const QString &path, const QByteArray &content);
// A file of size bytes, written block by block so that a large one needs no large buffer.
bool writeSizedFile(const QString &path, qint64 size);
// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
// The objects of a file of one JSON object a line (a peer's request log); blank lines skipped.
QList<QJsonObject> readJsonLines(const QString &path);
// Names of every entry of folder, hidden ones included, sorted.
QStringList entryNames(const QString &folder);
// "sha1  path" of every file below folder, hidden ones included, as sha1sum lists them, sorted.
QStringList sha1Listing(const QString &folder);
// Gives the files (every file below it, for a folder) a modification time that many seconds
// back: a generation pass then takes them as settled, however long after their writing it runs.
bool backdate(const QStringList &paths, int seconds);
// Waits until the last change of every file lies back further than the ticks of the clock that
// dates it, as when the user saved a page just before a Preview: a generation pass then takes
// the files as settled without dates of their own. False when a file is missing or the wait
// passes timeout.
bool awaitSettled(const QStringList &paths, int timeoutMs = 5000);

struct ChildResult
{
    // 0 when work succeeded, 1 when it failed, -1 when the child did not end normally.
    int exitCode = -1;
    QString report;
};

// Runs work in a child process, after prepare() has set the child's limits or identity; work
// reports a failure by returning false and may leave a text in report.
ChildResult runInChild(const std::function<void()> &prepare,
                       const std::function<bool(QString *report)> &work);
// For prepare(): files of the child cannot grow beyond limit bytes, as on a full disk; a write
// beyond it fails instead of ending the process.
void limitFileSize(qint64 limit);

} // namespace TestFiles
