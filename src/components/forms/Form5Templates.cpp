/*
 * Resolves the templates folder and reads files from it, as raw bytes or as text. The folder given
 * to setFolder is shared between threads, and its mutex is held only while it is copied or
 * changed, never during file access.
 */
#include "components/forms/Form5Templates.h"

#include "project/ApplicationSettings.h"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Read by the publisher's thread as well as by the editor.
QMutex form5FolderMutex;
QString form5Folder;

} // namespace

QString Form5Templates::folder()
{
    {
        const QMutexLocker lock(&form5FolderMutex);
        if (!form5Folder.isEmpty())
            return form5Folder;
    }
    return ApplicationSettings::applicationDatasPath() + QStringLiteral("form5/");
}

void Form5Templates::setFolder(const QString &folder)
{
    const QMutexLocker lock(&form5FolderMutex);
    form5Folder = folder;
    // An empty folder gets no slash, since emptiness is what folder() takes as the sign for the
    // application data.
    if (!form5Folder.isEmpty() && !form5Folder.endsWith(QLatin1Char('/')))
        form5Folder += QLatin1Char('/');
}

bool Form5Templates::read(const QString &name, QByteArray *bytes)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    // A file holding abc, a NUL byte and more is read as abc.
    const qsizetype nul = bytes->indexOf('\0');
    if (nul >= 0)
        bytes->truncate(nul);
    return true;
}

bool Form5Templates::readTemplate(const QString &name, QString *text)
{
    QByteArray bytes;
    if (!read(name, &bytes)) {
        qWarning() << QStringLiteral("ERROR can't open ") << path(name) << QStringLiteral(" !!!");
        return false;
    }
    *text = QString::fromLatin1(bytes);
    return true;
}
