/*
 * Feeds small marked-up texts to RichTextConverterContext through two recording subclasses and
 * compares what the hooks saw with the expected lines. convert() walks the markup and calls the
 * protected hooks, which read the attributes in force at that moment, and result() then holds what
 * they wrote. The static helpers for attributes, links, run text and numbers are tested directly,
 * without a parse. Qt Test runs a slot once for each row of the slot with the same name plus
 * _data, so a new case is normally just a new row.
 */
#include "TestMain.h"
#include "components/text/RichTextConverterContext.h"

#include <QTest>

#include <cmath>

namespace {

// Writes every hook call with the attributes it sees, one call a line.
class RecordingConverter : public RichTextConverterContext
{
public:
    using RichTextConverterContext::RichTextConverterContext;

protected:
    // The marks H and F show how far a conversion got: a text without the expected leading tag
    // leaves H alone, so the header is written before the tag is judged and the footer only on
    // success.
    QString header() override { return QStringLiteral("H\n"); }
    QString footer() override { return QStringLiteral("F\n"); }
    void run(QStringView text, QString &out) override
    {
        // One arg() call with all the values fills the places in a single pass. With chained
        // calls, the %2 in a link such as a%2Fb would be the lowest marker left and would take the
        // value meant for tt.
        out += QStringLiteral("run(%1) b=%2 f=%3 lnk=%4 tt=%5\n")
                   .arg(text, attribute(u"b"), attribute(u"f"), attribute(u"lnk"),
                        attribute(u"tt"));
    }
    void paragraph(QStringView content, QString &out) override
    {
        // The runs of a line are already converted when this hook gets them as content. The
        // paragraph line is written first, so the record shows it above its runs although run()
        // was called earlier.
        out += QStringLiteral("paragraph a=%1\n").arg(attribute(u"a"));
        out += content;
    }
    // Returns its text instead of appending it, unlike the two hooks above. The size is recorded
    // because the height of an empty line depends on the attributes in force, 10 when none was
    // set.
    QString emptyLines(int count) override
    {
        return QStringLiteral("emptyLines(%1) s=%2\n").arg(count).arg(attribute(u"s"));
    }
};

// Reads the size of the last run of a text.
class SizeReader : public RichTextConverterContext
{
public:
    using RichTextConverterContext::RichTextConverterContext;
    // No row expects -1, so a run that was never reported cannot pass for a size of 0.
    double size = -1.0;

protected:
    // The size is read inside the hook, while the attributes of this run are the current ones.
    void run(QStringView, QString &) override { size = sizeValue(); }
};

} // namespace

class tst_TextMarkupParser : public QObject
{
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
    void convertAgainStartsAfresh();
    void formatAttributes();
    void linkValue_data();
    void linkValue();
    void runTextToHtml_data();
    void runTextToHtml();
    void numberFromDigits_data();
    void numberFromDigits();
    void sizeValue_data();
    void sizeValue();
    void mayHoldLinks_data();
    void mayHoldLinks();
};

void tst_TextMarkupParser::convert_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("calls");

    // What a run reports when its markup sets nothing: b and f have defaults, lnk and tt are
    // empty.
    const QString plain = QStringLiteral("b=0 f=Arial lnk= tt=\n");
    QTest::newRow("tag alone") << "<vq_text_04>" << true << "H\nF\n";
    // Another leading tag, no tag at all and the same tag in capitals are refused alike: convert()
    // returns false and the text after it is never reported.
    QTest::newRow("no tag") << "<tlvx_text_02>abc" << false << "H\n";
    QTest::newRow("empty") << "" << false << "H\n";
    QTest::newRow("tag case") << "<VQ_TEXT_04>abc" << false << "H\n";
    QTest::newRow("leading empty lines")
        << "<vq_text_04>&#10;&#10;abc" << true
        << "H\nemptyLines(2) s=10\nparagraph a=left\nrun(abc) " + plain + "F\n";
    // Line breaks after the last text produce no emptyLines call, while the same two breaks before
    // the text count as 2.
    QTest::newRow("trailing empty lines")
        << "<vq_text_04>abc&#10;&#10;" << true << "H\nparagraph a=left\nrun(abc) " + plain + "F\n";
    // Unlike the other attributes, a link holds for one run only: z follows y without a tag of its
    // own and still has no link.
    QTest::newRow("runs, link cleared on the next line")
        << "<vq_text_04><b=1 >x<b=0 lnk=page://a.wpml| >y&#10;z" << true
        << "H\nparagraph a=left\nrun(x) b=1 f=Arial lnk= tt=\n"
           "run(y) b=0 f=Arial lnk=page://a.wpml| tt=\n"
           "paragraph a=left\nrun(z) "
               + plain + "F\n";
    // The first break ends the line of A and only the second leaves a line empty, hence a count of
    // 1. The size comes back as the written text 16.00, not as a number.
    QTest::newRow("attributes persist across lines")
        << "<vq_text_04><a=center s=16.00 b=1 >A&#10;&#10;B" << true
        << "H\nparagraph a=center\nrun(A) b=1 f=Arial lnk= tt=\n"
           "emptyLines(1) s=16.00\nparagraph a=center\nrun(B) b=1 f=Arial lnk= tt=\nF\n";
    // Attributes are split at blanks before quotes are looked at. The value is cut to 'Arial with
    // its opening quote, and the rest has no equals sign and is dropped.
    QTest::newRow("quoted family cut at the blank")
        << "<vq_text_04><f='Arial Black' >t" << true
        << "H\nparagraph a=left\nrun(t) b=0 f='Arial lnk= tt=\nF\n";
    QTest::newRow("quotes dropped, blank in tt")
        << "<vq_text_04><f='Verdana' tt=600 italic >t" << true
        << "H\nparagraph a=left\nrun(t) b=0 f=Verdana lnk= tt=600\nF\n";
    // Two tags in a row still report a run, with empty text, and that run uses up the link. The
    // run of b therefore has none.
    QTest::newRow("adjacent tags clear the link")
        << "<vq_text_04>a<lnk=page://p.wpml| ><b=1 >b" << true
        << "H\nparagraph a=left\nrun(a) " + plain
               + "run() b=0 f=Arial lnk=page://p.wpml| tt=\n"
                 "run(b) b=1 f=Arial lnk= tt=\nF\n";
    // A part without an equals sign sets nothing, but b= does set b: it becomes empty instead of
    // keeping its default 0.
    QTest::newRow("part without equals, empty value")
        << "<vq_text_04><bold b= >t" << true
        << "H\nparagraph a=left\nrun(t) b= f=Arial lnk= tt=\nF\n";
    // A tag without end keeps the rest of its line as text, and the lines after it.
    QTest::newRow("tag without end") << "<vq_text_04><x&#10;line two" << true
                                     << "H\nparagraph a=left\nrun(<x) " + plain
                                            + "paragraph a=left\nrun(line two) " + plain + "F\n";
    QTest::newRow("tag without end after text")
        << "<vq_text_04><b=1 >ab<c d" << true
        << "H\nparagraph a=left\nrun(ab<c d) b=1 f=Arial lnk= tt=\nF\n";
}

void tst_TextMarkupParser::convert()
{
    QFETCH(QString, markup);
    QFETCH(bool, converted);
    QFETCH(QString, calls);
    RecordingConverter converter(markup);
    QCOMPARE(converter.convert(), converted);
    QCOMPARE(converter.result(), calls);
}

void tst_TextMarkupParser::convertAgainStartsAfresh()
{
    // The text ends with two pending breaks and b=1 in force. If the second pass kept the output
    // or the break count of the first, its result would differ.
    RecordingConverter converter(QStringLiteral("<vq_text_04><b=1 >x&#10;&#10;"));
    QVERIFY(converter.convert());
    const QString first = converter.result();
    QVERIFY(converter.convert());
    QCOMPARE(converter.result(), first);
    // The attributes stay readable after the conversion, with the values of the last run.
    QCOMPARE(converter.attributes().value("b"), QStringLiteral("1"));
}

void tst_TextMarkupParser::formatAttributes()
{
    const QMap<QString, QString> attributes{
        {"f", "Arial"}, {"s", "10"}, {"a", "left"}, {"c", "#000000"}, {"b", "1"},  {"i", "0"},
        {"u", "0"},     {"y", "4"},  {"w", "700"},  {"tt", "700"},    {"lnk", "x"}};
    // The order is fixed and not that of the map, which sorts by key. The entries w, tt and lnk
    // are left out here, and each entry ends with a blank, also the last one.
    QCOMPARE(RichTextConverterContext::formatAttributes(attributes),
             QStringLiteral("f=Arial s=10 a=left c=#000000 b=1 i=0 u=0 y=4 "));
    // A missing key is written with an empty value rather than skipped.
    QCOMPARE(RichTextConverterContext::formatAttribute(attributes, "missing"),
             QStringLiteral("missing= "));
}

void tst_TextMarkupParser::linkValue_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("stored");
    // Blanks and angle brackets have to be encoded because a blank ends an attribute and > ends
    // the tag. The scheme and the closing bar stay as they are.
    QTest::newRow("file") << "tlvx_file://my doc.pdf|"
                          << "tlvx_file://my%20doc.pdf|";
    QTest::newRow("mail") << "email://a@b.org?subject=Hello World|"
                          << "email://a@b.org?subject=Hello%20World|";
    QTest::newRow("angles") << "tlvx://<a>.wpml|"
                            << "tlvx://%3Ca%3E.wpml|";
    // A percent sign is not encoded a second time, and decoding leaves %2F alone, so this value is
    // the same in both directions.
    QTest::newRow("already encoded stays") << "http://x.org/a%2Fb|"
                                           << "http://x.org/a%2Fb|";
}

void tst_TextMarkupParser::linkValue()
{
    QFETCH(QString, link);
    QFETCH(QString, stored);
    QCOMPARE(RichTextConverterContext::encodeLinkValue(link), stored);
    QCOMPARE(RichTextConverterContext::decodeLinkValue(stored), link);
    // The stored value survives the tag: one attribute, the run after it gets the link.
    RecordingConverter converter(QStringLiteral("<vq_text_04><lnk=%1 >t").arg(stored));
    QVERIFY(converter.convert());
    // The blank after the value matters: it proves that the link ended where it should, not merely
    // that it began correctly.
    QVERIFY2(converter.result().contains(QStringLiteral("lnk=%1 ").arg(stored)),
             qPrintable(converter.result()));
}

void tst_TextMarkupParser::runTextToHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    // References already in the text pass through, so the ampersand itself is not escaped. Only
    // raw angle brackets, as in the next row, are turned into references.
    QTest::newRow("plain") << "a&#38;b c"
                           << "a&#38;b c";
    QTest::newRow("raw angles") << "<b>x</b>"
                                << "&#60;b&#62;x&#60;/b&#62;";
    // The two halves are joined to one code point: (55357 - 55296) * 1024 + (56832 - 56320) +
    // 65536 = 128512.
    QTest::newRow("surrogate pair") << "a&#55357;&#56832;b"
                                    << "a&#128512;b";
    QTest::newRow("lone high") << "&#55357;x"
                               << "&#55357;x";
    // A low half without a high half before it is copied, and the search goes on right after it,
    // so the pair that follows is still joined.
    QTest::newRow("low then high") << "&#56832;&#55357;&#56832;"
                                   << "&#56832;&#128512;";
    QTest::newRow("two pairs") << "&#55357;&#56832;&#55357;&#56833;"
                               << "&#128512;&#128513;";
    // Without its semicolon the second half is no reference, so nothing is joined and both stay as
    // written.
    QTest::newRow("cut reference") << "&#55357;&#56832"
                                   << "&#55357;&#56832";
}

void tst_TextMarkupParser::runTextToHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(RichTextConverterContext::runTextToHtml(text), html);
}

void tst_TextMarkupParser::numberFromDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("700") << "700" << 700;
    QTest::newRow("600italic") << "600italic" << 600;
    QTest::newRow("italic") << "italic" << 0;
    // Digits are gathered across other characters, so 1a2 gives 12 and not 1.
    QTest::newRow("1a2") << "1a2" << 12;
    QTest::newRow("empty") << "" << 0;
    // 12345678901 exceeds the largest int, 2147483647. The answer is then 0, not a cut or wrapped
    // number.
    QTest::newRow("eleven digits") << "12345678901" << 0;
}

void tst_TextMarkupParser::numberFromDigits()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(::numberFromDigits(text), number);
}

// Sizes are read exactly as a number parser reads them, whatever their form: the published size
// in pixels and the point size of the editor both come from this value.
void tst_TextMarkupParser::sizeValue_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "14" << 14.0;
    QTest::newRow("two decimals") << "14.00" << 14.0;
    QTest::newRow("thirds") << "13.33" << 13.33;
    QTest::newRow("tenth") << "0.1" << 0.1;
    QTest::newRow("leading zeros") << "007.50" << 7.5;
    // This row and the next stand on both sides of fifteen significant digits, up to which a
    // double keeps any decimal number apart from its neighbours.
    QTest::newRow("fifteen digits") << "1234.56789012345" << 1234.56789012345;
    QTest::newRow("sixteen digits") << "1234.567890123456" << 1234.567890123456;
    QTest::newRow("many decimals")
        << "0.1000000000000000055511151231257827" << 0.1000000000000000055511151231257827;
    QTest::newRow("exponent") << "1.5e1" << 15.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("plus sign") << "+4.5" << 4.5;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << QString("5.").toDouble();
    QTest::newRow("two points") << "1.2.3" << 0.0;
    QTest::newRow("comma") << "12,5" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // One million is the largest size accepted. Anything above it, like text that is no number,
    // reads as 0 instead of being limited to the maximum.
    QTest::newRow("a million") << "1000000" << 1e6;
    QTest::newRow("beyond a million") << "1000000.5" << 0.0;
    QTest::newRow("huge") << "1e300" << 0.0;
    QTest::newRow("not a number") << "nan" << 0.0;
}

void tst_TextMarkupParser::sizeValue()
{
    QFETCH(QString, size);
    QFETCH(double, value);
    SizeReader reader(QStringLiteral("<vq_text_04><s=%1 >x").arg(size));
    QVERIFY(reader.convert());
    // Exactly the same double: a fuzzy comparison would let a rounding slip through.
    QVERIFY2(reader.size == value && std::signbit(reader.size) == std::signbit(value),
             qPrintable(QString::number(reader.size, 'g', 17)));
}

void tst_TextMarkupParser::mayHoldLinks_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("links");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("alone") << "lnk=" << true;
    QTest::newRow("in a tag") << "<vq_text_04>a<lnk=http://x| >b" << true;
    QTest::newRow("anchor link") << "<vq_text_04><as_lnk=1 >b" << true;
    // This is a quick search for the characters lnk= anywhere, not a parse. Plain text containing
    // them gives true as well, so true means only that a parse is worthwhile, while false rules
    // links out.
    QTest::newRow("at the end") << "<vq_text_04>text lnk=" << true;
    QTest::newRow("without value sign") << "<vq_text_04>lnk lnk =" << false;
    QTest::newRow("sign first") << "=lnk" << false;
    QTest::newRow("other case") << "<LNK=x >" << false;
    QTest::newRow("split by a sign") << "<ln=k= >" << false;
    QTest::newRow("signs only") << "====" << false;
    QTest::newRow("other attributes") << "<vq_text_04><f=Arial s=10 b=1 >lnk" << false;
}

void tst_TextMarkupParser::mayHoldLinks()
{
    QFETCH(QString, markup);
    QFETCH(bool, links);
    QCOMPARE(RichTextConverterContext::mayHoldLinks(markup), links);
}

VELLORIA_TEST_GUILESS_MAIN(tst_TextMarkupParser)
#include "tst_TextMarkupParser.moc"
