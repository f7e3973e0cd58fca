#pragma once

#include "components/photoalbum/PhotoAlbumImageLanguageData.h"
#include "core/xml/XmlMappingVector.h"
#include "project/TlvxLanguageDataGeneric.h"

#include <QList>

// One language's texts of an album's photos: item i belongs to the photo at position i of the
// album's list. The editor rebuilds the items when the list changes; readers take empty texts
// for a photo without item and ignore items beyond the photos.
class TlvxLanguageDataPhotoAlbum : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataPhotoAlbum"); }
    void copyFrom(const XmlMapping &other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    QList<PhotoAlbumImageLanguageData> items() const { return m_items.items; }
    int itemCount() const { return int(m_items.items.size()); }
    // The texts of the photo at position index; empty texts past the end.
    PhotoAlbumImageLanguageData item(int index) const;
    void addItem(const PhotoAlbumImageLanguageData &item) { m_items.items.append(item); }
    void clearItems() { m_items.items.clear(); }
    // Drops the texts of the photo at position index, when it has any.
    void removeItem(int index);

private:
    XmlMappingVector<PhotoAlbumImageLanguageData> m_items;
};
