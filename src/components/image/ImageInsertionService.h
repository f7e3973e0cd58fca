#pragma once

#include "project/ImageImportService.h"

// The site model's way to the picture import: one picture file at a time, or the duplicate
// test of a file before the model copies it, both on the calling thread.
class ImageInsertionService : public ImageImportService
{
public:
    QString importImageFile(const QString &sourceFile, const QString &virtualFolder,
                            const QString &imagesFolder, VirtualDirectory *imagesTree) override;
    bool registerImageCopy(VirtualDirectory *imagesTree, const QString &sourceFile,
                           const QString &imagesFolder, const QString &key,
                           const QString &virtualPath, QString *existingKey) override;
};
