/*
 * Merges the requests of page writings and keeps, per thread, a pointer to the record being
 * filled. Code on that thread reaches the record through current() without being handed it, and
 * scopes nest by saving the pointer they replace.
 */
#include "project/PageBuildRecord.h"

namespace {

thread_local PageBuildRecord *currentRecord = nullptr;

void addMissing(QStringList &names, const QStringList &more)
{
    for (const QString &name : more) {
        if (!names.contains(name))
            names.append(name);
    }
}

} // namespace

void PageBuildRecord::add(const PageBuildRecord &other)
{
    modules += other.modules;
    searchIndex = other.searchIndex;
    files += other.files;
    elements += other.elements;
    claims += other.claims;
    addReads(other.pagesRead, other.linksRead);
    picturesRead += other.picturesRead;
}

void PageBuildRecord::addReads(const QStringList &pages, const QStringList &links)
{
    addMissing(pagesRead, pages);
    addMissing(linksRead, links);
}

PageBuildRecord *PageBuildRecord::current()
{
    return currentRecord;
}

PageBuildRecord::Scope::Scope(PageBuildRecord *record)
    : m_previous(currentRecord)
{
    currentRecord = record;
}

PageBuildRecord::Scope::~Scope()
{
    // Scopes must end in reverse order, on the thread that made them.
    currentRecord = m_previous;
}
