/*
 * Tests the decisions a publisher takes before any transfer: where it keeps the stored state,
 * which files go up or are removed, under which remote names and in which order, and which
 * connection settings result. Typically a test builds a temporary site, gives it a web space,
 * creates a Publisher on the site's infos, fills newStatus() with the generated elements and calls
 * prepareSynchronization(). It then reads the work list, the uploads, the removals or the status.
 * A stored state has to be saved under statusFilePath() before that call, since it is what the new
 * one is compared with. The plan is examined rather than carried out: publish() is called once, on
 * a web space that has no backend.
 */
#include "PublishingTestSite.h"
#include "StateContents.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "publishing/Publisher.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// A custom FTP server "ftp://ftp.example.com" with the root folder "/www/".
CustomConnexionSettings exampleServer(bool local, const QString &localPath = QString())
{
    // The host and root folder are filled in for a local publication too, because the state file
    // of a local folder is still named after them: the expected names start with
    // "ftp_ftp.example.com" in both cases.
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings().host = QStringLiteral("ftp.example.com");
    settings.ftpSettings().path = QStringLiteral("/www/");
    settings.setTypePublication(local ? CustomConnexionSettings::LocalPublication
                                      : CustomConnexionSettings::RemotePublication);
    settings.setLocalPath(localPath);
    return settings;
}

// Gives the ordering tests just what they compare, a remote path and a size. The path doubles as
// the name and the id stays empty.
SynchroElement element(const QString &remotePath, qint64 size)
{
    SynchroElement result(remotePath, QString());
    result.setRemotePath(remotePath);
    result.setSize(size);
    return result;
}

} // namespace

// The uploadOrder table keeps lists of SynchroElement in its columns, which pass through Qt's
// meta-type system. The macro has to stand at global scope, hence its place after the anonymous
// namespace.
Q_DECLARE_METATYPE(SynchroElement)

class tst_PublisherRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: it runs the slot ending in _data first to build a table, then
    // calls the slot without the suffix once for each row. Renaming one of a pair without the
    // other breaks the link.
    void statusFileName_data();
    void statusFileName();
    void remoteFileNames_data();
    void remoteFileNames();
    void workListPaths();
    void templatePagesOnlyInPreview();
    void storedStateOfAnotherProject();
    void removalsOnly();
    void abortWhilePreparing();
    void workFolderStateBesideComparison();
    void refusedNamesAndShopFolder();
    void uploadOrder_data();
    void uploadOrder();
    void uploadOrderOfManyElements();
    void vfsSettings();
    void noBackend();
};

void tst_PublisherRules::statusFileName_data()
{
    // "existing" is a file put in the state folder beforehand, or empty for none; "expected" is
    // the name the publisher must then choose.
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("long form") << false << QString() << "ftp_ftp.example.com~_www_~site1";
    // The short form leaves out the root folder. It is used only because a file of that name is
    // already there, so a state stored under it is still found.
    QTest::newRow("short form when stored") << false << "ftp_ftp.example.com~site1"
                                            << "ftp_ftp.example.com~site1";
    QTest::newRow("local folder") << true << QString() << "ftp_ftp.example.com~_www_~site1_local_";
    QTest::newRow("local, short form tested without the suffix")
        << true << "ftp_ftp.example.com~site1"
        << "ftp_ftp.example.com~site1_local_";
    // The lookup for a short form uses the name without "_local_", so this file does not count and
    // the long form is chosen, with the suffix added at the end.
    QTest::newRow("local, suffixed short form is no short form")
        << true << "ftp_ftp.example.com~site1_local_"
        << "ftp_ftp.example.com~_www_~site1_local_";
}

void tst_PublisherRules::statusFileName()
{
    QFETCH(bool, local);
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    PublishingTestSite site;
    QVERIFY(site.opened());
    site.setWebSpace(exampleServer(local, site.tempPath("target")), "site1/");
    const QString synchro = site.project.projectContext().synchroPath();
    // The file is in place before the publisher is created, so it is found whether the name is
    // worked out in the constructor or on request.
    if (!existing.isEmpty())
        QVERIFY(TestFiles::writeFile(synchro + existing, "<synchro_status/>"));
    Publisher publisher(nullptr, &site.infos);
    QCOMPARE(publisher.statusFilePath(), synchro + expected);
}

void tst_PublisherRules::remoteFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("remote");
    QTest::newRow("root .htaccess") << "_.htaccess"
                                    << ".htaccess";
    // For .htaccess the leading "_" is dropped at any of the depths tried here, whereas the
    // password file below loses it in the root folder only.
    QTest::newRow("sub-folder .htaccess") << "sub/_.htaccess"
                                          << "sub/.htaccess";
    QTest::newRow("root password file") << "_.htpassword"
                                        << ".htpassword";
    // Unlike .htaccess, this name stays as it is in a sub-folder.
    QTest::newRow("sub-folder password file") << "sub/_.htpassword"
                                              << "sub/_.htpassword";
    QTest::newRow("global functions") << "_.htVqGlobalFunction.php"
                                      << ".htVqGlobalFunction.php";
    QTest::newRow("shop configuration") << "_.config.php"
                                        << ".config.php";
    // The match is exact, so a name in capitals is an ordinary file and keeps its underscore.
    QTest::newRow("case-sensitive") << "_.HTACCESS"
                                    << "_.HTACCESS";
    QTest::newRow("plain page") << "index.html"
                                << "index.html";
}

void tst_PublisherRules::remoteFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, remote);
    PublishingTestSite site;
    site.setWebSpace(exampleServer(false), QString());
    Publisher ftp(nullptr, &site.infos);
    QCOMPARE(ftp.publicationKind(), int(CustomConnexionSettings::CurlVfs));
    QCOMPARE(ftp.remoteFileName(name), remote);

    // A preview and a local folder keep every name.
    site.infos.preview = true;
    // The same publisher now answers differently, so the preview flag is read from the site's
    // infos at each call and not copied when the publisher is built.
    QCOMPARE(ftp.remoteFileName(name), name);
    // The flag is cleared again so that the next check proves the local folder alone keeps the
    // names, without help from the preview.
    site.infos.preview = false;
    site.setWebSpace(exampleServer(true, site.tempPath("target")), QString());
    Publisher local(nullptr, &site.infos);
    QCOMPARE(local.publicationKind(), int(CustomConnexionSettings::LocalVfs));
    QCOMPARE(local.remoteFileName(name), name);
}

void tst_PublisherRules::workListPaths()
{
    PublishingTestSite site;
    site.setWebSpace(exampleServer(false), "site/");
    // The shop folder lies beside "site/", not inside it: the shop configuration must end up in
    // "/www/shop/vq/" although the other uploads go below "/www/site/".
    site.project.setPrestaShopCurrentInstall("shop");
    Publisher publisher(nullptr, &site.infos);
    // The sizes run against the names, a.png with 300 bytes and b.png with 100, so an order by
    // name could not pass for the order by size.
    QVERIFY(TestFiles::writeFile(site.infos.workPath + "img/a.png", QByteArray(300, 'a')));
    QVERIFY(TestFiles::writeFile(site.infos.workPath + "img/b.png", QByteArray(100, 'b')));
    QVERIFY(TestFiles::writeFile(site.infos.workPath + "_.config.php", "<?php"));
    // The stored state of this web space lists a page the site no longer has.
    WebSiteSynchronizationStatus stored;
    // Both states carry the same project id. With different ids the stored one would count as
    // another project's and the element ids would no longer decide what is sent.
    stored.setIdModificationProject(site.project.idModification());
    stored.addElement("old/gone.html", "1", true);
    // Stored with the id "same" and generated below with the id "new": the differing ids are what
    // makes this file an upload again.
    stored.addElement("img/b.png", "same", true);
    QVERIFY(stored.saveToFile(publisher.statusFilePath()));

    WebSiteSynchronizationStatus &generated = publisher.newStatus();
    generated.setIdModificationProject(site.project.idModification());
    for (const char *name : {"img/a.png", "img/b.png", "_.config.php", "vq_files/doc.pdf"})
        generated.addElement(name, "new", true);
    QVERIFY(publisher.prepareSynchronization());
    QVERIFY(publisher.hasDifferences());
    // The root folder "/www/" of the server followed by the project folder "site/".
    QCOMPARE(site.infos.mDestinationCompletePath, QString("/www/site/"));

    QStringList remote;
    QList<int> actions;
    for (const PublishedElementInfo &info : publisher.workList()) {
        remote.append(info.remotePath);
        actions.append(info.action);
    }
    // Removals first; the deeper folder before the root; in one folder the smaller file first.
    QCOMPARE(remote, (QStringList{"/www/site/old/gone.html", "/www/shop/vq/.config.php",
                                  "/www/site/img/b.png", "/www/site/img/a.png",
                                  "/www/site/vq_files/doc.pdf"}));
    // Action 2 is a removal and 1 an upload; the only removal is the page found in the stored
    // state but not in the generated one.
    QCOMPARE(actions, (QList<int>{2, 1, 1, 1, 1}));
    const PublishedElementInfo &files = publisher.workList().at(4);
    // Elements under "vq_files/" are read from the project's own files folder, with that prefix
    // taken off, while the image below comes from the work folder.
    QCOMPARE(files.localPath, site.project.projectContext().filesPath() + "doc.pdf");
    QCOMPARE(publisher.workList().at(3).localPath, site.infos.workPath + "img/a.png");
    const qint64 pdf = QFileInfo(files.localPath).size();
    QVERIFY(pdf > 0);
    // A removal has no size, so it counts as 1000 bytes in the total. The rest is b.png with 100,
    // a.png with 300, the document, and 5 for the text "<?php".
    QCOMPARE(publisher.totalBytes(), 1000 + 100 + 300 + pdf + 5);
}

void tst_PublisherRules::templatePagesOnlyInPreview()
{
    // A new site and publisher are made for each mode, so the state written by the first pass
    // cannot influence the second.
    for (const bool preview : {false, true}) {
        PublishingTestSite site;
        site.setWebSpace(exampleServer(false), QString());
        site.infos.preview = preview;
        Publisher publisher(nullptr, &site.infos);
        publisher.newStatus().setIdModificationProject("p");
        publisher.newStatus().addElement("contact.wtml.html", "1", true);
        // The template ending appears in the middle of this name, not at its end, so the page is
        // published in both modes.
        publisher.newStatus().addElement("contact.wtml.html.bak", "1", true);
        QVERIFY(publisher.prepareSynchronization());
        QStringList names;
        // The test writes neither page to the work folder: the uploads follow from the generated
        // state, not from the files found on disk.
        for (const SynchroElement &upload : publisher.uploads())
            names.append(upload.name());
        const QStringList expected = preview
                                         ? QStringList{"contact.wtml.html", "contact.wtml.html.bak"}
                                         : QStringList{"contact.wtml.html.bak"};
        QCOMPARE(names, expected);
    }
}

void tst_PublisherRules::storedStateOfAnotherProject()
{
    PublishingTestSite site;
    site.setWebSpace(exampleServer(false), QString());
    Publisher publisher(nullptr, &site.infos);
    WebSiteSynchronizationStatus stored;
    // The stored id "older" differs from the generated "newer", which is what makes the publisher
    // distrust the stored element ids.
    stored.setIdModificationProject("older");
    stored.addElement("index.html", "1", true);
    stored.addElement("gone/old.html", "1", true);
    QVERIFY(stored.saveToFile(publisher.statusFilePath()));
    publisher.newStatus().setIdModificationProject("newer");
    // Same name and same id as in the stored state. Within one project this page would be skipped,
    // as removalsOnly() shows; here it must be sent.
    publisher.newStatus().addElement("index.html", "1", true);

    QVERIFY(publisher.prepareSynchronization());
    // Everything is sent again, and the names already on the server stay known (ids cleared) so
    // that a failed run still removes the obsolete ones next time.
    QCOMPARE(publisher.uploads().size(), 1);
    // gone/old.html is still removed: a change of project id discards the stored ids, not the
    // knowledge of which names are on the server.
    QCOMPARE(publisher.removals().size(), 1);
    const WebSiteSynchronizationStatus &published = publisher.publishedStatus();
    // After preparing, the published state already bears the new project id, so a later run
    // compares ids within the same project. The empty ids match no generated one, and unsent pages
    // stay due.
    QCOMPARE(published.idModificationProject(), QString("newer"));
    QCOMPARE(published.elementNames(), (QStringList{"gone/old.html", "index.html"}));
    for (const SynchroElement &known : elementsOf(published))
        QVERIFY(known.id().isEmpty());
}

void tst_PublisherRules::removalsOnly()
{
    PublishingTestSite site;
    site.setWebSpace(exampleServer(false), "site/");
    Publisher publisher(nullptr, &site.infos);
    WebSiteSynchronizationStatus stored;
    stored.setIdModificationProject("p");
    stored.addElement("index.html", "1", true);
    stored.addElement("old/gone.html", "1", true);
    // The state keeps the generated name "_.htaccess"; the removal has to ask for ".htaccess", the
    // name it was uploaded under.
    stored.addElement("old/_.htaccess", "1", true);
    QVERIFY(stored.saveToFile(publisher.statusFilePath()));
    publisher.newStatus().setIdModificationProject("p");
    // The id "1" equals the stored one under the same project id, so this page is neither sent nor
    // removed.
    publisher.newStatus().addElement("index.html", "1", true);

    // Nothing to send, yet the web space must change: the work list holds the removals alone,
    // under the names the server knows.
    QVERIFY(publisher.prepareSynchronization());
    QVERIFY(publisher.hasDifferences());
    QVERIFY(publisher.uploads().isEmpty());
    QStringList remote;
    for (const PublishedElementInfo &info : publisher.workList()) {
        QCOMPARE(info.action, int(PublishedElementInfo::ActionRemove));
        // A removal has no local file, so both path fields hold the remote path.
        QCOMPARE(info.localPath, info.remotePath);
        remote.append(info.remotePath);
    }
    // Within the folder the names come in text order: .htaccess is first although it was stored
    // last.
    QCOMPARE(remote, (QStringList{"/www/site/old/.htaccess", "/www/site/old/gone.html"}));
    // Two removals at 1000 each.
    QCOMPARE(publisher.totalBytes(), 2000);
}

void tst_PublisherRules::abortWhilePreparing()
{
    PublishingTestSite site;
    site.setWebSpace(exampleServer(false), QString());
    Publisher publisher(nullptr, &site.infos);
    publisher.newStatus().setIdModificationProject("p");
    publisher.newStatus().addElement("index.html", "1", true);
    // The request comes before the preparation starts. prepareSynchronization() must honour it and
    // return false, not reset the status at its start and go on.
    publisher.abort();
    QVERIFY(!publisher.prepareSynchronization());
    QCOMPARE(publisher.status(), int(Publisher::StatusAbortedByUser));
    // Nothing was transferred, so no state is stored.
    QVERIFY(!QFileInfo::exists(publisher.statusFilePath()));
}

// The work folder's state, written while the published state is compared with it, holds what
// writing it alone gives, and the comparison sees every element: a state of many elements in
// several folders, some no longer generated.
void tst_PublisherRules::workFolderStateBesideComparison()
{
    PublishingTestSite site;
    site.setWebSpace(exampleServer(false), QString());
    Publisher publisher(nullptr, &site.infos);
    const QString work = site.infos.workPath;
    WebSiteSynchronizationStatus &state = publisher.newStatus();
    state.setIdModificationProject("p");
    // The fixed seed gives the same elements on each run, so a failure can be reproduced.
    QRandomGenerator random(152);
    QStringList kept;
    QStringList gone;
    for (int i = 0; i < 4000; ++i) {
        // The counter makes each name unique and spreads the pages over seven folders: 8 gives
        // "f1/page8.html".
        const QString name = QStringLiteral("f%1/page%2.html").arg(i % 7).arg(i);
        // bounded(5) gives 0 to 4, so about one element in five is marked as no longer generated.
        const bool present = random.bounded(5) != 0;
        if (present) {
            kept.append(name);
        } else {
            gone.append(name);
            // Only these files are written, because the test must see them disappear. The kept
            // ones are needed only as entries of the state.
            QVERIFY(TestFiles::writeFile(work + name, "old"));
        }
        state.addElement(name, QString::number(random.bounded(1000)), present);
    }
    QVERIFY(publisher.prepareSynchronization());
    QVERIFY(publisher.hasLocalChanges());
    QStringList uploaded;
    for (const SynchroElement &upload : publisher.uploads())
        uploaded.append(upload.name());
    // Uploads come in transfer order and "kept" in creation order, so both are sorted before they
    // are compared as sets of names.
    uploaded.sort();
    kept.sort();
    QCOMPARE(uploaded, kept);
    // An element marked as not present has its old file deleted from the work folder during the
    // preparation.
    for (const QString &name : std::as_const(gone))
        QVERIFY2(!QFileInfo::exists(work + name), qPrintable(name));
    const QString alone = site.tempPath("alone.xml");
    // The same state is saved a second time with nothing running beside it, as the reference for
    // the byte by byte comparison.
    QVERIFY(state.saveToFile(alone));
    const QByteArray written = TestFiles::readFile(work + WebSiteSynchronizationStatus::fileName);
    // Without this check two files that could not be read might compare as equal empty arrays.
    QVERIFY(!written.isEmpty());
    QCOMPARE(written, TestFiles::readFile(alone));
}

void tst_PublisherRules::refusedNamesAndShopFolder()
{
    PublishingTestSite site;
    const QString target = site.tempPath("target");
    site.setWebSpace(exampleServer(true, target), QString());
    Publisher publisher(nullptr, &site.infos);
    // This file stands for something of the user's that lies outside the work folder and must
    // survive the preparation.
    QVERIFY(TestFiles::writeFile(site.tempPath("outside.html"), "user's"));
    // A work-folder state naming a file outside the work folder: nothing outside is deleted.
    const QString work = site.infos.workPath;
    QVERIFY(TestFiles::writeFile(
        work + WebSiteSynchronizationStatus::fileName,
        "<synchro_status><id_modification_project val=\"p\"/><synchro_elements>"
        "<OBJECT type=\"SynchroElement\"><name val=\"../../outside.html\"/>"
        "<id val=\"1\"/></OBJECT></synchro_elements></synchro_status>"));
    QFile state(work + WebSiteSynchronizationStatus::fileName);
    QVERIFY(state.open(QIODevice::ReadOnly));
    // The name enters by way of the parser here, as it would from a state file on disk, and not
    // only through addElement().
    QVERIFY(publisher.newStatus().loadFromData(state.readAll()));
    publisher.newStatus().setIdModificationProject("p");
    // Marked as no longer generated, which for an ordinary name means that the file is deleted
    // from the work folder.
    publisher.newStatus().addElement("../../outside.html", "1", false);
    // This name and the next two are marked as present, so they would normally become uploads.
    // They are refused for the step to a parent folder, the line break and, for the configuration,
    // the shop folder set below.
    publisher.newStatus().addElement("../up.html", "1", true);
    publisher.newStatus().addElement("a\nb.html", "1", true);
    publisher.newStatus().addElement("_.config.php", "1", true);
    site.project.setPrestaShopCurrentInstall("../../etc");
    // Refused names are left out of the plan without making the preparation fail, so the result is
    // still true.
    QVERIFY(publisher.prepareSynchronization());
    QVERIFY(QFileInfo::exists(site.tempPath("outside.html")));
    QVERIFY(publisher.workList().isEmpty());
    QVERIFY(publisher.uploads().isEmpty());
    // With nothing to transfer, the local target folder is not even created.
    QVERIFY(!QDir(target).exists());
}

void tst_PublisherRules::uploadOrder_data()
{
    QTest::addColumn<QList<SynchroElement>>("elements");
    QTest::addColumn<QStringList>("expected");
    // The smaller file goes first; a.html and c.html tie at 20 bytes and are settled by their
    // paths.
    QTest::newRow("same folder by size")
        << QList<SynchroElement>{element("/w/b.html", 30), element("/w/a.html", 20),
                                 element("/w/c.html", 20)}
        << QStringList{"/w/a.html", "/w/c.html", "/w/b.html"};
    // The sizes 1, 9 and 5 would put x.html first. It comes last because the folder is compared
    // before the size.
    QTest::newRow("deeper folder first")
        << QList<SynchroElement>{element("/w/x.html", 1), element("/w/img/y.png", 9),
                                 element("/w/img/sub/z.png", 5)}
        << QStringList{"/w/img/sub/z.png", "/w/img/y.png", "/w/x.html"};
    // The three folders answer in a cycle to the pairwise rule; the order stays total.
    QTest::newRow("three-folder cycle")
        << QList<SynchroElement>{element("/www/c/1", 1), element("/www/a/2", 1),
                                 element("/www/a/b/3", 1)}
        << QStringList{"/www/a/b/3", "/www/a/2", "/www/c/1"};
    // The 9-byte file precedes the 1-byte one because "/w/ab" sorts before "/w/bb"; size counts
    // only within one folder.
    QTest::newRow("folders of one length by text")
        << QList<SynchroElement>{element("/w/bb/1", 1), element("/w/ab/2", 9)}
        << QStringList{"/w/ab/2", "/w/bb/1"};
}

void tst_PublisherRules::uploadOrder()
{
    QFETCH(QList<SynchroElement>, elements);
    QFETCH(QStringList, expected);
    // Every starting order gives the same result.
    std::sort(elements.begin(), elements.end(),
              [](const SynchroElement &a, const SynchroElement &b) {
                  return a.remotePath() < b.remotePath();
              });
    // next_permutation() visits all arrangements only when it starts from the sorted one, and it
    // ends the loop when it wraps round. Three elements with distinct paths give six starting
    // orders.
    do {
        QList<SynchroElement> sorted = elements;
        // uploadOrder() serves as a "comes before" test, so it must be a strict and consistent
        // order; a cycle between folders would make the result of the sort depend on the input.
        std::stable_sort(sorted.begin(), sorted.end(), &Publisher::uploadOrder);
        QList<SynchroElement> sortedOnce = elements;
        // Sorts the list it is given, so it works on its own copy and leaves the permutation
        // untouched.
        Publisher::sortInUploadOrder(sortedOnce);
        for (const QList<SynchroElement> &result : {sorted, sortedOnce}) {
            QStringList paths;
            for (const SynchroElement &item : result)
                paths.append(item.remotePath());
            QCOMPARE(paths, expected);
        }
    } while (std::next_permutation(elements.begin(), elements.end(),
                                   [](const SynchroElement &a, const SynchroElement &b) {
                                       return a.remotePath() < b.remotePath();
                                   }));
}

// The sort that takes each element's place once gives the order of the element by element
// comparison, on folders inside one another, beside one another, with characters before and
// after "/", files of one size and paths met twice.
void tst_PublisherRules::uploadOrderOfManyElements()
{
    // The empty entry puts files directly under "/". "-" and "." sort just before "/" and letters
    // after it, so "/w/a-b", "/w/a.b/c" and "/w/ab" expose a comparison of whole paths that
    // ignores where folders end.
    const QStringList folders{"",      "/w",       "/w/a", "/w/a/b", "/w/a-b",
                              "/w/ab", "/w/a.b/c", "/x",   "/w/é"};
    const QStringList names{"a.html", "b.png", "_.htaccess", "a-b", "z"};
    QRandomGenerator random(11);
    for (int round = 0; round < 20; ++round) {
        QList<SynchroElement> elements;
        // The upper bound is excluded, so a round has 1 to 299 elements; the starting value is
        // drawn once per round.
        for (int i = random.bounded(1, 300); i > 0; --i) {
            const QString path = folders.at(random.bounded(folders.size())) + "/"
                                 + names.at(random.bounded(names.size()));
            // Told apart in the result by their ids: equal ones keep their order.
            SynchroElement item(QString::number(i), QString::number(i));
            item.setRemotePath(path);
            // Sizes from 0 to 3 only. With 45 possible paths this makes full ties likely in the
            // larger rounds, and those are what tests stability.
            item.setSize(random.bounded(4));
            elements.append(item);
        }
        // The copy is taken before the list is sorted in place, so both sorts start from the same
        // order, without which ties could not be compared.
        QList<SynchroElement> expected = elements;
        std::stable_sort(expected.begin(), expected.end(), &Publisher::uploadOrder);
        Publisher::sortInUploadOrder(elements);
        QStringList got;
        QStringList wanted;
        for (qsizetype i = 0; i < elements.size(); ++i) {
            // The id is part of the text because two elements with equal path and size would
            // otherwise look alike even if they had changed places.
            got.append(elements.at(i).id() + " " + elements.at(i).remotePath());
            wanted.append(expected.at(i).id() + " " + expected.at(i).remotePath());
        }
        QCOMPARE(got, wanted);
    }
}

void tst_PublisherRules::vfsSettings()
{
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    // A reference into the settings: the changes to port and path further down act on the same
    // object that is converted again.
    FtpSettings &ftp = settings.ftpSettings();
    ftp.vfsProtocol = VFSSettings::ProtocolFTPExplicitTLS;
    ftp.host = "h.example";
    // No port is set. The result must be 21, the standard FTP port, which explicit TLS also uses
    // because it starts on the ordinary connection.
    ftp.port = -1;
    ftp.login = "me";
    ftp.password.setValue("pw");
    ftp.passiveMode = false;
    ftp.tlsPublicKeyPin = "sha256//pin";
    ftp.sshHostKeySha256 = "key";
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    QCOMPARE(webSpace.publicationServer(), QString("ftp://h.example"));
    VFSSettings result = Publisher::vfsSettingsForWebSpace(webSpace);
    QCOMPARE(result.host(), QString("h.example"));
    QCOMPARE(int(result.port()), 21);
    // No folder was given, so the root "/" stands in for it.
    QCOMPARE(result.path(), QString("/"));
    QCOMPARE(result.protocol(), int(VFSSettings::ProtocolFTPExplicitTLS));
    QCOMPARE(result.login(), QString("me"));
    QCOMPARE(result.password(), QString("pw"));
    QVERIFY(!result.passive());
    QCOMPARE(result.tlsPublicKeyPin(), QString("sha256//pin"));
    QCOMPARE(result.sshHostKeySha256(), QString("key"));
    // Both routes, by way of a WebSpace or straight from the connection settings, must yield equal
    // results.
    QCOMPARE(Publisher::vfsSettingsFor(settings, "space"), result);

    ftp.port = 2121;
    ftp.path = "/www/";
    result = Publisher::vfsSettingsFor(settings, "space");
    QCOMPARE(int(result.port()), 2121);
    QCOMPARE(result.path(), QString("/www/"));

    // Settings naming a catalogue host the catalogue lacks describe no web space.
    settings.setHostCode("no_such_host");
    // Has to be announced before the call that prints it. The test also fails if the warning does
    // not appear.
    QTest::ignoreMessage(QtWarningMsg, "can't read customsettings");
    result = Publisher::vfsSettingsFor(settings, "space");
    // An empty path tells this result from a valid one, where a missing folder becomes "/"; the
    // protocol -1 likewise means that none was found.
    QVERIFY(result.path().isEmpty());
    QVERIFY(result.host().isEmpty());
    QCOMPARE(result.protocol(), -1);
}

void tst_PublisherRules::noBackend()
{
    PublishingTestSite site;
    CustomConnexionSettings settings;
    settings.setHostCode("no_such_host");
    site.setWebSpace(settings, QString());
    // The unknown host leaves the web space without a type. The publisher gets no backend from it,
    // and the same -1 reappears in the error text below.
    QCOMPARE(site.infos.webSpace.vfsType(), -1);
    Publisher publisher(nullptr, &site.infos);
    QVERIFY(!publisher.vfs());
    QVERIFY(!publisher.publish());
    QCOMPARE(publisher.status(), int(Publisher::StatusError));
    QVERIFY2(publisher.lastError().contains("kind -1"), qPrintable(publisher.lastError()));
    // A failed run is not an abort, so the two states must stay distinguishable.
    QVERIFY(!publisher.isAborting());
    // Aborting after the failure is still accepted and replaces the error status.
    publisher.abort();
    QCOMPARE(publisher.status(), int(Publisher::StatusAbortedByUser));
}

// The moc output is included after this because the class with Q_OBJECT is defined in a source
// file, and the generated code needs its full definition.
VELLORIA_TEST_GUILESS_MAIN(tst_PublisherRules)
#include "tst_PublisherRules.moc"
