#include "publishing/WebSpaceManagementTreeView.h"

#include <QKeyEvent>

WebSpaceManagementTreeView::WebSpaceManagementTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void WebSpaceManagementTreeView::keyPressEvent(QKeyEvent *event)
{
    // Only the main Return key opens: Enter of the keypad keeps the tree's own handling.
    switch (event->key()) {
    case Qt::Key_Delete:
        emit sig_keyDelete();
        return;
    case Qt::Key_Return:
        emit sig_keyReturn();
        return;
    default:
        QTreeWidget::keyPressEvent(event);
    }
}
