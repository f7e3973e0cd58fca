#pragma once

#include "components/photoalbum/PhotoAlbumImageList.h"
#include "project/WebCompData.h"

// The photo album of the older page format: its images, a few settings and the captions per
// language. Reading a page turns it into a current photo album.
class WebCompPhotoAlbumData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompPhotoAlbumData"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataPhotoAlbum"; }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataPhotoAlbum"); }
    XmlMapping *migrateComponent(double formatVersion) override;

    PhotoAlbumImageList &imageList() { return m_imgCollection; }
    // Takes the base fields and the page of an oldest component that becomes this album.
    void adoptOldest(const WebCompData &oldest, int albumPhotoMode);
    int imagesMaxResolution() const { return m_imagesMaxResolution; }
    int customImageCompression() const { return m_customImageCompression; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    PhotoAlbumImageList m_imgCollection;
    int m_albumPhotoMode = 0;
    int m_imagesMaxResolution = 600;
    int m_customImageCompression = -1;
    bool m_randomDiaporamaStartup = false;
    bool m_addImageNumberToComments = false;
    bool m_fillImageNameToComments = false;
};
