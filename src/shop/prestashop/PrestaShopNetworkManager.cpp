#include "shop/prestashop/PrestaShopNetworkManager.h"

#include "core/util/DebugWidget.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QThread>
#include <QXmlStreamReader>

namespace {

const char *const sslErrorsProperty = "prestaShopSslErrors";
const char *const tooLargeProperty = "prestaShopReplyTooLarge";
// Set on the replies that end their pending URL. Another reply to the same URL, such as a
// getToPost beside a pending form post, must neither free it nor be announced in its place.
const char *const announcedJsonProperty = "prestaShopJsonReply";
const char *const announcedImageProperty = "prestaShopImageReply";
// The most of a server's text that a message quotes.
constexpr qsizetype quotedBodyLength = 300;

// The text of an XML page's "body" element (the root or one of its children), cut to 150
// characters; false when the content is not a well-formed XML document.
bool xmlBodyText(const QByteArray &content, QString *text)
{
    QXmlStreamReader check(content);
    bool hasElement = false;
    while (!check.atEnd()) {
        if (check.readNext() == QXmlStreamReader::StartElement)
            hasElement = true;
    }
    if (check.hasError() || !hasElement)
        return false;

    QXmlStreamReader reader(content);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth <= 2 && reader.name() == QLatin1String("body")) {
                *text = reader.readElementText(QXmlStreamReader::IncludeChildElements).left(150);
                return true;
            }
        }
    }
    text->clear();
    return true;
}

} // namespace

PrestaShopNetworkManager::PrestaShopNetworkManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
    setObjectName(QStringLiteral("networkManager"));
    setAutoDeleteReplies(true);
    setCookieJar(new QNetworkCookieJar(this));
    setTransferTimeout(defaultTransferTimeout);
    connect(this, &QNetworkAccessManager::authenticationRequired, this,
            &PrestaShopNetworkManager::internal_authenticationRequired);
    connect(this, &QNetworkAccessManager::finished, this,
            &PrestaShopNetworkManager::internal_finished);
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &PrestaShopNetworkManager::internal_proxyAuthenticationRequired);
    connect(this, &QNetworkAccessManager::sslErrors, this,
            &PrestaShopNetworkManager::internal_sslErrors);
}

PrestaShopNetworkManager::~PrestaShopNetworkManager() = default;

QNetworkReply *PrestaShopNetworkManager::createRequest(Operation op, const QNetworkRequest &request,
                                                       QIODevice *outgoingData)
{
    QNetworkRequest decorated(request);
    decorated.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                           QNetworkRequest::AlwaysNetwork);
    decorated.setRawHeader("Cache-Control", "no-cache");
    decorated.setRawHeader("Pragma", "no-cache");
    decorated.setRawHeader("User-Agent", userAgent);
    return QNetworkAccessManager::createRequest(op, decorated, outgoingData);
}

QNetworkReply *PrestaShopNetworkManager::getJson(const QNetworkRequest &request)
{
    const QUrl url = request.url();
    if (pendingJsonUrls.contains(url))
        return nullptr;
    pendingJsonUrls.insert(url);
    DebugWidget::log(logText(url),
                     QStringLiteral("QNetworkReply* PrestaShopNetworkManager::getJson(const "
                                    "QNetworkRequest&)"));
    return announced(capped(get(request)), announcedJsonProperty);
}

QNetworkReply *PrestaShopNetworkManager::postJson(const QNetworkRequest &request, QIODevice *data)
{
    const QUrl url = request.url();
    if (pendingJsonUrls.contains(url))
        return nullptr;
    pendingJsonUrls.insert(url);
    DebugWidget::log(logText(url),
                     QStringLiteral("QNetworkReply* PrestaShopNetworkManager::postJson(const "
                                    "QNetworkRequest&, QIODevice*)"));
    return announced(capped(post(request, data)), announcedJsonProperty);
}

QNetworkReply *PrestaShopNetworkManager::postJson(const QNetworkRequest &request,
                                                  const QByteArray &data)
{
    const QUrl url = request.url();
    if (pendingJsonUrls.contains(url))
        return nullptr;
    pendingJsonUrls.insert(url);
    DebugWidget::log(logText(url) + QStringLiteral(" - ") + maskSecrets(QString::fromUtf8(data)),
                     QStringLiteral("QNetworkReply* PrestaShopNetworkManager::postJson(const "
                                    "QNetworkRequest&, const QByteArray&)"));
    return announced(capped(post(request, data)), announcedJsonProperty);
}

QNetworkRequest PrestaShopNetworkManager::formPostRequest(const QNetworkRequest &request)
{
    QNetworkRequest copy(request);
    copy.setUrl(request.url().adjusted(QUrl::RemoveQuery));
    // Without it the body reaches no PHP $_POST.
    copy.setHeader(QNetworkRequest::ContentTypeHeader,
                   QByteArrayLiteral("application/x-www-form-urlencoded"));
    return copy;
}

QNetworkReply *PrestaShopNetworkManager::getToPostJson(const QNetworkRequest &request)
{
    const QNetworkRequest copy = formPostRequest(request);
    if (pendingJsonUrls.contains(copy.url()))
        return nullptr;
    pendingJsonUrls.insert(copy.url());
    DebugWidget::log(logText(request.url()),
                     QStringLiteral("QNetworkReply* PrestaShopNetworkManager::getToPostJson(const "
                                    "QNetworkRequest&)"));
    return announced(capped(post(copy, request.url().query(QUrl::FullyEncoded).toLatin1())),
                     announcedJsonProperty);
}

QNetworkReply *PrestaShopNetworkManager::getToPost(const QNetworkRequest &request)
{
    const QNetworkRequest copy = formPostRequest(request);
    DebugWidget::log(logText(request.url()),
                     QStringLiteral("QNetworkReply* PrestaShopNetworkManager::getToPost(const "
                                    "QNetworkRequest&)"));
    return capped(post(copy, request.url().query(QUrl::FullyEncoded).toLatin1()));
}

QNetworkReply *PrestaShopNetworkManager::getImage(const QNetworkRequest &request)
{
    if (QCoreApplication::instance()
        && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        qWarning("%s: Pictures can only be requested on the GUI thread", Q_FUNC_INFO);
        return nullptr;
    }
    const QUrl url = request.url();
    if (pendingImageUrls.contains(url))
        return nullptr;
    pendingImageUrls.insert(url);
    DebugWidget::log(logText(url),
                     QStringLiteral("QNetworkReply* PrestaShopNetworkManager::getImage(const "
                                    "QNetworkRequest&)"));
    return announced(capped(get(request)), announcedImageProperty);
}

QNetworkReply *PrestaShopNetworkManager::announced(QNetworkReply *reply, const char *property)
{
    if (reply)
        reply->setProperty(property, true);
    return reply;
}

QNetworkReply *PrestaShopNetworkManager::capped(QNetworkReply *reply)
{
    if (!reply)
        return reply;
    // A reply announced or growing past the limit is abandoned at once: what was received is
    // dropped with it. Progress signals are spaced out in time, so on a fast link the data is
    // also measured as it arrives.
    const auto abandonPast = [reply](qint64 size) {
        if (size > maxReplySize && !reply->property(tooLargeProperty).toBool()) {
            reply->setProperty(tooLargeProperty, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [abandonPast](qint64 received, qint64 total) { abandonPast(qMax(received, total)); });
    connect(reply, &QNetworkReply::readyRead, reply,
            [reply, abandonPast] { abandonPast(reply->bytesAvailable()); });
    return reply;
}

QString PrestaShopNetworkManager::replyErrorText(QNetworkReply *reply)
{
    if (reply->property(tooLargeProperty).toBool())
        return tr("The shop's reply is larger than %1 MB: it was abandoned.")
            .arg(maxReplySize / (1024 * 1024));
    // Without a shop address the request has no scheme at all; the network layer's own words
    // for it ("Protocol \"\" is unknown") tell the user nothing.
    if (reply->error() == QNetworkReply::ProtocolUnknownError
        && reply->request().url().scheme().isEmpty())
        return tr("The shop's address is not known: set your publishing parameters (menu File -> "
                  "Publishing parameters).");
    return reply->errorString();
}

QVariant PrestaShopNetworkManager::parseJson(const QByteArray &data, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    const bool parsed = error.error == QJsonParseError::NoError;
    if (ok)
        *ok = parsed;
    return parsed ? document.toVariant() : QVariant();
}

QByteArray PrestaShopNetworkManager::serializeJson(const QVariant &value, bool *ok)
{
    const QJsonDocument document = QJsonDocument::fromVariant(value);
    const QByteArray text = document.isNull() ? QByteArray() : document.toJson();
    if (ok)
        *ok = !text.isNull();
    return text;
}

QString PrestaShopNetworkManager::maskSecrets(const QString &text)
{
    static const QRegularExpression secret(
        QStringLiteral("(^|[?&])(password|passwd|dbPassword|admin_password|admin_password_confirm|"
                       "token|api_token|exp)=[^&#]*"));
    QString masked = text;
    masked.replace(secret, QStringLiteral("\\1\\2=***"));
    return masked;
}

QString PrestaShopNetworkManager::logText(const QUrl &url)
{
    return maskSecrets(url.toString(QUrl::RemovePassword | QUrl::FullyEncoded));
}

QVariantMap PrestaShopNetworkManager::envelope(QNetworkReply *reply,
                                               const QByteArray &content) const
{
    const bool failed = reply->error() != QNetworkReply::NoError;
    QString errorText = replyErrorText(reply);
    const QString sslErrors = reply->property(sslErrorsProperty).toString();
    if (failed && !errorText.isEmpty() && !sslErrors.isEmpty() && !errorText.contains(sslErrors))
        errorText += QStringLiteral(" (%1)").arg(sslErrors);
    return replyEnvelope(content, failed, errorText);
}

QVariantMap PrestaShopNetworkManager::replyEnvelope(const QByteArray &content, bool failed,
                                                    const QString &errorText, bool *plainMessage)
{
    QVariantMap json;
    if (!failed) {
        bool ok = false;
        const QVariant parsed = parseJson(content, &ok);
        if (ok && parsed.typeId() == QMetaType::QVariantMap)
            json = parsed.toMap();
    }
    bool plain = !json.isEmpty();
    if (json.isEmpty()) {
        QString detail;
        if (!xmlBodyText(content, &detail)) {
            const qsizetype zero = content.indexOf('\0');
            detail = QString::fromUtf8(
                (zero < 0 ? content : content.left(zero)).left(quotedBodyLength * 4));
            if (detail.size() > quotedBodyLength)
                detail = detail.left(quotedBodyLength) + QChar(0x2026);
        }
        QString message = content.isEmpty() ? tr("Empty data.") : tr("Invalid data.");
        message += QStringLiteral("<br />\n<a href=\"open_debug_widget\">%1</a>")
                       .arg(tr("Click here to open the debug view."));
        // The body is the server's text inside rich text: its markup must not take effect.
        if (!detail.isEmpty())
            message += QStringLiteral("<br />\n(") + detail.toHtmlEscaped() + QLatin1Char(')');
        json = {{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
    }
    json.insert(QStringLiteral("content"), content);
    if (failed && !errorText.isEmpty()) {
        json.insert(QStringLiteral("message"), errorText);
        plain = true;
    }
    if (plainMessage)
        *plainMessage = plain;
    return json;
}

void PrestaShopNetworkManager::internal_finished(QNetworkReply *reply)
{
    const QUrl url = reply->request().url();
    // An aborted reply (time-out) is closed and has no body.
    const auto body = [reply] {
        return reply->isOpen() ? reply->readAll() : QByteArray();
    };
    if (reply->property(announcedJsonProperty).toBool()) {
        pendingJsonUrls.remove(url);
        const QByteArray content = body();
        const QVariantMap json = envelope(reply, content);
        const QVariant success = json.value(QStringLiteral("success"));
        if (success.typeId() != QMetaType::Bool || !success.toBool())
            DebugWidget::logNetworkReply(
                reply,
                QStringLiteral("void PrestaShopNetworkManager::internal_finished(QNetworkReply*)"),
                content);
        emit jsonFinished(reply, json);
        emit jsonFinished(reply, json, content);
    } else if (reply->property(announcedImageProperty).toBool()) {
        pendingImageUrls.remove(url);
        const QByteArray content = body();
        QPixmap pixmap;
        pixmap.loadFromData(content);
        emit imageFinished(reply, pixmap);
        emit imageFinished(reply, pixmap, content);
    }
}

void PrestaShopNetworkManager::internal_authenticationRequired(QNetworkReply *, QAuthenticator *)
{
    // No credentials are offered: the request fails through the normal reply handling.
}

void PrestaShopNetworkManager::internal_proxyAuthenticationRequired(const QNetworkProxy &,
                                                                    QAuthenticator *)
{}

void PrestaShopNetworkManager::internal_sslErrors(QNetworkReply *reply,
                                                  const QList<QSslError> &errors)
{
    // Certificate problems are never ignored: the request fails and its message names them.
    qWarning() << "-----"
               << "void PrestaShopNetworkManager::internal_sslErrors(QNetworkReply*, const "
                  "QList<QSslError>&)";
    QStringList texts;
    for (const QSslError &error : errors) {
        qWarning() << error.errorString();
        texts << error.errorString();
    }
    reply->setProperty(sslErrorsProperty, texts.join(QStringLiteral("; ")));
}
