#pragma once

#include "publishing/PublishedElementInfo.h"

#include <QList>
#include <QStringList>

#include <future>

class SynchronizationJournal;

// Names the entries of a publication's work list in the synchronisation journal before they are
// carried out, so that a run killed in the middle leaves the next one every file it may have
// changed on the web space. The names go in batches that grow, each written and synced on a
// thread of its own while the batch before it is carried out: a sync of the disk can take tenths
// of a second on a busy machine, and a publication waited for one every few dozen files.
class WorkListJournal
{
public:
    // journal may be null: nothing is noted.
    explicit WorkListJournal(SynchronizationJournal *journal);
    // Waits for a batch still being noted.
    ~WorkListJournal();
    WorkListJournal(const WorkListJournal &) = delete;
    WorkListJournal &operator=(const WorkListJournal &) = delete;

    // Returns once the front entry of the work list is in the journal, synced; called before
    // each entry is carried out, the entries leaving the list from its front.
    void noteFront(const QList<PublishedElementInfo> &workList);

    // The size of the first batch and the largest one.
    static constexpr qsizetype firstBatch = 32;
    static constexpr qsizetype largestBatch = 1024;

private:
    // The names of count entries from the index from.
    static QStringList names(const QList<PublishedElementInfo> &workList, qsizetype from,
                             qsizetype count);

    SynchronizationJournal *m_journal;
    // Entries at the front of the work list noted and synced, not yet carried out.
    qsizetype m_noted = 0;
    // The batch after those, being noted, and its size.
    std::future<void> m_next;
    qsizetype m_nextSize = 0;
    qsizetype m_batch = firstBatch;
};
