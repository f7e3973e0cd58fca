#pragma once

#include "components/photoalbum/PhotoAlbumConfig.h"
#include "components/photoalbum/PhotoAlbumDefinitionFile.h"
#include "components/photoalbum/PhotoAlbumDesign.h"
#include "components/photoalbum/PhotoAlbumImageList.h"
#include "components/photoalbum/PhotoAlbumOutputState.h"
#include "project/TlvxDataGeneric.h"

#include <QRect>
#include <QString>

class TlvxLanguageDataPhotoAlbum;

// The data of a photo album: its photos (or an album of an outside photo service), the thumbnail
// layouts of the gallery and of its full-page list, the gallery design, the size and quality of
// the published photos and the record of its definition file. Its published files lie in a
// folder of its own named after its page and id.
class TlvxDataPhotoAlbum : public TlvxDataGeneric
{
public:
    static inline const QString flickrSource = QStringLiteral("flickr");

    TlvxDataPhotoAlbum();

    QString className() const override { return QStringLiteral("TlvxDataPhotoAlbum"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void renewIdentity() override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool hasBackground() const override { return true; }
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;
    // What the definition file reads of the photos themselves: each one's size in the library,
    // sizes holding them in display order.
    QString definitionSources(const QList<QSize> &sizes) const;

    // The item of the language, created when missing.
    TlvxLanguageDataPhotoAlbum *languageData(const QString &code);
    // The item of the language as stored, null when missing: the publisher's thread reads it
    // without adding one.
    const TlvxLanguageDataPhotoAlbum *findLanguageData(const QString &code) const;

    // "vq_" + page name ("_p" for ".wpml", "_t" for ".wtml") + "/pa_" + id + "/".
    QString albumFolder() const;
    int thumbnailSize() const { return m_config.thumbnailSize(); }
    PhotoAlbumOutputState thumbnailGrid(const QRect &rect) const;
    // The photo's published base name: with the JPEG option, any suffix but "jpg" becomes "jpg".
    QString publishedImageName(const QString &name) const;
    // The published base name of every photo of the list, by library key: that of
    // publishedImageName() unless another photo has it, else one of its own.
    QHash<QString, QString> publishedImageNames() const;
    // Recomputes the copies of every photo with one naming of the whole list; the library files
    // are looked up in project (the current project when null).
    void updateImageReferences(const WebProject *project = nullptr);
    // The album's own JPEG quality, else the program's default.
    int imageQuality() const;
    // Has the definition file written again at the next publication, in the album's own folder.
    void updateDefinitionReference();
    // The gallery's settings as three JSON members without the enclosing braces.
    QString galleryConfigJson() const;
    bool usesOwnImages() const { return m_gallerySourceKey.isEmpty(); }

    PhotoAlbumImageList &imageList() { return m_imgCollection; }
    const PhotoAlbumImageList &imageList() const { return m_imgCollection; }
    PhotoAlbumConfig &config() { return m_config; }
    const PhotoAlbumConfig &config() const { return m_config; }
    PhotoAlbumConfig &fullPageConfig() { return m_configFullpage; }
    const PhotoAlbumConfig &fullPageConfig() const { return m_configFullpage; }
    PhotoAlbumDesign &design() { return m_design; }
    const PhotoAlbumDesign &design() const { return m_design; }
    PhotoAlbumDefinitionFile &definitionFile() { return m_xmlDefinition; }
    const PhotoAlbumDefinitionFile &definitionFile() const { return m_xmlDefinition; }
    int imagesMaxResolution() const { return m_imagesMaxResolution; }
    void setImagesMaxResolution(int pixels) { m_imagesMaxResolution = pixels; }
    bool optimImagesWithJpeg() const { return m_optimImagesWithJpeg; }
    void setOptimImagesWithJpeg(bool on) { m_optimImagesWithJpeg = on; }
    int defaultDiaporamaTime() const { return m_defaultDiaporamaTime; }
    void setDefaultDiaporamaTime(int seconds) { m_defaultDiaporamaTime = seconds; }
    bool hasFullscreenThumbnailMode() const { return m_hasFullscreenThumbnailMode; }
    void setHasFullscreenThumbnailMode(bool on) { m_hasFullscreenThumbnailMode = on; }
    int customImageCompression() const { return m_customImageCompression; }
    void setCustomImageCompression(int quality) { m_customImageCompression = quality; }
    int uiThumbnailSize() const { return m_uiThumbnailSize; }
    void setUiThumbnailSize(int size) { m_uiThumbnailSize = size; }
    QString gallerySourceKey() const { return m_gallerySourceKey; }
    void setGallerySourceKey(const QString &key) { m_gallerySourceKey = key; }
    QString galleryThirdPartyUserId() const { return m_galleryThirdPartyUserId; }
    void setGalleryThirdPartyUserId(const QString &id) { m_galleryThirdPartyUserId = id; }
    QString galleryThirdPartyAlbumId() const { return m_galleryThirdPartyAlbumId; }
    void setGalleryThirdPartyAlbumId(const QString &id) { m_galleryThirdPartyAlbumId = id; }

    // The fields themselves, for the inspector's bindings.
    QString &gallerySourceKeyField() { return m_gallerySourceKey; }
    QString &galleryThirdPartyUserIdField() { return m_galleryThirdPartyUserId; }
    QString &galleryThirdPartyAlbumIdField() { return m_galleryThirdPartyAlbumId; }
    int &imagesMaxResolutionField() { return m_imagesMaxResolution; }
    bool &optimImagesWithJpegField() { return m_optimImagesWithJpeg; }
    bool &hasFullscreenThumbnailModeField() { return m_hasFullscreenThumbnailMode; }
    int &customImageCompressionField() { return m_customImageCompression; }
    int &defaultDiaporamaTimeField() { return m_defaultDiaporamaTime; }

private:
    void readOlderSettings(XmlMappingContext *ctx);
    // Takes the photos of a picture that leaves the library out of the album, with their texts.
    void removePhotos(const QString &key, ResourceReferenceOperation *op);

    PhotoAlbumImageList m_imgCollection;
    PhotoAlbumConfig m_config;
    PhotoAlbumConfig m_configFullpage;
    int m_imagesMaxResolution = 800;
    bool m_optimImagesWithJpeg = false;
    int m_defaultDiaporamaTime = 3;
    bool m_hasFullscreenThumbnailMode = false;
    int m_customImageCompression = -1;
    int m_uiThumbnailSize = 0;
    PhotoAlbumDesign m_design;
    PhotoAlbumDefinitionFile m_xmlDefinition;
    QString m_gallerySourceKey = QLatin1String("");
    QString m_galleryThirdPartyUserId;
    QString m_galleryThirdPartyAlbumId;
};
