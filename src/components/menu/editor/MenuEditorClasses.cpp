#include "components/menu/editor/MenuEditorClasses.h"

#include "components/menu/editor/TlvxModuleDynMenu.h"
#include "project/ModuleRegistry.h"

void registerMenuEditorClasses()
{
    ModuleRegistry::add<TlvxModuleDynMenu>(QStringLiteral("TlvxDataDynMenu"));
}
