#pragma once

#include <QByteArray>
#include <QString>

// Cuts a text in the older rich-text markup into tokens. Characters that match no tag are
// collected into text runs, and a run is always delivered before the token that ended it.
// Each scanner keeps its own input and token value, so scans on several threads never meet.
class RichTextScanner
{
public:
    enum Token {
        EndOfInput = 0,
        TextRun = 257,
        HardBreak = 258,
        Paragraph = 259,
        CentredParagraph = 260,
        RightParagraph = 261,
        LeftParagraph = 262,
        ParagraphEnd = 263,
        FontStart = 264,
        FontEnd = 265,
        TagClose = 266,
        EndOfFittingPart = 267,
        SoftBreak = 268,
        LinkStart = 269,
        LinkEnd = 270,
        QuotedText = 271,
        HiddenSpace = 272,
        JustifiedParagraph = 273
    };

    // The markup is read as Latin-1 ("?" for other characters) up to its first zero character.
    explicit RichTextScanner(const QString &markup);

    int nextToken();
    // The text of the last TextRun or QuotedText token.
    QByteArray tokenValue() const { return m_value; }

private:
    // The token matched at the current position (skipping blanks), or -1 for a character that
    // joins the run; advances past what it matched.
    int matchAt(int &position, QByteArray &value) const;

    QByteArray m_input;
    int m_position = 0;
    QByteArray m_run;
    QByteArray m_value;
    int m_keptToken = -1;
    QByteArray m_keptValue;
};
