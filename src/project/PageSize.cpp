/*
 * Maps a page's size and centring to named XML values.
 */
#include "project/PageSize.h"

void PageSize::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("size"), m_size);
    xmlMap(ctx, QStringLiteral("centered"), m_centered);
}
