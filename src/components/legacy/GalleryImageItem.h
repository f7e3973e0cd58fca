#pragma once

#include "components/legacy/GalleryItemComment.h"
#include "project/ImageResourceReference.h"

#include <QMap>

// One picture of an oldest-format gallery: its thumbnail and big picture, and the description
// that languages without an edited comment show.
class GalleryImageItem : public XmlMapping
{
public:
    const ImageResourceReference &thumbnailImage() const { return m_thumbnailImage; }
    void setThumbnailImage(const ImageResourceReference &image) { m_thumbnailImage = image; }
    const ImageResourceReference &bigImage() const { return m_bigImage; }
    void setBigImage(const ImageResourceReference &image) { m_bigImage = image; }
    QString defaultDescription() const { return m_defaultDescription; }
    void setDefaultDescription(const QString &text) { m_defaultDescription = text; }
    bool isLongDescriptionEnabled() const { return m_enableLongDesc; }
    void setLongDescriptionEnabled(bool on) { m_enableLongDesc = on; }

    // The comment held for the language ("_" stands for the empty code), a new one when none
    // is; a comment never edited shows the default description.
    GalleryItemComment comment(const QString &code) const;
    void setComment(const QString &code, const GalleryItemComment &comment);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    ImageResourceReference m_thumbnailImage;
    ImageResourceReference m_bigImage;
    QString m_defaultDescription;
    QMap<QString, GalleryItemComment> m_comments;
    bool m_enableLongDesc = true;
};
