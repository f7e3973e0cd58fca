/*
 * Gives a plain-text editor its code look; both constructors end in applyCodeSettings, so they
 * cannot differ.
 */
#include "widgets/PlainTextHighlighter.h"

#include "widgets/CodeFont.h"

PlainTextHighlighter::PlainTextHighlighter(QWidget *parent)
    : QPlainTextEdit(parent)
{
    applyCodeSettings();
}

PlainTextHighlighter::PlainTextHighlighter(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent)
{
    applyCodeSettings();
}

PlainTextHighlighter::~PlainTextHighlighter() = default;

void PlainTextHighlighter::applyCodeSettings()
{
    // Measured in pixels, so it does not follow the font size.
    setTabStopDistance(30);
    setLineWrapMode(QPlainTextEdit::NoWrap);

    setFont(CodeFont::font());

    // palette() is changed as a copy and must be set again.
    QPalette pal = palette();
    pal.setBrush(QPalette::Text, QBrush(Qt::blue));
    setPalette(pal);
}
