/*
 * Translates the wildcard text typed into the stock filter into a regular expression and sets up
 * the proxy that applies it. filterExpression() walks the text once, escaping what is not a
 * wildcard, and passes each "[" to stockFilterCharacterSet(). MarketStockModel sets the result on
 * the proxy as its filter.
 */
#include "shop/market/MarketStockFilterModel.h"

#include "shop/market/MarketStockModel.h"

#include <QRegularExpression>

namespace {

// The character set opened at position start (on "["), as an expression, with end set past its
// "]"; empty when the set is not closed. A "]" right after the opening is a member.
QString stockFilterCharacterSet(const QString &text, qsizetype start, qsizetype *end)
{
    qsizetype i = start + 1;
    QString set = QStringLiteral("[");
    if (i < text.size() && text.at(i) == QLatin1Char('!')) {
        set += QLatin1Char('^');
        ++i;
    }
    // With first at 1, "[]a]" becomes "[\]a]", while "[]" alone stays unclosed.
    const qsizetype first = i;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(']') && i > first) {
            *end = i + 1;
            return set + QLatin1Char(']');
        }
        if (c == QLatin1Char('\\') || c == QLatin1Char('[') || c == QLatin1Char(']')
            || c == QLatin1Char('^'))
            set += QLatin1Char('\\');
        set += c;
    }
    return QString();
}

} // namespace

MarketStockFilterModel::MarketStockFilterModel(MarketStockModel *model)
    : QSortFilterProxyModel(model)
{
    // Staging a change therefore does not make the proxy sort or filter the rows again by itself.
    setDynamicSortFilter(false);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setFilterKeyColumn(-1);
    setFilterRole(Qt::DisplayRole);
    setSourceModel(model);
}

MarketStockFilterModel::~MarketStockFilterModel() = default;

QRegularExpression MarketStockFilterModel::filterExpression(const QString &text)
{
    QString pattern;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('*')) {
            pattern += QStringLiteral(".*");
        } else if (c == QLatin1Char('?')) {
            pattern += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            qsizetype end = i;
            const QString set = stockFilterCharacterSet(text, i, &end);
            if (!set.isEmpty()) {
                pattern += set;
                i = end;
                continue;
            }
            // The scan goes on right after an unclosed "[", so in "[a*" the "*" is still a
            // wildcard.
            pattern += QRegularExpression::escape(QString(c));
        } else {
            pattern += QRegularExpression::escape(QString(c));
        }
        ++i;
    }
    QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    // A reversed range such as "[z-a]" is copied as typed and is invalid; the whole text is then
    // escaped, its "*" and "?" included.
    if (!expression.isValid())
        expression.setPattern(QRegularExpression::escape(text));
    return expression;
}
