#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

class VirtualFileSystem;

// Sends files to a web space so that a file's name never shows part of its content: the bytes go
// under a temporary name in the same folder, which then takes the file's name. The temporary
// path being sent is kept in a journal file until it is gone from the web space, so that a run
// cut short (a lost connection, a killed program) leaves the next run the leftover to remove.
// The journal is one file kept open, its first line rewritten in place for each file: a file
// made, renamed and removed for each upload cost a publication of small files a tenth of its
// time.
class WholeUpload
{
public:
    WholeUpload(VirtualFileSystem *vfs, const QString &journalPath);
    // The journal goes with the uploader once no temporary name of its is left on the web space.
    ~WholeUpload();
    WholeUpload(const WholeUpload &) = delete;
    WholeUpload &operator=(const WholeUpload &) = delete;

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
    // Writes the temporary path being sent as the journal's first line; an empty one when none.
    bool record(const QString &temporary);

    VirtualFileSystem *m_vfs;
    QString m_journalPath;
    QFile m_journal;
    // The journal names a temporary path that may be on the web space.
    bool m_pending = false;
    // Set once the server refused a rename: later files go straight under their names.
    bool m_renameRefused = false;
};
