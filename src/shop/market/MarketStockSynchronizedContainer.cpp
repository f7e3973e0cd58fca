#include "shop/market/MarketStockSynchronizedContainer.h"

#include "components/market/MarketItem.h"
#include "core/util/FileSystemUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/MarketItemListing.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"
#include "shop/market/MarketStockItem.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <numeric>

namespace {

const QString marketModule = QStringLiteral("MARKETWELL");
const QByteArray objectSeparator = QByteArrayLiteral(",\n");

// Appends a JSON string: quote, backslash and the control characters escaped, and the line and
// paragraph separators too, which a script may not hold raw; everything else as UTF-8 (a lone
// surrogate as the replacement character). The file holds thousands of them: they are encoded in
// place.
void appendStockJsonString(QByteArray &out, QStringView text)
{
    static const char hexDigits[] = "0123456789abcdef";
    const qsizetype start = out.size();
    // At most six bytes a unit (an escaped control character), and the quotes.
    const qsizetype most = start + text.size() * 6 + 2;
    if (most > out.capacity())
        out.reserve(qMax(most, 2 * out.capacity()));
    out.resize(most);
    char *p = out.data() + start;
    *p++ = '"';
    const char16_t *unit = text.utf16();
    const char16_t *end = unit + text.size();
    for (; unit < end; ++unit) {
        const char16_t code = *unit;
        if (code == u'"' || code == u'\\') {
            *p++ = '\\';
            *p++ = char(code);
        } else if (code < 0x20) {
            *p++ = '\\';
            *p++ = 'u';
            *p++ = '0';
            *p++ = '0';
            *p++ = hexDigits[code >> 4];
            *p++ = hexDigits[code & 0xf];
        } else if (code < 0x80) {
            *p++ = char(code);
        } else if (code == 0x2028 || code == 0x2029) {
            p = std::copy_n(code == 0x2028 ? "\\u2028" : "\\u2029", 6, p);
        } else if (code < 0x800) {
            *p++ = char(0xc0 | (code >> 6));
            *p++ = char(0x80 | (code & 0x3f));
        } else {
            char32_t point = code;
            if (QChar::isHighSurrogate(code) && unit + 1 < end && QChar::isLowSurrogate(unit[1]))
                point = QChar::surrogateToUcs4(code, *++unit);
            else if (QChar::isSurrogate(code))
                point = QChar::ReplacementCharacter;
            if (point >= 0x10000) {
                *p++ = char(0xf0 | (point >> 18));
                *p++ = char(0x80 | ((point >> 12) & 0x3f));
            } else {
                *p++ = char(0xe0 | (point >> 12));
            }
            *p++ = char(0x80 | ((point >> 6) & 0x3f));
            *p++ = char(0x80 | (point & 0x3f));
        }
    }
    *p++ = '"';
    out.truncate(p - out.constData());
}

// A key part as a number, as QStringView::toLongLong reads it (0 when it is no number). The
// usual part, a few digits with an optional minus sign, is read in place: the file holds tens of
// thousands of them.
qint64 keyPosition(QStringView part)
{
    const qsizetype digits = part.startsWith(u'-') ? 1 : 0;
    if (part.size() <= digits || part.size() - digits > 18)
        return part.toLongLong();
    qint64 value = 0;
    for (qsizetype i = digits; i < part.size(); ++i) {
        const char16_t digit = part[i].unicode();
        if (digit < u'0' || digit > u'9')
            return part.toLongLong();
        value = value * 10 + (digit - u'0');
    }
    return digits ? -value : value;
}

// One stock object; a combination's id is the item's followed by its three option value positions.
void appendStockObject(QByteArray &out, const QString &unid, const qint64 *positions,
                       QStringView quantity)
{
    if (!out.endsWith('['))
        out += objectSeparator;
    out += "{\"id\":";
    appendStockJsonString(out, unid);
    if (positions) {
        out.chop(1);
        for (int group = 0; group < 3; ++group) {
            char number[24];
            number[0] = '_';
            const auto written
                = std::to_chars(number + 1, number + sizeof number, positions[group]);
            out.append(number, written.ptr - number);
        }
        out += '"';
    }
    out += ",\"q\":";
    appendStockJsonString(out, quantity);
    out += '}';
}

// The stock objects of one item: the whole text under the bare id when it is one piece, else one
// object per combination line "a/b/c=q" (a missing key part is -1, further ones are ignored); a
// piece without exactly one "=" is skipped.
void appendStockObjects(QByteArray &out, const QString &unid, const QString &stockText)
{
    if (!stockText.contains(QLatin1Char('|'))) {
        appendStockObject(out, unid, nullptr, stockText);
        return;
    }
    const QStringView text(stockText);
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype bar = text.indexOf(u'|', start);
        if (bar < 0)
            bar = text.size();
        const QStringView piece = text.mid(start, bar - start);
        start = bar + 1;
        const qsizetype equal = piece.indexOf(u'=');
        if (equal < 0 || piece.indexOf(u'=', equal + 1) >= 0)
            continue;
        qint64 positions[3] = {-1, -1, -1};
        const QStringView key = piece.left(equal);
        qsizetype partStart = 0;
        for (int group = 0; group < 3 && partStart <= key.size(); ++group) {
            qsizetype slash = key.indexOf(u'/', partStart);
            if (slash < 0)
                slash = key.size();
            positions[group] = keyPosition(key.mid(partStart, slash - partStart));
            partStart = slash + 1;
        }
        appendStockObject(out, unid, positions, piece.mid(equal + 1));
    }
}

// What the file needs of a listed item: its catalogue and the item.
struct StockEntry
{
    QString component;
    const MarketItem *item = nullptr;
};

// Collects the items of a listing pass for the file; the rows of the stock editors carry texts
// and staged values that the file never reads.
class StockEntryListing : public MarketItemListing
{
public:
    void add(const QString &idComp, int, MarketItem *item, const QString &,
             const MarketItemLanguageData &) override
    {
        entries.append({idComp, item});
    }

    QList<StockEntry> entries;
};

QByteArray stockFile(const QList<StockEntry> &entries)
{
    // The items of each component in listing order, the components in identifier order.
    QList<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&entries](qsizetype a, qsizetype b) {
        return entries.at(a).component < entries.at(b).component;
    });
    QByteArray out;
    out.reserve(entries.size() * 128 + 32);
    out += "{\"items\":[";
    for (qsizetype i = 0; i < order.size(); ++i) {
        const StockEntry &entry = entries.at(order.at(i));
        const bool first = i == 0 || entries.at(order.at(i - 1)).component != entry.component;
        if (first) {
            if (i > 0)
                out += "]}" + objectSeparator;
            out += "{\"id\":";
            appendStockJsonString(out, entry.component);
            out += ",\"q\":[";
        } else {
            out += ',';
        }
        appendStockJsonString(out,
                              entry.item ? QStringView(entry.item->info_quantity) : QStringView());
    }
    if (!order.isEmpty())
        out += "]}";
    out += "],\"stock_infos\":[";
    for (const StockEntry &entry : entries) {
        if (entry.item && !entry.item->info_quantity.isEmpty())
            appendStockObjects(out, entry.item->uniqueId, entry.item->info_quantity);
    }
    out += "]}";
    return out;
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
    StockEntryListing listing;
    if (WebProject *project = ctx ? ctx->project() : nullptr) {
        ResourceReferenceOperation op;
        op.initListingMarketItem(QString(), &listing);
        project->applyResourceOperation(&op);
    }
    return FileSystemUtil::writeFile(path, stockFile(listing.entries));
}

QByteArray MarketStockSynchronizedContainer::fileContent(const QList<MarketStockItem> &rows)
{
    QList<StockEntry> entries;
    entries.reserve(rows.size());
    for (const MarketStockItem &row : rows)
        entries.append({row.reference().id_comp, row.item()});
    return stockFile(entries);
}
