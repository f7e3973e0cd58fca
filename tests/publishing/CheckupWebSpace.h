#pragma once

// A web space for the server check-up on loopback: the FTP server of tests/peers/ftpd.py serving
// a root folder whose "www" folder PHP's own web server publishes, as a host publishes what its
// FTP account uploads.

#include "FtpPeer.h"
#include "LoopbackPeer.h"
#include "project/CustomConnexionSettings.h"

#include <QStringList>
#include <QTemporaryDir>

class CheckupWebSpace
{
public:
    static inline const QString user = QStringLiteral("checkup");
    static inline const QString password = QStringLiteral("s3cr3t-Ch3ck");

    CheckupWebSpace();

    // Readies a check-up test program: no proxy stands between it and the peers, transfers give
    // up quickly, and the working folder is the source root, whose "datas" the program reads as
    // it reads its own beside an installed program. Returns the earlier working folder, empty
    // when the source root cannot be entered.
    static QString prepareTestProgram();

    // extraFtp: further options of the FTP server (TLS mode, rate...).
    bool start(const QStringList &extraFtp = {});
    // A second PHP web server on an empty folder: an address where the uploaded files are not.
    bool startWrongAddress();

    QString publicFolder() const { return m_dir.filePath(QStringLiteral("root/www")); }
    quint16 httpPort() const { return m_php.port(); }
    QString address() const;
    QString wrongAddress() const;
    FtpPeer &ftp() { return m_ftp; }

    // A manually configured web space: the FTP account with the remote folder "/www/" and the
    // public address given (address() when empty).
    CustomConnexionSettings settings(const QString &publicAddress = QString(), int protocol = 0,
                                     const QString &tlsPin = QString()) const;
    // The check-up's files found in the published folder.
    QStringList testFilesLeft() const;
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // PHP's web server publishing folder, its sessions kept in sessionFolder.
    static bool startPhp(LoopbackPeer &peer, const QString &folder, const QString &sessionFolder);
    // The check-up's files found in a folder.
    static QStringList testFilesIn(const QString &folder);

private:
    QTemporaryDir m_dir;
    FtpPeer m_ftp;
    LoopbackPeer m_php;
    LoopbackPeer m_emptyPhp;
};
