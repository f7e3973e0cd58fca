// Publications to a pyftpdlib server on loopback, each a process of its own that publishes as the
// program's window does (velloria_publish_helper): one killed while it uploads, the site put back
// as it was and published to its end, must leave the server holding what a publication from
// scratch sends; a starting site published again and again must keep every file its pages use.

#include "../generation/SiteTrees.h"
#include "FtpPeer.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

constexpr int interruptedPages = 300;

struct HelperRun
{
    int exitCode = -1;
    QString output;
};

HelperRun helper(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(VELLORIA_PUBLISH_HELPER, arguments);
    // The server's output is read by this thread's events meanwhile: a full pipe stops it.
    QElapsedTimer deadline;
    deadline.start();
    while (process.state() != QProcess::NotRunning && deadline.elapsed() < 600000) {
        if (!process.waitForFinished(5))
            QCoreApplication::processEvents();
    }
    const bool finished = process.state() == QProcess::NotRunning;
    HelperRun run;
    run.output = QString::fromUtf8(process.readAll());
    if (finished && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

// The site's own files put back as the original holds them; what the program keeps beside them
// ("$distant/", "$synchro/") stays.
bool putBack(const QString &site, const QString &original)
{
    const QDir source(original);
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = site + entry.fileName();
        if (entry.isDir()) {
            if (!FileSystemUtil::removeFolder(target, true)
                || !FileSystemUtil::copyFolder(entry.filePath(), target))
                return false;
        } else if ((QFile::exists(target) && !QFile::remove(target))
                   || !QFile::copy(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

} // namespace

class tst_InterruptedPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedWhileUploadingThenReverted();
    void startingSitePublishedAgainSendsAndDeletesNothing_data();
    void startingSitePublishedAgainSendsAndDeletesNothing();
    void missingPictureFailsEveryPublication();

private:
    HelperRun publish(const QString &site, const QString &folder)
    {
        return helper({QStringLiteral("publish"), site, QString::number(m_peer->port()), folder});
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_original;
    QScopedPointer<FtpPeer> m_peer;
};

void tst_InterruptedPublication::initTestCase()
{
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    m_root = m_dir.filePath(QStringLiteral("root"));
    for (const char *folder : {"/www", "/scratch"})
        QVERIFY(QDir().mkpath(m_root + QLatin1String(folder)));
    m_peer.reset(new FtpPeer(m_root, m_dir.filePath(QStringLiteral("ftpd.log")),
                             QStringLiteral("u"), QStringLiteral("p")));
    QVERIFY(m_peer->start());
    m_original = m_dir.filePath(QStringLiteral("original/"));
    const HelperRun made
        = helper({QStringLiteral("make"), m_original, QString::number(interruptedPages)});
    QVERIFY2(made.exitCode == 0, qPrintable(made.output));
}

void tst_InterruptedPublication::cleanupTestCase()
{
    if (m_peer)
        m_peer->stop();
}

void tst_InterruptedPublication::killedWhileUploadingThenReverted()
{
    const QString scratch = m_dir.filePath(QStringLiteral("scratch/"));
    QVERIFY(FileSystemUtil::copyFolder(m_original, scratch));
    HelperRun run = publish(scratch, QStringLiteral("/scratch/"));
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));

    const QString site = m_dir.filePath(QStringLiteral("site/"));
    QVERIFY(FileSystemUtil::copyFolder(m_original, site));
    run = publish(site, QStringLiteral("/www/"));
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    const QString marker = QStringLiteral(" Second version.");
    run = helper({QStringLiteral("edit"), site, QString::number(interruptedPages), marker});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));

    // Killed once the server received a part of the second version.
    const qsizetype before = m_peer->commands(QStringLiteral("STOR")).size();
    QProcess publication;
    publication.setStandardOutputFile(QProcess::nullDevice());
    publication.start(VELLORIA_PUBLISH_HELPER,
                      {QStringLiteral("publish"), site, QString::number(m_peer->port()),
                       QStringLiteral("/www/")});
    QVERIFY(publication.waitForStarted());
    QElapsedTimer deadline;
    deadline.start();
    while (m_peer->commands(QStringLiteral("STOR")).size() < before + interruptedPages / 4
           && publication.state() == QProcess::Running && deadline.elapsed() < 120000) {
        if (!publication.waitForFinished(1))
            QCoreApplication::processEvents();
    }
    ::kill(pid_t(publication.processId()), SIGKILL);
    QVERIFY(publication.waitForFinished(60000));
    if (publication.exitStatus() != QProcess::CrashExit)
        QSKIP("the publication ended before it was killed");

    QVERIFY(putBack(site, m_original));
    run = publish(site, QStringLiteral("/www/"));
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    const QString difference
        = SiteTrees::difference(m_root + QStringLiteral("/www/"), m_root + "/scratch/");
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Nothing is left to send.
    const qsizetype sent = m_peer->commands(QStringLiteral("STOR")).size();
    run = publish(site, QStringLiteral("/www/"));
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QCOMPARE(m_peer->commands(QStringLiteral("STOR")).size(), sent);
}

// Every shipped starting site, as the program copies it: published again with nothing changed,
// nothing is sent and nothing is deleted, and a picture the home page shows stays on the server.
void tst_InterruptedPublication::startingSitePublishedAgainSendsAndDeletesNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("homePicture");
    QTest::newRow("business, English") << "business_en"
                                       << "workshop.jpg";
    QTest::newRow("business, French") << "business_fr"
                                      << "workshop.jpg";
    QTest::newRow("portfolio, English") << "portfolio_en" << QString();
    QTest::newRow("portfolio, French") << "portfolio_fr" << QString();
    QTest::newRow("presentation, English") << "presentation_en" << QString();
    QTest::newRow("presentation, French") << "presentation_fr" << QString();
    QTest::newRow("empty") << "empty" << QString();
}

void tst_InterruptedPublication::startingSitePublishedAgainSendsAndDeletesNothing()
{
    QFETCH(QString, model);
    QFETCH(QString, homePicture);
    const QString site = m_dir.filePath(model + QLatin1Char('/'));
    QVERIFY(FileSystemUtil::copyFolder(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/library_project/biblio_sites/projects/") + model,
        site));
    const QString folder = QLatin1Char('/') + model + QLatin1Char('/');
    QVERIFY(QDir().mkpath(m_root + folder));
    const QString home = m_root + folder + QStringLiteral("index.html");
    const qsizetype removals = m_peer->commands(QStringLiteral("DELE")).size();
    const qsizetype sentBefore = m_peer->commands(QStringLiteral("STOR")).size();
    qsizetype sentFirst = sentBefore;
    for (int publication = 1; publication <= 3; ++publication) {
        const HelperRun run = publish(site, folder);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(m_peer->commands(QStringLiteral("DELE")).mid(removals), QStringList());
        // Nothing changed since the first: nothing is sent again.
        const QStringList stored = m_peer->commands(QStringLiteral("STOR"));
        if (publication == 1) {
            sentFirst = stored.size();
            QVERIFY(sentFirst > sentBefore);
        } else {
            QCOMPARE(stored.mid(sentFirst), QStringList());
        }
        QVERIFY(QFileInfo::exists(home));
        if (homePicture.isEmpty())
            continue;
        const QString page = QString::fromUtf8(TestFiles::readFile(home));
        QVERIFY(page.contains(homePicture));
        const QStringList files = SiteTrees::siteFiles(m_root + folder);
        QVERIFY2(std::any_of(files.cbegin(), files.cend(),
                             [&](const QString &name) { return name.endsWith(homePicture); }),
                 qPrintable(QStringLiteral("publication %1: %2")
                                .arg(publication)
                                .arg(files.join(QLatin1Char(' ')))));
    }
}

// A picture deleted from the site's folder fails its generation every time, as a generation from
// scratch fails: the second publication, which has nothing left to send, must not end as
// published either.
void tst_InterruptedPublication::missingPictureFailsEveryPublication()
{
    const QString site = m_dir.filePath(QStringLiteral("missing/"));
    QVERIFY(FileSystemUtil::copyFolder(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/library_project/biblio_sites/projects/"
                                           "business_en"),
        site));
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("/missing")));
    QVERIFY(QFile::remove(site + QStringLiteral("resources/images/workshop.jpg")));
    for (int publication = 1; publication <= 2; ++publication) {
        const HelperRun run = publish(site, QStringLiteral("/missing/"));
        QVERIFY2(run.exitCode != 0,
                 qPrintable(QStringLiteral("publication %1: %2").arg(publication).arg(run.output)));
        QVERIFY2(run.output.contains(QLatin1String("workshop.jpg")), qPrintable(run.output));
    }
}

VELLORIA_TEST_MAIN(tst_InterruptedPublication)
#include "tst_InterruptedPublication.moc"
