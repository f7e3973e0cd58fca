#pragma once

#include "project/PageSummaryList.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What the site-wide files take from each page file: the words of the search index, the pages
// its links lead to (for the sitemap) and the flags that keep it out of the sitemap. Each is
// remembered with the stamp of the file it was read from, so that saving one page of a large
// site refreshes those files without reading every other page again; a file that changed in any
// way is read anew. Used on the GUI thread only.
class PageSiteFileFacts
{
public:
    struct Facts
    {
        // The page's words in each language asked, in UTF-8, joined by spaces.
        QList<QByteArray> words;
        // What a search for every internal page collects from the page alone.
        QStringList linkedPages;
        bool listable = false;
        // The page's own protection flag: it protects only while the site has a password.
        bool protectedFlag = false;
    };

    // The facts taken from the page file with that stamp, for those languages; null when none.
    const Facts *find(const QString &pageName,
                      const std::optional<PageSummaryList::FileStamp> &file,
                      const QStringList &languages) const;
    void store(const QString &pageName, const PageSummaryList::FileStamp &file,
               const QStringList &languages, const Facts &facts);
    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        PageSummaryList::FileStamp file;
        QStringList languages;
        Facts facts;
    };
    QHash<QString, Entry> m_entries;
};
