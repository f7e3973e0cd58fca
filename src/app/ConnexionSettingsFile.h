#pragma once

#include <QString>

class CustomConnexionSettings;

// The copy of a user's publication settings that travels inside a site's backup:
// "connexion_settings.xml" at the top of the site folder, root element "ConnexionSettings". It
// holds passwords, so it is readable by its owner only and lives only while an archive is made.
namespace ConnexionSettingsFile {

QString fileName();
QString rootName();
// The file in folder (ending with "/").
QString path(const QString &folder);
// Writes settings into path, readable by its owner only; withoutPasswords leaves the FTP,
// database and shop administrator passwords empty. False with error set when it fails.
bool write(const QString &path, const CustomConnexionSettings &settings, bool withoutPasswords,
           QString *error);
// Removes the file when it exists; false when it stays.
bool remove(const QString &path);

} // namespace ConnexionSettingsFile
