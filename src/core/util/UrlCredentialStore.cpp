#include "core/util/UrlCredentialStore.h"

QString UrlCredentialStore::folderKey(const QUrl &url)
{
    const QString text = url.toString(QUrl::RemoveUserInfo);
    if (text.endsWith(QLatin1Char('/')))
        return text;
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? text.left(slash) : text;
}

UrlCredentials UrlCredentialStore::credentials(const QUrl &url) const
{
    return m_credentials.value(folderKey(url));
}

void UrlCredentialStore::setCredentials(const QUrl &url, const UrlCredentials &credentials)
{
    m_credentials.insert(folderKey(url), credentials);
}
