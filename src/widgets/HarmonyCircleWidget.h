#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>

// The artist's colour wheel with a marker on the current colour and smaller markers on the
// colours of a harmony. Pressing or dragging on it picks a new current colour.
class HarmonyCircleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HarmonyCircleWidget(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Neither setter repaints: callers set both, then the darkness, which does.
    void setColor(const QColor &color);
    void setColors(const QList<QColor> &colors);
    void setDarkness(double darkness);

    QPointF centre() const { return m_centre; }
    double radius() const { return m_radius; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void colorChanged(QColor col);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildWheel();
    void pick(const QPointF &position);
    void drawMarker(QPainter &painter, const QColor &color, double markerRadius) const;

    QImage m_wheelImage;
    QImage m_greyWheelImage;
    QColor m_color = Qt::red;
    QPointF m_centre;
    double m_radius = 0;
    double m_darkness = 0;
    QList<QColor> m_colors;
};
