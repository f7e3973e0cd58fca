#include "shop/market/MarketStockSynchronizedContainer.h"

#include "components/market/MarketItem.h"
#include "core/util/FileSystemUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/shop/MarketCombinationLines.h"
#include "shop/market/MarketStockItem.h"

#include <QMap>
#include <QStringList>

namespace {

const QString marketModule = QStringLiteral("MARKETWELL");
const QString objectSeparator = QStringLiteral(",\n");

// A JSON string: quote, backslash and the control characters escaped, and the line and
// paragraph separators too, which a script may not hold raw; everything else as it is.
QString stockJsonString(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += QLatin1Char('"');
    for (const QChar unit : text) {
        const char16_t code = unit.unicode();
        if (code == u'"' || code == u'\\') {
            result += QLatin1Char('\\');
            result += unit;
        } else if (code < 0x20 || code == 0x2028 || code == 0x2029) {
            result += QLatin1String("\\u") + QString::number(code, 16).rightJustified(4, u'0');
        } else {
            result += unit;
        }
    }
    result += QLatin1Char('"');
    return result;
}

QString stockObject(const QString &id, const QString &quantity)
{
    return QStringLiteral("{\"id\":") + stockJsonString(id) + QStringLiteral(",\"q\":")
           + stockJsonString(quantity) + QLatin1Char('}');
}

// The stock objects of one item: the whole text under the bare id when it is one piece, else one
// object per combination line "a/b/c=q" (missing key parts -1, further ones ignored).
void appendStockObjects(const QString &unid, const QString &stockText, QStringList &objects)
{
    const QStringList pieces = stockText.split(QLatin1Char('|'));
    if (pieces.size() == 1) {
        objects.append(stockObject(unid, stockText));
        return;
    }
    for (const QString &piece : pieces) {
        const QStringList line = piece.split(QLatin1Char('='));
        if (line.size() != 2)
            continue;
        const QStringList keyParts = line.first().split(QLatin1Char('/'));
        QString id = unid;
        for (int group = 0; group < 3; ++group) {
            const qint64 position
                = group < keyParts.size() ? readStockQuantity(keyParts.at(group)) : -1;
            id += QLatin1Char('_') + QString::number(position);
        }
        objects.append(stockObject(id, line.at(1)));
    }
}

} // namespace

MarketStockSynchronizedContainer::MarketStockSynchronizedContainer()
{
    setFileName(publishedName);
}

bool MarketStockSynchronizedContainer::shouldPublish(GlobalHTMLGenerationContext *ctx) const
{
    if (!isContentValid())
        return false;
    return !ctx || ctx->requiredModules().contains(marketModule);
}

bool MarketStockSynchronizedContainer::buildFile(GlobalHTMLGenerationContext *ctx,
                                                 const QString &path)
{
    if (path.isEmpty())
        return false;
    const QList<MarketStockItem> rows
        = MarketStockItem::listItems(ctx ? ctx->project() : nullptr, QString());
    return FileSystemUtil::writeFile(path, fileContent(rows));
}

QByteArray MarketStockSynchronizedContainer::fileContent(const QList<MarketStockItem> &rows)
{
    QMap<QString, QStringList> components;
    QStringList stockObjects;
    for (const MarketStockItem &row : rows) {
        const MarketItem *item = row.item();
        const QString stockText = item ? item->info_quantity : QString();
        components[row.reference().id_comp].append(stockJsonString(stockText));
        if (item && !stockText.isEmpty())
            appendStockObjects(item->uniqueId, stockText, stockObjects);
    }
    QStringList itemObjects;
    for (auto it = components.cbegin(); it != components.cend(); ++it)
        itemObjects.append(QStringLiteral("{\"id\":") + stockJsonString(it.key())
                           + QStringLiteral(",\"q\":[") + it.value().join(QLatin1Char(','))
                           + QStringLiteral("]}"));
    const QString text = QStringLiteral("{\"items\":[") + itemObjects.join(objectSeparator)
                         + QStringLiteral("],\"stock_infos\":[")
                         + stockObjects.join(objectSeparator) + QStringLiteral("]}");
    return text.toUtf8();
}
