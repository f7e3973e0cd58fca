/*
 * Renders the components of another page, the linked template, inside a frame. Refreshes and
 * property changes both reload the rendering, while a live style update moves only its geometry.
 * Painting checks the link anew each time and falls back to an icon.
 */
#include "components/media/editor/TlvxModuleTemplateFrame.h"

#include "components/media/TlvxDataTemplateFrame.h"
#include "components/media/editor/MediaModuleSupport.h"
#include "editor/WysiwygComponent.h"
#include "project/WebProject.h"

#include <QPainter>

TlvxDataTemplateFrame *TlvxModuleTemplateFrame::frameData() const
{
    return dynamic_cast<TlvxDataTemplateFrame *>(getData());
}

void TlvxModuleTemplateFrame::refreshContent(bool)
{
    // The framed components are placed from the frame's corner and clipped to its box, as the
    // page shows them: a free margin around the picture would shift them into view.
    setRendererMargin(0);
    initializingWebKitRenderer();
    reloadWebKitRenderer();
}

void TlvxModuleTemplateFrame::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    reloadWebKitRenderer();
}

bool TlvxModuleTemplateFrame::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                                      WysiwygDataGeneric *)
{
    return false;
}

// No reload here: the framed content belongs to the template, so the geometry is all that is
// followed during a live update.
void TlvxModuleTemplateFrame::updateLiveStyle()
{
    updateGeometryWekitRenderer();
}

void TlvxModuleTemplateFrame::paint(QPainter *painter)
{
    const QRect rect = MediaModuleSupport::itemRect(component());
    const TlvxDataTemplateFrame *data = frameData();
    // The link is resolved against the open project at each paint, so a template that can't be
    // found there gives the placeholder.
    if (data && data->linkedPage(WebProject::currentProject())) {
        // The clip and the render hints are undone by restore(), so they don't reach what is
        // painted afterwards with the same painter.
        painter->save();
        painter->setClipRect(rect);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paintWebKitRenderer(painter);
        painter->restore();
        return;
    }
    paintComponentIcon(painter, rect, tr("No dynamic template !"), true);
}

QStringList TlvxModuleTemplateFrame::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorTemplateFrame_general"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleTemplateFrame::inspectorTitle() const
{
    return tr("TemplateFrame properties");
}
