#include "core/xml/XmlAttributeEscaper.h"

namespace {

// Index just after the first occurrence of terminator at or after from, or the end.
qsizetype skipPast(const QByteArray &xml, qsizetype from, const char *terminator)
{
    const qsizetype found = xml.indexOf(terminator, from);
    return found < 0 ? xml.size() : found + qstrlen(terminator);
}

// End of a markup declaration such as a document type, whose internal subset may hold '>'.
qsizetype skipDeclaration(const QByteArray &xml, qsizetype from)
{
    int brackets = 0;
    char quote = 0;
    for (qsizetype i = from; i < xml.size(); ++i) {
        const char c = xml.at(i);
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            return i + 1;
        }
    }
    return xml.size();
}

bool startsAt(const QByteArray &xml, qsizetype pos, const char *text)
{
    return QByteArrayView(xml).sliced(pos).startsWith(text);
}

} // namespace

QByteArray XmlAttributeEscaper::escapeRawWhitespace(const QByteArray &xml, int *maximumDepth)
{
    int depth = 0;
    int deepest = 0;
    // Most documents hold no raw whitespace inside values: they are returned without a copy, and
    // a document that does is copied in runs between the rewritten characters.
    QByteArray result;
    qsizetype copied = 0;
    const auto replace = [&](qsizetype at, const char *reference) {
        if (result.isNull())
            result.reserve(xml.size() + 64);
        result.append(xml.constData() + copied, at - copied);
        result.append(reference);
        copied = at + 1;
    };
    qsizetype i = 0;
    while (i < xml.size()) {
        const qsizetype tagStart = xml.indexOf('<', i);
        if (tagStart < 0)
            break;
        qsizetype end;
        if (startsAt(xml, tagStart, "<!--"))
            end = skipPast(xml, tagStart + 4, "-->");
        else if (startsAt(xml, tagStart, "<![CDATA["))
            end = skipPast(xml, tagStart + 9, "]]>");
        else if (startsAt(xml, tagStart, "<?"))
            end = skipPast(xml, tagStart + 2, "?>");
        else if (startsAt(xml, tagStart, "<!"))
            end = skipDeclaration(xml, tagStart + 2);
        else
            end = -1;
        if (end >= 0) {
            i = end;
            continue;
        }
        // An element tag: rewrite the whitespace inside its quoted values up to its closing '>'.
        const bool closing = startsAt(xml, tagStart, "</");
        bool empty = false;
        char quote = 0;
        i = tagStart;
        for (; i < xml.size(); ++i) {
            const char c = xml.at(i);
            if (quote) {
                switch (c) {
                case '\t':
                    replace(i, "&#9;");
                    break;
                case '\n':
                    replace(i, "&#10;");
                    break;
                case '\r':
                    replace(i, "&#13;");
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
                empty = i > tagStart && xml.at(i - 1) == '/';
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
