/*
 * Tests the column as well as the flags because a QTreeWidgetItem's flags cover its whole row;
 * null opens no editor.
 */
#include "resources/VirtualTreeViewDelegate.h"

QWidget *VirtualTreeViewDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    if (index.column() != 0 || !(index.flags() & Qt::ItemIsEditable))
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}
