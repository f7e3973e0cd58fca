#pragma once

#include <QByteArray>
#include <QString>

// One file operation on the web space: an upload of a local file or of bytes, a removal or a
// folder creation. The remote path is derived by the queue that carries the task.
class RemoteTask
{
public:
    enum Type {
        PutFile = 0x001,
        PutData = 0x002,
        Remove = 0x004,
        MakeDirectory = 0x008,
        // For the uploads: the remote parent folder is created first.
        CreateParentFolder = 0x400
    };

    explicit RemoteTask(int type = 0);
    RemoteTask(const RemoteTask &other) = default;
    RemoteTask &operator=(const RemoteTask &other) = default;
    virtual ~RemoteTask();

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    // The local file to upload; a local folder makes the task designate a folder.
    QString source() const { return m_source; }
    void setSource(const QString &source) { m_source = source; }
    // Relative to the queue's remote folder, or absolute when it begins with "/"; a folder ends
    // with "/".
    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    QByteArray data() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }

private:
    int m_type = 0;
    QString m_source;
    QString m_target;
    QByteArray m_data;
};
