#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

class LayoutRuleCursorWidget;
class LayoutRuleSettings;
class LayoutRuleWidget;
class QGraphicsView;
class QPainter;

// Ties the two rulers of the page editor to its view: they follow its zoom and scrolling, are
// as long as the page, and their guides are drawn across the page and stored with it.
class LayoutRuleProxy : public QObject
{
    Q_OBJECT

public:
    explicit LayoutRuleProxy(QObject *parent = nullptr);

    // The horizontal ruler lies along the top of the view, the vertical one along its left.
    void setRules(LayoutRuleWidget *horizontal, LayoutRuleWidget *vertical, QGraphicsView *view,
                  QWidget *corner);
    LayoutRuleWidget *rule(int orientation) const;
    QGraphicsView *view() const { return m_view; }
    qreal zoom() const { return m_zoom; }
    bool isRuleVisible() const { return m_visible; }
    // The page length along the orientation, -1 while no size is known.
    int pageLength(int orientation) const;

    // Keeps the horizontal ruler's start on the scene's origin, wherever the view shows it.
    void updateOrigin();
    // A size with a negative side keeps the known one and only lays the rulers out again.
    void setPageSize(const QSize &size);
    void readSettings(const LayoutRuleSettings &settings);
    void writeSettings(LayoutRuleSettings &settings) const;
    // Draws the guides in scene coordinates over the visible part of the view.
    void drawGuides(QPainter *painter, const QPoint &offset) const;
    // A new guide on the ruler across the one dragged from, at the visible start of the view.
    LayoutRuleCursorWidget *createCursorFromDrag(int fromOrientation);

signals:
    void modified();

public slots:
    void horzScrollChanged(int val);
    void vertScrollChanged(int val);
    void zoomChanged(qreal zoom);
    void setRuleVisibility(bool b);

private:
    void repaintGuides();

    QPointer<LayoutRuleWidget> m_horizontal;
    QPointer<LayoutRuleWidget> m_vertical;
    QPointer<QWidget> m_corner;
    QGraphicsView *m_view = nullptr;
    qreal m_zoom = 1.0;
    bool m_visible = false;
    QSize m_pageSize = QSize(-1, -1);
};
