/*
 * Moves the window so that the pressed point stays under the cursor: a press stores the point, and
 * move events read it until the release.
 */
#include "editor/DraggableWidget.h"

#include <QMouseEvent>

DraggableWidget::DraggableWidget(QWidget *parent)
    : QWidget(parent)
{}

void DraggableWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_origin = noDrag;
    // Needs the left button alone, so pressing a second one ends the drag.
    if (event->modifiers() == Qt::NoModifier && event->buttons() == Qt::LeftButton)
        m_origin = event->position().toPoint();
}

void DraggableWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (m_origin == noDrag)
        return;
    QWidget *top = window();
    top->move(top->frameGeometry().topLeft() + event->globalPosition().toPoint()
              - mapToGlobal(m_origin));
}

void DraggableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_origin = noDrag;
}
