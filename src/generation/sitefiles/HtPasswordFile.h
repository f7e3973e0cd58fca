#pragma once

#include "generation/sitefiles/UserTextFile.h"

// The site's password file, written by the user as "name:secret" lines; "_.htpassword" in the
// generated site. A secret is never kept in clear: every secret that is not already a hash the
// web server accepts is replaced by its bcrypt hash when the text is set, validated or read.
class HtPasswordFile : public UserTextFile
{
public:
    static inline const QString publishedName = QStringLiteral("_.htpassword");

    HtPasswordFile()
        : UserTextFile(publishedName)
    {}

    void xmlSerialize(XmlMappingContext *ctx) override;
    // The editor replaces the text and then calls it: the secrets are hashed first.
    void updateContentValidity() override;
    void setContent(const QString &text) override;
    // Also true once after a read that found secrets in clear, so that they are saved hashed.
    bool updateVersion() override;

    // Hashes the secrets in clear; answers how many were hashed (-1 when hashing failed, the
    // text then unchanged).
    int hashClearSecrets();

    // Whether the secret is a hash form the web server reads.
    static bool isHashedSecret(const QString &secret);
    // Lines hashed in text; the count of secrets hashed, or -1 when the hashing failed.
    static int hashClearSecrets(QString &text);
    // The bcrypt ("$2y$", cost 10) hash of a secret; empty on failure.
    static QString bcryptHash(const QString &secret);

private:
    bool m_hashedOnRead = false;
};
