#pragma once

#include "core/util/AdaptiveMutex.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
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

        mutable AdaptiveMutex m_mutex;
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
        const_iterator(const PageSourceList *list, qsizetype at)
            : m_list(list)
            , m_at(at)
        {}
        reference operator*() const { return m_list->at(m_at); }
        pointer operator->() const { return &m_list->at(m_at); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(m_list, m_at++); }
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
        const_iterator operator+(difference_type n) const
        {
            return const_iterator(m_list, m_at + n);
        }
        difference_type operator-(const const_iterator &other) const { return m_at - other.m_at; }
        reference operator[](difference_type n) const { return m_list->at(m_at + n); }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator &other) const { return m_at != other.m_at; }
        bool operator<(const const_iterator &other) const { return m_at < other.m_at; }

    private:
        const PageSourceList *m_list = nullptr;
        qsizetype m_at = 0;
    };

    // The pairs after the first, as lists hold them.
    using Rest = QList<const Source *>;

    // A list of a table of its own, made at its first pair unless given.
    PageSourceList() = default;
    explicit PageSourceList(std::shared_ptr<Table> table);
    PageSourceList(std::initializer_list<Source> sources);

    void append(const Source &source);
    // Appends a pair that no other list names.
    void appendUnique(const Source &source);
    void reserve(qsizetype count) { m_rest.reserve(qMax(qsizetype(0), count - 1)); }
    void squeeze() { m_rest.squeeze(); }
    void clear()
    {
        m_first = nullptr;
        m_rest.clear();
    }
    qsizetype size() const { return m_first ? 1 + m_rest.size() : 0; }
    bool isEmpty() const { return !m_first; }
    const Source &at(qsizetype index) const
    {
        return index == 0 ? *m_first : *m_rest.at(index - 1);
    }
    const Source &constFirst() const { return *m_first; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    // Has the pairs after the first held once for the lists in known that hold the same ones,
    // adding them to known when none does: the records of a large site's pages name, after each
    // page's own fingerprint, the same masters, footers and linked pages page after page, and
    // each such list took a block of its own.
    void shareRest(QSet<Rest> &known);
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    bool operator==(const PageSourceList &other) const;
    bool operator!=(const PageSourceList &other) const { return !(*this == other); }

private:
    void put(const Source *source);

    std::shared_ptr<Table> m_table;
    // The first pair apart from the others, which lists may share.
    const Source *m_first = nullptr;
    Rest m_rest;
};
