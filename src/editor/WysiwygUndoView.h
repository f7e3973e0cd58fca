#pragma once

#include <QPointer>
#include <QUndoView>

class WysiwygScene;

// The list of the undo history window: one row per step of a scene's undo stack.
class WysiwygUndoView : public QUndoView
{
    Q_OBJECT

public:
    explicit WysiwygUndoView(QWidget *parent = nullptr);

    WysiwygScene *scene() const;
    void setScene(WysiwygScene *scene);

private:
    QPointer<WysiwygScene> m_scene;
};
