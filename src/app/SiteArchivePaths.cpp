/*
 * Builds the names and folders that site backups use and keeps one last-used folder per key in the
 * user's settings. What rememberFolder stores is what startFolder reads later, so both need the
 * same key.
 */
#include "app/SiteArchivePaths.h"

#include "core/util/FileSystemUtil.h"
#include "project/UserSettings.h"

#include <QFileInfo>

namespace SiteArchivePaths {

QString siteKey(int siteIndex)
{
    return QStringLiteral("site") + QString::number(siteIndex);
}

QString backupFileName(const QString &userName, int siteIndex, const QDateTime &time)
{
    // The quoted h is literal and the index is shifted by one: index 0 at 21:05 gives "_site1" and
    // "(21h05)".
    return userName + QStringLiteral("_site") + QString::number(siteIndex + 1)
           + time.toString(QStringLiteral("_yyyy-MM-dd-(hh'h'mm)")) + QStringLiteral(".zip");
}

QString startFolder(const UserSettings &user, const QString &key, const QString &fallback,
                    bool mustExist)
{
    QString folder = user.lastSiteBackupFolder(key);
    // A remembered path that now names a plain file counts as gone too; the fallback itself is not
    // checked.
    if (folder.isEmpty() || (mustExist && !QFileInfo(folder).isDir()))
        folder = fallback;
    return FileSystemUtil::withTrailingSlash(folder);
}

void rememberFolder(UserSettings &user, const QString &key, const QString &path)
{
    const QFileInfo info(path);
    // A backup file that does not exist yet is no folder either, so its parent folder is the one
    // remembered.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    user.setLastSiteBackupFolder(key, FileSystemUtil::withTrailingSlash(folder));
    if (!user.save())
        qWarning("The settings of the user %s could not be written", qUtf8Printable(user.name()));
}

QStringList forbiddenFolders(const QString &documents, const QString &applications)
{
    QStringList folders;
    for (const char *name : {"tolvex", "tolvex2", "tolvex3", "velloria"})
        folders.append(documents + QLatin1String(name));
    if (!applications.isEmpty() && applications != QLatin1String("/"))
        folders.append(applications);
    return folders;
}

} // namespace SiteArchivePaths
