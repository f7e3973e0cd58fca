#pragma once

#include <QByteArray>
#include <QString>

class VirtualFileSystem;

// Sends files to a web space so that a file's name never shows part of its content: the bytes go
// under a temporary name in the same folder, which then takes the file's name. The temporary
// path being sent is kept in a journal file until it is gone from the web space, so that a run
// cut short (a lost connection, a killed program) leaves the next run the leftover to remove.
class WholeUpload
{
public:
    WholeUpload(VirtualFileSystem *vfs, const QString &journalPath);

    // Sends data when it is not empty, else the local file; the backend's error record tells a
    // failure.
    bool put(const QByteArray &data, const QString &localPath, const QString &remotePath);

    // The temporary path an earlier run left on the web space, or empty.
    QString leftover() const;
    void forgetLeftover();

    // The temporary path of an upload: ".<name>.part" in the target's folder.
    static QString temporaryPath(const QString &remotePath);
    static bool isTemporaryPath(const QString &path);

private:
    bool send(const QByteArray &data, const QString &localPath, const QString &remotePath);
    // Removes the temporary file of a failed upload, keeping the upload's error.
    void removeTemporary(const QString &temporary);

    VirtualFileSystem *m_vfs;
    QString m_journalPath;
    // Set once the server refused a rename: later files go straight under their names.
    bool m_renameRefused = false;
};
