#pragma once

#include "LoopbackPeer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QString>
#include <QTemporaryDir>

// A web root served by PHP's own server on loopback, with the installer scripts uploaded into
// "autotests/" as the program uploads them, and posts to their entry script.
class InstallerSite
{
public:
    struct Reply
    {
        int status = 0;
        QString contentType;
        QByteArray body;
        QJsonObject json() const;
    };

    // Serves an empty web root, a folder of the test's own temporary folder (so that what lies
    // beside the root is the test's too); false when php or its server can't start. The options
    // go to php ("-d", "curl.cainfo=...").
    bool start(const QStringList &phpOptions = {});
    QString root() const { return m_folder.filePath(QStringLiteral("web")); }
    QString scriptsFolder() const { return root() + QStringLiteral("/autotests"); }
    QString serverOutput() { return m_server.readOutput(); }

    // Copies the installer files that go to the server into the scripts folder.
    bool uploadScripts();
    // A store stand-in in the folder of the web root: the interface unpacked from its archive into
    // "vq", the store's settings naming the database on the port, and the interface's security
    // token.
    bool installStore(const QString &folder, quint16 databasePort, const QByteArray &securityToken);
    // Writes the token file of a job with that token.
    bool writeToken(const QString &token);

    using Items = QList<QPair<QString, QString>>;
    // Posts the form items to the installer's entry script; the query items travel in the address.
    Reply post(const Items &form, const Items &query = {});
    // Posts to, or gets, a script of the web root ("shop/vq/index.php").
    Reply postTo(const QString &path, const Items &form, const Items &query = {});
    Reply get(const QString &path, const Items &query);
    QString address(const QString &path) const;
    // Posts a service with the job's token and the parameters.
    Reply service(const QString &name, const Items &parameters = {});

    static QString token() { return QStringLiteral("{5d8c4f8e-1b2a-4c3d-9e8f-0a1b2c3d4e5f}"); }

private:
    Reply send(const QString &path, const Items &query, const QByteArray *form);

    QTemporaryDir m_folder;
    QTemporaryDir m_sessions;
    LoopbackPeer m_server;
    QNetworkAccessManager m_network;
};
