/*
 * Builds the addresses of the map provider's script and geocoding service from a host, a scheme
 * and a base address that the whole program shares. The setters replace these values, and
 * addresses built later use the new ones. The editor's script address is apiScriptUrl with the
 * stored scheme as its prefix.
 */
#include "project/MapServiceAddresses.h"

#include "project/WebProject.h"

#include <QUrl>

namespace {

QString &mapApiHost()
{
    // Built at the first call and returned by reference, so the setter writes to the same string
    // that later calls read.
    static QString host = QStringLiteral("maps.googleapis.com");
    return host;
}

QString &mapEditorScheme()
{
    static QString scheme = QStringLiteral("https:");
    return scheme;
}

QString &mapGeocodingBase()
{
    static QString base = QStringLiteral("https://maps.googleapis.com");
    return base;
}

} // namespace

QString MapServiceAddresses::apiHost()
{
    return mapApiHost();
}

void MapServiceAddresses::setApiHost(const QString &host, const QString &editorScheme)
{
    mapApiHost() = host;
    mapEditorScheme() = editorScheme;
}

QString MapServiceAddresses::geocodingBase()
{
    return mapGeocodingBase();
}

void MapServiceAddresses::setGeocodingBase(const QString &base)
{
    mapGeocodingBase() = base;
}

QString MapServiceAddresses::apiScriptUrl(const QString &prefix, const WebProject *project)
{
    // An empty prefix gives an address that starts with "//" and takes the scheme of the page that
    // loads it.
    QString url
        = prefix + QStringLiteral("//") + mapApiHost() + QStringLiteral("/maps/api/js?sensor=true");
    // A null project counts as one without a key, and the key parameter is then left out.
    const QString key = project ? project->generalSettings().googleApiKey() : QString();
    if (!key.isEmpty())
        url += QStringLiteral("&key=") + QString::fromLatin1(QUrl::toPercentEncoding(key));
    return url;
}

QString MapServiceAddresses::editorApiScriptUrl(const WebProject *project)
{
    return apiScriptUrl(mapEditorScheme(), project);
}

QString MapServiceAddresses::geocodingQuery(const QString &address)
{
    const QStringList words = address.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList encoded;
    // Encoding word by word keeps the joining "+" apart from a "+" in the text: "1+1 Main" becomes
    // "1%2B1+Main".
    for (const QString &word : words)
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(word)));
    return encoded.join(QLatin1Char('+'));
}

QString MapServiceAddresses::geocodingUrl(const QString &address)
{
    return mapGeocodingBase() + QStringLiteral("/maps/api/geocode/json?address=")
           + geocodingQuery(address) + QStringLiteral("&sensor=true");
}
