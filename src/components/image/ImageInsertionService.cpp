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
