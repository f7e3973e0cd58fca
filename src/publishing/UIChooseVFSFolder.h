#pragma once

#include "vfs/VFSInformations.h"
#include "vfs/VFSSettings.h"
#include "vfs/VirtualFile.h"

#include <QDialog>
#include <QIcon>
#include <QStringList>

class AsyncVFS;

namespace Ui {
class UIChooseVFSFolder;
}

// Browses the folders of a web space over the connection being configured, one folder at a
// time, on a worker thread of its own, and reports the folder the user picks. Names that usually
// hold a web root are painted red. While a command runs the dialog cannot be closed and only
// Abort answers.
class UIChooseVFSFolder : public QDialog
{
    Q_OBJECT

public:
    // startFolder: the folder shown first, with a leading and a trailing "/", or empty for the
    // root of the connection.
    UIChooseVFSFolder(QWidget *parent, int vfsKind, const VFSSettings &settings,
                      const QString &startFolder);
    ~UIChooseVFSFolder() override;

    // Folder names to paint red in the listings that follow.
    void setRecommendedFolders(const QStringList &names);
    // The selected row's folder, else the folder shown; "" for the root.
    QString selectedFolder() const;
    QString currentFolder() const { return m_currentFolder; }
    bool isBusy() const { return m_busy; }
    AsyncVFS *asyncVFS() const { return m_asyncVFS; }

protected slots:
    void asyncVFS_commandBegin(const QString &cmd);
    void asyncVFS_commandFinished(const QString &cmd, bool b_success);
    void asyncVFS_infosReceived(const VFSInformations &info);
    void asyncVFS_listReceived(const VirtualFileList &list);
    void onOpenCurrentItem();
    void onAbort();

public slots:
    void done(int r) override;

private:
    void openFolder(const QString &path);
    static QIcon standardIcon(int standardPixmap);
    // The folder that holds path ("/www/site/" gives "/www/", "/www/" gives "/").
    static QString parentFolder(const QString &path);

    Ui::UIChooseVFSFolder *m_form;
    AsyncVFS *m_asyncVFS;
    bool m_busy = false;
    QString m_currentFolder;
    QStringList m_recommendedFolders;
    QIcon m_parentIcon;
    QIcon m_folderIcon;
};
