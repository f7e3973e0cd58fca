/*
 * Copies the counter and maps its data to XML.
 */
#include "components/legacy/WebCompCounterData.h"

void WebCompCounterData::copyFrom(const XmlMapping &other)
{
    // A field added to this class must be copied here too, or copies will lack it.
    if (const auto *counter = copyCommonFieldsFrom<WebCompCounterData>(other))
        m_counterData = counter->m_counterData;
    else
        XmlMapping::copyFrom(other);
}

void WebCompCounterData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("counter_data"), m_counterData);
}
