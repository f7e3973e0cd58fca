/*
 * Ties each field to the name of its element in the reply; a changed name would leave that field
 * at its default.
 */
#include "publishing/checkup/ServerCheckupInfos.h"

void ServerCheckupInfos::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("php_version"), php_version);
    xmlMap(context, QStringLiteral("sql_version"), sql_version);
    xmlMap(context, QStringLiteral("sql_check1"), sql_check1);
    xmlMap(context, QStringLiteral("sql_check2"), sql_check2);
    xmlMap(context, QStringLiteral("sql_error"), sql_error);
}
