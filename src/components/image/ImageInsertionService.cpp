#include "components/image/ImageInsertionService.h"

#include "components/image/AsyncImageInsertion.h"

QString ImageInsertionService::importImageFile(const QString &sourceFile,
                                               const QString &virtualFolder,
                                               const QString &imagesFolder,
                                               VirtualDirectory *imagesTree)
{
    AsyncImageInsertion importer(nullptr, QVector<InfoInsertion>(), imagesTree);
    InfoInsertion info;
    info.source = sourceFile;
    info.virtualFolder = virtualFolder;
    info.imagesFolder = imagesFolder;
    importer.importImage(info);
    return info.isImported() ? info.key : QString();
}

bool ImageInsertionService::registerImageCopy(VirtualDirectory *imagesTree,
                                              const QString &sourceFile,
                                              const QString &imagesFolder, const QString &key,
                                              const QString &virtualPath, QString *existingKey)
{
    InfoInsertion info;
    info.checksumFile = sourceFile;
    info.filePath = imagesFolder + key;
    info.imagesFolder = imagesFolder;
    if (AsyncImageInsertion::findDuplicate(imagesTree, info, virtualPath, false))
        return true;
    if (existingKey)
        *existingKey = info.duplicate ? info.key : QString();
    return false;
}

bool ImageInsertionService::confirmResize(QWidget *parent, const QStringList &imageFiles)
{
    return AsyncImageInsertion::confirmResize(parent, imageFiles);
}

bool ImageInsertionService::importImageFiles(QWidget *parent, const QStringList &imageFiles,
                                             const QString &virtualFolder,
                                             const QString &imagesFolder,
                                             VirtualDirectory *imagesTree, QStringList *keys)
{
    QVector<InfoInsertion> records;
    for (const QString &file : imageFiles) {
        InfoInsertion info;
        info.source = file;
        info.virtualFolder = virtualFolder;
        info.imagesFolder = imagesFolder;
        records.append(info);
    }
    AsyncImageInsertion importer(nullptr, records, imagesTree);
    const bool imported = importer.execute(parent);
    const QVector<InfoInsertion> inserted = importer.insertedImages();
    for (const InfoInsertion &info : inserted) {
        if (keys && info.isImported())
            keys->append(info.key);
    }
    return imported;
}

QString ImageInsertionService::webFileName(const QString &fileName)
{
    return AsyncImageInsertion::webFileName(fileName);
}
