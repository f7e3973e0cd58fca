/*
 * Replaces user name and password together, accepting any text unchecked.
 */
#include "core/util/UrlCredentials.h"

void UrlCredentials::setCredentials(const QString &userName, const QString &password)
{
    m_userName = userName;
    m_password = password;
}
