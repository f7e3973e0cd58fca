/*
 * Ties class names to types: the module is registered under its data class's name, and the two
 * sheets under the names that TlvxModuleDynMenu::inspectorSheetNames() returns, so the spellings
 * must agree.
 */
#include "components/menu/editor/MenuEditorClasses.h"

#include "components/menu/editor/InspectorDynMenu_design.h"
#include "components/menu/editor/InspectorDynMenu_general.h"
#include "components/menu/editor/TlvxModuleDynMenu.h"
#include "editor/InspectorSheetRegistry.h"
#include "project/ModuleRegistry.h"

void registerMenuEditorClasses()
{
    ModuleRegistry::add<TlvxModuleDynMenu>(QStringLiteral("TlvxDataDynMenu"));
    InspectorSheetRegistry::add<InspectorDynMenu_general>(
        QStringLiteral("InspectorDynMenu_general"));
    InspectorSheetRegistry::add<InspectorDynMenu_design>(QStringLiteral("InspectorDynMenu_design"));
}
