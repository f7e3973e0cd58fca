#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// The example addresses the link editor puts into an empty link that becomes a web, file or
// e-mail link. They belong to reserved example domains, so they reach nobody's real service.
class CustomSettings : public XmlMapping
{
public:
    static CustomSettings *instance();

    QString xmlTagName() const override { return QStringLiteral("custom_settings"); }
    // No stored fields: the record is an empty element.
    void xmlSerialize(XmlMappingContext *) override {}

    QString exampleWebAddress() const { return QStringLiteral("http://www.example.com/"); }
    QString exampleFileAddress() const
    {
        return QStringLiteral("http://www.example.com/files/document.pdf");
    }
    QString exampleEmailAddress() const { return QStringLiteral("contact@example.com"); }

private:
    CustomSettings() = default;
};
