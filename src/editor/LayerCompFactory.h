#pragma once

#include <QObject>
#include <QPointer>
#include <QUndoStack>

class LayerManagerWidget;
class ListLayerWidget;
class WysiwygComponent;

// The one object through which the page scene and its components ask whether a layer is
// hidden, locked or linked to another; it leads to the layer dock and its list.
class LayerCompFactory : public QObject
{
    Q_OBJECT

public:
    explicit LayerCompFactory(QObject *parent = nullptr);

    QUndoStack *undoStack() const { return m_undoStack; }
    void setUndoStack(QUndoStack *stack) { m_undoStack = stack; }
    LayerManagerWidget *layerManager() const;
    void setLayerManager(LayerManagerWidget *manager);
    // The list of the dock; null without a dock.
    ListLayerWidget *layerList() const;

    // An id without entry is neither hidden nor locked.
    bool isLayerHidden(int layerId) const;
    // A layer associated with a locked one is locked too.
    bool isLayerLocked(int layerId) const;
    // Whether two components move as one group and so do not attract each other: never while a
    // layer is isolated; components of one layer (also both without layer), or of layers of one
    // association.
    bool areLinked(const WysiwygComponent *a, const WysiwygComponent *b) const;

private:
    QPointer<QUndoStack> m_undoStack;
    QPointer<LayerManagerWidget> m_layerManager;
};
