/*
 * Paints the rows of the layer tree and turns clicks, modifier keys and drags on them into
 * requests to the owning list. A flag edit leaves the row as a dump sent under the entry's id,
 * while a click on the folder arrow changes the row's data in place. A layout pass computes the
 * hit rectangles and hands hidden, locked and association state down the subtree; painting and
 * mouse handling read those results, so layout has to come first. A drag starts in
 * mouseMoveEvent(), which packs the ids, passes through dragMoveAt(), which sets the list's drop
 * indicator, and ends in dropAt(), which selects and moves the entries.
 */
#include "editor/ListLayerWidgetItem.h"

#include "editor/LayerDragData.h"
#include "editor/LayerManagerWidget.h"
#include "editor/LayerResources.h"
#include "editor/ListLayerWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "project/LayerContainer.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace {

// QPixmapCache is shared by the whole application, so a key has to stay unique across it. The
// cache may evict a picture at any time; it is then loaded again from the resource.
QPixmap layerPicture(const QString &key, const QString &resource)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(resource);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

void drawCentred(QPainter *painter, const QRect &area, const QPixmap &pixmap, double opacity)
{
    QRect box = pixmap.rect();
    box.moveCenter(area.center());
    painter->setOpacity(opacity);
    painter->drawPixmap(box.topLeft(), pixmap);
    painter->setOpacity(1.0);
}

} // namespace

// The list is the widget parent at any depth, so a row's geometry is in list coordinates and the
// folder nesting exists only in m_children and idParent.
ListLayerWidgetItem::ListLayerWidgetItem(ListLayerWidget *list)
    : QWidget(list)
    , m_list(list)
{
    LayerResources::ensureLoaded();
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    QFont rowFont(QStringLiteral("Verdana"));
    rowFont.setPixelSize(11);
    setFont(rowFont);
    // Signal chained to signal: a selection change of any row comes out as the list's
    // selectionChanged().
    connect(this, &ListLayerWidgetItem::selectedChanged, list, &ListLayerWidget::selectionChanged);
    show();
}

void ListLayerWidgetItem::setSelected(bool selected)
{
    // An unchanged value emits nothing, so selecting a row again causes no extra
    // selectionChanged() from the list.
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

// ---------------------------------------------------------------------------------------------
// Entry edits

void ListLayerWidgetItem::applyChange(const LayerItemData &data)
{
    // The row's own m_data is not written here. The list gets the complete entry as a dump and
    // applies it by id, which keeps flag edits on the same path as other updates of a layer.
    m_list->updateLayer(m_data.id, data.toXmlString(QStringLiteral("dump"), true));
}

void ListLayerWidgetItem::setLayerVisible(bool visible)
{
    // Edits a copy, so m_data still holds the old state when the list receives the change.
    LayerItemData data = m_data;
    data.hidden = !visible;
    applyChange(data);
}

void ListLayerWidgetItem::setBlocked(bool blocked)
{
    LayerItemData data = m_data;
    data.blocked = blocked;
    applyChange(data);
}

void ListLayerWidgetItem::setAssociatedLayer(int value)
{
    // Setting the value already present sends no update. -1 stands for no association of its own.
    if (m_data.associatedLayer == value)
        return;
    LayerItemData data = m_data;
    data.associatedLayer = value;
    applyChange(data);
}

// ---------------------------------------------------------------------------------------------
// The tree below the row

void ListLayerWidgetItem::insertChild(int index, ListLayerWidgetItem *row)
{
    // An index outside the list, such as -1, means the end. The row's idParent is not touched
    // here, although indexInParent() relies on it to find the folder.
    if (index < 0 || index > m_children.size())
        m_children.append(row);
    else
        m_children.insert(index, row);
    // One more row can shift the rows below it, in other folders too, so the whole list is laid
    // out and not just this folder.
    m_list->relayout();
}

int ListLayerWidgetItem::indexInParent() const
{
    // The cast only satisfies the index lookups, which take a non-const pointer; they compare it
    // and change nothing.
    auto *self = const_cast<ListLayerWidgetItem *>(this);
    if (const ListLayerWidgetItem *parent = m_list->findItem(m_data.idParent))
        return parent->childIndexOf(self);
    return m_list->topLevelIndexOf(self);
}

// Searches depth first below this row. The row itself is not tested, so its own id is not found
// here.
ListLayerWidgetItem *ListLayerWidgetItem::findDescendant(int id) const
{
    for (ListLayerWidgetItem *child : m_children) {
        if (child->id() == id)
            return child;
        if (ListLayerWidgetItem *found = child->findDescendant(id))
            return found;
    }
    return nullptr;
}

// Child geometry is in list coordinates at every depth, so the same point goes down the recursion
// unconverted. The visibility test matters because rows of a collapsed folder are hidden but keep
// the geometry of their last placement.
ListLayerWidgetItem *ListLayerWidgetItem::childAt(const QPoint &point) const
{
    for (ListLayerWidgetItem *child : m_children) {
        if (child->isVisible() && child->geometry().contains(point))
            return child;
        if (ListLayerWidgetItem *found = child->childAt(point))
            return found;
    }
    return nullptr;
}

// Puts each folder directly before its contents. Saving writes this order and readChildren()
// depends on it.
QList<ListLayerWidgetItem *> ListLayerWidgetItem::descendants() const
{
    QList<ListLayerWidgetItem *> rows;
    for (ListLayerWidgetItem *child : m_children) {
        rows.append(child);
        rows.append(child->descendants());
    }
    return rows;
}

void ListLayerWidgetItem::appendDescendantIds(QList<int> &ids) const
{
    const QList<ListLayerWidgetItem *> rows = descendants();
    for (const ListLayerWidgetItem *row : rows)
        ids.append(row->id());
}

// A matching row ends the search in its branch, so an id inside a matching folder is not added a
// second time. With folder 1 holding 2 and 3, the ids 3 and 1 give just 1 without contents, and 1,
// 2, 3 with them. The output follows the tree, not the order of ids.
void ListLayerWidgetItem::collectIds(const QList<int> &ids, QList<int> &output,
                                     bool withContents) const
{
    for (const ListLayerWidgetItem *child : m_children) {
        if (ids.contains(child->id())) {
            output.append(child->id());
            if (withContents)
                child->appendDescendantIds(output);
        } else {
            child->collectIds(ids, output, withContents);
        }
    }
}

// Writes a flat list without this row's own record; the nesting survives in each record's idParent
// and in the order.
void ListLayerWidgetItem::appendLayerData(LayerContainer &container) const
{
    const QList<ListLayerWidgetItem *> rows = descendants();
    for (const ListLayerWidgetItem *row : rows)
        container.items.items.append(row->layerData());
}

// Nested rows are widget children of the list, so deleting a folder row would not delete the rows
// inside it. They have to go first, while the folder still knows them.
void ListLayerWidgetItem::deleteChildren()
{
    for (ListLayerWidgetItem *child : std::as_const(m_children)) {
        child->deleteChildren();
        delete child;
    }
    m_children.clear();
}

// Expects each folder's record directly before its contents and stops at the first record with
// another parent. For folder 1 and the records 2 (folder, parent 1), 3 (parent 2), 4 (parent 1) at
// indexes 1 to 3, the call with start 1 creates row 2, whose own call reads index 2 and returns 2;
// the loop goes on at index 3 and returns 3. An empty folder returns start - 1, so the caller's
// index stays put. Nothing is laid out here.
int ListLayerWidgetItem::readChildren(const QList<LayerItemData> &records, int start)
{
    int last = start - 1;
    for (int i = start; i < records.size() && records.at(i).idParent == m_data.id; ++i) {
        auto *row = new ListLayerWidgetItem(m_list);
        row->setLayerData(records.at(i));
        m_children.append(row);
        i = row->isFolder() ? row->readChildren(records, i + 1) : i;
        last = i;
    }
    return last;
}

// ---------------------------------------------------------------------------------------------
// Derived state and layout

template<typename T> void ListLayerWidgetItem::setInTree(T ListLayerWidgetItem::*field, T value)
{
    // The recursion below runs even when this row already has the value, because a row further
    // down may still hold a different one.
    if (this->*field != value) {
        this->*field = value;
        update();
    }
    for (ListLayerWidgetItem *child : std::as_const(m_children))
        child->setInTree(field, value);
}

void ListLayerWidgetItem::setVisibleInTree(bool visible)
{
    setInTree(&ListLayerWidgetItem::m_visibleInTree, visible);
}

void ListLayerWidgetItem::setUnlockedInTree(bool unlocked)
{
    setInTree(&ListLayerWidgetItem::m_unlockedInTree, unlocked);
}

void ListLayerWidgetItem::setEffectiveAssociation(int value)
{
    setInTree(&ListLayerWidgetItem::m_effectiveAssociation, value);
}

// Uses the row's current width and height, so the geometry has to be set before the call. A null y
// means the rows below have no place on screen; they still get hit areas and derived state.
void ListLayerWidgetItem::layout(int *y)
{
    const int w = width() - 1;
    const int b = height() - 1;
    const int d = m_depth;
    // Rectangles from their first to their last pixel, both inclusive.
    auto span = [](int left, int top, int right, int bottom) {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    m_eyeRect = span(5, 5, 24, 24);
    // The indentation of 20 pixels per level belongs to the arrow's hit area. At depth 1 a
    // folder's area runs from 29 to 69 and its icon from 69 to 94; a layer's runs from 29 to 49
    // and its thumbnail from 49 to 99.
    m_expanderRect = span(29, 0, (isFolder() ? 49 : 29) + 20 * d, b);
    const int iconRight = m_expanderRect.right() + (isFolder() ? 25 : 50);
    m_iconRect = span(m_expanderRect.right(), 0, iconRight, b);
    m_titleRect = span(iconRight, 0, w - 25, b);
    m_associationRect = span(w - 50, 0, w - 25, b);
    // Centre of the last 25 pixels of the row: a width of 300 gives w = 299 and c = 286, so the
    // lock spans 280 to 293, to the right of the association mark.
    const int c = (2 * w - 25) / 2;
    const int middle = b / 2;
    m_lockRect = span(c - 6, middle - 7, c + 7, middle + 7);

    // These steps only lower the state and never raise it, so a pass needs the flags reset
    // beforehand. They run before the children are laid out: a child's own association then
    // overrides the folder's for its subtree. In a folder with 3, a child with 5 keeps 5 while a
    // sibling with -1 gets 3.
    if (m_data.hidden)
        setVisibleInTree(false);
    if (m_data.blocked)
        setUnlockedInTree(false);
    if (m_data.associatedLayer != -1)
        setEffectiveAssociation(m_data.associatedLayer);

    // A row that is not visible itself cannot show its children, whatever its opened flag says.
    const bool placeChildren = isVisible() && m_data.opened && y;
    for (ListLayerWidgetItem *child : std::as_const(m_children)) {
        child->setDepth(d + 1);
        if (placeChildren) {
            child->setGeometry(0, *y, m_list->width(), layerRowHeight);
            // Has to come before the child's layout(), which checks isVisible() to decide whether
            // its own children get places. The shared y then moves on through the whole subtree:
            // starting at 30, an open folder lands at 30, its one child at 60 and the folder's
            // next sibling at 90.
            child->show();
            *y += layerRowHeight;
            child->layout(y);
        } else {
            child->hide();
            child->layout(nullptr);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Painting

void ListLayerWidgetItem::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int b = height() - 1;

    // The current row gets the same ground as a selected one, even when it is not selected.
    if (m_list->currentItem() == this || m_selected) {
        QLinearGradient ground(0, 0, 0, b);
        ground.setColorAt(0, QColor(QStringLiteral("#6aaaf8")));
        ground.setColorAt(1, QColor(QStringLiteral("#2873d5")));
        painter.fillRect(rect(), ground);
    }

    QColor eyeFill(QStringLiteral("#2a2e2f"));
    eyeFill.setAlphaF(0.1);
    QColor eyeOutline(QStringLiteral("#ffffff"));
    eyeOutline.setAlphaF(0.3);
    painter.fillRect(m_eyeRect, eyeFill);
    painter.setPen(QPen(eyeOutline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(&m_eyeRect, 1);
    const QPixmap eye
        = layerPicture(QStringLiteral("layer_eye"), QStringLiteral(":/layers/eye.png"));
    // Three states: a full eye for a row that is visible, a faint one for a row hidden only by a
    // folder above it, and an empty box for a row hidden by its own flag.
    if (m_visibleInTree) {
        painter.drawPixmap(m_eyeRect, eye);
    } else if (!m_data.hidden) {
        painter.setOpacity(0.2);
        painter.drawPixmap(m_eyeRect, eye);
        painter.setOpacity(1.0);
    }

    if (isFolder()) {
        if (!m_children.isEmpty()) {
            const int x = m_expanderRect.right();
            const int y = b / 2;
            const QPolygon arrow
                = m_data.opened
                      ? QPolygon({QPoint(x - 10, y + 2), QPoint(x, y + 2), QPoint(x - 5, y + 7)})
                      : QPolygon(
                          {QPoint(x - 7, y - 3), QPoint(x - 2, y + 2), QPoint(x - 7, y + 7)});
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPolygon(arrow);
        }
        drawCentred(
            &painter, m_iconRect,
            layerPicture(QStringLiteral("layer_folder"), QStringLiteral(":/layers/folder.png")),
            1.0);
    } else {
        paintThumbnail(&painter);
    }

    QFont titleFont = font();
    titleFont.setWeight(m_selected ? QFont::Bold : QFont::Normal);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.drawText(m_titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_data.title);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // A full lock marks the row's own flag, a faint one a lock inherited from a folder. The
    // association mark below makes the same distinction and appears only when the value is among
    // those of the selected rows.
    if (!m_unlockedInTree)
        drawCentred(&painter, m_lockRect,
                    layerPicture(QStringLiteral("layer_lock"), QStringLiteral(":/layers/lock.png")),
                    m_data.blocked ? 1.0 : 0.4);
    if (m_effectiveAssociation != -1
        && m_list->selectedAssociations().contains(m_effectiveAssociation))
        drawCentred(&painter, m_associationRect,
                    layerPicture(QStringLiteral("layer_associate"),
                                 QStringLiteral(":/layers/button-link-vertical.png")),
                    m_data.associatedLayer != -1 ? 1.0 : 0.4);

    if (m_list->dropTargetItem() == this) {
        // Starts at the icon and leaves out the indentation, so the position of the line or frame
        // shows the depth of the target row.
        const QRect r = m_iconRect.united(m_titleRect);
        painter.setPen(QPen(Qt::red, 1));
        painter.setBrush(Qt::NoBrush);
        if (m_list->dropPosition() == ListLayerWidget::DropAbove)
            painter.drawLine(r.topLeft(), r.topRight());
        else if (m_list->dropPosition() == ListLayerWidget::DropBelow)
            painter.drawLine(r.bottomLeft(), r.bottomRight());
        else
            painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void ListLayerWidgetItem::paintThumbnail(QPainter *painter)
{
    const QRect box = m_iconRect.adjusted(5, 5, -5, -5);
    painter->fillRect(box, Qt::white);
    painter->save();
    // The chequered cells are 4 pixels wide and can overhang the box; the clip cuts them and the
    // scene picture off at its edge.
    painter->setClipRect(box);
    for (int dx = 0; dx < box.width(); dx += 4) {
        for (int dy = 0; dy < box.height(); dy += 4) {
            if ((dx / 4 + dy / 4) % 2)
                painter->fillRect(box.left() + dx, box.top() + dy, 4, 4, Qt::lightGray);
        }
    }

    if (WysiwygTlvxScene *scene = m_list->pageScene()) {
        const QList<WysiwygComponent *> components = scene->componentsOfLayer(m_data.id);
        // Collects the scene area covered by the layer's components. Without components it stays
        // null, which QGraphicsScene::render() takes as the whole scene rectangle.
        QRectF source;
        for (const WysiwygComponent *component : components) {
            const QRectF r = component->mapToScene(component->shapeBoundingRect()).boundingRect();
            source = source.isNull() ? r : source.united(r);
        }
        source = source.normalized();
        QSizeF size = source.size();
        size.scale(QSizeF(box.size()), Qt::KeepAspectRatio);
        const QPointF centre((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
        const QRectF target(centre.x() - 0.5 * size.width(), centre.y() - 0.5 * size.height(),
                            size.width(), size.height());
        // The scene paints the cached pictures of this layer's components only, hidden ones
        // shown for the time of the render.
        scene->setThumbnailLayerId(m_data.id);
        // Remembers just the components that were hidden, so that the visible ones are not hidden
        // after the render.
        QList<WysiwygComponent *> shown;
        for (WysiwygComponent *component : components) {
            if (!component->isVisible()) {
                component->setVisible(true);
                shown.append(component);
            }
        }
        scene->render(painter, target, source, Qt::KeepAspectRatio);
        for (WysiwygComponent *component : std::as_const(shown))
            component->setVisible(false);
        scene->setThumbnailLayerId(-1);
    }
    // Drops the clip before the frame is drawn; the right and bottom lines of the outline fall
    // just outside the box and would be cut off.
    painter->restore();
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
}

// ---------------------------------------------------------------------------------------------
// Mouse

void ListLayerWidgetItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    if (m_eyeRect.contains(pos)) {
        // The hidden flag is exactly the new visibility: a hidden layer is shown and a shown one
        // hidden.
        setLayerVisible(m_data.hidden);
        return;
    }
    if (m_expanderRect.contains(pos)) {
        // Written straight into m_data without going through updateLayer(), so the layout and the
        // modified mark have to be requested here.
        m_data.opened = !m_data.opened;
        m_list->relayout();
        m_list->setModified();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = pos;
        // mouseMoveEvent() starts no drag while an indicator is set, so one left from an earlier
        // drag is cleared before the next can begin.
        m_list->setDropIndicator(nullptr, ListLayerWidget::DropAbove);
    }
}

void ListLayerWidgetItem::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    event->accept();
    const QPoint pos = event->position().toPoint();
    // The press already handled these areas; toggling the eye or a folder leaves the selection
    // alone.
    if (m_eyeRect.contains(pos) || m_expanderRect.contains(pos))
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier) {
        // The range runs from the current row to this one. The return skips the icon check below,
        // so extending a range does not touch the selection on the page.
        if (ListLayerWidgetItem *current = m_list->currentItem()) {
            int state = 0;
            m_list->selectRange(m_list->topLevelItems(), state, current, this);
            return;
        }
    } else if (modifiers & Qt::ControlModifier) {
        m_list->setItemSelected(this, !m_selected);
        // Reads the state after the toggle. A row just selected becomes current; after a
        // deselection that leaves no current row, the first selected row takes over.
        if (m_selected) {
            m_list->setCurrentItem(this);
        } else if (!m_list->currentItem()) {
            const QList<ListLayerWidgetItem *> selected = m_list->selectedItems();
            if (!selected.isEmpty())
                m_list->setCurrentItem(selected.first());
        }
    } else {
        m_list->clearSelection(this);
        m_list->setItemSelected(this, true);
    }
    // Comes after the selection update because selectLayerComponents() works from the list's
    // selected layers, not from this row.
    if (m_iconRect.contains(pos))
        selectLayerComponents();
}

void ListLayerWidgetItem::selectLayerComponents()
{
    qDebug() << "ListLayerWidgetItem mousePressEvent";
    WysiwygTlvxScene *scene = m_list->pageScene();
    if (!scene)
        return;
    scene->action_global_unselectAll();
    const QList<int> ids = m_list->selectedLayerIds();
    const QList<WysiwygComponent *> components
        = scene->componentsOfLayers(QSet<int>(ids.begin(), ids.end()));
    // The page selection is already cleared at this point, so layers without components leave
    // nothing selected on the page.
    if (components.isEmpty())
        return;
    components.first()->setSelected(true);
    // A null rectangle stands for the component's own bounding rectangle; the view scrolls until
    // it shows with a margin of 50 pixels.
    components.first()->ensureVisible(QRectF(), 50, 50);
}

void ListLayerWidgetItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // QWidget's default handler calls mousePressEvent(), so the second click of a double click
    // still toggles the eye or the folder arrow.
    QWidget::mouseDoubleClickEvent(event);
    const QPoint pos = event->position().toPoint();
    if (m_eyeRect.contains(pos) || m_expanderRect.contains(pos) || m_iconRect.contains(pos))
        return;
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    if (LayerManagerWidget *manager = m_list->layerManager())
        manager->editLayerProperties(this);
}

void ListLayerWidgetItem::mouseMoveEvent(QMouseEvent *event)
{
    // With an indicator set, a drag is already in progress or has not been cleared up yet, and no
    // second one is started.
    if (m_list->hasDropIndicator()) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    // Small movements during a click stay below the platform's drag distance and do not turn into
    // a drag.
    if (!(event->buttons() & Qt::LeftButton)
        || (pos - m_pressPosition).manhattanLength() < QApplication::startDragDistance()) {
        m_list->setDropIndicator(nullptr, ListLayerWidget::DropAbove);
        return;
    }
    int position = 0;
    // The pressed row keeps receiving the mouse, so the pointer may already be over another row.
    // The row under the pointer decides what is dragged: the whole selection if it is part of it,
    // otherwise that row alone.
    ListLayerWidgetItem *under = m_list->findItem(dropTarget(pos, &position));
    if (!under)
        return;
    QList<int> dragged;
    if (under->isSelected()) {
        const QList<ListLayerWidgetItem *> selected = m_list->selectedItems();
        for (const ListLayerWidgetItem *row : selected)
            dragged.append(row->id());
    } else {
        dragged.append(under->id());
    }
    // A folder carries its contents along, so selected rows inside a selected folder are left out;
    // moving them separately would take them out of it.
    QList<int> outermost;
    m_list->collectIds(dragged, outermost, false);
    auto *mime = new QMimeData;
    mime->setData(LayerDragData::mimeType(), LayerDragData::encode(outermost));
    // Passing this row makes it the drag's source, which acceptsDrag() checks on the receiving
    // row. The drag takes ownership of the mime data, and exec() returns only when the drag has
    // ended.
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

int ListLayerWidgetItem::dropTarget(const QPoint &point, int *position) const
{
    // Rows are direct children of the list, so adding pos() gives list coordinates, which itemAt()
    // needs.
    const QPoint inList = point + pos();
    const ListLayerWidgetItem *row = m_list->itemAt(inList);
    *position = ListLayerWidget::DropAbove;
    if (!row)
        return -1;
    const int h = row->height();
    const int y = point.y();
    // The top and bottom quarters mean above and below, the middle half means into. For a row 30
    // high, y from 0 to 6 is above, 7 to 21 into and 22 to 29 below. Whether the row is a folder
    // plays no part here.
    if (y < h / 4)
        *position = ListLayerWidget::DropAbove;
    else if (y >= 3 * h / 4)
        *position = ListLayerWidget::DropBelow;
    else
        *position = ListLayerWidget::DropInto;
    return row->id();
}

QList<int> ListLayerWidgetItem::idsFromMimeData(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(LayerDragData::mimeType()))
        return {};
    return LayerDragData::decode(mime->data(LayerDragData::mimeType()));
}

// Covers the dragged rows and everything inside them, so that a folder cannot be dropped into or
// next to its own contents.
QList<int> ListLayerWidgetItem::excludedIds(const QList<int> &dragged) const
{
    QList<int> excluded;
    m_list->collectIds(dragged, excluded, true);
    return excluded;
}

bool ListLayerWidgetItem::acceptsDrag(const QMimeData *mime, const QObject *source) const
{
    // Only rows of this list move its entries: data of the format from elsewhere is refused.
    const auto *row = qobject_cast<const ListLayerWidgetItem *>(source);
    // The source is null for a drag from another application; qobject_cast passes the null on and
    // the drag is refused.
    return mime && mime->hasFormat(LayerDragData::mimeType()) && row && row->m_list == m_list;
}

bool ListLayerWidgetItem::dragMoveAt(const QPoint &point, const QMimeData *mime,
                                     const QObject *source)
{
    if (!acceptsDrag(mime, source))
        return false;
    int position = 0;
    const int target = dropTarget(point, &position);
    if (target == -1) {
        m_list->setDropIndicator(nullptr, ListLayerWidget::DropAbove);
        return false;
    }
    const QList<int> dragged = idsFromMimeData(mime);
    const QList<int> excluded = excludedIds(dragged);
    qDebug() << "list_ids=" << dragged;
    qDebug() << "list_ids_filtered=" << excluded;
    // The pointer is over one of the dragged entries or its contents: the indicator goes away, so
    // no place is offered for a drop that dropAt() would refuse.
    if (excluded.contains(target)) {
        m_list->setDropIndicator(nullptr, ListLayerWidget::DropAbove);
        return false;
    }
    m_list->setDropIndicator(m_list->findItem(target), position);
    return true;
}

bool ListLayerWidgetItem::dropAt(const QPoint &point, const QMimeData *mime, const QObject *source)
{
    if (!acceptsDrag(mime, source))
        return false;
    int position = 0;
    // The target is worked out again from the drop point instead of being taken from the
    // indicator.
    const int target = dropTarget(point, &position);
    const QList<int> dragged = idsFromMimeData(mime);
    if (excludedIds(dragged).contains(target)) {
        m_list->setDropIndicator(nullptr, ListLayerWidget::DropAbove);
        return false;
    }
    // Replaces the old selection with the dragged rows, so the moved entries are the selected ones
    // afterwards, even if an unselected row was dragged.
    m_list->setCurrentItem(nullptr);
    m_list->clearSelection(nullptr);
    for (const int id : dragged)
        m_list->setItemSelected(m_list->findItem(id), true);
    bool moved = false;
    // moveItem() stands on the left of the || on purpose: the other way round, the first
    // successful move would short-circuit the rest and leave those entries where they were.
    for (const int id : dragged)
        moved = m_list->moveItem(id, target, position) || moved;
    return moved;
}

void ListLayerWidgetItem::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the payload and the source are checked. Qt sends no move events to a widget that
    // ignores the enter event, so the position is left to dragMoveEvent().
    if (acceptsDrag(event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListLayerWidgetItem::dragMoveEvent(QDragMoveEvent *event)
{
    if (dragMoveAt(event->position().toPoint(), event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListLayerWidgetItem::dragLeaveEvent(QDragLeaveEvent *)
{
    m_list->setDropIndicator(nullptr, ListLayerWidget::DropAbove);
}

void ListLayerWidgetItem::dropEvent(QDropEvent *event)
{
    // The drop is accepted only if at least one entry moved.
    if (dropAt(event->position().toPoint(), event->mimeData(), event->source()))
        event->acceptProposedAction();
}
