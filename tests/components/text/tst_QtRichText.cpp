/*
 * Exercises both directions of the rich text conversion: stored markup to the HTML that Qt loads,
 * and a text document back to stored markup. The helpers build the two paths: one stops at the
 * generated HTML, one loads markup into a fresh document and writes it out again, and one writes a
 * document filled through a cursor. HTML and written markup are mostly compared as exact strings,
 * so attribute order, blanks and number formatting count as part of the contract. Sizes in markup
 * are pixels and in HTML points, at 0.75 point per pixel. Each test builds its own documents, so
 * no state passes between tests.
 */
#include "TestMain.h"
#include "components/text/QtRichTextConverter.h"
#include "components/text/TextCompDocument.h"
#include "project/TextSettings.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// Must match the converter's opening character for character, line breaks included, since the
// expected results are built by joining this, a body and the footer. The 13pt here is just the
// body default: the runs tested below carry their own size.
const QString header = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" />\n</head>\n"
    "<body style=\"font-family:'Arial'; font-size:13pt;font-weight:400; font-style:normal;\">\n");
const QString footer = QStringLiteral("</body></html>");
// Shared by filled and empty paragraphs, which differ in what stands before and after these
// declarations.
const QString margins = QStringLiteral("margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                       "margin-right:0px; -qt-block-indent:0; text-indent:0px;");

// Stops before any document is involved, so a failure here points at the generated HTML and not at
// how Qt reads it. convert() has to run before result() is read.
QString qtRichText(const QString &markup)
{
    QtRichTextConverter converter(markup);
    converter.convert();
    return converter.result();
}

// One full pass, markup to document to markup. The document is new on each call, so nothing but
// the returned string can carry information into a second pass.
QString load(const QString &markup)
{
    TextCompDocument document;
    loadMarkupIntoDocument(&document, markup);
    return documentToMarkup(&document);
}

QTextCharFormat charFormat(const QString &family, double points)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    return format;
}

// The markup of a document holding one fragment of text in Liberation Sans, 10 points.
QString markupOfText(const QString &text)
{
    TextCompDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(text, charFormat(QStringLiteral("Liberation Sans"), 10));
    return documentToMarkup(&document);
}

} // namespace

class tst_QtRichText : public QObject
{
    Q_OBJECT

private slots:
    void richText_data();
    void richText();
    void withoutVersionTag();
    void hostileAttributes();
    void loadBlocksSignals();
    void linkStyleSheetAndMargin();
    void documentToMarkupParagraphs();
    void documentToMarkupText_data();
    void documentToMarkupText();
    void documentToMarkupFormats();
    void documentToMarkupAlignment_data();
    void documentToMarkupAlignment();
    void fitToComponent();
    void roundTrip_data();
    void roundTrip();
};

// Each row gives stored markup and the HTML expected between header and footer.
void tst_QtRichText::richText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("body");

    // The placeholders are family, size in points, further style declarations, an optional title
    // attribute and the text. They are filled by one arg() call with several strings, which
    // replaces them in a single pass, so a percent sign inside a value is not taken for another
    // placeholder.
    const QString span = QStringLiteral("<span style=\"font-family:'%1';font-size:%2pt;%3\" %4>%5"
                                        "</span>");
    const QString p = QStringLiteral("<p style=\"") + margins
                      + QStringLiteral("\" align='%1'>%2"
                                       "</p>\n");
    // An empty paragraph has no span to hold its font, so family and size sit on the paragraph
    // itself, and no align attribute is written.
    const QString empty = QStringLiteral("<p style=\"-qt-paragraph-type:empty; ") + margins
                          + QStringLiteral("font-family:'%1';font-size:%2pt;\" ></p>\n");
    QTest::newRow("tag alone") << "<vq_text_04>"
                               << "";
    // Line breaks with no text after them yield no paragraphs at all, unlike the next rows, where
    // an empty line comes before text and is kept.
    QTest::newRow("only empty lines") << "<vq_text_04>&#10;&#10;"
                                      << "";
    // With no attributes given, a run is left aligned, black and Arial at 10 pixels, which is 7.5
    // points.
    QTest::newRow("default Hello")
        << "<vq_text_04>Hello"
        << p.arg("left", span.arg("Arial", "7.5", "color:#000000;", "", "Hello"));
    QTest::newRow("empty line first")
        << "<vq_text_04>&#10;Hi"
        << empty.arg("Arial", "7.5")
               + p.arg("left", span.arg("Arial", "7.5", "color:#000000;", "", "Hi"));
    // 13.33 * 0.75 = 9.9975 and 16 * 0.75 = 12: the product is written unrounded and without
    // trailing zeros. Both runs share one paragraph because no line break separates them.
    QTest::newRow("sizes") << "<vq_text_04><s=13.33 >a<s=16 >b"
                           << p.arg("left",
                                    span.arg("Arial", "9.9975", "color:#000000;", "", "a")
                                        + span.arg("Arial", "12", "color:#000000;", "", "b"));
    // Attributes carry over until changed: the second tag sets just the alignment, so body is
    // still bold red Verdana. The first break ends Title and the second makes the empty paragraph,
    // which takes the current family and size but neither weight nor colour.
    QTest::newRow("example")
        << "<vq_text_04><a=center f=Verdana s=16.00 c=#ff0000 b=1 >Title&#10;&#10;<a=left >body"
        << p.arg("center",
                 span.arg("Verdana", "12", "font-weight:bold;color:#ff0000;", "", "Title"))
               + empty.arg("Verdana", "12")
               + p.arg("left",
                       span.arg("Verdana", "12", "font-weight:bold;color:#ff0000;", "", "body"));
    // Digits in tt become the numeric weight and replace the bold keyword. The value is also kept
    // as the title, which is how it survives loading.
    QTest::newRow("variant wins over b")
        << "<vq_text_04><b=1 tt=600 >x"
        << p.arg("left",
                 span.arg("Arial", "7.5", "font-weight:600;color:#000000;", "title=\"600\" ", "x"));
    // Without digits tt supplies no weight, so b decides, and the text of tt still goes into the
    // title.
    QTest::newRow("variant without digits")
        << "<vq_text_04><b=1 tt=italic >x"
        << p.arg("left", span.arg("Arial", "7.5", "font-weight:bold;color:#000000;",
                                  "title=\"italic\" ", "x"));
    // An attribute that is present with an empty value switches the style on, just as 1 does.
    QTest::newRow("empty b is on")
        << "<vq_text_04><b= i=1 u=1 >x"
        << p.arg("left", span.arg("Arial", "7.5",
                                  "font-weight:bold;font-style:italic;text-decoration:underline;"
                                  "color:#000000;",
                                  "", "x"));
    // A link is written without its own colour and underline, although c and u are set, which
    // leaves both to the link style sheet. Weight and slant stay, and the target keeps its %20 and
    // closing bar.
    QTest::newRow("linked run")
        << "<vq_text_04><b=1 i=1 u=1 c=#ff0000 lnk=tlvx://a%20b.wpml| >x"
        << p.arg("left", "<a style=\"font-family:'Arial';font-size:7.5pt;font-weight:bold;"
                         "font-style:italic;\" href=\"tlvx://a%20b.wpml|\" >x</a>");
    // The family is percent-decoded and then matched without regard to case, so the output has the
    // installed spelling. The row depends on DejaVu Sans being available on the test machine.
    QTest::newRow("installed family, encoded")
        << "<vq_text_04><f=dejavu%20sans >x"
        << p.arg("left", span.arg("DejaVu Sans", "7.5", "color:#000000;", "", "x"));
    // A bracket that never closes is ordinary text and is escaped. The line break after it still
    // splits paragraphs.
    QTest::newRow("tag without end")
        << "<vq_text_04><x&#10;line two"
        << p.arg("left", span.arg("Arial", "7.5", "color:#000000;", "", "&#60;x"))
               + p.arg("left", span.arg("Arial", "7.5", "color:#000000;", "", "line two"));
}

void tst_QtRichText::richText()
{
    QFETCH(QString, markup);
    QFETCH(QString, body);
    QCOMPARE(qtRichText(markup), header + body + footer);
}

// A text without the version tag gets the header alone: loaded, an empty document.
void tst_QtRichText::withoutVersionTag()
{
    QCOMPARE(qtRichText(QStringLiteral("Hello")), header);
    // Another version tag is treated like a missing one: the text is dropped rather than shown
    // raw.
    TextCompDocument document;
    loadMarkupIntoDocument(&document, QStringLiteral("<tlvx_text_02>Hello"));
    QVERIFY(document.isEmpty());
}

// Values of stored files and pasted components never leave their attribute.
void tst_QtRichText::hostileAttributes()
{
    // The first run puts quotes, a slash or encoded brackets into alignment, colour, family and
    // variant. The second does the same to a link target and inherits the variant, hence the title
    // after its href.
    const QString markup = QStringLiteral(
        "<vq_text_04><a=x'\" c=#000\"/onmouseover=x f=%22%3E%3Cb%3E tt=\"/onclick=y >t"
        "<lnk=tlvx://\"/onfocus=z| >l");
    const QString html = qtRichText(markup);
    // Three kinds of handling are checked: an unknown alignment falls back to left and a malformed
    // colour to black, the family loses its quotes and brackets so that just b remains, and title
    // and href keep their text with quotes written as &quot;.
    QVERIFY2(html.contains(QLatin1String("align='left'>")), qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("onmouseover")));
    QVERIFY(html.contains(QLatin1String("color:#000000;")));
    QVERIFY(!html.contains(QLatin1String("<b>")));
    QVERIFY(html.contains(QLatin1String("font-family:'b';")));
    QVERIFY(html.contains(QLatin1String(" title=\"&quot;/onclick=y\" >t</span>")));
    QVERIFY(html.contains(QLatin1String(" href=\"tlvx://&quot;/onfocus=z|\" title=")));

    // Qt reads the escaped values back exactly.
    TextCompDocument document;
    loadMarkupIntoDocument(&document, markup);
    QCOMPARE(document.toPlainText(), QStringLiteral("tl"));
    // Both runs lie in the first block, and its iterator yields the fragments in text order: t
    // with the tool tip, then l with the link.
    auto fragment = document.begin().begin();
    QCOMPARE(fragment.fragment().charFormat().toolTip(), QStringLiteral("\"/onclick=y"));
    ++fragment;
    QCOMPARE(fragment.fragment().charFormat().anchorHref(), QStringLiteral("tlvx://\"/onfocus=z|"));
}

void tst_QtRichText::loadBlocksSignals()
{
    TextCompDocument document;
    // Signals are blocked beforehand to show that loading does not restore the earlier state: it
    // ends with signals enabled, whatever the caller had set.
    document.blockSignals(true);
    QSignalSpy changed(&document, &QTextDocument::contentsChanged);
    loadMarkupIntoDocument(&document, QStringLiteral("<vq_text_04>Hello&#10;World"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!document.signalsBlocked());
    QCOMPARE(document.toPlainText(), QStringLiteral("Hello\nWorld"));
    QCOMPARE(document.blockCount(), 2);
}

void tst_QtRichText::linkStyleSheetAndMargin()
{
    TextSettings settings;
    QTextDocument document;
    applyLinkStyleSheet(settings, &document);
    QCOMPARE(document.defaultStyleSheet(), QStringLiteral("a {color:#0000ff; }"));
    // The alpha of 100 does not show in the style sheet, which holds the red, green and blue parts
    // alone. Underlining adds no declaration when on and text-decoration:none when off.
    settings.setNormalLinkColor(TlvxColor(QColor(0x12, 0xab, 0x34, 100)));
    settings.setNormalLinkUnderlined(false);
    applyLinkStyleSheet(settings, &document);
    QCOMPARE(document.defaultStyleSheet(),
             QStringLiteral("a {color:#12ab34;text-decoration:none; }"));
    // A null document is accepted here and by the margin function below.
    applyLinkStyleSheet(settings, nullptr);

    setEditorDocumentMargin(&document);
    QCOMPARE(document.documentMargin(), 2.0);
    setEditorDocumentMargin(nullptr);
}

void tst_QtRichText::documentToMarkupParagraphs()
{
    // No document gives an empty string, whereas an empty document still gives the version tag, so
    // the two cases can be told apart.
    QCOMPARE(documentToMarkup(nullptr), QString());
    TextCompDocument empty;
    QCOMPARE(documentToMarkup(&empty), QStringLiteral("<vq_text_04>"));

    TextCompDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("A"), charFormat(QStringLiteral("Arial"), 10));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("B"), charFormat(QStringLiteral("Arial"), 10));
    const QString markup = documentToMarkup(&document);
    // The y of the second paragraph depends on font metrics, so it is captured instead of fixed.
    // Every run repeats the full attribute set, and paragraphs are joined by &#10;.
    const QRegularExpressionMatch match
        = QRegularExpression(
              QStringLiteral("^<vq_text_04><a=left f=Arial s=13.33 c=#000000 y=0 b=0 i=0 u=0 "
                             "w=400 tt= >A&#10;<a=left f=Arial s=13.33 c=#000000 y=(\\d+) "
                             "b=0 i=0 u=0 w=400 tt= >B$"))
              .match(markup);
    QVERIFY2(match.hasMatch(), qPrintable(markup));
    const QTextBlock second = document.lastBlock();
    // y is the distance from the top of the first block, cut to whole pixels. Checking it above
    // zero as well rules out a match between two blocks that were never laid out.
    QCOMPARE(match.captured(1).toInt(),
             int(second.layout()->position().y() - document.begin().layout()->position().y()));
    QVERIFY(match.captured(1).toInt() > 0);
}

void tst_QtRichText::documentToMarkupText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("specials") << "a<b & c=d"
                              << "a&#60;b &#38; c&#61;d";
    QTest::newRow("quote") << "\""
                           << "&#34;";
    // The tilde, code 126, is written as a reference while the brace, code 125, stays as it is,
    // which pins the upper end of the plain range.
    QTest::newRow("accent, tilde, brace") << QString::fromUtf8("é~}") << "&#233;&#126;}";
    QTest::newRow("tab dropped, no-break space") << QString::fromUtf8("a\tb\u00a0c") << "ab c";
    QTest::newRow("soft line break dropped") << QString::fromUtf8("a\u2028b") << "ab";
    // A character beyond 16 bits is written as its two surrogates, each with its own reference:
    // U+1F600 is 55357 followed by 56832.
    QTest::newRow("emoji kept") << QString::fromUtf8("\U0001F600") << "&#55357;&#56832;";
    QTest::newRow("soft hyphen and joiner kept")
        << QString::fromUtf8("a\u00adb\u200dc") << "a&#173;b&#8205;c";
    QTest::newRow("control dropped") << QString::fromUtf8("a\x01\x7f\u0085b") << "ab";
}

void tst_QtRichText::documentToMarkupText()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    const QString markup = markupOfText(text);
    // The version tag takes 12 characters, at indexes 0 to 11, so a search from 12 passes its
    // bracket and finds the one closing the run's tag. What follows is the written text.
    QCOMPARE(markup.mid(markup.indexOf(QLatin1Char('>'), 12) + 1), written);
}

void tst_QtRichText::documentToMarkupFormats()
{
    TextCompDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold = charFormat(QStringLiteral("Times New Roman"), 7.5);
    bold.setFontWeight(QFont::Bold);
    bold.setFontItalic(true);
    bold.setFontUnderline(true);
    bold.setForeground(QColor(0x12, 0x34, 0x56));
    // The variant loses its blank and bracket, either of which would break up the tag, while the
    // link target keeps its blank as %20.
    bold.setToolTip(QStringLiteral("700 italic>x"));
    bold.setAnchorHref(QStringLiteral("tlvx_file://my doc.pdf|win=new&"));
    cursor.insertText(QStringLiteral("x"), bold);
    // The style word at the end of the family name is dropped, and it does not make the run bold:
    // b stays 0 and w stays 400.
    cursor.insertText(QStringLiteral("y"), charFormat(QStringLiteral("Liberation Sans Bold"), 12));
    QCOMPARE(documentToMarkup(&document),
             QStringLiteral("<vq_text_04><a=left f=Times%20New%20Roman s=10.00 c=#123456 y=0 b=1 "
                            "i=1 u=1 w=700 tt=700italicx lnk=tlvx_file://my%20doc.pdf|win=new& >x"
                            "<a=left f=Liberation%20Sans s=16.00 c=#000000 y=0 b=0 i=0 u=0 "
                            "w=400 tt= >y"));
}

// The alignments are stored as raw integers so that a block can hold no flag at all, or just the
// absolute flag. The former is written as left, the latter leaves the pair out.
void tst_QtRichText::documentToMarkupAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("pair");
    QTest::newRow("none") << 0 << "a=left ";
    QTest::newRow("left") << int(Qt::AlignLeft) << "a=left ";
    QTest::newRow("right absolute") << int(Qt::AlignRight | Qt::AlignAbsolute) << "a=right ";
    QTest::newRow("centre") << int(Qt::AlignHCenter) << "a=center ";
    QTest::newRow("justify") << int(Qt::AlignJustify) << "a=justify ";
    QTest::newRow("absolute only") << int(Qt::AlignAbsolute) << "";
}

void tst_QtRichText::documentToMarkupAlignment()
{
    QFETCH(int, alignment);
    QFETCH(QString, pair);
    TextCompDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat format;
    format.setProperty(QTextFormat::BlockAlignment, alignment);
    cursor.setBlockFormat(format);
    cursor.insertText(QStringLiteral("x"), charFormat(QStringLiteral("Arial"), 10));
    QVERIFY(documentToMarkup(&document).startsWith(QStringLiteral("<vq_text_04><") + pair
                                                   + QStringLiteral("f=Arial ")));
}

void tst_QtRichText::fitToComponent()
{
    TextCompDocument document;
    QCOMPARE(document.metaObject()->className(), "TextCompDocument");
    document.setPlainText(QStringLiteral("short"));
    const QSizeF initial = document.pageSize();
    // With 1 as the last argument, a text that fits on one page keeps its page size.
    document.fitToComponent(QSize(200, 100), 5, 1);
    QCOMPARE(document.pageSize(), initial);
    // With 0 or -1 the width is fixed and the height left open: 200 - 2 * 5 = 190, and below 300 -
    // 2 * 10 = 280.
    document.fitToComponent(QSize(200, 100), 5, 0);
    QCOMPARE(document.pageSize(), QSizeF(190, -1));
    document.fitToComponent(QSize(300, 100), 10, -1);
    QCOMPARE(document.pageSize(), QSizeF(280, -1));

    // A long text laid out at a small height runs over several pages: the height is set.
    TextCompDocument tall;
    tall.setPlainText(QStringLiteral("line\n").repeated(200));
    // The small page has to be set before the call, since the page count it produces decides the
    // outcome. The height then becomes 100 - 2 * 5 = 90 and the width is left open.
    tall.setPageSize(QSizeF(100, 50));
    tall.fitToComponent(QSize(200, 100), 5, 1);
    QCOMPARE(tall.pageSize(), QSizeF(-1, 90));
}

// The second column lists pieces that must appear in the markup after one pass. An empty list
// leaves just the version tag and the stability check.
void tst_QtRichText::roundTrip_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("tag alone") << "<vq_text_04>" << QStringList{};
    QTest::newRow("default run") << "<vq_text_04>Hello"
                                 << QStringList{"f=Arial s=10.00 c=#000000 ", ">Hello"};
    QTest::newRow("specials") << "<vq_text_04>&#60;&#38;&#34;&#61;&#62;"
                              << QStringList{">&#60;&#38;&#34;&#61;&#62;"};
    QTest::newRow("emoji") << "<vq_text_04>&#55357;&#56832;" << QStringList{">&#55357;&#56832;"};
    QTest::newRow("soft hyphen, joiner")
        << "<vq_text_04>a&#173;b&#8205;c" << QStringList{">a&#173;b&#8205;c"};
    QTest::newRow("empty line") << "<vq_text_04>A&#10;&#10;B" << QStringList{">A&#10;&#10;<", ">B"};
    QTest::newRow("alignments") << "<vq_text_04><a=center >c&#10;<a=right >r&#10;<a=justify >j"
                                << QStringList{"a=center ", "a=right ", "a=justify "};
    QTest::newRow("b, i, u") << "<vq_text_04><b=1 i=1 u=1 >x" << QStringList{"b=1 i=1 u=1 "};
    QTest::newRow("variant") << "<vq_text_04><tt=700 >x" << QStringList{"b=1 ", "tt=700 "};
    QTest::newRow("page link") << "<vq_text_04><lnk=tlvx://home.wpml|win=new&lng=fr& >x"
                               << QStringList{"lnk=tlvx://home.wpml|win=new&lng=fr& >x"};
    QTest::newRow("e-mail link") << "<vq_text_04><lnk=email://a@b.org?subject=Hello%20World| >x"
                                 << QStringList{"lnk=email://a@b.org?subject=Hello%20World| >x"};
    QTest::newRow("file link") << "<vq_text_04><lnk=tlvx_file://my%20doc.pdf| >x"
                               << QStringList{"lnk=tlvx_file://my%20doc.pdf| >x"};
    QTest::newRow("size") << "<vq_text_04><s=13.33 >x" << QStringList{"s=13.33 "};
    QTest::newRow("installed family")
        << "<vq_text_04><f=Liberation%20Sans >x" << QStringList{"f=Liberation%20Sans "};
    QTest::newRow("family not installed")
        << "<vq_text_04><f=Verdana >x" << QStringList{"f=Verdana "};
    // These characters may be altered by the first pass, so no piece is required, but a second
    // pass must change nothing more.
    QTest::newRow("tab, line separator, no-break space")
        << "<vq_text_04>a&#9;b&#8232;c&#160;d" << QStringList{};
}

void tst_QtRichText::roundTrip()
{
    QFETCH(QString, markup);
    QFETCH(QStringList, kept);
    const QString once = load(markup);
    QVERIFY2(once.startsWith(QLatin1String("<vq_text_04>")), qPrintable(once));
    for (const QString &part : kept)
        QVERIFY2(once.contains(part), qPrintable(once + QLatin1String("\nlacks ") + part));
    // Written markup has to be a fixed point. Otherwise a text would drift a little each time it
    // is opened and saved.
    QCOMPARE(load(once), once);
}

VELLORIA_TEST_MAIN(tst_QtRichText)
#include "tst_QtRichText.moc"
