#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>

// Adds the anti-caching headers to every request of a shop view and blocks every request
// whose scheme, host or port is not the shop's (data: and blob: addresses pass).
class ShopRequestFilter : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    ShopRequestFilter(std::function<QUrl()> shopBase, QObject *parent);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
    static bool isSameOrigin(const QUrl &url, const QUrl &base);

private:
    std::function<QUrl()> m_shopBase;
};
