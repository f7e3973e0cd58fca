/*
 * Doubles the size of the batches from 32 up to 1024 entries and keeps one batch ahead on a
 * background task, so that most calls only count down. The first batch is written on the calling
 * thread; later ones are waited for through the future when the batch before them is used up.
 */
#include "publishing/WorkListJournal.h"

#include "generation/SynchronizationJournal.h"

#include <algorithm>

WorkListJournal::WorkListJournal(SynchronizationJournal *journal)
    : m_journal(journal)
{}

WorkListJournal::~WorkListJournal()
{
    if (m_next.valid())
        m_next.wait();
}

QStringList WorkListJournal::names(const QList<PublishedElementInfo> &workList, qsizetype from,
                                   qsizetype count)
{
    QStringList result;
    result.reserve(count);
    for (qsizetype index = from; index < from + count; ++index)
        result.append(workList.at(index).name);
    return result;
}

void WorkListJournal::noteFront(const QList<PublishedElementInfo> &workList)
{
    if (!m_journal || workList.isEmpty())
        return;
    // With 100 entries, the first call notes 32 and starts 64 more; call 33 waits for those and
    // starts the last 4.
    if (m_noted == 0) {
        if (m_next.valid()) {
            m_next.get();
            m_noted = m_nextSize;
        } else {
            m_noted = std::min(m_batch, workList.size());
            m_journal->noteBatch(names(workList, 0, m_noted));
        }
        m_batch = std::min(2 * m_batch, largestBatch);
        m_nextSize = std::min(m_batch, workList.size() - m_noted);
        if (m_nextSize > 0) {
            // The names are copied: the work list shrinks meanwhile.
            m_next = std::async(std::launch::async, [journal = m_journal,
                                                     batch = names(workList, m_noted, m_nextSize)] {
                journal->noteBatch(batch);
            });
        }
    }
    --m_noted;
}
