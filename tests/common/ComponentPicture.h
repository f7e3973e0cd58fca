#pragma once

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"

#include <QImage>
#include <QPainter>

// The component as its module paints it alone, on a transparent picture of its size: what the
// canvas shows of it, without the page around.
inline QImage componentPicture(WysiwygComponent *item)
{
    QImage picture(item->geometry().size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    item->module()->paint(&painter);
    painter.end();
    return picture;
}
