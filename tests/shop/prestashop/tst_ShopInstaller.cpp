/*
 * Drives PSInstaller from end to end against a local web space: it uploads its scripts and files
 * there, calls the services one after the other, shows the web installer and reports the shop that
 * was added or removed. The services are answered either by canned JSON replies, which let a test
 * choose the outcome of each step, or by the uploaded PHP scripts themselves, which really move
 * folders and, in the installations, work on a MariaDB database. A fresh site, a data folder and
 * an empty archive manifest are set up before each test, so a test first prepares its archive,
 * replies and parameters, then runs the job. Afterwards it checks the signals, the order of the
 * services and what is left on disk and in the database.
 */
#include "FtpPeer.h"
#include "InstallerJobSite.h"
#include "SelfSignedCertificate.h"
#include "SettingsSandbox.h"
#include "ShopDatabase.h"
#include "TestFiles.h"

#include "core/util/DebugWidget.h"
#include "project/ApplicationSettings.h"
#include "shop/prestashop/PSInstaller.h"
#include "shop/prestashop/PrestashopResources.h"
#include "shop/prestashop/ShopArchiveManifest.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The file names, manifest key and folder names expected below repeat this version literally, for
// instance prestashop_1.5.2.0.zip and vq_ps_1_5_2_0_, so changing it means changing them too.
const QString shopVersion = QStringLiteral("1.5.2.0");

// A zip of the folder's content made by Python's zipfile, entries relative to the folder.
bool packZip(const QString &folder, const QString &archive)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import shutil,sys; shutil.make_archive(sys.argv[1][:-4], 'zip', "
                                 "sys.argv[2])"),
                  archive, folder});
    // waitForFinished() also returns false when python3 can't be started, so a machine without
    // Python gives false here rather than a missing file later.
    return python.waitForFinished(30000) && python.exitCode() == 0 && QFileInfo::exists(archive);
}

// Lower-case hex, 64 characters long, the form in which writeManifest() stores the digest.
QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Lists the paths in queue order, so that a test can check what is uploaded and also in which
// sequence. Folders show up with a trailing slash, as in "www/autotests/".
QStringList remotePaths(const RemoteTaskQueue &queue)
{
    QStringList paths;
    for (const RemoteTask &task : queue.tasks())
        paths.append(queue.remotePath(task, QString()));
    return paths;
}

QJsonObject successReply(const QJsonObject &members = {})
{
    QJsonObject reply = members;
    // Inserted after the members are copied, so it replaces a "success" the caller may have
    // passed. A reply that reports a failure can't be built with this function.
    reply.insert(QStringLiteral("success"), true);
    return reply;
}

// Builds the reply of execute_autotests, from which the job decides how to go on. With zip false
// the job turns to the local unzip, and with failRequired an installation stops with a text made
// from the value and the key: "too old" under php_version becomes "Required (too old -
// php_version)".
QJsonObject autotests(bool zip, bool curl, bool failRequired = false)
{
    return successReply(
        {{QStringLiteral("failRequired"), failRequired},
         {QStringLiteral("testsRequired"),
          QJsonObject{{QStringLiteral("safe_mode"), QStringLiteral("ok")},
                      {QStringLiteral("php_version"),
                       failRequired ? QStringLiteral("too old") : QStringLiteral("ok")}}},
         {QStringLiteral("testsOptional"),
          QJsonObject{
              {QStringLiteral("zip_test"), zip ? QStringLiteral("ok") : QStringLiteral("no zip")},
              {QStringLiteral("curl_test"),
               curl ? QStringLiteral("ok") : QStringLiteral("no curl")}}}});
}

// The job's store database: "shop" of the test's server on the port.
void setDatabase(MapStringString &parameters, quint16 port)
{
    parameters.insert(QStringLiteral("dbServer"), QStringLiteral("127.0.0.1:%1").arg(port));
    parameters.insert(QStringLiteral("dbName"), QStringLiteral("shop"));
    parameters.insert(QStringLiteral("dbLogin"), QStringLiteral("shop"));
    // Tests search the journal and the PHP log for this exact text to prove that the password is
    // not written there. Changing it here alone would let those checks pass without checking
    // anything.
    parameters.insert(QStringLiteral("dbPassword"), QStringLiteral("db-secret"));
}

} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around each test function and each
// row of its data. The private helpers use QVERIFY too, which leaves only the helper on failure,
// so a caller that depends on a helper's result has to check for it.
class tst_ShopInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tokenAndArchiveFiles();
    void scriptsGoBelowTheConnectionPathOnce();
    void installerQueueFollowsTheMode_data();
    void installerQueueFollowsTheMode();
    void installationWithServerUnzip();
    void removalThroughTheServerScripts();
    void updateThroughTheServerScripts();
    void installationThroughTheServerScripts();
    void installationWithLocalUnzipDownloadsAndChecksTheArchive();
    void damagedDownloadIsRefused();
    void withoutBundledArchiveTheRefusalSaysSo();
    void jobFailures_data();
    void jobFailures();
    void destroyingWhileTheWebInstallerIsShownReturns();
    void stoppedInstallation_data();
    void stoppedInstallation();
    void unverifiedServerPointsToTheConnectionTest();
    void installationWithServerDownloadThroughTheScripts_data();
    void installationWithServerDownloadThroughTheScripts();

private:
    // The local archive and its manifest entry; false when they can't be made.
    bool prepareShopArchive(const QString &folder, bool intoDownloadServer, bool damage = false);
    void writeManifest(const QString &sha, qint64 size);
    // Runs the job; answers the web installer with answer. False when it does not end in 60 s.
    // Runs the job with the uploaded scripts answering in place of the stand-in; true on success.
    bool runThroughTheScripts(PSInstaller &installer, const MapStringString &parameters,
                              bool answer = true);
    bool run(PSInstaller &installer, const MapStringString &parameters, bool *success,
             bool answer = true);
    void replyToAFullInstallation();
    // Starts MariaDB and runs an installation through the scripts whose web installer creates
    // the prefix's table and then fails, as a wizard showing an error does.
    // With prefixInUse, another shop's table of the prefix is there first and the job stops at
    // the database check instead.
    void stopAnInstallation(ShopDatabase &database, MapStringString *settings, bool prefixInUse);

    // Runs before the web installer is answered.
    std::function<void()> m_wizard;

    // Owned here and replaced in init(). Its folders and replies last for one test or data row, so
    // nothing a job leaves behind reaches the next one.
    QScopedPointer<InstallerJobSite> m_site;
    // Lives as long as the test object because the manifest path is set only once at the start.
    // init() empties the manifest's content instead of moving the file.
    QTemporaryDir m_manifestFolder;
};

void tst_ShopInstaller::initTestCase()
{
    // curl takes its proxy from these variables. With one set in the developer's environment,
    // requests to the loopback servers would go to the proxy and fail.
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    // Both limits are set through static functions, so they hold for all installers that the tests
    // create afterwards.
    VFSCurl::setTimeLimits(5, 5, 3);
    PSBaseBlockingThread::setTimeLimits(20000, 10000);
    // The first call is made here, on the GUI thread, because Qt allows widgets to be created on
    // that thread only, while the jobs do their work on another.
    DebugWidget::instance();
    ShopArchiveManifest::setPath(m_manifestFolder.filePath(QStringLiteral("archives.json")));
}

void tst_ShopInstaller::init()
{
    // The order matters: the data folder and the download address are both taken from the site, so
    // it has to be created and started first.
    m_site.reset(new InstallerJobSite);
    QVERIFY(m_site->start());
    ApplicationSettings::setCustomDataFolder(m_site->data());
    PrestashopResources::setDownloadServer(m_site->rootUrl().chopped(1));
    // A negative size writes a manifest without entries, which removes the digest that the test
    // before may have left in the shared file.
    writeManifest(QString(), -1);
}

void tst_ShopInstaller::cleanup()
{
    // The custom folder lies inside the site, so the setting is withdrawn before the site is
    // destroyed.
    ApplicationSettings::setCustomDataFolder(QString());
    m_site.reset();
}

// Writes a manifest with a single entry for shopVersion, or with none when size is negative. The
// file is replaced as a whole, so the last call before a job decides which archive the job
// accepts.
void tst_ShopInstaller::writeManifest(const QString &sha, qint64 size)
{
    QJsonObject manifest;
    if (size >= 0)
        manifest.insert(shopVersion, QJsonObject{{QStringLiteral("size"), double(size)},
                                                 {QStringLiteral("sha256"), sha}});
    QVERIFY(TestFiles::writeFile(ShopArchiveManifest::path(), QJsonDocument(manifest).toJson()));
}

// Packs a tiny shop of three files and registers its size and digest in the manifest. The folder
// decides what the job finds: in the internal folder the archive is already there for a local
// unzip, while with intoDownloadServer it is moved below the web root and has to be downloaded
// first.
bool tst_ShopInstaller::prepareShopArchive(const QString &folder, bool intoDownloadServer,
                                           bool damage)
{
    QTemporaryDir tree;
    if (!TestFiles::writeFile(tree.filePath(QStringLiteral("prestashop/index.php")),
                              "<?php echo 'shop';\n")
        || !TestFiles::writeFile(
            tree.filePath(QStringLiteral("prestashop/config/settings.inc.php")), "<?php\n")
        || !TestFiles::writeFile(tree.filePath(QStringLiteral("prestashop/install/index.php")),
                                 "<?php echo 'wizard';\n"))
        return false;
    const QString name = QStringLiteral("prestashop_%1.zip").arg(shopVersion);
    const QString archive = folder + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder) || !packZip(tree.path(), archive))
        return false;
    QByteArray bytes = TestFiles::readFile(archive);
    // The manifest is written before the damage is done, so it describes the intact archive and
    // the damaged one can't match it.
    writeManifest(sha256(bytes), bytes.size());
    if (damage) {
        // Flips the lowest bit of the middle byte, so 0x41 becomes 0x40. The size stays the same,
        // which means that a size check would let the file through and only the digest tells the
        // difference.
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 1);
        TestFiles::writeFile(archive, bytes);
    }
    if (intoDownloadServer) {
        // This is the path below the download server under which the installer asks for the
        // archive. The rename leaves no copy in the original folder, so a job that succeeds must
        // have downloaded it.
        const QString served = m_site->root() + QStringLiteral("/download/VQ/v4/presta_installer/");
        return QDir().mkpath(served) && QFile::rename(archive, served + name);
    }
    return true;
}

// Starts the job and waits for its finished signal. The return value only says whether the job ran
// to its end, and its outcome goes to success, which stays untouched when the function returns
// false. Tests that expect a failure therefore start with success set to true, so that only the
// job can turn it to false.
bool tst_ShopInstaller::run(PSInstaller &installer, const MapStringString &parameters,
                            bool *success, bool answer)
{
    // Connected before execute(), or the request could be emitted with nobody to answer it and the
    // job would wait. With the installer as context object, the connection ends together with it.
    connect(&installer, &PSInstaller::requestWebInstaller, &installer, [this, &installer, answer] {
        if (m_wizard)
            m_wizard();
        installer.setWebInstallerResult(answer);
    });
    QSignalSpy finished(&installer, &PSBaseBlockingThread::finished);
    if (!installer.execute(parameters))
        return false;
    // wait() reports only a signal that arrives while it is waiting. The second condition accepts
    // a job that had already finished before the wait began.
    if (!finished.wait(60000) && finished.isEmpty())
        return false;
    *success = finished.first().first().toBool();
    // The signal is emitted while the thread is still ending, so the thread is awaited too before
    // the caller's installer goes out of scope.
    return installer.wait(5000);
}

bool tst_ShopInstaller::runThroughTheScripts(PSInstaller &installer,
                                             const MapStringString &parameters, bool answer)
{
    // While this file exists in the state folder, the site lets the uploaded scripts answer
    // instead of the canned replies.
    const QString marker = m_site->state() + QStringLiteral("/server-scripts");
    bool success = false;
    const bool ran
        = TestFiles::writeFile(marker, "1") && run(installer, parameters, &success, answer);
    // Removed on failure as well, so that a later job on the same site gets the canned replies
    // again unless it asks for the scripts.
    QFile::remove(marker);
    return ran && success;
}

// Sets the replies that carry data the job needs to reach its end. jobFailures() calls this first
// and then replaces the reply of a single service to break the job at that point.
void tst_ShopInstaller::replyToAFullInstallation()
{
    // The address has to lie below the site's root, because the job refuses a web installer
    // elsewhere. The session's name and id come back as the cookie handed over with
    // requestWebInstaller.
    m_site->reply(
        QStringLiteral("execute_install"),
        successReply({{QStringLiteral("url"),
                       m_site->rootUrl() + QStringLiteral("prestashop/install/index.php")},
                      {QStringLiteral("_PHP_SESSION"),
                       QJsonObject{{QStringLiteral("name"), QStringLiteral("PHPSESSID")},
                                   {QStringLiteral("id"), QStringLiteral("abc123")}}}}));
    // Asks for a move from "prestashop" to "shop1", which the job carries out with a separate mv
    // call after this step. That is why shop1 exists at the end although the files were uploaded
    // below prestashop.
    m_site->reply(QStringLiteral("uncompress_prestashop_step3"),
                  successReply({{QStringLiteral("moveFilePaths"),
                                 QJsonObject{{QStringLiteral("prestashop"),
                                              QJsonArray{QStringLiteral("shop1"), QString()}}}}}));
    // The name and the token are what requestAddInstallation reports. Without a usable installName
    // the job fails at this last step.
    m_site->reply(
        QStringLiteral("execute_clean_step3"),
        successReply({{QStringLiteral("installName"), QStringLiteral("shop1")},
                      {QStringLiteral("securityToken"), QStringLiteral("secret-token")}}));
}

void tst_ShopInstaller::tokenAndArchiveFiles()
{
    // Both files are PHP source that the server runs, so the values sit in single-quoted strings.
    QCOMPARE(PSInstaller::tokenFileContent(QStringLiteral("{a-b}")),
             QByteArray("<?php\n$vqToken = '{a-b}';\n?>\n"));
    // In a single-quoted PHP string the quote and the backslash need escaping: a'b\c is written as
    // a\'b\\c. Without it the quote would end the string and the rest of the address would be read
    // as code.
    QCOMPARE(PSInstaller::archiveFileContent(QStringLiteral("https://x/a'b\\c.zip"),
                                             QStringLiteral("ff")),
             QByteArray("<?php\n$vqArchiveUrl = 'https://x/a\\'b\\\\c.zip';\n"
                        "$vqArchiveSha256 = 'ff';\n?>\n"));
}

void tst_ShopInstaller::scriptsGoBelowTheConnectionPathOnce()
{
    MapStringString parameters = m_site->parameters(PSBaseBlockingThread::ModeInstall);
    // The connection's own folder must be prefixed exactly once: "www/autotests/", neither
    // "autotests/" nor "www/www/autotests/".
    parameters.insert(QStringLiteral("remoteFolder"), QStringLiteral("www"));
    const RemoteTaskQueue queue = PSInstaller::autotestsQueue(parameters);
    const QStringList paths = remotePaths(queue);
    // The folder comes first because the files after it can only be stored once it exists. The
    // token file closes the queue.
    QCOMPARE(paths.first(), QStringLiteral("www/autotests/"));
    QVERIFY(paths.contains(QStringLiteral("www/autotests/index.php")));
    QVERIFY(paths.contains(QStringLiteral("www/autotests/zip-test.zip")));
    QCOMPARE(paths.last(), QStringLiteral("www/autotests/vq-token.php"));
    QCOMPARE(queue.tasks().last().data(),
             PSInstaller::tokenFileContent(parameters.value(QStringLiteral("token"))));
    // The interface archives are uploaded by the installer queue, once the tests have shown what
    // the server can do, so they must not be part of this one.
    for (const QString &path : paths) {
        QVERIFY2(!path.contains(QLatin1String("vq-api")) && !path.endsWith(QLatin1String(".xml")),
                 qPrintable(path));
    }
    // An empty path means that this queue keeps no record to resume from, unlike the one built by
    // installerQueue().
    QVERIFY(queue.resumeFilePath().isEmpty());
}

// The modes are 1 for an installation, 2 for an uninstallation and 4 for an interface update. The
// flags are the strings "0" and "1" because job parameters are a map of strings, and an empty list
// of paths means that no queue can be built.
void tst_ShopInstaller::installerQueueFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("forceLocal");
    QTest::addColumn<QString>("canUnzip");
    QTest::addColumn<QString>("canDownload");
    QTest::addColumn<bool>("localArchive");
    QTest::addColumn<QStringList>("paths");

    const QString token = QStringLiteral("autotests/vq-token.php");
    // The server fetches the shop itself, so only the interface archive goes up, together with
    // vq-archive.php, which holds the address and digest. The bare "prestashop/" creates the
    // folder to unpack into.
    QTest::newRow("server unzip and download")
        << 1 << "0"
        << "1"
        << "1" << false
        << QStringList{QStringLiteral("autotests/vq-api-1.5.2.0.zip"), token,
                       QStringLiteral("autotests/vq-archive.php"), QStringLiteral("prestashop/")};
    // A server that can unzip but not download gets the shop archive by upload. vq-archive.php is
    // then left out because there is nothing to fetch.
    QTest::newRow("server unzip of the uploaded archive")
        << 1 << "0"
        << "1"
        << "0" << true
        << QStringList{QStringLiteral("autotests/prestashop_1.5.2.0.zip"),
                       QStringLiteral("autotests/vq-api-1.5.2.0.zip"), token,
                       QStringLiteral("prestashop/")};
    QTest::newRow("archive to upload missing") << 1 << "0"
                                               << "1"
                                               << "0" << false << QStringList();
    // The forced local unzip wins over both abilities of the server. The files of the two local
    // trees are merged on the way: api/vq/index.php ends up as prestashop/vq/index.php.
    QTest::newRow("local unzip") << 1 << "1"
                                 << "1"
                                 << "1" << true
                                 << QStringList{QStringLiteral("prestashop/index.php"),
                                                QStringLiteral("prestashop/vq/index.php"), token};
    QTest::newRow("local trees missing") << 1 << "1"
                                         << "1"
                                         << "1" << false << QStringList();
    // An update sends only the interface, straight into the folder of the current shop. The shop's
    // own tree exists locally in this row and must still not be uploaded.
    QTest::newRow("update with local unzip")
        << 4 << "1"
        << "1"
        << "1" << true << QStringList{QStringLiteral("shop1/vq/index.php"), token};
    QTest::newRow("update on the server")
        << 4 << "0"
        << "1"
        << "1" << false << QStringList{QStringLiteral("autotests/vq-apiUpdate-1.5.2.0.zip"), token};
    // The scripts do the removal, so the token is enough, even with all the local files present.
    QTest::newRow("uninstallation") << 2 << "0"
                                    << "1"
                                    << "1" << true << QStringList{token};
}

void tst_ShopInstaller::installerQueueFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(QString, forceLocal);
    QFETCH(QString, canUnzip);
    QFETCH(QString, canDownload);
    QFETCH(bool, localArchive);
    QFETCH(QStringList, paths);

    // The row's three local sources are created together, so each row also shows that the mode
    // picks just the ones it needs.
    if (localArchive) {
        const QString internal = ApplicationSettings::internalFolderPath();
        QVERIFY(TestFiles::writeFile(internal + QStringLiteral("prestashop_1.5.2.0.zip"), "zip"));
        QVERIFY(TestFiles::writeFile(internal + QStringLiteral("prestashop/index.php"), "shop"));
        QVERIFY(TestFiles::writeFile(internal + QStringLiteral("api/vq/index.php"), "api"));
    }
    MapStringString parameters = m_site->parameters(mode);
    parameters.insert(QStringLiteral("force_local_unzip"), forceLocal);
    parameters.insert(QStringLiteral("_HostingCanUnzip"), canUnzip);
    parameters.insert(QStringLiteral("_HostingCanDownload"), canDownload);
    parameters.insert(QStringLiteral("_CurrentInstallFolder"), QStringLiteral("shop1"));
    // In the row with the missing archive the builder logs a warning. ignoreMessage() fails the
    // test if no such message comes, so it is not set for the missing local trees, which return an
    // empty queue silently.
    if (paths.isEmpty() && forceLocal == QLatin1String("0"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    const RemoteTaskQueue queue = PSInstaller::installerQueue(parameters);
    QCOMPARE(remotePaths(queue), paths);
    if (!paths.isEmpty())
        QVERIFY(queue.resumeFilePath().endsWith(QLatin1String("/ps-install-synchro-1.5.2.0.log")));
}

// The uploaded scripts themselves answer a removal: the shop's folder goes, the folder that holds
// no shop of the program's stays.
void tst_ShopInstaller::removalThroughTheServerScripts()
{
    const QString root = m_site->root();
    QVERIFY(
        TestFiles::writeFile(root + QStringLiteral("/vq_ps_1_5_2_0_/vq/template.php"), "<?php\n"));
    QVERIFY(TestFiles::writeFile(root + QStringLiteral("/other/index.php"), "<?php\n"));
    PSInstaller installer;
    QSignalSpy removed(&installer, &PSInstaller::requestRemoveInstallation);
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    MapStringString parameters = m_site->parameters(PSBaseBlockingThread::ModeUninstall);
    parameters.insert(QStringLiteral("current_install"), QStringLiteral("vq_ps_1_5_2_0_"));
    // The text is built with a check for an empty list because a job without an error has no first
    // entry to read.
    QVERIFY2(runThroughTheScripts(installer, parameters),
             qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(0).toString(), QStringLiteral("vq_ps_1_5_2_0_"));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/vq_ps_1_5_2_0_")));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/other/index.php")));
    // The token file authorises calls to the scripts, so it must be gone once the job is over. The
    // other tests check the same after failed jobs.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/autotests/vq-token.php")));
    QCOMPARE(m_site->services(), (QStringList{QStringLiteral("execute_autotests"),
                                              QStringLiteral("uninstall"), QStringLiteral("rm")}));
}

// An interface update answered by the uploaded scripts: the update archive unpacked on the server
// into the current shop, which keeps its name and gets a fresh security token.
void tst_ShopInstaller::updateThroughTheServerScripts()
{
    const QString root = m_site->root();
    QVERIFY(
        TestFiles::writeFile(root + QStringLiteral("/shop1/config/settings.inc.php"), "<?php\n"));
    PSInstaller installer;
    QSignalSpy added(&installer, &PSInstaller::requestAddInstallation);
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    MapStringString parameters = m_site->parameters(PSBaseBlockingThread::ModeUpdateApi);
    parameters.insert(QStringLiteral("current_install"), QStringLiteral("shop1"));
    parameters.insert(QStringLiteral("_CurrentInstallFolder"), QStringLiteral("shop1"));
    QVERIFY2(runThroughTheScripts(installer, parameters),
             qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().at(0).toString(), QStringLiteral("shop1"));
    // The token reported to the program must be the one the server stored in the shop, or later
    // calls to the shop's interface would be refused. The quotes around it make sure that the
    // whole value matches and not only a part of it.
    const QByteArray tokenFile
        = TestFiles::readFile(root + QStringLiteral("/shop1/vq/vq-security-token.php"));
    QVERIFY(tokenFile.contains("'" + added.first().at(1).toString().toLatin1() + "'"));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/shop1/vq/template.php")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/autotests/vq-token.php")));
}

// An installation with the local unzip answered by the uploaded scripts: the uploaded store moves
// into a folder of its own, its web installer is removed and the interface is hooked in.
void tst_ShopInstaller::installationThroughTheServerScripts()
{
    if (!ShopDatabase::isAvailable())
        QSKIP("MariaDB is not installed");
    ShopDatabase database;
    QVERIFY2(database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-db/schema.sql")),
             qPrintable(database.log()));
    // The archive lies in the internal folder with a matching manifest entry, so the job unpacks
    // it there without any download.
    QVERIFY(prepareShopArchive(ApplicationSettings::internalFolderPath(), false));
    PSInstaller installer;
    QSignalSpy added(&installer, &PSInstaller::requestAddInstallation);
    QSignalSpy shown(&installer, &PSInstaller::requestWebInstaller);
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    MapStringString parameters = m_site->parameters(PSBaseBlockingThread::ModeInstall);
    setDatabase(parameters, database.port());
    parameters.insert(QStringLiteral("force_local_unzip"), QStringLiteral("1"));
    QVERIFY2(runThroughTheScripts(installer, parameters),
             qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QCOMPARE(added.size(), 1);
    const QString name = added.first().at(0).toString();
    // The uploaded scripts choose this folder name, while the canned replies use "shop1". Seeing
    // it here also shows that the scripts and not the replies have answered.
    QCOMPARE(name, QStringLiteral("vq_ps_1_5_2_0_"));
    QCOMPARE(shown.first().at(0).toUrl().toString(),
             m_site->rootUrl() + name + QStringLiteral("/install/index.php"));
    const QString shop = m_site->root() + QLatin1Char('/') + name;
    QVERIFY(QFileInfo::exists(shop + QStringLiteral("/index.php")));
    QVERIFY(QFileInfo::exists(shop + QStringLiteral("/vq/template.php")));
    QVERIFY(QFileInfo::exists(shop + QStringLiteral("/config/defines_custom.inc.php")));
    // The web installer was shown from this folder, so it may be removed only after the user has
    // finished with it. "prestashop" is gone because the whole folder was moved and not copied.
    QVERIFY(!QFileInfo::exists(shop + QStringLiteral("/install")));
    QVERIFY(!QFileInfo::exists(m_site->root() + QStringLiteral("/prestashop")));
    QVERIFY(!QFileInfo::exists(m_site->root() + QStringLiteral("/autotests/vq-token.php")));
}

void tst_ShopInstaller::installationWithServerUnzip()
{
    // A well-formed entry for an archive that doesn't exist is enough here, because the canned
    // replies report the unpacking as done and no digest is compared.
    writeManifest(QString(64, QLatin1Char('a')), 10);
    m_site->reply(QStringLiteral("execute_autotests"), autotests(true, true));
    replyToAFullInstallation();
    PSInstaller installer;
    QSignalSpy added(&installer, &PSInstaller::requestAddInstallation);
    QSignalSpy shown(&installer, &PSInstaller::requestWebInstaller);
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    bool success = false;
    QVERIFY(run(installer, m_site->parameters(PSBaseBlockingThread::ModeInstall), &success));
    QVERIFY2(success, qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));

    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().at(0).toString(), QStringLiteral("shop1"));
    QCOMPARE(added.first().at(1).toString(), QStringLiteral("secret-token"));
    QCOMPARE(shown.size(), 1);
    const auto cookies = shown.first().at(1).value<QList<QNetworkCookie>>();
    QCOMPARE(cookies.size(), 1);
    QCOMPARE(cookies.first().name(), QByteArray("PHPSESSID"));
    QCOMPARE(cookies.first().value(), QByteArray("abc123"));

    const QString root = m_site->root();
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/autotests/index.php")));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/autotests/vq-api-1.5.2.0.zip")));
    QVERIFY(QFileInfo(root + QStringLiteral("/shop1")).isDir());
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/autotests/vq-token.php")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/autotests/vq-archive.php")));
    // The exact sequence is part of the contract with the scripts. The mv stands between the
    // unpacking and execute_install so that the web installer already runs in the shop's final
    // folder.
    QCOMPARE(m_site->services(),
             (QStringList{
                 QStringLiteral("execute_autotests"), QStringLiteral("uncompress_prestashop_step1"),
                 QStringLiteral("uncompress_prestashop_step2"),
                 QStringLiteral("uncompress_prestashop_step3"), QStringLiteral("mv"),
                 QStringLiteral("execute_install"), QStringLiteral("install_extensions_step1"),
                 QStringLiteral("install_extensions_step2"),
                 QStringLiteral("install_extensions_step3"), QStringLiteral("execute_clean_step1"),
                 QStringLiteral("execute_clean_step2"), QStringLiteral("execute_clean_step3")}));
    QCOMPARE(installer.settings().value(QStringLiteral("force_local_unzip")), QStringLiteral("0"));
}

void tst_ShopInstaller::installationWithLocalUnzipDownloadsAndChecksTheArchive()
{
    // The archive is packed in the data folder and then moved to the download server, so the
    // internal folder holds none when the job starts.
    QVERIFY(prepareShopArchive(m_site->data(), true));
    m_site->reply(QStringLiteral("execute_autotests"), autotests(false, true));
    replyToAFullInstallation();
    PSInstaller installer;
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    bool success = false;
    QVERIFY(run(installer, m_site->parameters(PSBaseBlockingThread::ModeInstall), &success));
    QVERIFY2(success, qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));

    // The failed unzip test forced the local unzip for the rest of the job.
    QCOMPARE(installer.settings().value(QStringLiteral("force_local_unzip")), QStringLiteral("1"));
    const QString root = m_site->root();
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/shop1/index.php")));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/shop1/config/settings.inc.php")));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/shop1/vq/index.php")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/autotests/vq-token.php")));
    // An archive that passed the check stays in the internal folder. damagedDownloadIsRefused()
    // checks the opposite for one that did not.
    QVERIFY(QFileInfo::exists(ApplicationSettings::internalFolderPath()
                              + QStringLiteral("prestashop_1.5.2.0.zip")));
}

void tst_ShopInstaller::withoutBundledArchiveTheRefusalSaysSo()
{
    // The program's own manifest lists no archive: the user is not told that a download is
    // suspect, but that this copy of the program installs no shop.
    const QString version = PrestashopResources::installableVersion();
    // An empty path selects the manifest that belongs to the program itself, in place of the
    // test's file.
    ShopArchiveManifest::setPath(QString());
    QVERIFY(!ShopArchiveManifest::entry(version).isValid());
    const QString bundled = ShopArchiveManifest::refusalText(version);
    // Restored before the text is examined, because a failing QVERIFY2 leaves the function at once
    // and the tests after it would then work with the program's manifest.
    ShopArchiveManifest::setPath(m_manifestFolder.filePath(QStringLiteral("archives.json")));
    QVERIFY2(bundled.contains(QStringLiteral("comes without a shop version it can install"))
                 && bundled.contains(version) && !bundled.contains(QStringLiteral("genuine")),
             qPrintable(bundled));
    // As soon as the version is listed, the refusal speaks about the archive instead of the
    // program.
    writeManifest(QString(64, QLatin1Char('0')), 1);
    QCOMPARE(ShopArchiveManifest::refusalText(version),
             QStringLiteral("The shop archive is damaged or not genuine."));
}

void tst_ShopInstaller::damagedDownloadIsRefused()
{
    // Size and manifest entry are those of the intact archive, so the refusal can come only from
    // the digest.
    QVERIFY(prepareShopArchive(m_site->data(), true, true));
    m_site->reply(QStringLiteral("execute_autotests"), autotests(false, true));
    replyToAFullInstallation();
    PSInstaller installer;
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    bool success = true;
    QVERIFY(run(installer, m_site->parameters(PSBaseBlockingThread::ModeInstall), &success));
    QVERIFY(!success);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(),
             QStringLiteral("The shop archive is damaged or not genuine."));
    // A refused download must not stay behind, where a later job would find it as its local
    // archive. Nothing was uploaded either, since the check comes before the upload.
    QVERIFY(!QFileInfo::exists(ApplicationSettings::internalFolderPath()
                               + QStringLiteral("prestashop_1.5.2.0.zip")));
    QVERIFY(!QFileInfo::exists(m_site->root() + QStringLiteral("/prestashop")));
    QVERIFY(!QFileInfo::exists(m_site->root() + QStringLiteral("/autotests/vq-token.php")));
}

// Each row breaks the job at one service. The error is compared as a part of the message, and
// lastService names the last call the server may see, which shows that the job stopped there and
// did not go on with the next step.
void tst_ShopInstaller::jobFailures_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("lastService");

    // Mode 0 is refused before any request is sent, so the list of services stays empty.
    QTest::newRow("no mode") << 0 << QString() << QJsonObject()
                             << QStringLiteral("The shop installer was given no task: install a "
                                               "shop, update its interface or uninstall it.")
                             << QString();
    QTest::newRow("web installer elsewhere")
        << 1 << QStringLiteral("execute_install")
        << successReply(
               {{QStringLiteral("url"), QStringLiteral("http://example.invalid/install/")}})
        << QStringLiteral("The web installer address does not belong to your web space.")
        << QStringLiteral("execute_install");
    QTest::newRow("unnamed shop") << 1 << QStringLiteral("execute_clean_step3")
                                  << successReply(
                                         {{QStringLiteral("securityToken"), QStringLiteral("t")}})
                                  << QStringLiteral("The server did not name the installed shop.")
                                  << QStringLiteral("execute_clean_step3");
    // Joined to the web root, "../x" would point outside of it, so such a name is treated like a
    // missing one.
    QTest::newRow("shop name leaving its folder")
        << 1 << QStringLiteral("execute_clean_step3")
        << successReply({{QStringLiteral("installName"), QStringLiteral("../x")},
                         {QStringLiteral("securityToken"), QStringLiteral("t")}})
        << QStringLiteral("The server did not name the installed shop.")
        << QStringLiteral("execute_clean_step3");
    // Built without successReply(), which would set success to true. The error must contain the
    // hint about the local unzip even though the server sent a text of its own.
    QTest::newRow("unzip on the server fails")
        << 1 << QStringLiteral("uncompress_prestashop_step2")
        << QJsonObject{{QStringLiteral("success"), false},
                       {QStringLiteral("message"), QStringLiteral("Whatever")}}
        << QStringLiteral("Unzip too long for the server. Try local file unzipping")
        << QStringLiteral("uncompress_prestashop_step2");
    QTest::newRow("required test fails an installation")
        << 1 << QStringLiteral("execute_autotests") << autotests(true, true, true)
        << QStringLiteral("Required (too old - php_version)")
        << QStringLiteral("execute_autotests");
}

void tst_ShopInstaller::jobFailures()
{
    QFETCH(int, mode);
    QFETCH(QString, service);
    QFETCH(QJsonObject, reply);
    QFETCH(QString, error);
    QFETCH(QString, lastService);

    writeManifest(QString(64, QLatin1Char('a')), 10);
    m_site->reply(QStringLiteral("execute_autotests"), autotests(true, true));
    replyToAFullInstallation();
    // Set after the default replies so that it replaces the one for the same service. The row for
    // execute_autotests depends on this order.
    if (!service.isEmpty())
        m_site->reply(service, reply);
    PSInstaller installer;
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    QSignalSpy added(&installer, &PSInstaller::requestAddInstallation);
    bool success = true;
    QVERIFY(run(installer, m_site->parameters(mode), &success));
    QVERIFY(!success);
    QVERIFY(added.isEmpty());
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().first().toString().contains(error),
             qPrintable(errors.first().first().toString()));
    const QStringList services = m_site->services();
    QCOMPARE(services.isEmpty() ? QString() : services.last(), lastService);
    // The job has to remove its token after a failure too. In the row without a mode it was never
    // uploaded.
    QVERIFY(!QFileInfo::exists(m_site->root() + QStringLiteral("/autotests/vq-token.php")));
}

// Nobody answers the web installer here, so the job is still waiting for setWebInstallerResult()
// when the installer is deleted. The destructor has to end that wait by itself, as it happens when
// the program is closed in the middle of an installation.
void tst_ShopInstaller::destroyingWhileTheWebInstallerIsShownReturns()
{
    writeManifest(QString(64, QLatin1Char('a')), 10);
    m_site->reply(QStringLiteral("execute_autotests"), autotests(true, true));
    replyToAFullInstallation();
    // Created on the heap because the deletion itself is what is timed.
    auto *installer = new PSInstaller;
    QSignalSpy shown(installer, &PSInstaller::requestWebInstaller);
    QVERIFY(installer->execute(m_site->parameters(PSBaseBlockingThread::ModeInstall)));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 60000);
    QElapsedTimer timer;
    timer.start();
    delete installer;
    QVERIFY(timer.elapsed() < 5000);
}

namespace {

const QString prefix = QStringLiteral("vq_ps_1_5_2_0_");
// Differs from the prefix only in having an X where the prefix has its first underscore. In SQL an
// underscore in a LIKE pattern matches any one character, so an unescaped LIKE 'vq_ps_1_5_2_0_%'
// would find this table as well. Its survival shows that tables are matched by the literal prefix.
const QString installerKeptTable = QStringLiteral("vqXps_1_5_2_0_keep");

QStringList databaseTables(ShopDatabase &database)
{
    // The query result is text with one table name per line, and the empty part after the last
    // line break is dropped.
    QStringList names = QString::fromUtf8(database.query(QStringLiteral("SHOW TABLES")))
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

} // namespace

void tst_ShopInstaller::stopAnInstallation(ShopDatabase &database, MapStringString *settings,
                                           bool prefixInUse)
{
    if (!ShopDatabase::isAvailable())
        QSKIP("MariaDB is not installed");
    QVERIFY2(database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-db/schema.sql")),
             qPrintable(database.log()));
    bool ok = false;
    // Created before the job starts, so the table counts as something the job has found and must
    // leave alone.
    database.query(QStringLiteral("CREATE TABLE %1 (id INT)").arg(installerKeptTable), &ok);
    QVERIFY(ok);
    if (prefixInUse) {
        database.query(QStringLiteral("CREATE TABLE %1configuration (id INT)").arg(prefix), &ok);
        QVERIFY(ok);
    }
    QVERIFY(prepareShopArchive(ApplicationSettings::internalFolderPath(), false));
    MapStringString parameters = m_site->parameters(PSBaseBlockingThread::ModeInstall);
    setDatabase(parameters, database.port());
    parameters.insert(QStringLiteral("force_local_unzip"), QStringLiteral("1"));
    parameters.insert(QStringLiteral("dbPrefix"), prefix);
    // Acts as the wizard: it creates a table of the prefix just before the answer "false" is
    // given. With the prefix already in use the job never gets as far as showing the web
    // installer, so this does not run.
    m_wizard = [&database] {
        database.query(QStringLiteral("CREATE TABLE %1configuration (id INT)").arg(prefix));
    };
    PSInstaller installer;
    QSignalSpy added(&installer, &PSInstaller::requestAddInstallation);
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    QVERIFY(!runThroughTheScripts(installer, parameters, false));
    // Has to be reset before the test starts its second job. Otherwise the resumed installation
    // would create the table again, and the function would go on holding a reference to the
    // caller's database after that is gone.
    m_wizard = nullptr;
    QVERIFY(added.isEmpty());
    // The stopped job cleans up nothing by itself, so the table is still there in both cases: made
    // by the wizard or by the other shop.
    QVERIFY(databaseTables(database).contains(prefix + QStringLiteral("configuration")));
    if (prefixInUse)
        QVERIFY(errors.value(0).value(0).toString().startsWith(
            QLatin1String("At least one table with same prefix was already found")));

    // The journal outlives the failed job on disk and is what a later removal or resumption works
    // from. Its path is derived from the job's parameters.
    InstallJournal journal;
    QVERIFY(journal.load(PSInstaller::journalFilePath(parameters)));
    // The prefix is the job's only once the server found it free.
    QCOMPARE(journal.state(), prefixInUse ? QStringLiteral("uncompress_prestashop_step3")
                                          : QStringLiteral("execute_install"));
    QCOMPARE(journal.shopFolder(), QStringLiteral("vq_ps_1_5_2_0_"));
    QCOMPARE(journal.prefix(), prefixInUse ? QString() : prefix);
    // Both folders are recorded, the one uploaded to and the one moved to, so that a removal finds
    // the files on whichever side of the move the job stopped.
    QCOMPARE(journal.paths(), (QStringList{"prestashop", "vq_ps_1_5_2_0_"}));
    const QByteArray text = TestFiles::readFile(PSInstaller::journalFilePath(parameters));
    QVERIFY(!text.contains("db-secret") && !text.contains(FtpPeer::defaultPassword().toUtf8()));
    *settings = installer.settings();
}

void tst_ShopInstaller::stoppedInstallation_data()
{
    QTest::addColumn<bool>("resume");
    QTest::addColumn<bool>("prefixInUse");
    QTest::newRow("remove") << false << false;
    QTest::newRow("resume") << true << false;
    QTest::newRow("remove after the prefix was refused") << false << true;
}

// "remove" leaves the web root as it was before the stopped job, drops only the tables of the
// job's prefix and records nothing. "resume" goes on in the folder the stopped job moved its
// shop into, after dropping the tables the stopped job's wizard made. Both forget the journal.
void tst_ShopInstaller::stoppedInstallation()
{
    // The three rows end differently for the table prefix + "configuration": "remove" and "resume"
    // drop it because the stopped job owned the prefix, while it stays when the prefix was
    // refused, since it belongs to another shop.
    QFETCH(bool, resume);
    QFETCH(bool, prefixInUse);
    ShopDatabase database;
    MapStringString settings;
    stopAnInstallation(database, &settings, prefixInUse);
    // A failure or skip inside the helper only leaves the helper. currentTestFailed() catches the
    // first, and the empty settings catch the skip without MariaDB, because the helper fills them
    // in its last statement.
    if (QTest::currentTestFailed() || settings.isEmpty())
        return;
    InstallJournal journal;
    QVERIFY(journal.load(PSInstaller::journalFilePath(settings)));
    const MapStringString parameters = resume ? PSInstaller::resumeParameters(settings, journal)
                                              : PSInstaller::removalParameters(settings, journal);
    // The new job gets a token of its own, so the one from the stopped job is not used a second
    // time.
    QVERIFY(parameters.value(QStringLiteral("token")) != settings.value(QStringLiteral("token")));
    PSInstaller installer;
    QSignalSpy added(&installer, &PSInstaller::requestAddInstallation);
    QSignalSpy removed(&installer, &PSInstaller::requestRemoveInstallation);
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    QVERIFY2(runThroughTheScripts(installer, parameters),
             qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QVERIFY(removed.isEmpty());
    // Only the resumed job reports a shop. The removal sends neither signal, because the stopped
    // installation was never recorded as one.
    QCOMPARE(added.size(), resume ? 1 : 0);
    if (resume)
        QCOMPARE(added.first().at(0).toString(), QStringLiteral("vq_ps_1_5_2_0_"));
    // Compares the complete listing of the web root, so any leftover shows up. After a removal
    // even "autotests" is gone, while a resumed installation keeps it next to the shop.
    QCOMPARE(QDir(m_site->root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (resume ? QStringList{"autotests", "vq_ps_1_5_2_0_"} : QStringList()));
    const QStringList tables = databaseTables(database);
    // One table with a name close to the prefix and one from the loaded schema have to survive in
    // all rows, whichever way the job went on.
    QVERIFY(tables.contains(installerKeptTable));
    QVERIFY(tables.contains(QStringLiteral("ps_configuration")));
    // Another shop's tables are never the removal's.
    QCOMPARE(tables.contains(prefix + QStringLiteral("configuration")), prefixInUse);
    QVERIFY(!QFileInfo::exists(PSInstaller::journalFilePath(settings)));
}

// A server whose identity the user never accepted stops the job at its first upload, with the
// way to the connection test that can trust it.
void tst_ShopInstaller::unverifiedServerPointsToTheConnectionTest()
{
    QTemporaryDir folder;
    QVERIFY(createSelfSignedCertificate(folder.path()));
    // The certificate and its key are joined into one file because the peer takes both through a
    // single --cert option.
    const QString both = folder.filePath(QStringLiteral("both.pem"));
    QVERIFY(TestFiles::writeFile(both, TestFiles::readFile(folder.filePath("cert.pem"))
                                           + TestFiles::readFile(folder.filePath("key.pem"))));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("root"))));
    FtpPeer peer(folder.filePath(QStringLiteral("root")),
                 folder.filePath(QStringLiteral("ftp.log")));
    QVERIFY(peer.start({"--mode", "explicit", "--cert", both}));

    MapStringString parameters = m_site->parameters(PSBaseBlockingThread::ModeUninstall);
    // Only the protocol and the port are changed, so the uploads go to the TLS peer while the web
    // address stays that of the site.
    parameters.insert(QStringLiteral("protocol"), QStringLiteral("2"));
    parameters.insert(QStringLiteral("port"), QString::number(peer.port()));
    PSInstaller installer;
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    bool success = true;
    QVERIFY(run(installer, parameters, &success));
    QVERIFY(!success);
    QCOMPARE(errors.size(), 1);
    // The link is part of the message, and its target must keep this exact form for the program to
    // recognise it.
    QVERIFY2(errors.first().first().toString().contains(
                 QLatin1String("<a href=\"connection_test\">Test the connection</a>")),
             qPrintable(errors.first().first().toString()));
    // No service was called and no STOR command arrived, so neither the token nor a script left
    // this computer before the server's identity was accepted.
    QVERIFY(m_site->services().isEmpty());
    QVERIFY(peer.commands(QStringLiteral("STOR")).isEmpty());
}

void tst_ShopInstaller::installationWithServerDownloadThroughTheScripts_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("as published") << false;
    QTest::newRow("one byte changed") << true;
}

// The server downloads the shop archive over https from the publisher's server, checks its digest
// and unpacks it; the installation then goes through every step of the uploaded scripts, with
// the store's database.
void tst_ShopInstaller::installationWithServerDownloadThroughTheScripts()
{
    QFETCH(bool, changed);
    if (!ShopDatabase::isAvailable())
        QSKIP("MariaDB is not installed");
    ShopDatabase database;
    QVERIFY2(database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-db/schema.sql")),
             qPrintable(database.log()));
    QTemporaryDir published;
    QVERIFY(createSelfSignedCertificate(published.path()));
    // The folder repeats the path of the download address below the directory that openssl serves,
    // so the archive is packed directly where it will be requested.
    const QString served = published.filePath(QStringLiteral("download/VQ/v4/presta_installer"));
    QVERIFY(prepareShopArchive(served, false, changed));
    LoopbackPeer archiveServer;
    QVERIFY2(archiveServer.start(QStringLiteral("openssl"),
                                 {"s_server", "-accept", "127.0.0.1:0", "-cert", "cert.pem", "-key",
                                  "key.pem", "-WWW"},
                                 QRegularExpression(QStringLiteral("ACCEPT .*:(\\d+)")),
                                 published.path()),
             qPrintable(archiveServer.output()));
    // Replaces the site from init() because PHP has to be started with curl.cainfo naming the
    // self-signed certificate, or its curl would reject the https server. The manifest written
    // above is not affected, since it lies outside the site.
    m_site.reset(new InstallerJobSite);
    QVERIFY(m_site->start(
        {QStringLiteral("-d"), QStringLiteral("curl.cainfo=") + published.filePath("cert.pem")}));
    // Both settings still point to the site that has just been destroyed, so they are set again
    // before the job runs.
    ApplicationSettings::setCustomDataFolder(m_site->data());
    PrestashopResources::setDownloadServer(
        QStringLiteral("https://127.0.0.1:%1").arg(archiveServer.port()));

    PSInstaller installer;
    QSignalSpy added(&installer, &PSInstaller::requestAddInstallation);
    QSignalSpy errors(&installer, &PSBaseBlockingThread::error);
    MapStringString parameters = m_site->parameters(PSBaseBlockingThread::ModeInstall);
    setDatabase(parameters, database.port());
    const bool succeeded = runThroughTheScripts(installer, parameters);
    QCOMPARE(succeeded, !changed);
    const QString root = m_site->root();
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/autotests/vq-token.php")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/autotests/vq-archive.php")));
    // Holds whether the folder was moved away or was left without content, so the check fits the
    // successful and the refused job alike.
    QVERIFY(QDir(root + QStringLiteral("/prestashop")).isEmpty());
    // The archive came from the server's own download, never through this computer.
    QVERIFY(!QFileInfo::exists(ApplicationSettings::internalFolderPath()
                               + QStringLiteral("prestashop_1.5.2.0.zip")));
    if (changed) {
        // The digest is compared on the server in this test, yet the user reads the same sentence
        // as after a refused local download.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(),
                 QStringLiteral("The shop archive is damaged or not genuine."));
        QVERIFY(added.isEmpty());
    } else {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().at(0).toString(), QStringLiteral("vq_ps_1_5_2_0_"));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/vq_ps_1_5_2_0_/index.php")));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/vq_ps_1_5_2_0_/vq/template.php")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/vq_ps_1_5_2_0_/install")));
    }
    // The scripts hear every value in POST bodies: PHP's log shows no query and no secret.
    const QStringList requests = m_site->serverOutput()
                                     .split(QLatin1Char('\n'))
                                     .filter(QStringLiteral("/autotests/index.php"));
    // Without this check an empty list would pass the loop below without testing a single request.
    QVERIFY(!requests.isEmpty());
    for (const QString &line : requests) {
        // A question mark would mean that values were sent in the address, where the server's log
        // would keep them.
        QVERIFY2(line.contains(QLatin1String("POST /autotests/index.php"))
                     && !line.contains(QLatin1Char('?')),
                 qPrintable(line));
    }
    // Searched as a whole and not only in the request lines, so a secret printed in a PHP warning
    // would be found as well.
    const QString log = m_site->serverOutput();
    QVERIFY(!log.contains(QLatin1String("db-secret")) && !log.contains(FtpPeer::defaultPassword()));
}

// The .moc file is included after the class because the Q_OBJECT class is declared in this source
// file and not in a header. Without it the class's meta-object code would be missing when linking.
SETTINGS_TEST_MAIN(tst_ShopInstaller)
#include "tst_ShopInstaller.moc"
