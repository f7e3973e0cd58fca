#include "components/text/editor/WindowsTextEdit.h"

#include "widgets/QtSpellCheckingTextEdit.h"

WindowsTextEdit::WindowsTextEdit(QWidget *parent)
    : QTextEdit(parent)
{}

QMimeData *WindowsTextEdit::createMimeDataFromSelection() const
{
    return addProgramHtml(QTextEdit::createMimeDataFromSelection());
}

void WindowsTextEdit::insertFromMimeData(const QMimeData *source)
{
    insertClipboardHtml(this, source);
}
