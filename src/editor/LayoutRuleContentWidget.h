#pragma once

#include <QPointer>
#include <QWidget>

class LayoutRuleWidget;

// The page-long strip inside a ruler: carries the ticks, the numbers and the guide handles.
class LayoutRuleContentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutRuleContentWidget(LayoutRuleWidget *ruler);

    int orientation() const;
    qreal zoom() const;
    // The page length along the orientation, -1 while no size is known.
    int pageLength(int orientation) const;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTicks(QPainter *painter, const QRect &rect);

    QPointer<LayoutRuleWidget> m_ruler;
};
