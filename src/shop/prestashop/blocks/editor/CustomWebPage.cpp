#include "shop/prestashop/blocks/editor/CustomWebPage.h"

#include "project/ApplicationSettings.h"
#include "project/ProjectFileResources.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/blocks/editor/ShopRequestFilter.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>

namespace {

bool s_javaScriptLog = false;
bool s_systemOnline = true;

QString translatedPageText(const char *text)
{
    return QCoreApplication::translate("CustomWebPage", text);
}

// What the body of a document says: its text (JSON arrives inside a <pre>), its visible text and
// whether it holds a block marker; then the same of the first child frame, when the page has one
// whose document it may read (a frame of the page's own origin), and the product list's two
// size tests.
const char probeScript[] = R"((function() {
    function look(doc) {
        var body = doc.body;
        var html = doc.documentElement ? doc.documentElement.outerHTML : '';
        return {
            text: body ? body.textContent : '',
            plain: body ? body.innerText.trim() : '',
            markers: /vqAccount|vqCart|vqCurrency|vqProductLayout/i.test(html)
        };
    }
    var result = look(document);
    result.taller = false;
    result.wider = false;
    try {
        if (window.frames.length > 0 && window.frames[0].document)
            result.child = look(window.frames[0].document);
    } catch (e) {
    }
    try {
        if (window.jQuery) {
            var q = window.jQuery;
            result.taller = q(window).height() < q('body').height();
            result.wider = q(window).width()
                           < q('[id^=vqProductLayout] ul li').first().outerWidth(true);
        }
    } catch (e) {
    }
    return result;
})())";

CustomWebPage::FrameContent frameContent(const QVariantMap &map)
{
    CustomWebPage::FrameContent content;
    const QVariant json = PrestaShopNetworkManager::parseJson(
        map.value(QStringLiteral("text")).toString().toUtf8());
    if (json.typeId() == QMetaType::QVariantMap)
        content.json = json.toMap();
    content.plainTextEmpty = map.value(QStringLiteral("plain")).toString().isEmpty();
    content.hasBlockMarker = map.value(QStringLiteral("markers")).toBool();
    return content;
}

} // namespace

CustomWebPage::CustomWebPage(QWebEngineProfile *profile, QObject *parent)
    : ComponentRenderPage(profile, parent)
{
    connect(this, &QWebEnginePage::loadStarted, this,
            &CustomWebPage::clearLastErrorPageExtensionOption);
    connect(this, &QWebEnginePage::loadingChanged, this, &CustomWebPage::onLoadingChanged);
    // A store whose certificate does not check out is not shown, as the shop client refuses it.
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl &origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
}

bool CustomWebPage::isJavaScriptLogEnabled()
{
    return s_javaScriptLog;
}

void CustomWebPage::setJavaScriptLogEnabled(bool enabled)
{
    s_javaScriptLog = enabled;
}

void CustomWebPage::loadShopUrl(const QUrl &url)
{
    allowNextNavigation();
    load(url);
}

void CustomWebPage::clearLastErrorPageExtensionOption()
{
    m_lastError = ErrorRecord();
    m_httpStatus = 0;
    m_content = Content();
    ++m_loadCounter;
    refreshNetworkState();
}

void CustomWebPage::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        m_httpStatus = 200;
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
            m_httpStatus = info.errorCode();
        } else {
            m_lastError.url = info.url();
            m_lastError.domain = int(info.errorDomain());
            m_lastError.errorCode = info.errorCode();
            m_lastError.errorText = info.errorString();
        }
    }
}

void CustomWebPage::probe()
{
    const int load = m_loadCounter;
    runJavaScript(QString::fromLatin1(probeScript), QWebEngineScript::MainWorld,
                  [this, load, alive = std::weak_ptr<const bool>(m_alive)](const QVariant &result) {
                      if (!alive.expired())
                          onProbed(load, result);
                  });
}

void CustomWebPage::onProbed(int load, const QVariant &result)
{
    if (load != m_loadCounter)
        return;
    const QVariantMap map = result.toMap();
    Content content;
    static_cast<FrameContent &>(content) = frameContent(map);
    content.hasChildFrame = map.contains(QStringLiteral("child"));
    if (content.hasChildFrame)
        content.child = frameContent(map.value(QStringLiteral("child")).toMap());
    content.contentTallerThanView = map.value(QStringLiteral("taller")).toBool();
    content.itemWiderThanView = map.value(QStringLiteral("wider")).toBool();
    m_content = content;
    emit contentProbed();
}

bool CustomWebPage::FrameContent::lacksBlock() const
{
    return !plainTextEmpty && json.isEmpty() && !hasBlockMarker;
}

bool CustomWebPage::hasFrameError(bool checkContent) const
{
    bool result = m_httpStatus != 0 && m_httpStatus != 200;
    if (checkContent && m_content.lacksBlock())
        result = true;
    return result;
}

bool CustomWebPage::hasChildFrameError(bool checkContent) const
{
    // The web engine tells the status of the main frame only: a child frame fails by its
    // content.
    return m_content.hasChildFrame && checkContent && m_content.child.lacksBlock();
}

bool CustomWebPage::hasError(bool checkContent) const
{
    return m_lastError.errorCode != -1 || hasChildFrameError(checkContent)
           || hasFrameError(checkContent);
}

QString CustomWebPage::frameErrorText(bool checkContent) const
{
    if (!hasFrameError(checkContent))
        return QString();
    // The status's own text, when the page answered with an error status.
    QString text = m_httpStatus != 200 ? standardReasonPhrase(m_httpStatus) : QString();
    if (text.isEmpty())
        text = checkContent ? translatedPageText("No PrestaShop component found in the frame")
                            : translatedPageText("Unknown error");
    return text;
}

QString CustomWebPage::childFrameErrorText(bool checkContent) const
{
    if (!hasChildFrameError(checkContent))
        return QString();
    return translatedPageText("No New-Marketwell component found in the frame");
}

QString CustomWebPage::errorMessage(bool checkSettings) const
{
    if (checkSettings) {
        ApplicationSettings *settings = ApplicationSettings::instance();
        const UserSettings *user = settings ? settings->currentUserSettings() : nullptr;
        if (!user || !user->customConnexionSettings().hasHostCode())
            return missingSettingsText();
    }
    if (m_lastError.errorCode != -1 && !m_lastError.errorText.isEmpty())
        return m_lastError.errorText;
    if (!isNetworkAvailable())
        return translatedPageText("Network is not available.");
    const QString child = childFrameErrorText(checkSettings);
    return child.isEmpty() ? frameErrorText(checkSettings) : child;
}

QString CustomWebPage::missingSettingsText()
{
    return translatedPageText(
        "This module will not works until you configure correctly your publishing "
        "parameters. Go to menu action File -> Publishing parameters.");
}

bool CustomWebPage::isNetworkAvailable() const
{
    return m_httpStatus != 0 || isSystemOnline();
}

void CustomWebPage::refreshNetworkState()
{
    static const bool backend
        = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *information = backend ? QNetworkInformation::instance() : nullptr;
    if (information && information->reachability() == QNetworkInformation::Reachability::Online) {
        s_systemOnline = true;
        return;
    }
    s_systemOnline = hasActiveNetworkInterface();
}

bool CustomWebPage::isSystemOnline()
{
    return s_systemOnline;
}

bool CustomWebPage::hasActiveNetworkInterface()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp)
            && !flags.testFlag(QNetworkInterface::IsLoopBack)
            && !networkInterface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

QString CustomWebPage::standardReasonPhrase(int status)
{
    switch (status) {
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 402:
        return QStringLiteral("Payment Required");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 405:
        return QStringLiteral("Method Not Allowed");
    case 406:
        return QStringLiteral("Not Acceptable");
    case 407:
        return QStringLiteral("Proxy Authentication Required");
    case 408:
        return QStringLiteral("Request Timeout");
    case 409:
        return QStringLiteral("Conflict");
    case 410:
        return QStringLiteral("Gone");
    case 411:
        return QStringLiteral("Length Required");
    case 412:
        return QStringLiteral("Precondition Failed");
    case 413:
        return QStringLiteral("Payload Too Large");
    case 414:
        return QStringLiteral("URI Too Long");
    case 415:
        return QStringLiteral("Unsupported Media Type");
    case 429:
        return QStringLiteral("Too Many Requests");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 501:
        return QStringLiteral("Not Implemented");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    case 505:
        return QStringLiteral("HTTP Version Not Supported");
    default:
        return QString();
    }
}

bool CustomWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The store may send the block on to another of its addresses, never to another site.
    if (isMainFrame && type == NavigationTypeRedirect)
        return m_origin.isValid() && ShopRequestFilter::isSameOrigin(url, m_origin);
    return ComponentRenderPage::acceptNavigationRequest(url, type, isMainFrame);
}

void CustomWebPage::javaScriptAlert(const QUrl &, const QString &msg)
{
    if (s_javaScriptLog)
        qWarning("%s: %s", Q_FUNC_INFO, qPrintable(msg));
}

bool CustomWebPage::javaScriptConfirm(const QUrl &, const QString &msg)
{
    if (s_javaScriptLog)
        qWarning("%s: %s", Q_FUNC_INFO, qPrintable(msg));
    return false;
}

bool CustomWebPage::javaScriptPrompt(const QUrl &, const QString &msg, const QString &, QString *)
{
    if (s_javaScriptLog)
        qWarning("%s: %s", Q_FUNC_INFO, qPrintable(msg));
    return false;
}

void CustomWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message,
                                             int lineNumber, const QString &sourceID)
{
    if (s_javaScriptLog)
        qWarning("%s: (%s,%i): %s", qPrintable(url().toString()), qPrintable(sourceID), lineNumber,
                 qPrintable(message));
}

bool CustomWebPage::injectLocalJQuery()
{
    const WebProject *project = WebProject::openedProject();
    const ProjectFileResources *staticFiles = project ? project->staticFiles() : nullptr;
    if (!staticFiles)
        return false;
    QString path = staticFiles->url(QStringLiteral("jquery.js"), true);
    path.replace(QLatin1String("%23"), QLatin1String("#"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    runJavaScript(QString::fromUtf8(file.readAll()), QWebEngineScript::MainWorld);
    runJavaScript(QStringLiteral("var vqJSQuery = $;\n "), QWebEngineScript::MainWorld);
    return true;
}

QByteArray CustomWebPage::successfulBody(QNetworkReply *reply)
{
    if (!reply || reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return QByteArray();
    return reply->readAll();
}
