#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// A user name and password for a web folder. Kept in memory only: nothing of it is written.
class UrlCredentials : public XmlMapping
{
public:
    UrlCredentials() = default;

    void setCredentials(const QString &userName, const QString &password);
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    bool hasUserName() const { return !m_userName.isEmpty(); }

    void xmlSerialize(XmlMappingContext *) override {}

private:
    QString m_userName;
    QString m_password;
};
