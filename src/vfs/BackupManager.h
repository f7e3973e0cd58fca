#pragma once

#include <QFileInfoList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class QDir;
class QFileInfo;
class QuaZip;

// Packs a folder tree into a zip archive (mode 0, a backup) or unpacks an archive into a folder
// (mode 1, a restore) on a thread of its own, one task per start. Each file, the progress, the
// errors and the end of the task are reported by signals, which reach receivers in the creating
// thread queued; before replacing an existing archive or folder the worker asks through
// requestUserConfirmation() and waits until setUserConfirmation() answers.
//
// An archive holds files only, each named by the source folder's own name, "/" and its path
// below that folder; hidden files and folders, links, files whose names contain "Thumbs.db" and
// the sub-folders whose path below the source holds the excluded-folder pattern stay out.
// A backup is written beside its target and replaces it only once complete and readable, so a
// failure leaves the previous archive as it was. A restore refuses any entry whose name would
// lead outside the target folder before anything is written, and writes plain files and
// folders only.
class BackupManager : public QThread
{
    Q_OBJECT

public:
    enum Mode { Zip = 0, Unzip = 1 };

    // The mode is set first: the "/" rules of setSource() and setTarget() depend on it.
    BackupManager(const QString &source, const QString &target, int mode, QObject *parent);
    BackupManager(QObject *parent, int mode);
    // Stops a running task (a pending question is answered "no") and waits for its end.
    ~BackupManager() override;

    // Mode 0: the folder to pack, ending with "/". Mode 1: the archive to unpack.
    void setSource(const QString &source);
    QString source() const;
    // Mode 0: the archive to write. Mode 1: the folder to unpack into, ending with "/".
    void setTarget(const QString &target);
    QString target() const;
    void setMode(int mode);
    int mode() const;
    // Sub-folders whose path below the source contains it (any case) are left out of a backup;
    // an empty pattern leaves nothing out.
    void setExcludedFolderPattern(const QString &pattern);
    QString excludedFolderPattern() const;
    // The top folder of the unpacked archive: the folder part of the first entry that is
    // unpacked; empty when the entries have no folder part. Kept for the worker's lifetime.
    QString archiveRootFolder() const;

    void abort();
    bool isAborted() const;
    // Whether the archive just written could not be read back.
    bool isArchiveCorrupted() const;
    // Answers the pending question (true: replace).
    void setUserConfirmation(bool answer);

signals:
    void requestUserConfirmation(QString msg);
    void taskFinished(bool success);
    void message(QString msg);
    void error(QString error);
    void zipFileStarted(QString filename);
    void zipFileFinished(QString filename, bool succes);
    void unZipFileStarted(QString filename);
    void unZipFileFinished(QString filename, bool succes);
    void progressChanged(int current, int total);

public slots:
    // For an owner that ends the thread by force: the task counts as failed.
    void internal_terminated();

protected:
    void run() override;

private:
    bool zipFolder();
    // Packs the listed files into the archive file path; the archive stays open on failure.
    bool writeArchive(const QString &path);
    // Reads the written archive back; a failure marks it corrupt.
    bool checkArchive(const QString &path);
    QFileInfoList listFiles(QDir &dir);
    bool zipFile(const QFileInfo &file);
    bool unzipArchive();
    // Refuses the archive when one of its entry names is unsafe.
    bool checkEntryNames();
    bool unZipFile();
    // Whether an entry name, with "/" separators, names a place strictly inside the target.
    bool isSafeEntryName(const QString &name) const;
    // The checks of both modes before anything is touched.
    bool checkPaths(const QString &source, const QString &target, bool sourceFound,
                    const QString &missingSourceText);
    bool askUser(const QString &question);
    // Emits the error and answers false.
    bool fail(const QString &text);

    QString m_source;
    QString m_target;
    int m_mode = Zip;
    std::unique_ptr<QuaZip> m_zip;
    std::atomic<bool> m_aborted{false};
    std::atomic<bool> m_archiveCorrupted{false};
    mutable QMutex m_mutex;
    int m_total = 0;
    bool m_userAnswer = false;
    std::atomic<bool> m_waitingForAnswer{false};
    QString m_excludedFolderPattern;
    QString m_archiveRootFolder;
    // During a backup: the archive being written and the one it replaces, never packed.
    QString m_writtenArchive;
    QString m_replacedArchive;
    int m_entriesWritten = 0;
};
