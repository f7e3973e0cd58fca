#pragma once

#include "components/photoalbum/PhotoAlbumImage.h"

#include <QListWidgetItem>
#include <QString>

// One photo of an album in the inspector's list: its own copy of the photo, which the
// properties dialog edits and from which the sheet rebuilds the album, shown under the name the
// user sees in the site's image folders.
class PhotoAlbumImageListItem : public QListWidgetItem
{
public:
    // Appends the item to the list.
    PhotoAlbumImageListItem(QListWidget *list, const PhotoAlbumImage &image);

    // The photo's file name, its key in the site's image folder, as at construction.
    QString imageName() const { return m_imageName; }
    PhotoAlbumImage &image() { return m_image; }
    const PhotoAlbumImage &image() const { return m_image; }

private:
    QString m_imageName;
    PhotoAlbumImage m_image;
};
