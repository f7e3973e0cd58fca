/*
 * Has the openssl command line make a key and a certificate, joins them into one PEM file and
 * returns the pin of the public key. The pin is computed from the key's DER form, so it depends on
 * the key and not on the certificate's name or dates.
 */
#include "TestCertificate.h"

#include <QDir>
#include <QProcess>

QString TestCertificate::create(const QString &folder, QString *pemPath)
{
    const QDir dir(folder);
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    *pemPath = dir.filePath(QStringLiteral("both.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("openssl req -x509 -newkey rsa:2048 -nodes -days 2 "
                                  "-subj /CN=localhost -keyout '%1' -out '%2' "
                                  "2>/dev/null && cat '%1' '%2' > '%3' && openssl "
                                  "x509 -pubkey -noout -in '%2' | openssl pkey -pubin "
                                  "-outform der | openssl dgst -sha256 -binary | base64")
                       .arg(key, cert, *pemPath)});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return QString();
    // base64 ends its output with a line break, which trimmed() takes off; a 32-byte digest then
    // gives 44 characters after the prefix.
    const QString digest = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
    return digest.isEmpty() ? QString() : QStringLiteral("sha256//") + digest;
}
