/*
 * Lays out a program folder with the catalogue and a data folder below root, then points the
 * application settings at the data folder and moves the whole process into the program folder.
 */
#include "WebFontTestCatalog.h"

#include "project/ApplicationSettings.h"

#include <QDir>
#include <QFile>

namespace WebFontTestCatalog {

QString dataFolder(const QString &root)
{
    return root + QStringLiteral("/data/");
}

bool install(const QString &root)
{
    const QString program = root + QStringLiteral("/program");
    const QString fonts = program + QLatin1Char('/') + ApplicationSettings::webFontsFolder();
    if (!QDir().mkpath(fonts) || !QDir().mkpath(dataFolder(root)))
        return false;
    // QFile::copy does not overwrite, so a second install under the same root returns false.
    if (!QFile::copy(QStringLiteral(VELLORIA_FIXTURES_DIR "/web_fonts/google.json"),
                     fonts + QStringLiteral("google.json")))
        return false;
    ApplicationSettings::setCustomDataFolder(dataFolder(root));
    return QDir::setCurrent(program);
}

} // namespace WebFontTestCatalog
