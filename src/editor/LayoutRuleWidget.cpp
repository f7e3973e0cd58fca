/*
 * Implements one ruler: its background, its length, its guide handles and the gestures that add
 * guides. The handles are child widgets of the content and are looked up there on each use, so no
 * separate list has to be kept in step. Positions are in page units and become pixels through the
 * proxy's zoom, which is 1.0 without a proxy. setProxy fixes the orientation and thickness and has
 * to precede setRuleLength, which sizes the other direction.
 */
#include "editor/LayoutRuleWidget.h"

#include "editor/LayoutRuleContentWidget.h"
#include "editor/LayoutRuleCursorWidget.h"
#include "editor/LayoutRuleProxy.h"
#include "project/LayoutRuleAxis.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>

// Stands outside the namespace because Q_INIT_RESOURCE can't be used inside one.
static void initRulerResources()
{
    Q_INIT_RESOURCE(ruler);
}

namespace LayoutRulePictures {

QPixmap cached(const QString &file, Qt::Orientation orientation, const char *caller)
{
    // A static initializer, so the resources are registered once, before the first picture is
    // loaded.
    static const bool loaded = (initRulerResources(), true);
    Q_UNUSED(loaded);
    const QString key = orientation == Qt::Horizontal ? file : file + QStringLiteral("#vertical");
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(file);
    if (orientation != Qt::Horizontal)
        pixmap = pixmap.transformed(QTransform().rotate(-90), Qt::SmoothTransformation);
    // A refused insert costs only speed: the picture is still returned, and the next call loads it
    // again.
    if (!QPixmapCache::insert(key, pixmap))
        qWarning() << caller << "Can't cache pixmap";
    return pixmap;
}

} // namespace LayoutRulePictures

LayoutRuleWidget::LayoutRuleWidget(QWidget *parent)
    : QWidget(parent)
    , m_content(new LayoutRuleContentWidget(this))
{
    QFont rulerFont(QStringLiteral("Arial"));
    // A size in pixels, unlike one in points, does not change with the screen's resolution.
    rulerFont.setPixelSize(10);
    rulerFont.setWeight(QFont::Bold);
    setFont(rulerFont);
}

QPixmap LayoutRuleWidget::background(Qt::Orientation orientation)
{
    return LayoutRulePictures::cached(
        QStringLiteral(":/ruler/background.png"), orientation,
        "static QPixmap LayoutRuleWidget::background(Qt::Orientation)");
}

int LayoutRuleWidget::thickness()
{
    return background(Qt::Horizontal).height();
}

void LayoutRuleWidget::setProxy(LayoutRuleProxy *proxy, int orientation)
{
    m_proxy = proxy;
    m_orientation = orientation;
    hide();
    if (orientation == Qt::Vertical) {
        m_content->setFixedWidth(thickness());
        setFixedWidth(thickness());
    } else {
        m_content->setFixedHeight(thickness());
        setFixedHeight(thickness());
    }
}

LayoutRuleProxy *LayoutRuleWidget::proxy() const
{
    return m_proxy;
}

qreal LayoutRuleWidget::zoom() const
{
    return m_proxy ? m_proxy->zoom() : 1.0;
}

void LayoutRuleWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (m_content)
        m_content->setVisible(visible);
}

void LayoutRuleWidget::setRuleLength(int length)
{
    // A page length of 800 at zoom 1.5 gives 1200 pixels.
    const int scaled = int(length * zoom());
    if (m_orientation == Qt::Vertical)
        m_content->setFixedHeight(scaled);
    else
        m_content->setFixedWidth(scaled);
    m_content->show();
    const QList<LayoutRuleCursorWidget *> handles = cursors();
    // Setting the same position again moves the handle to its pixel at the current zoom.
    for (LayoutRuleCursorWidget *handle : handles)
        handle->setPosition(handle->position());
}

// Emits no modified signal, so loading stored guides does not count as an edit; the callers that
// serve the user emit it themselves.
LayoutRuleCursorWidget *LayoutRuleWidget::addCursor(int position)
{
    auto *handle = new LayoutRuleCursorWidget(this, m_content);
    // Needed even on a hidden ruler: a new widget counts as hidden until it is shown, and
    // cursors() would leave it out.
    handle->show();
    handle->resize(handle->sizeHint());
    connect(handle, &LayoutRuleCursorWidget::modified, this, &LayoutRuleWidget::modified);
    handle->setPosition(position);
    return handle;
}

void LayoutRuleWidget::addCursorAt(const QPoint &point)
{
    const int along = m_orientation == Qt::Vertical ? point.y() : point.x();
    addCursor(int(along / zoom()));
    emit modified();
}

QList<LayoutRuleCursorWidget *> LayoutRuleWidget::cursors() const
{
    QList<LayoutRuleCursorWidget *> handles;
    const QList<LayoutRuleCursorWidget *> children
        = m_content->findChildren<LayoutRuleCursorWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // A removed handle is hidden until it is deleted after the current event.
    for (LayoutRuleCursorWidget *handle : children) {
        // isHidden() tells whether the handle itself was hidden, not whether it can be seen.
        // Guides on an invisible ruler are therefore still listed, and still saved.
        if (!handle->isHidden())
            handles.append(handle);
    }
    return handles;
}

void LayoutRuleWidget::setCursorPositions(const LayoutRuleAxis &axis)
{
    // Searches the children directly, as cursors() would miss handles that are hidden and waiting
    // for deletion.
    qDeleteAll(
        m_content->findChildren<LayoutRuleCursorWidget *>(QString(), Qt::FindDirectChildrenOnly));
    // Undoes the shift made by cursorPositions: with a half width of 4, a stored 104 becomes
    // position 100 and is written back as 104.
    for (int value : axis.indexes)
        addCursor(value - LayoutRuleCursorWidget::halfWidth());
}

void LayoutRuleWidget::cursorPositions(LayoutRuleAxis &axis) const
{
    axis.indexes.clear();
    const QList<LayoutRuleCursorWidget *> handles = cursors();
    for (const LayoutRuleCursorWidget *handle : handles)
        axis.indexes.append(handle->position() + LayoutRuleCursorWidget::halfWidth());
}

void LayoutRuleWidget::drawGuideLines(QPainter *painter, const QPoint &offset,
                                      const QRect &visible) const
{
    const QList<LayoutRuleCursorWidget *> handles = cursors();
    for (const LayoutRuleCursorWidget *handle : handles) {
        // Guides of the vertical ruler mark a height, so their lines run horizontally.
        if (m_orientation == Qt::Vertical) {
            const int y = handle->position() - offset.y();
            painter->drawLine(visible.left() - 1, y, visible.right() + 1, y);
        } else {
            const int x = handle->position() - offset.x();
            painter->drawLine(x, visible.top() - 1, x, visible.bottom() + 1);
        }
    }
}

void LayoutRuleWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    QWidget::mousePressEvent(event);
}

void LayoutRuleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    m_dragged = nullptr;
    QWidget::mouseReleaseEvent(event);
}

// A drag has two phases. The first move outside the ruler creates a guide on the other ruler and
// remembers that point; clearing m_pressed keeps it to one guide per press. Later moves pass the
// distance from that point to dragFrom. If no guide could be created, m_dragged stays null and
// later moves do nothing.
void LayoutRuleWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_pressed && !rect().contains(pos)) {
        m_pressed = false;
        if (m_proxy) {
            m_dragged = m_proxy->createCursorFromDrag(m_orientation);
            m_dragStart = pos;
            emit modified();
        }
    } else if (m_dragged) {
        m_dragged->dragFrom(pos, m_dragStart);
        emit modified();
    }
}

void LayoutRuleWidget::wheelEvent(QWheelEvent *event)
{
    // Accepting the event keeps it from going on to the parent widget.
    event->accept();
}

void LayoutRuleWidget::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void LayoutRuleWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    const QPixmap picture
        = background(m_orientation == Qt::Vertical ? Qt::Vertical : Qt::Horizontal);
    // Across the ruler the area starts at 0 and spans the full thickness, so a partial repaint
    // does not shift the picture sideways.
    QRect area = exposed;
    if (m_orientation == Qt::Horizontal)
        area = QRect(exposed.left(), 0, exposed.width(), thickness());
    else if (m_orientation == Qt::Vertical)
        area = QRect(0, exposed.top(), thickness(), exposed.height());
    painter.drawTiledPixmap(area, picture, QPoint(0, 0));
}

void LayoutRuleWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The content is moved as the view scrolls: with the content at -120, a click at 50 is point
    // 170 on it.
    const QPoint point = m_content->mapFrom(this, event->pos());
    if (!m_content->rect().contains(point))
        return;
    QMenu menu(this);
    connect(menu.addAction(tr("Add cursor")), &QAction::triggered, this,
            [this, point] { addCursorAt(point); });
    menu.exec(event->globalPos());
}
