/*
 * Draws a pages-tree row in layers: selection band, background panel, name and icon, and last the
 * template's colour marker. paint() is the entry point; it leaves all but the marker to
 * paintRow(), then takes the marker from markerPixmap(), which keeps drawn pixmaps in the
 * application-wide QPixmapCache. Both steps read the row's kind, colour and marker size through
 * the custom roles answered by ResourcesPagesTreeViewItem::data(), so the roles and this code must
 * change together.
 */
#include "resources/ResourcesPagesTreeViewDelegate.h"

#include "resources/ResourcesPagesTreeView.h"
#include "resources/ResourcesPagesTreeViewItem.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>

ResourcesPagesTreeViewDelegate::ResourcesPagesTreeViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_treeView(qobject_cast<ResourcesPagesTreeView *>(parent))
{}

void ResourcesPagesTreeViewDelegate::paintRow(QPainter *painter, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    const bool folder = index.data(ResourcesPagesTreeViewItem::FolderRole).toBool();
    const QColor colour
        = index.data(ResourcesPagesTreeViewItem::TemplateColourRole).value<QColor>();
    const QSize markerSize = index.data(ResourcesPagesTreeViewItem::MarkerSizeRole).toSize();
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    // The base class gets an option without the selected and hover states; with them it would
    // paint its own highlight over the band drawn here.
    QStyleOptionViewItem opt = option;
    opt.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);

    if (selected) {
        QRect band = option.rect;
        // The item's rect starts after the tree's indentation, so the band is pulled back to 0
        // and, when the parent is a pages tree, stretched to the last viewport pixel.
        band.setLeft(0);
        if (m_treeView)
            band.setRight(m_treeView->viewport()->width() - 1);
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.brush(QPalette::Highlight));
        painter->drawRect(band);
        painter->restore();
    }

    if (folder || !colour.isValid()) {
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    // The row's background reaches 5 pixels further left, under the page marker; only the
    // background: the name and icon are drawn once, by the row below.
    QStyleOptionViewItem panel = opt;
    // The style draws the panel from the option alone, so the item's background brush has to be
    // copied into it first.
    initStyleOption(&panel, index);
    panel.rect.setLeft(panel.rect.left() - 5);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

    QStyleOptionViewItem row = opt;
    // The name gives up the marker's width plus 2 pixels: 15 for a 13-pixel template marker, 7 for
    // a 5-pixel page marker.
    row.rect.setRight(row.rect.right() - (markerSize.width() + 2));
    QStyledItemDelegate::paint(painter, row, index);
}

QPixmap ResourcesPagesTreeViewDelegate::markerPixmap(const QColor &colour, const QSize &size,
                                                     bool templateMode)
{
    // The size is not part of the key, so each mode has to keep to one size, as the rows do with
    // 13x13 for templates and 5x8 for pages.
    const QString key = QStringLiteral("color_icon_%1_%2_%3_%4_%5")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue())
                            .arg(colour.alpha())
                            .arg(templateMode ? 1 : 0);
    QPixmap marker;
    if (QPixmapCache::find(key, &marker))
        return marker;
    marker = QPixmap(size);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    int inset = 0;
    if (templateMode) {
        painter.setPen(QColor(145, 145, 145));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
        // In a 13x13 marker the grey frame takes pixels 0 and 12 and the colour fills 3 to 9,
        // which leaves a transparent gap of 2 pixels.
        inset = 3;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(
        QRect(QPoint(inset, inset), QPoint(size.width() - 1 - inset, size.height() - 1 - inset)));
    painter.end();
    QPixmapCache::insert(key, marker);
    return marker;
}

void ResourcesPagesTreeViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    paintRow(painter, option, index);
    const bool folder = index.data(ResourcesPagesTreeViewItem::FolderRole).toBool();
    const bool templateMode = index.data(ResourcesPagesTreeViewItem::TemplateModeRole).toBool();
    const QColor colour
        = index.data(ResourcesPagesTreeViewItem::TemplateColourRole).value<QColor>();
    const QSize markerSize = index.data(ResourcesPagesTreeViewItem::MarkerSizeRole).toSize();
    // A missing size reads as an invalid QSize, which counts as empty, so no painter is opened on
    // a null pixmap.
    if (folder || !colour.isValid() || markerSize.isEmpty())
        return;
    const QPixmap marker = markerPixmap(colour, markerSize, templateMode);
    QRect place(QPoint(), marker.size());
    // Centring settles the vertical place; the move that follows changes only the horizontal one.
    place.moveCenter(option.rect.center());
    if (templateMode)
        place.moveRight(option.rect.right() - 3);
    else
        place.moveLeft(option.rect.left());
    painter->drawPixmap(place, marker);
}

QWidget *ResourcesPagesTreeViewDelegate::createEditor(QWidget *parent,
                                                      const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Without a palette of its own the editor would inherit the colours of the view around it.
    if (editor)
        editor->setPalette(editor->style()->standardPalette());
    return editor;
}
