/*
 * Remembers one entry a page name and hands its facts back only while the file stamp and the
 * language list, order included, match.
 */
#include "project/PageSiteFileFacts.h"

const PageSiteFileFacts::Facts *
PageSiteFileFacts::find(const QString &pageName,
                        const std::optional<PageSummaryList::FileStamp> &file,
                        const QStringList &languages) const
{
    // Only a stamp to the nanosecond with the file's identity tells a rewrite apart.
    if (!file)
        return nullptr;
    const auto entry = m_entries.constFind(pageName);
    if (entry == m_entries.cend() || entry->languages != languages || !entry->file.isExactly(*file))
        return nullptr;
    // Points into the hash, so a later store() or clear() can leave it dangling.
    return &entry->facts;
}

void PageSiteFileFacts::store(const QString &pageName, const PageSummaryList::FileStamp &file,
                              const QStringList &languages, const Facts &facts)
{
    if (file.exact)
        m_entries.insert(pageName, Entry{file, languages, facts});
}
