#pragma once

#include "FtpPeer.h"
#include "LoopbackPeer.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class VFSSettings;

// A web space for the shop worker tests: one folder served over HTTP by PHP's built-in server,
// with the stand-in interface script tests/fixtures/shop-tasks/index.php as
// "autotests/index.php", and over FTP by tests/peers/ftpd.py. Beside the web space lies the
// folder "outside", which nothing may reach.
class ShopTaskSite
{
public:
    explicit ShopTaskSite(const QString &ftpPassword = FtpPeer::defaultPassword());

    // ftpOptions: further options of the FTP peer (faults).
    bool start(const QStringList &ftpOptions = {});

    // The web space folder, without a trailing "/".
    QString root() const { return m_folder.filePath(QStringLiteral("root")); }
    QString outside() const { return m_folder.filePath(QStringLiteral("outside")); }
    // "http://127.0.0.1:<port>/".
    QString rootUrl() const;
    // The FTP account on the web space, remote folder empty.
    VFSSettings ftpSettings() const;
    FtpPeer &ftp() { return m_ftp; }

    // How the script answers a service ("" for every service without scenario of its own):
    // "success", "reply" (body verbatim), "status500", "sleep", "refuse" or "do".
    void setScenario(const QString &scenario, const QString &service = QString(),
                     const QByteArray &body = QByteArray());
    // Every request received so far: method, uri, query, post, body.
    QList<QJsonObject> requests() const;
    void clearRequests();

private:
    QString m_ftpPassword;
    QTemporaryDir m_folder;
    QTemporaryDir m_state;
    LoopbackPeer m_http;
    FtpPeer m_ftp;
};

// The octal mode of a file as "stat -c %a" prints it.
QString fileMode(const QString &path);
