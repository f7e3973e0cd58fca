#include "core/xml/XmlCharacterFilter.h"

#include "core/xml/XmlByteWords.h"

namespace {

// Whether none of eight bytes can start anything left out: printable ASCII other than '&'.
bool isPlainWord(XmlByteWords::Word word)
{
    using namespace XmlByteWords;
    return (anyBelow(word, 0x20) | anyEqual(word, '&') | anyWide(word)) == 0;
}

bool isRawControl(uchar byte)
{
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// Length of the UTF-8 form of a forbidden code point starting at i (U+FFFE, U+FFFF or a
// surrogate half encoded on its own), or 0.
qsizetype forbiddenSequence(const QByteArray &xml, qsizetype i)
{
    if (i + 2 >= xml.size())
        return 0;
    const auto first = uchar(xml.at(i));
    const auto second = uchar(xml.at(i + 1));
    const auto third = uchar(xml.at(i + 2));
    if (first == 0xef && second == 0xbf && (third == 0xbe || third == 0xbf))
        return 3;
    if (first == 0xed && second >= 0xa0 && second <= 0xbf && third >= 0x80 && third <= 0xbf)
        return 3;
    return 0;
}

// Value of an ASCII digit in base 10 or 16, or -1.
int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Length of a character reference ("&#11;", "&#x0B;") at i naming a forbidden code point, or 0.
qsizetype forbiddenReference(const QByteArray &xml, qsizetype i)
{
    if (i + 3 >= xml.size() || xml.at(i) != '&' || xml.at(i + 1) != '#')
        return 0;
    qsizetype j = i + 2;
    int base = 10;
    if (xml.at(j) == 'x') {
        base = 16;
        ++j;
    }
    const qsizetype digitsStart = j;
    // The value saturates above the last code point, so that a long run of digits is still
    // recognised as out of range.
    char32_t value = 0;
    for (; j < xml.size(); ++j) {
        const int digit = digitValue(xml.at(j), base);
        if (digit < 0)
            break;
        value = qMin<char32_t>(value * char32_t(base) + char32_t(digit), 0x110000);
    }
    if (j >= xml.size() || xml.at(j) != ';' || j == digitsStart)
        return 0;
    if (value <= 0x10ffff && XmlCharacterFilter::isAllowed(value))
        return 0;
    return j + 1 - i;
}

} // namespace

bool XmlCharacterFilter::isAllowed(char32_t c)
{
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\r';
    return (c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
}

QString XmlCharacterFilter::allowedText(const QString &text, qsizetype *removed)
{
    const qsizetype size = text.size();
    const QChar *data = text.constData();
    qsizetype i = 0;
    // Most texts hold nothing to leave out: they are returned without a copy.
    for (; i < size; ++i) {
        const QChar c = data[i];
        if (c.isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || !isAllowed(c.unicode()))
            break;
    }
    if (i == size)
        return text;
    QString result;
    result.reserve(size);
    result.append(data, i);
    qsizetype left = 0;
    for (; i < size; ++i) {
        const QChar c = data[i];
        if (c.isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate()) {
            result.append(c);
            result.append(data[++i]);
        } else if (c.isSurrogate() || !isAllowed(c.unicode())) {
            ++left;
        } else {
            result.append(c);
        }
    }
    if (removed)
        *removed += left;
    return result;
}

QByteArray XmlCharacterFilter::allowedDocument(const QByteArray &xml, qsizetype *removed)
{
    // A document in UTF-16 or UTF-32 holds NUL bytes in every character: it is left as it is.
    if (xml.startsWith("\xff\xfe") || xml.startsWith("\xfe\xff")
        || xml.startsWith(QByteArray(2, '\0'))
        || (xml.size() > 1 && xml.at(0) == '<' && xml.at(1) == '\0'))
        return xml;
    QByteArray result;
    qsizetype left = 0;
    qsizetype copied = 0;
    const char *data = xml.constData();
    const qsizetype size = xml.size();
    for (qsizetype i = 0; i < size;) {
        while (size - i >= qsizetype(sizeof(XmlByteWords::Word))
               && isPlainWord(XmlByteWords::at(data + i)))
            i += sizeof(XmlByteWords::Word);
        if (i == size)
            break;
        const auto byte = uchar(data[i]);
        // Nearly every byte is printable ASCII or the start of an ordinary UTF-8 sequence.
        if (byte >= 0x20 && byte != '&' && byte < 0xed) {
            ++i;
            continue;
        }
        qsizetype skipped = isRawControl(byte) ? 1 : 0;
        if (skipped == 0 && (byte == '&' || byte >= 0xed))
            skipped = qMax(forbiddenSequence(xml, i), forbiddenReference(xml, i));
        if (skipped == 0) {
            ++i;
            continue;
        }
        // Most documents hold nothing to leave out: they are returned without a copy.
        if (result.isNull())
            result.reserve(xml.size());
        result.append(xml.constData() + copied, i - copied);
        ++left;
        i += skipped;
        copied = i;
    }
    if (removed)
        *removed += left;
    if (left == 0)
        return xml;
    result.append(xml.constData() + copied, xml.size() - copied);
    return result;
}
