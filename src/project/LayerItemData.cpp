/*
 * Maps the fields of a layer entry to XML; id_parent holds the id of the enclosing entry, and -1
 * ends the chain.
 */
#include "project/LayerItemData.h"

void LayerItemData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("id_parent"), idParent);
    xmlMap(ctx, QStringLiteral("id"), id);
    xmlMap(ctx, QStringLiteral("opened"), opened);
    xmlMap(ctx, QStringLiteral("folder"), folder);
    xmlMap(ctx, QStringLiteral("title"), title);
    xmlMap(ctx, QStringLiteral("blocked"), blocked);
    xmlMap(ctx, QStringLiteral("hidden"), hidden);
    xmlMap(ctx, QStringLiteral("associated_layer"), associatedLayer);
}
