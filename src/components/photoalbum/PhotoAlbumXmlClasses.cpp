/*
 * Registers the album and its language item for XML mapping, the latter under the same name that
 * languageData() passes on.
 */
#include "components/photoalbum/PhotoAlbumXmlClasses.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "core/xml/XmlMappingRegistration.h"

void registerPhotoAlbumXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataPhotoAlbum>(QStringLiteral("TlvxDataPhotoAlbum"));
    XmlMappingRegistration::add<TlvxLanguageDataPhotoAlbum>(
        QStringLiteral("TlvxLanguageDataPhotoAlbum"));
}
