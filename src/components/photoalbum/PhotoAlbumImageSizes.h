#pragma once

#include <QSize>
#include <QString>

class WebProject;

// The pixel sizes of the library photos, read from their headers once per file version: an album
// of hundreds of photos is written in every language of the site, and its thumbnails are cropped
// from the same sizes. Several generation threads may ask at once.
namespace PhotoAlbumImageSizes {

// The size of the library file named by key in the project's image library; -1 × -1 when the
// key names no file directly inside that folder, a size not above zero when the file cannot be
// decoded.
QSize librarySize(const WebProject *project, const QString &key);

} // namespace PhotoAlbumImageSizes
