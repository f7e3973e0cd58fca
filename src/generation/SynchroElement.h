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
    // An element of an id given in UTF-8, as a state file holds it: made without a text of it.
    static SynchroElement withUtf8Id(const QString &name, QByteArrayView id);

    QString xmlTagName() const override { return QStringLiteral("synchro_element"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    const QString &name() const { return m_name; }
    // The name of an element, as a table of elements orders them.
    static const QString &nameOf(const SynchroElement &element) { return element.m_name; }
    QString id() const;
    // Whether the element has an id, whether it has that one and whether it has the other's,
    // each without making the id's text.
    bool hasId() const { return !m_id.isEmpty(); }
    bool hasId(const QString &id) const;
    bool hasSameId(const SynchroElement &other) const
    {
        return m_hexAt == other.m_hexAt && m_id == other.m_id;
    }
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
    // The id's UTF-8 as the element holds it: the hexadecimal digits that end it, when there
    // are any, two to a byte, from the place noted in m_hexAt.
    void setId(QByteArrayView utf8);
    // The id's UTF-8 written into text, as long as the id.
    template<typename Text> void idInto(Text &text) const;
    Upload &upload()
    {
        if (!m_upload)
            m_upload = new Upload;
        return *m_upload;
    }

    QString m_name;
    // In UTF-8: ids are ASCII nearly always, and a large site's state holds hundreds of
    // thousands of them through a whole generation, held in two bytes a character as texts.
    // Those of pages and pictures end in a content hash of forty hexadecimal digits, which take
    // twenty bytes as bytes: the id is then held in the element, without a block of its own.
    ShortBytes m_id;
    // Where the packed digits begin in m_id; noHex when the id ends in none.
    static constexpr quint8 noHex = 0xff;
    quint8 m_hexAt = noHex;
    bool m_used = false;
    bool m_unchanged = false;
    QSharedDataPointer<Upload> m_upload;
};

// Its members are moved as they are, so that a large state's table of elements grows in place.
Q_DECLARE_TYPEINFO(SynchroElement, Q_RELOCATABLE_TYPE);
