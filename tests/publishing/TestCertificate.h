#pragma once

#include <QString>

namespace TestCertificate {

// A fresh self-signed certificate for "localhost", written with its key into folder as the one
// PEM file the FTP server takes (its path in pemPath). Returns the pin of its public key as the
// file systems take it ("sha256//" and the base64 SHA-256 of the key), empty on failure.
QString create(const QString &folder, QString *pemPath);

} // namespace TestCertificate
