#include "TestMain.h"
#include "core/xml/XmlElement.h"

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

VELLORIA_TEST_MAIN(tst_XmlElement)
#include "tst_XmlElement.moc"
