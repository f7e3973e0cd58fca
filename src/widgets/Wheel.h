#pragma once

#include <QPixmap>
#include <QWidget>

// A circular dial on which the user sets an angle in whole degrees by pressing or dragging.
// Angles run clockwise on the screen from the direction pointing right: 0 right, 90 down.
class Wheel : public QWidget
{
    Q_OBJECT

public:
    explicit Wheel(QWidget *parent = nullptr);

    // Any angle brought into 0 to 359.
    static int normalizedAngle(int angle);

    int value() const { return m_value; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The dial square and the rectangle the anchor is drawn in, for the current size and value.
    QRectF dialRect() const;
    QRect anchorRect() const;

public slots:
    // Stores the angle without emitting valueChanged.
    void setValue(int angle);

signals:
    void valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyPosition(const QPointF &position);

    int m_value = 0;
    QPixmap m_background;
    QPixmap m_grayBackground;
    QPixmap m_anchor;
    QPixmap m_grayAnchor;
};
