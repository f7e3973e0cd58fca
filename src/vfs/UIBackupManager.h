#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class BackupManager;
class QMovie;

namespace Ui {
class UIBackupManager;
}

// Drives one backup worker: the paths of a backup (folder to pack, archive to write) or of a
// restore (archive to unpack, folder to unpack into), a log of every file and error, a
// progress bar, an animated state line and an abort button. Backups into one of the forbidden
// folders are refused. While a task runs the dialog cannot be closed; afterwards Close ends it
// Accepted after a success, Rejected otherwise.
class UIBackupManager : public QDialog
{
    Q_OBJECT

public:
    // mode: 0 backup, 1 restore, as for the worker.
    UIBackupManager(const QString &source, const QString &target, int mode, QWidget *parent);
    ~UIBackupManager() override;

    void setSourceReadOnly(bool readOnly);
    void setTargetReadOnly(bool readOnly);
    void setExcludedFolderPattern(const QString &pattern);
    // Every folder is stored ending with "/".
    void setForbiddenFolders(const QStringList &folders);
    QStringList forbiddenFolders() const { return m_forbiddenFolders; }
    QString source() const;
    QString target() const;
    QString archiveRootFolder() const;
    // Whether a backup may be written to the current target; tells the user when not.
    bool checkForbiddenFolders();

public slots:
    // Ignored while a task runs (Escape, the window's close control).
    void reject() override;

protected slots:
    virtual void log(QString msg, bool newline);
    virtual void internal_requestUserConfirmation(QString msg);
    virtual void internal_taskFinished(bool success);
    virtual void internal_message(QString msg);
    virtual void internal_error(QString error);
    virtual void internal_zipFileStarted(QString filename);
    virtual void internal_zipFileFinished(QString filename, bool succes);
    virtual void internal_unZipFileStarted(QString filename);
    virtual void internal_unZipFileFinished(QString filename, bool succes);
    virtual void internal_progressChanged(int current, int total);
    virtual void on_tbZipFolder_clicked();
    virtual void on_tbZipFile_clicked();
    virtual void on_tbUnZipFile_clicked();
    virtual void on_tbUnZipFolder_clicked();
    virtual void on_pbAbort_clicked();
    virtual void on_pbZip_clicked();
    virtual void on_pbUnZip_clicked();
    virtual void on_pbClose_clicked();

protected:
    // Waits the last instants of the worker's run, then gives the buttons back.
    void endTask();
    // "OK" in the toolkit's words, or the failure text.
    QString fileResultText(bool succes) const;

    std::unique_ptr<Ui::UIBackupManager> ui;
    BackupManager *worker = nullptr;
    bool success = false;
    QMovie *loadingMovie = nullptr;

private:
    void startTask(const QString &stateText, const QString &source, const QString &target);

    QStringList m_forbiddenFolders;
    bool m_taskRunning = false;
};
