#include "TestMain.h"
#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlQuickReader.h"
#include "core/xml/XmlTree.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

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
    void storedFilesReadTheSame();
    void emptyValuesAsTheStreamReaderGivesThem();
};

namespace {

struct Reading
{
    bool read = false;
    QString tree;
    QString message;
    int line = 0;
    int column = 0;
};

// The document as XmlDocumentParser reads stored files, with the quick reader offered it or
// not: the tree written back whole (names, attributes in order, every text node), or the fault.
Reading reading(const QByteArray &xml, bool quick)
{
    XmlQuickReader::setEnabled(quick);
    XmlDocument document;
    XmlDocumentParser::Failure failure;
    Reading result;
    result.read = XmlDocumentParser::parse(xml, document, QStringLiteral("test"), &failure);
    result.tree = document.documentElement().toString(1);
    result.message = failure.message;
    result.line = failure.line;
    result.column = failure.column;
    XmlQuickReader::setEnabled(true);
    return result;
}

void compareReadings(const QByteArray &xml)
{
    const Reading general = reading(xml, false);
    const Reading quick = reading(xml, true);
    QCOMPARE(quick.read, general.read);
    QCOMPARE(quick.tree, general.tree);
    QCOMPARE(quick.message, general.message);
    QCOMPARE(quick.line, general.line);
    QCOMPARE(quick.column, general.column);
}

bool takenByQuickReader(const QByteArray &xml)
{
    XmlTree tree;
    return XmlQuickReader::read(xml, tree);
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
    QTest::newRow("space before the end of tags") << QByteArray("<a v = \"1\" ><b/></a >") << true;
    QTest::newRow("names with dots, dashes, digits")
        << QByteArray("<a.b-c_1 d.e-f_2=\"1\"/>") << true;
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
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<a/>") << false;
    QTest::newRow("latin-1 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                      "<a v=\"\xe9\"/>")
        << false;
    QTest::newRow("carriage return in text") << QByteArray("<a>x\r\ny</a>") << false;
    // Faults: the stream reader's message, line and column.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("mismatched tags") << QByteArray("<a><b></a>") << false;
    QTest::newRow("unclosed") << QByteArray("<a><b/>") << false;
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
}

void tst_XmlQuickReader::readsLikeTheStreamReader()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, taken);
    QCOMPARE(takenByQuickReader(xml), taken);
    compareReadings(xml);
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

VELLORIA_TEST_MAIN(tst_XmlQuickReader)
#include "tst_XmlQuickReader.moc"
