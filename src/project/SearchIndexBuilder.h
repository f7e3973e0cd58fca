#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Collects the words of a page's texts for the site search, per language key, each word with
// the sum of the weights of its additions.
class SearchIndexBuilder
{
public:
    void addText(const QString &key, const QString &text, const QString &location, int weight);
    void addWords(const QString &key, const QStringList &words, int weight);
    // "word:count" (or "word@location:count") of a key in word order; the key is not created.
    QStringList records(const QString &key) const;
    // The keys in order, the key of a site without languages given back as the empty string.
    QStringList keys() const;
    QMap<QString, int> *wordCounts(const QString &key, bool create);

    int minWordLength() const { return m_minWordLength; }
    int minNumberLength() const { return m_minNumberLength; }

private:
    QMap<QString, QMap<QString, int>> m_index;
    int m_minWordLength = 3;
    int m_minNumberLength = 4;
};
