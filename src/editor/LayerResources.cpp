/*
 * Registers the resource once; a function-local static makes later calls do nothing.
 */
#include "editor/LayerResources.h"

#include <QtGlobal>

static void initLayerResources()
{
    Q_INIT_RESOURCE(layers);
}

void LayerResources::ensureLoaded()
{
    static const bool loaded = (initLayerResources(), true);
    Q_UNUSED(loaded);
}
