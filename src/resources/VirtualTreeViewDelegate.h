#pragma once

#include <QStyledItemDelegate>

// Opens an editor only on the name column of a row that may be edited.
class VirtualTreeViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};
