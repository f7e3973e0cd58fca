#pragma once

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPixmap>
#include <QSet>
#include <QSslError>
#include <QUrl>
#include <QVariantMap>

// The HTTP client of every conversation with the shop interface: each request carries the same
// anti-caching headers and browser identity; JSON replies are unwrapped into one envelope map
// ("success", "message", "content", ...), pictures decoded; a second identical JSON or picture
// request is refused while the first is pending. Every request ends within the transfer
// time-out (a request's own value wins), so a stalled server never blocks a URL for good.
class PrestaShopNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    static inline const QByteArray userAgent = QByteArrayLiteral(
        "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_6_8) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/30.0.1570.0 Safari/537.36");
    static constexpr int defaultTransferTimeout = 30000;
    // The largest reply kept in memory: the shop's answers (product lists, pictures) weigh a few
    // megabytes at most, so 32 MB holds the largest many times over. Archives are downloaded to
    // files and know no such limit.
    static constexpr qint64 maxReplySize = 32 * 1024 * 1024;

    explicit PrestaShopNetworkManager(QObject *parent = nullptr);
    ~PrestaShopNetworkManager() override;

    // Each returns null, sending nothing, when the same URL is already pending.
    QNetworkReply *getJson(const QNetworkRequest &request);
    QNetworkReply *postJson(const QNetworkRequest &request, QIODevice *data);
    QNetworkReply *postJson(const QNetworkRequest &request, const QByteArray &data);
    // The request's query goes as a form body to the URL without it; refused while a form post
    // to the same script is pending.
    QNetworkReply *getToPostJson(const QNetworkRequest &request);
    // The same conversion, always sent; the reply is left to the caller.
    QNetworkReply *getToPost(const QNetworkRequest &request);
    // Null off the GUI thread: pictures can only be decoded there.
    QNetworkReply *getImage(const QNetworkRequest &request);

    static QVariant parseJson(const QByteArray &data, bool *ok = nullptr);
    static QByteArray serializeJson(const QVariant &value, bool *ok = nullptr);
    // The envelope of a reply: its JSON object, else "success" false with an explanation in rich
    // text; "content" holds the raw body; a failed request's errorText replaces "message".
    // plainMessage tells whether "message" is plain text (the server's own or errorText).
    static QVariantMap replyEnvelope(const QByteArray &content, bool failed,
                                     const QString &errorText, bool *plainMessage = nullptr);

    // The reason a reply failed, as the user reads it: a reply abandoned for its size says so.
    static QString replyErrorText(QNetworkReply *reply);

    // A query string or form body with the values of secrets replaced by "***".
    static QString maskSecrets(const QString &text);

signals:
    void jsonFinished(QNetworkReply *reply, const QVariantMap &json);
    void jsonFinished(QNetworkReply *reply, const QVariantMap &json, const QByteArray &content);
    void imageFinished(QNetworkReply *reply, const QPixmap &pixmap);
    void imageFinished(QNetworkReply *reply, const QPixmap &pixmap, const QByteArray &content);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

protected slots:
    void internal_authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void internal_finished(QNetworkReply *reply);
    void internal_proxyAuthenticationRequired(const QNetworkProxy &proxy,
                                              QAuthenticator *authenticator);
    void internal_sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    static QNetworkRequest formPostRequest(const QNetworkRequest &request);
    // The reply, abandoned when it grows past maxReplySize.
    static QNetworkReply *capped(QNetworkReply *reply);
    // The reply, marked as the one whose end frees its pending URL and is announced.
    static QNetworkReply *announced(QNetworkReply *reply, const char *property);
    static QString logText(const QUrl &url);
    QVariantMap envelope(QNetworkReply *reply, const QByteArray &content) const;

    QSet<QUrl> pendingJsonUrls;
    QSet<QUrl> pendingImageUrls;
};
