#include "project/PageSiteFileFacts.h"

const PageSiteFileFacts::Facts *
PageSiteFileFacts::find(const QString &pageName,
                        const std::optional<PageSummaryList::FileStamp> &file,
                        const QStringList &languages) const
{
    // Only a stamp to the nanosecond with the file's identity tells a rewrite apart.
    if (!file || !file->exact)
        return nullptr;
    const auto entry = m_entries.constFind(pageName);
    if (entry == m_entries.cend() || entry->languages != languages)
        return nullptr;
    const PageSummaryList::FileStamp &known = entry->file;
    if (known.size != file->size || known.modifiedNs != file->modifiedNs
        || known.changedNs != file->changedNs || known.inode != file->inode)
        return nullptr;
    return &entry->facts;
}

void PageSiteFileFacts::store(const QString &pageName, const PageSummaryList::FileStamp &file,
                              const QStringList &languages, const Facts &facts)
{
    if (file.exact)
        m_entries.insert(pageName, Entry{file, languages, facts});
}
