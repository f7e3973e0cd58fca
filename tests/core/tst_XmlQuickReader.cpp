#include "TestMain.h"
#include "XmlReadings.h"
#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlQuickReader.h"
#include "core/xml/XmlTree.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <ctime>
#include <limits>
#include <thread>

// The quick reader of stored documents against Qt's stream reader: every document it takes
// gives the same tree, the documents the program writes are all taken, and whatever it cannot
// read exactly is left to the stream reader, whose tree and message the document then gets.
class tst_XmlQuickReader : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readsLikeTheStreamReader_data();
    void readsLikeTheStreamReader();
    void storedFormReadsAsRewritten_data();
    void storedFormReadsAsRewritten();
    void rawBlanksInValuesKeptAsWritten_data();
    void rawBlanksInValuesKeptAsWritten();
    void storedFilesReadTheSame();
    void emptyValuesAsTheStreamReaderGivesThem();
    void textsAlikeButForOneCharacterToldApart_data();
    void textsAlikeButForOneCharacterToldApart();
    void depthCountedWhateverTheDocumentTypeHolds_data();
    void depthCountedWhateverTheDocumentTypeHolds();
    void deepTreeWrittenBack_data();
    void deepTreeWrittenBack();
    void manyAttributesReadInLinearTime();
    void textsOfEarlierDocumentsServeLaterOnes();
    void documentsOutliveTheThreadThatReadThem();
};

namespace {

using XmlReadings::Reading;

// The document as XmlDocumentParser reads stored files, with the quick reader offered it or not.
Reading reading(const QByteArray &xml, bool quick)
{
    return XmlReadings::reading(xml, XmlReadings::Way::AsStored, quick);
}

// Read as stored and as just written: the same with the quick reader as without.
void compareReadings(const QByteArray &xml)
{
    for (const XmlReadings::Way way : {XmlReadings::Way::AsStored, XmlReadings::Way::AsWritten}) {
        const Reading general = XmlReadings::reading(xml, way, false);
        const Reading quick = XmlReadings::reading(xml, way, true);
        QCOMPARE(quick.read, general.read);
        QCOMPARE(quick.tree, general.tree);
        QCOMPARE(quick.message, general.message);
        QCOMPARE(quick.line, general.line);
        QCOMPARE(quick.column, general.column);
    }
}

bool takenByQuickReader(const QByteArray &xml)
{
    XmlTree tree;
    return XmlQuickReader::read(xml, tree);
}

bool takenAsStored(const QByteArray &xml)
{
    XmlTree tree;
    return XmlQuickReader::readStored(xml, tree, XmlDocumentParser::maximumDepth);
}

QByteArray nested(int depth, const QByteArray &prologue = QByteArray())
{
    QByteArray xml = prologue;
    for (int i = 0; i < depth; ++i)
        xml += "<e v=\"" + QByteArray::number(i) + "\">";
    xml += "x";
    for (int i = 0; i < depth; ++i)
        xml += "</e>";
    return xml;
}

// Many names and values, some alike but for their middle, so that they share the start and end
// a lookup of kept strings looks at first, and more of them than it first makes room for.
QByteArray manyNames()
{
    QByteArray xml("<root>\n");
    for (int i = 0; i < 3000; ++i) {
        const QByteArray number = QByteArray::number(i % 1000);
        const QByteArray name = "abcdefgh" + number + "ijklmnopq";
        xml += "  <" + name + " " + name.left(4 + i % 20) + "=\"" + QByteArray(i % 30, 'v') + number
               + "\" k" + QByteArray::number(i % 7) + "=\"" + name + name + "\"/>\n";
    }
    return xml + "</root>\n";
}

// Text and tags after line ends and spaces of every length around a word of eight bytes, and
// after tabs among the spaces: what is skipped as indentation and where text begins.
QByteArray indentedEveryWay()
{
    QByteArray xml("<root>");
    for (int spaces = 0; spaces <= 20; ++spaces) {
        const QByteArray indentation = "\n" + QByteArray(spaces, ' ');
        xml += indentation + "<a>" + indentation + "text " + QByteArray::number(spaces) + "</a>";
        xml += indentation + "\t" + indentation + "<b v=\"" + indentation + "\"/>";
        xml += indentation + "<c>" + QByteArray(spaces, ' ') + "x" + indentation + "</c>";
    }
    return xml + "\n</root>\n";
}

// Values holding, at every place of values of lengths around a word of eight bytes, a byte the
// reader must stop at: a reference, a raw blank, the other quote, a character outside ASCII.
QByteArray specialsEverywhereInValues()
{
    const QByteArray specials[]
        = {"&amp;", "&#x1F600;", "\t", "\n", "'", "\xc3\xa9", "\xe2\x82\xac"};
    QByteArray xml("<root>\n");
    for (int length = 0; length <= 17; ++length) {
        for (int place = 0; place <= length; ++place) {
            xml += "  <e";
            int attribute = 0;
            for (const QByteArray &special : specials) {
                const QByteArray value
                    = QByteArray(place, 'x') + special + QByteArray(length - place, 'y');
                xml += " v" + QByteArray::number(attribute++) + "=\"" + value + "\"";
            }
            xml += " w='" + QByteArray(place, 'x') + "\"" + QByteArray(length - place, 'y')
                   + "'/>\n";
        }
    }
    return xml + "</root>\n";
}

// Names of lengths around two words of eight bytes, of every kind of byte a name holds, each
// ended by every byte that may follow a name.
QByteArray namesOfEveryLength()
{
    const QByteArray bytes("aZ_09-.zA9yY_");
    QByteArray xml("<root>\n");
    for (int length = 1; length <= 20; ++length) {
        QByteArray name("n");
        for (int i = 1; i < length; ++i)
            name += bytes.at((i + length) % bytes.size());
        xml += "<" + name + "/>\n";
        xml += "<" + name + " " + name + "=\"1\" " + name + "x\t=\n'2'/>\n";
        xml += "<" + name + "\n>text</" + name + " >\n";
        xml += "<" + name + "\t></" + name + ">\n";
        xml += "<" + name + ">x</" + name + ">\n";
    }
    return xml + "</root>\n";
}

// One element with count attributes, the last named as the first when repeated.
QByteArray attributes(int count, bool repeated = false)
{
    QByteArray xml("<a");
    for (int i = 0; i < count; ++i)
        xml += " n" + QByteArray::number(repeated && i == count - 1 ? 0 : i) + "=\"v\"";
    return xml + "/>";
}

// A document whose one element name holds, at place, a byte that a name may not.
QByteArray nameWithByteAt(int place, const QByteArray &byte)
{
    const QByteArray name = "n" + QByteArray(place - 1, 'a') + byte + "bcdefghijklmnop";
    return "<root><" + name + " v=\"1\"/></root>";
}

} // namespace

void tst_XmlQuickReader::cleanup()
{
    XmlQuickReader::setEnabled(true);
}

void tst_XmlQuickReader::readsLikeTheStreamReader_data()
{
    QTest::addColumn<QByteArray>("xml");
    // Whether the quick reader takes the document itself.
    QTest::addColumn<bool>("taken");
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
    QTest::newRow("as written") << declaration
                                       + "<page>\n  <title val=\"A &amp; &quot;B&quot; &lt;i&gt; "
                                         "&apos;c&apos;\"/>\n  <pos x=\"1\" y=\"-2\"/>\n  <list>\n"
                                         "    <OBJECT type=\"T\">\n      <z val=\"\"/>\n"
                                         "    </OBJECT>\n  </list>\n</page>\n"
                                << true;
    QTest::newRow("no declaration") << QByteArray("  <a b='1' c=\"x'y\"/>  ") << true;
    QTest::newRow("declaration variants")
        << QByteArray("<?xml version='1.0' encoding='utf-8' standalone='yes'?><a/>") << true;
    QTest::newRow("character references")
        << QByteArray("<a v=\"&#10;&#9;&#13;&#x41;&#X41;\"/>") << false;
    QTest::newRow("valid character references")
        << QByteArray("<a v=\"x&#10;&#9;&#13;&#x41;&#65;&#x1F600;y\"/>") << true;
    QTest::newRow("non-ASCII values and text")
        << QByteArray("<a v=\"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\">caf\xc3\xa9</a>")
        << true;
    QTest::newRow("long text") << "<a>" + QByteArray(200000, 'x') + "</a>" << true;
    QTest::newRow("long value") << "<a v=\"" + QByteArray(200000, 'y') + "\"/>" << true;
    QTest::newRow("text and elements mixed") << QByteArray("<a>x<b>y</b>z<c/>w</a>") << true;
    QTest::newRow("greater-than in text and value")
        << QByteArray("<a v=\"1 > 0\">2 > 1</a>") << true;
    QTest::newRow("blank text") << QByteArray("<a> <b/>\n\t</a>") << true;
    // Text after a line end and indentation of every length around a word's eight bytes, the
    // document ending there or going on.
    for (const int spaces : {0, 1, 7, 8, 9, 16}) {
        const QByteArray indentation = "\n" + QByteArray(spaces, ' ');
        QTest::addRow("text after %d spaces", spaces)
            << "<a>" + indentation + "x<b/>" + indentation + "\n\t y" + indentation + "</a>"
            << true;
        QTest::addRow("indentation of %d spaces ending the document", spaces)
            << "<a><b/>" + indentation << false;
    }
    QTest::newRow("space before the end of tags") << QByteArray("<a v = \"1\" ><b/></a >") << true;
    QTest::newRow("names with dots, dashes, digits")
        << QByteArray("<a.b-c_1 d.e-f_2=\"1\"/>") << true;
    // Names read a word at a time, ending or going on within a word or at its end.
    QTest::newRow("long names with dots and dashes")
        << QByteArray("<abcdefg.hijklmn-opq abcdefg-=\"1\" abcdefgh.=\"2\" a-b.c-d.e-f.g-h=\"3\">"
                      "<abcdefghijklmnop></abcdefghijklmnop></abcdefg.hijklmn-opq>")
        << true;
    // Left to the stream reader.
    QTest::newRow("entity in text") << QByteArray("<a>x &amp; y</a>") << false;
    QTest::newRow("bracket in text") << QByteArray("<a>[x] ]]</a>") << false;
    QTest::newRow("cdata") << QByteArray("<a><![CDATA[<i> ]]></a>") << false;
    QTest::newRow("comment") << QByteArray("<a><!-- c --><b/></a>") << false;
    QTest::newRow("blanks around sections and comments") << QByteArray(
        "<a>\n  <![CDATA[ x ]]>\n  <!-- c -->\n  <b> <![CDATA[]]> </b>\n  y <!---->\n</a>")
                                                         << false;
    QTest::newRow("processing instruction") << QByteArray("<a><?pi x?><b/></a>") << false;
    QTest::newRow("doctype and entity")
        << QByteArray("<!DOCTYPE a [<!ENTITY e \"EE\">]><a v=\"&e;\"/>") << false;
    QTest::newRow("prefixed names") << QByteArray("<a xmlns:p=\"u\" p:q=\"1\"><p:b/></a>") << false;
    QTest::newRow("non-ASCII name") << QByteArray("<caf\xc3\xa9/>") << false;
    QTest::newRow("long prefixed name") << QByteArray("<a><abcdefghij:klm/></a>") << false;
    QTest::newRow("long non-ASCII name") << QByteArray("<a><abcdefghij\xc3\xa9/></a>") << false;
    QTest::newRow("long attribute name prefixed") << QByteArray("<a abcdefghij:k=\"1\"/>") << false;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<a/>") << false;
    QTest::newRow("latin-1 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                      "<a v=\"\xe9\"/>")
        << false;
    QTest::newRow("carriage return in text") << QByteArray("<a>x\r\ny</a>") << false;
    // Characters XML cannot hold, which the stream reader refuses.
    QTest::newRow("raw control in a value") << QByteArray("<a v=\"x\x1fy\"/>") << false;
    QTest::newRow("raw control in text") << QByteArray("<a>x\x01y</a>") << false;
    QTest::newRow("U+FFFF in text") << QByteArray("<a>x\xef\xbf\xbfy</a>") << false;
    // Faults: the stream reader's message, line and column.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("mismatched tags") << QByteArray("<a><b></a>") << false;
    QTest::newRow("unclosed") << QByteArray("<a><b/>") << false;
    QTest::newRow("end tag longer than the element's name")
        << QByteArray("<ab><a></ab></a></ab>") << false;
    QTest::newRow("end tag shorter than the element's name") << QByteArray("<abc></ab>") << false;
    QTest::newRow("end tag of a prefixed name") << QByteArray("<a></a:b>") << false;
    QTest::newRow("end tag cut short") << QByteArray("<abc></ab") << false;
    QTest::newRow("end tag without its name") << QByteArray("<a></>") << false;
    QTest::newRow("two roots") << QByteArray("<a/><b/>") << false;
    QTest::newRow("text after the root") << QByteArray("<a/>x") << false;
    QTest::newRow("text before the root") << QByteArray("x<a/>") << false;
    QTest::newRow("repeated attribute") << QByteArray("<a v=\"1\" v=\"2\"/>") << false;
    QTest::newRow("attributes not apart") << QByteArray("<a v=\"1\"w=\"2\"/>") << false;
    QTest::newRow("less-than in a value") << QByteArray("<a v=\"<\"/>") << false;
    QTest::newRow("unknown entity") << QByteArray("<a v=\"&nbsp;\"/>") << false;
    QTest::newRow("bare ampersand") << QByteArray("<a v=\"a & b\"/>") << false;
    QTest::newRow("reference to a control") << QByteArray("<a v=\"&#1;\"/>") << false;
    QTest::newRow("unquoted value") << QByteArray("<a v=1/>") << false;
    QTest::newRow("unterminated value") << QByteArray("<a v=\"1/>") << false;
    QTest::newRow("slash apart from the end") << QByteArray("<a/ >") << false;
    QTest::newRow("space after the opening") << QByteArray("< a/>") << false;
    QTest::newRow("declaration late") << QByteArray(" <?xml version=\"1.0\"?><a/>") << false;
    QTest::newRow("version 1.1") << QByteArray("<?xml version=\"1.1\"?><a/>") << false;
    QTest::newRow("bad UTF-8 in a value") << QByteArray("<a v=\"\xc3\x28\"/>") << false;
    QTest::newRow("overlong UTF-8 in text") << QByteArray("<a>\xc0\xaf</a>") << false;
    QTest::newRow("names of every length") << namesOfEveryLength() << true;
    // A U+FEFF inside a document is a character like any other, wherever it stands.
    QTest::newRow("U+FEFF starting a value") << QByteArray("<a v=\"\xef\xbb\xbfx\"/>") << true;
    QTest::newRow("U+FEFF as a whole value")
        << QByteArray("<a v=\"\xef\xbb\xbf\" w=\"\xef\xbb\xbf\xef\xbb\xbf\"/>") << true;
    QTest::newRow("U+FEFF starting a text")
        << QByteArray("<a>\xef\xbb\xbfy<b/>\xef\xbb\xbf</a>") << true;
    QTest::newRow("U+FEFF after references") << QByteArray(
        "<a v=\"&#65;\xef\xbb\xbfz\" w=\"&amp;\xef\xbb\xbf\xef\xbb\xbf&lt;\xef\xbb\xbf\"/>")
                                             << true;
    QTest::newRow("encoding not apart from the version")
        << QByteArray("<?xml version=\"1.0\"encoding=\"UTF-8\"?><a/>") << false;
    QTest::newRow("standalone not apart from the encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"standalone=\"yes\"?><a/>") << false;
    QTest::newRow("standalone not apart from the version")
        << QByteArray("<?xml version='1.0'standalone='no'?><a/>") << false;
    QTest::newRow("repeated later attribute")
        << QByteArray("<a v=\"1\" w=\"2\" w=\"3\"/>") << false;
    QTest::newRow("first attribute repeated later")
        << QByteArray("<a v=\"1\" w=\"2\" v=\"3\"/>") << false;
    // Around the count from which a tag's names are told apart by a hash.
    for (const int count : {2, 15, 16, 17}) {
        QTest::addRow("%d attributes", count) << attributes(count) << true;
        QTest::addRow("%d attributes, the last repeating the first", count)
            << attributes(count, true) << false;
    }
    QTest::newRow("many attributes") << attributes(2000) << true;
    QTest::newRow("many attributes, the last repeating the first")
        << attributes(2000, true) << false;
    // Qualified names and names outside ASCII are the general reader's, wherever the byte is.
    for (int place = 1; place <= 17; ++place) {
        QTest::addRow("colon at %d of a name", place) << nameWithByteAt(place, ":") << false;
        QTest::addRow("non-ASCII at %d of a name", place)
            << nameWithByteAt(place, "\xc3\xa9") << false;
    }
}

void tst_XmlQuickReader::readsLikeTheStreamReader()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, taken);
    QCOMPARE(takenByQuickReader(xml), taken);
    compareReadings(xml);
}

void tst_XmlQuickReader::storedFormReadsAsRewritten_data()
{
    QTest::addColumn<QByteArray>("xml");
    // Whether the quick reader takes the document as stored, before any rewriting.
    QTest::addColumn<bool>("taken");
    QTest::newRow("raw blanks in double-quoted values")
        << QByteArray("<a v=\"x\ty\nz\r\nw\rq\" w=\"\n\"/>") << true;
    QTest::newRow("raw blanks and quotes in single-quoted values")
        << QByteArray("<a v='\t\"a > b\"\n' w=\"it's\t>\"><b c='\r'/></a>") << true;
    QTest::newRow("raw blanks beside references")
        << QByteArray("<a v=\"&lt;\n&#65;\t&amp;\r&#x1F600;\"/>") << true;
    QTest::newRow("non-ASCII beside raw blanks") << QByteArray(
        "<a v=\"\xc3\xa9\n\xe2\x82\xac\t\xf0\x9f\x98\x80\">caf\xc3\xa9 \xe2\x82\xac</a>")
                                                 << true;
    // ASCII is widened without decoding: a character outside it anywhere must still be decoded.
    QTest::newRow("non-ASCII alone at either end of texts and values")
        << QByteArray("<a v=\"\xc3\xa9\" w=\"\xc3\xa9xxxxxxxxxxx\" x=\"xxxxxxxxxxx\xe2\x82\xac\" "
                      "y=\"e\"><b>\xf0\x9f\x98\x80</b><c>\xc3\xa9 then ASCII for a while</c>"
                      "<d>ASCII for a while, then \xe2\x82\xac</d><e>e</e></a>")
        << true;
    QTest::newRow("empty and blank values") << QByteArray("<a v=\"\" w=' ' x=\"\t\"/>") << true;
    QTest::newRow("non-ASCII beside references")
        << QByteArray("<a v=\"\xc3\xa9&amp;\xe2\x82\xac&#233;x&lt;\xf0\x9f\x98\x80\" "
                      "w=\"&lt;\xc3\xa9&gt;\"/>")
        << true;
    QTest::newRow("references alone, at both ends, side by side")
        << QByteArray("<a v=\"&amp;\" w=\"&lt;x&gt;\" x=\"&lt;&lt;&#65;&#x1F600;&apos;\" "
                      "y='&quot;&#10;'/>")
        << true;
    QTest::newRow("indentation of every length") << indentedEveryWay() << true;
    QTest::newRow("references, blanks, quotes and non-ASCII at every place in a value")
        << specialsEverywhereInValues() << true;
    QTest::newRow("many names alike") << manyNames() << true;
    QTest::newRow("nested as deep as read") << nested(XmlDocumentParser::maximumDepth) << true;
    // Rewriting changes these: left to the general reading, tree, warning and fault included.
    QTest::newRow("nested too deep") << nested(XmlDocumentParser::maximumDepth + 1) << false;
    QTest::newRow("raw control in a value") << QByteArray("<a v=\"x\x01y\"/>") << false;
    QTest::newRow("raw control in text") << QByteArray("<a>x\x0by</a>") << false;
    QTest::newRow("NUL in a name") << QByteArray("<a\0b/>") << false;
    QTest::newRow("NUL between attributes") << QByteArray("<a v=\"1\"\0 w=\"2\"/>") << false;
    QTest::newRow("U+FFFE in text") << QByteArray("<a>x\xef\xbf\xbey</a>") << false;
    QTest::newRow("U+FFFF in a value") << QByteArray("<a v=\"\xef\xbf\xbf\"/>") << false;
    QTest::newRow("surrogate half in a value") << QByteArray("<a v=\"\xed\xa0\x80\"/>") << false;
    QTest::newRow("references to forbidden characters")
        << QByteArray("<a v=\"a&#11;b&#xFFFE;c&#0;d\" w=\"&#x110000;\"/>") << false;
    QTest::newRow("long reference to a forbidden character")
        << QByteArray("<a v=\"a&#0000000000011;b\"/>") << false;
    QTest::newRow("raw blanks in a value after a comment")
        << QByteArray("<a><!-- c\n --><b v=\"1\n2\"/></a>") << false;
    QTest::newRow("raw blanks in a value beside CDATA")
        << QByteArray("<a v=\"\t\"><![CDATA[ <b v=\"\n\"> ]]></a>") << false;
    QTest::newRow("raw blanks in a value after an instruction")
        << QByteArray("<?xml version=\"1.0\"?><?pi v=\"\n\"?><a v=\"\n\"/>") << false;
    QTest::newRow("entity in text beside raw blanks in a value")
        << QByteArray("<a v=\"\n\">x &amp; &#233; y</a>") << false;
    QTest::newRow("unterminated document") << QByteArray("<a v=\"\n\"><b>text") << false;
    QTest::newRow("unterminated value") << QByteArray("<a v=\"\n/>") << false;
    QTest::newRow("unterminated tag") << QByteArray("<a><b v=\"1\"") << false;
    QTest::newRow("unterminated reference") << QByteArray("<a v=\"&amp\"/>") << false;
}

void tst_XmlQuickReader::storedFormReadsAsRewritten()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, taken);
    QCOMPARE(takenAsStored(xml), taken);
    compareReadings(xml);
}

void tst_XmlQuickReader::rawBlanksInValuesKeptAsWritten_data()
{
    QTest::addColumn<bool>("quick");
    QTest::newRow("quick reader") << true;
    QTest::newRow("stream reader") << false;
}

void tst_XmlQuickReader::rawBlanksInValuesKeptAsWritten()
{
    QFETCH(bool, quick);
    XmlQuickReader::setEnabled(quick);
    XmlDocument document;
    QVERIFY(XmlDocumentParser::parse("<a v=\"x\ty\nz\r\nw\" w='\n'>t</a>", document,
                                     QStringLiteral("test")));
    const XmlElement root = document.documentElement();
    QCOMPARE(root.attribute(QStringLiteral("v")), QStringLiteral("x\ty\nz\r\nw"));
    QCOMPARE(root.attribute(QStringLiteral("w")), QStringLiteral("\n"));
    QCOMPARE(root.text(), QStringLiteral("t"));
}

void tst_XmlQuickReader::storedFilesReadTheSame()
{
    // Every stored document of the fixtures: pages of every component family, sites, settings,
    // and the damaged ones of the fuzz fixtures.
    int files = 0;
    int taken = 0;
    QDirIterator it(QStringLiteral(VELLORIA_FIXTURES_DIR),
                    {QStringLiteral("*.wpml"), QStringLiteral("*.wtml"), QStringLiteral("*.xml")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        compareReadings(xml);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(file.fileName()));
        ++files;
        if (takenByQuickReader(xml))
            ++taken;
    }
    QVERIFY(files > 100);
    // What the program writes is read by the quick reader: most of the fixtures were.
    QVERIFY2(taken * 10 > files * 8, qPrintable(QStringLiteral("%1 of %2").arg(taken).arg(files)));
}

void tst_XmlQuickReader::emptyValuesAsTheStreamReaderGivesThem()
{
    // Readers of fields may tell a missing value (null) from an empty one.
    for (const bool quick : {false, true}) {
        XmlQuickReader::setEnabled(quick);
        XmlDocument document;
        QVERIFY(document.setContent("<a v=\"\" w=\"x\"/>"));
        const XmlElement root = document.documentElement();
        QVERIFY(!root.attribute(QStringLiteral("v")).isNull());
        QVERIFY(root.attribute(QStringLiteral("v")).isEmpty());
        QVERIFY(root.attribute(QStringLiteral("missing")).isNull());
    }
}

void tst_XmlQuickReader::textsAlikeButForOneCharacterToldApart_data()
{
    QTest::addColumn<bool>("quick");
    // The character every text is made of, and the one that stands in for it at one place.
    QTest::addColumn<QChar>("filler");
    QTest::addColumn<QChar>("other");
    QTest::newRow("quick reader, ASCII") << true << QChar(u'a') << QChar(u'b');
    QTest::newRow("quick reader, two bytes") << true << QChar(u'\u00e9') << QChar(u'\u00e8');
    QTest::newRow("quick reader, three bytes") << true << QChar(u'\u20ac') << QChar(u'\u20ad');
    QTest::newRow("stream reader, ASCII") << false << QChar(u'a') << QChar(u'b');
    QTest::newRow("stream reader, two bytes") << false << QChar(u'\u00e9') << QChar(u'\u00e8');
}

void tst_XmlQuickReader::textsAlikeButForOneCharacterToldApart()
{
    // Names and values of every length around those kept once per document, each differing from
    // the others of its length at one place only: whatever part of a text a lookup of kept texts
    // leaves out, two of them would read as one.
    QFETCH(bool, quick);
    QFETCH(QChar, filler);
    QFETCH(QChar, other);
    struct Expected
    {
        QString name;
        QString value;
    };
    std::vector<Expected> expected;
    QString xml = QStringLiteral("<root>");
    for (int length = 0; length <= 30; ++length) {
        for (int place = 0; place <= length; ++place) {
            QString text(length, filler);
            if (place < length)
                text[place] = other;
            // Names keep to ASCII, which the quick reader reads itself.
            QString name(length + 1, QLatin1Char('n'));
            if (place < length)
                name[place + 1] = QLatin1Char('m');
            xml += QStringLiteral("<%1 %1=\"%2\" v=\"%2\"/>").arg(name, text);
            expected.push_back({name, text});
        }
    }
    xml += QStringLiteral("</root>");
    XmlQuickReader::setEnabled(quick);
    XmlDocument document;
    QVERIFY(XmlDocumentParser::parse(xml.toUtf8(), document, QStringLiteral("test")));
    XmlElement element = document.documentElement().firstChildElement();
    for (const Expected &one : expected) {
        QVERIFY(!element.isNull());
        QCOMPARE(element.tagName(), one.name);
        QCOMPARE(element.attribute(one.name, QStringLiteral("missing")), one.value);
        QCOMPARE(element.attribute(QStringLiteral("v")), one.value);
        element = element.nextSiblingElement();
    }
    QVERIFY(element.isNull());
}

void tst_XmlQuickReader::depthCountedWhateverTheDocumentTypeHolds_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("read");
    const int deepest = XmlDocumentParser::maximumDepth;
    // What a document type may hold that looks like the start of a literal, the end of the
    // internal subset or the end of the declaration.
    const QList<std::pair<const char *, QByteArray>> documentTypes = {
        {"no document type", QByteArray()},
        {"apostrophe in a comment", "<!DOCTYPE e [<!-- it's -->]>"},
        {"quote, bracket and '>' in a comment", "<!DOCTYPE e [<!-- \" ] > -->]>"},
        {"apostrophe and bracket in an instruction", "<!DOCTYPE e [<?pi it's ] ?>]>"},
        {"bracket and '>' in an entity's value", "<!DOCTYPE e [<!ENTITY q \"it's ]>\">]>"},
        {"apostrophe in an attribute default", "<!DOCTYPE e [<!ATTLIST e v CDATA \"'\">]>"},
        {"bracket in a public identifier", "<!DOCTYPE e PUBLIC \"-//x\" 'y[z'>"},
    };
    for (const auto &[name, documentType] : documentTypes) {
        QTest::addRow("%s, as deep as read", name) << nested(deepest, documentType) << true;
        QTest::addRow("%s, one level deeper", name) << nested(deepest + 1, documentType) << false;
    }
    // An entity nests elements deeper than the document's text does, as deep as an empty
    // element may stand at most.
    const auto throughEntity = [](int levels) {
        return "<!DOCTYPE e [<!ENTITY deep \"" + QByteArray(levels * 3, ' ').replace("   ", "<b>")
               + QByteArray(levels * 4, ' ').replace("    ", "</b>") + "\">]><e>&deep;</e>";
    };
    QTest::newRow("through an entity, as deep as read") << throughEntity(deepest) << true;
    QTest::newRow("through an entity, one level deeper") << throughEntity(deepest + 1) << false;
}

void tst_XmlQuickReader::depthCountedWhateverTheDocumentTypeHolds()
{
    // Readers of stored objects call themselves for each level: a document deeper than the
    // limit must be refused, whatever the document type before it holds.
    QFETCH(QByteArray, xml);
    QFETCH(bool, read);
    for (const bool quick : {true, false}) {
        const Reading result = reading(xml, quick);
        QCOMPARE(result.read, read);
        if (!read)
            QCOMPARE(result.message, XmlDocumentParser::depthLimitText());
    }
    compareReadings(xml);
}

void tst_XmlQuickReader::deepTreeWrittenBack_data()
{
    QTest::addColumn<bool>("quick");
    QTest::newRow("quick reader") << true;
    QTest::newRow("stream reader") << false;
}

void tst_XmlQuickReader::deepTreeWrittenBack()
{
    // A document read without a depth limit, far deeper than a call per level could go, is
    // written back as it was read: here in the form it is written in, indented by nothing.
    QFETCH(bool, quick);
    const int depth = 200000;
    QByteArray xml;
    xml.reserve(depth * 9 + 16);
    for (int i = 0; i < depth; ++i)
        xml += "<e>\n";
    xml += "<e v=\"1\"/>\n<t>x</t>\n";
    for (int i = 0; i < depth; ++i)
        xml += "</e>\n";
    XmlQuickReader::setEnabled(quick);
    XmlDocument document;
    QVERIFY(document.setContent(xml));
    QCOMPARE(document.documentElement().toString(0), QString::fromLatin1(xml));
}

void tst_XmlQuickReader::manyAttributesReadInLinearTime()
{
    // Each attribute is told apart from those before it in constant time: 100,000 on one
    // element read in a fraction of a second, where a look through all those before each took
    // several seconds. Measured in the processor time of this thread, the shortest of a few
    // readings: a busy machine lengthens the time on the clock, not that.
    const QByteArray xml = attributes(100000);
    const auto processorTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        XmlDocument document;
        const qint64 start = processorTime();
        QVERIFY(XmlDocumentParser::parse(xml, document, QStringLiteral("test")));
        shortest = qMin(shortest, processorTime() - start);
        QCOMPARE(document.documentElement().attribute(QStringLiteral("n99999")),
                 QStringLiteral("v"));
    }
    QVERIFY2(shortest < 1000, qPrintable(QStringLiteral("%1 ms").arg(shortest)));
}

void tst_XmlQuickReader::textsOfEarlierDocumentsServeLaterOnes()
{
    // A document's names and short values are those of documents read before it on the thread,
    // as long as there is room for them: the same texts in other roles (a name, an empty value,
    // one outside ASCII), more texts than the room, then texts both earlier and new, each
    // document read as the stream reader reads it.
    const QByteArray first = "<root><val val=\"val\"/><e v=\"\" w=\"false\"/>"
                             "<false e=\"\xc3\xa9\" f=\"x\xc3\xa9\"/></root>";
    const QByteArray swapped = "<root><false false=\"val\"/><val v=\"false\" w=\"\"/>"
                               "<e e=\"\xc3\xa9\" x=\"e\"/></root>";
    QByteArray many("<root>");
    for (int i = 0; i < 5000; ++i)
        many += "<t" + QByteArray::number(i) + " v=\"t" + QByteArray::number(i) + "\"/>";
    many += "</root>";
    const QByteArray later = "<root><t5 v=\"new\"/><new v=\"t4999\" w=\"\xc3\xa9\"/>"
                             "<e val=\"\" n=\"newer\"/></root>";
    for (const QByteArray &xml : {first, swapped, many, first, swapped, later}) {
        QVERIFY(takenAsStored(xml));
        compareReadings(xml);
    }
}

void tst_XmlQuickReader::documentsOutliveTheThreadThatReadThem()
{
    // The names and short values a document shares with the others read on its thread stay
    // with the document once that thread has ended, and so do the elements handed out of it;
    // documents read on several threads at once keep each their own.
    const auto page = [](int number) {
        return "<page><title val=\"Page " + QByteArray::number(number)
               + "\"/><val val=\"val\"/><flag val=\"false\"/><name val=\"\xc3\xa9t\xc3\xa9\"/>"
                 "<text>Some text</text></page>";
    };
    constexpr int threads = 4;
    constexpr int perThread = 3;
    std::vector<XmlDocument> documents(threads * perThread);
    std::vector<XmlElement> titles(threads * perThread);
    std::vector<char> read(threads * perThread, 0);
    {
        std::vector<std::thread> readers;
        for (int thread = 0; thread < threads; ++thread) {
            readers.emplace_back([&, thread] {
                for (int i = 0; i < perThread; ++i) {
                    const int index = thread * perThread + i;
                    read[size_t(index)] = XmlDocumentParser::parse(
                        page(index), documents[size_t(index)], QStringLiteral("page"));
                    titles[size_t(index)]
                        = documents[size_t(index)].documentElement().firstChildElement(
                            QStringLiteral("title"));
                }
            });
        }
        for (std::thread &reader : readers)
            reader.join();
    }
    for (int index = 0; index < threads * perThread; ++index) {
        QVERIFY(read[size_t(index)]);
        documents[size_t(index)].clear();
        QCOMPARE(titles[size_t(index)].tagName(), QStringLiteral("title"));
        QCOMPARE(titles[size_t(index)].attribute(QStringLiteral("val")),
                 QStringLiteral("Page %1").arg(index));
        XmlDocument document;
        QVERIFY(XmlDocumentParser::parse(page(index), document, QStringLiteral("page")));
        QCOMPARE(document.documentElement().toString(0), reading(page(index), false).tree);
    }
    XmlDocument again;
    QVERIFY(XmlDocumentParser::parse(page(0), again, QStringLiteral("page")));
    const XmlElement root = again.documentElement();
    QCOMPARE(root.firstChildElement(QStringLiteral("name")).attribute(QStringLiteral("val")),
             QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    QCOMPARE(root.firstChildElement(QStringLiteral("text")).text(), QStringLiteral("Some text"));
}

VELLORIA_TEST_MAIN(tst_XmlQuickReader)
#include "tst_XmlQuickReader.moc"
