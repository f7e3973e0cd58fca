#include "publishing/preview/MiniHttpServer.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <civetweb.h>

#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

// What the request threads need to judge a request: the real path of the served folder, and
// the real path of the site's file library beside a "$preview" folder (empty without one).
struct MiniHttpServer::ServedRoot
{
    QByteArray root;
    QByteArray realRoot;
    QByteArray realLibrary;

    static int guardRequest(mg_connection *connection);
    bool isInside(const QByteArray &realPath) const { return isBelow(realPath, realRoot); }
    static bool isBelow(const QByteArray &realPath, const QByteArray &folder)
    {
        return realPath == folder || realPath.startsWith(folder + '/');
    }
    // Sends a file of the site's library; 0 when uri does not name one.
    int serveLibraryFile(mg_connection *connection, const QByteArray &uri) const;
};

namespace {

const char *const PreviewFolderName = "$preview";
// Preview pages name the site's file library as "../resources/tolvex_files/", a folder beside
// the preview folder; a browser asks for it at this path of the server.
const char LibraryUrlPrefix[] = "/resources/tolvex_files/";
const char *const IndexFiles[] = {"index.html", "index.htm"};

// The library is set up once for the process and released when it ends.
void initCivetWeb()
{
    static std::once_flag once;
    std::call_once(once, [] {
        mg_init_library(0);
        std::atexit([] { mg_exit_library(); });
    });
}

// Apache's configuration and password files (".htaccess", ".htpasswd" and the "_.ht" names a
// site keeps for its PHP) are never shown, whatever their case.
bool isHiddenName(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    return lower.startsWith(".ht") || lower.startsWith("_.ht");
}

QByteArray realPathOf(const QByteArray &path)
{
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return QByteArray();
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

int refuse(mg_connection *connection, int status)
{
    mg_send_http_error(connection, status, "%s", status == 404 ? "Not Found" : "Forbidden");
    return status;
}

} // namespace

// Answers what must not be served before the library serves the file: any other method than GET
// and HEAD, ".." segments (also encoded ones, decoded here), hidden names, missing files, and
// anything whose real path (symbolic links followed) lies outside the served folder. A folder is
// served only through an index file, which must lie inside too.
int MiniHttpServer::ServedRoot::guardRequest(mg_connection *connection)
{
    const mg_request_info *info = mg_get_request_info(connection);
    const auto *served
        = static_cast<const ServedRoot *>(mg_get_user_data(mg_get_context(connection)));
    const QByteArray method(info->request_method ? info->request_method : "");
    if (method != "GET" && method != "HEAD") {
        mg_send_http_error(connection, 405, "%s", "Method Not Allowed");
        return 405;
    }
    if (!info->local_uri_raw || info->local_uri_raw[0] != '/')
        return refuse(connection, 404);
    const QByteArray uri(info->local_uri_raw);
    for (const QByteArray &segment : uri.split('/')) {
        if (segment == ".." || segment == ".")
            return refuse(connection, 403);
        if (isHiddenName(segment))
            return refuse(connection, 404);
    }
    if (const int status = served->serveLibraryFile(connection, uri))
        return status;
    const QByteArray resolved = realPathOf(served->root + uri);
    if (resolved.isEmpty())
        return refuse(connection, 404);
    if (!served->isInside(resolved))
        return refuse(connection, 403);
    for (const QByteArray &segment : resolved.mid(served->realRoot.size()).split('/')) {
        if (isHiddenName(segment))
            return refuse(connection, 404);
    }
    struct stat status;
    if (::stat(resolved.constData(), &status) != 0)
        return refuse(connection, 404);
    if (S_ISDIR(status.st_mode)) {
        bool hasIndex = false;
        for (const char *index : IndexFiles) {
            const QByteArray indexPath = resolved + '/' + index;
            if (::access(indexPath.constData(), F_OK) != 0)
                continue;
            const QByteArray realIndex = realPathOf(indexPath);
            if (realIndex.isEmpty() || !served->isInside(realIndex))
                return refuse(connection, 403);
            hasIndex = true;
        }
        if (!hasIndex)
            return refuse(connection, 403);
    }
    return 0;
}

// Only plain files of the library itself (symbolic links followed, the real path inside it) are
// sent, so no other folder of the site or of the user is reachable this way.
int MiniHttpServer::ServedRoot::serveLibraryFile(mg_connection *connection,
                                                 const QByteArray &uri) const
{
    const int prefixLength = int(sizeof(LibraryUrlPrefix)) - 1;
    if (realLibrary.isEmpty() || !uri.startsWith(LibraryUrlPrefix))
        return 0;
    const QByteArray resolved = realPathOf(realLibrary + '/' + uri.mid(prefixLength));
    struct stat status;
    if (resolved.isEmpty() || ::stat(resolved.constData(), &status) != 0
        || !S_ISREG(status.st_mode))
        return refuse(connection, 404);
    if (!isBelow(resolved, realLibrary))
        return refuse(connection, 403);
    for (const QByteArray &segment : resolved.mid(realLibrary.size()).split('/')) {
        if (isHiddenName(segment))
            return refuse(connection, 404);
    }
    mg_send_file(connection, resolved.constData());
    return 200;
}

MiniHttpServer::MiniHttpServer(QObject *parent)
    : QObject(parent)
    , m_host(QStringLiteral("127.0.0.1"))
{}

MiniHttpServer::~MiniHttpServer()
{
    stopServer();
}

void MiniHttpServer::setHost(const QString &host)
{
    m_host = host.isEmpty() ? QStringLiteral("127.0.0.1") : host;
}

void MiniHttpServer::previewUrl(const QString &path)
{
    const QFileInfo target(path);
    QString folder;
    QString fileName;
    if (target.isDir()) {
        folder = target.absoluteFilePath();
    } else {
        folder = target.absolutePath();
        fileName = target.fileName();
    }

    // Never a server without its folder: it would announce pages it cannot show.
    if (!QFileInfo(folder).isDir()) {
        stopServer();
        fail(tr("preview folder %1 does not exist").arg(QDir::toNativeSeparators(folder)));
        return;
    }

    // A preview is served from its "$preview" folder, never from anything above it: the folders
    // above hold the user's other sites, profiles and settings.
    QString root = folder;
    QString relative = fileName;
    const QStringList components = folder.split(QLatin1Char('/'));
    const int previewIndex = components.indexOf(QLatin1String(PreviewFolderName));
    if (previewIndex >= 0) {
        root = components.mid(0, previewIndex + 1).join(QLatin1Char('/'));
        QStringList below = components.mid(previewIndex + 1);
        below.removeAll(QString());
        relative = below.join(QLatin1Char('/'));
        if (!relative.isEmpty())
            relative += QLatin1Char('/');
        relative += fileName;
    }

    if (!m_documentRoot.isEmpty() && m_documentRoot == root) {
        m_urlPath = relative;
        emit serverStarted(address());
        return;
    }
    stopServer();
    m_startFailed = false;
    m_port = m_basePort;
    m_documentRoot = root;
    m_urlPath = relative;
    if (!startOnFreePort()) {
        const int first = m_basePort;
        stopServer();
        fail(tr("preview server could not start on ports %1–%2")
                 .arg(first)
                 .arg(first + PortAttempts - 1));
    }
}

bool MiniHttpServer::startOnFreePort()
{
    for (int attempt = 0; attempt < PortAttempts; ++attempt) {
        if (startServer(m_port))
            return true;
        ++m_port;
    }
    return false;
}

bool MiniHttpServer::startServer(int port)
{
    qWarning().noquote() << "http startServer on port" << port << " with" << m_documentRoot;
    m_port = port;
    if (m_documentRoot.isEmpty()) {
        m_startFailed = true;
        return false;
    }
    initCivetWeb();

    auto served = std::make_unique<ServedRoot>();
    served->root = QFile::encodeName(m_documentRoot);
    served->realRoot = realPathOf(served->root);
    if (m_documentRoot.endsWith(QLatin1Char('/') + QLatin1String(PreviewFolderName)))
        served->realLibrary = realPathOf(served->root + "/../resources/tolvex_files");
    if (served->realRoot.isEmpty()) {
        m_startFailed = true;
        qWarning().noquote() << "WARNING http server can t start on port" << port;
        return false;
    }

    const QByteArray listening = "127.0.0.1:" + QByteArray::number(port);
    // No CGI, no server-side includes, no listings, no cross-origin reads, and no caching, so
    // that the next preview shows the new pages.
    const char *options[] = {"document_root",
                             served->root.constData(),
                             "listening_ports",
                             listening.constData(),
                             "static_file_max_age",
                             "0",
                             "cgi_pattern",
                             "",
                             "ssi_pattern",
                             "",
                             "enable_directory_listing",
                             "no",
                             "access_control_allow_origin",
                             "",
                             "index_files",
                             "index.html,index.htm",
                             "num_threads",
                             "4",
                             nullptr};
    mg_callbacks callbacks{};
    callbacks.begin_request = &ServedRoot::guardRequest;
    // The library's own complaints (a port in use among them) go to the developer output.
    callbacks.log_message = [](const mg_connection *, const char *text) {
        qDebug().noquote() << "http server:" << text;
        return 1;
    };
    m_context = mg_start(&callbacks, served.get(), options);
    if (!m_context) {
        m_startFailed = true;
        qWarning().noquote() << "WARNING http server can t start on port" << port;
        return false;
    }
    m_served = std::move(served);
    emit serverStarted(address());
    return true;
}

void MiniHttpServer::stopServer()
{
    m_documentRoot.clear();
    m_urlPath.clear();
    if (m_context) {
        mg_stop(m_context);
        qWarning() << "http server stop";
        m_context = nullptr;
    }
    m_served.reset();
}

void MiniHttpServer::stop()
{
    stopServer();
    m_startFailed = false;
}

QString MiniHttpServer::address() const
{
    QStringList segments = m_urlPath.split(QLatin1Char('/'));
    for (QString &segment : segments)
        segment = QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return QStringLiteral("http://%1:%2/%3").arg(m_host).arg(m_port).arg(segments.join('/'));
}

void MiniHttpServer::fail(const QString &message)
{
    m_startFailed = true;
    emit serverStartFailed(message);
}
