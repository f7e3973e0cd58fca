/*
 * Drives the check-up dialog the way a user would and checks its console text, its verdict label,
 * its buttons and the value exec() returns. One web space, started in initTestCase, supplies the
 * settings of the tests that run a check-up, with either its own address or a wrong one.
 * Constructing the dialog already starts a run, so a test waits for the verdict label to fill
 * before it reads the outcome or presses a closing button. The tests that look for leftover files
 * do so after exec() has returned.
 */
#include "CheckupWebSpace.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "publishing/checkup/AsyncConnectionTest.h"
#include "publishing/checkup/ConnectionTestDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The check-up console over a web space on loopback: its console, its verdict and the codes it
// ends with.
class tst_ConnectionTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void icons_data();
    void icons();
    void errorsAreText();
    void endings_data();
    void endings();
    void closedDuringRun();
    void retry();

private:
    // Widgets are looked up by object name, here and in the helpers below. findChild() returns
    // null for a name it does not find, so these names must stay in step with the dialog's.
    static QPushButton *button(ConnectionTestDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox *>("buttonBox")->button(which);
    }
    static QPushButton *continueButton(ConnectionTestDialog &dialog)
    {
        return dialog.findChild<QPushButton *>("pbContinue");
    }
    static QString console(ConnectionTestDialog &dialog)
    {
        return dialog.findChild<QTextEdit *>("text_console")->toPlainText();
    }
    // Empty while a run is in progress, which makes it the end-of-run signal for waitForVerdict().
    static QString verdict(ConnectionTestDialog &dialog)
    {
        return dialog.findChild<QLabel *>("label_icon")->text();
    }
    // Waits for the verdict of the run in progress.
    static bool waitForVerdict(ConnectionTestDialog &dialog)
    {
        // qWaitFor() processes events between its checks, so the dialog keeps working meanwhile.
        // It gives up after 60 seconds and returns false, hence the QVERIFY around each call.
        return QTest::qWaitFor([&dialog] { return !verdict(dialog).isEmpty(); }, 60000);
    }

    CheckupWebSpace *m_space = nullptr;
    QString m_earlierFolder;
};

void tst_ConnectionTestDialog::initTestCase()
{
    // Returns the working folder to go back to, which cleanupTestCase restores; an empty result
    // counts as failure.
    m_earlierFolder = CheckupWebSpace::prepareTestProgram();
    QVERIFY(!m_earlierFolder.isEmpty());
    m_space = new CheckupWebSpace;
    QVERIFY(m_space->start());
    QVERIFY(m_space->startWrongAddress());
}

void tst_ConnectionTestDialog::cleanupTestCase()
{
    // Still null if initTestCase stopped before creating it; deleting null does nothing.
    delete m_space;
    QDir::setCurrent(m_earlierFolder);
}

void tst_ConnectionTestDialog::icons_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("html");
    QTest::newRow("ok") << "ok [iconOK]"
                        << "ok <img src=\":/mod_backup/ok.png\" width=\"16\" height=\"16\">";
    // Two adjacent marks: each occurrence has to be replaced, not just the first.
    QTest::newRow("ko twice")
        << "[iconKO][iconKO]"
        << QString("<img src=\":/mod_backup/failed.png\" width=\"16\" height=\"16\">").repeated(2);
    QTest::newRow("warning") << "[iconWARNING]"
                             << "<img src=\":/mod_update/warn.png\" width=\"16\" height=\"16\">";
    // Marks are case-sensitive, so a lower-case one stays as plain text.
    QTest::newRow("case") << "[iconok]"
                          << "[iconok]";
}

void tst_ConnectionTestDialog::icons()
{
    QFETCH(QString, fragment);
    QFETCH(QString, html);
    QCOMPARE(ConnectionTestDialog::withIcons(fragment), html);
    // The pictures are there.
    for (const char *path : {":/mod_backup/ok.png", ":/mod_backup/failed.png",
                             ":/mod_update/warn.png", ":/images/actions/loading.gif"})
        QVERIFY2(QFile::exists(QLatin1String(path)), path);
}

void tst_ConnectionTestDialog::errorsAreText()
{
    CustomConnexionSettings settings = m_space->settings();
    ConnectionTestDialog dialog(nullptr, &settings, false, false);
    // The run has to be over first, or its own output could land between the lines appended below
    // and break the endsWith() checks.
    QVERIFY(waitForVerdict(dialog));
    dialog.appendError("<b>x</b> & y\nsecond");
    // The markup shows up literally, so the error was inserted as text and not as HTML. The
    // heading and the closing line break come from appendError() itself.
    QVERIFY(console(dialog).endsWith("Returned error :\n<b>x</b> & y\nsecond\n"));
    // A fragment without a line break shares its line with the next one.
    dialog.appendMessage("one ", false);
    dialog.appendMessage("[iconWARNING]", true);
    dialog.appendMessage("two");
    QVERIFY2(console(dialog).endsWith("second\none \uFFFC\ntwo\n"), qPrintable(console(dialog)));
}

void tst_ConnectionTestDialog::endings_data()
{
    QTest::addColumn<bool>("wrongAddress");
    QTest::addColumn<bool>("byContinue");
    QTest::addColumn<int>("result");
    // Close returns 1 after a success and 0 after a failure, while the Continue button returns 2
    // in both cases, even when it reads Ignore.
    QTest::newRow("success, Close") << false << false << 1;
    QTest::newRow("success, Continue") << false << true << 2;
    QTest::newRow("failure, Close") << true << false << 0;
    QTest::newRow("failure, Ignore") << true << true << 2;
}

void tst_ConnectionTestDialog::endings()
{
    QFETCH(bool, wrongAddress);
    QFETCH(bool, byContinue);
    QFETCH(int, result);
    CustomConnexionSettings settings
        = m_space->settings(wrongAddress ? m_space->wrongAddress() : QString());
    ConnectionTestDialog dialog(nullptr, &settings, false, true);
    dialog.setWindowTitle("Test the connection");
    // The check-up runs before exec.
    QVERIFY(!button(dialog, QDialogButtonBox::Close)->isEnabled());
    // During a run Abort is the way out and Close is disabled; the checks after the verdict expect
    // the reverse.
    QVERIFY(button(dialog, QDialogButtonBox::Abort)->isEnabled());
    QVERIFY(!continueButton(dialog)->isEnabled());
    dialog.show();
    QVERIFY(waitForVerdict(dialog));
    // Exactly one of the two sentences may open the label, with the icon's HTML right behind it.
    // They are matched letter for letter, so a change of wording in the dialog shows here.
    QCOMPARE(verdict(dialog).startsWith("Settings checkup is OK <img"), !wrongAddress);
    QCOMPARE(verdict(dialog).startsWith("Error occured during settings checking <img"),
             wrongAddress);
    QVERIFY(button(dialog, QDialogButtonBox::Retry)->isEnabled());
    QVERIFY(button(dialog, QDialogButtonBox::Close)->isEnabled());
    QVERIFY(!button(dialog, QDialogButtonBox::Abort)->isEnabled());
    QCOMPARE(continueButton(dialog)->text(),
             wrongAddress ? QString("Ignore") : QString("Continue"));
    // The property carries the same distinction as the caption, in a form that does not depend on
    // the displayed text.
    QCOMPARE(continueButton(dialog)->property("ignore").toBool(), wrongAddress);
    QVERIFY(continueButton(dialog)->isEnabled());
    if (!wrongAddress) {
        QVERIFY(console(dialog).contains("php version >= 5.1 ok"));
        // The picture is left in the temporary folder to be looked at; the test itself checks only
        // that it could be saved.
        const QString grab = QDir::temp().filePath("velloria_checkup_dialog.png");
        QVERIFY(dialog.grab().save(grab));
        qInfo().noquote() << "check-up console after a run:" << grab;
    } else {
        QVERIFY(console(dialog).contains("Can't find your published web file"));
    }
    // exec() blocks, so the click is queued beforehand and fires once its event loop runs. The
    // captured locals outlive it because exec() returns before they go out of scope.
    QTimer::singleShot(0, &dialog, [&] {
        if (byContinue)
            continueButton(dialog)->click();
        else
            button(dialog, QDialogButtonBox::Close)->click();
    });
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(m_space->testFilesLeft(), QStringList());
}

void tst_ConnectionTestDialog::closedDuringRun()
{
    CustomConnexionSettings settings = m_space->settings();
    ConnectionTestDialog dialog(nullptr, &settings, false, false);
    // Attached before the dialog is closed, so that the finish caused by closing is counted.
    // Closing must report the end exactly once, not zero or two times.
    QSignalSpy finished(dialog.test(), &AsyncConnectionTest::connexionTestFinished);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(finished.size(), 1);
    QVERIFY(dialog.test()->info().aborted);
    // The return of exec() alone does not show that the test object is done, so it is waited for
    // before the leftover files are listed.
    QVERIFY(dialog.test()->wait(30000));
    QCOMPARE(m_space->testFilesLeft(), QStringList());
}

void tst_ConnectionTestDialog::retry()
{
    CustomConnexionSettings settings = m_space->settings(m_space->wrongAddress());
    // The dialog receives the address of settings, not a new object for each run. That is how the
    // assignment further down reaches the retry, and settings must outlive the dialog.
    ConnectionTestDialog dialog(nullptr, &settings, false, true);
    QVERIFY(waitForVerdict(dialog));
    const QString first = dialog.test()->runId();
    QVERIFY(continueButton(dialog)->property("ignore").toBool());

    // A failed run is retried on a cleared console with a new identifier, once the address is
    // right; the earlier verdict's Ignore stays offered meanwhile.
    settings = m_space->settings();
    button(dialog, QDialogButtonBox::Retry)->click();
    // Retry has to clear the verdict at once: a leftover text would satisfy the next
    // waitForVerdict() before the new run had ended.
    QVERIFY(verdict(dialog).isEmpty());
    QVERIFY(dialog.test()->runId() != first);
    QVERIFY(!console(dialog).contains("Can't find"));
    QVERIFY(continueButton(dialog)->isEnabled());
    QCOMPARE(continueButton(dialog)->text(), QString("Ignore"));
    // A second Retry during the run starts nothing.
    const QString second = dialog.test()->runId();
    dialog.launchTest();
    // An unchanged identifier shows that the running check-up was not replaced.
    QCOMPARE(dialog.test()->runId(), second);
    QVERIFY(waitForVerdict(dialog));
    QVERIFY(verdict(dialog).startsWith("Settings checkup is OK"));
    // One occurrence proves both that the failed run's lines were cleared and that the extra
    // launchTest() added none.
    QCOMPARE(console(dialog).count("Publication on FTP server"), 1);
    // Even reject() ends with 1 here: the result follows the verdict of the latest run, although
    // the first one failed.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    QCOMPARE(dialog.exec(), 1);
}

VELLORIA_TEST_MAIN(tst_ConnectionTestDialog)
#include "tst_ConnectionTestDialog.moc"
