/*
 * Builds small sites in a temporary fixture, runs a generation over them and checks the pages and
 * companion files that land in the work folder, by text, by libxml2's parser or in a headless
 * browser. A test saves its pages with addPage, changes the project's settings if it needs to,
 * calls run on the fixture and reads the result back with page. Qt Test has init make a fresh site
 * for each data row, so rows share nothing through the fixture. Where a test generates twice, or
 * changes what a pass was made with, it asks for a new pass before running again. Tests that need
 * the application's real site files swap the fixture through openWithSiteResources, which also
 * moves the process's working folder until cleanup puts it back.
 */
#include "../project/ComponentTestClasses.h"
#include "GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "core/xml/MD5.h"
#include "generation/WorkFolderScan.h"
#include "project/LanguageDependantDataPage.h"
#include "project/LanguageDependantDataProject.h"
#include "project/MultilanguageSettings.h"
#include "project/ProjectFileResources.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace {

// A box that needs the lightbox's files, as a picture with its lightbox on does.
class LightboxBoxData : public TestBoxData
{
public:
    // The string is the one initTestCase registers the class under; the two other box classes with
    // a name of their own follow the same pattern, so change both places together.
    QString className() const override { return QStringLiteral("LightboxBoxData"); }
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override
    {
        // The module is added before the box is written and whether or not output is enabled,
        // unlike LinkedBoxData, which does nothing without output. lightboxFiles relies on it for
        // both the script link in the page and the files copied to the work folder.
        ctx->addModule(QStringLiteral("FANCYBOX"));
        TestBoxData::writeIntoPage(ctx, z);
    }
};

// A box that stands for a map: the page's module set names the map's class.
class MapBoxData : public TestBoxData
{
public:
    QString className() const override { return QStringLiteral("MapBoxData"); }
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override
    {
        // Runs once for each map box, so a page with two maps names the module twice;
        // mapScriptInHead checks that the head still gets a single script line.
        ctx->addModule(QStringLiteral("TlvxDataGoogleMap"));
        TestBoxData::writeIntoPage(ctx, z);
    }
};

// A box written as the program's components write theirs: its HTML, with a link and a rule of
// the page head, through the component writer's own path.
class LinkedBoxData : public TestBoxData
{
public:
    QString className() const override { return QStringLiteral("LinkedBoxData"); }
    QString componentHtml(HTMLElementTemplateContext *ctx) override
    {
        // The rule's class name holds the box's own identifier, so sharedComponentsOnEachPage can
        // tell the master's rule from the footer's and look for both in each page.
        ctx->addCss(QStringLiteral(".linked-%1{color:red}\n").arg(unid()));
        // The three-argument form of arg fills the markers in one pass, so a percent sign followed
        // by a digit inside the address is not taken for a marker.
        return QStringLiteral("<a id=\"%1\" href=\"%2\" style=\"%3\"></a>")
            .arg(htmlElementId(), link.genericWebUrl(ctx), positionSizeStyle(ctx, geometry().z()));
    }
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override
    {
        // A page can be walked without output, as happens when it is unchanged; nothing may be
        // appended then.
        if (ctx->isOutputEnabled())
            appendComponentHtml(ctx, z);
    }
};

// The short description of a plain box from which newBox makes the real one. With the constructor
// a test can write {{10, 20}, {100, 50}, 3}: position (10, 20), 100 by 50 pixels, z 3 and the
// default layer -1.
struct Box
{
    // The layer stays -1 unless a test names one; hiddenFooterComponents gives 7 to tie its box to
    // a layer it adds to the same page.
    Box(const QPoint &position, const QSize &boxSize, int zValue = 0, int layerId = -1)
        : pos(position)
        , size(boxSize)
        , z(zValue)
        , layer(layerId)
    {}
    QPoint pos;
    QSize size;
    int z;
    int layer;
};

// Makes a box on the heap with an identifier of its own, needed because the tests look for
// duplicate ids in the pages. The caller has to hand it on, as the callers here do by appending it
// to a page's components.
TestBoxData *newBox(const Box &spec)
{
    auto *box = new TestBoxData;
    // Off by default, to keep the plain boxes free of pictures; parallelWritingMatchesOneThread
    // turns it on again for the boxes that carry one.
    box->withBackground = false;
    box->newUnid();
    box->geometry().setPos(spec.pos);
    box->geometry().setSize(spec.size);
    box->geometry().setZ(spec.z);
    box->geometry().setLayer(spec.layer);
    return box;
}

// The z-index of every box of a page, in document order, by the box's left edge (the tests give
// each box its own left edge).
QMap<int, int> zIndexByLeft(const QString &html)
{
    // The z-index must stand directly before the left edge for a match. The anchor at the bottom
    // of the page, whose style puts top before left and has no z-index, is therefore not counted
    // as a box.
    static const QRegularExpression box(QStringLiteral("z-index:(-?\\d+);left:(\\d+)px;"));
    QMap<int, int> found;
    auto it = box.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // A left edge met twice keeps the later z-index. The map is sorted by left edge, so its
        // keys come out ascending, which underConstruction counts on when it compares them with
        // 10, 20.
        found.insert(match.captured(2).toInt(), match.captured(1).toInt());
    }
    return found;
}

// Every file under the folder by relative name but the listing the scan keeps of the folder
// (which names its folders' inodes and times); in pages, the generation date and the random
// asterisks of the head comment are left out.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    // Takes in the whole comment, date and asterisks together, since both can differ between two
    // runs over the same site. documentShape checks the same comment with a stricter pattern.
    static const QRegularExpression headComment(QStringLiteral("<!-- [0-9T:-]+ \\**-->"));
    QMap<QString, QByteArray> files;
    // Hidden files are listed too, so a file whose name starts with a dot also counts as a
    // difference between two folders.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String(WorkFolderScan::listingFileName))
            continue;
        QByteArray bytes = TestFiles::readFile(path);
        // Only pages are decoded and cleaned; other files, pictures among them, keep their exact
        // bytes, which a trip through UTF-8 text could change.
        if (path.endsWith(QLatin1String(".html")))
            bytes = QString::fromUtf8(bytes).remove(headComment).toUtf8();
        // Names relative to the folder let the contents of two different work folders be compared
        // key by key.
        files.insert(QDir(folder).relativeFilePath(path), bytes);
    }
    return files;
}

// The ids used more than once in a page, in either kind of quotes. An id is listed once for each
// use after the first, so one written three times comes back twice; an empty list means that all
// are distinct.
QStringList duplicateIds(const QString &html)
{
    static const QRegularExpression id(QStringLiteral("\\bid=[\"']([^\"']+)[\"']"));
    QSet<QString> seen;
    QStringList duplicates;
    auto it = id.globalMatch(html);
    while (it.hasNext()) {
        const QString value = it.next().captured(1);
        if (seen.contains(value))
            duplicates.append(value);
        seen.insert(value);
    }
    return duplicates;
}

// The messages of libxml2's HTML parser on a page; empty without xmllint.
QString htmlErrors(const QString &path)
{
    // Where the tool is not installed the result is the same empty string as for a page without
    // messages, so the callers' comparison with an empty string passes and the tests still run.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QString();
    QProcess process;
    // With --noout the parsed document is not printed; the parser's messages go to the standard
    // error channel, which is the one read below.
    process.start(xmllint, {QStringLiteral("--html"), QStringLiteral("--noout"), path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardError());
}

} // namespace

// Qt Test calls the private slots itself: initTestCase once, then init and cleanup around each
// data row of each test. A slot ending in _data supplies the rows of the test whose name it
// extends, so the two must be renamed together.
class tst_PageDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void documentShape();
    void bandsAndFooter();
    void emptyPageBottom();
    void hiddenFooterComponents();
    void protectedPage();
    void underConstruction_data();
    void underConstruction();
    void titleAndMetasEscaped_data();
    void titleAndMetasEscaped();
    void siteTitleInEveryLanguage_data();
    void siteTitleInEveryLanguage();
    void headCodeKeepsPlaceholderLikeText();
    void languageTable();
    void footerLoops_data();
    void footerLoops();
    void unchangedPage();
    void analyticsCode_data();
    void analyticsCode();
    void pageFileClash();
    void strayTemporaryNameInTheWay();
    void browserConsole();
    void backgroundPictureFollowsItsMode_data();
    void backgroundPictureFollowsItsMode();
    void lightboxFiles_data();
    void lightboxFiles();
    void mapScriptInHead_data();
    void mapScriptInHead();
    void parallelWritingMatchesOneThread();
    void sharedComponentsOnEachPage();
    void siteIconNamedOnEveryPage();

private:
    // Opens the fixture site anew with the application's real site files (as the build puts them
    // beside the program) in program's resources folder, program becoming the working folder
    // until the test's end.
    void openWithSiteResources(const QTemporaryDir &program);
    // Saves a page of the site with boxes; setup edits it before saving.
    void addPage(const QString &name, const QList<Box> &boxes,
                 const std::function<void(WebPageData &)> &setup = {});
    // Reads from the work folder of the current m_site. Inside the functions given to addPage, the
    // parameter named page hides this method.
    QString page(const QString &htmlName) const
    {
        return QString::fromUtf8(TestFiles::readFile(m_site->workPath() + htmlName));
    }

    // Replaced by init for each row and once more by openWithSiteResources. Pages and settings
    // belong to the site that was current when they were set, so a test must call
    // openWithSiteResources before it adds anything.
    std::unique_ptr<GenerationTestSite> m_site;
    // The working folder to return to; empty as long as the test has not moved it, which is how
    // cleanup knows whether there is anything to restore.
    QString m_earlierFolder;
};

void tst_PageDocument::initTestCase()
{
    registerComponentTestClasses();
    // Registered once for the whole run, before the first site is opened, so that the box classes
    // of this test are known by name when pages holding them are saved and generated.
    XmlMappingRegistration::add<LightboxBoxData>(QStringLiteral("LightboxBoxData"));
    XmlMappingRegistration::add<MapBoxData>(QStringLiteral("MapBoxData"));
    XmlMappingRegistration::add<LinkedBoxData>(QStringLiteral("LinkedBoxData"));
}

void tst_PageDocument::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    // A failed check in init keeps Qt Test from running the test function, so the tests can take
    // an opened site for granted.
    QVERIFY(m_site->opened);
}

void tst_PageDocument::cleanup()
{
    // The site goes first, while the working folder is still the one it was opened in, because its
    // resources folder is named relative to that folder.
    m_site.reset();
    // The program folder is a temporary one local to the test function and is already removed
    // here, so the process must be brought back to a folder that exists before the next test opens
    // a site.
    if (!m_earlierFolder.isEmpty())
        QVERIFY(QDir::setCurrent(m_earlierFolder));
    // Without this, later tests that never moved the working folder would still go through the
    // restoring step above.
    m_earlierFolder.clear();
}

// Loads the page if its file exists, as the fixture's home page does, and otherwise starts a new
// one; then it adds the boxes, lets setup change the page and saves it once. Called again for the
// same name, it adds to what is already there instead of replacing it.
void tst_PageDocument::addPage(const QString &name, const QList<Box> &boxes,
                               const std::function<void(WebPageData &)> &setup)
{
    // Dropped so that an earlier copy held by the project does not stand in for the file saved
    // below.
    m_site->project.removeCachedPage(name);
    WebPageData page(&m_site->project, name);
    if (QFileInfo::exists(page.filePath()))
        QVERIFY(page.load());
    // Each page takes part in the site's languages by default. This comes before setup, so a test
    // can take its page out again by setting a default-constructed MultilanguageSupport.
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    for (const Box &box : boxes)
        page.components().append(newBox(box));
    // Last before saving, so that what setup sets wins over the defaults above and it finds the
    // boxes already in place.
    if (setup)
        setup(page);
    QVERIFY(page.save());
}

void tst_PageDocument::documentShape()
{
    addPage("0.wpml", {{{10, 20}, {100, 50}, 3}});
    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    // The fixture's default language is French, whose pages have no suffix; the English ones end
    // in _en. Both files are written for a single page of the project.
    for (const QString &name : {QStringLiteral("index.html"), QStringLiteral("index_en.html")}) {
        const QByteArray bytes = TestFiles::readFile(m_site->workPath() + name);
        QVERIFY2(!bytes.isEmpty(), qPrintable(name));
        QVERIFY(
            bytes.startsWith("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"));
        QVERIFY(bytes.endsWith("</html>\r\n\r\n"));
        // Every line ends in CR LF.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY(m_site->pass->generatedFiles().contains(name));
        QCOMPARE(htmlErrors(m_site->workPath() + name), QString());
    }
    const QString html = page("index.html");
    QVERIFY(html.contains("<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">"));
    // The opening bracket is spelled as an escape in the script's text, and the closing tag in the
    // next check too: a literal closing script tag inside the string would end the surrounding
    // script element in the browser's parser.
    QVERIFY(html.contains("document.write(\"\\u003cscript type='text/javascript'  "
                          "src='vq_site_global_settings.js?v="));
    QVERIFY(html.contains("\"+urlSuffixe(1)+\"'>\\u003c/script>\");\r\n"));
    // The common messages are included by the version of their container.
    const SynchronizedContainer *messages
        = m_site->project.siteFile(WebProject::commonMessageContainerKey);
    QVERIFY(messages && !messages->modificationId().isEmpty());
    QVERIFY(html.contains("src='vq_common_messages_fr.js?v=" + messages->modificationId() + "'"));
    QVERIFY(QRegularExpression("<!-- \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d \\*{0,34}-->\r\n")
                .match(html)
                .hasMatch());
    // Once the head is assembled, none of the writer's own markers may be left in it.
    // headCodeKeepsPlaceholderLikeText covers the opposite case, where the same text comes from
    // the page.
    for (const char *placeholder :
         {"$CSS_DECLARATION$", "$CSS_RESOURCES_DECLARATION$", "$HEAD_DECLARATION$"})
        QVERIFY(!html.contains(placeholder));
    // The web-font declaration closes the head; without a catalogue it names no family.
    QVERIFY(html.contains("</script>\r\n<script type=\"text/javascript\">\r\n"
                          "var vqWebFontDescription={families:[\r\n]}\r\n</script>\r\n\r\n"
                          "</head>"));
    QVERIFY(html.contains("body{margin-left:0px;"));
    // The page's language and the language part of its file name are separate values: the default
    // language is named fr but adds nothing to the file name, while English adds en.
    QVERIFY(html.contains("Translator.m_lang=\"fr\";"));
    QVERIFY(html.contains("Translator.m_lang_for_filename=\"\";"));
    QVERIFY(page("index_en.html").contains("Translator.m_lang_for_filename=\"en\";"));
    QVERIFY(html.contains("document.velloria_is_preview=false;"));
    // The page's box is written in the page band.
    QCOMPARE(zIndexByLeft(html).value(10), 10003);
}

// Four pages chained together: the home page uses the master m, m brings the footer f, and f has a
// master of its own, fm. The home page names no footer itself, so this also shows that it takes
// the one of its master. Each box has its own left edge, from 1 to 4, to be found by.
void tst_PageDocument::bandsAndFooter()
{
    addPage("m.wtml", {{{1, 0}, {50, 50}, 1}},
            [](WebPageData &page) { page.pageProperties().setPageFooter("f.wpml"); });
    addPage("fm.wtml", {{{3, 0}, {50, 30}, 4}});
    addPage("f.wpml", {{{4, 0}, {600, 40}, 5}},
            [](WebPageData &page) { page.pageProperties().setTemplateName("fm.wtml"); });
    addPage("0.wpml", {{{2, 0}, {50, 300}, 2}},
            [](WebPageData &page) { page.pageProperties().setTemplateName("m.wtml"); });
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    const QMap<int, int> z = zIndexByLeft(html);
    // The master keeps its own z (1), the page and the footer's master are lifted by 10000 (2
    // becomes 10002, 4 becomes 10004) and the footer by 20000 (5 becomes 20005). The footer thus
    // lies above the content, whatever z the boxes were given.
    QCOMPARE(z.value(1), 1);     // master
    QCOMPARE(z.value(2), 10002); // page
    QCOMPARE(z.value(3), 10004); // the footer's master
    QCOMPARE(z.value(4), 20005); // footer
    // Four pages are merged into one document, so an id repeated between them would show up here.
    QVERIFY(duplicateIds(html).isEmpty());
    // The footer is placed below the page's content: B = 299, then the footer's 39 added.
    QVERIFY(html.contains("document.velloria_height_page=338;"));
    // The anchor sits 20 pixels above the bottom of the page: 338 - 20 = 318.
    QVERIFY(html.contains("top:318px;left:0px;width:1px;height:1px;\" ><a id=\"anchor-bottom\">"));
    // The page's box starts at 0 and is 300 high, so its last row is 299. The footer's box, placed
    // at 0 in its own page, is moved down by that much.
    QVERIFY(html.contains("top:299px"));
    // The width follows the widest content, the footer's included.
    QVERIFY(html.contains("document.velloria_width_page=800;"));
}

void tst_PageDocument::emptyPageBottom()
{
    // No page is added: the fixture's own home page is generated as it is, without boxes or
    // footer.
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    // An empty page still gets a height of 200, and the anchor again stands 20 above it, at 180.
    QVERIFY(html.contains("document.velloria_height_page=200;"));
    QVERIFY(
        html.contains("<div style=\"position:absolute;top:180px;left:0px;width:1px;height:1px;\" "
                      "><a id=\"anchor-bottom\">&nbsp;</a></div>"));
}

// A footer whose only box lies on a hidden layer writes nothing and adds none of the box's height:
// the page ends at 199 instead of growing by 39 as it does for the visible footer of the same
// height in bandsAndFooter.
void tst_PageDocument::hiddenFooterComponents()
{
    addPage("f.wpml", {{{4, 0}, {600, 40}, 5, 7}}, [](WebPageData &page) {
        // The layer is added to the footer page itself and tied to the box by its number: the
        // box's last value is 7 and so is the layer's id.
        LayerItemData layer;
        layer.id = 7;
        layer.hidden = true;
        page.layerContainer().items.items.append(layer);
    });
    addPage("0.wpml", {}, [](WebPageData &page) { page.pageProperties().setPageFooter("f.wpml"); });
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    QVERIFY(html.contains("document.velloria_height_page=199;"));
    QVERIFY(!html.contains("left:4px"));
}

void tst_PageDocument::protectedPage()
{
    m_site->project.generalSettings().setAccessPassword("secret");
    addPage("0.wpml", {{{10, 0}, {10, 10}}}, [](WebPageData &page) { page.setProtected(true); });
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    QVERIFY(html.contains("<meta name=\"robots\" content=\"noindex\"/>"));
    QVERIFY(html.contains("<body><div id='qv-password-form-layer'"));
    QVERIFY(html.contains("<form><br/>"));
    // The page carries only the MD5 hash of the password set between two bars, for its script to
    // compare with; the password itself must not be in the file.
    QVERIFY(html.contains(QString("param[crc(%1)]").arg(MD5::hashLatin1("|secret|"))));
    QVERIFY(html.contains("display:none;;text-align:left;"));
    QVERIFY(!html.contains("initializeVQ_JQuery()"));
    // Shows that the settings still hold the password in the clear after the pass, so its absence
    // from the page below means something.
    QVERIFY(m_site->project.generalSettings().accessPassword() == "secret");
    QVERIFY(!html.contains("secret"));
    // The context of the page being written must be let go at the end of the run, on the path of a
    // protected page too.
    QVERIFY(m_site->publication.currentContext == nullptr);
    QCOMPARE(htmlErrors(m_site->workPath() + "index.html"), QString());
}

void tst_PageDocument::underConstruction_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("publication") << false;
    QTest::newRow("preview") << true;
}

void tst_PageDocument::underConstruction()
{
    QFETCH(bool, preview);
    addPage("0.wpml", {{{10, 0}, {10, 10}}}, [](WebPageData &page) {
        page.setUnderConstruction(true);
        // The footer is named before its page is saved below. That works because the pages are
        // looked up when the site is generated, not when the name is set.
        page.pageProperties().setPageFooter("f.wpml");
    });
    addPage("f.wpml", {{{20, 0}, {10, 10}}});
    m_site->publication.preview = preview;
    // The pass made with the fixture dates from before the preview flag was changed, so a new one
    // is taken to run with it.
    m_site->newPass();
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    // The local preview shows the page as it will be.
    QCOMPARE(html.contains("<meta name=\"robots\" content=\"noindex\"/>"), !preview);
    QCOMPARE(html.contains("document.vq_page_under_construction=true"), !preview);
    QCOMPARE(html.contains("<meta name=\"description\""), preview);
    QVERIFY(html.contains("<title>Home</title>"));
    // A published page under construction holds no box, neither its own at left 10 nor the
    // footer's at 20; the preview holds both.
    const QList<int> written = preview ? QList<int>{10, 20} : QList<int>();
    QCOMPARE(zIndexByLeft(html).keys(), written);
}

void tst_PageDocument::titleAndMetasEscaped_data()
{
    QTest::addColumn<bool>("native");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    // With native encoding the markup characters become named entities and the emoji stays as it
    // is; without it, each of these characters becomes a decimal reference. The tab is kept in
    // both rows.
    QTest::newRow("native UTF-8") << true
                                  << QString::fromUtf8("Say &quot;hi&quot; &lt;b&gt; &amp; 😀")
                                  << "a &quot;quoted&quot; tab\tend";
    // The emoji is two UTF-16 units in a QString but must come out as the single code point
    // 128512, not as two references.
    QTest::newRow("entities") << false << "Say &#34;hi&#34; &#60;b&#62; &#38; &#128512;"
                              << "a &#34;quoted&#34; tab\tend";
}

void tst_PageDocument::titleAndMetasEscaped()
{
    QFETCH(bool, native);
    QFETCH(QString, title);
    QFETCH(QString, description);
    m_site->project.generalSettings().setUseNativeUtf8Encoding(native);
    addPage("0.wpml", {}, [](WebPageData &page) {
        auto *item = dynamic_cast<LanguageDependantDataPage *>(page.languageData("fr", true));
        // The title ends in the control character 0x85 and the description holds 0x01. Neither
        // appears in the expected texts: the writer has to drop them instead of escaping them.
        item->setWebTitle(QString::fromUtf8("Say \"hi\" <b> & 😀") + QChar(0x85));
        item->setWebDescription(QString("a \"quoted\"\x01 tab\tend"));
    });
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    QVERIFY2(html.contains("<title>" + title + "</title>"), qPrintable(html.left(1500)));
    QVERIFY(html.contains("<meta name=\"description\" content=\"" + description + "\"/>"));
    QCOMPARE(htmlErrors(m_site->workPath() + "index.html"), QString());
    // The English page has no title of its own: it shows the default language's.
    QVERIFY(page("index_en.html").contains("<title>" + title + "</title>"));
}

void tst_PageDocument::siteTitleInEveryLanguage_data()
{
    // The language the site's title was typed in, and whether the page takes part in the
    // site's languages.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("pageLanguages");
    QTest::newRow("no language's, page with languages") << "" << true;
    QTest::newRow("no language's, page without languages") << "" << false;
    QTest::newRow("the default language's, page without languages") << "fr" << false;
    QTest::newRow("the other language's") << "en" << true;
    // The fixture's languages are French and English, so a title typed in German belongs to no
    // page of the site and must still be used.
    QTest::newRow("a removed language's") << "de" << true;
}

// Every page of every language is titled by the site's title when it has none of its own,
// whichever language the title was typed in.
void tst_PageDocument::siteTitleInEveryLanguage()
{
    QFETCH(QString, code);
    QFETCH(bool, pageLanguages);
    static_cast<LanguageDependantDataProject *>(
        m_site->project.generalSettings().languageData(code, true))
        ->setTitle("Garden Club");
    addPage("0.wpml", {}, [pageLanguages](WebPageData &page) {
        // Undoes what addPage switched on, taking this page out of the site's languages.
        if (!pageLanguages)
            page.setMultilanguageSupport(MultilanguageSupport());
    });
    QVERIFY(m_site->run());
    // Both files are read in each row: even a page outside the site's languages is written once
    // per language.
    for (const char *file : {"index.html", "index_en.html"})
        QVERIFY2(page(file).contains("<title>Garden Club</title>"), file);
}

// The head's style and scripts go where the writer put them, never where the page's own code
// happens to read like the writer's placeholders.
void tst_PageDocument::headCodeKeepsPlaceholderLikeText()
{
    const QString code = QStringLiteral("<meta name=\"note\" content=\"$CSS_DECLARATION$ "
                                        "$CSS_RESOURCES_DECLARATION$ $HEAD_DECLARATION$\"/>");
    addPage("0.wpml", {{{10, 20}, {100, 50}, 3}},
            [&code](WebPageData &page) { page.pageProperties().setHeadCode(code); });
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    // The page's own code must come through letter for letter, although it holds all three of the
    // writer's markers.
    QVERIFY2(html.contains(code), qPrintable(html.left(3000)));
    // Had the markers in the page's code been replaced as well, the style block would be in the
    // head more than once; the count of the conditional comment guards the scripts in the same
    // way.
    QCOMPARE(html.count("<style type=\"text/css\">"), 1);
    QCOMPARE(html.count("<!--[if lte IE 7]>"), 1);
    QCOMPARE(htmlErrors(m_site->workPath() + "index.html"), QString());
}

void tst_PageDocument::languageTable()
{
    addPage("multi.wpml", {});
    addPage("single.wpml", {},
            [](WebPageData &page) { page.setMultilanguageSupport(MultilanguageSupport()); });
    QVERIFY(m_site->run());
    // The table names the page's file in each language, so its script can switch: the default
    // language without suffix, English with _en.
    QVERIFY(page("tlvx_multi.html")
                .contains("Translator.m_languages={\"fr\":\"tlvx_multi.html\",\"en\":\"tlvx_multi_"
                          "en.html\"}"));
    // A page outside the languages still gets an English file, but its table starts with the
    // default language and its html element states no language.
    const QString single = page("tlvx_single_en.html");
    QVERIFY(single.contains("Translator.m_languages={\"" + m_site->project.defaultLanguage()));
    QVERIFY(!single.contains("<html lang="));

    // One language, stored in the form of a locale name.
    m_site->project.multilanguageSettings().setLanguages({"pt_BR"});
    m_site->project.multilanguageSettings().setMultilanguage(false);
    // Each change of the project's languages is followed by a new pass before the site is
    // generated again.
    m_site->newPass();
    QVERIFY(m_site->run());
    // With multilanguage off the table is empty, even though one language is still set.
    QVERIFY(page("tlvx_multi.html").contains("Translator.m_languages={}"));

    m_site->project.multilanguageSettings().setLanguages({"pt_BR", "en"});
    m_site->project.multilanguageSettings().setMultilanguage(true);
    m_site->newPass();
    QVERIFY(m_site->run());
    // The language is stored with an underscore, as locale names are, while the lang attribute of
    // HTML takes a hyphen: pt_BR is written as pt-BR.
    QVERIFY(page("tlvx_multi.html").contains("<html lang=\"pt-BR\" "));
}

void tst_PageDocument::footerLoops_data()
{
    QTest::addColumn<QString>("footerOfPage");
    QTest::addColumn<QString>("footerOfFooter");
    QTest::addColumn<QString>("pageTemplate");
    QTest::addColumn<QString>("templateFooter");
    // The home page's footer is b, whose footer is the home page again. In the next row the page
    // is its own footer, and in the last one the home page's master m names itself as its footer.
    QTest::newRow("cycle") << "b.wpml"
                           << "0.wpml"
                           << ""
                           << "";
    QTest::newRow("self") << "0.wpml"
                          << ""
                          << ""
                          << "";
    QTest::newRow("master is footer") << ""
                                      << ""
                                      << "m.wtml"
                                      << "m.wtml";
}

void tst_PageDocument::footerLoops()
{
    QFETCH(QString, footerOfPage);
    QFETCH(QString, footerOfFooter);
    QFETCH(QString, pageTemplate);
    QFETCH(QString, templateFooter);
    // All three pages are saved in each row; an empty name simply leaves that link out of the
    // chain.
    addPage("m.wtml", {{{1, 0}, {10, 10}}},
            [&](WebPageData &page) { page.pageProperties().setPageFooter(templateFooter); });
    addPage("b.wpml", {{{2, 0}, {10, 10}}},
            [&](WebPageData &page) { page.pageProperties().setPageFooter(footerOfFooter); });
    addPage("0.wpml", {{{3, 0}, {10, 10}}}, [&](WebPageData &page) {
        page.pageProperties().setPageFooter(footerOfPage);
        page.pageProperties().setTemplateName(pageTemplate);
    });
    QVERIFY(m_site->run());
    // Getting this far already shows that the walk along the footers ends. A page entered a second
    // time would write its boxes again, which the repeated ids would give away.
    for (const QString &name : {QStringLiteral("index.html"), QStringLiteral("tlvx_b.html")})
        QCOMPARE(duplicateIds(page(name)), QStringList());
    // Unchanged pages walk the same footers without output.
    m_site->newPass();
    QVERIFY(m_site->run());
}

void tst_PageDocument::unchangedPage()
{
    addPage("0.wpml", {{{10, 0}, {10, 10}}});
    QVERIFY(m_site->run());
    const QDateTime written = QFileInfo(m_site->workPath() + "index.html").lastModified();
    // The console line tells that the page was written. It has to be there after the first run for
    // its absence after the second to prove anything.
    QVERIFY(m_site->console.contains("generation_resource index.html"));

    // Written again, the page would get a later time.
    QVERIFY(TestWaits::laterFileTime(m_site->workPath() + "index.html"));
    m_site->newPass();
    QVERIFY(m_site->run());
    // Compared by file time, and then by console line: the second pass must leave the file alone,
    // not write the same bytes again.
    QCOMPARE(QFileInfo(m_site->workPath() + "index.html").lastModified(), written);
    QVERIFY(!m_site->console.contains("generation_resource index.html"));
    // A page left as it was still counts as generated, so it stays part of the site although
    // nothing was written.
    QVERIFY(m_site->pass->generatedFiles().contains("index.html"));
}

void tst_PageDocument::analyticsCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("written");
    // The spaces around the account are deliberate: the page must hold it without them.
    QTest::newRow("account") << " UA-1234-5 " << true;
    // The quote would close the script's string and let the rest run as code, so such an account
    // must not be written at all.
    QTest::newRow("script") << "UA-1'+alert(1)+'" << false;
}

void tst_PageDocument::analyticsCode()
{
    QFETCH(QString, code);
    QFETCH(bool, written);
    m_site->project.generalSettings().setGoogleAnalyticsCode(code);
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    QCOMPARE(html.contains("_gaq.push(['_setAccount', 'UA-1234-5']);"), written);
    QCOMPARE(html.contains("GOOGLE ANALYTICS"), written);
    // A message about analytics appears exactly when the code was refused, so a user can learn why
    // it is missing from the pages.
    QCOMPARE(m_site->console.filter("analytics").isEmpty(), written);
}

void tst_PageDocument::pageFileClash()
{
    addPage("a.wpml", {},
            [](WebPageData &page) { page.pageProperties().setCustomPageName("same"); });
    addPage("b.wpml", {},
            [](WebPageData &page) { page.pageProperties().setCustomPageName("same"); });
    // Two pages with the same custom name do not make the generation fail; the clash is only told
    // on the console, by the file name both pages share.
    QVERIFY(m_site->run());
    QVERIFY2(!m_site->console.filter("both write same.html").isEmpty(),
             qPrintable(m_site->console.join('\n')));
}

void tst_PageDocument::strayTemporaryNameInTheWay()
{
    // A folder where an earlier way of writing pages put the file that replaced a page: the page
    // is written unnamed and replaces the earlier one all the same.
    const QByteArray earlier = "<html>earlier page</html>";
    QVERIFY(TestFiles::writeFile(m_site->workPath() + "index.html", earlier));
    // The inner x keeps the folder from being empty, so it can neither be opened as a file nor
    // cleared away with a plain removal of an empty folder.
    QVERIFY(QDir().mkpath(m_site->workPath() + "index.html.part/x"));
    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    QVERIFY(TestFiles::readFile(m_site->workPath() + "index.html").startsWith("<!DOCTYPE"));
    QVERIFY(QFileInfo::exists(m_site->workPath() + "index_en.html"));
}

void tst_PageDocument::browserConsole()
{
    // Skipped, not failed, on machines without a browser.
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    QTemporaryDir program;
    openWithSiteResources(program);
    // Set after the fixture was replaced by the call above; on the earlier site it would be lost.
    // The locked page needs it to show its password form.
    m_site->project.generalSettings().setAccessPassword("secret");
    addPage("0.wpml", {{{10, 20}, {100, 50}, 3}});
    addPage("locked.wpml", {{{10, 20}, {100, 50}}},
            [](WebPageData &page) { page.setProtected(true); });
    QVERIFY(m_site->run());
    QVERIFY(m_site->console.filter("missing site file").isEmpty());

    // The site-wide files the pages load, written by their own writers elsewhere.
    for (const char *name : {"vq_site_global_settings.js", "vq_global_style.css",
                             "vq_common_messages_fr.js", "vq_common_messages_en.js"})
        QVERIFY(FileSystemUtil::writeFile(m_site->workPath() + name, "/* site file */"));
    for (const QString &name : {QStringLiteral("index.html"), QStringLiteral("tlvx_locked.html")}) {
        HeadlessBrowser::PageRun run(QUrl::fromLocalFile(m_site->workPath() + name).toString(),
                                     program.filePath("chromium"));
        run.start();
        QVERIFY(run.waitForFinished());
        // Shows that the page really was loaded; an empty console alone could also come from a
        // browser that showed nothing.
        QVERIFY(run.dom().contains("qv-global-layer"));
        const QStringList lines = run.console();
        QVERIFY2(lines.isEmpty(), qPrintable(name + ": " + lines.join('\n')));
    }
}

namespace {

// Where the page's script placed the body's background picture across the window.
const char backgroundProbe[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
probe.steps([
    [200, function () {
        probe.out("background-x", getComputedStyle(document.body).backgroundPositionX);
    }]
]);
</script>
</body>)";

} // namespace

void tst_PageDocument::backgroundPictureFollowsItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("position");
    // An 800-pixel page centred in the browser's window of 1200, with a picture 100 wide: from
    // the page's left edge (0, 1), from the window's left edge (2), centred on the page (3).
    QTest::newRow("0") << 0 << "200px";
    QTest::newRow("1") << 1 << "200px";
    QTest::newRow("2") << 2 << "0%";
    // The page starts at (1200 - 800) / 2 = 200 and the picture (800 - 100) / 2 = 350 further in,
    // hence 550.
    QTest::newRow("3") << 3 << "550px";
}

void tst_PageDocument::backgroundPictureFollowsItsMode()
{
    QFETCH(int, mode);
    QFETCH(QString, position);
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    QTemporaryDir program;
    openWithSiteResources(program);
    const QString images = m_site->project.projectContext().imagesPath();
    // The width of 100 enters the expected position of the centred mode; the other modes do not
    // depend on it.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(QDir().mkpath(images) && picture.save(images + "bg.png"));
    addPage("0.wpml", {{{10, 20}, {100, 50}}}, [mode](WebPageData &page) {
        PageBkProperties &properties = page.pageProperties();
        properties.setImage("bg.png");
        properties.setTypeBgImg(mode);
        // The width of 800 and the centring give the page its left edge at 200, on which the rows
        // are based.
        properties.workspace()->setSize(QSize(800, 600));
        properties.workspace()->setCentered(true);
    });
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    QString generated;
    // Makes probe.html out of the English page with the probe's script in it and gives the text
    // back in generated. The browser then opens that file, not the generated page.
    QVERIFY(HeadlessBrowser::writeProbePage(m_site->workPath(), "index_en.html",
                                            QString::fromLatin1(backgroundProbe), &generated));
    // Checked apart from the browser's answer, so a failure tells whether the writer put out the
    // wrong mode or the script placed the picture wrongly.
    QVERIFY(
        generated.contains("document.velloria_page_option_background=" + QString::number(mode)));
    HeadlessBrowser::PageRun run(QUrl::fromLocalFile(m_site->workPath() + "probe.html").toString(),
                                 program.filePath("chromium"), 2000);
    run.start();
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.value("background-x"), position);
}

// The order matters: the files are copied first, the working folder is moved next, and only then
// is the site opened, since it finds its resources from there. The site made by init is dropped,
// along with anything set on it. The caller must keep program alive until its generation is over.
void tst_PageDocument::openWithSiteResources(const QTemporaryDir &program)
{
    // The application's site files come from the resources folder below the working folder.
    const QString resources = program.filePath("datas/resources_project/file_resources");
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_SITE_RESOURCES_DIR, resources));
    // The folder is named relative to the working folder, which stays there for the test's pass.
    m_earlierFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(program.path()));
    m_site = std::make_unique<GenerationTestSite>();
    // The static files are read again so that the list comes from the folder just copied, not from
    // the one that was current before.
    m_site->project.staticFiles()->reload();
    QVERIFY(m_site->opened);
}

void tst_PageDocument::lightboxFiles_data()
{
    QTest::addColumn<bool>("lightbox");
    QTest::newRow("with a lightbox") << true;
    QTest::newRow("without") << false;
}

void tst_PageDocument::lightboxFiles()
{
    QFETCH(bool, lightbox);
    QTemporaryDir program;
    openWithSiteResources(program);
    // Added through setup because addPage makes only plain boxes from its list. The box needs its
    // own identifier and size here, which newBox would otherwise give it.
    auto *box = lightbox ? new LightboxBoxData : new TestBoxData;
    addPage("0.wpml", {}, [box](WebPageData &page) {
        box->newUnid();
        box->geometry().setSize({100, 60});
        page.components().append(box);
    });
    QVERIFY(m_site->run());
    // A file that the page asks for but the resources folder does not hold would be named on the
    // console.
    QVERIFY2(m_site->console.filter("missing site file").isEmpty(),
             qPrintable(m_site->console.join('\n')));
    // With a lightbox the script is linked and its files are copied; without one neither may
    // happen, so a site is not burdened with files it does not use.
    QCOMPARE(page("index.html").contains("vq_fancybox/jquery.fancybox-1.3.4.js?v="), lightbox);
    // The script, its style sheet and the pictures the style sheet names.
    for (const char *name : {"jquery.fancybox-1.3.4.js", "jquery.fancybox-1.3.4.css",
                             "jquery.easing-1.3.pack.js", "fancybox.png", "blank.gif"})
        QCOMPARE(QFileInfo::exists(m_site->workPath() + "vq_fancybox/" + name), lightbox);
    // These are copied in both rows, which shows that the missing lightbox files are left out by
    // choice and not because the copying failed.
    for (const char *name : {"jquery.js", "velloria_core.js", "velloria_tools.js", "velloria.css"})
        QVERIFY2(QFileInfo::exists(m_site->workPath() + name), name);
}

void tst_PageDocument::mapScriptInHead_data()
{
    QTest::addColumn<int>("maps");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line");
    // The key is set but no box asks for maps: the key alone must not bring in the script.
    QTest::newRow("no map") << 0 << "K" << QString();
    QTest::newRow("two maps, one line")
        << 2 << "K"
        << "<script type=\"text/javascript\" "
           "src=\"//maps.googleapis.com/maps/api/js?sensor=true&key=K\"></script>";
    // Without a key the parameter is left out altogether, not written with an empty value.
    QTest::newRow("no key") << 1 << ""
                            << "<script type=\"text/javascript\" "
                               "src=\"//maps.googleapis.com/maps/api/js?sensor=true\"></script>";
}

void tst_PageDocument::mapScriptInHead()
{
    QFETCH(int, maps);
    QFETCH(QString, key);
    QFETCH(QString, line);
    // A copy is changed and set back as a whole, whereas other tests edit the settings in place
    // through the reference.
    ProjectGeneralSettings settings = m_site->project.generalSettings();
    settings.setGoogleApiKey(key);
    m_site->project.setGeneralSettings(settings);
    addPage("0.wpml", {}, [maps](WebPageData &page) {
        for (int i = 0; i < maps; ++i) {
            auto *box = new MapBoxData;
            box->newUnid();
            box->geometry().setSize({100, 60});
            page.components().append(box);
        }
    });
    QVERIFY(m_site->run());
    const QString html = page("index.html");
    // Counts the script's address on the whole page, so a second line with other parameters would
    // be caught too.
    QCOMPARE(html.count(QStringLiteral("maps/api/js")), line.isEmpty() ? 0 : 1);
    if (line.isEmpty())
        return;
    // The line must stand before the head closes. A missing line gives -1 and fails the first half
    // of the check.
    const qsizetype at = html.indexOf(line);
    QVERIFY2(at > 0 && at < html.indexOf(QStringLiteral("</head>")), qPrintable(html));
}

void tst_PageDocument::parallelWritingMatchesOneThread()
{
    // Masters with footers, pages with and without variants, backgrounds with pictures: written
    // on eight threads and on one, the site is the same.
    addPage("m.wtml", {{{1, 0}, {50, 50}, 1}},
            [](WebPageData &page) { page.pageProperties().setPageFooter("f.wpml"); });
    addPage("f.wpml", {{{4, 0}, {600, 40}, 5}});
    for (int i = 0; i < 40; ++i) {
        // The remainders mix the cases. Page 5, for example, is odd and so uses the master, is a
        // multiple of 5 and so is outside the languages, has a plain box at left 7 that is 35 high
        // with z 2, and a picture box with photo.jpg published as images/p5.jpg.
        addPage(QStringLiteral("%1.wpml").arg(i), {{{2 + i, 0}, {50, 30 + i}, i % 3}},
                [i](WebPageData &page) {
                    if (i % 2)
                        page.pageProperties().setTemplateName("m.wtml");
                    if (i % 5 == 0)
                        page.setMultilanguageSupport(MultilanguageSupport());
                    auto *pictured = newBox({{300, 10}, {20, 20}});
                    pictured->withBackground = true;
                    ImageResourceReference *image = pictured->background().bgImage();
                    image->setRef(i % 3 ? QStringLiteral("photo.jpg")
                                        : QStringLiteral("clear.png"));
                    image->setSyncPublication(QStringLiteral("images/p%1.jpg").arg(i));
                    page.components().append(pictured);
                });
    }
    // Settled, the page files have the same fingerprints in both runs, however long apart.
    QVERIFY(m_site->settle());
    // What one run leaves behind. Files and picture jobs are compared without regard to order,
    // because several threads may finish their pages in any order.
    struct Outcome
    {
        QMap<QString, QByteArray> files;
        QSet<QString> registered;
        QSet<QString> images;
    };
    const auto generate = [this](int workers) {
        // Each run starts from nothing: a state of its own and an empty work folder.
        m_site->publication.workPath
            = m_site->dir.path() + QStringLiteral("/$distant%1/").arg(workers);
        // Declared before the pass, which holds a pointer to it, so that it is destroyed after the
        // pass.
        WebSiteSynchronizationStatus state;
        ProjectGeneration pass(nullptr, &m_site->publication, &state);
        pass.setWorkerCount(workers);
        // The queue as the image phase takes it, when it sets the progress bar's maximum: the
        // pass lets go of it once built.
        QVector<ImageJob> queued;
        // The slot copies the queue while it is still there; if the signal comes more than once,
        // the last copy stands. The connection ends with the pass, so it never outlives the locals
        // it writes to.
        QObject::connect(&pass, &ProjectGeneration::progressBarMaximumChanged,
                         [&] { queued = pass.imageJobs(); });
        pass.startGeneration();
        Outcome outcome;
        // A failed run returns an empty outcome, which the size check after both runs turns into a
        // test failure. The state is saved inside the work folder, so it is compared along with
        // the pages.
        if (!pass.buildWebSite() || !state.saveToFile(m_site->workPath() + "state.xml"))
            return outcome;
        outcome.files = folderContents(m_site->workPath());
        const QStringList files = pass.generatedFiles();
        outcome.registered = QSet<QString>(files.begin(), files.end());
        // The picture's name and its index together tell the jobs apart, since one picture may be
        // queued with several indexes.
        for (const ImageJob &job : std::as_const(queued))
            outcome.images.insert(job.name() + QString::number(job.options.index));
        return outcome;
    };
    const Outcome one = generate(1);
    const Outcome many = generate(8);
    // Forty pages in two languages make 80 files by themselves, and the rest of the site comes on
    // top. The check also keeps two empty results from passing as equal.
    QVERIFY(one.files.size() > 80);
    QCOMPARE(many.files.keys(), one.files.keys());
    // The names were compared first, so each look-up finds its file and a failure here means
    // different contents, named by the message.
    for (auto it = one.files.cbegin(); it != one.files.cend(); ++it)
        QVERIFY2(many.files.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(many.registered, one.registered);
    QVERIFY(!one.images.isEmpty());
    QCOMPARE(many.images, one.images);
}

void tst_PageDocument::sharedComponentsOnEachPage()
{
    // The master's and the footer's boxes are the same on pages alike, but for what depends on
    // the page: a language switch leads to the page's own file in the other language, and the
    // footer stands below the page's own content. Every page's head holds the boxes' rules.
    const auto linkedBox = [](const QPoint &position, int type, const QString &target) {
        auto *box = new LinkedBoxData;
        box->newUnid();
        box->geometry().setPos(position);
        box->geometry().setSize({40, 20});
        box->link.setType(type);
        box->link.setUrl(target);
        // For a language switch the target is the language's code; for a link to a page it is the
        // page's file, and no language is set.
        box->link.setTargetLanguage(type == HyperLink::LanguageSwitchLink ? target : QString());
        return box;
    };
    // Gathers the class names of both boxes in one string, each led by a dot. The last loop splits
    // it at the dots again, so the identifiers must not contain one.
    QString rules;
    addPage("m.wtml", {}, [&](WebPageData &page) {
        page.pageProperties().setPageFooter("f.wpml");
        TlvxDataGeneric *box = linkedBox({1, 0}, HyperLink::LanguageSwitchLink, "en");
        rules += ".linked-" + box->unid();
        page.components().append(box);
    });
    addPage("f.wpml", {}, [&](WebPageData &page) {
        TlvxDataGeneric *box = linkedBox({4, 0}, HyperLink::InternalPageLink, "0.wpml");
        rules += ".linked-" + box->unid();
        page.components().append(box);
    });
    // Two heights, each used by two pages: pages of equal height could share a written footer,
    // while the others need it at another place. Height 300 puts the footer's link at 299 and
    // height 500 at 499.
    const QList<std::pair<QString, int>> pages{{"p1", 300}, {"p2", 500}, {"p3", 300}, {"p4", 500}};
    for (const auto &[name, height] : pages) {
        addPage(name + ".wpml", {{{2, 0}, {50, height}}},
                [](WebPageData &page) { page.pageProperties().setTemplateName("m.wtml"); });
    }
    QVERIFY(m_site->run());
    for (const auto &[name, height] : pages) {
        for (const QString &language : {QString(), QStringLiteral("_en")}) {
            const QString html = page("tlvx_" + name + language + ".html");
            // The switch leads to the English file of the same page, from the French and the
            // English version alike; a master written once and reused as it is would point to
            // another page.
            QVERIFY2(html.contains("href=\"tlvx_" + name + "_en.html\""), qPrintable(name));
            // The footer's link follows the language of the page it is on: index.html in French,
            // index_en.html in English. Its z-index is the footer's 20000 plus the box's own 0.
            QVERIFY2(html.contains("href=\"index" + language
                                   + ".html\" style=\"position:absolute;"
                                     "z-index:20000;left:4px;top:"
                                   + QString::number(height - 1) + "px;"),
                     qPrintable(name + language));
            for (const QString &rule : rules.split('.', Qt::SkipEmptyParts))
                QVERIFY2(html.contains("." + rule + "{color:red}"), qPrintable(name + language));
        }
    }
}

void tst_PageDocument::siteIconNamedOnEveryPage()
{
    // A site icon just chosen has no published name yet, and the pass gives it one. The home
    // page comes last here, so that most pages are written, on other threads, while the pass
    // walks it: each still links the icon by its name.
    for (int i = 0; i < 24; ++i)
        addPage(QStringLiteral("p%1.wpml").arg(i), {{{2 + i, 0}, {50, 30}, 1}});
    addPage("zz.wpml", {{{1, 0}, {50, 50}, 1}});
    // The home page is named here because the fixture's own would otherwise be walked as such, and
    // not the page added last.
    m_site->project.projectContext().setHomePage("zz.wpml");
    // A reference, so the changes below reach the project's settings directly.
    ImageResourceReference &icon = m_site->project.generalSettings().favicon();
    icon.setRef("photo.jpg");
    // This value comes back as the version in the icon's address, while the file name favicon.ico
    // is given by the pass.
    icon.setSyncModification("icon1");
    icon.setSyncPublication(QString());
    // Set on the pass the fixture already has, before it runs; with one thread the pages would not
    // be written while the home page is walked.
    m_site->pass->setWorkerCount(8);
    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    const QStringList pages = QDir(m_site->workPath()).entryList({"*.html"}, QDir::Files);
    // The 24 numbered pages and the home page make at least 25 files, so the loop below cannot
    // pass on a folder left half empty.
    QVERIFY(pages.size() >= 25);
    for (const QString &name : pages) {
        const QByteArray html = TestFiles::readFile(m_site->workPath() + name);
        QVERIFY2(html.contains("<link rel=\"shortcut icon\" href=\"favicon.ico?v=icon1\" />"),
                 qPrintable(name));
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_PageDocument)
#include "tst_PageDocument.moc"
