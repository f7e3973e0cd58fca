/*
 * Names, writes and removes the settings file; write works on a copy, so emptying the passwords
 * does not touch the settings of the user.
 */
#include "app/ConnexionSettingsFile.h"

#include "project/CustomConnexionSettings.h"

#include <QFile>

namespace ConnexionSettingsFile {

QString fileName()
{
    return QStringLiteral("connexion_settings.xml");
}

QString rootName()
{
    return QStringLiteral("ConnexionSettings");
}

QString path(const QString &folder)
{
    return folder + fileName();
}

bool write(const QString &path, const CustomConnexionSettings &settings, bool withoutPasswords,
           QString *error)
{
    CustomConnexionSettings copy = settings;
    if (withoutPasswords) {
        copy.ftpSettings().password.setValue(QString());
        copy.databaseSettings().sqlPassword.setValue(QString());
        copy.prestaShopInstallSettings().adminPassword.setValue(QString());
    }
    return copy.saveToFile(path, rootName(), error, XmlMapping::FileAccess::OwnerOnly);
}

bool remove(const QString &path)
{
    // A file that is already gone counts as removed, so a caller can clear up without knowing
    // whether one was written.
    return !QFile::exists(path) || QFile::remove(path);
}

} // namespace ConnexionSettingsFile
