#pragma once

#include "components/legacy/CounterData.h"
#include "project/WebCompData.h"

// The visit counter of the older page format. The current format has no counter: reading a page
// drops it, and it writes nothing into a page.
class WebCompCounterData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompCounterData"); }
    XmlMapping *migrateComponent(double) override { return nullptr; }
    // Field by field, as every older component.
    void copyFrom(const XmlMapping &other) override;
    void writeHtml(PageHTMLGenerationContext *) override {}

    CounterData &counterData() { return m_counterData; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    CounterData m_counterData;
};
