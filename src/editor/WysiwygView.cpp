/*
 * Links a scene to its inspector and undo window, and turns keys and the wheel into moves,
 * deletions and scrolling. attachScene belongs before initializeWysiwygView, which connects the
 * inspector to the scene attached at that moment. From then on, selection changes fade the
 * inspector in or out. Both windows are held by guarded pointers that become null when the window
 * is deleted, so they are tested before use.
 */
#include "editor/WysiwygView.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygUndoHistoryDialog.h"
#include "editor/WysiwygUndoView.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

WysiwygView::WysiwygView(QWidget *parent)
    : QGraphicsView(parent)
{
    setRenderHints(QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::RubberBandDrag);
    applyZoom();
}

WysiwygView::~WysiwygView()
{
    // The inspector may have been built for the widget given to setInspectorParent instead of this
    // view, so it is deleted explicitly. If it is already gone, the pointer is null and the delete
    // does nothing.
    delete m_inspector;
}

void WysiwygView::attachScene(WysiwygScene *scene)
{
    if (!scene)
        scene = new WysiwygScene(parent());
    // The path reaches the scene only here: a later setCursorPath just stores it for the next
    // scene attached.
    scene->setCursorPath(m_cursorPath);
    if (scene->getView() != this)
        scene->setView(this);
    setScene(scene);
    connect(scene, &QGraphicsScene::selectionChanged, this, &WysiwygView::selectionChange);
    connect(scene, &WysiwygScene::inspector_required, this, &WysiwygView::showInspector);
}

WysiwygInspector *WysiwygView::inspector() const
{
    return m_inspector;
}

void WysiwygView::addSheet(WysiwygInspectorSheet *sheet)
{
    if (m_inspector)
        m_inspector->addSheet(sheet);
}

WysiwygInspectorSheet *WysiwygView::currentSheet() const
{
    return m_inspector ? m_inspector->currentSheet() : nullptr;
}

WysiwygScene *WysiwygView::getScene() const
{
    return qobject_cast<WysiwygScene *>(scene());
}

void WysiwygView::setModified(bool f)
{
    // Qt shows its modified mark at this placeholder, so the title needs it before the flag is
    // set. The window flag is also the state that isModified reads.
    setWindowTitle(QStringLiteral("[*]"));
    setWindowModified(f);
    emit modified(f);
}

void WysiwygView::action_unselectAllComponents()
{
    if (scene())
        scene()->clearSelection();
}

void WysiwygView::initializeWysiwygView()
{
    // Makes repeated calls possible: the old inspector's connections end with it, so the scene's
    // signals reach only the new one.
    delete m_inspector;
    WysiwygScene *s = getScene();
    m_inspector = new WysiwygInspector(m_inspectorParent ? m_inspectorParent : this, s);
    if (s) {
        connect(s, &WysiwygScene::selectionChanged, m_inspector,
                qOverload<const QList<WysiwygComponent *> &, bool>(
                    &WysiwygInspector::slot_selectionChanged));
        connect(s, &WysiwygScene::geometryOfSingleSelectionChanged, m_inspector,
                &WysiwygInspector::geometryChanged);
    }
    // Comes last because addSheet drops a sheet while there is no inspector.
    createInspectorSheets();
}

void WysiwygView::reinitialize()
{
    hideInspector();
    initializeWysiwygView();
    if (WysiwygScene *s = getScene())
        s->retranslateActions();
}

void WysiwygView::hideInspector()
{
    if (!m_inspector)
        return;
    if (WysiwygScene *s = getScene())
        s->endInPlaceEditing();
    m_inspector->fadeOut(false);
}

void WysiwygView::showInspector()
{
    if (m_inspector)
        m_inspector->reopen();
    // Has the final word on visibility: with nothing selected, the inspector fades out even after
    // being reopened.
    selectionChange();
}

void WysiwygView::selectionChange()
{
    WysiwygScene *s = getScene();
    if (s && s->selectedCount() > 0) {
        // A suspended selection leaves the inspector as it is, but only while something is
        // selected; an empty selection fades it out regardless.
        if (s->isSelectionSuspended())
            return;
        if (m_inspector && !m_inspector->isClosedByUser())
            m_inspector->fadeIn();
    } else if (m_inspector) {
        m_inspector->fadeOut(false);
    }
}

WysiwygUndoHistoryDialog *WysiwygView::undoHistoryDialog() const
{
    return m_undoHistoryDialog;
}

void WysiwygView::showUndoHistory()
{
    // The dialog deletes itself when closed, which clears the pointer, so the next call builds a
    // new one for the scene attached by then. The empty label is likewise read only at creation.
    if (!m_undoHistoryDialog) {
        m_undoHistoryDialog = new WysiwygUndoHistoryDialog(this, getScene());
        m_undoHistoryDialog->undoView()->setEmptyLabel(m_undoEmptyLabel);
    }
    m_undoHistoryDialog->show();
}

void WysiwygView::resetZoom()
{
    m_zoom = 1.0;
    applyZoom();
}

void WysiwygView::zoomIn()
{
    m_zoom += 0.2;
    applyZoom();
}

void WysiwygView::zoomOut()
{
    m_zoom -= 0.2;
    applyZoom();
}

void WysiwygView::applyZoom()
{
    // Zooming in at 4.0 gives 4.2, which is cut back to 4.0; zoomChanged is emitted even though
    // the factor stayed the same.
    if (m_zoom > 4.0)
        m_zoom = 4.0;
    if (m_zoom < 0.2)
        m_zoom = 0.2;
    // Passing false replaces the old transform; combining them would multiply each new factor with
    // the previous ones.
    setTransform(QTransform::fromScale(m_zoom, m_zoom), false);
    emit zoomChanged(m_zoom);
}

bool WysiwygView::handleKeyPress(QKeyEvent *event)
{
    WysiwygScene *s = getScene();
    if (!s)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Backspace) {
        s->action_global_Delete();
        return true;
    }
    // Arrows on the numeric keypad, and all arrow keys on macOS, arrive with the keypad modifier,
    // so it has to be let through. Backspace above accepts no modifier at all.
    if (modifiers != Qt::NoModifier && modifiers != Qt::KeypadModifier)
        return false;
    QPointF offset;
    switch (event->key()) {
    case Qt::Key_Up:
        offset = QPointF(0, -1);
        break;
    case Qt::Key_Down:
        offset = QPointF(0, 1);
        break;
    case Qt::Key_Left:
        offset = QPointF(-1, 0);
        break;
    case Qt::Key_Right:
        offset = QPointF(1, 0);
        break;
    default:
        return false;
    }
    // An arrow without a selection counts as unused, so keyPressEvent passes it to QGraphicsView,
    // which can scroll with it. Backspace counts as used even when nothing is selected.
    if (s->selectedCount() == 0)
        return false;
    s->moveSelectionBy(offset);
    return true;
}

void WysiwygView::keyPressEvent(QKeyEvent *event)
{
    if (!handleKeyPress(event))
        QGraphicsView::keyPressEvent(event);
}

void WysiwygView::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    QScrollBar *bar = nullptr;
    int delta = 0;
    if (angle.y() != 0) {
        bar = verticalScrollBar();
        delta = angle.y();
    } else if (angle.x() != 0) {
        bar = horizontalScrollBar();
        delta = angle.x();
    }
    if (!bar) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // When there is nothing left to scroll, the event is accepted here so that it does not go on
    // to scroll a parent widget. At the bar's minimum, a delta of 120 ends here while -120 still
    // scrolls.
    if (!bar->isVisible() || (delta > 0 && bar->value() == bar->minimum())
        || (delta < 0 && bar->value() == bar->maximum())) {
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void WysiwygView::reloadAllComponents()
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        // The type test has to precede the static_cast below, since the scene may hold items that
        // are not components.
        if (item->type() != WysiwygComponent::Type || !item->isVisible())
            continue;
        WysiwygModuleGeneric *module = static_cast<WysiwygComponent *>(item)->module();
        if (!module)
            continue;
        module->reload();
        module->afterReload();
        module->onPropertyChanged(QString());
    }
}
