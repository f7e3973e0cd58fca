/*
 * Writes shop articles as semicolon-separated text files for a PrestaShop product import. Each
 * language gets a products file; the first language's pass also writes the combinations and the
 * images. An article becomes a row, a map from column number to value, and the row becomes a line
 * whose cells are formatted by the type of the value. The three kinds of file are tied together by
 * an Id taken from the article's place in the export. Category, price mode, attribute names and
 * value positions are members that the export sets up before rows are converted.
 */
#include "shop/prestashop/VQProductToPSCSVProduct.h"

#include "components/market/MarketItem.h"
#include "core/util/DecimalText.h"
#include "project/ApplicationSettings.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "shop/market/MarketStockItem.h"

#include <QDate>
#include <QSaveFile>
#include <QtDebug>

#include <iterator>
#include <memory>
#include <vector>

namespace {

// The order here is the order of the cells in the file. ProductColumn holds indexes into this
// table, so an inserted or moved name means renumbering the enumerators after it.
const char *const productColumnNames[] = {"Id",
                                          "Active",
                                          "Name",
                                          "Categories",
                                          "Price Tax Exclude",
                                          "Tax Rule Id",
                                          "Purchasing Price",
                                          "On Sale",
                                          "Discount Amount",
                                          "Discount Percent",
                                          "Discount From",
                                          "Discount To",
                                          "Reference",
                                          "Supplier Reference",
                                          "Supplier",
                                          "Manufacturer",
                                          "EAN13",
                                          "UPC",
                                          "Eco Tax",
                                          "Weight",
                                          "Quantity",
                                          "Short Description",
                                          "Description",
                                          "Tags",
                                          "Meta Title",
                                          "Meta Keywords",
                                          "Meta Description",
                                          "URL Rewritten",
                                          "Text When In Stock",
                                          "Text If Back Order Allowed",
                                          "Available On Command",
                                          "Added Date",
                                          "Show Price",
                                          "Image URLs",
                                          "Delete Existing Images",
                                          "Features",
                                          "Only Available Online",
                                          "State",
                                          "Shop Id/Name",
                                          "Price Tax Include"};

// Also names the columns of the images file, which uses two of them. CombinationColumn indexes
// this table in the same way.
const char *const combinationColumnNames[] = {"Id",
                                              "Attributes",
                                              "Value",
                                              "Reference",
                                              "EAN13",
                                              "UPC",
                                              "Price Tax Exclude",
                                              "Impacted Price Tax Exclude",
                                              "Eco Tax",
                                              "Quantity",
                                              "Minimum Quantity",
                                              "Impacted Weight",
                                              "Default Values",
                                              "Image Index",
                                              "Images URLs",
                                              "Delete Existing Images",
                                              "Shop Id/Name"};

// The name lookups check an index against these counts before using the tables, so table and count
// must agree. Only the number of names is checked, not their order.
static_assert(std::size(productColumnNames) == VQProductToPSCSVProduct::productColumnCount);
static_assert(std::size(combinationColumnNames) == VQProductToPSCSVProduct::combinationColumnCount);

// Only the columns the export fills have an enumerator; the others, such as 1 or 5, go out as
// empty cells.
enum ProductColumn {
    ProductId = 0,
    ProductName = 2,
    ProductCategories = 3,
    ProductPriceExcluded = 4,
    ProductReference = 12,
    ProductWeight = 19,
    ProductQuantity = 20,
    ProductShortDescription = 21,
    ProductDescription = 22,
    ProductMetaTitle = 24,
    ProductMetaKeywords = 25,
    ProductMetaDescription = 26,
    ProductAddedDate = 31,
    ProductShowPrice = 32,
    ProductImageUrls = 33,
    ProductDeleteImages = 34,
    ProductPriceIncluded = 39
};

enum CombinationColumn {
    CombinationId = 0,
    CombinationAttributes = 1,
    CombinationValue = 2,
    CombinationReference = 3,
    CombinationPrice = 6,
    CombinationImpactedPrice = 7,
    CombinationQuantity = 9,
    CombinationDeleteImages = 15
};

// Used when the export is started with an empty category.
const QString defaultCategory = QStringLiteral("Velloria");

QList<int> columnRange(int count)
{
    // A count of 3 gives 0, 1, 2.
    QList<int> columns;
    for (int column = 0; column < count; ++column)
        columns.append(column);
    return columns;
}

// The first line that begins with key + "=", case-insensitively; null for none and for the
// empty key, which names no combination.
QString lineForKey(const QStringList &lines, const QString &key)
{
    if (key.isEmpty())
        return QString();
    // The "=" belongs to the prefix so that key "0/1/1" does not match the line "0/1/10=5".
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : lines) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line;
    }
    return QString();
}

// A quantity text as a count: 0 for text that is no number or a negative one.
qlonglong quantityOf(const QString &text)
{
    bool ok = false;
    // "12" gives 12, while "-3", "abc" and the empty text give 0.
    const qlonglong quantity = text.toLongLong(&ok);
    return ok && quantity > 0 ? quantity : 0;
}

// A text written into an attribute cell, where the shop splits at ", " and ":".
QString withoutSeparators(QString text, const QString &separators)
{
    // Each character of separators is removed on its own: "Size: S,M" without ":,=" becomes "Size
    // SM".
    for (const QChar separator : separators)
        text.remove(separator);
    return text;
}

// A quoted text cell: inner quotes doubled, so ";", quotes and line breaks stay inside the
// cell. The shop's import stores a cell as it stands: the text goes out as the user typed it
// ("-5 cm" must not reach the shop as "'-5 cm").
QString textCell(QString text)
{
    // The text 5" pipe becomes "5"" pipe" with its outer quotes. A text of blanks only is trimmed
    // to nothing and gives an empty cell without quotes.
    text = text.replace(QLatin1Char('"'), QStringLiteral("\"\"")).trimmed();
    if (text.isEmpty())
        return QString();
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One file of the run, written beside its final name and put in place only by commit().
class CsvOutput
{
public:
    explicit CsvOutput(const QString &path)
        : m_file(path)
    {}

    // Unbuffered, so that a failing write is reported by the write itself and not by a later
    // flush.
    bool open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    // Every byte is counted: a short write (a file-size limit) is tried again, so that it ends
    // with the system's error.
    bool write(const QByteArray &bytes)
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        return true;
    }
    // Replaces the file at the final name. An output destroyed without this call drops its
    // temporary file and leaves an earlier export untouched.
    bool commit() { return m_file.commit(); }
    QString errorString() const { return m_file.errorString(); }

private:
    QSaveFile m_file;
};

} // namespace

// Works in three stages: check the arguments and read the articles in every language, write all
// files under temporary names, then commit them. Until the commits begin, any failure returns
// false with the reason in m_lastError and the existing files unchanged. The rows are indexes into
// the article list of the site, and their order decides the order of the lines and the Ids.
bool VQProductToPSCSVProduct::exportProducts(const QList<int> &rows, const QStringList &languages,
                                             bool insertImages, const QString &category,
                                             const QString &folder)
{
    WebProject *project = WebProject::openedProject();
    const MarketOptions *options = MarketOptions::options(project);
    UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
    // Cleared first, so the text left after a call belongs to that call.
    m_lastError.clear();
    // Category and price mode are kept as members because convertItem() reads them for each row.
    m_category = category;
    // Only "Included taxe" puts prices with tax; any other type counts as prices without.
    m_pricesExcludeTax = !options || options->global_tva_type != 1;
    // The list must not be empty, but a code in it may be: its files then go without a language
    // suffix.
    if (languages.isEmpty()) {
        m_lastError = QStringLiteral("Languages list is empty.");
        return false;
    }
    if (rows.isEmpty()) {
        m_lastError = QStringLiteral("Can't export empty list");
        return false;
    }
    if (!project || !user) {
        m_lastError = QStringLiteral("No open site and profile to export from.");
        return false;
    }

    // Every pass must find every row before anything is written.
    QList<QList<MarketStockItem>> passes;
    for (const QString &language : languages) {
        QList<MarketStockItem> articles = MarketStockItem::listItems(project, language);
        for (MarketStockItem &article : articles)
            article.setImageBaseUrl(m_imageBaseUrl);
        // The same row numbers index the list of every language, so each list is checked for
        // itself.
        for (const int row : rows) {
            if (row < 0 || row >= articles.size()) {
                m_lastError = QStringLiteral("Invalid product row %1").arg(row);
                return false;
            }
        }
        // Keeps passes parallel to languages: the list at index n belongs to the code at index n.
        passes.append(articles);
    }

    // With folder "/out", a profile named "demo" and the languages "en" and "fr", the files are
    // demo_products_en.csv, demo_combinations_en.csv, demo_images.csv and demo_products_fr.csv,
    // all in "/out".
    const QString base = folder + QLatin1Char('/') + user->name();
    // Held by pointer, so the references and raw pointers taken below stay valid when the vector
    // grows. On an early return the vector destroys the outputs, which discards the temporary
    // files.
    std::vector<std::unique_ptr<CsvOutput>> outputs;
    // Returns false itself, so that each failing step can record the error and leave in one
    // statement.
    const auto fail = [this](const CsvOutput &output) {
        m_lastError = output.errorString();
        return false;
    };
    for (qsizetype pass = 0; pass < passes.size(); ++pass) {
        const QString language = languages.at(pass);
        const QString suffix = language.isEmpty() ? QString() : QLatin1Char('_') + language;
        // Combinations and images are written once, so the attribute and value texts come from the
        // first language.
        const bool first = pass == 0;
        const QList<MarketStockItem> &articles = passes.at(pass);

        auto &products = *outputs.emplace_back(
            std::make_unique<CsvOutput>(base + QStringLiteral("_products%1.csv").arg(suffix)));
        if (!products.open() || !products.write(productHeaderLine()))
            return fail(products);
        // Both stay null in later passes; the continue in the row loop keeps them from being used
        // there.
        CsvOutput *combinations = nullptr;
        CsvOutput *images = nullptr;
        if (first) {
            combinations = outputs
                               .emplace_back(std::make_unique<CsvOutput>(
                                   base + QStringLiteral("_combinations%1.csv").arg(suffix)))
                               .get();
            if (!combinations->open())
                return fail(*combinations);
            images = outputs
                         .emplace_back(
                             std::make_unique<CsvOutput>(base + QStringLiteral("_images.csv")))
                         .get();
            if (!images->open())
                return fail(*images);
            if (!combinations->write(combinationHeaderLine()))
                return fail(*combinations);
            if (!images->write(imageHeaderLine()))
                return fail(*images);
        }

        // Numbering starts afresh for each pass, but is shared by all articles within it: a value
        // met in two articles under the same attribute name keeps one position.
        m_attributeNames.clear();
        m_valuePositions.clear();
        // The position in the export, not the row number, becomes the Id: rows 7 and 2 get the Ids
        // 1 and 2 in every file, which links the combinations and images to their product.
        for (int position = 0; position < rows.size(); ++position) {
            const MarketStockItem &article = articles.at(rows.at(position));
            const QStringList keys = combinationKeys(article);
            if (!products.write(
                    productLine(convertItem(article, insertImages, position, QString()))))
                return fail(products);
            if (!first)
                continue;
            // An article without options has no keys and so adds no line to the combinations file.
            for (const QString &key : keys) {
                if (!combinations->write(
                        combinationLine(convertItem(article, insertImages, position, key))))
                    return fail(*combinations);
            }
            if (!images->write(imageLine(imageRow(article, position))))
                return fail(*images);
        }
    }
    // Reached only when every line of every file was written. The files are committed in the order
    // they were opened, and a failure stops there, leaving those already committed in place.
    for (const auto &output : outputs) {
        if (!output->commit())
            return fail(*output);
    }
    return true;
}

// An empty key asks for the product row, any other key for the row of that combination. The two
// kinds use different column sets, so a row must go to the line method of its own kind.
VQProductToPSCSVProduct::Row VQProductToPSCSVProduct::convertItem(const MarketStockItem &item,
                                                                  bool insertImages, int position,
                                                                  const QString &key)
{
    Row row;
    // An invalid variant stands for "no images" and comes out as an empty cell.
    const QVariant images
        = insertImages ? item.data(MarketStockItem::ImageAddressesRole) : QVariant();
    const QString code = item.data(MarketStockItem::ProductCodeRole).toString();
    if (key.isEmpty()) {
        const QString title = item.data(MarketStockItem::TitleRole).toString();
        const QString subTitle = item.data(MarketStockItem::SubTitleRole).toString();
        // The empty key asks for the price of the article without a chosen combination.
        const double price = combinationPrice(item, key);
        row.insert(ProductId, position + 1);
        row.insert(ProductName, title);
        row.insert(ProductCategories, m_category.isEmpty() ? defaultCategory : m_category);
        // Exactly one of the two price columns is filled; the other stays an empty cell.
        row.insert(m_pricesExcludeTax ? ProductPriceExcluded : ProductPriceIncluded, price);
        row.insert(ProductReference, code);
        row.insert(ProductWeight, item.data(MarketStockItem::WeightRole).toDouble());
        row.insert(ProductQuantity, combinationQuantity(item, key));
        row.insert(ProductShortDescription, subTitle);
        row.insert(ProductDescription, item.data(MarketStockItem::DescriptionRole).toString());
        row.insert(ProductMetaTitle, title);
        row.insert(ProductMetaKeywords, title);
        row.insert(ProductMetaDescription, subTitle);
        row.insert(ProductAddedDate, QDate::currentDate());
        row.insert(ProductShowPrice, true);
        row.insert(ProductImageUrls, images);
        row.insert(ProductDeleteImages, true);
        return row;
    }
    QString attributes;
    QString values;
    attributesAndValues(item, key, attributes, values);
    row.insert(CombinationId, position + 1);
    row.insert(CombinationAttributes, attributes);
    row.insert(CombinationValue, values);
    // Code "AB12" with key "0/1/-1" gives "AB12-0.1.-1". Slashes in the code itself become dots as
    // well, and an article without a code gets no reference.
    row.insert(
        CombinationReference,
        code.isEmpty()
            ? QString()
            : QString(code + QLatin1Char('-') + key).replace(QLatin1Char('/'), QLatin1Char('.')));
    // When prices include tax, both price cells of the combination stay empty, because these
    // columns are for amounts without tax.
    if (m_pricesExcludeTax) {
        // Kept in whole units for the subtraction below. With two decimals, for example, 1020 -
        // 1000 is 20 units, written as 0.2; a negative impact is possible too.
        const qint64 price = combinationPriceUnits(item, key);
        row.insert(CombinationPrice, combinationPrice(item, key));
        // The impact is a difference of exact amounts, so 10.2 - 10.0 stays 0.2.
        row.insert(CombinationImpactedPrice,
                   DecimalText::fromUnits(price - combinationPriceUnits(item, QString()),
                                          MarketItem::priceDecimals)
                       .toDouble());
    }
    row.insert(CombinationQuantity, combinationQuantity(item, key));
    row.insert(imageUrlsColumn, images);
    row.insert(CombinationDeleteImages, true);
    return row;
}

VQProductToPSCSVProduct::Row VQProductToPSCSVProduct::imageRow(const MarketStockItem &item,
                                                               int position) const
{
    // Takes the addresses whatever insertImages says: that switch only affects the products and
    // combinations files.
    return Row{{CombinationId, position + 1},
               {imageUrlsColumn, item.data(MarketStockItem::ImageAddressesRole)}};
}

// Lists every combination as "i0/i1/i2", one value index per option group, the last group changing
// fastest. Empty when the article has no options or none of its groups has a value.
QStringList VQProductToPSCSVProduct::combinationKeys(const MarketStockItem &item) const
{
    const MarketItem *article = item.item();
    if (!article || !item.data(MarketStockItem::HasOptionsRole).toBool())
        return {};
    const int counts[]
        = {article->nb_option_0_vals, article->nb_option_1_vals, article->nb_option_2_vals};
    if (counts[0] <= 0 && counts[1] <= 0 && counts[2] <= 0)
        return {};
    // A group without values yields the single index -1, so its loop still runs once and the key
    // keeps three parts. Counts of 2, 0 and 3 give six keys, from "0/-1/0" to "1/-1/2".
    const auto indexes = [](int count) {
        QList<int> result;
        for (int index = 0; index < count; ++index)
            result.append(index);
        return result.isEmpty() ? QList<int>{-1} : result;
    };
    QStringList keys;
    for (const int i0 : indexes(counts[0])) {
        for (const int i1 : indexes(counts[1])) {
            for (const int i2 : indexes(counts[2]))
                keys.append(QStringLiteral("%1/%2/%3").arg(i0).arg(i1).arg(i2));
        }
    }
    return keys;
}

// Returns the price as a whole number of the smallest unit, with MarketItem::priceDecimals digits
// after the point, so that prices can be subtracted exactly.
qint64 VQProductToPSCSVProduct::combinationPriceUnits(const MarketStockItem &item,
                                                      const QString &key) const
{
    // The price the site sells the combination at.
    if (item.item())
        return item.item()->combinationPrice(key);
    qint64 units = 0;
    // Without an article object the row's own price is used and the key has no effect. A price
    // that cannot be converted counts as 0.
    const QString text = DecimalText::fromDouble(item.data(MarketStockItem::PriceRole).toDouble());
    return DecimalText::toUnits(text, MarketItem::priceDecimals, &units) ? units : 0;
}

double VQProductToPSCSVProduct::combinationPrice(const MarketStockItem &item,
                                                 const QString &key) const
{
    // The change to double comes last, when no more arithmetic follows.
    return DecimalText::fromUnits(combinationPriceUnits(item, key), MarketItem::priceDecimals)
        .toDouble();
}

qlonglong VQProductToPSCSVProduct::combinationQuantity(const MarketStockItem &item,
                                                       const QString &key) const
{
    // An article whose stock is not managed is exported with quantity 0.
    if (!item.data(MarketStockItem::StockManagedRole).toBool())
        return 0;
    // Without options this is a plain number. With options it is a list such as
    // "0/0/-1=5|0/1/-1=3", where key "0/1/-1" gives 3.
    const QString stock = item.data(MarketStockItem::StockTextRole).toString();
    if (!item.data(MarketStockItem::HasOptionsRole).toBool())
        return quantityOf(stock);
    // The product row asks with the empty key, which matches no line, so an article with options
    // shows 0 there and its stock only on the combination lines.
    const QString line = lineForKey(stock.split(QLatin1Char('|')), key);
    return line.isNull() ? 0 : quantityOf(line.section(QLatin1Char('='), 1, 1));
}

// Builds the two cells that describe one combination. For a Size group with the values S, M, L and
// a Color group with the values Red, Blue, key "1/0/-1" gives "Size:select:2, Color:select:1" and
// "M:2, Red:1", provided no earlier article has numbered these values differently. Both texts are
// left empty for an article without options.
void VQProductToPSCSVProduct::attributesAndValues(const MarketStockItem &item, const QString &key,
                                                  QString &attributes, QString &values)
{
    attributes.clear();
    values.clear();
    const MarketItem *article = item.item();
    if (!article || !article->hasOptions())
        return;
    const QStringList parts = key.split(QLatin1Char('/'));
    const MarketItemLanguageData &texts = item.texts();
    const int counts[]
        = {article->nb_option_0_vals, article->nb_option_1_vals, article->nb_option_2_vals};
    const QString titles[] = {texts.options_0_title, texts.options_1_title, texts.options_2_title};
    const QStringList *groupValues[] = {&texts.options_0, &texts.options_1, &texts.options_2};
    QStringList attributeList;
    QStringList valueList;
    for (int group = 0; group < 3; ++group) {
        if (counts[group] < 0)
            continue;
        const QString &title = titles[group];
        // operator[] adds the entry before size() is read below, so an untitled group met first is
        // called "Attribute_1", and one met after two titled groups "Attribute_3".
        QString &name = m_attributeNames[title];
        if (name.isEmpty()) {
            name = title.isEmpty() ? QStringLiteral("Attribute_%1").arg(m_attributeNames.size())
                                   : title;
        }
        // The name, not the title, keys the positions, so numbering runs per attribute across the
        // articles of a pass.
        const QString attribute = name;
        QMap<QString, int> &positions = m_valuePositions[attribute];
        // For a group without values the key holds -1, which equals no index, so nothing is added
        // for it.
        const int chosen = parts.value(group).toInt();
        // Walks all values and not just the chosen one, so that positions follow the order of the
        // article's values and not the order in which combinations are written.
        for (int index = 0; index < counts[group]; ++index) {
            QString value = groupValues[group]->value(index);
            if (value.isEmpty())
                value = QStringLiteral("Value_%1").arg(positions.size());
            // Positions begin at 1 and are never reassigned within a pass. After S, M, L as 1, 2,
            // 3, an article offering M and XL keeps M at 2 and gives XL 4.
            if (!positions.contains(value))
                positions.insert(value, int(positions.size()) + 1);
            if (chosen != index)
                continue;
            const int position = positions.value(value);
            // The separators are removed only in the written text; the lookups above use the full
            // name and value. The position is the same in both lists, which pairs an attribute
            // with its value.
            attributeList.append(QStringLiteral("%1:select:%2")
                                     .arg(withoutSeparators(attribute, QStringLiteral(":,=")))
                                     .arg(position));
            valueList.append(QStringLiteral("%1:%2")
                                 .arg(withoutSeparators(value, QStringLiteral(":=,")))
                                 .arg(position));
        }
    }
    // The two lists grow together, so the nth attribute belongs to the nth value.
    attributes = attributeList.join(QStringLiteral(", "));
    values = valueList.join(QStringLiteral(", "));
}

QString VQProductToPSCSVProduct::productColumnName(int column)
{
    // A column outside the table gives a null name instead of reading past the array.
    if (column < 0 || column >= productColumnCount)
        return QString();
    return QString::fromLatin1(productColumnNames[column]);
}

QString VQProductToPSCSVProduct::combinationColumnName(int column)
{
    if (column < 0 || column >= combinationColumnCount)
        return QString();
    return QString::fromLatin1(combinationColumnNames[column]);
}

// Formats one cell by the type stored in the variant, so convertItem() must insert values with the
// type their column needs. The column name serves only the warning about an unhandled type.
QString VQProductToPSCSVProduct::variantToString(const QVariant &value,
                                                 const QString &columnName) const
{
    // Covers the columns a row never set: they become empty cells, not zeros.
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    // Quantities arrive as LongLong, Ids as Int; both are written as plain digits without quotes.
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return DecimalText::fromDouble(value.toDouble());
    case QMetaType::QString:
        return textCell(value.toString());
    // Several image addresses share one quoted cell, separated by ", ".
    case QMetaType::QStringList:
        return textCell(value.toStringList().join(QStringLiteral(", ")));
    default:
        // An unknown type does not stop the export: it leaves a warning and an empty cell, so the
        // later cells keep their columns.
        qWarning("%s: Unhandled variant: %s %s \"%s\"", Q_FUNC_INFO, value.metaType().name(),
                 qUtf8Printable(value.toString()), qUtf8Printable(columnName));
        return QString();
    }
}

// Joins one cell per requested column, in the order of columns and not of the row's contents. A
// column missing from the row still yields its empty cell, so every product line has 39 separators
// for its 40 columns.
QByteArray VQProductToPSCSVProduct::line(const Row &row, const QList<int> &columns,
                                         QString (*columnName)(int)) const
{
    QStringList cells;
    cells.reserve(columns.size());
    for (const int column : columns)
        cells.append(variantToString(row.value(uint(column)), columnName(column)));
    return (cells.join(QLatin1Char(';')) + QLatin1Char('\n')).toUtf8();
}

// Makes a row whose values are the column names, so that headers pass through the same quoting as
// data and begin with "Id" in quotes.
VQProductToPSCSVProduct::Row VQProductToPSCSVProduct::headerRow(const QList<int> &columns,
                                                                QString (*columnName)(int))
{
    Row row;
    for (const int column : columns)
        row.insert(uint(column), columnName(column));
    return row;
}

QByteArray VQProductToPSCSVProduct::productLine(const Row &row) const
{
    return line(row, columnRange(productColumnCount), &productColumnName);
}

QByteArray VQProductToPSCSVProduct::productHeaderLine() const
{
    const QList<int> columns = columnRange(productColumnCount);
    // The same column list builds the row and the line, which keeps header and data aligned.
    return line(headerRow(columns, &productColumnName), columns, &productColumnName);
}

QByteArray VQProductToPSCSVProduct::combinationLine(const Row &row) const
{
    // Expects a row made with a non-empty key; a product row would put its values under the wrong
    // names.
    return line(row, columnRange(combinationColumnCount), &combinationColumnName);
}

QByteArray VQProductToPSCSVProduct::combinationHeaderLine() const
{
    const QList<int> columns = columnRange(combinationColumnCount);
    return line(headerRow(columns, &combinationColumnName), columns, &combinationColumnName);
}

QByteArray VQProductToPSCSVProduct::imageLine(const Row &row) const
{
    // Writes two cells only, for example 3;"a.jpg, b.jpg" for the third article.
    return line(row, {CombinationId, imageUrlsColumn}, &combinationColumnName);
}

QByteArray VQProductToPSCSVProduct::imageHeaderLine() const
{
    // Must list the same columns in the same order as imageLine().
    const QList<int> columns{CombinationId, imageUrlsColumn};
    return line(headerRow(columns, &combinationColumnName), columns, &combinationColumnName);
}
