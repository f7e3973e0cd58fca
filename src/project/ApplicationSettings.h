#pragma once

#include <QString>
#include <QStringList>

// Program-wide answers about file names: what marks generated files and folders, which image
// files the program reads and writes, and where the application data lies. Constants, or
// computed from the loaded image plug-ins; the z-order debug flag is the one stored setting.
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

    // Application data folders, relative to the program's working folder (the program's own
    // folder); each ends with "/".
    // "datas/resources_project/": files copied into generated sites and check-up templates.
    static QString resourcesProjectFolder();
    // "datas/skins/default/images/": the editor's own pictures.
    static QString skinImagesFolder();
    // "datas/products/": the version lists and change notes installed with the program.
    static QString productsFolder();
    // "datas/languages/": the installed interface and site-text translations.
    static QString languagesFolder();
    // "datas/library_project/biblio_sites/projects/": the site models, "empty" the blank one.
    static QString librarySitesFolder();

    // True when the program runs from its development folder layout: its folder path holds
    // "bin/windows" and, with every "bin/windows" removed, "data/all" exists there.
    static bool runsFromSourceTree();
    // The application name the shell sets at start; the title of many message boxes.
    static QString applicationName();

    // Shows every component's stored and effective z-order on the canvas; off at start.
    static bool debugZIndex() { return s_debugZIndex; }
    static void setDebugZIndex(bool on) { s_debugZIndex = on; }

private:
    static inline bool s_debugZIndex = false;
};
