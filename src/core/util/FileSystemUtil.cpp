#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFileInfo>

bool FileSystemUtil::makePath(const QString &path)
{
    const QString folderPart = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (folderPart.isEmpty() || QFileInfo(folderPart).isDir())
        return true;
    QDir dir;
    for (int slash = folderPart.indexOf(QLatin1Char('/')); slash >= 0;
         slash = folderPart.indexOf(QLatin1Char('/'), slash + 1)) {
        const QString prefix = folderPart.left(slash);
        if (!prefix.isEmpty() && !QFileInfo(prefix).isDir())
            dir.mkdir(prefix);
    }
    return true;
}
