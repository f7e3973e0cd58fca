#include "project/PageBuildRecord.h"

namespace {

thread_local PageBuildRecord *currentRecord = nullptr;

} // namespace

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
    currentRecord = m_previous;
}
