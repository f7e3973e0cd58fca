/*
 * Draws a pixmap as a resize handle and does the dragging itself, without calling QSizeGrip's
 * mouse handlers. A press stores the position and arms a threshold, moves beyond it resize the
 * widget found by container(), and the release arms the threshold again. Signals tell of the
 * press, the resizing and the release.
 */
#include "widgets/StylizedSizeGrip.h"

#include <QMouseEvent>
#include <QPainter>

StylizedSizeGrip::StylizedSizeGrip(QWidget *parent)
    : QSizeGrip(parent)
{}

void StylizedSizeGrip::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    updateGeometry();
}

void StylizedSizeGrip::setMargin(int margin)
{
    m_margin = margin;
    updateGeometry();
}

QSize StylizedSizeGrip::sizeHint() const
{
    return m_pixmap.size() + QSize(2 * m_margin, 2 * m_margin);
}

QSize StylizedSizeGrip::minimumSizeHint() const
{
    return sizeHint();
}

QWidget *StylizedSizeGrip::container() const
{
    // Dialog-like windows (bit 0x02) and sub-windows (bit 0x10) are resized themselves.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        // Qt::Dialog is 0x03 and Qt::SubWindow is 0x12, so both match; a plain Qt::Window, 0x01,
        // does not.
        if (w->windowFlags().toInt() & (0x02 | 0x10))
            return w;
    }
    return window();
}

void StylizedSizeGrip::paintEvent(QPaintEvent *)
{
    const QRect r = rect();
    QRect target = m_pixmap.rect();
    target.moveCenter(QPoint((r.right() - r.left()) / 2, (r.bottom() - r.top()) / 2));
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), m_pixmap);
}

void StylizedSizeGrip::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_pressPos = event->position().toPoint();
    m_waitingForThreshold = true;
    emit containerResizingStarted();
}

void StylizedSizeGrip::mouseReleaseEvent(QMouseEvent *event)
{
    // buttons() holds what is still down, so letting go of another button does not end the drag.
    if (event->buttons() & Qt::LeftButton)
        return;
    m_waitingForThreshold = true;
    emit containerResizingFinished();
}

void StylizedSizeGrip::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The position is local to the grip. When the grip follows the container's corner, a resize
    // brings the pointer back near m_pressPos, so the next delta counts only new movement.
    const QPoint delta = event->position().toPoint() - m_pressPos;
    if (m_waitingForThreshold) {
        if (delta.manhattanLength() <= m_threshold)
            return;
        m_waitingForThreshold = false;
    }

    QWidget *target = container();
    if (!target)
        return;
    const QSize minimum = target->minimumSize();
    int width = qMax(target->width() + delta.x(), minimum.width());
    int height = qMax(target->height() + delta.y(), minimum.height());
    if (m_step > 1) {
        // With a step of 10, a width of 403 becomes 400.
        width -= width % m_step;
        height -= height % m_step;
    }
    if (QSize(width, height) != target->size()) {
        target->resize(width, height);
        emit containerResized();
    }
}
