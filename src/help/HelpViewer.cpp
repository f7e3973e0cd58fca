/*
 * Shows the pages of the help collection in a web view with its own profile, page and request
 * filter. The constructor wires the page's actions and load signals to the view's own signals, so
 * the window learns about copying, history and address changes without touching the page.
 * setSource() cleans an address before loading it, and the zoom functions meet in applyZoom().
 * setParentTopics() hands the topic tree to the pages as a script, which takes effect with the
 * next page that is loaded.
 */
#include "help/HelpViewer.h"

#include "help/HelpRequestInterceptor.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <algorithm>

namespace {

const char helpWindowScriptName[] = "helpWindow";

// A text as a JavaScript string literal.
QString javaScriptText(const QString &text)
{
    // A JSON document holds an array or an object, not a bare text, so the text is wrapped in an
    // array and the brackets are cut off: ["Up"] becomes "Up", with quotes and backslashes already
    // escaped.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWebEngineView(parent)
    , m_profile(new QWebEngineProfile(this))
{
    // Handler and interceptor are in place before the page is created on the profile, so they see
    // its first request too.
    m_profile->installUrlSchemeHandler(WebViewProtocolHandler::scheme(),
                                       new WebViewProtocolHandler(this));
    m_profile->setUrlRequestInterceptor(new HelpRequestInterceptor(this));
    m_page = new WebViewProtocolHandler::Page(m_profile, this);
    setPage(m_page);
    setAcceptDrops(false);

    // These entries would open other windows, save files or show addresses and sources, so they
    // are taken out of the page's context menu.
    const QWebEnginePage::WebAction hidden[] = {QWebEnginePage::OpenLinkInNewWindow,
                                                QWebEnginePage::OpenLinkInNewTab,
                                                QWebEnginePage::OpenLinkInNewBackgroundTab,
                                                QWebEnginePage::DownloadLinkToDisk,
                                                QWebEnginePage::DownloadImageToDisk,
                                                QWebEnginePage::DownloadMediaToDisk,
                                                QWebEnginePage::CopyImageUrlToClipboard,
                                                QWebEnginePage::CopyMediaUrlToClipboard,
                                                QWebEnginePage::ViewSource,
                                                QWebEnginePage::SavePage};
    for (QWebEnginePage::WebAction action : hidden)
        m_page->action(action)->setVisible(false);

    connect(m_page->action(QWebEnginePage::Copy), &QAction::changed, this,
            &HelpViewer::actionChanged);
    connect(m_page->action(QWebEnginePage::Back), &QAction::changed, this,
            &HelpViewer::actionChanged);
    connect(m_page->action(QWebEnginePage::Forward), &QAction::changed, this,
            &HelpViewer::actionChanged);
    connect(this, &QWebEngineView::selectionChanged, this,
            [this] { emit copyAvailable(hasSelection()); });
    connect(m_page, &QWebEnginePage::linkHovered, this, &HelpViewer::highlighted);
    connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
        emit sourceChanged(url);
        emitHistoryState();
    });
    connect(this, &QWebEngineView::loadStarted, this, &HelpViewer::setLoadStarted);
    connect(this, &QWebEngineView::loadFinished, this, &HelpViewer::setLoadFinished);
    connect(m_page, &QWebEnginePage::printRequested, this, &HelpViewer::printRequested);
    // The zoom factor belongs to the page, so it is set only after setPage().
    applyZoom(1.0);
}

// Page and profile are both children of the view; deleting the page here fixes an order that would
// otherwise be left to the base class.
HelpViewer::~HelpViewer()
{
    // The page goes before its profile and while the view still holds it.
    delete m_page;
}

// Null is a valid argument: HelpWindow passes it before it deletes the engine, so that neither
// this view nor the protocol handler is left with a dead pointer.
void HelpViewer::setHelpEngine(QHelpEngine *helpEngine)
{
    engine = helpEngine;
    WebViewProtocolHandler::setSharedHelpEngine(helpEngine);
}

// The pages ask their parent topic synchronously while they load: the script that creates
// their object "helpWindow" carries the parent of every page of the manual. The pages are built
// without the interface's language, so the script also gives their arrow to the parent topic
// (whatever calls goToParentNode) its tool tip.
void HelpViewer::setParentTopics(const QHash<QUrl, QUrl> &parents, const QString &upToolTip)
{
    QJsonObject table;
    // The keys must have the form in which the script looks them up, which is the encoded address
    // up to the "#". A page opened as "a.html#part" is found under "a.html".
    for (auto parent = parents.cbegin(); parent != parents.cend(); ++parent)
        table.insert(parent.key().toString(QUrl::FullyEncoded | QUrl::RemoveFragment),
                     parent.value().toString(QUrl::FullyEncoded));
    QWebEngineScript script;
    script.setName(QString::fromLatin1(helpWindowScriptName));
    // The object has to exist before the page's own scripts run, and in their world, or they could
    // not call it.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    // The two texts are filled in by one arg() call, which does not search inserted text again.
    // With chained calls an encoded blank, "%20", in an address of the table would be taken for a
    // place marker.
    script.setSourceCode(
        QStringLiteral(
            "var helpWindow = (function() {"
            " var parents = %1;"
            " function parentOf() { return parents[window.location.href.split('#')[0]]; }"
            " return { hasParentNode: function() { return parentOf() !== undefined; },"
            " goToParentNode: function() { var parent = parentOf();"
            " if (parent !== undefined) window.location.href = parent; } }; })();"
            "document.addEventListener('DOMContentLoaded', function() {"
            " document.querySelectorAll('[onclick*=\"goToParentNode\"]').forEach("
            "function(up) { up.title = %2; up.alt = %2; }); });")
            .arg(QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Compact)),
                 javaScriptText(upToolTip)));
    QWebEngineScriptCollection &scripts = m_page->scripts();
    const QList<QWebEngineScript> previous
        = scripts.find(QString::fromLatin1(helpWindowScriptName));
    // Scripts add up under the same name, so the earlier table is removed before the new one goes
    // in.
    for (const QWebEngineScript &old : previous)
        scripts.remove(old);
    scripts.insert(script);
}

void HelpViewer::setSource(const QUrl &name)
{
    QUrl url = name;
    QString text = name.toString().trimmed();
    // Trailing "#" signs name no place in the page and are cut one by one: "a.html##" is loaded as
    // "a.html". An address without them is used as it was given.
    while (text.endsWith(QLatin1Char('#'))) {
        text.chop(1);
        url = QUrl(text);
    }
    if (!url.isValid()) {
        qWarning("Url is invalid: %s", url.toString().toLocal8Bit().constData());
        return;
    }
    setUrl(url);
}

void HelpViewer::applyZoom(qreal zoom)
{
    // The bounded value is what is remembered, so steps start from what is shown: zooming in at
    // 5.0 stays at 5.0, and the next step out gives 4.9.
    m_zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    setZoomFactor(m_zoom);
}

void HelpViewer::resetZoom()
{
    applyZoom(1.0);
}

void HelpViewer::zoomIn(qreal range)
{
    applyZoom(m_zoom + range);
}

void HelpViewer::zoomIn()
{
    zoomIn(zoomStep);
}

void HelpViewer::zoomOut(qreal range)
{
    applyZoom(m_zoom - range);
}

void HelpViewer::zoomOut()
{
    zoomOut(zoomStep);
}

// Relies on sender(), so it works only as a slot of the three connected actions; a direct call
// would emit nothing.
void HelpViewer::actionChanged()
{
    const QObject *action = sender();
    if (action == m_page->action(QWebEnginePage::Copy))
        emit copyAvailable(m_page->action(QWebEnginePage::Copy)->isEnabled());
    else if (action == m_page->action(QWebEnginePage::Back))
        emit backwardAvailable(m_page->action(QWebEnginePage::Back)->isEnabled());
    else if (action == m_page->action(QWebEnginePage::Forward))
        emit forwardAvailable(m_page->action(QWebEnginePage::Forward)->isEnabled());
}

void HelpViewer::setLoadStarted()
{
    m_loadFinished = false;
}

void HelpViewer::setLoadFinished(bool ok)
{
    m_loadFinished = ok;
    // The address is reported again after loading, when the history is up to date as well.
    emit sourceChanged(url());
    emitHistoryState();
}

// The page's own history, not the view's: the view's would set up a page of its own while the
// page starts.
void HelpViewer::emitHistoryState()
{
    emit backwardAvailable(m_page->history()->canGoBack());
    emit forwardAvailable(m_page->history()->canGoForward());
}
