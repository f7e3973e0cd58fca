/*
 * Maps an older photo album to XML and converts it into a current one with its images, settings
 * and captions per language. It is also a halfway stage: an oldest component fills a temporary
 * album, starting with adoptOldest, and then calls migrateComponent on it.
 */
#include "components/legacy/WebCompPhotoAlbumData.h"

#include "components/legacy/LanguageDependantDataPhotoAlbum.h"
#include "components/legacy/OlderComponentConversion.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"

// The photo mode, the image number flag and the image name flag are kept in the stored form only;
// migrateComponent does not carry them over.
void WebCompPhotoAlbumData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("img_collection"), m_imgCollection);
    xmlMap(ctx, QStringLiteral("album_photo_mode"), m_albumPhotoMode);
    xmlMap(ctx, QStringLiteral("images_max_resolution"), m_imagesMaxResolution);
    xmlMap(ctx, QStringLiteral("custom_image_compression"), m_customImageCompression);
    xmlMap(ctx, QStringLiteral("random_diaporama_startup"), m_randomDiaporamaStartup);
    xmlMap(ctx, QStringLiteral("b_add_img_number_to_comments"), m_addImageNumberToComments);
    xmlMap(ctx, QStringLiteral("b_fill_img_name_to_comments"), m_fillImageNameToComments);
}

// Call this before adding images or captions, as WebCompGalleryData does, so that the base data
// copied here cannot replace what was added.
void WebCompPhotoAlbumData::adoptOldest(const WebCompData &oldest, int albumPhotoMode)
{
    copyBaseData(oldest);
    setPage(oldest.page());
    m_albumPhotoMode = albumPhotoMode;
}

XmlMapping *WebCompPhotoAlbumData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    auto *album = Conversion::create<TlvxDataPhotoAlbum>(
        *this, formatVersion, conversionClassName(),
        Conversion::RatioFromSize | Conversion::BorderCompensation | Conversion::Background);
    if (!album)
        return nullptr;
    album->imageList() = m_imgCollection;
    album->setImagesMaxResolution(m_imagesMaxResolution);
    album->setCustomImageCompression(m_customImageCompression);
    album->design().setRandomDiaporamaStartup(m_randomDiaporamaStartup);
    for (const LanguageDependantData *data : languageDataList().items()) {
        const auto *older = dynamic_cast<const LanguageDependantDataPhotoAlbum *>(data);
        // This must be asked before languageData() is called, because that call may create the
        // item and the lookup would then find it.
        const bool made = older && !album->findLanguageData(older->lang());
        TlvxLanguageDataPhotoAlbum *texts = older ? album->languageData(older->lang()) : nullptr;
        if (!texts)
            continue;
        // A language's new item starts from another's captions: the older ones replace them.
        if (made)
            texts->clearItems();
        // Captions are appended in their stored order. For a language that was just made, three
        // older captions give exactly three items; for one the album already had, they follow the
        // items present.
        for (const LanguageDependantDataPhotoAlbumItem &caption : older->items()) {
            PhotoAlbumImageLanguageData item;
            item.setDescription(caption.description());
            item.setTooltip(caption.tooltip());
            texts->addItem(item);
        }
    }
    return album;
}
