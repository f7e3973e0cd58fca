#pragma once

#include "vfs/UIBackupManager.h"

#include <QPointer>

class WebProject;

// The backup dialog as the main window uses it for the open site: both path groups hidden, the
// task started as soon as the dialog runs, existing archives and restore folders replaced
// without a question, and the result shown as an icon and a sentence. After a restore the
// unpacked copy takes the site folder's place and the site is reloaded; the old folder goes
// only once the copy is in place and open, so a failure on the way leaves the site as it was.
class UITolvexBackupManager : public UIBackupManager
{
    Q_OBJECT

public:
    // project: the open site a restore replaces (may be null for a backup). mainWindow: the
    // window whose loadProject(QString, bool, bool) reopens the restored site; without one the
    // project opens it itself.
    UITolvexBackupManager(const QString &source, const QString &target, int mode, QWidget *parent,
                          WebProject *project, QWidget *mainWindow);

protected slots:
    void internal_requestUserConfirmation(QString msg) override;
    void internal_taskFinished(bool success) override;

protected:
    // Renames a folder in one step within its file system; false when it cannot.
    virtual bool renameFolder(const QString &from, const QString &to);

private:
    void showTaskResult();
    void installRestoredProject();
    // Ends a restore that failed after the unpacking.
    void failRestore();
    // Whether the folder holds a site that opens.
    bool isSiteFolder(const QString &folder) const;
    // Moves the folder kept from the replaced site over the restored site's own.
    void keepPublicationState(const QString &kept, const QString &restored);
    // Moves the unpacked copy to staging: a rename, else a move shown in a copy dialog. A
    // failure leaves no staging folder.
    bool stageCopy(const QString &copy, const QString &staging);
    // Opens the site folder again, through the main window when there is one; the restored
    // site is saved once loaded, the original one put back is left as it was.
    bool reloadSite(const QString &siteFolder, bool saveAfterLoading);
    // The box that ends a restore whose copy could not take the site's place.
    void showMoveFailure(const QString &folder);

    QPointer<WebProject> project;
    QPointer<QWidget> mainWindow;
};
