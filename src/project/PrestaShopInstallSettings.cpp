#include "project/PrestaShopInstallSettings.h"

#include "core/xml/XmlMappingContext.h"

void PrestaShopInstallSettings::xmlSerialize(XmlMappingContext *context)
{
    if (context->isWriting())
        adminPassword.setEncrypted();
    xmlMap(context, QStringLiteral("db_engine"), dbEngine);
    xmlMap(context, QStringLiteral("db_table_prefix"), dbTablePrefix);
    xmlMap(context, QStringLiteral("shop_name"), shopName);
    xmlMap(context, QStringLiteral("shop_activity"), shopActivity);
    xmlMap(context, QStringLiteral("first_name"), firstName);
    xmlMap(context, QStringLiteral("last_name"), lastName);
    xmlMap(context, QStringLiteral("admin_password"), adminPassword);
    xmlMap(context, QStringLiteral("language_code"), languageCode);
    xmlMap(context, QStringLiteral("country_code"), countryCode);
    xmlMap(context, QStringLiteral("timezone_code"), timezoneCode);
    xmlMap(context, QStringLiteral("email"), email);
    xmlMap(context, QStringLiteral("current_version"), currentVersion);
    xmlMap(context, QStringLiteral("permissions"), permissions);
    xmlMap(context, QStringLiteral("shop_link"), shopLink);
    xmlMap(context, QStringLiteral("force_local_unzip"), forceLocalUnzip);
    // The older form of the group-write choice: read into the permissions, written as false.
    bool forceGroupWrite = false;
    xmlMap(context, QStringLiteral("force_group_write"), forceGroupWrite);
    if (context->isReading() && forceGroupWrite)
        permissions = GroupWrite;
}
