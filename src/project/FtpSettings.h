#pragma once

#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMapping.h"

#include <QString>

// The remote server a site is published to.
class FtpSettings : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    // 0 FTP, 2 FTPS explicit, 3 FTPS implicit, 4 SFTP; "none" (-1) is read as FTP.
    int vfsProtocol = 0;
    QString host;
    int port = 21;
    bool passiveMode = true;
    QString login;
    XmlEncryptedString password;
    QString path;
    // The server identities the user accepted: the pinned public key of the TLS certificate and
    // the SHA-256 fingerprint of the SSH host key; empty until one is accepted.
    QString tlsPublicKeyPin;
    QString sshHostKeySha256;
};
