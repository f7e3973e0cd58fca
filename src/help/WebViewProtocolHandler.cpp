/*
 * Answers the help view's requests from the help collection and decides for each navigation
 * whether the view follows it. acceptNavigationRequest first lets openOutside hand the address to
 * the desktop; what remains loads only with a served scheme. An accepted "qthelp" address comes
 * back through requestStarted, which takes body and type from content. Both paths read the one
 * engine set by setSharedHelpEngine, and without it collection addresses are answered as not
 * found.
 */
#include "help/WebViewProtocolHandler.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngine>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

// A QPointer goes null when the engine is deleted, so a late request gets the not-found text
// instead of using a dangling pointer.
QPointer<QHelpEngine> sharedEngine;

struct MimeTypeRow
{
    const char *extension;
    const char *type;
};

// Rows are matched against the lower-cased extension with its dot, so a new row must be written
// that way. A type missing here counts as one the view cannot display, and openOutside then hands
// such a collection file to the desktop.
const MimeTypeRow mimeTypes[] = {
    {".bmp", "image/bmp"},
    {".css", "text/css"},
    {".gif", "image/gif"},
    {".html", "text/html"},
    {".htm", "text/html"},
    {".ico", "image/x-icon"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".js", "application/x-javascript"},
    {".mng", "video/x-mng"},
    {".pbm", "image/x-portable-bitmap"},
    {".pgm", "image/x-portable-graymap"},
    {".pdf", "application/pdf"},
    {".png", "image/png"},
    {".ppm", "image/x-portable-pixmap"},
    {".rss", "application/rss+xml"},
    {".svg", "image/svg+xml"},
    {".svgz", "image/svg+xml"},
    {".text", "text/plain"},
    {".tif", "image/tiff"},
    {".tiff", "image/tiff"},
    {".txt", "text/plain"},
    {".xbm", "image/x-xbitmap"},
    {".xml", "text/xml"},
    {".xpm", "image/x-xpm"},
    {".xsl", "text/xsl"},
    {".xhtml", "application/xhtml+xml"},
    {".wml", "text/vnd.wap.wml"},
    {".wmlc", "application/vnd.wap.wmlc"},
};

const char helpScheme[] = "qthelp";

// The collection's file at the address, with its data; an invalid URL when the collection has
// none. The engine answers an address it does not hold with the address itself, so a file
// counts as found when it has data.
QUrl findInCollection(QHelpEngine *engine, const QUrl &url, QByteArray *data)
{
    if (!engine || url.scheme() != QLatin1String(helpScheme))
        return QUrl();
    const QUrl resolved = engine->findFile(url);
    if (!resolved.isValid())
        return QUrl();
    *data = engine->fileData(resolved);
    return data->isEmpty() ? QUrl() : resolved;
}

} // namespace

const QString WebViewProtocolHandler::documentationUrlPrefix
    = QStringLiteral("qthelp://com.quorvel.velloria4.");

WebViewProtocolHandler::WebViewProtocolHandler(QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
{}

void WebViewProtocolHandler::registerUrlScheme()
{
    QWebEngineUrlScheme helpUrlScheme(scheme());
    helpUrlScheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // LocalScheme keeps web content from loading collection files; LocalAccessAllowed still lets
    // the collection's own pages load their images and style sheets.
    helpUrlScheme.setFlags(QWebEngineUrlScheme::LocalScheme
                           | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(helpUrlScheme);
}

QByteArray WebViewProtocolHandler::scheme()
{
    return QByteArray(helpScheme);
}

void WebViewProtocolHandler::setSharedHelpEngine(QHelpEngine *engine)
{
    sharedEngine = engine;
}

QHelpEngine *WebViewProtocolHandler::sharedHelpEngine()
{
    return sharedEngine.data();
}

bool WebViewProtocolHandler::isInternalUrl(const QUrl &url)
{
    // An address without a scheme counts as internal. "file" and "qrc" are internal but not
    // served, so a link to them is neither sent to the desktop nor followed.
    const QString scheme = url.scheme();
    return scheme.isEmpty() || scheme == QLatin1String("file") || scheme == QLatin1String("qrc")
           || scheme == QLatin1String("data") || scheme == QLatin1String(helpScheme)
           || scheme == QLatin1String("about");
}

bool WebViewProtocolHandler::isServedScheme(const QString &scheme)
{
    return scheme == QLatin1String(helpScheme) || scheme == QLatin1String("data")
           || scheme == QLatin1String("about");
}

QString WebViewProtocolHandler::mimeTypeOf(const QUrl &url)
{
    const QString path = url.path();
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // "/a/Guide.HTML" gives ".html" and so "text/html"; "/a/x.tar.gz" gives ".gz", which has no
    // row. Without a dot the whole path is compared and matches nothing, because every row starts
    // with a dot.
    const QByteArray extension = (dot < 0 ? path : path.mid(dot)).toUtf8().toLower();
    for (const MimeTypeRow &row : mimeTypes) {
        if (extension == row.extension)
            return QString::fromLatin1(row.type);
    }
    return QString();
}

bool WebViewProtocolHandler::canDisplay(const QString &path)
{
    return !mimeTypeOf(QUrl(path)).isEmpty();
}

QString WebViewProtocolHandler::pageNotFoundText(const QUrl &url)
{
    return QStringLiteral("Page not found: %1").arg(url.toString());
}

// True only when the desktop took the address; the caller then drops the navigation. False covers
// both an address the view may show itself and a failed attempt, so the caller must still check
// the scheme.
bool WebViewProtocolHandler::openOutside(const QUrl &url)
{
    if (!isInternalUrl(url)) {
        if (url.scheme().startsWith(QLatin1String("http")))
            return QDesktopServices::openUrl(url);
        return false;
    }
    QByteArray data;
    const QUrl resolved = findInCollection(sharedHelpEngine(), url, &data);
    if (!resolved.isValid())
        return false;
    const QString path = resolved.path();
    if (canDisplay(path))
        return false;
    // The placeholder reserves a unique name; the copy beside it carries the file's suffix, by
    // which the desktop chooses the application.
    QTemporaryFile placeholder(QDir::tempPath() + QStringLiteral("/helpXXXXXX"));
    if (!placeholder.open())
        return false;
    // completeSuffix starts at the first dot of the file name: "data.tar.gz" gives a copy ending
    // in ".tar.gz".
    const QString copyName
        = placeholder.fileName() + QLatin1Char('.') + QFileInfo(path).completeSuffix();
    QFile copy(copyName);
    if (!copy.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    if (copy.write(data) != data.size() || !copy.flush())
        return false;
    // Closed first so that the application finds a finished file. The placeholder removes itself
    // on return; the copy stays, because openUrl does not wait until the application has read it.
    copy.close();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(copyName));
}

QByteArray WebViewProtocolHandler::content(const QUrl &requestUrl, QByteArray *mimeType)
{
    QHelpEngine *engine = sharedHelpEngine();
    QUrl url = requestUrl;
    QByteArray data;
    QUrl found = findInCollection(engine, url, &data);
    // Pages of the manual lie in its virtual folder "qdoc": an address that leaves it out is
    // looked up there.
    if (engine && !found.isValid() && url.toString().startsWith(documentationUrlPrefix)
        && !url.path().startsWith(QLatin1String("/qdoc/"))) {
        // "/intro.html" becomes "/qdoc/intro.html". A not-found text then names this second
        // address.
        url.setPath(QStringLiteral("/qdoc") + url.path());
        found = findInCollection(engine, url, &data);
    }

    QString type = mimeTypeOf(url);
    if (type.isEmpty())
        type = QStringLiteral("application/octet-stream");
    *mimeType = type.toLatin1();
    return found.isValid() ? data : pageNotFoundText(url).toUtf8();
}

void WebViewProtocolHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    QByteArray type;
    // The job owns the buffer, which must outlive this method because the reply is read later. The
    // data is set before opening, as an open QBuffer takes no new data.
    auto *body = new QBuffer(job);
    body->setData(content(job->requestUrl(), &type));
    body->open(QIODevice::ReadOnly);
    job->reply(type, body);
}

WebViewProtocolHandler::Page::Page(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{}

void WebViewProtocolHandler::Page::triggerAction(WebAction action, bool checked)
{
    if (action == OpenLinkInNewWindow)
        newWindowPending = true;
    QWebEnginePage::triggerAction(action, checked);
}

QWebEnginePage *WebViewProtocolHandler::Page::createWindow(WebWindowType)
{
    qWarning("virtual QWebEnginePage* WebViewProtocolHandler::Page::createWindow("
             "QWebEnginePage::WebWindowType) ");
    return nullptr;
}

bool WebViewProtocolHandler::Page::acceptNavigationRequest(const QUrl &url, NavigationType,
                                                           bool isMainFrame)
{
    // Read and cleared ahead of every return, so the flag counts for one navigation and does not
    // reach a later one.
    const bool pending = newWindowPending;
    newWindowPending = false;
    // Tried before the scheme check, because a collection file the view cannot show is "qthelp"
    // too and would pass it. A missing collection page gives false here, is accepted below and
    // gets its not-found text from content.
    if (openOutside(url)) {
        if (pending)
            qWarning("virtual bool WebViewProtocolHandler::Page::acceptNavigationRequest("
                     "const QUrl&, QWebEnginePage::NavigationType, bool) ");
        return false;
    }
    if (!isServedScheme(url.scheme())) {
        // The view would read the file or hand the address to the desktop itself: it shows
        // what a request for it would be answered with instead.
        if (isMainFrame) {
            const QString text = pageNotFoundText(url).toHtmlEscaped();
            // Delayed until this callback has returned, since setHtml starts a load of its own.
            // With the page as context, the timer is dropped if the page is deleted first.
            QTimer::singleShot(0, this, [this, text] { setHtml(text); });
        }
        return false;
    }
    return true;
}
