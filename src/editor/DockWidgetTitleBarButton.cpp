/*
 * Draws a fixed-size tool button after editing the state flags that the style sees.
 */
#include "editor/DockWidgetTitleBarButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

DockWidgetTitleBarButton::DockWidgetTitleBarButton(QWidget *titleBar, const QSize &size)
    : QToolButton(titleBar)
{
    setAttribute(Qt::WA_Hover, true);
    setFixedSize(size);
    setAutoRaise(true);
}

void DockWidgetTitleBarButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (!style()->inherits("QMacStyle")) {
        // A press is turned into the checked state before the flags are cleared below; in the
        // other order it would leave no trace in the drawing.
        if (option.state & QStyle::State_Sunken) {
            option.state &= ~QStyle::State_Off;
            option.state |= QStyle::State_On;
        }
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_Raised);
    }
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
