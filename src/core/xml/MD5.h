#pragma once

#include <QByteArray>
#include <QString>

// MD5 digests (RFC 1321) of bytes and texts.
class MD5
{
public:
    static QByteArray digest(const QByteArray &data);
    // The digest as 32 lower-case hexadecimal digits.
    static QString hexDigest(const QByteArray &data);
    static QString hashLatin1(const QString &text);
    static QString hashUtf8(const QString &text);
};
