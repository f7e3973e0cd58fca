/*
 * Moves HOME and the settings store into one temporary folder, created on first use and kept until
 * the program exits.
 */
#include "SettingsSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace SettingsSandbox {

namespace {

QTemporaryDir &homeFolder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void enter()
{
    const QString path = homeFolder().path();
    qputenv("HOME", path.toUtf8());
    qputenv("XDG_CONFIG_HOME", (path + QStringLiteral("/.config")).toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    // QSettings builds its file path from these two names, so they must match the path that
    // writeCustomDataFolder() writes.
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
}

QString home()
{
    return homeFolder().path();
}

void writeCustomDataFolder(const QString &configFolder, const QString &folder)
{
    QDir().mkpath(configFolder + QStringLiteral("/Quorvel"));
    QFile file(configFolder + QStringLiteral("/Quorvel/Velloria4.conf"));
    // Opening truncates the file, so settings stored earlier are lost. QSettings keeps keys
    // without a group under [General].
    if (file.open(QIODevice::WriteOnly))
        file.write("[General]\ncustom_data_folder=" + folder.toUtf8() + '\n');
}

} // namespace SettingsSandbox
