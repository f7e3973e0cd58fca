#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// The user's preferences for images brought into a site: the largest size kept, the JPEG
// quality, and what happens when an image file is dragged onto a page.
class ImageImportSettings : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    int maxImportedImageSize() const { return m_maxImportedImageSize; }
    void setMaxImportedImageSize(int size) { m_maxImportedImageSize = size; }
    int defaultQuality() const { return m_defaultQuality; }
    void setDefaultQuality(int quality) { m_defaultQuality = quality; }
    bool openDialogWhenImageDragging() const { return m_openDialogWhenImageDragging; }
    // "JPEG" while no format is stored.
    QString defaultFormatForImageDragging() const;
    void setImageDragging(bool openDialog, const QString &format);

private:
    int m_maxImportedImageSize = 1024;
    int m_defaultQuality = 80;
    bool m_openDialogWhenImageDragging = false;
    QString m_defaultFormatForImageDragging = QStringLiteral("JPEG");
};
