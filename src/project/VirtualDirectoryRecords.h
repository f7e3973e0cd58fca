#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/VirtualFileRecord.h"

#include <QString>

// The stored list of one virtual folder tree ("$virtual_dir_" + tree key + ".xml").
class VirtualDirectoryRecords : public XmlMapping
{
public:
    static inline const QString rootName = QStringLiteral("VIRTUAL_DIR");

    QString xmlTagName() const override { return rootName; }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("virtual_files"), records);
    }

    QString path;
    XmlMappingVector<VirtualFileRecord> records;
};
