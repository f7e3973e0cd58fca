/*
 * Shows pasted HTML either as a rendering or as a captioned icon. isPreviewEnabled() is asked
 * after each refresh and property change to turn the renderer off, and again at each paint to
 * choose the picture.
 */
#include "components/media/editor/TlvxModuleHtml.h"

#include "components/media/TlvxDataHtml.h"
#include "components/media/editor/MediaModuleSupport.h"
#include "editor/WysiwygComponent.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"

#include <QUrl>

TlvxModuleHtml::TlvxModuleHtml()
{
    setRendererMargin(1);
}

TlvxDataHtml *TlvxModuleHtml::htmlData() const
{
    return dynamic_cast<TlvxDataHtml *>(getData());
}

bool TlvxModuleHtml::isPreviewEnabled() const
{
    const TlvxDataHtml *data = htmlData();
    // Both switches must agree: the component's own setting and the program-wide one. Missing data
    // counts as off.
    return data && data->isPreviewEnabled() && !MediaModuleSupport::isHtmlPreviewDisabled();
}

void TlvxModuleHtml::refreshContent(bool newComponent)
{
    TlvxModuleGeneric::refreshContent(newComponent);
    // The base address is set before the renderer is initialized, so that relative addresses in
    // the code can resolve from the first load. Without an open project the former value stays.
    if (const WebProject *project = WebProject::currentProject())
        m_baseUrl = QUrl::fromLocalFile(project->projectContext().filesPath()).toString();
    initializingWebKitRenderer();
    // The code is not run while only the placeholder is shown.
    if (!isPreviewEnabled())
        setRendererEnabled(false);
}

void TlvxModuleHtml::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    MediaModuleSupport::setMinimumSize(component());
    // Catches the preview being switched off by this very change.
    if (!isPreviewEnabled())
        setRendererEnabled(false);
}

bool TlvxModuleHtml::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *, WysiwygDataGeneric *)
{
    return false;
}

void TlvxModuleHtml::paint(QPainter *painter)
{
    const WysiwygComponent *item = component();
    // While the grips are dragged the icon stands in for the rendering, even with the preview on;
    // the rendering returns at the first paint after the resizing ends.
    if (isPreviewEnabled() && item && !item->isResizing()) {
        paintWebKitRenderer(painter);
        return;
    }
    const TlvxDataHtml *data = htmlData();
    const QString description = data ? data->description() : QString();
    paintComponentIcon(painter, MediaModuleSupport::itemRect(item),
                       description.isEmpty() ? QStringLiteral("HTML") : description,
                       description.isEmpty());
}

QStringList TlvxModuleHtml::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorHtml_general"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleHtml::inspectorTitle() const
{
    return tr("Html properties");
}
