#pragma once

#include <QString>
#include <QStringList>

// Program-wide answers about file names: what marks generated files and folders, and which
// image files the program reads and writes (constants, or computed from the loaded image
// plug-ins), and the program's developer flags.
class ApplicationSettings
{
public:
    ApplicationSettings() = delete;

    // "vq_": prefix of the names the program generates.
    static QString generatedFilePrefix();
    // "vq_files": the folder of generated support files in "resources/" and in published sites.
    static QString siteFilesFolderName();
    // A regular expression matching, whole and case-sensitively, the names of the files and
    // folders the program puts on a web space.
    static QString generatedFilesPattern();
    // "JPEG" and "PNG", each when an image writer supports it.
    static QStringList writableImageFormats();
    // Lower-case extensions of every readable image format, with "jpe" and "jpg" when JPEG is
    // readable.
    static QStringList supportedImageExtensions();
    // "*.bmp;*.gif;..." of every readable image extension.
    static QString imageFileFilter();
    // "datas/skins/default/images/": the editor's own pictures, relative to the program's
    // folder (the current folder).
    static QString skinImagesFolder();

    // Whether the canvas writes each component's stored and effective stacking values on it.
    static bool debugZIndex();
    static void setDebugZIndex(bool on);
};
