#pragma once

#include "LoopbackPeer.h"

#include <QByteArray>
#include <QString>

// OpenSSH's server run as an ordinary process on a loopback port, serving SFTP to one account
// that signs in with a key of its own: the running user, or "nobody" when the tests run as root
// (a server run by hand serves only its own user). While the peer lives, HOME names the folder
// holding that key, where libcurl looks for it.
class SshPeer
{
public:
    static bool available();

    // folder: a folder of the test's own, which receives the peer's files.
    explicit SshPeer(const QString &folder);
    ~SshPeer();
    SshPeer(const SshPeer &) = delete;
    SshPeer &operator=(const SshPeer &) = delete;

    bool start();
    quint16 port() const { return m_peer.port(); }
    QString login() const { return m_login; }
    // The SHA-256 fingerprint of the host key in base64, as the file systems take it.
    QString fingerprint() const { return m_fingerprint; }
    // The peer's own folder; the account may write below it.
    QString base() const { return m_base; }
    // Makes the files below path the account's.
    void handOver(const QString &path) const;
    QString readOutput() { return m_peer.readOutput(); }
    QString output() const { return m_peer.output(); }

    // Output of a shell pipeline over fixed arguments of the test's own files.
    static QString runShell(const QString &command);

private:
    QString m_folder;
    QString m_base;
    QString m_login;
    QString m_fingerprint;
    QByteArray m_earlierHome;
    bool m_homeSet = false;
    LoopbackPeer m_peer;
};
