/*
 * Keeps an album's photos in display order and runs work over the whole list: resource passes,
 * library size lookups and the queuing of each photo's copies. Photos are recognised by image
 * name, while sizes are matched to them by position, so a list from librarySizes() fits only as
 * long as no photo is added, moved or removed.
 */
#include "components/photoalbum/PhotoAlbumImageList.h"

#include "components/photoalbum/PhotoAlbumImageSizes.h"
#include "core/util/FileSystemUtil.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ImagePublishOptions.h"
#include "project/PageHTMLGenerationContext.h"

#include <QCoreApplication>

QStringList PhotoAlbumImageList::imageNames() const
{
    QStringList names;
    names.reserve(count());
    for (const PhotoAlbumImage &image : m_images.items)
        names.append(image.imgName());
    return names;
}

bool PhotoAlbumImageList::contains(const QString &name) const
{
    for (const PhotoAlbumImage &image : m_images.items) {
        if (image.imgName() == name)
            return true;
    }
    return false;
}

bool PhotoAlbumImageList::addImage(const QString &name)
{
    // The check for a duplicate is made here and not in append(), which takes a photo as it is.
    if (contains(name))
        return false;
    PhotoAlbumImage image;
    image.setImgName(name);
    m_images.items.append(image);
    return true;
}

void PhotoAlbumImageList::applyResourceOperation(ResourceReferenceOperation *op,
                                                 const TlvxDataPhotoAlbum *album)
{
    for (int i = 0; i < m_images.items.size(); ++i) {
        PhotoAlbumImage &image = m_images.items[i];
        // Positions are renewed on every pass, so they follow the removals and moves made since
        // the last one.
        image.setPosition(i);
        image.applyResourceOperation(op, album);
    }
}

QList<QSize> PhotoAlbumImageList::librarySizes(const WebProject *project) const
{
    QList<QSize> sizes;
    sizes.reserve(count());
    for (const PhotoAlbumImage &image : m_images.items)
        sizes.append(PhotoAlbumImageSizes::librarySize(project, image.imgName()));
    return sizes;
}

void PhotoAlbumImageList::publishImages(PageHTMLGenerationContext *ctx,
                                        const QList<QSize> &sizes) const
{
    GenerationServices *generation = ctx ? ctx->generator() : nullptr;
    if (!generation)
        return;
    for (int i = 0; i < count(); ++i) {
        const PhotoAlbumImage &image = m_images.items.at(i);
        // The album's definition leaves out a photo that cannot be read: no copy of it is built,
        // and the user is told once a pass.
        const QSize size = sizes.value(i, QSize(-1, -1));
        // A list of sizes shorter than the photos gives -1 x -1 here, which counts as unreadable.
        // A photo without a usable name is not reported; its copies still have to pass the name
        // check below.
        if (image.hasUsableName() && (size.width() <= 0 || size.height() <= 0)) {
            const QString text
                = QCoreApplication::translate("PhotoAlbumImageList",
                                              "The photo %1 of an album cannot be read; the "
                                              "album is published without it.")
                      .arg(image.imgName());
            // Without a global context nothing remembers earlier reports, so the message is
            // emitted each time.
            if (!ctx->global() || ctx->global()->isFirstReport(text))
                generation->emitConsoleInformations(text);
            continue;
        }
        for (const ImageResourceReferenceV2 *reference :
             {&image.bigImage(), &image.thumbnail(), &image.slideshowImage()}) {
            // Keys come from page files: only a plain name of the library folder is published.
            if (FileSystemUtil::isBareName(reference->ref()))
                generation->publishImage(ctx, reference, ImagePublishOptions());
        }
    }
}

void PhotoAlbumImageList::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("images"), m_images);
}
