#include "project/FlatFolder.h"

#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace FlatFolder {

QString resolveKey(const QString &folder, const QString &key, struct stat *plainFile)
{
    if (plainFile)
        plainFile->st_mode = 0;
    if (!FileSystemUtil::isBareName(key))
        return QString();
    const QDir dir(folder);
    // Nearly every key names a plain file of the folder: being no link, it lies where the folder
    // lies, which one look at it tells. Resolving the folder's and the file's paths cost a
    // look-up per folder on them, for each picture of each page a pass writes.
    struct stat status;
    if (::lstat(QFile::encodeName(dir.filePath(key)).constData(), &status) == 0
        && S_ISREG(status.st_mode)) {
        if (plainFile)
            *plainFile = status;
        return key;
    }
    QString match;
    if (QFileInfo(dir.filePath(key)).isFile()) {
        match = key;
    } else {
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : names) {
            if (name.compare(key, Qt::CaseInsensitive) != 0)
                continue;
            if (!match.isEmpty())
                return QString();
            match = name;
        }
    }
    // A file of the folder that is a link to a file elsewhere is not the folder's: it could
    // publish any file of the user's.
    if (match.isEmpty() || !FileSystemUtil::isInside(dir.filePath(match), folder))
        return QString();
    return match;
}

} // namespace FlatFolder
