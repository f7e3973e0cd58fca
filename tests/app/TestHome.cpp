#include "TestHome.h"

#include <QDir>
#include <QFile>

void useTemporaryHome(const QString &folder)
{
    for (const char *name : {"config", "data", "cache"})
        QDir().mkpath(folder + QStringLiteral("/.") + QLatin1String(name));
    qputenv("HOME", QFile::encodeName(folder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/.data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder + QStringLiteral("/.cache")));
}
