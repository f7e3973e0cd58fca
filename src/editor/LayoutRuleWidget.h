#pragma once

#include "editor/LayoutRuleContentWidget.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class LayoutRuleAxis;
class LayoutRuleCursorWidget;
class LayoutRuleProxy;

namespace LayoutRulePictures {

// A ruler picture, turned by -90 degrees for the vertical ruler, kept in the pixmap cache
// under the file name, followed by "#vertical" for the turned one; caller names the asker in the
// warning written when the cache refuses it.
QPixmap cached(const QString &file, Qt::Orientation orientation, const char *caller);

} // namespace LayoutRulePictures

// One ruler of the page editor: a strip that holds the page-long content with its ticks and
// guide handles, moved by the proxy as the view scrolls. Guides are added from its menu, by a
// double click, or by dragging out of it into the page.
class LayoutRuleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutRuleWidget(QWidget *parent = nullptr);

    static QPixmap background(Qt::Orientation orientation);
    // The ruler's thickness: the height of its background picture.
    static int thickness();

    void setProxy(LayoutRuleProxy *proxy, int orientation);
    LayoutRuleProxy *proxy() const;
    int orientation() const { return m_orientation; }
    qreal zoom() const;
    LayoutRuleContentWidget *contentWidget() const { return m_content; }

    void setRuleLength(int length);
    LayoutRuleCursorWidget *addCursor(int position);
    // A guide at a point of the content widget.
    void addCursorAt(const QPoint &point);
    // The handles in their creation order.
    QList<LayoutRuleCursorWidget *> cursors() const;
    void setCursorPositions(const LayoutRuleAxis &axis);
    void cursorPositions(LayoutRuleAxis &axis) const;
    void drawGuideLines(QPainter *painter, const QPoint &offset, const QRect &visible) const;

    void setVisible(bool visible) override;

signals:
    void modified();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<LayoutRuleContentWidget> m_content;
    QPointer<LayoutRuleProxy> m_proxy;
    int m_orientation = Qt::Horizontal;
    bool m_pressed = false;
    QPointer<LayoutRuleCursorWidget> m_dragged;
    QPoint m_dragStart;
};
