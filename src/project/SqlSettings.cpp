/*
 * Maps the database settings to named XML members, one call per member for reading and writing.
 * The port has no member here, so reading leaves m_sqlPort as it was.
 */
#include "project/SqlSettings.h"

void SqlSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("enabled"), m_enabled);
    xmlMap(context, QStringLiteral("sql_enabled"), m_sqlEnabled);
    xmlMap(context, QStringLiteral("sql_driver"), m_sqlDriver);
    xmlMap(context, QStringLiteral("sql_login"), m_sqlLogin);
    xmlMap(context, QStringLiteral("sql_password"), m_sqlPassword);
    xmlMap(context, QStringLiteral("sql_host"), m_sqlHost);
    xmlMap(context, QStringLiteral("sql_database"), m_sqlDatabase);
    xmlMap(context, QStringLiteral("sql_can_create_database"), m_canCreateDatabase);
}
