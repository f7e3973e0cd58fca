#pragma once

#include "components/shared/RollOverImageData.h"
#include "project/HyperLink.h"
#include "project/WebCompData.h"

// The image component of the older page format: its pictures, its link and whether it keeps
// its proportions. Reading a page turns it into a current image component.
class WebCompImageData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompImageData"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataImage"; }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataImage"); }
    XmlMapping *migrateComponent(double formatVersion) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    HyperLink &link() { return m_link; }
    RollOverImageData &rollOver() { return m_rollOver; }
    bool freezedRatio() const { return m_freezedRatio; }
    void setFreezedRatio(bool on) { m_freezedRatio = on; }
    bool hasNoImage() const { return !m_rollOver.image().isDefined(); }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    HyperLink m_link;
    RollOverImageData m_rollOver;
    bool m_freezedRatio = true;
    bool m_displayAsAnimGif = false;
};
