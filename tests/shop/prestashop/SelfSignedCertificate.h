#pragma once

#include <QString>

// Writes a fresh self-signed certificate for 127.0.0.1 into the folder as "cert.pem", with its
// key in "key.pem"; false when openssl fails.
bool createSelfSignedCertificate(const QString &folder);
