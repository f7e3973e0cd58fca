#include "components/button/editor/ButtonEditorClasses.h"

#include "components/button/editor/InspectorAnchor_general.h"
#include "components/button/editor/TlvxModuleAnchor.h"
#include "components/button/editor/TlvxModuleColorZone.h"
#include "editor/InspectorSheetRegistry.h"
#include "project/ModuleRegistry.h"

void registerButtonEditorClasses()
{
    ModuleRegistry::add<TlvxModuleColorZone>(QStringLiteral("TlvxDataColorZone"));
    ModuleRegistry::add<TlvxModuleAnchor>(QStringLiteral("TlvxDataAnchor"));
    InspectorSheetRegistry::add<InspectorAnchor_general>(QStringLiteral("InspectorAnchor_general"));
}
