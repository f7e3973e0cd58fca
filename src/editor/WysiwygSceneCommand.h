#pragma once

#include <QStringList>
#include <QUndoCommand>

class WysiwygScene;

// Base of the scene's undo commands. A command never keeps a pointer to a component: it keeps
// component ids, class names and XML dumps and finds the items again through the scene each time
// it is undone or redone.
class WysiwygSceneCommand : public QUndoCommand
{
public:
    explicit WysiwygSceneCommand(WysiwygScene *scene, QUndoCommand *parent = nullptr);

    WysiwygScene *scene() const { return m_scene; }
    bool selectOnApply() const { return m_selectOnApply; }
    // When false, undo and redo leave the selection alone (the undo history sets it on every
    // command of a jump but the last).
    void setSelectOnApply(bool on) { m_selectOnApply = on; }

    // The part of a step's text that names the components.
    static QString describeComponents(const QStringList &names);

private:
    WysiwygScene *m_scene;
    bool m_selectOnApply = true;
};
