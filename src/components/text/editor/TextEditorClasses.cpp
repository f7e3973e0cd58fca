#include "components/text/editor/TextEditorClasses.h"

#include "components/text/editor/InspectorRichText.h"
#include "components/text/editor/InspectorText_general.h"
#include "components/text/editor/TextPasteHandler.h"
#include "components/text/editor/TlvxModuleText.h"
#include "editor/InspectorSheetRegistry.h"
#include "project/ModuleRegistry.h"

void registerTextEditorClasses()
{
    ModuleRegistry::add<TlvxModuleText>(QStringLiteral("TlvxDataRichText"));
    ScenePasteRegistry::add<TextPasteHandler>(ScenePasteHandler::textName);
    InspectorSheetRegistry::add<InspectorText_general>(QStringLiteral("InspectorText_general"));
    InspectorSheetRegistry::add<InspectorRichText>(QStringLiteral("InspectorRichText"));
}
