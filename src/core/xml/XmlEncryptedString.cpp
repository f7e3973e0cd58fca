/*
 * Carries one string as the val attribute of an element, either as the hexadecimal form of its
 * encrypted bytes or as escaped clear text. When writing, xmlSerializeElement() opens and closes
 * the tag and xmlSerialize() adds val in between; when reading, the context's current element is
 * the source. The cipher is built anew for each call from key(), which prefers the object's own
 * key to a process-wide default guarded by a mutex.
 */
#include "core/xml/XmlEncryptedString.h"

#include "core/xml/Rijndael.h"
#include "core/xml/XmlMappingContext.h"

#include <QBuffer>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString encryptedAttribute = QStringLiteral("encrypted");
const QString trueText = QStringLiteral("true");

QMutex &defaultKeyMutex()
{
    static QMutex mutex;
    return mutex;
}

// Must be called with the mutex held, as it hands out a reference to the shared key itself.
QByteArray &defaultKeyStorage()
{
    static QByteArray key = XmlEncryptedString::builtInDefaultKey();
    return key;
}

} // namespace

XmlEncryptedString::XmlEncryptedString() = default;

void XmlEncryptedString::setKey(const QByteArray &key)
{
    // The flag and not the key's content marks a key as the object's own, so even an empty one
    // replaces the default.
    m_key = key;
    m_hasOwnKey = true;
    m_encrypted = true;
}

QByteArray XmlEncryptedString::key() const
{
    return m_hasOwnKey ? m_key : defaultKey();
}

void XmlEncryptedString::setDefaultKey(const QByteArray &key)
{
    QMutexLocker locker(&defaultKeyMutex());
    defaultKeyStorage() = key;
}

QByteArray XmlEncryptedString::defaultKey()
{
    QMutexLocker locker(&defaultKeyMutex());
    return defaultKeyStorage();
}

QByteArray XmlEncryptedString::builtInDefaultKey()
{
    return QByteArrayLiteral("Tq4Lz8Nw2Hs6Kv9M");
}

void XmlEncryptedString::xmlSerializeElement(XmlMappingContext *context, const QString &name, bool)
{
    if (context->isReading()) {
        xmlSerialize(context);
        return;
    }
    // Written on one line; a type attribute is never written.
    context->writeIndented(QLatin1Char('<') + name);
    if (m_encrypted)
        context->write(QStringLiteral(" encrypted=\"true\" "));
    // The tag is still open here, so val lands inside it.
    xmlSerialize(context);
    context->writeLine(QStringLiteral("/>"));
}

void XmlEncryptedString::xmlSerialize(XmlMappingContext *context)
{
    const Rijndael cipher(key());
    if (context->isWriting()) {
        const QString text = m_encrypted ? bytesToHex(encryptString(cipher, m_value))
                                         : XmlMapping::escapeXml(m_value);
        context->write(QStringLiteral(" val=\"%1\"").arg(text));
        return;
    }
    // Reading never clears the flag: a value found in clear text is written back encrypted.
    const XmlElement element = context->element();
    const bool storedEncrypted = element.attribute(encryptedAttribute) == trueText;
    if (storedEncrypted)
        m_encrypted = true;
    // Without this return a missing element would read as an empty val and clear the value.
    if (element.isNull())
        return;
    const QString text = element.attribute(valAttribute);
    m_value = storedEncrypted ? decryptString(cipher, hexToBytes(text)) : text;
}

QByteArray encryptString(const Rijndael &cipher, const QString &text)
{
    // An empty text stays empty instead of becoming a block of blanks, and decryptString() mirrors
    // this.
    if (text.isEmpty())
        return QByteArray();
    QByteArray clear = text.toUtf8();
    QBuffer input(&clear);
    QBuffer output;
    cipher.encrypt(&input, &output);
    return output.data();
}

QString decryptString(const Rijndael &cipher, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    // QBuffer works on an array it can write to, hence the local copy.
    QByteArray encrypted = bytes;
    QBuffer input(&encrypted);
    QBuffer output;
    cipher.decrypt(&input, &output);
    QByteArray clear = output.data();
    // With "abc" padded to 16 bytes, end falls from 16 to 3.
    qsizetype end = clear.size();
    while (end > 0 && (clear[end - 1] == ' ' || clear[end - 1] == '\0'))
        --end;
    clear.truncate(end);
    return QString::fromUtf8(clear);
}
