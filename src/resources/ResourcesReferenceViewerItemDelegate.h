#pragma once

#include <QStyledItemDelegate>

// Paints one use of a resource as a 70 pixels high card: a light gradient, the component's icon
// and the text beside it.
class ResourcesReferenceViewerItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ResourcesReferenceViewerItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
