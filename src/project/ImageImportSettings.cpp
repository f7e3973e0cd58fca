/*
 * Maps the image preferences to named XML values and supplies a fallback for the drag format.
 */
#include "project/ImageImportSettings.h"

QString ImageImportSettings::defaultFormatForImageDragging() const
{
    // The fallback is applied on reading only: an empty format passed to setImageDragging() stays
    // empty in the member.
    return m_defaultFormatForImageDragging.isEmpty() ? QStringLiteral("JPEG")
                                                     : m_defaultFormatForImageDragging;
}

void ImageImportSettings::setImageDragging(bool openDialog, const QString &format)
{
    m_openDialogWhenImageDragging = openDialog;
    m_defaultFormatForImageDragging = format;
}

void ImageImportSettings::xmlSerialize(XmlMappingContext *context)
{
    // These names are the stored form of the preferences; renaming one cuts off values saved under
    // it.
    xmlMap(context, QStringLiteral("default_quality"), m_defaultQuality);
    xmlMap(context, QStringLiteral("max_images_size_importation"), m_maxImportedImageSize);
    xmlMap(context, QStringLiteral("open_dialog_when_image_dragging"),
           m_openDialogWhenImageDragging);
    xmlMap(context, QStringLiteral("default_format_for_image_dragging"),
           m_defaultFormatForImageDragging);
}
