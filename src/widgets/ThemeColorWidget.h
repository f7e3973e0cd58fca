#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QWidget>

// The cells of the current theme palette: each colour as a large cell with its four shades
// underneath. A click hands the cell's palette index and role on.
class ThemeColorWidget : public QWidget
{
    Q_OBJECT

public:
    struct Cell
    {
        QRect rect;
        QColor color;
        int index = -1;
        int role = -1;
    };

    explicit ThemeColorWidget(QWidget *parent = nullptr);

    // Marks the cell of the picker's current theme colour; no repaint.
    void setCurrentColor(int index, int role);

    const QList<Cell> &cells() const { return m_cells; }
    QColor pickedColor() const { return m_pickedColor; }
    int pickedIndex() const { return m_pickedIndex; }
    int pickedRole() const { return m_pickedRole; }

signals:
    void colorChanged(int n_col, QPalette::ColorRole role);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutCells();
    const Cell *cellAt(const QPoint &position) const;

    QList<Cell> m_cells;
    QRect m_hoverRect;
    QColor m_pickedColor;
    int m_pickedIndex = -1;
    int m_pickedRole = -1;
    int m_currentIndex = -1;
    int m_currentRole = -1;
};
