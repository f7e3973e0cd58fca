#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

// Dates the site's page files and project file an hour back, as those of a site edited earlier:
// a file saved within the last seconds is read again by every pass, as its time may not show a
// further change, which is not what a user who saved and then publishes meets. With pages false
// the page files are left as they are (the folder lists beside them are dated): dating changes a
// file's status time, which the site's page summaries record. False when a file cannot be dated.
inline bool dateSiteBack(const QString &site,
                         const QDateTime &earlier = QDateTime::currentDateTime().addSecs(-3600),
                         bool pages = true)
{
    for (const QString &folder : {QStringLiteral("web_pages/"), QString()}) {
        for (const QString &name : QDir(site + folder).entryList(QDir::Files)) {
            if (!pages && !folder.isEmpty() && !name.startsWith(QLatin1Char('$')))
                continue;
            QFile file(site + folder + name);
            if (!file.open(QIODevice::ReadWrite)
                || !file.setFileTime(earlier, QFileDevice::FileModificationTime))
                return false;
        }
    }
    return true;
}
