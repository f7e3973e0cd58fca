/*
 * Runs the PSImporter thread against a loopback site that takes uploads by FTP and serves the same
 * folder over HTTP, with stores that can be discovered and imported. A discover run uploads the
 * scripts and reports the shops; an import run calls those scripts to move one shop. Both depend
 * on a token file on the server, which has to survive between the two runs and be gone after the
 * import or a failure. The tests judge a run by its signals, the recorded FTP commands, the files
 * left on the site and the debug log. The database server is shared by the tests, while init() and
 * cleanup() give each of them a site of its own.
 */
#include "FtpPeer.h"
#include "ImportableStore.h"
#include "InstallerJobSite.h"
#include "PhpTool.h"
#include "ShopDatabase.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "core/util/DebugWidget.h"
#include "shop/prestashop/PSImporter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// The mode is a set of flags. ModeImporter without one of the other two is what
// unknownModeUploadsNothing() sends.
const int discoverMode = PSBaseBlockingThread::ModeDiscover | PSBaseBlockingThread::ModeImporter;
const int importMode = PSBaseBlockingThread::ModeImport | PSBaseBlockingThread::ModeImporter;

// Pending events are handled first, so that lines which reach the widget through the event loop
// are in the saved log. The result is empty when saving fails, so a test that looks for the
// absence of a text has to check for an empty log first.
QString debugLog()
{
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("debug_log.html"));
    return DebugWidget::instance()->saveLogTo(file) ? QString::fromUtf8(TestFiles::readFile(file))
                                                    : QString();
}

// The first argument of each recorded emission, in the order of emission; the error and message
// signals carry their text there.
QStringList texts(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.first().toString());
    return result;
}

} // namespace

class tst_ShopImporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void discoverThenImport();
    void discoveringNothingRemovesTheToken();
    void unknownModeUploadsNothing();
    void discoverFailureIsOneLine_data();
    void discoverFailureIsOneLine();
    void importFailureKeepsTheNetworkText();
    void failedMoveRecordsNothing();
    void secondStartWhileRunningIsRefused();
    void abortStopsTheRun();
    void futureFolderNames_data();
    void futureFolderNames();

private:
    // A store installed without the program in the folder of the web root.
    void addStore(const QString &folder, const QString &prefix, const QString &version,
                  bool withInterface = false);
    MapStringString parameters(int mode) const;
    // Runs the importer to its end; false when it does not end in 60 s.
    static bool run(PSImporter &importer, const MapStringString &parameters, bool *success);
    // Needs a site, so it can be called between init() and cleanup() only.
    QString tokenFile() const
    {
        return m_site->root() + QStringLiteral("/autotestsImport/vq-token.php");
    }

    // Started once for the class, as the stores of each new site use the same server through its
    // port.
    ShopDatabase m_database;
    // A pointer, so that the site can be replaced between tests.
    QScopedPointer<InstallerJobSite> m_site;
};

void tst_ShopImporter::initTestCase()
{
    // curl takes its proxy from such variables; with one set, requests for the loopback site could
    // go to the proxy instead.
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    // These limits are static and hold for the importers of all the tests, so that a transfer that
    // gets stuck ends well within the 60 s that run() waits.
    VFSCurl::setTimeLimits(5, 5, 3);
    PSBaseBlockingThread::setTimeLimits(20000, 10000);
    // Asked for here in the main thread, where Qt demands that widgets are made, before an
    // importer thread runs.
    DebugWidget::instance();
    if (!ShopDatabase::isAvailable())
        QSKIP("MariaDB is not installed");
    QVERIFY2(m_database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-import/schema.sql")),
             qPrintable(m_database.log()));
}

void tst_ShopImporter::init()
{
    // A new root folder for each test and each data row, so uploads, tokens and moved shops of one
    // test can't be seen by the next.
    m_site.reset(new InstallerJobSite);
    QVERIFY(m_site->start());
    // These two are the shops that a discover run has to find: their versions are both listed in
    // parameters().
    addStore(QStringLiteral("b_2"), QStringLiteral("b_"), QStringLiteral("1.5.6.2"));
    addStore(QStringLiteral("a_1"), QStringLiteral("a_"), QStringLiteral("1.5.4.1"));
    // Skipped: the program's interface, several shops, a version not carried, a taken name.
    addStore(QStringLiteral("c_3"), QStringLiteral("c_"), QStringLiteral("1.5.4.1"), true);
    addStore(QStringLiteral("m_4"), QStringLiteral("m_"), QStringLiteral("1.5.4.1"));
    addStore(QStringLiteral("d_5"), QStringLiteral("d_"), QStringLiteral("1.4.0.0"));
    addStore(QStringLiteral("e_6"), QStringLiteral("e_"), QStringLiteral("1.5.4.1"));
    QVERIFY(QDir().mkpath(m_site->root() + QStringLiteral("/e_1_5_4_1")));
    // Without this, a text logged by an earlier data row could satisfy the log check of the next
    // one.
    DebugWidget::clearView();
}

void tst_ShopImporter::cleanup()
{
    // Runs after a failed test as well, so its site does not stay up. Changes made in the database
    // are not undone here.
    m_site.reset();
}

void tst_ShopImporter::addStore(const QString &folder, const QString &prefix,
                                const QString &version, bool withInterface)
{
    // A failed check marks the test as failed but returns from this helper alone, not from its
    // caller.
    QVERIFY(ImportableStore::write(m_site->root(), folder, prefix, version, m_database.port(),
                                   withInterface));
}

// The settings common to the runs. Tests insert their own values afterwards, which replaces a
// value with the same key. An import that follows a discover run must also copy the token from the
// discover map.
MapStringString tst_ShopImporter::parameters(int mode) const
{
    MapStringString map = m_site->parameters(0);
    map.insert(QStringLiteral("_Mode"), QString::number(mode));
    map.insert(QStringLiteral("_AutotestsDirectoryName"), QStringLiteral("autotestsImport"));
    // The versions that count as importable; a store with another version is passed over.
    map.insert(QStringLiteral("presta_versions"), QStringLiteral("1.5.6.2,1.5.4.1"));
    return map;
}

// Writes *success only after finished() has arrived, and returns true only after that, so a caller
// that checks the result first never reads its own preset value. A refused start also gives false.
bool tst_ShopImporter::run(PSImporter &importer, const MapStringString &parameters, bool *success)
{
    // Connected before the start, because a short run could finish before a later connection.
    QSignalSpy finished(&importer, &PSBaseBlockingThread::finished);
    if (!importer.execute(parameters)
        || !QTest::qWaitFor([&finished] { return !finished.isEmpty(); }, 60000))
        return false;
    *success = finished.first().first().toBool();
    // finished() comes just before the thread ends.
    return importer.wait(10000);
}

// The two runs of a normal import on one importer object, followed by a replayed request. The
// order matters: the import uses the scripts and the token that the discover run left on the
// server.
void tst_ShopImporter::discoverThenImport()
{
    // An earlier upload is removed first.
    QVERIFY(
        TestFiles::writeFile(m_site->root() + QStringLiteral("/autotestsImport/stale.txt"), "old"));
    PSImporter importer;
    QSignalSpy discovered(&importer, &PSImporter::shopsDiscovered);
    QSignalSpy imported(&importer, &PSImporter::shopImported);
    QSignalSpy errors(&importer, &PSBaseBlockingThread::error);
    const MapStringString discover = parameters(discoverMode);
    bool success = false;
    QVERIFY(run(importer, discover, &success));
    QVERIFY2(success, qPrintable(texts(errors).join(QLatin1Char('\n'))));

    // One signal carries all shops, as a map from the folder name to the version and path. The
    // stores that init() marks as skipped must be missing from it.
    QCOMPARE(discovered.size(), 1);
    const QVariantMap shops = discovered.first().first().toMap();
    QCOMPARE(shops.keys(), (QStringList{"a_1", "b_2"}));
    QCOMPARE(shops.value("a_1").toMap(),
             (QVariantMap{{"_PS_VERSION_", "1.5.4.1"}, {"_FILE_PATH_", "a_1"}}));
    QCOMPARE(shops.value("b_2").toMap(),
             (QVariantMap{{"_PS_VERSION_", "1.5.6.2"}, {"_FILE_PATH_", "b_2"}}));

    // The folder is emptied, the scripts go up, the token last; archives and lists stay home.
    const QStringList commands = m_site->ftp().commands();
    const QStringList stored = m_site->ftp().commands(QStringLiteral("STOR"));
    const int removal = commands.indexOf(QRegularExpression(QStringLiteral("^DELE .*stale.txt$")));
    // indexOf() gives -1 when nothing matches, and -1 would pass the comparison below.
    QVERIFY(removal >= 0);
    QVERIFY(removal < commands.indexOf(stored.first()));
    QVERIFY(!QFileInfo::exists(m_site->root() + QStringLiteral("/autotestsImport/stale.txt")));
    // The expected uploads come from the importer's own queue, so a script added there needs no
    // change here. Tasks that don't store a file, such as removals, are left out, and the order of
    // the rest must match the commands.
    QStringList expected;
    const RemoteTaskQueue queue = importer.importerQueue();
    for (const RemoteTask &task : queue.tasks()) {
        if (task.type() & (RemoteTask::PutFile | RemoteTask::PutData))
            expected.append(QStringLiteral("STOR ")
                            + QFileInfo(queue.remotePath(task, QString())).fileName());
    }
    QCOMPARE(stored, expected);
    // With the token last, it appears on the server only after the scripts it unlocks are
    // complete.
    QCOMPARE(stored.last(), QStringLiteral("STOR vq-token.php"));
    // Below the importer's own folder.
    // From the server's root, where the account starts, the folder is named either way.
    const int enter
        = commands.lastIndexOf(QRegularExpression(QStringLiteral("^CWD /?autotestsImport$")));
    // The STOR commands hold bare file names, so the folder is shown by the CWD before them. As
    // this is the last such CWD, the upload has not entered the folder again after its first file.
    QVERIFY(enter > removal && enter < commands.indexOf(stored.first()));
    QVERIFY(stored.filter(QStringLiteral("vq-discoverer.php")).size() == 1);
    for (const QString &line : stored) {
        QVERIFY2(!line.endsWith(QLatin1String(".xml")) && !line.endsWith(QLatin1String(".sh")),
                 qPrintable(line));
        // zip-test.zip is the one archive that belongs to the uploaded scripts.
        QVERIFY2(!line.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)
                     || line == QLatin1String("STOR zip-test.zip"),
                 qPrintable(line));
    }
    // Shops were found: the import run needs the token.
    QVERIFY(QFileInfo::exists(tokenFile()));

    // The import keeps the discover run's token.
    MapStringString import = parameters(importMode);
    import.insert(QStringLiteral("token"), discover.value(QStringLiteral("token")));
    import.insert(QStringLiteral("shop_name"), QStringLiteral("b_2"));
    // The same object is started again, which works because run() has waited for the thread to
    // end.
    QVERIFY(run(importer, import, &success));
    QVERIFY2(success, qPrintable(texts(errors).join(QLatin1Char('\n'))));
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.first().first().toMap().value("_FILE_PATH_").toString(),
             QStringLiteral("b_1_5_6_2"));
    QVERIFY(QFileInfo::exists(m_site->root() + QStringLiteral("/b_1_5_6_2/index.php")));
    QVERIFY(!QFileInfo::exists(m_site->root() + QStringLiteral("/b_2")));
    // The address of the shop follows its folder, while the row with another address keeps its
    // value.
    QCOMPARE(m_database.query(QStringLiteral("SELECT physical_uri FROM b_shop_url ORDER BY 1")),
             QByteArray("/b_1_5_6_2/\n/elsewhere/\n"));
    QVERIFY(!QFileInfo::exists(tokenFile()));

    // The request can't be replayed once the run is over.
    QNetworkAccessManager network;
    // Repeats the request of the importer by hand, with the same token but the shop that is still
    // in place. The token file is gone, so the scripts have to answer 403.
    QNetworkRequest request(QUrl(m_site->rootUrl() + QStringLiteral("autotestsImport/index.php")));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    QUrlQuery body;
    body.addQueryItem(QStringLiteral("service"), QStringLiteral("import_shop"));
    body.addQueryItem(QStringLiteral("shop_name"), QStringLiteral("a_1"));
    body.addQueryItem(QStringLiteral("token"), import.value(QStringLiteral("token")));
    QNetworkReply *reply = network.post(request, body.toString(QUrl::FullyEncoded).toUtf8());
    // Connecting after post() is early enough, as the reply can't finish before the event loop
    // runs again.
    QSignalSpy replied(reply, &QNetworkReply::finished);
    QVERIFY(replied.wait(10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 403);
    delete reply;
    // The status alone would not show that nothing was done: a_1 must still be in its old folder.
    QVERIFY(QFileInfo::exists(m_site->root() + QStringLiteral("/a_1/index.php")));

    // The database settings never leave the server.
    const QString log = debugLog();
    // An empty log would pass the two checks below without proving anything.
    QVERIFY(!log.isEmpty());
    QVERIFY(!log.contains(QLatin1String("_DB_PASSWD_")));
    QVERIFY(!log.contains(ImportableStore::databasePassword()));
}

// Finding no shop is a success with an empty map, not an error. The scripts stay on the server,
// but no import can follow, so the token is removed.
void tst_ShopImporter::discoveringNothingRemovesTheToken()
{
    PSImporter importer;
    QSignalSpy discovered(&importer, &PSImporter::shopsDiscovered);
    QSignalSpy messages(&importer, &PSBaseBlockingThread::message);
    MapStringString map = parameters(discoverMode);
    // None of the stores has this version, so the run goes through and finds nothing.
    map.insert(QStringLiteral("presta_versions"), QStringLiteral("9.9.9.9"));
    bool success = false;
    QVERIFY(run(importer, map, &success));
    QVERIFY(success);
    QCOMPARE(discovered.size(), 1);
    QVERIFY(discovered.first().first().toMap().isEmpty());
    QCOMPARE(texts(messages).last(),
             QStringLiteral("No importable version of prestashop has been discovered."));
    QVERIFY(QFileInfo::exists(m_site->root() + QStringLiteral("/autotestsImport/index.php")));
    QVERIFY(!QFileInfo::exists(tokenFile()));
}

// The mode is rejected before the upload: the run ends with one error and the server has seen no
// STOR.
void tst_ShopImporter::unknownModeUploadsNothing()
{
    PSImporter importer;
    QSignalSpy errors(&importer, &PSBaseBlockingThread::error);
    // Preset to the value the test does not expect, as in the other failure tests.
    bool success = true;
    QVERIFY(run(importer, parameters(PSBaseBlockingThread::ModeImporter), &success));
    QVERIFY(!success);
    QCOMPARE(texts(errors), QStringList{QStringLiteral("Unknown mode to handle")});
    QVERIFY(m_site->ftp().commands(QStringLiteral("STOR")).isEmpty());
}

void tst_ShopImporter::discoverFailureIsOneLine_data()
{
    QTest::addColumn<bool>("notFound");
    // The scripts are not at that address: 404.
    QTest::newRow("missing folder") << true;
    QTest::newRow("nobody listens") << false;
}

// The upload by FTP succeeds in both rows, and only the request to the scripts fails. That failure
// must come as one error signal with one line of text.
void tst_ShopImporter::discoverFailureIsOneLine()
{
    QFETCH(bool, notFound);
    PSImporter importer;
    QSignalSpy errors(&importer, &PSBaseBlockingThread::error);
    MapStringString map = parameters(discoverMode);
    // Only the web address changes; the FTP settings still lead to the real site, so the scripts
    // do arrive there.
    map.insert(QStringLiteral("_WebSpaceRootUrl"),
               notFound ? m_site->rootUrl() + QStringLiteral("elsewhere/")
                        : QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackPeer::unusedPort()));
    bool success = true;
    QVERIFY(run(importer, map, &success));
    QVERIFY(!success);
    QCOMPARE(errors.size(), 1);
    const QString text = errors.first().first().toString();
    QVERIFY2(text.startsWith(QLatin1String("An error occured while discovering your shops: ")),
             qPrintable(text));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    // Compared with the flag, so the sentence must be there for the 404 and must be missing when
    // the connection is refused.
    QCOMPARE(text.contains(QLatin1String("The domain or the url you provided has not been found. "
                                         "Please check your internet address.")),
             notFound);
    QVERIFY(debugLog().contains(QLatin1String("An error occured while discovering your shops:")));
    // The scripts went up, but nobody may use them.
    QVERIFY(QFileInfo::exists(m_site->root() + QStringLiteral("/autotestsImport/index.php")));
    QVERIFY(!QFileInfo::exists(tokenFile()));
}

// An import run does not upload the scripts itself, so its request gets a 404. Unlike in the
// discover run, the error keeps the network's own text and is not replaced by the friendlier
// sentence.
void tst_ShopImporter::importFailureKeepsTheNetworkText()
{
    // No discover run: the scripts are not on the server.
    PSImporter importer;
    QSignalSpy errors(&importer, &PSBaseBlockingThread::error);
    QSignalSpy imported(&importer, &PSImporter::shopImported);
    MapStringString map = parameters(importMode);
    map.insert(QStringLiteral("shop_name"), QStringLiteral("b_2"));
    bool success = true;
    QVERIFY(run(importer, map, &success));
    QVERIFY(!success);
    QVERIFY(imported.isEmpty());
    QCOMPARE(errors.size(), 1);
    const QString text = errors.first().first().toString();
    QVERIFY2(text.startsWith(QLatin1String("An error occured while importing your shop: ")),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Not Found")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("has not been found")));
    // The shop was not touched by the failed run.
    QVERIFY(QFileInfo::exists(m_site->root() + QStringLiteral("/b_2/index.php")));
}

// Here the request gets through, but the answer says that the move failed. The importer must
// report that as an error and must not emit shopImported().
void tst_ShopImporter::failedMoveRecordsNothing()
{
    const QString scripts = m_site->root() + QStringLiteral("/autotestsImport");
    // QFile::copy() does not create folders, so the target folder has to exist first.
    QVERIFY(QDir().mkpath(scripts));
    QVERIFY(QFile::copy(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-import/failing-move.php"),
                        scripts + QStringLiteral("/index.php")));
    // Stands in for the token of a discover run, so that its removal at the end can be seen.
    QVERIFY(TestFiles::writeFile(tokenFile(), "<?php\n"));
    PSImporter importer;
    QSignalSpy errors(&importer, &PSBaseBlockingThread::error);
    QSignalSpy imported(&importer, &PSImporter::shopImported);
    MapStringString map = parameters(importMode);
    map.insert(QStringLiteral("shop_name"), QStringLiteral("missing"));
    bool success = true;
    QVERIFY(run(importer, map, &success));
    QVERIFY(!success);
    QVERIFY(imported.isEmpty());
    // The last error is compared, so others may come before it.
    QCOMPARE(texts(errors).last(), QStringLiteral("The shop folder could not be moved."));
    // The token goes whatever the outcome.
    QVERIFY(!QFileInfo::exists(tokenFile()));
}

// A refused start must leave the running job alone: its settings stay those of the first call, and
// finished() comes once, for the first run.
void tst_ShopImporter::secondStartWhileRunningIsRefused()
{
    PSImporter importer;
    QSignalSpy finished(&importer, &PSBaseBlockingThread::finished);
    const MapStringString first = parameters(discoverMode);
    QVERIFY(importer.execute(first));
    MapStringString second = parameters(importMode);
    second.insert(QStringLiteral("shop_name"), QStringLiteral("a_1"));
    // Asked straight after the first start, without going back to the event loop.
    QVERIFY(!importer.execute(second));
    QCOMPARE(importer.settings(), first);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
    QCOMPARE(finished.size(), 1);
}

// Covers both ways to end a run early: abort() and the destruction of the importer.
void tst_ShopImporter::abortStopsTheRun()
{
    PSImporter importer;
    QSignalSpy started(&importer, &PSBaseBlockingThread::started);
    QSignalSpy errors(&importer, &PSBaseBlockingThread::error);
    QSignalSpy discovered(&importer, &PSImporter::shopsDiscovered);
    QSignalSpy finished(&importer, &PSBaseBlockingThread::finished);
    // Aborted from the job's own thread as it starts: on loopback the whole run may end before
    // the test could ask.
    connect(
        &importer, &PSBaseBlockingThread::started, &importer, [&importer] { importer.abort(); },
        Qt::DirectConnection);
    QVERIFY(importer.execute(parameters(discoverMode)));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    // The run did start, so the failure below comes from the abort and not from a refused start.
    QCOMPARE(started.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    // Said by the upload, or within the discover failure when the abort came later.
    QVERIFY(!texts(errors).filter(QStringLiteral("Aborted by user.")).isEmpty());
    // An aborted run reports no shops, not even an empty map.
    QVERIFY(discovered.isEmpty());

    // Destroyed while running: the owner waits for the end, not for the whole run.
    QElapsedTimer timer;
    // The time covers the start and the destructor at the end of the inner block, which has to
    // stop the thread before the object goes.
    timer.start();
    {
        PSImporter running;
        QVERIFY(running.execute(parameters(discoverMode)));
    }
    QVERIFY(timer.elapsed() < 15000);
}

// Table prefix and version of a store, and the folder name it gets when it is imported.
void tst_ShopImporter::futureFolderNames_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain prefix") << "ps_"
                                  << "1.5.6.2"
                                  << "ps_1_5_6_2";
    // A version that the prefix already holds is not added again, and the underscore at the end
    // goes.
    QTest::newRow("prefix with the version") << "vq_ps_1_5_2_0_"
                                             << "1.5.2.0"
                                             << "vq_ps_1_5_2_0";
    // The version is recognised in its dotted form too, and its dots are replaced in the result.
    QTest::newRow("dotted version in the prefix") << "shop1.5.4.1"
                                                  << "1.5.4.1"
                                                  << "shop1_5_4_1";
    // Joined, the parts are __a__1_5_6_2; runs of underscores shrink to one and the leading one is
    // dropped, which leaves a_1_5_6_2.
    QTest::newRow("underscores collapsed and trimmed") << "__a__"
                                                       << "1.5.6.2"
                                                       << "a_1_5_6_2";
    // The prefix holds 1_5 but not the whole 1_5_6_2, so the version is appended in full.
    QTest::newRow("part of a version is no version") << "a_1_5_"
                                                     << "1.5.6.2"
                                                     << "a_1_5_1_5_6_2";
}

// Calls the PHP function directly, without the site or the importer. The arguments after the code
// arrive as $argv[1] for the script, $argv[2] for the prefix and $argv[3] for the version, so they
// need no quoting inside the PHP code.
void tst_ShopImporter::futureFolderNames()
{
    QFETCH(QString, prefix);
    QFETCH(QString, version);
    QFETCH(QString, name);
    const PhpTool::Result result = PhpTool::run(
        {QStringLiteral("-r"),
         QStringLiteral("require $argv[1]; echo vq_future_folder_name($argv[2], $argv[3]);"),
         QStringLiteral(VELLORIA_SOURCE_DIR "/src/shop/prestashop/installer/vq-discoverer.php"),
         prefix, version},
        QDir::tempPath());
    QCOMPARE(result.exitCode, 0);
    // The whole output is compared, so the required script must not print anything when it is
    // loaded this way.
    QCOMPARE(QString::fromUtf8(result.output), name);
}

VELLORIA_TEST_MAIN(tst_ShopImporter)
#include "tst_ShopImporter.moc"
