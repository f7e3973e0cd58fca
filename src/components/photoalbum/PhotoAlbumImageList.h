#pragma once

#include "components/photoalbum/PhotoAlbumImage.h"
#include "core/xml/XmlMappingVector.h"

#include <QList>
#include <QStringList>

class PageHTMLGenerationContext;
class TlvxDataPhotoAlbum;

// An album's photos in display order.
class PhotoAlbumImageList : public XmlMapping
{
public:
    int count() const { return int(m_images.items.size()); }
    PhotoAlbumImage &at(int index) { return m_images.items[index]; }
    const PhotoAlbumImage &at(int index) const { return m_images.items.at(index); }
    QStringList imageNames() const;
    bool contains(const QString &name) const;
    void clear() { m_images.items.clear(); }
    void append(const PhotoAlbumImage &image) { m_images.items.append(image); }
    void removeAt(int index) { m_images.items.removeAt(index); }
    // A new photo for the key; false, changing nothing, when a photo has it already.
    bool addImage(const QString &name);
    QList<PhotoAlbumImage> images() const { return m_images.items; }

    // Numbers the photos and hands the operation to each.
    void applyResourceOperation(ResourceReferenceOperation *op, const TlvxDataPhotoAlbum *album);
    // Queues each photo's large, thumbnail and slideshow copy with the page's generation.
    void publishImages(PageHTMLGenerationContext *ctx) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<PhotoAlbumImage> m_images;
};
