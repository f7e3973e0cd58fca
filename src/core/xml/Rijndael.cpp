/*
 * Encrypts and decrypts with the Rijndael block cipher, for keys and blocks of 16, 24 or 32 bytes,
 * and converts bytes to and from digits. setupKey must succeed first: it expands the key into the
 * round keys that encryptBlock and decryptBlock apply to one block. The buffer methods run whole
 * blocks through these two and can link them by m_chain, which lives on between calls. The device
 * and file methods go through transform, which treats each block alone and leaves the chain
 * untouched.
 */
#include "core/xml/Rijndael.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>

#include <cstring>

namespace {

// Format constants of the stored encrypted values: a key shorter than 16 bytes is filled up
// from this text, and every key set up from text starts with this chain block.
const char keyFiller[] = "kwjrtbxvkwjrtbxv";
const unsigned char textKeyChain[16] = {0x5e, 0x19, 0xc3, 0xa7, 0x07, 0x2b, 0xd4, 0xf8,
                                        0x91, 0x6a, 0xe0, 0x3c, 0x4b, 0x72, 0xd9, 0x5f};
const int textKeyLength = 16;

// Multiplies in GF(2^8) by shifting and adding, where adding is XOR.
unsigned char multiply(unsigned char a, unsigned char b)
{
    unsigned char product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        // Doubles a; a bit pushed out at the top is folded back with 0x1b, so the result stays one
        // byte. 0x80 times 2 gives 0x1b.
        a = static_cast<unsigned char>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        b >>= 1;
    }
    return product;
}

unsigned char rotateLeft(unsigned char value, int bits)
{
    // bits must be 1 to 7. The cast drops what was shifted beyond the byte: 0x81 by 1 gives 0x03.
    return static_cast<unsigned char>((value << bits) | (value >> (8 - bits)));
}

// The substitution box of the published algorithm, built from its definition: the inverse in
// GF(2^8) followed by the affine map.
struct SubstitutionTables
{
    unsigned char forward[256];
    unsigned char inverse[256];

    SubstitutionTables()
    {
        for (int x = 0; x < 256; ++x) {
            unsigned char inverseOfX = 0;
            if (x != 0) {
                // x^254 is the multiplicative inverse of x.
                unsigned char power = static_cast<unsigned char>(x);
                inverseOfX = 1;
                for (int bit = 0; bit < 8; ++bit) {
                    // 254 has bits 1 to 7 set, so the product collects x^2, x^4 and so on to
                    // x^128, while power is squared on each turn.
                    if (254 & (1 << bit))
                        inverseOfX = multiply(inverseOfX, power);
                    power = multiply(power, power);
                }
            }
            // Zero has no inverse and enters as 0, which gives forward[0] = 0x63.
            const unsigned char s = inverseOfX ^ rotateLeft(inverseOfX, 1)
                                    ^ rotateLeft(inverseOfX, 2) ^ rotateLeft(inverseOfX, 3)
                                    ^ rotateLeft(inverseOfX, 4) ^ 0x63;
            forward[x] = s;
            // Every s occurs exactly once, so this fills the whole inverse table.
            inverse[s] = static_cast<unsigned char>(x);
        }
    }
};

const SubstitutionTables &tables()
{
    // Built at the first use, which C++ guards against concurrent threads, and constant
    // afterwards.
    static const SubstitutionTables instance;
    return instance;
}

// Row shift offsets for 4, 6 and 8 columns.
int shiftOffset(int columns, int row)
{
    if (row == 0)
        return 0;
    // Eight columns shift by 0, 1, 3 and 4, narrower blocks by 0, 1, 2 and 3.
    if (columns == 8 && row > 1)
        return row + 1;
    return row;
}

void shiftRows(unsigned char *state, int columns, bool inverse)
{
    // The copy is needed because a row's cells are overwritten while others still have to read
    // them. The state is stored column by column, so a cell lies at row + 4 * column.
    unsigned char copy[Rijndael::MaxBlockLength];
    std::memcpy(copy, state, size_t(4 * columns));
    for (int row = 1; row < 4; ++row) {
        const int offset = shiftOffset(columns, row);
        for (int column = 0; column < columns; ++column) {
            // Adding columns keeps the left operand of % from going negative. With four columns
            // and offset 1, column 3 takes column 0, and the inverse gives it back.
            const int source
                = inverse ? (column - offset + columns) % columns : (column + offset) % columns;
            state[row + 4 * column] = copy[row + 4 * source];
        }
    }
}

void mixColumns(unsigned char *state, int columns, bool inverse)
{
    const unsigned char forwardFactors[4] = {2, 3, 1, 1};
    const unsigned char inverseFactors[4] = {14, 11, 13, 9};
    const unsigned char *factors = inverse ? inverseFactors : forwardFactors;
    for (int column = 0; column < columns; ++column) {
        unsigned char *cell = state + 4 * column;
        // All four results need the old values, so the column is saved before it is overwritten.
        const unsigned char in[4] = {cell[0], cell[1], cell[2], cell[3]};
        for (int row = 0; row < 4; ++row) {
            unsigned char value = 0;
            // The factors turn with the row: going forward, row 0 is 2 * in[0], 3 * in[1], in[2]
            // and in[3] combined by XOR, and row 1 starts with 2 * in[1].
            for (int k = 0; k < 4; ++k)
                value ^= multiply(in[(row + k) % 4], factors[k]);
            cell[row] = value;
        }
    }
}

void substitute(unsigned char *state, int length, const unsigned char *box)
{
    for (int i = 0; i < length; ++i)
        state[i] = box[state[i]];
}

void addRoundKey(unsigned char *state, const unsigned char *roundKey, int length)
{
    // XOR undoes itself, so encryption and decryption share this step.
    for (int i = 0; i < length; ++i)
        state[i] ^= roundKey[i];
}

bool isValidLength(int length)
{
    return length == 16 || length == 24 || length == 32;
}

} // namespace

Rijndael::Rijndael() = default;

Rijndael::Rijndael(const QByteArray &key)
{
    QByteArray normalised = key;
    int keyLength = textKeyLength;
    // A key of the longer AES lengths is used whole (AES-192, AES-256); any other is filled up or
    // cut to the 16 bytes of the stored format.
    if (key.size() == 24 || key.size() == 32) {
        keyLength = int(key.size());
    } else {
        // A 10-byte key takes the first 6 filler characters, an empty key all 16, and a 20-byte
        // key loses its last 4 bytes.
        if (normalised.size() < textKeyLength)
            normalised += keyFiller;
        normalised.truncate(textKeyLength);
    }
    // The block length stays 16 even for the longer keys. All arguments are valid by now, so the
    // result needs no check.
    setupKey(normalised.constData(), reinterpret_cast<const char *>(textKeyChain), keyLength,
             textKeyLength);
}

// All checks come before the first assignment, so a refused call leaves an earlier key in force. A
// given chain must hold blockLength bytes.
bool Rijndael::setupKey(const char *key, const char *chain, int keyLength, int blockLength)
{
    if (!key) {
        qDebug("Empty key");
        return false;
    }
    if (!isValidLength(keyLength)) {
        qDebug("Incorrect key length");
        return false;
    }
    if (!isValidLength(blockLength)) {
        qDebug("Incorrect block length");
        return false;
    }
    m_keyLength = keyLength;
    m_blockLength = blockLength;
    if (chain)
        std::memcpy(m_initialChain, chain, size_t(blockLength));
    else
        std::memset(m_initialChain, 0, sizeof(m_initialChain));
    // m_chain is the working copy that the buffer methods advance; setting the key up again
    // restarts it.
    std::memcpy(m_chain, m_initialChain, sizeof(m_chain));
    // The longer of key and block decides: 16 and 16 bytes give 10 rounds, a 32-byte key gives 14.
    m_rounds = qMax(keyLength, blockLength) / 4 + 6;

    // Key schedule over 4-byte words: the first words are the key itself, every further word is
    // the one a key length back combined with its predecessor, transformed at key boundaries.
    const int keyWords = keyLength / 4;
    const int columns = blockLength / 4;
    // One round key for each round and one before the first: 16-byte blocks with 10 rounds need 4
    // * 11 = 44 words.
    const int totalWords = columns * (m_rounds + 1);
    unsigned char words[(MaxRounds + 1) * MaxBlockLength / 4][4];
    std::memcpy(words, key, size_t(keyLength));
    unsigned char roundConstant = 1;
    const unsigned char *box = tables().forward;
    for (int i = keyWords; i < totalWords; ++i) {
        unsigned char temp[4]
            = {words[i - 1][0], words[i - 1][1], words[i - 1][2], words[i - 1][3]};
        if (i % keyWords == 0) {
            // Kept because the rotation by one byte overwrites temp[0] before temp[3] needs it.
            const unsigned char first = temp[0];
            temp[0] = box[temp[1]] ^ roundConstant;
            temp[1] = box[temp[2]];
            temp[2] = box[temp[3]];
            temp[3] = box[first];
            // Doubling in the field keeps the constant in one byte: after 0x80 comes 0x1b.
            roundConstant = multiply(roundConstant, 2);
        } else if (keyWords > 6 && i % keyWords == 4) {
            // Only 32-byte keys get here, for the word halfway between two key boundaries.
            for (unsigned char &byte : temp)
                byte = box[byte];
        }
        for (int k = 0; k < 4; ++k)
            words[i][k] = words[i - keyWords][k] ^ temp[k];
    }
    // Round keys are cut by block length, whatever the key length: round r starts at word r *
    // columns.
    for (int round = 0; round <= m_rounds; ++round)
        std::memcpy(m_roundKeys[round], words[round * columns], size_t(blockLength));
    // Set last, so isReady reports true only once the round keys are complete.
    m_keySet = true;
    return true;
}

bool Rijndael::isReady() const
{
    if (!m_keySet)
        qDebug("Object not Initialized");
    return m_keySet;
}

void Rijndael::encryptBlock(const char *input, char *output) const
{
    // Without a key the output is left as it was, and the debug message is the only sign.
    if (!isReady())
        return;
    const int columns = m_blockLength / 4;
    const unsigned char *box = tables().forward;
    unsigned char state[MaxBlockLength];
    // Working on a copy lets input and output be the same memory.
    std::memcpy(state, input, size_t(m_blockLength));
    addRoundKey(state, m_roundKeys[0], m_blockLength);
    for (int round = 1; round <= m_rounds; ++round) {
        substitute(state, m_blockLength, box);
        shiftRows(state, columns, false);
        // The last round goes without mixing; decryptBlock counts on this when it starts
        // unshifting right after the last round key.
        if (round < m_rounds)
            mixColumns(state, columns, false);
        addRoundKey(state, m_roundKeys[round], m_blockLength);
    }
    std::memcpy(output, state, size_t(m_blockLength));
}

void Rijndael::decryptBlock(const char *input, char *output) const
{
    if (!isReady())
        return;
    const int columns = m_blockLength / 4;
    const unsigned char *box = tables().inverse;
    unsigned char state[MaxBlockLength];
    std::memcpy(state, input, size_t(m_blockLength));
    addRoundKey(state, m_roundKeys[m_rounds], m_blockLength);
    // Undoes the rounds from the last to the first. The round key is removed before the columns
    // are unmixed, because encryption added it after mixing. Round key 0 was added without any
    // mixing, hence the test below.
    for (int round = m_rounds - 1; round >= 0; --round) {
        shiftRows(state, columns, true);
        substitute(state, m_blockLength, box);
        addRoundKey(state, m_roundKeys[round], m_blockLength);
        if (round > 0)
            mixColumns(state, columns, true);
    }
    std::memcpy(output, state, size_t(m_blockLength));
}

void Rijndael::encryptBuffer(const char *input, char *output, int count, int mode)
{
    processBuffer(input, output, count, mode, true);
}

void Rijndael::decryptBuffer(const char *input, char *output, int count, int mode)
{
    processBuffer(input, output, count, mode, false);
}

// Serves both directions. As m_chain continues from the previous call, a message may be passed in
// several calls, but the decrypting side must start from the same chain as the encrypting side
// did.
void Rijndael::processBuffer(const char *input, char *output, int count, int mode, bool encrypting)
{
    if (!isReady())
        return;
    // Nothing is padded here: a count that is not a positive multiple of the block length writes
    // nothing.
    if (count <= 0 || count % m_blockLength != 0) {
        qDebug("Data not multiple of Block Size");
        return;
    }
    const size_t length = size_t(m_blockLength);
    char block[MaxBlockLength];
    for (int offset = 0; offset < count; offset += m_blockLength) {
        const char *in = input + offset;
        char *out = output + offset;
        if (mode == CipherBlockChaining && encrypting) {
            // Each plain block is mixed with the encrypted block before it, and the new encrypted
            // block becomes the next chain.
            for (int i = 0; i < m_blockLength; ++i)
                block[i] = char(in[i] ^ m_chain[i]);
            encryptBlock(block, out);
            std::memcpy(m_chain, out, length);
        } else if (mode == CipherBlockChaining) {
            // Decrypts into block, not into out, so that in can still be copied to the chain
            // before out is written. This allows decrypting in place.
            decryptBlock(in, block);
            for (int i = 0; i < m_blockLength; ++i)
                block[i] = char(block[i] ^ m_chain[i]);
            std::memcpy(m_chain, in, length);
            std::memcpy(out, block, length);
        } else if (mode == CipherFeedback) {
            // Both directions encrypt the chain; the ciphertext block becomes the next chain.
            encryptBlock(reinterpret_cast<const char *>(m_chain), block);
            const char *cipherText = encrypting ? out : in;
            for (int i = 0; i < m_blockLength; ++i)
                out[i] = char(in[i] ^ block[i]);
            std::memcpy(m_chain, cipherText, length);
        } else if (encrypting) {
            // Any other mode value handles each block by itself and leaves m_chain alone.
            encryptBlock(in, out);
        } else {
            decryptBlock(in, out);
        }
    }
}

// Opens both devices itself, so they must be passed closed, and leaves closing them to its
// callers.
bool Rijndael::transform(QIODevice *input, QIODevice *output, bool encrypting) const
{
    if (!m_keySet)
        return false;
    if (!input->open(QIODevice::ReadOnly))
        return false;
    // For a file, WriteOnly empties what exists, so the output must not be the input file.
    if (!output->open(QIODevice::WriteOnly))
        return false;
    char block[MaxBlockLength];
    char result[MaxBlockLength];
    for (;;) {
        const qint64 read = input->read(block, m_blockLength);
        if (read <= 0)
            break;
        // A short last block is filled up with blanks: 20 bytes give two 16-byte blocks, the
        // second with 12 blanks. No length is stored, so decryption returns those blanks with the
        // data.
        std::memset(block + read, encrypting ? ' ' : '\0', size_t(m_blockLength - read));
        if (encrypting)
            encryptBlock(block, result);
        else
            decryptBlock(block, result);
        output->write(result, m_blockLength);
    }
    return true;
}

bool Rijndael::encrypt(QIODevice *input, QIODevice *output) const
{
    if (!transform(input, output, true))
        return false;
    input->close();
    output->close();
    return true;
}

bool Rijndael::decrypt(QIODevice *input, QIODevice *output) const
{
    // Unlike encrypt, leaves both devices open on success; in decryptFile they are closed when the
    // QFile objects go out of scope.
    return transform(input, output, false);
}

bool Rijndael::encryptFile(const QString &inputPath, const QString &outputPath) const
{
    QFile input(inputPath);
    QFile output(outputPath);
    return encrypt(&input, &output);
}

bool Rijndael::decryptFile(const QString &inputPath, const QString &outputPath) const
{
    QFile input(inputPath);
    QFile output(outputPath);
    return decrypt(&input, &output);
}

QByteArray Rijndael::decryptFileToBytes(const QString &inputPath) const
{
    QFile input(inputPath);
    QBuffer buffer;
    // A file that cannot be opened or a key not set up gives empty bytes, just as an empty file
    // does.
    decrypt(&input, &buffer);
    return buffer.data();
}

QString bytesToText(const QByteArray &bytes, int base)
{
    // 36 is the highest base QString::number knows; digits and letters run out there.
    base = qMin(base, 36);
    if (base < 2)
        return QString();
    QString text;
    for (const char byte : bytes) {
        const QString piece = QString::number(static_cast<unsigned char>(byte), base);
        // From base 16 up every byte fits two digits, so the padding makes all pieces equally
        // long. Lower bases can need more, as 255 does in base 10, so textToBytes reverses only
        // bases 16 to 36.
        if (piece.size() == 1)
            text += QLatin1Char('0');
        text += piece;
    }
    return text;
}

QString bytesToHex(const QByteArray &bytes)
{
    return bytesToText(bytes, 16);
}

QByteArray textToBytes(const QString &text, int base)
{
    base = qMin(base, 36);
    QByteArray bytes;
    if (base < 2)
        return bytes;
    // Reads two characters at a time; an odd one at the end counts as a digit of its own, so "abc"
    // in base 16 gives 0xab and 0x0c.
    for (qsizetype start = 0; start < text.size(); start += 2) {
        bool ok = false;
        const ushort value = text.mid(start, 2).toUShort(&ok, base);
        // A pair that is not a number adds no byte, so the result may be shorter than expected.
        // High bases can exceed a byte and keep the low 8 bits: "zz" in base 36 is 1295 and gives
        // 15.
        if (ok)
            bytes += char(value & 0xff);
    }
    return bytes;
}

QByteArray hexToBytes(const QString &text)
{
    return textToBytes(text, 16);
}
