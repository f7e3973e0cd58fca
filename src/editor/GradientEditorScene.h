#pragma once

#include <QGraphicsScene>

class GradientStopItem;
class GradientValue;
class QGraphicsRectItem;

// The square of the gradient editor: the gradient fills it and two handles mark its end points.
// Dragging a handle with the left button reports changed() at every move.
class GradientEditorScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit GradientEditorScene(QObject *parent = nullptr);

    void setGradient(GradientValue *value);
    void setColors(GradientValue *value);
    void storePoints(GradientValue *value) const;
    void updateGradient();

    GradientStopItem *stop(int n) const { return n == 1 ? m_stop1 : m_stop2; }

signals:
    void changed();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The span in pixels that 100 percent stands for, across and down.
    QSizeF span() const;

    GradientStopItem *m_stop1;
    GradientStopItem *m_stop2;
    QGraphicsRectItem *m_rect;
};
