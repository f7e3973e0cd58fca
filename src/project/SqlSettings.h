#pragma once

#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMapping.h"

#include <QString>

// The database a web space offers to the server-side scripts of its sites. A host catalogue entry
// holds one as a template whose texts may hold connection placeholders.
class SqlSettings : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    // The host offers a database to dynamic pages.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The generated scripts use it: only then are its properties written into them.
    bool sqlEnabled() const { return m_sqlEnabled; }
    void setSqlEnabled(bool enabled) { m_sqlEnabled = enabled; }
    // 0 MySQL, 1 SQLite.
    const int &sqlDriver() const { return m_sqlDriver; }
    void setSqlDriver(int driver) { m_sqlDriver = driver; }
    // Never stored: a database read back has the standard port.
    const int &sqlPort() const { return m_sqlPort; }
    void setSqlPort(int port) { m_sqlPort = port; }
    const QString &sqlHost() const { return m_sqlHost; }
    void setSqlHost(const QString &host) { m_sqlHost = host; }
    const QString &sqlDatabase() const { return m_sqlDatabase; }
    void setSqlDatabase(const QString &database) { m_sqlDatabase = database; }
    const QString &sqlLogin() const { return m_sqlLogin; }
    void setSqlLogin(const QString &login) { m_sqlLogin = login; }
    // Read in clear text (the catalogue's templates) or encrypted; always written encrypted.
    QString sqlPassword() const { return m_sqlPassword.value(); }
    void setSqlPassword(const QString &password) { m_sqlPassword.setValue(password); }
    bool canCreateDatabase() const { return m_canCreateDatabase; }
    void setCanCreateDatabase(bool allowed) { m_canCreateDatabase = allowed; }

private:
    bool m_enabled = false;
    bool m_sqlEnabled = false;
    int m_sqlDriver = 0;
    int m_sqlPort = 3306;
    QString m_sqlHost;
    QString m_sqlDatabase;
    QString m_sqlLogin;
    XmlEncryptedString m_sqlPassword;
    bool m_canCreateDatabase = false;
};
