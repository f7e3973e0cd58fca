#include "generation/StateReading.h"

#include "core/util/WholeFileBytes.h"

#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

StateReading::StateReading(const QString &path)
    : m_path(path)
    , m_reading(
          std::async(std::launch::async, [this] { return read(m_path, m_state, &m_identity); }))
{}

StateReading::~StateReading()
{
    if (m_reading.valid())
        m_reading.wait();
}

StateReading::Outcome StateReading::takeInto(WebSiteSynchronizationStatus &state)
{
    const Outcome outcome = m_reading.get();
    struct stat status;
    const std::optional<FileIdentity> now
        = ::stat(QFile::encodeName(m_path).constData(), &status) == 0
              ? std::optional<FileIdentity>(FileIdentity::of(status))
              : std::nullopt;
    // A file written since, or touched, is read as it is now.
    if (now != m_identity) {
        std::optional<FileIdentity> identity;
        return read(m_path, state, &identity);
    }
    state.swapContent(m_state);
    giveBackFreedMemory();
    return outcome;
}

StateReading::Outcome StateReading::read(const QString &path, WebSiteSynchronizationStatus &state,
                                         std::optional<FileIdentity> *identity)
{
    QFile stored(path);
    if (!stored.open(QIODevice::ReadOnly)) {
        state.loadFromData(QByteArray());
        return Outcome::Absent;
    }
    // Taken before the reading: a change made meanwhile gives the file another.
    *identity = identityOf(stored.handle());
    bool whole = false;
    bool loaded = false;
    // Mapped, its pages let go of as the reading passes them: a large site's file (some 180 MB
    // at 100,000 pages), read whole into memory, lay beside the site loading meanwhile, the peak
    // of a run that finds nothing changed. What is let go of stays the file's, which the system
    // reads again should the reading come back to it. A file that cannot be mapped is read.
    const qint64 size = stored.size();
    uchar *mapped = size > 0 ? stored.map(0, size) : nullptr;
    if (mapped) {
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        const auto pageStart = [&](const char *at, long round) {
            return reinterpret_cast<char *>((quintptr(at) + quintptr(round))
                                            & ~quintptr(pageSize - 1));
        };
        ::madvise(mapped, size_t(size), MADV_WILLNEED);
        whole = true;
        loaded = state.loadFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size)),
            [&] { stored.unmap(mapped); },
            [&](const char *from, const char *to) {
                char *start = pageStart(from, pageSize - 1);
                char *end = pageStart(to, 0);
                if (start < end)
                    ::madvise(start, size_t(end - start), MADV_DONTNEED);
            });
    } else {
        WholeFileBytes data(stored);
        whole = data.isRead();
        // The bytes are let go of before the state is filled.
        loaded = state.loadFromData(data.bytes(), [&] { data.release(); });
    }
    if (!whole || !loaded)
        return Outcome::Unreadable;
    // Off the pass's way: a large site's state is read while the site opens.
    if (*identity)
        state.noteLoadedFrom(**identity);
    return Outcome::Read;
}

void StateReading::giveBackFreedMemory()
{
    // The reading, and the site's opening beside it, made and freed a great many small blocks
    // on threads of their own, whose heaps the allocator keeps whole: a large site's pass, which
    // holds the state from here to its end, kept some 25 MB of them (at 100,000 pages) that it
    // never used again. The free pages among the blocks kept go back to the system, in a few
    // milliseconds at that size.
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

std::optional<FileIdentity> StateReading::identityOf(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return FileIdentity::of(status);
}
