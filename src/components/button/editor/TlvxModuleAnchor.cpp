/*
 * Draws an anchor's placeholder box from its data and sets the sizes the box starts with and may
 * shrink to. The data is looked up again on each use and may be missing, in which case painting
 * stops and the caption falls back to a fixed text.
 */
#include "components/button/editor/TlvxModuleAnchor.h"

#include "components/button/TlvxDataAnchor.h"
#include "editor/WysiwygComponent.h"

TlvxModuleAnchor::TlvxModuleAnchor()
{
    m_createPage = false;
}

TlvxDataAnchor *TlvxModuleAnchor::anchorData() const
{
    return dynamic_cast<TlvxDataAnchor *>(getData());
}

// A null module or null data also gives null, so callers need a single test.
TlvxDataAnchor *TlvxModuleAnchor::boundAnchor(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    return qobject_cast<TlvxModuleAnchor *>(module) ? dynamic_cast<TlvxDataAnchor *>(data)
                                                    : nullptr;
}

// Only a new anchor is sized here; doing it every time would overwrite the size of an existing
// one.
void TlvxModuleAnchor::refreshContent(bool newComponent)
{
    if (newComponent && getData())
        getData()->setSize(QSize(140, 35));
}

void TlvxModuleAnchor::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    if (WysiwygComponent *item = component())
        item->setMinimumSize(QSize(100, 35));
}

bool TlvxModuleAnchor::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                               WysiwygDataGeneric *)
{
    return false;
}

QString TlvxModuleAnchor::caption() const
{
    const TlvxDataAnchor *data = anchorData();
    if (data && !data->anchorName().isEmpty())
        return QLatin1Char('#') + data->anchorName();
    return tr("Component Name");
}

void TlvxModuleAnchor::paint(QPainter *painter)
{
    const TlvxDataAnchor *data = anchorData();
    if (!data)
        return;
    const QSize size = data->geometry().size();
    // One pixel less each way, so 140 × 35 gives a 139 × 34 rectangle: QPainter's one-pixel
    // outline reaches one pixel past a rectangle's width and height.
    paintComponentIcon(painter, QRect(0, 0, size.width() - 1, size.height() - 1), caption(), true);
}

QStringList TlvxModuleAnchor::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorAnchor_general"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleAnchor::inspectorTitle() const
{
    return tr("Anchor properties");
}
