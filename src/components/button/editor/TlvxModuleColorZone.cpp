/*
 * Writes a starting look into the data of a newly created zone, then draws every zone from the
 * renderer's picture of its markup with the link notice on top. The data is fetched through a
 * checked cast on each use, and the notice and the size limit are skipped where it gives null.
 */
#include "components/button/editor/TlvxModuleColorZone.h"

#include "components/button/TlvxDataColorZone.h"
#include "editor/WysiwygComponent.h"

#include <QPainter>

TlvxDataColorZone *TlvxModuleColorZone::zoneData() const
{
    return dynamic_cast<TlvxDataColorZone *>(getData());
}

void TlvxModuleColorZone::refreshContent(bool newComponent)
{
    TlvxDataColorZone *data = zoneData();
    // An existing zone skips this and keeps its stored look; the renderer is set up for both,
    // after the defaults are in place.
    if (newComponent && data) {
        GradientValue &gradient = data->background().gradient();
        gradient.setHasGradient(true);
        gradient.setPoints(QPointF(0, 0), QPointF(0, 100));
        gradient.col1() = TlvxColor(QColor(QStringLiteral("#5ba1f9")));
        gradient.col2() = TlvxColor(QColor(QStringLiteral("#226fdb")));
        data->background().setCornerSize(5);
        data->setSize(QSize(150, 100));
    }
    initializingWebKitRenderer();
}

void TlvxModuleColorZone::paint(QPainter *painter)
{
    paintWebKitRenderer(painter);
    const TlvxDataColorZone *data = zoneData();
    if (!data)
        return;
    const QSize size = data->geometry().size();
    QStringList notices;
    if (data->link().isDefined())
        notices << QStringLiteral("link");
    paintLinkNotice(painter, QRect(0, 0, size.width() - 1, size.height() - 1), notices);
}

bool TlvxModuleColorZone::canRotate() const
{
    return true;
}

void TlvxModuleColorZone::updateLiveStyle()
{
    const TlvxDataColorZone *data = zoneData();
    WysiwygComponent *item = component();
    if (!data || !item)
        return;
    // Two borders plus one pixel of inside: a border of 3 gives a least size of 7 × 7, no border 1
    // × 1.
    const int least = 2 * data->background().borderSize() + 1;
    item->setMinimumSize(QSize(least, least));
}

QStringList TlvxModuleColorZone::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink"),
            QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleColorZone::inspectorTitle() const
{
    return tr("Color zone properties");
}
