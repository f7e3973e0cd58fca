/*
 * Holds a page's search words in a map by language and carries them to and from XML. Words set in
 * memory stay a list, while words read from XML stay one joined string that list() splits anew at
 * each call. Keys go in through storedKey() and are turned back on the way out.
 */
#include "project/PageSearchIndex.h"

#include "core/xml/XmlMappingVector.h"
#include "project/SearchIndexBuilder.h"
#include "project/SearchIndexWordList.h"

namespace {
const QString noLanguageKey = QStringLiteral("#");
}

PageSearchIndex::PageSearchIndex(const SearchIndexBuilder &builder)
{
    const QStringList keys = builder.keys();
    for (const QString &key : keys)
        setWords(key, builder.records(key));
}

QStringList PageSearchIndex::Words::list() const
{
    return isGiven ? given : SearchIndexWordList::split(stored);
}

QString PageSearchIndex::storedKey(const QString &key)
{
    return key.isEmpty() ? noLanguageKey : key;
}

QStringList PageSearchIndex::words(const QString &key) const
{
    // A key not in the map gives a default Words, so this splits an empty string rather than
    // failing.
    return m_map.value(storedKey(key)).list();
}

QStringList PageSearchIndex::keys() const
{
    QStringList keys;
    for (auto it = m_map.cbegin(); it != m_map.cend(); ++it)
        keys.append(it.key() == noLanguageKey ? QString() : it.key());
    return keys;
}

void PageSearchIndex::setWords(const QString &key, const QStringList &records)
{
    m_map.insert(storedKey(key), Words{records, QString(), true});
}

void PageSearchIndex::xmlSerialize(XmlMappingContext *ctx)
{
    SynchronizedContainer::xmlSerialize(ctx);
    XmlMappingVector<SearchIndexWordList> items;
    if (ctx->isWriting()) {
        for (auto it = m_map.cbegin(); it != m_map.cend(); ++it)
            items.items.append(SearchIndexWordList(
                it.value().list(), it.key() == noLanguageKey ? QString() : it.key()));
        xmlMap(ctx, QStringLiteral("items"), items);
    } else {
        xmlMap(ctx, QStringLiteral("items"), items);
        // Reading replaces whatever the map held; of two items with the same language, the later
        // one stays.
        m_map.clear();
        for (const SearchIndexWordList &list : std::as_const(items.items))
            m_map.insert(storedKey(list.lang()), Words{QStringList(), list.joinedWords(), false});
    }
    xmlMap(ctx, QStringLiteral("search_eng"), m_searchEngine);
}
