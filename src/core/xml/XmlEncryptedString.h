#pragma once

#include "core/xml/XmlMapping.h"

#include <QByteArray>
#include <QString>

class Rijndael;

// A string field stored as the hexadecimal form of its AES-128 encryption, with the attribute
// encrypted="true". Reading accepts the encrypted and the clear form; the value is written back
// encrypted either way.
//
// The electronic codebook with a key known to the program only keeps values from standing in
// clear text in the files; it is the stored format, not protection against a determined reader.
class XmlEncryptedString : public XmlMapping
{
public:
    XmlEncryptedString();

    void setValue(const QString &value) { m_value = value; }
    QString value() const { return m_value; }
    void setEncrypted() { m_encrypted = true; }

    // An own key; objects without one use the process-wide default key.
    void setKey(const QByteArray &key);
    QByteArray key() const;

    // The key of every object without one of its own. The program settings supply it at
    // start-up, before any file holding encrypted values is read.
    static void setDefaultKey(const QByteArray &key);
    static QByteArray defaultKey();
    static QByteArray builtInDefaultKey();

    void xmlSerialize(XmlMappingContext *context) override;
    void xmlSerializeElement(XmlMappingContext *context, const QString &name,
                             bool withType) override;

private:
    QString m_value;
    QByteArray m_key;
    bool m_hasOwnKey = false;
    bool m_encrypted = true;
};

// The UTF-8 bytes of the text encrypted block by block, the last block filled up with blanks.
QByteArray encryptString(const Rijndael &cipher, const QString &text);
// The reverse: the blanks and zero bytes that fill the last block are removed before the bytes
// are decoded as UTF-8, so inner whitespace comes back as it was.
QString decryptString(const Rijndael &cipher, const QByteArray &bytes);
