#pragma once

#include <QDockWidget>
#include <QList>
#include <QMap>
#include <QPointer>

class LayerCompFactory;
class LayerContainer;
class LayerWidgetScrollArea;
class ListLayerWidget;
class ListLayerWidgetItem;
class QAction;
class WebProject;
class WysiwygComponent;
class WysiwygTlvxScene;

// The dock in which the layers of the page open in the editor are edited: buttons above the
// layer list create, lock, isolate, associate, ungroup and remove layers and put the selected
// components into a layer. Putting components into a layer is one undo step; edits of the
// layer tree itself are not. The dock keeps the list's selection in step with the page's,
// loads and saves the page's layers and empties itself when the site closes.
class LayerManagerWidget : public QDockWidget
{
    Q_OBJECT

public:
    LayerManagerWidget(QWidget *parent, LayerCompFactory *factory, WysiwygTlvxScene *scene);

    ListLayerWidget *getLayerList() const;
    WysiwygTlvxScene *pageScene() const;
    // The action of an index 0..7, made on first use; null for any other index.
    QAction *layerAction(int index);

    // Fills the list from the page's layers; the project is the one whose closing empties it.
    void loadLayers(const LayerContainer &container, WebProject *project);
    void saveLayers(LayerContainer &container) const;
    void putComponentsInLayer(const QList<WysiwygComponent *> &components, int layerId);
    void editLayerProperties(ListLayerWidgetItem *row);
    void createLayerItem(bool folder, const QString &baseName);

signals:
    void modified(bool b);

public slots:
    void renameLayer();
    void createNewLayer();
    void createNewFolder();
    void putInCurrentLayer();
    void removeSelectedElements();
    void unGroupSelectedElements();
    void isolateSelectedLayer();
    void lockSelectedElement();
    void associateSelectedElement();
    void setModified(bool b);
    void setModified();

protected slots:
    void onSceneSelectionHasChanged();
    void selectionChanged();
    void updateActions();
    void retranslateUi();
    void onProjectClosed();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static void inform(const QString &text);

    QPointer<LayerWidgetScrollArea> m_scrollArea;
    QMap<int, QAction *> m_actions;
    QPointer<LayerCompFactory> m_factory;
    QPointer<WysiwygTlvxScene> m_scene;
    QPointer<WebProject> m_project;
};
