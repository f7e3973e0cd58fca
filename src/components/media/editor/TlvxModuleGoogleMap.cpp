/*
 * Shows a map through the offscreen renderer alone, with no placeholder of its own.
 * refreshContent() sets the renderer up, previewHeadHtml() supplies the scripts for the head of
 * its page, and paint() draws the result.
 */
#include "components/media/editor/TlvxModuleGoogleMap.h"

#include "components/media/TlvxDataGoogleMap.h"
#include "project/MapServiceAddresses.h"
#include "project/ProjectFileResources.h"
#include "project/WebProject.h"

TlvxModuleGoogleMap::TlvxModuleGoogleMap()
{
    setRendererMargin(10);
}

TlvxDataGoogleMap *TlvxModuleGoogleMap::mapData() const
{
    return dynamic_cast<TlvxDataGoogleMap *>(getData());
}

void TlvxModuleGoogleMap::refreshContent(bool newComponent)
{
    TlvxModuleGeneric::refreshContent(newComponent);
    initializingWebKitRenderer();
}

void TlvxModuleGoogleMap::paint(QPainter *painter)
{
    paintWebKitRenderer(painter);
}

QStringList TlvxModuleGoogleMap::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorGoogleMap_general"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleGoogleMap::inspectorTitle() const
{
    return tr("GoogleMap properties");
}

QString TlvxModuleGoogleMap::previewHeadHtml() const
{
    const WebProject *project = WebProject::currentProject();
    if (!project)
        return QString();
    const ProjectFileResources *files = project->staticFiles();
    // The jQuery tag stands before the map script because plain script tags run in document order.
    // When the project has no static files object, the head holds the map script alone.
    return (files ? files->includeTag(QStringLiteral("jquery.js"), true) : QString())
           + QStringLiteral("<script type=\"text/javascript\" src=\"")
           + MapServiceAddresses::editorApiScriptUrl(project) + QStringLiteral("\"></script>\n");
}
