/*
 * Runs the update check against an HTTP server on loopback and follows it through the notice, the
 * change notes, the opened download address and the closing of the main window. initTestCase()
 * makes a temporary program folder the current directory, because the installed version list, the
 * notes and the link file are written there by relative path. A check then has a fixed order:
 * publish() puts a version list on the server, and runCheck() starts the check, records the
 * notice's messages and answers it. UrlCatcher collects the addresses that would be opened.
 */
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "TestHome.h"
#include "TestMain.h"
#include "UrlCatcher.h"

#include "app/AppVersionManager.h"
#include "app/MainWindow.h"
#include "app/StartupPreparation.h"
#include "app/UIUpdate.h"

#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates missing folders and truncates, so a shorter list published later leaves nothing of the
// earlier one behind. A relative path lands in the current directory, which is how the program
// folder's own files are written.
void writeServedFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray versionList(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tolvex_version><version_list>" + entries
           + "</version_list></tolvex_version>\n";
}

// The values go into the XML unescaped, so they must not hold quotes, ampersands or angle
// brackets. An empty os leaves the entry without a platform name.
QByteArray entry(const QByteArray &os, const QByteArray &number, bool notify, const QByteArray &url)
{
    return "<OBJECT><os val=\"" + os + "\"/><number val=\"" + number
           + "\"/><auto_notification val=\"" + (notify ? "true" : "false") + "\"/><url val=\"" + url
           + "\"/></OBJECT>";
}

// What a test saw of the update notice once its final message was shown.
struct NoticeSeen
{
    // Messages in the order seen, without repeats in a row; empty if the notice never appeared.
    QStringList messages;
    // Read together with the change notes just before the notice is answered, so both describe its
    // final state.
    bool downloadEnabled = false;
    QString changes;
};

} // namespace

// The program folder is a temporary one holding the installed version list (4.0.0) and
// change notes; the maker's server is Python's HTTP server on loopback.
class tst_UpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void notice();
    void changeNotes_data();
    void changeNotes();
    void menuCheck_data();
    void menuCheck();
    void automaticCheck_data();
    void automaticCheck();
    void acceptingWithAnUnsavedPage();

private:
    QTemporaryDir m_home;
    // Runs the check and answers the notice once it shows its final message: Download when
    // accept is set, Close otherwise.
    NoticeSeen runCheck(const std::function<void()> &start, bool accept);
    void publish(const QByteArray &list);

    QTemporaryDir m_program;
    QTemporaryDir m_server;
    LoopbackPeer m_http;
    QString m_previousFolder;
};

// The order matters: the current directory is set before the relative writes, and the server is
// started before web_links.ini is written, because the file holds its port.
void tst_UpdateCheck::initTestCase()
{
    useTemporaryHome(m_home.path());
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_program.path());
    writeServedFile(QStringLiteral("datas/products/version_changes/tolvex4-version.xml"),
                    versionList(entry("", "4.0.0", false, "")));
    // The installed and the downloaded notes have different texts, so a test can tell from the
    // notice which of them was shown.
    writeServedFile(QStringLiteral("datas/products/version_changes/velloria4-changes_en.html"),
                    "<html><!-- changes marker --><body>installed notes</body></html>");
    writeServedFile(m_server.filePath(QStringLiteral("download/VQ/v4/velloria4-changes_en.html")),
                    "<html><body>CHANGES MARKER downloaded notes</body></html>");
    QVERIFY(m_http.startHttpServer(m_server.path()));
    writeServedFile(
        QStringLiteral("web_links.ini"),
        QStringLiteral("download_site=http://127.0.0.1:%1\n").arg(m_http.port()).toUtf8());
    registerWebLinks(QStringLiteral("en"), QStringLiteral("web_links.ini"));
    // Confirms that the installed version is read from the temporary folder; the later comparisons
    // with 4.98.0 and 4.0.0 rest on it.
    QCOMPARE(AppVersionManager::installedVersionNumber(), QStringLiteral("4.0.0"));
}

void tst_UpdateCheck::cleanupTestCase()
{
    // The current directory is given back before m_program is removed; some platforms refuse to
    // delete a folder that is still in use as one.
    QDir::setCurrent(m_previousFolder);
}

void tst_UpdateCheck::publish(const QByteArray &list)
{
    writeServedFile(m_server.filePath(QStringLiteral("download/VQ/v4/tolvex4-version.xml")), list);
}

// The callback is made for a notice that it sees several times: it collects messages, waits for
// the final one and its notes, and only then closes the notice.
NoticeSeen tst_UpdateCheck::runCheck(const std::function<void()> &start, bool accept)
{
    NoticeSeen seen;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *notice = qobject_cast<UIUpdate *>(modal);
        if (!notice)
            return;
        // A text that has not changed since the last look is not added again: search, search,
        // newer is recorded as two messages.
        if (seen.messages.isEmpty() || seen.messages.last() != notice->message())
            seen.messages.append(notice->message());
        // An interim message; the notice stays open until it is replaced.
        if (notice->message() == QLatin1String("Searching available updates."))
            return;
        // The change log is loaded once the message is final.
        if (!notice->changesText().isEmpty()) {
            seen.downloadEnabled = notice->isDownloadEnabled();
            seen.changes = notice->changesText();
            QPushButton *downloadButton
                = notice->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            // If Download is asked for but disabled, as when the installed version is the last,
            // the notice is rejected instead, so that it closes in every case.
            if (accept && downloadButton->isEnabled())
                downloadButton->click();
            else
                notice->reject();
        }
    });
    // Must not return before the check is over, since the answerer ends with this function and
    // seen is returned right after.
    start();
    return seen;
}

void tst_UpdateCheck::notice()
{
    UIUpdate notice;
    QCOMPARE(notice.size(), QSize(500, 285));
    QVERIFY(!notice.isDownloadEnabled());
    notice.setDownloadEnabled(true);
    QVERIFY(notice.isDownloadEnabled());
    QVERIFY(notice.testAttribute(Qt::WA_DeleteOnClose));
    // The notice deletes itself on closing by default, which must not happen to an object on the
    // stack.
    notice.setAttribute(Qt::WA_DeleteOnClose, false);
}

// Downloaded notes count only if the transfer succeeded and they contain a known marker, in any
// mix of capitals. The "failed" row carries the marker too, so there the transfer alone decides.
void tst_UpdateCheck::changeNotes_data()
{
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("shown");
    QTest::newRow("capital marker") << true << QByteArray("<p>CHANGES MARKER</p>") << true;
    QTest::newRow("tolvex marker") << true << QByteArray("<p>Tolvex Marker</p>") << true;
    QTest::newRow("no marker") << true << QByteArray("<html><body>Not found</body></html>")
                               << false;
    QTest::newRow("failed") << false << QByteArray("changes marker") << false;
    // Eight bytes of text, a zero byte, then the marker: a marker behind the zero is expected not
    // to count.
    QTest::newRow("marker after a zero byte")
        << true << QByteArray("<p>x</p>", 8) + QByteArray(1, '\0') + "changes marker" << false;
}

void tst_UpdateCheck::changeNotes()
{
    QFETCH(bool, succeeded);
    QFETCH(QByteArray, data);
    QFETCH(bool, shown);
    UIUpdate notice;
    notice.setAttribute(Qt::WA_DeleteOnClose, false);
    notice.downloadChangesFinished(succeeded, data);
    // The error text stands in for notes that were not accepted, so its presence is the opposite
    // of shown.
    QCOMPARE(notice.changesText().contains(QLatin1String("Can't get the changes file.")), !shown);
}

void tst_UpdateCheck::menuCheck_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("download");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("opened");

    const QString search = QStringLiteral("Searching available updates.");
    const QString newer = QStringLiteral(
        "A new version is available (4.98.0).\nClick on \"Details\" for more informations.");
    // The higher 4.99.0 belongs to another platform name, so the message has to offer 4.98.0 and
    // the address that goes with it.
    QTest::newRow("newer version")
        << versionList(entry("mac", "4.99.0", true, "https://mac/")
                       + entry("win", "4.98.0", true, "https://example.invalid/setup"))
        << QStringList{search, newer} << true << "downloaded notes"
        << "https://example.invalid/setup";
    // The version is still announced and Download enabled, but the address is not a web one, so
    // nothing may be opened.
    QTest::newRow("newer version, not a web address")
        << versionList(entry("win", "4.98.0", true, "file:///etc/passwd"))
        << QStringList{search, newer} << true << "downloaded notes"
        << "";
    // The published number equals the installed 4.0.0, so there is nothing to download and the
    // installed notes are shown.
    QTest::newRow("installed is the last")
        << versionList(entry("", "4.0.0", false, "https://x/"))
        << QStringList{search, QStringLiteral("You own the last version of tolvex!")} << false
        << "installed notes"
        << "";
    // The answer arrives but holds no version list; the notice then reports the server as out of
    // reach.
    QTest::newRow("no list on the server")
        << QByteArray("<html>error</html>")
        << QStringList{search, QStringLiteral("Can't contact update server !")} << false
        << "installed notes"
        << "";
}

void tst_UpdateCheck::menuCheck()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, messages);
    QFETCH(bool, download);
    QFETCH(QString, changes);
    QFETCH(QString, opened);
    publish(list);
    UrlCatcher catcher;
    MainWindow window;
    // No profile is chosen here: the queued start would run the welcome dialog.
    QCoreApplication::removePostedEvents(&window, QEvent::MetaCall);
    window.show();
    auto *update = window.findChild<QAction *>(QStringLiteral("actionApplication_update"));
    const NoticeSeen seen = runCheck([update] { update->trigger(); }, true);
    // The searching message may be replaced before it is seen, never after.
    QVERIFY(!seen.messages.isEmpty());
    // The last message is compared on its own, because the interim one may have been missed;
    // whatever was seen must then be either that one message or the whole expected list.
    QCOMPARE(seen.messages.last(), messages.last());
    QVERIFY(seen.messages.size() == 1 || seen.messages == messages);
    QCOMPARE(seen.downloadEnabled, download);
    QVERIFY2(seen.changes.contains(changes), qPrintable(seen.changes));
    QCOMPARE(catcher.urls.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty()) {
        QCOMPARE(catcher.urls.at(0).toString(), opened);
        // Retried, since the window need not be closed yet when the check returns. It closes only
        // after an address was opened for the download.
        QTRY_VERIFY(!window.isVisible());
    }
}

void tst_UpdateCheck::automaticCheck_data()
{
    QTest::addColumn<bool>("notify");
    QTest::addColumn<bool>("shown");
    QTest::newRow("may be announced") << true << true;
    QTest::newRow("silent version") << false << false;
}

// A check without the user asking: a version whose entry forbids notification must produce no
// notice and leave the newest version unset.
void tst_UpdateCheck::automaticCheck()
{
    QFETCH(bool, notify);
    QFETCH(bool, shown);
    publish(versionList(entry("win", "4.98.0", notify, "https://example.invalid/setup")));
    QWidget parent;
    AppVersionManager manager(&parent);
    const NoticeSeen seen = runCheck(
        [&manager] {
            // start() returns while the request is still running. The retry below keeps the event
            // loop turning until the manager has finished, so the notice can appear and be
            // answered meanwhile.
            manager.start(false);
            QTRY_VERIFY(!manager.isPending());
        },
        false);
    QCOMPARE(!seen.messages.isEmpty(), shown);
    QCOMPARE(manager.newestVersion().number(), shown ? QStringLiteral("4.98.0") : QString());
}

// Accepts the download while the page has unsaved changes: the program must refuse, open no
// address and keep its window.
void tst_UpdateCheck::acceptingWithAnUnsavedPage()
{
    publish(versionList(entry("win", "4.98.0", true, "https://example.invalid/setup")));
    UrlCatcher catcher;
    MainWindow window;
    // No profile is chosen here: the queued start would run the welcome dialog.
    QCoreApplication::removePostedEvents(&window, QEvent::MetaCall);
    window.show();
    window.view()->setWindowModified(true);
    QString refusal;
    // Works beside the answerer inside runCheck(). Each one reacts only to its own dialog class,
    // so the notice and the refusal box are both answered.
    ModalAnswerer boxes([&refusal](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            refusal = box->text();
            box->accept();
        }
    });
    runCheck([&window] { window.launchCheckingApplicationUpdate(true); }, true);
    QCOMPARE(refusal,
             QStringLiteral("can't close app to download setup because page is not saved"));
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY(window.isVisible());
}

VELLORIA_TEST_MAIN(tst_UpdateCheck)
#include "tst_UpdateCheck.moc"
