/*
 * Feeds tagged text markup to WebRichTextConverter and compares the HTML it writes, character by
 * character, with hand-written strings. Two data tables pass through webHtml() in the context of a
 * published page, the first of them also checking that no link is reported. Separate tests cover
 * links and headings, a second conversion by one converter, the editor's rendering, and the output
 * as a real browser parses it. Every test starts with a fresh project in a temporary directory,
 * which init() makes and cleanup() removes.
 */
#include "HeadlessBrowser.h"
#include "TestMain.h"
#include "components/text/WebRichTextConverter.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/TextSettings.h"
#include "project/WebProject.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The context of a page being published (not the editor's rendering).
struct PublishedTextPage
{
    // Builds the chain a published element needs: the page context points at the global one, and
    // the element context points at the page. The element is made in the body, once both are
    // complete.
    explicit PublishedTextPage(WebProject *project)
        : global(project, nullptr)
        , page(&global, "p.wpml")
    {
        element = std::make_unique<HTMLElementTemplateContext>(&page);
    }
    // The order of these members matters: page takes the address of global while it is
    // constructed, and destruction runs backwards, so the contexts pointed at go last.
    GlobalHTMLGenerationContext global;
    PageHTMLGenerationContext page;
    std::unique_ptr<HTMLElementTemplateContext> element;
};

// Runs one conversion with its own settings and returns the HTML. A heading of 0 writes no heading
// tags, while 3 wraps the runs in h3. When hasLinks is given, it is overwritten whatever it held
// before.
QString webHtml(const HTMLElementTemplateContext *context, const QString &markup, int heading = 0,
                bool *hasLinks = nullptr)
{
    TextSettings settings;
    settings.setHeadTagStyle(heading);
    WebRichTextConverter converter(context, markup, &settings);
    converter.convert();
    if (hasLinks)
        *hasLinks = converter.hasLinks();
    return converter.result();
}

// The family name is percent-encoded, since a raw blank ends an attribute. The two blanks in the
// text must survive as a non-breaking one and a plain one.
const QString example = QStringLiteral(
    "<vq_text_04><a=center f=Times%20New%20Roman s=16.00 c=#333333 b=1 >Hello  world");
// Quotes, angle brackets and event attributes placed in the alignment, colour and family, both raw
// and percent-encoded. The b tag in the text carries no attribute but still splits the text into
// the runs a and x.
const QString hostile = QStringLiteral(
    "<vq_text_04><a=left\"/onmouseover=x c=#000\"/onmouseover=x f=%22%3E%3Cb%3E >a<b>x"
    "&#10;&#10;<f=%22/onmouseover=y%3E >z");

} // namespace

class tst_WebRichText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function, and around every row of a
    // data-driven one, so rows share no project state.
    void init();
    void cleanup();
    void published_data();
    void published();
    void runs_data();
    void runs();
    void convertAgainStartsAfresh();
    void links();
    void editorRendering();
    void inBrowser();

private:
    // Declared before the project, so that the directory named by the project's path is destroyed
    // after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

void tst_WebRichText::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    // QTemporaryDir::path() has no trailing separator, so one is added to make the project path
    // end in a slash.
    m_project->projectContext().setProjectPath(m_dir->path() + QLatin1Char('/'));
}

void tst_WebRichText::cleanup()
{
    // The current project is reset before the object is deleted, so that no pointer to a deleted
    // project stays behind there. The directory goes last.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_dir.reset();
}

void tst_WebRichText::published_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("html");

    // A whole line holding one run: %1 takes the declarations after the size, %2 the text. Family
    // Arial, 10 pixels and left alignment are what markup without attributes gets.
    const QString span = QStringLiteral("<div align=\"left\"><span style=\"font-family:'Arial';"
                                        "font-size:10px;%1\" >%2</span></div>");
    const QString plain = QStringLiteral("font-weight:normal;color:#000000;");
    // Text that lacks the leading vq_text_04 tag gives an empty result, not plain text.
    QTest::newRow("no tag") << "Hello"
                            << "";
    QTest::newRow("example")
        << example
        << "<div align=\"center\"><span style=\"font-family:Times New Roman,TimesNewRoman;"
           "font-size:16px;font-weight:bold;color:#333333;\" >Hello&nbsp; world</span></div>";
    // Browsers collapse adjacent blanks, so all but some of them become non-breaking: two give
    // "&nbsp; ", three "&nbsp;&nbsp; " and four "&nbsp; &nbsp; ".
    QTest::newRow("blanks") << "<vq_text_04>a b  c   d    e"
                            << span.arg(plain, "a b&nbsp; c&nbsp;&nbsp; d&nbsp; &nbsp; e");
    // The span rounds 13.33 to 13px, but the block of empty lines keeps 13.33px. Three separators
    // before x make three empty lines: the first gives an empty div, the other two share one block
    // with a br for each.
    QTest::newRow("sizes in span and empty lines")
        << "<vq_text_04><s=13.33 >&#10;&#10;&#10;x"
        << "<div align=\"left\"></div>"
           "<div style=\"font-family:'Arial';font-size:13.33px;\">&nbsp;<br /><br /></div>"
           "<div align=\"left\"><span style=\"font-family:'Arial';font-size:13px;"
           "font-weight:normal;color:#000000;\" >x</span></div>";
    QTest::newRow("half size rounds up")
        << "<vq_text_04><s=12.5 >x"
        << "<div align=\"left\"><span style=\"font-family:'Arial';font-size:13px;"
           "font-weight:normal;color:#000000;\" >x</span></div>";
    // Both a number far out of range and a word give 0px, and the text is still written.
    QTest::newRow("size no number")
        << "<vq_text_04><s=1e300 >x<s=abc >y"
        << "<div align=\"left\"><span style=\"font-family:'Arial';font-size:0px;"
           "font-weight:normal;color:#000000;\" >x</span><span style=\"font-family:'Arial';"
           "font-size:0px;font-weight:normal;color:#000000;\" >y</span></div>";
    // The word Bold in the family name sets the weight and wins over b=0. It is left out of the
    // written family, which is listed with and without its blanks. Here the block for the empty
    // line carries the weight too.
    QTest::newRow("family implies bold")
        << "<vq_text_04><f=Open%20Sans%20Bold b=0 >x&#10;&#10;y"
        << "<div align=\"left\"><span style=\"font-family:Open Sans,OpenSans;font-size:10px;"
           "font-weight:bold;color:#000000;\" >x</span></div>"
           "<div style=\"font-family:Open Sans,OpenSans;font-size:10px;font-weight:bold;\">"
           "&nbsp;<br /></div>"
           "<div align=\"left\"><span style=\"font-family:Open Sans,OpenSans;font-size:10px;"
           "font-weight:bold;color:#000000;\" >y</span></div>";
    // One tt value supplies both weight and slant: 600italic becomes font-weight:600 and
    // font-style:italic.
    QTest::newRow("variant weight and italic")
        << "<vq_text_04><tt=600italic u=1 >x"
        << span.arg("font-weight:600;font-style:italic;text-decoration:underline;color:#000000;",
                    "x");
    // Two references to UTF-16 halves become one code point: 55357 is 0xD83D and 56832 is 0xDE00,
    // so 0x10000 + 0x3D * 1024 + 0x200 = 128512.
    QTest::newRow("surrogate pair joined")
        << "<vq_text_04>&#55357;&#56832;" << span.arg(plain, "&#128512;");
    // The bad colour turns black, the alignment comes out as left, and the decoded families lose
    // their quotes and angle brackets: the first is reduced to b, the second to /onmouseover=y.
    QTest::newRow("hostile colour, family and alignment")
        << hostile
        << "<div align=\"left\"><span style=\"font-family:'b';font-size:10px;"
           "font-weight:normal;color:#000000;\" >a</span><span style=\"font-family:'b';"
           "font-size:10px;font-weight:normal;color:#000000;\" >x</span></div>"
           "<div style=\"font-family:'b';font-size:10px;\">&nbsp;<br /></div>"
           "<div align=\"left\"><span style=\"font-family:'/onmouseover=y';font-size:10px;"
           "font-weight:normal;color:#000000;\" >z</span></div>";
    const auto coloured = [&span](const char *colour) {
        return span.arg(QStringLiteral("font-weight:normal;color:%1;").arg(colour), "x");
    };
    // A colour is kept, in its own letter case, only as a hash and six hexadecimal digits. The
    // rows below miss that by one character each and get black; two of them have the right length
    // of seven, so checking the length alone would not do.
    QTest::newRow("colour of mixed case") << "<vq_text_04><c=#A1b2C3 >x" << coloured("#A1b2C3");
    QTest::newRow("colour too short") << "<vq_text_04><c=#12345 >x" << coloured("#000000");
    QTest::newRow("colour too long") << "<vq_text_04><c=#1234567 >x" << coloured("#000000");
    QTest::newRow("colour without hash") << "<vq_text_04><c=1234567 >x" << coloured("#000000");
    QTest::newRow("colour not hexadecimal") << "<vq_text_04><c=#12345g >x" << coloured("#000000");
    // An opening bracket that is never closed is text and is written as a reference. The separator
    // after it still ends the line, hence two divs.
    QTest::newRow("tag without end")
        << "<vq_text_04><x&#10;line two" << span.arg(plain, "&#60;x") + span.arg(plain, "line two");
}

void tst_WebRichText::published()
{
    QFETCH(QString, markup);
    QFETCH(QString, html);
    PublishedTextPage page(m_project.get());
    // Starts as true so that the check below fails if the converter does not report false. No row
    // of this table holds a link.
    bool hasLinks = true;
    QCOMPARE(webHtml(page.element.get(), markup, 0, &hasLinks), html);
    QVERIFY(!hasLinks);
}

// Runs whose style follows from the attributes set before them, in any number of tags and lines:
// each run shows exactly the attributes in force, however often they change or stay the same.
void tst_WebRichText::runs_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("html");

    // Unlike the span in published_data(), this one has no div around it, so that a row can put
    // several runs into one line.
    const auto span = [](const QString &style, const QString &text) {
        return QStringLiteral("<span style=\"font-family:'Arial';font-size:10px;%1\" >%2</span>")
            .arg(style, text);
    };
    const auto line = [](const QString &content, const char *align = "left") {
        return QStringLiteral("<div align=\"%1\">%2</div>").arg(QLatin1String(align), content);
    };
    const QString plain = QStringLiteral("font-weight:normal;color:#000000;");
    const QString bold = QStringLiteral("font-weight:bold;color:#000000;");

    QTest::newRow("bold on then off")
        << "<vq_text_04>a<b=1 >b<b=0 >c"
        << line(span(plain, "a") + span(bold, "b") + span(plain, "c"));
    // Neighbouring runs of equal style are not merged: every tag starts a new span, even where
    // s=10 only repeats the default size.
    QTest::newRow("same value again keeps the style")
        << "<vq_text_04><b=1 >a<b=1 >b<s=10 >c"
        << line(span(bold, "a") + span(bold, "b") + span(bold, "c"));
    QTest::newRow("attributes last across tags and lines")
        << "<vq_text_04><c=#ff0000 >a<i=1 >b&#10;c<c=#00ff00 >d"
        << line(span("font-weight:normal;color:#ff0000;", "a")
                + span("font-weight:normal;font-style:italic;color:#ff0000;", "b"))
               + line(span("font-weight:normal;font-style:italic;color:#ff0000;", "c")
                      + span("font-weight:normal;font-style:italic;color:#00ff00;", "d"));
    // Sizes are rounded after parsing: 14, 14.00 and 14.4 all give 14px, while 14.5 gives 15px.
    QTest::newRow("size changes between equal numbers")
        << "<vq_text_04><s=14 >a<s=14.00 >b<s=14.4 >c<s=14.5 >d"
        << line(QStringLiteral(
               "<span style=\"font-family:'Arial';font-size:14px;font-weight:normal;"
               "color:#000000;\" >a</span><span style=\"font-family:'Arial';font-size:14px;"
               "font-weight:normal;color:#000000;\" >b</span><span style=\"font-family:'Arial';"
               "font-size:14px;font-weight:normal;color:#000000;\" >c</span><span "
               "style=\"font-family:'Arial';font-size:15px;font-weight:normal;color:#000000;\" "
               ">d</span>"));
    // The bold that came from the family name ends with that family, so the second Verdana run is
    // normal again.
    QTest::newRow("family changes")
        << "<vq_text_04><f=Verdana >a<f=Open%20Sans%20Bold >b<f=Verdana >c"
        << line(QStringLiteral(
               "<span style=\"font-family:'Verdana';font-size:10px;font-weight:normal;"
               "color:#000000;\" >a</span><span style=\"font-family:Open Sans,OpenSans;"
               "font-size:10px;font-weight:bold;color:#000000;\" >b</span><span "
               "style=\"font-family:'Verdana';font-size:10px;font-weight:normal;"
               "color:#000000;\" >c</span>"));
    // An empty tt value removes the variant, and the weight returns to normal.
    QTest::newRow("variant then none")
        << "<vq_text_04><tt=300 >a<tt= >b<tt=bolditalic b=1 >c"
        << line(span("font-weight:300;color:#000000;", "a") + span(plain, "b")
                + span("font-weight:bold;font-style:italic;color:#000000;", "c"));
    // Alignment belongs to the whole line, even to text before the tag: b is centred along with c.
    // The unknown value middle gives left, not the justify of the line before.
    QTest::newRow("alignment per line")
        << "<vq_text_04><a=right >a&#10;b<a=center >c&#10;<a=justify >d&#10;<a=middle >e"
        << line(span(plain, "a"), "right") + line(span(plain, "b") + span(plain, "c"), "center")
               + line(span(plain, "d"), "justify") + line(span(plain, "e"));
    // Inside the link the span leaves out colour and underline. Both stay in force behind it: c is
    // in #123456 again, and lacks the underline only because of u=0.
    QTest::newRow("underline and colour after a link")
        << "<vq_text_04><u=1 c=#123456 >a<lnk=| >b<u=0 >c"
        << line(span("font-weight:normal;text-decoration:underline;color:#123456;", "a")
                + "<a style=\"\" href=\"javascript:void(0)\" >" + span("font-weight:normal;", "b")
                + "</a>" + span("font-weight:normal;color:#123456;", "c"));
    // Unlike the other attributes, a link does not last: the next tag ends it without having to
    // clear it.
    QTest::newRow("link holds for one run")
        << "<vq_text_04><lnk=| >a<b=1 >b"
        << line("<a style=\"\" href=\"javascript:void(0)\" >" + span("font-weight:normal;", "a")
                + "</a>" + span(bold, "b"));
    // An empty value means no link at all, whereas a lone bar gives an anchor with a placeholder
    // address.
    QTest::newRow("empty value of a link") << "<vq_text_04><lnk= >a" << line(span(plain, "a"));
    QTest::newRow("quoted values") << "<vq_text_04><c='#00ff00' b='1' >a"
                                   << line(span("font-weight:bold;color:#00ff00;", "a"));
    // Keys must match whole and in lower case: bb, ss, c2, lnz and the capital B change nothing.
    // The tag is still consumed and begins a new run.
    QTest::newRow("keys alike in length or first letter")
        << "<vq_text_04><bb=1 x=1 ss=20 c2=#ff0000 lnz=|a >a<B=1 >b"
        << line(span(plain, "a") + span(plain, "b"));
    // Extra blanks between attributes, a word without a value and a value without a key are passed
    // over, and b=1 before them still counts.
    QTest::newRow("blank keys and stray words")
        << "<vq_text_04><  b=1   word =x  >a" << line(span(bold, "a"));
    for (int count = 1; count <= 7; ++count) {
        const QString blanks(count, QLatin1Char(' '));
        QString expected;
        // Even counts are pairs of "&nbsp; ". Odd counts from three up end in a group of three:
        // for five, (5 - 3) / 2 = 1 pair and then "&nbsp;&nbsp; ". A single blank stays as it is.
        if (count == 1)
            expected = QStringLiteral(" ");
        else if (count % 2 == 0)
            expected = QStringLiteral("&nbsp; ").repeated(count / 2);
        else
            expected = QStringLiteral("&nbsp; ").repeated((count - 3) / 2)
                       + QStringLiteral("&nbsp;&nbsp; ");
        QTest::addRow("%d blanks inside", count)
            << "<vq_text_04>a" + blanks + "b" << line(span(plain, "a" + expected + "b"));
        // The same rule holds where the blanks are the entire line, with no text on either side.
        QTest::addRow("%d blanks alone", count)
            << "<vq_text_04>" + blanks << line(span(plain, expected));
    }
    QTest::newRow("blanks around references")
        << "<vq_text_04>&#60;  &#55357;&#56832;  &amp;   &#62;"
        << line(span(plain, "&#60;&nbsp; &#128512;&nbsp; &amp;&nbsp;&nbsp; &#62;"));
    // Halves are joined only when the high one, 55357, is directly followed by the low one, 56832.
    // Parted by a blank or in the wrong order, they stay as written.
    QTest::newRow("halves of a pair apart")
        << "<vq_text_04>&#55357; &#56832;&#56832;&#55357;"
        << line(span(plain, "&#55357; &#56832;&#56832;&#55357;"));
    // Without its semicolon the second half is no reference, so the pair is not joined. The
    // overlong number and the empty reference pass through unchanged.
    QTest::newRow("reference without end")
        << "<vq_text_04>&#55357;&#56832 x &#12345678901; &#;"
        << line(span(plain, "&#55357;&#56832 x &#12345678901; &#;"));
    QTest::newRow("non-ASCII text")
        << "<vq_text_04><b=1 >été  日本語 🙂&#10;ünd"
        << line(span(bold, "été&nbsp; 日本語 🙂")) + line(span(bold, "ünd"));
    // The empty lines take the 10px in force where they stand, not the 20px set after them. The
    // separator at the very end adds no line.
    QTest::newRow("lines and empty lines")
        << "<vq_text_04>a&#10;&#10;&#10;<s=20 >b&#10;"
        << line(span(plain, "a"))
               + "<div style=\"font-family:'Arial';font-size:10px;\">&nbsp;<br /><br /></div>"
               + line("<span style=\"font-family:'Arial';font-size:20px;font-weight:normal;"
                      "color:#000000;\" >b</span>");
    // Only the complete reference &#10; breaks a line. The forms &#1, &#10c, &#100; and a final
    // &#10 without semicolon remain text.
    QTest::newRow("separator look-alikes")
        << "<vq_text_04>a&#1&#10;b&#10c&#100;&&#10;&#10"
        << line(span(plain, "a&#1")) + line(span(plain, "b&#10c&#100;&"))
               + line(span(plain, "&#10"));
    QTest::newRow("punctuation beside the characters written as references")
        << "<vq_text_04>=?;@[a]_`{|}~ 1:2 \"'%$#!"
        << line(span(plain, "=?;@[a]_`{|}~ 1:2 \"'%$#!"));
    QTest::newRow("raw angle brackets")
        << "<vq_text_04>a > b<c" << line(span(plain, "a &#62; b&#60;c"));
    // With a closing bracket behind it, <c> is read as a tag and vanishes from the text, but it
    // splits the run. The earlier lone bracket is still text.
    QTest::newRow("tag without a pair")
        << "<vq_text_04>a > b<c>d" << line(span(plain, "a &#62; b") + span(plain, "d"));
}

void tst_WebRichText::runs()
{
    QFETCH(QString, markup);
    QFETCH(QString, html);
    PublishedTextPage page(m_project.get());
    QCOMPARE(webHtml(page.element.get(), markup), html);
}

// A converter used twice writes the same page: nothing of the first pass leaks into the second.
void tst_WebRichText::convertAgainStartsAfresh()
{
    PublishedTextPage page(m_project.get());
    TextSettings settings;
    // The markup ends in bold red on a second line, so attributes left over from the first pass
    // would show in the opening run of the second.
    WebRichTextConverter converter(
        page.element.get(), QStringLiteral("<vq_text_04>a<b=1 c=#ff0000 >b&#10;c"), &settings);
    QVERIFY(converter.convert());
    const QString first = converter.result();
    QVERIFY(converter.convert());
    QCOMPARE(converter.result(), first);
    // Two equal results could both be wrong, so the start of the first is also checked: a must be
    // normal and black.
    QVERIFY(first.startsWith(QLatin1String("<div align=\"left\"><span style=\"font-family:'Arial';"
                                           "font-size:10px;font-weight:normal;color:#000000;\" "
                                           ">a</span>")));
}

void tst_WebRichText::links()
{
    PublishedTextPage page(m_project.get());
    HyperLink link;
    // The link is given here with a plain blank and in the markup with %20. Both must lead to the
    // same href, and htmlHref() supplies it, so its exact form is not repeated here.
    link.fromLinkString(QStringLiteral("http://example.org/a b|win=new&"));
    const QString markup = QStringLiteral("<vq_text_04>t<u=1 c=#ff0000 lnk=%1 >x")
                               .arg(QStringLiteral("http://example.org/a%20b|win=new&"));
    const QString span = QStringLiteral("<span style=\"font-family:'Arial';font-size:10px;"
                                        "font-weight:normal;%1\" >%2</span>");
    const QString heading = QStringLiteral("<h3 style='margin:0px;display:inline;'>%1</h3>");
    bool hasLinks = false;
    // The linked run gets no extra declarations, although its tag sets underline and red.
    QCOMPARE(webHtml(page.element.get(), markup, 0, &hasLinks),
             "<div align=\"left\">" + span.arg("color:#000000;", "t") + "<a style=\"\" "
                 + link.htmlHref(page.element.get()) + ">" + span.arg("", "x") + "</a></div>");
    QVERIFY(hasLinks);
    // With a heading, each run has its own h3, and for the link it stands inside the anchor.
    QCOMPARE(webHtml(page.element.get(), markup, 3),
             "<div align=\"left\">" + heading.arg(span.arg("color:#000000;", "t"))
                 + "<a style=\"\" " + link.htmlHref(page.element.get()) + ">"
                 + heading.arg(span.arg("", "x")) + "</a></div>");

    // A link that does not parse still counts, with the address of an undefined link.
    QVERIFY(webHtml(page.element.get(), QStringLiteral("<vq_text_04><lnk=| >x"), 0, &hasLinks)
                .contains(QLatin1String("href=\"javascript:void(0)\" ")));
    QVERIFY(hasLinks);
}

void tst_WebRichText::editorRendering()
{
    // A context built without a page counts as the editor's rendering.
    const HTMLElementTemplateContext editor;
    QVERIFY(editor.isEditorRendering());
    // The editor gets one quoted family name, where a published page lists Times New Roman in two
    // spellings. The lower-case name comes back as DejaVu Sans.
    const QString html = webHtml(
        &editor,
        QStringLiteral("<vq_text_04><f=dejavu%20sans >a<f=Verdana >b<f=Times%20New%20Roman >c"));
    QVERIFY2(html.contains(QLatin1String("font-family:'DejaVu Sans';")), qPrintable(html));
    QVERIFY(html.contains(QLatin1String("font-family:'Verdana';")));
    QVERIFY(html.contains(QLatin1String("font-family:'Times New Roman';")));
}

// The converter's output in a real browser: the example's span computes as bold 16 pixels, and
// hostile attribute values add neither attributes nor elements to the page.
void tst_WebRichText::inBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("chromium is not installed");
    PublishedTextPage page(m_project.get());
    // The example yields one span and the hostile markup three, in that order in the page.
    const QString body = webHtml(page.element.get(), example) + QStringLiteral("\n")
                         + webHtml(page.element.get(), hostile);
    // The pre element comes before the script, so it exists when the script fills it. The script
    // joins weight and size of every span, then the number of elements with an onmouseover
    // attribute and the number of b elements.
    const QString html
        = QStringLiteral(
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
              "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" "
              "/></head><body>\n"
              "%1\n<pre id=\"out\"></pre><script type=\"text/javascript\">\n"
              "var spans = document.getElementsByTagName('span');\n"
              "var out = [];\n"
              "for (var i = 0; i < spans.length; ++i) {\n"
              "  var style = window.getComputedStyle(spans[i]);\n"
              "  out.push(style.fontWeight + ' ' + style.fontSize);\n"
              "}\n"
              "out.push('onmouseover=' + document.querySelectorAll('[onmouseover]').length);\n"
              "out.push('b=' + document.getElementsByTagName('b').length);\n"
              "document.getElementById('out').textContent = out.join('|');\n"
              "</script></body></html>\n")
              .arg(body);
    QString output;
    QString error;
    QVERIFY2(HeadlessBrowser::scriptOutput(html, m_dir->path(), &output, &error),
             qPrintable(error));
    const QStringList values = output.split(QLatin1Char('|'));
    // Four spans and two counts make six values; more or fewer would mean that the markup changed
    // the page's structure.
    QCOMPARE(values.size(), 6);
    // Computed weights are numbers: bold reads as 700 and normal as 400.
    QCOMPARE(values.at(0), QStringLiteral("700 16px"));
    QCOMPARE(values.at(1), QStringLiteral("400 10px"));
    QCOMPARE(values.at(4), QStringLiteral("onmouseover=0"));
    QCOMPARE(values.at(5), QStringLiteral("b=0"));
}

VELLORIA_TEST_MAIN(tst_WebRichText)
#include "tst_WebRichText.moc"
