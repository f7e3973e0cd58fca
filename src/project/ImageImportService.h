#pragma once

#include "core/util/FactoryRegistry.h"

#include <QString>
#include <QStringList>

class QWidget;
class VirtualDirectory;

// The import of pictures into a site's image library, which the image area provides: the site
// model reaches it through ImageImportRegistry under registryName. With nothing registered the
// model copies image files without recognising the ones the site already holds.
class ImageImportService
{
public:
    static inline const QString registryName = QStringLiteral("image import");

    virtual ~ImageImportService() = default;

    // Imports one picture file into imagesFolder (with its trailing "/") and the images tree
    // under virtualFolder; returns the key it is stored under, or of the identical picture the
    // site already holds; empty when nothing was imported.
    virtual QString importImageFile(const QString &sourceFile, const QString &virtualFolder,
                                    const QString &imagesFolder, VirtualDirectory *imagesTree)
        = 0;

    // Before sourceFile is copied to imagesFolder + key: when the site already holds the same
    // picture, existingKey gets its key and the result is false; otherwise the picture is
    // entered into the tree at virtualPath under key and the result is true. False with an empty
    // existingKey when sourceFile cannot be read.
    virtual bool registerImageCopy(VirtualDirectory *imagesTree, const QString &sourceFile,
                                   const QString &imagesFolder, const QString &key,
                                   const QString &virtualPath, QString *existingKey)
        = 0;

    // Whether pictures larger than the maximum size setting may be imported scaled down; asks
    // the user over parent when one of imageFiles is. False when the user declines.
    virtual bool confirmResize(QWidget *parent, const QStringList &imageFiles) = 0;

    // Imports picture files into imagesFolder and the images tree under virtualFolder behind a
    // progress box over parent. keys receives the key of each picture imported, in source order.
    // True when pictures were imported, false with none or after the user stopped the import.
    virtual bool importImageFiles(QWidget *parent, const QStringList &imageFiles,
                                  const QString &virtualFolder, const QString &imagesFolder,
                                  VirtualDirectory *imagesTree, QStringList *keys)
        = 0;

    // The name a file of the user's gets in a site folder: safe in a web address.
    virtual QString webFileName(const QString &fileName) = 0;

    // Whether the file is named as a picture: its suffix is one of the formats pictures are read
    // in. Such a file is offered to the import even when its content reads as no picture, so
    // that the import refuses it with its reason rather than leave it out without a word.
    static bool isPictureFileName(const QString &path);
};

using ImageImportRegistry = FactoryRegistry<ImageImportService>;
extern template class FactoryRegistry<ImageImportService>;
