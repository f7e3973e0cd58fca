#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>
#include <QStringList>

// The stored search records of one key (language) of a page's search index.
class SearchIndexWordList : public XmlMapping
{
public:
    SearchIndexWordList() = default;
    SearchIndexWordList(const QStringList &words, const QString &lang)
        : m_words(words)
        , m_lang(lang)
    {}

    QStringList words() const { return m_words; }
    QString lang() const { return m_lang; }

    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("words"), m_words);
        xmlMap(ctx, QStringLiteral("lang"), m_lang);
    }

private:
    QStringList m_words;
    QString m_lang;
};
