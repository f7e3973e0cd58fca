#include "shop/market/MarketStockSynchronizedContainer.h"

#include "components/market/MarketItem.h"
#include "core/util/ByteWriter.h"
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

namespace {

const QString marketModule = QStringLiteral("MARKETWELL");
constexpr QByteArrayView objectSeparator(",\n");

// Appends a JSON string: quote, backslash and the control characters escaped, and the line and
// paragraph separators too, which a script may not hold raw; everything else as UTF-8 (a lone
// surrogate as the replacement character).
void appendStockJsonString(ByteWriter &out, QStringView text)
{
    static const char hexDigits[] = "0123456789abcdef";
    // At most six bytes a unit (an escaped control character), and the quotes.
    char *p = out.room(text.size() * 6 + 2);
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
    out.end(p);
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
void appendStockObject(ByteWriter &out, const QString &unid, const qint64 *positions,
                       QStringView quantity)
{
    if (!out.endsWith('['))
        out.put(objectSeparator);
    out.put("{\"id\":");
    appendStockJsonString(out, unid);
    if (positions) {
        out.chop(1);
        // Three numbers of at most 20 characters, each after its '_', and the closing quote.
        char *p = out.room(3 * 21 + 1);
        for (int group = 0; group < 3; ++group) {
            *p++ = '_';
            p = std::to_chars(p, p + 20, positions[group]).ptr;
        }
        *p++ = '"';
        out.end(p);
    }
    out.put(",\"q\":");
    appendStockJsonString(out, quantity);
    out.put("}");
}

// The stock objects of one item: the whole text under the bare id when it is one piece, else one
// object per combination line "a/b/c=q" (a missing key part is -1, further ones are ignored); a
// piece without exactly one "=" is skipped.
void appendStockObjects(ByteWriter &out, const QString &unid, const QString &stockText)
{
    if (!stockText.contains(QLatin1Char('|'))) {
        appendStockObject(out, unid, nullptr, stockText);
        return;
    }
    // Read unit by unit in one pass: the pieces are a few characters long, and a search call for
    // each separator of each took longer than the reading.
    const QStringView text(stockText);
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype start = 0; start <= size;) {
        qsizetype bar = start;
        qsizetype equal = -1;
        int equals = 0;
        for (; bar < size && units[bar] != u'|'; ++bar) {
            if (units[bar] == u'=' && equals++ == 0)
                equal = bar;
        }
        const qsizetype pieceStart = start;
        start = bar + 1;
        if (equals != 1)
            continue;
        qint64 positions[3] = {-1, -1, -1};
        qsizetype partStart = pieceStart;
        for (int group = 0; group < 3 && partStart <= equal; ++group) {
            qsizetype slash = partStart;
            while (slash < equal && units[slash] != u'/')
                ++slash;
            positions[group] = keyPosition(text.mid(partStart, slash - partStart));
            partStart = slash + 1;
        }
        appendStockObject(out, unid, positions, text.mid(equal + 1, bar - equal - 1));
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
    // The items of each component in listing order, the components in identifier order. A
    // listing gives a component's items one after the other: those runs are sorted, rather than
    // every item by its component's identifier.
    struct Run
    {
        qsizetype from;
        qsizetype to;
    };
    QList<Run> runs;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (runs.isEmpty() || entries.at(i).component != entries.at(runs.last().from).component)
            runs.append({i, i + 1});
        else
            runs.last().to = i + 1;
    }
    std::stable_sort(runs.begin(), runs.end(), [&entries](const Run &a, const Run &b) {
        return entries.at(a.from).component < entries.at(b.from).component;
    });
    QList<qsizetype> order;
    order.reserve(entries.size());
    for (const Run &run : std::as_const(runs)) {
        for (qsizetype i = run.from; i < run.to; ++i)
            order.append(i);
    }
    ByteWriter out(entries.size() * 128 + 32);
    out.put("{\"items\":[");
    for (qsizetype i = 0; i < order.size(); ++i) {
        const StockEntry &entry = entries.at(order.at(i));
        const bool first = i == 0 || entries.at(order.at(i - 1)).component != entry.component;
        if (first) {
            if (i > 0) {
                out.put("]}");
                out.put(objectSeparator);
            }
            out.put("{\"id\":");
            appendStockJsonString(out, entry.component);
            out.put(",\"q\":[");
        } else {
            out.put(",");
        }
        appendStockJsonString(out,
                              entry.item ? QStringView(entry.item->info_quantity) : QStringView());
    }
    if (!order.isEmpty())
        out.put("]}");
    out.put("],\"stock_infos\":[");
    for (const StockEntry &entry : entries) {
        if (entry.item && !entry.item->info_quantity.isEmpty())
            appendStockObjects(out, entry.item->uniqueId, entry.item->info_quantity);
    }
    out.put("]}");
    return out.take();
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
