/*
 * Fills the widget with the colour inside a black outline, then lets the style draw the frame over
 * it.
 */
#include "widgets/ColorDisplayer.h"

#include <QPainter>
#include <QStyleOptionFrame>

ColorDisplayer::ColorDisplayer(QWidget *parent)
    : QFrame(parent)
{}

void ColorDisplayer::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ColorDisplayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));
    painter.drawRect(0, 0, width() - 2, height() - 2);

    QStyleOptionFrame option;
    option.initFrom(this);
    // Replaces the state taken by initFrom, so the style gets a raised, enabled frame even from a
    // disabled widget.
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    option.frameShape = QFrame::StyledPanel;
    option.lineWidth = lineWidth();
    option.midLineWidth = midLineWidth();
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}
