#pragma once

#include "components/photoalbum/PhotoAlbumImage.h"
#include "core/xml/XmlMappingVector.h"

#include <QList>
#include <QSize>
#include <QStringList>

class PageHTMLGenerationContext;
class TlvxDataPhotoAlbum;
class WebProject;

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
    // Each photo's size in the project's image library, in display order: an album written
    // looks each of its pictures up once for its definition and its copies.
    QList<QSize> librarySizes(const WebProject *project) const;
    // Queues each photo's large, thumbnail and slideshow copy with the page's generation; sizes
    // are the photos' library sizes.
    void publishImages(PageHTMLGenerationContext *ctx, const QList<QSize> &sizes) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<PhotoAlbumImage> m_images;
};
