#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class MarketStockItem;

// Turns e-shop articles into the CSV files of a PrestaShop product import: one products file
// per language, and for the first language the combinations file (one row per combination of
// option values) and the images file. Option groups become shop attributes whose names and
// value positions stay consistent across the articles of one language pass. One object serves
// one export run; a failed run reports through lastError() and leaves the target folder as it
// was.
class VQProductToPSCSVProduct
{
public:
    // Column number -> value; a missing or null value is an empty cell.
    using Row = QHash<uint, QVariant>;

    static constexpr int productColumnCount = 40;
    static constexpr int combinationColumnCount = 17;
    static constexpr int imageUrlsColumn = 14;

    // Writes the files of the articles at rows of the open site's article listing into folder,
    // named after the current profile. Nothing in the folder changes unless every file was
    // written.
    bool exportProducts(const QList<int> &rows, const QStringList &languages, bool insertImages,
                        const QString &category, const QString &folder);
    QString lastError() const { return m_lastError; }

    // The site address that image addresses begin with (the signed-in identity's site).
    void setImageBaseUrl(const QString &url) { m_imageBaseUrl = url; }
    void setCategory(const QString &category) { m_category = category; }
    void setPricesExcludeTax(bool exclude) { m_pricesExcludeTax = exclude; }

    // The product row of an article for an empty key, else the row of that combination.
    Row convertItem(const MarketStockItem &item, bool insertImages, int position,
                    const QString &key);
    Row imageRow(const MarketStockItem &item, int position) const;
    // Every combination of the article's option values, "i0/i1/i2" with -1 for a group
    // without values, group 0 varying slowest; none without options.
    QStringList combinationKeys(const MarketStockItem &item) const;
    double combinationPrice(const MarketStockItem &item, const QString &key) const;
    qlonglong combinationQuantity(const MarketStockItem &item, const QString &key) const;
    // The shop's attribute and value texts of one combination; registers every value of the
    // article's groups so that positions follow their first appearance in the pass.
    void attributesAndValues(const MarketStockItem &item, const QString &key, QString &attributes,
                             QString &values);

    static QString productColumnName(int column);
    static QString combinationColumnName(int column);

    QString variantToString(const QVariant &value, const QString &columnName) const;
    QByteArray productLine(const Row &row) const;
    QByteArray productHeaderLine() const;
    QByteArray combinationLine(const Row &row) const;
    QByteArray combinationHeaderLine() const;
    QByteArray imageLine(const Row &row) const;
    QByteArray imageHeaderLine() const;

private:
    qint64 combinationPriceUnits(const MarketStockItem &item, const QString &key) const;
    QByteArray line(const Row &row, const QList<int> &columns, QString (*columnName)(int)) const;
    static Row headerRow(const QList<int> &columns, QString (*columnName)(int));

    QString m_lastError;
    QString m_category;
    QString m_imageBaseUrl;
    bool m_pricesExcludeTax = true;
    QMap<QString, QString> m_attributeNames;
    QMap<QString, QMap<QString, int>> m_valuePositions;
};
