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

    // A file's or folder's change time is the system's coarse clock as the change was made (or
    // a finer time, which the system gives a change made after a look at the file), rounded to
    // the file system's precision: a clock that moves by ticks of a few milliseconds, and
    // stands still longer on a busy machine. A further change within the same tick keeps the
    // time, so a look at the file stands for it while its identity holds only when that clock
    // had passed its change time, rounding and all, as the look began. A time that falls on a
    // whole microsecond may come from a file system of coarser times (exFAT keeps 10 ms): such
    // a file counts as settled this long after its change only.
    static constexpr qint64 settledNanoseconds = 50'000'000;
    // More than the rounding of any time that does not fall on a whole microsecond: a file
    // system's precision is a power of ten, so such a time is rounded to a tenth of one at most.
    static constexpr qint64 finestRoundingNanoseconds = 1'000;

    // The coarse clock, to be read before the look at the files whose settling it decides.
    static qint64 settledTime()
    {
        timespec now = {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        return nanoseconds(now);
    }

    // Whether a look at the file of this identity, begun after settledBefore was taken
    // (settledTime()), stands for the file while the identity holds: not when its change time,
    // rounded, may be that of the clock's present tick, nor, on a file system that rounds times
    // to microseconds or more, when it changed lately; on one that keeps whole seconds only, a
    // change within the second would not show.
    bool isSettled(qint64 settledBefore) const
    {
        if (changed % 1'000'000'000 == 0)
            return false;
        if (changed % finestRoundingNanoseconds == 0)
            return changed < settledBefore - settledNanoseconds;
        return changed < settledBefore - finestRoundingNanoseconds;
    }

    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && changed == other.changed && modified == other.modified;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};
