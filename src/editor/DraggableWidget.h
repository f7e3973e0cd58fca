#pragma once

#include <QPoint>
#include <QWidget>

// A plain widget by which the user drags its top-level window: a press of the left button alone,
// with no keyboard modifier, keeps the press point under the cursor while the mouse moves.
class DraggableWidget : public QWidget
{
public:
    explicit DraggableWidget(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // In widget coordinates; (-1, -1) while no drag runs.
    QPoint m_origin{-1, -1};
};
