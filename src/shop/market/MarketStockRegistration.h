#pragma once

// Gives every opened site its stock file ("vq_global_market_stock.js") and makes the stock
// pictures available; called once at start-up, before a site is opened.
void registerMarketStockClasses();
