#pragma once

#include "components/shared/FrameLinkData.h"
#include "project/WebCompData.h"

// The inline frame of the older page format: the link it shows. Reading a page turns it into a
// current frame.
class WebCompFrameData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompFrameData"); }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataFrame"); }
    XmlMapping *migrateComponent(double formatVersion) override;
    // Field by field, so that a copy converts under the same id as its original.
    void copyFrom(const XmlMapping &other) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    FrameLinkData &frameData() { return m_frameData; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    FrameLinkData m_frameData;
};
