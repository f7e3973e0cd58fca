#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// Names the current web-font catalogue on the download server: its key, address, version and
// checksum. Stored beside the downloaded catalogue under the root "webfonts".
class WebFontVersionDescriptor : public XmlMapping
{
public:
    static QString rootName() { return QStringLiteral("webfonts"); }

    bool isValid() const { return !m_key.isEmpty(); }
    QString key() const { return m_key; }
    QString url() const { return m_url; }
    double version() const { return m_version; }
    QString hash() const { return m_hash; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_key;
    QString m_url;
    double m_version = 0;
    QString m_hash;
};
