/*
 * Carries out file operations on a server by running libcurl transfers over FTP, FTP with TLS or
 * SFTP. connect() only prepares an easy and a multi handle; the first transfer contacts the
 * server. An operation checks connection and path, builds a URL, fills a CurlTransfer and gives it
 * to perform(), which sets the options and lets runTransfer() drive libcurl. Meanwhile the
 * callbacks move data, collect replies and watch for an abort. The result code usually ends in
 * reportCurlError(). The handle keeps its options between transfers, so an operation must clear
 * what it set for itself alone.
 */
#include "vfs/VFSCurl.h"

#include "core/language/LanguageManager.h"
#include "vfs/FtpListParser.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSaveFile>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>

namespace {

// These limits are shared by the backends of the whole process and read in connect(), so a change
// reaches a backend at its next connect(). Being atomic, they can be set on one thread while
// another connects.
std::atomic<int> responseLimitSeconds{20};
std::atomic<int> connectLimitSeconds{60};
std::atomic<int> stallLimitSeconds{60};

// More than this many milliseconds must pass on the transfer's timer before progress() emits
// again, which keeps libcurl's frequent calls from flooding the receivers.
constexpr qint64 progressIntervalMs = 69;

// Transfers that carry no body of their own.
bool hasNoBody(CurlTransfer::Operation operation)
{
    // For these operations perform() sets CURLOPT_NOBODY: libcurl goes to the folder of the URL
    // and runs the queued commands, but moves no file content.
    return operation == CurlTransfer::Command || operation == CurlTransfer::Probe
           || operation == CurlTransfer::RemoveCommand
           || operation == CurlTransfer::DirectoryCommand;
}

QString withoutTrailingSlash(const QString &path)
{
    // Takes off one slash at most: "/./a/" becomes "/./a", "a//" becomes "a/" and "/" becomes
    // empty.
    return path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

// The commands as libcurl takes them; null for none. The caller frees the list.
curl_slist *commandList(const QStringList &commands)
{
    // curl_slist_append() copies the string, so the UTF-8 temporary may go at once. The option
    // that takes the list does not copy it, so the list must outlive the transfer.
    curl_slist *list = nullptr;
    for (const QString &command : commands)
        list = curl_slist_append(list, command.toUtf8().constData());
    return list;
}

// A digest has 32 bytes, so the result has 44 characters, the last one a "=" of padding.
QString sha256Base64(const QByteArray &bytes)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64());
}

} // namespace

// libcurl's callbacks, with access to the backend's flags and error state.
struct VFSCurlCallbacks
{
    // Feeds an upload. A return of 0 tells libcurl that the data has ended, so a failed read must
    // give CURL_READFUNC_ABORT instead, or it could pass for the end of the file.
    static size_t read(char *buffer, size_t size, size_t count, void *record)
    {
        auto *transfer = static_cast<CurlTransfer *>(record);
        if (!transfer)
            return size * count;
        if (transfer->vfs->isAborted())
            return CURL_READFUNC_ABORT;
        QIODevice *device = transfer->device;
        // The device is opened at the first call, so a source that cannot be opened ends the
        // transfer here. upload() closes it afterwards.
        if (!device->isOpen() && !device->open(QIODevice::ReadOnly))
            return CURL_READFUNC_ABORT;
        const qint64 read = device->read(buffer, qint64(size * count));
        return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
    }

    // Takes the body of a download or listing. libcurl treats a count other than the one it passed
    // as a write error, so 0 stops the transfer, and so does a short write.
    static size_t write(char *data, size_t size, size_t count, void *record)
    {
        auto *transfer = static_cast<CurlTransfer *>(record);
        // perform() passes a null record when nobody wants the body. Claiming the block as written
        // throws it away and lets the transfer go on.
        if (!transfer)
            return size * count;
        if (transfer->vfs->isAborted())
            return 0;
        QIODevice *device = transfer->device;
        // getFile() hands over an open file, while getData() and list() hand over a closed buffer
        // that is opened here.
        if (!device->isOpen() && !device->open(QIODevice::WriteOnly))
            return 0;
        const qint64 written = device->write(data, qint64(size * count));
        return written < 0 ? 0 : size_t(written);
    }

    // Sees the server's replies line by line. "550 No such file" has a status of at least 400 and
    // is kept for the error detail; "226 Transfer complete" is passed over, as is a line without a
    // leading number.
    static size_t header(char *line, size_t size, size_t count, void *record)
    {
        auto *transfer = static_cast<CurlTransfer *>(record);
        if (!transfer)
            return size * count;
        // A count that differs from size * count makes libcurl stop, so an abort also takes effect
        // between two replies.
        if (transfer->vfs->isAborted())
            return size_t(-1);
        const QString text = QString::fromUtf8(line, qsizetype(size * count)).trimmed();
        bool isNumber = false;
        const int status = text.left(3).toInt(&isNumber);
        if (text.size() >= 4 && isNumber && status >= 400)
            transfer->vfs->appendServerReply(text);
        return size * count;
    }

    // libcurl calls this also while no data moves, which lets an abort end a transfer that is only
    // waiting. A return other than 0 ends it with CURLE_ABORTED_BY_CALLBACK.
    static int progress(void *record, curl_off_t, curl_off_t, curl_off_t uploadTotal,
                        curl_off_t uploaded)
    {
        auto *transfer = static_cast<CurlTransfer *>(record);
        if (!transfer)
            return 0;
        if (transfer->timer.elapsed() > progressIntervalMs) {
            // Only uploads are reported: for downloads and commands the upload figures stay 0. The
            // timer restarts either way.
            if (uploadTotal != 0 && uploaded != 0) {
                emit transfer->vfs->progressUpload(transfer->url.toString(QUrl::RemoveUserInfo),
                                                   qint64(uploaded), qint64(uploadTotal));
            }
            transfer->timer.restart();
        }
        return transfer->vfs->isAborted() ? 1 : 0;
    }

    // Keeps the public key of the certificate the server presents, so that an unknown one can
    // be shown to the user; the verification itself stays OpenSSL's.
    static int verifyCertificate(X509_STORE_CTX *store, void *vfs)
    {
        // The get0 functions lend pointers that stay with their owner, so neither the certificate
        // nor its key is freed here.
        if (X509 *certificate = X509_STORE_CTX_get0_cert(store)) {
            unsigned char *der = nullptr;
            // With der null, i2d_PUBKEY() allocates the buffer itself, which is why OPENSSL_free()
            // must release it. A length of 0 or less means that the key could not be encoded;
            // freeing null then does nothing.
            const int length = i2d_PUBKEY(X509_get0_pubkey(certificate), &der);
            if (length > 0) {
                // "sha256//" followed by base64 is the form CURLOPT_PINNEDPUBLICKEY takes, so an
                // accepted fingerprint can serve as the pin unchanged.
                static_cast<VFSCurl *>(vfs)->setPresentedFingerprint(
                    QStringLiteral("sha256//")
                    + sha256Base64(QByteArray(reinterpret_cast<const char *>(der), length)));
            }
            OPENSSL_free(der);
        }
        // This callback replaces OpenSSL's own verification step, so it has to start the check
        // itself and pass the result on.
        return X509_verify_cert(store);
    }

    // libcurl calls this for a new TLS context before the handshake. The backend set as
    // CURLOPT_SSL_CTX_DATA travels on as the argument of verifyCertificate().
    static CURLcode sslContext(CURL *, void *context, void *vfs)
    {
        SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX *>(context), &verifyCertificate, vfs);
        return CURLE_OK;
    }

    // Accepts only the pinned key. The fingerprint of every key presented is kept, so that one
    // refused (unknown, or changed since it was pinned) can be shown to the user to accept.
    static int sshHostKey(void *vfs, int, const char *key, size_t length)
    {
        auto *self = static_cast<VFSCurl *>(vfs);
        // Fingerprint and pin both lose their padding, so a pin stored with or without the final
        // "=" matches the same key.
        const QString fingerprint
            = withoutPadding(sha256Base64(QByteArray(key, qsizetype(length))));
        self->setPresentedFingerprint(fingerprint);
        const QString pin = withoutPadding(self->settings().sshHostKeySha256());
        // A missing pin is a mismatch too: a server seen for the first time is refused, and
        // reportCurlError() then passes on the fingerprint kept above.
        return !pin.isEmpty() && pin == fingerprint ? CURLKHMATCH_OK : CURLKHMATCH_MISMATCH;
    }

    static QString withoutPadding(QString base64)
    {
        while (base64.endsWith(QLatin1Char('=')))
            base64.chop(1);
        return base64;
    }
};

VFSCurl::VFSCurl(QObject *parent)
    : VirtualFileSystem(parent)
{
    // libcurl counts these calls, so the one here is paired with the globalCleanup() of the
    // destructor.
    globalInit();
}

VFSCurl::~VFSCurl()
{
    // After an abort disconnect() does nothing, yet the handle must go.
    releaseHandle();
    // Has to come after releaseHandle(): the handles must be gone before the library is cleaned
    // up.
    globalCleanup();
}

// Does nothing without a handle, so it can be called repeatedly. runTransfer() has already taken
// the easy handle out of the multi handle, which lets both be freed here one after the other.
void VFSCurl::releaseHandle()
{
    if (!m_handle)
        return;
    curl_easy_reset(m_handle);
    curl_easy_cleanup(m_handle);
    m_handle = nullptr;
    // The connection lies in the multi handle's cache: it goes with it.
    curl_multi_cleanup(m_multi);
    m_multi = nullptr;
}

void VFSCurl::globalInit()
{
    curl_global_init(CURL_GLOBAL_ALL);
}

void VFSCurl::globalCleanup()
{
    curl_global_cleanup();
}

void VFSCurl::setTimeLimits(int responseSeconds, int connectSeconds, int stallSeconds)
{
    responseLimitSeconds = responseSeconds;
    connectLimitSeconds = connectSeconds;
    stallLimitSeconds = stallSeconds;
}

bool VFSCurl::connectionFailed() const
{
    return false;
}

// The flag of the base class is not enough, since a transfer needs a handle. A handle without the
// flag, as after an abort, does not count as connected either.
bool VFSCurl::isConnected() const
{
    return m_handle && VirtualFileSystem::isConnected();
}

bool VFSCurl::connect()
{
    return connect(settings());
}

bool VFSCurl::isSftp() const
{
    return settings().protocol() == VFSSettings::ProtocolSFTP;
}

// Success means only that the handles are ready: a wrong host or password shows at the first
// transfer. Options set here hold for the later transfers too. libcurl copies string options, so
// the temporaries passed below may go at once.
bool VFSCurl::connect(const VFSSettings &settings)
{
    disconnect();
    // disconnect() leaves the handle alone when the backend no longer counts as connected, so it
    // is released here before a new one takes its place.
    releaseHandle();
    // Has to come before the proxy query below: buildUrl() reads settings(), not the parameter.
    storeSettings(settings);
    // What is known of the login folder belongs to the previous connection; perform() learns it
    // anew.
    m_startsAtRoot = false;
    m_startKnown = false;
    m_handle = curl_easy_init();
    m_multi = m_handle ? curl_multi_init() : nullptr;
    if (!m_multi) {
        reset();
        return false;
    }
    CURL *handle = m_handle;
    // Keeps libcurl from using signals for its timeouts, which is needed when transfers run on
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Null selects passive mode; "-" selects active mode with the default local address.
    curl_easy_setopt(handle, CURLOPT_FTPPORT, settings.passive() ? nullptr : "-");
    // progress() is called only while this option is 0, and aborting a silent transfer depends on
    // it.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_FTP_RESPONSE_TIMEOUT, long(responseLimitSeconds));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(connectLimitSeconds));
    // Read together with the next option: a transfer that stays below 1 byte per second for the
    // stall limit, 60 seconds by default, ends with a timeout.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(stallLimitSeconds));
    // Selects PASV instead of EPSV. The next option ignores the address in the reply and connects
    // to the host of the control connection, which also works when a server behind NAT names its
    // internal address.
    curl_easy_setopt(handle, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(handle, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    // libcurl creates no folders on its own. upload() calls createDirectory() when asked to, which
    // also records the new folders in the existence cache.
    curl_easy_setopt(handle, CURLOPT_FTP_CREATE_MISSING_DIRS, 0L);
    curl_easy_setopt(handle, CURLOPT_APPEND, 0L);
    // One CWD goes to the whole folder of the URL, and the file is then named alone. The bare
    // names that upload() and mv() send with RNFR and RNTO depend on this.
    curl_easy_setopt(handle, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &VFSCurlCallbacks::header);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &VFSCurlCallbacks::read);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &VFSCurlCallbacks::progress);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &VFSCurlCallbacks::write);
    // The account travels in options of its own, never inside an address that could be shown.
    curl_easy_setopt(handle, CURLOPT_USERNAME, settings.login().toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, settings.password().toUtf8().constData());

    // The address for this query has no account in it, so the system chooses a proxy by scheme,
    // host and port.
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(buildUrl(QString()), QNetworkProxyQuery::UrlRequest));
    const QNetworkProxy proxy = proxies.isEmpty() ? QNetworkProxy() : proxies.first();
    if (proxy.type() != QNetworkProxy::NoProxy) {
        curl_easy_setopt(handle, CURLOPT_PROXY, proxy.hostName().toUtf8().constData());
        curl_easy_setopt(handle, CURLOPT_PROXYPORT, long(proxy.port()));
        curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, proxy.user().toUtf8().constData());
        curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, proxy.password().toUtf8().constData());
        switch (proxy.type()) {
        case QNetworkProxy::Socks5Proxy:
            // The proxy looks up the host name, so names that only the proxy can resolve work too.
            curl_easy_setopt(handle, CURLOPT_PROXYTYPE, long(CURLPROXY_SOCKS5_HOSTNAME));
            break;
        case QNetworkProxy::DefaultProxy:
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
        case QNetworkProxy::FtpCachingProxy:
            curl_easy_setopt(handle, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
            break;
        default:
            break;
        }
    }

    switch (settings.protocol()) {
    case VFSSettings::ProtocolFTP:
        curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
        break;
    case VFSSettings::ProtocolFTPExplicitTLS:
    case VFSSettings::ProtocolFTPImplicitTLS: {
        // Explicit and implicit TLS share these options. What tells them apart is the scheme from
        // buildUrl(): "ftp" starts in plain text and is upgraded, "ftps" is encrypted from the
        // start.
        curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_DEFAULT));
        // Demands TLS for both control and data connection: without it the transfer fails instead
        // of going on in plain text.
        curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &VFSCurlCallbacks::sslContext);
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, this);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // A pinned key stands for the certificate the user accepted, which no authority may
        // have signed; libcurl checks the pin on every connection.
        const QString pin = settings.tlsPublicKeyPin();
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, pin.isEmpty() ? 1L : 0L);
        if (!pin.isEmpty()) {
            curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
            curl_easy_setopt(handle, CURLOPT_PINNEDPUBLICKEY, pin.toUtf8().constData());
        }
        break;
    }
    case VFSSettings::ProtocolSFTP:
        // The callback checks the pin itself: libcurl's own check would refuse a changed key
        // without telling which key the server presented.
        curl_easy_setopt(handle, CURLOPT_SSH_HOSTKEYFUNCTION, &VFSCurlCallbacks::sshHostKey);
        curl_easy_setopt(handle, CURLOPT_SSH_HOSTKEYDATA, this);
        break;
    default:
        break;
    }
    setConnected(true);
    return true;
}

void VFSCurl::disconnect()
{
    if (isConnected())
        releaseHandle();
}

// Leaves the handles in place: a running transfer ends when one of the callbacks next sees
// isAborted().
void VFSCurl::abort()
{
    VirtualFileSystem::abort();
}

VFSInformations VFSCurl::getInformations()
{
    markAvailable();
    return VirtualFileSystem::getInformations();
}

// Sets the error itself and tells an abort from a missing connection, so callers can simply return
// when it gives false.
bool VFSCurl::checkConnected()
{
    if (isConnected())
        return true;
    if (isAborted())
        setError(ErrorAborted, LanguageManager::translate("VFSCurl", "Abort by user"), QString());
    else
        setError(ErrorFailed, LanguageManager::translate("VFSCurl", "Not connected"), QString());
    return false;
}

// Paths become part of FTP commands, and a line break ends a command, so a CR or LF in a name
// would split one command into two; a NUL would cut the string short. The message shows each such
// character as "?".
bool VFSCurl::checkPathSafe(const QString &path)
{
    if (!path.contains(QLatin1Char('\r')) && !path.contains(QLatin1Char('\n'))
        && !path.contains(QChar(0)))
        return true;
    setError(ErrorFailed,
             LanguageManager::translate("VFSCurl", "Invalid character in path: %1")
                 .arg(QString(path).replace(QRegularExpression(QStringLiteral("[\\r\\n\\0]")),
                                            QStringLiteral("?"))),
             QString());
    return false;
}

// With the base path "/www", "a/b.txt" becomes "//www/a/b.txt/", then "/www/a/b.txt" and at last
// "/./www/a/b.txt"; SFTP puts one more slash in front. A result passed in again comes out
// unchanged, so methods may send a path through remotePath() more than once. An empty path stays
// empty, or becomes "/" where the extra slash is added.
QUrl VFSCurl::buildUrl(const QString &path) const
{
    const VFSSettings current = settings();
    QUrl url;
    switch (current.protocol()) {
    case VFSSettings::ProtocolFTP:
    case VFSSettings::ProtocolFTPExplicitTLS:
        url.setScheme(QStringLiteral("ftp"));
        break;
    case VFSSettings::ProtocolFTPImplicitTLS:
        url.setScheme(QStringLiteral("ftps"));
        break;
    case VFSSettings::ProtocolSFTP:
        url.setScheme(QStringLiteral("sftp"));
        break;
    default:
        break;
    }
    QString p;
    if (!path.isEmpty()) {
        // A leading slash marks a complete path; the base path of the settings goes only before a
        // relative one.
        p = path.startsWith(QLatin1Char('/')) ? path
                                              : QStringLiteral("/%1/%2/").arg(current.path(), path);
        while (p.contains(QLatin1String("//")))
            p.replace(QLatin1String("//"), QLatin1String("/"));
        // The pattern above adds a slash at the end. It stays only if the caller wrote one,
        // because a trailing slash marks a folder for chmod(), removeResource() and perform().
        if (p.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/')))
            p.chop(1);
        if (!p.isEmpty() && !p.startsWith(QLatin1String("/./")))
            p.prepend(p.startsWith(QLatin1Char('/')) ? QStringLiteral("/.")
                                                     : QStringLiteral("/./"));
    }
    // In an FTP address libcurl counts a path from the login folder, and one with a second leading
    // slash from the root of the server.
    if (current.protocol() == VFSSettings::ProtocolSFTP || m_absolutePaths)
        p.prepend(QLatin1Char('/'));
    url.setHost(current.host());
    // Port 0 means that none is set; libcurl then uses the default port of the scheme.
    if (current.port() != 0)
        url.setPort(current.port());
    // DecodedMode takes a "%" in a file name literally, so a file called "a%20b" keeps its name.
    // remotePath() reads the path back fully decoded to match.
    url.setPath(p, QUrl::DecodedMode);
    return url;
}

QString VFSCurl::remotePath(const QString &path) const
{
    return buildUrl(path).path(QUrl::FullyDecoded);
}

// "/./www/a" and "//./www/a" both give "www/a". A server reads such a name from its current
// folder, so the FTP commands that use it run with an empty URL path, in the login folder.
QString VFSCurl::commandPath(const QString &path) const
{
    QString result = remotePath(path);
    if (result.startsWith(QLatin1String("//")))
        result.remove(0, 1);
    if (result.startsWith(QLatin1String("/./")))
        result.remove(0, 3);
    else if (result.startsWith(QLatin1Char('/')))
        result.remove(0, 1);
    return result;
}

// "/./www/a/" and "/./www/a" both give the key "www/a", so a folder has one entry however it is
// written.
QString VFSCurl::cacheKey(const QString &path) const
{
    return commandPath(withoutTrailingSlash(path));
}

// Gives 1 for present, 0 for missing and -1 when nothing is known.
int VFSCurl::cachedExistence(const QString &path) const
{
    return m_existenceCache.value(cacheKey(path), -1);
}

void VFSCurl::setCachedExistence(const QString &path, int value)
{
    m_existenceCache.insert(cacheKey(path), value);
}

// The callbacks write the fingerprint during a transfer and reportCurlError() reads it later; both
// hold the mutex.
void VFSCurl::setPresentedFingerprint(const QString &fingerprint)
{
    QMutexLocker locker(&m_fingerprintMutex);
    m_presentedFingerprint = fingerprint;
}

// Sets the options that depend on the operation anew on each call, because the handle still has
// those of the transfer before. Command lists and custom requests are left to the caller to set
// and clear. Returns a CURLcode, or -1 for an operation out of range.
int VFSCurl::perform(CurlTransfer &transfer)
{
    // Relies on the order of the enum: Command has to stay the lowest accepted value and
    // DirectoryCommand the highest.
    if (transfer.operation < CurlTransfer::Command
        || transfer.operation > CurlTransfer::DirectoryCommand)
        return -1;
    CURL *handle = transfer.vfs->m_handle;
    const CurlTransfer::Operation operation = transfer.operation;
    const bool sftp = isSftp();
    QUrl url = transfer.url;
    const QString path = url.path(QUrl::FullyDecoded);
    // When the login folder is "/", "/./a" and "//./a" name the same place, so the path can be
    // given from the root.
    if (m_startsAtRoot && !sftp && path.startsWith(QLatin1String("/./")))
        url.setPath(QLatin1Char('/') + path, QUrl::DecodedMode);
    curl_easy_setopt(handle, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, operation == CurlTransfer::Upload ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    const bool writes = operation == CurlTransfer::Download || operation == CurlTransfer::Listing;
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, writes ? &transfer : nullptr);
    curl_easy_setopt(handle, CURLOPT_READDATA,
                     operation == CurlTransfer::Upload ? &transfer : nullptr);
    // A size of -1 means unknown to libcurl. The device may still be closed at this point, as
    // read() opens it later; QFile and QBuffer tell their size without being open.
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE,
                     curl_off_t(operation == CurlTransfer::Upload ? transfer.device->size() : -1));
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOBODY, hasNoBody(operation) ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_FILETIME, operation == CurlTransfer::Probe ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_HEADER,
                     (operation == CurlTransfer::Download || operation == CurlTransfer::Upload
                      || operation == CurlTransfer::Listing)
                         ? 1L
                         : 0L);
    if (sftp) {
        // The value -1 means that no permissions were asked for. FTP cannot pass them at creation;
        // there the chmod that upload() and internal_mkdir() send afterwards does the work.
        if (operation == CurlTransfer::Upload && m_newFilePermissions != -1)
            curl_easy_setopt(handle, CURLOPT_NEW_FILE_PERMS, long(m_newFilePermissions));
        if ((operation == CurlTransfer::Download || operation == CurlTransfer::DirectoryCommand)
            && m_newDirectoryPermissions != -1)
            curl_easy_setopt(handle, CURLOPT_NEW_DIRECTORY_PERMS, long(m_newDirectoryPermissions));
        // An SFTP folder is probed by listing it: without a body libcurl would not open the
        // folder, and the probe would tell nothing. write() discards the listing.
        if (operation == CurlTransfer::Probe && transfer.url.path().endsWith(QLatin1Char('/')))
            curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    }
    // Cleared first, so that an error cannot show a key presented during an earlier transfer.
    setPresentedFingerprint(QString());
    const int code = runTransfer();
    // The login folder is known only after a login, so it is asked for once the transfer is over,
    // until an answer comes. The first transfer thus still uses the path as buildUrl() made it.
    // The string belongs to the handle and is not freed.
    if (!m_startKnown && !sftp) {
        const char *start = nullptr;
        if (curl_easy_getinfo(handle, CURLINFO_FTP_ENTRY_PATH, &start) == CURLE_OK && start) {
            m_startKnown = true;
            m_startsAtRoot = qstrcmp(start, "/") == 0;
        }
    }
    return code;
}

// Runs the prepared handle to its end and blocks until then. The multi handle keeps the connection
// for the next transfer, which saves a new login. A failure of the multi interface itself is
// returned as CURLE_FAILED_INIT.
int VFSCurl::runTransfer()
{
    if (curl_multi_add_handle(m_multi, m_handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 1;
    CURLMcode state = CURLM_OK;
    while (state == CURLM_OK) {
        state = curl_multi_perform(m_multi, &running);
        if (state != CURLM_OK || running == 0)
            break;
        // After the reply to a PASV that opened the exchange, libcurl 7.88 waits on no socket
        // and no timer before it connects to the data port: waiting then would take the whole
        // second of the poll. It is asked to go on at once instead, once.
        fd_set reading, writing, failing;
        FD_ZERO(&reading);
        FD_ZERO(&writing);
        FD_ZERO(&failing);
        int highest = -1;
        curl_multi_fdset(m_multi, &reading, &writing, &failing, &highest);
        if (highest < 0) {
            state = curl_multi_perform(m_multi, &running);
            if (state != CURLM_OK || running == 0)
                break;
        }
        // Waits at most 1000 ms, so curl_multi_perform(), and with it the abort check in
        // progress(), comes round about once a second even on a silent connection.
        state = curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
    int code = state == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT;
    int left = 0;
    // The result of the transfer arrives in the DONE message; the code set above is only the
    // fallback. It is copied out here because curl_multi_remove_handle() invalidates the message.
    while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            code = message->data.result;
    }
    // Without this the next curl_multi_add_handle() would refuse the handle as already added.
    curl_multi_remove_handle(m_multi, m_handle);
    return code;
}

// Success clears the error of an earlier operation. A failure reads like "Error #9: Can't list
// /./www/ (Access denied to remote resource)". If a transfer is given, the replies that header()
// kept are added to the detail.
void VFSCurl::reportCurlError(int code, const QString &message, const CurlTransfer *transfer)
{
    if (code == CURLE_OK) {
        clearError();
        return;
    }
    QString fingerprint;
    {
        QMutexLocker locker(&m_fingerprintMutex);
        fingerprint = m_presentedFingerprint;
    }
    const int protocol = settings().protocol();
    // A key refused by sshHostKey() arrives as CURLE_PEER_FAILED_VERIFICATION and a wrong TLS pin
    // as CURLE_SSL_PINNEDPUBKEYNOTMATCH; both end in the same kind of error.
    const bool identityFailure = code == CURLE_PEER_FAILED_VERIFICATION
                                 || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH
                                 || code == CURLE_SSL_CACERT_BADFILE;
    if (identityFailure && protocol != VFSSettings::ProtocolFTP) {
        // The detail is the identity the server presented, for the user to check and accept.
        setError(ErrorPeerNotVerified, QString(), fingerprint);
        return;
    }
    const QString curlText = QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
    QString detail = curlText;
    if (transfer) {
        const QString replies = serverReplies();
        if (!detail.isEmpty())
            detail += QLatin1Char('\n');
        detail += replies;
    }
    // With these codes no connection came about, which lets callers tell a server out of reach
    // from a refused operation.
    const bool unreachable = code == CURLE_COULDNT_RESOLVE_PROXY
                             || code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT;
    // The number goes in first and both texts follow in a single call, so a "%3" inside a path is
    // not taken for a place to fill.
    setError(unreachable ? ErrorUnreachable : ErrorFailed,
             QStringLiteral("Error #%1: %2 (%3)").arg(code).arg(message, curlText), detail);
}

// libcurl parses SFTP commands itself and understands quotes and backslash escapes, while FTP
// commands go to the server as they are.
QString VFSCurl::quotedCommandPath(const QString &path) const
{
    if (!isSftp())
        return commandPath(path);
    QString quoted = withoutTrailingSlash(remotePath(path));
    // Backslashes come first: the name a"b becomes a\"b. In the other order the backslash added
    // before the quote would be doubled, and the quote would end the argument early.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The commands run after the transfer has reached the folder of its URL, and libcurl stops at the
// first one refused. The option is cleared before the list is freed, since the handle holds only a
// pointer to it.
int VFSCurl::runCommands(const QStringList &commands, CurlTransfer &transfer)
{
    curl_slist *list = commandList(commands);
    curl_easy_setopt(m_handle, CURLOPT_POSTQUOTE, list);
    const int code = perform(transfer);
    curl_easy_setopt(m_handle, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(list);
    return code;
}

// Returns whether the content arrived. If only the rename is refused, the result is still true,
// *renamed stays false and the error tells of the move. A null source means that the data comes
// from memory; source serves only the messages, as the content is read from device.
bool VFSCurl::upload(QIODevice *device, const QString &source, const QString &target, bool force,
                     const QString &newName, bool *renamed)
{
    if (renamed)
        *renamed = false;
    if (!checkConnected() || !checkPathSafe(target) || !checkPathSafe(newName))
        return false;
    if (target.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED,
                        source.isNull() ? QStringLiteral("putData: target is empty")
                                        : QStringLiteral("putFile: target is empty"),
                        nullptr);
        return false;
    }
    const QString remote = remotePath(target);
    // For "/./www/a/b.txt" this makes sure that "/./www/a" exists before the transfer starts.
    if (force && !createDirectory(QFileInfo(withoutTrailingSlash(remote)).path()))
        return false;
    CurlTransfer transfer(CurlTransfer::Upload, this, device, buildUrl(remote));
    // The rename runs once the server took the whole file, in the folder the file went to.
    const QString folder = remote.section(QLatin1Char('/'), 0, -2);
    const QString final = folder.isEmpty() ? newName : folder + QLatin1Char('/') + newName;
    // Without a place to report the outcome, newName is ignored and the file keeps its target
    // name.
    const bool renames = renamed && !newName.isEmpty();
    QStringList renaming;
    // For "/./www/b.part" and the new name "b", FTP gets RNFR b.part and RNTO b, which works
    // because the upload left the session in "/./www". SFTP has no current folder to rely on and
    // gets both full paths.
    if (renames && isSftp())
        renaming.append(QStringLiteral("rename %1 %2")
                            .arg(quotedCommandPath(remote), quotedCommandPath(final)));
    else if (renames)
        renaming << QStringLiteral("RNFR %1").arg(remote.section(QLatin1Char('/'), -1))
                 << QStringLiteral("RNTO %1").arg(newName);
    curl_slist *after = commandList(renaming);
    curl_easy_setopt(m_handle, CURLOPT_POSTQUOTE, after);
    const int code = perform(transfer);
    curl_easy_setopt(m_handle, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(after);
    device->close();
    // A refused command after the upload can only be the rename: the file arrived whole (no
    // command goes before it).
    const bool sent = code == CURLE_OK || (renames && code == CURLE_QUOTE_ERROR);
    const QString action = source.isNull()
                               ? QStringLiteral("Can't putData to %1").arg(remote)
                               : QStringLiteral("Can't putFile %1 to %2").arg(source, remote);
    reportCurlError(code,
                    sent && code != CURLE_OK
                        ? QStringLiteral("Can't move %1 to %2").arg(remote, final)
                        : action,
                    &transfer);
    // The result is not looked at: a file whose permissions cannot be set still counts as
    // uploaded. After a rename only the final name exists, so the command goes there.
    if (code == CURLE_OK && m_newFilePermissions != -1)
        internal_chmod(renames ? final : remote, m_newFilePermissions);
    if (renames && code == CURLE_OK) {
        setCachedExistence(remote, 0);
        setCachedExistence(final, 1);
        *renamed = true;
    } else {
        // After a failed upload a partial file may or may not be there, so the entry goes back to
        // unknown and the next resourceExists() asks the server.
        setCachedExistence(remote, sent ? 1 : -1);
    }
    return sent;
}

// An empty name or one with a slash goes to the base class, since the FTP rename in upload() works
// by bare names inside one folder. Empty data means that the content is read from the file named
// by source.
bool VFSCurl::putAndRename(const QByteArray &data, const QString &source, const QString &temporary,
                           const QString &newName, bool *renamed)
{
    if (newName.isEmpty() || newName.contains(QLatin1Char('/')))
        return VirtualFileSystem::putAndRename(data, source, temporary, newName, renamed);
    QByteArray copy = data;
    QBuffer buffer(&copy);
    QFile file(source);
    if (data.isEmpty())
        return upload(&file, source.isNull() ? QLatin1String("") : source, temporary, true, newName,
                      renamed);
    return upload(&buffer, QString(), temporary, true, newName, renamed);
}

bool VFSCurl::putData(const QByteArray &data, const QString &target, bool force)
{
    // QBuffer needs an array it could modify. The copy shares its bytes with data, so it costs
    // little.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    return upload(&buffer, QString(), target, force);
}

bool VFSCurl::putFile(const QString &source, const QString &target, bool force)
{
    QFile file(source);
    return upload(&file, source.isNull() ? QLatin1String("") : source, target, force);
}

// An empty result can mean a failure or an empty file; the error state tells which.
QByteArray VFSCurl::getData(const QString &source)
{
    if (!checkConnected() || !checkPathSafe(source))
        return QByteArray();
    if (source.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED, QStringLiteral("getData: source is empty"),
                        nullptr);
        return QByteArray();
    }
    const QString remote = remotePath(source);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    CurlTransfer transfer(CurlTransfer::Download, this, &buffer, buildUrl(remote));
    const int code = perform(transfer);
    buffer.close();
    reportCurlError(code, QStringLiteral("Can't getData for %1").arg(remote), &transfer);
    return code == CURLE_OK ? bytes : QByteArray();
}

// QSaveFile collects the download in a temporary file and commit() puts it in place, so a failed
// transfer leaves an existing localFile as it was.
bool VFSCurl::getFile(const QString &source, const QString &localFile)
{
    if (!checkConnected() || !checkPathSafe(source))
        return false;
    if (source.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED, QStringLiteral("getFile: source is empty"),
                        nullptr);
        return false;
    }
    const QString remote = remotePath(source);
    QSaveFile file(localFile);
    // Opened here and not in write(), so that a local path that cannot be written is reported
    // before the server is asked for anything.
    if (!file.open(QIODevice::WriteOnly)) {
        setError(ErrorFailed,
                 QStringLiteral("Can't getFile for %1").arg(remote) + QStringLiteral(": ")
                     + file.errorString(),
                 QString());
        return false;
    }
    CurlTransfer transfer(CurlTransfer::Download, this, &file, buildUrl(remote));
    int code = perform(transfer);
    // A finished transfer is not enough: a failed commit() becomes a write error, so the caller
    // does not get true without the file in place.
    if (code == CURLE_OK && !file.commit())
        code = CURLE_WRITE_ERROR;
    if (code != CURLE_OK)
        file.cancelWriting();
    reportCurlError(code, QStringLiteral("Can't getFile for %1").arg(remote), &transfer);
    return code == CURLE_OK;
}

// Whatever lines arrived are parsed even when the transfer failed, so a caller has to check the
// error and not only the returned files.
VirtualFileList VFSCurl::list(const QString &path)
{
    VirtualFileList files;
    if (!checkConnected() || !checkPathSafe(path))
        return files;
    // The added slash makes the path a folder for buildUrl(), which merges it with one already
    // there: "a" and "a/" both end in "a/".
    const QString folder = remotePath(path + QLatin1Char('/'));
    const QByteArray request = isSftp() ? QByteArrayLiteral("ls -a") : QByteArrayLiteral("LIST -a");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // This stays on the handle until it is cleared, which happens right after the transfer, so
    // that the link probes below and later operations run without it.
    curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, request.constData());
    CurlTransfer transfer(CurlTransfer::Listing, this, &buffer, buildUrl(folder));
    const int code = perform(transfer);
    curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, nullptr);
    buffer.close();

    const QDateTime now = QDateTime::currentDateTime();
    for (const QByteArray &line : bytes.split('\n')) {
        FtpListEntry entry;
        if (line.isEmpty() || !parseFtpListLine(entry, line.constData(), int(line.size())))
            continue;
        const QString name = listedEntryName(entry);
        if (name.isEmpty())
            continue;
        QString fullName = folder + name;
        bool isDir = entry.isDirectory;
        if (entry.isLink) {
            // A link is taken for what its target is: a folder when it can be entered. The
            // existence cache is left out of it, since it keeps one answer for a name with and
            // without its "/", and whether the name exists says nothing of its kind.
            CurlTransfer probe(CurlTransfer::Probe, this, nullptr,
                               buildUrl(fullName + QLatin1Char('/')));
            const int code = perform(probe);
            isDir = code == CURLE_OK || code == CURLE_REMOTE_FILE_EXISTS;
        }
        if (isDir && !fullName.endsWith(QLatin1Char('/')))
            fullName += QLatin1Char('/');
        // Where the parser gives no kind for the time or the size, 0 is used: the start of 1970 in
        // UTC and an empty size.
        const QDateTime modified
            = QDateTime::fromSecsSinceEpoch(entry.timeKind ? entry.time : 0, Qt::UTC).toLocalTime();
        // The permission bits go in as 0 and the last three flags as false, so a listed entry says
        // nothing about the rights on the server.
        files.append(VirtualFile(fullName, 0, QStringLiteral("unknown"), QStringLiteral("unknown"),
                                 entry.sizeKind ? entry.size : 0, modified, now, isDir, !isDir,
                                 entry.isLink, false, false, false));
    }
    // This is the code of the listing. The probes keep theirs in an inner variable, so a link that
    // leads to no folder does not make the listing fail.
    reportCurlError(code, QStringLiteral("Can't list %1").arg(folder), &transfer);
    return files;
}

VirtualFileList VFSCurl::listRemote(const QString &path)
{
    return list(path);
}

// A cached 0 or 1 is returned without asking the server and without touching the error state.
// Otherwise the server is probed and the answer stored.
bool VFSCurl::resourceExists(const QString &path)
{
    if (!checkConnected() || !checkPathSafe(path))
        return false;
    if (path.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED,
                        QStringLiteral("resourceExists: resource is empty"), nullptr);
        return false;
    }
    const QString remote = remotePath(path);
    const int cached = cachedExistence(remote);
    if (cached == 0 || cached == 1)
        return cached == 1;
    const auto exists = [](int code) {
        return code == CURLE_OK || code == CURLE_REMOTE_FILE_EXISTS;
    };
    CurlTransfer transfer(CurlTransfer::Probe, this, nullptr, buildUrl(remote));
    const int code = perform(transfer);
    bool found = exists(code);
    // These three codes are taken as the server's answer that nothing is there. Others, such as a
    // dropped connection, say nothing about the file, so the probe is repeated once. If that fails
    // too, the first code is the one reported.
    if (!found && code != CURLE_REMOTE_ACCESS_DENIED && code != CURLE_FTP_COULDNT_RETR_FILE
        && code != CURLE_REMOTE_FILE_NOT_FOUND) {
        CurlTransfer second(CurlTransfer::Probe, this, nullptr, buildUrl(remote));
        found = exists(perform(second));
    }
    if (found) {
        clearError();
        setCachedExistence(remote, 1);
        return true;
    }
    reportCurlError(code, QStringLiteral("Can't resourceExists to %1").arg(remote), &transfer);
    setCachedExistence(remote, 0);
    return false;
}

// Looks upwards from the deepest folder for one that exists, then creates the missing ones
// downwards. "/./www/a/b" splits into "", ".", "www", "a" and "b"; if "/./www/" is the deepest one
// present, found is 2, and "/./www/a/" and "/./www/a/b/" are created.
bool VFSCurl::createDirectory(const QString &path)
{
    if (!checkConnected() || !checkPathSafe(path))
        return false;
    if (path.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED,
                        QStringLiteral("createDirectory: directory is empty"), nullptr);
        return false;
    }
    const QString target = withoutTrailingSlash(remotePath(path + QLatin1Char('/')));
    const QStringList sections = target.split(QLatin1Char('/'));
    const auto prefix = [&sections](int i) {
        return QStringList(sections.mid(0, i + 1)).join(QLatin1Char('/')) + QLatin1Char('/');
    };
    int found = -1;
    // An aborted probe fails as well, which must not be read as a missing folder, so an abort
    // leaves the loop before anything is created.
    for (int i = int(sections.size()) - 1; i >= 0 && found < 0; --i) {
        if (resourceExists(prefix(i)))
            found = i;
        else if (isAborted())
            return false;
    }
    for (int i = found + 1; i < sections.size(); ++i) {
        if (!internal_mkdir(prefix(i)))
            return false;
    }
    // Probing folders that did not exist yet has set errors on the way; a success must not leave
    // one behind.
    clearError();
    return true;
}

// Creates a single folder and expects its parent to exist, which createDirectory() ensures by
// working downwards.
bool VFSCurl::internal_mkdir(const QString &path)
{
    if (!checkConnected())
        return false;
    if (path.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED,
                        QStringLiteral("internal_mkdir: directory is empty"), nullptr);
        return false;
    }
    const QString folder = withoutTrailingSlash(remotePath(path));
    const QString command = isSftp() ? QStringLiteral("mkdir %1") : QStringLiteral("MKD %1");
    CurlTransfer transfer(CurlTransfer::DirectoryCommand, this, nullptr, buildUrl(QString()));
    const int code = runCommands({command.arg(quotedCommandPath(folder))}, transfer);
    reportCurlError(code, QStringLiteral("Can't createDirectory %1").arg(folder), &transfer);
    // As in upload(), a refused chmod does not turn the success into a failure.
    if (code == CURLE_OK && m_newDirectoryPermissions != -1)
        internal_chmod(folder, m_newDirectoryPermissions);
    setCachedExistence(folder, code == CURLE_OK ? 1 : 0);
    return code == CURLE_OK;
}

bool VFSCurl::mkdir(const QString &path, int permissions)
{
    if (!checkConnected() || !checkPathSafe(path))
        return false;
    if (path.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED, QStringLiteral("chmod: filePath is empty"),
                        nullptr);
        return false;
    }
    const QString remote = remotePath(path);
    // createDirectory() also succeeds for a folder that is already there, so an existing folder
    // gets the permissions too.
    return createDirectory(remote) && internal_chmod(remote, permissions);
}

// The item stays in its folder: "a/old/" with the new name "new" is moved to "a/new".
bool VFSCurl::renameFile(const QString &path, const QString &newName)
{
    const QString folder = withoutTrailingSlash(path).section(QLatin1Char('/'), 0, -2);
    return mv(path, folder.isEmpty() ? newName : folder + QLatin1Char('/') + newName);
}

bool VFSCurl::mv(const QString &source, const QString &target)
{
    if (!checkConnected() || !checkPathSafe(source) || !checkPathSafe(target))
        return false;
    if (source.isEmpty() || target.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED,
                        QStringLiteral("move: source or target is empty"), nullptr);
        return false;
    }
    const QString from = withoutTrailingSlash(remotePath(source));
    const QString to = withoutTrailingSlash(remotePath(target));
    // "/./www/a.tmp" gives the folder "/./www/". Moved to "/./www/a", it is renamed there with
    // RNFR a.tmp and RNTO a. Moved to "/./old/a", it needs the longer names "www/a.tmp" and
    // "old/a", sent from the login folder.
    const QString folder = from.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/');
    // A rename inside one folder runs there, by bare names: the connection stays in the folder
    // that the upload before it went to, and the next upload beside it needs no CWD either.
    const bool inFolder = !isSftp() && from.size() > folder.size() && to.size() > folder.size()
                          && to.startsWith(folder)
                          && !QStringView(to).mid(folder.size()).contains(QLatin1Char('/'));
    QStringList commands;
    if (isSftp())
        commands.append(
            QStringLiteral("rename %1 %2").arg(quotedCommandPath(from), quotedCommandPath(to)));
    else if (inFolder)
        commands << QStringLiteral("RNFR %1").arg(from.mid(folder.size()))
                 << QStringLiteral("RNTO %1").arg(to.mid(folder.size()));
    else
        commands << QStringLiteral("RNFR %1").arg(commandPath(from))
                 << QStringLiteral("RNTO %1").arg(commandPath(to));
    CurlTransfer transfer(CurlTransfer::Command, this, nullptr,
                          buildUrl(inFolder ? folder : QString()));
    const int code = runCommands(commands, transfer);
    reportCurlError(code, QStringLiteral("Can't move %1 to %2").arg(from, to), nullptr);
    return code == CURLE_OK;
}

// Tries the plain command first and then the SITE form, under which FTP servers commonly offer
// chmod. It reports no error itself; callers see only the result. Permissions of -1 mean nothing
// to do and count as success.
bool VFSCurl::internal_chmod(const QString &path, int permissions)
{
    if (!isConnected() || path.isEmpty())
        return false;
    if (permissions == -1)
        return true;
    const QString target = quotedCommandPath(withoutTrailingSlash(remotePath(path)));
    // Four octal digits, filled with zeros: the value 420 becomes "0644".
    const QString mode = QStringLiteral("%1").arg(permissions, 4, 8, QLatin1Char('0'));
    const bool sftp = isSftp();
    const QString first = sftp ? QStringLiteral("chmod %1 %2") : QStringLiteral("CHMOD %1 %2");
    CurlTransfer transfer(CurlTransfer::DirectoryCommand, this, nullptr, buildUrl(QString()));
    if (runCommands({first.arg(mode, target)}, transfer) == CURLE_OK)
        return true;
    const QString second
        = sftp ? QStringLiteral("site chmod %1 %2") : QStringLiteral("SITE CHMOD %1 %2");
    CurlTransfer retry(CurlTransfer::DirectoryCommand, this, nullptr, buildUrl(QString()));
    return runCommands({second.arg(mode, target)}, retry) == CURLE_OK;
}

// Changes a folder before its contents and stops at the first failure; what was changed up to then
// stays changed. With no mode or with permissions of -1 there is nothing to do, which counts as
// success.
bool VFSCurl::chmod(const QString &path, int permissions, int mode)
{
    if (!checkConnected() || !checkPathSafe(path))
        return false;
    if (path.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED, QStringLiteral("chmod: filePath is empty"),
                        nullptr);
        return false;
    }
    if (mode == IOModeInvalid || mode == IOModeNone || permissions == -1)
        return true;
    const QString remote = remotePath(path);
    // The trailing slash is the only sign of a folder here: a folder named without it is treated
    // as a file.
    const bool isFolder = remote.endsWith(QLatin1Char('/'));
    // With IOModeFiles alone a folder is not selected, and the call returns false without sending
    // a command.
    const bool selected
        = isFolder ? (mode & (IOModeFolders | IOModeRecursive)) != 0 : (mode & IOModeFiles) != 0;
    if (!selected || !internal_chmod(remote, permissions))
        return false;
    if (!(mode & IOModeRecursive) || !isFolder)
        return true;
    const VirtualFileList entries = list(remote);
    // list() returns no files both for an empty folder and for a failed listing, so the error text
    // has to tell them apart.
    if (!errorMessage().isEmpty())
        return false;
    for (const VirtualFile &entry : entries) {
        // A link is never followed: its target may lie outside the tree.
        if (entry.isSymLink())
            continue;
        const bool take = entry.isDir() ? (mode & IOModeFolders) != 0 : (mode & IOModeFiles) != 0;
        if (take && !chmod(entry.name(), permissions, mode))
            return false;
    }
    return true;
}

// A trailing slash marks a folder, which is emptied first, going down into its subfolders, because
// the command that removes it expects it to be empty. A path without the slash is removed as a
// file.
bool VFSCurl::removeResource(const QString &path)
{
    if (!checkConnected() || !checkPathSafe(path))
        return false;
    if (path.isEmpty()) {
        reportCurlError(CURLE_REMOTE_ACCESS_DENIED,
                        QStringLiteral("removeResource: resource is empty"), nullptr);
        setError(ErrorFailed, LanguageManager::translate("VFSCurl", "Resource is empty"),
                 QString());
        return false;
    }
    QString target = remotePath(path);
    const bool isFolder = target.endsWith(QLatin1Char('/'));
    if (isFolder) {
        const VirtualFileList entries = list(target);
        // An abort can cut the listing short, so the removal must not go on with what came back.
        if (isAborted())
            return false;
        for (const VirtualFile &entry : entries) {
            QString name = entry.name();
            // A link goes itself; what it points to stays.
            if (entry.isSymLink())
                name = withoutTrailingSlash(name);
            else if (entry.isDir() && !name.endsWith(QLatin1Char('/')))
                name += QLatin1Char('/');
            // The first entry that cannot be removed ends the run, and the folder itself stays;
            // entries removed before it are gone.
            if (!removeResource(name) || isAborted())
                return false;
        }
        // The command names the folder without its slash: "/./www/old/" becomes "/./www/old".
        target.chop(1);
    }
    const bool sftp = isSftp();
    const QString command = isFolder
                                ? (sftp ? QStringLiteral("rmdir %1") : QStringLiteral("RMD %1"))
                                : (sftp ? QStringLiteral("rm %1") : QStringLiteral("DELE %1"));
    CurlTransfer transfer(CurlTransfer::RemoveCommand, this, nullptr, buildUrl(QString()));
    const int code = runCommands({command.arg(quotedCommandPath(target))}, transfer);
    reportCurlError(code, QStringLiteral("Can't removeResource %1").arg(target), &transfer);
    setCachedExistence(target, code == CURLE_OK ? 0 : 1);
    return code == CURLE_OK;
}

// The second parameter is ignored: a folder given with its slash goes with its contents whatever
// the value.
bool VFSCurl::rm(const QString &path, int)
{
    return removeResource(path);
}
