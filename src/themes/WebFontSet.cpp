/*
 * Maps the font provider and its chosen families to named XML fields.
 */
#include "themes/WebFontSet.h"

void WebFontSet::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("font_provider"), m_fontProvider);
    xmlMap(ctx, QStringLiteral("families"), m_families);
}
