#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "PublishingTestSite.h"
#include "TestCatalogues.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/preview/MiniHttpServer.h"
#include "widgets/DetailledView.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

constexpr int RunTimeout = 120000;

struct Report
{
    QString url;
    qint64 transferred;
    qint64 total;
};

void setPreview(PublishingTestSite &site)
{
    site.setLocalTarget(site.tempPath(QStringLiteral("published")));
    site.infos.preview = true;
    site.infos.workPath = site.project.projectContext().previewPath();
}

// The browser's picture of the page.
QImage screenshot(const QString &address, const QString &folder)
{
    const QString file = QDir(folder).filePath(QStringLiteral("shot.png"));
    HeadlessBrowser::PageRun run(address, QDir(folder).filePath(QStringLiteral("profile")));
    run.setScreenshotPath(file);
    run.start();
    run.waitForFinished(120000);
    return QImage(file);
}

QStringList consoleLines(const UIPublisher &dialog)
{
    return dialog.console()->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

Q_DECLARE_METATYPE(QList<Report>)

class tst_UIPublisher : public QObject
{
    Q_OBJECT

private slots:
    void publicationToFolder();
    void previewClosesItself();
    void abortedPreviewStaysOpen();
    void closingDuringTheRunAborts();
    void failedPublicationShowsError();
    void unreachableServerSaidFirst_data();
    void unreachableServerSaidFirst();
    void progress_data();
    void progress();
    void consoleReports();
    void burstOfReportsShown();
};

void tst_UIPublisher::publicationToFolder()
{
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    PublishingTestSite site;
    QVERIFY(site.opened());
    site.setLocalTarget(site.tempPath(QStringLiteral("published")));
    site.infos.webSiteUrl = QStringLiteral("http://example.com/?a=1&b=<i>");

    UIPublisher dialog(nullptr, &site.infos);
    QSignalSpy open(&dialog, &UIPublisher::openWebSite);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::StatusPublished));
    QCOMPARE(dialog.informationLabel()->text(),
             QStringLiteral("<center>Your site is visible at the address "
                            "http://example.com/?a=1&amp;b=&lt;i&gt;<br><br>Save your site: it "
                            "cannot be recovered from the internet</center>"));
    const QStringList lines = consoleLines(dialog);
    QCOMPARE(lines.first(), QStringLiteral("*** Synchronization started"));
    for (const char *expected : {"*** Generating the site", "*** Preparing the files to publish",
                                 "*** Updating files", "index.html...OK"})
        QVERIFY2(lines.contains(QLatin1String(expected)), qPrintable(lines.join('|')));
    QVERIFY2(lines.filter(QStringLiteral("In the folder ")).size() >= 1,
             qPrintable(lines.join('|')));
    QVERIFY(lines.last().startsWith(QStringLiteral("*** Synchronization finished, size = ")));
    QVERIFY(!dialog.abortButton()->isEnabled());
    QVERIFY(dialog.closeButton()->isEnabled());
    QVERIFY(!dialog.progressBar()->isVisible());
    QCOMPARE(dialog.size(), dialog.minimumSizeHint() + QSize(50, 50));
    const QString grab = QDir::temp().filePath(QStringLiteral("velloria_publisher_dialog.png"));
    QVERIFY(dialog.grab().save(grab));
    qInfo().noquote() << "dialog at the end of a publication:" << grab;

    // A finished publication stays open until the user closes it, and opens nothing.
    QCOMPARE(open.count(), 0);
    dialog.closeButton()->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(open.count(), 0);

    // The next run finds nothing to send; its headline offers the site through its link.
    UIPublisher again(nullptr, &site.infos);
    QSignalSpy openAgain(&again, &UIPublisher::openWebSite);
    again.show();
    QTRY_VERIFY_WITH_TIMEOUT(again.isFinished(), RunTimeout);
    QCOMPARE(again.publisherThread()->publisherStatus(), int(Publisher::StatusAlreadyPublished));
    QVERIFY(again.informationLabel()->text().contains(
        QStringLiteral("Your site is already published and available at http://example.com/"
                       "?a=1&amp;b=&lt;i&gt;")));
    again.lInformations_linkActivated(QStringLiteral("web_site"));
    QCOMPARE(openAgain.count(), 1);
    QCOMPARE(again.result(), int(QDialog::Accepted));
    QVERIFY(!again.isVisible());
}

void tst_UIPublisher::previewClosesItself()
{
    PublishingTestSite site;
    QVERIFY(site.opened());
    setPreview(site);

    UIPublisher dialog(nullptr, &site.infos);
    QSignalSpy open(&dialog, &UIPublisher::openWebSite);
    QCOMPARE(dialog.informationLabel()->text(),
             QStringLiteral("<b>Your Website is being prepared, please wait...</b>"));
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::StatusNone));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(open.count(), 1);
    QVERIFY(QFileInfo::exists(site.infos.workPath + QStringLiteral("index.html")));
    // Closing once more, and delivering whatever was posted meanwhile, opens nothing again.
    dialog.close();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(open.count(), 1);

    // What the owner then does: the preview server announces the page, which the browser shows.
    MiniHttpServer server;
    server.setBasePort(LoopbackPeer::unusedPort());
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    server.previewUrl(site.infos.workPath + QStringLiteral("index.html"));
    QCOMPARE(started.count(), 1);
    const QString address = started.at(0).at(0).toString();
    QVERIFY(address.endsWith(QStringLiteral("/index.html")));
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(address))));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->readAll(),
             TestFiles::readFile(site.infos.workPath + QStringLiteral("index.html")));
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    const QImage shot = screenshot(address, site.tempPath(QString()));
    // The fixture's home page is a white page: what shows it is the page's own document, where an
    // error would show the browser's error page.
    QVERIFY(!shot.isNull());
    QVERIFY(shot.width() > 0 && shot.height() > 0);
    HeadlessBrowser::PageRun run(address, site.tempPath(QStringLiteral("dom-profile")));
    run.start();
    QVERIFY(run.waitForFinished());
    QVERIFY2(run.dom().contains(QLatin1String("qv-global-layer")), qPrintable(run.dom()));
    QVERIFY(run.dom().contains(QLatin1String("<title>Home</title>")));
    server.stop();
}

void tst_UIPublisher::abortedPreviewStaysOpen()
{
    // The run starts with the dialog, and the small site's preview may be built before the click
    // reaches it on a loaded machine: that run ends as a finished preview, as it should. The abort
    // is tried on fresh runs until one reaches a run still at work.
    bool aborted = false;
    for (int attempt = 0; attempt < 10 && !aborted; ++attempt) {
        PublishingTestSite site;
        QVERIFY(site.opened());
        setPreview(site);

        UIPublisher dialog(nullptr, &site.infos);
        QSignalSpy open(&dialog, &UIPublisher::openWebSite);
        dialog.show();
        dialog.abortButton()->click();
        QVERIFY(!dialog.abortButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
        // A preview that ended keeps the status of a run that sent nothing.
        if (dialog.publisherThread()->traitmentResult())
            continue;
        QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::StatusAbortedByUser));
        QCOMPARE(dialog.informationLabel()->text(),
                 QStringLiteral("<center>end_synchro_aborted_by_user</center>"));
        QVERIFY(dialog.isVisible());
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(open.count(), 0);
        aborted = true;
    }
    QVERIFY2(aborted, "every run had ended before the abort reached it");
}

void tst_UIPublisher::closingDuringTheRunAborts()
{
    // The small site's run may do its last step before the close reaches it, on a loaded machine
    // even before the dialog takes the key: that run ends published, as it should. The close is
    // tried on fresh runs until one reaches a run still at work.
    bool aborted = false;
    for (int attempt = 0; attempt < 10 && !aborted; ++attempt) {
        PublishingTestSite site;
        QVERIFY(site.opened());
        site.setLocalTarget(site.tempPath(QStringLiteral("published")));

        UIPublisher dialog(nullptr, &site.infos);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        const bool closedDuringTheRun = dialog.isVisible();
        if (closedDuringTheRun) {
            QVERIFY(!dialog.close());
            QVERIFY(dialog.isVisible());
        }
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
        const int status = dialog.publisherThread()->publisherStatus();
        if (status == Publisher::StatusPublished)
            continue;
        QVERIFY(closedDuringTheRun);
        QCOMPARE(status, int(Publisher::StatusAbortedByUser));
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        aborted = true;
    }
    QVERIFY2(aborted, "every run had ended before the close reached it");
}

void tst_UIPublisher::failedPublicationShowsError()
{
    // The local publication folder cannot be made: a file stands where a folder is needed.
    PublishingTestSite site;
    QVERIFY(site.opened());
    const QString blocker = site.tempPath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    site.setLocalTarget(blocker + QStringLiteral("/published"));

    UIPublisher dialog(nullptr, &site.infos);
    QSignalSpy open(&dialog, &UIPublisher::openWebSite);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::StatusError));
    const QString error = dialog.publisherThread()->errorMessage();
    QVERIFY(!error.isEmpty());
    QCOMPARE(dialog.informationLabel()->text(),
             QStringLiteral("<center>") + error.toHtmlEscaped() + QStringLiteral("</center>"));
    QVERIFY(dialog.isVisible());
    dialog.close();
    QCOMPARE(open.count(), 0);
}

void tst_UIPublisher::unreachableServerSaidFirst_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("headline");
    QTest::newRow("English") << "app_en"
                             << "<center>The server 127.0.0.1:%1 cannot be reached: nothing was "
                                "published to its folder /www/. Check";
    QTest::newRow("French") << "app_fr"
                            << "<center>Le serveur 127.0.0.1:%1 est injoignable : rien n'a été "
                               "publié dans son dossier /www/. Vérifiez";
}

void tst_UIPublisher::unreachableServerSaidFirst()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, headline);
    QTemporaryDir catalogues;
    const auto words = TestCatalogues::installReference(catalogue, catalogues.path());
    QVERIFY(words);
    PublishingTestSite site;
    QVERIFY(site.opened());
    // Nothing listens at the port: the server is down.
    const quint16 port = LoopbackPeer::unusedPort();
    site.setFtpTarget(port, QStringLiteral("user"), QStringLiteral("secret"), QString(), 4);

    UIPublisher dialog(nullptr, &site.infos);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::StatusError));
    const QString shown = dialog.informationLabel()->text();
    QVERIFY2(shown.startsWith(headline.arg(port)), qPrintable(shown));
    // The technical reason follows on its own line, for the host's support.
    QVERIFY2(shown.contains(QStringLiteral("<br>Error #7: ")), qPrintable(shown));
}

void tst_UIPublisher::progress_data()
{
    QTest::addColumn<QList<Report>>("reports");
    QTest::addColumn<int>("value");

    QTest::newRow("one report") << QList<Report>{{"a/x.html", 10, 100}} << 10;
    QTest::newRow("same report twice")
        << QList<Report>{{"a/x.html", 10, 100}, {"a/x.html", 10, 100}} << 10;
    QTest::newRow("same file, more bytes")
        << QList<Report>{{"a/x.html", 10, 100}, {"a/x.html", 60, 100}} << 60;
    QTest::newRow("a new file adds its count")
        << QList<Report>{{"a/x.html", 100, 100}, {"a/y.html", 30, 50}} << 130;
    QTest::newRow("new file, then more of it")
        << QList<Report>{{"a/x.html", 100, 100}, {"a/y.html", 30, 50}, {"a/y.html", 50, 50}} << 150;
}

void tst_UIPublisher::progress()
{
    QFETCH(QList<Report>, reports);
    QFETCH(int, value);

    PublishingTestSite site;
    QVERIFY(site.opened());
    site.setLocalTarget(site.tempPath(QStringLiteral("published")));
    UIPublisher dialog(nullptr, &site.infos);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
    dialog.internal_stateChanged(Publisher::StateUpdating);
    dialog.progressBar()->setRange(0, 1000000);
    for (const Report &report : reports)
        dialog.internal_bytesUploaded(report.url, report.transferred, report.total);
    QCOMPARE(dialog.progressBar()->value(), value);
}

void tst_UIPublisher::consoleReports()
{
    PublishingTestSite site;
    QVERIFY(site.opened());
    site.setLocalTarget(site.tempPath(QStringLiteral("published")));
    UIPublisher dialog(nullptr, &site.infos);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
    dialog.console()->clear();

    // One folder line per run of files in one folder; names are text, never markup.
    dialog.internal_transfertStarted(QStringLiteral("t1/<b>x&amp;.html"));
    dialog.internal_transfertStarted(QStringLiteral("t1/y.html"));
    dialog.internal_resourceRemoved(QStringLiteral("t2/old.html"), true);
    dialog.internal_resourceRemoved(QStringLiteral("t2/gone.html"), false);
    dialog.internal_transfertStarted(QStringLiteral("t1/z.html"));
    dialog.internal_message(QStringLiteral("hello"));
    dialog.internal_consoleInformations(QStringLiteral("plain <i>line</i>"));
    // The generation's and the publisher's marked lines are said in words.
    dialog.internal_consoleInformations(QStringLiteral("##remove #workshop.jpg"));
    dialog.internal_consoleInformations(QStringLiteral("# Cleaning empty folders... "));
    dialog.internal_consoleInformations(QStringLiteral("remove empty folder: old/"));
    // After the end, a finished transfer adds nothing.
    dialog.internal_transfertFinished(QStringLiteral("t1/z.html"), true);
    dialog.internal_stateChanged(Publisher::StateIdle);
    dialog.internal_stateChanged(42);
    QCOMPARE(consoleLines(dialog),
             QStringList({"In the folder t1:", "<b>x&amp;.html...", "y.html...",
                          "In the folder t2:", "Deleting old.html...OK", "Deleting gone.html...",
                          "In the folder t1:", "z.html...", "Message: hello", "plain <i>line</i>",
                          "Removed from the site: workshop.jpg", "Removing the empty folders...",
                          "Empty folder removed: old/", "*** IDLE", "*** "}));
}

void tst_UIPublisher::burstOfReportsShown()
{
    PublishingTestSite site;
    QVERIFY(site.opened());
    site.setLocalTarget(site.tempPath(QStringLiteral("published")));
    UIPublisher dialog(nullptr, &site.infos);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFinished(), RunTimeout);
    dialog.console()->clear();
    auto *currentFile = dialog.findChild<QLabel *>(QStringLiteral("lCurrentFile"));
    QVERIFY(currentFile);
    // The console unfolded, as a user who watches it has it.
    auto *details = dialog.findChild<DetailledView *>();
    QVERIFY(details);
    details->setDetailled(true);
    QTRY_VERIFY(dialog.console()->isVisible());

    // A pass reports its files by the thousand: each line is in the console as it is given, in
    // order, and once the reports are shown the console shows its last line and the label the
    // last file, as if each had been shown as it came.
    QStringList expected;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 1500; ++i) {
            const QString file = QStringLiteral("p%1/page%2.html").arg(round).arg(i);
            dialog.internal_consoleInformations(QStringLiteral("##generate #") + file);
            dialog.internal_generationProgress(file, i, 1500);
            expected.append(QStringLiteral("##generate #") + file);
        }
        QCOMPARE(consoleLines(dialog), expected);
        const QTextEdit *console = dialog.console();
        QTRY_VERIFY(console->textCursor().atEnd());
        QTRY_VERIFY(console->viewport()->rect().contains(console->cursorRect()));
        QTRY_COMPARE(currentFile->text(), QStringLiteral("p%1/page1499.html").arg(round));
    }
    // Lines that come while the console is folded, then more once it is unfolded, a few at a
    // time as a running pass gives them: it shows the last. The label showing the latest name
    // tells that the reports given before it were shown.
    details->setDetailled(false);
    QTRY_VERIFY(!dialog.console()->isVisible());
    for (int i = 0; i < 1500; ++i)
        dialog.internal_consoleInformations(QStringLiteral("folded %1").arg(i));
    dialog.internal_generationProgress(QStringLiteral("folded.html"), 1, 1);
    QTRY_COMPARE(currentFile->text(), QStringLiteral("folded.html"));
    details->setDetailled(true);
    QTRY_VERIFY(dialog.console()->isVisible());
    const QTextEdit *console = dialog.console();
    for (int chunk = 0; chunk < 6; ++chunk) {
        for (int i = 0; i < 100; ++i)
            dialog.internal_consoleInformations(QStringLiteral("unfolded %1 %2").arg(chunk).arg(i));
        const QString file = QStringLiteral("unfolded%1.html").arg(chunk);
        dialog.internal_generationProgress(file, chunk, 6);
        QTRY_COMPARE(currentFile->text(), file);
        QVERIFY(console->viewport()->rect().contains(console->cursorRect()));
    }
    // A transfer's own text is not replaced by a file name given before it. The transfer's line
    // changes the console's laid-out size once the reports are shown.
    dialog.internal_generationProgress(QStringLiteral("late.html"), 1, 1);
    QSignalSpy laidOut(console->document()->documentLayout(),
                       &QAbstractTextDocumentLayout::documentSizeChanged);
    dialog.internal_transfertStarted(QStringLiteral("t/sent.html"));
    QTRY_VERIFY(laidOut.count() > 0);
    QCOMPARE(currentFile->text(), QStringLiteral("Sending File 'sent.html'..."));
}

VELLORIA_TEST_MAIN(tst_UIPublisher)
#include "tst_UIPublisher.moc"
