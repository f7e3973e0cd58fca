#pragma once

#include "editor/WysiwygSceneCommand.h"

// A pasted or duplicated group: one add command child per component, built together.
class WysiwygPasteComponentsCommand : public WysiwygSceneCommand
{
public:
    WysiwygPasteComponentsCommand(WysiwygScene *scene, const QString &text);

    void undo() override;
    void redo() override;
};
