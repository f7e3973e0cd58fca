#pragma once

#include <QPoint>
#include <QWidget>

// A plain widget that lets the user move its window by dragging it with the left button and
// no modifier held.
class DraggableWidget : public QWidget
{
public:
    explicit DraggableWidget(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static constexpr QPoint noDrag{-1, -1};
    QPoint m_origin = noDrag;
};
