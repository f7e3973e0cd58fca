#pragma once

#include "vfs/UrlInfo.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <memory>

// One file command for FtpCommander: what to do (kind) on which remote path, and what came of
// it. A copy takes every field but the local file object, which belongs to the item that opened
// it.
class FtpCommanderItem
{
public:
    enum Kind {
        Upload = 1,
        RemoveFile = 2,
        RemoveFolder = 3,
        ListFolder = 4,
        Probe = 5,
        Download = 6,
        // Gives the file the name newName in its folder.
        Rename = 7
    };
    enum State { Created = 0, Executing = 1, Done = 2, Transferring = 3 };

    FtpCommanderItem(int kind, const QString &path);
    FtpCommanderItem(const FtpCommanderItem &other);
    FtpCommanderItem &operator=(const FtpCommanderItem &) = delete;
    ~FtpCommanderItem();

    // The text before the path's last "/"; empty when that "/" comes first or there is none.
    QString folder() const;
    // The text after the path's last "/"; the whole path when that "/" comes first or there is
    // none.
    QString name() const;

    int kind = 0;
    int state = Created;
    QString path;
    QString error;
    QString localFile;
    QString newName;
    QByteArray data;
    std::unique_ptr<QFile> device;
    qint64 transferred = 0;
    qint64 total = 0;
    bool stopOnError = true;
    QList<UrlInfo> entries;
    bool found = false;
    QByteArray received;
    int retries = 0;
};
