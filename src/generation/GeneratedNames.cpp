#include "generation/GeneratedNames.h"

#include "core/util/OwnThreads.h"

#include <QThread>

#include <algorithm>
#include <numeric>

quint32 GeneratedNames::placeOf(const QString &name, size_t hash) const
{
    return m_parts[partOf(hash)].find(name, hash,
                                      [this](quint32 place) { return m_names.at(place); });
}

bool GeneratedNames::contains(const QString &name) const
{
    return placeOf(name, NamePlaces::hashOf(name)) != NamePlaces::none;
}

bool GeneratedNames::insert(const QString &name, QString *held)
{
    const size_t hash = NamePlaces::hashOf(name);
    const quint32 known = placeOf(name, hash);
    if (known != NamePlaces::none) {
        if (held)
            *held = m_names.at(known);
        return false;
    }
    m_parts[partOf(hash)].add(hash, quint32(m_names.size()));
    m_names.append(name);
    if (held)
        *held = name;
    return true;
}

void GeneratedNames::insert(const std::vector<const QStringList *> &lists)
{
    size_t count = 0;
    for (const QStringList *names : lists)
        count += size_t(names->size());
    constexpr size_t namesPerThread = 4096;
    const int threads = threadsFor(qint64(count), namesPerThread, QThread::idealThreadCount());
    // Fewer names than a thread's share go in one by one: the steps below, each a walk of every
    // name with tables of its own, took twice as long for a thousand pages' few thousand names.
    if (threads == 1) {
        reserve(qsizetype(count));
        for (const QStringList *names : lists) {
            for (const QString &name : *names)
                insert(name);
        }
        return;
    }
    std::vector<const QString *> given;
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
    runOnRanges(given.size(), threads, [&](int, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            parts[i] = static_cast<unsigned char>(partOf(NamePlaces::hashOf(*given[i])));
    });
    // The places of each part's names, part after part: each thread walked every name for
    // each of its parts, a large site's hundreds of thousands sixteen times over.
    std::array<size_t, partCount + 1> starts{};
    for (const unsigned char part : parts)
        ++starts[size_t(part) + 1];
    std::partial_sum(starts.cbegin(), starts.cend(), starts.begin());
    // Places in the names given, then in the list, below the mark that tells one from the other.
    constexpr quint32 givenMark = quint32(1) << 31;
    Q_ASSERT(given.size() < givenMark && size_t(m_names.size()) + given.size() < givenMark);
    std::vector<quint32> byPart(given.size());
    {
        std::array<size_t, partCount> next;
        std::copy(starts.cbegin(), starts.cend() - 1, next.begin());
        for (size_t i = 0; i < given.size(); ++i)
            byPart[next[parts[i]]++] = quint32(i);
    }
    // Until the new names are in the list, a part holds the place of each in the names given,
    // marked: the list is read meanwhile, never changed.
    const auto nameAt = [&](quint32 place) -> const QString & {
        return place & givenMark ? *given[place & ~givenMark] : m_names.at(place);
    };
    runOnThreads(int(partCount), threads, [&](int index) {
        NamePlaces &part = m_parts[size_t(index)];
        const size_t from = starts[size_t(index)];
        const size_t to = starts[size_t(index) + 1];
        part.reserve(part.size() + (to - from));
        for (size_t at = from; at < to; ++at) {
            const quint32 i = byPart[at];
            const size_t hash = NamePlaces::hashOf(*given[i]);
            if (part.find(*given[i], hash, nameAt) == NamePlaces::none) {
                part.add(hash, i | givenMark);
                added[i] = 1;
            }
        }
    });
    // Then each new name's place in the list, where each given name's place in its part was.
    std::vector<quint32> &listPlaces = byPart;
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
            if (added[i]) {
                listPlaces[i] = quint32(known + (at - names));
                *at++ = *given[i];
            }
        }
    });
    runOnThreads(int(partCount), threads, [&](int index) {
        m_parts[size_t(index)].changePlaces([&](quint32 place) {
            return place & givenMark ? listPlaces[place & ~givenMark] : place;
        });
    });
}

void GeneratedNames::remove(const QString &name)
{
    const size_t hash = NamePlaces::hashOf(name);
    const quint32 place = placeOf(name, hash);
    if (place == NamePlaces::none)
        return;
    m_parts[partOf(hash)].remove(hash, place);
    m_names.removeAt(place);
    for (NamePlaces &part : m_parts)
        part.changePlaces([place](quint32 other) { return other > place ? other - 1 : other; });
}

void GeneratedNames::clear()
{
    for (NamePlaces &part : m_parts)
        part.clear();
    m_names.clear();
}

void GeneratedNames::reserve(qsizetype count)
{
    for (NamePlaces &part : m_parts)
        part.reserve(part.size() + size_t(count) / partCount + 1);
    m_names.reserve(m_names.size() + count);
}
