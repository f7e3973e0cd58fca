#include "generation/GeneratedNames.h"

#include "core/util/OwnThreads.h"

#include <QThread>

#include <algorithm>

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
    for (const QStringList *names : lists) {
        for (const QString &name : *names)
            given.push_back(&name);
    }
    // Each name's part, then each part filled by one thread, which walks the names in order:
    // the first of equal names is the one it finds new.
    std::vector<unsigned char> parts(given.size());
    std::vector<char> added(given.size(), 0);
    constexpr size_t namesPerThread = 4096;
    const int threads
        = threadsFor(qint64(given.size()), namesPerThread, QThread::idealThreadCount());
    runOnThreads(threads, threads, [&](int thread) {
        const size_t from = given.size() * size_t(thread) / size_t(threads);
        const size_t to = given.size() * size_t(thread + 1) / size_t(threads);
        for (size_t i = from; i < to; ++i)
            parts[i] = static_cast<unsigned char>(partOf(*given[i]));
    });
    runOnThreads(int(partCount), threads, [&](int index) {
        QSet<QString> &part = m_parts[size_t(index)];
        part.reserve(part.size() + std::count(parts.cbegin(), parts.cend(), index));
        for (size_t i = 0; i < given.size(); ++i) {
            if (parts[i] != index)
                continue;
            const qsizetype known = part.size();
            part.insert(*given[i]);
            added[i] = part.size() != known;
        }
    });
    m_names.reserve(m_names.size() + std::count(added.cbegin(), added.cend(), 1));
    for (size_t i = 0; i < given.size(); ++i) {
        if (added[i])
            m_names.append(*given[i]);
    }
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
