#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class UserSettings;

// Names and folders of a site's archives: the key under which a profile remembers the folder of
// a site's backups, the name offered for a new backup, the folder a file dialog starts in and
// the folders no backup may be written into.
namespace SiteArchivePaths {

// "site" + the site's index, counted from 0.
QString siteKey(int siteIndex);
// user + "_site" + the site's number counted from 1 + "_yyyy-MM-dd-(hh'h'mm)" + ".zip".
QString backupFileName(const QString &userName, int siteIndex, const QDateTime &time);
// The folder remembered under key, ending with "/"; fallback when none is remembered, or when
// mustExist and it no longer exists.
QString startFolder(const UserSettings &user, const QString &key, const QString &fallback,
                    bool mustExist);
// Remembers the folder holding path (a file) or path itself (a folder) under key, ending
// with "/", and writes the profile's settings at once.
void rememberFolder(UserSettings &user, const QString &key, const QString &path);
// The data folders of the program's products in the Documents folder and the system's
// Applications folder, unless that is empty or "/".
QStringList forbiddenFolders(const QString &documents, const QString &applications);

} // namespace SiteArchivePaths
