#include "components/legacy/WebCompCounterData.h"

void WebCompCounterData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("counter_data"), m_counterData);
}
