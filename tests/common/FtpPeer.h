#pragma once

#include "LoopbackPeer.h"

#include <QString>
#include <QStringList>

// The pyftpdlib server of tests/peers/ftpd.py serving a folder to one account on a loopback
// port, with the log of every command it received (the password masked).
class FtpPeer
{
public:
    static QString defaultUser();
    static QString defaultPassword();

    FtpPeer(const QString &root, const QString &log, const QString &user = defaultUser(),
            const QString &password = defaultPassword());

    // extra: further options of the script (mode, faults, rate, home, TLS); port 0 picks a free
    // one.
    bool start(const QStringList &extra = {}, quint16 port = 0);
    // Starts again on the same port and root with the options of the last start.
    bool restart() { return start(m_extra, m_peer.port()); }
    void stop() { m_peer.stop(); }
    quint16 port() const { return m_peer.port(); }
    QString log() const;
    // Every command logged, one an entry.
    QStringList commands() const;
    // The commands logged that begin with the word (USER, STOR, DELE...).
    QStringList commands(const QString &word) const;

private:
    QString m_root;
    QString m_log;
    QString m_user;
    QString m_password;
    QStringList m_extra;
    LoopbackPeer m_peer;
};
