/*
 * Checks the texts that HtmlUtil writes for web pages: CSS colours, numbers, attribute values,
 * JavaScript string content, HTML entities and object members. Where a slot has a partner ending
 * in _data, the partner fills a table and the slot compares one row per call. The other tests loop
 * over a range, or compare fixed cases, and some take QString::number() or a second HtmlUtil
 * function as the reference. A round trip ties the entity writer to the entity reader. The tests
 * share only the constant emoji text, so they do not depend on their order.
 */
#include "TestMain.h"
#include "core/util/HtmlUtil.h"

#include <QTest>

#include <limits>

// Qt Test finds the tests through the meta-object: a private slot runs as a test, while a slot
// ending in _data only supplies rows to the slot with the same name before the suffix. Renaming
// one of a pair without the other leaves the test without its table, and QFETCH then fails.
class tst_HtmlUtil : public QObject
{
    Q_OBJECT

private slots:
    void cssColor_data();
    void cssColor();
    void cssColorOpacities();
    void appendNumber();
    void attributeValues_data();
    void attributeValues();
    void escapeJavaScript_data();
    void escapeJavaScript();
    void toHtmlEntities_data();
    void toHtmlEntities();
    void needsHtmlEntity();
    void toHtmlText_data();
    void toHtmlText();
    void toNumericEntities();
    void fromHtmlEntities_data();
    void fromHtmlEntities();
    void entitiesRoundTripAstralCharacters();
    void jsonMembers_data();
    void jsonMembers();
};

// U+1F600 lies beyond 16 bits, so this QString holds two units: 0x1F600 - 0x10000 = 0xF600, whose
// upper ten bits give 0xD83D and lower ten 0xDE00. Rows below expect either both units or the
// single code point 128512.
static const QString emoji = QString::fromUcs4(U"\U0001F600");

void tst_HtmlUtil::cssColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");

    QTest::newRow("invalid") << QColor() << QString();
    QTest::newRow("opaque") << QColor(255, 128, 0) << QStringLiteral("#ff8000");
    QTest::newRow("opaque hsv") << QColor::fromHsv(0, 255, 255) << QStringLiteral("#ff0000");
    // Opacity is alpha / 255 with two significant digits: 128 / 255 = 0.50196 gives 0.50, written
    // as 0.5 without the trailing zero.
    QTest::newRow("alpha 128") << QColor(0, 128, 255, 128) << QStringLiteral("rgba(0,128,255,0.5)");
    QTest::newRow("alpha 64") << QColor(1, 2, 3, 64) << QStringLiteral("rgba(1,2,3,0.25)");
    QTest::newRow("alpha 191") << QColor(1, 2, 3, 191) << QStringLiteral("rgba(1,2,3,0.75)");
    QTest::newRow("alpha 1") << QColor(1, 2, 3, 1) << QStringLiteral("rgba(1,2,3,0.0039)");
    // The form is chosen by the alpha itself, not by the rounded opacity: 254 / 255 = 0.996 rounds
    // to 1, yet the colour is still written as rgba().
    QTest::newRow("alpha 254 is not opaque")
        << QColor(10, 20, 30, 254) << QStringLiteral("rgba(10,20,30,1)");
    QTest::newRow("alpha 0") << QColor(255, 255, 255, 0) << QStringLiteral("rgba(255,255,255,0)");
    QTest::newRow("channels of one, two and three digits")
        << QColor(9, 10, 100, 128) << QStringLiteral("rgba(9,10,100,0.5)");
    QTest::newRow("channels 99 and 0")
        << QColor(99, 0, 199, 128) << QStringLiteral("rgba(99,0,199,0.5)");
    QTest::newRow("hsv with alpha")
        << QColor::fromHsv(120, 255, 255, 128) << QStringLiteral("rgba(0,255,0,0.5)");
    QTest::newRow("cmyk opaque") << QColor::fromCmyk(0, 255, 255, 0) << QStringLiteral("#ff0000");
    // Colours of other models are converted to RGB first. Lightness 128 is just above the middle
    // of 0 to 255, so red and green come out as 2 * 128 - 255 = 1 and not 0.
    QTest::newRow("hsl with alpha")
        << QColor::fromHsl(240, 255, 128, 64) << QStringLiteral("rgba(1,1,255,0.25)");
}

void tst_HtmlUtil::cssColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    QCOMPARE(HtmlUtil::cssColor(color), expected);
    // Appended in place, after what the text holds already.
    QString text = QStringLiteral("color:");
    HtmlUtil::appendCssColor(text, color);
    QCOMPARE(text, QStringLiteral("color:") + expected);
}

void tst_HtmlUtil::cssColorOpacities()
{
    // Every partial opacity reads as the general number form of its fraction, two digits.
    for (int alpha = 0; alpha < 255; ++alpha) {
        // The loop stops at 254 because alpha 255 takes the # form, which has no opacity. Two
        // significant digits are not two decimals: alpha 1 gives 0.0039.
        const QString opacity = QString::number(alpha / 255.0, 'g', 2);
        QCOMPARE(HtmlUtil::cssColor(QColor(1, 2, 3, alpha)),
                 QStringLiteral("rgba(1,2,3,") + opacity + QLatin1Char(')'));
    }
}

void tst_HtmlUtil::appendNumber()
{
    // Appended as QString::number() writes them, after what the text held.
    for (const qint64 value :
         {qint64(0), qint64(7), qint64(-7), qint64(10), qint64(-305), qint64(99999),
          qint64(std::numeric_limits<int>::max()), qint64(std::numeric_limits<int>::min()),
          std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        // The list includes both ends of int and qint64. The lowest qint64 has no positive
        // counterpart in its own type, so an implementation that negates first and then writes
        // digits would overflow on it.
        QString text = QStringLiteral("left:");
        HtmlUtil::appendNumber(text, value);
        QCOMPARE(text, QStringLiteral("left:") + QString::number(value));
    }
}

void tst_HtmlUtil::attributeValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("attribute");
    // The class parameter form does all that the attribute form does, and also writes a blank as
    // %20 and parentheses as %28 and %29.
    QTest::addColumn<QString>("classParameter");

    QTest::newRow("null") << QString() << QString() << QString();
    QTest::newRow("plain") << QStringLiteral("pic0.png") << QStringLiteral("pic0.png")
                           << QStringLiteral("pic0.png");
    QTest::newRow("markup") << QStringLiteral("a&b \"c\" <d>")
                            << QStringLiteral("a&amp;b &quot;c&quot; &lt;d&gt;")
                            << QStringLiteral("a&amp;b%20&quot;c&quot;%20&lt;d&gt;");
    // An ampersand is escaped even where it already begins an entity, so text typed as an entity
    // is displayed as typed. Passing an already escaped value through again therefore changes it.
    QTest::newRow("entity kept as text")
        << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;") << QStringLiteral("&amp;amp;");
    QTest::newRow("parentheses and spaces")
        << QStringLiteral("f(x) y") << QStringLiteral("f(x) y") << QStringLiteral("f%28x%29%20y");
    QTest::newRow("escape at the end")
        << QStringLiteral("abc>") << QStringLiteral("abc&gt;") << QStringLiteral("abc&gt;");
    // The percent sign itself is not encoded: in the class parameter the first % of 50%%20 is the
    // typed one and %20 is the blank.
    QTest::newRow("percent stays") << QStringLiteral("50% (off)") << QStringLiteral("50% (off)")
                                   << QStringLiteral("50%%20%28off%29");
    QTest::newRow("non-ascii and emoji")
        << (QStringLiteral("\u00e9 ") + emoji + QStringLiteral("<"))
        << (QStringLiteral("\u00e9 ") + emoji + QStringLiteral("&lt;"))
        << (QStringLiteral("\u00e9%20") + emoji + QStringLiteral("&lt;"));
    // Since an apostrophe passes through unchanged, these values belong in attributes delimited by
    // double quotes.
    QTest::newRow("apostrophe and tab stay")
        << QStringLiteral("it's\t") << QStringLiteral("it's\t") << QStringLiteral("it's\t");
}

void tst_HtmlUtil::attributeValues()
{
    QFETCH(QString, text);
    QFETCH(QString, attribute);
    QFETCH(QString, classParameter);
    QCOMPARE(HtmlUtil::attributeValue(text), attribute);
    QCOMPARE(HtmlUtil::classParameterValue(text), classParameter);
}

void tst_HtmlUtil::escapeJavaScript_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain ascii") << QStringLiteral("a b~{}") << QStringLiteral("a b~{}");
    QTest::newRow("apostrophe") << QStringLiteral("It's") << QStringLiteral("It\\u0027s");
    QTest::newRow("double quote") << QStringLiteral("a\"b") << QStringLiteral("a\\u0022b");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a\\u005cb");
    QTest::newRow("crlf both kept") << QStringLiteral("a\r\nb") << QStringLiteral("a\\u000d\\nb");
    QTest::newRow("tab and other controls escaped")
        << (QStringLiteral("a\tb") + QChar(0x7f) + QChar(0x85) + QChar(1) + QChar(0))
        << QStringLiteral("a\\u0009b\\u007f\\u0085\\u0001\\u0000");
    // An HTML parser looks for the script end tag and comment openings before JavaScript sees the
    // text. Escaping the less-than sign breaks up both, so the greater-than sign can stay.
    QTest::newRow("script end tag")
        << QStringLiteral("</script><!--") << QStringLiteral("\\u003c/script>\\u003c!--");
    QTest::newRow("accent and euro")
        << (QString(QChar(0xe9)) + QChar(0x20ac)) << QStringLiteral("\\u00e9\\u20ac");
    QTest::newRow("non-breaking space") << QString(QChar(0xa0)) << QStringLiteral("\\u00a0");
    QTest::newRow("emoji as two surrogates") << emoji << QStringLiteral("\\ud83d\\ude00");
    QTest::newRow("soft hyphen and byte-order mark kept")
        << (QString(QChar(0xad)) + QChar(0xfeff)) << QStringLiteral("\\u00ad\\ufeff");
    QTest::newRow("private use kept") << QString(QChar(0xe000)) << QStringLiteral("\\ue000");
    QTest::newRow("line separator kept") << QString(QChar(0x2028)) << QStringLiteral("\\u2028");
    // U+0378 has no character assigned in Unicode and vanishes from the output. Format and private
    // use characters, as in the rows above, are kept as escapes instead.
    QTest::newRow("unassigned dropped")
        << (QStringLiteral("a") + QChar(0x0378)) << QStringLiteral("a");
    QTest::newRow("escapes at both ends and side by side")
        << QStringLiteral("'a''b<") << QStringLiteral("\\u0027a\\u0027\\u0027b\\u003c");
    QTest::newRow("unassigned between plain stretches")
        << (QStringLiteral("ab") + QChar(0x0378) + QStringLiteral("cd\n") + QChar(0x0378))
        << QStringLiteral("abcd\\n");
}

void tst_HtmlUtil::escapeJavaScript()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(HtmlUtil::escapeJavaScript(input), expected);
}

void tst_HtmlUtil::toHtmlEntities_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("blanksAsNbsp");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << true << QString();
    // Entities are decimal, and double quotes are covered too; the apostrophe stays plain.
    QTest::newRow("markup characters")
        << QStringLiteral("<a href=\"x\">&</a>") << false
        << QStringLiteral("&#60;a href=&#34;x&#34;&#62;&#38;&#60;/a&#62;");
    QTest::newRow("blanks kept") << QStringLiteral("a b") << false << QStringLiteral("a b");
    QTest::newRow("blanks as nbsp")
        << QStringLiteral("a  b") << true << QStringLiteral("a&nbsp;&nbsp;b");
    QTest::newRow("tilde, accent, apostrophe")
        << (QStringLiteral("~'") + QChar(0xe9)) << false << QStringLiteral("&#126;'&#233;");
    // Only the line feed becomes an entity here; tab and carriage return are copied as they are.
    QTest::newRow("line feed, tab and carriage return")
        << QStringLiteral("a\r\n\tb") << false << QStringLiteral("a\r&#10;\tb");
    QTest::newRow("surrogate pair as one entity")
        << (QStringLiteral("a") + emoji) << false << QStringLiteral("a&#128512;");
    // A surrogate without its partner is written by its own unit value, 0xD83D = 55357, rather
    // than dropped or joined with a neighbour.
    QTest::newRow("lone surrogate")
        << QString(QChar(0xd83d)) << false << QStringLiteral("&#55357;");
    QTest::newRow("entities at both ends and side by side")
        << QStringLiteral("&<a>\"") << false << QStringLiteral("&#38;&#60;a&#62;&#34;");
    QTest::newRow("lone surrogates between plain stretches")
        << (QStringLiteral("ab") + QChar(0xde00) + QStringLiteral("cd") + QChar(0xd83d)) << false
        << QStringLiteral("ab&#56832;cd&#55357;");
    QTest::newRow("pair, blank and line feed in a row")
        << (emoji + QStringLiteral(" \nx ")) << true
        << QStringLiteral("&#128512;&nbsp;&#10;x&nbsp;");
}

void tst_HtmlUtil::toHtmlEntities()
{
    QFETCH(QString, input);
    QFETCH(bool, blanksAsNbsp);
    QFETCH(QString, expected);
    QCOMPARE(HtmlUtil::toHtmlEntities(input, blanksAsNbsp), expected);
}

void tst_HtmlUtil::needsHtmlEntity()
{
    // Every character the entity writer turns into an entity, and no other (line feed aside).
    for (int code = 0; code < 0x300; ++code) {
        // The two functions differ on purpose for this one character: the writer gives &#10; while
        // needsHtmlEntity() answers false, which is checked after the loop.
        if (code == '\n')
            continue;
        const QString written = HtmlUtil::toHtmlEntities(QString(QChar(code)));
        // Testing for &# rather than & leaves out a blank written as &nbsp;, which is no numeric
        // entity.
        QCOMPARE(HtmlUtil::needsHtmlEntity(code), written.startsWith(QLatin1String("&#")));
    }
    QVERIFY(!HtmlUtil::needsHtmlEntity('\n'));
    QVERIFY(!HtmlUtil::needsHtmlEntity('\''));
    // 126 and 125 pin the edge: the tilde needs an entity, the closing brace just before it does
    // not.
    QVERIFY(HtmlUtil::needsHtmlEntity(126));
    QVERIFY(!HtmlUtil::needsHtmlEntity(125));
}

void tst_HtmlUtil::toHtmlText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("apostrophe, blanks, line feed")
        << QStringLiteral("it's  a\nb") << QStringLiteral("it&lsquo;s &nbsp;a<br />b");
    // HTML collapses a run of blanks into one, so every second blank of a run becomes &nbsp;:
    // three blanks give blank, &nbsp;, blank.
    QTest::newRow("three blanks") << QStringLiteral("a   b") << QStringLiteral("a &nbsp; b");
    QTest::newRow("four blanks") << QStringLiteral("a    b") << QStringLiteral("a &nbsp; &nbsp;b");
    // Only a real line feed may become a line break. The typed ampersand turns into &#38; first,
    // so the typed digits never read as the entity of a line feed.
    QTest::newRow("typed entity is not a line break")
        << QStringLiteral("a&#10;b") << QStringLiteral("a&#38;#10;b");
}

void tst_HtmlUtil::toHtmlText()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(HtmlUtil::toHtmlText(input), expected);
}

void tst_HtmlUtil::toNumericEntities()
{
    QCOMPARE(HtmlUtil::toNumericEntities(QString()), QString());
    // Here even plain letters become entities, a blank becomes &nbsp;, and tab and carriage return
    // are left out altogether.
    QCOMPARE(HtmlUtil::toNumericEntities(QStringLiteral("A b\n\t\r") + QChar(0xe9)),
             QStringLiteral("&#65;&nbsp;&#98;&#10;&#233;"));
    QCOMPARE(HtmlUtil::toNumericEntities(emoji), QStringLiteral("&#128512;"));
}

void tst_HtmlUtil::fromHtmlEntities_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("decimal entity") << QStringLiteral("a&#65;b") << QStringLiteral("aAb");
    QTest::newRow("entity without semicolon") << QStringLiteral("&#65x") << QStringLiteral("Ax");
    QTest::newRow("entity at the end without semicolon")
        << QStringLiteral("&#65") << QStringLiteral("A");
    QTest::newRow("nbsp is a plain blank") << QStringLiteral("x&nbsp;y") << QStringLiteral("x y");
    // The three characters &#9 at the end stay text, whereas the four of &#65 in the row above are
    // decoded without a semicolon.
    QTest::newRow("short tail kept") << QStringLiteral("ab&#9") << QStringLiteral("ab&#9");
    // Of the named entities in these rows only &nbsp; is decoded. The writer's own ampersand,
    // &#38;, is numeric and does come back.
    QTest::newRow("named entity kept") << QStringLiteral("a&amp;b") << QStringLiteral("a&amp;b");
    QTest::newRow("incomplete nbsp kept") << QStringLiteral("&nbsx;y") << QStringLiteral("&nbsx;y");
    QTest::newRow("no digits gives unit 0")
        << QStringLiteral("&#;ab") << (QString(QChar(0)) + QStringLiteral("ab"));
    QTest::newRow("overflow gives unit 0")
        << QStringLiteral("&#99999999999;a") << (QString(QChar(0)) + QStringLiteral("a"));
    // 1114177 is 0x110041, past the last code point 0x10FFFF; its low 16 bits are 0x0041, the
    // letter A.
    QTest::newRow("beyond unicode keeps the low 16 bits")
        << QStringLiteral("&#1114177;x") << (QString(QChar(0x0041)) + QStringLiteral("x"));
    QTest::newRow("astral code point as surrogate pair") << QStringLiteral("&#128512;") << emoji;
    // Each entity yields one 16-bit unit, and the two side by side form the pair that makes up the
    // emoji.
    QTest::newRow("surrogate entities of older text")
        << QStringLiteral("&#55357;&#56832;") << emoji;
}

void tst_HtmlUtil::fromHtmlEntities()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(HtmlUtil::fromHtmlEntities(input), expected);
}

void tst_HtmlUtil::entitiesRoundTripAstralCharacters()
{
    // Blanks go out as &nbsp; and come back as plain blanks, so the text survives with
    // blanksAsNbsp set. The emoji and the accent stand together to check that neighbouring
    // entities are read separately.
    const QString text = QStringLiteral("<b> & ") + emoji + QChar(0xe9) + QStringLiteral(" \"x\"");
    QCOMPARE(HtmlUtil::fromHtmlEntities(HtmlUtil::toHtmlEntities(text, true)), text);
}

void tst_HtmlUtil::jsonMembers_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    // The member functions run while the table is built; jsonMembers() then only compares two
    // finished strings. Values are escaped as by escapeJavaScript().
    QTest::newRow("string") << HtmlUtil::jsonString(QStringLiteral("title"), QStringLiteral("It's"))
                            << QStringLiteral("\"title\":\"It\\u0027s\"");
    QTest::newRow("empty key and value")
        << HtmlUtil::jsonString(QString(), QString()) << QStringLiteral("\"\":\"\"");
    QTest::newRow("true") << HtmlUtil::jsonBool(QStringLiteral("on"), true)
                          << QStringLiteral("\"on\":true");
    QTest::newRow("false") << HtmlUtil::jsonBool(QStringLiteral("on"), false)
                           << QStringLiteral("\"on\":false");
    QTest::newRow("negative number")
        << HtmlUtil::jsonNumber(QStringLiteral("n"), -1234567) << QStringLiteral("\"n\":-1234567");
    QTest::newRow("colour") << HtmlUtil::jsonColor(QStringLiteral("c"), QColor(0, 0, 0, 128))
                            << QStringLiteral("\"c\":\"rgba(0,0,0,0.5)\"");
    QTest::newRow("invalid colour")
        << HtmlUtil::jsonColor(QStringLiteral("c"), QColor()) << QStringLiteral("\"c\":\"\"");
    // Elements stand in single quotes, so the member is a JavaScript literal rather than strict
    // JSON. The escaped apostrophe keeps x'y from ending its element early.
    QTest::newRow("array") << HtmlUtil::jsonStringArray(
        QStringLiteral("a"), {QStringLiteral("x'y"), QStringLiteral("b")})
                           << QStringLiteral("\"a\":['x\\u0027y','b']");
    QTest::newRow("empty array") << HtmlUtil::jsonStringArray(QStringLiteral("a"), {})
                                 << QStringLiteral("\"a\":[]");
    // A list of one empty text gives the same [] as an empty list, so a reader cannot tell them
    // apart; with two empty texts both are written.
    QTest::newRow("array of one empty text")
        << HtmlUtil::jsonStringArray(QStringLiteral("a"), {QString()})
        << QStringLiteral("\"a\":[]");
    QTest::newRow("array of two empty texts")
        << HtmlUtil::jsonStringArray(QStringLiteral("a"), {QString(), QString()})
        << QStringLiteral("\"a\":['','']");
}

void tst_HtmlUtil::jsonMembers()
{
    QFETCH(QString, member);
    QFETCH(QString, expected);
    QCOMPARE(member, expected);
}

// The class is defined in a source file, so its moc output must be included after it, or the
// meta-object that Q_OBJECT declares would have no definition.
VELLORIA_TEST_GUILESS_MAIN(tst_HtmlUtil)
#include "tst_HtmlUtil.moc"
