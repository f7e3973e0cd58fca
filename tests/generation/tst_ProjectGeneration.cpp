#include "GenerationTestSite.h"
#include "TestCatalogues.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "core/util/FileSystemUtil.h"
#include "generation/GeneratedNames.h"
#include "generation/WorkFolderScan.h"
#include "project/ApplicationSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ImagePublishOptions.h"
#include "project/PageBkProperties.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/shop/MarketOptions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <optional>

namespace {

QSet<QString> nameSet(const QStringList &names)
{
    return QSet<QString>(names.begin(), names.end());
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files a scan of work gives: each file below it that is neither hidden nor left by an
// interrupted write, a link as the file it leads to, nothing through a link to a folder.
QHash<QString, qint64> filesBelow(const QString &work, const QString &prefix = QString())
{
    QHash<QString, qint64> files;
    const QFileInfoList entries
        = QDir(work + prefix)
              .entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString name = prefix + entry.fileName();
        if (entry.isDir() && !entry.isSymLink())
            files.insert(filesBelow(work, name + '/'));
        else if (entry.isFile() && !FileSystemUtil::isInterruptedWriteName(entry.fileName()))
            files.insert(name, entry.size());
    }
    return files;
}

// What a scan of work gives; false when it gave a file twice.
bool scanFiles(const QString &work, QHash<QString, qint64> *files,
               WorkFolderScan::KeptListings *read = nullptr)
{
    bool once = true;
    std::mutex filesMutex;
    const WorkFolderScan scan(
        work,
        [&](const QString &name, qint64 size) {
            const std::lock_guard lock(filesMutex);
            once = once && !files->contains(name);
            files->insert(name, size);
        },
        read);
    return once;
}

// The newest change time of work and of the folders below it, in ms.
qint64 newestFolderChange(const QString &work)
{
    qint64 newest = QFileInfo(work).metadataChangeTime().toMSecsSinceEpoch();
    QDirIterator folders(work, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (folders.hasNext())
        newest = qMax(newest, folders.nextFileInfo().metadataChangeTime().toMSecsSinceEpoch());
    return newest;
}

// How long after its last change a folder's listing is kept by a scan, with a margin, in ms.
constexpr qint64 settledMs = 100;

// Whether every folder of work, work itself among them, is settled: its listing is kept by a
// scan now. Waits for it up to 5 s.
bool settled(const QString &work)
{
    return QTest::qWaitFor(
        [&] { return QDateTime::currentMSecsSinceEpoch() > newestFolderChange(work) + settledMs; },
        5000);
}

// Writes a home page in work, a page in a folder of it and a picture in a folder of that one,
// and waits until every folder is settled.
bool writeSettledTree(const QString &work)
{
    return FileSystemUtil::writeFile(work + "index.html", "home")
           && FileSystemUtil::writeFile(work + "a/page.html", "page")
           && FileSystemUtil::writeFile(work + "a/b/pic.png", "picture") && settled(work);
}

const qint64 screenshotSize
    = QFileInfo(VELLORIA_FIXTURES_DIR "/generation/site/screenshot/ascreen.jpg").size();

// The visitor messages scripts every pass writes, one per site language.
qint64 messagesSize(const GenerationTestSite &site)
{
    return QFileInfo(site.workPath() + "vq_common_messages_fr.js").size()
           + QFileInfo(site.workPath() + "vq_common_messages_en.js").size();
}

} // namespace

class tst_ProjectGeneration : public QObject
{
    Q_OBJECT

private slots:
    void passProtocol();
    void progressOfManyPages_data();
    void progressOfManyPages();
    void pageFilesThatCannotBeWritten_data();
    void pageFilesThatCannotBeWritten();
    void registry();
    void namesGivenAtOnce();
    void refusedNames_data();
    void refusedNames();
    void sizeAndObsoleteFiles_data();
    void sizeAndObsoleteFiles();
    void workFolderOfManyFiles();
    void emptiedFoldersRemoved_data();
    void emptiedFoldersRemoved();
    void workFolderListingsKept_data();
    void workFolderListingsKept();
    void unchangedFolderNotRead();
    void recordedFolderChangedSince_data();
    void recordedFolderChangedSince();
    void largeListingWrittenAgain();
    void listingKeptWhileOnlyTheFolderChanges();
    void workFolderNotGeneration();
    void stopBeforeBuild();
    void screenshotCopyFails();
    void replaceTemplateVariables_data();
    void replaceTemplateVariables();
    void connectionTag();
    void siteFileContainers();
    void definitionFile();
    void contextsAnswerThePass();
    void shopAttachments();
    void pageFilesLinkedOutside();
    void pageFilesDigestOfManyPages_data();
    void pageFilesDigestOfManyPages();
};

void tst_ProjectGeneration::passProtocol()
{
    // The progress reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    GenerationTestSite site;
    QVERIFY(site.opened);
    QSignalSpy general(site.pass.get(), &ProjectGeneration::generalInformations);
    QSignalSpy maximum(site.pass.get(), &ProjectGeneration::progressBarMaximumChanged);
    QSignalSpy value(site.pass.get(), &ProjectGeneration::progressBarValueChanged);
    QVERIFY(site.run());
    QCOMPARE(site.console.first(), QString("Generating the changed elements of the site..."));
    QVERIFY(site.console.contains("Site screenshot updated."));
    // The page and the master in both languages and the messages files of both languages.
    const QStringList files{"ascreen.jpg",
                            "index.html",
                            "index_en.html",
                            "tlvx_0.wtml.html",
                            "tlvx_0.wtml_en.html",
                            "vq_common_messages_fr.js",
                            "vq_common_messages_en.js"};
    qint64 size = 0;
    for (const QString &name : files)
        size += QFileInfo(site.workPath() + name).size();
    QCOMPARE(
        site.console.last(),
        QString("Web site: 6 files + 0 images (size = %1)").arg(FileSystemUtil::sizeText(size)));
    QCOMPARE(general.at(0).at(0).toString(), QString("Generating pages"));
    QCOMPARE(general.at(1).at(0).toString(), QString("Generating images"));
    // Two pages (the page and the master), then no image.
    QCOMPARE(maximum.at(0).at(0).toInt(), 2);
    QCOMPARE(value.at(1).at(0).toInt(), 2);
    // Pages are written on several threads: the names are registered in no fixed order.
    QCOMPARE(site.pass->generatedFiles().size(), files.size());
    QCOMPARE(nameSet(site.pass->generatedFiles()), nameSet(files));
    QCOMPARE(TestFiles::readFile(site.workPath() + "ascreen.jpg"),
             TestFiles::readFile(site.sitePath() + "screenshot/ascreen.jpg"));
    QVERIFY(!site.publication.currentContext);

    // Nothing changed: the next pass copies nothing and still keeps the file.
    site.newPass();
    QVERIFY(site.run());
    QVERIFY(!site.console.contains("Site screenshot updated !"));
    QCOMPARE(nameSet(site.pass->generatedFiles()), nameSet(files));
    QCOMPARE(site.pass->reportedFiles(), 0);
    QVERIFY(QFileInfo::exists(site.workPath() + "ascreen.jpg"));
}

void tst_ProjectGeneration::progressOfManyPages_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one thread") << 1;
    QTest::newRow("three threads") << 3;
    QTest::newRow("eight threads") << 8;
}

void tst_ProjectGeneration::progressOfManyPages()
{
    // Many more pages than steps of the progress bar, in a number no step divides: every page
    // moves the bar once, in order, up to its end, and the pages released on the way are all
    // written, none of them left in memory.
    QFETCH(int, workers);
    GenerationTestSite site;
    QVERIFY(site.opened);
    for (int i = 0; i < 301; ++i) {
        WebPageData page(&site.project, QStringLiteral("p%1.wpml").arg(i));
        QVERIFY(page.save());
    }
    site.pass->setWorkerCount(workers);
    QList<int> maximums;
    QList<QList<int>> values;
    QObject::connect(site.pass.get(), &ProjectGeneration::progressBarMaximumChanged,
                     [&](int maximum) {
                         maximums.append(maximum);
                         values.append(QList<int>());
                     });
    QObject::connect(site.pass.get(), &ProjectGeneration::progressBarValueChanged, [&](int value) {
        if (!values.isEmpty())
            values.last().append(value);
    });
    QVERIFY(site.run());
    QVERIFY(!maximums.isEmpty());
    const int pages = maximums.first();
    QVERIFY(pages > 301);
    QList<int> expected;
    for (int value = 1; value <= pages; ++value)
        expected.append(value);
    QCOMPARE(values.first(), expected);
    QCOMPARE(site.pass->writtenPages().size(), pages);
    for (int i : {0, 150, 300})
        QVERIFY(QFileInfo::exists(site.workPath() + QStringLiteral("tlvx_p%1.html").arg(i)));
    const QStringList held = site.project.cachedPageNames();
    QVERIFY2(std::none_of(held.cbegin(), held.cend(),
                          [](const QString &name) { return name.startsWith(QLatin1Char('p')); }),
             qPrintable(held.join(QLatin1Char(' '))));
}

void tst_ProjectGeneration::pageFilesThatCannotBeWritten_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one thread") << 1;
    QTest::newRow("several threads") << 4;
}

void tst_ProjectGeneration::pageFilesThatCannotBeWritten()
{
    // Folders stand where three pages' files go: those pages are reported with the reason and
    // recorded as failed, to be built again by the next pass, while every other page is written.
    QFETCH(int, workers);
    GenerationTestSite site;
    QVERIFY(site.opened);
    for (int i = 0; i < 60; ++i) {
        WebPageData page(&site.project, QStringLiteral("p%1.wpml").arg(i));
        QVERIFY(page.save());
    }
    const QStringList blocked{"tlvx_p13.html", "tlvx_p29.html", "tlvx_p47.html"};
    for (const QString &name : blocked)
        QVERIFY(writeBytes(site.workPath() + name + "/inside", "in the way"));
    site.pass->setWorkerCount(workers);
    QVERIFY(site.run());
    QStringList failed = site.pass->failedFiles();
    failed.sort();
    QCOMPARE(failed, blocked);
    for (const QString &name : blocked) {
        QVERIFY(site.console.contains("error building " + name));
        QVERIFY(site.console.contains("cannot replace " + site.workPath() + name));
        SynchroElement element;
        QVERIFY(site.state.element(name, element));
        QVERIFY(element.id().isEmpty());
    }
    for (int i = 0; i < 60; ++i) {
        const QString name = QStringLiteral("tlvx_p%1.html").arg(i);
        if (!blocked.contains(name))
            QVERIFY2(QFileInfo(site.workPath() + name).size() > 0, qPrintable(name));
    }
    QCOMPARE(QDir(site.workPath()).entryList({"*.part"}, QDir::Files), QStringList());
}

void tst_ProjectGeneration::registry()
{
    GenerationTestSite site;
    ProjectGeneration &pass = *site.pass;
    QSignalSpy message(&pass, &ProjectGeneration::progressMessageChanged);
    pass.startGeneration();
    site.console.clear();
    QVERIFY(pass.addGeneratedFile("a.html"));
    QVERIFY(pass.addGeneratedFile("A.html"));
    QVERIFY(pass.addGeneratedFile("a.html"));
    pass.notifyGeneratedResource("b/c.css", false);
    pass.notifyGeneratedResource("quiet.js", true);
    QCOMPARE(pass.generatedFiles(), (QStringList{"a.html", "A.html", "b/c.css", "quiet.js"}));
    QCOMPARE(pass.reportedFiles(), 1);
    QCOMPARE(site.console, QStringList{"generation_resource b/c.css"});
    QCOMPARE(message.size(), 1);
    QCOMPARE(pass.outputPath("b/c.css"), site.workPath() + "b/c.css");

    SynchroModification stamp("page.html");
    stamp.setId("1");
    QVERIFY(!pass.markResourceGenerated(stamp));
    QVERIFY(pass.markResourceGenerated(stamp));
    QVERIFY(pass.generatedFiles().contains("page.html"));

    // A state of the last publication survives a new pass; only startGeneration empties lists.
    pass.startGeneration();
    QVERIFY(pass.generatedFiles().isEmpty());
    QVERIFY(pass.markResourceGenerated(stamp));
}

void tst_ProjectGeneration::namesGivenAtOnce()
{
    // Lists of names given at once, as a pass gives those of the pages it keeps, are registered
    // as giving their names one by one registers them: the same names, each once and in the
    // order first given, the same found; small lists and lists of many threads' worth alike.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QRandomGenerator random(seed);
        const int distinct = 1 + random.bounded(seed % 3 == 0 ? 30000 : 50);
        const auto name = [&] {
            const int index = random.bounded(distinct);
            return QString("%1/p%2.html").arg(index % 7).arg(index);
        };
        GeneratedNames atOnce;
        GeneratedNames oneByOne;
        for (int round = 0; round < 3; ++round) {
            std::vector<QStringList> lists(size_t(random.bounded(seed % 3 == 0 ? 20000 : 20)));
            for (QStringList &list : lists) {
                for (int i = random.bounded(5); i > 0; --i)
                    list.append(name());
            }
            std::vector<const QStringList *> given;
            for (const QStringList &list : lists) {
                given.push_back(&list);
                for (const QString &each : list)
                    oneByOne.insert(each);
            }
            atOnce.insert(given);
            // Names given alone between the lists, and names taken out.
            const QString alone = name();
            QCOMPARE(atOnce.insert(alone), oneByOne.insert(alone));
            const QString removed = name();
            atOnce.remove(removed);
            oneByOne.remove(removed);
            QCOMPARE(atOnce.names(), oneByOne.names());
            for (int probe = 0; probe < 200; ++probe) {
                const QString each = name();
                QCOMPARE(atOnce.contains(each), oneByOne.names().contains(each));
            }
        }
    }
}

void tst_ProjectGeneration::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("parent") << "../outside.html";
    QTest::newRow("parent inside") << "a/../../outside.html";
    QTest::newRow("backslash") << "a\\..\\b.html";
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b.html";
}

void tst_ProjectGeneration::refusedNames()
{
    QFETCH(QString, name);
    GenerationTestSite site;
    ProjectGeneration &pass = *site.pass;
    pass.startGeneration();
    site.console.clear();
    QVERIFY(!pass.addGeneratedFile(name));
    QVERIFY(pass.outputPath(name).isEmpty());
    QVERIFY(pass.generatedFiles().isEmpty());
    // One refusal a pass, however often the name comes back.
    QCOMPARE(site.console.size(), 1);
    QVERIFY(site.console.first().contains("refused"));

    SynchroModification stamp(name);
    stamp.setId("1");
    QVERIFY(!pass.markResourceGenerated(stamp));
    pass.reportFailure(name);
    QVERIFY(site.state.elementCount() == 0);
    QCOMPARE(pass.failedFiles(), QStringList{name});
}

void tst_ProjectGeneration::sizeAndObsoleteFiles_data()
{
    QTest::addColumn<bool>("listingsReadBefore");
    QTest::newRow("listings read by the pass") << false;
    QTest::newRow("listings read before the folder changed") << true;
}

// The files of the work folder that no writer registered are deleted, and the size counts the
// others, whoever began reading the last scan's listings: a process that only generates begins
// as it starts, listing ahead the folder settled since, which the pass's pages then change.
void tst_ProjectGeneration::sizeAndObsoleteFiles()
{
    QFETCH(bool, listingsReadBefore);
    GenerationTestSite site;
    site.addPageLinkingTo("doc.pdf");
    QVERIFY(writeBytes(site.workPath() + "old/page.html", "old"));
    QVERIFY(writeBytes(site.workPath() + "quorvel_synchronization.xml", "<synchro_status/>"));
    QVERIFY(writeBytes(site.workPath() + "_.config.php", "<?php"));
    QVERIFY(writeBytes(site.workPath() + "keep/empty/.hidden", ""));
    QVERIFY(QDir().mkpath(site.workPath() + "deep/er/folder"));
    std::optional<WorkFolderScan::KeptListings> readBefore;
    if (listingsReadBefore) {
        QVERIFY(writeBytes(site.workPath() + "index.html", "an older home page"));
        QVERIFY(settled(site.workPath()));
        readBefore.emplace(site.workPath());
        readBefore->finishReading();
        site.pass->useKeptListings(&*readBefore);
    }

    QVERIFY(site.run());
    QVERIFY(site.pass->generatedFiles().contains("vq_files/doc.pdf"));
    const qint64 doc = QFileInfo(site.sitePath() + "resources/tolvex_files/doc.pdf").size();
    qint64 pages = 0;
    for (const QString &name : site.pass->generatedFiles()) {
        if (name.endsWith(".html"))
            pages += QFileInfo(site.workPath() + name).size();
    }
    QVERIFY(pages > 0);
    QCOMPARE(site.pass->generatedSize(), screenshotSize + doc + pages + messagesSize(site));
    QVERIFY(site.console.contains("##remove #old/page.html"));
    QVERIFY(!QFileInfo::exists(site.workPath() + "old"));
    QVERIFY(!QFileInfo::exists(site.workPath() + "deep"));
    QVERIFY(QFileInfo::exists(site.workPath() + "quorvel_synchronization.xml"));
    QVERIFY(QFileInfo::exists(site.workPath() + "_.config.php"));
    QVERIFY(QFileInfo::exists(site.workPath() + "keep/empty/.hidden"));
}

void tst_ProjectGeneration::workFolderOfManyFiles()
{
    // Enough files for the sizes to be looked at on several threads, and enough folders for them
    // to be listed on several: each file is found once, with its own size, a link to a file with
    // the size of its target; a linked folder, hidden files and leftovers of interrupted writes
    // are not listed, nor walked.
    QTemporaryDir dir;
    const QString work = dir.path() + "/$preview/";
    QHash<QString, qint64> expected;
    for (int i = 0; i < 1000; ++i) {
        const QString name = QString("p%1.html").arg(i);
        QVERIFY(writeBytes(work + name, QByteArray(i % 13 + 1, 'x')));
        expected.insert(name, i % 13 + 1);
    }
    QVERIFY(writeBytes(work + "sub/deeper/inner.txt", "inner"));
    expected.insert("sub/deeper/inner.txt", 5);
    // Many folders of a few files each, as albums make them: listed on several threads.
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QString name = QString("album%1/%2/pic%3.jpg").arg(i).arg(i % 2).arg(j);
            QVERIFY(writeBytes(work + name, QByteArray(j + 1, 'y')));
            expected.insert(name, j + 1);
        }
    }
    QVERIFY(QDir().mkpath(work + "album7/empty"));
    QVERIFY(writeBytes(dir.path() + "/outside/target.bin", "target bytes"));
    QVERIFY(QFile::link(dir.path() + "/outside/target.bin", work + "linked.bin"));
    expected.insert("linked.bin", 12);
    QVERIFY(QFile::link(dir.path() + "/outside", work + "linked folder"));
    QVERIFY(writeBytes(work + ".hidden", "hidden"));
    QVERIFY(QDir().mkpath(work + "empty/emptier"));
    // The opening of a site leaves the leftovers of its generation folders to the scan: those
    // beside their target go, one without a target may be a user's file and stays.
    QVERIFY(writeBytes(work + "p1.html.AbC123", "left by a write"));
    QVERIFY(writeBytes(work + "sub/.copy-aBc123", "left by a copy"));
    QVERIFY(writeBytes(work + "gone.html.XyZ789", "no target"));

    // Given on several threads at once.
    QHash<QString, qint64> files;
    QStringList repeated;
    std::mutex filesMutex;
    const WorkFolderScan scan(work, [&](const QString &name, qint64 size) {
        const std::lock_guard lock(filesMutex);
        if (files.contains(name))
            repeated.append(name);
        files.insert(name, size);
    });
    QCOMPARE(repeated, QStringList());
    QCOMPARE(files, expected);
    QVERIFY(!QFileInfo::exists(work + "p1.html.AbC123"));
    QVERIFY(!QFileInfo::exists(work + "sub/.copy-aBc123"));
    QVERIFY(QFileInfo::exists(work + "gone.html.XyZ789"));
    QVERIFY(QFileInfo::exists(work + ".hidden"));
    // The files deleted since the scan empty their folders, and those above them; a folder
    // holding what the scan does not list stays.
    QStringList removed;
    for (int j = 0; j < 3; ++j)
        removed.append(QString("album3/1/pic%1.jpg").arg(j));
    removed.append("sub/deeper/inner.txt");
    for (const QString &name : std::as_const(removed))
        QVERIFY(QFile::remove(work + name));
    QVERIFY(writeBytes(work + "album5/1/.hidden", "hidden"));
    removed.append({"album5/1/pic0.jpg", "album5/1/pic1.jpg", "album5/1/pic2.jpg"});
    for (int j = 0; j < 3; ++j)
        QVERIFY(QFile::remove(work + QString("album5/1/pic%1.jpg").arg(j)));
    scan.removeEmptyFolders(removed);
    QVERIFY(!QFileInfo::exists(work + "empty"));
    QVERIFY(!QFileInfo::exists(work + "album7/empty"));
    QVERIFY(!QFileInfo::exists(work + "album3"));
    QVERIFY(!QFileInfo::exists(work + "sub"));
    QVERIFY(QFileInfo::exists(work + "album5/1/.hidden"));
    QVERIFY(QFileInfo::exists(work + "album7/1/pic0.jpg"));
    QVERIFY(QFileInfo::exists(work + "p0.html"));
    QVERIFY(QFileInfo::exists(dir.path() + "/outside/target.bin"));
}

void tst_ProjectGeneration::emptiedFoldersRemoved_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("nothing removed")
        << QStringList{"a.html", "x/y/b.jpg"} << QStringList{} << QStringList{"a.html", "x/y/"};
    QTest::newRow("the one file at the top")
        << QStringList{"a.html"} << QStringList{"a.html"} << QStringList{};
    QTest::newRow("the one file, deep")
        << QStringList{"x/y/z/b.jpg"} << QStringList{"x/y/z/b.jpg"} << QStringList{};
    QTest::newRow("a file left at the top")
        << QStringList{"a.html", "x/y/b.jpg", "x/c.jpg"} << QStringList{"x/y/b.jpg", "x/c.jpg"}
        << QStringList{"a.html"};
    QTest::newRow("a file left deep, the top emptied")
        << QStringList{"a.html", "x/y/b.jpg", "x/y/c.jpg", "v/d.jpg"}
        << QStringList{"a.html", "x/y/b.jpg", "v/d.jpg"} << QStringList{"x/y/c.jpg"};
    QTest::newRow("one of two folders emptied")
        << QStringList{"x/1/b.jpg", "x/2/c.jpg"} << QStringList{"x/2/c.jpg"}
        << QStringList{"x/1/b.jpg"};
}

// The folders the files removed since a scan empty go, deepest first, and the scanned folder
// itself once it holds nothing; every folder that still holds a file stays, and those above it.
void tst_ProjectGeneration::emptiedFoldersRemoved()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, left);
    QTemporaryDir dir;
    const QString work = dir.path() + "/$preview/";
    QVERIFY(QDir().mkpath(work));
    for (const QString &name : std::as_const(files))
        QVERIFY(writeBytes(work + name, "x"));
    const WorkFolderScan scan(work, [](const QString &, qint64) {});
    for (const QString &name : std::as_const(removed))
        QVERIFY(QFile::remove(work + name));
    scan.removeEmptyFolders(removed);
    QCOMPARE(QFileInfo::exists(work), !left.isEmpty());
    for (const QString &name : std::as_const(left))
        QVERIFY2(QFileInfo::exists(work + name), qPrintable(name));
    for (const QString &name : std::as_const(removed)) {
        // Each folder above a removed file stays only when a file left lies in it.
        for (qsizetype end = name.lastIndexOf('/'); end > 0; end = name.lastIndexOf('/', end - 1)) {
            const QString folder = name.left(end + 1);
            const bool holds = std::any_of(left.cbegin(), left.cend(), [&](const QString &file) {
                return file.startsWith(folder);
            });
            QCOMPARE(QFileInfo::exists(work + folder), holds);
        }
    }
}

void tst_ProjectGeneration::workFolderListingsKept_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("walk %u", seed) << seed;
}

// A scan keeps what it listed and lists again only the folders whose entries changed since:
// along a random walk of the changes a pass, a user or a crash make to a work folder, at any
// pace, each scan gives the files a full listing gives, with their sizes, whether it reads the
// listings itself or takes those read (and the folder listed) before the changes, as a pass does.
void tst_ProjectGeneration::workFolderListingsKept()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QTemporaryDir dir;
    const QString work = dir.path() + "/$preview/";
    const QString outside = dir.path() + "/outside/";
    const QString listing = work + WorkFolderScan::listingFileName;
    const QStringList folders{"", "a/", "a/b/", "a/b/c/", "d/", "d/e/", "f/"};
    // ASCII names and others, which a folder's kept listing gives decoded alike.
    const QStringList names{"p1.html", "p2.html",
                            "pic.png", "album-definition.js",
                            "x",       QStringLiteral("pi\u00e8ce.html")};
    QVERIFY(QDir().mkpath(work));
    QVERIFY(QDir().mkpath(outside));
    const auto any = [&](const QStringList &list) {
        return list.at(random.bounded(list.size()));
    };
    const auto bytes = [&] {
        return QByteArray(random.bounded(300), 'v');
    };
    for (int step = 0; step < 40; ++step) {
        // A pass reads the listings as it begins, then changes the folder, then scans it; when
        // the folder settled since its last scan, the folder itself is listed as the pass begins.
        if (random.bounded(3) == 0)
            QTRY_VERIFY_WITH_TIMEOUT(
                QDateTime::currentMSecsSinceEpoch() > newestFolderChange(work) + settledMs, 5000);
        std::optional<WorkFolderScan::KeptListings> readAhead;
        if (random.bounded(2))
            readAhead.emplace(work);
        const int changes = random.bounded(1, 4);
        for (int change = 0; change < changes; ++change) {
            const QString folder = work + any(folders);
            const QString file = folder + any(names);
            switch (random.bounded(11)) {
            case 0:
            case 1:
                // A pass writes beside the file and renames it into place.
                FileSystemUtil::writeFile(file, bytes());
                break;
            case 2:
                // A page new to its folder is written in place.
                if (QDir(folder).exists()) {
                    QFile page(file);
                    if (page.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                        page.write(bytes());
                }
                break;
            case 3:
                QFile::remove(file);
                break;
            case 4:
                QDir().mkpath(folder);
                break;
            case 5:
                if (folder != work)
                    QDir(folder).removeRecursively();
                break;
            case 6:
                QFile::rename(file, work + any(folders) + any(names));
                break;
            case 7:
                if (folder != work)
                    QDir().rename(folder, work + any(folders) + "moved" + QString::number(step));
                break;
            case 8:
                writeBytes(folder + ".hidden", bytes());
                writeBytes(file + ".AbC123", "left by a write");
                break;
            case 9:
                // A link counts as its target, which changes where no scan looks.
                FileSystemUtil::writeFile(outside + "target", bytes());
                QFile::link(outside + "target", folder + "linked");
                break;
            default:
                // A listing file cut short by a crash, or not one at all.
                if (QFileInfo::exists(listing)) {
                    QFile kept(listing);
                    QVERIFY(kept.open(QIODevice::ReadWrite));
                    if (random.bounded(2))
                        QVERIFY(kept.resize(random.bounded(kept.size() + 1)));
                    else
                        QVERIFY(kept.write("not a listing") > 0);
                }
                break;
            }
        }
        // Now and then the changes settle, and the scan keeps the folders' listings.
        if (random.bounded(2))
            QTRY_VERIFY_WITH_TIMEOUT(
                QDateTime::currentMSecsSinceEpoch() > newestFolderChange(work) + settledMs, 5000);
        for (int scan = 0; scan < 2; ++scan) {
            QHash<QString, qint64> files;
            QVERIFY(scanFiles(work, &files, readAhead ? &*readAhead : nullptr));
            QCOMPARE(files, filesBelow(work));
        }
    }
}

// A folder whose entries did not change is not read again: the sizes of its files are those it
// held at the last scan, while a folder that changed is read. The first scan keeps the records of
// the folders of every depth, found a depth after another.
void tst_ProjectGeneration::unchangedFolderNotRead()
{
    QTemporaryDir dir;
    const QString work = dir.path() + "/$preview/";
    QVERIFY(FileSystemUtil::writeFile(work + "kept/page.html", "page"));
    QVERIFY(FileSystemUtil::writeFile(work + "kept/deeper/still/page.html", "page"));
    QVERIFY(FileSystemUtil::writeFile(work + "changed/page.html", "page"));
    QTRY_VERIFY_WITH_TIMEOUT(
        QDateTime::currentMSecsSinceEpoch() > newestFolderChange(work) + settledMs, 5000);
    QHash<QString, qint64> files;
    QVERIFY(scanFiles(work, &files));
    QVERIFY(QFileInfo::exists(work + WorkFolderScan::listingFileName));
    for (const char *name : {"kept/page.html", "kept/deeper/still/page.html", "changed/page.html"})
        QVERIFY(writeBytes(work + name, "written in place"));
    QVERIFY(FileSystemUtil::writeFile(work + "changed/other.html", "other"));
    files.clear();
    QVERIFY(scanFiles(work, &files));
    const QHash<QString, qint64> expected{{"kept/page.html", 4},
                                          {"kept/deeper/still/page.html", 4},
                                          {"changed/page.html", 16},
                                          {"changed/other.html", 5}};
    QCOMPARE(files, expected);
}

void tst_ProjectGeneration::recordedFolderChangedSince_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"removed", "added", "replaced", "folder added", "folder removed"})
        QTest::newRow(change) << QString(change);
}

// A folder below the work folder that changed after the scan that kept its record, once settled,
// is not listed as a pass begins, but by the scan at its end, which finds the change: its files,
// and those of the folders below it, are those a full listing gives.
void tst_ProjectGeneration::recordedFolderChangedSince()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QString work = dir.path() + "/$preview/";
    QVERIFY(writeSettledTree(work));
    QHash<QString, qint64> files;
    QVERIFY(scanFiles(work, &files));
    QCOMPARE(files, filesBelow(work));
    if (change == "removed")
        QVERIFY(QFile::remove(work + "a/page.html"));
    else if (change == "added")
        QVERIFY(FileSystemUtil::writeFile(work + "a/other.html", "other page"));
    else if (change == "replaced")
        QVERIFY(FileSystemUtil::writeFile(work + "a/page.html", "a longer page"));
    else if (change == "folder added")
        QVERIFY(FileSystemUtil::writeFile(work + "a/c/pic.png", "another picture"));
    else
        QVERIFY(QDir(work + "a/b").removeRecursively());
    QVERIFY(settled(work));
    for (const bool ahead : {true, false}) {
        std::optional<WorkFolderScan::KeptListings> readAhead;
        if (ahead)
            readAhead.emplace(work);
        files.clear();
        QVERIFY(scanFiles(work, &files, readAhead ? &*readAhead : nullptr));
        QCOMPARE(files, filesBelow(work));
    }
}

// A listing larger than the pieces it is compared and written in (a folder of thousands of long
// names): written again once another folder changed, it is read back whole, so that the next scan
// takes the unchanged folder's sizes from it rather than reading the folder.
void tst_ProjectGeneration::largeListingWrittenAgain()
{
    QTemporaryDir dir;
    const QString work = dir.path() + "/$preview/";
    const QString longName = QString(60, 'n');
    constexpr int keptFiles = 2000;
    for (int file = 0; file < keptFiles; ++file)
        QVERIFY(FileSystemUtil::writeFile(
            work + QStringLiteral("kept/%1%2.html").arg(longName).arg(file), "page"));
    QVERIFY(FileSystemUtil::writeFile(work + "changed/page.html", "page"));
    QVERIFY(settled(work));
    QHash<QString, qint64> files;
    QVERIFY(scanFiles(work, &files));
    const QString listing = work + WorkFolderScan::listingFileName;
    QVERIFY(QFileInfo(listing).size() > 2 * 64 * 1024);
    QVERIFY(FileSystemUtil::writeFile(work + "changed/other.html", "other"));
    QVERIFY(settled(work));
    files.clear();
    QVERIFY(scanFiles(work, &files));
    QCOMPARE(files, filesBelow(work));
    // Written in place, the folder's entries unchanged: its record stands for it still.
    QVERIFY(writeBytes(work + QStringLiteral("kept/%1%2.html").arg(longName).arg(7),
                       "written in place"));
    files.clear();
    QVERIFY(scanFiles(work, &files));
    QCOMPARE(files.size(), keptFiles + 2);
    QCOMPARE(files.value(QStringLiteral("kept/%1%2.html").arg(longName).arg(7)), 4);
    QCOMPARE(files.value("changed/other.html"), 5);
}

// The scanned folder changes after every scan (a pass saves its state there): while no folder
// below it changes, the listing file is left as it stands, its record of the scanned folder
// outdated, and each scan still gives the files a full listing gives, whether it reads the
// listings itself or takes those read before; a folder below that changes is listed again, and
// its listing kept.
void tst_ProjectGeneration::listingKeptWhileOnlyTheFolderChanges()
{
    QTemporaryDir dir;
    const QString work = dir.path() + "/$preview/";
    const QString listing = work + WorkFolderScan::listingFileName;
    QVERIFY(writeSettledTree(work));
    QHash<QString, qint64> files;
    QVERIFY(scanFiles(work, &files));
    const QByteArray kept = TestFiles::readFile(listing);
    QVERIFY(!kept.isEmpty());
    for (int pass = 0; pass < 4; ++pass) {
        QVERIFY(FileSystemUtil::writeFile(work + "state.xml", QByteArray(pass + 1, 's')));
        QVERIFY(settled(work));
        std::optional<WorkFolderScan::KeptListings> readAhead;
        if (pass % 2)
            readAhead.emplace(work);
        files.clear();
        QVERIFY(scanFiles(work, &files, readAhead ? &*readAhead : nullptr));
        QCOMPARE(files, filesBelow(work));
        QCOMPARE(TestFiles::readFile(listing), kept);
    }
    QVERIFY(FileSystemUtil::writeFile(work + "a/b/other.png", "another picture"));
    QVERIFY(settled(work));
    files.clear();
    QVERIFY(scanFiles(work, &files));
    QCOMPARE(files, filesBelow(work));
    QVERIFY(TestFiles::readFile(listing) != kept);
    // Written in place, the folder's entries unchanged: the kept record stands for it.
    QVERIFY(writeBytes(work + "a/b/other.png", "written in place, longer"));
    files.clear();
    QVERIFY(scanFiles(work, &files));
    QCOMPARE(files.value("a/b/other.png"), qint64(15));
}

void tst_ProjectGeneration::workFolderNotGeneration()
{
    GenerationTestSite site;
    site.publication.workPath = site.dir.path() + "/mine/";
    QVERIFY(writeBytes(site.workPath() + "old/page.html", "old"));
    QVERIFY(site.run());
    QVERIFY(QFileInfo::exists(site.workPath() + "old/page.html"));
    QVERIFY(!site.console.join('\n').contains("##remove"));
    QVERIFY(site.console.join('\n').contains("not a generation folder"));
}

void tst_ProjectGeneration::stopBeforeBuild()
{
    GenerationTestSite site;
    QVERIFY(writeBytes(site.workPath() + "old/page.html", "old"));
    site.pass->startGeneration();
    site.pass->stopTask();
    QVERIFY(!site.pass->buildWebSite());
    QVERIFY(site.pass->isStopped());
    QVERIFY(site.console.contains("Site screenshot updated !"));
    QVERIFY(QFileInfo::exists(site.workPath() + "ascreen.jpg"));
    QVERIFY(QFileInfo::exists(site.workPath() + "old/page.html"));
    QVERIFY(!site.console.last().startsWith("Web site"));
    QVERIFY(!site.publication.currentContext);
}

void tst_ProjectGeneration::screenshotCopyFails()
{
    GenerationTestSite site;
    QVERIFY(writeBytes(site.workPath() + "ascreen.jpg/inside", "a folder in the way"));
    QVERIFY(site.run());
    QVERIFY(site.console.contains("Can't update site screenshot (error copy)"));
    QVERIFY(site.console.contains("error building ascreen.jpg"));
    QCOMPARE(site.pass->failedFiles(), QStringList{"ascreen.jpg"});
    SynchroElement element;
    QVERIFY(site.state.element("ascreen.jpg", element));
    QVERIFY(element.id().isEmpty());
    QVERIFY(element.isUsed());

    // Once the way is clear the next pass copies it.
    QVERIFY(QDir(site.workPath() + "ascreen.jpg").removeRecursively());
    site.newPass();
    QVERIFY(site.run());
    QVERIFY(site.console.contains("Site screenshot updated !"));
    QVERIFY(site.pass->failedFiles().isEmpty());
    QVERIFY(site.state.element("ascreen.jpg", element));
    QCOMPARE(element.id(), QString("shot1"));
}

void tst_ProjectGeneration::replaceTemplateVariables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("both names") << "lang=$tlvx.LANG&l=$vq_var.LANG"
                                << "lang=fr&l=fr";
    QTest::newRow("login, empty without a web space") << "u=$tlvx.FTP_LOGIN;"
                                                      << "u=;";
    QTest::newRow("case matters") << "$TLVX.lang"
                                  << "$TLVX.lang";
    QTest::newRow("nothing") << "plain"
                             << "plain";
}

void tst_ProjectGeneration::replaceTemplateVariables()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    GenerationTestSite site;
    QString byCode = text;
    site.pass->replaceTemplateVariables(QString("fr"), byCode);
    QCOMPARE(byCode, result);

    GlobalHTMLGenerationContext global(&site.project, site.pass.get());
    PageHTMLGenerationContext page(&global, "0.wpml");
    page.setLanguages(QString(), "fr");
    QString byPage = text;
    site.pass->replaceTemplateVariables(&page, byPage);
    QCOMPARE(byPage, result);
}

void tst_ProjectGeneration::connectionTag()
{
    QCOMPARE(ProjectGeneration::connectionTagOf("123456789"), QString("906e"));
    QCOMPARE(ProjectGeneration::connectionTagOf(QString()), QString("0"));
    GenerationTestSite site;
    QCOMPARE(site.pass->connectionTag(), QString("0"));
}

void tst_ProjectGeneration::siteFileContainers()
{
    GenerationTestSite site;
    auto *dotted = new TestSiteFile(".x", "dotted");
    auto *invalid = new TestSiteFile("invalid.txt");
    invalid->setValid(false);
    auto *shop = new TestSiteFile("vq-ps-style-customization.js");
    auto *robots = new TestSiteFile("robots.txt", "User-agent: *\n");
    site.project.registerSiteFile(robots);
    site.project.registerSiteFile(dotted);
    site.project.registerSiteFile(invalid);
    site.project.registerSiteFile(shop);

    QVERIFY(site.run());
    QCOMPARE(TestFiles::readFile(site.workPath() + "_.x"), QByteArray("dotted"));
    QCOMPARE(TestFiles::readFile(site.workPath() + "robots.txt"), QByteArray("User-agent: *\n"));
    // Key order: ".x" before "robots.txt".
    const int first = site.console.indexOf("_.x updated !");
    QVERIFY(first >= 0);
    QCOMPARE(site.console.indexOf("robots.txt updated !"), first + 1);
    QVERIFY(site.pass->generatedFiles().contains("_.x"));
    QVERIFY(!site.pass->generatedFiles().contains("invalid.txt"));
    QCOMPARE(invalid->builds, 0);
    QCOMPARE(shop->builds, 0);
    QVERIFY(!QFileInfo::exists(site.workPath() + "invalid.txt"));

    // Unchanged: nothing is built again, and the files stay.
    site.newPass();
    QVERIFY(site.run());
    QCOMPARE(dotted->builds, 1);
    QVERIFY(QFileInfo::exists(site.workPath() + "_.x"));

    // A changed container whose file cannot be written is reported and built again next time.
    robots->setModified();
    QVERIFY(QFile::remove(site.workPath() + "robots.txt"));
    QVERIFY(writeBytes(site.workPath() + "robots.txt/inside", "in the way"));
    site.newPass();
    QVERIFY(site.run());
    QCOMPARE(site.pass->failedFiles(), QStringList{"robots.txt"});
    QVERIFY(site.console.contains("error building robots.txt"));
    SynchroElement element;
    QVERIFY(site.state.element("robots.txt", element));
    QVERIFY(element.id().isEmpty());
}

void tst_ProjectGeneration::definitionFile()
{
    GenerationTestSite site;
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    site.project.setMultilanguageSettings(languages);
    site.pass->startGeneration();

    GlobalHTMLGenerationContext global(&site.project, site.pass.get());
    TestDefinitionFile definition;
    PageHTMLGenerationContext english(&global, "0.wpml");
    english.setLanguages("en", "en");
    PageHTMLGenerationContext french(&global, "0.wpml");
    french.setLanguages("fr", "fr");
    QCOMPARE(definition.publishedFileName(&english), QString("photo-album-definition_en.js"));
    QCOMPARE(definition.publishedFileName(&french), QString("photo-album-definition.js"));
    definition.setFolder("scripts/");
    definition.updateReference();
    QCOMPARE(definition.publishedFileName(&english),
             QString("scripts/photo-album-definition_en.js"));

    const QString stored = definition.toXmlString(QStringLiteral("definition"), false);
    QVERIFY(definition.publish(&english, nullptr));
    QCOMPARE(TestFiles::readFile(site.workPath() + "scripts/photo-album-definition_en.js"),
             QByteArray("var language = 'en';\n"));
    QVERIFY(site.console.contains("generation_resource scripts/photo-album-definition_en.js"));
    site.console.clear();
    QVERIFY(definition.publish(&english, nullptr));
    QVERIFY(site.console.isEmpty());
    QVERIFY(site.pass->generatedFiles().contains("scripts/photo-album-definition_en.js"));
    // The components of a master or a footer are published by several page threads at once, and
    // saved with their page afterwards: publishing leaves the definition as it was.
    QCOMPARE(definition.toXmlString(QStringLiteral("definition"), false), stored);

    // A file that cannot be written is reported, not taken as current.
    QVERIFY(writeBytes(site.workPath() + "scripts/photo-album-definition.js/x", "in the way"));
    QVERIFY(!definition.publish(&french, nullptr));
    QCOMPARE(site.pass->failedFiles(), QStringList{"scripts/photo-album-definition.js"});
}

void tst_ProjectGeneration::contextsAnswerThePass()
{
    GenerationTestSite site;
    site.publication.preview = true;
    site.pass->startGeneration();
    GlobalHTMLGenerationContext global(&site.project, site.pass.get());
    QVERIFY(global.isPreview());
    PageHTMLGenerationContext page(&global, "0.wpml");
    QVERIFY(page.isPreview());
    QCOMPARE(page.project(), &site.project);
    QCOMPARE(page.generator(), site.pass.get());

    // The writers of the model hand their images to the pass.
    TestFileLinkData component;
    component.background().bgImage()->setRef("photo.jpg");
    component.background().bgImage()->setSyncPublication("images/bg.jpg");
    component.writeIntoPage(&page, 0);
    PageBkProperties background;
    background.setImage("anim.gif");
    background.image()->setSyncPublication("images/page.gif");
    page.setOutputEnabled(false);
    QVERIFY(background.toCss(&page).isNull());
    QCOMPARE(site.pass->generatedFiles(), (QStringList{"images/bg.jpg", "images/page.gif"}));
    QCOMPARE(page.imageIndex(), 2);
    QCOMPARE(site.pass->imageJobs().size(), 2);
}

void tst_ProjectGeneration::shopAttachments()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    const QString settingsPath = MarketOptions::settingsFilePath(&site.project);
    {
        MarketOptions stored;
        HyperLink &attached = stored.custom_script_0.script_attached_files[0];
        attached.setType(HyperLink::InternalFileLink);
        attached.setUrl("pay.php");
        QVERIFY(stored.writeFile(settingsPath));
    }
    QVERIFY(writeBytes(site.project.projectContext().filesPath() + "pay.php", "<?php ?>"));
    MarketOptions::reload(&site.project);
    const QByteArray before = TestFiles::readFile(settingsPath);
    QFile settings(settingsPath);
    QVERIFY(settings.open(QIODevice::ReadWrite));
    const QDateTime past = QDateTime::currentDateTime().addDays(-2);
    QVERIFY(settings.setFileTime(past, QFileDevice::FileModificationTime));
    settings.close();

    QVERIFY(site.run());
    QVERIFY(site.pass->generatedFiles().contains(ApplicationSettings::siteFilesFolderName()
                                                 + "/pay.php"));
    // The pass reads the options and writes nothing back.
    QCOMPARE(QFileInfo(settingsPath).lastModified(), past);
    QCOMPARE(TestFiles::readFile(settingsPath), before);
}

void tst_ProjectGeneration::pageFilesLinkedOutside()
{
    // A site from elsewhere may hold page files that are links to files outside it, or a pages
    // folder that is one: a pass reads none of them, though it looks at every page file once.
    GenerationTestSite site;
    QVERIFY(site.opened);
    const QString pages = site.sitePath() + QStringLiteral("web_pages/");
    const QString outside = site.dir.path() + QStringLiteral("/outside.wpml");
    QVERIFY(QFile::copy(pages + QStringLiteral("0.wpml"), outside));
    QVERIFY(QFile::link(outside, pages + QStringLiteral("linked.wpml")));
    QVERIFY(site.run());
    QVERIFY(QFileInfo::exists(site.workPath() + QStringLiteral("index.html")));
    QVERIFY(!site.pass->writtenPages().contains(QStringLiteral("linked.wpml")));
    QVERIFY(!site.project.cachedPage(QStringLiteral("linked.wpml")));
    // Such a link is no page of the site: nothing is said of it.
    QVERIFY(site.console.filter(QStringLiteral("linked.wpml")).isEmpty());

    // The same pages, through a pages folder that leads out of its site.
    const QString other = site.dir.path() + QStringLiteral("/other/");
    QVERIFY(FileSystemUtil::copyFolder(site.sitePath(), other));
    QVERIFY(QDir(other + QStringLiteral("web_pages")).removeRecursively());
    QVERIFY(QFile::link(pages, other + QStringLiteral("web_pages")));
    WebProject linked;
    QVERIFY(linked.open(other));
    WebSiteSynchronizationStatus state;
    PublisherInformations publication;
    publication.project = &linked;
    publication.workPath = site.dir.path() + QStringLiteral("/$other/");
    ProjectGeneration pass(nullptr, &publication, &state);
    pass.startGeneration();
    pass.buildWebSite();
    QVERIFY(pass.writtenPages().isEmpty());
    QVERIFY(linked.cachedPageNames().isEmpty());
}

void tst_ProjectGeneration::pageFilesDigestOfManyPages_data()
{
    QTest::addColumn<int>("pageCount");
    // None, one, and around the runs of pages that are gathered apart.
    for (int count : {0, 1, 2047, 2048, 2049, 6150})
        QTest::addRow("%d pages", count) << count;
}

// The digest is part of the sitemap's id kept in every state: whatever the number of pages, it
// is the SHA-1 of each page's name (UTF-16, then a newline byte) followed by the HTML files its
// record claims (each then a tab byte), in the order given. A digest that changed would have the
// sitemap written again by the first pass of a new version; one that changed with the order of
// runs of pages would miss a page moved in the sitemap.
void tst_ProjectGeneration::pageFilesDigestOfManyPages()
{
    QFETCH(int, pageCount);
    WebSiteSynchronizationStatus state;
    PublisherInformations publication;
    ProjectGeneration pass(nullptr, &publication, &state);
    QRandomGenerator random(pageCount);
    QStringList pages;
    QByteArray text;
    const auto add = [&](const QString &piece, char end) {
        text.append(reinterpret_cast<const char *>(piece.utf16()),
                    piece.size() * qsizetype(sizeof(char16_t)));
        text.append(end);
    };
    for (int i = 0; i < pageCount; ++i) {
        // Not in the order of the records: the sitemap lists pages in the site's order.
        const QString page
            = QStringLiteral("p%1-%2-\u00e9t\u00e9.wpml").arg(random.bounded(1000000)).arg(i);
        pages.append(page);
        add(page, '\n');
        // A page without a record claims nothing; others one file, or two.
        const int claims = i % 7 == 3 ? 0 : 1 + i % 2;
        if (claims == 0)
            continue;
        PageSourceRecord record;
        record.page = page;
        for (int claim = 0; claim < claims; ++claim)
            record.requests.claims.append(QStringLiteral("%1-%2.html").arg(page).arg(claim));
        for (const QString &claim : std::as_const(record.requests.claims))
            add(claim, '\t');
        state.setPageRecord(std::move(record));
    }
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(16));
    QCOMPARE(pass.pageFilesDigest(pages), expected);
}

VELLORIA_TEST_GUILESS_MAIN(tst_ProjectGeneration)
#include "tst_ProjectGeneration.moc"
