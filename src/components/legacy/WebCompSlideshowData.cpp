/*
 * Maps a slideshow's fields to the page file and converts it through a temporary photo album,
 * whose own conversion makes the component returned.
 */
#include "components/legacy/WebCompSlideshowData.h"

#include "components/legacy/OlderComponentConversion.h"
#include "components/legacy/WebCompPhotoAlbumData.h"

void WebCompSlideshowData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("link"), m_link);
    xmlMap(ctx, QStringLiteral("data"), m_data);
    xmlMap(ctx, QStringLiteral("freezed_ratio"), m_freezedRatio);
    xmlMap(ctx, QStringLiteral("is_default"), m_isDefault);
}

XmlMapping *WebCompSlideshowData::migrateComponent(double)
{
    WebCompPhotoAlbumData album;
    album.adoptOldest(*this, 1);
    // Pictures are added in list order, after the album has taken the base data.
    for (const QString &name : m_data.imageNames())
        album.imageList().addImage(name);
    return album.migrateComponent(OlderComponentConversion::formatVersion);
}
