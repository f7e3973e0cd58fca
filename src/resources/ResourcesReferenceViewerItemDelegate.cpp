/*
 * Paints each list entry by hand in three passes, card, icon and text, each between save() and
 * restore() so that no pen, brush or clip leaks into the next. The selected state is not read, so
 * a selected card looks like the others. The horizontal offsets and the fixed height suit icons of
 * up to 60 pixels.
 */
#include "resources/ResourcesReferenceViewerItemDelegate.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

ResourcesReferenceViewerItemDelegate::ResourcesReferenceViewerItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

void ResourcesReferenceViewerItemDelegate::paint(QPainter *painter,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QVariant decoration = index.data(Qt::DecorationRole);
    const QIcon icon = decoration.canConvert<QIcon>() ? decoration.value<QIcon>() : QIcon();
    const QRect rect = opt.rect;

    painter->save();
    painter->setPen(QPen(QColor(0, 0, 0, 200), 0.4));
    QLinearGradient gradient(QPointF(rect.center().x(), rect.top() + 5),
                             QPointF(rect.center().x(), rect.bottom() - 5));
    gradient.setColorAt(0, QColor(QStringLiteral("#ffffff")));
    gradient.setColorAt(1, QColor(QStringLiteral("#e7e7e7")));
    painter->setBrush(gradient);
    painter->setRenderHint(QPainter::Antialiasing);
    // Keeps the antialiased border, which straddles the edge, from spilling into neighbouring
    // rows.
    painter->setClipRect(rect);
    painter->drawRect(rect);
    painter->restore();

    QRect iconRect(QPoint(), opt.decorationSize);
    // Centring sets the height and moveLeft() the column: a 60-pixel icon covers offsets 20 to 79,
    // and the text starts at 90.
    iconRect.moveCenter(rect.center());
    iconRect.moveLeft(rect.left() + 20);
    painter->save();
    icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    painter->restore();

    painter->save();
    painter->setPen(QColor(QStringLiteral("#000000")));
    const QRect textRect(QPoint(rect.left() + 90, rect.top()), rect.bottomRight());
    // Without a single-line flag drawText() breaks at newlines, which the entries rely on.
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize ResourcesReferenceViewerItemDelegate::sizeHint(const QStyleOptionViewItem &,
                                                     const QModelIndex &) const
{
    return QSize(-1, 70);
}
