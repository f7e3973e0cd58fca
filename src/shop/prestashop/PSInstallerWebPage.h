#pragma once

#include <QString>
#include <QWebEnginePage>

// The page of the shop's web installer: it stays on the web space's host, opens no other window
// and never follows a link elsewhere. Its console stays quiet.
class PSInstallerWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    PSInstallerWebPage(QWebEngineProfile *profile, QObject *parent);
    ~PSInstallerWebPage() override;

    // Empty: every navigation is refused.
    void setAllowedHost(const QString &host) { m_allowedHost = host; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    // The trimming runs before the wizard's scripts have loaded: its failures are expected.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;

private:
    QString m_allowedHost;
};
