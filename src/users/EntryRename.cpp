/*
 * Lets the kernel refuse an existing target within the rename itself, and checks for one
 * separately where the flag is not supported.
 */
#include "users/EntryRename.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace EntryRename {

bool renameNoReplace(const QString &from, const QString &to, QString *error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int result
        = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) {
        // A file system without the no-replace flag.
        const QFileInfo existing(to);
        // exists() follows links, so a dangling link is noticed only by isSymLink(). Setting errno
        // lets both ways share the error text below.
        if (existing.exists() || existing.isSymLink())
            errno = EEXIST;
        else
            result = std::rename(source.constData(), target.constData());
    }
    if (result == 0)
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace EntryRename
