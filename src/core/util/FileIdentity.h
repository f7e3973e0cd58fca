#pragma once

#include <QtGlobal>

#include <sys/stat.h>

#include <ctime>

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

    // A folder's change time comes from a clock that moves by ticks of a few milliseconds: a
    // listing of the folder stands for it while its identity holds only when the folder, its
    // identity taken before its entries were read, had last changed this long before the
    // listing began, so that no change made while it was listed can carry the time it had.
    static constexpr qint64 settledNanoseconds = 50'000'000;

    // The present time, less the time within which a folder's change may not show in its
    // change time.
    static qint64 settledTime()
    {
        timespec now = {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return nanoseconds(now) - settledNanoseconds;
    }

    // Whether a listing of the folder of this identity, begun after settledBefore was taken
    // (settledTime()), stands for the folder while the identity holds: not when the folder
    // changed lately, nor on a file system that keeps whole seconds only, where a change within
    // the second would not show.
    bool isSettled(qint64 settledBefore) const
    {
        return changed < settledBefore && changed % 1'000'000'000 != 0;
    }

    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && changed == other.changed && modified == other.modified;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};
