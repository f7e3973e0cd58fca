/*
 * Checks a text style in its various forms: stored XML, CSS, markup attributes, a QFont and the
 * family names it is given. Many tests are table-driven, with a _data function that lists input
 * and expected output for the test of the same name. Family names run through most of it: they may
 * be percent-encoded, carry words such as Bold, or contain characters that would break out of a
 * CSS declaration. Some tests expect the Liberation Sans and DejaVu Sans fonts to be installed.
 */
#include "TestMain.h"
#include "project/TextStyle.h"
#include "project/WebFontGlyphIndex.h"

#include <QComboBox>
#include <QFont>
#include <QTest>

class tst_TextStyle : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void alignmentReading_data();
    void alignmentReading();
    void alignmentForms_data();
    void alignmentForms();
    void storedRoundTrip();
    void setSize_data();
    void setSize();
    void markupStyleAndCss();
    void cssFromFamilyWords();
    void hostileFamily_data();
    void hostileFamily();
    void applyToFont();
    void sizeComboBox_data();
    void sizeComboBox();
    void baseFamilyName_data();
    void baseFamilyName();
    void parseFamilyName();
    void cssFontFamily_data();
    void cssFontFamily();
    void cssFontFamilyInTurn();
    void installedFamilies();
    void glyphIndexStyledText();
};

void tst_TextStyle::defaults()
{
    const TextStyle style;
    QCOMPARE(
        style.toCss(false),
        QStringLiteral("font-weight:normal;font-size:12px;color:#000000;font-family:'Arial';"));
    QCOMPARE(style.alignment(), -1);
    // An unset weight is -1; the CSS then takes its weight from the bold flag, here normal.
    QCOMPARE(style.fontWeight(), -1);
    QVERIFY(!style.backgroundColor().isValid());

    // The unset alignment has the centre bit: it is stored as "center" and reads back as 4.
    const QString xml = style.toXmlString(QStringLiteral("style"), false);
    QVERIFY2(xml.contains(QLatin1String("<align val=\"center\"/>")), qPrintable(xml));
    TextStyle read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("style")));
    QCOMPARE(read.alignment(), 4);
    // The styles compare equal although one holds -1 and the other 4, so equality does not tell
    // these two alignments apart.
    QVERIFY(read == style);
}

void tst_TextStyle::alignmentReading_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("alignment");
    QTest::newRow("center") << "center" << 4;
    // 68 is 64 + 4. The centre bit decides and the rest is dropped, so 4 comes back.
    QTest::newRow("68") << "68" << 4;
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("right") << "right" << 2;
    QTest::newRow("8") << "8" << 8;
    QTest::newRow("justify") << "justify" << 8;
    // Unknown words, words in another case and a missing element all end up as left, which is 1.
    QTest::newRow("other word") << "middle" << 1;
    QTest::newRow("case matters") << "Right" << 1;
    QTest::newRow("missing key") << QString() << 1;
}

void tst_TextStyle::alignmentReading()
{
    QFETCH(QString, stored);
    QFETCH(int, alignment);
    // A null string in the table stands for a missing element, so the XML then holds just a size.
    // This tests isNull(), because an empty string would be a stored empty value.
    const QString xml = stored.isNull()
                            ? QStringLiteral("<style><size val=\"14\"/></style>")
                            : QStringLiteral("<style><align val=\"%1\"/></style>").arg(stored);
    TextStyle style;
    QVERIFY(style.fromXmlString(xml, QStringLiteral("style")));
    QCOMPARE(style.alignment(), alignment);
}

void tst_TextStyle::alignmentForms_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    // The three forms treat -1 differently: it is named left, gets a tag without an attribute, and
    // is stored as center.
    QTest::newRow("unset") << -1 << "left"
                           << "<div>"
                           << "center";
    QTest::newRow("left") << 1 << "left"
                          << "<div align=\"left\">"
                          << "left";
    QTest::newRow("right") << 2 << "right"
                           << "<div align=\"right\">"
                           << "right";
    QTest::newRow("centre") << 4 << "center"
                            << "<div align=\"center\">"
                            << "center";
    QTest::newRow("justify") << 8 << "justify"
                             << "<div align=\"justify\">"
                             << "justify";
    // 132 is 128 + 4, so a further bit beside the centre bit does not change the result.
    QTest::newRow("centre both ways") << 132 << "center"
                                      << "<div align=\"center\">"
                                      << "center";
    // 3 is 1 + 2. The name and the tag need one clear alignment and stay empty, but the stored
    // form tests single bits and finds right. With -1, where all bits are set, it finds center, so
    // centre is tested before right.
    QTest::newRow("left and right") << 3 << ""
                                    << ""
                                    << "right";
    // None of the known bits is set, so the stored form falls back to left.
    QTest::newRow("16") << 16 << ""
                        << ""
                        << "left";
}

void tst_TextStyle::alignmentForms()
{
    QFETCH(int, alignment);
    QFETCH(QString, name);
    QFETCH(QString, tag);
    QFETCH(QString, stored);
    TextStyle style;
    style.setAlignment(alignment);
    QCOMPARE(TextStyle::alignmentName(alignment), name);
    QCOMPARE(style.alignmentName(), name);
    // For 3 and 16 the name is empty, so the CSS has a property without a value.
    QCOMPARE(style.textAlignCss(), QStringLiteral("text-align:%1;").arg(name));
    // The tag is built by a static method from the number alone, independently of the style
    // object.
    QCOMPARE(TextStyle::paragraphTag(alignment), tag);
    QVERIFY(style.toXmlString(QStringLiteral("s"), false)
                .contains(QStringLiteral("<align val=\"%1\"/>").arg(stored)));
}

void tst_TextStyle::storedRoundTrip()
{
    TextStyle style;
    style.setFamily(QStringLiteral("Liberation Sans"));
    style.setBold(true);
    style.setItalic(true);
    style.setUnderline(true);
    style.setSize(18);
    style.setColor(TlvxColor(QColor(0x12, 0x34, 0x56)));
    style.setBackgroundColor(TlvxColor(QColor(255, 255, 0, 128)));
    style.setAlignment(8);
    style.setFontWeight(600);

    TextStyle read;
    QVERIFY(read.fromXmlString(style.toXmlString(QStringLiteral("style"), false),
                               QStringLiteral("style")));
    QVERIFY(read == style);
    QCOMPARE(read.family(), style.family());
    QCOMPARE(read.size(), 18.0);
    QCOMPARE(read.fontWeight(), 600);
    QCOMPARE(read.color().toQColor(), QColor(0x12, 0x34, 0x56));
    // Compared with the alpha the style itself holds, not with the 128 given above, so rounding
    // inside the colour class does not matter here.
    QCOMPARE(read.backgroundColor().toQColor().alpha(), style.backgroundColor().alpha255());

    TextStyle other = style;
    other.setUnderline(false);
    QVERIFY(other != style);

    // Booleans read as true only from "1" and "true".
    QVERIFY(read.fromXmlString(
        QStringLiteral("<s><bold val=\"1\"/><italic val=\"TRUE\"/><underline val=\"yes\"/></s>"),
        QStringLiteral("s")));
    QVERIFY(read.isBold());
    // The object still had italic and underline set from the round trip, so false here means that
    // the stored words switched them off.
    QVERIFY(!read.isItalic());
    QVERIFY(!read.isUnderlined());
}

void tst_TextStyle::setSize_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");
    // Fractions are cut, not rounded: 12.7 gives 12. Cutting 7.9 gives 7, which is then raised to
    // the minimum of 8.
    QTest::newRow("7.9") << 7.9 << 8.0;
    QTest::newRow("12.7") << 12.7 << 12.0;
    QTest::newRow("8") << 8.0 << 8.0;
    QTest::newRow("negative") << -20.0 << 8.0;
    // NaN compares false with every number, so a plain test for less than 8 would let it through.
    QTest::newRow("not a number") << qQNaN() << 8.0;
}

void tst_TextStyle::setSize()
{
    QFETCH(double, given);
    QFETCH(double, stored);
    TextStyle style;
    style.setSize(given);
    QCOMPARE(style.size(), stored);
}

void tst_TextStyle::markupStyleAndCss()
{
    TextStyle style;
    style.setFontWeight(600);
    style.setBold(true);
    style.setItalic(true);
    style.setUnderline(true);
    style.setColor(TlvxColor(QColor(255, 0, 0, 128)));
    style.setBackgroundColor(TlvxColor(QColor(0, 0, 255)));
    // The markup form uses the numeric weight 600 before the bold flag, includes the background
    // and leaves the family unquoted. toCss() below uses the flag, omits the background and quotes
    // the family. The alpha of 128 is written as 0.5, since 128 / 255 is about 0.502.
    QCOMPARE(style.toMarkupStyle(),
             QStringLiteral("font-weight:600;font-style:italic;text-decoration:underline;"
                            "font-size:12px;color:rgba(255,0,0,0.5);background-color:#0000ff;"
                            "font-family:Arial;"));
    QCOMPARE(style.toCss(false),
             QStringLiteral("font-weight:bold;font-style:italic;text-decoration:underline;"
                            "font-size:12px;color:rgba(255,0,0,0.5);font-family:'Arial';"));

    // With the weight unset again, the markup form falls back to the bold flag. A
    // default-constructed colour is invalid, and its declaration is left out entirely.
    style.setFontWeight(-1);
    style.setBackgroundColor(TlvxColor());
    QVERIFY(style.toMarkupStyle().startsWith(QLatin1String("font-weight:bold;")));
    QVERIFY(!style.toMarkupStyle().contains(QLatin1String("background")));
}

void tst_TextStyle::cssFromFamilyWords()
{
    TextStyle style;
    // The words Bold and Italic are taken out of the family and turned into declarations, so the
    // CSS asks for Roboto itself.
    style.setFamily(QStringLiteral("Roboto Bold Italic"));
    const QString css = style.toCss(false);
    QVERIFY2(css.contains(QLatin1String("font-weight:bold;")), qPrintable(css));
    QVERIFY(css.contains(QLatin1String("font-style:italic;")));
    QVERIFY(css.endsWith(QLatin1String("font-family:'Roboto';")));
    // The flags of the style itself are left as they are.
    QVERIFY(!style.isBold());
    QVERIFY(!style.isItalic());
}

void tst_TextStyle::hostileFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("quote and tag") << "A\"><b>x</b>";
    // Decodes to a quote, a closing bracket and a b tag. Characters must be filtered after
    // decoding; filtering the encoded text would find nothing to remove.
    QTest::newRow("encoded") << "%22%3E%3Cb%3E";
    QTest::newRow("declaration") << "x;}body{color:red";
    QTest::newRow("apostrophe") << "O'Neil\\";
    QTest::newRow("control") << "a\x01\nb";
}

void tst_TextStyle::hostileFamily()
{
    QFETCH(QString, family);
    TextStyle style;
    style.setFamily(family);
    for (const QString &css : {style.toCss(false), style.toCss(true), style.toMarkupStyle()}) {
        // The 12 is the length of the property name with its colon. The family is the last
        // declaration, so the rest of the string is its value.
        const QString value = css.mid(css.indexOf(QLatin1String("font-family:")) + 12);
        // The closing semicolon is cut off first, so any semicolon still found in the name came
        // from the family and would end the declaration early.
        const QString name = value.chopped(1).remove(QLatin1Char('\''));
        for (const QChar c : QStringLiteral("\"'<>;{}\\\x01\n"))
            QVERIFY2(!name.contains(c), qPrintable(css));
        QVERIFY2(value.endsWith(QLatin1Char(';')), qPrintable(css));
    }
}

void tst_TextStyle::applyToFont()
{
    TextStyle style;
    style.setFamily(QStringLiteral("DejaVu Sans"));
    style.setSize(20);
    style.setBold(true);
    style.setUnderline(true);
    QFont font;
    // Set beforehand to show that applying the style also clears what the style does not have. The
    // second call does the same for bold.
    font.setItalic(true);
    style.applyToFont(font);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    // The size is in pixels, so the font must be given a pixel size and not a point size.
    QCOMPARE(font.pixelSize(), 20);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic());
    QVERIFY(font.underline());
    style.setBold(false);
    style.applyToFont(font);
    QCOMPARE(font.weight(), QFont::Normal);
}

void tst_TextStyle::sizeComboBox_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("sizes");
    QStringList limited;
    for (int size = 10; size <= 28; ++size)
        limited << QString::number(size);
    limited << "36"
            << "40";
    QStringList all;
    // Every whole size from 8 to 28 gives 21 entries, and the ten larger ones make 31, the count
    // checked at the end of sizeComboBox().
    for (int size = 8; size <= 28; ++size)
        all << QString::number(size);
    all << "36"
        << "40"
        << "44"
        << "48"
        << "54"
        << "60"
        << "63"
        << "72"
        << "84"
        << "96";
    QTest::newRow("10 to 40") << 10 << 40 << limited;
    // -1 stands for no limit on that side.
    QTest::newRow("no limits") << -1 << -1 << all;
    // A limit need not be one of the sizes: from 70 the list starts at 72.
    QTest::newRow("from 70") << 70 << -1 << QStringList{"72", "84", "96"};
}

void tst_TextStyle::sizeComboBox()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QStringList, sizes);
    QComboBox box;
    // This entry must be gone afterwards, since filling replaces the content of the box.
    box.addItem(QStringLiteral("old"));
    TextStyle::fillSizeComboBox(&box, minimum, maximum);
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) {
        texts << box.itemText(i);
        // The number is also stored as item data, so callers can read the size without parsing the
        // text.
        QCOMPARE(box.itemData(i).toDouble(), box.itemText(i).toDouble());
    }
    QCOMPARE(texts, sizes);
    if (minimum < 0)
        QCOMPARE(box.count(), 31);
}

void tst_TextStyle::baseFamilyName_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("base");
    // Both style words are removed, one after the other, until a name without them is left.
    QTest::newRow("semibold italic") << "Open Sans SemiBold Italic"
                                     << "Open Sans";
    QTest::newRow("number") << "Foo 2.5"
                            << "Foo";
    QTest::newRow("regular") << "Roboto-Regular"
                             << "Roboto";
    // A style word is removed in lower case too, although parseFamilyName() does not set the
    // italic flag for it.
    QTest::newRow("lower-case word") << "Lato italic"
                                     << "Lato";
    QTest::newRow("plain") << "Times New Roman"
                           << "Times New Roman";
    // A number is removed when it stands as a word of its own, as in Foo 2.5, but not when it is
    // part of a name.
    QTest::newRow("digit in name") << "Font3D"
                                   << "Font3D";
}

void tst_TextStyle::baseFamilyName()
{
    QFETCH(QString, family);
    QFETCH(QString, base);
    QCOMPARE(TextStyle::baseFamilyName(family), base);
}

void tst_TextStyle::parseFamilyName()
{
    bool bold = false;
    bool italic = false;
    // The style words set the flags; " Italic" only with its capital.
    QCOMPARE(TextStyle::parseFamilyName(QStringLiteral("Open%20Sans%20SemiBold%20italic"), &bold,
                                        &italic),
             QStringLiteral("Open Sans"));
    // SemiBold counts as bold. The lower-case italic has been removed from the name but leaves its
    // flag false.
    QVERIFY(bold);
    QVERIFY(!italic);
    // Either flag pointer may be null when the caller does not need it.
    QCOMPARE(TextStyle::parseFamilyName(QStringLiteral("Lato Italic"), nullptr, &italic),
             QStringLiteral("Lato"));
    QVERIFY(italic);
    // Percent-encoded UTF-8 is read as UTF-8.
    QCOMPARE(TextStyle::parseFamilyName(QStringLiteral("Caf%C3%A9")), QString::fromUtf8("Café"));
    // An encoded zero byte ends the name, so what follows it is dropped.
    QCOMPARE(TextStyle::parseFamilyName(QStringLiteral("Ab%00cd")), QStringLiteral("Ab"));
}

void tst_TextStyle::cssFontFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("resolveInstalled");
    QTest::addColumn<QString>("css");
    // A name with blanks is followed by the same name without them, both unquoted. A single word
    // is quoted and has no second form.
    QTest::newRow("blanks") << "Times New Roman" << false << "Times New Roman,TimesNewRoman";
    QTest::newRow("encoded blanks") << "Open%20Sans%20Bold" << false << "Open Sans,OpenSans";
    QTest::newRow("one word") << "Verdana" << false << "'Verdana'";
    // With resolving on, the name takes the spelling of the installed font and stands alone in
    // quotes.
    QTest::newRow("installed") << "dejavu%20sans" << true << "'DejaVu Sans'";
    // A family the machine lacks keeps its name: fonts are substituted by name.
    QTest::newRow("not installed") << "Verdana" << true << "'Verdana'";
}

void tst_TextStyle::cssFontFamily()
{
    QFETCH(QString, family);
    QFETCH(bool, resolveInstalled);
    QFETCH(QString, css);
    QCOMPARE(TextStyle::cssFontFamily(family, nullptr, nullptr, resolveInstalled), css);
}

// Families asked one after another, again and again, as the runs of a text ask for them: each
// answer, with its bold and italic words, is that of its own family and way of resolving.
void tst_TextStyle::cssFontFamilyInTurn()
{
    struct Ask
    {
        const char *family;
        bool resolveInstalled;
        const char *css;
        bool bold;
        bool italic;
    };
    // Families are repeated directly and after others. dejavu%20sans is asked with and without
    // resolving and must give different answers, so a remembered answer has to be matched by both
    // the family and that choice.
    const Ask asks[] = {
        {"Open%20Sans%20Bold", false, "Open Sans,OpenSans", true, false},
        {"Open%20Sans%20Bold", false, "Open Sans,OpenSans", true, false},
        {"Verdana", false, "'Verdana'", false, false},
        {"Open%20Sans%20Bold", false, "Open Sans,OpenSans", true, false},
        {"Lato%20Italic", false, "'Lato'", false, true},
        {"Lato%20Italic", false, "'Lato'", false, true},
        {"dejavu%20sans", true, "'DejaVu Sans'", false, false},
        {"dejavu%20sans", false, "dejavu sans,dejavusans", false, false},
        {"dejavu%20sans", true, "'DejaVu Sans'", false, false},
        {"Verdana", false, "'Verdana'", false, false},
    };
    for (const Ask &ask : asks) {
        // Reset for each row, because a flag left from the row before would hide a missing one:
        // the flags are not cleared by the call.
        bool bold = false;
        bool italic = false;
        QCOMPARE(TextStyle::cssFontFamily(QLatin1String(ask.family), &bold, &italic,
                                          ask.resolveInstalled),
                 QLatin1String(ask.css));
        QCOMPARE(bold, ask.bold);
        QCOMPARE(italic, ask.italic);
        // The words only ever add their flag: one set by the caller stays set.
        bold = true;
        italic = true;
        TextStyle::cssFontFamily(QLatin1String(ask.family), &bold, &italic, ask.resolveInstalled);
        QVERIFY(bold && italic);
    }
}

void tst_TextStyle::installedFamilies()
{
    // The lookup ignores case and returns the font's own spelling; an unknown family gives an
    // empty string.
    QCOMPARE(TextStyle::installedFamily(QStringLiteral("liberation sans")),
             QStringLiteral("Liberation Sans"));
    QCOMPARE(TextStyle::installedFamily(QStringLiteral("DejaVu Sans")),
             QStringLiteral("DejaVu Sans"));
    QVERIFY(TextStyle::installedFamily(QStringLiteral("No Such Family")).isEmpty());
    QStringList families = TextStyle::fontFamilies();
    QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
    // removeDuplicates() returns how many entries it took out, so 0 means the list had no doubles.
    QCOMPARE(families.removeDuplicates(), 0);
    // Listed families are already base names: stripping style words again must change nothing.
    for (const QString &family : families)
        QCOMPARE(family, TextStyle::baseFamilyName(family).trimmed());
}

void tst_TextStyle::glyphIndexStyledText()
{
    TextStyle style;
    style.setFamily(QStringLiteral("Liberation Sans"));
    style.setBold(true);
    WebFontGlyphIndex index;
    // Of the four characters, the line break is left out and the second b is merged with the
    // first; the rest is sorted, giving ab.
    index.addStyledText(QStringLiteral("ba\nb"), style);
    const QList<WebFontUsage> usages = index.usages();
    QCOMPARE(usages.size(), 1);
    QCOMPARE(usages.at(0).family(), QStringLiteral("liberation sans"));
    QCOMPARE(usages.at(0).glyphs(), QStringLiteral("ab"));
    QVERIFY(usages.at(0).isBold());
    QVERIFY(!usages.at(0).isItalic());
    QVERIFY(usages.at(0).variant().isEmpty());
}

// The size test creates a QComboBox, and widgets need a QApplication, so this test cannot use the
// guiless main.
VELLORIA_TEST_MAIN(tst_TextStyle)
#include "tst_TextStyle.moc"
