#pragma once

#include "core/xml/XmlMapping.h"

#include <QByteArray>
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
    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }
    QString localPath() const { return m_localPath; }
    void setLocalPath(const QString &path) { m_localPath = path; }
    QString remotePath() const { return m_remotePath; }
    void setRemotePath(const QString &path) { m_remotePath = path; }
    QByteArray content() const { return m_content; }
    void setContent(const QByteArray &content) { m_content = content; }

    // Upload order: the content of a deeper folder before the folders holding it, folders of one
    // length by name, files of one folder by size. It is not a strict weak order (three folders
    // can answer in a cycle): never hand it to std::sort.
    bool operator<(const SynchroElement &other) const;

private:
    QString m_name;
    QString m_id;
    bool m_used = false;
    bool m_unchanged = false;
    qint64 m_size = 0;
    QString m_localPath;
    QString m_remotePath;
    QByteArray m_content;
};
