/*
 * Checks the Rijndael class from single blocks up to whole files. Single blocks are compared with
 * fixed answers, chained buffers and devices with what the openssl program gives for the same key
 * and text, and files by encrypting and decrypting them again. The helpers wrap byte arrays in
 * buffers or run openssl, so that the tests deal in plain byte arrays. Tests make their own cipher
 * objects, so no key or chain carries over from one test to the next. The openssl program has to
 * be found on the path.
 */
#include "TestMain.h"
#include "core/xml/Rijndael.h"

#include <QBuffer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fromHex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Both buffers are passed unopened, so the cipher has to open them itself. A failed encryption and
// an empty input both come back as no bytes; only ok tells them apart.
QByteArray encryptDevice(const Rijndael &cipher, const QByteArray &plain, bool *ok = nullptr)
{
    // QBuffer takes a pointer to a non-const array, so the constant argument is copied first.
    QByteArray input = plain;
    QBuffer in(&input);
    QBuffer out;
    const bool result = cipher.encrypt(&in, &out);
    if (ok)
        *ok = result;
    return out.data();
}

// The result of decrypt is not looked at: a failure shows as bytes that differ from those the
// caller expects.
QByteArray decryptDevice(const Rijndael &cipher, const QByteArray &encrypted)
{
    QByteArray input = encrypted;
    QBuffer in(&input);
    QBuffer out;
    cipher.decrypt(&in, &out);
    return out.data();
}

// Pipes the input through the openssl program. If it can't be started or needs more than ten
// seconds, the output is empty or cut short and the caller's comparison fails.
QByteArray openssl(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    process.write(input);
    // openssl enc reads until its input ends; with the channel left open it would wait for more
    // until the time limit.
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

} // namespace

// Qt Test runs the private slots as tests, and takes a slot ending in _data as the source of rows
// for its namesake.
class tst_Rijndael : public QObject
{
    Q_OBJECT

private slots:
    void knownBlocks_data();
    void knownBlocks();
    void chainingModesMatchOpenssl_data();
    void chainingModesMatchOpenssl();
    void hexForm();
    void textKeys();
    void deviceEncryption();
    void deviceEncryptionMatchesOpenssl_data();
    void deviceEncryptionMatchesOpenssl();
    void files();
    void failures();
};

void tst_Rijndael::knownBlocks_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    // One key of 32 bytes serves three key sizes: its first 16 bytes, its first 24 and all of it.
    const QByteArray fipsKey = fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c"
                                       "1d1e1f");
    const QByteArray fipsPlain = fromHex("00112233445566778899aabbccddeeff");
    QTest::newRow("AES-128") << fipsKey.left(16) << fipsPlain
                             << fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("AES-192") << fipsKey.left(24) << fipsPlain
                             << fromHex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("AES-256") << fipsKey << fipsPlain << fromHex("8ea2b7ca516745bfeafc49904b496089");

    // Rijndael with longer blocks: digits of e as key, digits of pi as block.
    const QByteArray e
        = fromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    const QByteArray pi = fromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6"
                                  "c8");
    // AES has blocks of 16 bytes only, so openssl can't supply the answers for blocks of 24 and 32
    // and they are written out here.
    QTest::newRow("block 24, key 16")
        << e.left(16) << pi.left(24) << fromHex("b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a");
    QTest::newRow("block 24, key 24")
        << e.left(24) << pi.left(24) << fromHex("725ae43b5f3161de806a7c93e0bca93c967ec1ae1b71e1cf");
    QTest::newRow("block 24, key 32")
        << e << pi.left(24) << fromHex("0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c");
    QTest::newRow("block 32, key 16")
        << e.left(16) << pi
        << fromHex("7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19");
    QTest::newRow("block 32, key 24")
        << e.left(24) << pi
        << fromHex("5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2");
    QTest::newRow("block 32, key 32")
        << e << pi << fromHex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
}

// The block length is taken from the plain text, so a row sets it by the bytes it gives:
// pi.left(24) asks for blocks of 24. Decryption starts from the cipher's own output, which by then
// has been compared with the known answer.
void tst_Rijndael::knownBlocks()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    Rijndael rijndael;
    QVERIFY(rijndael.setupKey(key.constData(), nullptr, int(key.size()), int(plain.size())));
    QByteArray encrypted(plain.size(), '\0');
    rijndael.encryptBlock(plain.constData(), encrypted.data());
    QCOMPARE(encrypted.toHex(), cipher.toHex());
    QByteArray decrypted(plain.size(), '\0');
    rijndael.decryptBlock(encrypted.constData(), decrypted.data());
    QCOMPARE(decrypted.toHex(), plain.toHex());
}

void tst_Rijndael::chainingModesMatchOpenssl_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("opensslCipher");
    QTest::newRow("codebook") << int(Rijndael::ElectronicCodebook)
                              << QStringLiteral("-aes-128-ecb");
    QTest::newRow("chaining") << int(Rijndael::CipherBlockChaining)
                              << QStringLiteral("-aes-128-cbc");
    QTest::newRow("feedback") << int(Rijndael::CipherFeedback) << QStringLiteral("-aes-128-cfb");
}

void tst_Rijndael::chainingModesMatchOpenssl()
{
    QFETCH(int, mode);
    QFETCH(QString, opensslCipher);
    const QByteArray key = fromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray chain = fromHex("000102030405060708090a0b0c0d0e0f");
    // 64 bytes are four whole blocks, as -nopad needs in the codebook and chaining modes. The
    // fixed seed gives the same bytes in every run.
    QByteArray plain(64, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (char &byte : plain)
        byte = char(generator.bounded(256));

    QStringList arguments{QStringLiteral("enc"), opensslCipher, QStringLiteral("-nopad"),
                          QStringLiteral("-K"), QString::fromLatin1(key.toHex())};
    // Codebook mode has no starting vector, so openssl gets one for the other two modes only.
    if (mode != Rijndael::ElectronicCodebook)
        arguments << QStringLiteral("-iv") << QString::fromLatin1(chain.toHex());
    const QByteArray expected = openssl(arguments, plain);
    // Stops here when openssl is missing or fails, before its short output could look like an
    // error of the cipher.
    QCOMPARE(expected.size(), plain.size());

    // Two calls in a row: the chain carries over.
    Rijndael encryptor;
    QVERIFY(encryptor.setupKey(key.constData(), chain.constData(), 16, 16));
    QByteArray encrypted(plain.size(), '\0');
    // Blocks 1 and 2, then 3 and 4. If the second call began again from the starting chain, block
    // 3 would differ from openssl's single pass in the two chained modes.
    encryptor.encryptBuffer(plain.constData(), encrypted.data(), 32, mode);
    encryptor.encryptBuffer(plain.constData() + 32, encrypted.data() + 32, 32, mode);
    QCOMPARE(encrypted.toHex(), expected.toHex());

    // The encryptor's chain has moved on, so decryption needs an object that starts from the same
    // chain again. It takes all 64 bytes in one call: how the calls were split must leave no
    // trace.
    Rijndael decryptor;
    QVERIFY(decryptor.setupKey(key.constData(), chain.constData(), 16, 16));
    QByteArray decrypted(plain.size(), '\0');
    decryptor.decryptBuffer(encrypted.constData(), decrypted.data(), int(encrypted.size()), mode);
    QCOMPARE(decrypted, plain);
}

// Reading takes digits of either case, writing gives lower case. In 0g41 the pair 0g is no hex
// number and is left out; in 414 the odd last digit becomes a byte of its own, 0x04.
void tst_Rijndael::hexForm()
{
    QCOMPARE(bytesToHex(QByteArray("\x00\x0f\xab", 3)), QStringLiteral("000fab"));
    QCOMPARE(hexToBytes(QStringLiteral("000FAB")), QByteArray("\x00\x0f\xab", 3));
    QCOMPARE(hexToBytes(QStringLiteral("0g41")), QByteArray("\x41"));
    QCOMPARE(hexToBytes(QStringLiteral("414")), QByteArray("\x41\x04"));
    // 0x05ff is 1535, or 10111111111 in base 2, without leading zeros. 0x23 is 35, written z, the
    // last of the digits 0-9 and a-z, and here a 0 stands before it.
    QCOMPARE(bytesToText(QByteArray("\x05\xff", 2), 2), QStringLiteral("10111111111"));
    QCOMPARE(bytesToText(QByteArray("\x23", 1), 99), QStringLiteral("0z"));
    QCOMPARE(textToBytes(QStringLiteral("0z"), 99), QByteArray("\x23"));
}

void tst_Rijndael::textKeys()
{
    const QByteArray plain("sixteen byte txt");
    auto encryptedWith = [&plain](const QByteArray &key) {
        return encryptDevice(Rijndael(key), plain);
    };
    // A key shorter than 16 bytes is filled up from the repeated text kwjrtbxv: abcde takes 11
    // more characters, kwjrtbxvkwj. Of the 20 bytes in the third line only the first 16 count.
    QCOMPARE(encryptedWith(QByteArray()), encryptedWith("kwjrtbxvkwjrtbxv"));
    QCOMPARE(encryptedWith("abcde"), encryptedWith("abcdekwjrtbxvkwj"));
    QCOMPARE(encryptedWith("0123456789abcdefWXYZ"), encryptedWith("0123456789abcdef"));
    // The 16th byte is still part of the key, so the cut comes after it and not before.
    QVERIFY(encryptedWith("0123456789abcdeX") != encryptedWith("0123456789abcdef"));
}

void tst_Rijndael::deviceEncryption()
{
    const Rijndael cipher(QByteArray("Tq4Lz8Nw2Hs6Kv9M"));
    const QByteArray plain("seventeen bytes!!");
    QCOMPARE(plain.size(), 17);
    bool ok = false;
    const QByteArray encrypted = encryptDevice(cipher, plain, &ok);
    QVERIFY(ok);
    // 17 bytes round up to two blocks. The 15 bytes added are spaces, and decryption leaves them
    // on, so a caller gets 32 bytes back.
    QCOMPARE(encrypted.size(), 32);
    QCOMPARE(decryptDevice(cipher, encrypted), plain + QByteArray(15, ' '));
    // A short last block is filled with zero bytes before decryption.
    QCOMPARE(decryptDevice(cipher, encrypted.left(20)).size(), 32);

    // Empty input succeeds with no output; no block of padding is made for it.
    QCOMPARE(encryptDevice(cipher, QByteArray(), &ok), QByteArray());
    QVERIFY(ok);
}

void tst_Rijndael::deviceEncryptionMatchesOpenssl_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("cipher");
    QTest::newRow("16 bytes") << QByteArray("Tq4Lz8Nw2Hs6Kv9M") << QStringLiteral("-aes-128-ecb");
    QTest::newRow("24 bytes") << QByteArray("Tq4Lz8Nw2Hs6Kv9M24bytes!")
                              << QStringLiteral("-aes-192-ecb");
    QTest::newRow("32 bytes") << QByteArray("Tq4Lz8Nw2Hs6Kv9M-thirty-two-byte")
                              << QStringLiteral("-aes-256-ecb");
}

void tst_Rijndael::deviceEncryptionMatchesOpenssl()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, cipher);
    // 30 characters, so the cipher adds two spaces to reach 32. openssl is given them by hand, as
    // -nopad makes it add nothing.
    const QByteArray plain("Secret pw with some more words");
    const QByteArray expected = openssl({QStringLiteral("enc"), cipher, QStringLiteral("-nopad"),
                                         QStringLiteral("-K"), QString::fromLatin1(key.toHex())},
                                        plain + QByteArray(2, ' '));
    QCOMPARE(encryptDevice(Rijndael(key), plain).toHex(), expected.toHex());
}

void tst_Rijndael::files()
{
    QTemporaryDir folder;
    const QString clear = folder.filePath(QStringLiteral("clear.txt"));
    const QString encrypted = folder.filePath(QStringLiteral("clear.txt.encrypted"));
    const QString decrypted = folder.filePath(QStringLiteral("decrypted.txt"));
    {
        // The inner scope closes the file, and so writes it out, before the cipher opens it by
        // name.
        QFile file(clear);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("file content of 40 bytes, not 16-based.");
    }
    const Rijndael cipher(QByteArray("file key"));
    QVERIFY(cipher.encryptFile(clear, encrypted));
    // The 39 bytes written fill two blocks and 7 bytes of a third; 9 spaces complete it, giving
    // 48.
    QCOMPARE(QFileInfo(encrypted).size(), 48);
    const QByteArray expected
        = QByteArray("file content of 40 bytes, not 16-based.") + QByteArray(9, ' ');
    QCOMPARE(cipher.decryptFileToBytes(encrypted), expected);
    QVERIFY(cipher.decryptFile(encrypted, decrypted));
    QFile file(decrypted);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);

    // An input that does not exist and an output in a folder that does not exist are both reported
    // as false.
    QVERIFY(!cipher.encryptFile(folder.filePath(QStringLiteral("missing")), encrypted));
    QVERIFY(!cipher.encryptFile(clear, folder.filePath(QStringLiteral("no/folder/out"))));
}

// An ignoreMessage has to stand before the call that logs, and the test fails if that message
// never comes, so the wording of the messages is checked too.
void tst_Rijndael::failures()
{
    const QByteArray key(32, 'k');
    Rijndael cipher;

    QTest::ignoreMessage(QtDebugMsg, "Incorrect key length");
    QVERIFY(!cipher.setupKey(key.constData(), nullptr, 20, 16));
    // Starts as true, so that the false checked below must have been set by the refused
    // encryption.
    bool ok = true;
    QCOMPARE(encryptDevice(cipher, QByteArray("data"), &ok), QByteArray());
    QVERIFY(!ok);

    QTest::ignoreMessage(QtDebugMsg, "Object not Initialized");
    // The bytes after the nine letters are zero, so QByteArray(output) ends after them. The array
    // has room for a whole block, in case one were written.
    char output[16] = {'u', 'n', 't', 'o', 'u', 'c', 'h', 'e', 'd'};
    cipher.encryptBlock(key.constData(), output);
    QCOMPARE(QByteArray(output), QByteArray("untouched"));

    QTest::ignoreMessage(QtDebugMsg, "Empty key");
    QVERIFY(!cipher.setupKey(nullptr, nullptr, 16, 16));
    QTest::ignoreMessage(QtDebugMsg, "Incorrect block length");
    QVERIFY(!cipher.setupKey(key.constData(), nullptr, 16, 20));

    // A failed set-up keeps the earlier key.
    QVERIFY(cipher.setupKey(key.constData(), nullptr, 16, 16));
    const QByteArray before = encryptDevice(cipher, QByteArray("data"));
    QTest::ignoreMessage(QtDebugMsg, "Incorrect key length");
    // Other key bytes with a refused length: had any of them been taken over, the encryption below
    // would differ from the one before.
    QVERIFY(!cipher.setupKey(QByteArray(32, 'x').constData(), nullptr, 17, 16));
    QCOMPARE(encryptDevice(cipher, QByteArray("data")), before);

    QTest::ignoreMessage(QtDebugMsg, "Data not multiple of Block Size");
    char buffer[32] = {};
    // 15 bytes are no whole block of 16. Nothing at all is written, not even a part, so the buffer
    // stays zero.
    cipher.encryptBuffer(key.constData(), buffer, 15, Rijndael::ElectronicCodebook);
    QCOMPARE(QByteArray(buffer, 32), QByteArray(32, '\0'));
}

// A Q_OBJECT class declared in a .cpp file needs its moc output included in the same file, after
// the class.
VELLORIA_TEST_GUILESS_MAIN(tst_Rijndael)
#include "tst_Rijndael.moc"
