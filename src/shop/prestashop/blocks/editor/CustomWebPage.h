#pragma once

#include "editor/ComponentRenderPage.h"

#include <QUrl>
#include <QVariantMap>

#include <memory>

class QNetworkReply;
class QWebEngineLoadingInfo;

// The page in which a shop block shows the store's rendering of the block. Over the preview
// page it lets the store's redirects through within the shop's own origin, records how the last
// load ended (the HTTP status, or the network error), and keeps what its last look into the
// document found, so that painting, which cannot wait for the page, can tell a rendered block
// from an error answer of the shop interface or a failure, and name the failure.
class CustomWebPage : public ComponentRenderPage
{
    Q_OBJECT

public:
    // The last network error of the load; an error code of -1 means none.
    struct ErrorRecord
    {
        QUrl url;
        int domain = 0;
        int errorCode = -1;
        QString errorText;
    };

    // What the last look into one frame's document found.
    struct FrameContent
    {
        // The JSON object of the body's text; empty when the body holds none.
        QVariantMap json;
        bool plainTextEmpty = true;
        // The document holds one of the markers of a block rendered by the store.
        bool hasBlockMarker = false;

        // Neither blank, nor an answer of the shop interface, nor a rendered block.
        bool lacksBlock() const;
    };

    // What the last look into the page found: the main frame's document, and the first child
    // frame's when the page has one of its own origin.
    struct Content : FrameContent
    {
        bool hasChildFrame = false;
        FrameContent child;
        bool contentTallerThanView = false;
        bool itemWiderThanView = false;
    };

    CustomWebPage(QWebEngineProfile *profile, QObject *parent);

    static bool isJavaScriptLogEnabled();
    static void setJavaScriptLogEnabled(bool enabled);

    // Redirects of the main frame are followed within this origin only.
    void setShopOrigin(const QUrl &origin) { m_origin = origin; }
    void loadShopUrl(const QUrl &url);

    ErrorRecord lastErrorPageExtensionOption() const { return m_lastError; }
    // 0 until an HTTP answer arrived.
    int httpStatus() const { return m_httpStatus; }
    const Content &content() const { return m_content; }
    QVariantMap replyData() const { return m_content.json; }
    QVariantMap childReplyData() const { return m_content.child.json; }
    bool hasFrameError(bool checkContent) const;
    bool hasChildFrameError(bool checkContent) const;
    bool hasError(bool checkContent) const;
    QString frameErrorText(bool checkContent) const;
    QString childFrameErrorText(bool checkContent) const;
    // The first reason why the block cannot be shown: no publication host chosen (with
    // checkSettings), a network error, no network, or the failure of the child frame or of the
    // page itself.
    QString errorMessage(bool checkSettings) const;
    // What a block says while the publishing parameters give no shop address.
    static QString missingSettingsText();
    // A page that received an HTTP answer reached its server, whatever the system says.
    bool isNetworkAvailable() const;

    // Reads the system's network state again; the answers below use the last reading.
    static void refreshNetworkState();
    static bool isSystemOnline();
    static bool hasActiveNetworkInterface();
    // The standard phrase of an HTTP status ("Not Found"); empty for a status without one.
    static QString standardReasonPhrase(int status);

    // Looks into the document; contentProbed follows unless another load started meanwhile.
    void probe();

    // Evaluates the open site's local copy of jQuery in the main world, then the "vqJSQuery"
    // alias the shop's wrapper scripts call it by; false when no site is open or the copy
    // cannot be read.
    bool injectLocalJQuery();
    // The reply's body, or nothing when the request failed or the status is not 200: an error
    // page would break the scripts evaluated after it.
    static QByteArray successfulBody(QNetworkReply *reply);

public slots:
    void clearLastErrorPageExtensionOption();

signals:
    void contentProbed();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void onProbed(int load, const QVariant &result);

    QUrl m_origin;
    ErrorRecord m_lastError;
    int m_httpStatus = 0;
    Content m_content;
    int m_loadCounter = 0;
    // Gone with this page's own members: the base page's destructor answers the scripts still
    // running with empty results, when nothing of this page may be touched any more.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};
