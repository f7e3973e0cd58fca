#pragma once

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWebEngineProfile>

#include <functional>

class PrestaShopSynchronizer;
class QNetworkCookie;
class ShopBlockView;
class ShopRequestFilter;

// The browser profile in which the shop blocks of one synchroniser show the store: off the
// record, with the shop client's browser identity, no HTTP cache, anti-caching headers on every
// request, nothing fetched outside the shop's origin, and the shop's cookies shared with the
// shop client both ways. It also bounds the shop views alive at once: a block beyond the bound
// waits for a view.
class ShopWebProfile : public QWebEngineProfile
{
    Q_OBJECT

public:
    static constexpr int maximumViews = 8;

    // The synchroniser's profile, made on first use (GUI thread).
    static ShopWebProfile *forSynchronizer(PrestaShopSynchronizer *synchronizer);
    // Deletes every shop view, then every profile; runs before the application object goes.
    static void shutdown();
    static int liveViewCount();

    // Hands owner a view at once, or once a view goes when the bound is reached; nothing when
    // owner is gone by then.
    void requestView(QObject *owner, const std::function<void(ShopBlockView *)> &ready);

    // The configured shop address: the only origin the shop views reach.
    QUrl shopBase() const;
    // The shop client's cookies of the shop's origin, copied into the views before a load.
    void copyCookiesToViews();

private:
    explicit ShopWebProfile(PrestaShopSynchronizer *synchronizer);
    ~ShopWebProfile() override;

    struct Waiting
    {
        QPointer<ShopWebProfile> profile;
        QPointer<QObject> owner;
        std::function<void(ShopBlockView *)> ready;
    };

    ShopBlockView *makeView();
    static void onViewGone();
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);
    bool isShopCookie(const QNetworkCookie &cookie) const;

    QPointer<PrestaShopSynchronizer> m_synchronizer;
    ShopRequestFilter *m_filter;

    static QList<ShopWebProfile *> s_profiles;
    static QList<QPointer<ShopBlockView>> s_views;
    static QList<Waiting> s_waiting;
};
