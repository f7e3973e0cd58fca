/*
 * Runs the openssl tool inside the given folder, so the relative names key.pem and cert.pem land
 * there, and waits up to 30 seconds for a normal exit with code 0.
 */
#include "SelfSignedCertificate.h"

#include <QProcess>

bool createSelfSignedCertificate(const QString &folder)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem", "-out",
                   "cert.pem", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1"});
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit
           && openssl.exitCode() == 0;
}
