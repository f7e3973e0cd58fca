#pragma once

#include "editor/WysiwygComponent.h"
#include "project/WysiwygComponentGeometricData.h"

#include <QAction>
#include <QCursor>
#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUndoStack>

class LayerCompFactory;
class QActionGroup;
class QMenu;
class QMimeData;
class QUndoCommand;
class WysiwygDataGeneric;
class WysiwygView;

// The canvas of the page open in the editor. It knows every component item by an id of its own,
// keeps the page's undo stack and makes every change to the page one undo command; it owns the
// edit and arrangement actions, handles selection, mouse, keys and drops, and draws the grid and
// the work-area frame.
class WysiwygScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Distance between consecutive stacking values given to components.
    static constexpr int zStep = 4;

    explicit WysiwygScene(QObject *parent = nullptr);
    ~WysiwygScene() override;

    QUndoStack *undoStack() { return &m_undoStack; }
    LayerCompFactory *layerFactory() const { return m_layerFactory; }
    void setLayerFactory(LayerCompFactory *factory) { m_layerFactory = factory; }
    WysiwygView *getView() const;
    void setView(WysiwygView *view);

    // Creating and inserting
    QString createComponentFromDump(const QString &className, const QString &dump, bool pageElement,
                                    const QString &id, bool refresh);
    virtual WysiwygComponent *buildComponent(WysiwygDataGeneric *data, const QString &kind);
    WysiwygComponent *addComponent(WysiwygDataGeneric *data, const QString &text, const QPoint *pos,
                                   bool interactive, QUndoCommand *parent);
    virtual WysiwygComponent *addNewElement(const QString &className, const QString &text);
    // Pastes data objects (read from the clipboard) as one undo step; deletes them.
    void insertComponents(const QString &text, const QList<WysiwygDataGeneric *> &datas);
    // Pastes the components of mime data, made ready for the site and page the three strings
    // name, as one undo step labelled text + "(count)".
    void insertComponents(const QString &text, const QMimeData *mime, const QString &key,
                          const QString &pathResources, const QString &keyPage);

    // The component clipboard. Copying puts the components' data on the system clipboard,
    // tagged with the site and page they come from (three strings); false, leaving the
    // clipboard as it was, when there is nothing to copy. Every copy restarts the cascade of
    // pastes into the same page.
    bool copyToClipboard(const QList<WysiwygComponent *> &components, const QString &key,
                         const QString &pathResources, const QString &keyPage);
    // New data objects, owned by the caller, of the components in mime data, made ready for
    // the site and page the three strings name; empty for mime data without components.
    QList<WysiwygDataGeneric *> readClipboard(const QMimeData *mime, const QString &key,
                                              const QString &pathResources, const QString &keyPage);

    // Removing
    void removeComponents(const QStringList &ids);
    void removeComponentItem(WysiwygComponent *item);

    // Pushing changes
    // With select false, the step leaves the selection alone when it is done and undone (a
    // change that arrives for components the user is no longer working on). A step made not
    // mergeable neither merges into the previous property change nor takes in the next one.
    void pushPropertyChange(const QList<WysiwygComponent *> &items, const QStringList &newDumps,
                            bool select = true, bool mergeable = true);
    void pushGeometryChange(const QList<WysiwygComponent *> &items, const QString &kind,
                            const QList<WysiwygComponentGeometricData> &newGeometries,
                            bool refreshItems);
    void pushResize(WysiwygComponent *item, const WysiwygComponentGeometricData &newGeometry,
                    bool refreshItems);
    void pushMove(const QList<WysiwygComponent *> &items,
                  const QList<WysiwygComponentGeometricData> &newGeometries, bool refreshItems);
    void resizeComponent(WysiwygComponent *item, int width, int height);
    void moveSelectionTo(QPointF topLeft);
    void moveSelectionBy(QPointF offset);

    // Applying a stored state by id; null when no component has the id.
    WysiwygComponent *componentById(const QString &id) const;
    WysiwygComponent *setComponentDump(const QString &id, const QString &dump);
    WysiwygComponent *setComponentGeometry(const QString &id,
                                           const WysiwygComponentGeometricData &geo);
    WysiwygComponent *setComponentZ(const QString &id, int z);

    // Queries and small operations
    QRectF visibleWorkArea() const;
    QString uniqueComponentId(const QString &prefix) const;
    QList<WysiwygComponent *> componentsOfLayer(int layerId) const;
    // Every component item of the scene, in the scene's stacking order.
    QList<WysiwygComponent *> allComponents() const;
    QList<WysiwygComponent *> componentsOfLayers(const QSet<int> &layerIds) const;
    static int highestUnselectedZ(const QList<QGraphicsItem *> &items);
    static int lowestUnselectedZ(const QList<QGraphicsItem *> &items);
    void renumberZValues(bool renumber);
    void addActionToWidget(QWidget *widget, const QString &key);
    void setActionEnabled(const QString &key, bool enabled);
    QAction *editAction(const QString &key) const { return m_editActions.value(key).data(); }
    void showToolTip(const QString &text);
    void clearAll();
    QGraphicsItem *grabbedComponent() const;
    void emitSingleSelectionGeometry(WysiwygComponent *item);
    QRectF selectionRect() const { return m_selectionRect; }
    void resetInsertPosition() { m_insertPosition = QPointF(-1, -1); }
    QPointF insertPosition() const { return m_insertPosition; }

    // Settings read by the components and the drawing
    int gridStep() const { return m_gridStep; }
    int gridSensibility() const { return m_gridSensibility; }
    bool isGridEnabled() const { return m_gridEnabled; }
    bool isAttractionInterComponents() const { return m_attractionInterComponents; }
    bool isSelectionSuspended() const { return m_selectionSuspended; }
    bool isControlHeld() const { return m_controlHeld; }
    bool isLayerChangeInProgress() const { return m_layerChangeInProgress; }
    void setLayerChangeInProgress(bool on) { m_layerChangeInProgress = on; }
    int isolatedLayerId() const { return m_isolatedLayerId; }
    // The bare field; the page scene refreshes the items around it when it isolates a layer.
    void setIsolatedLayerId(int id) { m_isolatedLayerId = id; }
    int thumbnailLayerId() const { return m_thumbnailLayerId; }
    void setThumbnailLayerId(int id) { m_thumbnailLayerId = id; }
    QCursor moveCursor() const { return m_moveCursor; }
    QPixmap rotationCursor(int index) const { return m_rotationCursors[index]; }
    QPixmap resizeCursor(int index) const { return m_resizeCursors[index]; }
    QString cursorPath() const { return m_cursorPath; }

    // Selection
    QList<WysiwygComponent *> selectedComponents() const;
    int selectedCount() const { return selectedComponents().size(); }
    QRectF selectionBoundingRect() const;
    void selectComponents(const QList<WysiwygComponent *> &components);
    void endInPlaceEditing();

    // Actions
    void createEditActions();
    void addArrangementActions(QMenu *menu);
    void rebuildArrangementActions(QMenu *menu);
    bool offerShortcutToEditors(const QKeySequence &keys);
    virtual void retranslateActions();
    virtual void updateActionStates();

    // Stacking, rotation and alignment
    int topZValue() const;
    void moveSelectionZ(int delta);
    void changeSelectionRotation(int rot_offset);
    void alignObjects(Qt::AlignmentFlag alignment);
    static QRectF dataBoundingRect(const QList<WysiwygDataGeneric *> &datas);

    // Drawing, cursors and snapshots
    void setCursorPath(const QString &path);
    QPixmap renderSnapshot(const QSize &size, bool opaque);
    WysiwygComponent *findComponentByClassName(const QString &name) const;

    static bool lessByZ(const WysiwygComponent *a, const WysiwygComponent *b);
    static bool greaterByZ(const WysiwygComponent *a, const WysiwygComponent *b);
    static bool lessByStackingAndPosition(const WysiwygComponent *a, const WysiwygComponent *b);

public slots:
    void enableGridAttraction(bool b, int grid_step = -1, int sensibility = -1);
    void enableAttractionInterComponents(bool b);

    void action_removeSelectedComponents();
    void action_global_Delete();
    void action_cutSelection();
    void action_global_Copy();
    void action_global_Paste();
    void action_global_selectAll();
    void action_global_unselectAll();
    void action_selectAllComponents();
    void action_unselectAllComponents();
    virtual void action_copySelection();
    virtual void action_pasteSelection();
    virtual void action_duplicate();

    void action_rotateClockwise();
    void action_rotateAnticlockwise();
    void action_toBackZindex();
    void action_toFrontZindex();
    void action_backwardZindex();
    void action_forwardZindex();
    void action_alignLeft();
    void action_alignCenter();
    void action_alignRight();
    void action_alignTop();
    void action_alignMiddle();
    void action_alignBottom();

    void selectionChange(bool send_signal_to_inspector = true);
    void undo();
    void redo();
    void refreshUndoActionMenuText(const QString &text = QString());
    void refreshRedoActionMenuText(const QString &text = QString());
    void refreshUndoActionMenu();
    void indexUndoChanged(const QModelIndex &index);
    void showInspector();
    void ensureCurrentItemVisible();

signals:
    void sceneModified();
    void geometryOfSingleSelectionChanged(const WysiwygComponentGeometricData &geo);
    void selectionChanged(const QList<WysiwygComponent *> &list, bool init_sheet = true);
    void selectionHasChanged();
    void requireLayerWidgetUpdate();
    void inspector_required();

protected:
    QActionGroup *rotationGroup() const;
    QActionGroup *stackingGroup() const;
    QActionGroup *alignmentGroup() const;
    // The text of the action that sent the running slot; empty for another sender.
    QString senderActionText() const;

    virtual void prepareNewData(WysiwygDataGeneric *data);
    virtual void dropMimeData(QGraphicsSceneDragDropEvent *event);
    virtual void drawPageBackground(QPainter *painter, const QRectF &rect, bool onScreen);
    virtual void drawPageForeground(QPainter *painter, const QRectF &rect, bool onScreen);

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    WysiwygComponent *componentAt(const QPointF &scenePos, const QWidget *viewport) const;
    bool editorsTake(const QKeySequence &keys);
    void fadeOutInspector();
    void pushZChange(const QList<WysiwygComponent *> &items,
                     const QList<WysiwygComponentGeometricData> &geometries);
    void deleteRemovedItems();
    // The picture of an edit or arrangement command: its key names the file.
    static QIcon editActionIcon(const QString &name);
    QAction *createEditAction(const QString &key, const QString &text,
                              const QList<QKeySequence> &shortcuts, void (WysiwygScene::*slot)(),
                              QObject *parent);
    QAction *createArrangementAction(QActionGroup *group, const QString &icon, const QString &text,
                                     const QString &keys, void (WysiwygScene::*slot)());

    QUndoStack m_undoStack;
    LayerCompFactory *m_layerFactory = nullptr;
    QPointF m_lastMousePosition;
    QPointF m_insertPosition{-1, -1};
    QRectF m_selectionRect;
    int m_gridStep = 20;
    int m_gridSensibility = 4;
    bool m_gridEnabled = true;
    bool m_attractionInterComponents = true;
    bool m_selectionSuspended = false;
    QMap<QString, WysiwygComponent *> m_components;
    QCursor m_moveCursor;
    QPixmap m_rotationCursors[8];
    QPixmap m_resizeCursors[8];
    bool m_controlHeld = false;
    QPointer<QActionGroup> m_rotationGroup;
    QPointer<QActionGroup> m_stackingGroup;
    QPointer<QActionGroup> m_alignmentGroup;
    QPointer<QMenu> m_alignmentMenu;
    QMap<QString, QPointer<QAction>> m_editActions;
    QPointer<QAction> m_undoAction;
    QPointer<QAction> m_redoAction;
    QString m_cursorPath;
    QPointer<WysiwygView> m_view;
    QTimer m_autoScrollTimer;
    bool m_layerChangeInProgress = false;
    int m_isolatedLayerId = -1;
    int m_thumbnailLayerId = -1;
    // Items taken out of the scene, deleted from the event loop after the next handled
    // selection change: never inside the call that removed them.
    QList<WysiwygComponent *> m_removedItems;
    QMetaObject::Connection m_selectionConnection;
};
