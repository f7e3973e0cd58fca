#pragma once

#include <QString>

// Start-up steps run once by main(), after the application object exists and before the main
// window is built.

// Makes the program's folder the current folder, so that the relative application data paths
// ("datas/...") resolve, and adds its "bin" sub-folder to the plug-in library paths.
void prepareWorkingFolder();

// Chooses the interface language (stored in the application settings), loads and installs its
// catalogues and fills the table of web links for it.
void initializeApplication();

// Fills the link table for the interface language: the French pages for "fr", the English ones
// otherwise. The hosts of the product site and of the download area are compiled in; the
// optional file datas/products/web_links.ini overrides them (keys product_site and
// download_site).
void registerWebLinks(const QString &language, const QString &overridesFile
                                               = QStringLiteral("datas/products/web_links.ini"));
