#pragma once

#include <QtGlobal>

#include <sys/stat.h>

// Which file a status describes and when it last changed. A file written beside its place and
// renamed there is another file; a folder whose entries changed has another change time, which
// no program can set back.
struct FileIdentity
{
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    // The change and modification times, in nanoseconds.
    qint64 changed = 0;
    qint64 modified = 0;

    static qint64 nanoseconds(const timespec &time)
    {
        return qint64(time.tv_sec) * 1'000'000'000 + qint64(time.tv_nsec);
    }

    static FileIdentity of(const struct stat &status)
    {
        return {qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size),
                nanoseconds(status.st_ctim), nanoseconds(status.st_mtim)};
    }

    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && changed == other.changed && modified == other.modified;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};
