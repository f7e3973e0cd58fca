#pragma once

#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"

#include "TestWaits.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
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
        TestWaits::eventsFor(50);
    }
    return QImage();
}

// The picture of a component that the program's renderer draws, from renders of its data as it
// stands: once the render in progress, if any, has ended, renders are asked for until two in a
// row give the same picture (a page may correct its layout after its first picture). A reload
// still waiting is answered by the first of them. A null image when that did not happen within
// the time given.
inline QImage renderedComponentPicture(WysiwygComponent *item, int timeoutMs = 30000)
{
    auto *module = qobject_cast<TlvxModuleGeneric *>(item->module());
    if (!module)
        return QImage();
    const QDeadlineTimer deadline(timeoutMs);
    const auto remaining = [&deadline] {
        return int(qMax<qint64>(0, deadline.remainingTime()));
    };
    QImage last;
    while (TestWaits::until([module] { return !module->isRendererLoading(); }, remaining())) {
        QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        if (!TestWaits::until([&] { return !loaded.isEmpty() && !module->isRendererLoading(); },
                              remaining()))
            break;
        const QImage picture = componentPicture(item);
        if (picture == last)
            return picture;
        last = picture;
    }
    return QImage();
}
