/*
 * Checks what a HyperLink turns into for a generated page: href and onclick attributes, plain
 * addresses, JSON, one-line strings and descriptions. Before a test function or data row runs,
 * init() builds a fresh two-language project with two saved pages in a temporary folder, and
 * cleanup() takes it down again, so a setting changed by one test cannot reach the next. The
 * _data() functions supply rows of links with their expected text, and PageWriting supplies the
 * chain of contexts a link needs to know its project, page and language. The last test puts the
 * attributes into a real page and has Chromium parse and click them.
 */
#include "HeadlessBrowser.h"
#include "HyperLinkTestData.h"
#include "TestMain.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/VirtualDirectory.h"
#include "project/VirtualFileRecord.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// How links are written into generated pages, checked on a small two-language site.
class tst_HyperLinkOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void undefinedLink();
    void attributes_data();
    void attributes();
    void webUrl_data();
    void webUrl();
    void pageLinks();
    void variant();
    void jsonAsTheWriterWritesIt_data();
    void jsonAsTheWriterWritesIt();
    void scriptDisabled();
    void linkStringLanguage();
    void description();
    void isCurrentPage_data();
    void isCurrentPage();
    void clicksInBrowser();

private:
    // Declared ahead of the project so that, by reverse destruction order, the folder outlives the
    // project using it. cleanup() follows the same order by hand.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

namespace {

// A page being written in a language, with the component context of its elements.
struct PageWriting
{
    // The same language is passed for both arguments of setLanguages(). The element context is
    // made last, from a page that already has its languages.
    PageWriting(WebProject *project, const QString &pageName, const QString &language)
        : global(project, nullptr)
        , page(&global, pageName)
    {
        page.setLanguages(language, language);
        element = std::make_unique<HTMLElementTemplateContext>(&page);
    }
    // The order of these members matters: page takes the address of global and element that of
    // page, so they are built in this order and destroyed in the opposite one.
    GlobalHTMLGenerationContext global;
    PageHTMLGenerationContext page;
    std::unique_ptr<HTMLElementTemplateContext> element;
};

} // namespace

// Qt Test calls this before each test function and, for data-driven ones, before each row, so the
// rows start from the same two pages and the languages "en" and "fr".
void tst_HyperLinkOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    // QTemporaryDir::path() has no final slash, so one is added for a project path that names a
    // folder.
    m_project->projectContext().setProjectPath(m_dir->path() + QLatin1Char('/'));
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"en", "fr"});
    m_project->setMultilanguageSettings(languages);
    // The temporary folder starts empty, so the pages folder has to exist before saveToFile() can
    // create files in it.
    QDir().mkpath(m_project->projectContext().webPagesPath());
    for (const QString name : {"home.wpml", "sub.wpml"}) {
        // The page object is a local that is gone after the loop step. What stays is its file,
        // from which the project finds the page later.
        WebPageData page(m_project.get(), name);
        QVERIFY(page.saveToFile(page.filePath()));
    }
}

void tst_HyperLinkOutput::cleanup()
{
    // The current project is a static setting that outlives the test. It is cleared before the
    // project is destroyed, or it would go on pointing to a deleted object.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_dir.reset();
}

// A default link has type 0, open -1 and no script or address. It still gets an href that does
// nothing, so that the tag stays a link, but no onclick.
void tst_HyperLinkOutput::undefinedLink()
{
    const HyperLink link;
    const HTMLElementTemplateContext editor;
    // The attribute text ends with a blank, which lets further attributes be appended directly.
    // The expected strings of the other tests include it too.
    QCOMPARE(link.htmlHref(&editor), QStringLiteral("href=\"javascript:void(0)\" "));
    QVERIFY(link.htmlOnClick(&editor).isEmpty());
    QVERIFY(link.htmlHrefVoidClick(&editor).isEmpty());
    const QVariantMap map = link.toVariant(&editor).toMap();
    QCOMPARE(map.value("type").toInt(), 0);
    QCOMPARE(map.value("open").toInt(), -1);
    QVERIFY(map.value("js").toString().isEmpty());
    QVERIFY(map.value("url").toString().isEmpty());
    // The menu writer's form of a defined link: its address and a click that does nothing.
    QCOMPARE(makeLink(2, "http://example.org/a b").htmlHrefVoidClick(&editor),
             QStringLiteral("href=\"http://example.org/a%20b\" onclick=\"void(0)\" "));
}

// The rows hold a link and the complete text htmlHref() must give for it. As the rows show,
// makeLink() takes the type, the target, the open mode, the anchor, the language, the frame name
// and the script, in that order.
void tst_HyperLinkOutput::attributes_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<QString>("href");
    // No open mode is given here, and the web link still asks for '_blank'. The blank in the
    // address becomes %20 both in href and in the script argument.
    QTest::newRow("web in a new window")
        << makeLink(2, "http://example.org/a b")
        << "href=\"http://example.org/a%20b\" "
           "onclick=\"return vqOnClick('http://example.org/a%20b',{'targ':'_blank'})\" ";
    // The blanks around the address are dropped while the one inside becomes %20. Unlike the web
    // link, this one sends an empty options object.
    QTest::newRow("e-mail") << makeLink(5, " me@example.org?subject=Hi there ")
                            << "href=\"mailto:me@example.org?subject=Hi%20there\" "
                               "onclick=\"return vqOnClick('mailto:me@example.org?subject=Hi%20"
                               "there',{})\" ";
    // The apostrophe has to become %27, as it would otherwise close the single-quoted script
    // string in onclick. The letter é is written as its two UTF-8 bytes, %C3%A9.
    QTest::newRow("file")
        << makeLink(4, "l'été 1.pdf")
        << "href=\"vq_files/l%27%C3%A9t%C3%A9%201.pdf\" "
           "onclick=\"return vqOnClick('vq_files/l%27%C3%A9t%C3%A9%201.pdf',{})\" ";
    // Without an address the href does nothing, the handler receives an empty string, and the open
    // mode 1 adds no 'targ'. webUrl() differs for this type: it answers a marker word, as the rows
    // of webUrl_data() show.
    QTest::newRow("market card") << makeLink(
        6, {}, 1) << "href=\"javascript:void(0)\" onclick=\"return vqOnClick('',{})\" ";
    QTest::newRow("blog") << makeLink(7, "b1")
                          << "href=\"javascript:void(0)\" onclick=\"return vqOnClick('',{})\" ";
    // The project has no page "none.wpml", so the link is written like one without an address, and
    // its open mode is dropped as well.
    QTest::newRow("missing page in a new window")
        << makeLink(1, "none.wpml", 1)
        << "href=\"javascript:void(0)\" onclick=\"return vqOnClick('',{})\" ";
    // The script sits inside a double-quoted attribute, so its quotes become &quot; and its
    // ampersand &amp;. The text a&lt;b is therefore written a&amp;lt;b, which the browser's
    // attribute parsing turns back into a&lt;b before the script runs.
    QTest::newRow("script only")
        << makeLink(0, {}, -1, {}, {}, {}, "go(\"a&lt;b\");")
        << "href=\"javascript:void(0)\" onclick=\"return vqOnClick('',{'js':"
           "function(){go(&quot;a&amp;lt;b&quot;);}})\" ";
    QTest::newRow("frame name with an apostrophe and a script")
        << makeLink(2, "http://example.org/", 0, {}, {}, "it's", "f();")
        << "href=\"http://example.org/\" onclick=\"return vqOnClick('http://example.org/',"
           "{'targ':'it\\u0027s','js':function(){f();}})\" ";
    QTest::newRow("frame name that would end an inline script")
        << makeLink(2, "http://example.org/", 0, {}, {}, "a</script>b")
        << "href=\"http://example.org/\" onclick=\"return vqOnClick('http://example.org/',"
           "{'targ':'a\\u003c/script>b'})\" ";
}

void tst_HyperLinkOutput::attributes()
{
    QFETCH(HyperLink, link);
    QFETCH(QString, href);
    // cleanup() clears this again. The contexts below are given the project directly.
    WebProject::setCurrentProject(m_project.get());
    PageWriting writing(m_project.get(), "home.wpml", "en");
    QCOMPARE(link.htmlHref(writing.element.get()), href);
}

// These rows cover link types whose address needs no project, which is why webUrl() can pass null
// for it. The preview flag changes the folder a file is taken from.
void tst_HyperLinkOutput::webUrl_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("url");
    // The surrounding blanks go, the slash between folder and file stays, and the inner blank
    // becomes %20: " docs/a b.pdf " gives docs/a%20b.pdf under the published folder.
    QTest::newRow("file published")
        << makeLink(4, " docs/a b.pdf ") << false << "vq_files/docs/a%20b.pdf";
    QTest::newRow("file previewed")
        << makeLink(4, "a.pdf") << true << "../resources/tolvex_files/a.pdf";
    // Of the marks in this address, the semicolon and the apostrophe are encoded, to %3B and %27.
    // The percent sign is kept, so the %20 already there does not turn into %2520.
    QTest::newRow("web kept set") << makeLink(2, "http://h/?a=1&b=2#x,$+!~%20;'") << false
                                  << "http://h/?a=1&b=2#x,$+!~%20%3B%27";
    QTest::newRow("web all kept") << makeLink(2, "https://h.org/a-b_c.d~e/?x=1&y=%41#top") << false
                                  << "https://h.org/a-b_c.d~e/?x=1&y=%41#top";
    // Characters outside ASCII are encoded byte by byte from UTF-8: é gives two codes, 中 three.
    QTest::newRow("web non-ASCII")
        << makeLink(2, "http://h/é中") << false << "http://h/%C3%A9%E4%B8%AD";
    // The literal is split after \x01 because a hexadecimal escape takes in every hex digit that
    // follows. Unsplit, \x01b would be the single character 0x1B instead of 0x01 and the letter b.
    QTest::newRow("web control and blank") << makeLink(2, QStringLiteral("http://h/a\x01"
                                                                         "b c\x7f"))
                                           << false << "http://h/a%01b%20c%7F";
    // A file name may contain a colon or a question mark, which in an address would start a scheme
    // or a query, so both are encoded here although web addresses keep them.
    QTest::newRow("file not kept") << makeLink(4, "a:b?.pdf") << false << "vq_files/a%3Ab%3F.pdf";
    // The kept set is smaller than for web addresses: the comma and the plus sign, which stay in a
    // web link, become %2C and %2B here, while the question mark and the equals sign stay.
    QTest::newRow("mailto kept set")
        << makeLink(5, "a@b.org?s=x,y+z") << false << "mailto:a@b.org?s=x%2Cy%2Bz";
    // These two types give fixed marker words instead of an address. The target "b1" of the blog
    // link has no part in the result.
    QTest::newRow("market card") << makeLink(6, {}) << false << "MARKET_CARD";
    QTest::newRow("blog") << makeLink(7, "b1") << false << "BLOG";
    QTest::newRow("script only") << makeLink(0, {}, -1, {}, {}, {}, "f();") << false << "";
}

void tst_HyperLinkOutput::webUrl()
{
    QFETCH(HyperLink, link);
    QFETCH(bool, preview);
    QFETCH(QString, url);
    // The null project and empty page name show that these types are resolved from the link alone.
    QCOMPARE(link.webUrl(preview, nullptr, QString(), "en"), url);
}

// Page and language-switch links name the generated file of the page for the language that
// applies, with the anchor percent-encoded.
void tst_HyperLinkOutput::pageLinks()
{
    WebPageData *home = m_project->page("home.wpml");
    WebPageData *sub = m_project->page("sub.wpml");
    // The macro leaves the test at once on failure, so the pointers are not null further down.
    QVERIFY(home && sub);
    // Blanks around the page name are ignored. The anchor é becomes #anchor-%C3%A9 after the file
    // name.
    const HyperLink toSub = makeLink(1, " sub.wpml ", -1, "é");
    QCOMPARE(toSub.webUrl(false, m_project.get(), "home.wpml", "en"),
             sub->htmlFileName("en", false) + "#anchor-%C3%A9");
    // The link's own language wins over the language "en" of the page being written, and it is
    // handed on in the case it was given, as "FR".
    QCOMPARE(makeLink(1, "sub.wpml", -1, {}, "FR").webUrl(true, m_project.get(), "home.wpml", "en"),
             sub->htmlFileName("FR", true));
    // Without a project there is no page to look up, so the address is empty instead of a guessed
    // file name.
    QVERIFY(toSub.webUrl(false, nullptr, "home.wpml", "en").isEmpty());
    // Only a name of the pages folder is a page, not a path leading to one.
    QVERIFY(makeLink(1, "../web_pages/sub.wpml")
                .webUrl(false, m_project.get(), "home.wpml", "en")
                .isEmpty());

    // A language switch names no page. It leads to the page being written, here home.wpml, in the
    // link's language, and so gives nothing when that page does not exist.
    const HyperLink toFrench = makeLink(3, {}, -1, {}, "fr");
    QCOMPARE(toFrench.webUrl(false, m_project.get(), "home.wpml", "en"),
             home->htmlFileName("fr", false));
    QVERIFY(toFrench.webUrl(false, m_project.get(), "none.wpml", "en").isEmpty());
    // A language the site does not list gives the page without a language.
    QCOMPARE(makeLink(3, {}, -1, {}, "it").webUrl(false, m_project.get(), "home.wpml", "en"),
             home->htmlFileName(QString(), false));

    // Site-wide values leave the language to the site scripts.
    const GlobalHTMLGenerationContext global(m_project.get(), nullptr);
    // The global context belongs to no page and no language. The file name therefore carries the
    // placeholder @lng@, except when the link names a listed language itself, as in the next
    // check.
    QCOMPARE(makeLink(1, "sub.wpml").toVariant(&global).toMap().value("url").toString(),
             sub->htmlFileName("@lng@", false));
    QCOMPARE(makeLink(1, "sub.wpml", -1, {}, "fr").toVariant(&global).toMap().value("url"),
             QVariant(sub->htmlFileName("fr", false)));

    // Languages are listed but the multilanguage switch is not set, so both the link's "fr" and
    // the page's "fr" are ignored and the file name has no language.
    MultilanguageSettings single;
    single.setLanguages({"en", "fr"});
    m_project->setMultilanguageSettings(single);
    QCOMPARE(
        makeLink(1, "sub.wpml", -1, {}, "fr").webUrl(false, m_project.get(), "home.wpml", "fr"),
        sub->htmlFileName(QString(), false));
}

void tst_HyperLinkOutput::variant()
{
    // The editor's rendering has no project when no site is open: the script stays.
    const HTMLElementTemplateContext editor;
    HyperLink link = makeLink(2, "http://example.org/", 1, {}, {}, {}, "say(\"hi\");");
    QCOMPARE(link.htmlHref(&editor),
             QStringLiteral(
                 "href=\"http://example.org/\" onclick=\"return vqOnClick('http://"
                 "example.org/',{'targ':'_blank','js':function(){say(&quot;hi&quot;);}})\" "));
    // In JSON the script is stored as it is, with its plain quotes. The &quot; form belongs to the
    // HTML attribute checked above.
    const QJsonObject json = QJsonDocument::fromJson(link.toJson(&editor).toUtf8()).object();
    QCOMPARE(json.value("type").toInt(), 2);
    QCOMPARE(json.value("open").toInt(), 1);
    QCOMPARE(json.value("js").toString(), QStringLiteral("say(\"hi\");"));
    QCOMPARE(json.value("url").toString(), QStringLiteral("http://example.org/"));

    // toVariant() gives the stored text of a card as its address, whereas a blog link still gives
    // the marker word and not its target.
    const QVariantMap card = makeLink(6, "stored").toVariant(&editor).toMap();
    QCOMPARE(card.value("url").toString(), QStringLiteral("stored"));
    QCOMPARE(makeLink(7, "b1").toVariant(&editor).toMap().value("url").toString(),
             QStringLiteral("BLOG"));

    // The expected warning must be announced before the call that prints it, and the test fails if
    // it does not appear.
    QTest::ignoreMessage(QtWarningMsg,
                         "Error: QVariant HyperLink::toVariant(HTMLElementTemplateContext*) const");
    // The cast picks one of the two toVariant() overloads, between which a plain nullptr would be
    // ambiguous. Type and open mode come from the link itself and survive, while script and
    // address, which depend on the context, are left empty.
    const QVariantMap none
        = link.toVariant(static_cast<const HTMLElementTemplateContext *>(nullptr)).toMap();
    QCOMPARE(none.value("type").toInt(), 2);
    QCOMPARE(none.value("open").toInt(), 1);
    QVERIFY(none.value("js").toString().isEmpty());
    QVERIFY(none.value("url").toString().isEmpty());
    // The message expected here names toVariant() although toJson() is the one called.
    QTest::ignoreMessage(
        QtWarningMsg, "Error: QVariant HyperLink::toVariant(GlobalHTMLGenerationContext*) const");
    const QJsonObject noneJson
        = QJsonDocument::fromJson(
              link.toJson(static_cast<const GlobalHTMLGenerationContext *>(nullptr)).toUtf8())
              .object();
    QVERIFY(noneJson.value("url").toString().isEmpty());
    QTest::ignoreMessage(QtWarningMsg,
                         "#WARNING appel genericWebUrl avec HTMLElementTemplateContext *c=0");
    QVERIFY(link.genericWebUrl(nullptr).isEmpty());
}

// The rows gather texts that are hard to escape in JSON, both in the address and in the script.
void tst_HyperLinkOutput::jsonAsTheWriterWritesIt_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::newRow("none") << HyperLink();
    QTest::newRow("web, same window") << makeLink(2, "http://example.org/a?b=1&c=2", 0);
    QTest::newRow("web, new window, script")
        << makeLink(2, "http://example.org/", 1, {}, {}, {}, "track('x');");
    QTest::newRow("quote and backslash")
        << makeLink(2, "http://example.org/\\x", 1, {}, {}, {}, "say(\"hi\");");
    QTest::newRow("control characters")
        << makeLink(2, "http://example.org/", -1, {}, {}, {}, "a();\nb();\tc();\x01\x1f");
    QTest::newRow("delete character") << makeLink(2, "http://example.org/\x7f", 2);
    // The emoji lies beyond the first 65536 characters and takes two UTF-16 units in a QString, so
    // an escaper working unit by unit must keep the pair together.
    QTest::newRow("accents and astral characters")
        << makeLink(2, QStringLiteral("http://example.org/\u00e9t\u00e9"), -1, {}, {}, {},
                    QStringLiteral("say('\U0001F600');"));
    QTest::newRow("lone surrogate")
        << makeLink(2, QString::fromUtf16(u"http://example.org/\xd800x"), 3, {}, {}, {},
                    QString::fromUtf16(u"a\xdc00"));
    QTest::newRow("e-mail") << makeLink(5, " me@example.org?subject=Hi there ");
    QTest::newRow("card") << makeLink(6, "stored \"card\"");
}

void tst_HyperLinkOutput::jsonAsTheWriterWritesIt()
{
    // Whatever the texts hold, the links' JSON is the one the JSON writer makes of their members.
    QFETCH(HyperLink, link);
    // Builds the reference text from the members. QJsonObject sorts its keys and the compact form
    // adds no blanks, so toJson() has to match in order and spacing as well as in escaping.
    const auto written = [](const QVariant &members) {
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(members.toMap()))
                                     .toJson(QJsonDocument::Compact));
    };
    const HTMLElementTemplateContext editor;
    QCOMPARE(link.toJson(&editor), written(link.toVariant(&editor)));
    // The global context is checked too, since toJson() and toVariant() have an overload of their
    // own for it.
    const GlobalHTMLGenerationContext global(m_project.get(), nullptr);
    QCOMPARE(link.toJson(&global), written(link.toVariant(&global)));
}

void tst_HyperLinkOutput::scriptDisabled()
{
    // With this setting the script of a link is left out while the call of the click handler
    // remains, so the options are empty instead of holding 'js'.
    m_project->generalSettings().setDebugDisableHtml(true);
    PageWriting writing(m_project.get(), "home.wpml", "en");
    const HyperLink link = makeLink(0, {}, -1, {}, {}, {}, "f();");
    QCOMPARE(link.htmlOnClick(writing.element.get()),
             QStringLiteral("onclick=\"return vqOnClick('',{})\" "));
    QVERIFY(link.toVariant(&writing.global).toMap().value("js").toString().isEmpty());
    // The default element context takes the current project.
    WebProject::setCurrentProject(m_project.get());
    // Made after the current project is set, because this context is given no project and learns
    // of the setting through it.
    const HTMLElementTemplateContext editor;
    QVERIFY(link.getJsOnClick(&editor).isEmpty());
}

// In a page being written only a language the site lists is carried by the one-line form.
void tst_HyperLinkOutput::linkStringLanguage()
{
    PageWriting writing(m_project.get(), "home.wpml", "en");
    // "FR" matches the listed "fr" regardless of case and is written as the link has it. The
    // unlisted "it" is dropped, leaving nothing after the bar.
    QCOMPARE(makeLink(3, {}, -1, {}, "FR").toLinkString(&writing.page),
             QStringLiteral("chang_lang://|lng=FR&"));
    QCOMPARE(makeLink(3, {}, -1, {}, "it").toLinkString(&writing.page),
             QStringLiteral("chang_lang://|"));
    // Default settings list no languages, so even "fr", accepted before, is no longer carried.
    m_project->setMultilanguageSettings(MultilanguageSettings());
    QCOMPARE(makeLink(3, {}, -1, {}, "fr").toLinkString(&writing.page),
             QStringLiteral("chang_lang://|"));
    // Without a page there is no site to check against, and the language is kept as given.
    QCOMPARE(makeLink(3, {}, -1, {}, "it").toLinkString(), QStringLiteral("chang_lang://|lng=it&"));
}

// A page link is described by the page's place in the page tree and the language it targets.
void tst_HyperLinkOutput::description()
{
    // Loads the tree that pagesVirtualDir() and findNode() are asked for below.
    m_project->loadVirtualDirs(false);
    VirtualDirectory *tree = m_project->pagesVirtualDir();
    QVERIFY(tree);
    VirtualDirectory *sub = tree->findNode("sub.wpml");
    QVERIFY(sub);
    sub->setName("Sub page");
    // The node is taken out of its place before it is attached under news/2024/, so the tree holds
    // it once.
    sub->detach();
    tree->makePath("news/2024/")->appendChild(sub);

    // "it" is not a language of the site, so the description names none and ends with the blank
    // that would have preceded it. With true the folders are shortened to "../", with false the
    // whole path is shown.
    const HyperLink toSub = makeLink(1, "sub.wpml", -1, {}, "it");
    QCOMPARE(toSub.description(m_project.get(), true), QStringLiteral("../Sub page "));
    QCOMPARE(toSub.description(m_project.get(), false), QStringLiteral("news/2024/Sub page "));
    QCOMPARE(makeLink(1, "sub.wpml", -1, {}, "fr").description(m_project.get(), true),
             QStringLiteral("../Sub page (fr)"));
    // A page at the root of the tree gets its bare name without "../".
    const QString home = VirtualFileRecord(tree, "home.wpml").virtualName();
    QCOMPARE(makeLink(1, "home.wpml").description(m_project.get(), true), home + " ");
}

// The language column is the one home.wpml is being written in. The link is compared with that
// page and that language.
void tst_HyperLinkOutput::isCurrentPage_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("current");
    QTest::newRow("page, any language") << makeLink(1, " home.wpml ") << "fr" << true;
    QTest::newRow("page, its language") << makeLink(1, "home.wpml", -1, {}, "fr") << "fr" << true;
    QTest::newRow("page, other language")
        << makeLink(1, "home.wpml", -1, {}, "en") << "fr" << false;
    // An unlisted language counts as none, so the link fits the page whatever language it is
    // written in.
    QTest::newRow("page, unlisted language")
        << makeLink(1, "home.wpml", -1, {}, "it") << "fr" << true;
    QTest::newRow("other page") << makeLink(1, "sub.wpml") << "fr" << false;
    QTest::newRow("switch to the language") << makeLink(3, {}, -1, {}, "fr") << "fr" << true;
    QTest::newRow("switch to another") << makeLink(3, {}, -1, {}, "en") << "fr" << false;
    // Here the unlisted language works the other way: a switch to it is not current, even on a
    // page written in "it".
    QTest::newRow("switch, unlisted") << makeLink(3, {}, -1, {}, "it") << "it" << false;
    // The link type decides: a web address spelled like the current page's name is not a page
    // link.
    QTest::newRow("web") << makeLink(2, "home.wpml") << "fr" << false;
}

void tst_HyperLinkOutput::isCurrentPage()
{
    QFETCH(HyperLink, link);
    QFETCH(QString, language);
    QFETCH(bool, current);
    PageWriting writing(m_project.get(), "home.wpml", language);
    // Both overloads, for an element and for the page itself, must agree.
    QCOMPARE(link.isCurrentPage(writing.element.get()), current);
    QCOMPARE(link.isCurrentPage(&writing.page), current);
}

// A generated page whose links are clicked by a script in headless Chromium; the stub of the
// site's click handler records what it receives and stops the navigation.
void tst_HyperLinkOutput::clicksInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("chromium is not installed");
    PageWriting writing(m_project.get(), "home.wpml", "en");
    // The third script passes 1 && "text", whose value is the text, so mark() receives the string.
    // The row mixes ampersands, an entity and both kinds of quotes, which must come through
    // attribute writing and parsing unchanged.
    const QList<HyperLink> links = {
        makeLink(4, "l'été 1.pdf"),
        makeLink(1, "sub.wpml", 0, "é"),
        makeLink(0, {}, -1, {}, {}, {}, "mark(1 && \"a&lt;b 'it' \\\"q\\\"\");"),
        makeLink(2, "http://example.org/x y", -1),
    };
    QString body;
    // The attributes go in through one arg() call, which does not scan the inserted text again.
    // Codes such as %20 in the addresses are therefore not mistaken for placeholders, and the same
    // holds for the page below.
    for (const HyperLink &link : links)
        body += QStringLiteral("<a %1>link</a>\n").arg(link.htmlHref(writing.element.get()));
    // The handler is defined in the head, before the clicks at the end of the body. Its false
    // result is passed on by the "return" in onclick and cancels the navigation, without which a
    // click could leave the page before the calls are written out.
    const QString page
        = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><script>\n"
                         "var calls = [];\n"
                         "function mark(text) { calls.push({mark: text}); }\n"
                         "function vqOnClick(url, options) {\n"
                         "  calls.push({url: url, targ: options.targ || '', js: !!options.js});\n"
                         "  if (options.js) options.js();\n"
                         "  return false;\n"
                         "}\n"
                         "</script></head><body>\n%1"
                         "<pre id=\"out\"></pre><script>\n"
                         "var links = document.getElementsByTagName('a');\n"
                         "for (var i = 0; i < links.length; ++i) links[i].click();\n"
                         "document.getElementById('out').textContent = "
                         "encodeURIComponent(JSON.stringify(calls));\n"
                         "</script></body></html>\n")
              .arg(body);
    QString output;
    QString error;
    QVERIFY2(HeadlessBrowser::scriptOutput(page, m_dir->path(), &output, &error),
             qPrintable(error));
    // The page wrote its result through encodeURIComponent(), so that quotes, ampersands and
    // non-ASCII letters pass through the HTML output unchanged. This undoes it before the JSON is
    // read.
    const QJsonArray calls
        = QJsonDocument::fromJson(QByteArray::fromPercentEncoding(output.toUtf8())).array();
    // Four clicks give four handler calls, and the script of the third link adds its own mark
    // right after its click, at index 3. The web link therefore comes at index 4.
    QCOMPARE(calls.size(), 5);
    QCOMPARE(calls.at(0).toObject().value("url").toString(),
             QStringLiteral("vq_files/l%27%C3%A9t%C3%A9%201.pdf"));
    QVERIFY(calls.at(1).toObject().value("url").toString().endsWith("#anchor-%C3%A9"));
    QVERIFY(calls.at(2).toObject().value("js").toBool());
    // The entity arrives as the five characters of its source text plus its neighbours, not as a
    // less-than sign: the attribute was decoded once, from a&amp;lt;b to a&lt;b.
    QCOMPARE(calls.at(3).toObject().value("mark").toString(), QStringLiteral("a&lt;b 'it' \"q\""));
    QCOMPARE(calls.at(4).toObject().value("url").toString(),
             QStringLiteral("http://example.org/x%20y"));
    QCOMPARE(calls.at(4).toObject().value("targ").toString(), QStringLiteral("_blank"));
}

VELLORIA_TEST_MAIN(tst_HyperLinkOutput)
#include "tst_HyperLinkOutput.moc"
