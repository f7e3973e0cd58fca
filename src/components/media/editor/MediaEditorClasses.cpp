/*
 * Fills two registries with the classes of the embedded-content components: modules under the name
 * of the data class they serve, sheets under their own class name. It also gives the link widget a
 * function that names frames. The names are plain strings that the compiler does not check against
 * the classes, so a renamed class needs its string looked at as well.
 */
#include "components/media/editor/MediaEditorClasses.h"

#include "components/media/TlvxDataFrame.h"
#include "components/media/editor/InspectorFlash_general.h"
#include "components/media/editor/InspectorFlash_variables.h"
#include "components/media/editor/InspectorFrame_general.h"
#include "components/media/editor/InspectorGoogleMap_general.h"
#include "components/media/editor/InspectorHtml_general.h"
#include "components/media/editor/InspectorSearchEngine_general.h"
#include "components/media/editor/InspectorSound_design.h"
#include "components/media/editor/InspectorSound_general.h"
#include "components/media/editor/InspectorTemplateFrame_general.h"
#include "components/media/editor/InspectorVideo_general.h"
#include "components/media/editor/InspectorVideo_generalV3.h"
#include "components/media/editor/TlvxModuleFlash.h"
#include "components/media/editor/TlvxModuleFrame.h"
#include "components/media/editor/TlvxModuleGoogleMap.h"
#include "components/media/editor/TlvxModuleHtml.h"
#include "components/media/editor/TlvxModuleSearchEngine.h"
#include "components/media/editor/TlvxModuleSound.h"
#include "components/media/editor/TlvxModuleTemplateFrame.h"
#include "components/media/editor/TlvxModuleVideo.h"
#include "components/media/editor/TlvxModuleVideoV3.h"
#include "editor/InspectorSheetRegistry.h"
#include "editor/TlvxLinkWidget.h"
#include "project/ModuleRegistry.h"

// Has to run before anything looks these classes up by name, since nothing in this function is
// registered on demand.
void registerMediaEditorClasses()
{
    ModuleRegistry::add<TlvxModuleHtml>(QStringLiteral("TlvxDataHtml"));
    ModuleRegistry::add<TlvxModuleFrame>(QStringLiteral("TlvxDataFrame"));
    ModuleRegistry::add<TlvxModuleTemplateFrame>(QStringLiteral("TlvxDataTemplateFrame"));
    InspectorSheetRegistry::add<InspectorHtml_general>(QStringLiteral("InspectorHtml_general"));
    InspectorSheetRegistry::add<InspectorFrame_general>(QStringLiteral("InspectorFrame_general"));
    // Lets the link widget name a frame without knowing the frame's class. The lambda captures
    // nothing, so it can be called long after this function has returned.
    TlvxLinkWidget::setFrameNamer([](const WysiwygDataGeneric *data) {
        const auto *frame = dynamic_cast<const TlvxDataFrame *>(data);
        // Null data and data of another kind both fail the cast and give a null string.
        return frame ? TlvxDataFrame::frameName(frame) : QString();
    });
    InspectorSheetRegistry::add<InspectorTemplateFrame_general>(
        QStringLiteral("InspectorTemplateFrame_general"));
    ModuleRegistry::add<TlvxModuleFlash>(QStringLiteral("TlvxDataFlash"));
    ModuleRegistry::add<TlvxModuleSound>(QStringLiteral("TlvxDataSound"));
    // Mind the crossed names: TlvxModuleVideo serves the V4 data, whose sheet is
    // InspectorVideo_general.
    ModuleRegistry::add<TlvxModuleVideo>(QStringLiteral("TlvxDataVideoV4"));
    InspectorSheetRegistry::add<InspectorFlash_general>(QStringLiteral("InspectorFlash_general"));
    InspectorSheetRegistry::add<InspectorFlash_variables>(
        QStringLiteral("InspectorFlash_variables"));
    InspectorSheetRegistry::add<InspectorSound_general>(QStringLiteral("InspectorSound_general"));
    InspectorSheetRegistry::add<InspectorSound_design>(QStringLiteral("InspectorSound_design"));
    InspectorSheetRegistry::add<InspectorVideo_general>(QStringLiteral("InspectorVideo_general"));
    // The data class without a version in its name belongs to the V3 module and the V3 sheet;
    // swapping the two video strings would still compile, but each sheet's cast would then reject
    // its component.
    ModuleRegistry::add<TlvxModuleVideoV3>(QStringLiteral("TlvxDataVideo"));
    InspectorSheetRegistry::add<InspectorVideo_generalV3>(
        QStringLiteral("InspectorVideo_generalV3"));
    ModuleRegistry::add<TlvxModuleSearchEngine>(QStringLiteral("TlvxDataSearchEngine"));
    ModuleRegistry::add<TlvxModuleGoogleMap>(QStringLiteral("TlvxDataGoogleMap"));
    InspectorSheetRegistry::add<InspectorSearchEngine_general>(
        QStringLiteral("InspectorSearchEngine_general"));
    InspectorSheetRegistry::add<InspectorGoogleMap_general>(
        QStringLiteral("InspectorGoogleMap_general"));
}
