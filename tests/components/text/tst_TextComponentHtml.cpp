/*
 * Checks the HTML a text component writes: as text or as a picture, for the editor or for a
 * published page, and finally inside a generated site and a real browser. The main difference
 * between the contexts is where link rules go: the editor gets a style element in front of the
 * component, while a page collects them in its css() for the head. Each test function has its own
 * site, made in init and dropped in cleanup, and the contexts built on its project live inside the
 * function, so they end before the site does.
 */
#include "../../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "TestMain.h"
#include "components/text/TextXmlClasses.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MultilanguageSupport.h"

#include <QTest>

namespace {

// A file that cannot be opened gives an empty string. The callers count elements in the result
// first, so a missing page shows up as a count of 0.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString plainText = QStringLiteral("<vq_text_04><f=DejaVu%20Sans s=14.00 >Hello");
const QString linkedText
    = QStringLiteral("<vq_text_04><f=DejaVu%20Sans s=14.00 >Go <lnk=http://example.org/ >there");

// A text component of 200 × 100 with the id k3f9a and one text in English.
std::unique_ptr<TlvxDataRichText> newText(const QString &text, const QString &unid = "k3f9a")
{
    auto data = std::make_unique<TlvxDataRichText>();
    // The id is read from a minimal dump, so it takes the same way as an id from a page file. The
    // tests use fixed ids because the expected class and file names contain them.
    data->fromXmlString("<dump><unid val=\"" + unid + "\"/></dump>", "dump");
    data->setSize(QSize(200, 100));
    data->languageData(QStringLiteral("en"), true)->setText(text);
    return data;
}

// The context of the English page of a generated site.
struct PublishedPage
{
    // The members are declared in the order they depend on each other: page takes the address of
    // global, and element takes the address of page. Destruction runs the other way round, so
    // element goes first. Because of these addresses an object should stay where it was built.
    explicit PublishedPage(WebProject *project)
        : global(project, nullptr)
        , page(&global, "p.wpml")
    {
        // The languages are set before the element context is made from the page.
        page.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        element = std::make_unique<HTMLElementTemplateContext>(&page);
    }
    GlobalHTMLGenerationContext global;
    PageHTMLGenerationContext page;
    std::unique_ptr<HTMLElementTemplateContext> element;
};

} // namespace

class tst_TextComponentHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textForm_data();
    void textForm();
    void pictureForm();
    void pictureFileName_data();
    void pictureFileName();
    void pageOutput();
    void inBrowser();

private:
    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_TextComponentHtml::initTestCase()
{
    registerTextXmlClasses();
}

// A new site for each test function and each data row, so rules and files of one run cannot reach
// the next. QVERIFY in init makes Qt Test skip the function when the site did not open.
void tst_TextComponentHtml::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
}

void tst_TextComponentHtml::cleanup()
{
    m_site.reset();
}

// Each row lists pieces that must appear in the HTML and pieces that must not. Comparing pieces
// keeps the rows independent of the outer markup, while the full style text in them still fixes
// the order of the properties.
void tst_TextComponentHtml::textForm_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("marquee");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("hideScrollbar");
    QTest::addColumn<bool>("asImage");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The style every inner box starts with. The rows append what depends on the marquee and the
    // scroll bar; the component of 200 × 100 has an inner box of 198 × 98.
    const QString start = QStringLiteral(
        "<div style=\"position:absolute;z-index:10;line-height:1.2;margin:2px;top:0px;left:0px;");
    QTest::newRow("plain") << false << false << 0 << false << false << false
                           << QStringList{start
                                          + "width:198px;height:98px;word-wrap:break-word;"
                                            "overflow-y:auto;overflow-x:hidden;\" >"}
                           << QStringList{"vqCSStext", "vq-textmarquee"};
    // The class is present because the text has a link, but the HTML has no style element: on a
    // page the rules are collected by the page context, which textForm checks through css().
    QTest::newRow("link") << false << false << 0 << false << false << true
                          << QStringList{"overflow-x:hidden;\" class=\"vqCSStextk3f9a\">"}
                          << QStringList{"<style"};
    QTest::newRow("link in editor")
        << true << false << 0 << false << false << true
        << QStringList{"<style type=\"text/css\">\n<!--\n.vqCSStextk3f9a A:link{",
                       "class=\"vqCSStextk3f9a\">"}
        << QStringList{};
    // Text moving sideways must not be wrapped or limited in width, so only the height is written.
    QTest::newRow("sideways marquee")
        << false << true << 1 << false << false << false
        << QStringList{"class=\"vq-comp vq-text vq-textmarquee param_marquee[orientation(1) "
                       "speed(10)] ",
                       start + "height:98px;overflow:hidden;\" >"}
        << QStringList{"width:198px;", "word-wrap"};
    // The editor writes a width of 20000px instead of leaving it out, so the line still has room
    // to stay in one piece.
    QTest::newRow("sideways marquee in editor")
        << true << true << 1 << false << false << false
        << QStringList{start + "width:20000px;height:98px;overflow:hidden;\" >"} << QStringList{};
    // The opposite of the sideways case: the text wraps at the width of 198, and the height is
    // left open because the text moves through it.
    QTest::newRow("upward marquee")
        << false << true << 0 << false << false << false
        << QStringList{start + "width:198px;word-wrap:break-word;overflow:hidden;\" >"}
        << QStringList{"height:98px;"};
    // Neither overflow property is written, so text that is too long is not cut off by the inner
    // box either.
    QTest::newRow("hidden scroll bar")
        << false << false << 0 << true << false << false << QStringList{"word-wrap:break-word;\" >"}
        << QStringList{"overflow-y", "overflow:hidden;\" >"};
    // The editor shows the text even when the component is published as a picture. The class is
    // written, but the style element with the link rules is left out.
    QTest::newRow("picture shown as text in editor")
        << true << false << 0 << false << true << true
        << QStringList{"word-wrap:break-word;\" class=\"vqCSStextk3f9a\">"}
        << QStringList{"<style", "<img"};
}

void tst_TextComponentHtml::textForm()
{
    QFETCH(bool, editor);
    QFETCH(bool, marquee);
    QFETCH(int, orientation);
    QFETCH(bool, hideScrollbar);
    QFETCH(bool, asImage);
    QFETCH(bool, link);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const std::unique_ptr<TlvxDataRichText> data = newText(link ? linkedText : plainText);
    data->settings().setMarquee(marquee);
    data->settings().setOrientation(orientation);
    data->settings().setScrollbarHidden(hideScrollbar);
    // 0x12, 0x34, 0x56 becomes #123456 in the rules below, for unvisited and visited links alike.
    // The hover colour is not set, so #0000ff there is the default; switching off its underline
    // gives "none".
    data->settings().setNormalLinkColor(TlvxColor(QColor(0x12, 0x34, 0x56)));
    data->settings().setOverLinkUnderlined(false);
    data->setDisplayTextAsImage(asImage);

    PublishedPage published(&m_site->project);
    // This context is made without a page, which is what selects the editor's form. The published
    // context exists in both cases, as the language check at the end needs it.
    HTMLElementTemplateContext editorContext;
    editorContext.setLanguage(QStringLiteral("en"));
    HTMLElementTemplateContext *context = editor ? &editorContext : published.element.get();
    const QString html = data->componentHtml(context);
    for (const QString &text : present)
        QVERIFY2(html.contains(text), qPrintable(text + "\nin\n" + html));
    for (const QString &text : absent)
        QVERIFY2(!html.contains(text), qPrintable(text + "\nin\n" + html));
    // Fixes the nesting at the end: the run closes first, then the link if there is one, then
    // exactly the inner boxes and the component.
    QVERIFY(html.contains(link ? QStringLiteral("there</span></a></div></div></div>")
                               : QStringLiteral("Hello</span></div></div></div>")));

    const QString rules = QStringLiteral(
        ".vqCSStextk3f9a A:link{color:#123456;text-decoration:underline;outline: none;}\n"
        ".vqCSStextk3f9a A:visited{color:#123456;text-decoration:underline;outline: none;}\n"
        ".vqCSStextk3f9a A:hover {color:#0000ff;text-decoration:none;}\n");
    if (editor) {
        // The style element must come directly before the component's div, and only for a linked
        // text that is not shown as a picture.
        QCOMPARE(html.contains(rules + "\n-->\n</style>\n<div "), link && !asImage);
    } else {
        // A page adds one blank line after the rules. A text without links adds nothing to the
        // page's css.
        QCOMPARE(published.page.css(), link ? rules + "\n" : QString());
    }

    // Another language has no item: nothing at all.
    published.element->setLanguage(QStringLiteral("fr"));
    // The context is switched to French after the css check, and the missing item is not replaced
    // by the English one at this level. In pageOutput the English text does appear on the French
    // page.
    QCOMPARE(data->componentHtml(published.element.get()), QString());
    QCOMPARE(data->componentHtml(nullptr), QString());
}

void tst_TextComponentHtml::pictureForm()
{
    // The linked text is used on purpose: in a picture the link must leave no class and no rules
    // behind.
    const std::unique_ptr<TlvxDataRichText> data = newText(linkedText);
    // The same numbers as the "rounded" row of the text rectangle test: inset 2 + 1 + 5 = 8,
    // leaving 84 × 34.
    data->setSize(QSize(100, 50));
    data->background().setCornerSize(10);
    data->background().setBorderSize(1);
    data->settings().setTextMargin(5);
    data->setDisplayTextAsImage(true);
    TlvxLanguageDataRichText *item = data->languageData(QStringLiteral("en"), false);
    item->setImageTooltip(QStringLiteral("a <b> \"c\""));
    // The id comes from the page file.
    item->imageReference().setSyncModification(QStringLiteral("9z' onerror='x"));

    PublishedPage published(&m_site->project);
    const QString html = data->componentHtml(published.element.get());
    QVERIFY2(html.startsWith(QLatin1String("<div class=\"vq-comp\" style=\"position:absolute;")),
             qPrintable(html));
    // The picture has the size of the text rectangle, but its offset is 7 and not 8: an absolutely
    // placed child is measured from inside the border, so the border of 1 is not counted again.
    // The src value stands in single quotes, so a quote in the id must be written as &#39;, or it
    // would end the attribute. The tooltip is used for both title and alt, with its brackets and
    // quotes escaped.
    QVERIFY2(html.contains(QLatin1String(
                 "\" ><img src='vq_k3f9a_en_text.png?v=9z&#39; onerror=&#39;x' "
                 "style=\"border:0px;position:absolute;z-index:10;top: 7px; left: 7px; "
                 "width: 84px; height: 34px;\" title=\"a &#60;b&#62; &#34;c&#34;\" "
                 "alt=\"a &#60;b&#62; &#34;c&#34;\" /></div>")),
             qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("vqCSStext")));
    QVERIFY(published.page.css().isEmpty());
}

void tst_TextComponentHtml::pictureFileName_data()
{
    QTest::addColumn<QString>("unid");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("language") << "k3f9a"
                              << "en"
                              << "vq_k3f9a_en_text.png";
    // Without a language code its separator is left out too, so there is no double underscore.
    QTest::newRow("no language") << "k3f9a"
                                 << ""
                                 << "vq_k3f9a_text.png";
    QTest::newRow("region") << "k3f9a"
                            << "pt_BR"
                            << "vq_k3f9a_pt_BR_text.png";
    // The code becomes part of a file name. One with a path or a blank gives no name at all
    // instead of a cleaned-up one.
    QTest::newRow("path in code") << "k3f9a"
                                  << "../en"
                                  << "";
    QTest::newRow("blank in code") << "k3f9a"
                                   << "e n"
                                   << "";
}

void tst_TextComponentHtml::pictureFileName()
{
    QFETCH(QString, unid);
    QFETCH(QString, code);
    QFETCH(QString, name);
    const std::unique_ptr<TlvxDataRichText> data = newText(plainText, unid);
    TlvxLanguageDataRichText *item = data->languageData(code, true);
    // The expected "" and a null QString compare as equal, so the refused codes match whichever of
    // the two is returned.
    QCOMPARE(item->imageFileName(data.get()), name);
    QCOMPARE(item->imageFileName(nullptr), QString());
}

void tst_TextComponentHtml::pageOutput()
{
    // The cached copy is removed first, so the generation below reads the page saved here.
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    std::unique_ptr<TlvxDataRichText> english = newText(linkedText, "englishonly");
    english->geometry().setPos(QPoint(10, 20));
    english->geometry().setZ(4);
    std::unique_ptr<TlvxDataRichText> both = newText(plainText, "bothlanguages");
    both->languageData(QStringLiteral("fr"), true)->setText(plainText);
    // release() leaves english and both empty, so neither may be used after this point; the page's
    // list has the pointers.
    page.components().append(english.release());
    page.components().append(both.release());
    QVERIFY(page.save());

    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    const QString en = readText(m_site->workPath() + "index_en.html");
    // French is the language of the file without a suffix, and English has index_en.html.
    const QString fr = readText(m_site->workPath() + "index.html");
    // The English text shows on the French page too, having no French of its own.
    QCOMPARE(en.count(QLatin1String("class=\"vq-comp vq-text ")), 2);
    QCOMPARE(fr.count(QLatin1String("class=\"vq-comp vq-text ")), 2);
    // The link rules went to the page head, the markers were resolved.
    const qsizetype rule = en.indexOf(QLatin1String(".vqCSStextenglishonly A:link{"));
    // "rule > 0" also rules out -1, which indexOf returns when the rule is missing and which would
    // otherwise count as before the head's end.
    QVERIFY(rule > 0 && rule < en.indexOf(QLatin1String("</head>")));
    QVERIFY(fr.contains(QLatin1String("vqCSStextenglishonly")));
    // The position set above, (10, 20), has taken the place of a marker.
    QVERIFY(en.contains(QLatin1String("left:10px;top:20px;")));
    QVERIFY(!en.contains(QLatin1String("#_VQ_")));
}

// The text form of two texts in a browser: the inner box has the text rectangle's width, and the
// link takes the colour of the settings from the rules the page collected.
void tst_TextComponentHtml::inBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("chromium is not installed");
    PublishedPage published(&m_site->project);
    const std::unique_ptr<TlvxDataRichText> linked = newText(linkedText, "linked");
    linked->settings().setNormalLinkColor(TlvxColor(QColor(0x12, 0x34, 0x56)));
    const std::unique_ptr<TlvxDataRichText> plain = newText(plainText, "plain");
    // 120 lies below the first component, which is 100 high, so the two do not overlap.
    plain->geometry().setPos(QPoint(0, 120));
    QString body = linked->componentHtml(published.element.get())
                   + plain->componentHtml(published.element.get());
    // The markers are resolved in place, and this has to happen before the text is put into the
    // page, as the browser could not read positions from them.
    HTMLElementTemplateContext::resolvePageMarkers(body, 1);
    // The script stands at the end of the body, so the elements exist when it runs. It takes the
    // first vq-text, which is the linked component, and its firstChild, which is the inner box
    // because no white space comes between them. Both values are passed to a single arg call: the
    // text contains "%20", and a second call would search the inserted text for place markers
    // again.
    const QString html
        = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                         "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                         "<style type=\"text/css\">\n%1</style></head><body>\n%2\n"
                         "<pre id=\"out\"></pre><script type=\"text/javascript\">\n"
                         "var inner = document.getElementsByClassName('vq-text')[0].firstChild;\n"
                         "var link = document.getElementsByTagName('a')[0];\n"
                         "document.getElementById('out').textContent = inner.offsetWidth + '|' + "
                         "window.getComputedStyle(link).color;\n"
                         "</script></body></html>\n")
              .arg(published.page.css(), body);
    QString output;
    QString error;
    QVERIFY(QDir().mkpath(m_site->dir.path() + "/browser"));
    QVERIFY2(HeadlessBrowser::scriptOutput(html, m_site->dir.path() + "/browser", &output, &error),
             qPrintable(error));
    // 198 is the inner width for a component 200 wide, and 18, 52, 86 are 0x12, 0x34, 0x56 in
    // decimal. A link rule that did not reach the browser would give another colour.
    QCOMPARE(output, QStringLiteral("198|rgb(18, 52, 86)"));
}

VELLORIA_TEST_MAIN(tst_TextComponentHtml)
#include "tst_TextComponentHtml.moc"
