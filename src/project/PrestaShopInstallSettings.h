#pragma once

#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"

#include <QString>

// What the user chose for installing a PrestaShop store on a web space. It travels inside the
// connection settings, so every copy of those carries its own record.
class PrestaShopInstallSettings : public XmlMapping
{
public:
    // File permissions set on the server.
    enum Permissions { NoPermissions = 0, UserWrite = 1, GroupWrite = 2, AllWrite = 4 };

    void xmlSerialize(XmlMappingContext *context) override;

    QString dbEngine = QStringLiteral("InnoDB");
    QString dbTablePrefix;
    QString shopName;
    QString shopActivity;
    QString firstName;
    QString lastName;
    XmlEncryptedString adminPassword;
    QString languageCode;
    QString countryCode;
    QString timezoneCode;
    QString email;
    QString currentVersion;
    int permissions = NoPermissions;
    HyperLink shopLink;
    bool forceLocalUnzip = false;
};
