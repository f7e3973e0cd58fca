#include "TestMain.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlQuickReader.h"

#include <QDomDocument>
#include <QTest>

// The light element tree against the DOM it replaces for stored files: the same names,
// attributes, child elements and texts, and the same errors.
class tst_XmlElement : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeTheDom_data();
    void readsLikeTheDom();
    void errorsLikeTheDom_data();
    void errorsLikeTheDom();
    void elementsOutliveTheirDocument();
    void writtenBackReadsTheSame();
    void findsByNameLikeTheDom_data();
    void findsByNameLikeTheDom();
};

namespace {

// Every element in document order: its name, its attributes sorted, its text.
QStringList described(const QDomElement &element)
{
    QStringList lines;
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes.append(map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue());
    attributes.sort();
    lines.append(element.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(','))
                 + QLatin1String(" [") + element.text() + QLatin1Char(']'));
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        lines += described(child);
    return lines;
}

QStringList described(const XmlElement &element, const QStringList &attributeNames)
{
    QStringList lines;
    QStringList attributes;
    for (const QString &name : attributeNames) {
        if (element.hasAttribute(name))
            attributes.append(name + QLatin1Char('=') + element.attribute(name));
    }
    attributes.sort();
    lines.append(element.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(','))
                 + QLatin1String(" [") + element.text() + QLatin1Char(']'));
    for (XmlElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        lines += described(child, attributeNames);
    return lines;
}

const QStringList attributeNames{QStringLiteral("val"), QStringLiteral("type"),
                                 QStringLiteral("p:q"), QStringLiteral("xmlns:p"),
                                 QStringLiteral("x"),   QStringLiteral("y")};

} // namespace

void tst_XmlElement::readsLikeTheDom_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("values") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<page>\n  "
                                          "<title val=\"A &amp; &quot;B&quot;\"/>"
                                          "\n  <pos x=\"1\" y=\"2\"/>\n  <OBJECT type=\"T\">\n    "
                                          "<z val=\"3\"/>\n  </OBJECT>\n</page>");
    QTest::newRow("blank text dropped") << QByteArray("<a> <b/> </a>");
    QTest::newRow("mixed text in order") << QByteArray("<a>x<b>y</b>z<!--c-->&amp;&#9;</a>");
    QTest::newRow("cdata kept, even blank")
        << QByteArray("<a><![CDATA[ ]]><b><![CDATA[<i>]]></b></a>");
    QTest::newRow("internal entity") << QByteArray("<!DOCTYPE a [<!ENTITY e \"EE\">]><a>&e;</a>");
    QTest::newRow("prefixed names as written")
        << QByteArray("<a xmlns:p=\"u\" p:q=\"1\"><p:b val=\"2\"/></a>");
    QTest::newRow("processing instruction skipped") << QByteArray("<a><?pi x?><b val=\"é\"/></a>");
}

void tst_XmlElement::readsLikeTheDom()
{
    QFETCH(QByteArray, xml);
    QDomDocument dom;
    QVERIFY(dom.setContent(xml, false));
    XmlDocument document;
    QVERIFY(document.setContent(xml));
    QCOMPARE(described(document.documentElement(), attributeNames),
             described(dom.documentElement()));
}

void tst_XmlElement::errorsLikeTheDom_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("mismatched tags") << QByteArray("<a><b></a>");
    QTest::newRow("undeclared entity") << QByteArray("<a>&undefined;</a>");
    QTest::newRow("two roots") << QByteArray("<a/><b/>");
    QTest::newRow("unclosed") << QByteArray("<a><b/>");
}

void tst_XmlElement::errorsLikeTheDom()
{
    QFETCH(QByteArray, xml);
    QDomDocument dom;
    QString domMessage;
    int domLine = 0;
    int domColumn = 0;
    QVERIFY(!dom.setContent(xml, false, &domMessage, &domLine, &domColumn));
    XmlDocument document;
    QString message;
    int line = 0;
    int column = 0;
    QVERIFY(!document.setContent(xml, &message, &line, &column));
    QCOMPARE(message, domMessage);
    QCOMPARE(line, domLine);
    QCOMPARE(column, domColumn);
    QVERIFY(document.documentElement().isNull());
}

void tst_XmlElement::elementsOutliveTheirDocument()
{
    XmlElement kept;
    {
        XmlDocument document;
        QVERIFY(document.setContent("<a><b val=\"1\"><c/></b></a>"));
        kept = document.documentElement().firstChildElement(QStringLiteral("b"));
    }
    QCOMPARE(kept.attribute(QStringLiteral("val")), QStringLiteral("1"));
    QCOMPARE(kept.firstChildElement().tagName(), QStringLiteral("c"));
    QVERIFY(kept.nextSiblingElement().isNull());
    QVERIFY(XmlElement().firstChildElement().isNull());
    QCOMPARE(XmlElement().attribute(QStringLiteral("val"), QStringLiteral("d")),
             QStringLiteral("d"));
}

void tst_XmlElement::writtenBackReadsTheSame()
{
    const QByteArray xml("<OBJECT type=\"Future\"><text val=\"&lt;b&gt; &amp; &quot;q&quot;&#10;"
                         "&#9;x\"/><steps><step>one &lt; two</step><step/></steps></OBJECT>");
    XmlDocument document;
    QVERIFY(document.setContent(xml));
    const QString written = document.documentElement().toString(2);
    QVERIFY2(written.startsWith(QStringLiteral("<OBJECT type=\"Future\">\n  <text val=")),
             qPrintable(written));
    QVERIFY(written.contains(QStringLiteral("    <step>one &lt; two</step>\n")));
    XmlDocument again;
    QVERIFY(again.setContent(written.toUtf8()));
    QCOMPARE(described(again.documentElement(), attributeNames),
             described(document.documentElement(), attributeNames));
    QCOMPARE(again.documentElement()
                 .firstChildElement(QStringLiteral("text"))
                 .attribute(QStringLiteral("val")),
             QStringLiteral("<b> & \"q\"\n\tx"));
}

namespace {

// Per wanted name: the root's attribute of that name, then the child elements of that name in
// order, each shown by its position among all the root's children.
template<typename Element> QStringList foundByName(const Element &root, const QStringList &names)
{
    QStringList lines;
    QStringList positions;
    for (Element child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        positions.append(child.attribute(QStringLiteral("n")));
    for (const QString &name : names) {
        QString line = name + QLatin1Char(':');
        line += root.hasAttribute(name)
                    ? QLatin1Char('=') + root.attribute(name, QStringLiteral("default"))
                    : QLatin1String(" none ") + root.attribute(name, QStringLiteral("default"));
        for (Element child = root.firstChildElement(name); !child.isNull();
             child = child.nextSiblingElement(name))
            line += QLatin1Char(' ') + child.attribute(QStringLiteral("n"));
        lines.append(line);
    }
    return lines.isEmpty() ? lines : lines << positions.join(QLatin1Char(','));
}

} // namespace

void tst_XmlElement::findsByNameLikeTheDom_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("names");
    const QStringList similar{
        QStringLiteral("val"),  QStringLiteral("va"),  QStringLiteral("vals"),
        QStringLiteral("Val"),  QStringLiteral("VAL"), QStringLiteral("item"),
        QStringLiteral("Item"), QStringLiteral("it"),  QStringLiteral("items")};
    const QByteArray similarXml("<root val='1' vals='2' Val='3'><items n='0'/><Item n='1'/>"
                                "<item n='2'/><it n='3'/><item n='4'/><items n='5'/>"
                                "<item n='6'/></root>");
    QTest::newRow("prefixes, case and length") << similarXml << similar;
    QTest::newRow("non-ASCII names")
        << QByteArray("<root é='1' e='2' ée='3'><é n='0'/><e n='1'/><É n='2'/><é n='3'/>"
                      "<日本 n='4'/><日 n='5'/></root>")
        << QStringList{QStringLiteral("é"),  QStringLiteral("e"),    QStringLiteral("É"),
                       QStringLiteral("ée"), QStringLiteral("日本"), QStringLiteral("日"),
                       QStringLiteral("本")};
    // Names too long to be kept once: each occurrence is a string of its own.
    const QByteArray longName("aVeryLongElementNameThatIsNotPooled");
    QTest::newRow("long names, repeated")
        << QByteArray("<root " + longName + "='1' " + longName + "X='2'><" + longName + "X n='0'/><"
                      + longName + " n='1'/><" + longName + "Y n='2'/><" + longName + " n='3'/><"
                      + longName + "X n='4'/></root>")
        << QStringList{QString::fromLatin1(longName), QString::fromLatin1(longName + "X"),
                       QString::fromLatin1(longName + "Y"), QString::fromLatin1(longName + "Z"),
                       QString::fromLatin1(longName.left(20))};
    QTest::newRow("text and repeated names between")
        << QByteArray("<root>t<a n='0'/>u<b n='1'/><b n='2'/>v<a n='3'/><![CDATA[w]]>"
                      "<c n='4'/></root>")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                       QStringLiteral("d"), QStringLiteral("n")};
    // Names of every length up to thirteen characters, and names one character apart from them
    // at every place, on either side of every eight bytes.
    QByteArray apartXml("<root");
    QByteArray apartChildren;
    QStringList apart;
    const QByteArray letters("abcdefghijklm");
    for (int length = 1; length <= letters.size(); ++length) {
        const QByteArray name = letters.left(length);
        apartXml += ' ' + name + "='" + QByteArray::number(length) + '\'';
        apartChildren += '<' + name + " n='" + QByteArray::number(length) + "'/>";
        apart.append(QString::fromLatin1(name));
        for (int place = 0; place < length; ++place) {
            QByteArray other = name;
            other[place] = 'Z';
            apartChildren
                += '<' + other + " n='" + QByteArray::number(length * 100 + place) + "'/>";
            apart.append(QString::fromLatin1(other));
            other[place] = 'Y';
            apart.append(QString::fromLatin1(other));
        }
    }
    QTest::newRow("one character apart at every place")
        << apartXml + '>' + apartChildren + "</root>" << apart;
    QTest::newRow("no children, no attributes")
        << QByteArray("<root/>") << QStringList{QStringLiteral("root"), QStringLiteral("x")};
    // The same name asked for twice in a row, then names before and after the one found last.
    QTest::newRow("names asked for again")
        << QByteArray("<root><a/><b/>t<a/><c/><b/></root>")
        << QStringList{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b"),
                       QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a"),
                       QStringLiteral("c"), QStringLiteral("x"), QStringLiteral("c")};
    QTest::newRow("empty attribute value")
        << QByteArray("<root a='' b='x'><a n='0'/></root>")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
}

void tst_XmlElement::findsByNameLikeTheDom()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, names);
    QDomDocument dom;
    QVERIFY(dom.setContent(xml, false));
    const QStringList expected = foundByName(dom.documentElement(), names);
    // Both readers build the tree: the quick one the program's own files, the other the rest.
    const bool quick = XmlQuickReader::isEnabled();
    for (const bool enabled : {true, false}) {
        XmlQuickReader::setEnabled(enabled);
        XmlDocument document;
        const bool read = document.setContent(xml);
        XmlQuickReader::setEnabled(quick);
        QVERIFY(read);
        const XmlElement root = document.documentElement();
        QCOMPARE(foundByName(root, names), expected);
        // The search that reads fields finds the same first child, whatever was looked up before.
        for (const QString &name : std::as_const(names))
            QCOMPARE(root.findChildElement(name), root.firstChildElement(name));
    }
}

VELLORIA_TEST_MAIN(tst_XmlElement)
#include "tst_XmlElement.moc"
