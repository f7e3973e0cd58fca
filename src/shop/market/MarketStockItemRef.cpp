/*
 * Maps and compares the two values that locate a catalogue item; the names given to xmlMap() are
 * part of the XML format.
 */
#include "shop/market/MarketStockItemRef.h"

MarketStockItemRef::MarketStockItemRef(const QString &idComp, int indexItem)
    : id_comp(idComp)
    , index_item(indexItem)
{}

void MarketStockItemRef::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("id_comp"), id_comp);
    xmlMap(ctx, QStringLiteral("index_item"), index_item);
}

bool MarketStockItemRef::operator==(const MarketStockItemRef &other) const
{
    return id_comp == other.id_comp && index_item == other.index_item;
}
