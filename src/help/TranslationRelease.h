#pragma once

#include <QString>

// Compiles a translation source into the catalogue the interface loads, with the platform's
// release tool (never through a shell): unfinished messages are kept, empty ones left out.
class TranslationRelease
{
public:
    TranslationRelease() = delete;

    static QString toolPath();
    // True when the tool ended well and the catalogue exists; otherwise the reason.
    static bool release(const QString &tsFile, const QString &qmFile, QString *errorText);
};
