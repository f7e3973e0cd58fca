#pragma once

#include <QByteArray>
#include <QString>

// Base64 text of the bytes; with lineBreaks a line feed follows every 76 characters when the
// text is longer than that (none at the end).
QByteArray base64Encode(const QByteArray &data, bool lineBreaks);
// Base64 text of the text's UTF-8 bytes.
QByteArray base64EncodeUtf8(const QString &text, bool lineBreaks);
QByteArray toBase64(const QByteArray &data);
