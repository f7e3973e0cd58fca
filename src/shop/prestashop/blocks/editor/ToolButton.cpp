/*
 * Opens the button's menu on the press signal and paints the button itself, with the menu parts
 * taken out of the style option.
 */
#include "shop/prestashop/blocks/editor/ToolButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

ToolButton::ToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(this, &QToolButton::pressed, this, &QToolButton::showMenu);
}

void ToolButton::paintEvent(QPaintEvent *)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Only the drawing option is changed, so the button keeps its menu and showMenu still works.
    option.subControls &= ~QStyle::SC_ToolButtonMenu;
    option.activeSubControls &= ~QStyle::SC_ToolButtonMenu;
    option.features &= ~(QStyleOptionToolButton::Arrow | QStyleOptionToolButton::Menu
                         | QStyleOptionToolButton::PopupDelay | QStyleOptionToolButton::HasMenu);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
