#pragma once

#include <QString>

// The connection record handed to a file-system backend: protocol, account, host, port, remote
// root folder and passive mode.
class VFSSettings
{
public:
    enum Protocol {
        ProtocolFTP = 0,
        ProtocolFTPExplicitTLS = 2,
        ProtocolFTPImplicitTLS = 3,
        ProtocolSFTP = 4
    };

    VFSSettings(const QString &login = QString(), const QString &password = QString());

    void setLogin(const QString &login);
    void setPassword(const QString &password);
    // Stores the host without any "ftp:" (case-sensitive) and without any "/".
    void setHost(const QString &host, quint16 port);
    void setPath(const QString &path);
    void setPassiveMode(bool passive);
    // -1 for none chosen, else a Protocol value; not range-checked.
    void setProtocol(int protocol);
    // The public key the user accepted for the server's TLS certificate: "sha256//" followed by
    // the base64 SHA-256 of the key; empty for none.
    void setTlsPublicKeyPin(const QString &pin);
    // The SSH host key the user accepted: the base64 SHA-256 of the key; empty for none.
    void setSshHostKeySha256(const QString &fingerprint);

    int protocol() const { return m_protocol; }
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    QString path() const { return m_path; }
    bool passive() const { return m_passive; }
    QString tlsPublicKeyPin() const { return m_tlsPublicKeyPin; }
    QString sshHostKeySha256() const { return m_sshHostKeySha256; }

    bool operator==(const VFSSettings &other) const;
    bool operator!=(const VFSSettings &other) const { return !(*this == other); }

private:
    int m_protocol = -1;
    QString m_login;
    QString m_password;
    QString m_host;
    quint16 m_port = 0;
    QString m_path;
    bool m_passive = true;
    QString m_tlsPublicKeyPin;
    QString m_sshHostKeySha256;
};
