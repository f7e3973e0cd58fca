/*
 * Builds the address that both players' playerHtml writes into their markup.
 */
#include "components/legacy/OldestPlayerData.h"

#include "project/ApplicationSettings.h"

QString OldestPlayerData::mediaAddress() const
{
    QString address;
    if (m_link.isWebLink())
        address = m_link.getUrl();
    else if (m_link.isInternalFileLink())
        address = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/') + m_link.getUrl();
    // Apostrophes are replaced after toHtmlEscaped, which would otherwise turn the "&" of "&#39;"
    // into "&amp;".
    return address.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}
