#pragma once

#include "InspectorTestClasses.h"

#include "editor/WysiwygScene.h"

#include <QList>

class InspectorGeometry;
class QUndoStack;
class WysiwygComponent;
class WysiwygInspector;

// A scene shown by a test view whose inspector holds the test sheets and the geometry sheet.
class InspectorTestEditor
{
public:
    InspectorTestEditor();
    ~InspectorTestEditor();

    WysiwygComponent *addBox(const QPoint &pos, const QSize &size, int layer = -1, int rot = 0);
    WysiwygComponent *addPlainBox(const QPoint &pos);
    void select(const QList<WysiwygComponent *> &items);
    // Two boxes, on the two layers, both selected.
    QList<WysiwygComponent *> selectBoxesOnLayers(int first, int second);

    WysiwygInspector *inspector() const;
    InspectorTestSheet *testSheet() const;
    InspectorSingleSheet *singleSheet() const;
    InspectorGeometry *geometrySheet() const;
    QUndoStack *undoStack() { return scene.undoStack(); }
    // The kind of the geometry command on top of the stack; empty for another command.
    QString lastGeometryKind();

    static InspectorBoxData *data(WysiwygComponent *item);
    static InspectorBoxData *workingCopy(WysiwygComponent *item);

    WysiwygScene scene;
    InspectorTestView view;
};
