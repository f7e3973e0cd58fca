#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QPlainTextEdit;
class QTextEdit;

// Colours HTML with embedded PHP blocks: tag punctuation, PHP blocks with their variables and
// line comments, "$$name" markers and HTML comments; on request also non-ASCII characters and
// the matches of one caller-supplied expression.
class HTMLSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit HTMLSyntaxHighlighter(QObject *parent);
    explicit HTMLSyntaxHighlighter(QTextDocument *document);
    explicit HTMLSyntaxHighlighter(QTextEdit *edit);
    explicit HTMLSyntaxHighlighter(QPlainTextEdit *edit);
    ~HTMLSyntaxHighlighter() override;

    // A highlighter for the language ("html" in any case) without a document, else null.
    static HTMLSyntaxHighlighter *create(const QString &language);
    // Installs a highlighter for the language on the edit, which then owns it; null when none.
    static HTMLSyntaxHighlighter *attachTo(const QString &language, QPlainTextEdit *edit);
    static HTMLSyntaxHighlighter *attachTo(const QString &language, QTextEdit *edit);

    void setNonAsciiFormat(const QTextCharFormat &format);
    void setCaptureRule(const QRegularExpression &expression, const QTextCharFormat &format,
                        const QTextCharFormat &groupFormat);

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightingRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
        bool phpOnly = false;
    };

    void setupRules();
    int regionStart(const QString &text, int from, int state);
    int regionLength(const QString &text, int start, const QRegularExpression &end, int openState);
    void applyPhpRules(const QString &text, int start, int length);

    QList<HighlightingRule> highlightingRules;
    QTextCharFormat nonAsciiFormat;
    QRegularExpression captureExpression;
    QTextCharFormat captureFormat;
    QTextCharFormat captureGroupFormat;
    QTextCharFormat tagFormat;
    QRegularExpression phpStartExpression;
    QRegularExpression phpEndExpression;
    QTextCharFormat phpFormat;
    QTextCharFormat commentFormat;
    QTextCharFormat variableFormat;
    QTextCharFormat markerFormat;
    QRegularExpression htmlCommentStartExpression;
    QRegularExpression htmlCommentEndExpression;
    QTextCharFormat htmlCommentFormat;
};
