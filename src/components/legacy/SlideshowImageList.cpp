/*
 * Keeps the slideshow's picture references and display time, hands out the references' keys singly
 * or as a list, and maps both fields to XML.
 */
#include "components/legacy/SlideshowImageList.h"

void SlideshowImageList::setSlideshowTime(int seconds)
{
    m_slideshowTime = seconds > 0 ? seconds : 1;
}

QString SlideshowImageList::imageName(int index) const
{
    // With three pictures, indexes -1 and 3 both give an empty string and never reach at().
    return index >= 0 && index < count() ? m_images.items.at(index).ref() : QString();
}

QStringList SlideshowImageList::imageNames() const
{
    QStringList names;
    for (const ImageResourceReference &image : m_images.items)
        names.append(image.ref());
    return names;
}

void SlideshowImageList::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("images"), m_images);
    xmlMap(ctx, QStringLiteral("slideshow_time"), m_slideshowTime);
}
