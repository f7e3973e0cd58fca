#pragma once

#include "components/market/MarketItemLanguageData.h"
#include "shop/market/MarketStockItemRef.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>

class MarketItem;
class WebProject;

// One stock row: a catalogue item of the site, where it lives, a copy of its texts in one
// language, and changes staged for it. The item's fields are read as the roles Qt::UserRole + n
// below; a staged value answers in place of the item's until persistData() writes it into the
// item. The row points into the page data of the open project: it is valid only while no page
// is loaded again.
class MarketStockItem
{
public:
    enum Role {
        ThumbnailRole = Qt::UserRole,
        TitleRole = Qt::UserRole + 1,
        SubTitleRole = Qt::UserRole + 2,
        ProductCodeRole = Qt::UserRole + 3,
        DescriptionRole = Qt::UserRole + 4,
        StockTextRole = Qt::UserRole + 5,
        StockManagedRole = Qt::UserRole + 6,
        HasOptionsRole = Qt::UserRole + 7,
        HasStockableOptionsRole = Qt::UserRole + 8,
        Option0StockableRole = Qt::UserRole + 9,
        Option1StockableRole = Qt::UserRole + 10,
        Option2StockableRole = Qt::UserRole + 11,
        PriceRole = Qt::UserRole + 12,
        WeightRole = Qt::UserRole + 13,
        MoreInfoLinkRole = Qt::UserRole + 14,
        CustomPricesRole = Qt::UserRole + 15,
        ItemIdRole = Qt::UserRole + 16,
        ImageAddressesRole = Qt::UserRole + 17
    };

    MarketStockItem() = default;
    MarketStockItem(const MarketStockItemRef &reference, MarketItem *item, const QString &pageName,
                    const MarketItemLanguageData &texts);
    virtual ~MarketStockItem() = default;
    MarketStockItem(const MarketStockItem &) = default;
    MarketStockItem &operator=(const MarketStockItem &) = default;

    virtual bool operator==(const MarketStockItem &other) const;
    bool operator!=(const MarketStockItem &other) const { return !(*this == other); }

    // Every catalogue item of the project in visiting order (pages and templates as the project
    // visits them, components in page order, items in list order), with the texts of
    // languageCode on pages with several languages and of the empty code elsewhere.
    static QList<MarketStockItem> listItems(WebProject *project, const QString &languageCode);

    QVariant data(int role) const;
    // Stages value for role: false, changing nothing, without an item, for a role that cannot
    // be changed, or for a value equal to the current one once made the role's type.
    bool setData(int role, const QVariant &value);
    // Writes the staged values into the item; staged texts go into the row's own copy only.
    void persistData();

    // The site address that the image addresses begin with; "/" is appended when missing.
    void setImageBaseUrl(const QString &url);

    const MarketStockItemRef &reference() const { return m_reference; }
    MarketItem *item() const { return m_item; }
    QString pageName() const { return m_pageName; }
    const MarketItemLanguageData &texts() const { return m_texts; }

    // "%1 in stock" for 0 or more, "Stock out" for -1, "Stock is in replenishment" for -2, a
    // null text otherwise.
    static QString stateText(qint64 quantity);
    // The resource path of the state's picture; a null text for 0 and unknown states.
    static QString stateIcon(qint64 quantity);
    // Level 0 green, 1 orange, 2 red; any other level an empty icon.
    static QIcon indicatorIcon(int level);

private:
    MarketStockItemRef m_reference;
    MarketItem *m_item = nullptr;
    QString m_pageName;
    MarketItemLanguageData m_texts;
    QHash<int, QVariant> m_staged;
    QString m_imageBaseUrl;
};
