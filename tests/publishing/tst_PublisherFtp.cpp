/*
 * Publishes a small generated site to a loopback server and checks three records against each
 * other: the files in the server's folder, the state stored for the web space, and what the run
 * reported. Most tests publish once, change a page or a library file, restart the server slowed,
 * dying or refusing, publish again, then check that a later run against a plain server repairs
 * what was left. The server is restarted on the same port because the site's settings hold that
 * port. Two tests drive the uploader directly, without a publisher, to look at its journal, and
 * the last one uses an SSH server instead.
 */
#include "../generation/GenerationTestSite.h"
#include "FtpPeer.h"
#include "PublishingTestSite.h"
#include "SecretWatch.h"
#include "SshPeer.h"
#include "StateContents.h"
#include "TestCertificate.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "project/CustomConnexionSettings.h"
#include "project/FilesInfo.h"
#include "project/FtpSettings.h"
#include "publishing/Publisher.h"
#include "publishing/WholeUpload.h"
#include "vfs/VFSCurl.h"

#include <QDir>
#include <QTest>

#include <atomic>

#include <memory>

namespace {

const QString userName = QStringLiteral("webuser");
// Both the server and the site's settings get this value, and the leak check searches files and
// messages for it, so it must stay a text that would not turn up in them by chance.
const QString password = QStringLiteral("s3cr3t-Pa55");

} // namespace

// Publications to a pyftpdlib server on loopback through the libcurl backend.
class tst_PublisherFtp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void publishThenNothingThenOnePage_data();
    void publishThenNothingThenOnePage();
    void serverKilledInTheMiddle();
    void userFilesKeepTheirFolder_data();
    void userFilesKeepTheirFolder();
    void refusedRemovalIsRetried();
    void abortDuringTransfers();
    void unverifiedServerIdentity();
    void cutUploadLeavesNoPartialFile();
    void uploadsThatEndedLeaveNoJournal();
    void cutUploadIsLeftToTheNextRun();
    void refusedFileNameFailsTheRun();
    // Returns a pointer to m_state, which the next call loads again: elements found through an
    // earlier result must not be used after it.
    void publishOverSftp();

private:
    // The stored state of the site's web space.
    WebSiteSynchronizationStatus *storedState(PublishingTestSite &site);
    // Paths are relative to the published folder and include hidden files such as .htaccess, so a
    // temporary upload file left behind would make an exact comparison fail.
    QStringList serverTree() const { return PublishingTestSite::treeOf(m_root + "/www"); }
    void addPages(PublishingTestSite &site, const QStringList &names);
    // A connection of the libcurl backend to the server's /www/.
    bool connectTo(VFSCurl &vfs) const;
    // Used by the tests that create their own uploader. It lies beside the server's root, not in
    // it, so the journal never shows up in serverTree().
    QString uploadJournal() const { return m_dir->filePath("synchro/state.upload"); }

    // Declared before the server, so it is destroyed after it: the server's root and log stay on
    // disk for as long as the server object exists.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FtpPeer> m_peer;
    QString m_root;
    WebSiteSynchronizationStatus m_state;
};

void tst_PublisherFtp::initTestCase()
{
    // libcurl reads proxy settings from the environment. With one of these set, connections meant
    // for the loopback server could be sent to a proxy instead.
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    VFSCurl::setTimeLimits(5, 5, 3);
}

// Qt Test calls this before each test function and again for each data row, so every row starts
// with an empty web space and a server without special options.
void tst_PublisherFtp::init()
{
    // This deletes the folder of the previous test. Its server was stopped in cleanup(), so
    // nothing is still serving from it.
    m_dir.reset(new QTemporaryDir);
    m_root = m_dir->filePath("root");
    QVERIFY(QDir().mkpath(m_root + "/www"));
    m_peer.reset(new FtpPeer(m_root, m_dir->filePath("ftpd.log"), userName, password));
    QVERIFY(m_peer->start());
}

// Runs after a failed test too, so a server restarted with special options does not outlive the
// test that asked for it.
void tst_PublisherFtp::cleanup()
{
    m_peer->stop();
}

WebSiteSynchronizationStatus *tst_PublisherFtp::storedState(PublishingTestSite &site)
{
    // The publisher is created just to work out the path of the state file from the site's
    // settings; it publishes nothing. A file that can't be opened is loaded as empty data, so the
    // caller's comparisons show the problem.
    Publisher publisher(nullptr, &site.infos);
    QFile file(publisher.statusFilePath());
    m_state.loadFromData(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    return &m_state;
}

void tst_PublisherFtp::addPages(PublishingTestSite &site, const QStringList &names)
{
    for (const QString &name : names) {
        WebPageData page(&site.project, name);
        QVERIFY(page.save());
    }
}

// Both rows run the same body, so the two FTP backends must give the same server tree, the same
// statuses and the same number of transfers.
void tst_PublisherFtp::publishThenNothingThenOnePage_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("libcurl backend") << int(VFSSettings::ProtocolFTP);
    QTest::newRow("plain FTP backend") << CustomConnexionSettings::noProtocol;
}

void tst_PublisherFtp::publishThenNothingThenOnePage()
{
    QFETCH(int, protocol);
    PublishingTestSite site;
    QVERIFY(site.opened());
    site.setFtpTarget(m_peer->port(), userName, password, QString(), protocol);
    // Created before the first publication, so that the watch covers everything that run writes.
    SecretWatch watch(password);

    PublicationRun run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    // Renamed for the server; the template's page is never published.
    QCOMPARE(serverTree(), (QStringList{".htaccess", "index.html", "p_1.html", "p_3.html",
                                        "sitemap.xml", "vq_common_messages_en.js"}));
    QCOMPARE(TestFiles::readFile(m_root + "/www/.htaccess"),
             PublishingTestSite::htaccessText.toUtf8());
    QCOMPARE(TestFiles::readFile(m_root + "/www/p_3.html"),
             TestFiles::readFile(site.infos.workPath + "p_3.html"));
    // Nothing the program wrote, reported, stored in the site's folder or sent as a file holds
    // the password.
    const QStringList leaks = watch.leaks(run.console + run.messages + QStringList{run.lastError},
                                          {site.sitePath(), m_root});
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join('\n')));

    // Counting logins shows more than the status does: an unchanged count proves that the second
    // run found nothing to do without even logging in to the server.
    const int logins = m_peer->commands("USER").size();
    run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusAlreadyPublished));
    QCOMPARE(m_peer->commands("USER").size(), logins);

    // One touched page must cost exactly one STOR. No DELE may appear either: a page is replaced
    // without being deleted first, which would leave a moment with no page at that address.
    const int stores = m_peer->commands("STOR").size();
    site.touchPage("1.wpml");
    run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(m_peer->commands("STOR").size(), stores + 1);
    QVERIFY(m_peer->commands("DELE").isEmpty());
    QCOMPARE(TestFiles::readFile(m_root + "/www/p_1.html"),
             TestFiles::readFile(site.infos.workPath + "p_1.html"));
}

void tst_PublisherFtp::serverKilledInTheMiddle()
{
    PublishingTestSite site;
    // With these three pages the site has nine published files: the six of the plain site plus
    // p_4, p_5 and p_6.
    addPages(site, {"4.wpml", "5.wpml", "6.wpml"});
    site.setFtpTarget(m_peer->port(), userName, password);
    QCOMPARE(site.publish().status, int(Publisher::StatusPublished));

    // The server dies once it has received three of the five changed pages.
    m_peer->stop();
    // The port is passed again because the site's settings still point to it.
    QVERIFY(m_peer->start({"--die-after-stor", "3"}, m_peer->port()));
    for (const char *page : {"1.wpml", "3.wpml", "4.wpml", "5.wpml", "6.wpml"})
        site.touchPage(page);
    PublicationRun run = site.publish();
    QVERIFY(!run.result);
    QCOMPARE(run.status, int(Publisher::StatusError));
    QVERIFY(!run.lastError.isEmpty());
    // The server may die before its answer to the third file reaches the client, so the run may
    // count two or three files as sent.
    QVERIFY(run.uploaded.size() >= 2 && run.uploaded.size() <= 3);
    // What the state records with its new id is on the server as generated.
    WebSiteSynchronizationStatus generated;
    // The work folder's state holds the ids of the pages as just generated, the stored one the ids
    // of what was published. Equal ids are therefore a claim that the server has the current
    // content.
    QVERIFY(generated.loadFromData(
        TestFiles::readFile(site.infos.workPath + WebSiteSynchronizationStatus::fileName)));
    // Used for its name mapping, which turns the generated _.htaccess into .htaccess; it never
    // publishes.
    Publisher checker(nullptr, &site.infos);
    int updated = 0;
    for (const SynchroElement &element : elementsOf(*storedState(site))) {
        SynchroElement built;
        QVERIFY(generated.element(element.name(), built));
        // Differing ids mean the page did not go through: the state still describes the older
        // version, so there is no claim to check.
        if (built.id() != element.id())
            continue;
        const QString remote = m_root + "/www/" + checker.remoteFileName(element.name());
        QVERIFY2(TestFiles::readFile(remote)
                     == TestFiles::readFile(site.infos.workPath + element.name()),
                 qPrintable(element.name()));
        ++updated;
    }
    // The unchanged files and the pages sent before the server died.
    QCOMPARE(updated, 4 + int(run.uploaded.size()));

    m_peer->stop();
    QVERIFY(m_peer->start({}, m_peer->port()));
    run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    const QStringList expected{".htaccess", "index.html",  "p_1.html",
                               "p_3.html",  "p_4.html",    "p_5.html",
                               "p_6.html",  "sitemap.xml", "vq_common_messages_en.js"};
    QCOMPARE(serverTree(), expected);
    // The names are collected to compare the whole list: the state must hold neither more nor
    // fewer files than the server. They are sorted because the expected list is.
    QStringList stored;
    for (const SynchroElement &element : elementsOf(*storedState(site))) {
        const QString remote = checker.remoteFileName(element.name());
        stored.append(remote);
        QCOMPARE(TestFiles::readFile(m_root + "/www/" + remote),
                 TestFiles::readFile(site.infos.workPath + element.name()));
    }
    stored.sort();
    QCOMPARE(stored, expected);
}

void tst_PublisherFtp::userFilesKeepTheirFolder_data()
{
    QTest::addColumn<bool>("userFile");
    QTest::newRow("the user's file stays") << true;
    QTest::newRow("emptied folder goes") << false;
}

void tst_PublisherFtp::userFilesKeepTheirFolder()
{
    PublishingTestSite site;
    site.setFtpTarget(m_peer->port(), userName, password);
    {
        // This page is what brings doc.pdf into the publication, through its link. Deleting the
        // page later takes away that link, and the file with it.
        WebPageData page(&site.project, "4.wpml");
        auto *component = new TestFileLinkData;
        component->link.setUrl("doc.pdf");
        component->link.setType(HyperLink::InternalFileLink);
        page.components().append(component);
        QVERIFY(page.save());
    }
    FilesInfoEntry entry;
    entry.setKey("doc.pdf");
    site.project.filesInfo()->setEntry(entry);
    QCOMPARE(site.publish().status, int(Publisher::StatusPublished));
    const QString files = m_root + "/www/vq_files/";
    QCOMPARE(TestFiles::readFile(files + "doc.pdf"),
             TestFiles::readFile(site.project.projectContext().filesPath() + "doc.pdf"));
    QFETCH(bool, userFile);
    // Written straight into the server's folder, so the stored state knows nothing of it. The
    // cleaning must notice it on the server itself.
    if (userFile)
        QVERIFY(TestFiles::writeFile(files + "keep.txt", "the user's own"));

    // Removes both the page and the one published file of vq_files/, so the run has to decide what
    // becomes of that folder.
    QVERIFY(QFile::remove(site.sitePath() + "web_pages/4.wpml"));
    const PublicationRun run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QVERIFY(!QFileInfo::exists(files + "doc.pdf"));
    QVERIFY(!QFileInfo::exists(m_root + "/www/p_4.html"));
    QVERIFY(run.console.contains("# Cleaning empty folders... "));
    if (userFile) {
        QCOMPARE(TestFiles::readFile(files + "keep.txt"), QByteArray("the user's own"));
        QVERIFY(run.console.contains("keep folder vq_files/ (not empty)"));
    } else {
        QVERIFY(!QDir(files).exists());
        QVERIFY(run.console.contains("remove empty folder: vq_files/"));
    }
}

// A refused deletion does not fail the run: the status is still published and the refusal is
// reported as a message. What matters is the state, which must keep the entry.
void tst_PublisherFtp::refusedRemovalIsRetried()
{
    PublishingTestSite site;
    site.setFtpTarget(m_peer->port(), userName, password);
    QCOMPARE(site.publish().status, int(Publisher::StatusPublished));

    m_peer->stop();
    QVERIFY(m_peer->start({"--refuse-dele", "p_3.html"}, m_peer->port()));
    QVERIFY(QFile::remove(site.sitePath() + "web_pages/3.wpml"));
    PublicationRun run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(run.messages, QStringList{"Error removing file /www/p_3.html"});
    QVERIFY(QFileInfo::exists(m_root + "/www/p_3.html"));
    // Without this entry the next run would not know that the page is on the server, and the page
    // would stay there for good.
    QVERIFY(storedState(site)->findElement("p_3.html"));

    m_peer->stop();
    QVERIFY(m_peer->start({}, m_peer->port()));
    run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(run.removed, QStringList{"/www/p_3.html"});
    QVERIFY(!QFileInfo::exists(m_root + "/www/p_3.html"));
    QVERIFY(!storedState(site)->findElement("p_3.html"));
}

void tst_PublisherFtp::abortDuringTransfers()
{
    // About half a second a page: the abort, asked on this thread, lands while one is sent.
    m_peer->stop();
    QVERIFY(m_peer->start({"--rate", "6000"}, m_peer->port()));
    PublishingTestSite site;
    site.setFtpTarget(m_peer->port(), userName, password);
    // The abort is asked on the worker thread as the second page starts, so it always lands
    // before the run could end.
    PublicationRun run = site.publish(false, [](Publisher &publisher) {
        // The counter is shared by pointer because the slot outlives this setup function, and it
        // is atomic because the slot runs on the worker thread.
        const auto started = std::make_shared<std::atomic_int>(0);
        // The direct connection runs the slot on the thread that emits the signal. A queued one
        // would deliver the abort later, perhaps once the transfers were over.
        QObject::connect(
            &publisher, &Publisher::transfertStarted, &publisher,
            [&publisher, started](const QString &) {
                // Equality makes the abort happen once, at the second start. The first file has
                // been sent by then, which gives the lower bound of one upload checked below; the
                // site's six files give the upper one.
                if (++*started == 2)
                    publisher.abort();
            },
            Qt::DirectConnection);
    });
    QVERIFY(!run.result);
    QCOMPARE(run.status, int(Publisher::StatusAbortedByUser));
    QVERIFY(run.uploaded.size() >= 1 && run.uploaded.size() < 6);
    // The state lists exactly what reached the server, byte for byte.
    Publisher checker(nullptr, &site.infos);
    QStringList stored;
    for (const SynchroElement &element : elementsOf(*storedState(site))) {
        const QString remote = checker.remoteFileName(element.name());
        stored.append("/www/" + remote);
        QCOMPARE(TestFiles::readFile(m_root + "/www/" + remote),
                 TestFiles::readFile(site.infos.workPath + element.name()));
    }
    // Equal sizes together with the loop below show that the state and the run's report name the
    // same files: nothing recorded unsent, nothing sent unrecorded.
    QCOMPARE(stored.size(), run.uploaded.size());
    for (const QString &path : std::as_const(run.uploaded))
        QVERIFY(stored.contains(path));

    run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(serverTree(), (QStringList{".htaccess", "index.html", "p_1.html", "p_3.html",
                                        "sitemap.xml", "vq_common_messages_en.js"}));
}

void tst_PublisherFtp::unverifiedServerIdentity()
{
    QString both;
    // The returned pin identifies the certificate and is what the error message must show. The
    // other result, set through the pointer, is handed to the server as its certificate.
    const QString pin = TestCertificate::create(m_dir->path(), &both);
    QVERIFY(!pin.isEmpty());
    m_peer->stop();
    QVERIFY(m_peer->start({"--mode", "explicit", "--cert", both}, m_peer->port()));

    PublishingTestSite site;
    site.setFtpTarget(m_peer->port(), userName, password, QString(),
                      VFSSettings::ProtocolFTPExplicitTLS);
    PublicationRun run = site.publish();
    QVERIFY(!run.result);
    QCOMPARE(run.status, int(Publisher::StatusError));
    QCOMPARE(run.lastError, QString("The server's identity is not verified (%1); check it in the "
                                    "publication settings.")
                                .arg(pin));
    // The refusal must come before the login: neither a user name nor a file may have reached a
    // server whose identity is unknown.
    QVERIFY(m_peer->commands("USER").isEmpty());
    QVERIFY(serverTree().isEmpty());

    // Once the user accepted that identity, the site goes.
    site.setFtpTarget(m_peer->port(), userName, password, QString(),
                      VFSSettings::ProtocolFTPExplicitTLS, pin);
    run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(serverTree().size(), 6);
}

void tst_PublisherFtp::cutUploadLeavesNoPartialFile()
{
    // A slow server, so that the upload is cut with part of the file sent.
    m_peer->stop();
    QVERIFY(m_peer->start({"--rate", "50000"}, m_peer->port()));
    PublishingTestSite site;
    site.setFtpTarget(m_peer->port(), userName, password);
    // Large enough, on the slowed server, for progress to be signalled while most of the file is
    // still to be sent.
    QVERIFY(site.addLibraryFile("4.wpml", "big.bin", QByteArray(400 * 1024, 'b')));
    PublicationRun run = site.publish(false, [](Publisher &publisher) {
        QObject::connect(
            &publisher, &Publisher::bytesUploaded, &publisher,
            [&publisher](const QString &file, qint64 sent, qint64) {
                // Waiting for a positive count makes sure that some bytes have left. An abort at
                // zero would not test what happens to a partial file.
                if (file.contains("big.bin") && sent > 0)
                    publisher.abort();
            },
            Qt::DirectConnection);
    });
    QCOMPARE(run.status, int(Publisher::StatusAbortedByUser));
    // The visitors of the site never get part of the file under its name.
    QVERIFY(!QFileInfo::exists(m_root + "/www/vq_files/big.bin"));

    // The file leaves the site before the next publication: nothing of it stays on the server.
    m_peer->stop();
    QVERIFY(m_peer->start({}, m_peer->port()));
    QVERIFY(QFile::remove(site.sitePath() + "web_pages/4.wpml"));
    // The site no longer holds the file, so no new upload of it can replace the remains: this run
    // has to remove them by itself. The exact tree below would show a leftover, hidden or not.
    run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(serverTree(), (QStringList{".htaccess", "index.html", "p_1.html", "p_3.html",
                                        "sitemap.xml", "vq_common_messages_en.js"}));

    // A file already on the server keeps its whole content until the new one has arrived.
    QVERIFY(site.addLibraryFile("5.wpml", "doc.bin", "first version"));
    QCOMPARE(site.publish().status, int(Publisher::StatusPublished));
    QCOMPARE(TestFiles::readFile(m_root + "/www/vq_files/doc.bin"), QByteArray("first version"));
    // The new content has another size and another letter, so neither a cut nor a mixed file could
    // pass for one of the two versions.
    QVERIFY(TestFiles::writeFile(site.project.projectContext().filesPath() + "doc.bin",
                                 QByteArray(400 * 1024, 'n')));
    FilesInfoEntry entry;
    entry.setKey("doc.bin");
    // The new modification id goes with the new bytes, and the page that uses the file is touched
    // too, so that the next run sends the file again.
    entry.setIdModif("changed");
    site.project.filesInfo()->setEntry(entry);
    site.touchPage("5.wpml");
    m_peer->stop();
    QVERIFY(m_peer->start({"--rate", "50000"}, m_peer->port()));
    run = site.publish(false, [](Publisher &publisher) {
        QObject::connect(
            &publisher, &Publisher::bytesUploaded, &publisher,
            [&publisher](const QString &file, qint64 sent, qint64) {
                if (file.contains("doc.bin") && sent > 0)
                    publisher.abort();
            },
            Qt::DirectConnection);
    });
    QCOMPARE(run.status, int(Publisher::StatusAbortedByUser));
    // Had the upload written directly to the final name, the old content would already have been
    // lost here.
    QCOMPARE(TestFiles::readFile(m_root + "/www/vq_files/doc.bin"), QByteArray("first version"));
    m_peer->stop();
    QVERIFY(m_peer->start({}, m_peer->port()));
    run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(TestFiles::readFile(m_root + "/www/vq_files/doc.bin"), QByteArray(400 * 1024, 'n'));
    QCOMPARE(serverTree(),
             (QStringList{".htaccess", "index.html", "p_1.html", "p_3.html", "p_5.html",
                          "sitemap.xml", "vq_common_messages_en.js", "vq_files/doc.bin"}));
}

// Opens a session for the tests that use the uploader alone. The port is read at this moment, so a
// test that restarts the server does so before calling it.
bool tst_PublisherFtp::connectTo(VFSCurl &vfs) const
{
    VFSSettings settings(userName, password);
    settings.setProtocol(VFSSettings::ProtocolFTP);
    settings.setHost(QStringLiteral("127.0.0.1"), m_peer->port());
    settings.setPath(QStringLiteral("/www/"));
    return vfs.connect(settings);
}

// Each file goes under a temporary name that then takes its own; the journal naming the one
// being sent is rewritten in place, so a shorter name after a longer one must read back whole.
void tst_PublisherFtp::uploadsThatEndedLeaveNoJournal()
{
    VFSCurl vfs;
    QVERIFY(connectTo(vfs));
    {
        WholeUpload upload(&vfs, uploadJournal());
        // The server has neither deep nor deep/folder yet, so the upload also has to create the
        // missing folders.
        QVERIFY2(upload.put("deep", QString(), "/www/deep/folder/long-name.html"),
                 qPrintable(vfs.errorMessage()));
        QVERIFY2(upload.put("short", QString(), "/www/a.html"), qPrintable(vfs.errorMessage()));
        QCOMPARE(upload.leftover(), QString());
    }
    // Checked after the uploader is gone: a journal that remained would tell the next run that an
    // upload had been cut.
    QVERIFY(!QFile::exists(uploadJournal()));
    QCOMPARE(serverTree(), (QStringList{"a.html", "deep/folder/long-name.html"}));
}

void tst_PublisherFtp::cutUploadIsLeftToTheNextRun()
{
    // A slow server, so that the upload is cut with part of the file sent.
    m_peer->stop();
    QVERIFY(m_peer->start({"--rate", "50000"}, m_peer->port()));
    VFSCurl vfs;
    QVERIFY(connectTo(vfs));
    QString named;
    {
        WholeUpload upload(&vfs, uploadJournal());
        // A finished upload with a longer path comes first, so the journal must then show the
        // shorter name of the second file with nothing left of the first.
        QVERIFY2(upload.put("first", QString(), "/www/deep/folder/long-name.html"),
                 qPrintable(vfs.errorMessage()));
        // Cut as a killed run is: the journal then names what is being sent.
        connect(
            &vfs, &VirtualFileSystem::progressUpload, &vfs,
            [&](const QString &, qint64 sent, qint64) {
                // Later progress signals are ignored once a name has been read, so the test keeps
                // what the journal said during the transfer and not after the abort.
                if (sent > 0 && named.isEmpty()) {
                    named = upload.leftover();
                    vfs.abort();
                }
            },
            Qt::DirectConnection);
        QVERIFY(!upload.put(QByteArray(400 * 1024, 'b'), QString(), "/www/b.bin"));
    }
    // The temporary name is in the folder of the final one, with a dot before and .part after it:
    // b.bin is sent as .b.bin.part. Visitors asking for b.bin therefore never meet the unfinished
    // file.
    QCOMPARE(named, QStringLiteral("/www/.b.bin.part"));
    QVERIFY(!QFileInfo::exists(m_root + "/www/b.bin"));
    // The uploader of the next run finds it.
    QCOMPARE(WholeUpload(nullptr, uploadJournal()).leftover(), QStringLiteral("/www/.b.bin.part"));
}

void tst_PublisherFtp::refusedFileNameFailsTheRun()
{
    PublishingTestSite site;
    site.setFtpTarget(m_peer->port(), userName, password);
    // A name the file system takes, but no web space path may hold.
    QVERIFY(site.addLibraryFile("4.wpml", "back\\slash.pdf", "pdf"));
    // One refused name must not stop the others: the run goes on with the files it can send, then
    // ends in error so that the missing one is not overlooked.
    const PublicationRun run = site.publish();
    QVERIFY(!run.result);
    QCOMPARE(run.status, int(Publisher::StatusError));
    QVERIFY2(run.lastError.contains("vq_files/back\\slash.pdf"), qPrintable(run.lastError));
    // What could be published was.
    QVERIFY(serverTree().contains("p_4.html"));
    QCOMPARE(TestFiles::readFile(m_root + "/www/p_4.html"),
             TestFiles::readFile(site.infos.workPath + "p_4.html"));
}

void tst_PublisherFtp::publishOverSftp()
{
    // Skipped, not failed, on a machine without an SSH server, so the FTP tests can still be run
    // there.
    if (!SshPeer::available())
        QSKIP("openssh-server is not installed (tools/setup.sh installs it)");
    SshPeer sshd(m_dir->path());
    QVERIFY2(sshd.start(), qPrintable(sshd.output()));
    const QString www = sshd.base() + "/www";
    QVERIFY(QDir().mkpath(www));
    sshd.handOver(www);
    PublishingTestSite site;
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    FtpSettings &sftp = settings.ftpSettings();
    sftp.vfsProtocol = VFSSettings::ProtocolSFTP;
    sftp.host = QStringLiteral("127.0.0.1");
    sftp.port = sshd.port();
    sftp.login = sshd.login();
    // An absolute path of the file system here, whereas the FTP tests give /www/ below the root
    // the server was started with.
    sftp.path = www + '/';
    // The host key's fingerprint is given in advance, as the pin is for TLS, so the first
    // connection can already verify the server.
    sftp.sshHostKeySha256 = sshd.fingerprint();
    site.setWebSpace(settings, QString());
    const QStringList expected{".htaccess", "index.html",  "p_1.html",
                               "p_3.html",  "sitemap.xml", "vq_common_messages_en.js"};

    PublicationRun run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(PublishingTestSite::treeOf(www), expected);

    // A changed page takes the place of the one on the server, which keeps no other file.
    site.touchPage("1.wpml");
    run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(TestFiles::readFile(www + "/p_1.html"),
             TestFiles::readFile(site.infos.workPath + "p_1.html"));
    // The same list as after the first run: the page was replaced under its own name and no
    // temporary file stayed beside it.
    QCOMPARE(PublishingTestSite::treeOf(www), expected);
}

// The moc output is included after this line because the class with Q_OBJECT is declared in a
// source file, not in a header.
VELLORIA_TEST_GUILESS_MAIN(tst_PublisherFtp)
#include "tst_PublisherFtp.moc"
