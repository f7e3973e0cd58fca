/*
 * Shows an image as a grid of colour cells and translates between points, cell indexes and
 * colours. cellRectAt holds the geometry; cellCenter, colorAt and findCell build on it, as do
 * painting and the mouse handlers. Colours are read back from the image, so the grid size and the
 * image are set separately and have to describe the same cells. The static functions draw such
 * images from colour lists and trace a clicked colour back to its place in the theme palette.
 */
#include "widgets/ColorGradientFrame.h"

#include "widgets/ColorPickerResources.h"
#include "widgets/ThemePalette.h"

#include <QColorDialog>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// Reported for a match among the base colours, and when nothing matches.
constexpr int baseColorRole = QPalette::NoRole;

} // namespace

// The negative size means "no grid yet": hasGrid stays false and points give no colour until a
// grid size and an image are set.
ColorGradientFrame::ColorGradientFrame(QWidget *parent)
    : ColorGradientFrame(QSize(-1, -1), parent)
{}

ColorGradientFrame::ColorGradientFrame(const QSize &gridSize, QWidget *parent)
    : QFrame(parent)
    , m_gridSize(gridSize)
    , m_cellBorderColor(Qt::red)
    , m_initialCellBorderColor(Qt::red)
{
    ColorPickerResources::ensureLoaded();
    setAttribute(Qt::WA_Hover);
    // Moves must arrive without a pressed button for the highlight to follow the pointer.
    setAttribute(Qt::WA_MouseTracking);
    setCursor(QCursor(QPixmap(QStringLiteral(":/color_picker/cursor.png")), 8, 23));
}

void ColorGradientFrame::retranslateUi()
{}

void ColorGradientFrame::setGridSize(const QSize &gridSize)
{
    m_gridSize = gridSize;
    update();
}

void ColorGradientFrame::setImage(const QImage &image)
{
    // Kept in both forms: the image for reading pixels, the pixmap for painting. The size hint
    // follows the pixmap, hence updateGeometry.
    m_image = image;
    m_pixmap = QPixmap::fromImage(image);
    updateGeometry();
}

void ColorGradientFrame::setCellBorderColor(const QColor &color)
{
    m_cellBorderColor = color;
    update();
}

void ColorGradientFrame::setInitialCellBorderColor(const QColor &color)
{
    m_initialCellBorderColor = color;
    update();
}

void ColorGradientFrame::setInitialColor(const QColor &color)
{
    m_initialColor = color;
    update();
}

// Takes the larger of contents margin and frame width on each side, so the grid never runs under
// the frame. Without a frame shape the grid fills the whole widget and contents margins are not
// considered.
QMargins ColorGradientFrame::gridMargins() const
{
    if (frameShape() == QFrame::NoFrame)
        return QMargins();
    const QMargins contents = contentsMargins();
    const int frame = qMax(frameWidth(), lineWidth());
    return QMargins(qMax(contents.left(), frame), qMax(contents.top(), frame),
                    qMax(contents.right(), frame), qMax(contents.bottom(), frame));
}

QRect ColorGradientFrame::gridArea() const
{
    return rect().marginsRemoved(gridMargins());
}

bool ColorGradientFrame::hasGrid() const
{
    // A grid without columns or rows has no cell either (and would divide by zero).
    return m_gridSize.width() > 0 && m_gridSize.height() > 0 && !m_pixmap.isNull();
}

QSize ColorGradientFrame::sizeHint() const
{
    return minimumSizeHint();
}

QSize ColorGradientFrame::minimumSizeHint() const
{
    const QMargins margins = gridMargins();
    return m_pixmap.size().grownBy(margins);
}

// The flag concerns the input point only; the result is in widget coordinates either way. A null
// rectangle means no grid, or a point outside it or on its outer line.
QRect ColorGradientFrame::cellRectAt(const QPoint &point, bool widgetCoordinates) const
{
    if (!hasGrid())
        return QRect();
    const QRect area = gridArea();
    const QPoint p = widgetCoordinates ? point - area.topLeft() : point;
    const int w = area.width();
    const int h = area.height();
    // Leaving out the outer pixels also keeps column and row below the grid size in the divisions
    // that follow.
    if (p.x() <= 0 || p.x() >= w - 1 || p.y() <= 0 || p.y() >= h - 1)
        return QRect();

    // The last pixel column and row of the area are the closing grid line.
    const double cellWidth = double(w - 1) / m_gridSize.width();
    const double cellHeight = double(h - 1) / m_gridSize.height();
    // In an area 271 wide with 27 columns a cell is 270 / 27 = 10 wide, so x 25 falls in column 2,
    // which starts at 20. A point on an inner line, such as x 20, belongs to the cell to its
    // right.
    const int column = qFloor(p.x() / cellWidth);
    const int row = qFloor(p.y() / cellHeight);
    return QRect(qFloor(cellWidth * column), qFloor(cellHeight * row), qFloor(cellWidth),
                 qFloor(cellHeight))
        .translated(area.topLeft());
}

QPoint ColorGradientFrame::cellCenter(int index) const
{
    const int columns = m_gridSize.width();
    const int rows = m_gridSize.height();
    if (columns <= 0 || rows <= 0)
        return QPoint(-1, -1);
    // Cells are numbered row by row. With 27 columns, index 29 is column 2 of row 1. A negative
    // index leaves a negative remainder and is turned away below.
    const int column = index % columns;
    const int row = (index - column) / columns;
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return QPoint(-1, -1);

    const QRect area = gridArea();
    // Aims one pixel inside the cell's top left corner and lets cellRectAt find the exact
    // rectangle. In a 271 x 91 area, index 29 of a 27 x 9 grid probes (21, 11), gets the cell at
    // (20, 10) and returns its centre (24, 14), shifted by the area's origin.
    const QPoint probe(qFloor(column * double(area.width()) / columns) + 1,
                       qFloor(row * double(area.height()) / rows) + 1);
    const QRect cell = cellRectAt(probe, false);
    if (cell.isNull())
        return QPoint(-1, -1);
    return QPoint((cell.left() + cell.right()) / 2, (cell.top() + cell.bottom()) / 2);
}

QColor ColorGradientFrame::colorAt(const QPoint &point, bool widgetCoordinates) const
{
    const QRect cell = cellRectAt(point, widgetCoordinates);
    if (cell.isNull())
        return QColor();
    // The colour is taken from the middle of the cell, clear of the grid lines, so any point in a
    // cell gives the same one. The cell at (20, 10) of size 10 x 10 reads pixel (25, 15).
    const QRect inArea = cell.translated(-gridArea().topLeft());
    const QPoint pixel(qRound(inArea.left() + inArea.width() * 0.5),
                       qRound(inArea.top() + inArea.height() * 0.5));
    if (!m_image.valid(pixel))
        return QColor();
    return QColor(m_image.pixel(pixel)); // opaque: the pixel's own alpha is ignored
}

QColor ColorGradientFrame::colorOfCell(int index) const
{
    return colorAt(cellCenter(index), true);
}

int ColorGradientFrame::findCell(const QColor &color, QRect *cellRect) const
{
    // Cleared first, so a failed search leaves a null rectangle, which drawCellFrame skips.
    if (cellRect)
        *cellRect = QRect();
    if (m_pixmap.isNull() || m_gridSize.height() < 1 || m_gridSize.width() < 1)
        return -1;
    const int count = m_gridSize.width() * m_gridSize.height();
    for (int index = 0; index < count; ++index) {
        // The search runs in index order, so of several equal cells the first one wins.
        if (colorsEqual(colorOfCell(index), color)) {
            if (cellRect)
                *cellRect = cellRectAt(cellCenter(index), true);
            return index;
        }
    }
    return -1;
}

void ColorGradientFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.drawPixmap(gridArea(), m_pixmap);

    // The pointer position is read at paint time, so nothing is framed once it has left the grid.
    // While a widget holds the mouse, as during the popup's eyedropper, the pointer is not
    // choosing a cell here.
    if (!QWidget::mouseGrabber())
        drawCellFrame(&painter, cellRectAt(mapFromGlobal(QCursor::pos()), true), m_cellBorderColor);
    // Drawn after the hover frame, so the initial mark lies on top where both meet.
    if (m_initialColor.isValid()) {
        QRect cell;
        findCell(m_initialColor, &cell);
        drawCellFrame(&painter, cell, m_initialCellBorderColor);
    }
}

void ColorGradientFrame::drawCellFrame(QPainter *painter, const QRect &rect, const QColor &color)
{
    if (rect.isNull())
        return;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(color);
    painter->setBrush(Qt::NoBrush);
    // The outline ends one pixel past the rectangle, so it covers the grid lines on both sides: a
    // cell from 20 with width 10 is framed at 20 and 30.
    painter->drawRects(&rect, 1);
}

void ColorGradientFrame::mouseMoveEvent(QMouseEvent *event)
{
    QFrame::mouseMoveEvent(event);
    const QColor color = colorAt(event->position().toPoint(), true);
    // Comes before the early return because the frame has to move even between neighbouring cells
    // of the same colour.
    update();
    if (color == m_currentColor)
        return;
    m_currentColor = color;
    // Emitted on a change only. The colour is invalid over the outer line, which tells listeners
    // that no cell is under the pointer.
    emit colorHighlighted(color);
}

void ColorGradientFrame::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    const QColor color = colorAt(event->position().toPoint(), true);
    if (!color.isValid())
        return;
    event->accept();
    m_currentColor = color;
    emit colorPressed(color);
    emit colorPressed(color, event->button(), event->buttons(), event->modifiers());
}

void ColorGradientFrame::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // A click reports the colour under the pointer at release, even if the press was on another
    // cell.
    const QColor color = colorAt(event->position().toPoint(), true);
    if (!color.isValid())
        return;
    event->accept();
    m_currentColor = color;
    emit colorClicked(color);
    emit colorClicked(color, event->button(), event->buttons(), event->modifiers());
}

void ColorGradientFrame::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    // The invalid colour lets the popup return its preview to the chosen colour.
    emit colorHighlighted(QColor());
}

void ColorGradientFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QSize ColorGradientFrame::defaultGridSize()
{
    return QSize(27, 9);
}

QSize ColorGradientFrame::defaultCellSize()
{
    return QSize(10, 10);
}

QImage ColorGradientFrame::defaultImage()
{
    // Needed here too, as this static function can run before a frame has been constructed.
    ColorPickerResources::ensureLoaded();
    return QImage(QStringLiteral(":/color_picker/gradient.png"));
}

QImage ColorGradientFrame::createColorGridImage(const QList<QColor> &colors, const QSize &gridSize,
                                                const QSize &cellSize)
{
    const int columns = gridSize.width();
    const int rows = gridSize.height();
    // The extra pixel holds the closing line: 20 x 3 cells of 10 x 10 make 201 x 31. cellRectAt
    // counts on this layout.
    QImage image(columns * cellSize.width() + 1, rows * cellSize.height() + 1,
                 QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    // A new QImage has undefined contents. The white also shows in cells without a colour and
    // behind translucent ones.
    painter.fillRect(image.rect(), Qt::white);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            // Cells beyond the list stay empty; colours beyond the grid are not drawn.
            const QColor color = index < colors.size() ? colors.at(index) : QColor();
            painter.setBrush(color.isValid() ? QBrush(color) : QBrush(Qt::transparent));
            // A rectangle drawn with this pen reaches one pixel past its size, so neighbouring
            // cells share a line.
            painter.drawRect(column * cellSize.width(), row * cellSize.height(), cellSize.width(),
                             cellSize.height());
        }
    }
    return image;
}

QList<QColor> ColorGradientFrame::customColors(int maximumCount)
{
    QList<QColor> colors;
    // May be fewer than the grid has cells; the remaining ones are drawn empty.
    const int count = qMin(QColorDialog::customCount(), maximumCount);
    for (int i = 0; i < count; ++i) {
        QColor color = QColorDialog::customColor(i);
        color.setAlpha(255);
        colors.append(color);
    }
    return colors;
}

QImage ColorGradientFrame::createCustomColorsImage(const QSize &gridSize, const QSize &cellSize)
{
    return createColorGridImage(customColors(gridSize.width() * gridSize.height()), gridSize,
                                cellSize);
}

QList<QColor> ColorGradientFrame::paletteColors(const ThemePalette &palette, bool baseColorsOnly)
{
    return baseColorsOnly ? palette.colors() : palette.allShades();
}

QImage ColorGradientFrame::createPaletteImage(const ThemePalette &palette, bool baseColorsOnly,
                                              const QSize &gridSize, const QSize &cellSize)
{
    return createColorGridImage(paletteColors(palette, baseColorsOnly), gridSize, cellSize);
}

// Gives the palette index and role of a colour, or -1 and NoRole when it is not found. A colour
// that occurs twice resolves to the lowest index, and within one index to the lowest role, since
// QMap iterates in key order.
void ColorGradientFrame::findThemeColor(const QColor &color, const ThemePalette &palette,
                                        bool baseColorsOnly, int *index, int *role)
{
    int foundIndex = -1;
    int foundRole = baseColorRole;
    const QList<QColor> &colors = palette.colors();
    // The second condition ends the search after a match; the break below only leaves the shades
    // of one colour.
    for (int n = 0; n < colors.size() && foundIndex < 0; ++n) {
        if (baseColorsOnly) {
            if (colorsEqual(colors.at(n), color))
                foundIndex = n;
            continue;
        }
        const QMap<int, QColor> shades = palette.shades(n);
        for (auto it = shades.cbegin(); it != shades.cend(); ++it) {
            if (colorsEqual(it.value(), color)) {
                foundIndex = n;
                foundRole = it.key();
                break;
            }
        }
    }
    if (index)
        *index = foundIndex;
    if (role)
        *role = foundRole;
}

bool ColorGradientFrame::colorsEqual(const QColor &a, const QColor &b)
{
    // An invalid colour names itself "#000000": it must not match black cells.
    if (!a.isValid() || !b.isValid())
        return a == b;
    // Names compare red, green and blue at eight bits each, so colours stored in different models
    // or with finer precision still match, where == would tell them apart. The name carries no
    // alpha, so that is compared separately.
    return a.name().compare(b.name(), Qt::CaseInsensitive) == 0 && a.alpha() == b.alpha();
}
