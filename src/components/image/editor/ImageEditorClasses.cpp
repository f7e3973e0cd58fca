/*
 * Enters the image module, its paste handler and its inspector sheets in the editor's registries,
 * each under a key of its own.
 */
#include "components/image/editor/ImageEditorClasses.h"

#include "components/image/editor/ImagePasteHandler.h"
#include "components/image/editor/InspectorImage_cropping.h"
#include "components/image/editor/InspectorImage_fancybox.h"
#include "components/image/editor/InspectorImage_general.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "editor/InspectorSheetRegistry.h"
#include "project/ApplicationSettings.h"
#include "project/ModuleRegistry.h"

void registerImageEditorClasses()
{
    ModuleRegistry::add<TlvxModuleImage>(QStringLiteral("TlvxDataImage"));
    ScenePasteRegistry::add<ImagePasteHandler>(ScenePasteHandler::imageName);
    // InspectorImage_fancybox asks its inspector for the general sheet by this same string, so the
    // two must stay equal.
    InspectorSheetRegistry::add<InspectorImage_general>(QStringLiteral("InspectorImage_general"));
    InspectorSheetRegistry::add<InspectorImage_fancybox>(QStringLiteral("InspectorImage_fancybox"));
    if (ApplicationSettings::runsFromSourceTree())
        InspectorSheetRegistry::add<InspectorImage_cropping>(
            QStringLiteral("InspectorImage_cropping"));
}
