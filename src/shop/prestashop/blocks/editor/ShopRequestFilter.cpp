/*
 * Decides for each request of a shop view whether it may leave: inline addresses pass untouched,
 * foreign origins are blocked, and the rest go out with headers against caching.
 */
#include "shop/prestashop/blocks/editor/ShopRequestFilter.h"

ShopRequestFilter::ShopRequestFilter(std::function<QUrl()> shopBase, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_shopBase(std::move(shopBase))
{}

bool ShopRequestFilter::isSameOrigin(const QUrl &url, const QUrl &base)
{
    // An address without a port counts with its scheme's default, so https without a port equals
    // https with port 443.
    const auto defaultPort = [](const QUrl &address) {
        return address.scheme() == QLatin1String("https") ? 443 : 80;
    };
    return url.scheme() == base.scheme()
           && url.host().compare(base.host(), Qt::CaseInsensitive) == 0
           && url.port(defaultPort(url)) == base.port(defaultPort(base));
}

void ShopRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (url.scheme() == QLatin1String("data") || url.scheme() == QLatin1String("blob"))
        return;
    // The base is asked for anew at each request; an empty one matches no web address, so
    // everything fetched over http or https is blocked.
    if (!isSameOrigin(url, m_shopBase())) {
        info.block(true);
        return;
    }
    info.setHttpHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
    info.setHttpHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
}
