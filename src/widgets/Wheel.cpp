#include "widgets/Wheel.h"

#include "widgets/GUI_PaintUtils.h"
#include "widgets/GaugeWheelResources.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

QPixmap grayCopy(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage();
    GUI_PaintUtils::grayImage(image);
    return QPixmap::fromImage(image);
}

// Each of left, top, width and height rounded to the nearest integer, halves up.
QRect roundedRect(const QRectF &rect)
{
    const auto round = [](qreal v) {
        return int(std::floor(v + 0.5));
    };
    return {round(rect.left()), round(rect.top()), round(rect.width()), round(rect.height())};
}

} // namespace

Wheel::Wheel(QWidget *parent)
    : QWidget(parent)
{
    GaugeWheelResources::ensureLoaded();
    m_background = QPixmap(QStringLiteral(":/images/wheel_bg_blue.png"));
    m_grayBackground = grayCopy(m_background);
    m_anchor = QPixmap(QStringLiteral(":/images/wheel_anchor_active.png"));
    m_grayAnchor = grayCopy(m_anchor);
}

int Wheel::normalizedAngle(int angle)
{
    return ((angle % 360) + 360) % 360;
}

QSize Wheel::sizeHint() const
{
    return {30, 30};
}

QSize Wheel::minimumSizeHint() const
{
    return sizeHint();
}

QRectF Wheel::dialRect() const
{
    const qreal side = std::min(width(), height()) - 2;
    const qreal left = (width() - 1) / 2 + 1 - side / 2;
    const qreal top = (height() - 1) / 2 + 1 - side / 2;
    return {left, top, side, side};
}

QRect Wheel::anchorRect() const
{
    const QRectF dial = dialRect();
    const qreal scale = dial.width() * (m_background.width() / 100.0) * 1.33;
    const qreal anchorWidth = scale * (m_anchor.width() / 100.0);
    const qreal anchorHeight = scale * (m_anchor.height() / 100.0);
    const qreal distance = dial.width() / 2 - 1.5 * anchorWidth;
    const qreal theta = m_value * 2 * M_PI / 360;
    const QPointF centre = dial.center();
    return roundedRect(QRectF(centre.x() + distance * std::cos(theta) - anchorWidth / 2,
                              centre.y() + distance * std::sin(theta) - anchorHeight / 2,
                              anchorWidth, anchorHeight));
}

void Wheel::setValue(int angle)
{
    m_value = normalizedAngle(angle);
    update();
}

void Wheel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    applyPosition(event->position());
}

void Wheel::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    applyPosition(event->position());
}

void Wheel::applyPosition(const QPointF &position)
{
    const QPointF centre = dialRect().center();
    // The angle between the direction to the position and the direction pointing right, 0 to
    // 180, negated above the centre.
    const qreal counterClockwise = QLineF(centre, position).angle();
    qreal angle = std::min(counterClockwise, 360 - counterClockwise);
    if (position.y() < centre.y())
        angle = -angle;
    const int degrees = normalizedAngle(int(angle));
    if (degrees == m_value)
        return;
    m_value = degrees;
    emit valueChanged(m_value);
    update();
}

void Wheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool enabled = isEnabled();
    painter.drawPixmap(roundedRect(dialRect()), enabled ? m_background : m_grayBackground);
    painter.drawPixmap(anchorRect(), enabled ? m_anchor : m_grayAnchor);
}
