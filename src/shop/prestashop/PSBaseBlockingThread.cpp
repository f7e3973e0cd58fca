/*
 * Turns the connection and shop settings into one string map and derives from it what the steps of
 * a shop operation need. buildParameters fills the map, serviceParameters reduces it to what the
 * interface receives, encodedServiceParameters encodes that and serviceUrl appends it to the
 * step's address, while vfsSettings reads the file-transfer account from the unreduced map. A
 * table indexed by step supplies service names and labels. The class itself keeps only an abort
 * flag and the mutex that guards it.
 */
#include "shop/prestashop/PSBaseBlockingThread.h"

#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/PrestashopResources.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QUuid>

#include <algorithm>
#include <array>

namespace {

// Either pointer may be null, which serviceName and stateName turn into an empty text. The labels
// are stored untranslated, because the table is built once while the translation is looked up at
// each call.
struct StateEntry
{
    const char *service;
    const char *label;
};

// Indexed by PSBaseBlockingThread::State.
const std::array<StateEntry, 20> stateTable{{
    {nullptr, QT_TRANSLATE_NOOP("PSBaseBlockingThread", "IDLE")},
    {nullptr, QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Checking Installation")},
    {nullptr, QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Uploading Autotests")},
    {"execute_autotests", QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Executing Autotests")},
    {nullptr, QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Downloading New-Marketwell")},
    {nullptr, QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Uncompressing New-Marketwell")},
    {nullptr, QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Uploading Installer")},
    {"uncompress_prestashop_step1",
     QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Uncompressing New-Marketwell")},
    {"uncompress_prestashop_step2",
     QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Uncompressing New-Marketwell")},
    {"uncompress_prestashop_step3",
     QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Uncompressing New-Marketwell")},
    {"execute_install", QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Executing Installer")},
    {"install_extensions_step1",
     QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Installing Extensions")},
    {"install_extensions_step2",
     QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Installing Extensions")},
    {"install_extensions_step3",
     QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Installing Extensions")},
    {"execute_clean_step1", QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Cleaning Up")},
    {"execute_clean_step2", QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Cleaning Up")},
    {"execute_clean_step3", QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Cleaning Up")},
    {"discover_install", nullptr},
    {"import_shop", nullptr},
    {"uninstall", QT_TRANSLATE_NOOP("PSBaseBlockingThread", "Executing Uninstaller")},
}};

// Null for a value outside the table, such as -1 or 20. A new step needs its row at the index
// equal to its State value.
const StateEntry *stateEntry(int state)
{
    return state >= 0 && state < int(stateTable.size()) ? &stateTable[size_t(state)] : nullptr;
}

// The bool parameter reduces a masked mode to one digit: mode & ModeUpdateApi is 4 but yields "1".
// vfsSettings compares "passive" with this same "1".
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Joins with exactly one slash whether or not the text already ends in one: "shop" and "shop/"
// both become "shop/api".
void appendSegment(QString &text, const QString &segment)
{
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    text += segment;
}

} // namespace

PSBaseBlockingThread::PSBaseBlockingThread(QObject *parent)
    : QThread(parent)
{}

PSBaseBlockingThread::~PSBaseBlockingThread() = default;

// Only sets the flag; the working thread has to poll isAborted. The request stays set until
// resetAbort, so a new run must clear it first.
void PSBaseBlockingThread::abort()
{
    QMutexLocker locker(&m_mutex);
    m_aborted = true;
}

bool PSBaseBlockingThread::isAborted() const
{
    QMutexLocker locker(&m_mutex);
    return m_aborted;
}

void PSBaseBlockingThread::resetAbort()
{
    QMutexLocker locker(&m_mutex);
    m_aborted = false;
}

PSBaseBlockingThread::IOObjects PSBaseBlockingThread::ioObjects() const
{
    // All three pointers are null here; a subclass overrides this to hand out its own objects.
    return IOObjects();
}

QString PSBaseBlockingThread::serviceName(int state)
{
    const StateEntry *entry = stateEntry(state);
    return entry && entry->service ? QString::fromLatin1(entry->service) : QString();
}

QString PSBaseBlockingThread::stateName(int state)
{
    const StateEntry *entry = stateEntry(state);
    return entry && entry->label ? tr(entry->label) : QString();
}

// Later entries read earlier ones back by key, so the order of the inserts matters: both version
// keys and the installed token must be in the map before the entries that use them, as a missing
// key silently gives an empty text. Without an open project the project's values are present but
// empty.
MapStringString PSBaseBlockingThread::buildParameters(const CustomConnexionSettings &settings,
                                                      int mode)
{
    const FtpSettings &ftp = settings.ftpSettings();
    const DatabaseSettings &sql = settings.databaseSettings();
    const PrestaShopInstallSettings &shop = settings.prestaShopInstallSettings();
    WebProject *project = WebProject::openedProject();
    PrestaShopSynchronizer *synchronizer = project ? project->prestaShopSynchronizer() : nullptr;
    const QString installFolder = project ? project->prestaShopCurrentInstall() : QString();
    // Ascending: the highest carried version comes last.
    const QStringList versions = PrestashopResources::installableVersions();

    MapStringString map;
    map.insert(QStringLiteral("_Mode"), QString::number(mode));
    map.insert(QStringLiteral("_InstallStateUr"),
               synchronizer ? synchronizer->installStateUrl() : QString());
    map.insert(QStringLiteral("_WebSpaceRootUrl"), Identity::instance().webSpaceRootUrl());
    map.insert(QStringLiteral("_CurrentInstallFolder"), installFolder);
    map.insert(QStringLiteral("_CurrentInstalledVersion"),
               project ? PrestashopResources::extractVersion(installFolder) : QString());
    map.insert(QStringLiteral("_CurrentInstalledToken"),
               project ? project->prestaShopSecurityToken(installFolder) : QString());
    map.insert(QStringLiteral("_CurrentInstallableVersion"),
               versions.isEmpty() ? QString() : versions.last());
    // The condition picks the key to read back: the installed shop's version with ModeUpdateApi,
    // otherwise the highest installable one.
    map.insert(QStringLiteral("_CurrentInstallableApiVersion"),
               map.value((mode & ModeUpdateApi) ? QStringLiteral("_CurrentInstalledVersion")
                                                : QStringLiteral("_CurrentInstallableVersion")));
    map.insert(QStringLiteral("_InstallDirectoryName"),
               PrestashopResources::installDirectoryName());
    map.insert(QStringLiteral("_AutotestsDirectoryName"),
               PrestashopResources::autoTestsDirectoryName((mode & ModeImporter) != 0));
    // "www" becomes "www/", but an empty path stays empty, since a lone slash would name the
    // server's root. "remoteFolder" below keeps the path as it was entered.
    QString hostingPath = ftp.path;
    if (!hostingPath.isEmpty() && !hostingPath.endsWith(QLatin1Char('/')))
        hostingPath += QLatin1Char('/');
    map.insert(QStringLiteral("_HostingFilePath"), hostingPath);
    map.insert(QStringLiteral("_CacheFilePath"),
               project ? project->projectContext().cachePath() : QString());
    map.insert(QStringLiteral("_HostingCanUnzip"), QStringLiteral("0"));
    map.insert(QStringLiteral("_HostingCanDownload"), QStringLiteral("0"));
    // The server identities the user accepted, so that the workers verify the server as the
    // publisher does.
    map.insert(QStringLiteral("_TlsPublicKeyPin"), ftp.tlsPublicKeyPin);
    map.insert(QStringLiteral("_SshHostKeySha256"), ftp.sshHostKeySha256);

    map.insert(QStringLiteral("mode"), QStringLiteral("1"));
    map.insert(QStringLiteral("permissions_mode"), QString::number(shop.permissions));
    map.insert(QStringLiteral("protocol"), QString::number(ftp.vfsProtocol));
    map.insert(QStringLiteral("hostname"), ftp.host);
    map.insert(QStringLiteral("port"), QString::number(ftp.port));
    map.insert(QStringLiteral("passive"), flag(ftp.passiveMode));
    map.insert(QStringLiteral("username"), ftp.login);
    map.insert(QStringLiteral("password"), ftp.password.value());
    map.insert(QStringLiteral("remoteFolder"), ftp.path);
    // Host and port travel as one value, such as "localhost:3306".
    map.insert(QStringLiteral("dbServer"),
               QStringLiteral("%1:%2").arg(sql.sqlHost, QString::number(sql.sqlPort)));
    map.insert(QStringLiteral("dbName"), sql.sqlDatabase);
    map.insert(QStringLiteral("dbLogin"), sql.sqlLogin);
    map.insert(QStringLiteral("dbPassword"), sql.sqlPassword.value());
    map.insert(QStringLiteral("dbEngine"), shop.dbEngine);
    map.insert(QStringLiteral("dbPrefix"),
               PrestashopResources::versionedName(
                   shop.dbTablePrefix, map.value(QStringLiteral("_CurrentInstallableVersion"))));
    map.insert(QStringLiteral("admin_email"), shop.email);
    map.insert(QStringLiteral("admin_password"), shop.adminPassword.value());
    map.insert(QStringLiteral("admin_password_confirm"), shop.adminPassword.value());
    map.insert(QStringLiteral("admin_firstname"), shop.firstName);
    map.insert(QStringLiteral("admin_lastname"), shop.lastName);
    map.insert(QStringLiteral("force_local_unzip"), flag(shop.forceLocalUnzip));
    map.insert(QStringLiteral("is_installing"), flag(mode & ModeInstall));
    map.insert(QStringLiteral("is_uninstalling"), flag(mode & ModeUninstall));
    map.insert(QStringLiteral("updating_api"), flag(mode & ModeUpdateApi));
    // An equality, not a mask test: only 0x0101 yields "1". Any further flag, as in 0x1101 with
    // ModeImporter, gives "0", so the database is not marked for clearing.
    map.insert(QStringLiteral("dbClear"), flag(mode == (ModeForce | ModeInstall)));
    map.insert(QStringLiteral("presta_version"),
               map.value(QStringLiteral("_CurrentInstallableVersion")));
    QStringList highestFirst = versions;
    std::reverse(highestFirst.begin(), highestFirst.end());
    map.insert(QStringLiteral("presta_versions"), highestFirst.join(QLatin1Char(',')));
    map.insert(QStringLiteral("current_install"), installFolder);
    map.insert(QStringLiteral("tmp"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    // The token is drawn once per map, so steps served from the same map send the same one, while
    // a rebuilt map carries another.
    map.insert(QStringLiteral("token"), newToken());
    map.insert(QStringLiteral("api_token"), map.value(QStringLiteral("_CurrentInstalledToken")));
    map.insert(QStringLiteral("send_informations"), QStringLiteral("on"));
    map.insert(QStringLiteral("language"), shop.languageCode);
    map.insert(QStringLiteral("shop_country"), shop.countryCode);
    map.insert(QStringLiteral("shop_timezone"), shop.timezoneCode);
    map.insert(QStringLiteral("shop_activity"), shop.shopActivity);
    map.insert(QStringLiteral("shop_name"), shop.shopName);
    return map;
}

MapStringString PSBaseBlockingThread::defaultParameters()
{
    // Mode 0 leaves the mode flags at "0". The open project is still read and a new token is still
    // drawn.
    return buildParameters(CustomConnexionSettings(), 0);
}

MapStringString PSBaseBlockingThread::serviceParameters(const MapStringString &parameters,
                                                        int state)
{
    // The interface's scripts need no file-transfer account: it stays on this computer.
    static const QStringList localOnly{QStringLiteral("protocol"), QStringLiteral("hostname"),
                                       QStringLiteral("port"),     QStringLiteral("passive"),
                                       QStringLiteral("username"), QStringLiteral("password")};
    // The database and administrator passwords stay in the result, as do the other keys not
    // filtered here. A new parameter that must remain on this computer needs a leading "_" or an
    // entry in the list above.
    MapStringString sent;
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
        if (!it.key().startsWith(QLatin1Char('_')) && !localOnly.contains(it.key()))
            sent.insert(it.key(), it.value());
    }
    // Set after the copy, so it replaces any "service" already in the map; for a step without a
    // service it is empty.
    sent.insert(QStringLiteral("service"), serviceName(state));
    return sent;
}

QMap<QByteArray, QByteArray>
PSBaseBlockingThread::encodedServiceParameters(const MapStringString &parameters, int state)
{
    QMap<QByteArray, QByteArray> encoded;
    const MapStringString sent = serviceParameters(parameters, state);
    // Encoding both sides keeps separators inside a value from splitting the query: "a+b&c"
    // becomes "a%2Bb%26c".
    for (auto it = sent.constBegin(); it != sent.constEnd(); ++it)
        encoded.insert(QUrl::toPercentEncoding(it.key()), QUrl::toPercentEncoding(it.value()));
    return encoded;
}

QUrl PSBaseBlockingThread::serviceUrl(const MapStringString &parameters, int state)
{
    // This step and the archive download have addresses outside the interface and no service name,
    // so they must be handled before the test below, which would return an empty address for them.
    if (state == StateCheckingInstallation)
        return QUrl(parameters.value(QStringLiteral("_InstallStateUr")))
            .adjusted(QUrl::RemoveQuery);
    if (state == StateDownloadingArchive) {
        const QStringList versions = PrestashopResources::installableVersions();
        return versions.isEmpty() ? QUrl()
                                  : PrestashopResources::prestaShopDownloadUrl(versions.last());
    }
    if (serviceName(state).isEmpty())
        return QUrl();
    QString text = parameters.value(QStringLiteral("_WebSpaceRootUrl"));
    appendSegment(text, parameters.value(QStringLiteral("_InstallDirectoryName")));
    appendSegment(text, parameters.value(QStringLiteral("_AutotestsDirectoryName")));
    appendSegment(text, QStringLiteral("index.php"));
    // The scheme of the root is kept: the passwords in the body never travel in clear where the
    // web space offers TLS.
    QUrl url(text, QUrl::TolerantMode);
    QByteArrayList items;
    const QMap<QByteArray, QByteArray> encoded = encodedServiceParameters(parameters, state);
    for (auto it = encoded.constBegin(); it != encoded.constEnd(); ++it)
        items.append(it.key() + '=' + it.value());
    // The items are already percent-encoded and pure ASCII, so Latin-1 loses nothing, and strict
    // parsing takes them without the repairs of the tolerant mode.
    url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    return url;
}

QString PSBaseBlockingThread::scriptRelativePath(const QString &path)
{
    // A leading slash or a drive such as "C:/" or "C:\" marks an absolute path, which is returned
    // unchanged. "img/a.png" becomes "../img/a.png", and an empty path becomes "../".
    if (path.startsWith(QLatin1Char('/')) || path.mid(1, 2) == QLatin1String(":/")
        || path.mid(1, 2) == QLatin1String(":\\"))
        return path;
    return QStringLiteral("../") + path;
}

// Needs the full map from buildParameters: the result of serviceParameters lacks the account and
// the accepted server identities.
VFSSettings PSBaseBlockingThread::vfsSettings(const MapStringString &parameters)
{
    VFSSettings settings(parameters.value(QStringLiteral("username")),
                         parameters.value(QStringLiteral("password")));
    // A protocol no file system knows would leave the connection without a scheme: plain FTP.
    const int protocol = parameters.value(QStringLiteral("protocol")).toInt();
    // The range test relies on ProtocolFTP being the lowest and ProtocolSFTP the highest known
    // value. Text that is missing or not a number is read as 0 and goes through the same test.
    settings.setProtocol(protocol < VFSSettings::ProtocolFTP || protocol > VFSSettings::ProtocolSFTP
                             ? int(VFSSettings::ProtocolFTP)
                             : protocol);
    settings.setHost(parameters.value(QStringLiteral("hostname")),
                     quint16(parameters.value(QStringLiteral("port")).toUInt()));
    settings.setPassiveMode(parameters.value(QStringLiteral("passive")) == QLatin1String("1"));
    settings.setPath(parameters.value(QStringLiteral("remoteFolder")));
    settings.setTlsPublicKeyPin(parameters.value(QStringLiteral("_TlsPublicKeyPin")));
    settings.setSshHostKeySha256(parameters.value(QStringLiteral("_SshHostKeySha256")));
    return settings;
}

// A random version-4 UUID in braces, from the system's cryptographic source: the interface
// accepts only requests that carry it.
QString PSBaseBlockingThread::newToken()
{
    std::array<quint32, 4> words;
    // Four 32-bit words give the 16 bytes of a UUID; their byte order does not matter, as all bits
    // are random.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray bytes(reinterpret_cast<const char *>(words.data()), 16);
    // The high four bits of byte 6 are set to version 4 and the top two bits of byte 8 to the RFC
    // 4122 variant, so 0xff becomes 0x4f and 0xbf. The other 122 bits stay random.
    bytes[6] = char((bytes[6] & 0x0f) | 0x40);
    bytes[8] = char((bytes[8] & 0x3f) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithBraces);
}
