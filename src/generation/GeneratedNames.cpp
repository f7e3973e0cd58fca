#include "generation/GeneratedNames.h"

#include "core/util/OwnThreads.h"

#include <QThread>

#include <algorithm>
#include <numeric>

bool GeneratedNames::insert(const QString &name, QString *held)
{
    QSet<QString> &part = m_parts[partOf(name)];
    const qsizetype known = part.size();
    const auto kept = part.insert(name);
    if (held)
        *held = *kept;
    if (part.size() == known)
        return false;
    m_names.append(name);
    return true;
}

void GeneratedNames::insert(const std::vector<const QStringList *> &lists)
{
    std::vector<const QString *> given;
    size_t count = 0;
    for (const QStringList *names : lists)
        count += size_t(names->size());
    given.reserve(count);
    for (const QStringList *names : lists) {
        for (const QString &name : *names)
            given.push_back(&name);
    }
    // Each name's part, then each part filled by one thread, which walks its names in order:
    // the first of equal names is the one it finds new. Each of the three steps starts its own
    // threads: a few thousand names are sooner put in on the calling thread alone, on a busy
    // machine most of all, where each thread waits for a processor.
    std::vector<unsigned char> parts(given.size());
    std::vector<char> added(given.size(), 0);
    constexpr size_t namesPerThread = 4096;
    const int threads
        = threadsFor(qint64(given.size()), namesPerThread, QThread::idealThreadCount());
    runOnRanges(given.size(), threads, [&](int, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            parts[i] = static_cast<unsigned char>(partOf(*given[i]));
    });
    // The places of each part's names, part after part: each thread walked every name for
    // each of its parts, a large site's hundreds of thousands sixteen times over.
    std::array<size_t, partCount + 1> starts{};
    for (const unsigned char part : parts)
        ++starts[size_t(part) + 1];
    std::partial_sum(starts.cbegin(), starts.cend(), starts.begin());
    std::vector<size_t> byPart(given.size());
    {
        std::array<size_t, partCount> next;
        std::copy(starts.cbegin(), starts.cend() - 1, next.begin());
        for (size_t i = 0; i < given.size(); ++i)
            byPart[next[parts[i]]++] = i;
    }
    runOnThreads(int(partCount), threads, [&](int index) {
        QSet<QString> &part = m_parts[size_t(index)];
        const size_t from = starts[size_t(index)];
        const size_t to = starts[size_t(index) + 1];
        part.reserve(part.size() + qsizetype(to - from));
        for (size_t at = from; at < to; ++at) {
            const size_t i = byPart[at];
            const qsizetype known = part.size();
            part.insert(*given[i]);
            added[i] = part.size() != known;
        }
    });
    byPart = std::vector<size_t>();
    // The new names in order, a range of them by each thread, each written in its place: copied
    // one by one on one thread, each name's text came from the cache of the thread that had put
    // it in its part, which took a third of the registration; gathered by each thread apart,
    // then joined, a large site's names were held twice at the pass's peak.
    // Each range's new names counted on this thread: a byte a name, sooner counted than a
    // thread started for it.
    std::vector<qsizetype> rangeStarts(size_t(threads) + 1, 0);
    for (int thread = 0; thread < threads; ++thread) {
        const auto from = qptrdiff(rangeBegin(given.size(), threads, thread));
        const auto to = qptrdiff(rangeBegin(given.size(), threads, thread + 1));
        rangeStarts[size_t(thread) + 1]
            = rangeStarts[size_t(thread)]
              + std::count(added.cbegin() + from, added.cbegin() + to, 1);
    }
    const qsizetype known = m_names.size();
    m_names.resize(known + rangeStarts.back());
    QString *names = m_names.data() + known;
    runOnRanges(given.size(), threads, [&](int thread, size_t from, size_t to) {
        QString *at = names + rangeStarts[size_t(thread)];
        for (size_t i = from; i < to; ++i) {
            if (added[i])
                *at++ = *given[i];
        }
    });
}

void GeneratedNames::remove(const QString &name)
{
    if (m_parts[partOf(name)].remove(name))
        m_names.removeAll(name);
}

void GeneratedNames::clear()
{
    for (QSet<QString> &part : m_parts)
        part.clear();
    m_names.clear();
}

void GeneratedNames::reserve(qsizetype count)
{
    for (QSet<QString> &part : m_parts)
        part.reserve(part.size() + count / qsizetype(partCount) + 1);
    m_names.reserve(m_names.size() + count);
}
