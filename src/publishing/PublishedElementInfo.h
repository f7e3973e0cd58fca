#pragma once

#include <QByteArray>
#include <QString>

// One entry of a publication's work list: one upload or one removal on the web space.
struct PublishedElementInfo
{
    enum Action { ActionNone = 0, ActionUpload = 1, ActionRemove = 2 };

    // The file to upload; for a removal, the remote path again.
    QString localPath;
    QString remotePath;
    // The element's name in the synchronisation state (its path in the site) and its id.
    QString name;
    QString id;
    // The outcome of the transfer or removal; false until tried.
    bool success = false;
    // Uploaded in place of the local file when not empty.
    QByteArray data;
    int action = ActionNone;
};
