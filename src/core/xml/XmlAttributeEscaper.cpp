#include "core/xml/XmlAttributeEscaper.h"

#include <cstring>

namespace {

// Index just after the first occurrence of terminator at or after from, or the end.
qsizetype skipPast(const QByteArray &xml, qsizetype from, const char *terminator)
{
    const qsizetype found = xml.indexOf(terminator, from);
    return found < 0 ? xml.size() : found + qstrlen(terminator);
}

bool startsAt(const QByteArray &xml, qsizetype pos, const char *text)
{
    return QByteArrayView(xml).sliced(pos).startsWith(text);
}

// Index just after the quoted literal whose opening quote is at from, or the end.
qsizetype skipLiteral(const QByteArray &xml, qsizetype from)
{
    const qsizetype closing = xml.indexOf(xml.at(from), from + 1);
    return closing < 0 ? xml.size() : closing + 1;
}

// End of a markup declaration such as a document type, whose literals and internal subset may
// hold '>'. Inside the subset, comments and instructions are skipped whole: what they hold is
// neither a literal nor the subset's end, an apostrophe in a comment included.
qsizetype skipDeclaration(const QByteArray &xml, qsizetype from)
{
    bool inSubset = false;
    for (qsizetype i = from; i < xml.size();) {
        const char c = xml.at(i);
        if (c == '"' || c == '\'') {
            i = skipLiteral(xml, i);
        } else if (inSubset && startsAt(xml, i, "<!--")) {
            i = skipPast(xml, i + 4, "-->");
        } else if (inSubset && startsAt(xml, i, "<?")) {
            i = skipPast(xml, i + 2, "?>");
        } else if (c == '[' && !inSubset) {
            inSubset = true;
            ++i;
        } else if (c == ']' && inSubset) {
            inSubset = false;
            ++i;
        } else if (c == '>' && !inSubset) {
            return i + 1;
        } else {
            ++i;
        }
    }
    return xml.size();
}

bool isBlank(const char *from, const char *to)
{
    for (; from < to; ++from) {
        if (*from != ' ' && *from != '\n' && *from != '\t' && *from != '\r')
            return false;
    }
    return true;
}

QByteArray rewritten(const QByteArray &xml, int *maximumDepth, bool dropBlankText)
{
    int depth = 0;
    int deepest = 0;
    // A document with nothing to rewrite is returned without a copy; any other is copied in runs
    // between the rewritten or left-out characters.
    QByteArray result;
    qsizetype copied = 0;
    const auto replace = [&](qsizetype from, qsizetype to, const char *replacement) {
        if (result.isNull())
            result.reserve(xml.size() + 64);
        result.append(xml.constData() + copied, from - copied);
        result.append(replacement);
        copied = to;
    };
    const char *data = xml.constData();
    const qsizetype size = xml.size();
    qsizetype i = 0;
    while (i < size) {
        const auto *found = static_cast<const char *>(std::memchr(data + i, '<', size_t(size - i)));
        if (!found)
            break;
        const qsizetype tagStart = found - data;
        // Blanks between two tags never reach the document, and the parser reads them one
        // character at a time; blanks at the very start stay, where they make a declaration
        // that follows an error.
        if (dropBlankText && i > 0 && tagStart > i && isBlank(data + i, found))
            replace(i, tagStart, "");
        const char next = tagStart + 1 < size ? data[tagStart + 1] : '\0';
        qsizetype end = -1;
        if (next == '!' || next == '?') {
            if (startsAt(xml, tagStart, "<!--"))
                end = skipPast(xml, tagStart + 4, "-->");
            else if (startsAt(xml, tagStart, "<![CDATA["))
                end = skipPast(xml, tagStart + 9, "]]>");
            else if (next == '?')
                end = skipPast(xml, tagStart + 2, "?>");
            else
                end = skipDeclaration(xml, tagStart + 2);
        }
        if (end >= 0) {
            i = end;
            continue;
        }
        // An element tag: rewrite the whitespace inside its quoted values up to its closing '>'.
        const bool closing = next == '/';
        bool empty = false;
        char quote = 0;
        i = tagStart;
        for (; i < size; ++i) {
            const char c = data[i];
            if (quote) {
                switch (c) {
                case '\t':
                    replace(i, i + 1, "&#9;");
                    break;
                case '\n':
                    replace(i, i + 1, "&#10;");
                    break;
                case '\r':
                    replace(i, i + 1, "&#13;");
                    break;
                default:
                    if (c == quote)
                        quote = 0;
                }
                continue;
            }
            if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                empty = i > tagStart && data[i - 1] == '/';
                ++i;
                break;
            }
        }
        if (closing) {
            --depth;
        } else if (!empty) {
            ++depth;
            deepest = qMax(deepest, depth);
        }
    }
    if (maximumDepth)
        *maximumDepth = deepest;
    if (result.isNull())
        return xml;
    result.append(xml.constData() + copied, xml.size() - copied);
    return result;
}

} // namespace

QByteArray XmlAttributeEscaper::escapeRawWhitespace(const QByteArray &xml, int *maximumDepth)
{
    return rewritten(xml, maximumDepth, false);
}

QByteArray XmlAttributeEscaper::prepareForParsing(const QByteArray &xml, int *maximumDepth)
{
    return rewritten(xml, maximumDepth, true);
}
