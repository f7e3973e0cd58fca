/*
 * Checks how styled text is broken into lines, placed and written back as markup. The helper pass
 * covers the whole way: markup is read into RichTextData, turned into StyledText, laid out by
 * TextLayout and written again, so a test can compare two strings. Tests that need character
 * positions build the StyledText themselves and look at the rectangles. Widths are measured with
 * the same font as the text, so the expected breaks do not depend on fixed pixel numbers. The last
 * test runs layouts in several threads at once.
 */
#include "TestMain.h"
#include "components/shared/StyledText.h"
#include "components/shared/TextLayout.h"
#include "components/text/legacy/RichTextData.h"

#include <QFontMetrics>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

namespace {

// The round trips compare whole strings, so the properties must stand in the order, and the colour
// in the form without "#", that toMarkup writes.
const QString plainStyle = QStringLiteral("font-size:12px;color:000000;font-family:DejaVu Sans;");

QString run(const QString &text, const QString &style = plainStyle)
{
    return QStringLiteral("<font STYLE=\"%1\">%2</font>").arg(style, text);
}

QString leftParagraph(const QString &runs)
{
    return QStringLiteral("<div align=\"left\">") + runs + QStringLiteral("</div>");
}

QFont dejaVu()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// Adds up the widths of single characters, because the layout places each character in its own
// rectangle. Measuring the whole string could give another sum where the font moves letter pairs
// together.
int advance(const QString &text)
{
    const QFontMetrics metrics(dejaVu());
    int width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c);
    return width;
}

// A laid out line is one pixel lower than the font's height; wordWiderThanArea checks this against
// a real character.
int lineHeight()
{
    return QFontMetrics(dejaVu()).height() - 1;
}

// Reads a markup, lays it out (in the area when one is given) and writes it back.
QString pass(const QString &markup, const std::optional<QRect> &area = std::nullopt,
             bool recordWraps = false, int *overflow = nullptr)
{
    RichTextData data;
    data.setText(markup);
    // The links of a markup are numbers into this list. Three entries cover the href values 0 to 2
    // that the tests use, and they must be there before toStyledText resolves them.
    for (int i = 0; i < 3; ++i) {
        HyperLink link;
        link.setWebUrl(QStringLiteral("https://example.org/%1").arg(i));
        data.links().append(link);
    }
    StyledText text;
    QVector<HyperLink> links;
    data.toStyledText(text, &links);
    // The layout works on text through a pointer, so text has to outlive it. Without an area there
    // is no width to wrap at and no bottom to overflow.
    std::unique_ptr<TextLayout> layout
        = area ? std::make_unique<TextLayout>(&text, *area) : std::make_unique<TextLayout>(&text);
    layout->layout(recordWraps);
    if (overflow)
        *overflow = layout->overflowIndex();
    return layout->toMarkup(true);
}

// The alignment of 1 is left, as the rows of the alignment test show.
StyledText dejaVuText(const QString &text, int alignment = 1)
{
    CharStyle style;
    style.setFont(dejaVu());
    StyledText styled;
    styled.appendText(text, style, alignment);
    return styled;
}

// The default height is large enough for all lines of these short texts, so a test with its own
// width sees wrapping without overflow.
QRect areaOfWidth(int width, int height = 1000)
{
    return QRect(0, 0, width, height);
}

// Makes 200 paragraphs that differ in length, weight, size and colour, so that state shared
// between threads would show as a wrong result. For i = 5 the words end in five x and are repeated
// 1 + 5 % 4 = 2 times, in bold red at 10 + 5 % 9 = 15 pixels.
QStringList threadMarkups()
{
    QStringList markups;
    for (int i = 0; i < 200; ++i) {
        const QString words = QStringLiteral("word%1&nbsp;and&nbsp;more&nbsp;&#233;&#60;%2")
                                  .arg(i)
                                  .arg(QString(i % 17, QLatin1Char('x')));
        const QString style = QStringLiteral("%1font-size:%2px;color:%3;font-family:DejaVu Sans;")
                                  .arg(i % 2 ? QStringLiteral("font-weight:bold;") : QString())
                                  .arg(10 + i % 9)
                                  .arg(i % 3 ? QStringLiteral("ff0000") : QStringLiteral("0000ff"));
        markups << leftParagraph(run(words.repeated(1 + i % 4), style));
    }
    return markups;
}

// The narrow width forces wraps, and recording them puts the line breaks into the strings, so a
// difference in layout shows in the comparison.
QStringList passAll(const QStringList &markups)
{
    QStringList results;
    for (const QString &markup : markups)
        results << pass(markup, areaOfWidth(120), true);
    return results;
}

} // namespace

class tst_TextLayout : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void wrapping_data();
    void wrapping();
    void secondPassKeepsWraps();
    void overflowAtAreaBottom();
    void wordWiderThanArea();
    void singleLine_data();
    void singleLine();
    void alignment_data();
    void alignment();
    void emptyText();
    void brokenReferencesKeepFollowingText();
    void threadsGiveOneThreadResults();
};

// Each markup is already in the form the writer produces, so reading and writing must give it back
// unchanged.
void tst_TextLayout::roundTrip_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("empty") << QString();
    QTest::newRow("one run") << leftParagraph(run(QStringLiteral("Hello&nbsp;world")));
    QTest::newRow("hard break") << leftParagraph(run(QStringLiteral("one<br>two")));
    // Each character here must be written as a reference again, in decimal, and the blank as
    // &nbsp;.
    QTest::newRow("references") << leftParagraph(
        run(QStringLiteral("&#60;&#38;&#34;&#233;&#126;&nbsp;")));
    QTest::newRow("bold italic underline") << leftParagraph(
        run(QStringLiteral("x"), QStringLiteral("font-weight:bold;font-style:italic;"
                                                "text-decoration:underline;font-size:15px;"
                                                "color:ff0000;font-family:DejaVu Sans;")));
    QTest::newRow("defined link") << leftParagraph(
        QStringLiteral("<a href=\"0\">") + run(QStringLiteral("go")) + QStringLiteral("</a>"));
    // The break belongs to the right-aligned paragraph. It must stay there and not move into the
    // centred one.
    QTest::newRow("right then centre") << QStringLiteral("<div align=\"right\">")
                                              + run(QStringLiteral("r<br>"))
                                              + QStringLiteral("</div><div align=\"center\">")
                                              + run(QStringLiteral("c")) + QStringLiteral("</div>");
    // The three runs have the same style and differ only in their link. They must not be joined,
    // or the letters would share one target.
    QTest::newRow("runs differing by link")
        << leftParagraph(QStringLiteral("<a href=\"1\">") + run(QStringLiteral("a"))
                         + QStringLiteral("</a><a href=\"2\">") + run(QStringLiteral("b"))
                         + QStringLiteral("</a>") + run(QStringLiteral("c")));
}

void tst_TextLayout::roundTrip()
{
    QFETCH(QString, markup);
    int overflow = 0;
    QCOMPARE(pass(markup, std::nullopt, true, &overflow), markup);
    // -1 means that everything fitted. An empty text gives 0 instead, so a caller cannot read the
    // index as a character without checking the count.
    QCOMPARE(overflow, markup.isEmpty() ? 0 : -1);
}

void tst_TextLayout::wrapping_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    // The width has room for "aaa", the blank and one b. The second word is not split but moves as
    // a whole, and the blank stays at the end of the first line.
    QTest::newRow("second word moves") << "aaa&nbsp;bbb" << advance(QStringLiteral("aaa b"))
                                       << run(QStringLiteral("aaa&nbsp;<br w>bbb"));
    // One pixel is left after "aaaa", too little for a blank. Both blanks are kept in the markup
    // but marked as not displayed, so the second line starts with "bb" and no text is lost.
    QTest::newRow("overflowing space hidden")
        << "aaaa&nbsp;&nbsp;bb" << advance(QStringLiteral("aaaa")) + 1
        << run(QStringLiteral("aaaa<br w><nd:&nbsp;><nd:&nbsp;>bb"));
    QTest::newRow("fits") << "aaa&nbsp;bbb" << 1000 << run(QStringLiteral("aaa&nbsp;bbb"));
}

void tst_TextLayout::wrapping()
{
    QFETCH(QString, words);
    QFETCH(int, width);
    QFETCH(QString, expected);
    int overflow = 0;
    QCOMPARE(pass(leftParagraph(run(words)), areaOfWidth(width), true, &overflow),
             leftParagraph(expected));
    QCOMPARE(overflow, -1);
    // Without recording, no soft break is written.
    QVERIFY(!pass(leftParagraph(run(words)), areaOfWidth(width), false).contains("<br w>"));
}

// The result of a layout is stored and read again later, so soft breaks, hidden blanks and the end
// mark must be recognised and not pile up. The text has a double blank, a hard break and a word
// that runs from one run into a link ("over" and "the" have no blank between them).
void tst_TextLayout::secondPassKeepsWraps()
{
    const QString markup = leftParagraph(
        run(QStringLiteral("The&nbsp;quick&nbsp;brown&nbsp;fox&nbsp;&nbsp;jumps&nbsp;over"))
        + QStringLiteral("<a href=\"1\">") + run(QStringLiteral("the&nbsp;lazy&nbsp;dog<br>again"))
        + QStringLiteral("</a>"));
    // Three lines are too few for the text, so the first result has an end mark as well as soft
    // breaks. The two checks below make sure that the second pass really meets both.
    const QRect area = areaOfWidth(advance(QStringLiteral("The quick bro")), lineHeight() * 3);
    const QString first = pass(markup, area, true);
    QVERIFY(first.contains(QStringLiteral("<br w>")));
    QVERIFY(first.contains(QStringLiteral("<end>")));
    QCOMPARE(pass(first, area, true), first);
}

// The area has room for one line. The second starts with the first b, which is character 4 of "aaa
// bbb", and this is the index reported. The end mark stands between two runs, so the run is closed
// before it and opened again with the same style.
void tst_TextLayout::overflowAtAreaBottom()
{
    int overflow = 0;
    const QString result
        = pass(leftParagraph(run(QStringLiteral("aaa&nbsp;bbb"))),
               areaOfWidth(advance(QStringLiteral("aaa b")), lineHeight() + 2), true, &overflow);
    QCOMPARE(overflow, 4);
    QCOMPARE(result, leftParagraph(run(QStringLiteral("aaa&nbsp;<br w>")) + QStringLiteral("<end>")
                                   + run(QStringLiteral("bbb"))));
}

void tst_TextLayout::wordWiderThanArea()
{
    // A single word without a blank offers no place to wrap, so it has to be split between
    // letters.
    StyledText text = dejaVuText(QStringLiteral("abcdefgh"));
    TextLayout layout(&text, areaOfWidth(advance(QStringLiteral("abcd")) + 2));
    layout.layout(true);
    QCOMPARE(layout.overflowIndex(), -1);
    // wrapAt gives the index of the last character of a line: d is character 3. There is no second
    // wrap, hence -1.
    QCOMPARE(layout.wrapAt(0), 3);
    QCOMPARE(layout.wrapAt(1), -1);
    QVERIFY(text.at(4)->rect().top() > text.at(3)->rect().bottom());
    QCOMPARE(text.at(4)->rect().left(), 0);
    // The first line starts one pixel below the top of the area.
    QCOMPARE(text.at(0)->rect().top(), 1);
    QCOMPARE(text.at(0)->rect().height(), lineHeight());
}

void tst_TextLayout::singleLine_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("overflow");
    // The width is enough for "abc" and one pixel more, and the index reported is 2, the c itself:
    // it is the last letter that still fits, not the first one cut off.
    QTest::newRow("cut") << "abcdef" << advance(QStringLiteral("abc")) + 1 << 2;
    // A single line is cut inside a word where a wrapping layout would move the whole word. The c
    // at index 3 is reported, by the same rule as above.
    QTest::newRow("cut inside second word") << "ab cd" << advance(QStringLiteral("ab c")) + 1 << 3;
    QTest::newRow("fits") << "abc def" << 1000 << -1;
}

void tst_TextLayout::singleLine()
{
    QFETCH(QString, label);
    QFETCH(int, width);
    StyledText text = dejaVuText(label);
    TextLayout layout(&text, areaOfWidth(width, lineHeight()));
    layout.setSingleLine(true);
    layout.layout(false);
    QVERIFY(layout.isLaidOut());
    // QTEST compares with the column of this name directly, so this column needs no QFETCH.
    QTEST(layout.overflowIndex(), "overflow");
}

void tst_TextLayout::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("left");
    // The pixels left beside "ab" in the 200 wide area. Right alignment puts all of them before
    // the text and centring half, rounded down.
    const int free = 200 - advance(QStringLiteral("ab"));
    QTest::newRow("centre") << 132 << free / 2;
    QTest::newRow("right") << 2 << free;
    QTest::newRow("left") << 1 << 0;
    // A line with no blank to widen starts at the left like normal text.
    QTest::newRow("justify not stretched") << 8 << 0;
    // 132 is 128 + 4, yet 4 alone gives a left-aligned line. The two values must not be treated as
    // the same when alignments are compared.
    QTest::newRow("centre flag alone") << 4 << 0;
}

void tst_TextLayout::alignment()
{
    QFETCH(int, alignment);
    StyledText text = dejaVuText(QStringLiteral("ab"), alignment);
    TextLayout layout(&text, areaOfWidth(200));
    layout.layout(false);
    QTEST(text.at(0)->rect().left(), "left");
}

void tst_TextLayout::emptyText()
{
    // No character exists here, so neither the layout nor the writer may reach for a first one.
    StyledText text;
    TextLayout layout(&text, areaOfWidth(100));
    layout.layout(true);
    QCOMPARE(layout.overflowIndex(), 0);
    QCOMPARE(layout.toMarkup(true), QString());
    QCOMPARE(layout.toMarkup(false), QString());
}

void tst_TextLayout::brokenReferencesKeepFollowingText()
{
    // Three damaged references: "&#;" has no number, "&#xc" has no semicolon, and "&#0;" names the
    // null character. A reader that searched too far for the end of one would swallow the letters
    // after it.
    const QString markup = leftParagraph(run(QStringLiteral("a&#;b&#xc&#0;dtail")));
    const QString written = pass(markup, areaOfWidth(60), true);
    QVERIFY2(written.contains(QStringLiteral("tail")), qPrintable(written));
    RichTextData data;
    data.setText(written);
    StyledText text;
    data.toStyledText(text);
    QString chars;
    // The written markup may spell these characters differently, so the decoded characters are
    // compared. The first two references stay as plain text, "&#0;" disappears, and soft breaks
    // from the narrow width add nothing.
    for (int i = 0; i < text.count(); ++i)
        chars += text.at(i)->code();
    QCOMPARE(chars, QStringLiteral("a&#;b&#xcdtail"));
}

void tst_TextLayout::threadsGiveOneThreadResults()
{
    const QStringList markups = threadMarkups();
    // Calculated in this thread before the others start, so the reference cannot be affected by
    // them.
    const QStringList expected = passAll(markups);
    QStringList results[2];
    std::atomic<int> finished{0};
    QThread *workers[2];
    for (int w = 0; w < 2; ++w) {
        // w is captured by value, as the loop changes it while the thread runs. The rest is
        // captured by reference, which holds because both threads are waited for before the
        // function ends. Each thread writes its own entry of results.
        workers[w] = QThread::create([&, w] {
            results[w] = passAll(markups);
            ++finished;
        });
        workers[w]->start();
    }
    CharStyle style;
    style.setFont(dejaVu());
    // -2 means "no label laid out yet". It cannot be mistaken for a result, since -1 stands for a
    // text that fits and indexes start at 0.
    int labelOverflow = -2;
    bool labelsAgree = true;
    // This thread keeps laying out labels while the workers run, so three threads use the layout
    // at the same time, with both wrapping and single line texts.
    while (finished < 2) {
        StyledText label;
        StyledText::appendPlainText(QStringLiteral("Menu item label"), label, &style);
        TextLayout layout(&label, areaOfWidth(advance(QStringLiteral("Menu item")), lineHeight()));
        layout.setSingleLine(true);
        layout.layout(false);
        if (labelOverflow == -2)
            labelOverflow = layout.overflowIndex();
        labelsAgree = labelsAgree && layout.overflowIndex() == labelOverflow;
    }
    for (QThread *worker : workers) {
        // The threads must end before the first check: a failing QVERIFY returns at once, and a
        // running thread would then write into variables that no longer exist. QThread::create
        // leaves the deletion to the caller.
        worker->wait();
        delete worker;
    }
    QVERIFY(labelsAgree);
    // The width was measured for "Menu item", and index 8 is its last letter, the m, as in the
    // single line rows.
    QCOMPARE(labelOverflow, 8);
    QCOMPARE(results[0], expected);
    QCOMPARE(results[1], expected);
}

VELLORIA_TEST_MAIN(tst_TextLayout)
#include "tst_TextLayout.moc"
