/*
 * Shows a strip of thumbnails that can follow the current folder of a VirtualTreeView. Items
 * appear at once with their captions; the pictures come later, when m_loadingTimer lets
 * startLoading() request those near the view and the loader returns each one to loaded().
 * Selection travels both ways: the tree's changes refill or reselect the strip, and a new current
 * item here moves the tree, with hasFocus() keeping the two from answering each other. While a
 * mouse button is held, the selection signal waits for the release.
 */
#include "resources/PreviewImagesWidget.h"

#include "core/util/AsyncImageLoader.h"
#include "project/ProjectContext.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/VirtualTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include "core/util/FileSystemUtil.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionFocusRect>

namespace {

// A name that begins with this is shown without it: "tlvx_logo" appears as "logo".
const QString captionHiddenPrefix = QStringLiteral("tlvx_");
constexpr int captionHeight = 20;

} // namespace

PreviewImagesWidget::PreviewImagesWidget(QWidget *parent)
    : QListWidget(parent)
    , m_loader(new AsyncImageLoader(this))
{
    // The timer repeats, and each start() begins the 50 ms anew, so a burst of scrolling leads to
    // one loading pass after it calms down.
    m_loadingTimer.setInterval(50);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(2);
    setIconSize(m_iconSize);
    // Every thumbnail has the same size: the view need not measure each one.
    setUniformItemSizes(true);
    QFont smaller = font();
    smaller.setPixelSize(11);
    setFont(smaller);

    connect(&m_loadingTimer, &QTimer::timeout, this, &PreviewImagesWidget::startLoading);
    connect(m_loader, &AsyncImageLoader::loadingFinished, this,
            &PreviewImagesWidget::finishLoading);
    connect(m_loader, &AsyncImageLoader::loaded, this, &PreviewImagesWidget::loaded);
    connect(this, &QListWidget::currentItemChanged, this, &PreviewImagesWidget::currentItemChanged);
    connect(this, &QListWidget::itemSelectionChanged, this,
            &PreviewImagesWidget::onPreviewImagesSelectionChanged);
    connect(this, &QListWidget::itemDoubleClicked, this, &PreviewImagesWidget::onItemDoubleClicked);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { m_loadingTimer.start(); });
}

void PreviewImagesWidget::setThumbnailSize(const QSize &size)
{
    m_itemSize = size;
    // The caption's strip is taken from the height: a thumbnail of 120 by 120 leaves a picture of
    // 120 by 100. Items already in the list keep their old size hint, so the size is set before
    // the entries.
    m_iconSize = QSize(size.width(), size.height() - captionHeight);
    setIconSize(m_iconSize);
}

void PreviewImagesWidget::setSynchronizedTreeView(VirtualTreeView *tree)
{
    // Drops every connection from the old tree to this widget, so that only one tree drives the
    // strip.
    if (m_tree)
        disconnect(m_tree, nullptr, this, nullptr);
    m_tree = tree;
    if (!tree)
        return;
    connect(tree, qOverload<bool>(&VirtualTreeView::virtualItemSelectionChanged), this,
            qOverload<bool>(&PreviewImagesWidget::onSynchronizedTreeViewSelectionChanged));
    connect(tree, &VirtualTreeView::itemRenamed, this, &PreviewImagesWidget::renameItem);
}

void PreviewImagesWidget::resetDisplayedSource()
{
    // Clears the memory of what is shown, so that a forced refresh rebuilds the strip even for the
    // same folder.
    m_displayedSource = nullptr;
    m_sourceShown = false;
}

bool PreviewImagesWidget::setEntries(const QVector<PreviewImageEntry> &entries, const void *source)
{
    // The source only identifies the set and the entries are not compared, so changed contents of
    // the same source need resetDisplayedSource() first.
    if (isShowing(source))
        return false;
    m_displayedSource = source;
    m_sourceShown = true;
    m_loader->stop();
    // The items are about to be replaced; a key left in this set would never be requested for its
    // new item.
    m_requested.clear();
    setUpdatesEnabled(false);
    clear();
    for (const PreviewImageEntry &entry : entries) {
        // Filled before it joins the list, which then tells its view of no change of its data.
        auto *item = new PreviewImageItem;
        initItem(entry, item);
        // Read back after initItem(), so the tooltip shows the caption without its hidden prefix.
        item->setData(Qt::ToolTipRole, item->text());
        addItem(item);
    }
    m_loadingTimer.start();
    setUpdatesEnabled(true);
    return true;
}

void PreviewImagesWidget::initItem(const PreviewImageEntry &entry, PreviewImageItem *item)
{
    item->setImagePath(entry.imagePath);
    item->setKey(entry.key);
    item->setData(Qt::SizeHintRole, m_itemSize);
    item->setData(Qt::DisplayRole, caption(entry.text));
}

QString PreviewImagesWidget::thumbnailFile(PreviewImageItem *item)
{
    return item->imagePath();
}

void PreviewImagesWidget::entryFromTreeItem(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    entry.text = treeItem->virtualName();
    entry.key = treeItem->key();
    // A key from the site's stored trees names a file of the images folder only when it is a
    // bare file name; any other gets no thumbnail.
    const WebProject *project = WebProject::currentProject();
    // Otherwise, and also without a project, the path stays as it came in. The two parts are
    // joined as they are, so imagesPath() has to end with a separator.
    if (project && FileSystemUtil::isBareName(entry.key))
        entry.imagePath = project->projectContext().imagesPath() + entry.key;
}

QString PreviewImagesWidget::caption(const QString &text)
{
    return text.startsWith(captionHiddenPrefix) ? text.mid(captionHiddenPrefix.size()) : text;
}

void PreviewImagesWidget::refreshImageItem(QString)
{}

void PreviewImagesWidget::renameItem(const QString &key, const QString &name)
{
    // The tree reports every rename, also of items outside the folder shown here; those have no
    // thumbnail and are ignored.
    PreviewImageItem *item = itemByKey(key);
    if (!item)
        return;
    item->setData(Qt::DisplayRole, caption(name));
    item->setData(Qt::ToolTipRole, item->text());
}

void PreviewImagesWidget::onSynchronizedTreeViewSelectionChanged(bool force)
{
    if (!m_tree)
        return;
    if (force)
        resetDisplayedSource();
    void *folder = nullptr;
    // The folder's address serves as the source for setEntries(): a selection that moves within
    // one folder keeps the items and their pictures, and only the selected keys below are applied.
    const QList<QTreeWidgetItem *> rows = VirtualTreeView::currentFolderItems(m_tree, &folder);
    QVector<PreviewImageEntry> entries;
    for (QTreeWidgetItem *item : rows) {
        auto *row = static_cast<VirtualTreeViewItem *>(item);
        if (row->isFolder())
            continue;
        PreviewImageEntry entry;
        entryFromTreeItem(row, entry);
        entries.append(entry);
    }
    setEntries(entries, folder);
    // The tree's selection may include folders; their keys match no thumbnail and selectKeys()
    // passes over them.
    QStringList keys;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    for (QTreeWidgetItem *item : selected)
        keys.append(static_cast<VirtualTreeViewItem *>(item)->key());
    selectKeys(keys);
}

void PreviewImagesWidget::onSynchronizedTreeViewSelectionChanged()
{
    onSynchronizedTreeViewSelectionChanged(false);
}

void PreviewImagesWidget::startLoading()
{
    // Returns with the timer still running, so the attempt is repeated every 50 ms until the
    // loader is free.
    if (m_loader->isRunning())
        return;
    m_loadingTimer.stop();
    // What is in view and a view's height above and below it, so that scrolling finds the
    // next thumbnails ready; a folder of thousands decodes only what is looked at.
    const QRect wanted
        = viewport()->rect().adjusted(0, -viewport()->height(), 0, viewport()->height());
    QVector<ImageLoadRequest> requests;
    // Item rectangles are in viewport coordinates: with a viewport 400 high the wanted band runs
    // from -400 to 800, and an item starting at 900 waits for a later scroll.
    for (int i = 0; i < count(); ++i) {
        auto *entry = static_cast<PreviewImageItem *>(item(i));
        if (m_requested.contains(entry->key()) || entry->isHidden()
            || !visualItemRect(entry).intersects(wanted))
            continue;
        // Marked when requested, not when loaded, so a picture that cannot be read is not asked
        // for again on each scroll.
        m_requested.insert(entry->key());
        ImageLoadRequest request;
        request.key = entry->key();
        request.fileName = thumbnailFile(entry);
        request.size = m_iconSize;
        request.fastJpeg = m_fastJpeg;
        requests.append(request);
    }
    if (!requests.isEmpty())
        m_loader->load(requests, true);
}

void PreviewImagesWidget::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    // A larger view may uncover items whose pictures were never requested.
    m_loadingTimer.start();
}

void PreviewImagesWidget::finishLoading()
{}

void PreviewImagesWidget::loaded(QString key, QImage img)
{
    // The result is matched by key, since its item may have gone while the picture was being
    // decoded.
    PreviewImageItem *item = itemByKey(key);
    if (!item)
        return;
    // The picture is fitted into the icon size and centred: 400 by 200 in an icon of 100 by 80
    // becomes 100 by 50, at left 0 and top 15. The canvas always has the full icon size, so
    // pictures of different shapes line up.
    QSize target = img.size();
    target.scale(m_iconSize, Qt::KeepAspectRatio);
    QImage canvas(m_iconSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const int left = (canvas.width() - target.width()) / 2;
    const int top = (canvas.height() - target.height()) / 2;
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(left, top), target), img);
    // The frame lies on whole pixels: the outermost rows and columns of the picture.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(150, 150, 150, 150), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
    // hence the subtraction.
    painter.drawRect(QRect(left, top, target.width() - 1, target.height() - 1));
    painter.end();
    item->setData(Qt::DecorationRole, QIcon(QPixmap::fromImage(canvas)));
}

void PreviewImagesWidget::selectKeys(const QStringList &keys)
{
    setUpdatesEnabled(false);
    // One change of the selection, told once: asked of every item of a large site's strip, it
    // took long, and told of each step between the old selection and the new one. A strip of
    // single selection keeps the last item, as an item's own selection does.
    const QSet<QString> wanted(keys.cbegin(), keys.cend());
    QList<PreviewImageItem *> chosen;
    // The matches are collected in the order of the list, not of the keys; without keys the walk
    // is skipped.
    for (int i = 0; !wanted.isEmpty() && i < count(); ++i) {
        auto *entry = static_cast<PreviewImageItem *>(item(i));
        if (wanted.contains(entry->key()))
            chosen.append(entry);
    }
    if (selectionMode() != QAbstractItemView::NoSelection) {
        QItemSelection selection;
        // With three matches, single selection starts at index 2 and so takes only the last; the
        // other modes start at 0 and take all.
        const qsizetype first
            = selectionMode() == QAbstractItemView::SingleSelection && !chosen.isEmpty()
                  ? chosen.size() - 1
                  : 0;
        for (qsizetype i = first; i < chosen.size(); ++i) {
            const QModelIndex index = indexFromItem(chosen.at(i));
            selection.select(index, index);
        }
        // When nothing matched, the selection is empty and this call clears the old one.
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    for (PreviewImageItem *entry : std::as_const(chosen))
        scrollToItem(entry, QAbstractItemView::EnsureVisible);
    // Gives the keyboard a place to start from; NoUpdate leaves the selection made above
    // untouched.
    if (!currentItem() && !keys.isEmpty()) {
        if (PreviewImageItem *last = itemByKey(keys.last())) {
            setCurrentItem(last, QItemSelectionModel::NoUpdate);
            scrollToItem(last, QAbstractItemView::EnsureVisible);
        }
    }
    setUpdatesEnabled(true);
}

QStringList PreviewImagesWidget::selectedKeys() const
{
    QStringList keys;
    const QList<QListWidgetItem *> selected = selectedItems();
    for (QListWidgetItem *entry : selected)
        keys.append(static_cast<PreviewImageItem *>(entry)->key());
    return keys;
}

PreviewImageItem *PreviewImagesWidget::itemByKey(const QString &key) const
{
    // A linear search that returns the first match, so of two items with the same key only the
    // earlier is ever found.
    for (int i = 0; i < count(); ++i) {
        auto *entry = static_cast<PreviewImageItem *>(item(i));
        if (entry->key() == key)
            return entry;
    }
    return nullptr;
}

void PreviewImagesWidget::setCustomPainting(bool custom)
{
    m_customPainting = custom;
    // With tracking on, move events also arrive when no button is down.
    setMouseTracking(custom);
}

void PreviewImagesWidget::onPreviewImagesSelectionChanged()
{
    // Only a selection made by the user here is announced: changes that come from the tree find
    // the strip without focus, and those made under a held button are announced on release.
    if (hasFocus() && !m_mouseHeld)
        emit virtualItemSelectionChanged();
}

void PreviewImagesWidget::mousePressEvent(QMouseEvent *event)
{
    // Set before the base class handles the press, because that changes the selection and calls
    // onPreviewImagesSelectionChanged() at once.
    m_mouseHeld = true;
    QListWidget::mousePressEvent(event);
}

void PreviewImagesWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A drag can swallow the release event. The first move without the left button then counts as
    // the release, and the flag is cleared beforehand, or the signal would be held back again.
    const bool wasHeld = m_mouseHeld;
    m_mouseHeld = event->buttons() & Qt::LeftButton;
    if (wasHeld && !m_mouseHeld)
        onPreviewImagesSelectionChanged();
    QListWidget::mouseMoveEvent(event);
}

void PreviewImagesWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // When a move has already stood in for the release, the flag is down and the signal is not
    // sent twice.
    if (m_mouseHeld) {
        m_mouseHeld = false;
        onPreviewImagesSelectionChanged();
    }
    QListWidget::mouseReleaseEvent(event);
}

void PreviewImagesWidget::currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    // Without focus the change came from the tree or from code, and passing it on would send it
    // round in a circle.
    if (!current || !hasFocus() || !m_tree)
        return;
    m_tree->setCurrentKey(static_cast<PreviewImageItem *>(current)->key(), true);
    // Refilling the strip could delete the pressed item, so it is not done while the button is
    // held.
    if (!m_mouseHeld)
        onSynchronizedTreeViewSelectionChanged(false);
}

void PreviewImagesWidget::onTemporizedItemDoubleClicked()
{
    emit sig_keyDoubleClic();
}

void PreviewImagesWidget::onItemDoubleClicked(QListWidgetItem *it)
{
    if (!it || !hasFocus() || !m_tree)
        return;
    // The double click is reported only when the tree has followed to the same key, since
    // listeners may act on the tree's selection.
    const QStringList keys = m_tree->selectedKeys();
    if (!keys.isEmpty() && keys.first() == static_cast<PreviewImageItem *>(it)->key())
        emit sig_keyDoubleClic();
}

void PreviewImagesWidget::keyPressEvent(QKeyEvent *event)
{
    // Delete and Return are only announced and go no further; what they do is left to the
    // listeners.
    if (event->key() == Qt::Key_Delete) {
        emit sig_keyDelete();
        return;
    }
    if (event->key() == Qt::Key_Return) {
        emit sig_keyReturn();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void PreviewImagesWidget::paintEvent(QPaintEvent *event)
{
    if (!m_customPainting) {
        QListWidget::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    // With no selection the current item is drawn as selected, so the strip still shows where the
    // keyboard stands.
    const bool nothingSelected = selectedItems().isEmpty();
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *entry = item(i);
        paintItem(painter, entry,
                  entry->isSelected() || (nothingSelected && entry == currentItem()));
    }
}

void PreviewImagesWidget::paintItem(QPainter &painter, QListWidgetItem *entry, bool selected)
{
    const QRect r = visualItemRect(entry);
    const int w = r.width();
    const int h = r.height();
    const QIcon icon = entry->data(Qt::DecorationRole).value<QIcon>();
    // The icon may return a pixmap smaller than asked for, so the real width is used for centring:
    // 100 in a cell of 120 starts 10 pixels in.
    const QPixmap pixmap = icon.pixmap(QSize(w - 10, h - 10), QIcon::Normal, QIcon::Off);
    painter.drawPixmap(r.left() + (w - pixmap.width()) / 2, r.top() + 5, pixmap);

    const QString text = caption(entry->text());
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    const QFontMetrics metrics(font());
    // Measures the wrapped caption in the height the picture leaves free. The box is then moved to
    // end 7 pixels above the cell's bottom and widened by 5 on each side, which gives the
    // highlight a margin around the text.
    QRect box = metrics.boundingRect(
        QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.top() + h - pixmap.height() - 1)),
        flags, text);
    box.moveBottom(r.bottom() - 7);
    box.adjust(-5, 0, 5, 0);

    if (selected) {
        if (style()->objectName() == QLatin1String("macintosh")) {
            QStyleOption option(1, 0);
            // The frame is described from the origin, so the painter is moved to the cell for this
            // call and moved back before the caption is drawn.
            option.rect = QRect(0, 0, w, h);
            painter.translate(r.topLeft());
            style()->drawControl(QStyle::CE_FocusFrame, &option, &painter, this);
            painter.translate(-r.topLeft());
        } else {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = r;
            if (style()->objectName() == QLatin1String("cleanlooks"))
                option.state |= QStyle::State_FocusAtBorder;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
        const QColor highlight = palette().color(QPalette::Highlight);
        painter.setPen(highlight);
        painter.setBrush(highlight);
        // Drawn before the text, which it would otherwise cover.
        painter.drawRect(box);
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter.setPen(palette().color(QPalette::Text));
    }
    painter.drawText(box, flags, text);
    // One painter serves all items, so the highlight colours are not left behind for the next one.
    painter.setBrush(palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
}
