#include "project/FlatFolder.h"

#include <QDir>
#include <QFileInfo>

namespace FlatFolder {

bool isBareFileName(const QString &key)
{
    return !key.isEmpty() && key != QLatin1String(".") && key != QLatin1String("..")
           && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}

QString resolveKey(const QString &folder, const QString &key)
{
    if (!isBareFileName(key))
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
