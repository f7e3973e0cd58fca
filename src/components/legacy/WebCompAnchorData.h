#pragma once

#include "project/WebCompData.h"

// A named anchor of the oldest page format. Reading a page turns it into a current anchor.
class WebCompAnchorData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompAnchorData"); }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataAnchor"); }
    // Geometry, hidden languages and the name; an anchor without name is converted too.
    XmlMapping *migrateComponent(double formatVersion) override;

    QString anchorName() const { return m_anchorName; }
    void setAnchorName(const QString &name) { m_anchorName = name; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    QString m_anchorName;
};
