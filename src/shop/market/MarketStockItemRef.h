#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// Where a stock row's catalogue item lives: the catalogue component ("vq_" + page file name with
// ".wpml" written "_p" and ".wtml" "_t" + "/market_" + the component's unid) and the item's
// position in that catalogue's list.
class MarketStockItemRef : public XmlMapping
{
public:
    MarketStockItemRef() = default;
    MarketStockItemRef(const QString &idComp, int indexItem);

    void xmlSerialize(XmlMappingContext *ctx) override;

    using XmlMapping::operator==;
    bool operator==(const MarketStockItemRef &other) const;

    QString id_comp;
    int index_item = 0;
};
