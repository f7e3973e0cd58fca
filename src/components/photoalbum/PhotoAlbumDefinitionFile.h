#pragma once

#include "project/DefinitionFileResource.h"

#include <QList>
#include <QSize>

class TlvxDataPhotoAlbum;

// The script file that tells an album's gallery its settings and photos, one per language, in
// the album folder: the gallery configuration, then per photo its published name, the ids of its
// thumbnail and large image, its displayed size, its texts and its link. Photos whose library
// file cannot be read are left out.
class PhotoAlbumDefinitionFile : public DefinitionFileResource
{
public:
    PhotoAlbumDefinitionFile();

    using DefinitionFileResource::writeContent;
    void writeContent(HTMLElementTemplateContext *ctx, QIODevice *file,
                      TlvxDataGeneric *owner) override;
    // The text written for the album in the context's language.
    static QString content(HTMLElementTemplateContext *ctx, const TlvxDataGeneric *owner);
    // The same for an album whose photos' library sizes are known, in display order.
    static QString content(HTMLElementTemplateContext *ctx, const TlvxDataPhotoAlbum *album,
                           const QList<QSize> &sizes);
};
