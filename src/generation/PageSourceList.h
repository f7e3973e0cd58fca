#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_set>

// The page files a page record names, each with its fingerprint, in their order. The pairs are
// entries of a table that the lists made together share: a large site's records each name their
// master, their footers and the pages their menus link to, about ten pairs a page that recur
// through the site, and held as copies in each record they were most of the records' memory.
class PageSourceList
{
public:
    using Source = QPair<QString, QString>;

    // Pairs each held once, added from any number of threads at once. A pair stays where it was
    // put until the table goes, with the last list that uses it.
    class Table
    {
    public:
        // The table's pair equal to source, added when it has none.
        const Source *add(const Source &source);
        // A pair no other list names (a page's own fingerprint), held without being looked for.
        const Source *addUnique(const Source &source);
        qsizetype size() const;

    private:
        struct Hash
        {
            size_t operator()(const Source &source) const noexcept
            {
                return qHashMulti(0, source.first, source.second);
            }
        };

        mutable std::mutex m_mutex;
        std::unordered_set<Source, Hash> m_sources;
        // Apart: a node of the set for each of a large site's pages took more than the pair.
        std::deque<Source> m_unique;
    };

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Source;
        using difference_type = qsizetype;
        using pointer = const Source *;
        using reference = const Source &;

        const_iterator() = default;
        explicit const_iterator(QList<const Source *>::const_iterator at)
            : m_at(at)
        {}
        reference operator*() const { return **m_at; }
        pointer operator->() const { return *m_at; }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(m_at++); }
        const_iterator &operator--()
        {
            --m_at;
            return *this;
        }
        const_iterator &operator+=(difference_type n)
        {
            m_at += n;
            return *this;
        }
        const_iterator operator+(difference_type n) const { return const_iterator(m_at + n); }
        difference_type operator-(const const_iterator &other) const { return m_at - other.m_at; }
        reference operator[](difference_type n) const { return *m_at[n]; }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator &other) const { return m_at != other.m_at; }
        bool operator<(const const_iterator &other) const { return m_at < other.m_at; }

    private:
        QList<const Source *>::const_iterator m_at;
    };

    // A list of a table of its own, made at its first pair unless given.
    PageSourceList() = default;
    explicit PageSourceList(std::shared_ptr<Table> table);
    PageSourceList(std::initializer_list<Source> sources);

    void append(const Source &source);
    // Appends a pair that no other list names.
    void appendUnique(const Source &source);
    void reserve(qsizetype count) { m_entries.reserve(count); }
    void squeeze() { m_entries.squeeze(); }
    void clear() { m_entries.clear(); }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const Source &at(qsizetype index) const { return *m_entries.at(index); }
    const Source &constFirst() const { return *m_entries.constFirst(); }
    const_iterator begin() const { return const_iterator(m_entries.cbegin()); }
    const_iterator end() const { return const_iterator(m_entries.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    bool operator==(const PageSourceList &other) const;
    bool operator!=(const PageSourceList &other) const { return !(*this == other); }

private:
    std::shared_ptr<Table> m_table;
    QList<const Source *> m_entries;
};
