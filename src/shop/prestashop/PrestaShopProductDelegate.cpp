/*
 * Paints and sizes product items by the view's mode, which is asked at each call, so a switch
 * between list and icon mode needs no new delegate.
 */
#include "shop/prestashop/PrestaShopProductDelegate.h"

#include <QListView>
#include <QPainter>

namespace {
// The separator starts after the picture and stops short of the right edge.
constexpr int separatorLeftMargin = 55;
constexpr int separatorRightMargin = 5;
} // namespace

PrestaShopProductDelegate::PrestaShopProductDelegate(QListView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{}

void PrestaShopProductDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // The base paint comes first, so the line lies over the item's background.
    QStyledItemDelegate::paint(painter, option, index);
    if (m_view->viewMode() != QListView::ListMode)
        return;
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setBrush(Qt::NoBrush);
    const QRect &rect = option.rect;
    // For an item from x = 0 to 199, the line runs from 55 to 194 along its bottom pixel row.
    painter->drawLine(rect.left() + separatorLeftMargin, rect.bottom(),
                      rect.right() - separatorRightMargin, rect.bottom());
    painter->restore();
}

QSize PrestaShopProductDelegate::sizeHint(const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    if (m_view->viewMode() == QListView::IconMode)
        return QSize(150, 150);
    return QStyledItemDelegate::sizeHint(option, index);
}
