#include "editor/ProgressiveValuePair.h"

#include "core/util/DecimalText.h"

#include <QStringList>

namespace {

double progressiveNumber(const QStringList &pieces, int index)
{
    return index < pieces.size() ? pieces.at(index).toDouble() : 0.0;
}

} // namespace

ProgressiveValuePair ProgressiveValuePairList::pairFromString(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('='), Qt::SkipEmptyParts);
    return {progressiveNumber(pieces, 0), progressiveNumber(pieces, 1)};
}

QString ProgressiveValuePairList::pairToString(const ProgressiveValuePair &pair)
{
    return DecimalText::fromDouble(pair.first) + QLatin1Char('=')
           + DecimalText::fromDouble(pair.second);
}

ProgressiveValuePairList ProgressiveValuePairList::fromString(const QString &text)
{
    ProgressiveValuePairList list;
    for (const QString &part : text.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        list.append(pairFromString(part));
    return list;
}

QString ProgressiveValuePairList::toString() const
{
    QStringList parts;
    for (const ProgressiveValuePair &pair : *this)
        parts.append(pairToString(pair));
    return parts.join(QLatin1Char(':'));
}
