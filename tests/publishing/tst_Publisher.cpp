#include "PublishingTestSite.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "core/util/FileSystemUtil.h"
#include "generation/ProjectGeneration.h"
#include "generation/SynchronizationJournal.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

// Publications into a local folder: the generation runs for real, step 2 on a worker thread.
class tst_Publisher : public QObject
{
    Q_OBJECT

private slots:
    void publishThenNothingThenOnePage();
    void preview();
    void previewThreadLeavesItsStateWhole();
    void abortDuringGeneration();
    void missingLocalFile();
    void unwritableState();
    void progressRelay();
    void linesOfBothThreadsAreKept();
    void upgradeKeepsWhatWasPublished();

private:
    void expectSiteTree(const QString &target);
};

void tst_Publisher::expectSiteTree(const QString &target)
{
    QCOMPARE(PublishingTestSite::treeOf(target),
             (QStringList{"_.htaccess", "index.html", "p_1.html", "p_3.html", "sitemap.xml",
                          "vq_common_messages_en.js"}));
}

void tst_Publisher::publishThenNothingThenOnePage()
{
    PublishingTestSite site;
    QVERIFY(site.opened());
    const QString target = site.tempPath("public/");
    site.setLocalTarget(target);

    PublicationRun run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(run.states, (QList<int>{1, 2, 3}));
    // A local folder keeps the generated names; the template's page is never published.
    expectSiteTree(target);
    QCOMPARE(TestFiles::readFile(target + "_.htaccess"), PublishingTestSite::htaccessText.toUtf8());
    QCOMPARE(TestFiles::readFile(target + "p_1.html"),
             TestFiles::readFile(site.infos.workPath + "p_1.html"));
    const QString state
        = site.project.projectContext().synchroPath() + "ftp_ftp.example.com~~_local_";
    QVERIFY(QFileInfo::exists(state));

    run = site.publish();
    QVERIFY(run.result);
    QCOMPARE(run.status, int(Publisher::StatusAlreadyPublished));
    QCOMPARE(run.states, (QList<int>{1, 2}));
    QVERIFY(run.started.isEmpty());

    site.touchPage("3.wpml");
    run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(run.uploaded, QStringList{target + "p_3.html"});
    QVERIFY(run.removed.isEmpty());

    // A page the site no longer has is removed, and so is nothing else.
    QVERIFY(QFile::remove(site.sitePath() + "web_pages/3.wpml"));
    run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(run.removed, QStringList{target + "p_3.html"});
    QVERIFY(!QFileInfo::exists(target + "p_3.html"));
    QVERIFY(!QFileInfo::exists(site.infos.workPath + "p_3.html"));
}

void tst_Publisher::preview()
{
    PublishingTestSite site;
    const QString target = site.tempPath("public/");
    site.setLocalTarget(target);
    const PublicationRun run = site.publish(true);
    QVERIFY(run.result);
    QCOMPARE(run.status, int(Publisher::StatusNone));
    QCOMPARE(run.states, (QList<int>{1, 2}));
    const QString preview = site.project.projectContext().previewPath();
    QVERIFY(QFileInfo::exists(preview + "p_0.wtml.html"));
    QVERIFY(!QDir(target).exists());
    QVERIFY(FileSystemUtil::isFolderEmpty(site.project.projectContext().synchroPath()));
}

void tst_Publisher::previewThreadLeavesItsStateWhole()
{
    // A site published before: a preview still compares nothing with the web space and lists
    // nothing to transfer.
    PublishingTestSite site;
    site.setLocalTarget(site.tempPath("public/"));
    QVERIFY(site.publish(false).result);
    const QString synchro = site.project.projectContext().synchroPath();
    const QStringList stored = QDir(synchro).entryList(QDir::Files | QDir::Hidden);
    site.touchPage("p_1.wtml");
    site.infos.preview = true;
    site.infos.workPath = site.project.projectContext().previewPath();
    {
        PublisherThread thread(nullptr, &site.infos);
        thread.startPublication();
        QVERIFY(TestWaits::until([&] { return thread.isTraitmentFinished(); }, 120000));
        QVERIFY(thread.traitmentResult());
        QCOMPARE(thread.publisherStatus(), int(Publisher::StatusNone));
        QVERIFY(thread.publisher()->workList().isEmpty());
        QVERIFY(thread.publisher()->uploads().isEmpty());
        // The end is seen while the work folder's state may still be written: the thread,
        // let go, finishes it rather than aborting.
    }
    QCOMPARE(QDir(synchro).entryList(QDir::Files | QDir::Hidden), stored);
    QFile file(site.infos.workPath + WebSiteSynchronizationStatus::fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    WebSiteSynchronizationStatus state;
    QVERIFY(state.loadFromData(file.readAll()));
    for (const QString &name : {QStringLiteral("index.html"), QStringLiteral("p_1.html"),
                                QStringLiteral("p_0.wtml.html")})
        QVERIFY2(state.findElement(name), qPrintable(name));
    // The journal of the pages written again is cleared once the state is written.
    QVERIFY(!QFileInfo::exists(SynchronizationJournal::pathFor(file.fileName())));
}

void tst_Publisher::abortDuringGeneration()
{
    PublishingTestSite site;
    const QString target = site.tempPath("public/");
    site.setLocalTarget(target);
    const PublicationRun run = site.publish(false, [](Publisher &publisher) {
        QCOMPARE(publisher.state(), int(Publisher::StateGenerating));
        publisher.abort();
    });
    QVERIFY(!run.result);
    QCOMPARE(run.status, int(Publisher::StatusAbortedByUser));
    QCOMPARE(run.lastError, QString("Error when publishing"));
    QVERIFY(!QDir(target).exists());
    QVERIFY(FileSystemUtil::isFolderEmpty(site.project.projectContext().synchroPath()));
}

void tst_Publisher::missingLocalFile()
{
    PublishingTestSite site;
    const QString target = site.tempPath("public/");
    site.setLocalTarget(target);
    const QString page = site.infos.workPath + "p_1.html";
    QByteArray kept;
    // The file goes between the generation and the transfers.
    PublicationRun run = site.publish(false, [&](Publisher &publisher) {
        QObject::connect(
            &publisher, &Publisher::stateChanged, &publisher,
            [&](int state) {
                if (state == Publisher::StateUpdating) {
                    kept = TestFiles::readFile(page);
                    QFile::remove(page);
                }
            },
            Qt::DirectConnection);
    });
    QVERIFY(!run.result);
    QCOMPARE(run.status, int(Publisher::StatusError));
    QCOMPARE(run.lastError, QString("file %1 doesn't exists").arg(page));
    QCOMPARE(run.messages, QStringList{run.lastError});
    // The rest was published; the missing one is not recorded as published.
    QVERIFY(QFileInfo::exists(target + "p_3.html"));
    QVERIFY(!QFileInfo::exists(target + "p_1.html"));

    QVERIFY(TestFiles::writeFile(page, kept));
    run = site.publish();
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(run.uploaded, QStringList{target + "p_1.html"});
    expectSiteTree(target);
}

void tst_Publisher::unwritableState()
{
    PublishingTestSite site;
    const QString target = site.tempPath("public/");
    site.setLocalTarget(target);
    QString statePath;
    {
        Publisher publisher(nullptr, &site.infos);
        statePath = publisher.statusFilePath();
    }
    // A folder in the way of the state file.
    QVERIFY(QDir().mkpath(statePath + "/inside"));
    const PublicationRun run = site.publish();
    QVERIFY(!run.result);
    QCOMPARE(run.status, int(Publisher::StatusError));
    QCOMPARE(run.lastError, QString("can't write publication state %1").arg(statePath));
    expectSiteTree(target);
}

void tst_Publisher::progressRelay()
{
    PublishingTestSite site;
    site.setLocalTarget(site.tempPath("public/"));
    Publisher publisher(nullptr, &site.infos);
    QSignalSpy relayed(&publisher, &Publisher::bytesUploaded);
    QSignalSpy progress(&publisher, &Publisher::generationProgress);
    QVERIFY(QMetaObject::invokeMethod(&publisher, "slot_bytesUploaded", Q_ARG(QString, "a"),
                                      Q_ARG(qint64, 5), Q_ARG(qint64, 10)));
    QCOMPARE(relayed.size(), 1);
    QCOMPARE(relayed.at(0), (QVariantList{"a", qint64(5), qint64(10)}));
    QVERIFY(QMetaObject::invokeMethod(&publisher, "progressBarMaximumChanged", Q_ARG(int, 7)));
    QVERIFY(QMetaObject::invokeMethod(&publisher, "progressBarValueChanged", Q_ARG(int, 3)));
    QVERIFY(QMetaObject::invokeMethod(&publisher, "progressMessageChanged", Q_ARG(QString, "m")));
    QCOMPARE(progress.at(0), (QVariantList{"m", 3, 7}));

    // After an abort, progress that still arrives is dropped.
    publisher.abort();
    QVERIFY(QMetaObject::invokeMethod(&publisher, "slot_bytesUploaded", Q_ARG(QString, "a"),
                                      Q_ARG(qint64, 6), Q_ARG(qint64, 10)));
    QCOMPARE(relayed.size(), 1);
}

// Step 2 emits the publisher's own lines on the worker thread, while the generation's reach the
// publisher through this thread. A run keeps every line of both when the two streams overlap, as
// they do at this length.
void tst_Publisher::linesOfBothThreadsAreKept()
{
    constexpr int count = 60000;
    PublishingTestSite site;
    site.setLocalTarget(site.tempPath("public/"));
    const PublicationRun run = site.publish(false, [](Publisher &publisher) {
        QObject::connect(
            &publisher, &Publisher::stateChanged, &publisher,
            [&publisher](int state) {
                if (state != Publisher::StateUpdating)
                    return;
                for (int i = 0; i < count; ++i) {
                    emit publisher.generation()->consoleInformations("relayed");
                    emit publisher.consoleInformations("own");
                }
            },
            Qt::DirectConnection);
    });
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(run.console.count("relayed"), count);
    QCOMPARE(run.console.count("own"), count);
}

// A site the program meets as one an older engine built is generated and published again whole,
// and its publication still knows what the web space holds: a page gone from the site since
// goes from the web space too.
void tst_Publisher::upgradeKeepsWhatWasPublished()
{
    PublishingTestSite site;
    QVERIFY(site.opened());
    const QString target = site.tempPath("public/");
    site.setLocalTarget(target);
    QCOMPARE(site.publish().status, int(Publisher::StatusPublished));

    QVERIFY(QFile::remove(site.sitePath() + "web_pages/3.wpml"));
    QVERIFY(site.project.close(WebProject::CloseSaving));
    const QString projectFile = site.sitePath() + "web_project.xml";
    QByteArray xml = TestFiles::readFile(projectFile);
    QVERIFY(xml.contains("<version_web_engine val=\"40002\"/>"));
    xml.replace("<version_web_engine val=\"40002\"/>", "<version_web_engine val=\"40001\"/>");
    QVERIFY(TestFiles::writeFile(projectFile, xml));
    QVERIFY(site.project.open(site.sitePath()));
    QVERIFY(site.project.upgradeProject());

    const PublicationRun run = site.publish();
    QVERIFY2(run.result, qPrintable(run.lastError));
    QCOMPARE(run.status, int(Publisher::StatusPublished));
    QCOMPARE(run.removed, QStringList{target + "p_3.html"});
    QCOMPARE(run.uploaded.size(), 5);
    QCOMPARE(PublishingTestSite::treeOf(target),
             (QStringList{"_.htaccess", "index.html", "p_1.html", "sitemap.xml",
                          "vq_common_messages_en.js"}));
}

VELLORIA_TEST_GUILESS_MAIN(tst_Publisher)
#include "tst_Publisher.moc"
