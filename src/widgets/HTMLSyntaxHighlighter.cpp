#include "widgets/HTMLSyntaxHighlighter.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Block states: no region open, a PHP block open, an HTML comment open.
const int noRegion = -1;
const int phpBlock = 1;
const int htmlComment = 4;

QTextCharFormat foreground(Qt::GlobalColor color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    return format;
}

// Installs the highlighter on the edit's document and hands it to the edit.
template<class Edit>
HTMLSyntaxHighlighter *attachToEdit(HTMLSyntaxHighlighter *highlighter, Edit *edit)
{
    if (highlighter) {
        highlighter->setDocument(edit->document());
        highlighter->setParent(edit);
    }
    return highlighter;
}

} // namespace

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QObject *parent)
    : QSyntaxHighlighter(parent)
{
    setupRules();
}

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    setupRules();
}

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QTextEdit *edit)
    : QSyntaxHighlighter(static_cast<QObject *>(edit))
{
    setupRules();
}

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QPlainTextEdit *edit)
    : QSyntaxHighlighter(static_cast<QObject *>(edit))
{
    setupRules();
    setDocument(edit->document());
}

HTMLSyntaxHighlighter::~HTMLSyntaxHighlighter() = default;

void HTMLSyntaxHighlighter::setupRules()
{
    tagFormat = foreground(Qt::red);
    tagFormat.setFontWeight(QFont::Bold);
    phpStartExpression = QRegularExpression(QStringLiteral("<\\?"));
    phpEndExpression = QRegularExpression(QStringLiteral("\\?>"));
    phpFormat = foreground(Qt::darkGreen);
    commentFormat = foreground(Qt::darkGray);
    variableFormat = foreground(Qt::darkMagenta);
    markerFormat = foreground(Qt::darkMagenta);
    htmlCommentStartExpression = QRegularExpression(QStringLiteral("<!--"));
    htmlCommentEndExpression = QRegularExpression(QStringLiteral("-->"));
    htmlCommentFormat = foreground(Qt::gray);

    highlightingRules = {
        {QRegularExpression(QStringLiteral("</?|=|\"|/?>")), tagFormat, false},
        {QRegularExpression(QStringLiteral("\\$[A-Za-z0-9_]+")), variableFormat, true},
        {QRegularExpression(QStringLiteral("//[^\\n]*")), commentFormat, true},
        {QRegularExpression(QStringLiteral("\\$\\$[A-Za-z0-9_]+")), markerFormat, false},
    };
}

HTMLSyntaxHighlighter *HTMLSyntaxHighlighter::create(const QString &language)
{
    if (language.toLower() != QLatin1String("html"))
        return nullptr;
    return new HTMLSyntaxHighlighter(QCoreApplication::instance());
}

HTMLSyntaxHighlighter *HTMLSyntaxHighlighter::attachTo(const QString &language,
                                                       QPlainTextEdit *edit)
{
    return attachToEdit(create(language), edit);
}

HTMLSyntaxHighlighter *HTMLSyntaxHighlighter::attachTo(const QString &language, QTextEdit *edit)
{
    return attachToEdit(create(language), edit);
}

void HTMLSyntaxHighlighter::setNonAsciiFormat(const QTextCharFormat &format)
{
    if (format == nonAsciiFormat)
        return;
    nonAsciiFormat = format;
    rehighlight();
}

void HTMLSyntaxHighlighter::setCaptureRule(const QRegularExpression &expression,
                                           const QTextCharFormat &format,
                                           const QTextCharFormat &groupFormat)
{
    if (expression == captureExpression && format == captureFormat
        && groupFormat == captureGroupFormat)
        return;
    captureExpression = expression;
    captureFormat = format;
    captureGroupFormat = groupFormat;
    rehighlight();
}

void HTMLSyntaxHighlighter::highlightBlock(const QString &text)
{
    for (const HighlightingRule &rule : std::as_const(highlightingRules)) {
        if (rule.phpOnly)
            continue;
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }

    int start = regionStart(text, 0, previousBlockState());
    while (start >= 0) {
        if (currentBlockState() == phpBlock) {
            const int length = regionLength(text, start, phpEndExpression, phpBlock);
            setFormat(start, length, phpFormat);
            applyPhpRules(text, start, length);
            if (currentBlockState() == phpBlock)
                break;
            start = regionStart(text, start + length, currentBlockState());
        } else if (currentBlockState() == htmlComment) {
            const int length = regionLength(text, start, htmlCommentEndExpression, htmlComment);
            setFormat(start, length, htmlCommentFormat);
            if (currentBlockState() == htmlComment)
                break;
            start = regionStart(text, start + length, currentBlockState());
        } else {
            break;
        }
    }

    if (nonAsciiFormat.isCharFormat()) {
        for (int i = 0; i < text.length(); ++i) {
            if (text.at(i).unicode() > 126)
                setFormat(i, 1, nonAsciiFormat);
        }
    }

    if (!captureExpression.pattern().isEmpty()) {
        QRegularExpressionMatch match = captureExpression.match(text);
        while (match.hasMatch()) {
            const int i = match.capturedStart(0);
            setFormat(i, match.capturedLength(0), captureFormat);
            const QString group = match.captured(1);
            if (!group.isEmpty()) {
                const int offset = match.captured(0).indexOf(group);
                if (offset >= 0)
                    setFormat(i + offset, group.length(), captureGroupFormat);
            }
            match = captureExpression.match(text, i + 1);
        }
    }
}

int HTMLSyntaxHighlighter::regionStart(const QString &text, int from, int state)
{
    // A region left open by the previous block goes on from the start of this one.
    if (state != noRegion) {
        setCurrentBlockState(state);
        return 0;
    }
    const int php = text.indexOf(phpStartExpression, from);
    const int comment = text.indexOf(htmlCommentStartExpression, from);
    if (php < 0 && comment < 0) {
        setCurrentBlockState(noRegion);
        return -1;
    }
    if (comment < 0 || (php >= 0 && php < comment)) {
        setCurrentBlockState(phpBlock);
        return php;
    }
    setCurrentBlockState(htmlComment);
    return comment;
}

int HTMLSyntaxHighlighter::regionLength(const QString &text, int start,
                                        const QRegularExpression &end, int openState)
{
    // The end marker is sought from the region's own start, and belongs to the region.
    const QRegularExpressionMatch match = end.match(text, start);
    if (match.hasMatch()) {
        setCurrentBlockState(noRegion);
        return match.capturedEnd() - start;
    }
    setCurrentBlockState(openState);
    return text.length() - start;
}

void HTMLSyntaxHighlighter::applyPhpRules(const QString &text, int start, int length)
{
    for (const HighlightingRule &rule : std::as_const(highlightingRules)) {
        if (!rule.phpOnly)
            continue;
        QRegularExpressionMatch match = rule.pattern.match(text, start);
        while (match.hasMatch() && match.capturedStart() < start + length) {
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
            match = rule.pattern.match(text, match.capturedEnd());
        }
    }
}
