#pragma once

#include <QStyledItemDelegate>

class QListView;

// Draws the items of a product list: square cells in an icon view, and in a list view a
// separator under each item that starts after its picture.
class PrestaShopProductDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PrestaShopProductDelegate(QListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QListView *m_view;
};
