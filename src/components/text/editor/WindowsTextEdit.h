#pragma once

#include <QTextEdit>

// The in-place editor of a text component. Copying puts the program's own HTML format beside the
// editor's formats, and pasting prefers it, so formatted text moves between text components;
// HTML from other programs arrives as plain text.
class WindowsTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit WindowsTextEdit(QWidget *parent = nullptr);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
};
