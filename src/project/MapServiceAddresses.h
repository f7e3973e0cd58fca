#pragma once

#include <QString>

class WebProject;

// Where the map provider's services live: the host of its JavaScript API and the base address of
// its geocoding service. Both default to the provider's HTTPS endpoints; tests point them at a
// loopback stub.
class MapServiceAddresses
{
public:
    static QString apiHost();
    // editorScheme is the scheme the editor's previews load the script with ("https:"); pages
    // take the scheme of the page.
    static void setApiHost(const QString &host,
                           const QString &editorScheme = QStringLiteral("https:"));
    // Scheme and host, without a trailing slash: "https://maps.googleapis.com".
    static QString geocodingBase();
    static void setGeocodingBase(const QString &base);

    // The address of the provider's script: prefix, "//", the API host and the script path, then
    // the project's API key when it has one. The key is percent-encoded, so that it cannot add
    // parameters of its own.
    static QString apiScriptUrl(const QString &prefix, const WebProject *project);
    // The script address the editor's previews load: never over the plain web scheme.
    static QString editorApiScriptUrl(const WebProject *project);
    // The geocoding request of an address text: runs of white space become one "+", every other
    // character outside the unreserved set is percent-encoded ("Smith & Sons" -> Smith+%26+Sons).
    static QString geocodingUrl(const QString &address);
    // The address text as the request carries it.
    static QString geocodingQuery(const QString &address);
};
