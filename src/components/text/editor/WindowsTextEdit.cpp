#include "components/text/editor/WindowsTextEdit.h"

#include "widgets/QtSpellCheckingTextEdit.h"

#include <QKeyEvent>

namespace {

enum class StyleKey { None, Bold, Italic, Underline };

StyleKey styleKey(const QKeyEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return StyleKey::None;
    switch (event->key()) {
    case Qt::Key_B:
        return StyleKey::Bold;
    case Qt::Key_I:
        return StyleKey::Italic;
    case Qt::Key_U:
        return StyleKey::Underline;
    default:
        return StyleKey::None;
    }
}

} // namespace

WindowsTextEdit::WindowsTextEdit(QWidget *parent)
    : QTextEdit(parent)
{}

bool WindowsTextEdit::event(QEvent *event)
{
    // Taking the override keeps the window's actions on these keys (the image explorer on
    // Ctrl+I) from running while a text is being edited.
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly()
        && styleKey(static_cast<QKeyEvent *>(event)) != StyleKey::None) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void WindowsTextEdit::keyPressEvent(QKeyEvent *event)
{
    const StyleKey key = isReadOnly() ? StyleKey::None : styleKey(event);
    if (key == StyleKey::None) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // The style at the cursor decides whether the whole selection is switched on or off.
    const QTextCharFormat current = currentCharFormat();
    switch (key) {
    case StyleKey::Bold:
        setFontWeight(current.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        break;
    case StyleKey::Italic:
        setFontItalic(!current.fontItalic());
        break;
    case StyleKey::Underline:
        setFontUnderline(!current.fontUnderline());
        break;
    case StyleKey::None:
        break;
    }
    event->accept();
}

QMimeData *WindowsTextEdit::createMimeDataFromSelection() const
{
    return addProgramHtml(QTextEdit::createMimeDataFromSelection());
}

void WindowsTextEdit::insertFromMimeData(const QMimeData *source)
{
    insertClipboardHtml(this, source);
}
