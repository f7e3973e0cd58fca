/*
 * Turns the permissions setting into file modes and works out where a task lands on the web space.
 * The remote path joins the connection's path, the sub-folder and the task's target, so the
 * connection and the local base folder must be set first.
 */
#include "shop/prestashop/RemoteTaskQueue.h"

#include <QDir>
#include <QFileInfo>

namespace {

void endWithSlash(QString &path)
{
    // An empty path stays empty: a slash would make it absolute.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
}

} // namespace

RemoteTaskQueue::~RemoteTaskQueue() = default;

int RemoteTaskQueue::setPermissionsMode(int mode)
{
    // Folders carry the set-group-ID bit so that what is created inside keeps their group.
    switch (mode) {
    case 0:
        m_directoryPermissions = -1;
        m_filePermissions = -1;
        break;
    case 1:
        m_directoryPermissions = 02755;
        m_filePermissions = 0644;
        break;
    case 2:
        m_directoryPermissions = 02775;
        m_filePermissions = 0664;
        break;
    case 4:
        m_directoryPermissions = 02777;
        m_filePermissions = 0666;
        break;
    default:
        break;
    }
    return mode;
}

RemoteTask RemoteTaskQueue::at(int index) const
{
    return index >= 0 && index < m_tasks.size() ? m_tasks.at(index) : RemoteTask();
}

QString RemoteTaskQueue::remotePath(const RemoteTask &task, const QString &subFolder) const
{
    QString path = m_vfsSettings.path();
    endWithSlash(path);
    path += subFolder;
    endWithSlash(path);
    const QString target = task.target();
    const QString source = task.source();
    path += target;
    const bool folder
        = (!source.isEmpty() && QFileInfo(source).isDir()) || target.endsWith(QLatin1Char('/'));
    // With base "/w/site" and source "/w/site/img/a.png", remote folder "www" gives
    // "www//img/a.png", cleaned below to "www/img/a.png"; without a remote folder the slash is
    // skipped, giving "img/a.png".
    if (target.startsWith(QLatin1Char('/')))
        path = target;
    else if (target.isEmpty() && source.startsWith(m_localBaseFolder))
        // Without remote folder the mirrored path stays relative to the account's folder.
        path += source.mid(m_localBaseFolder.size() + (path.isEmpty() ? 1 : 0));
    // cleanPath drops a trailing slash, so the folder mark is put back afterwards.
    path = QDir::cleanPath(path);
    if (folder && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
