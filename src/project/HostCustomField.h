#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// One extra connection value that a hosting provider asks its users for, named by its key.
class HostCustomField : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    const QString &key() const { return m_key; }

private:
    QString m_key;
};
