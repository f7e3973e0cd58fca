/*
 * Draws the scale of a ruler and turns a double click into a new cursor on it. Orientation, zoom
 * and page length are asked of the ruler on each call, with fixed fallbacks when it is null.
 * Painting covers only the stretch the ruler shows, worked out from this widget's position inside
 * it.
 */
#include "editor/LayoutRuleContentWidget.h"

#include "editor/LayoutRuleProxy.h"
#include "editor/LayoutRuleWidget.h"
#include "widgets/GUI_PaintUtils.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

LayoutRuleContentWidget::LayoutRuleContentWidget(LayoutRuleWidget *ruler)
    : QWidget(ruler)
    , m_ruler(ruler)
{
    hide();
}

int LayoutRuleContentWidget::orientation() const
{
    return m_ruler ? m_ruler->orientation() : int(Qt::Horizontal);
}

qreal LayoutRuleContentWidget::zoom() const
{
    return m_ruler ? m_ruler->zoom() : 1.0;
}

int LayoutRuleContentWidget::pageLength(int orientation) const
{
    return m_ruler && m_ruler->proxy() ? m_ruler->proxy()->pageLength(orientation) : -1;
}

void LayoutRuleContentWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_ruler)
        m_ruler->addCursorAt(event->position().toPoint());
}

void LayoutRuleContentWidget::paintEvent(QPaintEvent *)
{
    if (!m_ruler)
        return;
    QPainter painter(this);
    paintTicks(&painter, rect());
}

// Ticks every 5 page pixels, longer every 10 and 50, and the page coordinate every 50 pixels
// at 100 % and more. Scene x 10 is page x 0.
void LayoutRuleContentWidget::paintTicks(QPainter *painter, const QRect &rect)
{
    const bool vertical = orientation() == Qt::Vertical;
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QPen tickPen(QColor(255, 255, 255, 127));
    const QPen numberPen(Qt::white);

    // At zoom 2, position -200 and a ruler 300 long, start is 100, first is 100 and last is 255.
    // floor() rounds down for negative values too, so a start of -3 begins at -5.
    const qreal z = zoom();
    const int t = LayoutRuleWidget::thickness();
    const int offset = vertical ? pos().y() : pos().x();
    const int length = vertical ? m_ruler->height() : m_ruler->width();
    const qreal start = -offset / z;
    const int first = int(std::floor(start / 5.0)) * 5;
    const qreal last = first + length / z + 5;
    // The small addend lets a zoom that falls just short of 1 through rounding still show numbers.
    const bool numbers = std::floor(z + 0.000005) >= 1;

    for (int p = first; p <= last; p += 5) {
        const int along = int(p * z);
        const int top = p % 50 == 0 ? t - 10 : (p % 10 == 0 ? t - 5 : t - 4);
        painter->setPen(tickPen);
        if (vertical)
            painter->drawLine(top, along, t - 1, along);
        else
            painter->drawLine(along, top, along, t - 1);
        // Numbers belong to p = 10, 60 and 110, giving 0, 50 and 100, so they sit beside the
        // 10-pixel ticks and not the longest ones at multiples of 50.
        if (!numbers || (p - 10) % 50 != 0)
            continue;
        painter->setPen(numberPen);
        const QString text = QString::number(p - 10);
        if (vertical)
            GUI_PaintUtils::drawVerticalText(painter, QPointF(t - 11, (p - 5) * z + 6), text);
        else
            painter->drawText(QPointF((p - 5) * z, t - 5), text);
    }

    // Closes the scale with a long tick on the last pixel; the pen is set again because the loop
    // may have left the number pen active.
    painter->setPen(tickPen);
    if (vertical)
        painter->drawLine(t - 10, rect.height() - 1, t - 1, rect.height() - 1);
    else
        painter->drawLine(rect.width() - 1, t - 10, rect.width() - 1, t - 1);
}
