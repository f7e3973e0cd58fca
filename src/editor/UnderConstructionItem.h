#pragma once

#include <QFont>
#include <QGraphicsRectItem>
#include <QStaticText>

class QGraphicsView;

// The strip drawn across the top of the visible part of a page marked under construction: a
// tiled warning picture with the banner text centred on it, above every other item.
class UnderConstructionItem : public QGraphicsRectItem
{
public:
    explicit UnderConstructionItem(QGraphicsItem *parent = nullptr);

    // Lays the text out across the view's viewport and moves the strip to the viewport's top
    // left corner; run on every repaint, so that the strip follows scrolling.
    void updateBanner(QGraphicsView *view, const QString &text);
    QString text() const { return m_text.text(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QFont m_font;
    QStaticText m_text;
    int m_margin = 3;
    int m_extraHeight = 1;
};
