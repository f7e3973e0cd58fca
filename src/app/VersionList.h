#pragma once

#include "core/util/AppVersion.h"

#include "core/xml/XmlMappingVector.h"

class QByteArray;

// A published or installed list of program versions, root element "tolvex_version". The list
// is not sorted: the first valid entry is the one that counts.
class VersionList : public XmlMapping
{
public:
    static inline const QString rootName = QStringLiteral("tolvex_version");

    void xmlSerialize(XmlMappingContext *context) override;

    // Reads the bytes up to the first zero byte; false when they are no version list.
    bool read(const QByteArray &data);
    // The first valid entry; false when there is none.
    bool firstValidVersion(AppVersion *out) const;

    XmlMappingVector<AppVersion> versions;
};
