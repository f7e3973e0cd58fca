#include "core/util/Sha1Digest.h"

#include <openssl/evp.h>
#include <openssl/opensslv.h>

namespace {

// Fetched once for the process: named at each digest, the algorithm was looked up in the
// library's tables under its locks, for which the threads of a pass writing pages waited.
const EVP_MD *sha1()
{
#if OPENSSL_VERSION_MAJOR >= 3
    static const EVP_MD *const fetched = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return fetched;
#else
    return EVP_sha1();
#endif
}

} // namespace

Sha1Digest::Sha1Digest()
    : m_context(EVP_MD_CTX_new())
{
    if (!m_context || !sha1() || !EVP_DigestInit_ex(m_context, sha1(), nullptr))
        m_fallback.emplace(QCryptographicHash::Sha1);
}

Sha1Digest::~Sha1Digest()
{
    EVP_MD_CTX_free(m_context);
}

void Sha1Digest::addData(QByteArrayView data)
{
    if (m_fallback)
        m_fallback->addData(data);
    else if (!data.isEmpty())
        EVP_DigestUpdate(m_context, data.data(), size_t(data.size()));
}

QByteArray Sha1Digest::result()
{
    if (m_fallback)
        return m_fallback->result();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(m_context, digest, &size);
    return QByteArray(reinterpret_cast<const char *>(digest), qsizetype(size));
}
