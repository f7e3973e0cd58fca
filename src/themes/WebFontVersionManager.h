#pragma once

#include "themes/WebFontVersionDescriptor.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class AsyncUrlDownload;

// Keeps the web-font catalogue fresh: at start-up, at most once every three days, it fetches the
// descriptor from the download server and then the catalogue that the descriptor names, and
// stores both in the user data folder. One object exists for the whole run; checkForUpdate()
// reaches it.
class WebFontVersionManager : public QObject
{
    Q_OBJECT

public:
    // Descriptors and catalogues are small; a larger reply is cut off and refused.
    static constexpr qint64 maximumDescriptorSize = 64 * 1024;
    static constexpr qint64 maximumCatalogSize = 16 * 1024 * 1024;
    // A catalogue is stored only with more items than this.
    static constexpr int minimumCatalogItems = 301;

    explicit WebFontVersionManager(QObject *parent = nullptr);
    ~WebFontVersionManager() override;

    static WebFontVersionManager *instance();
    static void checkForUpdate();

    // The catalogue to read: the installed one when it has more items, else the downloaded one.
    static QString googleCatalogPath();
    static QString installedCatalogPath();
    static QString downloadedCatalogPath();
    static QString descriptorPath();

    // The download server ("https://host"); tests point it at a local server.
    static QString downloadBaseUrl();
    static void setDownloadBaseUrl(const QString &url);
    static QUrl descriptorUrl();

    const WebFontVersionDescriptor &descriptor() const { return m_descriptor; }

public slots:
    void downloadDescriptionFinished(bool b, const QByteArray &datas);
    void downloadWebFontFinished(bool b, const QByteArray &datas);

signals:
    void sig_have_to_close_app();

private:
    void startDownload(const QUrl &url, const char *finishedSlot, qint64 maximumSize);
    // Whether the catalogue address named by a downloaded descriptor may be followed.
    static bool isAcceptedCatalogUrl(const QUrl &url);

    WebFontVersionDescriptor m_descriptor;
};
