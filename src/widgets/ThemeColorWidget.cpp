/*
 * Lays the current theme palette out as a flat list of cells, which painting and mouse handling
 * then share. The list is rebuilt on a resize only, so a cell keeps the colour it had at the last
 * layout. Moving the mouse sets a hover frame, and a press stores the cell's values and reports
 * its palette index and role.
 */
#include "widgets/ThemeColorWidget.h"

#include "widgets/ThemePalette.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QColor inverseColor(const QColor &color)
{
    return QColor::fromRgbF(1.0f - color.redF(), 1.0f - color.greenF(), 1.0f - color.blueF(), 1.0f);
}

// Painter rectangles are one pixel larger than the QRect they come from.
QRect outline(const QRect &rect, int inset)
{
    // With inset 0 a cell 10 pixels wide becomes a 9 pixel rectangle, which a one-pixel pen draws
    // 10 pixels wide, so the frame stays inside the cell.
    return rect.adjusted(inset, inset, -inset - 1, -inset - 1);
}

} // namespace

ThemeColorWidget::ThemeColorWidget(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, and the hover frame would
    // not follow the mouse.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ThemeColorWidget::setCurrentColor(int index, int role)
{
    m_currentIndex = index;
    m_currentRole = role;
}

void ThemeColorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void ThemeColorWidget::layoutCells()
{
    m_cells.clear();
    const ThemePalette &palette = ThemePalette::current();
    const int count = int(palette.colors().size());
    // Also keeps the division by count below from dividing by zero.
    if (count == 0)
        return;
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    const int columnWidth = w / count;
    const int topHeight = int(h * 0.6);

    for (int i = 0; i < count; ++i) {
        // The start is computed from i instead of adding up columnWidth, so rounding does not
        // accumulate: 5 colours in 103 pixels start at 0, 20, 41, 61 and 82, each 20 wide.
        const double x0 = double(i) / count * w;
        m_cells.append({QRect(int(x0), 0, columnWidth, topHeight), palette.colors().at(i), i,
                        ThemePalette::baseRole});
    }
    for (int i = 0; i < count; ++i) {
        const double x0 = double(i) / count * w;
        for (int k = 0; k < 4; ++k) {
            const int left = int(k * 0.25 * columnWidth + x0);
            // A QRect made from two points includes both corners, hence the -1: a column 20 wide
            // gives shades of 5 pixels, from left to left + 4.
            const QRect rect(QPoint(left, topHeight),
                             QPoint(left + int(columnWidth * 0.25) - 1, h - 1));
            m_cells.append({rect, palette.color(i, ThemePalette::shadeRoles[k]), i,
                            ThemePalette::shadeRoles[k]});
        }
    }
}

const ThemeColorWidget::Cell *ThemeColorWidget::cellAt(const QPoint &position) const
{
    for (const Cell &cell : m_cells) {
        // The pointer refers into m_cells and is valid only until the next layoutCells().
        if (cell.rect.contains(position))
            return &cell;
    }
    return nullptr;
}

void ThemeColorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Cell &cell : std::as_const(m_cells)) {
        painter.setPen(cell.role == ThemePalette::baseRole ? QColor(Qt::black) : cell.color);
        painter.setBrush(cell.color);
        painter.drawRect(outline(cell.rect, 0));
        if (cell.index == m_currentIndex && cell.role == m_currentRole) {
            painter.setPen(inverseColor(cell.color));
            painter.drawLine(cell.rect.topLeft(), cell.rect.bottomRight());
        }
    }
    if (m_hoverRect.isValid()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::white);
        painter.drawRect(outline(m_hoverRect, 1));
        painter.setPen(Qt::blue);
        painter.drawRect(outline(m_hoverRect, 2));
    }
}

void ThemeColorWidget::mouseMoveEvent(QMouseEvent *event)
{
    const Cell *cell = cellAt(event->position().toPoint());
    // A null rectangle is not valid, which makes paintEvent() leave out the hover frame.
    m_hoverRect = cell ? cell->rect : QRect();
    update();
}

void ThemeColorWidget::mousePressEvent(QMouseEvent *event)
{
    m_hoverRect = QRect();
    const Cell *cell = cellAt(event->position().toPoint());
    if (!cell)
        return;
    m_hoverRect = cell->rect;
    m_pickedColor = cell->color;
    m_pickedIndex = cell->index;
    m_pickedRole = cell->role;
    // Sent last, so a receiver can already read the picked colour, index and role.
    emit colorChanged(m_pickedIndex, QPalette::ColorRole(m_pickedRole));
}

void ThemeColorWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_hoverRect = QRect();
    update();
}
