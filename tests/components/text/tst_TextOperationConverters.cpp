/*
 * Checks the converters that turn stored rich text into something else: plain text, a record of
 * the glyphs used per font, and the same markup with links collected or removed. The link tests
 * pair a ResourceReferenceOperation, which says what to look for and gathers the findings, with a
 * LinkOperationConverter that walks the text and reports whether it changed. Later tests go
 * through TlvxLanguageDataRichText, which must keep its stored text unless a rewrite is due. The
 * last one confirms that operations claiming to ignore links may indeed skip the text.
 */
#include "TestMain.h"
#include "components/text/FontGlyphConverter.h"
#include "components/text/LinkOperationConverter.h"
#include "components/text/PlainTextConverter.h"
#include "components/text/TlvxLanguageDataRichText.h"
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
    void linksSeenByOperation_data();
    void linksSeenByOperation();
    void operationsBlindToLinks();
};

void tst_TextOperationConverters::plainText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("text");
    // A blank follows each run and stands in for the line break too, so words of neighbouring runs
    // never join and the result ends with a blank.
    QTest::newRow("runs and lines") << "<vq_text_04>Hello<b=1 >world&#10;Bye"
                                    << "Hello world Bye ";
    QTest::newRow("entities") << "<vq_text_04>&#233;t&#233;" << QString::fromUtf8("été ");
    QTest::newRow("two lines") << "<vq_text_04>A&#10;B"
                               << "A B ";
    // Empty lines add no blanks of their own: three breaks give the same text as one.
    QTest::newRow("empty lines") << "<vq_text_04>A&#10;&#10;&#10;B"
                                 << "A B ";
    // The two references are the halves of a surrogate pair and must come out as one character.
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
    // The returned value is not checked here, since the last row has no leading tag. What counts
    // for it is that the result stays empty.
    converter.convert();
    QCOMPARE(converter.result(), text);
}

void tst_TextOperationConverters::fontGlyphs()
{
    WebFontGlyphIndex index;
    // The second line changes only tt and i, so its b still has the family and b=1 of the first
    // line. That makes two usages that differ in slant and weight.
    FontGlyphConverter converter(
        QStringLiteral("<vq_text_04><f=Open%20Sans b=1 i=0 tt=600 >ab&#233;&#10;<tt= i=1 >b"),
        &index);
    QVERIFY(converter.convert());
    // This converter writes no text: its output is the index it was given.
    QVERIFY(converter.result().isEmpty());
    QCOMPARE(index.usages().size(), 2);
    // The expected index is filled through addText() with decoded text and family, so the
    // comparison does not depend on how usages are stored.
    WebFontGlyphIndex expected;
    expected.addText(QString::fromUtf8("abé"), true, false, QStringLiteral("Open Sans"),
                     QStringLiteral("600"));
    expected.addText(QStringLiteral("b"), true, true, QStringLiteral("Open Sans"), QString());
    QCOMPARE(index.usages(), expected.usages());

    // A text with another leading tag must leave the usages already gathered untouched.
    FontGlyphConverter none(QStringLiteral("<tlvx_text_02>ab"), &index);
    QVERIFY(!none.convert());
    QCOMPARE(index.usages(), expected.usages());
}

void tst_TextOperationConverters::removeLinkToPage()
{
    ResourceReferenceOperation op;
    op.initRemoveLinkInternalPages(QStringLiteral("gone.wpml"));
    // The attributes are given in a different order from the one they are written back in, and one
    // link is to the removed page while the other is to a file.
    LinkOperationConverter converter(
        &op, QStringLiteral("<vq_text_04><a=center f=Verdana s=16.00 c=#ff0000 y=0 b=1 i=0 u=0 "
                            "w=700 tt=700 lnk=tlvx://gone.wpml| >to gone<lnk=tlvx_file://my%20doc."
                            "pdf| >file&#10;&#10;<y=30 >next&#10;"));
    QVERIFY(converter.convert());
    QVERIFY(converter.isChanged());
    // A rewritten text spells out the attributes in force before each run, in a fixed order. The
    // removed link disappears entirely instead of leaving an empty lnk=, the file link stays
    // encoded, and only y differs in the last tag.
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
    // Only the end of the tag is compared: the result carries the other attributes too, even
    // though nothing was removed.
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
    // When links are only collected, the runs are not written out and just the break of the line
    // remains. The result is therefore no replacement for the text unless isChanged() is true.
    QCOMPARE(converter.result(), QStringLiteral("&#10;"));
    // The names come back decoded and sorted, not in the order of the text, where b c.wpml stands
    // first.
    QCOMPARE(op.collectedNames(), QStringList({"a.wpml", "b c.wpml"}));
}

void tst_TextOperationConverters::removeFileLinks()
{
    // Given by its type alone, this operation concerns all file links, with no name to set first.
    ResourceReferenceOperation op(ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
    LinkOperationConverter converter(
        &op,
        QStringLiteral("<vq_text_04><lnk=tlvx_file://my%20doc.pdf| >doc<lnk=tlvx://p.wpml| >p"));
    QVERIFY(converter.convert());
    QVERIFY(converter.isChanged());
    QVERIFY(!converter.result().contains(QLatin1String("tlvx_file")));
    QVERIFY(converter.result().contains(QLatin1String("lnk=tlvx://p.wpml| >p&#10;")));
}

void tst_TextOperationConverters::linksSeenByOperation_data()
{
    using Op = ResourceReferenceOperation;
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("collected");
    QTest::addColumn<bool>("modified");
    // Empty when the text stays as it is.
    QTest::addColumn<QString>("changedText");

    const QString file = QStringLiteral("<vq_text_04><lnk=tlvx_file://my%20doc.pdf| >doc");
    // The page is collected as p a.wpml: decoded, and without the anchor after the # sign.
    const QString page = QStringLiteral("<vq_text_04><lnk=tlvx://p%20a.wpml#anchor-top| >page");
    // The file scheme stands inside a web address here. Only the start of a link decides its kind,
    // so this one is not internal.
    const QString web = QStringLiteral("<vq_text_04><lnk=http://e.com/tlvx_file://x.pdf| >web");
    const QString mail = QStringLiteral("<vq_text_04><lnk=email://a@b.c| >mail");
    // The quotes around the value must be dropped before the scheme is compared, or this link
    // would not count as a file.
    const QString quoted = QStringLiteral("<vq_text_04><lnk='tlvx_file://q.pdf|' >q");
    const QString escaped = QStringLiteral("<vq_text_04><lnk=tlvx_file://a%3Cb%3E%20c.pdf| >x");
    // Schemes are compared with their case, so this link is seen neither as a file nor as a page.
    const QString upper = QStringLiteral("<vq_text_04><lnk=TLVX_FILE://u.pdf| >u");
    // The schemes occur only in the visible text, which a plain search would find but a walk over
    // the links must ignore.
    const QString wordsOnly
        = QStringLiteral("<vq_text_04>tlvx_file://w.pdf tlvx://w.wpml<lnk=http://e.com| >w");
    const QString mixed = QStringLiteral("<vq_text_04><lnk=http://e.com| >a<lnk=tlvx://m.wpml| >b"
                                         "&#10;<lnk=tlvx_file://m.pdf|win=new& >c<lnk=email://"
                                         "m@e.c| >d<b=1 >plain");
    // A rewritten run's tag: every attribute in force is written out.
    const QString run = QStringLiteral("<f=Arial s=10 a=left c=#000000 b=0 i=0 u=0 y=0 ");
    // The constant run leaves its tag open so that a link can be added before the closing sign, as
    // the mixed removal row does.
    const QString plainRun = "<vq_text_04>" + run + ">";

    struct Case
    {
        const char *name;
        QString markup;
        QStringList files;
        QStringList pages;
    };
    const Case cases[] = {
        {"file", file, {"my doc.pdf"}, {}},
        {"page", page, {}, {"p a.wpml"}},
        {"web", web, {}, {}},
        {"e-mail", mail, {}, {}},
        {"quoted file", quoted, {"q.pdf"}, {}},
        {"escaped file", escaped, {"a<b> c.pdf"}, {}},
        {"upper-case scheme", upper, {}, {}},
        {"forms in words only", wordsOnly, {}, {}},
        {"mixed", mixed, {"m.pdf"}, {"m.wpml"}},
    };
    // Each text goes through three operations that must not alter it. Files and pages are
    // collected apart, and the image renaming must find nothing in any of them.
    for (const Case &c : cases) {
        QTest::addRow("files, %s", c.name)
            << int(Op::RETRIEVE_INTERNAL_FILES) << c.markup << c.files << false << QString();
        QTest::addRow("pages, %s", c.name)
            << int(Op::RETRIEVE_ALL_INTERNAL_PAGES) << c.markup << c.pages << false << QString();
        QTest::addRow("image names, %s", c.name) << int(Op::REPLACE_NAMES_RESOURCE_IMAGES)
                                                 << c.markup << QStringList() << false << QString();
    }

    // Only the changed text gains a closing break, doc&#10;, which the markup did not have.
    QTest::newRow("file removal, file") << int(Op::REMOVE_REF_LINK_INTERNAL_FILES) << file
                                        << QStringList() << true << QString(plainRun + "doc&#10;");
    QTest::newRow("file removal, quoted file")
        << int(Op::REMOVE_REF_LINK_INTERNAL_FILES) << quoted << QStringList() << true
        << QString(plainRun + "q&#10;");
    QTest::newRow("file removal, web")
        << int(Op::REMOVE_REF_LINK_INTERNAL_FILES) << web << QStringList() << false << QString();
    QTest::newRow("file removal, page")
        << int(Op::REMOVE_REF_LINK_INTERNAL_FILES) << page << QStringList() << false << QString();
    QTest::newRow("page removal, page") << int(Op::REMOVE_LINK_INTERNAL_PAGES) << page
                                        << QStringList() << true << QString(plainRun + "page&#10;");
    QTest::newRow("page removal, file")
        << int(Op::REMOVE_LINK_INTERNAL_PAGES) << file << QStringList() << false << QString();
    QTest::newRow("all internal removal, file only")
        << int(Op::REMOVE_ALL_INTERNAL_LINKS) << file << QStringList() << true << QString();
    QTest::newRow("all internal removal, e-mail")
        << int(Op::REMOVE_ALL_INTERNAL_LINKS) << mail << QStringList() << false << QString();
    // The page link of b and the file link of c go, while the web link of a and the e-mail link of
    // d stay. The last tag shows b=1 because its run set it.
    QTest::newRow("all internal removal, mixed")
        << int(Op::REMOVE_ALL_INTERNAL_LINKS) << mixed << QStringList() << true
        << QString("<vq_text_04>" + run + "lnk=http://e.com| >a" + run + ">b&#10;" + run + ">c"
                   + run + "lnk=email://m@e.c| >d"
                   + "<f=Arial s=10 a=left c=#000000 b=1 i=0 u=0 y=0 >plain&#10;");
}

// Which links of a stored text each operation acts on, and what it makes of the text.
void tst_TextOperationConverters::linksSeenByOperation()
{
    QFETCH(int, type);
    QFETCH(QString, markup);
    QFETCH(QStringList, collected);
    QFETCH(bool, modified);
    QFETCH(QString, changedText);

    ResourceReferenceOperation op(type);
    // This removal needs to know which page is meant, so its name is set first. The other types in
    // the rows work from the type alone.
    if (type == ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES)
        op.initRemoveLinkInternalPages(QStringLiteral("p a.wpml"));
    TlvxLanguageDataRichText data;
    data.setText(markup);
    data.applyResourceOperation(&op);
    QCOMPARE(op.collectedNames(), collected);
    QCOMPARE(op.isModified(), modified);
    // An empty changedText stands for the markup itself, so a row cannot expect a text that became
    // empty.
    QCOMPARE(data.text(), changedText.isEmpty() ? markup : changedText);
}

// The operations that say they look at no link are right to leave a text unread: shown each of
// its links all the same, they collect, change and name nothing.
void tst_TextOperationConverters::operationsBlindToLinks()
{
    const QString markup = QStringLiteral("<vq_text_04><lnk=http://e.com| >a<lnk=tlvx://m.wpml| "
                                          ">b&#10;<lnk=tlvx_file://m.pdf|win=new& "
                                          ">c<lnk=email://m@e.c| >d<lnk='tlvx_file://q.png|' >e");
    using Op = ResourceReferenceOperation;
    // The loop relies on the types being consecutive numbers between these two. A type added
    // beyond the last one is not covered until the bound is moved.
    for (int type = Op::UNDEFINED; type <= Op::RETRIEVE_UNNAMED_IMAGE_REF; ++type) {
        const QByteArray name = Op::typeName(type).toLatin1();
        Op op(type);
        // The markup does hold links, so the answer of mayConcern() can depend only on the
        // operation here.
        QCOMPARE(LinkOperationConverter::mayConcern(&op, markup), op.looksAtLinks());
        if (op.looksAtLinks())
            continue;
        // The converter is run although mayConcern() said no, to show that skipping the text loses
        // nothing.
        LinkOperationConverter converter(&op, markup);
        converter.convert();
        QVERIFY2(!converter.isChanged(), name.constData());
        QVERIFY2(!op.isModified(), name.constData());
        QVERIFY2(op.collectedNames().isEmpty(), name.constData());
        QVERIFY2(op.imageKeys().isEmpty(), name.constData());
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_TextOperationConverters)
#include "tst_TextOperationConverters.moc"
