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
    if (QFileInfo(dir.filePath(key)).isFile())
        return key;
    QString match;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (!match.isEmpty())
            return QString();
        match = name;
    }
    return match;
}

} // namespace FlatFolder
