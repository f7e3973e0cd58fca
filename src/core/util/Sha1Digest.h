#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include <optional>

struct evp_md_ctx_st;

// The SHA-1 digest of data given in pieces, the same as QCryptographicHash's, computed by the
// system's cryptography library: on processors with SHA instructions that is several times
// faster, which counts for the digest of every page a pass writes. Where the library offers no
// SHA-1, QCryptographicHash computes it.
class Sha1Digest
{
public:
    Sha1Digest();
    ~Sha1Digest();
    Sha1Digest(const Sha1Digest &) = delete;
    Sha1Digest &operator=(const Sha1Digest &) = delete;

    void addData(QByteArrayView data);
    // The 20 bytes of the digest of all the data added, asked for once.
    QByteArray result();

private:
    evp_md_ctx_st *m_context;
    std::optional<QCryptographicHash> m_fallback;
};
