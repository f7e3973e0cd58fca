#include "GenSiteDriver.h"
#include "GeneratedFiles.h"
#include "SavedByThisVersion.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlDocumentParser.h"
#include "project/ProjectLoaderThread.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <memory>

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using GenSiteDriver::Run;

Run genSite(const QStringList &arguments, int fileSizeBlocks = 0,
            const QString &startFolder = QString())
{
    return GenSiteDriver::run(arguments, fileSizeBlocks, startFolder);
}

using GeneratedFiles::generatedFiles;

// Every file below a site with its digest, and every folder: a run that renames, adds or changes
// anything in it shows.
QStringList siteTree(const QString &site)
{
    QStringList tree = TestFiles::sha1Listing(site);
    QDirIterator it(site, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        tree.append(QStringLiteral("folder  ") + it.next());
    tree.sort();
    return tree;
}

bool xmlWellFormed(const QString &path)
{
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    return xmllint.isEmpty() || QProcess::execute(xmllint, {"--noout", path}) == 0;
}

} // namespace

class tst_GenSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void twoRuns();
    void stateWrittenWhenChanged();
    void pageFileEditedOnDisk();
    void obsoleteFiles();
    void screenshotInTheWay();
    void fileSizeLimit();
    void badArguments();
    void unreadablePageLeavesSiteAlone_data();
    void unreadablePageLeavesSiteAlone();
    void unknownComponentClass();
    void failedPageLeavesNoOlderPreview();
    void upgradeSavedOnlyWhenAsked();
    void fixtureSites_data();
    void fixtureSites();
    void programDataFromAnyFolder();
    void everyFamily_data();
    void shopBlocksLeftOutWithoutShop();
    void everyFamily();
    void phpSyntax();
    void invalidMarkupLeftOut_data();
    void invalidMarkupLeftOut();
    void idsWrittenOnce();

private:
    // The fixture holding a component of every family, generated once from the checkout.
    QTemporaryDir m_families;
    QString m_familiesWork;
    QString m_familiesOut;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_site;
    QString m_work;
};

void tst_GenSite::initTestCase()
{
    const QString site = m_families.path() + "/site";
    m_familiesWork = m_families.path() + "/$distant";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/generation/families", site));
    QVERIFY(markSavedByThisVersion(site));
    const Run run = genSite({site, m_familiesWork}, 0, VELLORIA_SOURCE_DIR);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    m_familiesOut = run.out;
}

void tst_GenSite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_site = m_dir->path() + "/site";
    m_work = m_dir->path() + "/$distant";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/generation/site", m_site));
    // Saved by this version: loading it changes nothing, so that a second pass is incremental.
    QVERIFY(markSavedByThisVersion(m_site));
    // Settled: both passes find the same files, however far apart a loaded machine runs them.
    QVERIFY(TestFiles::backdate({m_site}, 3600));
}

void tst_GenSite::twoRuns()
{
    const QString state = m_work + "/quorvel_synchronization.xml";
    Run first = genSite({m_site, m_work});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.out.contains("Site screenshot updated."), qPrintable(first.out));
    QVERIFY(first.err.contains(QRegularExpression("pass time: \\d+\\.\\d{3} ms")));
    QCOMPARE(TestFiles::readFile(m_work + "/ascreen.jpg"),
             TestFiles::readFile(m_site + "/screenshot/ascreen.jpg"));
    QVERIFY(xmlWellFormed(state));
    const QByteArray firstState = TestFiles::readFile(state);
    QVERIFY(firstState.contains("<name val=\"ascreen.jpg\"/>"));

    Run second = genSite({m_site, m_work, "--preview"});
    QCOMPARE(second.exitCode, 0);
    QVERIFY(!second.out.contains("Site screenshot updated."));
    // The pass's kind is an input of every page: the pages alone are written again.
    static const QRegularExpression otherFile("^Generating the resource (?!.*\\.html$)",
                                              QRegularExpression::MultilineOption);
    QVERIFY2(second.out.contains("Generating the resource index.html"), qPrintable(second.out));
    QVERIFY2(!second.out.contains(otherFile), qPrintable(second.out));
    // The same state, but for the pass's kind among the inputs of every page: it names the kind
    // and changes each page's digest, and nothing else.
    QVERIFY(firstState.contains("|publication|"));
    static const QRegularExpression digest("#[0-9a-f]{40}\"");
    const auto kindAndDigestsMasked = [](const QByteArray &xml) {
        return QString::fromUtf8(xml)
            .replace(QStringLiteral("|publication|"), QStringLiteral("|preview|"))
            .replace(digest, QStringLiteral("#digest\""));
    };
    const QByteArray secondState = TestFiles::readFile(state);
    QCOMPARE(kindAndDigestsMasked(secondState), kindAndDigestsMasked(firstState));
    QVERIFY(secondState != QByteArray(firstState).replace("|publication|", "|preview|"));
}

void tst_GenSite::stateWrittenWhenChanged()
{
    // A run that finds nothing changed leaves the state file alone; once a page was saved as the
    // window saves it, the page and the state are written again.
    const QString state = m_work + "/quorvel_synchronization.xml";
    QCOMPARE(genSite({m_site, m_work}).exitCode, 0);
    QVERIFY(TestFiles::backdate({state}, 3600));
    const QDateTime settled = QFileInfo(state).lastModified();
    const QByteArray settledState = TestFiles::readFile(state);

    const Run unchanged = genSite({m_site, m_work});
    QCOMPARE(unchanged.exitCode, 0);
    QVERIFY2(!unchanged.out.contains("Generating the resource"), qPrintable(unchanged.out));
    QCOMPARE(QFileInfo(state).lastModified(), settled);
    QCOMPARE(TestFiles::readFile(state), settledState);

    {
        WebProject project;
        WebProject::setCurrentProject(&project);
        const auto noCurrent = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
        QVERIFY(project.open(m_site));
        ProjectLoaderThread(&project, false, QString()).load();
        WebPageData *page = project.page("0.wpml");
        QVERIFY(page);
        page->markModified();
        QVERIFY(project.savePage(page->fileName()));
        QVERIFY(project.save());
    }
    const Run edited = genSite({m_site, m_work});
    QCOMPARE(edited.exitCode, 0);
    QVERIFY2(edited.out.contains("Generating the resource index.html"), qPrintable(edited.out));
    QVERIFY(QFileInfo(state).lastModified() > settled);
    QVERIFY(TestFiles::readFile(state) != settledState);
    QVERIFY(xmlWellFormed(state));
}

// The run looks at the page files once, as the site loads, and its pass takes that look: a page
// file edited on disk since the last run, settled as a page saved long before the run is, has
// its page written again, and the run after finds it unchanged.
void tst_GenSite::pageFileEditedOnDisk()
{
    QCOMPARE(genSite({m_site, m_work}).exitCode, 0);
    const Run unchanged = genSite({m_site, m_work});
    QCOMPARE(unchanged.exitCode, 0);
    QVERIFY2(!unchanged.out.contains("Generating the resource"), qPrintable(unchanged.out));

    const QString page = m_site + "/web_pages/0.wpml";
    const QByteArray bytes = TestFiles::readFile(page);
    QVERIFY(bytes.contains("stamp-home"));
    QVERIFY(FileSystemUtil::writeFile(page, QByteArray(bytes).replace("stamp-home", "stamp-edit")));
    const QDateTime written = QFileInfo(page).metadataChangeTime();
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTime() > written.addMSecs(100), 5000);
    for (const bool first : {true, false}) {
        const Run again = genSite({m_site, m_work});
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.out.contains("Generating the resource index.html") == first,
                 qPrintable(again.out));
    }
}

void tst_GenSite::obsoleteFiles()
{
    QVERIFY(QDir().mkpath(m_work + "/old"));
    QFile(m_work + "/old/page.html").open(QIODevice::WriteOnly);
    Run run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("##remove #old/page.html"));
    QVERIFY(!QFileInfo::exists(m_work + "/old"));
    QVERIFY(QFileInfo::exists(m_work + "/quorvel_synchronization.xml"));

    const QString mine = m_dir->path() + "/mine";
    QVERIFY(QDir().mkpath(mine + "/old"));
    QFile(mine + "/old/page.html").open(QIODevice::WriteOnly);
    run = genSite({m_site, mine});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.out.contains("##remove"));
    QVERIFY(QFileInfo::exists(mine + "/old/page.html"));
}

void tst_GenSite::screenshotInTheWay()
{
    QCOMPARE(genSite({m_site, m_work}).exitCode, 0);
    // The state loses the screenshot, and a folder stands where it is copied.
    const QString state = m_work + "/quorvel_synchronization.xml";
    QByteArray xml = TestFiles::readFile(state);
    xml.replace("<name val=\"ascreen.jpg\"/>", "<name val=\"other.jpg\"/>");
    QFile stateFile(state);
    QVERIFY(stateFile.open(QIODevice::WriteOnly));
    stateFile.write(xml);
    stateFile.close();
    QVERIFY(QFile::remove(m_work + "/ascreen.jpg"));
    QVERIFY(QDir().mkpath(m_work + "/ascreen.jpg/inside"));

    Run run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.contains("The site's screenshot cannot be updated (copy error)"));
    QVERIFY(run.err.contains("failed: ascreen.jpg"));
    QVERIFY(xmlWellFormed(state));
    QVERIFY(
        TestFiles::readFile(state).contains("<name val=\"ascreen.jpg\"/>\n      <id val=\"\"/>"));

    QVERIFY(QDir(m_work + "/ascreen.jpg").removeRecursively());
    run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("Site screenshot updated."));
    QCOMPARE(TestFiles::readFile(m_work + "/ascreen.jpg"),
             TestFiles::readFile(m_site + "/screenshot/ascreen.jpg"));
}

void tst_GenSite::fileSizeLimit()
{
    // 3 KiB: more than the screenshot and the state file, less than a page.
    QVERIFY(QFileInfo(m_site + "/screenshot/ascreen.jpg").size() < 3072);
    Run run = genSite({m_site, m_work}, 6);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.contains("Site screenshot updated."));
    QVERIFY2(run.err.contains("failed: index.html"), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(m_work + "/index.html"));
    QVERIFY(!QFileInfo::exists(m_work + "/index.html.part"));
    QVERIFY(TestFiles::readFile(m_work + "/quorvel_synchronization.xml")
                .contains("<name val=\"index.html\"/>\n      <id val=\"\"/>"));

    // Without the limit the next pass writes the pages it could not write.
    run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("Generating the resource index.html"));
    QVERIFY(TestFiles::readFile(m_work + "/index.html").endsWith("</html>\r\n\r\n"));
}

void tst_GenSite::badArguments()
{
    // The process ends early on both: the usage and the reason must still reach the caller.
    const GenSiteDriver::Run usage = genSite({m_site});
    QCOMPARE(usage.exitCode, 3);
    QVERIFY2(usage.err.contains(QStringLiteral("usage: gen_site <site folder> <work folder>")),
             qPrintable(usage.err));
    QVERIFY(usage.out.isEmpty());
    const GenSiteDriver::Run missing = genSite({m_dir->path() + "/none", m_work});
    QCOMPARE(missing.exitCode, 3);
    QVERIFY2(missing.err.contains(QStringLiteral("cannot open the site")), qPrintable(missing.err));
}

void tst_GenSite::unreadablePageLeavesSiteAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("linkOut");
    QTest::addColumn<QString>("why");
    const QByteArray page
        = TestFiles::readFile(VELLORIA_FIXTURES_DIR "/generation/site/web_pages/0.wpml")
              .replace("stamp-home", "stamp-other")
              .replace("\"Home\"", "\"Other\"");
    QByteArray deep = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>";
    for (int level = 0; level < 600; ++level)
        deep += "<components>";
    QTest::newRow("empty") << QByteArray() << qint64(0) << false
                           << QString("Premature end of document");
    QTest::newRow("cut") << page.left(page.size() / 2) << qint64(0) << false
                         << QString("error parsing");
    QTest::newRow("invalid UTF-8") << QByteArray(page).replace("Other", "Oth\xff\xfer") << qint64(0)
                                   << false << QString("incorrectly encoded");
    QTest::newRow("nested too deep") << deep << qint64(0) << false << QString("nested");
    // Just over the size that is read: the file is made sparse, cheap to write and to hash.
    QTest::newRow("too large") << page << qint64(XmlDocumentParser::maximumSize + 1) << false
                               << QString("too large");
    QTest::newRow("link out of the site")
        << page << qint64(0) << true << QString("lies outside the site");
}

void tst_GenSite::unreadablePageLeavesSiteAlone()
{
    // Without --save-upgrade the driver only reads the site: a page it cannot read is named as a
    // failure and stays as it is, and the other pages are generated.
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(bool, linkOut);
    QFETCH(QString, why);
    const QString bad = m_site + "/web_pages/1.wpml";
    if (linkOut) {
        const QString outside = m_dir->path() + "/outside.wpml";
        QVERIFY(TestFiles::writeFile(outside, content));
        QVERIFY(QFile::link(outside, bad));
    } else {
        QVERIFY(TestFiles::writeFile(bad, content));
        if (size > 0)
            QVERIFY(QFile::resize(bad, size));
    }
    const QStringList before = siteTree(m_site);

    const Run run = genSite({m_site, m_work});
    QVERIFY2(run.exitCode == 1, qPrintable(run.out + run.err));
    const QStringList failed = run.err.split('\n').filter("failed: web_pages/1.wpml");
    QVERIFY2(failed.size() == 1, qPrintable(run.err));
    QVERIFY2(failed.first().contains(why), qPrintable(failed.first()));
    QCOMPARE(siteTree(m_site), before);
    QVERIFY(QFileInfo::exists(m_work + "/index.html"));
    QVERIFY(TestFiles::readFile(m_work + "/index.html").endsWith("</html>\r\n\r\n"));
    // Named again by the next run, which finds it as unreadable as before.
    QCOMPARE(genSite({m_site, m_work}).exitCode, 1);
    QCOMPARE(siteTree(m_site), before);
    // Asked to write the site, the driver moves a page that does not read aside, as the program
    // does, and names it all the same.
    if (!linkOut) {
        const Run written = genSite({m_site, m_work, "--save-upgrade"});
        QCOMPARE(written.exitCode, 1);
        QVERIFY2(written.err.contains("failed: web_pages/1.wpml"), qPrintable(written.err));
        QVERIFY(!QFileInfo::exists(bad));
        QVERIFY(QFileInfo::exists(m_site + "/web_pages/$corrupted_1.wpml"));
    }
}

void tst_GenSite::unknownComponentClass()
{
    // A page holding a component of a class no one registered: the page fails, naming the class
    // and the page, and is built again by the next pass rather than taken as done.
    QVERIFY(QFile::copy(VELLORIA_FIXTURES_DIR "/project/web_pages/unknown.wpml",
                        m_site + "/web_pages/unknown.wpml"));
    Run run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains("Page unknown.wpml holds components of unknown classes: "
                              "TestImageHolder, TlvxDataFutureWidget"),
             qPrintable(run.out));
    QVERIFY2(run.err.contains("failed: tlvx_unknown.html"), qPrintable(run.err));
    QVERIFY(run.err.contains("failed: tlvx_unknown_en.html"));
    QVERIFY(!QFileInfo::exists(m_work + "/tlvx_unknown.html"));
    QVERIFY(QFileInfo::exists(m_work + "/index.html"));
    QCOMPARE(genSite({m_site, m_work}).exitCode, 1);
}

void tst_GenSite::failedPageLeavesNoOlderPreview()
{
    // The preview shows the pages as they are now: a page that fails leaves no older build of
    // itself to be shown in its place.
    const QString preview = m_dir->path() + "/$preview";
    const QString page = m_site + "/web_pages/later.wpml";
    QVERIFY(QFile::copy(m_site + "/web_pages/0.wpml", page));
    QCOMPARE(genSite({m_site, preview, "--preview"}).exitCode, 0);
    const QStringList built = QDir(preview).entryList({"*later*.html"}, QDir::Files);
    QVERIFY(!built.isEmpty());

    QVERIFY(QFile::remove(page));
    QVERIFY(QFile::copy(VELLORIA_FIXTURES_DIR "/project/web_pages/unknown.wpml", page));
    QVERIFY(QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner));
    const Run run = genSite({m_site, preview, "--preview"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("failed: " + built.first()), qPrintable(run.err));
    QCOMPARE(QDir(preview).entryList({"*later*.html"}, QDir::Files), QStringList());
    QVERIFY(QFileInfo::exists(preview + "/index.html"));
}

void tst_GenSite::upgradeSavedOnlyWhenAsked()
{
    // A site last saved by another version is brought to this one for the pass, as the program
    // loads it, but its files are written only when asked.
    const QString older = m_dir->path() + "/older";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/generation/site", older));
    const QByteArray stored = TestFiles::readFile(older + "/web_project.xml");
    QCOMPARE(genSite({older, m_work}).exitCode, 0);
    QCOMPARE(TestFiles::readFile(older + "/web_project.xml"), stored);

    QCOMPARE(genSite({older, m_work, "--save-upgrade"}).exitCode, 0);
    QVERIFY(TestFiles::readFile(older + "/web_project.xml")
                .contains("<version_application_used val=\""
                          + WebProject::applicationVersionText().toUtf8() + "\"/>"));
}

void tst_GenSite::fixtureSites_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shownIn");
    QTest::addColumn<QString>("shown");
    // Pages without a custom name, a template and a stock file.
    QTest::newRow("shop") << "shop/stock_site" << 0
                          << QStringList{"index.html", "index_en.html", "tlvx_shop0.html",
                                         "tlvx_shop0_en.html", "vq_global_market_stock.js"}
                          << QStringList() << "index.html"
                          << "vq_market/velloria_market.js";
    // Converted older components: their pictures get published names; a picture key that names
    // a path, not a file of the image folder, fails with the page that shows it.
    QTest::newRow("older") << "legacy/site" << 1 << QStringList{"index.html", "pic.png"}
                           << QStringList{"Page 0.wpml shows the picture \"../images/pic.png\", "
                                          "which is no file of the site's image folder",
                                          "Error generating pic0.png"}
                           << "index.html"
                           << "<img src=\"pic.png?v=";
    // A button colour that follows the theme takes the site's palette, as in the window, not
    // the program's default one.
    QTest::newRow("palette") << "themes/site" << 0 << QStringList{"vq_site_global_settings.js"}
                             << QStringList() << "vq_site_global_settings.js"
                             << "\"bg\":\"#336699\"";
}

void tst_GenSite::fixtureSites()
{
    QFETCH(QString, fixture);
    QFETCH(int, exitCode);
    QFETCH(QStringList, files);
    QFETCH(QStringList, lines);
    QFETCH(QString, shownIn);
    QFETCH(QString, shown);
    const QString site = m_dir->path() + "/fixture";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/" + fixture, site));
    const QMap<QString, QByteArray> stored = generatedFiles(site);

    const Run run = genSite({site, m_work});
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.out + run.err));
    for (const QString &line : lines)
        QVERIFY2(run.out.split('\n').contains(line), qPrintable(line + "\n" + run.out));
    QVERIFY(!run.out.contains("File name refused"));
    for (const QString &file : files)
        QVERIFY2(QFileInfo::exists(m_work + "/" + file), qPrintable(file));
    QVERIFY(TestFiles::readFile(m_work + "/" + shownIn).contains(shown.toUtf8()));
    // The user's files are read, never written.
    QCOMPARE(generatedFiles(site), stored);
}

void tst_GenSite::programDataFromAnyFolder()
{
    // Relative arguments are read from the folder the driver is started from, and the site
    // files come from the program's data wherever that is.
    const QString site = m_dir->path() + "/families";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/generation/families", site));
    QVERIFY(markSavedByThisVersion(site));
    const QString outside = m_dir->path() + "/outside";
    QVERIFY(QDir().mkpath(outside));
    const QStringList starts
        = {VELLORIA_SOURCE_DIR, QFileInfo(VELLORIA_GEN_SITE).absolutePath(), outside};
    QMap<QString, QByteArray> reference;
    for (const QString &start : starts) {
        const QString work = m_dir->path() + "/out-" + QString::number(reference.isEmpty());
        QDir(work).removeRecursively();
        const QString relativeSite = QDir(start).relativeFilePath(site);
        const QString relativeWork = QDir(start).relativeFilePath(work);
        Run run = genSite({relativeSite, relativeWork}, 0, start);
        QVERIFY2(run.exitCode == 0, qPrintable(start + ": " + run.out + run.err));
        QVERIFY2(QFileInfo::exists(work + "/jquery.js"), qPrintable(start));
        QVERIFY2(QFileInfo::exists(work + "/vq_fancybox/jquery.fancybox-1.3.4.js"),
                 qPrintable(start));
        QVERIFY2(QFileInfo::exists(work + "/excanvas.js"), qPrintable(start));
        const QMap<QString, QByteArray> files = generatedFiles(work);
        if (reference.isEmpty())
            reference = files;
        else
            QCOMPARE(files.keys(), reference.keys());
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            QVERIFY2(file.value() == reference.value(file.key()), qPrintable(file.key()));
    }
}

void tst_GenSite::everyFamily_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("contains");
    // What each family writes: its markup in the page, its scripts, data files and PHP.
    QTest::newRow("text") << "index.html"
                          << "class=\"vqCSStext22klcmf3ooa\"";
    QTest::newRow("text markup") << "index.html"
                                 << ">bold<";
    QTest::newRow("image") << "index.html"
                           << "<img src=\"pic.png?v=pic1\"";
    QTest::newRow("image file") << "pic.png"
                                << "PNG";
    QTest::newRow("button") << "index.html"
                            << "class=\"vq-button-link vq-comp param[bord() inner_bord() "
                               "bg(#eb8015 #eb8015)";
    QTest::newRow("colour zone") << "index.html"
                                 << "left:20px;top:280px;width:300px;height:240px;border:0px;"
                                    "background:rgba(0,0,0,0);\" class=\"vq-bg-gradient";
    QTest::newRow("anchor") << "index.html"
                            << "<a id=\"anchor-contact\">";
    QTest::newRow("menu") << "index.html"
                          << "Contact us";
    QTest::newRow("menu script") << "velloria_menu.js"
                                 << "function";
    QTest::newRow("album") << "index.html"
                           << "e2klcmf3ooa";
    QTest::newRow("album data") << "vq_index_p/pa_e2klcmf3ooa/photo-album-definition.js"
                                << "";
    QTest::newRow("album script") << "vq_gallery/velloria_gallery.js"
                                  << "function";
    QTest::newRow("contact form") << "index.html"
                                  << "g2klcmf3ooa";
    QTest::newRow("contact form PHP") << "vq_form_post_index_wpml_g2klcmf3ooa.php"
                                      << "<?php";
    QTest::newRow("designed form") << "index.html"
                                   << "i2klcmf3ooa";
    QTest::newRow("designed form PHP") << "vq_form5_post_index_wpml_i2klcmf3ooa.php"
                                       << "<?php";
    QTest::newRow("designed form style") << "vq_form5_index_wpml_i2klcmf3ooa.css"
                                         << "vq_form5-i2klcmf3ooa";
    QTest::newRow("form V3") << "index.html"
                             << "k2klcmf3ooa";
    QTest::newRow("form V3 PHP") << "vq_form_post_index_wpml_k2klcmf3ooa.php"
                                 << "<?php";
    QTest::newRow("sound") << "index.html"
                           << "m2klcmf3ooa";
    QTest::newRow("video") << "index.html"
                           << "o2klcmf3ooa";
    QTest::newRow("video script") << "video.js"
                                  << "videojs";
    QTest::newRow("frame") << "index.html"
                           << "s2klcmf3ooa";
    QTest::newRow("HTML code") << "index.html"
                               << "<p class=\"own-code\">Code of my own</p>";
    QTest::newRow("search") << "index.html"
                            << "vq-search-engine";
    QTest::newRow("search index") << "vq_search_index_en.js"
                                  << "";
    QTest::newRow("search script") << "velloria_search.js"
                                   << "function";
    QTest::newRow("map") << "index.html"
                         << "y2klcmf3ooa";
    QTest::newRow("catalogue") << "index.html"
                               << "102klcmf3ooa";
    QTest::newRow("catalogue data") << "vq_index_p/market_102klcmf3ooa/market-definition.js"
                                    << "";
    QTest::newRow("catalogue script") << "vq_market/velloria_market.js"
                                      << "vq_global_market_stock.js";
    QTest::newRow("stock file") << "vq_global_market_stock.js"
                                << "";
    QTest::newRow("order form PHP") << "vq_market_print_form.php"
                                    << "<?php";
    QTest::newRow("site functions PHP") << "vqCommonFunction.php"
                                        << "<?php";
}

void tst_GenSite::everyFamily()
{
    QFETCH(QString, file);
    QFETCH(QString, contains);
    const QString path = m_familiesWork + "/" + file;
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
    QVERIFY2(TestFiles::readFile(path).contains(contains.toUtf8()), qPrintable(contains));
}

// No shop is installed for the site: its product list, account, cart and currency blocks would
// show stand-in articles to visitors, so the page leaves them out and the user is told.
void tst_GenSite::shopBlocksLeftOutWithoutShop()
{
    const QByteArray page = TestFiles::readFile(m_familiesWork + "/index.html");
    QVERIFY(!page.isEmpty());
    for (const char *block : {"122klcmf3ooa", "142klcmf3ooa", "162klcmf3ooa", "182klcmf3ooa"})
        QVERIFY2(!page.contains(block), block);
    QVERIFY2(m_familiesOut.contains("The page index is published without its shop blocks: "
                                    "no shop is installed for the site."),
             qPrintable(m_familiesOut));
}

void tst_GenSite::phpSyntax()
{
    const QString php = QStandardPaths::findExecutable("php");
    if (php.isEmpty())
        QSKIP("no php");
    QDirIterator it(m_familiesWork, {"*.php"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList checked;
    while (it.hasNext()) {
        const QString path = it.next();
        QProcess lint;
        lint.start(php, {"-l", path});
        QVERIFY(lint.waitForFinished(30000));
        QVERIFY2(lint.exitCode() == 0, qPrintable(path + ": " + lint.readAllStandardOutput()));
        checked.append(QFileInfo(path).fileName());
    }
    QVERIFY(checked.contains("vq_form5_post_index_wpml_i2klcmf3ooa.php"));
}

void tst_GenSite::invalidMarkupLeftOut_data()
{
    QTest::addColumn<QString>("wrong");
    // Forms the browsers or the markup checker refuse.
    QTest::newRow("cursor name of old browsers") << "cursor:hand";
    QTest::newRow("form without action") << "action=\"\"";
    QTest::newRow("frame size with unit") << "width=\"300px\"";
    QTest::newRow("empty source") << "src=\"\"";
    QTest::newRow("anchor by its obsolete name") << "<a name=";
}

void tst_GenSite::invalidMarkupLeftOut()
{
    QFETCH(QString, wrong);
    const QByteArray page = TestFiles::readFile(m_familiesWork + "/index.html");
    QVERIFY(!page.isEmpty());
    QVERIFY2(!page.contains(wrong.toUtf8()), qPrintable(wrong));
}

void tst_GenSite::idsWrittenOnce()
{
    static const QRegularExpression id(QStringLiteral("\\bid=[\"']([^\"']+)[\"']"));
    const QString page = QString::fromUtf8(TestFiles::readFile(m_familiesWork + "/index.html"));
    QVERIFY(page.contains("id=\"anchor-top\""));
    QSet<QString> seen;
    auto it = id.globalMatch(page);
    while (it.hasNext()) {
        const QString value = it.next().captured(1);
        QVERIFY2(!seen.contains(value), qPrintable(value));
        seen.insert(value);
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_GenSite)
#include "tst_GenSite.moc"
