#pragma once

#include "LoopbackPeer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A MariaDB server of the test's own on a loopback port, its data in a temporary folder, holding
// the database "shop" loaded from a script. It accepts any account (grant tables skipped).
class ShopDatabase
{
public:
    // False when MariaDB is not installed.
    static bool isAvailable();

    bool start(const QString &schemaFile);
    quint16 port() const { return m_server.port(); }
    // Runs SQL on "shop" and returns what the client printed (tab-separated, no headers).
    QByteArray query(const QString &sql, bool *ok = nullptr);
    QString log() { return m_server.readOutput(); }
    // Where the server writes the temporary tables of the queries that need them (a GROUP BY of
    // a text column, for one): without this folder such queries fail while making their rows.
    QString temporaryFolder() const { return m_folder.filePath(QStringLiteral("tmp")); }

private:
    QByteArray run(const QString &sql, const QString &database, bool *ok);

    QTemporaryDir m_folder;
    LoopbackPeer m_server;
};
