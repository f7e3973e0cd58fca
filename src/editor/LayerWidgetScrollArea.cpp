/*
 * Hosts the list through setWidget(), which takes ownership, and passes each new width on to it.
 * The height stays the list's own, so a longer list scrolls.
 */
#include "editor/LayerWidgetScrollArea.h"

#include "editor/ListLayerWidget.h"

#include <QResizeEvent>
#include <QScrollBar>

LayerWidgetScrollArea::LayerWidgetScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    m_list = new ListLayerWidget;
    setWidget(m_list);
}

void LayerWidgetScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (m_list)
        m_list->resize(event->size().width(), m_list->height());
}

ListLayerWidget *LayerWidgetScrollArea::layerList() const
{
    return m_list;
}
