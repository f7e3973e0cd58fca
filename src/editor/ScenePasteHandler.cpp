#include "editor/ScenePasteHandler.h"

#include "editor/WysiwygScene.h"

#include <algorithm>

template class FactoryRegistry<ScenePasteHandler>;

QPoint ScenePasteHandler::placement(const WysiwygScene *scene, const QPoint *position,
                                    const QSize &size)
{
    const QRectF area = scene->visibleWorkArea();
    const QPoint wanted = position ? *position : QPoint(0, 0);
    // The work area's width and height bound the position, as the page's own size does.
    int x = std::max(wanted.x(), 0);
    if (x > area.width() - size.width())
        x = int(area.width() - size.width());
    int y = std::max(wanted.y(), 0);
    if (y + size.height() > area.height())
        y = int(area.height() - size.height());
    return {x, y};
}
