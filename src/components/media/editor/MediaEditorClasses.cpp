#include "components/media/editor/MediaEditorClasses.h"

#include "components/media/TlvxDataFrame.h"
#include "components/media/editor/InspectorFrame_general.h"
#include "components/media/editor/InspectorGoogleMap_general.h"
#include "components/media/editor/InspectorHtml_general.h"
#include "components/media/editor/InspectorSearchEngine_general.h"
#include "components/media/editor/InspectorTemplateFrame_general.h"
#include "components/media/editor/TlvxModuleFrame.h"
#include "components/media/editor/TlvxModuleGoogleMap.h"
#include "components/media/editor/TlvxModuleHtml.h"
#include "components/media/editor/TlvxModuleSearchEngine.h"
#include "components/media/editor/TlvxModuleTemplateFrame.h"
#include "editor/InspectorSheetRegistry.h"
#include "editor/TlvxLinkWidget.h"
#include "project/ModuleRegistry.h"

void registerMediaEditorClasses()
{
    ModuleRegistry::add<TlvxModuleHtml>(QStringLiteral("TlvxDataHtml"));
    ModuleRegistry::add<TlvxModuleFrame>(QStringLiteral("TlvxDataFrame"));
    ModuleRegistry::add<TlvxModuleTemplateFrame>(QStringLiteral("TlvxDataTemplateFrame"));
    InspectorSheetRegistry::add<InspectorHtml_general>(QStringLiteral("InspectorHtml_general"));
    InspectorSheetRegistry::add<InspectorFrame_general>(QStringLiteral("InspectorFrame_general"));
    TlvxLinkWidget::setFrameNamer([](const WysiwygDataGeneric *data) {
        const auto *frame = dynamic_cast<const TlvxDataFrame *>(data);
        return frame ? TlvxDataFrame::frameName(frame) : QString();
    });
    InspectorSheetRegistry::add<InspectorTemplateFrame_general>(
        QStringLiteral("InspectorTemplateFrame_general"));
    ModuleRegistry::add<TlvxModuleSearchEngine>(QStringLiteral("TlvxDataSearchEngine"));
    ModuleRegistry::add<TlvxModuleGoogleMap>(QStringLiteral("TlvxDataGoogleMap"));
    InspectorSheetRegistry::add<InspectorSearchEngine_general>(
        QStringLiteral("InspectorSearchEngine_general"));
    InspectorSheetRegistry::add<InspectorGoogleMap_general>(
        QStringLiteral("InspectorGoogleMap_general"));
}
