/*
 * Turns bytes into lines of printable characters and back, holding no state between calls.
 * Encoding cuts the data into lines, each opening with a character for its byte count, and splits
 * every three bytes into four six-bit values. Decoding walks the text line by line, rebuilds whole
 * groups and uses the count to drop the padding. Malformed input is not reported.
 */
#include "core/xml/Uuencode.h"

namespace {

// Fifteen groups of three, so a full line has 60 characters after its count, and the count fits in
// six bits.
const int bytesPerLine = 45;

char encodeSixBits(int value)
{
    // Zero would become a blank; '`' (96) decodes to zero too, since the mask in decodeChar turns
    // 64 into 0.
    return value == 0 ? '`' : char(value + 32);
}

int decodeChar(char c)
{
    const int code = static_cast<unsigned char>(c);
    return (code >= 32 && code <= 96) ? (code - 32) & 0x3f : 0;
}

bool startsWithWord(const QByteArray &text, qsizetype position, const char *word)
{
    return text.mid(position, qstrlen(word)).toLower() == word;
}

} // namespace

QByteArray uuencode(const QByteArray &data)
{
    QByteArray result;
    for (qsizetype start = 0; start < data.size(); start += bytesPerLine) {
        const qsizetype count = qMin<qsizetype>(bytesPerLine, data.size() - start);
        result += encodeSixBits(int(count));
        for (qsizetype i = 0; i < count; i += 3) {
            const qsizetype groupSize = qMin<qsizetype>(3, count - i);
            unsigned char bytes[3] = {0, 0, 0};
            for (qsizetype k = 0; k < groupSize; ++k)
                bytes[k] = static_cast<unsigned char>(data[start + i + k]);
            // The bytes of "Cat" (67, 97, 116) give 16, 54, 5 and 52, written "0V%T" after the
            // count '#'.
            const int values[4] = {bytes[0] >> 2, ((bytes[0] & 0x03) << 4) | (bytes[1] >> 4),
                                   ((bytes[1] & 0x0f) << 2) | (bytes[2] >> 6), bytes[2] & 0x3f};
            const qsizetype significant = groupSize + 1;
            for (qsizetype k = 0; k < 4; ++k)
                result += k < significant ? encodeSixBits(values[k]) : '`';
        }
        result += '\n';
    }
    return result;
}

QByteArray uudecode(const QByteArray &text)
{
    qsizetype position = 0;
    while (position < text.size()
           && (text[position] == ' ' || text[position] == '\t' || text[position] == '\n'
               || text[position] == '\r'))
        ++position;

    const bool framed = startsWithWord(text, position, "begin");
    if (framed) {
        const qsizetype end = text.indexOf('\n', position);
        position = end < 0 ? text.size() : end + 1;
    }

    QByteArray result;
    while (position < text.size()) {
        if (framed && startsWithWord(text, position, "end"))
            break;
        qsizetype lineEnd = position;
        while (lineEnd < text.size() && text[lineEnd] != '\n' && text[lineEnd] != '\r')
            ++lineEnd;
        if (lineEnd > position) {
            const int count = decodeChar(text[position]);
            QByteArray line;
            for (qsizetype i = position + 1; i < lineEnd; i += 4) {
                // Characters missing at the end of a line count as zero.
                int values[4] = {0, 0, 0, 0};
                for (qsizetype k = 0; k < 4 && i + k < lineEnd; ++k)
                    values[k] = decodeChar(text[i + k]);
                line += char((values[0] << 2) | (values[1] >> 4));
                line += char(((values[1] & 0x0f) << 4) | (values[2] >> 2));
                line += char(((values[2] & 0x03) << 6) | values[3]);
            }
            // A count of zero adds nothing, and a line holding fewer bytes than its count gives
            // what it has.
            result += line.left(count);
        }
        position = lineEnd;
        while (position < text.size() && (text[position] == '\n' || text[position] == '\r'))
            ++position;
    }
    return result;
}
