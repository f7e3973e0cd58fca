#include "project/FlatFolder.h"

#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFileInfo>

namespace FlatFolder {

QString resolveKey(const QString &folder, const QString &key)
{
    if (!FileSystemUtil::isBareName(key))
        return QString();
    const QDir dir(folder);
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
