#include "components/legacy/WebCompGalleryData.h"

#include "components/legacy/ImageGalleryLanguageDependantData.h"
#include "components/legacy/LanguageDependantDataPhotoAlbum.h"
#include "components/legacy/OlderComponentConversion.h"
#include "components/legacy/WebCompPhotoAlbumData.h"

#include <QSet>

namespace {

// The description, a line feed when both are given, and the comment.
QString captionText(const GalleryItemComment &comment)
{
    QString text = comment.description();
    if (!comment.comment().isEmpty() && !comment.description().isEmpty())
        text += QLatin1Char('\n');
    return text + comment.comment();
}

} // namespace

void WebCompGalleryData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("images"), m_images);
}

XmlMapping *WebCompGalleryData::migrateComponent(double)
{
    WebCompPhotoAlbumData album;
    album.adoptOldest(*this, 0);
    // Pictures sharing a big picture make one album image: the captions of the later ones are
    // left out, so that each caption stays with its picture.
    QSet<int> repeated;
    for (int i = 0; i < m_images.items.size(); ++i) {
        if (!album.imageList().addImage(m_images.items.at(i).bigImage().ref()))
            repeated.insert(i);
    }
    for (const LanguageDependantData *data : languageDataList().items()) {
        const auto *comments = dynamic_cast<const ImageGalleryLanguageDependantData *>(data);
        auto *captions
            = comments ? dynamic_cast<LanguageDependantDataPhotoAlbum *>(
                  album.pageLanguageData(comments->lang(), true, album.languageDataClassName()))
                       : nullptr;
        if (!captions)
            continue;
        for (int i = 0; i < comments->items().size(); ++i) {
            if (repeated.contains(i))
                continue;
            LanguageDependantDataPhotoAlbumItem caption;
            caption.setDescription(captionText(comments->items().at(i)));
            captions->appendItem(caption);
        }
    }
    return album.migrateComponent(OlderComponentConversion::formatVersion);
}
