/*
 * Keeps running totals of the pages' words and links by exchanging one page's old share for its
 * new one. Link counts are adjusted at once, while word texts go into an ordered map from which
 * wordsChecksum rebuilds the sum if keys came or went. Languages have to be set before any facts,
 * since texts are stored under the languages held at that moment.
 */
#include "project/SiteFileTally.h"

namespace {

// Only the pages' words are searched for: the masters' stay out of the index.
bool hasIndexedWords(const QString &pageName)
{
    return pageName.endsWith(QLatin1String(".wpml"));
}

bool sameFacts(const PageSiteFileFacts::Facts &a, const PageSiteFileFacts::Facts &b)
{
    return a.listable == b.listable && a.protectedFlag == b.protectedFlag
           && a.linkedPages == b.linkedPages && a.words == b.words;
}

} // namespace

void SiteFileTally::useLanguages(const QStringList &languages)
{
    if (languages == m_languages)
        return;
    // clear empties m_languages too, so the new list is assigned after it.
    clear();
    m_languages = languages;
}

bool SiteFileTally::isCurrent(const QString &pageName, const PageSummaryList::FileStamp &file) const
{
    const auto entry = m_entries.constFind(pageName);
    // An entry set without a stamp is never current.
    return entry != m_entries.cend() && entry->file && entry->file->isExactly(file);
}

void SiteFileTally::set(const QString &pageName, const PageSiteFileFacts::Facts &facts,
                        const std::optional<PageSummaryList::FileStamp> &file)
{
    const auto entry = m_entries.find(pageName);
    if (entry == m_entries.end()) {
        countLinks(facts, 1);
        putWords(pageName, facts);
        m_entries.insert(pageName, Entry{facts, file});
        return;
    }
    if (!sameFacts(entry->facts, facts)) {
        // The old links are counted out while the entry still holds them.
        countLinks(entry->facts, -1);
        countLinks(facts, 1);
        putWords(pageName, facts);
        entry->facts = facts;
    }
    // Renewed even when the facts are equal, else isCurrent would stay false for the new stamp.
    entry->file = file;
}

void SiteFileTally::remove(const QString &pageName)
{
    const auto entry = m_entries.find(pageName);
    if (entry == m_entries.end())
        return;
    countLinks(entry->facts, -1);
    if (hasIndexedWords(pageName)) {
        for (const QString &language : std::as_const(m_languages))
            m_texts.remove(pageName + QLatin1Char('_') + language);
        // m_words still includes the removed texts until wordsChecksum rebuilds it.
        m_keysChanged = true;
    }
    m_entries.erase(entry);
}

void SiteFileTally::clear()
{
    m_languages.clear();
    m_entries.clear();
    m_texts.clear();
    m_words.clear();
    m_wordIndex.clear();
    m_keysChanged = false;
    m_links.clear();
}

const PageSiteFileFacts::Facts *SiteFileTally::facts(const QString &pageName) const
{
    const auto entry = m_entries.constFind(pageName);
    return entry == m_entries.cend() ? nullptr : &entry->facts;
}

quint16 SiteFileTally::wordsChecksum() const
{
    if (m_keysChanged) {
        m_words.clear();
        m_wordIndex.clear();
        m_wordIndex.reserve(m_texts.size());
        for (auto text = m_texts.cbegin(); text != m_texts.cend(); ++text) {
            // The size before the append is the text's position: 0 for the first key, 1 for the
            // second.
            m_wordIndex.insert(text.key(), m_words.size());
            m_words.append(text.value());
        }
        m_keysChanged = false;
    }
    return m_words.value();
}

void SiteFileTally::countLinks(const PageSiteFileFacts::Facts &facts, int change)
{
    for (const QString &name : facts.linkedPages) {
        const auto count = m_links.insert(name, m_links.value(name) + change);
        // A count of 1 changed by -1 gives 0, and the name leaves linkedNames.
        if (count.value() <= 0)
            m_links.erase(count);
    }
}

void SiteFileTally::putWords(const QString &pageName, const PageSiteFileFacts::Facts &facts)
{
    if (!hasIndexedWords(pageName))
        return;
    // Texts pair with languages by position, and the shorter list ends the loop.
    for (qsizetype i = 0; i < m_languages.size() && i < facts.words.size(); ++i) {
        const QString key = pageName + QLatin1Char('_') + m_languages.at(i);
        m_texts.insert(key, facts.words.at(i));
        const auto index = m_wordIndex.constFind(key);
        // A new key shifts the positions after it, so the sum waits for a rebuild from m_texts; a
        // known key keeps its place and only its part is replaced.
        if (m_keysChanged || index == m_wordIndex.cend())
            m_keysChanged = true;
        else
            m_words.replace(index.value(), facts.words.at(i));
    }
}
