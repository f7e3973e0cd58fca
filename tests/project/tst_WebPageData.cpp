/*
 * Tests how a web page is loaded from its file, saved, linked to its template and footer, searched
 * for resources and pictured by snapshots. Each test works on its own copy of the fixture pages in
 * a temporary site, with a new project whose cache starts empty, so files may be rewritten, moved
 * aside or deleted freely. Pages come from the project, which keeps them in its cache unless told
 * otherwise, or are built directly to reach special cases. The fixtures hold a cycle, with
 * index.wpml using foot.wpml as its footer and foot.wpml using index.wpml as its template, so
 * whatever follows related pages must end in spite of it.
 */
#include "ProjectTestClasses.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "core/util/FileSystemUtil.h"
#include "project/VirtualDirectory.h"
#include "project/VirtualFileRecord.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include "TestEnvironment.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

class tst_WebPageData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageNames();
    void corruptedPage();
    void roundTrip_data();
    void roundTrip();
    void unknownComponentKept();
    void olderPage();
    void relatedPages();
    void relatedPagesAreBareNames_data();
    void relatedPagesAreBareNames();
    void pageFileLinkedOutside();
    void compositeSnapshotStaysInside();
    void requiredFiles();
    void markModified();
    void resourcePass();
    void currentPageOfOperation();
    void snapshotNames();
    void compositeSnapshot();
    void removeSnapshots();
    void virtualFile();
    void settingsReadAsWhole();
    void settingsReadWalk();
    void summaryOfSettings();

private:
    // Ends with a separator, as file names are appended to it directly. Valid only once init has
    // set the project path.
    QString pagesPath() const { return m_project->projectContext().webPagesPath(); }
    static QByteArray readFile(const QString &path);
    static QStringList childNames(const QDomElement &element);
    void writeSnapshot(const QString &name, const QSize &size, const QColor &color) const;

    // Declared before the project, so that it is destroyed after it: members go in reverse order,
    // and the folder outlives the project using it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

// Registers the component classes before a page is read, so that types named in the page files,
// such as TestImageHolder, can be created.
void tst_WebPageData::initTestCase()
{
    registerProjectTestClasses();
}

// Copies the fixtures, so that the originals stay as they are whatever a test does to its pages.
// The new project starts without any page from the test before.
void tst_WebPageData::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString site = m_dir->path() + QStringLiteral("/site/");
    QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture("project/web_pages"),
                                       site + "web_pages"));
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setProjectPath(site);
}

// The project goes first, while its folder still exists.
void tst_WebPageData::cleanup()
{
    m_project.reset();
    m_dir.reset();
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray tst_WebPageData::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists the direct child elements in document order; text and comments are passed over, and deeper
// elements are not entered.
QStringList tst_WebPageData::childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

void tst_WebPageData::pageNames()
{
    // The unreadable page is moved aside; "$" files and other letter cases are no pages.
    QCOMPARE(m_project->pageNames(WebProject::AllPageKinds),
             QStringList({"base.wtml", "foot.wpml", "index.wpml", "noversion.wpml", "older.wpml",
                          "unknown.wpml"}));
    QCOMPARE(m_project->pageNames(WebProject::Templates), QStringList({"base.wtml"}));
    // The six names above less the one template.
    QCOMPARE(m_project->pageNames(WebProject::Pages).size(), 5);
    // Listing the names reads the pages, which is enough to move the broken one aside.
    QVERIFY(!QFile::exists(pagesPath() + "broken.wpml"));
    // Not listed, but it can still be opened by its exact name. With false as the second argument
    // the page stays out of the cache and belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<WebPageData> upper(m_project->page("UPPER.WPML", false));
    QVERIFY(upper);

    // A project whose pages folder does not exist has no pages; asking for them is no error.
    WebProject empty;
    empty.projectContext().setProjectPath(m_dir->path() + "/none/");
    QVERIFY(empty.pageNames(WebProject::AllPageKinds).isEmpty());
}

void tst_WebPageData::corruptedPage()
{
    const QByteArray broken = readFile(pagesPath() + "broken.wpml");
    // The fixtures already hold a copy set aside under the plain name, so the next one must take a
    // numbered name.
    const QByteArray olderCopy = readFile(pagesPath() + "$corrupted_broken.wpml");
    QString error;
    QVERIFY(!m_project->page("broken.wpml", true, &error));
    QVERIFY(!error.isEmpty());
    // Moved aside unchanged, beside the older copy, which survives.
    QVERIFY(!QFile::exists(pagesPath() + "broken.wpml"));
    QCOMPARE(readFile(pagesPath() + "$corrupted_1_broken.wpml"), broken);
    QCOMPARE(readFile(pagesPath() + "$corrupted_broken.wpml"), olderCopy);

    // A page that cannot be opened is left where it is (here: no file at all).
    error.clear();
    QVERIFY(!m_project->page("missing.wpml", true, &error));
    QVERIFY(!error.isEmpty());
    // Nothing is set aside either, as there was nothing to move.
    QCOMPARE(QDir(pagesPath()).entryList({"*missing*"}, QDir::Files).size(), 0);
    // An empty name gives no page.
    QVERIFY(!m_project->page(QString()));
}

void tst_WebPageData::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"index.wpml", "base.wtml", "foot.wpml", "unknown.wpml", "older.wpml", "noversion.wpml"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Reads each page and saves it over itself, then compares the two files. Pages of different
// versions must all end up with the same element order and the current version number.
void tst_WebPageData::roundTrip()
{
    QFETCH(QString, name);
    // Parsed before the page is loaded, since save overwrites this same file.
    QDomDocument before;
    QVERIFY(before.setContent(readFile(pagesPath() + name)));
    WebPageData *page = m_project->page(name);
    QVERIFY(page);
    QVERIFY(page->save());
    QDomDocument after;
    QVERIFY(after.setContent(readFile(pagesPath() + name)));
    // The list is the same for every row, so elements that an older page lacks are added on
    // saving.
    QCOMPARE(
        childNames(after.documentElement()),
        QStringList({"lang_dependant_data", "synchro_dhtml_page", "bk_properties", "multilanguage",
                     "protected_page", "fonts_glyphs", "search_index", "time_modification",
                     "virtual_name", "layer_container", "under_construction", "ignored_by_sitemap",
                     "version", "components", "layout_rule_settings"}));
    QString layersBefore;
    QString layersAfter;
    QTextStream beforeStream(&layersBefore);
    QTextStream afterStream(&layersAfter);
    // Both sides are written out again with the same indentation, so the comparison concerns the
    // layers and not the layout of the file.
    before.documentElement().firstChildElement("layer_container").save(beforeStream, 2);
    after.documentElement().firstChildElement("layer_container").save(afterStream, 2);
    QCOMPARE(layersAfter, layersBefore);
    QCOMPARE(after.documentElement().firstChildElement("version").attribute("val"),
             QStringLiteral("4.1"));
    QCOMPARE(page->version(), 4.1);
    QCOMPARE(after.documentElement()
                 .firstChildElement("layout_rule_settings")
                 .firstChildElement("horz")
                 .firstChildElement("indexes")
                 .attribute("val"),
             QStringLiteral("16;106"));
    // The cycle of index and foot reads without end; both pages are there.
    QVERIFY(m_project->pageCache().contains(name));
}

// A component whose type is not known must survive loading and saving without loss, in its old
// position, so that a page made with such components is not damaged by being saved.
void tst_WebPageData::unknownComponentKept()
{
    const QByteArray original = readFile(pagesPath() + "unknown.wpml");
    // Cuts the element out of the raw bytes. The closing tag is searched for only after the end of
    // the steps, so that one lying before that point is not mistaken for it. The 9 is the length
    // of the closing tag.
    const int start = original.indexOf("    <OBJECT type=\"TlvxDataFutureWidget\">");
    const int end = original.indexOf("</OBJECT>", original.indexOf("</steps>")) + 9;
    const QByteArray element = original.mid(start, end - start);
    // Makes sure the piece cut out holds UTF-8 text beyond ASCII, so the byte comparison below
    // covers the encoding as well.
    QVERIFY(element.contains("Caf\xc3\xa9"));

    WebPageData *page = m_project->page("unknown.wpml");
    QVERIFY(page);
    // The two known components are counted here; the unknown one is kept in a list of its own.
    QCOMPARE(page->components().size(), 2);
    QCOMPARE(page->unknownComponents().size(), 1);
    QVERIFY(page->save());
    const QByteArray saved = readFile(pagesPath() + "unknown.wpml");
    // Written back byte for byte, in its place between the known components.
    QVERIFY(saved.contains(element + "\n    <OBJECT type=\"TestImageHolder\">"));
    // The labels of the known components serve as marks for the order: first, the unknown one,
    // second.
    QVERIFY(saved.indexOf("first") < saved.indexOf("TlvxDataFutureWidget"));
    QVERIFY(saved.indexOf("TlvxDataFutureWidget") < saved.indexOf("second"));

    // A copy through an XML dump keeps it too.
    WebPageData copy(m_project.get(), "copy.wpml");
    // The root name must be the same for writing and reading. The copy is held in memory only and
    // is not saved.
    QVERIFY(copy.fromXmlString(page->toXmlString("dump", false), "dump"));
    QCOMPARE(copy.unknownComponents().size(), 1);
    const QString dump = copy.toXmlString("dump", false);
    QVERIFY(dump.indexOf("first") < dump.indexOf("TlvxDataFutureWidget"));
    QVERIFY(dump.indexOf("TlvxDataFutureWidget") < dump.indexOf("second"));
    // The quotation marks inside the unknown element are still escaped after the second writing.
    QVERIFY(copy.toXmlString("dump", false).contains("&quot;more&quot;"));
}

// Older component types are converted while the page is read, and the page is saved in the current
// form. A component converted to nothing disappears from the list.
void tst_WebPageData::olderPage()
{
    // One second earlier, so that the comparison also holds should the time be kept to whole
    // seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    WebPageData *page = m_project->page("older.wpml");
    QVERIFY(page);
    // The text became the current component in its place; the sound converted to nothing.
    QCOMPARE(page->components().size(), 2);
    // The cast proves the class of the replacement; a result of null would mean that the older
    // object is still in the list.
    auto *converted = dynamic_cast<TestImageHolder *>(page->components().at(0));
    QVERIFY(converted);
    QCOMPARE(converted->label, QStringLiteral("Hello from older.wpml at 2.5,10"));
    QCOMPARE(dynamic_cast<TestImageHolder *>(page->components().at(1))->label,
             QStringLiteral("kept"));
    // No stored time: the time of reading.
    QVERIFY(page->timeModification() >= before);
    QVERIFY(page->timeModification() <= QDateTime::currentDateTime());
    QVERIFY(page->save());
    const QByteArray saved = readFile(pagesPath() + "older.wpml");
    QVERIFY(saved.contains("<version val=\"4.1\"/>"));
    // Nothing under the older names may be written back.
    QVERIFY(!saved.contains("WebComp"));

    // replaceComponent leaves a list alone when the object is not in it.
    QList<XmlMapping *> list;
    auto *stranger = new TestImageHolder;
    // Neither inserts nor deletes anything for an object that is not in the list, so the test
    // still owns it and has to delete it below.
    WebPageData::replaceComponent(list, stranger, nullptr);
    QVERIFY(list.isEmpty());
    delete stranger;
}

// Templates and footers are looked up by name through the project, so the pointers equal those of
// the cached pages. The third comparison closes the cycle of index and foot.
void tst_WebPageData::relatedPages()
{
    WebPageData *index = m_project->page("index.wpml");
    QVERIFY(index);
    QCOMPARE(index->templatePage(), m_project->page("base.wtml"));
    QCOMPARE(index->footerPage(), m_project->page("foot.wpml"));
    QCOMPARE(m_project->page("foot.wpml")->templatePage(), index);
    QVERIFY(m_project->page("base.wtml")->isTemplate());
    QVERIFY(!index->isTemplate());
    // The ending is compared with its letter case.
    QVERIFY(!WebPageData::isTemplateName("a.WTML"));

    // A page naming itself as template or footer has a template by name but gets no page for it,
    // which keeps anything that follows these links from circling on the spot.
    WebPageData self(m_project.get(), "self.wpml");
    self.pageProperties().setTemplateName("self.wpml");
    self.pageProperties().setPageFooter("self.wpml");
    QVERIFY(self.hasTemplate());
    QVERIFY(!self.templatePage());
    QVERIFY(!self.footerPage());
    // Without a project there is nothing to look names up in and no folder to save to.
    WebPageData orphan(nullptr, "orphan.wpml");
    orphan.pageProperties().setTemplateName("base.wtml");
    QVERIFY(!orphan.templatePage());
    QVERIFY(!orphan.save());
}

// Names that are more than a bare file name in the pages folder. They must be refused even when
// they lead to a readable page, and even when the path returns to the pages folder.
void tst_WebPageData::relatedPagesAreBareNames_data()
{
    QTest::addColumn<QString>("name");
    // Where the name leads from the pages folder, relative to the temporary folder; empty when
    // it leads nowhere on this system.
    QTest::addColumn<QString>("target");
    QTest::newRow("out of the site") << "../../elsewhere.wtml"
                                     << "elsewhere.wtml";
    QTest::newRow("site folder") << "../inside.wtml"
                                 << "site/inside.wtml";
    QTest::newRow("back into the pages") << "../web_pages/base.wtml"
                                         << "site/web_pages/base.wtml";
    // Stands in for a full path, which is known only once the temporary folder exists; the test
    // replaces it.
    QTest::newRow("absolute") << "@absolute@"
                              << "absolute.wtml";
    QTest::newRow("sub-folder") << "sub/inner.wtml"
                                << "site/web_pages/sub/inner.wtml";
    QTest::newRow("backslashes") << "..\\..\\elsewhere.wtml"
                                 << "";
    QTest::newRow("drive") << "C:elsewhere.wtml"
                           << "";
    QTest::newRow("parent") << ".."
                            << "";
}

// Tries each name as template, as footer and in direct calls to load and save. All must fail,
// while the page holding the name can still be saved.
void tst_WebPageData::relatedPagesAreBareNames()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    const QString root = m_dir->path() + QLatin1Char('/');
    if (name == QLatin1String("@absolute@"))
        name = root + target;
    // Puts a valid template where the name leads, so that a refusal comes from the name and not
    // from a missing file. The row leading back to base.wtml finds its file already there.
    if (!target.isEmpty() && !QFileInfo::exists(root + target)) {
        QVERIFY(QDir().mkpath(QFileInfo(root + target).absolutePath()));
        QVERIFY(QFile::copy(pagesPath() + "base.wtml", root + target));
    }
    // Taken before any attempt, to prove afterwards that the file was not rewritten.
    const QByteArray before = target.isEmpty() ? QByteArray() : readFile(root + target);

    WebPageData *index = m_project->page("index.wpml");
    QVERIFY(index);
    index->pageProperties().setTemplateName(name);
    index->pageProperties().setPageFooter(name);
    QVERIFY(!index->templatePage());
    QVERIFY(!index->footerPage());
    QString error;
    QVERIFY(!m_project->page(name, true, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!m_project->savePage(name));
    // A name that cannot be followed does not keep the page itself from being saved.
    QVERIFY(index->save());

    // The file the name leads to is neither read, rewritten nor set aside as corrupted.
    QVERIFY(!m_project->pageCache().contains(name));
    if (!target.isEmpty())
        QCOMPARE(readFile(root + target), before);
    QCOMPARE(QDir(root).entryList({"$corrupted_*"}, QDir::Files), QStringList());
}

void tst_WebPageData::pageFileLinkedOutside()
{
    // A site from elsewhere may hold a page file that is a link to a file outside the site.
    const QString outside = m_dir->path() + "/outside.wtml";
    QVERIFY(QFile::copy(pagesPath() + "base.wtml", outside));
    const QByteArray before = readFile(outside);
    QVERIFY(QFile::link(outside, pagesPath() + "linked.wtml"));
    // This link has no target. Writing through it would create the file outside the site, which
    // the check after the loop rules out.
    QVERIFY(QFile::link(m_dir->path() + "/missing.wtml", pagesPath() + "dangling.wtml"));

    for (const char *name : {"linked.wtml", "dangling.wtml"}) {
        QString error;
        QVERIFY(!m_project->page(name, true, &error));
        // The message must name the page, so that the user can tell which file was refused.
        QVERIFY(error.contains(name));
        WebPageData *index = m_project->page("index.wpml");
        index->pageProperties().setTemplateName(name);
        QVERIFY(!index->templatePage());
        // Built directly and never loaded, so the refusal has to come from save itself.
        WebPageData written(m_project.get(), name);
        QVERIFY(!written.save(&error));
        QVERIFY(error.contains(name));
    }
    QCOMPARE(readFile(outside), before);
    QVERIFY(!QFileInfo::exists(m_dir->path() + "/missing.wtml"));
    // The link is still a link; save has not put an ordinary file in its place.
    QVERIFY(QFileInfo(pagesPath() + "linked.wtml").isSymLink());

    // Nor is such a file one of the site's pages: it is not listed, and the pages tree does not
    // read it for the name it holds.
    QString page = QString::fromUtf8(readFile(pagesPath() + "index.wpml"));
    // Gives the outside page a name of its own, different from that of the page it was made from.
    page.replace("<virtual_name val=\"Home\"/>", "<virtual_name val=\"Outside\"/>");
    const QString outsidePage = m_dir->path() + "/outside.wpml";
    {
        QFile file(outsidePage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page.toUtf8());
    }
    QVERIFY(QFile::link(outsidePage, pagesPath() + "linkedpage.wpml"));
    // A link whose target lies inside the site is still a page, so it is where the link leads that
    // decides and not the link as such.
    QVERIFY(QFile::link(pagesPath() + "index.wpml", pagesPath() + "inside.wpml"));
    const QStringList listed = m_project->pageFileNames(WebProject::AllPageKinds);
    for (const char *name : {"linked.wtml", "dangling.wtml", "linkedpage.wpml"})
        QVERIFY2(!listed.contains(name), name);
    // Listed, unlike the three names above, since its target is in the same folder.
    QVERIFY(listed.contains("inside.wpml"));
    m_project->loadVirtualDirs(false);
    QVERIFY(!m_project->pagesVirtualDir()->findNode("linkedpage.wpml"));
    QVERIFY(m_project->pagesVirtualDir()->findNode("inside.wpml"));
    // The tree must exist before it is searched by the two lines below.
    QVERIFY(m_project->virtualDir(WebProject::templatesTreeKey));
    QVERIFY(!m_project->virtualDir(WebProject::templatesTreeKey)->findNode("linked.wtml"));
    QVERIFY(m_project->virtualDir(WebProject::templatesTreeKey)->findNode("base.wtml"));

    // A pages folder that is itself a link out of the site holds no page of it.
    const QString otherSite = m_dir->path() + "/other/";
    QVERIFY(QDir().mkpath(otherSite));
    // The other site's pages folder leads into the first site, so even a valid page found there
    // counts as outside.
    QVERIFY(QFile::link(pagesPath(), otherSite + "web_pages"));
    WebProject other;
    other.projectContext().setProjectPath(otherSite);
    QVERIFY(!other.page("index.wpml"));
    // The same file opens for the site that really contains it.
    QVERIFY(m_project->page("index.wpml"));
}

void tst_WebPageData::compositeSnapshotStaysInside()
{
    // The stamps that name a composite snapshot are read from the page files.
    writeSnapshot("index_wpml_snap.png", QSize(10, 10), Qt::red);
    writeSnapshot("base_wtml_snap.png", QSize(20, 20), Qt::blue);
    WebPageData *index = m_project->page("index.wpml");
    // The stamp becomes part of the composite's file name, so with these path steps the name would
    // lead out of the snapshots folder.
    index->pageStamp().setSyncModification("x/../../../../escaped");
    QVERIFY(index->snapshotFileName().isEmpty());
    // Both pictures exist and the building is forced, so the stamp is the only thing in the way.
    // No file may appear in the temporary folder.
    index->refreshCompositeSnapshot(true);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(m_project->projectContext().snapsPath()).entryList(QDir::Files),
             QStringList({"base_wtml_snap.png", "index_wpml_snap.png"}));

    // Nor is a snapshots folder linked out of the site written or emptied.
    index->pageStamp().setSyncModification("idx2");
    const QString outside = m_dir->path() + "/snaps";
    // The path is cleaned first to drop the separator at its end, which must not be part of a name
    // to rename. The folder then moves outside and a link takes its place.
    QVERIFY(QDir().rename(QDir::cleanPath(m_project->projectContext().snapsPath()), outside));
    QVERIFY(QFile::link(outside, pagesPath() + "snaps"));
    index->refreshCompositeSnapshot(true);
    index->removeSnapshots();
    QCOMPARE(QDir(outside).entryList(QDir::Files),
             QStringList({"base_wtml_snap.png", "index_wpml_snap.png"}));
}

// The list is sorted, free of duplicates and unchanged by saving.
void tst_WebPageData::requiredFiles()
{
    WebPageData *index = m_project->page("index.wpml");
    QVERIFY(index);
    const QStringList expected = {"quorvel.css", "tlvx_resources.swf", "tlvx_tolvex.swf"};
    QCOMPARE(index->requiredFiles(), expected);
    QVERIFY(index->save());
    QCOMPARE(index->requiredFiles(), expected);
    // Already holds one of the names, to show that collecting adds what is missing and does not
    // repeat it.
    QStringList collected = {"quorvel.css"};
    // Starting from the footer gives the same files, since the pages of the cycle reach one
    // another.
    m_project->page("foot.wpml")->collectRequiredFiles(&collected);
    QCOMPARE(collected, expected);
    QVERIFY(index->requiresFile("tlvx_tolvex.swf"));
    // Names are compared with their letter case.
    QVERIFY(!index->requiresFile("QUORVEL.css"));
}

// A change to a page renews its own stamp and, as this page is the home page and automatic
// screenshots are on, the stamps of the home page reference and of the screenshot as well.
void tst_WebPageData::markModified()
{
    m_project->projectContext().setHomePage("index.wpml");
    m_project->generalSettings().setScreenshotEnabled(true);
    m_project->generalSettings().setScreenshotAuto(true);
    WebPageData *index = m_project->page("index.wpml");
    const QString pageStamp = index->pageStamp().syncModification();
    const QString homeStamp = m_project->projectContext().homePageReference().syncModification();
    QVERIFY(m_project->screenshotStamp().id().isEmpty());
    // Lets the clock move on, so that a new stamp taken from the time cannot equal the old one.
    QVERIFY(TestWaits::nextMillisecond());
    index->markModified();
    QVERIFY(index->pageStamp().syncModification() != pageStamp);
    // The publication stamp is empty after the change.
    QVERIFY(index->pageStamp().syncPublication().isEmpty());
    QVERIFY(m_project->projectContext().homePageReference().syncModification() != homeStamp);
    QVERIFY(!m_project->screenshotStamp().id().isEmpty());
    QVERIFY(index->timeModification().secsTo(QDateTime::currentDateTime()) < 5);
}

void tst_WebPageData::resourcePass()
{
    // One operation over the cycle visits every page once and collects the images of all.
    WebPageData *index = m_project->page("index.wpml");
    // The operation carries the results and the pages already visited, which is what ends the walk
    // through the cycle.
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    index->applyResourceOperation(&op);
    QCOMPARE(op.imageKeys(), QStringList({"logo.png", "banner.jpg"}));
    // All three pages were reached from index. Their names come back in alphabetical order, while
    // the images above stand in the order found.
    QCOMPARE(op.visitedPages().keys(), QStringList({"base.wtml", "foot.wpml", "index.wpml"}));
    QVERIFY(index->referencesResource(1, "banner.jpg"));
    QVERIFY(!index->referencesResource(1, "none.png"));
    // The first argument narrows the search: logo.png was collected as an image above, but is not
    // found with 3.
    QVERIFY(!index->referencesResource(3, "logo.png"));

    // The meta data of the page and of its template and footer feed the search words as the
    // site's settings ask.
    QVERIFY(index->save());
    // Each entry is a word with its weight.
    QCOMPARE(index->searchIndex().words("en"),
             QStringList({"base:15", "foot:15", "home:15", "one:60", "page:30", "two:60"}));
    // Without the keywords "one" and "two" vanish, and "page" falls from 30 to 15, as its other
    // source still counts.
    m_project->generalSettings().searchIndexationSettings().setIndexMetaPageKeywords(false);
    QVERIFY(index->save());
    QCOMPARE(index->searchIndex().words("en"),
             QStringList({"base:15", "foot:15", "home:15", "page:30"}));
}

void tst_WebPageData::currentPageOfOperation()
{
    // No file of this name is needed, as the operation takes the page's name and language switch
    // from the object.
    WebPageData page(m_project.get(), "shop.wpml");
    ResourceReferenceOperation op;
    op.initListingMarketItem("item-7");
    op.setCurrentPage(&page);
    QCOMPARE(op.currentPageName(), QStringLiteral("shop.wpml"));
    // Empty, although an item was set, since the page has a single language so far.
    QVERIFY(op.pageItemKey().isEmpty());
    page.multilanguageSupport().setEnabled(true);
    // The page is handed over again after its switch was changed, and now the item's key is given.
    op.setCurrentPage(&page);
    QCOMPARE(op.pageItemKey(), QStringLiteral("item-7"));
}

// Makes the snapshots folder if needed and fills one picture with a single colour, so that a test
// can tell from any pixel which picture it came from.
void tst_WebPageData::writeSnapshot(const QString &name, const QSize &size,
                                    const QColor &color) const
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QVERIFY(QDir().mkpath(m_project->projectContext().snapsPath()));
    // The format is given explicitly, since names such as index_wpml_snap.png_a-b have no ending
    // from which Qt could tell it.
    QVERIFY(image.save(m_project->projectContext().snapsPath() + name, "PNG"));
}

void tst_WebPageData::snapshotNames()
{
    // Each dot of the page name becomes an underscore before the ending is added.
    QCOMPARE(WebPageData::snapshotName("a.b.wpml"), QStringLiteral("a_b_wpml_snap.png"));
    QCOMPARE(WebPageData::snapshotName("base.wtml"), QStringLiteral("base_wtml_snap.png"));
    // Without template: the own snapshot, whether it exists or not.
    WebPageData *base = m_project->page("base.wtml");
    QCOMPARE(base->snapshotFileName(),
             m_project->projectContext().snapsPath() + "base_wtml_snap.png");
    // A template that cannot be had: no picture.
    WebPageData lost(m_project.get(), "lost.wpml");
    lost.pageProperties().setTemplateName("gone.wtml");
    QVERIFY(lost.snapshotFileName().isEmpty());
}

// A page with a template is pictured by its own snapshot laid over that of the template. Asking
// for the file name builds the composite when it is missing and clears away the older one.
void tst_WebPageData::compositeSnapshot()
{
    const QString snaps = m_project->projectContext().snapsPath();
    writeSnapshot("index_wpml_snap.png", QSize(10, 10), Qt::red);
    writeSnapshot("base_wtml_snap.png", QSize(20, 20), Qt::blue);
    WebPageData *index = m_project->page("index.wpml");
    const QString path = index->snapshotFileName();
    // The own snapshot's name, then the stamps of the page and of its template, so a change to
    // either gives a new name.
    QCOMPARE(path, snaps + "index_wpml_snap.png_idx1-base1");
    const QImage composite(path, "PNG");
    // The composite takes the size of the larger picture. The page's 10 by 10 pixels cover the
    // upper left corner, so (0, 0) is red, while (15, 15) shows the template's blue.
    QCOMPARE(composite.size(), QSize(20, 20));
    QCOMPARE(composite.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(composite.pixelColor(15, 15), QColor(Qt::blue));

    // A missing template snapshot: the new composite's path, and nothing is deleted.
    QVERIFY(QFile::remove(snaps + "base_wtml_snap.png"));
    // Changes the page's stamp and with it the composite's name. With the template's picture gone
    // the new file cannot be built, so the older composite has to stay.
    index->markModified();
    const QString second = index->snapshotFileName();
    QVERIFY(second != path);
    QVERIFY(second.startsWith(snaps + "index_wpml_snap.png_"));
    QVERIFY(!QFile::exists(second));
    QVERIFY(QFile::exists(path));

    // With the template snapshot back, the new composite replaces the old one, not the own.
    writeSnapshot("base_wtml_snap.png", QSize(20, 20), Qt::green);
    // The same call now finds both pictures and builds the file.
    QCOMPARE(index->snapshotFileName(), second);
    QVERIFY(QFile::exists(second));
    QVERIFY(!QFile::exists(path));
    QVERIFY(QFile::exists(snaps + "index_wpml_snap.png"));

    // Forced, an existing composite is built again.
    writeSnapshot("base_wtml_snap.png", QSize(20, 20), Qt::yellow);
    // Without force an existing composite is left alone: the template's picture is already yellow,
    // but the pixel is still green.
    index->refreshCompositeSnapshot(false);
    QCOMPARE(QImage(second).pixelColor(15, 15), QColor(Qt::green));
    index->refreshCompositeSnapshot(true);
    QCOMPARE(QImage(second).pixelColor(15, 15), QColor(Qt::yellow));
}

void tst_WebPageData::removeSnapshots()
{
    // The first two belong to index.wpml: its own snapshot and a composite. The others differ by a
    // digit, by letter case and by a longer word after the same beginning, so comparing the start
    // of the name alone would delete too much.
    for (const char *name :
         {"index_wpml_snap.png", "index_wpml_snap.png_a-b", "index2_wpml_snap.png",
          "Index_wpml_snap.png", "index_wpml_snapshot.png"})
        writeSnapshot(name, QSize(2, 2), Qt::black);
    WebPageData *index = m_project->page("index.wpml");
    // Deletes the page file together with its snapshots.
    QVERIFY(index->removeFiles());
    QVERIFY(!QFile::exists(index->filePath()));
    QCOMPARE(
        QDir(m_project->projectContext().snapsPath()).entryList(QDir::Files, QDir::Name),
        QStringList({"Index_wpml_snap.png", "index2_wpml_snap.png", "index_wpml_snapshot.png"}));
}

void tst_WebPageData::virtualFile()
{
    // The project's virtual directories are not loaded in this test, so the page answers with an
    // empty record.
    WebPageData *index = m_project->page("index.wpml");
    QVERIFY(index->virtualFile().name().isEmpty());
}

namespace {

// What a page read whole and one read for its settings alone are compared by: whether the file
// read, and the settings that the pages tree and links take from it.
QString settingsOf(WebPageData &page, bool settingsOnly)
{
    // The two ways of reading under comparison: settings alone or the whole page.
    const bool read = settingsOnly ? page.loadSettings() : page.load();
    if (!read)
        return QStringLiteral("<unread>");
    // Joined into one text, so that a failed comparison shows all six values at once.
    return QStringList{page.isUnderConstruction() ? "under construction" : "open",
                       page.multilanguageSupport().isEnabled() ? "languages" : "one language",
                       page.pageProperties().templateName(),
                       page.customPageName(),
                       page.pageProperties().pageFooter(),
                       page.virtualName()}
        .join(QLatin1Char('|'));
}

QString settingsOf(WebProject *project, const QString &name, bool settingsOnly)
{
    // A new page object for each reading, so that nothing left from one way of reading can hide a
    // gap in the other.
    WebPageData page(project, name);
    return settingsOf(page, settingsOnly);
}

} // namespace

// Every page file of the fixtures, of this version and older ones, broken ones among them, reads
// to the same settings either way.
void tst_WebPageData::settingsReadAsWhole()
{
    QDirIterator files(TestEnvironment::fixture(QString()), {"*.wpml", "*.wtml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString source = files.next();
        // The number keeps files of the same name from different folders apart. The last four
        // characters keep the ending, so a template is still read as a template.
        const QString name = QStringLiteral("fixture%1.%2").arg(count++).arg(source.right(4));
        QVERIFY(QFile::copy(source, pagesPath() + name));
        const QString settings = settingsOf(m_project.get(), name, true);
        const QString whole = settingsOf(m_project.get(), name, false);
        // Names the fixture, since the comparison below would show just the numbered copy's
        // values.
        if (settings != whole)
            qInfo() << source;
        QCOMPARE(settings, whole);
    }
    // Guards against a fixture folder that is missing or nearly empty, where the loop would pass
    // having compared little or nothing.
    QVERIFY(count > 50);
}

// Pages whose settings are written in every form a stored file may hold them (missing, empty,
// "1", "true", other text, a quoted name, moved elsewhere in the file) read alike either way.
void tst_WebPageData::settingsReadWalk()
{
    const QByteArray page = readFile(pagesPath() + "index.wpml");
    const QList<QByteArray> settings{"under_construction", "multilanguage_support", "template_name",
                                     "custom_page_name", "page_footer"};
    const QList<QByteArray> values{"",      "1",         "0",         "true", "false",
                                   "TRUE",  "base.wtml", "foot.wpml", "a b",  "&quot;x&quot;",
                                   "&amp;", "p\xc3\xa9"};
    // The fixed seed gives the same pages on every run, so the number printed for a failing walk
    // leads back to the same case.
    QRandomGenerator random(20261228);
    for (int walk = 0; walk < 300; ++walk) {
        QByteArray text = page;
        for (const QByteArray &setting : settings) {
            const qsizetype at = text.indexOf("<" + setting + " val=\"");
            const qsizetype end = at < 0 ? -1 : text.indexOf("/>", at);
            // A setting that is not in the page, or has no end, is left out of the walk.
            if (end < 0)
                continue;
            // Two choices more than there are values: with 12 values, 0 to 11 pick one, 12 removes
            // the element and 13 moves it.
            const int choice = random.bounded(int(values.size()) + 2);
            // value() gives an empty array for an index past the end, so the two extra choices do
            // no harm here.
            QByteArray line = "<" + setting + " val=\"" + values.value(choice) + "\"";
            if (choice == values.size())
                line.clear();
            else
                line += "/>";
            // The added 2 is the length of the closing "/>". For the removed and the moved setting
            // the replacement is empty.
            text.replace(at, end + 2 - at, choice == values.size() + 1 ? QByteArray() : line);
            if (choice == values.size() + 1) {
                // Moved to the end of the page element, where the reading still finds it at
                // its own level only when it was there.
                const qsizetype close = text.lastIndexOf("</web_page>");
                text.insert(close, "<" + setting + " val=\"1\"/>\n");
            }
        }
        const QString name = QStringLiteral("walk%1.wpml").arg(walk);
        QFile file(pagesPath() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing writes out what is still buffered; the file is read by name right after.
        file.close();
        const QString read = settingsOf(m_project.get(), name, true);
        const QString whole = settingsOf(m_project.get(), name, false);
        if (read != whole)
            qInfo() << "walk" << walk;
        QCOMPARE(read, whole);
    }
}

// The summary of a page not read yet is the one its whole reading gives, and is recorded; a file
// that does not read gives none and is moved aside, as its reading does.
void tst_WebPageData::summaryOfSettings()
{
    for (const QString &name : {QStringLiteral("index.wpml"), QStringLiteral("base.wtml"),
                                QStringLiteral("older.wpml"), QStringLiteral("unknown.wpml")}) {
        const std::optional<PageSummaryList::Summary> summary = m_project->pageSummary(name);
        QVERIFY(summary);
        // Taking the summary must not bring the page into the cache.
        QVERIFY(!m_project->cachedPage(name));
        // Read outside the cache again, so that the summary recorded by the first call is the one
        // found below.
        const std::unique_ptr<WebPageData> whole(m_project->page(name, false));
        QVERIFY(whole);
        QCOMPARE(summary->underConstruction, whole->isUnderConstruction());
        QCOMPARE(summary->multilanguage, whole->multilanguageSupport().isEnabled());
        QCOMPARE(summary->templateName, whole->pageProperties().templateName());
        QVERIFY(m_project->loadedPageSummary(name));
    }
    QVERIFY(!m_project->pageSummary("broken.wpml"));
    QVERIFY(!QFile::exists(pagesPath() + "broken.wpml"));
    // Numbered, because the fixtures already hold a copy under the plain name.
    QVERIFY(QFile::exists(pagesPath() + "$corrupted_1_broken.wpml"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_WebPageData)
#include "tst_WebPageData.moc"
