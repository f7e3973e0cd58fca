#pragma once

#include <QString>

// Gives a test program the fixture web-font catalogue: the program folder (the current folder)
// holds it as the installed catalogue, and the data folder is a fresh one of root.
namespace WebFontTestCatalog {
// root: an existing temporary folder. Returns false when the fixture cannot be put in place.
bool install(const QString &root);
QString dataFolder(const QString &root);
} // namespace WebFontTestCatalog
