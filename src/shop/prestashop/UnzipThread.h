#pragma once

#include "shop/prestashop/UnzipEntry.h"

#include <QList>
#include <QString>
#include <QThread>

// Unpacks zip archives into folders. The static unzip() does the work on the calling thread; the
// thread runs a list of jobs in turn and reports each one.
class UnzipThread : public QThread
{
    Q_OBJECT

public:
    explicit UnzipThread(QObject *parent = nullptr);
    ~UnzipThread() override;

    // Refused (false, nothing changed) while running; otherwise replaces the jobs and starts.
    bool start(const QList<UnzipEntry> &entries);

    // Unpacks every file entry of the archive under the target folder. Every entry name is checked
    // before anything is written: an archive holding a name that would land outside the target
    // (absolute, drive letter, ".." segment) or pass through a link already in the target is
    // refused whole. A truncated or unreadable entry leaves no partial file.
    static bool unzip(const QString &archiveFilePath, const QString &targetFolderPath);

signals:
    void progress(const QString &file, int current, int total);
    void finished(bool success);

protected:
    void run() override;

private:
    QList<UnzipEntry> m_entries;
};
