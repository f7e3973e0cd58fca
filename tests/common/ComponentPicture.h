#pragma once

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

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

// The component's picture once it stays the same over ten looks 50 ms apart while ready() holds:
// a component drawn from a render settles after its first picture (one made for another size, a
// reload asked meanwhile, a page that corrects its layout). A null image when it has not settled
// within the time given.
inline QImage settledComponentPicture(WysiwygComponent *item, const std::function<bool()> &ready,
                                      int timeoutMs = 30000)
{
    QImage last;
    int same = 0;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QImage picture = componentPicture(item);
        same = picture == last ? same + 1 : 0;
        last = picture;
        if (same >= 10 && ready())
            return picture;
        QTest::qWait(50);
    }
    return QImage();
}
