/*
 * Keeps the components of an editing canvas in a map by id and sends the user's edits through one
 * undo stack. Commands name components by id and call back into the scene to create, remove or
 * restore them, so they still work after an item was rebuilt. Changes of the selection meet in
 * selectionChange, which updates grips and tells the inspector, and which does nothing while
 * m_selectionSuspended is set. Removed items wait in m_removedItems and are deleted later. The
 * mouse, key, drop and drawing handlers extend those of QGraphicsScene, with empty hooks for what
 * depends on the page.
 */
#include "editor/WysiwygScene.h"

#include "core/language/LanguageManager.h"
#include "core/util/Util.h"
#include "editor/LayerCompFactory.h"
#include "editor/ListLayerWidget.h"
#include "editor/ListLayerWidgetItem.h"
#include "editor/WysiwygAddComponentsCommand.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentGrip.h"
#include "editor/WysiwygGeometryChangeCommand.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPasteComponentsCommand.h"
#include "editor/WysiwygPropertyChangeCommand.h"
#include "editor/WysiwygRemoveComponentsCommand.h"
#include "editor/WysiwygView.h"
#include "project/HyperLink.h"
#include "project/TlvxDataGeneric.h"
#include "project/WysiwygClipboardData.h"
#include "project/WysiwygDataGeneric.h"
#include "widgets/QvEventFilter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The commands write their dumps under this same name as a literal of their own, and
// createComponentFromDump reads them with this constant, so the two have to change together.
const QString dumpRoot = QStringLiteral("dump");

void syncGripRotationModes(const QList<WysiwygComponent *> &components)
{
    for (WysiwygComponent *component : components)
        component->updateGripRotationMode();
}

// Items sit at floating point positions while the stored geometry takes a QPoint, so each
// coordinate is rounded rather than cut off.
QPoint roundedPoint(const QPointF &point)
{
    return QPoint(Util::roundHalfUp(point.x()), Util::roundHalfUp(point.y()));
}

// Returns what stands before the first '@', or the whole text without one: "Move a@b" becomes
// "Move a". The undo and redo labels pass through here, so a command text may carry more than the
// menu shows.
QString cutAtSign(const QString &text)
{
    const int at = text.indexOf(QLatin1Char('@'));
    return at >= 0 ? text.left(at) : text;
}

} // namespace

WysiwygScene::WysiwygScene(QObject *parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(Qt::white);
    // The handle is kept because a lambda has no slot name to give to disconnect, and the
    // destructor has to cut this connection.
    m_selectionConnection
        = connect(this, &QGraphicsScene::selectionChanged, this, [this] { selectionChange(); });
    connect(&m_undoStack, &QUndoStack::undoTextChanged, this,
            &WysiwygScene::refreshUndoActionMenuText);
    connect(&m_undoStack, &QUndoStack::redoTextChanged, this,
            &WysiwygScene::refreshRedoActionMenuText);
    createEditActions();
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &WysiwygScene::ensureCurrentItemVisible);
}

WysiwygScene::~WysiwygScene()
{
    // The stack outlives this body and reports its clearing, and the base deletes the items
    // with selection signals: neither may reach the half-destroyed scene.
    disconnect(&m_undoStack, nullptr, this, nullptr);
    disconnect(m_selectionConnection);
    // QGraphicsScene deletes the items it still holds; components taken out with removeItem are no
    // longer among them and have to be deleted here.
    deleteRemovedItems();
    // The menu's parent is the view, not the scene, and may be null, so the scene's own child
    // cleanup does not reach it.
    delete m_alignmentMenu;
    for (const QPointer<QAction> &action : std::as_const(m_editActions))
        delete action.data();
}

WysiwygView *WysiwygScene::getView() const
{
    return m_view;
}

void WysiwygScene::setView(WysiwygView *view)
{
    m_view = view;
}

// ---------------------------------------------------------------------------------------------
// Creating and inserting

QString WysiwygScene::createComponentFromDump(const QString &className, const QString &dump,
                                              bool pageElement, const QString &id, bool refresh)
{
    XmlMapping *object = XmlMapping::createInstance(className);
    auto *data = dynamic_cast<WysiwygDataGeneric *>(object);
    WysiwygModuleGeneric *module = data ? data->createModule() : nullptr;
    // A class name that yields no object, no component data or no module ends here with an empty
    // id. The object may be null, which delete accepts. A caller that looks up the empty id gets
    // null.
    if (!module) {
        delete object;
        return QString();
    }
    // The data is filled and prepared before the module receives it, so that setData works with
    // the final values.
    data->fromXmlString(dump, dumpRoot);
    prepareNewData(data);
    module->setData(data);

    auto *item = new WysiwygComponent(this);
    item->attachModule(module, pageElement, refresh);
    item->updateZValue();

    // A given id is kept, which lets a command bring a component back under the id its neighbours
    // on the stack use. Otherwise the class name without "TlvxData" starts a new one:
    // TlvxDataButton gives "Button0" if that is free.
    QString componentId = id;
    if (componentId.isEmpty()) {
        const QString prefix = className.startsWith(QLatin1String("TlvxData"))
                                   ? className.mid(int(qstrlen("TlvxData")))
                                   : className;
        componentId = uniqueComponentId(prefix);
    }
    item->setComponentId(componentId);
    // An id passed in has to be free: insert replaces an existing entry, and the earlier item
    // could no longer be found by it.
    m_components.insert(componentId, item);
    emit sceneModified();
    return componentId;
}

// Builds a component beside the undo stack. The data is copied through a dump, so the caller keeps
// its object. Null data, or a class that has no module, gives null; the kind "template" gives a
// component that is not a page element.
WysiwygComponent *WysiwygScene::buildComponent(WysiwygDataGeneric *data, const QString &kind)
{
    if (!data)
        return nullptr;
    const QString id = createComponentFromDump(data->className(), data->toXmlString(dumpRoot, true),
                                               kind != QLatin1String("template"), QString(), false);
    return componentById(id);
}

// Sets the position in the caller's data, then adds a component through a command that works from
// a dump, so the data stays with the caller. With a parent the command becomes its child and the
// caller pushes the parent; without one it is pushed here. The result is null when the element is
// refused or no component is found.
WysiwygComponent *WysiwygScene::addComponent(WysiwygDataGeneric *data, const QString &text,
                                             const QPoint *pos, bool interactive,
                                             QUndoCommand *parent)
{
    const QString className = data->className();
    // A class whose name contains "prestashop", in any case, may occur once, except for
    // TlvxDataPrestaShop itself. A second request selects the existing component, if it can be
    // selected, and tells the user instead of adding.
    if (className.contains(QLatin1String("prestashop"), Qt::CaseInsensitive)
        && className != QLatin1String("TlvxDataPrestaShop")) {
        if (WysiwygComponent *existing = findComponentByClassName(className)) {
            // The display name is looked up in the translation context of the module class,
            // derived by swapping "Data" for "Module": TlvxDataBlog would ask under
            // TlvxModuleBlog.
            QString moduleClass = className;
            moduleClass.replace(QLatin1String("Data"), QLatin1String("Module"));
            const QString name
                = LanguageManager::translate(moduleClass.toLatin1().constData(), "Component Name");
            if (existing->flags() & QGraphicsItem::ItemIsSelectable)
                selectComponents({existing});
            QMessageBox::information(QApplication::activeWindow(), QString(),
                                     tr("This element (%1) is limited to one per page and one "
                                        "is already available in one of your template.")
                                         .arg(name),
                                     QMessageBox::Ok);
            return nullptr;
        }
    }

    const bool pageElement = text != QLatin1String("template");
    if (interactive)
        clearSelection();

    const QRectF area = visibleWorkArea();
    // Moves a point to at least margin inside the area; the size of the component plays no part.
    // Right and bottom are tested last and win in an area too small for both margins. With an area
    // from x = 10 to 790 and a margin of 30, x = 5 becomes 40 and x = 900 becomes 760.
    auto clamp = [&area](const QPoint &point, int margin) {
        double x = point.x();
        double y = point.y();
        if (x < area.x() + margin)
            x = area.x() + margin;
        if (x > area.x() + area.width() - margin)
            x = area.x() + area.width() - margin;
        if (y < area.y() + margin)
            y = area.y() + margin;
        if (y > area.y() + area.height() - margin)
            y = area.y() + area.height() - margin;
        return QPoint(int(x), int(y));
    };
    // A given position is used as it is, or kept 30 away from the borders for an interactive add.
    // Without one the data's own position is brought into the area. The adjusted position is
    // remembered as the start for the next new element.
    if (pos) {
        data->geometry().setPos(*pos);
        if (interactive) {
            data->geometry().setPos(clamp(*pos, 30));
            m_insertPosition = data->geometry().pos();
        }
    } else {
        data->geometry().setPos(clamp(data->geometry().pos(), 0));
        m_insertPosition = data->geometry().pos();
    }

    // The dump is written after the position was set, so redo recreates the component at its final
    // place.
    auto *command = new WysiwygAddComponentsCommand(
        this, text, className, data->toXmlString(dumpRoot, true), pageElement, interactive, parent);
    if (!parent)
        m_undoStack.push(command);

    // The push above has already run the command's redo, so the lookup by id comes after it.
    WysiwygComponent *item = componentById(command->componentId());
    if (item)
        emit sceneModified();
    return item;
}

// Creates fresh data for the class, places it near the last inserted element and above all active
// components, adds it as an undo step and selects it. The data object merely feeds the dump and is
// deleted at the end, also when addComponent refuses it.
WysiwygComponent *WysiwygScene::addNewElement(const QString &className, const QString &text)
{
    int h = 0;
    int v = 0;
    int width = 0;
    int height = 0;
    if (m_view) {
        h = m_view->horizontalScrollBar()->value();
        v = m_view->verticalScrollBar()->value();
        width = m_view->width();
        height = m_view->height();
    }
    QPointF position;
    // An x of -1 stands for no remembered position; the element then goes 10 inside the visible
    // corner. Otherwise it goes 10 right of and below the last one, and an axis that leaves the
    // view starts again at its edge. With a scroll value of 0 and a view 600 wide, x runs 580,
    // 590, 600, then 0, before addComponent clamps it.
    if (m_insertPosition.x() == -1) {
        position = QPointF(h + 10, v + 10);
    } else {
        position = m_insertPosition + QPointF(10, 10);
        if (position.y() < v || position.y() > v + height)
            position.setY(v);
        if (position.x() < h || position.x() > h + width)
            position.setX(h);
    }
    m_insertPosition = position;
    const QPoint insertAt = position.toPoint();

    // With no active component topZValue is -1, so the first element gets zStep - 1.
    const int z = topZValue() + zStep;
    clearSelection();

    // A blog link is a button whose link leads to the blog: the module sees the link when it
    // writes the new button's label. The blog knows the button by the id of its data.
    const bool blogLink = className == QLatin1String("TlvxDataBlog");
    XmlMapping *object
        = XmlMapping::createInstance(blogLink ? QStringLiteral("TlvxDataButton") : className);
    auto *data = dynamic_cast<WysiwygDataGeneric *>(object);
    if (blogLink) {
        auto *component = dynamic_cast<TlvxDataGeneric *>(data);
        HyperLink *link = component ? component->componentLink() : nullptr;
        if (link) {
            link->setLinkType(HyperLink::BlogLink);
            link->setUrl(component->unid());
        }
    }
    // The object may exist without being component data, so it is deleted here; the message names
    // the class that was asked for, not the button class used for a blog link.
    if (!data) {
        delete object;
        QMessageBox::information(QApplication::activeWindow(), QString(),
                                 QStringLiteral("%1 doesn't exists !").arg(className),
                                 QMessageBox::Ok);
        return nullptr;
    }
    data->geometry().setZ(z);

    const QString stepText = text.isEmpty() ? QStringLiteral("add New element") : text;
    WysiwygComponent *item = addComponent(data, stepText, &insertAt, true, nullptr);
    if (item) {
        selectComponents({item});
        if (m_view)
            m_view->ensureVisible(item, 50, 50);
    }
    delete data;
    return item;
}

// Adds all datas as one undo step by making each add command a child of the paste command. It
// takes over the datas and deletes them at the end, so the caller must not use them afterwards.
void WysiwygScene::insertComponents(const QString &text, const QList<WysiwygDataGeneric *> &datas)
{
    if (datas.isEmpty())
        return;
    clearSelection();

    auto *paste
        = new WysiwygPasteComponentsCommand(this, text + QStringLiteral("(%1)").arg(datas.size()));
    const QRectF area = visibleWorkArea();
    const int top = topZValue();
    for (WysiwygDataGeneric *data : datas) {
        WysiwygComponentGeometricData &geo = data->geometry();
        // Raising every z by the same amount keeps the order among the pasted components. With a
        // top of 30 and a zStep of 10, the values 0 and 10 become 40 and 50, in front of
        // everything present.
        geo.setZ(geo.z() + top + zStep);
        // A component reaching past the bottom or right border is moved back until its edge meets
        // it, but never to a negative coordinate. In an area ending at y = 790, a height of 100 at
        // y = 750 moves to 690, and a height of 900 ends at 0.
        if (geo.pos().y() + geo.size().height() > area.y() + area.height())
            geo.setPos(QPoint(geo.pos().x(),
                              qMax(0, int(area.y() + area.height() - geo.size().height()))));
        if (geo.pos().x() + geo.size().width() > area.x() + area.width())
            geo.setPos(
                QPoint(qMax(0, int(area.x() + area.width() - geo.size().width())), geo.pos().y()));
        // The null position makes addComponent use the one just corrected in the data, where it
        // still brings the top left corner into the area.
        addComponent(data, QString(), nullptr, false, paste);
    }
    // The paste command is pushed once all children are attached, because push runs its redo at
    // once.
    m_undoStack.push(paste);
    qDeleteAll(datas);
}

void WysiwygScene::insertComponents(const QString &text, const QMimeData *mime, const QString &key,
                                    const QString &pathResources, const QString &keyPage)
{
    insertComponents(text, readClipboard(mime, key, pathResources, keyPage));
}

// Puts clones of the components' data on the clipboard, together with the place they come from. An
// empty list returns false and leaves the clipboard as it was.
bool WysiwygScene::copyToClipboard(const QList<WysiwygComponent *> &components, const QString &key,
                                   const QString &pathResources, const QString &keyPage)
{
    // The reset stands before the empty check, so it takes place even when nothing is copied.
    WysiwygClipboardData::resetPasteOffset();
    if (components.isEmpty())
        return false;
    WysiwygClipboardData dump;
    dump.context().set(key, pathResources, keyPage);
    for (WysiwygComponent *component : components) {
        if (const WysiwygDataGeneric *data = component->getData())
            dump.components().append(data->clone());
    }
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(dump.toMimeData(), QClipboard::Clipboard);
    return true;
}

// Turns clipboard content into new data objects that belong to the caller; insertComponents
// deletes them after use. The three strings tell takeForPaste where the paste goes. Null mime data
// gives an empty list.
QList<WysiwygDataGeneric *> WysiwygScene::readClipboard(const QMimeData *mime, const QString &key,
                                                        const QString &pathResources,
                                                        const QString &keyPage)
{
    if (!mime)
        return {};
    WysiwygClipboardData dump;
    dump.read(mime);
    return dump.takeForPaste(WysiwygClipboardItem(key, pathResources, keyPage));
}

// There is a sending action while a slot runs because of one. A direct call gives an empty text,
// and a paste of three components is then labelled just "(3)".
QString WysiwygScene::senderActionText() const
{
    const auto *action = qobject_cast<const QAction *>(sender());
    return action ? action->text() : QString();
}

// The canvas outside a site tags its copies with an empty place, so that any paste counts as
// one into another site.
void WysiwygScene::action_copySelection()
{
    copyToClipboard(selectedComponents(), QString(), QString(), QString());
}

void WysiwygScene::action_pasteSelection()
{
    insertComponents(senderActionText(), QGuiApplication::clipboard()->mimeData(), QString(),
                     QString(), QString());
}

void WysiwygScene::action_duplicate()
{
    // The copies travel through the system clipboard and replace what it held. The direct call
    // leaves sender() unchanged, so the step below still carries the text of the action that
    // triggered this slot.
    action_copySelection();
    insertComponents(senderActionText(), QGuiApplication::clipboard()->mimeData(), QString(),
                     QString(), QString());
}

// ---------------------------------------------------------------------------------------------
// Removing

void WysiwygScene::removeComponents(const QStringList &ids)
{
    // Deselecting and removing each item would report a selection change while the command is
    // still at work. Holding these back gives a single change after all components are gone.
    m_selectionSuspended = true;
    m_undoStack.push(new WysiwygRemoveComponentsCommand(this, ids));
    m_selectionSuspended = false;
    // The inspector must stop showing the removed components.
    selectionChange(true);
    emit sceneModified();
    emit requireLayerWidgetUpdate();
}

void WysiwygScene::action_removeSelectedComponents()
{
    QStringList ids;
    // This list widens a selected layer member to its whole layer, so more may be removed than the
    // items marked in the scene.
    const QList<WysiwygComponent *> selection = selectedComponents();
    for (WysiwygComponent *item : selection)
        ids.append(item->getComponentId());
    if (!ids.isEmpty())
        removeComponents(ids);
}

// Takes a component and its decorations out of the scene and out of the id map without deleting
// them. removeItem hands ownership to the caller, so m_removedItems keeps the item until
// deleteRemovedItems runs. Null is ignored, which lets a command pass the result of a lookup
// unchecked.
void WysiwygScene::removeComponentItem(WysiwygComponent *item)
{
    if (!item)
        return;
    item->hideGrips();
    item->setSelected(false);
    removeItem(item);
    // The decorations are items of their own, so removing the component does not take them along.
    // One may be outside the scene already, and removeItem would warn about it.
    const QList<QGraphicsItem *> decorations = item->gripsAndButtons();
    for (QGraphicsItem *decoration : decorations) {
        if (decoration->scene() == this)
            removeItem(decoration);
    }
    const QString id = item->getComponentId();
    // If another component has since been registered under this id, its entry has to stay.
    if (m_components.value(id) == item)
        m_components.remove(id);
    m_removedItems.append(item);
}

void WysiwygScene::deleteRemovedItems()
{
    // The list is emptied before the first delete, so a nested call finds nothing to delete twice.
    const QList<WysiwygComponent *> items = std::exchange(m_removedItems, {});
    for (WysiwygComponent *item : items) {
        // The decorations go first, as they can be reached only through the component.
        qDeleteAll(item->gripsAndButtons());
        delete item;
    }
}

// ---------------------------------------------------------------------------------------------
// Pushing changes

void WysiwygScene::pushPropertyChange(const QList<WysiwygComponent *> &items,
                                      const QStringList &newDumps, bool select, bool mergeable)
{
    // The command reads the old state from the components' data when it is constructed, so a
    // caller must not have written the new values there yet.
    QStringList ids;
    for (WysiwygComponent *item : items)
        ids.append(item->getComponentId());
    auto *command = new WysiwygPropertyChangeCommand(this, ids, newDumps);
    // Both settings have to be made before the push, which runs redo and then tries to merge the
    // step into the previous one.
    command->setSelectOnApply(select);
    command->setMergeable(mergeable);
    m_undoStack.push(command);
    emit sceneModified();
}

// Pushes one step that gives each item the geometry at the same index. Empty lists, or lists of
// different length, are ignored, so callers need not check whether anything is left to change.
void WysiwygScene::pushGeometryChange(const QList<WysiwygComponent *> &items, const QString &kind,
                                      const QList<WysiwygComponentGeometricData> &newGeometries,
                                      bool refreshItems)
{
    if (items.isEmpty() || items.size() != newGeometries.size())
        return;
    // A single component whose data already has this geometry makes no undo step. The comparison
    // uses the data rather than the item, because a drag changes the item's geometry before the
    // step is pushed.
    if (items.size() == 1) {
        const WysiwygDataGeneric *data = items.first()->getData();
        if (data && data->geometry() == newGeometries.first())
            return;
    }
    QStringList ids;
    for (WysiwygComponent *item : items)
        ids.append(item->getComponentId());
    m_undoStack.push(new WysiwygGeometryChangeCommand(this, ids, kind, newGeometries));
    emitSingleSelectionGeometry(items.first());
    if (refreshItems) {
        for (int i = 0; i < items.size(); ++i) {
            WysiwygComponent *item = items.at(i);
            item->updateGrips();
            if (newGeometries.at(i).size() != item->geometry().size() && item->module())
                item->module()->updateLiveStyle();
        }
    }
    emit sceneModified();
}

void WysiwygScene::pushResize(WysiwygComponent *item,
                              const WysiwygComponentGeometricData &newGeometry, bool refreshItems)
{
    pushGeometryChange({item}, QStringLiteral("resize"), {newGeometry}, refreshItems);
}

void WysiwygScene::pushMove(const QList<WysiwygComponent *> &items,
                            const QList<WysiwygComponentGeometricData> &newGeometries,
                            bool refreshItems)
{
    pushGeometryChange(items, QStringLiteral("move"), newGeometries, refreshItems);
}

// A width or height of 0 or less keeps the present one, so one side can be changed alone, and
// neither goes below the minimum. For a component of 200 x 100 with a minimum of 20 x 20, the
// arguments 0 and 5 give 200 x 20.
void WysiwygScene::resizeComponent(WysiwygComponent *item, int width, int height)
{
    WysiwygComponentGeometricData geo = item->geometry();
    if (width <= 0)
        width = geo.size().width();
    if (height <= 0)
        height = geo.size().height();
    geo.setSize(QSize(qMax(width, item->minimumSize().width()),
                      qMax(height, item->minimumSize().height())));
    pushResize(item, geo, true);
    // The selection rectangle and the grips follow the new size, while the inspector flag stays
    // off.
    selectionChange(false);
}

// Moves the whole selection so that its bounding box starts at topLeft, kept within the work area.
// A negative coordinate means that this axis keeps its place. With an area from x = 10 to 790 and
// a box 100 wide at x = 50, a wanted x of 750 is limited to 690, an offset of 640.
void WysiwygScene::moveSelectionTo(QPointF topLeft)
{
    resetInsertPosition();
    const QRectF area = visibleWorkArea();
    const QRectF selection = selectionBoundingRect();

    double x = topLeft.x() < 0 ? selection.x() : topLeft.x();
    x = qMax(x, area.x());
    x = qMin(x, area.x() + area.width() - selection.width());
    double y = topLeft.y() < 0 ? selection.y() : topLeft.y();
    y = qMax(y, area.y());
    y = qMin(y, area.y() + area.height() - selection.height());

    const QPointF offset(x - selection.x(), y - selection.y());
    // A move that ends where it began makes no undo step.
    if (offset.isNull())
        return;

    const QList<WysiwygComponent *> items = selectedComponents();
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *item : items) {
        WysiwygComponentGeometricData geo = item->geometry();
        // Every item gets the same offset, which keeps the arrangement; rounding to whole
        // positions happens for each item separately.
        geo.setPos(roundedPoint(item->pos() + offset));
        geometries.append(geo);
    }
    pushMove(items, geometries, true);
    selectionChange(false);
}

void WysiwygScene::moveSelectionBy(QPointF offset)
{
    moveSelectionTo(selectionBoundingRect().topLeft() + offset);
}

// ---------------------------------------------------------------------------------------------
// Applying a stored state by id

WysiwygComponent *WysiwygScene::componentById(const QString &id) const
{
    // An unknown id gives null, and value adds no entry to the map.
    return m_components.value(id);
}

// Like the two methods after it, this returns the component it changed, or null when the id is not
// present, so that a command can collect the components to select.
WysiwygComponent *WysiwygScene::setComponentDump(const QString &id, const QString &dump)
{
    WysiwygComponent *item = componentById(id);
    if (item)
        item->restoreFromDump(dump);
    return item;
}

WysiwygComponent *WysiwygScene::setComponentGeometry(const QString &id,
                                                     const WysiwygComponentGeometricData &geo)
{
    WysiwygComponent *item = componentById(id);
    if (item)
        item->setGeometry(geo);
    return item;
}

WysiwygComponent *WysiwygScene::setComponentZ(const QString &id, int z)
{
    WysiwygComponent *item = componentById(id);
    if (item) {
        item->geometry().setZ(z);
        item->updateZValue();
    }
    return item;
}

// ---------------------------------------------------------------------------------------------
// Queries and small operations

QList<WysiwygComponent *> WysiwygScene::allComponents() const
{
    QList<WysiwygComponent *> components;
    // items() lists from the topmost item downwards, and the result keeps that order. Grips and
    // other kinds of item drop out in the cast, and removed components are absent because they
    // have left the scene.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item))
            components.append(component);
    }
    return components;
}

// The scene rectangle less 10 on the left, right and bottom, with nothing taken off at the top. A
// scene of 800 x 600 at the origin gives x from 10 to 790 and y from 0 to 590.
QRectF WysiwygScene::visibleWorkArea() const
{
    const QRectF r = sceneRect();
    return QRectF(r.x() + 10, r.y(), r.width() - 20, r.height() - 10);
}

// Counts up in hexadecimal from 0 and returns the first id not in the map, so gaps are filled:
// with Button0 and Button2 present the result is Button1, and after Button9 comes Buttona.
QString WysiwygScene::uniqueComponentId(const QString &prefix) const
{
    for (qulonglong n = 0;; ++n) {
        const QString candidate = prefix + QString::number(n, 16);
        if (!m_components.contains(candidate))
            return candidate;
    }
}

QList<WysiwygComponent *> WysiwygScene::componentsOfLayer(int layerId) const
{
    return componentsOfLayers({layerId});
}

QList<WysiwygComponent *> WysiwygScene::componentsOfLayers(const QSet<int> &layerIds) const
{
    QList<WysiwygComponent *> result;
    const QList<WysiwygComponent *> components = allComponents();
    for (WysiwygComponent *component : components) {
        if (!component->isTemplateElement() && layerIds.contains(component->getLayerId()))
            result.append(component);
    }
    return result;
}

// Gives -1 when no active unselected component exists. That lies below any z of 0 or more, so
// bringing to the front then finds nothing to pass.
int WysiwygScene::highestUnselectedZ(const QList<QGraphicsItem *> &items)
{
    int highest = -1;
    for (QGraphicsItem *item : items) {
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (component && component->isActive() && !component->isSelected())
            highest = qMax(highest, component->geometry().z());
    }
    return highest;
}

// Gives 999999999 when no active unselected component exists, which makes sending to the back stop
// at its comparison with the selection.
int WysiwygScene::lowestUnselectedZ(const QList<QGraphicsItem *> &items)
{
    int lowest = 999999999;
    for (QGraphicsItem *item : items) {
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (component && component->isActive() && !component->isSelected())
            lowest = qMin(lowest, component->geometry().z());
    }
    return lowest;
}

// With renumber set, the page components get evenly spaced values from 0 in their present order,
// without an undo step. Otherwise the existing values are just applied to the items again.
// Template elements are left alone in both cases.
void WysiwygScene::renumberZValues(bool renumber)
{
    QList<WysiwygComponent *> components;
    const QList<WysiwygComponent *> all = allComponents();
    for (WysiwygComponent *component : all) {
        if (!component->isTemplateElement())
            components.append(component);
    }
    if (renumber) {
        std::sort(components.begin(), components.end(), lessByZ);
        int z = 0;
        for (WysiwygComponent *component : std::as_const(components)) {
            // Item and data each hold a geometry of their own. Writing both prevents a later
            // comparison, such as the one at mouse release, from taking the new z for a change by
            // the user.
            component->geometry().setZ(z);
            if (WysiwygDataGeneric *data = component->getData())
                data->geometry().setZ(z);
            z += zStep;
        }
    }
    for (WysiwygComponent *component : std::as_const(components))
        component->updateZValue();
}

// A key that names no action finds null and is ignored; setActionEnabled does the same.
void WysiwygScene::addActionToWidget(QWidget *widget, const QString &key)
{
    if (QAction *action = m_editActions.value(key))
        widget->addAction(action);
}

void WysiwygScene::setActionEnabled(const QString &key, bool enabled)
{
    if (QAction *action = m_editActions.value(key))
        action->setEnabled(enabled);
}

void WysiwygScene::showToolTip(const QString &text)
{
    QToolTip::showText(QCursor::pos(), text);
}

void WysiwygScene::clearAll()
{
    // Selection and focus are dropped while the items still exist. clear() then deletes what is in
    // the scene, and the items taken out earlier need the separate call because the scene no
    // longer owns them.
    clearSelection();
    setFocusItem(nullptr);
    clear();
    deleteRemovedItems();
    // Every id and every command names items that no longer exist.
    m_components.clear();
    m_undoStack.clear();
}

// Leads from the item that holds the mouse to the one being dragged: a grip gives its component, a
// child its direct parent, anything else itself. The result need not be a component, so callers
// cast it, and it is null while nothing holds the mouse.
QGraphicsItem *WysiwygScene::grabbedComponent() const
{
    QGraphicsItem *grabber = mouseGrabberItem();
    // Grips are items of the scene of their own, beside their component.
    if (auto *grip = qgraphicsitem_cast<WysiwygComponentGrip *>(grabber))
        return grip->component();
    if (grabber && grabber->parentItem())
        return grabber->parentItem();
    return grabber;
}

void WysiwygScene::emitSingleSelectionGeometry(WysiwygComponent *item)
{
    if (item && item->isActive())
        emit geometryOfSingleSelectionChanged(item->geometry());
}

void WysiwygScene::enableGridAttraction(bool b, int grid_step, int sensibility)
{
    m_gridEnabled = b;
    // A step or distance of 0 or less would never end the grid drawing and would divide by
    // zero in snapping: the stored values stay.
    if (grid_step > 0)
        m_gridStep = grid_step;
    if (sensibility > 0)
        m_gridSensibility = sensibility;
    // Setting the brush again, though unchanged, makes the views redraw the background, so the
    // grid appears or disappears at once.
    setBackgroundBrush(backgroundBrush());
}

void WysiwygScene::enableAttractionInterComponents(bool b)
{
    m_attractionInterComponents = b;
}

// ---------------------------------------------------------------------------------------------
// Undo and redo

void WysiwygScene::undo()
{
    // A focus widget that handles the key itself, such as a text field with its own undo, keeps
    // it, and the scene's stack is not touched.
    if (QvEventFilter::instance()->focusWidgetHandles(
            QEvent::ShortcutOverride, QVariant::fromValue(QKeySequence(QKeySequence::Undo))))
        return;
    if (!m_undoStack.canUndo())
        return;
    // The old selection is dropped first, since a step may remove its components; commands can
    // then select the ones they restored or changed.
    clearSelection();
    m_undoStack.undo();
    emit sceneModified();
}

void WysiwygScene::redo()
{
    if (QvEventFilter::instance()->focusWidgetHandles(
            QEvent::ShortcutOverride, QVariant::fromValue(QKeySequence(QKeySequence::Redo))))
        return;
    if (!m_undoStack.canRedo())
        return;
    clearSelection();
    m_undoStack.redo();
    emit sceneModified();
}

// Joins the translated word with the step's text up to its '@'. The argument is ignored and the
// stack asked instead, so retranslateActions can call this without one. The enabled state is
// refreshed along with the label.
void WysiwygScene::refreshUndoActionMenuText(const QString &)
{
    if (m_undoAction)
        m_undoAction->setText(LanguageManager::translate("QUndoStack", "Undo") + QLatin1Char(' ')
                              + cutAtSign(m_undoStack.undoText()));
    refreshUndoActionMenu();
}

void WysiwygScene::refreshRedoActionMenuText(const QString &)
{
    if (m_redoAction)
        m_redoAction->setText(LanguageManager::translate("QUndoStack", "Redo") + QLatin1Char(' ')
                              + cutAtSign(m_undoStack.redoText()));
    refreshUndoActionMenu();
}

void WysiwygScene::refreshUndoActionMenu()
{
    if (m_undoAction)
        m_undoAction->setEnabled(m_undoStack.canUndo());
    if (m_redoAction)
        m_redoAction->setEnabled(m_undoStack.canRedo());
}

void WysiwygScene::indexUndoChanged(const QModelIndex &)
{}

void WysiwygScene::showInspector()
{
    emit inspector_required();
}

// Called by the timer that mouse moves start. While an active component or one of its grips holds
// the mouse, the views scroll until a small rectangle at the pointer is visible; without a grabbed
// component nothing happens.
void WysiwygScene::ensureCurrentItemVisible()
{
    WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(grabbedComponent());
    if (!component || !component->isActive())
        return;
    // The last mouse position is relative to the grabbed item, which may be a grip.
    const QPointF position = component->mapFromItem(mouseGrabberItem(), m_lastMousePosition);
    component->ensureVisible(QRectF(roundedPoint(position), QSizeF(10, 10)), 3, 3);
    update();
}

bool WysiwygScene::lessByZ(const WysiwygComponent *a, const WysiwygComponent *b)
{
    return a->geometry().z() < b->geometry().z();
}

bool WysiwygScene::greaterByZ(const WysiwygComponent *a, const WysiwygComponent *b)
{
    return a->geometry().z() > b->geometry().z();
}

// Compares z first, then y, then x. Two lists of the same components therefore come out in the
// same order, whatever order they started in, unless components share both z and position.
bool WysiwygScene::lessByStackingAndPosition(const WysiwygComponent *a, const WysiwygComponent *b)
{
    const WysiwygComponentGeometricData &ga = a->geometry();
    const WysiwygComponentGeometricData &gb = b->geometry();
    if (ga.z() != gb.z())
        return ga.z() < gb.z();
    if (ga.pos().y() != gb.pos().y())
        return ga.pos().y() < gb.pos().y();
    return ga.pos().x() < gb.pos().x();
}

void WysiwygScene::retranslateActions()
{
    refreshUndoActionMenuText();
    refreshRedoActionMenuText();
}

void WysiwygScene::updateActionStates()
{}

void WysiwygScene::prepareNewData(WysiwygDataGeneric *)
{}

void WysiwygScene::dropMimeData(QGraphicsSceneDragDropEvent *)
{}

void WysiwygScene::drawPageBackground(QPainter *, const QRectF &, bool)
{}

void WysiwygScene::drawPageForeground(QPainter *, const QRectF &, bool)
{}

// ---------------------------------------------------------------------------------------------
// Selection

QList<WysiwygComponent *> WysiwygScene::selectedComponents() const
{
    // A selected component in a layer stands for its whole layer and the layers associated
    // with it; without the page's layer list, while a layer is isolated or a layer change is in
    // progress the selection is the selected active components.
    QList<WysiwygComponent *> result;
    const QList<QGraphicsItem *> selected = selectedItems();
    const ListLayerWidget *list = m_layerFactory ? m_layerFactory->layerList() : nullptr;
    if (list && m_isolatedLayerId == -1 && !m_layerChangeInProgress) {
        QSet<int> layers;
        QSet<int> associations;
        for (QGraphicsItem *item : selected) {
            WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
            if (!component || !component->isActive())
                continue;
            const int layer = component->getLayerId();
            const ListLayerWidgetItem *row = layer != -1 ? list->findItem(layer) : nullptr;
            if (layer == -1) {
                // A layer id of -1 means no layer, so the component stands for itself. A component
                // whose layer has no row in the list adds nothing in this loop.
                if (!result.contains(component))
                    result.append(component);
            } else if (row && row->hasEffectiveAssociation()) {
                // Only the association is noted here; the layers belonging to it are resolved in
                // one go after the loop.
                associations.insert(row->effectiveAssociation());
            } else if (row) {
                layers.insert(layer);
            }
        }
        const QList<int> associated = list->associatedLayerIds(associations);
        layers.unite(QSet<int>(associated.begin(), associated.end()));
        const QList<WysiwygComponent *> members = componentsOfLayers(layers);
        for (WysiwygComponent *member : members) {
            if (!result.contains(member))
                result.append(member);
        }
        // When the layers gave no component, for instance because none of them has a row in the
        // list, the plain selection below is used instead.
        if (!result.isEmpty())
            return result;
    }
    for (QGraphicsItem *item : selected) {
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (component && component->isActive())
            result.append(component);
    }
    return result;
}

QRectF WysiwygScene::selectionBoundingRect() const
{
    QRectF bounds;
    const QList<WysiwygComponent *> selection = selectedComponents();
    for (WysiwygComponent *component : selection) {
        if (!component->isActive())
            continue;
        // The shape is mapped into the scene before its box is taken, so a turned component counts
        // with the upright box around its turned outline.
        const QRectF r = component->mapToScene(component->shapeBoundingRect()).boundingRect();
        bounds = bounds.isNull() ? r : bounds.united(r);
    }
    return bounds.normalized();
}

// Brings everything that depends on the selection up to date: rectangle, offsets, stacking, grips,
// inspector and keyboard focus. While suspended it returns at once and nothing is made up later,
// so code that suspends it has to call it afterwards.
void WysiwygScene::selectionChange(bool send_signal_to_inspector)
{
    if (m_selectionSuspended)
        return;
    m_selectionRect = selectionBoundingRect();
    const QList<WysiwygComponent *> selection = selectedComponents();
    updateActionStates();
    for (WysiwygComponent *component : selection) {
        const QRectF r = component->mapToScene(component->shapeBoundingRect()).boundingRect();
        // Stores where the component sits within the selection's box: a box at (100, 50) and a
        // component at (130, 90) give (30, 40).
        component->setSelectionOffset(r.topLeft() - m_selectionRect.topLeft());
    }
    renumberZValues(false);
    // Editing in place and grips belong to a component selected alone. With several selected,
    // editing ends before the grips are hidden and the components refreshed.
    if (selection.size() > 1) {
        for (WysiwygComponent *component : selection)
            component->setInPlaceEditing(false);
    }
    for (WysiwygComponent *component : selection) {
        if (selection.size() > 1)
            component->hideGrips();
        else
            component->updateGrips();
        component->refresh();
    }
    emit selectionChanged(selection, send_signal_to_inspector);
    if (selection.size() == 1)
        emitSingleSelectionGeometry(selection.first());
    // An inspector closed by the user is not brought back by a mere change of the selection.
    if (m_view && m_view->inspector() && !m_view->inspector()->isClosedByUser())
        emit inspector_required();
    // The view takes the keyboard focus so that shortcuts and keys reach the scene, except when
    // the one selected component is being edited in place and would lose its input.
    if (m_view && !(selection.size() == 1 && selection.first()->isInPlaceEditing()))
        m_view->setFocus(Qt::OtherFocusReason);

    // Items taken out of the scene may still be shown until this change reached the inspector.
    if (!m_removedItems.isEmpty())
        QMetaObject::invokeMethod(this, &WysiwygScene::deleteRemovedItems, Qt::QueuedConnection);
}

void WysiwygScene::selectComponents(const QList<WysiwygComponent *> &components)
{
    // Both lists are sorted copies, so the comparison below does not depend on the order in which
    // the components were given.
    QList<WysiwygComponent *> current = selectedComponents();
    QList<WysiwygComponent *> wanted = components;
    std::sort(current.begin(), current.end(), lessByStackingAndPosition);
    std::sort(wanted.begin(), wanted.end(), lessByStackingAndPosition);

    const bool same = current == wanted;
    // During a resize or a turn the user is holding a grip, so the grips must not be hidden and
    // shown again.
    if (same && wanted.size() == 1
        && (wanted.first()->isResizing() || wanted.first()->isRotating()))
        return;
    const QList<WysiwygComponent *> all = allComponents();
    for (WysiwygComponent *component : all)
        component->hideGrips();
    if (same) {
        if (wanted.size() == 1)
            wanted.first()->updateGrips();
        return;
    }

    // Each deselection and selection would otherwise trigger a full update. The switch counts as
    // one change, reported by the call at the end.
    m_selectionSuspended = true;
    clearSelection();
    for (WysiwygComponent *component : std::as_const(wanted)) {
        if (component->isActive())
            component->setSelected(true);
    }
    m_selectionSuspended = false;
    if (!wanted.isEmpty() && m_view) {
        m_view->ensureVisible(wanted.first(), 50, 50);
        m_view->viewport()->update();
    }
    // The grips of all components were hidden above, and a single selected one gets them back.
    if (wanted.size() == 1)
        wanted.first()->updateGrips();
    selectionChange(true);
}

void WysiwygScene::action_selectAllComponents()
{
    // Suspending makes the selection of 50 components lead to one update instead of up to 50.
    m_selectionSuspended = true;
    const QList<WysiwygComponent *> all = allComponents();
    for (WysiwygComponent *component : all) {
        if (component->isActive() && !component->isSelected())
            component->setSelected(true);
    }
    m_selectionSuspended = false;
    selectionChange(true);
}

void WysiwygScene::action_unselectAllComponents()
{
    clearSelection();
}

void WysiwygScene::endInPlaceEditing()
{
    const QList<WysiwygComponent *> selection = selectedComponents();
    for (WysiwygComponent *component : selection) {
        // Ending the editing is asked of the components that are really in it; the selection
        // itself stays as it is.
        if (component->isInPlaceEditing())
            component->setInPlaceEditing(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Actions

QIcon WysiwygScene::editActionIcon(const QString &name)
{
    return QIcon(QStringLiteral(":/edit_actions/%1.png").arg(name));
}

// The key serves twice: it names the icon file, "cut" leading to :/edit_actions/cut.png, and it is
// the name under which addActionToWidget and setActionEnabled find the action.
QAction *WysiwygScene::createEditAction(const QString &key, const QString &text,
                                        const QList<QKeySequence> &shortcuts,
                                        void (WysiwygScene::*slot)(), QObject *parent)
{
    auto *action = new QAction(editActionIcon(key), text, parent);
    action->setShortcuts(shortcuts);
    connect(action, &QAction::triggered, this, slot);
    m_editActions.insert(key, action);
    return action;
}

void WysiwygScene::createEditActions()
{
    // Earlier actions have to go before new ones with the same shortcuts appear, since Qt triggers
    // neither of two active actions that share a shortcut.
    for (const QPointer<QAction> &action : std::as_const(m_editActions))
        delete action.data();
    m_editActions.clear();

    using Keys = QKeySequence;
    createEditAction(QStringLiteral("cut"), LanguageManager::translate("QLineEdit", "Cu&t"),
                     Keys::keyBindings(Keys::Cut), &WysiwygScene::action_cutSelection, this);
    createEditAction(QStringLiteral("copy"), LanguageManager::translate("QLineEdit", "&Copy"),
                     Keys::keyBindings(Keys::Copy), &WysiwygScene::action_global_Copy, this);
    createEditAction(QStringLiteral("paste"), LanguageManager::translate("QLineEdit", "&Paste"),
                     Keys::keyBindings(Keys::Paste), &WysiwygScene::action_global_Paste, this);
    m_undoAction = createEditAction(QStringLiteral("undo"), QStringLiteral("Undo"),
                                    Keys::keyBindings(Keys::Undo), &WysiwygScene::undo, this);
    m_redoAction = createEditAction(QStringLiteral("redo"), QStringLiteral("Redo"),
                                    Keys::keyBindings(Keys::Redo), &WysiwygScene::redo, this);
    createEditAction(QStringLiteral("select_all"), tr("Select All"),
                     Keys::keyBindings(Keys::SelectAll), &WysiwygScene::action_global_selectAll,
                     m_view);
    createEditAction(QStringLiteral("unselect"), tr("Unselect"),
                     {Keys(QStringLiteral("SHIFT+CTRL+A"))},
                     &WysiwygScene::action_global_unselectAll, this);
    createEditAction(QStringLiteral("delete"), LanguageManager::translate("QLineEdit", "Delete"),
                     {Keys(Keys::Delete)}, &WysiwygScene::action_global_Delete, this);
    createEditAction(QStringLiteral("duplicate"), tr("Duplicate"), {Keys(QStringLiteral("CTRL+D"))},
                     &WysiwygScene::action_duplicate, this);
    // A new action starts enabled, so undo and redo are matched to the state of the stack right
    // away.
    refreshUndoActionMenu();
}

QActionGroup *WysiwygScene::rotationGroup() const
{
    return m_rotationGroup;
}

QActionGroup *WysiwygScene::stackingGroup() const
{
    return m_stackingGroup;
}

QActionGroup *WysiwygScene::alignmentGroup() const
{
    return m_alignmentGroup;
}

QAction *WysiwygScene::createArrangementAction(QActionGroup *group, const QString &icon,
                                               const QString &text, const QString &keys,
                                               void (WysiwygScene::*slot)())
{
    auto *action = new QAction(editActionIcon(icon), text, group);
    action->setShortcut(QKeySequence(keys));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Creates the three groups on the first call and reuses them later, so each menu filled here
// shares the same actions and shortcuts instead of adding duplicates.
void WysiwygScene::addArrangementActions(QMenu *menu)
{
    if (!m_rotationGroup) {
        m_rotationGroup = new QActionGroup(this);
        m_rotationGroup->setExclusive(false);
        createArrangementAction(m_rotationGroup, QStringLiteral("rotate_clockwise"),
                                tr("Rotate clockwise"), QStringLiteral("CTRL+R"),
                                &WysiwygScene::action_rotateClockwise);
        createArrangementAction(m_rotationGroup, QStringLiteral("rotate_anticlockwise"),
                                tr("RotateAnticlockwise"), QStringLiteral("ALT+CTRL+R"),
                                &WysiwygScene::action_rotateAnticlockwise);
    }
    if (!m_stackingGroup) {
        m_stackingGroup = new QActionGroup(this);
        m_stackingGroup->setExclusive(false);
        createArrangementAction(m_stackingGroup, QStringLiteral("to_back"),
                                tr("Set to Back Zindex"), QStringLiteral("SHIFT+CTRL+B"),
                                &WysiwygScene::action_toBackZindex);
        createArrangementAction(m_stackingGroup, QStringLiteral("to_front"),
                                tr("Set toFront Zindex"), QStringLiteral("SHIFT+CTRL+F"),
                                &WysiwygScene::action_toFrontZindex);
        createArrangementAction(m_stackingGroup, QStringLiteral("backward"), tr("backwardZindex"),
                                QStringLiteral("ALT+SHIFT+CTRL+B"),
                                &WysiwygScene::action_backwardZindex);
        createArrangementAction(m_stackingGroup, QStringLiteral("forward"), tr("forward Zindex"),
                                QStringLiteral("ALT+SHIFT+CTRL+F"),
                                &WysiwygScene::action_forwardZindex);
    }
    if (!m_alignmentGroup) {
        m_alignmentGroup = new QActionGroup(this);
        m_alignmentGroup->setExclusive(false);
        m_alignmentMenu = new QMenu(tr("Align objects"), m_view);
        m_alignmentMenu->setIcon(editActionIcon(QStringLiteral("align")));
        auto addAlignment = [this](const QString &icon, const QString &text, const QString &keys,
                                   void (WysiwygScene::*slot)()) {
            QAction *action = m_alignmentMenu->addAction(editActionIcon(icon), text);
            action->setShortcut(QKeySequence(keys));
            connect(action, &QAction::triggered, this, slot);
        };
        addAlignment(QStringLiteral("align_left"), tr("Align left"), QStringLiteral("META+ALT+L"),
                     &WysiwygScene::action_alignLeft);
        addAlignment(QStringLiteral("align_center"), tr("Align center"),
                     QStringLiteral("META+ALT+C"), &WysiwygScene::action_alignCenter);
        addAlignment(QStringLiteral("align_right"), tr("Align right"), QStringLiteral("META+ALT+R"),
                     &WysiwygScene::action_alignRight);
        m_alignmentMenu->addSeparator();
        addAlignment(QStringLiteral("align_top"), tr("Align top"), QStringLiteral("META+ALT+T"),
                     &WysiwygScene::action_alignTop);
        addAlignment(QStringLiteral("align_middle"), tr("Align middle"),
                     QStringLiteral("META+ALT+M"), &WysiwygScene::action_alignMiddle);
        addAlignment(QStringLiteral("align_bottom"), tr("Align bottom"),
                     QStringLiteral("META+ALT+B"), &WysiwygScene::action_alignBottom);
        // The group gets the submenu's own action and not the six alignments, so a menu filled
        // from the group shows one entry that opens the submenu.
        m_alignmentGroup->addAction(m_alignmentMenu->menuAction());
    }
    // addActions does not make the menu the owner. The actions stay with their group or submenu
    // and outlast a temporary menu such as the one in contextMenuEvent.
    menu->addActions(m_rotationGroup->actions());
    menu->addSeparator();
    menu->addActions(m_stackingGroup->actions());
    menu->addSeparator();
    menu->addActions(m_alignmentGroup->actions());
    updateActionStates();
}

void WysiwygScene::rebuildArrangementActions(QMenu *menu)
{
    // Deleting a group also deletes the actions that are its children, and a deleted action leaves
    // every menu by itself. The loop below clears away what remains, such as the separators,
    // before the menu is filled anew.
    delete m_rotationGroup;
    delete m_stackingGroup;
    delete m_alignmentGroup;
    delete m_alignmentMenu;
    const QList<QAction *> remaining = menu->actions();
    for (QAction *action : remaining) {
        menu->removeAction(action);
        delete action;
    }
    addArrangementActions(menu);
}

bool WysiwygScene::offerShortcutToEditors(const QKeySequence &keys)
{
    // The first active component that is edited in place and has the focus decides alone: its
    // answer is returned even when it is false, and the sheet is then not asked.
    const QList<WysiwygComponent *> components = allComponents();
    for (WysiwygComponent *component : components) {
        if (component->isActive() && component->isInPlaceEditing() && component->hasFocus())
            return component->module()->handleShortcut(keys);
    }
    // The inspector's current sheet is asked next.
    WysiwygInspectorSheet *sheet = m_view ? m_view->currentSheet() : nullptr;
    return sheet && sheet->handleKeySequence(keys);
}

// True means an editor has used the key and the scene's own action must not run. The focus widget
// is asked last, and only if neither a component nor the sheet took the key.
bool WysiwygScene::editorsTake(const QKeySequence &keys)
{
    return offerShortcutToEditors(keys)
           || QvEventFilter::instance()->focusWidgetHandles(QEvent::ShortcutOverride,
                                                            QVariant::fromValue(keys));
}

// This and the other global actions give editors the first claim on a key: Select All pressed in a
// text field should select its text and not the components.
void WysiwygScene::action_global_selectAll()
{
    if (!editorsTake(QKeySequence(QKeySequence::SelectAll)))
        action_selectAllComponents();
}

void WysiwygScene::action_global_unselectAll()
{
    if (!editorsTake(QKeySequence(QStringLiteral("SHIFT+CTRL+A"))))
        clearSelection();
}

void WysiwygScene::action_global_Copy()
{
    if (!editorsTake(QKeySequence(QKeySequence::Copy)))
        action_copySelection();
}

void WysiwygScene::action_global_Paste()
{
    if (!editorsTake(QKeySequence(QKeySequence::Paste)))
        action_pasteSelection();
}

void WysiwygScene::action_global_Delete()
{
    if (!editorsTake(QKeySequence(QKeySequence::Delete)))
        action_removeSelectedComponents();
}

void WysiwygScene::action_cutSelection()
{
    // The editors are asked once, for Cut. Copying and removing then run directly, because the
    // global versions would offer the editors Copy and Delete as well.
    if (editorsTake(QKeySequence(QKeySequence::Cut)))
        return;
    action_copySelection();
    action_removeSelectedComponents();
}

// ---------------------------------------------------------------------------------------------
// Stacking, rotation and alignment

int WysiwygScene::topZValue() const
{
    // Selected components count too, unlike in highestUnselectedZ, and -1 is returned when there
    // is no active component.
    int top = -1;
    const QList<WysiwygComponent *> components = allComponents();
    for (WysiwygComponent *component : components) {
        if (component->isActive())
            top = qMax(top, component->geometry().z());
    }
    return top;
}

void WysiwygScene::fadeOutInspector()
{
    if (m_view && m_view->inspector())
        m_view->inspector()->fadeOut(false);
}

void WysiwygScene::pushZChange(const QList<WysiwygComponent *> &items,
                               const QList<WysiwygComponentGeometricData> &geometries)
{
    // The inspector is faded out before the change is applied.
    fadeOutInspector();
    pushGeometryChange(items, QStringLiteral("z_index"), geometries, false);
}

// Moves the selected components past the nearest other one and hands the values they free to the
// components they displace. With a delta of 10, A selected at 0, B at 10 and C at 20: B is the
// target, A takes 10, B gets the free 0 and C stays at 20.
void WysiwygScene::moveSelectionZ(int delta)
{
    QMap<int, bool> claimed;
    QList<WysiwygComponent *> moving;
    QList<WysiwygComponent *> standing;
    const QList<WysiwygComponent *> components = allComponents();
    for (WysiwygComponent *component : components) {
        if (!component->isActive())
            continue;
        // Holds each z in use and whether a component has been given it in the new order; at the
        // start all of them are free.
        claimed.insert(component->geometry().z(), false);
        (component->isSelected() ? moving : standing).append(component);
    }
    if (delta == 0 || moving.isEmpty() || standing.isEmpty())
        return;

    std::sort(moving.begin(), moving.end(), lessByZ);
    const bool forward = delta > 0;
    std::sort(standing.begin(), standing.end(), forward ? lessByZ : greaterByZ);
    // The component furthest ahead in the direction of travel leads. The whole selection later
    // shifts by the leader's distance, so the gaps within it stay the same.
    const int reference = forward ? moving.last()->geometry().z() : moving.first()->geometry().z();
    // The others are sorted in the direction of travel, so the first match is the nearest one at
    // least delta away. If there is none, the selection has nothing left to pass and no step is
    // made.
    auto target = std::find_if(standing.cbegin(), standing.cend(), [&](WysiwygComponent *c) {
        return forward ? c->geometry().z() >= reference + delta
                       : c->geometry().z() <= reference + delta;
    });
    if (target == standing.cend())
        return;
    // The shift is the real distance to the target and may exceed delta: with the leader at 10,
    // the target at 40 and a delta of 10, the selection moves by 30.
    const int shift = (*target)->geometry().z() - reference;

    QList<WysiwygComponent *> recorded;
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *component : std::as_const(moving)) {
        WysiwygComponentGeometricData geo = component->geometry();
        geo.setZ(geo.z() + shift);
        claimed.insert(geo.z(), true);
        recorded.append(component);
        geometries.append(geo);
    }
    // The others are now visited from the far end. A component whose value was not taken by the
    // selection keeps it, and it does so before nearer ones look for a free value.
    std::sort(standing.begin(), standing.end(), forward ? greaterByZ : lessByZ);
    for (WysiwygComponent *component : std::as_const(standing)) {
        const int z = component->geometry().z();
        if (!claimed.value(z)) {
            claimed.insert(z, true);
            continue;
        }
        // QMap iterates in ascending key order, so the first entry is the lowest free value and
        // the last the highest.
        QList<int> unclaimed;
        for (auto it = claimed.cbegin(); it != claimed.cend(); ++it) {
            if (!it.value())
                unclaimed.append(it.key());
        }
        // Moving forward the displaced component takes the highest free value, backward the
        // lowest.
        int free = 0;
        if (!unclaimed.isEmpty())
            free = forward ? unclaimed.last() : unclaimed.first();
        claimed.insert(free, true);
        WysiwygComponentGeometricData geo = component->geometry();
        geo.setZ(free);
        recorded.append(component);
        geometries.append(geo);
    }
    pushZChange(recorded, geometries);
}

void WysiwygScene::action_forwardZindex()
{
    moveSelectionZ(zStep);
}

void WysiwygScene::action_backwardZindex()
{
    moveSelectionZ(-zStep);
}

void WysiwygScene::action_toFrontZindex()
{
    QList<WysiwygComponent *> selection = selectedComponents();
    if (selection.isEmpty())
        return;
    // The selection is compared with the unselected components alone; counting its own members
    // would place it above itself each time.
    const int top = highestUnselectedZ(items());
    std::sort(selection.begin(), selection.end(), lessByZ);
    // A selection already in front of every other component stays where it is.
    if (top <= selection.first()->geometry().z())
        return;
    QList<WysiwygComponentGeometricData> geometries;
    // The selection keeps its inner order and is stacked above the highest other component: with a
    // top of 40 and a zStep of 10, three components get 50, 60 and 70.
    int z = top;
    for (WysiwygComponent *component : std::as_const(selection)) {
        WysiwygComponentGeometricData geo = component->geometry();
        z += zStep;
        geo.setZ(z);
        geometries.append(geo);
    }
    pushZChange(selection, geometries);
}

void WysiwygScene::action_toBackZindex()
{
    QList<WysiwygComponent *> selection = selectedComponents();
    if (selection.isEmpty())
        return;
    const QList<QGraphicsItem *> all = items();
    const int bottom = lowestUnselectedZ(all);
    std::sort(selection.begin(), selection.end(), lessByZ);
    const int lowest = selection.first()->geometry().z();
    const int highest = selection.last()->geometry().z();
    // A selection already behind every other component stays where it is.
    if (bottom >= highest)
        return;
    qWarning().noquote()
        << QStringLiteral("maxSelectZ=%1 minSelectZ=%2 z=%3").arg(highest).arg(lowest).arg(bottom);

    QList<WysiwygComponent *> standing;
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (component && component->isActive() && !component->isSelected())
            standing.append(component);
    }
    std::sort(standing.begin(), standing.end(), lessByZ);
    // The selection comes first and everything else behind it in the list, and both parts are
    // renumbered from 0. With a zStep of 10, a selected component at 20 and others at 0 and 10,
    // the new values are 0 for the selected one and 10 and 20 for the others.
    const QList<WysiwygComponent *> renumbered = selection + standing;
    QList<WysiwygComponentGeometricData> geometries;
    int z = 0;
    for (WysiwygComponent *component : renumbered) {
        WysiwygComponentGeometricData geo = component->geometry();
        geo.setZ(z);
        z += zStep;
        geometries.append(geo);
    }
    pushZChange(renumbered, geometries);
}

void WysiwygScene::changeSelectionRotation(int rot_offset)
{
    // An offset of 0 would divide by zero below.
    if (rot_offset == 0)
        return;
    const QList<WysiwygComponent *> selection = selectedComponents();
    QList<WysiwygComponent *> turned;
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *component : selection) {
        // Modules that cannot rotate are skipped, so a mixed selection turns in part. If nothing
        // is left, pushGeometryChange ignores the empty list.
        if (!component->module()->canRotate())
            continue;
        WysiwygComponentGeometricData geo = component->geometry();
        // Steps on to the next multiple of the offset. From 90 an offset of 45 gives (2 + 1) * 45
        // = 135, and an offset of -45 gives (-2 + 1) * -45 = 45.
        geo.rotated((geo.rot() / rot_offset + 1) * rot_offset);
        turned.append(component);
        geometries.append(geo);
    }
    pushGeometryChange(turned, QStringLiteral("rotation"), geometries, true);
    selectionChange(false);
}

void WysiwygScene::action_rotateClockwise()
{
    changeSelectionRotation(45);
}

void WysiwygScene::action_rotateAnticlockwise()
{
    changeSelectionRotation(-45);
}

void WysiwygScene::alignObjects(Qt::AlignmentFlag alignment)
{
    // Any flag other than these six returns before something is changed. That is also why the
    // default case further down can stand for AlignVCenter.
    switch (alignment) {
    case Qt::AlignLeft:
    case Qt::AlignHCenter:
    case Qt::AlignRight:
    case Qt::AlignTop:
    case Qt::AlignVCenter:
    case Qt::AlignBottom:
        break;
    default:
        return;
    }
    const QList<WysiwygComponent *> selection = selectedComponents();
    if (selection.isEmpty())
        return;

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Two or more components are aligned to the box they span together, so the outermost one on
    // the chosen side stays put. A single component has no partner and is measured against the
    // size of the scene.
    if (selection.size() >= 2) {
        bool first = true;
        for (WysiwygComponent *component : selection) {
            const QRectF shape = component->shapeBoundingRect();
            const int x = int(component->pos().x());
            const int y = int(component->pos().y());
            const int r = int(component->pos().x() + shape.width());
            const int b = int(component->pos().y() + shape.height());
            left = first ? x : qMin(left, x);
            top = first ? y : qMin(top, y);
            right = first ? r : qMax(right, r);
            bottom = first ? b : qMax(bottom, b);
            first = false;
        }
    } else {
        right = int(sceneRect().width() - 20);
        bottom = int(sceneRect().height() - 10);
    }
    // The centre is computed with the last pixel counted as inside, and the components below use
    // the same formula, so the two can be subtracted from each other.
    const int centreX = (left + right - 1) / 2;
    const int centreY = (top + bottom - 1) / 2;

    QList<WysiwygComponent *> moved;
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *component : selection) {
        WysiwygComponentGeometricData geo = component->geometry();
        const int w = geo.size().width();
        const int h = geo.size().height();
        const int x1 = geo.pos().x();
        const int y1 = geo.pos().y();
        int x = x1;
        int y = y1;
        switch (alignment) {
        case Qt::AlignLeft:
            x = left;
            break;
        case Qt::AlignRight:
            x = right - w;
            break;
        case Qt::AlignHCenter:
            // Shifts by the distance between the two centres. With a box from 10 to 110 the centre
            // is 119 / 2 = 59; a component at 20 with a width of 40 has 79 / 2 = 39, so x becomes
            // 20 + 59 - 39 = 40.
            x = x1 + centreX - (x1 + x1 + w - 1) / 2;
            break;
        case Qt::AlignTop:
            y = top;
            break;
        case Qt::AlignBottom:
            y = bottom - h;
            break;
        default:
            y = y1 + centreY - (y1 + y1 + h - 1) / 2;
            break;
        }
        // A component already in place is left out of the step, and if that holds for all, no step
        // is made.
        if (QPoint(x, y) == geo.pos())
            continue;
        geo.setPos(QPoint(x, y));
        moved.append(component);
        geometries.append(geo);
    }
    if (moved.isEmpty())
        return;
    fadeOutInspector();
    pushMove(moved, geometries, false);
    // pushMove was told not to refresh the items, so the grips of a single selected component have
    // to follow here; a larger selection shows none.
    if (selection.size() == 1)
        selection.first()->updateGrips();
}

void WysiwygScene::action_alignLeft()
{
    alignObjects(Qt::AlignLeft);
}

void WysiwygScene::action_alignCenter()
{
    alignObjects(Qt::AlignHCenter);
}

void WysiwygScene::action_alignRight()
{
    alignObjects(Qt::AlignRight);
}

void WysiwygScene::action_alignTop()
{
    alignObjects(Qt::AlignTop);
}

void WysiwygScene::action_alignMiddle()
{
    alignObjects(Qt::AlignVCenter);
}

void WysiwygScene::action_alignBottom()
{
    alignObjects(Qt::AlignBottom);
}

// Unites the rectangles of data that need not be on the canvas. Each one keeps its stored position
// as the corner and takes its size from the rectangle around the rotated shape. An empty list
// gives a rectangle of size 0 at the origin.
QRectF WysiwygScene::dataBoundingRect(const QList<WysiwygDataGeneric *> &datas)
{
    QRectF result(0, 0, 0, 0);
    bool first = true;
    for (const WysiwygDataGeneric *data : datas) {
        const WysiwygComponentGeometricData &geo = data->geometry();
        const QSizeF size
            = WysiwygComponent::rotatedBoundingRect(QSizeF(geo.size()), geo.rot()).size();
        const QRectF r(QPointF(geo.pos()), size);
        result = first ? r : result.united(r);
        first = false;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Mouse, keys, drops and drawing

WysiwygComponent *WysiwygScene::componentAt(const QPointF &scenePos, const QWidget *viewport) const
{
    // itemAt needs the transform of the view the event came from to hit items that ignore it; the
    // identity is used when no view matches. The result is null when the topmost item at the
    // position is not a component, such as a grip.
    QTransform transform;
    const QList<QGraphicsView *> all = views();
    for (QGraphicsView *view : all) {
        if (view->viewport() == viewport)
            transform = view->transform();
    }
    return qgraphicsitem_cast<WysiwygComponent *>(itemAt(scenePos, transform));
}

void WysiwygScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    WysiwygComponent *component = componentAt(event->scenePos(), event->widget());
    // When checkLayerState returns true the press goes no further: the base class does not see it,
    // so nothing is selected or grabbed.
    if (component && component->checkLayerState()) {
        event->ignore();
        return;
    }
    QGraphicsScene::mousePressEvent(event);
    // Suspended only after the base class has handled the press, so the selection made by the
    // click is still reported. Changes during the drag are held back until the release.
    m_selectionSuspended = true;
}

void WysiwygScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (qgraphicsitem_cast<WysiwygComponent *>(grabbedComponent()))
        resetInsertPosition();
    QGraphicsScene::mouseMoveEvent(event);
    m_lastMousePosition = event->pos();
    // Every move restarts the 10 ms, so the view scrolls once the moves pause and not in the
    // middle of handling one.
    m_autoScrollTimer.stop();
    m_autoScrollTimer.setSingleShot(true);
    m_autoScrollTimer.start(10);
}

void WysiwygScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_selectionSuspended = false;
    // This has to be asked before the base class runs, because it releases the mouse and there
    // would be no grabbed item left.
    const bool draggedComponent
        = qgraphicsitem_cast<WysiwygComponent *>(grabbedComponent()) != nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
    if (draggedComponent) {
        const QList<WysiwygComponent *> selection = selectedComponents();
        QList<WysiwygComponentGeometricData> geometries;
        // The drag has already changed the items' geometry while their data still holds the old
        // one. One difference is enough to record the whole selection as a single move; a plain
        // click finds none and leaves the undo stack alone.
        bool changed = false;
        for (WysiwygComponent *component : selection) {
            geometries.append(component->geometry());
            const WysiwygDataGeneric *data = component->getData();
            if (data && !(data->geometry() == component->geometry()))
                changed = true;
        }
        if (changed)
            pushMove(selection, geometries, false);
    }
    m_lastMousePosition = event->pos();
    // The first call settles rectangle, offsets and grips with the inspector flag off; the second
    // repeats the work with the flag on, once the final geometry is in place.
    selectionChange(false);
    update();
    selectionChange(true);
    emit selectionHasChanged();
}

void WysiwygScene::keyPressEvent(QKeyEvent *event)
{
    QGraphicsScene::keyPressEvent(event);
    // The grips of rotatable components show the rotation mode while Control alone is held.
    if (m_controlHeld)
        m_controlHeld = false;
    else if (event->modifiers() == Qt::ControlModifier)
        m_controlHeld = true;
    else
        return;
    syncGripRotationModes(selectedComponents());
}

void WysiwygScene::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsScene::keyReleaseEvent(event);
    if (!m_controlHeld)
        return;
    m_controlHeld = false;
    syncGripRotationModes(selectedComponents());
}

void WysiwygScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu menu(event->widget());
    addArrangementActions(&menu);
    menu.exec(event->screenPos());
}

void WysiwygScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // A component that takes the content gets the usual handling. Elsewhere the scene accepts the
    // drag itself, since Qt delivers no drop where the last move was not accepted.
    WysiwygComponent *component = componentAt(event->scenePos(), event->widget());
    if (component && component->isActive() && component->module()->acceptsDrop(event->mimeData()))
        QGraphicsScene::dragMoveEvent(event);
    else
        event->acceptProposedAction();
}

void WysiwygScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // The test matches the one in dragMoveEvent, so a drop goes where the drag was accepted;
    // whatever no component takes is passed to dropMimeData.
    WysiwygComponent *component = componentAt(event->scenePos(), event->widget());
    if (component && component->isActive() && component->module()->acceptsDrop(event->mimeData()))
        QGraphicsScene::dropEvent(event);
    else
        dropMimeData(event);
}

void WysiwygScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    // While a thumbnail layer is set, neither background, grid nor frame is painted.
    if (m_thumbnailLayerId != -1)
        return;
    QGraphicsScene::drawBackground(painter, rect);
    drawPageBackground(painter, rect, true);
    const QRectF work = visibleWorkArea();

    if (m_gridEnabled) {
        painter->setPen(QColor(0, 0, 0, 150));
        // A fine step is doubled until it is at least 10, so the points stay apart: 3 becomes 6,
        // then 12. Since it is only doubled, each point drawn lies on the finer grid, and
        // m_gridStep itself keeps its value.
        int step = m_gridStep;
        while (step <= 9)
            step *= 2;
        const int x0 = int(work.left());
        const int y0 = int(work.top());
        const double xEnd = work.left() + work.width();
        const double yEnd = work.top() + work.height();
        // Only the points inside the exposed rectangle are visited.
        const int iFirst = qMax(0, int(std::ceil((rect.left() - x0) / step)));
        // Rounding up gives the first grid line at or after the exposed edge, and the lower bound
        // of 0 keeps it inside the work area. With y0 = 0, a step of 20 and an exposed top of 75,
        // the index is 4 and the line lies at 80.
        const int jFirst = qMax(0, int(std::ceil((rect.top() - y0) / step)));
        QList<QPointF> points;
        for (int j = jFirst; y0 + j * step < yEnd && y0 + j * step <= rect.bottom(); ++j) {
            for (int i = iFirst; x0 + i * step < xEnd && x0 + i * step <= rect.right(); ++i) {
                const QPointF point(x0 + i * step, y0 + j * step);
                if (rect.contains(point))
                    points.append(point);
            }
        }
        painter->drawPoints(points.constData(), int(points.size()));
    }
    if (work.width() > 0 && work.height() > 0) {
        painter->setPen(Qt::black);
        painter->drawRect(work);
    }
}

void WysiwygScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    drawPageForeground(painter, rect, true);
    QGraphicsScene::drawForeground(painter, rect);
}

// Loads the cursor pictures below the path and derives all directions from three of them. The path
// has to end with a separator, because "cursors/" is appended directly.
void WysiwygScene::setCursorPath(const QString &path)
{
    m_cursorPath = path;
    m_moveCursor = QCursor(Qt::SizeAllCursor);
    const QPixmap rotation(path + QStringLiteral("cursors/Rotation.png"));
    QPixmap diagonal(path + QStringLiteral("cursors/ResizeDiag.png"));
    QPixmap edge(path + QStringLiteral("cursors/ResizeHorz.png"));
    const QTransform quarter = QTransform().rotate(90);
    // Even indices hold the diagonal picture and odd ones the edge picture, each turned a further
    // quarter per round, so indices 2 and 3 are the first two turned by 90 degrees.
    for (int k = 0; k < 4; ++k) {
        m_resizeCursors[2 * k] = diagonal;
        m_resizeCursors[2 * k + 1] = edge;
        diagonal = diagonal.transformed(quarter, Qt::FastTransformation);
        edge = edge.transformed(quarter, Qt::FastTransformation);
    }
    // Here a single picture serves all eight directions in steps of 45 degrees; index 3 is turned
    // by 135.
    for (int k = 0; k < 8; ++k)
        m_rotationCursors[k]
            = rotation.transformed(QTransform().rotate(45 * k), Qt::FastTransformation);
}

QPixmap WysiwygScene::renderSnapshot(const QSize &size, bool opaque)
{
    // The page is taken as 800 x 800 units and fitted into the wanted size with its shape kept. A
    // size of 200 x 300 gives a picture of 200 x 200 and a scale of 0.25.
    QPixmap picture(QSize(800, 800).scaled(size, Qt::KeepAspectRatio));
    // A new pixmap has undefined content, so without a painted background it has to be filled,
    // here with full transparency.
    if (!opaque)
        picture.fill(QColor(255, 255, 254, 0));

    QList<WysiwygComponent *> components;
    const QList<WysiwygComponent *> all = allComponents();
    for (WysiwygComponent *component : all) {
        if (!component->isTemplateElement())
            components.append(component);
    }
    // allComponents lists from the top down, so the components are sorted to paint the lowest
    // first and let higher ones cover it.
    std::sort(components.begin(), components.end(), lessByZ);

    QPainter painter(&picture);
    const double scale = size.width() / 800.0;
    painter.scale(scale, scale);
    const QRectF page(0, 0, 800, 800);
    if (opaque) {
        // The plain colour goes below the brush, so it shows where a textured brush is
        // transparent.
        painter.fillRect(page, backgroundBrush().color());
        painter.fillRect(page, backgroundBrush());
        drawPageBackground(&painter, page, false);
    }
    for (WysiwygComponent *component : std::as_const(components)) {
        painter.save();
        // The argument true combines the component's place and rotation with the scale set above
        // instead of replacing it. Saving and restoring the painter keeps them from adding up over
        // the components.
        painter.setTransform(component->sceneTransform(), true);
        component->paintComponent(&painter, true);
        painter.restore();
    }
    drawPageForeground(&painter, page, false);
    painter.end();
    return picture;
}

// Compares class names exactly and returns the topmost match, as allComponents lists from the top
// down, or null without one. addComponent relies on it to find an element that may occur once.
WysiwygComponent *WysiwygScene::findComponentByClassName(const QString &name) const
{
    const QList<WysiwygComponent *> components = allComponents();
    for (WysiwygComponent *component : components) {
        const WysiwygDataGeneric *data = component->getData();
        if (data && data->className() == name)
            return component;
    }
    return nullptr;
}
