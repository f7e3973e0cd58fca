/*
 * Loads the shop's web installer in a private profile, hides all but its progress area and reports
 * how loads end. Trimming and page checks are both scripts run in the loaded page: trimming is
 * repeated on load progress, while a check passes its result to the caller's callback later. The
 * scripts rely on the page's own jQuery, so each check first tests for it. The page depends on the
 * profile, which fixes the order of destruction.
 */
#include "shop/prestashop/PSInstallerWebView.h"

#include "shop/prestashop/PSInstallerWebPage.h"

#include <QPointer>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

struct TrimmedStyle
{
    // A jQuery selector; it ends up between single quotes in the script, so it must not contain
    // any.
    const char *selector;
    // CSS pairs as "name:value", split at semicolons; a trailing semicolon would yield an empty
    // pair.
    const char *properties;
};

// The installer wizard's own ids and classes; every other part of its page is hidden.
const TrimmedStyle trimmedStyles[] = {
    {"::-webkit-scrollbar", "display:none"},
    {"body", "background:transparent;padding:0px;margin:auto;width:99%"},
    {"#container", "width:100%;background:transparent;padding:0px;margin:0px"},
    {"#header", "visibility:hidden;padding:0px;margin:0px;height:0px;width:0px"},
    {"#loaderSpace", "visibility:hidden"},
    {"#leftpannel", "visibility:hidden;margin:0px;padding:0px;width:0px;height:0px"},
    {"#sheets", "width:100%;margin:0px;padding:0px;position:absolute;top:0px;"
                "background:transparent"},
    {"#sheet_process", "width:100%;margin:0px;padding:0px;background:transparent"},
    {".contentTitle", "visibility:hidden;height:0px;width:0px;margin:0px;padding:0px"},
    {"#prestastore", "visibility:hidden;width:0px;height:0px;margin:0px;padding:0px"},
    {".infosBlock", "visibility:hidden;width:0px;height:0px;margin:0px;padding:0px"},
    {"#boBlock", "visibility:hidden;width:0px;height:0px;margin:0px;padding:0px"},
    {"#foBlock", "visibility:hidden;width:0px;height:0px;margin:0px;padding:0px"},
    {"#buttons", "visibility:hidden;width:0px;height:0px;margin:0px;padding:0px"},
    {"#footer", "visibility:hidden;margin:0px;padding:0px;width:0px;height:0px"},
    {"#phone_help", "visibility:hidden"},
};

} // namespace

PSInstallerWebView::PSInstallerWebView(QWidget *parent)
    : QWebEngineView(parent)
    , m_profile(new QWebEngineProfile(this))
    , m_page(new PSInstallerWebPage(m_profile, this))
{
    // The page paints its own background by default, so it needs transparency as well as the
    // widget for what lies behind to show through.
    m_page->setBackgroundColor(Qt::transparent);
    m_page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    setPage(m_page);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    connect(this, &QWebEngineView::loadProgress, this, &PSInstallerWebView::_q_activity);
    // loadFinished(false) was seen after complete loads of a fresh view: the loading state is
    // the one to trust.
    connect(m_page, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo &info) {
                // A started load is reported neither way; a failed or stopped one counts as false.
                if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                    emit pageLoaded(true);
                else if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                    emit pageLoaded(false);
            });
}

PSInstallerWebView::~PSInstallerWebView()
{
    // The page goes before its profile.
    setPage(nullptr);
    // Both are children of the view and the profile was created first, so left to QObject it would
    // be deleted before the page that still uses it.
    delete m_page;
}

void PSInstallerWebView::showPage(const QUrl &url, const QList<QNetworkCookie> &cookies)
{
    // The host has to be set before setUrl(): the page starts with an empty one and would refuse
    // this very navigation.
    m_page->setAllowedHost(url.host());
    for (const QNetworkCookie &cookie : cookies)
        m_profile->cookieStore()->setCookie(cookie, url);
    setUrl(url);
}

void PSInstallerWebView::pageHasError(const Answer &answer)
{
    evaluate(errorCheckScript(), answer);
}

void PSInstallerWebView::pageIsHomePage(const Answer &answer)
{
    evaluate(homePageCheckScript(), answer);
}

void PSInstallerWebView::evaluate(const QString &script, const Answer &answer)
{
    // The result arrives asynchronously, possibly after the view has gone; the answer is then
    // dropped. A script that fails gives an invalid result, which reads as false.
    QPointer<PSInstallerWebView> self(this);
    m_page->runJavaScript(script, [self, answer](const QVariant &result) {
        if (self)
            answer(result.toBool());
    });
}

void PSInstallerWebView::_q_activity()
{
    // Elements may appear while the page is still loading, so the styles are applied again at each
    // progress signal; repeating them changes nothing.
    m_page->runJavaScript(trimmingScript());
}

QString PSInstallerWebView::trimmingScript()
{
    QString script;
    for (const TrimmedStyle &style : trimmedStyles) {
        const QStringList properties
            = QString::fromLatin1(style.properties).split(QLatin1Char(';'));
        // One call per property: "padding:0px" of "#container" becomes $( '#container' ).css(
        // 'padding', '0px' );
        for (const QString &property : properties) {
            script
                += QStringLiteral("$( '%1' ).css( '%2', '%3' );")
                       .arg(QLatin1String(style.selector), property.section(QLatin1Char(':'), 0, 0),
                            property.section(QLatin1Char(':'), 1));
        }
    }
    return script;
}

QString PSInstallerWebView::errorCheckScript()
{
    // The closing call is the script's value, which runJavaScript() hands back. The jQuery test
    // comes first because $ would throw without it; a page lacking jQuery counts as an error.
    return QStringLiteral("function contentHasError() {   if ( typeof jQuery == 'undefined' ) {   "
                          "    return true;   }   var hasFail = $( '.fail' ).length > 0;   var "
                          "hasErrorTxt = $( '.errorTxt' ).length > 0;   return hasFail || "
                          "hasErrorTxt;}contentHasError();");
}

QString PSInstallerWebView::homePageCheckScript()
{
    // Here a page without jQuery gives false, the reverse of the error check, so such a page is
    // reported as faulty but not as the first page.
    return QStringLiteral("function contentIsHomePage() {   if ( typeof jQuery == 'undefined' ) "
                          "{       return false;   }   var isHomePage = $( '#set_license' "
                          ").length > 0;   return isHomePage;}contentIsHomePage();");
}
