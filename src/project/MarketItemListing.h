#pragma once

#include <QString>

class MarketItem;
class MarketItemLanguageData;

// Receives the catalogue items that a listing pass visits, one call per item: the catalogues
// live in a component family above the model, and whoever lists them (the stock rows) lives
// above that, so the pass only hands each item on.
class MarketItemListing
{
public:
    virtual ~MarketItemListing() = default;

    // The item at position index of the catalogue idComp on page pageName, with its texts in the
    // language of the page being visited.
    virtual void add(const QString &idComp, int index, MarketItem *item, const QString &pageName,
                     const MarketItemLanguageData &texts)
        = 0;
};
