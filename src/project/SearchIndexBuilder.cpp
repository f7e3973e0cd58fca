/*
 * Splits texts into lowercase words and sums their weights per key in m_index. addText() cuts the
 * text and may tie each word to a location; addWords() does the counting for it and for direct
 * callers; records() and keys() read the totals back. storedKey() stands between callers and the
 * map, so an empty key works like any other.
 */
#include "project/SearchIndexBuilder.h"

#include <QRegularExpression>

namespace {

// The empty key is held under "#".
QString storedKey(const QString &key)
{
    return key.isEmpty() ? QStringLiteral("#") : key;
}

// Runs of blanks and punctuation separate words; tabs and line feeds do not. Built and
// compiled once, then only matched, so builders on several threads may share it.
const QRegularExpression &separators()
{
    static const QRegularExpression expression = [] {
        QRegularExpression re(QStringLiteral(R"([ ,;+()'|"\<>:\\?!/.]+)"));
        re.optimize();
        return re;
    }();
    return expression;
}

} // namespace

void SearchIndexBuilder::addText(const QString &key, const QString &text, const QString &location,
                                 int weight)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(separators(), Qt::SkipEmptyParts);
    if (location.isEmpty()) {
        addWords(key, parts, weight);
        return;
    }
    QStringList located;
    for (const QString &part : parts) {
        const QString word = part.toLower().simplified();
        // The length is tested before the location is added: addWords() would measure le@p1 as
        // five characters and let a short word in.
        if (word.size() >= m_minWordLength)
            located.append(word + QLatin1Char('@') + location);
    }
    addWords(key, located, weight);
}

void SearchIndexBuilder::addWords(const QString &key, const QStringList &words, int weight)
{
    QMap<QString, int> *counts = wordCounts(key, true);
    for (const QString &word : words) {
        // A tab left inside a part becomes a blank, so red, tab, car counts as one word, "red
        // car".
        const QString text = word.toLower().simplified();
        if (text.size() >= m_minWordLength)
            (*counts)[text] += weight;
    }
}

QStringList SearchIndexBuilder::records(const QString &key) const
{
    QStringList result;
    const auto found = m_index.constFind(storedKey(key));
    if (found == m_index.cend())
        return result;
    for (auto it = found->cbegin(); it != found->cend(); ++it)
        result.append(it.key() + QLatin1Char(':') + QString::number(it.value()));
    return result;
}

QStringList SearchIndexBuilder::keys() const
{
    QStringList result;
    for (const QString &key : m_index.keys())
        result.append(key == QLatin1String("#") ? QString() : key);
    return result;
}

QMap<QString, int> *SearchIndexBuilder::wordCounts(const QString &key, bool create)
{
    const QString stored = storedKey(key);
    // Without create a missing key gives null, since the operator below would insert it.
    if (!create && !m_index.contains(stored))
        return nullptr;
    return &m_index[stored];
}
