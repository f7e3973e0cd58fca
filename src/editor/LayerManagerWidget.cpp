/*
 * Ties the table of actions, the layer list in the scroll area and the page scene together. A
 * triggered action runs a slot that reads the list's selection, changes the list or the scene, and
 * in most cases ends in updateActions(), which brings the check marks back in line with the real
 * state. Moves of components between layers go through the scene's pushGeometryChange(), while
 * tree edits act on the list and are announced by the modified signal. Factory, scene and project
 * are held by weak pointers and can become null during the dock's life.
 */
#include "editor/LayerManagerWidget.h"

#include "editor/DockWidgetTitleBar.h"
#include "editor/LayerButtonsWidget.h"
#include "editor/LayerCompFactory.h"
#include "editor/LayerResources.h"
#include "editor/LayerWidgetScrollArea.h"
#include "editor/ListLayerWidget.h"
#include "editor/ListLayerWidgetItem.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "project/LayerContainer.h"
#include "project/WebProject.h"
#include "widgets/StylizedButtonV2.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// One action of the dock: its icon, whether it keeps a pressed state, and the slot its trigger
// runs. Its place in the table is its index.
struct LayerActionSpec
{
    const char *icon;
    bool checkable;
    void (LayerManagerWidget::*slot)();
};

// The order matters: retranslateUi() pairs its texts with these rows by index, and updateActions()
// addresses lock, isolate and associate as 3, 4 and 5. The count of 8 is repeated in
// layerAction(), in the constructor's loop and in the text table.
const LayerActionSpec layerActionSpecs[8] = {
    {":/layers/button-rename.png", false, &LayerManagerWidget::renameLayer},
    {":/layers/button-add-layer.png", false, &LayerManagerWidget::createNewLayer},
    {":/layers/button-add-group.png", false, &LayerManagerWidget::putInCurrentLayer},
    {":/layers/button-lock.png", true, &LayerManagerWidget::lockSelectedElement},
    {":/layers/button-isolate.png", true, &LayerManagerWidget::isolateSelectedLayer},
    {":/layers/button-link-horizontal.png", true, &LayerManagerWidget::associateSelectedElement},
    {":/layers/button-del-group.png", false, &LayerManagerWidget::unGroupSelectedElements},
    {":/layers/button-delete.png", false, &LayerManagerWidget::removeSelectedElements},
};

QSet<int> idSet(const QList<int> &ids)
{
    return QSet<int>(ids.begin(), ids.end());
}

// Copies the current geometry of each component and replaces only the layer. The result has the
// order of the items, so entry n belongs to component n when both lists are handed to
// pushGeometryChange().
QList<WysiwygComponentGeometricData> geometriesInLayer(const QList<WysiwygComponent *> &items,
                                                       int layerId)
{
    QList<WysiwygComponentGeometricData> geometries;
    for (const WysiwygComponent *item : items) {
        WysiwygComponentGeometricData geometry = item->geometry();
        geometry.setLayer(layerId);
        geometries.append(geometry);
    }
    return geometries;
}

} // namespace

LayerManagerWidget::LayerManagerWidget(QWidget *parent, LayerCompFactory *factory,
                                       WysiwygTlvxScene *scene)
    : QDockWidget(parent)
    , m_factory(factory)
    , m_scene(scene)
{
    LayerResources::ensureLoaded();
    setTitleBarWidget(new DockWidgetTitleBar(this));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // From here on the factory can reach the dock, but getLayerList() gives null until the scroll
    // area below has been created.
    if (factory)
        factory->setLayerManager(this);
    setAcceptDrops(true);

    auto *content = new QWidget(this);
    setWidget(content);
    setObjectName(QStringLiteral("layer_manager"));
    setMinimumWidth(180);
    setContentsMargins(0, 0, 0, 0);
    content->setContentsMargins(0, 0, 0, 0);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);

    auto *buttons = new LayerButtonsWidget(content);
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(4, 6, 4, 8);
    buttonLayout->setSpacing(3);
    // Index 0, rename, gets no button. The call only creates the action, so that it is in
    // m_actions for the context menu.
    layerAction(0);
    for (int index = 1; index < 8; ++index) {
        auto *button = new StylizedButtonV2(buttons);
        button->setTheme(QStringLiteral(":/layers/button-theme"));
        button->setDefaultAction(layerAction(index));
        buttonLayout->addWidget(button);
    }
    buttonLayout->addStretch();

    m_scrollArea = new LayerWidgetScrollArea(content);
    contentLayout->addWidget(buttons);
    contentLayout->addWidget(m_scrollArea);
    ListLayerWidget *list = getLayerList();
    list->setFactory(factory);

    // The overload without argument is connected, so a change reported by the list leaves the dock
    // as modified(true).
    connect(list, &ListLayerWidget::modified, this, qOverload<>(&LayerManagerWidget::setModified));
    if (scene) {
        connect(scene, &WysiwygScene::selectionHasChanged, this,
                &LayerManagerWidget::onSceneSelectionHasChanged);
        connect(scene, &WysiwygScene::requireLayerWidgetUpdate, list,
                qOverload<>(&QWidget::update));
    }
    connect(list, &ListLayerWidget::selectionChanged, this, &LayerManagerWidget::selectionChanged);

    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(QStringLiteral("#2a2e2f")));
    setPalette(pal);
    setAutoFillBackground(true);
    // Comes after all eight actions exist, because retranslateUi() walks m_actions; an action made
    // later would have no text until the next language change.
    retranslateUi();
    updateActions();
}

ListLayerWidget *LayerManagerWidget::getLayerList() const
{
    return m_scrollArea ? m_scrollArea->layerList() : nullptr;
}

// Looks in the map first, where a missing index gives null, and checks the range before touching
// the table. The dock is the parent of each new action and therefore owns it.
QAction *LayerManagerWidget::layerAction(int index)
{
    if (QAction *existing = m_actions.value(index))
        return existing;
    if (index < 0 || index >= 8)
        return nullptr;
    const LayerActionSpec &spec = layerActionSpecs[index];
    auto *action = new QAction(QIcon(QString::fromLatin1(spec.icon)), QString(), this);
    action->setCheckable(spec.checkable);
    connect(action, &QAction::triggered, this, spec.slot);
    m_actions.insert(index, action);
    return action;
}

// QT_TR_NOOP only marks the keys for translation; tr() looks them up at each call, so calling this
// again after a language change replaces the texts. The map key serves as index into the array.
void LayerManagerWidget::retranslateUi()
{
    setWindowTitle(tr("Layers"));
    static const char *const keys[8]
        = {QT_TR_NOOP("layer_rename"),           QT_TR_NOOP("layer_add_new_layer"),
           QT_TR_NOOP("layer_put_in_layer"),     QT_TR_NOOP("layer_lock"),
           QT_TR_NOOP("layer_isolate"),          QT_TR_NOOP("layer_associate"),
           QT_TR_NOOP("layer_ungroup_elements"), QT_TR_NOOP("layer_remove")};
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setText(tr(keys[it.key()]));
}

// Modal: the calling slot continues only after the box is closed.
void LayerManagerWidget::inform(const QString &text)
{
    QMessageBox::information(nullptr, QString(), text, QMessageBox::Ok);
}

// ---------------------------------------------------------------------------------------------
// Loading and saving

void LayerManagerWidget::loadLayers(const LayerContainer &container, WebProject *project)
{
    // The site whose page this is empties the dock when it closes.
    if (project != m_project) {
        // Without this disconnect the closing of the former project would empty a list that
        // already shows the layers of another. When the project stays the same the connection is
        // kept, so onProjectClosed() is not connected twice.
        if (m_project)
            disconnect(m_project, &WebProject::sig_project_closed, this,
                       &LayerManagerWidget::onProjectClosed);
        m_project = project;
        if (project)
            connect(project, &WebProject::sig_project_closed, this,
                    &LayerManagerWidget::onProjectClosed);
    }
    getLayerList()->load(container);
    updateActions();
}

void LayerManagerWidget::saveLayers(LayerContainer &container) const
{
    getLayerList()->save(container);
}

void LayerManagerWidget::onProjectClosed()
{
    getLayerList()->clearAll();
}

// The dock stores no modified flag; the value goes straight out through the signal.
void LayerManagerWidget::setModified(bool b)
{
    emit modified(b);
}

void LayerManagerWidget::setModified()
{
    emit modified(true);
}

// ---------------------------------------------------------------------------------------------
// Actions

void LayerManagerWidget::createNewLayer()
{
    createLayerItem(false, tr("New layer"));
}

void LayerManagerWidget::createNewFolder()
{
    createLayerItem(true, tr("New folder"));
}

// Puts the new entry near the current row: inside it when that row is a folder, otherwise under
// the same parent. The id becomes part of the title, so id 7 gives "New layer 7".
void LayerManagerWidget::createLayerItem(bool folder, const QString &baseName)
{
    ListLayerWidget *list = getLayerList();
    ListLayerWidgetItem *current = list->currentItem();
    LayerItemData data;
    data.folder = folder;
    data.id = list->newLayerId();
    data.title = baseName + QLatin1Char(' ') + QString::number(data.id);
    if (current)
        data.idParent = current->isFolder() ? current->id() : current->layerData().idParent;
    // Stays -1 when the parent id has no entry in the list; otherwise the position comes from the
    // current row's place among the parent's children.
    int index = -1;
    if (ListLayerWidgetItem *parent = list->findItem(data.idParent))
        index = parent->childIndexOf(current);
    list->insertLayer(data.toXmlString(QStringLiteral("dump"), true), index);
    list->clearSelection(nullptr);
    ListLayerWidgetItem *created = nullptr;
    const QList<ListLayerWidgetItem *> rows = list->allItems();
    // The entry was handed over as XML text, so its row has to be searched for. Id, parent and
    // title must all match; without a match, created stays null.
    for (ListLayerWidgetItem *row : rows) {
        if (row->id() == data.id && row->layerData().idParent == data.idParent
            && row->title() == data.title)
            created = row;
    }
    list->setCurrentItem(created);
    list->setItemSelected(created, true);
    updateActions();
    emit modified(true);
}

void LayerManagerWidget::renameLayer()
{
    editLayerProperties(getLayerList()->currentItem());
}

void LayerManagerWidget::editLayerProperties(ListLayerWidgetItem *row)
{
    getLayerList()->editItem(row);
}

// Needs exactly one selected layer and at least one selected component, checked in this order,
// each failure with its own message. A missing scene counts as no selected component.
void LayerManagerWidget::putInCurrentLayer()
{
    const QList<int> ids = getLayerList()->selectedLayerIds();
    if (ids.isEmpty()) {
        inform(tr("You have to select a layer"));
        return;
    }
    if (ids.size() > 1) {
        inform(tr("You have to select only one a layer"));
        return;
    }
    const QList<WysiwygComponent *> components
        = m_scene ? m_scene->selectedComponents() : QList<WysiwygComponent *>();
    if (components.isEmpty()) {
        inform(tr("You have to select an element"));
        return;
    }
    putComponentsInLayer(components, ids.first());
}

void LayerManagerWidget::putComponentsInLayer(const QList<WysiwygComponent *> &components,
                                              int layerId)
{
    // -1 stands for no layer. Taking components out of their layer is the work of
    // unGroupSelectedElements(), which passes -1 itself.
    if (layerId == -1) {
        inform(tr("You have to select a layer"));
        return;
    }
    if (!m_scene || components.isEmpty())
        return;
    m_scene->pushGeometryChange(components, QStringLiteral("change layer"),
                                geometriesInLayer(components, layerId), false);
    // This list is a copy, so deselecting items inside the loop does not disturb the iteration.
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        auto *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (component && !component->isTemplateElement() && component->checkLayerState())
            component->setSelected(false);
    }
    getLayerList()->update();
    updateActions();
}

// Which components leave their layer depends on isolation. Normally it is all components of the
// layers selected in the list, whatever is selected on the page. While a layer is isolated, it is
// the selected components that lie in that layer: with layer 4 isolated and components of layers
// 4, 4 and 6 selected, two are moved to -1 and the third stays.
void LayerManagerWidget::unGroupSelectedElements()
{
    if (!m_scene)
        return;
    ListLayerWidget *list = getLayerList();
    QList<WysiwygComponent *> components;
    if (m_scene->isolatedLayerId() == -1) {
        components = m_scene->componentsOfLayers(idSet(list->selectedLayerIds()));
    } else {
        const QList<WysiwygComponent *> selected = m_scene->selectedComponents();
        for (WysiwygComponent *component : selected) {
            if (component->getLayerId() == m_scene->isolatedLayerId())
                components.append(component);
        }
    }
    if (components.isEmpty())
        return;
    m_scene->pushGeometryChange(components, QStringLiteral("change layer"),
                                geometriesInLayer(components, -1), false);
    // During isolation the list keeps its selection; the selection on the page is cleared in both
    // cases.
    if (m_scene->isolatedLayerId() == -1)
        list->clearSelection(nullptr);
    m_scene->clearSelection();
    list->update();
    updateActions();
}

// Flips the entry's own blocked flag, whereas the check mark set by updateActions() comes from
// isLockedInTree().
void LayerManagerWidget::lockSelectedElement()
{
    const QList<ListLayerWidgetItem *> selected = getLayerList()->selectedItems();
    if (selected.size() != 1) {
        inform(tr("You have to select a element"));
        // Triggering a checkable action has already flipped its check mark, so it must be put back
        // even though no entry changed.
        updateActions();
        return;
    }
    selected.first()->setBlocked(!selected.first()->layerData().blocked);
    updateActions();
}

// Switches isolation on, over or off. With layer 4 isolated, selecting 4 alone ends isolation,
// selecting 6 alone moves it to 6, and selecting nothing ends it too. Several selected layers, or
// none while nothing is isolated, only bring up the message.
void LayerManagerWidget::isolateSelectedLayer()
{
    const QList<int> ids = getLayerList()->selectedLayerIds();
    if (!m_scene)
        return;
    if (ids.isEmpty() && m_scene->isolatedLayerId() != -1) {
        m_scene->setIsolatedLayer(-1);
    } else if (ids.size() == 1) {
        m_scene->setIsolatedLayer(m_scene->isolatedLayerId() == ids.first() ? -1 : ids.first());
    } else {
        inform(tr("You have to select a layer"));
        updateActions();
        return;
    }
    getLayerList()->update();
    updateActions();
}

// Works as a toggle on the selected rows: value ends up as -1 to dissolve an association or as a
// new id to form one. A single row can only leave its association.
void LayerManagerWidget::associateSelectedElement()
{
    ListLayerWidget *list = getLayerList();
    const QList<ListLayerWidgetItem *> entries = list->selectedItems();
    if (entries.isEmpty())
        return;
    QSet<int> values;
    bool free = false;
    for (const ListLayerWidgetItem *row : entries) {
        const int own = row->layerData().associatedLayer;
        if (own == -1)
            free = true;
        else
            values.insert(own);
    }
    // Two rows that both have association 7 keep -1 and are released. Rows with 7 and 9, with 7
    // and none, or all with none get a new id.
    int value = -1;
    if (entries.size() == 1) {
        if (values.isEmpty()) {
            updateActions();
            return;
        }
    } else if (free || values.size() > 1) {
        value = list->newAssociationId();
    }

    // Includes rows that are not selected. Joining a row of association 7 with one of 9 therefore
    // merges both groups completely.
    const QList<ListLayerWidgetItem *> members = list->itemsWithAssociation(values);
    QList<ListLayerWidgetItem *> targets;
    // With one selected row out of three members, 3 <= 2 fails and only that row leaves, so two
    // remain. With two members, 2 <= 2 holds and both are released.
    if (value == -1) {
        // An association is never left with a single member.
        targets = members.size() <= entries.size() + 1 ? members : entries;
    } else {
        // Selected rows without association are not among the members and are added here; the
        // contains() test keeps the others from appearing twice.
        targets = members;
        for (ListLayerWidgetItem *row : entries) {
            if (!targets.contains(row))
                targets.append(row);
        }
    }
    // Association edits are edits of the layer tree, which are no undo steps.
    const QList<int> targetIds = [&targets] {
        QList<int> ids;
        for (const ListLayerWidgetItem *row : targets)
            ids.append(row->id());
        return ids;
    }();
    // Each row is looked up afresh by id instead of through the pointers in targets, and an id
    // without a row is skipped.
    for (const int id : targetIds) {
        if (ListLayerWidgetItem *row = list->findItem(id))
            row->setAssociatedLayer(value);
    }
    list->refreshSelectedAssociations();
    list->relayout();
    updateActions();
    emit modified(true);
}

// Runs in a fixed order: collect the ids, ask if components are affected, remove the components,
// then remove the entries.
void LayerManagerWidget::removeSelectedElements()
{
    ListLayerWidget *list = getLayerList();
    const QList<ListLayerWidgetItem *> entries = list->selectedItems();
    // A removed folder takes its contents along: their components go too, so that none is
    // left pointing at an entry that no longer exists.
    QList<int> ids;
    // When a folder and one of its children are both selected, the child's id is appended twice;
    // idSet() below folds the duplicates.
    for (const ListLayerWidgetItem *row : entries) {
        ids.append(row->id());
        row->appendDescendantIds(ids);
    }
    const QList<WysiwygComponent *> components
        = m_scene ? m_scene->componentsOfLayers(idSet(ids)) : QList<WysiwygComponent *>();
    if (!components.isEmpty()) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, QString(),
            tr("Some Layers contains elements, are you sure you want to remove associated "
               "elements ?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        // Closing the box or choosing Cancel, which is the default button, returns before any
        // component or entry has been removed.
        if (answer != QMessageBox::Ok)
            return;
        QStringList componentIds;
        for (const WysiwygComponent *component : components)
            componentIds.append(component->getComponentId());
        m_scene->removeComponents(componentIds);
    }
    // The ids are copied before the first removal. Removing a folder takes its rows along, so a
    // pointer to a selected child could be dangling by the time its turn comes.
    QList<int> entryIds;
    for (const ListLayerWidgetItem *row : entries)
        entryIds.append(row->id());
    for (const int id : std::as_const(entryIds))
        list->removeLayer(id);
    updateActions();
    emit modified(true);
}

// Sets the enabled state and the check mark of lock, isolate and associate; the other five actions
// are not touched. It reads everything from the list and the scene, so it can be called after any
// change, but the list must exist.
void LayerManagerWidget::updateActions()
{
    ListLayerWidget *list = getLayerList();
    const QList<int> ids = list->selectedLayerIds();
    const ListLayerWidgetItem *first = ids.isEmpty() ? nullptr : list->findItem(ids.first());
    const int isolated = m_scene ? m_scene->isolatedLayerId() : -1;

    const bool lockEnabled = ids.size() == 1;
    layerAction(3)->setEnabled(lockEnabled);
    layerAction(3)->setChecked(lockEnabled && first && first->isLockedInTree());

    // Also enabled without a selected layer while one is isolated, so that isolation can be ended
    // without selecting its row. This matches the first case in isolateSelectedLayer().
    const bool isolateEnabled = ids.size() == 1 || (!first && isolated != -1);
    layerAction(4)->setEnabled(isolateEnabled);
    layerAction(4)->setChecked(
        isolateEnabled && ((first && first->id() == isolated) || (!first && isolated != -1)));

    // Several rows can be joined whatever their state; a single row needs an association it can
    // leave. The check mark looks only at the first selected id, so in a mixed selection it
    // depends on which row comes first.
    const bool associateEnabled = ids.size() > 1 || (first && first->hasEffectiveAssociation());
    layerAction(5)->setEnabled(associateEnabled);
    layerAction(5)->setChecked(associateEnabled && first && first->hasEffectiveAssociation());
}

// ---------------------------------------------------------------------------------------------
// Selection

void LayerManagerWidget::onSceneSelectionHasChanged()
{
    if (!m_scene)
        return;
    const QList<WysiwygComponent *> selected = m_scene->selectedComponents();
    QSet<int> layers;
    for (const WysiwygComponent *component : selected)
        layers.insert(component->getLayerId());
    // An empty selection, components of several layers, or components without layer leave the list
    // as it is. The size is tested first because cbegin() of an empty set must not be
    // dereferenced.
    if (layers.size() != 1 || *layers.cbegin() < 0)
        return;
    const int layerId = *layers.cbegin();
    ListLayerWidget *list = getLayerList();
    list->clearSelection(nullptr);
    // The row is selected only when the page selection covers the whole layer. If layer 4 has
    // three components, selecting two of them just clears the list's selection, and selecting all
    // three marks row 4.
    if (m_scene->componentsOfLayer(layerId).size() == selected.size())
        list->setItemSelected(list->findItem(layerId), true);
}

void LayerManagerWidget::selectionChanged()
{
    updateActions();
}

// ---------------------------------------------------------------------------------------------
// Events

void LayerManagerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QDockWidget::mouseReleaseEvent(event);
    // Only a release that no child widget has accepted arrives here, such as a click beside the
    // rows.
    getLayerList()->clearSelection(nullptr);
}

void LayerManagerWidget::contextMenuEvent(QContextMenuEvent *event)
{
    ListLayerWidget *list = getLayerList();
    // itemAt() gets list coordinates, while the position relative to the event belongs to the
    // dock, hence the way through the global position.
    ListLayerWidgetItem *row = list->itemAt(list->mapFromGlobal(event->globalPos()));
    if (!row) {
        QDockWidget::contextMenuEvent(event);
        return;
    }
    // Makes the clicked row the one renameLayer() edits, since that slot uses the current row and
    // not the selection.
    list->setCurrentItem(row);
    QMenu menu;
    // QMap iterates by ascending key, so the menu follows the order of the action table and starts
    // with rename.
    for (QAction *action : std::as_const(m_actions))
        menu.addAction(action);
    menu.exec(event->globalPos());
}

void LayerManagerWidget::changeEvent(QEvent *event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

WysiwygTlvxScene *LayerManagerWidget::pageScene() const
{
    return m_scene;
}
