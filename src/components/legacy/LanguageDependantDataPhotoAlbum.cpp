/*
 * Maps the album's caption list to XML after the base class's keys.
 */
#include "components/legacy/LanguageDependantDataPhotoAlbum.h"

void LanguageDependantDataPhotoAlbum::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("items"), m_items);
}
