/*
 * Maps one catalogue article to and from the page file, prepares its two pictures and writes its
 * product object for the shop script. Amounts are held as whole units and turn into decimal text
 * where they are stored, shown or written. Custom prices stay as text entries, and one parser
 * reads them both for the script and for a price lookup. The thumbnail leads the pair of pictures:
 * published names and the big picture's key derive from it, and without it neither picture gets a
 * URL in the script.
 */
#include "components/market/MarketItem.h"

#include "components/market/MarketItemLanguageData.h"
#include "components/market/MarketItemLayout.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "core/util/DecimalText.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "core/util/ImageUtil.h"
#include "core/util/Util.h"
#include "core/xml/XmlMappingContext.h"
#include "project/GenerationServices.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/ImagePublishOptions.h"
#include "project/ImageResourceReference.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/shop/MarketCombinationLines.h"

#include <QMap>
#include <QTextStream>
#include <algorithm>

#include <atomic>

namespace {

// Items are written by the editor and by the generation thread: the counter keeps two ids made
// in one millisecond apart.
std::atomic<quint64> idCounter{0};

constexpr int smallestBigSide = 200;
constexpr int largestBigSide = 2000;
constexpr int fillAndCrop = 2;
constexpr int fitInside = 1;

// Amounts of 10^13 or more are refused: no shop sells at such prices, and the units stay far
// from the limits of their integer.
bool unitsFromText(const QString &text, int decimals, qint64 *units)
{
    // Read into a local first, so a refused text leaves the caller's amount as it was.
    qint64 read = 0;
    if (!DecimalText::toUnits(text, decimals, &read))
        return false;
    // The limit is scaled to units: with two decimals, 10^13 becomes 10^15 units. Negative amounts
    // have the same bound.
    qint64 limit = 10000000000000LL;
    for (int i = 0; i < decimals; ++i)
        limit *= 10;
    if (read >= limit || read <= -limit)
        return false;
    *units = read;
    return true;
}

// An amount element keeps its decimal text: older files hold six significant digits
// ("1.23457e+06"), which read as the value that text names.
void mapAmount(XmlMappingContext *ctx, const QString &key, qint64 &units, int decimals)
{
    QString text = DecimalText::fromUnits(units, decimals);
    // Writing ends here, as does reading when xmlMap reports failure; the units then keep the
    // value they had.
    if (!XmlMapping::xmlMap(ctx, key, text) || !ctx->isReading())
        return;
    // The result is not checked because a refused text leaves the units unchanged.
    unitsFromText(text, decimals, &units);
}

QString jsonMemberKey(const char *name)
{
    // Used for members whose value is streamed as it is, such as numbers, lists and values that
    // bring their own quotes.
    return QLatin1Char('"') + QLatin1String(name) + QStringLiteral("\":");
}

QString sizePair(const QSize &size)
{
    return QStringLiteral("[%1,%2]").arg(size.width()).arg(size.height());
}

// A URL between double quotes; page files name the pictures, so the text is escaped.
QString quotedUrl(const QString &url)
{
    return QLatin1Char('"') + HtmlUtil::escapeJavaScript(url) + QLatin1Char('"');
}

// The price of a custom price entry ("_" standing for the decimal point), exact to the cent;
// 0 for a text that is not a number.
QString customPriceText(const QString &text)
{
    qint64 units = 0;
    if (!unitsFromText(text, MarketItem::priceDecimals, &units))
        units = 0;
    return DecimalText::fromUnits(units, MarketItem::priceDecimals);
}

// One custom price entry as the shop script reads it: "_" stands for the decimal point, a
// combination of three value indexes, one "=" and the price; false for any other entry.
bool readCustomPrice(QString entry, int key[3], QString *price)
{
    // The entry 0/2/1=12_50 gives the key 0, 2, 1 and the price text 12.50. The price is not
    // checked here, so each caller has to convert it.
    entry.replace(QLatin1Char('_'), QLatin1Char('.'));
    const QStringList parts = entry.split(QLatin1Char('='));
    if (parts.size() != 2)
        return false;
    const QStringList indexes = parts.at(0).split(QLatin1Char('/'));
    if (indexes.size() != 3)
        return false;
    // toInt() gives 0 for an index that is not a number. The key is filled only from here on, so
    // callers must not read it after a false result.
    for (int k = 0; k < 3; ++k)
        key[k] = indexes.at(k).toInt();
    *price = parts.at(1);
    return true;
}

QString customPricesJson(const QStringList &entries)
{
    QStringList objects;
    for (const QString &entry : entries) {
        int key[3];
        QString price;
        // A malformed entry is left out rather than written half filled, since its key would be
        // unset.
        if (!readCustomPrice(entry, key, &price))
            continue;
        // The price goes out without quotes, so it passes through customPriceText first: a text
        // that is not a number becomes 0 instead of breaking the JSON.
        objects.append(QStringLiteral("{\"tab\":[%1,%2,%3],\"pr\":%4}")
                           .arg(key[0])
                           .arg(key[1])
                           .arg(key[2])
                           .arg(customPriceText(price)));
    }
    return objects.join(QLatin1Char(','));
}

} // namespace

void MarketItem::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isReading()) {
        // Older files held one picture for both copies.
        ImageResourceReference older;
        xmlMap(ctx, QStringLiteral("img"), older);
        if (older.isDefined()) {
            th_img.setRef(older.ref());
            big_img.setRef(older.ref());
        }
    }
    // Mapped after the old single picture, so separate elements in the file are applied on top of
    // it.
    xmlMap(ctx, QStringLiteral("th_img"), th_img);
    xmlMap(ctx, QStringLiteral("big_img"), big_img);
    xmlMap(ctx, QStringLiteral("ind_def_img"), ind_def_img);
    mapAmount(ctx, QStringLiteral("price"), price, priceDecimals);
    mapAmount(ctx, QStringLiteral("weight"), weight, weightDecimals);
    xmlMap(ctx, QStringLiteral("link_more_info"), link_more_info);
    xmlMap(ctx, QStringLiteral("managed_stock"), managed_stock);
    xmlMap(ctx, QStringLiteral("nb_option_0_vals"), nb_option_0_vals);
    xmlMap(ctx, QStringLiteral("nb_option_1_vals"), nb_option_1_vals);
    xmlMap(ctx, QStringLiteral("nb_option_2_vals"), nb_option_2_vals);
    xmlMap(ctx, QStringLiteral("m_option_0_stockable"), m_option_0_stockable);
    xmlMap(ctx, QStringLiteral("m_option_1_stockable"), m_option_1_stockable);
    xmlMap(ctx, QStringLiteral("m_option_2_stockable"), m_option_2_stockable);
    xmlMap(ctx, QStringLiteral("option_custom_prices"), option_custom_prices);
    xmlMap(ctx, QStringLiteral("code_product"), code_product);
    xmlMap(ctx, QStringLiteral("info_quantity"), info_quantity);
    // Writing can therefore change the item: one without an id receives it here, while an existing
    // id is kept.
    if (!ctx->isReading() && uniqueId.isEmpty())
        renewUniqueId();
}

QString MarketItem::renewUniqueId()
{
    // The counter grows with each call, so renewing twice on the same object gives different
    // numbers; the object's address is added and the sum is written in base 36.
    const quint64 perObject = ++idCounter + quint64(quintptr(this));
    uniqueId = Util::uniqueId() + QString::number(perObject, 36);
    return uniqueId;
}

bool MarketItem::hasOptions() const
{
    return nb_option_0_vals > 0 || nb_option_1_vals > 0 || nb_option_2_vals > 0;
}

bool MarketItem::hasStockableOptions() const
{
    return hasOptions() && (m_option_0_stockable || m_option_1_stockable || m_option_2_stockable);
}

bool MarketItem::sameStockSetup(const MarketItem &other) const
{
    // Quantities are compared as text, so the same lines in another order count as a different
    // setup. Prices, pictures and custom prices play no part.
    return managed_stock == other.managed_stock && nb_option_0_vals == other.nb_option_0_vals
           && m_option_0_stockable == other.m_option_0_stockable
           && nb_option_1_vals == other.nb_option_1_vals
           && m_option_1_stockable == other.m_option_1_stockable
           && nb_option_2_vals == other.nb_option_2_vals
           && m_option_2_stockable == other.m_option_2_stockable
           && info_quantity == other.info_quantity;
}

QString MarketItem::priceText() const
{
    return DecimalText::fromUnits(price, priceDecimals);
}

QString MarketItem::weightText() const
{
    return DecimalText::fromUnits(weight, weightDecimals);
}

bool MarketItem::setPriceText(const QString &text)
{
    // A refused text returns false and keeps the old price.
    return unitsFromText(text, priceDecimals, &price);
}

bool MarketItem::setWeightText(const QString &text)
{
    return unitsFromText(text, weightDecimals, &weight);
}

void MarketItem::setPublishedImageNames(const QString &prefix, int index)
{
    if (!th_img.hasRef())
        return;
    // With the prefix shop/, index 2 and the key cup.png, the names are shop/th_2_cup.png and
    // shop/big_2_cup.png. The index keeps two articles that use the same picture apart.
    const QString suffix = QString::number(index) + QLatin1Char('_') + th_img.ref();
    th_img.setPublishedImage(prefix + QStringLiteral("th_") + suffix);
    // The big copy is always made from the thumbnail's picture; a different key it held is
    // replaced.
    big_img.setRef(th_img.ref());
    big_img.setPublishedImage(prefix + QStringLiteral("big_") + suffix);
}

void MarketItem::updateImageTransformations(const TlvxDataMarketPlace &data,
                                            const MarketItemLayout &layout)
{
    if (!th_img.hasRef())
        return;
    const int quality = TlvxDataMarketPlace::imageQuality();
    ImageTransformationV2 thumbnail = th_img.transformation();
    // An earlier crop is dropped, because the thumbnail is sized anew for the image zone of the
    // current layout.
    thumbnail.setCrop(QRectF());
    const QRect zone = layout.imageZone;
    // Layouts that show no picture have a null zone, which is turned into an explicit size of 0 by
    // 0.
    thumbnail.setSize(zone.isNull() ? QSize(0, 0) : zone.size());
    thumbnail.setAspectRatio(data.design().cropThumb() ? fillAndCrop : fitInside);
    thumbnail.setQuality(quality);
    thumbnail.setMaxRealSize(true);
    th_img.setTransformation(thumbnail);
    th_img.updateSyncModification();

    ImageTransformationV2 big = big_img.transformation();
    // The setting is held between 200 and 2000: 0 gives 200 and 5000 gives 2000. The picture is
    // fitted inside a square of that side, and unlike the thumbnail it keeps its crop.
    const int side = qBound(smallestBigSide, data.img_max_resolution, largestBigSide);
    big.setAspectRatio(fitInside);
    big.setSize(QSize(side, side));
    big.setQuality(quality);
    big.setMaxRealSize(true);
    big_img.setTransformation(big);
    big_img.updateSyncModification();
}

void MarketItem::publishImages(PageHTMLGenerationContext *ctx) const
{
    // Without a context or a generator there is nothing to publish to, and the call does nothing.
    GenerationServices *generation = ctx ? ctx->generator() : nullptr;
    if (!generation)
        return;
    for (const ImageResourceReferenceV2 *reference : {&th_img, &big_img}) {
        // Keys come from page files: only a plain name of the library folder is published.
        if (FileSystemUtil::isBareName(reference->ref()))
            generation->publishImage(ctx, reference, ImagePublishOptions());
    }
}

void MarketItem::applyResourceOperation(ResourceReferenceOperation *op, TlvxDataMarketPlace *data,
                                        int index)
{
    const QString page = op->currentPageName();
    // The link is processed for every type of operation, before the switch picks the work that
    // only some types need.
    op->processLink(&link_more_info, page);
    switch (op->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (op->searchIndexBuilder() && data)
            op->searchIndexBuilder()->addText(QStringLiteral("all"), code_product,
                                              data->searchLocation(op, index), 1);
        break;
    case ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF:
        op->processImageReferenceV2(&th_img, page);
        op->processImageReferenceV2(&big_img, page);
        break;
    case ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL:
        // The names need the catalogue's folder, so without the catalogue they stay as they are.
        // The index passed in becomes part of both names.
        if (data)
            setPublishedImageNames(data->componentFolder(), index);
        break;
    default:
        break;
    }
}

void MarketItem::writeJson(HTMLElementTemplateContext *ctx, QTextStream &stream,
                           const MarketItemLanguageData &texts) const
{
    // Normalizing rewrites the entry list and this method is const, so it works on a copy; the
    // script gets one price per combination while the item keeps its own list.
    MarketItem normalized = *this;
    normalized.normalizeCustomPrices();
    // The thumbnail decides for both pictures: without its key, the big picture's URL is empty
    // too.
    const bool hasThumbnail = th_img.hasRef();
    const QString imageFile = th_img.projectFilePathFor(ctx);
    // With no file path the size is a default QSize, which is written as [-1,-1].
    const QSize imageSize = imageFile.isEmpty() ? QSize() : ImageUtil::imageSize(imageFile);

    stream << '{' << HtmlUtil::jsonString(QStringLiteral("unid"), uniqueId) << ','
           << HtmlUtil::jsonString(QStringLiteral("title"), texts.title) << ','
           << HtmlUtil::jsonString(QStringLiteral("sub_title"), texts.sub_title) << ','
           << HtmlUtil::jsonString(QStringLiteral("description"), texts.description) << ','
           << jsonMemberKey("price") << priceText() << ','
           << HtmlUtil::jsonBool(QStringLiteral("stockable"), managed_stock) << ','
           << jsonMemberKey("weight") << weightText() << ',' << jsonMemberKey("img_thumb")
           << quotedUrl(hasThumbnail ? th_img.elementUrl(ctx) : QString()) << ','
           << jsonMemberKey("more_info") << link_more_info.toJson(ctx) << ','
           << jsonMemberKey("size_img") << sizePair(imageSize) << ',' << jsonMemberKey("size_thumb")
           << sizePair(th_img.transformation().size()) << ',' << jsonMemberKey("img_big")
           << quotedUrl(hasThumbnail ? big_img.elementUrl(ctx) : QString()) << ','
           << jsonMemberKey("options") << '[';
    // All three groups are written, an unused one as false, so each keeps its place in the array,
    // just as a custom price has three indexes.
    writeOptionGroupJson(stream, nb_option_0_vals, m_option_0_stockable, texts.options_0_title,
                         texts.options_0);
    stream << ',';
    writeOptionGroupJson(stream, nb_option_1_vals, m_option_1_stockable, texts.options_1_title,
                         texts.options_1);
    stream << ',';
    writeOptionGroupJson(stream, nb_option_2_vals, m_option_2_stockable, texts.options_2_title,
                         texts.options_2);
    stream << "]," << jsonMemberKey("custom_prices") << '['
           << customPricesJson(normalized.option_custom_prices) << "],"
           << HtmlUtil::jsonString(QStringLiteral("code_product"), code_product) << "}\n";
}

void MarketItem::writeOptionGroupJson(QTextStream &stream, int count, bool stockable,
                                      const QString &title, const QStringList &values)
{
    if (count < 1) {
        stream << "false";
        return;
    }
    // Surplus values are cut and absent ones get a numbered name: a count of 3 with the single
    // value S gives S, Option 1 and Option 2.
    QStringList named = values.mid(0, count);
    while (named.size() < count)
        named.append(QStringLiteral("Option %1").arg(named.size()));
    // The shop script shows the values as HTML; the escape keeps a backslash or a control
    // character from breaking the whole file.
    for (QString &value : named)
        value = HtmlUtil::escapeJavaScript(HtmlUtil::toHtmlText(value));
    // Joined only after the escaping, otherwise the quotes that separate the values would be
    // escaped as well.
    QString joined = named.join(QStringLiteral("\",\""));
    if (!joined.isEmpty())
        joined = QLatin1Char('"') + joined + QLatin1Char('"');
    stream << '{' << HtmlUtil::jsonNumber(QStringLiteral("nb_vals"), count) << ','
           << HtmlUtil::jsonBool(QStringLiteral("opt_stockable"), stockable) << ','
           << HtmlUtil::jsonString(QStringLiteral("title"), title) << ",\"vals\":[" << joined
           << "]}";
}

qint64 MarketItem::combinationPrice(const QString &combination) const
{
    int wanted[3];
    QString unused;
    // A dummy price lets the entry parser read a bare combination. Anything but three indexes
    // gives the article's normal price.
    if (!readCustomPrice(combination + QStringLiteral("=0"), wanted, &unused))
        return price;
    qint64 result = price;
    for (const QString &entry : option_custom_prices) {
        int key[3];
        QString text;
        // Indexes are compared as numbers. The loop runs on after a match, so the last entry for a
        // combination wins, as it does in normalizeCustomPrices.
        if (readCustomPrice(entry, key, &text) && std::equal(key, key + 3, wanted)) {
            qint64 units = 0;
            // A matching entry with an unreadable price counts as 0, not as the normal price,
            // which agrees with what the script file gets.
            result = unitsFromText(text, priceDecimals, &units) ? units : 0;
        }
    }
    return result;
}

void MarketItem::normalizeCustomPrices()
{
    // The map keeps one price per combination, the later entry replacing the earlier, and sorts by
    // the key's text, so 10/0/0 comes before 2/0/0.
    QMap<QString, QString> prices;
    for (const QString &entry : std::as_const(option_custom_prices)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // Entries without exactly one equals sign are dropped from the list for good.
        if (parts.size() == 2)
            prices.insert(parts.at(0), parts.at(1));
    }
    option_custom_prices.clear();
    for (auto it = prices.cbegin(); it != prices.cend(); ++it)
        option_custom_prices.append(it.key() + QLatin1Char('=') + it.value());
}

void MarketItem::normalizeStockInfo()
{
    // The quantity text has two forms: lines separated by a bar, one set per combination, when
    // options are stockable, and otherwise a single whole number.
    if (hasStockableOptions()) {
        const QStringList lines = info_quantity.split(QLatin1Char('|'));
        info_quantity
            = filterCombinationLines(
                  lines, {m_option_0_stockable, m_option_1_stockable, m_option_2_stockable},
                  {nb_option_0_vals, nb_option_1_vals, nb_option_2_vals})
                  .join(QLatin1Char('|'));
        return;
    }
    bool number = false;
    info_quantity.toLongLong(&number);
    // 12 is kept, while an empty text, a list left from stockable options or a number too large
    // for 64 bits ends up empty.
    if (!number)
        info_quantity.clear();
}
