/*
 * Runs the installer's blocking steps (JSON calls, downloads, upload queues, file commands,
 * unzipping) against servers on loopback and checks the results, the signals, the files and what
 * the servers were sent. A step is either called directly, with an idle worker as the mere sender
 * of signals, or from a function that a ShopTaskWorker runs on its own thread, mostly started
 * through run(). The IOObjects record carries the request, the queue and the backends into a step
 * and the network error out of it. init() gives each test a new site, and setScenario() then
 * decides how its web interface answers. Time limits and the debug view belong to the process, so
 * tests that change or read them restore or clear them.
 */
#include "ShopTaskSite.h"
#include "ShopTaskWorker.h"
#include "SshPeer.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "core/util/DebugWidget.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/WebSpace.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using IOObjects = PSBaseBlockingThread::IOObjects;

// Qt Test calls init() before each test function and each data row, so counts of requests and FTP
// commands start from nothing.
class tst_ShopTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void executeRefusesWhileRunningAndClearsAnEarlierAbort();
    void jsonRepliesAreJudged_data();
    void jsonRepliesAreJudged();
    void abortEndsAHangingStepAtOnce();
    void downloadReplacesTheArchiveOnlyWhenComplete();
    void queueResumesAfterRefusedUploads();
    void resumeFileWithoutEntriesStillAsks();
    void abortDuringTheLastUploadFailsTheRun();
    void queueRefusesToRemoveTheRemoteRoot();
    void queueWithoutBackendRunsNothing();
    void fileCommandsTryTheServiceThenTheBackend();
    void batchFailuresReportOneText_data();
    void batchFailuresReportOneText();
    void secretsStayOnThisComputer();
    void sftpQueueSetsFolderModes();
    void localArchivesAreUnzipped();

private:
    // Parameters whose steps go to the site's interface.
    MapStringString parameters() const;
    // The address of one fixed step, for tests in which the reply matters and not the step.
    QUrl stepUrl() const;
    // Runs the worker with the parameters; false when it does not end within 30 s.
    static bool run(ShopTaskWorker &worker, const MapStringString &parameters, bool *success);
    // The text of the debug view, or an empty string if it could not be saved.
    static QString debugLog();

    // Replaced by init(), and once more by tests that need a server with special options or
    // another password. Pointers or references into the old site do not survive that.
    QScopedPointer<ShopTaskSite> m_site;
};

void tst_ShopTasks::initTestCase()
{
    // The peers are on loopback.
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    VFSCurl::setTimeLimits(5, 5, 3);
    // The first value is how long a step may go without data, in milliseconds.
    // abortEndsAHangingStepAtOnce lowers it and puts these same values back.
    PSBaseBlockingThread::setTimeLimits(20000, 5000);
    // Asked for here first, on the main thread, so that a worker thread is not the first to ask
    // for it.
    DebugWidget::instance();
}

void tst_ShopTasks::init()
{
    m_site.reset(new ShopTaskSite);
    QVERIFY(m_site->start());
}

MapStringString tst_ShopTasks::parameters() const
{
    // Starts from the defaults and sets the site's address alone. Login data for the file backend
    // is not included; tests pass it through the queue's settings or connect the backend
    // themselves.
    MapStringString map = PSBaseBlockingThread::defaultParameters();
    map.insert(QStringLiteral("_WebSpaceRootUrl"), m_site->rootUrl());
    return map;
}

QUrl tst_ShopTasks::stepUrl() const
{
    return PSBaseBlockingThread::serviceUrl(parameters(),
                                            PSBaseBlockingThread::StateExecutingAutotests);
}

bool tst_ShopTasks::run(ShopTaskWorker &worker, const MapStringString &parameters, bool *success)
{
    // The spy must exist before execute(): a short run can end before the next statement.
    QSignalSpy finished(&worker, &PSBaseBlockingThread::finished);
    if (!worker.execute(parameters))
        return false;
    // wait() counts a signal that arrives while it waits. If the worker was faster, the spy
    // already holds the signal, so its content decides and not the result of wait().
    if (!finished.wait(30000) && finished.isEmpty())
        return false;
    *success = finished.first().first().toBool();
    // The signal comes while the thread is still ending. Joining it here lets the caller start the
    // same worker again or destroy it.
    return worker.wait(5000);
}

QString tst_ShopTasks::debugLog()
{
    // Lets pending events run first, so that entries still queued for the view are in the saved
    // text.
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("debug_log.html"));
    if (!DebugWidget::instance()->saveLogTo(file))
        return QString();
    return QString::fromUtf8(TestFiles::readFile(file));
}

void tst_ShopTasks::executeRefusesWhileRunningAndClearsAnEarlierAbort()
{
    // What this function returns becomes the argument of finished(). With "hold" it runs until
    // aborted; without it, it succeeds only if no abort is pending.
    ShopTaskWorker worker([](ShopTaskWorker *self, const MapStringString &parameters) {
        if (parameters.value(QStringLiteral("hold")) != QLatin1String("1"))
            return !self->isAborted();
        // Held until the abort, which the test gives at once.
        (void)QTest::qWaitFor([self] { return self->isAborted(); }, 30000);
        return false;
    });
    QSignalSpy finished(&worker, &PSBaseBlockingThread::finished);
    QVERIFY(worker.execute({{QStringLiteral("hold"), QStringLiteral("1")}}));
    // Refused because the first run is still held. It must not disturb that run, which ends below
    // through the abort alone.
    QVERIFY(!worker.execute({}));
    worker.abort();
    // The worker ends on its own thread, maybe before a wait for its signal would begin.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 5000);
    QCOMPARE(finished.first().first().toBool(), false);
    // The signal does not mean that the thread has ended, so this is waited for separately before
    // the worker is used again.
    QTRY_VERIFY(worker.isFinished());

    // An abort while idle does not reach the next run.
    worker.abort();
    bool success = false;
    // Without "hold" the function returns !isAborted(), so success shows that execute() cleared
    // the flag set just before.
    QVERIFY(run(worker, {}, &success));
    QVERIFY(success);
}

// The body is what the site sends back in the "reply" scenario. An empty expected message means
// that the text comes from the network error and is looked up after the call.
void tst_ShopTasks::jsonRepliesAreJudged_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("emitErrors");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    // Follows the step's own judgements, "Invalid data." and "Empty data.", but not a message that
    // the server itself gave.
    const QString link = QStringLiteral(
        "<br />\n<a href=\"open_debug_widget\">Click here to open the debug view.</a>");
    QTest::newRow("success") << "success" << QByteArray() << true << true << "done";
    QTest::newRow("empty object") << "reply" << QByteArray("{}") << true << false
                                  << "Invalid data." + link + "<br />\n({})";
    QTest::newRow("empty body") << "reply" << QByteArray() << true << false << "Empty data." + link;
    // The message is HTML, so text from the server has to be escaped before it is put in.
    QTest::newRow("text refusal")
        << "reply" << QByteArray("Access <b>refused</b> & logged") << true << false
        << "Invalid data." + link + "<br />\n(Access &lt;b&gt;refused&lt;/b&gt; &amp; logged)";
    const QByteArray longText(200, 'x');
    // Markup and the title are dropped, then the rest is cut to 150 characters: "Fatal " takes 6
    // of them, so 144 of the 200 letters remain.
    QTest::newRow("HTML page") << "reply"
                               << "<html><head><title>t</title></head><body>Fatal " + longText
                                      + "</body></html>"
                               << true << false
                               << "Invalid data." + link + "<br />\n("
                                      + ("Fatal " + QString::fromLatin1(longText)).left(150) + ")";
    QTest::newRow("server's own refusal")
        << "reply" << QByteArray(R"({"success":false,"message":"No <i>shop</i>"})") << true << false
        << "No &lt;i&gt;shop&lt;/i&gt;";
    // With emitErrors off no signal is sent, but the result still carries the message.
    QTest::newRow("silent refusal")
        << "refuse" << QByteArray() << false << false << "Refused execute_autotests";
    // The network error's own text: checked against the reply's below.
    QTest::newRow("server failure") << "status500" << QByteArray() << true << false << "";
}

void tst_ShopTasks::jsonRepliesAreJudged()
{
    QFETCH(QString, scenario);
    QFETCH(QByteArray, body);
    QFETCH(bool, emitErrors);
    QFETCH(bool, success);
    QFETCH(QString, message);
    m_site->setScenario(scenario, QString(), body);
    // Has no function and is never started; it lends the step an object to emit signals from.
    ShopTaskWorker emitter(nullptr);
    QSignalSpy errors(&emitter, &PSBaseBlockingThread::error);
    PrestaShopNetworkManager network;
    // No file backend is given: a JSON step needs the network manager alone.
    IOObjects io(&emitter, nullptr, &network);
    io.emitErrors = emitErrors;
    io.request.setUrl(stepUrl());
    // The view is shared by all tests, and the entries of this call are counted below.
    DebugWidget::clearView();

    const QVariantMap result = PSBaseBlockingThread::synchroneJsonTask(io);
    QCOMPARE(result.value("success").toBool(), success);
    // The wording of a network error belongs to Qt, so the row cannot know it. The step must have
    // stored it in the record and used it, escaped, as its message.
    if (message.isEmpty()) {
        QVERIFY(io.replyError != 0);
        QVERIFY(!io.replyErrorString.isEmpty());
        message = io.replyErrorString.toHtmlEscaped();
    }
    QCOMPARE(result.value("message").toString(), message);
    // The body is handed on unchanged even when it was judged invalid.
    if (scenario == QLatin1String("reply"))
        QCOMPARE(result.value("content").toByteArray(), body);
    QCOMPARE(errors.size(), !success && emitErrors ? 1 : 0);
    if (!errors.isEmpty())
        QCOMPARE(errors.first().first().toString(), message);
    // A failure is logged a second time.
    QCOMPARE(debugLog().count(QStringLiteral("PSBaseBlockingThread::synchroneJsonTask")),
             success ? 1 : 2);
    // A failed step is not sent again on its own, not even after a server error.
    QCOMPARE(m_site->requests().size(), 1);
}

void tst_ShopTasks::abortEndsAHangingStepAtOnce()
{
    m_site->setScenario(QStringLiteral("sleep"));
    ShopTaskWorker worker([](ShopTaskWorker *self, const MapStringString &parameters) {
        // The record is taken from the worker inside its function, so it belongs to the run in
        // progress.
        IOObjects io = self->ioObjects();
        io.request.setUrl(PSBaseBlockingThread::serviceUrl(parameters, 3));
        return PSBaseBlockingThread::synchroneJsonTask(io).value("success").toBool();
    });
    QSignalSpy errors(&worker, &PSBaseBlockingThread::error);
    QSignalSpy finished(&worker, &PSBaseBlockingThread::finished);
    QVERIFY(worker.execute(parameters()));
    // Waits until the server has the request. An abort before that would test a step that had not
    // begun.
    QTRY_COMPARE(m_site->requests().size(), 1);
    QElapsedTimer clock;
    clock.start();
    worker.abort();
    // Two seconds are far below the limit of 20 s without data, so it is the abort that ends the
    // step.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 2000);
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Aborted by user."));

    // The worker is started again below, and execute() refuses while the thread runs.
    QVERIFY(worker.wait(5000));

    // Without data for the time limit, the step fails by itself.
    PSBaseBlockingThread::setTimeLimits(1000, 5000);
    // The limits are static and a failing check returns early; the guard keeps the short limit
    // away from later tests.
    const auto restoreLimits
        = qScopeGuard([] { PSBaseBlockingThread::setTimeLimits(20000, 5000); });
    errors.clear();
    clock.restart();
    // Starts as true, so the check for false proves that the run reported a result.
    bool success = true;
    QVERIFY(run(worker, parameters(), &success));
    QVERIFY(!success);
    // Well under the usual 20 s: the step obeyed the lowered limit of 1 s.
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(errors.size(), 1);
    // The text is the network's own, so it is required only to exist and to differ from that of an
    // abort.
    QVERIFY(!errors.first().first().toString().isEmpty());
    QVERIFY(errors.first().first().toString() != QStringLiteral("Aborted by user."));
}

void tst_ShopTasks::downloadReplacesTheArchiveOnlyWhenComplete()
{
    // Larger than the 100000 bytes that a file may have in the child process below, so that the
    // download breaks off there.
    const QByteArray archive(300000, 'z');
    QVERIFY(TestFiles::writeFile(m_site->root() + "/files/shop.zip", archive));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("shop.zip"));
    ShopTaskWorker emitter(nullptr);
    QSignalSpy errors(&emitter, &PSBaseBlockingThread::error);
    PrestaShopNetworkManager network;
    IOObjects io(&emitter, nullptr, &network);

    io.request.setUrl(QUrl(m_site->rootUrl() + "files/shop.zip"));
    QVERIFY(PSBaseBlockingThread::synchroneDownloadTask(io, target));
    QCOMPARE(TestFiles::readFile(target), archive);

    // A failed download reports through the record only and leaves the earlier archive.
    io.request.setUrl(QUrl(m_site->rootUrl() + "files/missing.zip"));
    QVERIFY(!PSBaseBlockingThread::synchroneDownloadTask(io, target));
    QCOMPARE(io.replyError, int(QNetworkReply::ContentNotFoundError));
    QVERIFY(errors.isEmpty());
    QCOMPARE(TestFiles::readFile(target), archive);
    // Nothing but the archive is in the folder: no partial file is left beside it.
    QCOMPARE(TestFiles::entryNames(local.path()), QStringList{"shop.zip"});

    // A disk that fills up during the download: the earlier archive stays.
    const QByteArray earlier("earlier archive");
    QVERIFY(TestFiles::writeFile(target, earlier));
    // A limit on file size holds for a whole process, so it is set in a child. The first function
    // sets it, the second does the work and writes its finding into the report.
    const TestFiles::ChildResult child = TestFiles::runInChild(
        [] { TestFiles::limitFileSize(100000); },
        [&](QString *report) {
            // The child makes its own network manager and does not use the one from the parent.
            PrestaShopNetworkManager childNetwork;
            IOObjects childIo(&emitter, nullptr, &childNetwork);
            childIo.request.setUrl(QUrl(m_site->rootUrl() + "files/shop.zip"));
            QSignalSpy childErrors(&emitter, &PSBaseBlockingThread::error);
            const bool downloaded = PSBaseBlockingThread::synchroneDownloadTask(childIo, target);
            *report = childErrors.isEmpty() ? QStringLiteral("no error")
                                            : childErrors.first().first().toString();
            // A download that fails as expected returns true, which the parent sees as exit code
            // 0.
            return !downloaded;
        });
    QCOMPARE(child.report, "Can't write in file: " + target);
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(TestFiles::readFile(target), earlier);
    QCOMPARE(TestFiles::entryNames(local.path()), QStringList{"shop.zip"});

    // The parent folder does not exist, and the download does not create it.
    const QString unwritable = local.filePath(QStringLiteral("missing/shop.zip"));
    io.request.setUrl(QUrl(m_site->rootUrl() + "files/shop.zip"));
    QVERIFY(!PSBaseBlockingThread::synchroneDownloadTask(io, unwritable));
    // Counts this failure alone. The child's error was emitted in another process and did not
    // reach this spy, and the HTTP failure before it emitted nothing.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), "Can't open file for writing: " + unwritable);
}

void tst_ShopTasks::queueResumesAfterRefusedUploads()
{
    m_site.reset(new ShopTaskSite);
    // The server refuses to store c.php three times and accepts it after that.
    QVERIFY(m_site->start({QStringLiteral("--refuse-stor"), QStringLiteral("c.php"),
                           QStringLiteral("--refuse-stor-times"), QStringLiteral("3")}));
    QTemporaryDir local;
    const QString base = local.filePath(QStringLiteral("installer"));
    RemoteTaskQueue queue;
    queue.setVfsSettings(m_site->ftpSettings());
    queue.setLocalBaseFolder(base);
    // This mode leads to the 2755 for the folder and 644 for the files checked at the end.
    queue.setPermissionsMode(1);
    const QString resumeFile = local.filePath(QStringLiteral("ps-install-synchro-1.log"));
    queue.setResumeFilePath(resumeFile);
    QList<RemoteTask> tasks;
    for (const char *name : {"a.php", "b.php", "c.php"}) {
        const QString source = base + "/shop/" + name;
        QVERIFY(TestFiles::writeFile(source, QByteArray("<?php // ") + name));
        // No target is set: the remote path is the source relative to the base folder, so
        // installer/shop/a.php goes to shop/a.php.
        RemoteTask task(RemoteTask::PutFile | RemoteTask::CreateParentFolder);
        task.setSource(source);
        tasks.append(task);
    }
    queue.setTasks(tasks);

    // Copies the full queue for each run. The list of finished files must therefore come from the
    // resume file and not from the queue object.
    ShopTaskWorker worker([&queue](ShopTaskWorker *self, const MapStringString &) {
        IOObjects io = self->ioObjects();
        io.queue = queue;
        return PSBaseBlockingThread::synchroneVFSTask(io);
    });
    int asked = 0;
    // The signal asks a question through a pointer. The blocking connection holds the worker until
    // the main thread has answered; a queued one would let it read the answer too early. The slot
    // runs while run() waits in its event loop.
    connect(
        &worker, &PSBaseBlockingThread::requestUserForResume, this,
        [&asked](bool *resume) {
            ++asked;
            *resume = true;
        },
        Qt::BlockingQueuedConnection);
    QSignalSpy errors(&worker, &PSBaseBlockingThread::error);
    QSignalSpy progress(&worker, &PSBaseBlockingThread::tasksProgress);
    bool success = true;
    QVERIFY(run(worker, {}, &success));
    QVERIFY(!success);
    // The first run finds no resume file, so there is nothing to ask.
    QCOMPARE(asked, 0);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().first().toString().contains("Storing refused by the test."),
             qPrintable(errors.first().first().toString()));
    // Each entry ends with a newline, so the split leaves an empty string at the end. The list is
    // sorted because the order of the uploads is not part of the test.
    QStringList listed = QString::fromUtf8(TestFiles::readFile(resumeFile)).split('\n');
    QCOMPARE(listed.takeLast(), QString());
    listed.sort();
    QCOMPARE(listed, QStringList({"shop/a.php", "shop/b.php"}));
    QVERIFY(!QFileInfo::exists(m_site->root() + "/shop/c.php"));
    // One upload each for a.php and b.php and three attempts for c.php: 1 + 1 + 3 = 5.
    QCOMPARE(m_site->ftp().commands("STOR").size(), 5);
    QCOMPARE(progress.first(), QVariantList({0, 0}));
    // Progress counts tasks dealt with, not tasks that succeeded: it reaches 3 of 3 although one
    // was refused.
    QCOMPARE(progress.last(), QVariantList({3, 3}));

    // Resumed: only the refused file goes again.
    errors.clear();
    // The three refusals are used up, so the next attempt at c.php succeeds.
    QVERIFY(run(worker, {}, &success));
    QVERIFY2(success, qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QCOMPARE(asked, 1);
    // Five from the first run plus one: a.php and b.php were not sent again.
    QCOMPARE(m_site->ftp().commands("STOR").size(), 6);
    // Deleted after a complete run, so the next installation does not ask about an old one.
    QVERIFY(!QFileInfo::exists(resumeFile));
    QCOMPARE(TestFiles::readFile(m_site->root() + "/shop/c.php"), QByteArray("<?php // c.php"));
    QCOMPARE(fileMode(m_site->root() + "/shop"), QStringLiteral("2755"));
    for (const char *name : {"a.php", "b.php", "c.php"})
        QCOMPARE(fileMode(m_site->root() + "/shop/" + name), QStringLiteral("644"));
}

// The existence of the file triggers the question, not its content. With no entries to skip, the
// upload takes place whatever the answer.
void tst_ShopTasks::resumeFileWithoutEntriesStillAsks()
{
    QTemporaryDir local;
    const QString resumeFile = local.filePath(QStringLiteral("resume.log"));
    QVERIFY(TestFiles::writeFile(resumeFile, QByteArray()));
    RemoteTaskQueue queue;
    queue.setVfsSettings(m_site->ftpSettings());
    queue.setResumeFilePath(resumeFile);
    RemoteTask task(RemoteTask::PutData);
    task.setTarget(QStringLiteral("token.php"));
    task.setData("<?php\n");
    queue.setTasks({task});
    ShopTaskWorker worker([&queue](ShopTaskWorker *self, const MapStringString &) {
        IOObjects io = self->ioObjects();
        io.queue = queue;
        return PSBaseBlockingThread::synchroneVFSTask(io);
    });
    int asked = 0;
    // Leaves the answer at the value the worker gave it and just counts the questions.
    connect(
        &worker, &PSBaseBlockingThread::requestUserForResume, this, [&asked](bool *) { ++asked; },
        Qt::BlockingQueuedConnection);
    bool success = false;
    QVERIFY(run(worker, {}, &success));
    QVERIFY(success);
    QCOMPARE(asked, 1);
    QCOMPARE(TestFiles::readFile(m_site->root() + "/token.php"), QByteArray("<?php\n"));
    QVERIFY(!QFileInfo::exists(resumeFile));
}

void tst_ShopTasks::abortDuringTheLastUploadFailsTheRun()
{
    // A slow server, so that the upload reports its progress.
    m_site.reset(new ShopTaskSite);
    // This replaces the site from init(). At this rate the 400000 bytes take long enough for the
    // abort to fall into the transfer.
    QVERIFY(m_site->start({QStringLiteral("--rate"), QStringLiteral("100000")}));
    QTemporaryDir local;
    const QString resumeFile = local.filePath(QStringLiteral("resume.log"));
    RemoteTaskQueue queue;
    queue.setVfsSettings(m_site->ftpSettings());
    queue.setResumeFilePath(resumeFile);
    RemoteTask task(RemoteTask::PutData);
    task.setTarget(QStringLiteral("big.bin"));
    task.setData(QByteArray(400000, 'b'));
    queue.setTasks({task});
    ShopTaskWorker worker([&queue](ShopTaskWorker *self, const MapStringString &) {
        IOObjects io = self->ioObjects();
        io.queue = queue;
        return PSBaseBlockingThread::synchroneVFSTask(io);
    });
    QSignalSpy errors(&worker, &PSBaseBlockingThread::error);
    QSignalSpy finished(&worker, &PSBaseBlockingThread::finished);
    QVERIFY(worker.execute({}));
    // The user aborts while the upload runs.
    QTRY_VERIFY(!m_site->ftp().commands("STOR").isEmpty());
    worker.abort();
    // Allows for the rest of the slow transfer, which goes on after the abort.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    // The one file arrived in full, and still the run counts as failed because the user aborted
    // it.
    QVERIFY(!finished.first().first().toBool());
    // The transfer itself was let finish.
    QCOMPARE(TestFiles::readFile(m_site->root() + "/big.bin").size(), 400000);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Aborted by user."));
    // The finished file is recorded and the resume file is kept, so a resumed run can skip it.
    QCOMPARE(TestFiles::readFile(resumeFile), QByteArray("big.bin\n"));
}

void tst_ShopTasks::queueRefusesToRemoveTheRemoteRoot()
{
    QVERIFY(TestFiles::writeFile(m_site->root() + "/www/index.html", "site"));
    VFSSettings settings = m_site->ftpSettings();
    // The connection itself starts in www, so an empty relative path means this folder.
    settings.setPath(QStringLiteral("www"));
    RemoteTaskQueue queue;
    queue.setVfsSettings(settings);
    queue.setLocalBaseFolder(QStringLiteral(":/prestashop/installer"));
    // No target and a source outside the base folder: the path is the remote folder itself.
    RemoteTask remove(RemoteTask::Remove);
    remove.setSource(QStringLiteral("/elsewhere/old"));
    // Would be harmless on its own. It shows that the queue stops at the refusal instead of going
    // on with the next task.
    RemoteTask after(RemoteTask::PutData);
    after.setTarget(QStringLiteral("after.php"));
    queue.setTasks({remove, after});
    ShopTaskWorker emitter(nullptr);
    QSignalSpy errors(&emitter, &PSBaseBlockingThread::error);
    VFSCurl vfs;
    // The backend is not connected here; the step does that with the settings of the queue.
    IOObjects io(&emitter, &vfs, nullptr);
    io.queue = queue;
    QVERIFY(!PSBaseBlockingThread::synchroneVFSTask(io));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Refused to remove www"));
    QCOMPARE(TestFiles::readFile(m_site->root() + "/www/index.html"), QByteArray("site"));
    QVERIFY(!QFileInfo::exists(m_site->root() + "/www/after.php"));
    // The refusal happens before a delete command is sent, rather than after the server has said
    // no.
    QVERIFY(m_site->ftp().commands("RMD").isEmpty() && m_site->ftp().commands("DELE").isEmpty());
}

void tst_ShopTasks::queueWithoutBackendRunsNothing()
{
    ShopTaskWorker emitter(nullptr);
    QSignalSpy progress(&emitter, &PSBaseBlockingThread::tasksProgress);
    QSignalSpy errors(&emitter, &PSBaseBlockingThread::error);
    QSignalSpy finished(&emitter, &PSBaseBlockingThread::tasksFinished);
    IOObjects io(&emitter, nullptr, nullptr);
    io.queue.setTasks({RemoteTask(RemoteTask::MakeDirectory)});
    QVERIFY(!PSBaseBlockingThread::synchroneVFSTask(io));
    // One signal at the start and one at the end, both 0 of 0, because the task was never taken
    // up.
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.at(0), QVariantList({0, 0}));
    QCOMPARE(progress.at(1), QVariantList({0, 0}));
    QCOMPARE(errors.size(), 1);
    QVERIFY(!errors.first().first().toString().isEmpty());
    // Emitted after a failure as well, so whoever waits for the end of the queue is not left
    // waiting.
    QCOMPARE(finished.size(), 1);
}

void tst_ShopTasks::fileCommandsTryTheServiceThenTheBackend()
{
    ShopTaskWorker emitter(nullptr);
    QSignalSpy errors(&emitter, &PSBaseBlockingThread::error);
    PrestaShopNetworkManager network;
    VFSCurl vfs;
    // Connected by hand: the file commands have no queue whose settings they could connect with.
    QVERIFY(vfs.connect(m_site->ftpSettings()));

    // The service does it: every parameter of the step, the command's keys, one "service".
    m_site->setScenario(QStringLiteral("do"));
    IOObjects io(&emitter, &vfs, &network);
    io.request.setUrl(stepUrl());
    // The mode is octal here but sent as a decimal number: 0750 is 7 * 64 + 5 * 8 = 488.
    QVERIFY(PSBaseBlockingThread::remoteMkdir(io, QStringLiteral("shop/img"), 0750));
    QVERIFY(QFileInfo(m_site->root() + "/shop/img").isDir());
    QCOMPARE(fileMode(m_site->root() + "/shop/img"), QStringLiteral("750"));
    QCOMPARE(m_site->requests().size(), 1);
    const QJsonObject request = m_site->requests().first();
    const QJsonObject post = request.value("post").toObject();
    // The interface runs in a folder below the web root, so a path that counts from the root gets
    // "../" in front.
    QCOMPARE(post.value("mkdir-targetFilePath").toString(), QStringLiteral("../shop/img"));
    QCOMPARE(post.value("mkdir-permissions").toString(), QStringLiteral("488"));
    QCOMPARE(post.value("service").toString(), QStringLiteral("mkdir"));
    QCOMPARE(post.value("token").toString().size(), 38);
    for (const char *key : {"admin_email", "dbPassword", "tmp", "shop_name", "send_informations"})
        QVERIFY2(post.contains(key), key);
    // Counted in the raw body, since the parsed form would show a repeated key as one.
    QCOMPARE(request.value("body").toString().count(QRegularExpression("(^|&)service=")), 1);
    // The service did the work, so the backend was not asked to do it a second time.
    QVERIFY(m_site->ftp().commands("MKD").isEmpty());

    // The service refuses: the backend gets the path as the reply gave it.
    m_site->setScenario(QStringLiteral("refuse"));
    // The refusal is not the end result here, as the backend still follows. With errors off it
    // goes unreported.
    io.emitErrors = false;
    io.request.setUrl(stepUrl());
    QVERIFY(PSBaseBlockingThread::remoteMkdir(io, QStringLiteral("shop/css"), -1));
    QVERIFY(QFileInfo(m_site->root() + "/shop/css").isDir());
    // The backend works from the web root, so its path has no "../" in front.
    QCOMPARE(m_site->ftp().commands("MKD"), QStringList{"MKD shop/css"});
    QVERIFY(errors.isEmpty());

    // Without a network manager, or with an invalid address, the backend alone.
    m_site->clearRequests();
    IOObjects backendOnly(&emitter, &vfs, nullptr);
    backendOnly.request.setUrl(stepUrl());
    QVERIFY(PSBaseBlockingThread::remoteMv(backendOnly, QStringLiteral("shop/css"),
                                           QStringLiteral("shop/style")));
    QVERIFY(QFileInfo(m_site->root() + "/shop/style").isDir());
    // The request has no address, which counts as having no service although a network manager is
    // there.
    IOObjects noAddress(&emitter, &vfs, &network);
    QVERIFY(PSBaseBlockingThread::remoteRm(noAddress, QStringLiteral("shop/style/"),
                                           VFSCurl::IOModeRecursiveFilesAndFolders));
    QVERIFY(!QFileInfo::exists(m_site->root() + "/shop/style"));
    // Neither of the two records led to a request.
    QVERIFY(m_site->requests().isEmpty());

    // A backend failure reports its message and detail.
    QVERIFY(!PSBaseBlockingThread::remoteChmod(backendOnly, QStringLiteral("missing.php"), 0644,
                                               VFSCurl::IOModeFiles));
    // One signal for the message and one for the detail.
    QCOMPARE(errors.size(), 2);

    // Neither: false and silent.
    errors.clear();
    IOObjects neither(&emitter, nullptr, nullptr);
    QVERIFY(!PSBaseBlockingThread::remoteRm(neither, QStringLiteral("shop/"),
                                            VFSCurl::IOModeRecursiveFilesAndFolders));
    QVERIFY(errors.isEmpty());
}

// The value beside each path depends on the command: the error text for rm, the target for mv, the
// permissions and mode for chmod. In a list, a further element is the error text. Without a text
// of its own, a path gets one that names the command and the path.
void tst_ShopTasks::batchFailuresReportOneText_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariantMap>("paths");
    QTest::addColumn<QString>("expected");
    // Whether the path may reach the backend.
    QTest::addColumn<bool>("backend");
    // The path is allowed but absent, so the backend tries and fails, and the given text is
    // reported.
    QTest::newRow("own text wins")
        << "rm" << QVariantMap{{"missing/", "Can not delete old install folder."}}
        << "Can not delete old install folder." << true;
    QTest::newRow("outside the web space")
        << "rm" << QVariantMap{{"../outside/", ""}} << "Can not delete: ../outside/" << false;
    QTest::newRow("absolute path")
        << "rm" << QVariantMap{{"/etc/", ""}} << "Can not delete: /etc/" << false;
    // Removing "./" would empty the web space, so it is turned away like a path outside it.
    QTest::newRow("the root itself")
        << "rm" << QVariantMap{{"./", ""}} << "Can not delete: ./" << false;
    QTest::newRow("move out") << "mv" << QVariantMap{{"keep.php", QVariantList{"../outside/k.php"}}}
                              << "Can not move: keep.php to ../outside/k.php" << false;
    // The numbers appear as they were given, in decimal: 420 is octal 0644, from 6 * 64 + 4 * 8 +
    // 4.
    QTest::newRow("chmod of two items")
        << "chmod" << QVariantMap{{"missing.php", QVariantList{420, 1}}}
        << "Can not chmod: missing.php (420 - 1)" << true;
    // QVariantMap goes through its keys in sorted order, so a-missing.php comes before keep.php.
    // Its text is the last one reported, which shows that the second path was not tried.
    QTest::newRow("stops at the first failure")
        << "chmod"
        << QVariantMap{{"a-missing.php", QVariantList{420, 1, "first"}},
                       {"keep.php", QVariantList{384, 1}}}
        << "first" << true;
}

void tst_ShopTasks::batchFailuresReportOneText()
{
    QFETCH(QString, command);
    QFETCH(QVariantMap, paths);
    QFETCH(QString, expected);
    QFETCH(bool, backend);
    // One file outside the web space and one inside, which must both be unchanged at the end
    // whatever the command.
    QVERIFY(TestFiles::writeFile(m_site->outside() + "/keep.txt", "keep"));
    QVERIFY(TestFiles::writeFile(m_site->root() + "/keep.php", "keep"));
    m_site->setScenario(QStringLiteral("refuse"));
    const QUrl url = stepUrl();
    const VFSSettings connection = m_site->ftpSettings();
    // Captures by reference. The captured variables are declared earlier and run() joins the
    // thread, so they outlive their use.
    ShopTaskWorker worker([&](ShopTaskWorker *self, const MapStringString &) {
        // The connection is made on the worker's thread, with the backend that the worker owns for
        // this run.
        if (!self->ioObjects().vfs->connect(connection))
            return false;
        if (command == QLatin1String("rm"))
            return self->removeFiles(paths, url);
        if (command == QLatin1String("mv"))
            return self->moveFiles(paths, url);
        return self->chmodFiles(paths, url);
    });
    QSignalSpy errors(&worker, &PSBaseBlockingThread::error);
    bool success = true;
    QVERIFY(run(worker, {}, &success));
    QVERIFY(!success);
    QVERIFY(!errors.isEmpty());
    // The last error is compared, because the backend may have reported its own before the
    // summary.
    QCOMPARE(errors.last().first().toString(), expected);
    // The service was asked once, quietly.
    QCOMPARE(m_site->requests().size(), 1);
    QCOMPARE(TestFiles::readFile(m_site->outside() + "/keep.txt"), QByteArray("keep"));
    QCOMPARE(TestFiles::readFile(m_site->root() + "/keep.php"), QByteArray("keep"));
    // The FTP commands to delete a file, remove a folder, rename and change a mode. Paths that are
    // refused must not lead to one of them.
    for (const char *word : {"DELE", "RMD", "RNFR", "SITE"}) {
        if (!backend)
            QVERIFY2(m_site->ftp().commands(word).isEmpty(), word);
    }
}

void tst_ShopTasks::secretsStayOnThisComputer()
{
    // The euro sign and the plus change when they are encoded for a form, so a mistake in the
    // encoding shows up in the passwords received.
    const QString secret = QStringLiteral("S3cr€t+pw");
    // Each password has a prefix of its own, so a match in the body or the log tells which one it
    // was.
    m_site.reset(new ShopTaskSite(QStringLiteral("ftp-") + secret));
    QVERIFY(m_site->start());
    m_site->setScenario(QStringLiteral("do"), QStringLiteral("mkdir"));
    CustomConnexionSettings settings;
    settings.setHostCode(CustomConnexionSettings::customHostCode());
    settings.setInternetAdress(m_site->rootUrl());
    FtpSettings &ftp = settings.ftpSettings();
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = m_site->ftp().port();
    ftp.login = FtpPeer::defaultUser();
    ftp.password.setValue(QStringLiteral("ftp-") + secret);
    settings.databaseSettings().sqlPassword.setValue(QStringLiteral("db-") + secret);
    settings.prestaShopInstallSettings().adminPassword.setValue(QStringLiteral("adm-") + secret);
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    Identity::instance().assign(QStringLiteral("tester"), webSpace);
    // Built while the identity is set. The worker starts after the reset and so has nothing but
    // this map to work from.
    const MapStringString map
        = PSBaseBlockingThread::buildParameters(settings, PSBaseBlockingThread::ModeInstall);
    Identity::instance().reset();
    // The log is searched for secrets below, so it should hold this run alone.
    DebugWidget::clearView();

    // Uses the three ways in which data leaves the computer: an FTP upload, a JSON step and a file
    // command. The token file goes first, before the interface is called.
    ShopTaskWorker worker([](ShopTaskWorker *self, const MapStringString &parameters) {
        IOObjects io = self->ioObjects();
        io.queue.setVfsSettings(PSBaseBlockingThread::vfsSettings(parameters));
        RemoteTask token(RemoteTask::PutData | RemoteTask::CreateParentFolder);
        token.setTarget(QStringLiteral("autotests/token.php"));
        token.setData("<?php\n$vqToken = '" + parameters.value("token").toUtf8() + "';\n?>\n");
        io.queue.setTasks({token});
        if (!PSBaseBlockingThread::synchroneVFSTask(io))
            return false;
        io.request.setUrl(PSBaseBlockingThread::serviceUrl(parameters, 3));
        if (!PSBaseBlockingThread::synchroneJsonTask(io).value("success").toBool())
            return false;
        return PSBaseBlockingThread::remoteMkdir(io, QStringLiteral("shop"), 0755);
    });
    QSignalSpy errors(&worker, &PSBaseBlockingThread::error);
    bool success = false;
    QVERIFY(run(worker, map, &success));
    QVERIFY2(success, qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QVERIFY(QFileInfo::exists(m_site->root() + "/autotests/token.php"));
    QVERIFY(QFileInfo(m_site->root() + "/shop").isDir());

    const QList<QJsonObject> requests = m_site->requests();
    // The JSON step and the mkdir. The token file went over FTP and does not appear here.
    QCOMPARE(requests.size(), 2);
    // The body is form-encoded, so a search for the plain password would miss it; the encoded form
    // is searched for as well.
    const QByteArray encodedFtpPassword = QUrl::toPercentEncoding(QStringLiteral("ftp-") + secret);
    for (const QJsonObject &request : requests) {
        QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(request.value("uri").toString(), QStringLiteral("/autotests/index.php"));
        QVERIFY(request.value("query").toString().isEmpty());
        const QString body = request.value("body").toString();
        QVERIFY(!body.contains("username"));
        QVERIFY(!body.contains(QString::fromLatin1(encodedFtpPassword)));
        // The part before the euro sign is the same in either form and catches a password that was
        // encoded in some other way.
        QVERIFY(!body.contains("ftp-S3cr"));
        // The interface needs the database and administrator passwords.
        QCOMPARE(request.value("post").toObject().value("dbPassword").toString(),
                 QStringLiteral("db-") + secret);
    }
    const QString log = debugLog();
    // Shows that the requests were logged at all; otherwise the absence of the secret would prove
    // nothing.
    QVERIFY(log.contains(QStringLiteral("autotests/index.php")));
    // This part is common to all three passwords, so the database and administrator ones must be
    // missing from the log too, although they were sent.
    QVERIFY(!log.contains(QStringLiteral("S3cr")));
    QVERIFY(!log.contains(QStringLiteral("S3cr%E2")));
}

void tst_ShopTasks::sftpQueueSetsFolderModes()
{
    if (!SshPeer::available())
        QSKIP("openssh-server is not installed (tools/setup.sh installs it)");
    QTemporaryDir folder;
    SshPeer sshd(folder.path());
    QVERIFY2(sshd.start(), qPrintable(sshd.output()));
    const QString base = sshd.base();
    QVERIFY(QDir().mkpath(base + "/web"));
    sshd.handOver(base + "/web");
    // The connection is described by parameters instead of ready settings, so their translation by
    // vfsSettings() is tested along with the upload.
    MapStringString map = PSBaseBlockingThread::defaultParameters();
    map.insert("protocol", "4");
    map.insert("hostname", "127.0.0.1");
    map.insert("port", QString::number(sshd.port()));
    map.insert("username", sshd.login());
    map.insert("remoteFolder", base + "/web");
    // The server's host key is new to this computer, so its fingerprint is passed along with the
    // login.
    map.insert("_SshHostKeySha256", sshd.fingerprint());

    ShopTaskWorker worker([](ShopTaskWorker *self, const MapStringString &parameters) {
        IOObjects io = self->ioObjects();
        io.queue.setVfsSettings(PSBaseBlockingThread::vfsSettings(parameters));
        io.queue.setPermissionsMode(1);
        // The upload has to create two folders, shop and shop/sub, and both are checked for their
        // mode below.
        RemoteTask data(RemoteTask::PutData | RemoteTask::CreateParentFolder);
        data.setTarget(QStringLiteral("shop/sub/x.php"));
        data.setData("<?php\n");
        io.queue.setTasks({data});
        return PSBaseBlockingThread::synchroneVFSTask(io);
    });
    QSignalSpy errors(&worker, &PSBaseBlockingThread::error);
    bool success = false;
    QVERIFY(run(worker, map, &success));
    QVERIFY2(success, qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QCOMPARE(TestFiles::readFile(base + "/web/shop/sub/x.php"), QByteArray("<?php\n"));
    // The 2 in front is the setgid bit: what is created in the folder takes over its group.
    QCOMPARE(fileMode(base + "/web/shop"), QStringLiteral("2755"));
    QCOMPARE(fileMode(base + "/web/shop/sub"), QStringLiteral("2755"));
    QCOMPARE(fileMode(base + "/web/shop/sub/x.php"), QStringLiteral("644"));
}

void tst_ShopTasks::localArchivesAreUnzipped()
{
    QTemporaryDir local;
    const QString replaced = local.filePath(QStringLiteral("old"));
    QVERIFY(TestFiles::writeFile(replaced + "/stale.txt", "stale"));
    ShopTaskWorker emitter(nullptr);
    QSignalSpy errors(&emitter, &PSBaseBlockingThread::error);
    // Neither backend is needed, as the archives and folders are local.
    IOObjects io(&emitter, nullptr, nullptr);
    const QString archive = QStringLiteral(":/prestashop/installer/zip-test.zip");
    // Each item names the archive, the folder to unzip into and a folder to remove. The empty
    // third value means that nothing is removed.
    io.unzipItems = {{archive, local.filePath(QStringLiteral("new")), replaced},
                     {archive, local.filePath(QStringLiteral("kept")), QString()}};
    QVERIFY(PSBaseBlockingThread::unzipLocalArchives(io));
    // The old folder goes together with the stale file in it, which no archive would have
    // overwritten.
    QVERIFY(!QFileInfo::exists(replaced));
    QVERIFY(QFileInfo(local.filePath(QStringLiteral("new/zip-test"))).isDir());
    QVERIFY(QFileInfo(local.filePath(QStringLiteral("kept/zip-test"))).isDir());

    io.unzipItems = {{local.filePath(QStringLiteral("missing.zip")), local.path(), QString()}};
    QVERIFY(!PSBaseBlockingThread::unzipLocalArchives(io));
    // The two archives before it raised no error, so the single one belongs to the missing file.
    QCOMPARE(errors.size(), 1);
    // Only the start is compared, since the rest depends on the temporary path.
    QVERIFY(errors.first().first().toString().startsWith("Can't unzip file '"));
}

VELLORIA_TEST_MAIN(tst_ShopTasks)
#include "tst_ShopTasks.moc"
