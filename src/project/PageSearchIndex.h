#pragma once

#include "project/SynchronizedContainer.h"

#include <QMap>
#include <QStringList>

class SearchIndexBuilder;

// The words of one page per language for the site search, stored with the page. The key of a
// site without languages is the empty string, held as "#".
class PageSearchIndex : public SynchronizedContainer
{
public:
    PageSearchIndex() = default;
    explicit PageSearchIndex(const SearchIndexBuilder &builder);

    void xmlSerialize(XmlMappingContext *ctx) override;
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return false; }

    QStringList words(const QString &key) const;
    QStringList keys() const;
    void setWords(const QString &key, const QStringList &records);
    bool searchEngine() const { return m_searchEngine; }

private:
    // A key's words as given, or as read: joined, as stored, until they are looked at. A pass
    // that publishes no search index reads every page's words and never looks at them.
    struct Words
    {
        QStringList given;
        QString stored;
        bool isGiven = false;

        QStringList list() const;
    };

    static QString storedKey(const QString &key);

    QMap<QString, Words> m_map;
    bool m_searchEngine = false;
};
