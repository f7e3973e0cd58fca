/*
 * Ties the undo list to its scene through a guarded pointer, so scene() returns null once the
 * scene is destroyed.
 */
#include "editor/WysiwygUndoView.h"

#include "editor/WysiwygScene.h"

WysiwygUndoView::WysiwygUndoView(QWidget *parent)
    : QUndoView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void WysiwygUndoView::setScene(WysiwygScene *scene)
{
    if (m_scene != scene)
        m_scene = scene;
}

WysiwygScene *WysiwygUndoView::scene() const
{
    return m_scene;
}
