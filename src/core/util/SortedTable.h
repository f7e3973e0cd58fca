#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

// Items each known by a text key, in the order of their keys: most of them in one array, those
// added out of that order in a small map that joins the array once it grows. A large site's
// synchronisation state holds hundreds of thousands of items through a whole pass, and a node
// of a map for each took twice the item's size. KeyOf(item) is the item's key, which it keeps
// while it is in the table; T is default-constructible and declared relocatable, so that the
// array grows in place. A pointer to an item stays valid until an item is added or removed.
template<typename T, const QString &(*KeyOf)(const T &)> class SortedTable
{
public:
    qsizetype size() const { return m_items.size() - m_removedCount + m_added.size(); }
    bool isEmpty() const { return size() == 0; }
    void clear()
    {
        m_items = QList<T>();
        m_added.clear();
        m_removed.clear();
        m_removedCount = 0;
    }
    void swap(SortedTable &other) noexcept
    {
        m_items.swap(other.m_items);
        m_added.swap(other.m_added);
        m_removed.swap(other.m_removed);
        std::swap(m_removedCount, other.m_removedCount);
    }

    const T *find(const QString &key) const
    {
        const qsizetype at = placeOf(key);
        if (at >= 0)
            return &m_items.at(at);
        const auto found = m_added.constFind(key);
        return found != m_added.cend() ? &found.value() : nullptr;
    }
    T *find(const QString &key) { return const_cast<T *>(std::as_const(*this).find(key)); }
    // find() for keys looked up mostly in ascending order, or the same key again: hint is a
    // place in the array, which this sets to the key's. A key at the hint or just after it takes
    // two or three comparisons, where a search of the whole array of a site's files took a dozen;
    // any other takes the whole search and two more. Any hint serves (0 to begin).
    const T *findNear(const QString &key, qsizetype &hint) const
    {
        const qsizetype size = m_items.size();
        if (size == 0)
            return find(key);
        // The key's place lies from low to high.
        qsizetype low = 0;
        qsizetype high = size;
        const qsizetype at = std::clamp<qsizetype>(hint, 0, size - 1);
        const int order = KeyOf(m_items.at(at)).compare(key);
        if (order == 0)
            low = high = at;
        else if (order > 0)
            high = at;
        else if (at + 1 == size || !(KeyOf(m_items.at(at + 1)) < key))
            low = high = at + 1;
        else
            low = at + 2;
        const auto found = std::lower_bound(
            m_items.cbegin() + low, m_items.cbegin() + high, key,
            [](const T &item, const QString &wanted) { return KeyOf(item) < wanted; });
        hint = found - m_items.cbegin();
        if (hint < size && !isRemoved(hint) && KeyOf(m_items.at(hint)) == key)
            return &m_items.at(hint);
        const auto added = m_added.constFind(key);
        return added != m_added.cend() ? &added.value() : nullptr;
    }

    // Adds the item, or replaces the one of its key; the item as the table holds it.
    T &insert(T &&item)
    {
        const QString key = KeyOf(item);
        const qsizetype at = lowerBound(key);
        if (at < m_items.size() && KeyOf(m_items.at(at)) == key) {
            // A removed item takes its place again.
            if (isRemoved(at)) {
                m_removed[size_t(at)] = false;
                --m_removedCount;
            }
            m_items[at] = std::move(item);
            return m_items[at];
        }
        if (at == m_items.size() && m_added.isEmpty()) {
            m_items.append(std::move(item));
            // The marks of removed items cover the whole array.
            if (!m_removed.empty())
                m_removed.push_back(false);
            return m_items.last();
        }
        // Moved in, not copied: a copy of a large state's items, each made and freed at once,
        // left holes among those kept.
        T &added = m_added[key];
        added = std::move(item);
        if (m_added.size() <= qMax(minimumAdded, m_items.size() / addedShare))
            return added;
        join();
        return *find(key);
    }
    T &insert(const T &item) { return insert(T(item)); }
    // Takes the items as the table's whole content when it holds none, removed or not, and their
    // keys strictly ascend, without a copy of the array: a large state read in order held its items
    // twice, read and in the table, at the peak of its reading. False, nothing taken, otherwise.
    bool takeOrdered(QList<T> &items)
    {
        if (!m_items.isEmpty() || !m_added.isEmpty())
            return false;
        for (qsizetype at = 1; at < items.size(); ++at) {
            if (!(KeyOf(items.at(at - 1)) < KeyOf(items.at(at))))
                return false;
        }
        m_items = std::move(items);
        items = QList<T>();
        return true;
    }

    // Removes the item of that key; false when there is none. An item of the array stays there,
    // marked, until the map joins it.
    bool remove(const QString &key)
    {
        const qsizetype at = placeOf(key);
        if (at < 0)
            return m_added.remove(key) > 0;
        if (m_removed.empty())
            m_removed.assign(size_t(m_items.size()), false);
        m_removed[size_t(at)] = true;
        ++m_removedCount;
        return true;
    }

    // Calls visit with each item, in the order of their keys.
    template<typename Visit> void forEach(Visit visit) const
    {
        auto added = m_added.cbegin();
        for (qsizetype at = 0; at < m_items.size(); ++at) {
            if (isRemoved(at))
                continue;
            const T &item = m_items.at(at);
            for (; added != m_added.cend() && added.key() < KeyOf(item); ++added)
                visit(added.value());
            visit(item);
        }
        for (; added != m_added.cend(); ++added)
            visit(added.value());
    }
    // Calls visit with each item, in no particular order.
    template<typename Visit> void forEachMutable(Visit visit)
    {
        for (qsizetype at = 0; at < m_items.size(); ++at) {
            if (!isRemoved(at))
                visit(m_items[at]);
        }
        for (T &item : m_added)
            visit(item);
    }

private:
    // The map joins the array once it holds more than this share of it, and no fewer than the
    // minimum: each item is then moved a few dozen times over a pass that adds them all.
    static constexpr qsizetype addedShare = 32;
    static constexpr qsizetype minimumAdded = 1024;

    bool isRemoved(qsizetype at) const { return !m_removed.empty() && m_removed[size_t(at)]; }
    qsizetype lowerBound(const QString &key) const
    {
        // Items read in order, or added so by a first pass, come after the last.
        if (m_items.isEmpty() || KeyOf(m_items.last()) < key)
            return m_items.size();
        const auto at = std::lower_bound(
            m_items.cbegin(), m_items.cend(), key,
            [](const T &item, const QString &wanted) { return KeyOf(item) < wanted; });
        return at - m_items.cbegin();
    }
    // The place in the array of the item of that key, or -1.
    qsizetype placeOf(const QString &key) const
    {
        const qsizetype at = lowerBound(key);
        return at < m_items.size() && !isRemoved(at) && KeyOf(m_items.at(at)) == key ? at : -1;
    }
    // Moves the removed items out of the array and the map's items into it, in place.
    void join()
    {
        if (m_removedCount > 0) {
            qsizetype kept = 0;
            for (qsizetype at = 0; at < m_items.size(); ++at) {
                if (m_removed[size_t(at)])
                    continue;
                if (kept != at)
                    m_items[kept] = std::move(m_items[at]);
                ++kept;
            }
            m_items.resize(kept);
        }
        // Marks of the array as it stood: it grows below, and none of its items is removed.
        m_removed.clear();
        m_removedCount = 0;
        qsizetype from = m_items.size() - 1;
        m_items.resize(m_items.size() + m_added.size());
        qsizetype to = m_items.size() - 1;
        for (auto added = m_added.end(); added != m_added.begin();) {
            --added;
            while (from >= 0 && added.key() < KeyOf(m_items.at(from)))
                m_items[to--] = std::move(m_items[from--]);
            m_items[to--] = std::move(added.value());
        }
        m_added.clear();
    }

    QList<T> m_items;
    QMap<QString, T> m_added;
    std::vector<bool> m_removed;
    qsizetype m_removedCount = 0;
};
