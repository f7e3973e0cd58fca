#pragma once

#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"
#include "project/ImageResourceReferenceV2.h"

#include <QString>
#include <QStringList>

class HTMLElementTemplateContext;
class MarketItemLanguageData;
class MarketItemLayout;
class PageHTMLGenerationContext;
class QTextStream;
class ResourceReferenceOperation;
class TlvxDataMarketPlace;

// One article of a catalogue, apart from its texts (those are per language, in the same position
// of each language's list): its thumbnail and big picture, price and weight, more-info link,
// option groups, custom prices, product code and stock settings, and an id made at run time.
// Prices and weights are exact counts of hundredths and thousandths.
class MarketItem : public XmlMapping
{
public:
    static constexpr int priceDecimals = 2;
    static constexpr int weightDecimals = 3;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // A new run-time id, stored in uniqueId and returned.
    QString renewUniqueId();
    bool hasOptions() const;
    bool hasStockableOptions() const;
    bool sameStockSetup(const MarketItem &other) const;

    // The price and weight as their shortest exact text ("12.5", "1234570").
    QString priceText() const;
    QString weightText() const;
    // Reads an amount text; false, changing nothing, for text that is not an amount or whose
    // magnitude is 10^13 or more.
    bool setPriceText(const QString &text);
    bool setWeightText(const QString &text);

    // Names the published pictures prefix + "th_"/"big_" + index + "_" + the picture key; the
    // big picture takes the thumbnail's key.
    void setPublishedImageNames(const QString &prefix, int index);
    // Fits the thumbnail to the layout's image zone and the big picture to the component's
    // largest side.
    void updateImageTransformations(const TlvxDataMarketPlace &data,
                                    const MarketItemLayout &layout);
    void publishImages(PageHTMLGenerationContext *ctx) const;
    void applyResourceOperation(ResourceReferenceOperation *op, TlvxDataMarketPlace *data,
                                int index);

    // The product object of the site's shop script, one line, with the texts of one language.
    // Pages are written on several threads: the item is left as it is (its custom prices are
    // normalised in a copy, an empty id is written empty).
    void writeJson(HTMLElementTemplateContext *ctx, QTextStream &stream,
                   const MarketItemLanguageData &texts) const;
    // One option group: false without values, else its count, flag, title and exactly count
    // values (missing ones named "Option n").
    static void writeOptionGroupJson(QTextStream &stream, int count, bool stockable,
                                     const QString &title, const QStringList &values);
    // The price in hundredths of a combination of value indexes ("0/1/-1") as the shop sells it:
    // its custom price, "_" standing for the decimal point and the later of two entries for
    // the combination counting, 0 for a price that is no number; the item's price when no
    // entry names the combination.
    qint64 combinationPrice(const QString &combination) const;
    // One entry per combination, the later price of a combination kept, in key order; entries
    // that are not one combination and one price are dropped.
    void normalizeCustomPrices();
    // Keeps the stock lines that fit the option groups, or a plain quantity that is a number.
    void normalizeStockInfo();

    ImageResourceReferenceV2 th_img;
    ImageResourceReferenceV2 big_img;
    int ind_def_img = -1;
    // Hundredths of the shop currency.
    qint64 price = 0;
    // Thousandths of the shop weight unit.
    qint64 weight = 0;
    HyperLink link_more_info;
    bool managed_stock = false;
    int nb_option_0_vals = 0;
    int nb_option_1_vals = 0;
    int nb_option_2_vals = 0;
    bool m_option_0_stockable = true;
    bool m_option_1_stockable = true;
    bool m_option_2_stockable = true;
    QStringList option_custom_prices;
    QString code_product;
    QString info_quantity;
    // Not stored: made by renewUniqueId, by the first writing that finds it empty, and for an
    // article read by its component.
    QString uniqueId;
};
