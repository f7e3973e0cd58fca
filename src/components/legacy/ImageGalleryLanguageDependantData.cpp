/*
 * Stores a language's comments as a list after the base class's keys and grows that list on
 * demand.
 */
#include "components/legacy/ImageGalleryLanguageDependantData.h"

void ImageGalleryLanguageDependantData::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("items"), m_items);
}

GalleryItemComment &ImageGalleryLanguageDependantData::itemAt(int index)
{
    // With 2 comments and index 4, three are appended. The index must not be negative, and the
    // returned reference holds only until the list next changes size.
    while (m_items.items.size() <= index)
        m_items.items.append(GalleryItemComment());
    return m_items.items[index];
}
