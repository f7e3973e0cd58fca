#include "components/media/editor/TlvxModuleFrame.h"

#include "components/media/TlvxDataFrame.h"
#include "components/media/editor/MediaModuleSupport.h"
#include "editor/WysiwygComponent.h"
#include "project/WebProject.h"

TlvxDataFrame *TlvxModuleFrame::frameData() const
{
    return dynamic_cast<TlvxDataFrame *>(getData());
}

bool TlvxModuleFrame::isPreviewEnabled() const
{
    const TlvxDataFrame *data = frameData();
    return data && !MediaModuleSupport::isHtmlPreviewDisabled() && data->isPreviewAllowed();
}

void TlvxModuleFrame::refreshContent(bool newComponent)
{
    TlvxModuleGeneric::refreshContent(newComponent);
    initializingWebKitRenderer();
    // Previews turned off in the program load no framed page either.
    if (isPreviewEnabled())
        reloadWebKitRenderer();
    else
        setRendererEnabled(false);
}

void TlvxModuleFrame::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    TlvxDataFrame *data = frameData();
    WysiwygComponent *item = component();
    if (item && data)
        item->setToolTip(data->link().description(WebProject::currentProject(), false));
    MediaModuleSupport::setMinimumSize(item);
    if (data && !property.isEmpty() && property != QLatin1String("resizing")) {
        TlvxDataFrame before;
        before.fromXmlString(property, QStringLiteral("dump"));
        const bool changed = before.isPreviewAllowed() != data->isPreviewAllowed()
                             || before.link().getUrl() != data->link().getUrl();
        if (changed && isPreviewEnabled())
            reloadWebKitRenderer();
    }
    if (!isPreviewEnabled())
        setRendererEnabled(false);
    updateGeometryWekitRenderer();
}

void TlvxModuleFrame::reload()
{
    if (isPreviewEnabled())
        reloadWebKitRenderer();
}

void TlvxModuleFrame::paint(QPainter *painter)
{
    const TlvxDataFrame *data = frameData();
    if (isPreviewEnabled() && data->link().isDefined()) {
        paintWebKitRenderer(painter);
        return;
    }
    QString caption = data ? data->description() : QString();
    if (caption.isEmpty() && data)
        caption = data->link().description(WebProject::currentProject(), false);
    if (caption.isEmpty())
        caption = QStringLiteral("FRAME");
    paintComponentIcon(painter, MediaModuleSupport::itemRect(component()), caption, true);
}

QStringList TlvxModuleFrame::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorFrame_general"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleFrame::inspectorTitle() const
{
    return tr("Frame properties");
}
