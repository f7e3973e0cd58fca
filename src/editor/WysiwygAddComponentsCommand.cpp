/*
 * Adds one component as an undoable step: redo builds it from the stored dump and undo removes it
 * again. The two meet through the stored id rather than a pointer, since each redo creates a
 * different object.
 */
#include "editor/WysiwygAddComponentsCommand.h"

#include "editor/WysiwygScene.h"

WysiwygAddComponentsCommand::WysiwygAddComponentsCommand(WysiwygScene *scene, const QString &text,
                                                         const QString &className,
                                                         const QString &dump, bool pageElement,
                                                         bool interactive, QUndoCommand *parent)
    : WysiwygSceneCommand(scene, parent)
    , m_text(text)
    , m_dump(dump)
    , m_className(className)
    , m_interactive(interactive)
    , m_pageElement(pageElement)
{}

QString WysiwygAddComponentsCommand::build()
{
    m_componentId = scene()->createComponentFromDump(m_className, m_dump, m_pageElement, QString(),
                                                     m_interactive);
    return m_componentId;
}

void WysiwygAddComponentsCommand::redo()
{
    build();
    setText(m_text);
    // An unregistered class leaves the id empty, so the item is tested before it is selected.
    WysiwygComponent *item = scene()->componentById(m_componentId);
    if (selectOnApply() && item && m_interactive)
        scene()->selectComponents({item});
}

void WysiwygAddComponentsCommand::undo()
{
    scene()->removeComponentItem(scene()->componentById(m_componentId));
}
