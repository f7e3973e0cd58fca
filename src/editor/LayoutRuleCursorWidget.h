#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class LayoutRuleWidget;

// The handle of one guide on a ruler: dragged along it, removed by a double click or its menu.
class LayoutRuleCursorWidget : public QWidget
{
    Q_OBJECT

public:
    LayoutRuleCursorWidget(LayoutRuleWidget *ruler, QWidget *content);

    static QPixmap pixmap(Qt::Orientation orientation);
    // Half the handle's width: the distance from its left edge to the guide, and what the
    // stored form adds to every position.
    static int halfWidth();

    int orientation() const { return m_orientation; }
    int position() const { return m_position; }
    // The guide's scene coordinate; the handle is placed at it on the zoomed ruler.
    void setPosition(int position);
    // The position clamped to the page.
    void moveToPosition(qreal value);
    // Follows a mouse dragged out of a ruler, from start to pos (in that ruler's coordinates).
    void dragFrom(const QPoint &pos, const QPoint &start);
    void showPositionTip();
    void removeCursor();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void modified();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    Qt::Orientation pictureOrientation() const;
    qreal zoom() const;

    QPoint m_pressPoint;
    int m_orientation = Qt::Horizontal;
    int m_position = 0;
    QPointer<LayoutRuleWidget> m_ruler;
};
