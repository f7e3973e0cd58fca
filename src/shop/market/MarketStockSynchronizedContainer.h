#pragma once

#include "project/SynchronizedContainer.h"

#include <QByteArray>
#include <QList>
#include <QString>

class MarketStockItem;

// The site file "vq_global_market_stock.js": the stock of every catalogue item of the site, for
// the shop scripts of the published pages. It is built only for sites whose pages use the shop,
// and again only after its stamp changed (stock edited, catalogue changed, new format version).
class MarketStockSynchronizedContainer : public SynchronizedContainer
{
public:
    static inline const QString publishedName = QStringLiteral("vq_global_market_stock.js");

    MarketStockSynchronizedContainer();

    int currentVersion() const override { return 2; }
    // Without a context, whether the content is valid; otherwise whether a generated page
    // needs the shop scripts ("MARKETWELL").
    bool shouldPublish(GlobalHTMLGenerationContext *ctx) const override;
    // Lists the catalogue items of the context's project and writes the file whole, replacing the
    // earlier one only once written; false when it could not be written.
    bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) override;

    // The file for rows in listing order: one JSON object, UTF-8, each string escaped as JSON,
    // the objects of an array separated by ",\n" and no other white space.
    static QByteArray fileContent(const QList<MarketStockItem> &rows);
};
