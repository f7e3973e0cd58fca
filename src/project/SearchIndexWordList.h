#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>
#include <QStringList>

// The stored search records of one key (language) of a page's search index, joined by ';' as
// they are stored: splitting them is left to whoever looks at them.
class SearchIndexWordList : public XmlMapping
{
public:
    SearchIndexWordList() = default;
    SearchIndexWordList(const QStringList &words, const QString &lang)
        : m_words(words.join(QLatin1Char(';')))
        , m_lang(lang)
    {}

    // The records, empty ones left out.
    static QStringList split(const QString &words)
    {
        return words.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }

    const QString &joinedWords() const { return m_words; }
    QString lang() const { return m_lang; }

    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("words"), m_words);
        xmlMap(ctx, QStringLiteral("lang"), m_lang);
    }

private:
    QString m_words;
    QString m_lang;
};
