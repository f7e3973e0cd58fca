/*
 * Cuts markup into tokens by comparing a Latin-1 copy of it with a table of fixed tags, and by
 * treating double-quoted stretches as values. Bytes that match nothing gather in a run; when a tag
 * ends a run, the run is returned first and the tag is parked for the next call.
 */
#include "components/text/legacy/RichTextScanner.h"

#include <iterator>

namespace {

struct FixedToken
{
    const char *text;
    int length;
    int token;
};

// sizeof counts the terminating zero of the literal, hence the subtraction: "<br>" gets length 4.
#define VELLORIA_FIXED(text, token)                                                                \
    {                                                                                              \
        text, int(sizeof(text) - 1), token                                                         \
    }

// Compared with regard to case, in the order of precedence on equal length.
const FixedToken fixedTokens[] = {
    VELLORIA_FIXED("<br>", RichTextScanner::HardBreak),
    VELLORIA_FIXED("<div>", RichTextScanner::Paragraph),
    VELLORIA_FIXED("<div align=\"center\">", RichTextScanner::CentredParagraph),
    VELLORIA_FIXED("<div align=\"right\">", RichTextScanner::RightParagraph),
    VELLORIA_FIXED("<div align=\"left\">", RichTextScanner::LeftParagraph),
    VELLORIA_FIXED("</div>", RichTextScanner::ParagraphEnd),
    VELLORIA_FIXED("<font STYLE=", RichTextScanner::FontStart),
    VELLORIA_FIXED("</font>", RichTextScanner::FontEnd),
    VELLORIA_FIXED(">", RichTextScanner::TagClose),
    VELLORIA_FIXED("<end>", RichTextScanner::EndOfFittingPart),
    VELLORIA_FIXED("<br w>", RichTextScanner::SoftBreak),
    VELLORIA_FIXED("<a href=", RichTextScanner::LinkStart),
    VELLORIA_FIXED("</a>", RichTextScanner::LinkEnd),
    VELLORIA_FIXED("<div align=\"justify\">", RichTextScanner::JustifiedParagraph),
    VELLORIA_FIXED("<nd:&nbsp;>", RichTextScanner::HiddenSpace),
};

#undef VELLORIA_FIXED

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

RichTextScanner::RichTextScanner(const QString &markup)
    : m_input(markup.toLatin1())
{
    const int zero = m_input.indexOf('\0');
    if (zero >= 0)
        m_input.truncate(zero);
}

// The position must lie inside the input, which the loop in nextToken ensures. It moves only on a
// match.
int RichTextScanner::matchAt(int &position, QByteArray &value) const
{
    const int size = int(m_input.size());
    const char *data = m_input.constData();
    if (data[position] == '"') {
        const int close = int(m_input.indexOf('"', position + 1));
        if (close >= 0) {
            value = m_input.mid(position + 1, close - position - 1);
            position = close + 1;
            return QuotedText;
        }
        // A quote that is never closed counts as an ordinary character and joins the run.
        return -1;
    }
    const FixedToken *best = nullptr;
    for (const FixedToken &fixed : fixedTokens) {
        // The length check comes first so that the comparison stays within the input: with 3 bytes
        // left, "<br>" is passed over. Using <= keeps the earlier entry on equal length.
        if (fixed.length > size - position || (best && fixed.length <= best->length))
            continue;
        if (qstrncmp(data + position, fixed.text, size_t(fixed.length)) == 0)
            best = &fixed;
    }
    if (!best)
        return -1;
    position += best->length;
    return best->token;
}

int RichTextScanner::nextToken()
{
    if (m_keptToken >= 0) {
        const int token = m_keptToken;
        m_keptToken = -1;
        m_value = m_keptValue;
        return token;
    }
    const int size = int(m_input.size());
    while (m_position < size) {
        const char c = m_input.at(m_position);
        // Blanks outside tags and quotes are dropped, so "a b" gives the run "ab"; spaces to be
        // kept arrive as "&nbsp;" or as a HiddenSpace tag.
        if (isBlank(c)) {
            ++m_position;
            continue;
        }
        QByteArray value;
        const int token = matchAt(m_position, value);
        if (token < 0) {
            m_run.append(c);
            ++m_position;
            continue;
        }
        if (m_run.isEmpty()) {
            m_value = value;
            return token;
        }
        // The position is already past the tag here. For "ab<br>" this call returns TextRun "ab"
        // and the next returns HardBreak from the kept fields.
        m_keptToken = token;
        m_keptValue = value;
        m_value = m_run;
        m_run.clear();
        return TextRun;
    }
    // The last run has no tag to end it, so it is delivered here; later calls return EndOfInput.
    if (!m_run.isEmpty()) {
        m_value = m_run;
        m_run.clear();
        return TextRun;
    }
    m_value.clear();
    return EndOfInput;
}
