#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class BackupManager;
class QWidget;

// Archives and folder trees for the backup tests. Archives are written and read by other
// programs than the one under test: Python's zipfile writes them, unzip lists them.
namespace BackupArchives {

struct Entry
{
    QString name;
    QByteArray data;
    // Stored with the attributes of a symbolic link (data is then the link's target).
    bool link = false;
};

// Writes a zip archive holding the entries, in order, with exactly the names given.
bool writeArchive(const QString &path, const QList<Entry> &entries);
// The entry names of an archive as unzip lists them (decoded as UTF-8), in archive order.
QStringList archiveNames(const QString &path);
// Every file below folder (hidden ones included, links not followed) by its relative path, with
// its content; a link appears with the content "link:" + its target, a folder by its path and "/".
QMap<QString, QByteArray> treeContents(const QString &folder);
// Starts the worker and waits for its end; the result of the task.
bool runTask(BackupManager &worker);
// The lines of a backup dialog's log.
QStringList logLines(QWidget *dialog);
// Once the worker has packed its first file, the archive it writes into folder is moved to aside
// and a folder takes its name: the archive cannot be read back.
void spoilArchiveWhenPacked(BackupManager *worker, const QString &folder, const QString &aside);

} // namespace BackupArchives
