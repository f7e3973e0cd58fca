#pragma once

#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMapping.h"

#include <QString>

// The database that the server-side scripts of a generated site use.
class DatabaseSettings : public XmlMapping
{
public:
    enum Driver { MySql = 0, SQLite = 1 };

    void xmlSerialize(XmlMappingContext *context) override;

    // A MySQL database with host, name, login and password all given.
    bool isComplete() const;

    bool enabled = false;
    int sqlDriver = MySql;
    QString sqlHost;
    int sqlPort = 3306;
    QString sqlDatabase;
    QString sqlLogin;
    XmlEncryptedString sqlPassword;

private:
    void readEarlierLayout(XmlMappingContext *context);
};
