/*
 * Connects the button family to the editor through two registries. Modules are keyed by the class
 * name of the data they edit, so these strings must equal the className() of the data types, and
 * each button generation has its own entry. Inspector sheets are keyed by their own class names;
 * no sheet is added here for the colour zone.
 */
#include "components/button/editor/ButtonEditorClasses.h"

#include "components/button/editor/InspectorAnchor_general.h"
#include "components/button/editor/InspectorButton_general.h"
#include "components/button/editor/InspectorButton_text.h"
#include "components/button/editor/TlvxModuleAnchor.h"
#include "components/button/editor/TlvxModuleButton.h"
#include "components/button/editor/TlvxModuleButtonV4.h"
#include "components/button/editor/TlvxModuleColorZone.h"
#include "editor/InspectorSheetRegistry.h"
#include "project/ModuleRegistry.h"

void registerButtonEditorClasses()
{
    ModuleRegistry::add<TlvxModuleButton>(QStringLiteral("TlvxDataButton"));
    ModuleRegistry::add<TlvxModuleButtonV4>(QStringLiteral("TlvxDataButtonV4"));
    ModuleRegistry::add<TlvxModuleColorZone>(QStringLiteral("TlvxDataColorZone"));
    ModuleRegistry::add<TlvxModuleAnchor>(QStringLiteral("TlvxDataAnchor"));
    InspectorSheetRegistry::add<InspectorButton_general>(QStringLiteral("InspectorButton_general"));
    InspectorSheetRegistry::add<InspectorButton_text>(QStringLiteral("InspectorButton_text"));
    InspectorSheetRegistry::add<InspectorAnchor_general>(QStringLiteral("InspectorAnchor_general"));
}
