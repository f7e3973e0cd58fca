#pragma once

#include "core/util/AsyncOperation.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QUrl>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkProxy;
class UrlCredentialStore;

// Fetches the whole content of a web address (http or https) or of a local file in the
// background and hands it over with downloadFinished. The transfer runs in the thread that
// called download(); the worker thread idles until it ends, or reads the local file.
class AsyncUrlDownload : public AsyncOperation
{
    Q_OBJECT

public:
    enum ErrorCode { NoError = 0, Cancelled = 1, Failed = 3 };

    // finishedSlot: a slot of parent of the form (bool, const QByteArray &) written as SLOT(...)
    // does, or null. With autoDelete the object deletes itself after its completion.
    explicit AsyncUrlDownload(QObject *parent = nullptr, const char *finishedSlot = nullptr,
                              bool autoDelete = true);
    ~AsyncUrlDownload() override;

    // A transfer that receives nothing for msecs milliseconds fails; 0 (the default) waits on.
    void setTransferTimeout(int msecs);
    // A body announced or received beyond bytes fails the download; 0 (the default) takes any.
    void setMaximumBodySize(qint64 bytes);

    void download(const QUrl &url);
    void downloadWithCredentials(const QUrl &url, const UrlCredentialStore &store);
    void cancel();
    // Stops a running download; no downloadFinished is emitted for it.
    void abortDownload();

    // The address without user name and password.
    QString url() const;
    int errorCode() const;
    QString errorString() const;
    bool isDownloading() const;
    bool authenticationRequested() const;

signals:
    void dataReadProgress(qint64 read, qint64 total);
    void downloadFinished(bool success, const QByteArray &data);

protected slots:
    void nam_authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void nam_proxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void nr_metaDataChanged();
    void nr_downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void nr_error(QNetworkReply::NetworkError code);
    void nr_sslErrors(const QList<QSslError> &errors);
    void nr_finished();

protected:
    void run() override;
    // Ends the current download once: a completion after the first does nothing. content
    // stands in for the reply's bytes when given. downloadFinished comes last, once this
    // download's reply, manager and worker loop are released, and nothing is touched after it.
    void completeDownload(bool success, const QByteArray *content = nullptr);

private:
    void releaseNetwork(bool abortReply);
    // Fails the download when bytes, announced or received, pass the maximum body size.
    bool stopBeyondLimit(qint64 bytes);

    QUrl m_url;
    int m_errorCode = NoError;
    QString m_errorString;
    bool m_autoDelete = true;
    bool m_downloading = false;
    bool m_authenticationRequested = false;
    bool m_cancelled = false;
    bool m_localFile = false;
    QString m_sslErrorText;
    // Why the download was stopped by a limit of its own; it stands for the reply's text.
    QString m_limitErrorText;
    int m_transferTimeout = 0;
    qint64 m_maximumBodySize = 0;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
};
