/*
 * Keeps one browser profile per synchroniser and rations the views made from them. A block asks
 * through requestView and gets its view at once or from a queue that onViewGone serves when a view
 * is destroyed. The lists of profiles, views and waiting requests are static, so the bound counts
 * the views of all profiles together. Cookies go from the shop client to the page before a load
 * and come back through the cookie store's signals.
 */
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"

#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/editor/ShopBlockView.h"
#include "shop/prestashop/blocks/editor/ShopRequestFilter.h"

#include <QCoreApplication>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>

QList<ShopWebProfile *> ShopWebProfile::s_profiles;
QList<QPointer<ShopBlockView>> ShopWebProfile::s_views;
QList<ShopWebProfile::Waiting> ShopWebProfile::s_waiting;

ShopWebProfile *ShopWebProfile::forSynchronizer(PrestaShopSynchronizer *synchronizer)
{
    if (!synchronizer)
        return nullptr;
    // A profile whose synchroniser has been destroyed holds a null pointer and matches nothing
    // here, so a new synchroniser gets a new profile even at the same memory address.
    for (ShopWebProfile *profile : std::as_const(s_profiles)) {
        if (profile->m_synchronizer == synchronizer)
            return profile;
    }
    // The clean-up is hooked up with the first profile. It may run from both hooks: the first run
    // empties the lists, so the second finds nothing to delete.
    if (s_profiles.isEmpty()) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &ShopWebProfile::shutdown);
        // Programs that never run the event loop: added after the web engine's own clean-up,
        // so it runs before it (post routines run in the reverse order of their addition).
        qAddPostRoutine(&ShopWebProfile::shutdown);
    }
    auto *profile = new ShopWebProfile(synchronizer);
    s_profiles.append(profile);
    return profile;
}

ShopWebProfile::ShopWebProfile(PrestaShopSynchronizer *synchronizer)
    : m_synchronizer(synchronizer)
    , m_filter(new ShopRequestFilter([this] { return shopBase(); }, this))
{
    setHttpUserAgent(QString::fromLatin1(PrestaShopNetworkManager::userAgent));
    setHttpCacheType(QWebEngineProfile::NoCache);
    setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    setUrlRequestInterceptor(m_filter);
    connect(this, &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest *download) { download->cancel(); });
    connect(cookieStore(), &QWebEngineCookieStore::cookieAdded, this,
            &ShopWebProfile::onCookieAdded);
    connect(cookieStore(), &QWebEngineCookieStore::cookieRemoved, this,
            &ShopWebProfile::onCookieRemoved);
}

ShopWebProfile::~ShopWebProfile()
{
    // Detaches the filter while it still exists; as a child object it is destroyed only later, in
    // the QObject base destructor.
    setUrlRequestInterceptor(nullptr);
}

void ShopWebProfile::shutdown()
{
    // Views go before profiles because a web page must not outlive its profile. The waiting
    // requests are dropped first, so an onViewGone call still in the event queue makes no new
    // view. The loops run over copies, which keeps them independent of changes to the static
    // lists.
    const QList<QPointer<ShopBlockView>> views = s_views;
    s_waiting.clear();
    for (const QPointer<ShopBlockView> &view : views)
        delete view.data();
    s_views.clear();
    const QList<ShopWebProfile *> profiles = s_profiles;
    s_profiles.clear();
    for (ShopWebProfile *profile : profiles)
        delete profile;
}

int ShopWebProfile::liveViewCount()
{
    // A destroyed view leaves a null pointer in the list; these are swept out before counting.
    s_views.removeAll(nullptr);
    return int(s_views.size());
}

QUrl ShopWebProfile::shopBase() const
{
    // With the synchroniser gone the address is empty: the filter then blocks web requests and no
    // cookie counts as the shop's.
    return m_synchronizer ? QUrl(m_synchronizer->baseUrl()) : QUrl();
}

void ShopWebProfile::requestView(QObject *owner, const std::function<void(ShopBlockView *)> &ready)
{
    // Below the bound the callback runs before this method returns, so the caller must be ready
    // for it. Otherwise the request joins the end of the queue.
    if (liveViewCount() < maximumViews) {
        ready(makeView());
        return;
    }
    s_waiting.append(Waiting{this, owner, ready});
}

ShopBlockView *ShopWebProfile::makeView()
{
    auto *view = new ShopBlockView(this);
    s_views.append(view);
    connect(view, &QObject::destroyed, this, [] {
        // Served once the view has left the list.
        QMetaObject::invokeMethod(qApp, &ShopWebProfile::onViewGone, Qt::QueuedConnection);
    });
    return view;
}

void ShopWebProfile::onViewGone()
{
    // Requests are served in order of arrival, and those whose profile or owner has gone are
    // dropped without using a place. With 7 views alive and three requests, the first of them
    // dead, the second gets the eighth view and the third goes on waiting.
    while (!s_waiting.isEmpty() && liveViewCount() < maximumViews) {
        const Waiting waiting = s_waiting.takeFirst();
        if (waiting.profile && waiting.owner)
            waiting.ready(waiting.profile->makeView());
    }
}

void ShopWebProfile::copyCookiesToViews()
{
    const QUrl base = shopBase();
    if (!m_synchronizer || !base.isValid())
        return;
    const QNetworkCookieJar *jar = m_synchronizer->networkManager()->cookieJar();
    const QList<QNetworkCookie> cookies = jar->cookiesForUrl(base);
    for (const QNetworkCookie &cookie : cookies)
        cookieStore()->setCookie(cookie, base);
}

bool ShopWebProfile::isShopCookie(const QNetworkCookie &cookie) const
{
    // A cookie without a domain belongs to the host that set it and is accepted. Otherwise the
    // domain must be the host or a parent of it: for host a.b.c the domain .b.c passes, while .x.c
    // does not. The dot put before the domain stops a match in the middle of a label.
    const QString host = shopBase().host();
    if (host.isEmpty())
        return false;
    QString domain = cookie.domain();
    if (domain.isEmpty())
        return true;
    if (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    return host.compare(domain, Qt::CaseInsensitive) == 0
           || host.endsWith(QLatin1Char('.') + domain, Qt::CaseInsensitive);
}

void ShopWebProfile::onCookieAdded(const QNetworkCookie &cookie)
{
    if (!m_synchronizer || !isShopCookie(cookie))
        return;
    QNetworkCookie copy = cookie;
    // The jar finds cookies by domain, so a cookie without one is given the shop's host.
    if (copy.domain().isEmpty())
        copy.setDomain(shopBase().host());
    m_synchronizer->networkManager()->cookieJar()->insertCookie(copy);
}

void ShopWebProfile::onCookieRemoved(const QNetworkCookie &cookie)
{
    if (!m_synchronizer || !isShopCookie(cookie))
        return;
    QNetworkCookie copy = cookie;
    // The same domain is filled in as on adding, since the jar finds the cookie to delete by name,
    // domain and path.
    if (copy.domain().isEmpty())
        copy.setDomain(shopBase().host());
    m_synchronizer->networkManager()->cookieJar()->deleteCookie(copy);
}
