#include "SiteTestClasses.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "project/ImageResourceReference.h"
#include "project/ProjectLoaderThread.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrentMap>

#include <atomic>
#include <utility>

// The pages a large site holds in memory: opening, saving one page and the operations over the
// whole site read or keep only what they must, so that a generation pass afterwards still
// skips the unchanged pages (it writes the pages held in memory from there).
class tst_PageCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openingHoldsNoPage();
    void savingAPageHoldsNoOtherPage();
    void operationOverTheSiteKeepsOnlyTheChangedPages();
    void releaseKeepsThePagesShown();
    void imageReferentialReadsWithoutHolding();
    void noNewPageWithoutSite();
    void threadsAskingAtOnceShareOnePage();
    void walksOfASharedMasterTakeTurns();
    void pagesHandedOutWithNamedPictures_data();
    void pagesHandedOutWithNamedPictures();
    void passNamesWhatTheMasterGainedSinceTheLast();
    void namingLeavesOtherPagesAlone();
    void unwrittenSiteKeepsItsSummariesOutside();
    void loadedSiteRowsTakeCheckedSummaries();

private:
    QSet<QString> cached() const;

    std::unique_ptr<FixtureSites> m_sites;
    std::unique_ptr<WebProject> m_project;
};

namespace {

constexpr int extraPages = 20;

// A component of the master that notes how many walks are inside it at once. Each walk stays
// until a second one joins it or a short while has passed, so walks that may overlap do.
class WalkProbe : public XmlMapping, public ResourceOperationTarget
{
public:
    QString className() const override { return QStringLiteral("WalkProbe"); }
    void xmlSerialize(XmlMappingContext *) override {}
    void applyResourceOperation(ResourceReferenceOperation *) override
    {
        const int now = ++inside;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        const QDeadlineTimer alone(200);
        while (inside.load() < 2 && !alone.hasExpired())
            QThread::yieldCurrentThread();
        --inside;
    }

    std::atomic<int> inside = 0;
    std::atomic<int> most = 0;
};

// A component holding one picture of the library, without a published name until a walk that
// names pictures passes by.
class PictureProbe : public XmlMapping, public ResourceOperationTarget
{
public:
    QString className() const override { return QStringLiteral("PictureProbe"); }
    void xmlSerialize(XmlMappingContext *) override {}
    void applyResourceOperation(ResourceReferenceOperation *op) override
    {
        op->processImageReference(&picture, op->currentPageName());
    }

    ImageResourceReference picture{QStringLiteral("probe.png")};
};

} // namespace

void tst_PageCache::initTestCase()
{
    registerSiteTestClasses();
}

void tst_PageCache::init()
{
    m_sites = std::make_unique<FixtureSites>();
    // Pages built on the master, beside the fixture's own.
    const QString pages = m_sites->site() + "web_pages/";
    for (int i = 0; i < extraPages; ++i)
        QVERIFY(QFile::copy(pages + "1.wpml", pages + QStringLiteral("p%1.wpml").arg(i)));
    m_project = std::make_unique<WebProject>();
    WebProject::setCurrentProject(m_project.get());
    QVERIFY(m_project->open(m_sites->site()));
    ProjectLoaderThread(m_project.get(), false, QString()).load();
}

void tst_PageCache::cleanup()
{
    m_project.reset();
    m_sites.reset();
}

QSet<QString> tst_PageCache::cached() const
{
    const QStringList names = m_project->cachedPageNames();
    return QSet<QString>(names.cbegin(), names.cend());
}

void tst_PageCache::openingHoldsNoPage()
{
    // At most the master, which its pages read through the cache.
    QVERIFY(cached().isEmpty() || cached() == QSet<QString>({"0.wtml"}));
    QCOMPARE(m_project->pageFileNames(WebProject::Pages).size(), 3 + extraPages);
    // What the pages tree shows of each page is stored for the next opening.
    QVERIFY(QFile::exists(m_sites->site() + "$cache/pages_summary.txt"));
    const auto summary = m_project->pageSummary("p4.wpml");
    QVERIFY(summary);
    QCOMPARE(summary->templateName, QStringLiteral("0.wtml"));
    QVERIFY(!cached().contains("p4.wpml"));
}

void tst_PageCache::savingAPageHoldsNoOtherPage()
{
    QVERIFY(m_project->openPage("1.wpml"));
    WebPageData *shown = m_project->page("1.wpml");
    QVERIFY(shown);
    shown->markModified();
    QVERIFY(m_project->savePage());
    // The page, its master: nothing else was kept from the save.
    QCOMPARE(cached(), QSet<QString>({"1.wpml", "0.wtml"}));
    QVERIFY(m_project->isOpened());
}

void tst_PageCache::operationOverTheSiteKeepsOnlyTheChangedPages()
{
    ResourceReferenceOperation links;
    links.initRetrieveAllInternalPages();
    m_project->applyResourceOperation(&links);
    // The pages were visited, and only their master (read through them) stays.
    QVERIFY(!cached().contains("p0.wpml"));
    QVERIFY(!cached().contains("3.wpml"));

    // A change to every page keeps every page, for its caller to write.
    ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    m_project->applyResourceOperation(&reset);
    bool modified = false;
    QVERIFY(reset.cachedPageResult("p0.wpml", &modified));
    QCOMPARE(cached().contains("p0.wpml"), modified);
}

void tst_PageCache::releaseKeepsThePagesShown()
{
    QVERIFY(m_project->openPage("1.wpml"));
    for (const QString &name : m_project->pageFileNames(WebProject::AllPageKinds))
        QVERIFY(m_project->page(name));
    QCOMPARE(cached().size(), 4 + extraPages);
    m_project->releaseInactivePages();
    QCOMPARE(cached(), QSet<QString>({"1.wpml", "0.wtml"}));
    // A page let go reads again from its file.
    QVERIFY(m_project->page("p3.wpml"));
}

void tst_PageCache::imageReferentialReadsWithoutHolding()
{
    m_project->imageReferential();
    // At most the master, which its pages read through the cache.
    QVERIFY(cached().isEmpty() || cached() == QSet<QString>({"0.wtml"}));
}

void tst_PageCache::threadsAskingAtOnceShareOnePage()
{
    // As a generation pass asks: every page, its master and the pages its links lead to, on
    // several threads at once, some of the pages read already and some not.
    m_project->clearPageCache();
    QVERIFY(m_project->page("p0.wpml"));
    QStringList requests;
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < extraPages; ++i)
            requests << QStringLiteral("p%1.wpml").arg((i * 7 + round) % extraPages) << "0.wtml";
    }
    using Answer = std::pair<WebPageData *, QString>;
    const QList<Answer> answers
        = QtConcurrent::blockingMapped(requests, [this](const QString &name) -> Answer {
              WebPageData *page = m_project->page(name);
              return {page, m_project->linkedPageHtmlFileName(name, QString(), false)};
          });
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const QString &name = requests.at(i);
        WebPageData *page = answers.at(i).first;
        QVERIFY2(page, qPrintable(name));
        QCOMPARE(page, m_project->cachedPage(name));
        QCOMPARE(page->fileName(), name);
        QCOMPARE(answers.at(i).second, page->htmlFileName(QString(), false));
    }
}

void tst_PageCache::walksOfASharedMasterTakeTurns()
{
    // A generation pass walks the components of every page it writes, the master's with them,
    // on several threads. A walk may change what it visits (it names pictures, gives ids, makes
    // a shared list its own), so two walks of one master must not overlap.
    WebPageData *master = m_project->page("0.wtml");
    QVERIFY(master);
    auto *probe = new WalkProbe;
    master->components().append(probe);
    QStringList pages;
    for (int i = 0; i < 8; ++i)
        pages << QStringLiteral("p%1.wpml").arg(i);
    std::atomic<int> walked = 0;
    QtConcurrent::blockingMap(pages, [&](const QString &name) {
        if (WebPageData *page = m_project->page(name)) {
            ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
            page->applyResourceOperation(&files);
            ++walked;
        }
    });
    QCOMPARE(walked.load(), int(pages.size()));
    QCOMPARE(probe->most.load(), 1);
}

void tst_PageCache::pagesHandedOutWithNamedPictures_data()
{
    QTest::addColumn<bool>("inPass");
    QTest::newRow("outside a generation pass") << false;
    QTest::newRow("in a generation pass") << true;
}

void tst_PageCache::pagesHandedOutWithNamedPictures()
{
    // The fixture's pages and master store their picture without a published name, as pages of
    // older sites do. A page writer on one thread may ask for a page another thread has just
    // read: the page it gets must have its pictures named, or they are published with empty
    // addresses.
    QFETCH(bool, inPass);
    m_project->clearPageCache();
    QStringList requests;
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < extraPages; ++i)
            requests << QStringLiteral("p%1.wpml").arg((i * 7 + round) % extraPages) << "0.wtml";
    }
    PassPageFiles pass;
    pass.folder = m_project->projectContext().webPagesPath();
    const QStringList unnamed = QtConcurrent::blockingMapped(requests, [&](const QString &name) {
        const PassPageFiles::Scope looked(inPass ? &pass : nullptr);
        WebPageData *page = m_project->page(name);
        if (!page)
            return QStringLiteral("not read");
        ResourceReferenceOperation pictures(ResourceReferenceOperation::RETRIEVE_UNNAMED_IMAGE_REF);
        page->applyResourceOperation(&pictures);
        return pictures.imageKeys().join(' ');
    });
    for (qsizetype i = 0; i < requests.size(); ++i)
        QVERIFY2(unnamed.at(i).isEmpty(), qPrintable(requests.at(i) + ": " + unnamed.at(i)));
}

void tst_PageCache::passNamesWhatTheMasterGainedSinceTheLast()
{
    // A pass finds the master's pictures named through the first page it reads built on it
    // whose own pictures are named. The master held in memory then gains a picture without a
    // name, as an edit gives it: the next pass names it with such a page.
    m_project->clearPageCache();
    const QString pages = m_sites->site() + "web_pages/";
    const QByteArray unnamed = TestFiles::readFile(pages + "1.wpml");
    const QByteArray picture = "<sync_pub val=\"\"/>";
    QVERIFY(unnamed.contains(picture));
    const QByteArray named = QByteArray(unnamed).replace(picture, "<sync_pub val=\"logo.png\"/>");
    for (const char *page : {"p1", "p3"})
        QVERIFY(TestFiles::writeFile(pages + page + ".wpml", named));
    const QString folder = m_project->projectContext().webPagesPath();
    PassPageFiles first;
    first.folder = folder;
    {
        const PassPageFiles::Scope looked(&first);
        QVERIFY(m_project->page("p1.wpml"));
    }
    WebPageData *master = m_project->cachedPage("0.wtml");
    QVERIFY(master);
    auto *probe = new PictureProbe;
    master->components().append(probe);
    PassPageFiles second;
    second.folder = folder;
    {
        const PassPageFiles::Scope looked(&second);
        QVERIFY(m_project->page("p3.wpml"));
    }
    QVERIFY(!probe->picture.syncPublication().isEmpty());
}

void tst_PageCache::namingLeavesOtherPagesAlone()
{
    // Two pages without a master show the picture under one published name, each with an id of
    // its own, as pages saved apart may. Naming the pictures of a page read afterwards (the
    // first naming since the site was loaded) rebuilds the picture index from every page: it
    // must leave the pages held in memory as they are, which other threads may be writing out
    // meanwhile.
    m_project->clearPageCache();
    const QString pages = m_sites->site() + "web_pages/";
    const QByteArray unnamed = TestFiles::readFile(pages + "1.wpml");
    const QByteArray picture = "<sync_mod val=\"image-One\"/>\n        <sync_pub val=\"\"/>";
    QVERIFY(unnamed.contains(picture));
    for (const char *page : {"p0", "p1"}) {
        const QByteArray named
            = QByteArray(unnamed)
                  .replace(picture, "<sync_mod val=\"image-" + QByteArray(page)
                                        + "\"/>\n        <sync_pub val=\"logo.png\"/>")
                  .replace("<template_name val=\"0.wtml\"/>", "<template_name val=\"\"/>");
        QVERIFY(TestFiles::writeFile(pages + page + ".wpml", named));
    }
    const QStringList named{"p0.wpml", "p1.wpml"};
    for (const QString &name : named)
        QVERIFY(m_project->page(name));
    QVERIFY(m_project->page("p2.wpml"));
    for (const QString &name : named) {
        const QString xml = m_project->page(name)->toXmlString("web_page", false);
        const QString id = QStringLiteral("sync_mod val=\"image-%1\"").arg(name.left(2));
        QVERIFY2(xml.contains(id), qPrintable(name));
    }
}

void tst_PageCache::noNewPageWithoutSite()
{
    // A project with no site open has no pages folder: nothing is written into the current one.
    QTemporaryDir current;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    WebProject closed;
    const QString name = closed.newPage(false, false);
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(name, QString());
    QVERIFY(QDir(current.path()).isEmpty());
}

void tst_PageCache::unwrittenSiteKeepsItsSummariesOutside()
{
    // A tool that may not write the site (gen_site without --save-upgrade), run on a copy of it
    // whose summaries no longer match its files: it reads the pages once, keeps what it learnt in
    // the user's cache and, the next time, takes it from there instead of reading them again.
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("XDG_CACHE_HOME", previousCache); });
    m_project.reset();
    const QString summaries = m_sites->site() + "$cache/pages_summary.txt";
    QVERIFY(QFile::remove(summaries));

    const auto openUnwritten = [&] {
        auto project = std::make_unique<WebProject>();
        WebProject::setCurrentProject(project.get());
        if (!project->open(m_sites->site()))
            return std::unique_ptr<WebProject>();
        project->setFilesUnwritten(true);
        ProjectLoaderThread(project.get(), false, QString()).load();
        return project;
    };
    auto first = openUnwritten();
    QVERIFY(first);
    QVERIFY(!QFile::exists(summaries));
    QStringList found;
    QDirIterator files(cache.path(), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found.append(files.next());
    QCOMPARE(found.size(), 1);
    const QString outside = found.constFirst();
    QCOMPARE(first->pageSummary("p4.wpml")->templateName, QStringLiteral("0.wtml"));
    first.reset();

    // Another master in the kept list shows that the next run took p4 from it, not from the page.
    QFile kept(outside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QByteArray content = kept.readAll();
    kept.close();
    const QByteArray before = QByteArray("p4.wpml\t");
    const qsizetype line = content.indexOf(before);
    QVERIFY(line >= 0);
    const qsizetype lineEnd = content.indexOf('\n', line);
    const qsizetype master = content.lastIndexOf("0.wtml", lineEnd);
    QVERIFY(master > line);
    content.replace(master, 6, "9.wtml");
    QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(kept.write(content), content.size());
    kept.close();

    auto second = openUnwritten();
    QVERIFY(second);
    QCOMPARE(second->pageSummary("p4.wpml")->templateName, QStringLiteral("9.wtml"));
    QVERIFY(!QFile::exists(summaries));
    second.reset();
    WebProject::setCurrentProject(nullptr);
}

void tst_PageCache::loadedSiteRowsTakeCheckedSummaries()
{
    const QString pages = m_sites->site() + "web_pages/";
    // A page that no longer reads at the loading loses its summary, on disk too.
    QFile broken(pages + "p5.wpml");
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("no page");
    broken.close();
    ProjectLoaderThread(m_project.get(), false, QString()).load();
    QVERIFY(!m_project->loadedPageSummary("p5.wpml"));
    QFile stored(m_sites->site() + "$cache/pages_summary.txt");
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray summaries = stored.readAll();
    QVERIFY(summaries.contains("p4.wpml\t"));
    QVERIFY(!summaries.contains("p5.wpml\t"));

    // A page changed after the loading checked it: the rows of the loaded site take what the
    // loading found, without a look at the file; once they are built, the file is looked at.
    QVERIFY(QFile::remove(pages + "p4.wpml"));
    QVERIFY(QFile::copy(pages + "0.wpml", pages + "p4.wpml"));
    QCOMPARE(m_project->loadedPageSummary("p4.wpml")->templateName, QStringLiteral("0.wtml"));
    m_project->emitProjectLoaded();
    QCOMPARE(m_project->loadedPageSummary("p4.wpml")->templateName, QString());
}

VELLORIA_TEST_MAIN(tst_PageCache)
#include "tst_PageCache.moc"
