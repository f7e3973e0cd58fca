/*
 * Follows older rich text from its stored string to a list of styled characters, and checks the
 * value types that list is made of. Most tests go through one helper that fills a record, converts
 * it and returns the characters, whose code, style, alignment and link index are then examined.
 * Links are held as indexes into a separate list, with -1 for none. Broken markup is expected to
 * lose some characters or styles but still give a result.
 */
#include "TestMain.h"
#include "components/shared/StyledText.h"
#include "components/text/legacy/RichTextData.h"
#include "project/TextStyle.h"

#include <QDomDocument>
#include <QTest>

namespace {

// Breaks are shown as a bar because their own code is the letter z, which would look like text.
QString textOf(const StyledText &text)
{
    QString result;
    for (int i = 0; i < text.count(); ++i)
        result += text.at(i)->isBreak() ? QChar(QLatin1Char('|')) : text.at(i)->code();
    return result;
}

// The stored links must be in the record before conversion, since link numbers in the markup are
// resolved against them. Leaving the list out turns links off.
StyledText read(const QString &markup, QVector<HyperLink> *links = nullptr,
                const QVector<HyperLink> &stored = {})
{
    RichTextData data;
    data.setText(markup);
    data.links() = stored;
    StyledText text;
    data.toStyledText(text, links);
    return text;
}

HyperLink webLink(const QString &url)
{
    HyperLink link;
    link.setWebUrl(url);
    return link;
}

} // namespace

class tst_StyledText : public QObject
{
    Q_OBJECT

private slots:
    void emptyAndDefaultStyle();
    void styleTexts_data();
    void styleTexts();
    void paragraphsAndBreaks();
    void links_data();
    void links();
    void malformedMarkup_data();
    void malformedMarkup();
    void plainLabel();
    void styleComparisons();
    void storedRecord();
};

void tst_StyledText::emptyAndDefaultStyle()
{
    QCOMPARE(read(QString()).count(), 0);
    const StyledText text = read(QStringLiteral("<div>ab</div>"));
    QCOMPARE(textOf(text), QStringLiteral("ab"));
    const CharStyle &style = text.at(1)->style();
    // The expected family is looked up rather than named, because it is the first entry of the
    // family list.
    QCOMPARE(style.font().family(), TextStyle::fontFamilies().value(0));
    QCOMPARE(style.font().pixelSize(), 12);
    QCOMPARE(style.color(), QColor(Qt::black));
    QCOMPARE(style.link(), -1);
    QCOMPARE(text.at(1)->alignment(), 1);
    // Equal fonts are one interned object.
    QCOMPARE(text.at(0)->style().fontRef().get(), style.fontRef().get());
    // A default style must share the same font object as well, so pointer equality holds across
    // texts and styles, not just within one text.
    QCOMPARE(CharStyle().fontRef().get(), style.fontRef().get());
}

void tst_StyledText::styleTexts_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("color");

    // Deliberately left open, so rows can close it or put another font tag inside. Each row ends
    // with a character, closing tag aside, whose style is the one compared.
    const QString full = QStringLiteral(
        "<font STYLE=\"font-weight:bold;font-style:italic;text-decoration:underline;"
        "font-size:20px;color:00ff00;font-family:DejaVu Sans;\">a");
    QTest::newRow("every declaration")
        << full + "</font>"
        << "DejaVu Sans" << 20 << true << true << true << QColor(0, 255, 0);
    // A new font tag changes just what it declares. The colour is accepted with a leading # here
    // and without one above.
    QTest::newRow("colour alone keeps the rest")
        << full + "<font STYLE=\"color:#ff0000;\">a"
        << "DejaVu Sans" << 20 << true << true << true << QColor(255, 0, 0);
    // The end tag switches off bold, italic and underline, but family, size and colour stay in
    // force. It does not go back to the style before the tag.
    QTest::newRow("after font end")
        << full + "</font>a"
        << "DejaVu Sans" << 20 << false << false << false << QColor(0, 255, 0);
    // A size in points is ignored, so the earlier 20 pixels remain.
    QTest::newRow("points leave the size")
        << full + "</font><font STYLE=\"font-size:16pt;\">a"
        << "DejaVu Sans" << 20 << false << false << false << QColor(0, 255, 0);
    QTest::newRow("pixels set the size")
        << full + "</font><font STYLE=\"font-size:16px;\">a"
        << "DejaVu Sans" << 16 << false << false << false << QColor(0, 255, 0);
    // Unknown values, a size of zero and a property name in capitals are all skipped, which leaves
    // the default of 12 pixels. The family at the end is still read, so a skipped declaration does
    // not stop the rest.
    QTest::newRow("other values change nothing")
        << "<font STYLE=\"font-weight:normal;font-style:oblique;text-decoration:none;"
           "font-size:0px;FONT-SIZE:30px;font-family:DejaVu Sans;\">a"
        << "DejaVu Sans" << 12 << false << false << false << QColor(Qt::black);
    QTest::newRow("short colour is white")
        << "<font STYLE=\"color:fff;font-family:DejaVu Sans;\">a"
        << "DejaVu Sans" << 12 << false << false << false << QColor(Qt::white);
}

void tst_StyledText::styleTexts()
{
    QFETCH(QString, markup);
    const StyledText text = read(markup);
    QVERIFY(text.count() > 0);
    const CharStyle &style = text.at(text.count() - 1)->style();
    QTEST(style.font().family(), "family");
    QTEST(style.font().pixelSize(), "size");
    QTEST(style.font().weight() > QFont::Normal, "bold");
    QTEST(style.font().italic(), "italic");
    QTEST(style.font().underline(), "underline");
    QTEST(style.color(), "color");
}

void tst_StyledText::paragraphsAndBreaks()
{
    const StyledText text = read(
        QStringLiteral("<div align=\"center\">a<br>b</div><div align=\"right\">c</div>"
                       "<div align=\"justify\">d<nd:&nbsp;>e</div>f&#60;&#38;&nbsp;<end>g<br w>h"));
    QCOMPARE(textOf(text), QStringLiteral("a|bcd ef<& gh"));
    // The values are Qt alignment flags: 132 is horizontal centre 4 plus vertical centre 128, 2 is
    // right, 8 is justify and 1 is left. A break takes the alignment of its paragraph, and text
    // after a closed div returns to left. The end tag and the soft break add no character, which
    // gives 13 entries.
    const QList<int> alignments{132, 132, 132, 2, 8, 8, 8, 1, 1, 1, 1, 1, 1};
    QCOMPARE(text.count(), alignments.size());
    for (int i = 0; i < text.count(); ++i)
        QCOMPARE(text.at(i)->alignment(), alignments.at(i));
    QVERIFY(text.at(1)->isBreak());
    QCOMPARE(text.at(1)->code(), QLatin1Char('z'));
    QVERIFY(text.at(5)->isSpace());
    QVERIFY(text.at(5)->isVisible());
}

void tst_StyledText::links_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("storedLinks");
    QTest::addColumn<bool>("secondDefined");
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QList<int>>("expected");

    const QString markup = QStringLiteral("<a href=\"0\">a<a href=\"2\">b</a>c");
    // Index 2 lies outside a list of two, so the second tag is ignored and b stays in link 0.
    QTest::newRow("two links") << markup << 2 << true << true << QList<int>{0, 0, -1};
    QTest::newRow("three links") << markup << 3 << true << true << QList<int>{0, 2, -1};
    // Here index 2 exists but holds an empty link, so b gets no link at all instead of keeping the
    // previous one.
    QTest::newRow("undefined link") << markup << 3 << false << true << QList<int>{0, -1, -1};
    QTest::newRow("no list") << markup << 3 << true << false << QList<int>{-1, -1, -1};
    // A target that is no number, or is negative as in the next row, leaves the current link in
    // force.
    QTest::newRow("not a number") << "<a href=\"0\">a<a href=\"x\">b" << 3 << true << true
                                  << QList<int>{0, 0};
    QTest::newRow("negative") << "<a href=\"0\">a<a href=\"-1\">b" << 3 << true << true
                              << QList<int>{0, 0};
}

void tst_StyledText::links()
{
    QFETCH(QString, markup);
    QFETCH(int, storedLinks);
    QFETCH(bool, secondDefined);
    QFETCH(bool, withList);
    QFETCH(QList<int>, expected);
    QVector<HyperLink> stored;
    for (int i = 0; i < storedLinks; ++i)
        stored.append(i == 2 && !secondDefined ? HyperLink() : webLink(QString::number(i)));
    QVector<HyperLink> list;
    const StyledText text = read(markup, withList ? &list : nullptr, stored);
    QList<int> actual;
    for (int i = 0; i < text.count(); ++i)
        actual << text.at(i)->style().link();
    QCOMPARE(actual, expected);
    // The caller's list receives all stored links, including undefined ones, so that the indexes
    // in the styles stay valid.
    QCOMPARE(list.size(), withList ? storedLinks : 0);
}

void tst_StyledText::malformedMarkup_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("font start at end") << "x<font STYLE="
                                       << "x";
    QTest::newRow("link start at end") << "x<a href="
                                       << "x";
    QTest::newRow("font quote at end") << "x<font STYLE=\"a\""
                                       << "x";
    // The tag start expects a quoted text and a bracket, and takes the next two tokens whatever
    // they are: here the bracket and a. The second bracket adds nothing, and bc is read as text.
    QTest::newRow("font without quote costs two tokens") << "<font STYLE=>a>bc"
                                                         << "bc";
    QTest::newRow("link without quote") << "<a href=abc>d"
                                        << "d";
    // The text from the unmatched quote to the bracket takes the place of the quoted style, so it
    // is not shown and sets no colour.
    QTest::newRow("unclosed quote") << "<font STYLE=\"color:red;>xy"
                                    << "xy";
    // Quoted text outside a tag is dropped, while the runs on both sides are kept.
    QTest::newRow("quote out of place") << "a\"b\"c"
                                        << "ac";
    QTest::newRow("empty declarations") << "<font STYLE=\";;:;color;font-size:px;\">a"
                                        << "a";
    QTest::newRow("reference without digits") << "&#;rest"
                                              << "&#;rest";
    QTest::newRow("hexadecimal reference") << "&#xrest"
                                           << "&#xrest";
    QTest::newRow("reference to zero") << "&#0;rest"
                                       << "rest";
    // Opening brackets and names stay as text, but each closing bracket is a token of its own and
    // disappears.
    QTest::newRow("unknown tags") << "<p><b>x</b></p>"
                                  << "<p<bx</b</p";
}

void tst_StyledText::malformedMarkup()
{
    QFETCH(QString, markup);
    QFETCH(QString, expected);
    QVector<HyperLink> links;
    QCOMPARE(textOf(read(markup, &links)), expected);
}

void tst_StyledText::plainLabel()
{
    CharStyle style;
    style.setColor(Qt::red);
    StyledText text;
    // Plain text follows different rules from markup: outer blanks, the tab and the control
    // character are dropped, and the line feed becomes a break. This puts the break at index 6,
    // after onetwo.
    StyledText::appendPlainText(QStringLiteral("  one\ttwo\nthr\u0001ee  "), text, &style);
    QCOMPARE(textOf(text), QStringLiteral("onetwo|three"));
    QVERIFY(text.at(6)->isBreak());
    for (int i = 0; i < text.count(); ++i) {
        // Plain text has no paragraphs to take an alignment from, so each character holds -1.
        QCOMPARE(text.at(i)->alignment(), -1);
        QCOMPARE(text.at(i)->style().color(), QColor(Qt::red));
    }
    // Appending adds to the existing characters. Without a style the default black applies, not
    // the style of the preceding text.
    StyledText::appendPlainText(QStringLiteral("x"), text);
    QCOMPARE(text.at(text.count() - 1)->style().color(), QColor(Qt::black));
}

void tst_StyledText::styleComparisons()
{
    TextStyle labelStyle;
    labelStyle.setFamily(QStringLiteral("DejaVu Sans"));
    labelStyle.setSize(14);
    labelStyle.setBold(true);
    labelStyle.setColor(QColor(1, 2, 3));
    CharStyle a;
    a.setLink(4);
    // Taking over a label style replaces font and colour but must leave the link set just before.
    a.setFromTextStyle(labelStyle);
    QCOMPARE(a.link(), 4);
    QCOMPARE(a.font().pixelSize(), 14);
    QCOMPARE(a.font().weight(), QFont::Bold);
    QCOMPARE(a.color(), QColor(1, 2, 3));

    CharStyle b = a;
    QFont heavier = b.font();
    heavier.setWeight(QFont::Black);
    b.setFont(heavier);
    b.setLink(5);
    // Font comparison ignores the link and sees Bold and Black as equal, so it does not compare
    // exact weights. Colour does count: a difference of 1 in blue is enough further down.
    QVERIFY(CharStyle::sameFont(&a, &b));
    QVERIFY(!CharStyle::sameLink(&a, &b));
    // Two missing styles are equal and one missing style differs from any given one. For
    // alignment, a missing neighbour counts as equal instead.
    QVERIFY(CharStyle::sameFont(nullptr, nullptr));
    QVERIFY(!CharStyle::sameFont(&a, nullptr));
    QVERIFY(!CharStyle::sameLink(nullptr, &b));
    b.setColor(QColor(1, 2, 4));
    QVERIFY(!CharStyle::sameFont(&a, &b));

    const StyledChar left(QLatin1Char('a'), a, 1);
    const StyledChar right(QLatin1Char('a'), a, 2);
    QVERIFY(!StyledChar::sameAlignment(&left, &right));
    QVERIFY(StyledChar::sameAlignment(&left, nullptr));
    const StyledChar empty;
    QCOMPARE(empty.kind(), int(StyledChar::Empty));
    QVERIFY(!empty.isVisible());
    // Qt stores the right edge as left + width - 1, so corners of 0 and -1 describe a rectangle of
    // zero width and height.
    QCOMPARE(empty.rect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

void tst_StyledText::storedRecord()
{
    RichTextData data;
    // The text contains brackets and a reference, so it has to be escaped in the XML and come back
    // unchanged, still as a reference and not as the decoded character.
    data.setText(QStringLiteral("<div>a&#60;</div>"));
    data.links() = {webLink(QStringLiteral("https://example.org/"))};
    const QString xml = data.toXmlString(QStringLiteral("data"), false);
    QDomDocument document;
    // The explicit bool fits both a plain bool and a result object, as Qt releases differ in what
    // setContent returns.
    QVERIFY(bool(document.setContent(xml)));
    const QDomElement element = document.documentElement();
    QStringList keys;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        keys << child.tagName();
    // The order of the elements is part of the stored format, so lists are compared and not sets.
    QCOMPARE(keys, QStringList({"links", "text", "exceeding_text", "valid_text"}));

    RichTextData back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("data")));
    QCOMPARE(back.text(), data.text());
    QCOMPARE(back.links().size(), 1);
    QCOMPARE(back.links().at(0).getUrl(), QStringLiteral("https://example.org/"));
    QVERIFY(back.isValidText());
    QVERIFY(!back.isExceedingText());
}

VELLORIA_TEST_MAIN(tst_StyledText)
#include "tst_StyledText.moc"
