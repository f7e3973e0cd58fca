#pragma once

#include "components/legacy/SlideshowImageList.h"
#include "project/HyperLink.h"
#include "project/WebCompData.h"

// A slideshow of the oldest page format. Reading a page turns it into an older photo album
// holding its pictures, which converts in turn into a current photo album.
class WebCompSlideshowData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompSlideshowData"); }
    QString conversionClassName() const override { return QStringLiteral("WebCompPhotoAlbumData"); }
    // The pictures alone go over: link, display time and proportions are left behind.
    XmlMapping *migrateComponent(double formatVersion) override;

    SlideshowImageList &images() { return m_data; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    bool m_freezedRatio = true;
    HyperLink m_link;
    bool m_isDefault = true;
    SlideshowImageList m_data;
};
