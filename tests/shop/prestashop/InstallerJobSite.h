#pragma once

#include "FtpPeer.h"
#include "LoopbackPeer.h"

#include "shop/prestashop/PSBaseBlockingThread.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// A web space for installer jobs: served over HTTP by PHP's server, whose router stands in for
// the installer scripts (tests/fixtures/shop-installer/router.php), and over FTP; beside it the
// program's data folder and the state of the stand-in.
class InstallerJobSite
{
public:
    InstallerJobSite();

    // The options go to php ("-d", "curl.cainfo=...").
    bool start(const QStringList &phpOptions = {});
    // What PHP's server logged since the last call.
    QString serverOutput() { return m_http.readOutput(); }

    QString root() const { return m_folder.filePath(QStringLiteral("root")); }
    QString state() const { return m_folder.filePath(QStringLiteral("state")); }
    // Ends with "/".
    QString data() const { return m_folder.filePath(QStringLiteral("data")) + QLatin1Char('/'); }
    // "http://127.0.0.1:<port>/".
    QString rootUrl() const;

    // The stand-in answers the service with the reply; without one, with plain success.
    void reply(const QString &service, const QJsonObject &reply);
    // The stand-in answers the service only after 60 s.
    void sleep(const QString &service);
    // The requests so far, in order: method, query, post.
    QList<QJsonObject> requests() const;
    // The services requested so far, in order.
    QStringList services() const;
    // A job's parameters on this web space: mode 1 installs, 2 removes, 4 updates the interface.
    MapStringString parameters(int mode) const;
    const FtpPeer &ftp() const { return m_ftp; }

private:
    QTemporaryDir m_folder;
    LoopbackPeer m_http;
    FtpPeer m_ftp;
};
