#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

class VirtualDirectory;

// The stored form of one node of a virtual folder tree: a file (its real name, display name and
// the virtual path of its folder) or an empty folder (its path alone).
class VirtualFileRecord : public XmlMapping
{
public:
    VirtualFileRecord() = default;
    VirtualFileRecord(const QString &name, const QString &virtualName, const QString &virtualPath,
                      ushort crc);
    explicit VirtualFileRecord(const VirtualDirectory *node);
    // The record of the file node of that key in the tree; an empty record when it is absent.
    VirtualFileRecord(const VirtualDirectory *tree, const QString &key);

    QString name() const { return m_name; }
    QString virtualName() const { return m_virtualName; }
    QString virtualPath() const { return m_virtualPath; }
    ushort crc() const { return m_crc; }
    bool isFolderRecord() const { return m_name.isEmpty() && !m_virtualPath.isEmpty(); }

    void xmlSerialize(XmlMappingContext *ctx) override;

    bool operator==(const VirtualFileRecord &other) const
    {
        return m_name == other.m_name && m_virtualName == other.m_virtualName
               && m_virtualPath == other.m_virtualPath && m_crc == other.m_crc;
    }

private:
    void fillFrom(const VirtualDirectory *node);

    QString m_name;
    QString m_virtualName;
    QString m_virtualPath;
    ushort m_crc = 0;
};
