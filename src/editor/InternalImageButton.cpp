/*
 * Loads, shows and animates the picker's image. loadImage starts an AsyncImage worker, whose
 * result comes back to updateImage; that stores the pixmap, tells the owner and repaints. Clearing
 * needs no worker and emits image_loaded instead. The pixmap also steers painting: while it is
 * null, the blink timer's ticks cause repaints of the placeholder.
 */
#include "editor/InternalImageButton.h"

#include "core/util/AsyncImage.h"
#include "editor/InspectorResources.h"
#include "editor/PickerImageWidget.h"
#include "project/ImageResourceReference.h"
#include "project/WebProject.h"
#include "widgets/GUI_PaintUtils.h"

#include <QPainter>

namespace {

const char *const loadNumberProperty = "loadNumber";

} // namespace

InternalImageButton::InternalImageButton(PickerImageWidget *owner)
    : StylizedButtonV2(owner)
    , m_owner(owner)
{
    InspectorResources::ensureLoaded();
    setTheme(QStringLiteral(":/picker_image_widget/button-theme"));
    setCursor(Qt::PointingHandCursor);
    m_placeholder = QPixmap(QStringLiteral(":/picker_image_widget/icon.png"));
    connect(&m_blinkTimer, &QTimer::timeout, this, &InternalImageButton::blinkElement);
    m_blinkTimer.start(100);
}

void InternalImageButton::loadImage(const QString &key)
{
    // Counted before the key is looked at, so clearing the image also outdates a decode still
    // under way.
    const quint64 number = ++m_loadNumber;
    // The key comes from stored or pasted data: only a file directly inside the site's images
    // folder is read. No key, or none naming such a file, clears the image at once.
    const QString file = ImageResourceReference(key).projectFilePath(WebProject::currentProject());
    if (file.isEmpty()) {
        m_pixmap = QPixmap();
        m_sourceSize = QSize(-1, -1);
        emit image_loaded();
        update();
        return;
    }
    AsyncImageRequest request(file);
    // The larger of each side is taken, so a button not yet laid out still asks for at least the
    // owner's minimum size.
    request.setTargetSize(size().expandedTo(m_owner->minimumSize()));
    auto *worker = new AsyncImage(this);
    worker->setProperty(loadNumberProperty, number);
    worker->setDeleteWhenLoaded(true);
    worker->loadAsync(request, this, SLOT(updateImage()));
}

void InternalImageButton::updateImage()
{
    // The worker is known only as the signal's sender, so a direct call does nothing.
    auto *worker = qobject_cast<AsyncImage *>(sender());
    if (!worker)
        return;
    // A later choice was made while this one decoded: its result is dropped.
    if (worker->property(loadNumberProperty).toULongLong() != m_loadNumber)
        return;
    m_pixmap = worker->pixmap();
    m_sourceSize = m_pixmap.isNull() ? QSize(-1, -1) : worker->request().sourceSize();
    m_owner->slot_imageLoaded();
    update();
}

void InternalImageButton::blinkElement()
{
    // The level climbs from 0 to 8 and back, 16 ticks of 100 ms or 1.6 seconds a cycle.
    m_blinkLevel += m_blinkRising ? 1 : -1;
    if (m_blinkLevel > 7)
        m_blinkRising = false;
    else if (m_blinkLevel <= 0)
        m_blinkRising = true;
    if (m_pixmap.isNull())
        update();
}

void InternalImageButton::paintEvent(QPaintEvent *event)
{
    StylizedButtonV2::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_owner->isMixed())
        return;
    if (m_pixmap.isNull()) {
        if (isEnabled())
            paintPlaceholder(painter);
        return;
    }
    QPixmap shown = m_pixmap;
    if (!isEnabled()) {
        // Greys a copy, so the stored pixmap has its colours when the button is enabled again.
        QImage grey = m_pixmap.toImage();
        GUI_PaintUtils::grayImage(grey);
        shown = QPixmap::fromImage(grey);
    }
    const QSize box(width() - 8, height() - 8);
    // Leaves 4 pixels on each side. In a 108 x 58 button the box is 100 x 50: a 1000 x 10 picture
    // scales to 100 x 1 and is raised to 100 x 5 to stay visible.
    const QSize fitted = shown.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(5, 5));
    const QRect target((box.width() - fitted.width()) / 2 + 4,
                       (box.height() - fitted.height()) / 2 + 4, fitted.width(), fitted.height());
    painter.drawPixmap(target, shown);
}

void InternalImageButton::paintPlaceholder(QPainter &painter)
{
    const int w = width();
    const int h = height();
    const int a = qRound(0.8 * w);
    const int b = qRound(0.8 * h);
    const int cx = (w - 1) / 2;
    const int cy = (h - 1) / 2;
    const qreal opacity = painter.opacity();
    // Level 8 gives full opacity and level 0 none. The old opacity is restored afterwards so that
    // only the outline blinks, not the icon.
    painter.setOpacity(m_blinkLevel * 0.125);
    QPen pen(Qt::black, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The half pixels centre the 1 pixel pen on a pixel row: for a 100 x 100 button the outline
    // runs from 10.5 to 89.5.
    painter.drawRoundedRect(QRectF(cx - a / 2.0 + 1.5, cy - b / 2.0 + 1.5, a - 1, b - 1), 5, 5);
    painter.setOpacity(opacity);
    if (m_placeholder.isNull())
        return;
    QSize icon = m_placeholder.size();
    const QSize room(qRound(0.5 * w), qRound(0.5 * h));
    // The icon only ever shrinks: in a 100 x 100 button a 64 x 64 icon becomes 50 x 50, while a 32
    // x 32 one keeps its size.
    if (icon.width() > room.width() || icon.height() > room.height())
        icon.scale(room, Qt::KeepAspectRatio);
    const QRectF target(cx - icon.width() / 2.0, cy - icon.height() / 2.0, icon.width(),
                        icon.height());
    painter.drawPixmap(target.toRect(), m_placeholder);
}
