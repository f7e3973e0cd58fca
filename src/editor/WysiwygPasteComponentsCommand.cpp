/*
 * Builds or removes a group of components as one undo step. It runs its children by hand instead
 * of through the default redo and undo of QUndoCommand, and casts them unchecked, so every child
 * has to be a WysiwygAddComponentsCommand.
 */
#include "editor/WysiwygPasteComponentsCommand.h"

#include "editor/WysiwygAddComponentsCommand.h"
#include "editor/WysiwygScene.h"

WysiwygPasteComponentsCommand::WysiwygPasteComponentsCommand(WysiwygScene *scene,
                                                             const QString &text)
    : WysiwygSceneCommand(scene)
{
    setText(text);
}

void WysiwygPasteComponentsCommand::redo()
{
    QList<WysiwygComponent *> made;
    for (int i = 0; i < childCount(); ++i) {
        auto add = static_cast<WysiwygAddComponentsCommand *>(const_cast<QUndoCommand *>(child(i)));
        // A child whose id leads to no item is left out of the selection.
        if (WysiwygComponent *item = scene()->componentById(add->build()))
            made.append(item);
    }
    if (selectOnApply())
        scene()->selectComponents(made);
}

void WysiwygPasteComponentsCommand::undo()
{
    for (int i = 0; i < childCount(); ++i) {
        auto add = static_cast<const WysiwygAddComponentsCommand *>(child(i));
        scene()->removeComponentItem(scene()->componentById(add->componentId()));
    }
}
