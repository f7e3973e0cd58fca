/*
 * Ties the counter's two fields to their names in the XML.
 */
#include "components/legacy/CounterData.h"

void CounterData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("aspect_code"), m_aspectCode);
    // Correcting the spelling of this key would lose heights stored under it.
    xmlMap(ctx, QStringLiteral("original_heigth"), m_height);
}
