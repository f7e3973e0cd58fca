#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlSchemeHandler>

class QHelpEngine;
class QWebEngineProfile;

// Serves the pages of the help collection to the help view: every "qthelp" request is answered
// from the help engine, or with a short not-found page. Nothing is fetched from the network or
// read from the disk; web links go to the user's browser and collection files the view cannot
// show go to the desktop's default application.
class WebViewProtocolHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    // The page of the help view: decides for each navigation whether the view follows it.
    class Page : public QWebEnginePage
    {
    public:
        Page(QWebEngineProfile *profile, QObject *parent);

        void triggerAction(WebAction action, bool checked = false) override;

    protected:
        QWebEnginePage *createWindow(WebWindowType type) override;
        bool acceptNavigationRequest(const QUrl &url, NavigationType type,
                                     bool isMainFrame) override;

    private:
        bool newWindowPending = false;
    };

    explicit WebViewProtocolHandler(QObject *parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

    // The scheme must be known before the application object exists.
    static void registerUrlScheme();
    static QByteArray scheme();

    static void setSharedHelpEngine(QHelpEngine *engine);
    static QHelpEngine *sharedHelpEngine();

    static bool isInternalUrl(const QUrl &url);
    static QString mimeTypeOf(const QUrl &url);
    static bool canDisplay(const QString &path);
    static bool openOutside(const QUrl &url);
    static QString pageNotFoundText(const QUrl &url);
    // Schemes whose content never leaves the process: the collection, inline data and blank
    // pages.
    static bool isServedScheme(const QString &scheme);
    // What a request for the URL is answered with: the body, and its type in mimeType.
    static QByteArray content(const QUrl &url, QByteArray *mimeType);

    static const QString documentationUrlPrefix;
};
