#pragma once

#include <QTextEdit>

// The in-place editor of a text component. Copying puts the program's own HTML format beside the
// editor's formats, and pasting prefers it, so formatted text moves between text components;
// HTML from other programs arrives as plain text. Ctrl+B, Ctrl+I and Ctrl+U switch bold, italic
// and underline of the selection (or of the text typed next) and win over the window's shortcuts.
class WindowsTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit WindowsTextEdit(QWidget *parent = nullptr);

    // Inserts what source carries at the cursor, as a paste of it would.
    void pasteFrom(const QMimeData *source) { insertFromMimeData(source); }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
};
