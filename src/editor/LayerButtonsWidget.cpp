/*
 * Paints three one-pixel lines over the lowest three rows after the base painting: a dark one, the
 * lightest, and a middle tone at the very edge.
 */
#include "editor/LayerButtonsWidget.h"

#include <QPainter>

void LayerButtonsWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const int bottom = height() - 1;
    const int right = width() - 1;
    painter.setPen(QColor(36, 36, 36));
    painter.drawLine(0, bottom - 2, right, bottom - 2);
    painter.setPen(QColor(72, 75, 74));
    painter.drawLine(0, bottom - 1, right, bottom - 1);
    painter.setPen(QColor(57, 60, 59));
    painter.drawLine(0, bottom, right, bottom);
}
