/*
 * Maps one image's caption and tooltip to XML, each under its own key.
 */
#include "components/legacy/LanguageDependantDataPhotoAlbumItem.h"

void LanguageDependantDataPhotoAlbumItem::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("description"), m_description);
    xmlMap(ctx, QStringLiteral("tooltip"), m_tooltip);
}
