/*
 * Encodes bytes and texts as Base64 through Qt, with base64Encode adding the optional line breaks
 * for base64EncodeUtf8 too.
 */
#include "core/xml/Base64.h"

namespace {
const int base64LineLength = 76;
}

QByteArray base64Encode(const QByteArray &data, bool lineBreaks)
{
    const QByteArray encoded = data.toBase64();
    if (!lineBreaks || encoded.size() <= base64LineLength)
        return encoded;
    QByteArray result;
    result.reserve(encoded.size() + encoded.size() / base64LineLength);
    for (qsizetype start = 0; start < encoded.size(); start += base64LineLength) {
        // Breaking before each line but the first leaves no trailing line feed: 100 characters
        // become 76, a line feed and 24.
        if (start > 0)
            result += '\n';
        result += encoded.mid(start, base64LineLength);
    }
    return result;
}

QByteArray base64EncodeUtf8(const QString &text, bool lineBreaks)
{
    if (text.isEmpty())
        return QByteArray();
    return base64Encode(text.toUtf8(), lineBreaks);
}

QByteArray toBase64(const QByteArray &data)
{
    return data.toBase64();
}
