#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/ImageResourceReference.h"

#include <QStringList>

// The pictures of an oldest-format slideshow, in display order, and how long each shows.
class SlideshowImageList : public XmlMapping
{
public:
    int slideshowTime() const { return m_slideshowTime; }
    // A time of 0 or below is stored as 1.
    void setSlideshowTime(int seconds);
    int count() const { return int(m_images.items.size()); }
    void append(const ImageResourceReference &image) { m_images.items.append(image); }
    // The key of the picture at index; empty outside the list.
    QString imageName(int index) const;
    QStringList imageNames() const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<ImageResourceReference> m_images;
    int m_slideshowTime = 3;
};
