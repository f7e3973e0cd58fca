/*
 * Lists the project's catalogue items as rows and lays staged changes over them. listItems() hands
 * a StockRowListing to an operation applied to the project and returns the rows it collected. From
 * then on setData() fills only m_staged, data() looks there before it reads the item or the row's
 * texts, and persistData() writes the staged values out. Copies of a row share the MarketItem
 * through a plain pointer, but each copy has its own texts and staged values.
 */
#include "shop/market/MarketStockItem.h"

#include "components/market/MarketItem.h"
#include "project/MarketItemListing.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

#include <QCoreApplication>

namespace {

// Collects the listed items as stock rows.
class StockRowListing : public MarketItemListing
{
public:
    void add(const QString &idComp, int index, MarketItem *item, const QString &pageName,
             const MarketItemLanguageData &texts) override
    {
        rows.append(MarketStockItem(MarketStockItemRef(idComp, index), item, pageName, texts));
    }

    QList<MarketStockItem> rows;
};

// Relies on the enum order: the roles from TitleRole to StockTextRole all hold text. A role of
// another type added between them would be staged as a string.
bool isTextRole(int role)
{
    return role >= MarketStockItem::TitleRole && role <= MarketStockItem::StockTextRole;
}

// HasOptionsRole and HasStockableOptionsRole lie between the two parts of this test and are left
// out, because the item computes them and they cannot be staged.
bool isFlagRole(int role)
{
    return role == MarketStockItem::StockManagedRole
           || (role >= MarketStockItem::Option0StockableRole
               && role <= MarketStockItem::Option2StockableRole);
}

// The value as the role's type, so that "" over a null text or "1" over true is no change;
// invalid for a role that cannot be staged.
QVariant stagedForm(int role, const QVariant &value)
{
    // The check state has no field in the item and lives only in m_staged. An unset one converts
    // to 0, so unchecking a row that was never checked is no change.
    if (role == Qt::CheckStateRole)
        return value.toInt();
    if (isTextRole(role))
        return value.toString();
    if (isFlagRole(role))
        return value.toBool();
    return QVariant();
}

bool sameTexts(const MarketItemLanguageData &a, const MarketItemLanguageData &b)
{
    return a.title == b.title && a.sub_title == b.sub_title && a.description == b.description
           && a.options_0_title == b.options_0_title && a.options_1_title == b.options_1_title
           && a.options_2_title == b.options_2_title && a.options_0 == b.options_0
           && a.options_1 == b.options_1 && a.options_2 == b.options_2;
}

} // namespace

MarketStockItem::MarketStockItem(const MarketStockItemRef &reference, MarketItem *item,
                                 const QString &pageName, const MarketItemLanguageData &texts)
    : m_reference(reference)
    , m_item(item)
    , m_pageName(pageName)
    , m_texts(texts)
{}

// Staged values take part, so a copy taken before a change no longer equals the changed row, and
// MarketStockModel::indexOf() does not find the row by it. The image base address is not compared.
bool MarketStockItem::operator==(const MarketStockItem &other) const
{
    return m_reference == other.m_reference && m_item == other.m_item
           && m_pageName == other.m_pageName && sameTexts(m_texts, other.m_texts)
           && m_staged == other.m_staged;
}

QList<MarketStockItem> MarketStockItem::listItems(WebProject *project, const QString &languageCode)
{
    if (!project)
        return {};
    StockRowListing listing;
    ResourceReferenceOperation op;
    op.initListingMarketItem(languageCode, &listing);
    project->applyResourceOperation(&op);
    return listing.rows;
}

QVariant MarketStockItem::data(int role) const
{
    // A staged text comes back exactly as it was set, whereas the texts read from m_texts below
    // are simplified.
    const auto staged = m_staged.constFind(role);
    if (staged != m_staged.cend())
        return *staged;
    if (!m_item)
        return QVariant();
    switch (role) {
    case ThumbnailRole:
        return m_item->th_img.ref();
    case TitleRole:
        // simplified() turns line breaks and runs of spaces into single spaces, which keeps the
        // text on one line in a table cell.
        return m_texts.title.simplified();
    case SubTitleRole:
        return m_texts.sub_title.simplified();
    case ProductCodeRole:
        return m_item->code_product;
    case DescriptionRole:
        return m_texts.description.simplified();
    case StockTextRole:
        return m_item->info_quantity;
    case StockManagedRole:
        return m_item->managed_stock;
    case HasOptionsRole:
        return m_item->hasOptions();
    case HasStockableOptionsRole:
        return m_item->hasStockableOptions();
    case Option0StockableRole:
        return m_item->m_option_0_stockable;
    case Option1StockableRole:
        return m_item->m_option_1_stockable;
    case Option2StockableRole:
        return m_item->m_option_2_stockable;
    case PriceRole:
        // A stored price of 1250 reads as 12.5; the weight below is divided by 1000, so 1500 reads
        // as 1.5.
        return double(m_item->price) / 100.0;
    case WeightRole:
        return double(m_item->weight) / 1000.0;
    case MoreInfoLinkRole:
        return m_item->link_more_info.toLinkString();
    case CustomPricesRole:
        return m_item->option_custom_prices;
    case ItemIdRole:
        return m_item->uniqueId;
    case ImageAddressesRole:
        // The base already ends in "/" unless it is empty, in which case the address is the
        // published image name alone.
        return QStringList{m_imageBaseUrl + m_item->big_img.publishedImage()};
    default:
        return QVariant();
    }
}

bool MarketStockItem::setData(int role, const QVariant &value)
{
    if (!m_item)
        return false;
    const QVariant converted = stagedForm(role, value);
    // The comparison is with data(), so it sees an earlier staged value first. Setting a flag from
    // true to false and back to true leaves true staged, and the role keeps its entry. For texts
    // not yet staged it is the simplified form that counts.
    if (!converted.isValid() || stagedForm(role, data(role)) == converted)
        return false;
    m_staged.insert(role, converted);
    return true;
}

void MarketStockItem::persistData()
{
    if (!m_item)
        return;
    // The hash has no fixed order, which does no harm as each role writes a field of its own. The
    // staged values are kept, so data() goes on answering with them and a second call writes the
    // same values again.
    for (auto it = m_staged.cbegin(); it != m_staged.cend(); ++it) {
        switch (it.key()) {
        case TitleRole:
            m_texts.title = it.value().toString();
            break;
        case SubTitleRole:
            m_texts.sub_title = it.value().toString();
            break;
        case ProductCodeRole:
            m_item->code_product = it.value().toString();
            break;
        case DescriptionRole:
            m_texts.description = it.value().toString();
            break;
        case StockTextRole:
            m_item->info_quantity = it.value().toString();
            break;
        case StockManagedRole:
            m_item->managed_stock = it.value().toBool();
            break;
        case Option0StockableRole:
            m_item->m_option_0_stockable = it.value().toBool();
            break;
        case Option1StockableRole:
            m_item->m_option_1_stockable = it.value().toBool();
            break;
        case Option2StockableRole:
            m_item->m_option_2_stockable = it.value().toBool();
            break;
        // Qt::CheckStateRole ends here: it can be staged but has nothing to be written to.
        default:
            break;
        }
    }
}

void MarketStockItem::setImageBaseUrl(const QString &url)
{
    m_imageBaseUrl = url;
    // An empty address must stay empty, or the image addresses would begin with a lone "/".
    if (!m_imageBaseUrl.isEmpty() && !m_imageBaseUrl.endsWith(QLatin1Char('/')))
        m_imageBaseUrl += QLatin1Char('/');
}

QString MarketStockItem::stateText(qint64 quantity)
{
    // The context name and the source text together are the key of a translation; changing either
    // one loses the translated text.
    if (quantity >= 0)
        return QCoreApplication::translate("MarketItemEditDlg", "%1 in stock").arg(quantity);
    if (quantity == -1)
        return QCoreApplication::translate("MarketItemEditDlg", "Stock out");
    if (quantity == -2)
        return QCoreApplication::translate("MarketItemEditDlg", "Stock is in replenishment");
    return QString();
}

QString MarketStockItem::stateIcon(qint64 quantity)
{
    if (quantity > 0)
        return QStringLiteral(":/market/state-ok.png");
    if (quantity == -1)
        return QStringLiteral(":/market/state-out.png");
    if (quantity == -2)
        return QStringLiteral(":/market/state-replenishment.png");
    return QString();
}

QIcon MarketStockItem::indicatorIcon(int level)
{
    switch (level) {
    case 0:
        return QIcon(QStringLiteral(":/market/indicator-green.png"));
    case 1:
        return QIcon(QStringLiteral(":/market/indicator-orange.png"));
    case 2:
        return QIcon(QStringLiteral(":/market/indicator-red.png"));
    default:
        return QIcon();
    }
}
