#pragma once

#include "project/WebSpace.h"
#include "publishing/PublishedFilesState.h"
#include "vfs/UrlInfo.h"
#include "vfs/VFSInformations.h"
#include "vfs/VirtualFile.h"

#include <QDialog>
#include <QList>
#include <QTimer>

class AsyncVFS;
class QTreeWidgetItem;
class WebProject;
class WebSpaceSite;

namespace Ui {
class WebSpaceManagementDialog;
}

// Browses the signed-in user's web space one folder at a time and removes the files and
// folders the user selects, after a confirmation. The remote commands run one at a time on a
// worker of the dialog's own; while one runs, the dialog accepts neither requests nor closing.
// The files the program generated are marked, and gathered into one line. A published file of
// the open site that the user removes is forgotten by the site's publication state, so that the
// next publication sends it again.
class WebSpaceManagementDialog : public QDialog
{
    Q_OBJECT

public:
    WebSpaceManagementDialog(QWidget *parent, const WebSpace &webSpace,
                             const WebSpaceSite &currentSite, WebProject *project = nullptr);
    ~WebSpaceManagementDialog() override;

    // The folder listed last; the browse root at first.
    QString currentFolder() const { return m_currentFolder; }
    // The folder the browsing starts in; nothing above it is listed or removed.
    QString browseRoot() const;
    bool isBusy() const { return m_busy; }
    // Whether the folder shown is to be listed again once removals have rested.
    bool isRefreshPending() const { return m_refreshTimer->isActive(); }
    const QList<UrlInfo> &entries() const { return m_entries; }

public slots:
    void done(int r) override;

protected slots:
    void asyncVFS_commandBegin(const QString &cmd);
    void asyncVFS_commandFinished(const QString &cmd, bool b_success);
    void asyncVFS_infosReceived(const VFSInformations &infos);
    void asyncVFS_listReceived(const VirtualFileList &files);
    void asyncVFS_resourceRemoved(const QString &resource);
    void refreshCurrentFolder_timeout();
    void onOpenCurrentItem();
    void onRemoveItem();
    void onAbort();
    void itemDoubleClicked(QTreeWidgetItem *item, int column);
    void onInfoConsole(const QString &msg);
    void onClearLog();
    void postAnalyze(const QList<UrlInfo> &infos);
    void analyze(const QList<UrlInfo> &infos);

private:
    void openFolder(const QString &path);
    void removeEntries(const QList<UrlInfo> &entries);
    // The path of the folder above the current one, never above the browse root.
    QString parentFolder() const;
    // True when path names something strictly inside the browse root.
    bool isBelowRoot(const QString &path) const;
    void setBusyLook(bool busy);

    Ui::WebSpaceManagementDialog *m_ui;
    WebSpace m_webSpace;
    PublishedFilesState m_publishedState;
    AsyncVFS *m_vfs = nullptr;
    bool m_busy = false;
    QString m_currentFolder;
    QList<UrlInfo> m_entries;
    QTimer *m_refreshTimer = nullptr;
};
