/*
 * Checks the tokenizer of the older markup and the decoder for its character references, each on
 * its own. A helper drains the scanner into a list of strings that the rows spell out, so token
 * codes and run boundaries are both fixed. Blanks outside quotes vanish, tags are recognised by
 * exact spelling, and anything unrecognised becomes text. Broken input must still reach the end
 * token, and the decoder must pass on what it cannot read.
 */
#include "TestMain.h"
#include "components/text/legacy/MarkupEntities.h"
#include "components/text/legacy/RichTextScanner.h"

#include <QTest>

namespace {

// Tokens as "code" or "code:value" for runs and quoted texts, up to and with the end.
QStringList scan(const QString &markup)
{
    // The loop makes at most size + 2 calls, enough for one token per character and the end. A
    // scanner that stops advancing therefore yields "no end" and a failed comparison instead of a
    // hung test.
    RichTextScanner scanner(markup);
    QStringList tokens;
    for (int guard = 0; guard <= markup.size() + 1; ++guard) {
        const int token = scanner.nextToken();
        if (token == RichTextScanner::TextRun || token == RichTextScanner::QuotedText)
            tokens << QStringLiteral("%1:%2").arg(token).arg(
                QString::fromLatin1(scanner.tokenValue()));
        else
            tokens << QString::number(token);
        if (token == RichTextScanner::EndOfInput)
            return tokens;
    }
    tokens << QStringLiteral("no end");
    return tokens;
}

} // namespace

class tst_RichTextScanner : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void malformedMarkupAlwaysEnds_data();
    void malformedMarkupAlwaysEnds();
    void decode_data();
    void decode();
};

// The expected numbers are the raw token codes, so renumbering them in the scanner breaks these
// rows. 257 is a text run, 271 a quoted text, 266 a closing bracket and 0 the end.
void tst_RichTextScanner::tokens_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << QString() << QStringList{"0"};
    // The blank keeps this from being the break tag, code 258. It becomes a run with the blank
    // removed, followed by a separate bracket.
    QTest::newRow("break with blank") << "<br >" << QStringList{"257:<br", "266", "0"};
    QTest::newRow("html bold") << "<b>bold</b>"
                               << QStringList{"257:<b", "266", "257:bold</b", "266", "0"};
    // An opening bracket starts a run, but a closing one ends it. That is why bold and the
    // following </b form a single run in the row above.
    QTest::newRow("unknown tag") << "<vq_text_04>" << QStringList{"257:<vq_text_04", "266", "0"};
    QTest::newRow("upper-case break") << "<BR>" << QStringList{"257:<BR", "266", "0"};
    QTest::newRow("lower-case style")
        << "<font style=\"x\">" << QStringList{"257:<fontstyle=", "271:x", "266", "0"};
    // The soft break, code 268, needs exactly one blank, as the next row has it.
    QTest::newRow("two blanks in soft break") << "<br  w>" << QStringList{"257:<brw", "266", "0"};
    QTest::newRow("soft break") << "a<br w>b" << QStringList{"257:a", "268", "257:b", "0"};
    // Without a closing quote there is no quoted text: the quote becomes the first character of a
    // run that ends at the bracket.
    QTest::newRow("unclosed quote")
        << "<font STYLE=\"color:ff0000;>x"
        << QStringList{"264", "257:\"color:ff0000;", "266", "257:x", "0"};
    QTest::newRow("blanks join words") << "a b\tc\nd" << QStringList{"257:abcd", "0"};
    QTest::newRow("carriage return is text") << "a\rb" << QStringList{"257:a\rb", "0"};
    QTest::newRow("reference passes") << "&#233;" << QStringList{"257:&#233;", "0"};
    // The run still being collected at the end of input is delivered before the end token.
    QTest::newRow("pending run before end") << "<br>abc" << QStringList{"258", "257:abc", "0"};
    QTest::newRow("every tag")
        << "<div><div align=\"center\"><div align=\"right\"><div align=\"left\"></div>"
           "<div align=\"justify\"><font STYLE=\"s\"></font><end><a href=\"3\"></a><nd:&nbsp;>"
        << QStringList{"259", "260", "261", "262",   "263", "273", "264", "271:s", "266",
                       "265", "267", "269", "271:3", "266", "270", "272", "0"};
    QTest::newRow("quoted text keeps blanks")
        << "<a href=\"a b\">" << QStringList{"269", "271:a b", "266", "0"};
    // A zero character ends the input, so the break tag after it is not seen.
    QTest::newRow("cut at zero") << QStringLiteral("ab") + QChar(0) + QStringLiteral("<br>")
                                 << QStringList{"257:ab", "0"};
    QTest::newRow("outside latin-1")
        << QString::fromUtf8("a\u20acb") << QStringList{"257:a?b", "0"};
}

void tst_RichTextScanner::tokens()
{
    QFETCH(QString, markup);
    QFETCH(QStringList, expected);
    QCOMPARE(scan(markup), expected);
}

void tst_RichTextScanner::malformedMarkupAlwaysEnds_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("lone quote") << "\"";
    QTest::newRow("lone bracket") << "<";
    QTest::newRow("cut tag") << "<div align=\"cen";
    QTest::newRow("cut font") << "<font STYLE=";
    QTest::newRow("only blanks") << " \t\n ";
    QTest::newRow("brackets") << QString(500, QLatin1Char('>'));
    // An odd number, so that one quote is left without a partner after 250 empty pairs.
    QTest::newRow("quotes") << QString(501, QLatin1Char('"'));
    QTest::newRow("ampersands") << QString(300, QLatin1Char('&'));
}

void tst_RichTextScanner::malformedMarkupAlwaysEnds()
{
    QFETCH(QString, markup);
    const QStringList tokens = scan(markup);
    QCOMPARE(tokens.last(), QStringLiteral("0"));
}

void tst_RichTextScanner::decode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("references and space") << QByteArray("&#60;&#38;&nbsp;") << "<& ";
    QTest::newRow("reference then text") << QByteArray("&#65;x") << "Ax";
    // The digits end at the x, which is kept: the semicolon is taken if present but not required.
    QTest::newRow("reference without semicolon") << QByteArray("&#65x1234") << "Ax1234";
    // Values are cut to 16 bits: 65601 - 65536 = 65, which is A.
    QTest::newRow("latin-1 and beyond")
        << QByteArray("&#233;&#8364;&#65601;") << QString::fromUtf8("\u00e9\u20acA");
    // Once &nb is seen, characters are consumed up to and including the first that does not fit,
    // here X, and no space is produced.
    QTest::newRow("space swallowed to mismatch") << QByteArray("&nbXy") << "y";
    QTest::newRow("other ampersand") << QByteArray("&q12") << "&q12";
    QTest::newRow("short ampersand at end") << QByteArray("ab&q") << "ab&q";
    QTest::newRow("short reference at end") << QByteArray("x&#9") << "x&#9";
    QTest::newRow("reference without digits") << QByteArray("&#;rest") << "&#;rest";
    QTest::newRow("hexadecimal reference") << QByteArray("&#x41;rest") << "&#x41;rest";
    QTest::newRow("reference to zero dropped") << QByteArray("&#0;rest") << "rest";
    // The overlong number still gives exactly one character, 0xffff, and reading goes on after the
    // semicolon.
    QTest::newRow("huge number wraps")
        << QByteArray("&#99999999999999999999;z") << QString(QChar(ushort(0xffff))) + "z";
    QTest::newRow("latin-1 byte") << QByteArray("\xe9") << QString::fromUtf8("\u00e9");
}

void tst_RichTextScanner::decode()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QCOMPARE(decodeMarkupEntities(text), expected);
}

VELLORIA_TEST_APPLESS_MAIN(tst_RichTextScanner)
#include "tst_RichTextScanner.moc"
