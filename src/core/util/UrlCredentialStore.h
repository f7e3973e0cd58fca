#pragma once

#include "core/util/UrlCredentials.h"
#include "core/xml/XmlMapping.h"

#include <QMap>
#include <QString>
#include <QUrl>

// Credentials per web folder. Kept in memory only: nothing of it is written.
class UrlCredentialStore : public XmlMapping
{
public:
    UrlCredentialStore() = default;

    // The address without user information, cut after its last folder: "http://h/a/f.txt"
    // gives "http://h/a", while an address ending with "/" is its own key.
    static QString folderKey(const QUrl &url);

    // Empty credentials when none are stored for the address's folder.
    UrlCredentials credentials(const QUrl &url) const;
    void setCredentials(const QUrl &url, const UrlCredentials &credentials);

    void xmlSerialize(XmlMappingContext *) override {}

private:
    QMap<QString, UrlCredentials> m_credentials;
};
