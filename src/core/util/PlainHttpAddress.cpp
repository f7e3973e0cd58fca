#include "core/util/PlainHttpAddress.h"

QString plainHttpAddress(const QString &address)
{
    const QLatin1String secure("https:");
    if (!address.startsWith(secure, Qt::CaseInsensitive))
        return address;
    QString plain = address;
    plain.replace(0, secure.size(), QStringLiteral("http:"));
    return plain;
}
