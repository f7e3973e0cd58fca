/*
 * Checks that characters XML forbids are dropped rather than fatal, both when mapped objects are
 * written and when older documents that hold them are read, and that documents too large or nested
 * too deep are refused. Most tests send a value through a file or a string and compare what is
 * read back; one calls the filter on bare bytes. Writing to a file reports the loss as a debug
 * message, reading reports it as a warning. The tests share one temporary directory, so those that
 * write files use different file names.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "XmlTestClasses.h"

#include "core/xml/XmlCharacterFilter.h"
#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlMappingContext.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A text and a map that reach both kinds of written values: attribute values and map keys.
class TextHolder : public XmlMapping
{
public:
    QString xmlTagName() const override { return QStringLiteral("holder"); }
    // Runs for writing and for reading alike, so the names given here are what ties a stored value
    // to its member.
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("text"), text);
        xmlMap(context, QStringLiteral("map"), map);
    }

    QString text;
    QMap<QString, QString> map;
};

// Eight forbidden characters stand between a, b, c and d: U+0001, U+000B, U+000C, U+001F, U+D800,
// U+DC00, U+FFFE and U+FFFF. The c keeps the two surrogate halves apart; side by side they would
// form a valid pair and have to stay. The counts 10 and 8 expected by the tests depend on this
// number.
QString withForbidden()
{
    return QStringLiteral("a\x01") + QChar(0x0b) + QChar(0x0c) + QStringLiteral("b\x1f")
           + QChar(0xd800) + QStringLiteral("c") + QChar(0xdc00) + QChar(0xfffe) + QChar(0xffff)
           + QStringLiteral("d");
}

// The characters that stay: TAB, LF, CR, a surrogate pair, letters beyond ASCII, U+FFFD.
QString allowed()
{
    return QStringLiteral("\t\n\r") + QString::fromUcs4(U"\U0001F600") + QChar(0xe9) + QChar(0xfffd)
           + QStringLiteral("&<>\"'");
}

// Names no count, so it fits documents that lose one character as well as those that lose several.
const QRegularExpression leftOutWarning(QStringLiteral("characters that XML cannot hold"));

} // namespace

class tst_XmlCharacterFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writingLeavesForbiddenOut();
    void stringFormReadsBack();
    void olderDocuments_data();
    void olderDocuments();
    void leftOutWhereverItStands_data();
    void leftOutWhereverItStands();
    void brokenDocumentStillFails();
    void oversizedFileRefused();
    void deepNestingRefused();

private:
    QTemporaryDir m_dir;
};

void tst_XmlCharacterFilter::init()
{
    // A failed check in init() makes Qt Test skip the test function, so no test runs without a
    // directory.
    QVERIFY(m_dir.isValid());
}

void tst_XmlCharacterFilter::writingLeavesForbiddenOut()
{
    TextHolder holder;
    holder.text = withForbidden() + allowed();
    // One more forbidden character in the key and one in the value: with the eight in the text
    // that makes the 10 in the message.
    holder.map.insert(QStringLiteral("k") + QChar(0x0b), QStringLiteral("v") + QChar(0xffff));
    const QString path = m_dir.filePath(QStringLiteral("holder.xml"));
    // Has to be set before the save. A message that is announced but never logged fails the test,
    // so this checks the count too.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^XmlMapping: 10 characters that XML "
                                                           "cannot hold were left out of .*"
                                                           "holder.xml$")));
    QVERIFY(holder.saveToFile(path));

    TextHolder read;
    QString error;
    QVERIFY2(read.loadFromFile(path, QString(), &error), qPrintable(error));
    // XML parsers turn a raw TAB, LF or CR in an attribute value into a space, so this holds only
    // if the three are written in a form that survives reading.
    QCOMPARE(read.text, QStringLiteral("abcd") + allowed());
    QCOMPARE(read.map, (QMap<QString, QString>{{QStringLiteral("k"), QStringLiteral("v")}}));
}

void tst_XmlCharacterFilter::stringFormReadsBack()
{
    // Copies and undo steps go through the string form: it must read back too.
    SampleLabel label;
    label.text = withForbidden();
    SampleLabel copy;
    copy.copyFrom(label);
    QCOMPARE(copy.text, QStringLiteral("abcd"));
    XmlMappingContext context;
    QString out;
    context.openString(&out, false);
    // The label itself still holds the forbidden characters after copyFrom(), as only the written
    // form is filtered. Writing it again therefore counts all eight.
    label.serialize(&context, QStringLiteral("label"));
    QCOMPARE(context.removedCharacters(), 8);
}

void tst_XmlCharacterFilter::olderDocuments_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    QTest::newRow("raw vertical tab") << QByteArray("a\x0b"
                                                    "b")
                                      << "ab";
    // The explicit length of 4 keeps the bytes after the NUL, where a C string would end.
    QTest::newRow("raw NUL and escape") << QByteArray("a\0b\x1b", 4) << "ab";
    QTest::newRow("decimal reference") << QByteArray("a&#11;b") << "ab";
    QTest::newRow("hexadecimal references") << QByteArray("&#x0B;a&#xfffe;&#xB;") << "a";
    // The last number does not fit in 32 bits; it must not wrap round to some allowed character.
    QTest::newRow("NUL and too large") << QByteArray("&#0;a&#x110000;&#99999999999999;b") << "ab";
    // 56320 is 0xDC00. Two references to surrogate halves do not add up to a pair, even side by
    // side.
    QTest::newRow("surrogate reference") << QByteArray("a&#xD800;&#56320;b") << "ab";
    QTest::newRow("raw U+FFFF and U+FFFE") << QByteArray("a\xef\xbf\xbf\xef\xbf\xbe"
                                                         "b")
                                           << "ab";
    QTest::newRow("raw surrogate half") << QByteArray("a\xed\xa0\x80"
                                                      "b")
                                        << "ab";
    // &#11; goes, while &amp;#11; is an escaped ampersand followed by plain text and must come
    // back as the five characters &#11;. The one removal also yields the warning that
    // olderDocuments() expects for every row.
    QTest::newRow("allowed references stay")
        << QByteArray("&#11;&#9;&#x1F600;&#xe9;&amp;#11;")
        << QStringLiteral("\t") + QString::fromUcs4(U"\U0001F600") + QChar(0xe9)
               + QStringLiteral("&#11;");
}

void tst_XmlCharacterFilter::olderDocuments()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    const QByteArray document
        = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<label>\n  <text val=\"" + value
          + "\"/>\n</label>\n";
    const QString path = m_dir.filePath(QStringLiteral("older.xml"));
    QVERIFY(TestFiles::writeFile(path, document));
    SampleLabel label;
    QString error;
    QTest::ignoreMessage(QtWarningMsg, leftOutWarning);
    QVERIFY2(label.loadFromFile(path, QStringLiteral("label"), &error), qPrintable(error));
    QCOMPARE(label.text, expected);
}

void tst_XmlCharacterFilter::leftOutWhereverItStands_data()
{
    QTest::addColumn<QByteArray>("piece");
    // What is left of the piece.
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("raw vertical tab") << QByteArray("\x0b") << QByteArray();
    // Built by count, since a literal holding just a NUL would give an empty array.
    QTest::newRow("raw NUL") << QByteArray(1, '\0') << QByteArray();
    QTest::newRow("reference to a control") << QByteArray("&#11;") << QByteArray();
    QTest::newRow("raw U+FFFE") << QByteArray("\xef\xbf\xbe") << QByteArray();
    QTest::newRow("raw surrogate half") << QByteArray("\xed\xb0\x80") << QByteArray();
    QTest::newRow("line end and tab") << QByteArray("\n\t") << QByteArray("\n\t");
    QTest::newRow("non-ASCII") << QByteArray("\xc3\xa9\xe2\x82\xac")
                               << QByteArray("\xc3\xa9\xe2\x82\xac");
    // The filter works on the undecoded document, so allowed references stay as written for the
    // parser to resolve.
    QTest::newRow("allowed reference") << QByteArray("&#65;&amp;") << QByteArray("&#65;&amp;");
}

void tst_XmlCharacterFilter::leftOutWhereverItStands()
{
    // Before, across and after every boundary of the words that plain text is read by.
    QFETCH(QByteArray, piece);
    QFETCH(QByteArray, kept);
    // The count is in characters, not bytes: &#11; has five bytes and raw U+FFFE three, yet each
    // counts as one.
    const qsizetype removedPerPiece = kept.isEmpty() ? 1 : 0;
    // Head and tail add up to 24 bytes, so the piece moves from the very start of the document (0)
    // to its very end (24).
    for (int before = 0; before <= 24; ++before) {
        const QByteArray head(before, 'a');
        const QByteArray tail(24 - before, 'b');
        qsizetype removed = 0;
        QCOMPARE(XmlCharacterFilter::allowedDocument(head + piece + tail, &removed),
                 head + kept + tail);
        QCOMPARE(removed, removedPerPiece);
        removed = 0;
        // The second piece ends the document at every step, and the text between the two shrinks
        // from 24 bytes to none, where they touch.
        QCOMPARE(XmlCharacterFilter::allowedDocument(head + piece + tail + piece, &removed),
                 head + kept + tail + kept);
        QCOMPARE(removed, 2 * removedPerPiece);
    }
}

void tst_XmlCharacterFilter::brokenDocumentStillFails()
{
    const QString path = m_dir.filePath(QStringLiteral("broken.xml"));
    // The label element is never closed. Dropping the reference must not hide that error.
    QVERIFY(TestFiles::writeFile(path, "<label><text val=\"a&#11;\"/>"));
    SampleLabel label;
    QString error;
    QVERIFY(!label.loadFromFile(path, QStringLiteral("label"), &error));
    QVERIFY2(error.startsWith(QStringLiteral("error parsing:")), qPrintable(error));
}

void tst_XmlCharacterFilter::oversizedFileRefused()
{
    const QString path = m_dir.filePath(QStringLiteral("huge.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("<label>") == 7);
    // Grows the file to 104857600 bytes without writing them; the message must state that size.
    QVERIFY(file.resize(100 * 1024 * 1024));
    file.close();
    SampleLabel label;
    QString error;
    QVERIFY(!label.loadFromFile(path, QStringLiteral("label"), &error));
    QVERIFY2(error.contains(QStringLiteral("document too large: 104857600 bytes")),
             qPrintable(error));
    // Texts (the clipboard, undo steps) meet the same limit.
    XmlDocument document;
    XmlDocumentParser::Failure failure;
    // One byte over the limit, with the parser called directly and no file involved.
    QVERIFY(!XmlDocumentParser::parse(QByteArray(XmlDocumentParser::maximumSize + 1, ' '), document,
                                      QString(), &failure));
    QVERIFY2(failure.message.startsWith(QStringLiteral("document too large")),
             qPrintable(failure.message));
}

void tst_XmlCharacterFilter::deepNestingRefused()
{
    QByteArray document = "<label>";
    // The depth must be caught as a reported error, not by running out of stack.
    for (int i = 0; i < 10000; ++i)
        document += "<a x=\"1\">";
    for (int i = 0; i < 10000; ++i)
        document += "</a>";
    document += "<text val=\"deep\"/></label>";
    const QString path = m_dir.filePath(QStringLiteral("deep.xml"));
    QVERIFY(TestFiles::writeFile(path, document));
    SampleLabel label;
    QString error;
    QVERIFY(!label.loadFromFile(path, QStringLiteral("label"), &error));
    QVERIFY2(error.contains(QStringLiteral("elements nested more than 512 levels deep")),
             qPrintable(error));

    // At the limit, with empty elements and a comment among them, the document still reads.
    QByteArray limit = "<label><!-- <b> -->";
    // Starts at 1 because label is the first level. With a limit of 512 this opens 511 elements,
    // and the innermost empty e stands one level below them, so empty elements must not count
    // towards the limit. Nor may the b inside the comment.
    for (int i = 1; i < XmlDocumentParser::maximumDepth; ++i)
        limit += "<a><e/>";
    for (int i = 1; i < XmlDocumentParser::maximumDepth; ++i)
        limit += "</a>";
    limit += "<text val=\"deep\"/></label>";
    QVERIFY(TestFiles::writeFile(path, limit));
    QVERIFY2(label.loadFromFile(path, QStringLiteral("label"), &error), qPrintable(error));
    QCOMPARE(label.text, QStringLiteral("deep"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_XmlCharacterFilter)
#include "tst_XmlCharacterFilter.moc"
