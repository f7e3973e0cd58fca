#pragma once

#include "core/util/Crc16.h"
#include "project/PageSiteFileFacts.h"
#include "project/PageSummaryList.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// What the search index and the sitemap are made of, summed over the pages of the site and
// kept from one refresh to the next: the sum of the pages' words and, by name, how many links
// of the pages lead there. A refresh puts in only the facts of the pages that changed, and
// takes out those of the pages gone, so that saving one page of a large site does not sum the
// words and gather the links of every page again. Used on the GUI thread only.
class SiteFileTally
{
public:
    // Empties the tally when the languages of the facts differ from those it holds.
    void useLanguages(const QStringList &languages);
    // Whether the facts kept for the page were taken from its file with that stamp.
    bool isCurrent(const QString &pageName, const PageSummaryList::FileStamp &file) const;
    // The page's facts in place of those it had; file: the stamp of the file they were taken
    // from, none for a page in memory, which is taken anew at every refresh.
    void set(const QString &pageName, const PageSiteFileFacts::Facts &facts,
             const std::optional<PageSummaryList::FileStamp> &file);
    void remove(const QString &pageName);
    void clear();

    qsizetype size() const { return m_entries.size(); }
    bool contains(const QString &pageName) const { return m_entries.contains(pageName); }
    QStringList pageNames() const { return m_entries.keys(); }
    const PageSiteFileFacts::Facts *facts(const QString &pageName) const;
    // The sum of the words of the pages (not the masters) in every language, in the order of
    // their names and languages, as if joined.
    quint16 wordsChecksum() const;
    // The names a link of a page leads to, in name order.
    QStringList linkedNames() const { return m_links.keys(); }

private:
    struct Entry
    {
        PageSiteFileFacts::Facts facts;
        std::optional<PageSummaryList::FileStamp> file;
    };
    // Adds change to the count of each name the page's links lead to; a name counted down to
    // none is no longer linked.
    void countLinks(const PageSiteFileFacts::Facts &facts, int change);
    // The page's words in place of those it had in the sum.
    void putWords(const QString &pageName, const PageSiteFileFacts::Facts &facts);

    QStringList m_languages;
    QHash<QString, Entry> m_entries;
    // The sum's texts by their key, the page's name, "_" and the language, in key order.
    QMap<QString, QByteArray> m_texts;
    // The sum of m_texts and where each key stands in it; made again from every text only when
    // keys came or went (a page new, deleted or renamed), else changed text by text.
    mutable Crc16Sequence m_words;
    mutable QHash<QString, qsizetype> m_wordIndex;
    mutable bool m_keysChanged = false;
    QMap<QString, int> m_links;
};
