#pragma once

#include "editor/WysiwygSceneCommand.h"

// Replaces the data of components by new dumps; successive changes of the same components
// merge into one step, unless either of them was made not mergeable (a step of its own, such as
// adding an article, that an undo must take back alone).
class WysiwygPropertyChangeCommand : public WysiwygSceneCommand
{
public:
    WysiwygPropertyChangeCommand(WysiwygScene *scene, const QStringList &ids,
                                 const QStringList &newDumps, QUndoCommand *parent = nullptr);
    WysiwygPropertyChangeCommand(WysiwygScene *scene, const QString &id, const QString &newDump,
                                 QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand *other) override;
    void setMergeable(bool mergeable) { m_mergeable = mergeable; }

private:
    QStringList record(const QStringList &ids, const QStringList &newDumps);
    void apply(const QStringList &dumps);

    QStringList m_ids;
    QStringList m_newDumps;
    QStringList m_oldDumps;
    bool m_mergeable = true;
};
