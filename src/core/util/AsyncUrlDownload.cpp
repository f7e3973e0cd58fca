#include "core/util/AsyncUrlDownload.h"

#include "core/util/UrlCredentialStore.h"
#include "core/xml/Base64.h"

#include <QAuthenticator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>

namespace {

// The file an address names: a file address, or a bare path without scheme.
QString localPath(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.scheme().isEmpty() ? url.path() : QString();
}

} // namespace

AsyncUrlDownload::AsyncUrlDownload(QObject *parent, const char *finishedSlot, bool autoDelete)
    : AsyncOperation(parent)
    , m_autoDelete(autoDelete)
{
    if (finishedSlot)
        connect(this, SIGNAL(downloadFinished(bool, QByteArray)), parent, finishedSlot);
}

AsyncUrlDownload::~AsyncUrlDownload()
{
    abortDownload();
}

void AsyncUrlDownload::download(const QUrl &url)
{
    if (isRunning())
        abortDownload();
    {
        QMutexLocker locker(&m_operationMutex);
        m_url = url;
        m_authenticationRequested = false;
        m_cancelled = false;
        m_localFile = false;
        m_errorCode = NoError;
        m_errorString.clear();
        m_sslErrorText.clear();
        m_limitErrorText.clear();
        m_downloading = true;
    }

    if (url.scheme().toLower().startsWith(QLatin1String("http"))) {
        auto *manager = new QNetworkAccessManager;
        QNetworkRequest request(url);
        if (!url.password().isEmpty()) {
            const QString userInfo = url.userName() + QLatin1Char(':') + url.password();
            // The header carries the credentials; an address without them keeps the password
            // out of the reply's error texts.
            request.setUrl(url.adjusted(QUrl::RemoveUserInfo));
            request.setRawHeader("AUTHORIZATION", "Basic " + base64EncodeUtf8(userInfo, false));
            // The credentials must never follow a redirection to another host.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::SameOriginRedirectPolicy);
        }
        if (m_transferTimeout > 0)
            request.setTransferTimeout(m_transferTimeout);
        QNetworkReply *reply = manager->get(request);
        {
            QMutexLocker locker(&m_operationMutex);
            m_manager = manager;
            m_reply = reply;
        }
        connect(manager, &QNetworkAccessManager::authenticationRequired, this,
                &AsyncUrlDownload::nam_authenticationRequired);
        connect(manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
                &AsyncUrlDownload::nam_proxyAuthenticationRequired);
        connect(reply, &QNetworkReply::metaDataChanged, this,
                &AsyncUrlDownload::nr_metaDataChanged);
        connect(reply, &QNetworkReply::downloadProgress, this,
                &AsyncUrlDownload::nr_downloadProgress);
        connect(reply, &QNetworkReply::errorOccurred, this, &AsyncUrlDownload::nr_error);
        connect(reply, &QNetworkReply::sslErrors, this, &AsyncUrlDownload::nr_sslErrors);
        connect(reply, &QNetworkReply::finished, this, &AsyncUrlDownload::nr_finished);
        startOperation();
        return;
    }

    const QString path = localPath(url);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        {
            QMutexLocker locker(&m_operationMutex);
            m_localFile = true;
        }
        startOperation();
        return;
    }
    {
        QMutexLocker locker(&m_operationMutex);
        m_errorCode = Failed;
        m_errorString = tr("No such file: '%1'").arg(url.toString(QUrl::RemoveUserInfo));
    }
    completeDownload(false);
}

void AsyncUrlDownload::setTransferTimeout(int msecs)
{
    m_transferTimeout = msecs;
}

void AsyncUrlDownload::setMaximumBodySize(qint64 bytes)
{
    m_maximumBodySize = bytes;
}

void AsyncUrlDownload::downloadWithCredentials(const QUrl &url, const UrlCredentialStore &store)
{
    abortDownload();
    QUrl address = url;
    const UrlCredentials credentials = store.credentials(url);
    if (credentials.hasUserName()) {
        address.setUserName(credentials.userName());
        address.setPassword(credentials.password());
    }
    download(address);
}

void AsyncUrlDownload::cancel()
{
    {
        QMutexLocker locker(&m_operationMutex);
        m_cancelled = true;
        m_errorCode = Cancelled;
    }
    abortDownload();
}

void AsyncUrlDownload::abortDownload()
{
    releaseNetwork(true);
    if (!isRunning())
        return;
    quit();
    stopTask();
}

void AsyncUrlDownload::releaseNetwork(bool abortReply)
{
    QPointer<QNetworkReply> reply;
    QPointer<QNetworkAccessManager> manager;
    {
        QMutexLocker locker(&m_operationMutex);
        reply = m_reply;
        manager = m_manager;
        m_reply.clear();
        m_manager.clear();
    }
    if (reply) {
        reply->disconnect();
        if (abortReply)
            reply->abort();
        reply->deleteLater();
    }
    if (manager) {
        manager->disconnect();
        manager->deleteLater();
    }
}

void AsyncUrlDownload::run()
{
    QUrl url;
    bool localFile = false;
    {
        QMutexLocker locker(&m_operationMutex);
        url = m_url;
        localFile = m_localFile;
    }
    if (!localFile) {
        exec();
        return;
    }
    QFile file(localPath(url));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        completeDownload(true, &content);
        return;
    }
    {
        QMutexLocker locker(&m_operationMutex);
        m_errorCode = Failed;
        m_errorString = file.errorString();
    }
    completeDownload(false);
}

void AsyncUrlDownload::completeDownload(bool success, const QByteArray *content)
{
    QPointer<QNetworkReply> reply;
    {
        QMutexLocker locker(&m_operationMutex);
        if (!m_downloading)
            return;
        reply = m_reply;
    }
    const QByteArray data
        = content ? *content : (reply && reply->isOpen() ? reply->readAll() : QByteArray());
    bool autoDelete = false;
    {
        QMutexLocker locker(&m_operationMutex);
        if (!success && !m_limitErrorText.isEmpty()) {
            m_errorString = m_limitErrorText;
        } else if (!success && reply) {
            m_errorString = reply->errorString();
            if (!m_sslErrorText.isEmpty() && !m_errorString.contains(m_sslErrorText))
                m_errorString += QStringLiteral(" (%1)").arg(m_sslErrorText);
        }
        if (!success && m_errorCode == NoError)
            m_errorCode = Failed;
        m_downloading = false;
        autoDelete = m_autoDelete;
    }
    // Everything of this download ends before the signal: its receiver may delete this object
    // or start the next download, which must keep its own reply and worker.
    releaseNetwork(false);
    quit();
    if (autoDelete)
        deleteLater();
    emit downloadFinished(success, data);
}

void AsyncUrlDownload::nam_authenticationRequired(QNetworkReply *, QAuthenticator *)
{
    // No credentials are offered: the request fails.
    QMutexLocker locker(&m_operationMutex);
    m_authenticationRequested = true;
}

void AsyncUrlDownload::nam_proxyAuthenticationRequired(const QNetworkProxy &, QAuthenticator *)
{
    QMutexLocker locker(&m_operationMutex);
    m_authenticationRequested = true;
}

bool AsyncUrlDownload::stopBeyondLimit(qint64 bytes)
{
    if (m_maximumBodySize <= 0 || bytes <= m_maximumBodySize)
        return false;
    QPointer<QNetworkReply> reply;
    {
        QMutexLocker locker(&m_operationMutex);
        m_errorCode = Failed;
        m_limitErrorText = tr("The content is larger than %1 bytes.").arg(m_maximumBodySize);
        reply = m_reply;
    }
    if (reply)
        reply->abort();
    return true;
}

void AsyncUrlDownload::nr_metaDataChanged()
{
    // The announced length is judged with the headers: the reply reports its progress at most
    // every tenth of a second, and none at all for a first part that came sooner, when the
    // server then waits.
    QPointer<QNetworkReply> reply;
    {
        QMutexLocker locker(&m_operationMutex);
        reply = m_reply;
    }
    if (reply)
        stopBeyondLimit(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

void AsyncUrlDownload::nr_downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (stopBeyondLimit(qMax(bytesReceived, bytesTotal)))
        return;
    // Emitted without the mutex, so a receiver may call the getters.
    emit dataReadProgress(bytesReceived, bytesTotal);
}

void AsyncUrlDownload::nr_error(QNetworkReply::NetworkError)
{
    QMutexLocker locker(&m_operationMutex);
    m_errorCode = Failed;
}

void AsyncUrlDownload::nr_sslErrors(const QList<QSslError> &errors)
{
    // Certificate problems are not ignored: the transfer fails with their description.
    QStringList texts;
    for (const QSslError &error : errors)
        texts << error.errorString();
    QMutexLocker locker(&m_operationMutex);
    m_errorCode = Failed;
    m_sslErrorText = texts.join(QStringLiteral("; "));
}

void AsyncUrlDownload::nr_finished()
{
    bool cancelled = false;
    bool authenticationRequested = false;
    QPointer<QNetworkReply> reply;
    {
        QMutexLocker locker(&m_operationMutex);
        cancelled = m_cancelled;
        authenticationRequested = m_authenticationRequested;
        reply = m_reply;
    }
    const bool success = !cancelled && reply && reply->error() == QNetworkReply::NoError
                         && !authenticationRequested;
    if (!success && !cancelled && reply
        && reply->error() == QNetworkReply::OperationCanceledError) {
        // Nothing but the transfer time-out cancels a reply that the caller did not cancel.
        QMutexLocker locker(&m_operationMutex);
        if (m_limitErrorText.isEmpty() && m_transferTimeout > 0)
            m_limitErrorText
                = tr("The server sent nothing for %1 s.").arg(m_transferTimeout / 1000);
    }
    completeDownload(success);
}

QString AsyncUrlDownload::url() const
{
    QMutexLocker locker(&m_operationMutex);
    return m_url.toString(QUrl::RemoveUserInfo);
}

int AsyncUrlDownload::errorCode() const
{
    QMutexLocker locker(&m_operationMutex);
    return m_errorCode;
}

QString AsyncUrlDownload::errorString() const
{
    QMutexLocker locker(&m_operationMutex);
    return m_errorString;
}

bool AsyncUrlDownload::isDownloading() const
{
    QMutexLocker locker(&m_operationMutex);
    return m_downloading;
}

bool AsyncUrlDownload::authenticationRequested() const
{
    QMutexLocker locker(&m_operationMutex);
    return m_authenticationRequested;
}
