#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The Rijndael block cipher with key and block lengths of 16, 24 or 32 bytes; with a 16-byte
// block it is AES. Besides single blocks it encrypts buffers, devices and files.
class Rijndael
{
public:
    enum Mode { ElectronicCodebook = 0, CipherBlockChaining = 1, CipherFeedback = 2 };
    static constexpr int MaxBlockLength = 32;
    static constexpr int MaxRounds = 14;

    Rijndael();
    // Sets up a key and a 16-byte block from the bytes: a key of 24 or 32 bytes whole, any other
    // filled up or cut to 16 bytes.
    explicit Rijndael(const QByteArray &key);

    // Checks the lengths and expands the key; a failure is reported on the debug output and
    // leaves an earlier key in force. chain may be null for a zero chain block.
    bool setupKey(const char *key, const char *chain, int keyLength, int blockLength);

    int blockLength() const { return m_blockLength; }

    void encryptBlock(const char *input, char *output) const;
    void decryptBlock(const char *input, char *output) const;
    // count must be a positive multiple of the block length; mode is a Mode value (others act
    // as electronic codebook). The chain block carries over from one call to the next.
    void encryptBuffer(const char *input, char *output, int count, int mode);
    void decryptBuffer(const char *input, char *output, int count, int mode);

    // Block by block from input to output; the last block of encryption is filled up with
    // blanks, of decryption with zero bytes. False when no key is set or a device cannot open.
    bool encrypt(QIODevice *input, QIODevice *output) const;
    bool decrypt(QIODevice *input, QIODevice *output) const;
    bool encryptFile(const QString &inputPath, const QString &outputPath) const;
    bool decryptFile(const QString &inputPath, const QString &outputPath) const;
    QByteArray decryptFileToBytes(const QString &inputPath) const;

private:
    bool isReady() const;
    void processBuffer(const char *input, char *output, int count, int mode, bool encrypting);
    bool transform(QIODevice *input, QIODevice *output, bool encrypting) const;

    bool m_keySet = false;
    int m_keyLength = 0;
    int m_blockLength = 0;
    int m_rounds = 0;
    // Round key bytes, in the order the block bytes are combined with them.
    unsigned char m_roundKeys[MaxRounds + 1][MaxBlockLength] = {};
    unsigned char m_initialChain[MaxBlockLength] = {};
    unsigned char m_chain[MaxBlockLength] = {};
};

// One number per byte in the base (at most 36), each at least two digits wide.
QString bytesToText(const QByteArray &bytes, int base);
QString bytesToHex(const QByteArray &bytes);
// Two characters per byte; pieces that do not parse are skipped.
QByteArray textToBytes(const QString &text, int base);
QByteArray hexToBytes(const QString &text);
