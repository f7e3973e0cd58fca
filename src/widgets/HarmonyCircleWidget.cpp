#include "widgets/HarmonyCircleWidget.h"

#include "widgets/GUI_PaintUtils.h"
#include "widgets/HarmonyWheel.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int wheelSide = 400;
constexpr int ringCount = 50;
constexpr int sectorCount = 150;
constexpr double ringWidth = 4.0;

QPointF polar(const QPointF &centre, double radius, double angle)
{
    return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

} // namespace

HarmonyCircleWidget::HarmonyCircleWidget(QWidget *parent)
    : QWidget(parent)
{
    buildWheel();
}

void HarmonyCircleWidget::buildWheel()
{
    m_wheelImage = QImage(wheelSide, wheelSide, QImage::Format_RGB32);
    m_wheelImage.fill(Qt::black);
    GUI_PaintUtils::withOpacity(m_wheelImage, 0);

    QPainter painter(&m_wheelImage);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(wheelSide / 2, wheelSide / 2);
    for (int ring = 1; ring <= ringCount; ++ring) {
        const double inner = ringWidth * (ring - 1);
        const double outer = ringWidth * ring;
        const double saturation = (ringWidth * ring - 2) / 200.0;
        for (int sector = 0; sector < sectorCount; ++sector) {
            const double first = 2 * M_PI * sector / sectorCount;
            const double second = 2 * M_PI * (sector + 1) / sectorCount;
            const double middle = (first + second) / 2;
            const QColor color = HarmonyWheel::wheelColor(1 - middle / (2 * M_PI), saturation);
            painter.setPen(color);
            painter.setBrush(color);
            const QPolygonF cell({polar(centre, outer, first), polar(centre, outer, second),
                                  polar(centre, inner, second), polar(centre, inner, first)});
            painter.drawPolygon(cell, Qt::OddEvenFill);
        }
    }
    painter.end();

    m_greyWheelImage = m_wheelImage;
    GUI_PaintUtils::grayImage(m_greyWheelImage);
}

void HarmonyCircleWidget::setColor(const QColor &color)
{
    m_color = color;
}

void HarmonyCircleWidget::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
}

void HarmonyCircleWidget::setDarkness(double darkness)
{
    m_darkness = darkness;
    update();
}

QSize HarmonyCircleWidget::sizeHint() const
{
    return {150, 150};
}

QSize HarmonyCircleWidget::minimumSizeHint() const
{
    return {50, 50};
}

void HarmonyCircleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect area = contentsRect();
    m_radius = std::floor(0.45 * std::min(area.width(), area.height()) + 0.5);
    m_centre = QPointF((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
}

void HarmonyCircleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(m_centre.x() - m_radius, m_centre.y() - m_radius, 2 * m_radius,
                        2 * m_radius);
    if (!isEnabled()) {
        painter.drawImage(target, m_greyWheelImage);
        return;
    }
    painter.drawImage(target, m_wheelImage);
    const int overlayAlpha = std::clamp(int(255 * m_darkness), 0, 255);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, overlayAlpha));
    painter.drawEllipse(target);

    painter.setPen(Qt::black);
    drawMarker(painter, m_color, 4);
    for (const QColor &color : std::as_const(m_colors))
        drawMarker(painter, color, 3);
}

void HarmonyCircleWidget::drawMarker(QPainter &painter, const QColor &color,
                                     double markerRadius) const
{
    double fraction = 0;
    double saturation = 0;
    HarmonyWheel::wheelPosition(color, &fraction, &saturation);
    const QPointF position = polar(m_centre, m_radius * saturation, 2 * M_PI * fraction);
    painter.drawEllipse(position, markerRadius, markerRadius);
    painter.drawLine(m_centre, position);
}

void HarmonyCircleWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    pick(event->position());
}

void HarmonyCircleWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    pick(event->position());
}

void HarmonyCircleWidget::pick(const QPointF &position)
{
    if (m_radius <= 0)
        return;
    const QLineF line(QPointF(0, 0), position - m_centre);
    const double distance = std::min(line.length(), m_radius);
    m_color = HarmonyWheel::wheelColor(line.angle() / 360.0, distance / m_radius);
    emit colorChanged(m_color);
    update();
}
