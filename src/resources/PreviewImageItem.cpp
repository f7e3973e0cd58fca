/*
 * Makes each thumbnail selectable and draggable, but neither editable nor a drop target.
 */
#include "resources/PreviewImageItem.h"

PreviewImageItem::PreviewImageItem(QListWidget *view)
    : QListWidgetItem(view)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
}
