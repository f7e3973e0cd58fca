#include "TestMain.h"
#include "core/util/Crc16.h"
#include "core/util/Sha1Digest.h"
#include "core/xml/Base64.h"
#include "core/xml/MD5.h"
#include "core/xml/Uuencode.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Output of a command-line tool given the bytes on its standard input.
QByteArray runTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

} // namespace

class tst_Digests : public QObject
{
    Q_OBJECT

private slots:
    void crc16MatchesQChecksum();
    void crc16SequenceMatchesJoinedTexts();
    void md5KnownDigests_data();
    void md5KnownDigests();
    void md5MatchesMd5sum();
    void md5OfTexts();
    void base64LineBreaks_data();
    void base64LineBreaks();
    void base64MatchesTool();
    void uuencodeLines();
    void uuRoundTrip();
    void uudecodeFramedText();
    void sha1InPieces_data();
    void sha1InPieces();
};

void tst_Digests::md5KnownDigests_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("abc") << QByteArray("abc") << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("digits") << QByteArray("1234567890123456789012345678901234567890123456789012345"
                                          "6789012345678901234567890")
                            << QStringLiteral("57edf4a22be3c955ac49da2e2107b67a");
}

void tst_Digests::md5KnownDigests()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, digest);
    QCOMPARE(MD5::hexDigest(data), digest);
    QCOMPARE(MD5::digest(data).size(), 16);
}

void tst_Digests::md5MatchesMd5sum()
{
    const QByteArray data = randomBytes(10000, 7);
    const QByteArray expected = runTool(QStringLiteral("md5sum"), {}, data).left(32);
    const QString digest = MD5::hexDigest(data);
    QCOMPARE(digest.toLatin1(), expected);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(digest).hasMatch());
}

void tst_Digests::md5OfTexts()
{
    QCOMPARE(MD5::hashLatin1(QStringLiteral("é")), MD5::hexDigest(QByteArray("\xe9")));
    QCOMPARE(MD5::hashUtf8(QStringLiteral("é")), MD5::hexDigest(QByteArray("\xc3\xa9")));
    QVERIFY(MD5::hashLatin1(QStringLiteral("café")) != MD5::hashUtf8(QStringLiteral("café")));
    QCOMPARE(MD5::hashLatin1(QStringLiteral("cafe")), MD5::hashUtf8(QStringLiteral("cafe")));
}

void tst_Digests::base64LineBreaks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("lineLengths");
    QTest::newRow("empty") << 0 << QList<int>{};
    QTest::newRow("57 bytes") << 57 << QList<int>{76};
    QTest::newRow("58 bytes") << 58 << QList<int>{76, 4};
    QTest::newRow("114 bytes") << 114 << QList<int>{76, 76};
    QTest::newRow("115 bytes") << 115 << QList<int>{76, 76, 4};
}

void tst_Digests::base64LineBreaks()
{
    QFETCH(int, size);
    QFETCH(QList<int>, lineLengths);
    const QByteArray data = randomBytes(size, quint32(size));
    const QByteArray text = base64Encode(data, true);
    QList<int> lengths;
    if (!text.isEmpty()) {
        for (const QByteArray &line : text.split('\n'))
            lengths << int(line.size());
    }
    QCOMPARE(lengths, lineLengths);
    QVERIFY(!text.contains('\r'));
    QCOMPARE(QByteArray(text).replace('\n', QByteArray()), data.toBase64());
    QCOMPARE(base64Encode(data, false), toBase64(data));
    if (size == 58)
        QVERIFY(text.endsWith("=="));
}

void tst_Digests::base64MatchesTool()
{
    const QByteArray data = randomBytes(1000, 11);
    QCOMPARE(base64Encode(data, true) + '\n',
             runTool(QStringLiteral("base64"), {QStringLiteral("-w"), QStringLiteral("76")}, data));
    QCOMPARE(base64EncodeUtf8(QString(), true), QByteArray());
    QCOMPARE(base64EncodeUtf8(QStringLiteral("user:pé"), false), QByteArray("dXNlcjpww6k="));
}

void tst_Digests::uuencodeLines()
{
    const QByteArray text = uuencode(randomBytes(46, 3));
    const QList<QByteArray> lines = text.split('\n');
    QCOMPARE(lines.size(), 3); // two lines, each ended by a line feed
    QCOMPARE(lines[0].size(), 61);
    QCOMPARE(lines[0].at(0), 'M');
    QCOMPARE(lines[1].size(), 5);
    QCOMPARE(lines[1].at(0), '!');
    QVERIFY(lines[1].endsWith("``"));
    QVERIFY(lines[2].isEmpty());

    // A zero value is written as a backtick, never as a blank.
    QCOMPARE(uuencode(QByteArray(3, '\0')), QByteArray("#````\n"));
    QCOMPARE(uuencode(QByteArray("Cat")), QByteArray("#0V%T\n"));
}

void tst_Digests::uuRoundTrip()
{
    for (int size : {0, 1, 2, 3, 44, 45, 46, 90, 200}) {
        const QByteArray data = randomBytes(size, quint32(size + 100));
        QCOMPARE(uudecode(uuencode(data)), data);
    }
}

void tst_Digests::uudecodeFramedText()
{
    const QByteArray data = randomBytes(100, 5);
    const QByteArray framed = "\n  begin 644 file.bin\n" + uuencode(data) + "`\nend\n#0V%T\n";
    QCOMPARE(uudecode(framed), data);
    // Without a begin line every line is decoded, the one after "end" too.
    QCOMPARE(uudecode(uuencode(data) + "#0V%T\r\n"), data + "Cat");
    // A blank stands for zero just as a backtick does.
    QCOMPARE(uudecode("#    \n"), QByteArray(3, '\0'));
}

// The sum of a text, whole or taken piece by piece, is qChecksum's: empty, shorter than a step of
// eight bytes, at and around a step's end, and a large text cut at random places.
void tst_Digests::crc16MatchesQChecksum()
{
    QRandomGenerator cuts(7);
    for (int size : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 1000, 100003}) {
        const QByteArray bytes = randomBytes(size, quint32(size) + 1);
        QCOMPARE(Crc16::of(bytes), qChecksum(bytes));
        Crc16 pieces;
        for (qsizetype at = 0; at < bytes.size();) {
            const qsizetype length = qMin(bytes.size() - at, qsizetype(cuts.bounded(1, 40)));
            pieces.add(QByteArrayView(bytes).sliced(at, length));
            at += length;
        }
        QCOMPARE(pieces.value(), qChecksum(bytes));
    }
}

// The sum of a sequence of texts is qChecksum's of the texts joined, for every count of texts
// from none to 33 (trees of one to 64 leaves, full and not), once made and after each of random
// replacements and appends, empty texts and long ones among them.
void tst_Digests::crc16SequenceMatchesJoinedTexts()
{
    QRandomGenerator random(33);
    const auto text = [&random] {
        const int size = random.bounded(4) == 0 ? 0 : random.bounded(1, 300);
        return randomBytes(size, random.generate());
    };
    for (int count = 0; count <= 33; ++count) {
        QList<QByteArray> texts;
        Crc16Sequence sequence;
        for (int i = 0; i < count; ++i) {
            texts.append(text());
            sequence.append(texts.last());
        }
        QCOMPARE(sequence.size(), texts.size());
        QCOMPARE(sequence.value(), qChecksum(texts.join()));
        for (int change = 0; change < 40; ++change) {
            if (texts.isEmpty() || random.bounded(8) == 0) {
                texts.append(text());
                sequence.append(texts.last());
            } else {
                const qsizetype at = random.bounded(texts.size());
                texts[at] = text();
                sequence.replace(at, texts.at(at));
            }
            QCOMPARE(sequence.size(), texts.size());
            QCOMPARE(sequence.value(), qChecksum(texts.join()));
        }
        sequence.clear();
        QCOMPARE(sequence.value(), qChecksum(QByteArray()));
    }
}

// The digest of data given in pieces of every kind: none, empty ones, pieces across and on the
// 64-byte blocks of the computation, pieces of many blocks.
void tst_Digests::sha1InPieces_data()
{
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<QByteArray>("known");
    QTest::newRow("no data") << QList<int>()
                             << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QTest::newRow("empty pieces") << QList<int>{0, 0}
                                  << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QTest::newRow("one byte") << QList<int>{1} << QByteArray();
    QTest::newRow("one block") << QList<int>{64} << QByteArray();
    QTest::newRow("across blocks") << QList<int>{63, 2, 0, 55, 9, 64} << QByteArray();
    QTest::newRow("many blocks") << QList<int>{1, 100000, 3, 65536} << QByteArray();
}

void tst_Digests::sha1InPieces()
{
    QFETCH(QList<int>, pieces);
    QFETCH(QByteArray, known);
    QByteArray data;
    Sha1Digest digest;
    for (const int size : pieces) {
        const QByteArray piece = randomBytes(size, quint32(data.size() + 7));
        digest.addData(piece);
        data += piece;
    }
    const QByteArray result = digest.result();
    QCOMPARE(result, QCryptographicHash::hash(data, QCryptographicHash::Sha1));
    if (!known.isEmpty())
        QCOMPARE(result.toHex(), known);
}

VELLORIA_TEST_GUILESS_MAIN(tst_Digests)

#include "tst_Digests.moc"
