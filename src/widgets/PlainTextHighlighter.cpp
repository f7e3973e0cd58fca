#include "widgets/PlainTextHighlighter.h"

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
    setTabStopDistance(30);
    setLineWrapMode(QPlainTextEdit::NoWrap);

    // The family is kept as forms name it; the hint makes its substitute a monospace font.
    QFont font(QStringLiteral("Courrier"));
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);

    QPalette pal = palette();
    pal.setBrush(QPalette::Text, QBrush(Qt::blue));
    setPalette(pal);
}
