/*
 * Keeps a list as pointers into a shared table, the first pair apart from the rest. Appending puts
 * the pair in the table under its lock, then the pointer in the list, which has no lock itself.
 * The list holds the table alive, so its pointers stay valid.
 */
#include "generation/PageSourceList.h"

#include <algorithm>

const PageSourceList::Source *PageSourceList::Table::add(const Source &source)
{
    // The set's elements keep their place as it grows: the pair handed out stays valid.
    const std::lock_guard lock(m_mutex);
    return &*m_sources.insert(source).first;
}

const PageSourceList::Source *PageSourceList::Table::addUnique(const Source &source)
{
    // A deque's elements keep their place as it grows at its end.
    const std::lock_guard lock(m_mutex);
    return &m_unique.emplace_back(source);
}

qsizetype PageSourceList::Table::size() const
{
    const std::lock_guard lock(m_mutex);
    return qsizetype(m_sources.size() + m_unique.size());
}

PageSourceList::PageSourceList(std::shared_ptr<Table> table)
    : m_table(std::move(table))
{}

PageSourceList::PageSourceList(std::initializer_list<Source> sources)
{
    reserve(qsizetype(sources.size()));
    for (const Source &source : sources)
        append(source);
}

void PageSourceList::append(const Source &source)
{
    if (!m_table)
        m_table = std::make_shared<Table>();
    put(m_table->add(source));
}

void PageSourceList::appendUnique(const Source &source)
{
    if (!m_table)
        m_table = std::make_shared<Table>();
    put(m_table->addUnique(source));
}

void PageSourceList::put(const Source *source)
{
    // Pairs a, b and c leave a in m_first, b and c in m_rest.
    if (m_first)
        m_rest.append(source);
    else
        m_first = source;
}

void PageSourceList::shareRest(QSet<Rest> &known)
{
    if (m_rest.isEmpty())
        return;
    // Pointers are compared here, not texts: the rests of lists with different tables do not
    // match, even when their pairs are equal.
    const auto found = known.constFind(m_rest);
    if (found != known.cend())
        m_rest = *found;
    else
        known.insert(m_rest);
}

bool PageSourceList::operator==(const PageSourceList &other) const
{
    // Compares the texts, so lists of different tables can be equal.
    return std::equal(begin(), end(), other.begin(), other.end());
}
