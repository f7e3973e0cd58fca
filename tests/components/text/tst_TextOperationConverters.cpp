#include "TestMain.h"
#include "components/text/FontGlyphConverter.h"
#include "components/text/LinkOperationConverter.h"
#include "components/text/PlainTextConverter.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebFontGlyphIndex.h"

#include <QTest>

class tst_TextOperationConverters : public QObject
{
    Q_OBJECT

private slots:
    void plainText_data();
    void plainText();
    void fontGlyphs();
    void removeLinkToPage();
    void removeLinkToOtherPage();
    void retrieveLinksLeavesText();
    void removeFileLinks();
};

void tst_TextOperationConverters::plainText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("text");
    QTest::newRow("runs and lines") << "<vq_text_04>Hello<b=1 >world&#10;Bye"
                                    << "Hello world Bye ";
    QTest::newRow("entities") << "<vq_text_04>&#233;t&#233;" << QString::fromUtf8("été ");
    QTest::newRow("two lines") << "<vq_text_04>A&#10;B"
                               << "A B ";
    QTest::newRow("empty lines") << "<vq_text_04>A&#10;&#10;&#10;B"
                                 << "A B ";
    QTest::newRow("emoji, nbsp") << "<vq_text_04>&#55357;&#56832;&nbsp;x"
                                 << QString::fromUtf8("\U0001F600 x ");
    QTest::newRow("tag without end") << "<vq_text_04><x&#10;line two"
                                     << "<x line two ";
    QTest::newRow("no tag") << "Hello"
                            << "";
}

void tst_TextOperationConverters::plainText()
{
    QFETCH(QString, markup);
    QFETCH(QString, text);
    PlainTextConverter converter(markup);
    converter.convert();
    QCOMPARE(converter.result(), text);
}

void tst_TextOperationConverters::fontGlyphs()
{
    WebFontGlyphIndex index;
    FontGlyphConverter converter(
        QStringLiteral("<vq_text_04><f=Open%20Sans b=1 i=0 tt=600 >ab&#233;&#10;<tt= i=1 >b"),
        &index);
    QVERIFY(converter.convert());
    QVERIFY(converter.result().isEmpty());
    QCOMPARE(index.usages().size(), 2);
    WebFontGlyphIndex expected;
    expected.addText(QString::fromUtf8("abé"), true, false, QStringLiteral("Open Sans"),
                     QStringLiteral("600"));
    expected.addText(QStringLiteral("b"), true, true, QStringLiteral("Open Sans"), QString());
    QCOMPARE(index.usages(), expected.usages());

    FontGlyphConverter none(QStringLiteral("<tlvx_text_02>ab"), &index);
    QVERIFY(!none.convert());
    QCOMPARE(index.usages(), expected.usages());
}

void tst_TextOperationConverters::removeLinkToPage()
{
    ResourceReferenceOperation op;
    op.initRemoveLinkInternalPages(QStringLiteral("gone.wpml"));
    LinkOperationConverter converter(
        &op, QStringLiteral("<vq_text_04><a=center f=Verdana s=16.00 c=#ff0000 y=0 b=1 i=0 u=0 "
                            "w=700 tt=700 lnk=tlvx://gone.wpml| >to gone<lnk=tlvx_file://my%20doc."
                            "pdf| >file&#10;&#10;<y=30 >next&#10;"));
    QVERIFY(converter.convert());
    QVERIFY(converter.isChanged());
    QCOMPARE(converter.result(),
             QStringLiteral("<vq_text_04>"
                            "<f=Verdana s=16.00 a=center c=#ff0000 b=1 i=0 u=0 y=0 w=700 tt=700 >"
                            "to gone"
                            "<f=Verdana s=16.00 a=center c=#ff0000 b=1 i=0 u=0 y=0 w=700 tt=700 "
                            "lnk=tlvx_file://my%20doc.pdf| >file&#10;&#10;"
                            "<f=Verdana s=16.00 a=center c=#ff0000 b=1 i=0 u=0 y=30 w=700 tt=700 >"
                            "next&#10;"));
}

void tst_TextOperationConverters::removeLinkToOtherPage()
{
    ResourceReferenceOperation op;
    op.initRemoveLinkInternalPages(QStringLiteral("gone.wpml"));
    LinkOperationConverter converter(&op, QStringLiteral("<vq_text_04><lnk=tlvx://kept.wpml| >x"));
    QVERIFY(converter.convert());
    QVERIFY(!converter.isChanged());
    QVERIFY(converter.result().contains(QLatin1String("lnk=tlvx://kept.wpml| >x")));
}

void tst_TextOperationConverters::retrieveLinksLeavesText()
{
    ResourceReferenceOperation op;
    op.initRetrieveAllInternalPages();
    LinkOperationConverter converter(
        &op, QStringLiteral("<vq_text_04><lnk=tlvx://b%20c.wpml| >x<lnk=tlvx://a.wpml| >y"));
    QVERIFY(converter.convert());
    QVERIFY(!converter.isChanged());
    QCOMPARE(converter.result(), QStringLiteral("&#10;"));
    QCOMPARE(op.collectedNames(), QStringList({"a.wpml", "b c.wpml"}));
}

void tst_TextOperationConverters::removeFileLinks()
{
    ResourceReferenceOperation op(ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
    LinkOperationConverter converter(
        &op,
        QStringLiteral("<vq_text_04><lnk=tlvx_file://my%20doc.pdf| >doc<lnk=tlvx://p.wpml| >p"));
    QVERIFY(converter.convert());
    QVERIFY(converter.isChanged());
    QVERIFY(!converter.result().contains(QLatin1String("tlvx_file")));
    QVERIFY(converter.result().contains(QLatin1String("lnk=tlvx://p.wpml| >p&#10;")));
}

VELLORIA_TEST_GUILESS_MAIN(tst_TextOperationConverters)
#include "tst_TextOperationConverters.moc"
