#pragma once

#include "LoopbackPeer.h"

#include <QString>
#include <QStringList>

// The pyftpdlib server of tests/peers on a free loopback port, serving root for one account.
// Every command it receives is appended to the log file, the argument of PASS masked.
class FtpPeer
{
public:
    static QString defaultUser();
    static QString defaultPassword();

    FtpPeer(const QString &root, const QString &log);

    // extra: further options of the server script (mode, faults, rate, home, ...).
    bool start(const QStringList &extra = {}, quint16 port = 0);
    // The same server again, on the port of its last start.
    bool restart();
    void stop();
    quint16 port() const { return m_peer.port(); }
    QString log() const;
    // The logged commands, one an entry.
    QStringList commands() const;

private:
    QString m_root;
    QString m_log;
    QStringList m_extra;
    LoopbackPeer m_peer;
};
