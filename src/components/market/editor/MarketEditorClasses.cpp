/*
 * Makes the catalogue's module and its two inspector sheets known to the registries, each under a
 * string key that must match the one used to look it up.
 */
#include "components/market/editor/MarketEditorClasses.h"

#include "components/market/editor/InspectorMarketPlace_design.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "components/market/editor/TlvxModuleMarketPlace.h"
#include "editor/InspectorSheetRegistry.h"
#include "project/ModuleRegistry.h"

#include <QtGlobal>

void registerMarketEditorClasses()
{
    // Q_INIT_RESOURCE has to be used outside any namespace, so this function stays global.
    Q_INIT_RESOURCE(market_editor);
    ModuleRegistry::add<TlvxModuleMarketPlace>(QStringLiteral("TlvxDataMarketPlace"));
    InspectorSheetRegistry::add<InspectorMarketPlace_general>(
        QStringLiteral("InspectorMarketPlace_general"));
    InspectorSheetRegistry::add<InspectorMarketPlace_design>(
        QStringLiteral("InspectorMarketPlace_design"));
}
