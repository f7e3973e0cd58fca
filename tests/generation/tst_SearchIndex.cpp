/*
 * Checks the site search index at three levels: the script text built straight from the project,
 * the files a full pass publishes, and the stamp that tells whether the index has changed. Page
 * words are put by hand into the saved page files, so every expected entry follows from the words
 * a test gives. The script is run in a JavaScript engine and read as an object, or compared as a
 * whole text where the numbering itself matters. Each test starts with a new site, while the
 * script engine is shared by all of them.
 */
#include "../project/ComponentTestClasses.h"
#include "GenerationTestSite.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "generation/sitefiles/RobotsTxtContainer.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/PageSearchIndex.h"
#include "project/SearchIndexContainer.h"

#include <QJSEngine>
#include <QTest>

namespace {

// A search box: asks the pass for the site index while its page is written.
class TestSearchBoxData : public TestBoxData
{
public:
    QString className() const override { return QStringLiteral("TestSearchBoxData"); }
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override
    {
        // The base class writes first. The module is added in any case, but the request for the
        // index needs a site-wide context, and a page context may have none.
        TestBoxData::writeIntoPage(ctx, z);
        ctx->addModule(QStringLiteral("SEARCH"));
        if (ctx->global())
            ctx->global()->setSearchIndexRequested(true);
    }
};

} // namespace

class tst_SearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptySite();
    void wordsOfTwoPages();
    void unreadablePageKeepsNumbers();
    void publishedWithSearchBox();
    void pageWordsTouchTheStamp();
    void siteFilesLetPagesGo();

private:
    // Saves a page, then stores its search words per language key as the page file holds them.
    void addPage(const QString &name, const QMap<QString, QStringList> &words,
                 bool searchBox = false);
    // Returns the object the script defines, or the engine's error value, which callers test with
    // isError() before they read properties.
    QJSValue evaluate(const QString &language);

    std::unique_ptr<GenerationTestSite> m_site;
    // Lives as long as the test object, so the variable defined by one script is still there for
    // the next; each script declares it again with var and so replaces it.
    QJSEngine m_engine;
};

void tst_SearchIndex::initTestCase()
{
    registerComponentTestClasses();
    // Uses the same name as className() returns, so that a box stored in a page file is created
    // again as this class when a pass reads the page.
    XmlMappingRegistration::add<TestSearchBoxData>(QStringLiteral("TestSearchBoxData"));
}

void tst_SearchIndex::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    // When a check fails in init(), Qt Test does not run the test function that would follow, so
    // the tests can rely on an open site.
    QVERIFY(m_site->opened);
}

void tst_SearchIndex::cleanup()
{
    m_site.reset();
}

// Works in two stages: an ordinary save gives a complete page file, then the search_index element
// is replaced in it as text. A failed check returns from this helper only; the test is then marked
// as failed, but its next lines still run.
void tst_SearchIndex::addPage(const QString &name, const QMap<QString, QStringList> &words,
                              bool searchBox)
{
    // Drops the copy the project may hold, so that the page() call at the end reads the file made
    // here and not an older page in memory.
    m_site->project.removeCachedPage(name);
    {
        WebPageData page(&m_site->project, name);
        MultilanguageSupport languages;
        languages.setEnabled(true);
        page.setMultilanguageSupport(languages);
        if (searchBox) {
            auto *box = new TestSearchBoxData;
            box->newUnid();
            box->geometry().setSize(QSize(10, 10));
            page.components().append(box);
        }
        QVERIFY(page.save());
        // Saving rebuilds the words from the components: the file gets the test's words.
        PageSearchIndex index;
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            index.setWords(it.key(), it.value());
        QFile file(page.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString xml = QString::fromUtf8(file.readAll());
        // The same QFile is opened again below for writing, which fails on a file that is still
        // open.
        file.close();
        const qsizetype start = xml.indexOf("<search_index");
        const qsizetype end = xml.indexOf("</search_index>");
        QVERIFY(start > 0);
        // The element has two forms. With a closing tag, the cut ends 15 characters after that tag
        // begins, which is its length. Without one, end is -1 and the cut runs through the first
        // "/>" after the start, hence the + 2.
        xml.replace(start,
                    end < 0 ? xml.indexOf("/>", start) + 2 - start
                            : end + int(strlen("</search_index>")) - start,
                    index.toXmlString("search_index", false));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml.toUtf8());
    }
    // The block above has ended, so the file is closed and its text flushed before the project
    // reads the page.
    QVERIFY(m_site->project.page(name));
}

QJSValue tst_SearchIndex::evaluate(const QString &language)
{
    const QString script
        = SearchIndexContainer::buildJavascriptIndex(&m_site->project, language, false);
    // A script's value is that of its last expression, and a var statement has none. The
    // variable's name is therefore added on a line of its own to get the object back.
    const QJSValue result = m_engine.evaluate(script + "\nCONST_VQ_SEARCH_INDEX2");
    // The whole script is printed with the error, since the position in the message means nothing
    // without the text.
    if (result.isError())
        qWarning().noquote() << result.toString() << script;
    return result;
}

void tst_SearchIndex::emptySite()
{
    const QJSValue index = evaluate("fr");
    QVERIFY(!index.isError());
    QCOMPARE(index.property("min_lenght_word").toInt(), 3);
    QCOMPARE(index.property("min_lenght_number").toInt(), 4);
    QCOMPARE(index.property("result_items").property("length").toInt(), 0);
    // The pages of a site get an entry only when a search result refers to them, so a site without
    // words has no page entries.
    QCOMPARE(index.property("page_info").property("length").toInt(), 0);
    QCOMPARE(index.property("has_image_index").toBool(), false);
    QCOMPARE(index.property("has_market_item_index").toBool(), false);
}

void tst_SearchIndex::wordsOfTwoPages()
{
    // A stored word is text, a colon and a count. The index key is in lower case, so "Maison" of
    // one page and "maison" of the other meet under one key with two results.
    addPage("a.wpml", {{"fr", {"Maison:2", "porte"}}, {"all", {"titre:1"}}});
    addPage("b.wpml", {{"fr", {"maison:5"}}, {"en", {"house:1"}}});
    const QJSValue index = evaluate("fr");
    QVERIFY(!index.isError());
    const QJSValue words = index.property("index");
    // Both pages: the later page key first.
    const QJSValue maison = words.property("maison");
    QCOMPARE(maison.property("length").toInt(), 2);
    const QJSValue items = index.property("result_items");
    const QJSValue pages = index.property("page_info");
    // Follows the two steps from a result to its page: the first number of the pair picks an entry
    // of result_items, whose "p" picks the entry of page_info that holds the address. The second
    // number of the pair is the count.
    const auto pageOf = [&](const QJSValue &pair) {
        const int item = pair.property(0).toInt();
        return pages.property(items.property(item).property("p").toInt())
            .property("url")
            .toString();
    };
    QCOMPARE(pageOf(maison.property(0)), QString("tlvx_b.html"));
    QCOMPARE(maison.property(0).property(1).toInt(), 5);
    QCOMPARE(pageOf(maison.property(1)), QString("tlvx_a.html"));
    // No count: 0.
    QCOMPARE(words.property("porte").property(0).property(1).toInt(), 0);
    // Words under "all" go into the index of every language, while the "en" word stays out of the
    // French one.
    QVERIFY(words.property("titre").isArray());
    QVERIFY(words.property("house").isUndefined());
    QCOMPARE(items.property(0).property("typ").toInt(), 0);

    const QJSValue english = evaluate("en");
    // Numbers are given in the order of the words: "house" comes before "titre", so b.wpml is page
    // 0 here although a.wpml has a word in this index too.
    QCOMPARE(english.property("page_info").property(0).property("url").toString(),
             QString("tlvx_b_en.html"));
}

void tst_SearchIndex::unreadablePageKeepsNumbers()
{
    // Such a word names an item elsewhere: after the @ come its page and component, then the
    // count. Here that page does not exist.
    addPage("a.wpml", {{"fr", {"album@gone.wpml/c1-3:2", "mot:1"}}});
    addPage("z.wpml", {{"fr", {"zebre:1"}}});
    const QJSValue index = evaluate("fr");
    QVERIFY(!index.isError());
    const QJSValue items = index.property("result_items");
    const QJSValue pages = index.property("page_info");
    int highest = 0;
    for (int i = 0; i < items.property("length").toInt(); ++i)
        highest = qMax(highest, items.property(i).property("p").toInt());
    // "p" is a position in page_info, so the list must reach the highest one used. With a.wpml as
    // 0, gone.wpml as 1 and z.wpml as 2, three entries are needed.
    QCOMPARE(pages.property("length").toInt(), highest + 1);
    // The page "gone.wpml" has a number but no file: its entry stays, empty.
    QCOMPARE(pages.property(1).property("url").toString(), QString());
    QCOMPARE(pages.property(2).property("url").toString(), QString("tlvx_z.html"));
    // The item of a component that is not there is kept, so that numbers match positions.
    QCOMPARE(items.property(0).property("typ").toInt(), -1);
}

void tst_SearchIndex::publishedWithSearchBox()
{
    addPage("0.wpml", {{"fr", {"maison:1"}}}, true);
    QVERIFY(m_site->run());
    // Both languages of the site get a file, even English, for which the page has no word.
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        const QString name = "vq_search_index_" + language + ".js";
        QVERIFY2(m_site->console.contains(name + " updated !"),
                 qPrintable(m_site->console.join('\n')));
        QVERIFY(m_site->pass->generatedFiles().contains(name));
        const QJSValue index
            = m_engine.evaluate(QString::fromUtf8(TestFiles::readFile(m_site->workPath() + name))
                                + "\nCONST_VQ_SEARCH_INDEX2");
        QVERIFY(!index.isError());
    }
    const QString id = m_site->project.searchIndexContainer()->modificationId();
    // The page loads the index with the container's id in the address, so a new id makes browsers
    // fetch the file again instead of using a cached copy.
    QVERIFY(QString::fromUtf8(TestFiles::readFile(m_site->workPath() + "index.html"))
                .contains("VQ_declareSearchIndex('vq_search_index_fr.js?v=" + id
                          + "'+urlSuffixe(5));"));

    m_site->newPass();
    QVERIFY(m_site->run());
    // With nothing changed, the second pass reports no index file, yet it still has to list both
    // among the files of the site.
    QVERIFY(m_site->console.filter("vq_search_index").isEmpty());
    QVERIFY(m_site->pass->generatedFiles().contains("vq_search_index_en.js"));
}

void tst_SearchIndex::pageWordsTouchTheStamp()
{
    SearchIndexContainer *container = m_site->project.searchIndexContainer();
    m_site->project.refreshSiteFiles();
    // Read after a first refresh, which may itself set a new id; from here on only a change of the
    // words should.
    const QString id = container->modificationId();
    QCOMPARE(container->version(), 8);
    m_site->project.refreshSiteFiles();
    QCOMPARE(container->modificationId(), id);
    addPage("a.wpml", {{"fr", {"nouveau:1"}}});
    m_site->project.refreshSiteFiles();
    QVERIFY(container->modificationId() != id);
    // After a refresh the container holds the checksum of the page list it was last compared with.
    QCOMPARE(container->indexCrc(), m_site->project.pageListChecksum());
}

void tst_SearchIndex::siteFilesLetPagesGo()
{
    // Words of the page itself, of an item on another page, of an item on a page that is gone.
    addPage("0.wpml",
            {{"fr", {"maison:2", "voile@b.wpml/c9-1:1", "album@gone.wpml/c1-3:2"}},
             {"all", {"commun:1"}}},
            true);
    addPage("b.wpml", {{"fr", {"maison:1", "bateau:3"}}, {"en", {"boat:3"}}});
    // Pages kept out of search engines: one under construction, one left out of the sitemap.
    const auto hiddenPage = [&](const QString &name, bool underConstruction) {
        WebPageData page(&m_site->project, name);
        // Exactly one of the two flags is set for each page, so each reason for hiding is tested
        // by itself.
        page.setUnderConstruction(underConstruction);
        page.setIgnoredBySitemap(!underConstruction);
        QVERIFY(page.save());
    };
    hiddenPage("u.wpml", true);
    hiddenPage("s.wpml", false);
    auto *robots = dynamic_cast<RobotsTxtContainer *>(
        m_site->project.siteFile(RobotsTxtContainer::publishedName));
    // The cast gives null both for a missing container and for one of another class.
    QVERIFY(robots);
    robots->setEnabled(true);
    robots->setAutoManaged(true);
    robots->setContent("Sitemap: sitemap.xml\n");
    robots->updateContentValidity();
    m_site->project.refreshSiteFiles();

    // Pages read for the site-wide files are let go of again: a large site is never held whole.
    m_site->project.clearPageCache();
    m_site->newPass();
    QVERIFY(m_site->run());
    QCOMPARE(m_site->project.cachedPageNames(), QStringList());

    // The files are those the pass wrote while it held every page.
    QCOMPARE(QString::fromUtf8(TestFiles::readFile(m_site->workPath() + "robots.txt")),
             QString(R"(User-agent: *
Disallow:


User-agent: *
Disallow: /tlvx_s.html
Disallow: /tlvx_u.html
Disallow: /tlvx_s_en.html
Disallow: /tlvx_u_en.html
Sitemap: sitemap.xml
)"));
    // Words come in alphabetical order and items are numbered at first use: album takes 0, bateau
    // 1 and commun 2, maison reuses 1 and 2, voile takes 3. Pages are numbered the same way: album
    // brings 0.wpml as 0 and gone.wpml as 1, then bateau brings b.wpml as 2. Items that cannot be
    // found have typ -1 and the number of the page that names them; b.wpml exists, but its
    // component c9-1 does not.
    QCOMPARE(QString::fromUtf8(TestFiles::readFile(m_site->workPath() + "vq_search_index_fr.js")),
             QString(R"(var CONST_VQ_SEARCH_INDEX2 = {
"min_lenght_word":3,
"min_lenght_number":4,
"index":{
"album":[[0,2]],
"bateau":[[1,3]],
"commun":[[2,1]],
"maison":[[1,1],[2,2]],
"voile":[[3,1]]
}
,"result_items":[
{"typ":-1,"doc":"invalid","p":0,"source_page":"0.wpml","info":"gone.wpml/c1-3","info2":"0.wpml@gone.wpml/c1-3"},
{"typ":0,"p":2},
{"typ":0,"p":0},
{"typ":-1,"doc":"invalid","p":0,"source_page":"0.wpml","info":"b.wpml/c9-1","info2":"0.wpml@b.wpml/c9-1"}
],
"page_info":[
{"url":"index.html","title":"","desc":""},
{"url":"","title":"","desc":""},
{"url":"tlvx_b.html","title":"","desc":""}
]
,
"has_market_item_index":false,
"has_image_index":false
}
)"));
    // Each language is numbered by itself: "boat" comes first here, so b.wpml is page 0 and the
    // home page is 1.
    QCOMPARE(QString::fromUtf8(TestFiles::readFile(m_site->workPath() + "vq_search_index_en.js")),
             QString(R"(var CONST_VQ_SEARCH_INDEX2 = {
"min_lenght_word":3,
"min_lenght_number":4,
"index":{
"boat":[[0,3]],
"commun":[[1,1]]
}
,"result_items":[
{"typ":0,"p":0},
{"typ":0,"p":1}
],
"page_info":[
{"url":"tlvx_b_en.html","title":"","desc":""},
{"url":"index_en.html","title":"","desc":""}
]
,
"has_market_item_index":false,
"has_image_index":false
}
)"));
}

// The Q_OBJECT class is declared in a .cpp file, so the output of moc has to be included below,
// after the declaration.
VELLORIA_TEST_GUILESS_MAIN(tst_SearchIndex)
#include "tst_SearchIndex.moc"
