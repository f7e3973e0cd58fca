#pragma once

#include "components/photoalbum/PhotoAlbumImageLanguageData.h"
#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"
#include "project/ImageResourceReferenceV2.h"

#include <QMap>
#include <QRectF>
#include <QString>

class ResourceReferenceOperation;
class TlvxDataPhotoAlbum;
class WebProject;

// One photo of an album: its key in the site's image library, the three copies published for it
// (thumbnail "th_", large image "big_", slideshow image "sl_", each made or not as the album's
// gallery type needs), the link a click follows and whether its tooltip is its own. The texts
// per language and the position in the list live only in memory: the album keeps the stored
// texts in its language items.
class PhotoAlbumImage : public XmlMapping
{
public:
    static inline const QString thumbnailPrefix = QStringLiteral("th_");
    static inline const QString bigPrefix = QStringLiteral("big_");
    static inline const QString slideshowPrefix = QStringLiteral("sl_");

    QString imgName() const { return m_imgName; }
    void setImgName(const QString &name) { m_imgName = name; }
    // Only a plain file name of the library folder is used: a key from a page file that names a
    // path gets no published copies.
    bool hasUsableName() const;

    ImageResourceReferenceV2 &bigImage() { return m_bigImg; }
    const ImageResourceReferenceV2 &bigImage() const { return m_bigImg; }
    ImageResourceReferenceV2 &thumbnail() { return m_thImg; }
    const ImageResourceReferenceV2 &thumbnail() const { return m_thImg; }
    ImageResourceReferenceV2 &slideshowImage() { return m_slImg; }
    const ImageResourceReferenceV2 &slideshowImage() const { return m_slImg; }
    HyperLink &link() { return m_imgLink; }
    const HyperLink &link() const { return m_imgLink; }
    bool hasCustomTooltip() const { return m_hasCustomTooltip; }
    void setHasCustomTooltip(bool on) { m_hasCustomTooltip = on; }
    // The field itself, for the editor's bindings.
    bool &hasCustomTooltipField() { return m_hasCustomTooltip; }
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }

    // The texts of a language ("" and "#" are the same code); empty texts when it has none.
    PhotoAlbumImageLanguageData languageData(const QString &code) const;
    void setLanguageData(const QString &code, const PhotoAlbumImageLanguageData &texts);

    int thumbnailRotation() const { return m_thImg.transformation().rotation(); }
    QRectF thumbnailCrop() const { return m_thImg.transformation().crop(); }
    void setThumbnailCrop(const QRectF &crop);
    // Turns the photo counter-clockwise by delta degrees (clockwise for a negative delta); the
    // crops are emptied, so the next update centres a new thumbnail square.
    void rotate(int delta);

    // Computes which copies the album makes, and their names, sizes, crops and quality. folder
    // is the album folder ending in "/", published the photo's published base name in the album
    // (TlvxDataPhotoAlbum::publishedImageNames()); the library file is looked up in project (the
    // current project when null) only while the thumbnail has no crop.
    void updateReferences(const QString &folder, const TlvxDataPhotoAlbum *album,
                          const QString &published, const WebProject *project = nullptr);
    // The published base name the made copies carry in that folder; empty when none is made.
    QString publishedBaseName(const QString &folder) const;
    void applyResourceOperation(ResourceReferenceOperation *op, const TlvxDataPhotoAlbum *album);

    void xmlSerialize(XmlMappingContext *ctx) override;

    // The crop of a centred square of an image of that size, in whole percent; the whole image
    // for a size that is not above zero.
    static QRectF centredSquareCrop(const QSize &size);

private:
    void recordGlyphs(ResourceReferenceOperation *op, const TlvxDataPhotoAlbum *album) const;
    void recordSearchName(ResourceReferenceOperation *op, const TlvxDataPhotoAlbum *album) const;
    void readOlderThumbnail(XmlMappingContext *ctx);

    QString m_imgName;
    ImageResourceReferenceV2 m_bigImg;
    ImageResourceReferenceV2 m_thImg;
    ImageResourceReferenceV2 m_slImg;
    bool m_hasCustomTooltip = false;
    HyperLink m_imgLink;
    QMap<QString, PhotoAlbumImageLanguageData> m_texts;
    int m_position = 0;
};
