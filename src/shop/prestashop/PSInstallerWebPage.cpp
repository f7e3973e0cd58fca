/*
 * Keeps the embedded web installer on http or https addresses of one allowed host, refuses it new
 * windows and swallows its console output.
 */
#include "shop/prestashop/PSInstallerWebPage.h"

#include <QUrl>

PSInstallerWebPage::PSInstallerWebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{}

PSInstallerWebPage::~PSInstallerWebPage() = default;

bool PSInstallerWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type,
                                                 bool isMainFrame)
{
    Q_UNUSED(type)
    Q_UNUSED(isMainFrame)
    const QString scheme = url.scheme().toLower();
    // The empty check must stay: an address without a host would otherwise equal an allowed host
    // that was not set yet.
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !m_allowedHost.isEmpty()
           && url.host().compare(m_allowedHost, Qt::CaseInsensitive) == 0;
}

QWebEnginePage *PSInstallerWebPage::createWindow(WebWindowType type)
{
    // A null page makes the engine drop the request for a new window or tab.
    Q_UNUSED(type)
    return nullptr;
}

void PSInstallerWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                                  const QString &message, int lineNumber,
                                                  const QString &sourceID)
{
    Q_UNUSED(level)
    Q_UNUSED(message)
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceID)
}
