#include "generation/StateReading.h"

#include "core/util/WholeFileBytes.h"

#include <QFile>

#include <sys/stat.h>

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
    WholeFileBytes data(stored);
    const bool whole = data.isRead();
    // The bytes are let go of before the state is filled: a large site's file (some 180 MB at
    // 100,000 pages) lay beside the state it gave and the site loading meanwhile, the peak of a
    // run that finds nothing changed.
    const bool loaded = state.loadFromData(data.bytes(), [&] { data.release(); });
    if (!whole || !loaded)
        return Outcome::Unreadable;
    // Off the pass's way: a large site's state is read while the site opens.
    if (*identity)
        state.noteLoadedFrom(**identity);
    return Outcome::Read;
}

std::optional<FileIdentity> StateReading::identityOf(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return FileIdentity::of(status);
}
