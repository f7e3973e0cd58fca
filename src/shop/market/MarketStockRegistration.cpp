#include "shop/market/MarketStockRegistration.h"

#include "project/SiteFileRegistry.h"
#include "shop/market/MarketStockSynchronizedContainer.h"

#include <QtGlobal>

// The pictures are compiled into the library and nothing refers to them by symbol.
static void initMarketStockResources()
{
    Q_INIT_RESOURCE(market_stock);
}

void registerMarketStockClasses()
{
    static const bool loaded = (initMarketStockResources(), true);
    Q_UNUSED(loaded);
    SiteFileRegistry::add<MarketStockSynchronizedContainer>(
        MarketStockSynchronizedContainer::publishedName);
}
