#pragma once

#include "editor/WysiwygSceneCommand.h"

// Removes components; undoing builds them again from their dumps under their old ids.
class WysiwygRemoveComponentsCommand : public WysiwygSceneCommand
{
public:
    WysiwygRemoveComponentsCommand(WysiwygScene *scene, const QStringList &ids,
                                   QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QStringList m_classNames;
    QStringList m_ids;
    QStringList m_dumps;
    bool m_pageElement = true;
};
