#include "project/WebSpace.h"

#include "core/util/FileSystemUtil.h"
#include "project/CustomConnexionSettings.h"
#include "project/HostConfig.h"

#include <QDir>

namespace {

// Far beyond any hosting account; a damaged or foreign settings file asking for more sites
// would otherwise exhaust the memory.
constexpr int maximumWebSpaceSites = 1000;

QString synchronizationKey(QString text)
{
    text.replace(QLatin1Char('/'), QLatin1Char(' ')).replace(QLatin1Char(':'), QLatin1Char(' '));
    return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace

bool WebSpace::buildFromConnexionSettings(const CustomConnexionSettings &settings)
{
    *this = WebSpace();
    m_publicationType = settings.typePublication();
    m_localPath = settings.localPath();
    HostConfigItem item;
    if (settings.isHostFromCatalogue()
        && !HostConfig::instance().findByCode(settings.hostCode(), item))
        return false;
    m_vfsType = settings.vfsType();
    if (settings.isHostFromCatalogue())
        buildFromCatalogue(settings, item);
    else if (settings.isCustomHost())
        buildFromCustomServer(settings);
    buildSites(settings);
    return true;
}

void WebSpace::buildFromCatalogue(const CustomConnexionSettings &settings,
                                  const HostConfigItem &item)
{
    const FtpSettings &ftp = settings.ftpSettings();
    m_hostCode = item.code();
    m_customPath = settings.internetAdress();
    m_protocol = ftp.vfsProtocol;
    m_ftpLogin = ftp.login;
    m_login = settings.expandPlaceholders(item.ftpLoginComposition());
    m_password = settings.expandPlaceholders(item.ftpPasswordComposition());
    m_mediaStreaming = item.hostSupportMediaStreaming();
    m_rootFileName = item.webSiteRootFilename();
    m_ftpConfig = FtpConfig(item.ftpPort(), item.ftpPassiveMode());
    m_publicationServer = settings.expandPlaceholders(item.urlRootPublicationServer());
    m_publicationPath = settings.expandPlaceholders(item.urlRootPublicationPath());
    m_tlsPublicKeyPin = ftp.tlsPublicKeyPin;
    m_sshHostKeySha256 = ftp.sshHostKeySha256;

    // Only an FTP host's address template is filled in; it never carries a password.
    m_rootInternetAddress = item.urlRootInternetAdress();
    if (m_vfsType == CustomConnexionSettings::QtFtpVfs
        || m_vfsType == CustomConnexionSettings::CurlVfs)
        m_rootInternetAddress = settings.expandPublicPlaceholders(m_rootInternetAddress);
    m_rootInternetAddress = FileSystemUtil::withTrailingSlash(m_rootInternetAddress);

    m_sqlSettings = item.dynamicPageConfig();
    const auto expandedNumber = [&settings](int value) {
        return settings.expandPlaceholders(QString::number(value)).toInt(nullptr, 10);
    };
    m_sqlSettings.setSqlDriver(expandedNumber(m_sqlSettings.sqlDriver()));
    m_sqlSettings.setSqlPort(expandedNumber(m_sqlSettings.sqlPort()));
    m_sqlSettings.setSqlLogin(settings.expandPlaceholders(m_sqlSettings.sqlLogin()));
    m_sqlSettings.setSqlPassword(settings.expandPlaceholders(m_sqlSettings.sqlPassword()));
    m_sqlSettings.setSqlHost(settings.expandPlaceholders(m_sqlSettings.sqlHost()));
    m_sqlSettings.setSqlDatabase(settings.expandPlaceholders(m_sqlSettings.sqlDatabase()));
    m_sqlSettings.setSqlEnabled(m_sqlSettings.enabled());
}

void WebSpace::buildFromCustomServer(const CustomConnexionSettings &settings)
{
    const FtpSettings &ftp = settings.ftpSettings();
    m_hostCode = QStringLiteral("custom");
    m_protocol = ftp.vfsProtocol;
    m_ftpLogin = ftp.login;
    m_login = ftp.login;
    m_password = ftp.password.value();
    m_rootFileName = QStringLiteral("index.html");
    m_ftpConfig = FtpConfig(ftp.port, ftp.passiveMode);
    // The protocol travels in its own field, whatever it is.
    m_publicationServer = QStringLiteral("ftp://") + ftp.host;
    m_publicationPath = ftp.path;
    m_rootInternetAddress = FileSystemUtil::withTrailingSlash(settings.internetAdress());
    m_tlsPublicKeyPin = ftp.tlsPublicKeyPin;
    m_sshHostKeySha256 = ftp.sshHostKeySha256;

    const DatabaseSettings &database = settings.databaseSettings();
    m_sqlSettings.setEnabled(true);
    m_sqlSettings.setSqlEnabled(database.enabled);
    m_sqlSettings.setSqlDriver(database.sqlDriver);
    m_sqlSettings.setSqlPort(database.sqlPort);
    m_sqlSettings.setSqlHost(database.sqlHost);
    m_sqlSettings.setSqlDatabase(database.sqlDatabase);
    m_sqlSettings.setSqlLogin(database.sqlLogin);
    m_sqlSettings.setSqlPassword(database.sqlPassword.value());
    m_sqlSettings.setCanCreateDatabase(true);
}

void WebSpace::buildSites(const CustomConnexionSettings &settings)
{
    const bool multisite = settings.enabledMultisite();
    const int count = multisite ? qMin(settings.nbSites(), maximumWebSpaceSites) : 1;
    const QString pathTemplate = multisite ? settings.extendedSitePath() : QString();
    for (int number = 1; number <= count; ++number) {
        QString folder = pathTemplate;
        folder.replace(CustomConnexionSettings::siteNumberToken(), QString::number(number));
        if (!folder.isEmpty())
            folder += QLatin1Char('/');
        m_sites.append(WebSpaceSite(folder, m_rootInternetAddress + folder,
                                    QStringLiteral("Site %1").arg(number),
                                    QStringLiteral("site_%1").arg(number), number - 1, settings));
    }
}

bool WebSpace::site(int index, WebSpaceSite &site) const
{
    if (index < 0 || index >= m_sites.size())
        return false;
    site = m_sites.at(index);
    return true;
}

bool WebSpace::isLocalPublication() const
{
    return m_publicationType == CustomConnexionSettings::LocalPublication;
}

QString WebSpace::startPage() const
{
    return m_rootFileName.isEmpty() ? QStringLiteral("index.html") : m_rootFileName;
}

QString WebSpace::localSitePath(const WebSpaceSite &site) const
{
    if (!isLocalPublication())
        return QString();
    return FileSystemUtil::withTrailingSlash(QDir::cleanPath(m_localPath + site.folder()));
}

QString WebSpace::localStartPagePath(const WebSpaceSite &site) const
{
    const QString folder = localSitePath(site);
    return folder.isEmpty() ? QString() : folder + startPage();
}

QString WebSpace::synchronizationName(const QString &folder) const
{
    return synchronizationKey(m_publicationServer + QLatin1Char('~') + folder);
}

QString WebSpace::longSynchronizationName(const QString &folder) const
{
    return synchronizationKey(m_publicationServer + QLatin1Char('~') + m_publicationPath
                              + QLatin1Char('~') + folder);
}
