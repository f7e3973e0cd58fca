/*
 * Decides whether a frame shows its rendered page or a captioned icon, and keeps page loads few.
 * isPreviewEnabled() is the common gate: loading, reacting to changes and painting each ask it
 * before they use the renderer. Painting asks for a defined link as well.
 */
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
    // Missing data counts as preview off, so a caller that gets true may use the data without its
    // own null test, as paint() does.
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
    TlvxDataFrame *data = frameData();
    const bool dump = data && !property.isEmpty() && property != QLatin1String("resizing");
    // Apart from the empty text and "resizing", the property text is an XML dump, parsed here into
    // a second data object to compare with the present one.
    TlvxDataFrame before;
    if (dump)
        before.fromXmlString(property, QStringLiteral("dump"));
    // Renaming a frame at the same address and size leaves this false and skips the base class.
    // Widening it from 300 to 400 pixels also leaves it false, but the size test below still runs
    // the base class.
    const bool changed = dump
                         && (before.isPreviewAllowed() != data->isPreviewAllowed()
                             || before.link().getUrl() != data->link().getUrl());
    // The framed page shows only the address at its size: a new description (the frame's
    // name) or another setting leaves the page as it is, without loading it again.
    if (!dump || changed || before.geometry().size() != data->geometry().size())
        TlvxModuleGeneric::onPropertyChanged(property);
    WysiwygComponent *item = component();
    if (item && data)
        item->setToolTip(data->link().description(WebProject::currentProject(), false));
    MediaModuleSupport::setMinimumSize(item);
    // Switching the preview off sets changed too, but the gate then blocks the load and the
    // renderer is turned off instead.
    if (changed && isPreviewEnabled())
        reloadWebKitRenderer();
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
    // The caption falls back from the frame's description to the link's, then to "FRAME", so the
    // icon always has a text.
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
