/*
 * Drives the image import dialog against a local stub server that answers from reply files, then
 * checks texts, buttons and requests. Each import test writes its numbered replies first and then
 * calls runImport, which queues a script and enters the dialog's event loop. Checks on the running
 * dialog therefore sit in the script, and checks on the requests sent come after it. The stub is
 * started once, while site and dialog are rebuilt for each test, with the synchronizer pointed at
 * the stub before the dialog is created.
 */
#include "OpenSite.h"
#include "ShopStub.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "shop/prestashop/PrestaShopImagesImportDialog.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace {

// Builds one JSON reply: reply(true, 51, 10) has success true, messageId 51 and importedItemsCount
// 10. In these tests 51 makes the dialog ask for another batch, and 52 ends the import.
QByteArray reply(bool success, int messageId, int count)
{
    return QStringLiteral(R"({"success":%1,"message":null,"messageId":%2,)"
                          R"("data":{"importedItemsCount":%3}})")
        .arg(success ? "true" : "false")
        .arg(messageId)
        .arg(count)
        .toUtf8();
}

} // namespace

class tst_ImagesImportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batchesRunUntilTheServerIsDone();
    void endsOnFailureAndOnUnexpectedReplies_data();
    void endsOnFailureAndOnUnexpectedReplies();
    void cancelStopsAtTheNextReply();
    void silentServerEndsTheImport();

private:
    // The replies of the importer, one a request.
    void setReplies(const QList<QByteArray> &replies);
    QUrl firstUrl(const QString &csv) const;
    // Runs the import; script runs inside the dialog's event loop, and the dialog closes after
    // it, whatever happened.
    void runImport(const QUrl &url, const std::function<void()> &script);
    // The button box tells the state: a running import shows Cancel, and only a box holding Close
    // and nothing else counts as finished.
    bool finished() const
    {
        return buttons()->standardButtons()
               == QDialogButtonBox::StandardButtons(QDialogButtonBox::Close);
    }
    QDialogButtonBox *buttons() const
    {
        return m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    }
    QString information() const
    {
        return m_dialog->findChild<QLabel *>(QStringLiteral("lInformations"))->text();
    }
    QString log() const
    {
        return m_dialog->findChild<QPlainTextEdit *>(QStringLiteral("pteLog"))->toPlainText();
    }

    ShopStub m_stub;
    // Declared before m_dialog and so destroyed after it, the same order that cleanup uses.
    std::unique_ptr<OpenSite> m_site;
    std::unique_ptr<PrestaShopImagesImportDialog> m_dialog;
};

void tst_ImagesImportDialog::initTestCase()
{
    QVERIFY(m_stub.start());
    registerPrestaShopHooks();
}

void tst_ImagesImportDialog::init()
{
    m_site = std::make_unique<OpenSite>();
    QVERIFY(m_site->opened);
    // The next statement dereferences current(), so a null synchronizer has to end the test here.
    QVERIFY(PrestaShopSynchronizer::current());
    PrestaShopSynchronizer::current()->setBaseUrl(m_stub.baseUrl());
    // A test that stopped early may have left the stub on hold; the empty mode lifts that, and
    // clearing the requests lets every test count from zero.
    m_stub.setMode(QString());
    m_stub.clearRequests();
    m_dialog = std::make_unique<PrestaShopImagesImportDialog>();
}

void tst_ImagesImportDialog::cleanup()
{
    m_dialog.reset();
    m_site.reset();
}

void tst_ImagesImportDialog::setReplies(const QList<QByteArray> &replies)
{
    const QString folder = m_stub.stateFolder();
    // Removing the counter restarts the numbering at 1.json, and removing the folder keeps replies
    // of a longer list from surviving into a shorter one.
    QFile::remove(folder + QStringLiteral("/images.count"));
    QDir(folder + QStringLiteral("/images")).removeRecursively();
    for (int i = 0; i < replies.size(); ++i)
        QVERIFY(TestFiles::writeFile(folder + QStringLiteral("/images/%1.json").arg(i + 1),
                                     replies.at(i)));
}

QUrl tst_ImagesImportDialog::firstUrl(const QString &csv) const
{
    // The address already carries a query, hence the ampersand. Encoding the CSV as a whole turns
    // the plus of a+b.jpg into %2B, so it is not read as a space, and the quotes and line ends
    // cannot break the query.
    return QUrl(PrestaShopSynchronizer::current()->importImagesUrl() + QStringLiteral("&data=")
                + QString::fromLatin1(QUrl::toPercentEncoding(csv)));
}

void tst_ImagesImportDialog::runImport(const QUrl &url, const std::function<void()> &script)
{
    // The zero timer has to be set before startImport, which does not return until the dialog
    // closes; it fires once the event loop runs. A failed check inside script returns from script
    // alone, so done() is still reached and the loop ends.
    QTimer::singleShot(0, m_dialog.get(), [this, script] {
        script();
        m_dialog->done(QDialog::Rejected);
    });
    m_dialog->startImport(url);
}

void tst_ImagesImportDialog::batchesRunUntilTheServerIsDone()
{
    QCOMPARE(m_dialog->size(), QSize(501, 218));
    QCOMPARE(m_dialog->objectName(), QStringLiteral("PrestaShopImagesImportDialog"));
    setReplies({reply(true, 51, 10), reply(true, 51, 0), reply(true, 52, 0)});
    const QString csv = QStringLiteral("\"Id\";\"Images URLs\"\n1;\"http://x.yz/a+b.jpg\"\n");

    runImport(firstUrl(csv), [this] {
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 20000);
        QCOMPARE(information(), QStringLiteral("The import was done successfully."));
        // Each batch adds one line to the log: 10 images give the sentence, the two batches with 0
        // give empty lines, hence the two line ends.
        QCOMPARE(log(), QStringLiteral("10 products images have been imported.\n\n"));
        QVERIFY(m_dialog->findChild<QProgressBar *>(QStringLiteral("pbProgress"))->isHidden());
    });

    // The counter sees all three requests, one for each reply.
    QCOMPARE(TestFiles::readFile(m_stub.stateFolder() + QStringLiteral("/images.count")),
             QByteArray("3"));
    // The stub's log holds the two later requests, alike, once.
    const QList<QJsonObject> requests = m_stub.requests();
    QCOMPARE(requests.size(), 2);
    // The expected exp comes from the address. The dialog has to move the items of the address's
    // query into the POST body, which leaves the query of the request itself empty.
    const QString exp = QUrlQuery(QUrl(PrestaShopSynchronizer::current()->importImagesUrl()))
                            .queryItemValue(QStringLiteral("exp"));
    for (const QJsonObject &request : requests) {
        QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(request.value("query").toString(), QString());
        const QJsonObject post = request.value("post").toObject();
        QCOMPARE(post.value("service").toString(), QStringLiteral("ImagesImporter"));
        QCOMPARE(post.value("exp").toString(), exp);
    }
    QCOMPARE(requests.at(0).value("post").toObject().value("data").toString(), csv);
    // The next batches go without the first request's data.
    QVERIFY(!requests.at(1).value("post").toObject().contains("data"));

    // Once finished, Close closes.
    m_dialog->show();
    // runImport has already closed the dialog, so it was shown again to see reject() hide it.
    m_dialog->reject();
    QVERIFY(!m_dialog->isVisible());
}

void tst_ImagesImportDialog::endsOnFailureAndOnUnexpectedReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    const QString error = QStringLiteral("An error occurs while importing the images: %1");
    // A reply without a success key counts as a failure even with messageId 51, and the absent
    // message leaves nothing after the colon.
    QTest::newRow("no success") << QByteArray(R"({"messageId":51})") << error.arg(QString());
    QTest::newRow("server error") << QByteArray(
        R"({"success":false,"message":"Bad CSV","messageId":50})")
                                  << error.arg("Bad CSV");
    QTest::newRow("other id") << reply(true, 7, 3) << error.arg("unexpected reply #7");
    // The empty body marks the row that runs with an empty address, so no request may reach the
    // stub.
    QTest::newRow("no first address") << QByteArray() << error.arg("no request was sent");
    // A message in the reply takes the place of the number: messageId 0 gives "Odd", not
    // "unexpected reply #0".
    QTest::newRow("other id with message")
        << QByteArray(R"({"success":true,"message":"Odd","messageId":0})") << error.arg("Odd");
}

void tst_ImagesImportDialog::endsOnFailureAndOnUnexpectedReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    setReplies({body});
    // Capturing by reference works because runImport does not return before the script has run.
    runImport(body.isEmpty() ? QUrl() : firstUrl(QStringLiteral("x")), [&] {
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 20000);
        QCOMPARE(information(), text);
        // Finished: Cancel's place is taken by Close, which closes.
        QVERIFY(m_dialog->isVisible());
        buttons()->button(QDialogButtonBox::Close)->click();
        QVERIFY(!m_dialog->isVisible());
    });
    // An error ends the import, so no second batch may be requested.
    QCOMPARE(m_stub.requests().size(), body.isEmpty() ? 0 : 1);
}

void tst_ImagesImportDialog::cancelStopsAtTheNextReply()
{
    setReplies({reply(true, 52, 4)});
    // On hold, the stub takes the request but keeps its reply back, which leaves the import
    // running while the script cancels it.
    m_stub.setMode(QStringLiteral("hold"));
    runImport(firstUrl(QStringLiteral("x")), [this] {
        QTRY_COMPARE_WITH_TIMEOUT(m_stub.requests().size(), 1, 10000);
        // A second start while the import runs does nothing.
        m_dialog->startImport(firstUrl(QStringLiteral("y")));
        QPushButton *cancel = buttons()->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel);
        cancel->click();
        // A second click while the cancel is pending must neither close the dialog nor end the
        // import early.
        cancel->click();
        QVERIFY(m_dialog->isVisible());
        QVERIFY(!finished());
        m_stub.setMode(QString());
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 20000);
        // The held reply has id 52, which would otherwise bring the success text; the cancel takes
        // precedence over it.
        QCOMPARE(information(), QStringLiteral("The import was cancelled by the user."));
        // The batch in flight was imported and is logged.
        QCOMPARE(log(), QStringLiteral("4 products images have been imported."));
    });
    // One request in all: the second start with "y" sent nothing, and no batch followed the
    // cancel.
    QCOMPARE(m_stub.requests().size(), 1);
}

void tst_ImagesImportDialog::silentServerEndsTheImport()
{
    QCOMPARE(m_dialog->requestTimeout(), 60000);
    // With the default of 60000 the wait of 8000 below would run out first; 500 lets the import
    // end well within it.
    m_dialog->setRequestTimeout(500);
    setReplies({reply(true, 52, 1)});
    m_stub.setMode(QStringLiteral("hold"));
    runImport(firstUrl(QStringLiteral("x")), [this] {
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 8000);
        // Just the fixed start is compared, so the wording of the timeout error itself is left
        // open.
        QVERIFY2(information().startsWith(
                     QStringLiteral("An error occurs while importing the images: ")),
                 qPrintable(information()));
        m_stub.setMode(QString());
    });
}

VELLORIA_TEST_MAIN(tst_ImagesImportDialog)
#include "tst_ImagesImportDialog.moc"
