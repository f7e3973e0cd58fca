#pragma once

#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingVector.h"
#include "project/HostConfigItem.h"

#include <QString>
#include <QVector>

// The catalogue of the hosting providers the program knows, read from "host_config.xml" of the
// products folder once per run and never written. It is read-only once loaded, so any thread
// may look entries up; lookups hand out copies.
class HostConfig : public XmlMapping
{
public:
    // The one catalogue; the first call loads it. A missing, unreadable or malformed file, or one
    // of another kind, leaves it empty until the program starts again.
    static HostConfig &instance();

    HostConfig(const HostConfig &) = delete;
    HostConfig &operator=(const HostConfig &) = delete;

    void xmlSerialize(XmlMappingContext *context) override;

    // The entries in file order.
    QVector<HostConfigItem> hostItems() const { return m_hostItems.items; }
    // The first entry whose code equals code exactly, copied into item; false, with item
    // unchanged, when none has that code.
    bool findByCode(const QString &code, HostConfigItem &item) const;

    static QString fileName() { return QStringLiteral("host_config.xml"); }

private:
    HostConfig();

    XmlMappingVector<HostConfigItem> m_hostItems;
};
