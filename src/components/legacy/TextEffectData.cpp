/*
 * Maps the two animation flags to their XML keys.
 */
#include "components/legacy/TextEffectData.h"

void TextEffectData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("blinking"), m_blinking);
    xmlMap(ctx, QStringLiteral("marqueed"), m_marqueed);
}
