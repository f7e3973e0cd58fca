/*
 * Maps the database record to XML and still accepts an earlier layout, recognised by its missing
 * driver element. Such values are moved into the current fields, so the rest of the program,
 * isComplete included, knows one form.
 */
#include "project/DatabaseSettings.h"

#include "core/xml/XmlMappingContext.h"

bool DatabaseSettings::isComplete() const
{
    // An SQLite record is never complete in this sense. The port and the enabled switch are not
    // looked at.
    return sqlDriver == MySql && !sqlHost.isEmpty() && !sqlDatabase.isEmpty() && !sqlLogin.isEmpty()
           && !sqlPassword.value().isEmpty();
}

void DatabaseSettings::readEarlierLayout(XmlMappingContext *context)
{
    QString host;
    QString database;
    QString login;
    int port = 3306;
    XmlEncryptedString password;
    xmlMap(context, QStringLiteral("host"), host);
    xmlMap(context, QStringLiteral("database"), database);
    xmlMap(context, QStringLiteral("login"), login);
    xmlMap(context, QStringLiteral("port"), port);
    xmlMap(context, QStringLiteral("password"), password);
    // When these four are empty the current fields stay as they are; a port alone does not count
    // as an earlier record.
    if (host.isEmpty() && database.isEmpty() && login.isEmpty() && password.value().isEmpty())
        return;
    // The earlier layout has no driver to read, so its values are taken as a MySQL database.
    sqlDriver = MySql;
    sqlHost = host;
    sqlPort = port;
    sqlDatabase = database;
    sqlLogin = login;
    sqlPassword.setValue(password.value());
}

void DatabaseSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("enabled"), enabled);
    xmlMap(context, QStringLiteral("sql_driver"), sqlDriver);
    // Older files name the fields without the "sql_" prefix and have no driver; they are read,
    // never written.
    if (context->isReading() && !hasChildElement(context, QStringLiteral("sql_driver")))
        readEarlierLayout(context);
    // The password is switched to its encrypted form before the mapping below writes it, so this
    // must stay ahead of that call.
    if (context->isWriting())
        sqlPassword.setEncrypted();
    xmlMap(context, QStringLiteral("sql_host"), sqlHost);
    xmlMap(context, QStringLiteral("sql_port"), sqlPort);
    xmlMap(context, QStringLiteral("sql_database"), sqlDatabase);
    xmlMap(context, QStringLiteral("sql_login"), sqlLogin);
    xmlMap(context, QStringLiteral("sql_password"), sqlPassword);
}
