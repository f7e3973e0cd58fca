#pragma once

#include "project/ImageImportService.h"

// The way of the site model and of the resource views to the picture import: one picture file
// at a time or the duplicate test of a file before it is copied, both on the calling thread, or
// several files behind a progress box.
class ImageInsertionService : public ImageImportService
{
public:
    QString importImageFile(const QString &sourceFile, const QString &virtualFolder,
                            const QString &imagesFolder, VirtualDirectory *imagesTree) override;
    bool registerImageCopy(VirtualDirectory *imagesTree, const QString &sourceFile,
                           const QString &imagesFolder, const QString &key,
                           const QString &virtualPath, QString *existingKey) override;
    bool confirmResize(QWidget *parent, const QStringList &imageFiles) override;
    bool importImageFiles(QWidget *parent, const QStringList &imageFiles,
                          const QString &virtualFolder, const QString &imagesFolder,
                          VirtualDirectory *imagesTree, QStringList *keys) override;
    QString webFileName(const QString &fileName) override;
};
