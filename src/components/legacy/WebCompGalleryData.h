#pragma once

#include "components/legacy/GalleryImageItem.h"
#include "core/xml/XmlMappingVector.h"
#include "project/WebCompData.h"

// An image gallery of the oldest page format. Reading a page turns it into an older photo album
// holding its big pictures and, per language, one caption per picture, which converts in turn
// into a current photo album.
class WebCompGalleryData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompGalleryData"); }
    const char *languageDataClassName() const override
    {
        return "ImageGalleryLanguageDependantData";
    }
    QString conversionClassName() const override { return QStringLiteral("WebCompPhotoAlbumData"); }
    XmlMapping *migrateComponent(double formatVersion) override;

    QVector<GalleryImageItem> &images() { return m_images.items; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<GalleryImageItem> m_images;
};
