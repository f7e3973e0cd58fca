#pragma once

#include "core/util/ShortBytes.h"
#include "core/xml/XmlMapping.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QSharedDataPointer>
#include <QString>
#include <QUtf8StringView>

// One file of a generated site in a synchronisation state: its path relative to the site root
// and the id of its current content, with what the publisher notes while it uploads.
class SynchroElement : public XmlMapping
{
public:
    SynchroElement() = default;
    SynchroElement(const QString &name, const QString &id);

    QString xmlTagName() const override { return QStringLiteral("synchro_element"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    const QString &name() const { return m_name; }
    // The name of an element, as a table of elements orders them.
    static const QString &nameOf(const SynchroElement &element) { return element.m_name; }
    QString id() const { return QString::fromUtf8(m_id.view()); }
    // Whether the element has an id, whether it has that one and whether it has the other's,
    // each without making the id's text.
    bool hasId() const { return !m_id.isEmpty(); }
    bool hasId(const QString &id) const
    {
        return QAnyStringView::equal(QUtf8StringView(m_id.view()), id);
    }
    bool hasSameId(const SynchroElement &other) const { return m_id == other.m_id; }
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
    static ShortBytes idBytes(const QString &id);
    Upload &upload()
    {
        if (!m_upload)
            m_upload = new Upload;
        return *m_upload;
    }

    QString m_name;
    // In UTF-8: ids are ASCII nearly always, and a large site's state holds hundreds of
    // thousands of them through a whole generation, held in two bytes a character as texts.
    ShortBytes m_id;
    bool m_used = false;
    bool m_unchanged = false;
    QSharedDataPointer<Upload> m_upload;
};

// Its members are moved as they are, so that a large state's table of elements grows in place.
Q_DECLARE_TYPEINFO(SynchroElement, Q_RELOCATABLE_TYPE);
