/*
 * Routes clipboard and drop data into the page through pasteMimeData, which tries a picture, then
 * components, then text, and stops at the first that takes the data. Copying and pasting
 * components both use clipboardContext, so the data carries the site and page it belongs to. The
 * enabled states come from the selection and from canPaste, and are renewed before the context
 * menu shows the shared actions. The background is handed in by the view, kept in m_background and
 * painted from there.
 */
#include "editor/WysiwygTlvxScene.h"

#include "editor/LayerCompFactory.h"
#include "editor/LayerManagerWidget.h"
#include "editor/ListLayerWidget.h"
#include "editor/ListLayerWidgetItem.h"
#include "editor/ScenePasteHandler.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygTolvexView.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"
#include "project/WysiwygClipboardData.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <memory>

WysiwygTlvxScene::WysiwygTlvxScene(QObject *parent)
    : WysiwygScene(parent)
{
    m_languageTransferAction = new QAction(
        QIcon(QStringLiteral(":/images/actions/transfert_languages_datas.png")), QString(), this);
    // The action is created without a text, so this call has to follow its creation; it is the
    // same method that renews the texts when the interface language changes.
    retranslateActions();
    // Paste follows what the clipboard holds, also right after a copy that left the selection
    // as it was.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { setActionEnabled(QStringLiteral("paste"), canPaste()); });
}

WysiwygTlvxScene::~WysiwygTlvxScene() = default;

WysiwygTolvexView *WysiwygTlvxScene::pageView() const
{
    return qobject_cast<WysiwygTolvexView *>(getView());
}

void WysiwygTlvxScene::retranslateActions()
{
    WysiwygScene::retranslateActions();
    if (m_languageTransferAction)
        m_languageTransferAction->setText(tr("menu_lbl_transfert_languages_datas"));
}

void WysiwygTlvxScene::prepareNewData(WysiwygDataGeneric *data)
{
    // The page the view shows becomes the owner of new data. Data of another class, or a scene
    // without a WysiwygTolvexView, is left without an owner page here.
    auto *component = dynamic_cast<TlvxDataGeneric *>(data);
    const WysiwygTolvexView *view = pageView();
    if (component && view)
        component->setOwnerPage(view->currentPage());
}

void WysiwygTlvxScene::setPageBackground(const PageBackground &background)
{
    m_background = background;
    setBackgroundBrush(QBrush(background.color));
}

void WysiwygTlvxScene::setIsolatedLayer(int layerId)
{
    // The id is stored before the loop so that updateZValue runs with the new isolation already in
    // place.
    setIsolatedLayerId(layerId);
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() == WysiwygComponent::Type)
            static_cast<WysiwygComponent *>(item)->updateZValue();
    }
    invalidate();
    update();
    // The view caches the painted background, so invalidating the scene is followed by a reset of
    // that cache.
    if (WysiwygTolvexView *view = pageView())
        view->refreshBackground();
    action_global_unselectAll();
}

// ---------------------------------------------------------------------------------------------
// Clipboard

WysiwygClipboardItem WysiwygTlvxScene::clipboardContext()
{
    const WebProject *project = WebProject::openedProject();
    if (!project)
        return WysiwygClipboardItem();
    const ProjectContext &context = project->projectContext();
    // The key is the project's path and file name joined, so two sites in one folder still get
    // different keys.
    return WysiwygClipboardItem(context.projectPath() + project->projectFileName(),
                                context.resourcesPath(), project->currentPageName());
}

void WysiwygTlvxScene::action_copySelection()
{
    if (!WebProject::openedProject())
        return;
    const WysiwygClipboardItem context = clipboardContext();
    copyToClipboard(selectedComponents(), context.key(), context.pathResources(),
                    context.keyPage());
}

void WysiwygTlvxScene::action_pasteSelection()
{
    // Pictures and text are pasted with this position; components are inserted without one, so the
    // origin does not affect them.
    const QPoint origin(0, 0);
    pasteMimeData(QGuiApplication::clipboard()->mimeData(), &origin);
}

void WysiwygTlvxScene::action_duplicate()
{
    // Duplicating goes by way of the system clipboard: the selection is copied there and inserted
    // from there, so whatever the clipboard held before is replaced.
    action_copySelection();
    if (!WebProject::openedProject())
        return;
    const WysiwygClipboardItem context = clipboardContext();
    insertComponents(senderActionText(), QGuiApplication::clipboard()->mimeData(), context.key(),
                     context.pathResources(), context.keyPage());
}

// A picture wins over components and text carried along with it (a copy from a web browser).
bool WysiwygTlvxScene::pasteMimeData(const QMimeData *mimeData, const QPoint *position)
{
    if (!WebProject::openedProject() || !mimeData)
        return false;
    if (pasteWith(ScenePasteHandler::imageName, tr("paste image"), mimeData, position))
        return true;
    if (WysiwygClipboardData::hasComponents(mimeData)) {
        const WysiwygClipboardItem context = clipboardContext();
        insertComponents(tr("Paste elements"), mimeData, context.key(), context.pathResources(),
                         context.keyPage());
        // Component data ends the search here whatever insertComponents achieved, so the same data
        // is never pasted a second time as text.
        return true;
    }
    return pasteWith(ScenePasteHandler::textName, tr("Paste text"), mimeData, position);
}

bool WysiwygTlvxScene::pasteWith(const QString &handlerName, const QString &label,
                                 const QMimeData *mimeData, const QPoint *position)
{
    const std::unique_ptr<ScenePasteHandler> handler(ScenePasteRegistry::create(handlerName));
    // A name without a registered handler and a handler that declines the data both give false,
    // which lets pasteMimeData try the next kind.
    if (!handler || !handler->canPaste(mimeData))
        return false;
    // A null result adds nothing to select, yet the method still returns true: the handler had
    // claimed the data, so no other kind is tried after it.
    if (WysiwygComponent *added = handler->paste(this, label, mimeData, position))
        selectComponents({added});
    return true;
}

bool WysiwygTlvxScene::canPaste() const
{
    const QMimeData *mimeData = QGuiApplication::clipboard()->mimeData();
    if (WysiwygClipboardData::hasComponents(mimeData))
        return true;
    // Asks the same two handlers that pasteMimeData uses. A new kind of paste has to be added in
    // both places, or the paste action would be disabled for data the page can take.
    for (const QString &name : {ScenePasteHandler::imageName, ScenePasteHandler::textName}) {
        const std::unique_ptr<ScenePasteHandler> handler(ScenePasteRegistry::create(name));
        if (handler && handler->canPaste(mimeData))
            return true;
    }
    return false;
}

void WysiwygTlvxScene::dropMimeData(QGraphicsSceneDragDropEvent *event)
{
    clearSelection();
    // Scene positions are fractional and are rounded to the nearest pixel, halves away from zero:
    // 12.6 gives 13 and -12.6 gives -13, where a plain cast would give 12 and -12.
    const QPoint position(int(std::lround(event->scenePos().x())),
                          int(std::lround(event->scenePos().y())));
    if (!pasteMimeData(event->mimeData(), &position))
        event->ignore();
}

// ---------------------------------------------------------------------------------------------
// Actions and context menu

void WysiwygTlvxScene::updateActionStates()
{
    const QList<WysiwygComponent *> selection = selectedComponents();
    const bool selected = !selection.isEmpty();
    if (QActionGroup *group = rotationGroup()) {
        // all_of is true for an empty list, hence the test of selected first. One component that
        // has no module or cannot rotate disables the group for the whole selection.
        const bool rotatable
            = selected && std::all_of(selection.cbegin(), selection.cend(), [](auto *component) {
                  return component->module() && component->module()->canRotate();
              });
        group->setEnabled(rotatable);
    }
    for (QActionGroup *group : {stackingGroup(), alignmentGroup()}) {
        if (group)
            group->setEnabled(selected);
    }
    setActionEnabled(QStringLiteral("cut"), selected);
    setActionEnabled(QStringLiteral("copy"), selected);
    setActionEnabled(QStringLiteral("paste"), canPaste());
    setActionEnabled(QStringLiteral("unselect"), selected);
    setActionEnabled(QStringLiteral("duplicate"), selected);
    setActionEnabled(QStringLiteral("delete"), selected);
    refreshUndoActionMenu();
}

void WysiwygTlvxScene::buildContextMenu(QMenu *menu)
{
    // The menu shows the same action objects as the rest of the editor, so their enabled states
    // are brought up to date before they are added.
    updateActionStates();
    const QList<WysiwygComponent *> selection = selectedComponents();
    // A component adds its own entries only when it is selected alone; with several selected, just
    // the common actions appear.
    if (selection.size() == 1 && selection.first()->module()) {
        selection.first()->module()->contextMenu(menu);
        menu->addSeparator();
    }
    if (selection.isEmpty()) {
        menu->addAction(editAction(QStringLiteral("paste")));
    } else {
        menu->addAction(editAction(QStringLiteral("delete")));
        menu->addSeparator();
        addArrangementActions(menu);
        menu->addSeparator();
        for (const char *key : {"cut", "copy", "paste", "duplicate"})
            menu->addAction(editAction(QLatin1String(key)));
        menu->addSeparator();
    }
    if (LayerManagerWidget *manager = layerFactory() ? layerFactory()->layerManager() : nullptr) {
        QMenu *layers = menu->addMenu(tr("Layers"));
        menu->addSeparator();
        if (!selection.isEmpty()) {
            const QList<ListLayerWidgetItem *> rows = manager->getLayerList()->layersSortedById();
            for (const ListLayerWidgetItem *row : rows) {
                QAction *entry = layers->addAction(tr("Add in '%1'").arg(row->title()));
                // The row's id travels in the action's data, where
                // addSelectedComponentToExistingLayer reads it back.
                entry->setData(row->id());
                connect(entry, &QAction::triggered, this,
                        &WysiwygTlvxScene::addSelectedComponentToExistingLayer);
            }
            layers->addSeparator();
        }
        for (const int index : {1, 3, 4, 5, 6})
            layers->addAction(manager->layerAction(index));
    }
    if (m_pagePropertiesAction)
        menu->addAction(m_pagePropertiesAction);
    menu->addSeparator();
    menu->addAction(editAction(QStringLiteral("select_all")));
    menu->addAction(editAction(QStringLiteral("unselect")));
    const WebProject *project = WebProject::openedProject();
    if (project && project->multilanguageSettings().isMultilanguage()) {
        menu->addSeparator();
        menu->addAction(m_languageTransferAction);
    }
}

void WysiwygTlvxScene::addSelectedComponentToExistingLayer()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    // Called directly rather than through an action's signal, sender() is null, the id becomes -1
    // and nothing is moved.
    const int layerId = action ? action->data().toInt() : -1;
    LayerManagerWidget *manager = layerFactory() ? layerFactory()->layerManager() : nullptr;
    if (manager && layerId != -1)
        manager->putComponentsInLayer(selectedComponents(), layerId);
}

void WysiwygTlvxScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (!WebProject::openedProject())
        return;
    // exec blocks until the menu closes, so the layer entries, which are children of this local
    // menu, still exist while the slot they trigger reads its sender.
    QMenu menu(event->widget());
    buildContextMenu(&menu);
    menu.exec(event->screenPos());
}

// ---------------------------------------------------------------------------------------------
// Background picture

void WysiwygTlvxScene::drawPageBackground(QPainter *painter, const QRectF &rect, bool onScreen)
{
    WysiwygScene::drawPageBackground(painter, rect, onScreen);
    const QPixmap &picture = m_background.picture;
    const WysiwygView *view = getView();
    // Besides skipping the picture at other zooms, this return keeps a null pixmap, whose width is
    // 0, from reaching the modulo below.
    if (picture.isNull() || (view && !qFuzzyCompare(view->zoomFactor(), 1.0)))
        return;

    const QRectF area = view ? view->sceneRect() : sceneRect();
    const QSize viewport = view ? view->viewport()->size() : QSize(0, 0);
    // A repeated axis covers the larger of scene and viewport, so no bare strip stays in a window
    // bigger than the page; an axis that is not repeated is one picture long.
    const int width = m_background.repeatHorizontally
                          ? qMax(qMax(0, int(area.width())), viewport.width())
                          : picture.width();
    const int height = m_background.repeatVertically
                           ? qMax(qMax(0, int(area.height())), viewport.height())
                           : picture.height();
    // The page lies between the two 10-pixel margins of the scene.
    const double pageWidth = area.width() - 10 - 10;
    // With a scene 820 wide the page is 800 wide, and a picture of 200 starts at -(100 - 400) =
    // 300, leaving 300 on either side.
    const int centred = -int(picture.width() / 2 - pageWidth / 2);
    const int mode = m_background.positionMode;
    const bool knownMode = mode >= 0 && mode <= 3;

    // anchor: where one picture starts; left: where the painted rectangle starts.
    int anchor = mode == 3 ? centred : 0;
    int left = 0;
    if (onScreen && knownMode) {
        const int viewportLeft = view ? int(std::lround(view->mapToScene(QPoint(0, 0)).x())) : 0;
        // The viewport's left edge moves with the scroll bar, so taking its value off again keeps
        // the anchor in place on the page while scrolling.
        if (mode == 2)
            anchor = viewportLeft - (view ? view->horizontalScrollBar()->value() : 0);
        if (!m_background.repeatHorizontally)
            left = anchor;
        else if (mode == 2)
            left = viewportLeft;
        else
            left = view ? -int(view->mapFromScene(QPointF(0, 0)).x()) : 0;
    }
    if (!knownMode)
        anchor = 0;
    // The phase is how far into a picture the rectangle begins. With left -10, anchor 300 and a
    // picture 200 wide, -310 % 200 is -110, as C++ keeps the sign, and adding 200 gives 90; a tile
    // then starts at -100, 100 and 300, which meets the anchor.
    int phase = (left - anchor) % picture.width();
    if (phase < 0)
        phase += picture.width();
    painter->drawTiledPixmap(QRect(left, 0, width, height), picture, QPoint(phase, 0));
}
