/*
 * Judges by the suffix alone, ignoring case, whether a file counts as a picture, and instantiates
 * the import registry.
 */
#include "project/ImageImportService.h"

#include <QFileInfo>
#include <QImageReader>

template class FactoryRegistry<ImageImportService>;

bool ImageImportService::isPictureFileName(const QString &path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix);
}
