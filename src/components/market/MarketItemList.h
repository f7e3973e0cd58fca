#pragma once

#include "components/market/MarketItem.h"
#include "core/xml/XmlMappingVector.h"

class PageHTMLGenerationContext;
class ResourceReferenceOperation;
class TlvxDataMarketPlace;

// The articles of a catalogue in display order; owners change the vector directly.
class MarketItemList : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override;

    int count() const { return int(items.items.size()); }
    void clear() { items.items.clear(); }
    // Frames every article's pictures for the component's box design.
    void updateImageTransformations(const TlvxDataMarketPlace &data);
    void publishImages(PageHTMLGenerationContext *ctx) const;
    void applyResourceOperation(ResourceReferenceOperation *op, TlvxDataMarketPlace *data);

    XmlMappingVector<MarketItem> items;
};
