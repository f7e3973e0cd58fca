/*
 * Maps the five shared lightbox settings to XML; the keys mix camel case and underscores and must
 * stay as they are stored.
 */
#include "project/FancyBoxSettings.h"

void FancyBoxSettings::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("sizemax_images"), m_sizemaxImages);
    xmlMap(ctx, QStringLiteral("transitionIn"), m_transitionIn);
    xmlMap(ctx, QStringLiteral("transitionOut"), m_transitionOut);
    xmlMap(ctx, QStringLiteral("title_position"), m_titlePosition);
    xmlMap(ctx, QStringLiteral("cyclic_mode"), m_cyclicMode);
}
