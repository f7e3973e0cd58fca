#pragma once

#include "shop/prestashop/RemoteTask.h"
#include "vfs/VFSSettings.h"

#include <QList>
#include <QString>

// The file operations of one shop operation on the web space, with what running them needs:
// the connection, the permission modes given to what is created, the local folder from which
// remote paths are mirrored, and the file that remembers the uploads already done.
class RemoteTaskQueue
{
public:
    RemoteTaskQueue() = default;
    RemoteTaskQueue(const RemoteTaskQueue &other) = default;
    RemoteTaskQueue &operator=(const RemoteTaskQueue &other) = default;
    virtual ~RemoteTaskQueue();

    // Empty: no resuming.
    QString resumeFilePath() const { return m_resumeFilePath; }
    void setResumeFilePath(const QString &path) { m_resumeFilePath = path; }
    // -1: none.
    int directoryPermissions() const { return m_directoryPermissions; }
    void setDirectoryPermissions(int permissions) { m_directoryPermissions = permissions; }
    int filePermissions() const { return m_filePermissions; }
    void setFilePermissions(int permissions) { m_filePermissions = permissions; }
    QString localBaseFolder() const { return m_localBaseFolder; }
    void setLocalBaseFolder(const QString &folder) { m_localBaseFolder = folder; }
    // Its remote path is the base of relative remote paths.
    VFSSettings vfsSettings() const { return m_vfsSettings; }
    void setVfsSettings(const VFSSettings &settings) { m_vfsSettings = settings; }
    QList<RemoteTask> tasks() const { return m_tasks; }
    void setTasks(const QList<RemoteTask> &tasks) { m_tasks = tasks; }

    // Both permission modes from the shop's permissions setting: 0 none, 1 user write, 2 group
    // write, 4 all write; any other value changes nothing. Returns mode.
    int setPermissionsMode(int mode);
    // A task of type 0 for an index outside the list.
    RemoteTask at(int index) const;
    // A relative target goes under the remote folder (and subFolder), an absolute one stands
    // alone, and a task without target mirrors its source's place below the local base folder.
    // A folder path ends with "/".
    QString remotePath(const RemoteTask &task, const QString &subFolder) const;

private:
    QString m_resumeFilePath;
    int m_directoryPermissions = -1;
    int m_filePermissions = -1;
    QString m_localBaseFolder;
    VFSSettings m_vfsSettings;
    QList<RemoteTask> m_tasks;
};
