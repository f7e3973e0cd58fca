#pragma once

#include "editor/WysiwygSceneCommand.h"

// Adds one component, built from the dump of its data; a child of a paste command when several
// components are added in one step.
class WysiwygAddComponentsCommand : public WysiwygSceneCommand
{
public:
    WysiwygAddComponentsCommand(WysiwygScene *scene, const QString &text, const QString &className,
                                const QString &dump, bool pageElement, bool interactive,
                                QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    // Builds the component under a new id and stores the id; returns the id (empty when the
    // class is not registered).
    QString build();
    QString componentId() const { return m_componentId; }
    bool isInteractive() const { return m_interactive; }

private:
    QString m_text;
    QString m_dump;
    QString m_className;
    bool m_interactive;
    QString m_componentId;
    bool m_pageElement;
};
