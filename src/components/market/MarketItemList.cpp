/*
 * Runs the picture framing, picture publication and resource operations of a catalogue over its
 * articles in display order. Framing shares one layout object, whose box zones are rewritten for
 * each article before its pictures are fitted.
 */
#include "components/market/MarketItemList.h"

#include "components/market/MarketItemLayout.h"
#include "components/market/TlvxDataMarketPlace.h"

void MarketItemList::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("items"), items);
}

void MarketItemList::updateImageTransformations(const TlvxDataMarketPlace &data)
{
    MarketItemLayout layout;
    data.computeLayout(layout);
    const MarketDesign &design = data.design();
    // Corners are inclusive, hence the - 1: a prod_width of 200 spans 0 to 199.
    const QRect box(QPoint(0, 0), QPoint(design.prod_width - 1, design.prod_height - 1));
    for (MarketItem &item : items.items) {
        // Zones depend on whether this article has a thumbnail, so they must be recomputed before
        // its pictures are framed.
        design.computeZones(design.layout_product_type, data, layout, box, item.th_img.hasRef());
        item.updateImageTransformations(data, layout);
    }
}

void MarketItemList::publishImages(PageHTMLGenerationContext *ctx) const
{
    for (const MarketItem &item : items.items)
        item.publishImages(ctx);
}

void MarketItemList::applyResourceOperation(ResourceReferenceOperation *op,
                                            TlvxDataMarketPlace *data)
{
    for (int i = 0; i < items.items.size(); ++i)
        items.items[i].applyResourceOperation(op, data, i);
}
