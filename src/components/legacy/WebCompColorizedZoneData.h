#pragma once

#include "project/WebCompData.h"

// The colour zone of the older page format: a background only. Reading a page turns it into a
// current colour zone.
class WebCompColorizedZoneData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompColorizedZoneData"); }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataColorZone"); }
    XmlMapping *migrateComponent(double formatVersion) override;
    // Field by field, so that a copy converts under the same id as its original.
    void copyFrom(const XmlMapping &other) override;

protected:
    void xmlSerializeFields(XmlMappingContext *) override {}
};
