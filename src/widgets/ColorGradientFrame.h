#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QSize>

class ThemePalette;

// A picture divided into a regular grid of colour cells; the colour of a cell is the picture's
// pixel at the cell's centre. The cell under the mouse is outlined and reported, presses and
// releases report its colour, and an initial colour is outlined wherever it occurs.
class ColorGradientFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ColorGradientFrame(QWidget *parent = nullptr);
    explicit ColorGradientFrame(const QSize &gridSize, QWidget *parent = nullptr);

    QSize gridSize() const { return m_gridSize; }
    QImage image() const { return m_image; }
    QColor cellBorderColor() const { return m_cellBorderColor; }
    QColor initialCellBorderColor() const { return m_initialCellBorderColor; }
    QColor initialColor() const { return m_initialColor; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Cell rectangles are answered in widget coordinates; null when no cell lies there.
    QRect cellRectAt(const QPoint &point, bool widgetCoordinates = true) const;
    QPoint cellCenter(int index) const;
    QColor colorAt(const QPoint &point, bool widgetCoordinates = true) const;
    QColor colorOfCell(int index) const;
    int findCell(const QColor &color, QRect *cellRect = nullptr) const;

    static QSize defaultGridSize();
    static QSize defaultCellSize();
    static QImage defaultImage();
    static QImage createColorGridImage(const QList<QColor> &colors, const QSize &gridSize,
                                       const QSize &cellSize);
    static QList<QColor> customColors(int maximumCount);
    static QImage createCustomColorsImage(const QSize &gridSize, const QSize &cellSize);
    static QList<QColor> paletteColors(const ThemePalette &palette, bool baseColorsOnly);
    static QImage createPaletteImage(const ThemePalette &palette, bool baseColorsOnly,
                                     const QSize &gridSize, const QSize &cellSize);
    // Index -1 and role 17 when the colour is not in the palette.
    static void findThemeColor(const QColor &color, const ThemePalette &palette,
                               bool baseColorsOnly, int *index, int *role);
    static bool colorsEqual(const QColor &a, const QColor &b);

signals:
    void colorHighlighted(const QColor &color);
    void colorPressed(const QColor &color);
    void colorPressed(const QColor &color, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers);
    void colorClicked(const QColor &color);
    void colorClicked(const QColor &color, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers);

public slots:
    virtual void retranslateUi();
    void setGridSize(const QSize &gridSize);
    void setImage(const QImage &image);
    void setCellBorderColor(const QColor &color);
    void setInitialCellBorderColor(const QColor &color);
    void setInitialColor(const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

    virtual void drawCellFrame(QPainter *painter, const QRect &rect, const QColor &color);

private:
    QMargins gridMargins() const;
    QRect gridArea() const;
    bool hasGrid() const;

    QSize m_gridSize;
    QImage m_image;
    QPixmap m_pixmap;
    QColor m_currentColor;
    QColor m_cellBorderColor;
    QColor m_initialCellBorderColor;
    QColor m_initialColor;
};
