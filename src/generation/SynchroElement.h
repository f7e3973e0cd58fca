#pragma once

#include "core/xml/XmlMapping.h"

#include <QByteArray>
#include <QSharedDataPointer>
#include <QString>

// One file of a generated site in a synchronisation state: its path relative to the site root
// and the id of its current content, with what the publisher notes while it uploads.
class SynchroElement : public XmlMapping
{
public:
    SynchroElement() = default;
    SynchroElement(const QString &name, const QString &id);

    QString xmlTagName() const override { return QStringLiteral("synchro_element"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString name() const { return m_name; }
    QString id() const { return m_id; }
    bool isUsed() const { return m_used; }
    void setUsed(bool used) { m_used = used; }
    bool isUnchanged() const { return m_unchanged; }
    void setUnchanged(bool unchanged) { m_unchanged = unchanged; }
    qint64 size() const { return m_upload ? m_upload->size : 0; }
    void setSize(qint64 size) { upload().size = size; }
    QString localPath() const { return m_upload ? m_upload->localPath : QString(); }
    void setLocalPath(const QString &path) { upload().localPath = path; }
    QString remotePath() const { return m_upload ? m_upload->remotePath : QString(); }
    void setRemotePath(const QString &path) { upload().remotePath = path; }
    QByteArray content() const { return m_upload ? m_upload->content : QByteArray(); }
    void setContent(const QByteArray &content) { upload().content = content; }

    // Upload order: the content of a deeper folder before the folders holding it, folders of one
    // length by name, files of one folder by size. It is not a strict weak order (three folders
    // can answer in a cycle): never hand it to std::sort.
    bool operator<(const SynchroElement &other) const;

private:
    // What the publisher notes: apart, as only the elements it uploads have it, and a large
    // site's state holds hundreds of thousands of elements through a whole generation.
    struct Upload : QSharedData
    {
        qint64 size = 0;
        QString localPath;
        QString remotePath;
        QByteArray content;
    };
    Upload &upload()
    {
        if (!m_upload)
            m_upload = new Upload;
        return *m_upload;
    }

    QString m_name;
    QString m_id;
    bool m_used = false;
    bool m_unchanged = false;
    QSharedDataPointer<Upload> m_upload;
};
