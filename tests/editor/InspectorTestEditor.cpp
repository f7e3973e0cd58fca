/*
 * Sets up a scene and a view for inspector tests, adds boxes to the scene and gives typed access
 * to what the inspector and the undo stack hold. The constructor attaches the scene before it
 * initializes the view, and the sheet accessors then go through the view's inspector, so they
 * depend on that setup. Selections are made through the scene, not through the view.
 */
#include "InspectorTestEditor.h"

#include "editor/InspectorGeometry.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygGeometryChangeCommand.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"

InspectorTestEditor::InspectorTestEditor()
{
    scene.setSceneRect(QRectF(0, 0, 2000, 1500));
    view.setCursorPath(QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    view.attachScene(&scene);
    view.initializeWysiwygView();
}

InspectorTestEditor::~InspectorTestEditor()
{
    // Members are destroyed in reverse order, the view before the scene, so the selection is
    // dropped here while both still exist.
    scene.clearSelection();
}

WysiwygComponent *InspectorTestEditor::addBox(const QPoint &pos, const QSize &size, int layer,
                                              int rot)
{
    return addInspectorBox(scene, QStringLiteral("TlvxDataInspectorBox"), pos, size, layer, rot);
}

WysiwygComponent *InspectorTestEditor::addPlainBox(const QPoint &pos)
{
    return addInspectorBox(scene, QStringLiteral("TlvxDataInspectorPlain"), pos, QSize(40, 40));
}

void InspectorTestEditor::select(const QList<WysiwygComponent *> &items)
{
    scene.selectComponents(items);
}

QList<WysiwygComponent *> InspectorTestEditor::selectBoxesOnLayers(int first, int second)
{
    // With a width of 40 the first box ends at x = 50 and the second starts at x = 80, so they do
    // not overlap.
    const QList<WysiwygComponent *> boxes = {addBox(QPoint(10, 10), QSize(40, 40), first),
                                             addBox(QPoint(80, 10), QSize(40, 40), second)};
    select(boxes);
    return boxes;
}

WysiwygInspector *InspectorTestEditor::inspector() const
{
    return view.inspector();
}

InspectorTestSheet *InspectorTestEditor::testSheet() const
{
    return static_cast<InspectorTestSheet *>(
        inspector()->sheet(QStringLiteral("InspectorTestSheet")));
}

InspectorSingleSheet *InspectorTestEditor::singleSheet() const
{
    return static_cast<InspectorSingleSheet *>(
        inspector()->sheet(QStringLiteral("InspectorSingleSheet")));
}

InspectorGeometry *InspectorTestEditor::geometrySheet() const
{
    return static_cast<InspectorGeometry *>(inspector()->geometrySheet());
}

QString InspectorTestEditor::lastGeometryKind()
{
    // On an empty stack the index is -1, for which QUndoStack returns null; the test below covers
    // that too.
    const QUndoCommand *top = undoStack()->command(undoStack()->count() - 1);
    // The downcast below relies on id 1 marking a geometry command.
    if (!top || top->id() != 1)
        return QString();
    return static_cast<const WysiwygGeometryChangeCommand *>(top)->kind();
}

InspectorBoxData *InspectorTestEditor::data(WysiwygComponent *item)
{
    return static_cast<InspectorBoxData *>(item->module()->getData());
}

InspectorBoxData *InspectorTestEditor::workingCopy(WysiwygComponent *item)
{
    return static_cast<InspectorBoxData *>(item->module()->getDataSnapshot());
}
