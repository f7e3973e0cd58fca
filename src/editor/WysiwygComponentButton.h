#pragma once

#include <QGraphicsRectItem>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

class WysiwygModuleGeneric;

// A small square button shown beside a component selected alone: a red or blue background
// with an icon that grows while the mouse is over it. Releasing the mouse on it calls a slot
// of the component's module by name.
class WysiwygComponentButton : public QGraphicsRectItem
{
public:
    enum { Type = UserType + 3 };

    // slotName: the name of a slot without arguments, without parentheses; it must outlive
    // the button (a string literal).
    WysiwygComponentButton(WysiwygModuleGeneric *module, const char *slotName);

    // 0 red, 1 blue; any other value draws no background.
    void setTheme(int theme);
    int theme() const { return m_theme; }
    // The icon holds two pixmaps: the normal picture, then the larger hover picture.
    void setIcon(const QIcon &icon);
    QPixmap backgroundPixmap() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_theme = 1;
    // Guarded: a click after the module is gone does nothing.
    QPointer<QObject> m_receiver;
    const char *m_slotName = nullptr;
    QIcon m_icon;
};
