/*
 * Holds one language's photo texts and carries them through copying, XML mapping and resource
 * operations. The texts stay in list order, and that position is their only link to a photo.
 * Access by position tolerates numbers outside the list, so callers need not compare it with the
 * photo count first.
 */
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"

#include "project/ResourceReferenceOperation.h"

void TlvxLanguageDataPhotoAlbum::copyFrom(const XmlMapping &other)
{
    const auto *language = dynamic_cast<const TlvxLanguageDataPhotoAlbum *>(&other);
    if (!language) {
        XmlMapping::copyFrom(other);
        return;
    }
    setLang(language->lang());
    m_items.items = language->m_items.items;
}

void TlvxLanguageDataPhotoAlbum::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("items"), m_items);
}

void TlvxLanguageDataPhotoAlbum::applyResourceOperation(ResourceReferenceOperation *op)
{
    const bool search = op->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE;
    for (int i = 0; i < m_items.items.size(); ++i) {
        // The work is done on a copy, so the position set for a search index stays out of the
        // stored item.
        PhotoAlbumImageLanguageData copy = m_items.items.at(i);
        if (search)
            copy.setIndex(i);
        copy.applyResourceOperation(search ? lang() : QString(), op);
    }
}

void TlvxLanguageDataPhotoAlbum::removeItem(int index)
{
    if (index >= 0 && index < m_items.items.size())
        m_items.items.removeAt(index);
}

PhotoAlbumImageLanguageData TlvxLanguageDataPhotoAlbum::item(int index) const
{
    return index >= 0 && index < m_items.items.size() ? m_items.items.at(index)
                                                      : PhotoAlbumImageLanguageData();
}
