#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/LayerItemData.h"

// The stored layer tree of a page, entries in pre-order (each folder followed by its contents).
class LayerContainer : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("items"), items);
    }

    // True when the layer or a folder on its chain of parents is hidden; an id without entry
    // is not hidden. A damaged chain that loops back stops at the first repeated id.
    bool isLayerHidden(int layerId) const;

    XmlMappingVector<LayerItemData> items;
};
