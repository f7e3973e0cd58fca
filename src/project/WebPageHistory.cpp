/*
 * Keeps a list of page names and an index into it, -1 meaning no current page. Moving, adding,
 * deleting and clearing first edit the list or index, then end in refresh(), which folds
 * neighbouring duplicates, corrects the index and emits the signals.
 */
#include "project/WebPageHistory.h"

WebPageHistory::WebPageHistory(QObject *parent)
    : QObject(parent)
{
    refresh();
}

bool WebPageHistory::hasPrevious() const
{
    return m_current >= 1 && m_current <= m_entries.size();
}

bool WebPageHistory::hasNext() const
{
    // With an index of -1 and entries left, this is true and forward() goes to entry 0.
    return m_current + 1 < m_entries.size();
}

QString WebPageHistory::back()
{
    if (!hasPrevious())
        return QString();
    --m_current;
    refresh();
    return m_entries.value(m_current);
}

QString WebPageHistory::forward()
{
    if (!hasNext())
        return QString();
    ++m_current;
    refresh();
    return m_entries.value(m_current);
}

void WebPageHistory::clear()
{
    m_current = -1;
    m_entries.clear();
    refresh();
}

void WebPageHistory::add(const QString &idPage)
{
    // At ten entries with index 9, dropping the oldest shifts the index to 8; nine entries are
    // kept, the new one makes ten, and the index is 9 again.
    if (m_entries.size() >= capacity) {
        m_entries.removeFirst();
        --m_current;
    }
    // Cuts off the forward entries, so a new page ends the old forward path.
    m_entries.resize(qMax(0, m_current + 1));
    m_entries.append(idPage);
    m_current = qMax(0, int(m_entries.size()) - 1);
    refresh();
}

QString WebPageHistory::delete_page(const QString &idPage)
{
    // Splitting after the current entry lets the index be recounted from the first half: A B A C
    // at index 2 without B becomes A C at index 0.
    const int split = qBound(0, m_current + 1, int(m_entries.size()));
    QVector<QString> before = m_entries.mid(0, split);
    QVector<QString> after = m_entries.mid(split);
    before.removeAll(idPage);
    after.removeAll(idPage);
    removeConsecutiveDuplicates(before, nullptr);
    removeConsecutiveDuplicates(after, nullptr);
    m_current = int(before.size()) - 1;
    m_entries = before + after;
    refresh();
    if (m_current >= 0 && m_current < m_entries.size())
        return m_entries.at(m_current);
    return QString();
}

void WebPageHistory::removeConsecutiveDuplicates(QVector<QString> &entries, int *current)
{
    QVector<QString> kept;
    kept.reserve(entries.size());
    QString previous;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i) == previous) {
            if (current && *current > 0 && *current >= i)
                --*current;
            continue;
        }
        previous = entries.at(i);
        kept.append(previous);
    }
    entries = kept;
}

void WebPageHistory::refresh()
{
    // Must precede the queries below, whose answers guard the at() calls.
    removeConsecutiveDuplicates(m_entries, &m_current);
    if (m_current >= m_entries.size())
        m_current = -1;
    const bool previous = hasPrevious();
    const bool next = hasNext();
    emit enabledPrev(previous);
    emit enabledNext(next);
    emit changed(previous ? m_entries.at(m_current - 1) : QString(),
                 next ? m_entries.at(m_current + 1) : QString());
}
