/*
 * Hashes bytes through digest, with the text forms first choosing an encoding.
 */
#include "core/xml/MD5.h"

#include <QCryptographicHash>

QByteArray MD5::digest(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

QString MD5::hexDigest(const QByteArray &data)
{
    return QString::fromLatin1(digest(data).toHex());
}

QString MD5::hashLatin1(const QString &text)
{
    return hexDigest(text.toLatin1());
}

// Differs from hashLatin1 once the text holds a non-ASCII character.
QString MD5::hashUtf8(const QString &text)
{
    return hexDigest(text.toUtf8());
}
