#pragma once

#include <QString>

// Queries about the running system: its name, standard folders, default browser and style.
namespace SystemUtil {

// Executable of the system's default web browser; empty when the system does not name one,
// which leaves addresses to the system's URL handler.
QString defaultBrowser();
// The first path ending in ".exe" in a command line, with "/" separators, or empty.
QString executableFromCommand(const QString &command);
QString windowsVersionName();
// 0: documents, 1: pictures, 2: applications; the path ends with "/". Any other kind: empty.
QString standardFolder(int kind);
bool usesPlainStyle();
bool isCocoa();

} // namespace SystemUtil
