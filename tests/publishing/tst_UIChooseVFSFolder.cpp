/*
 * Runs the folder chooser against a real FTP server that serves a temporary folder, and checks
 * browsing, the busy state, aborting, failures and the folder finally reported. init builds a
 * fresh tree and server for each test, and settings() points the dialog at that server's port.
 * Listings come from an asynchronous worker, so the tests let the event loop run until the rows
 * and the busy state are as expected before they act. Error and warning boxes are modal; tests
 * that expect one install an answerer first, which closes the box and records its text.
 */
#include "FtpPeer.h"
#include "ModalAnswerer.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "publishing/UIChooseVFSFolder.h"
#include "vfs/AsyncVFS.h"
#include "vfs/VFSCurl.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

// The remote folder chooser browsing an FTP server on loopback.
class tst_UIChooseVFSFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void browse();
    void busyDialogStays();
    void abortStopsTheListing();
    void failedConnection();
    void accountWithoutWebHosting_data();
    void accountWithoutWebHosting();
    void reportedForms_data();
    void reportedForms();

private:
    // The default password is the one the server accepts; failedConnection passes another to be
    // refused.
    VFSSettings settings(const QString &password = FtpPeer::defaultPassword()) const;
    // Waits until the dialog shows those rows, with nothing running.
    static bool waitRows(UIChooseVFSFolder &dialog, const QStringList &expected);
    static QTreeWidget *tree(UIChooseVFSFolder &dialog)
    {
        return dialog.findChild<QTreeWidget *>("twFolders");
    }
    static QStringList rows(UIChooseVFSFolder &dialog);
    static QTreeWidgetItem *row(UIChooseVFSFolder &dialog, const QString &name);
    // Answers every message box with Ok and keeps its text in shown.
    static std::unique_ptr<ModalAnswerer> answerBoxes(QStringList &shown);

    // Declared before the server, so it is destroyed after it: the folder outlives the process
    // that serves it.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FtpPeer> m_peer;
};

void tst_UIChooseVFSFolder::initTestCase()
{
    // curl takes proxies from these variables, and one set on the machine would divert the
    // connections meant for loopback.
    for (const char *name : {"ftp_proxy", "all_proxy", "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    VFSCurl::setTimeLimits(5, 5, 3);
}

void tst_UIChooseVFSFolder::init()
{
    m_dir.reset(new QTemporaryDir);
    const QString root = m_dir->filePath("root");
    // "/www" and "/WWW" differ only in case, which needs a case-sensitive file system; browse uses
    // the pair to check that recommended names are matched exactly.
    for (const char *folder : {"/www/site", "/www/other", "/WWW", "/logs"})
        QVERIFY(QDir().mkpath(root + folder));
    // A plain file among the folders: the rows expected for "/www/" never include it.
    QVERIFY(TestFiles::writeFile(root + "/www/beside.html", "file"));
    // The log lies beside the served root, not in it, so it cannot turn up in a listing.
    m_peer.reset(new FtpPeer(root, m_dir->filePath("ftpd.log")));
    QVERIFY(m_peer->start());
}

void tst_UIChooseVFSFolder::cleanup()
{
    // Stopped here because the next init replaces the temporary folder before it replaces the
    // server object.
    m_peer->stop();
}

VFSSettings tst_UIChooseVFSFolder::settings(const QString &password) const
{
    VFSSettings settings(FtpPeer::defaultUser(), password);
    settings.setProtocol(VFSSettings::ProtocolFTP);
    // The port is read from the running server, so a test that restarts the server calls
    // settings() afterwards.
    settings.setHost(QStringLiteral("127.0.0.1"), m_peer->port());
    // This path does not decide where browsing starts: with an empty start folder, browse gets the
    // root.
    settings.setPath(QStringLiteral("/www/"));
    return settings;
}

bool tst_UIChooseVFSFolder::waitRows(UIChooseVFSFolder &dialog, const QStringList &expected)
{
    // Both conditions are needed. Before the first listing begins the dialog may be idle with no
    // rows, and rows alone could match while work is still going on. The wait gives up with false
    // after 20 seconds.
    return QTest::qWaitFor(
        [&dialog, &expected] { return !dialog.isBusy() && rows(dialog) == expected; }, 20000);
}

QStringList tst_UIChooseVFSFolder::rows(UIChooseVFSFolder &dialog)
{
    QStringList names;
    // The names are in column 1, read from top to bottom, so comparing the result also checks the
    // sort order.
    for (int i = 0; i < tree(dialog)->topLevelItemCount(); ++i)
        names << tree(dialog)->topLevelItem(i)->text(1);
    return names;
}

QTreeWidgetItem *tst_UIChooseVFSFolder::row(UIChooseVFSFolder &dialog, const QString &name)
{
    // The match is exact and case-sensitive, so "www" does not find "WWW"; a name without a row
    // gives null.
    const QList<QTreeWidgetItem *> found = tree(dialog)->findItems(name, Qt::MatchExactly, 1);
    return found.isEmpty() ? nullptr : found.first();
}

std::unique_ptr<ModalAnswerer> tst_UIChooseVFSFolder::answerBoxes(QStringList &shown)
{
    // The list is captured by reference and has to outlive the answerer. Callers declare it first,
    // so it is destroyed last.
    return std::make_unique<ModalAnswerer>([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            // The text is taken before the click, which closes the box. Modal widgets of another
            // type are left alone.
            shown << box->text();
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
}

void tst_UIChooseVFSFolder::browse()
{
    UIChooseVFSFolder dialog(nullptr, 3, settings(), QString());
    dialog.setRecommendedFolders(
        {"www", "httpdocs", "htdocs", "public_html", "html", "public", "web"});
    // The root, without "..": folders only, sorted by name, web roots in red.
    QVERIFY(waitRows(dialog, {"WWW", "logs", "www"}));
    // "www" is in the recommended list and "WWW" is not, so only the first is coloured. The order
    // is case-sensitive too, with "WWW" ahead of "logs".
    QCOMPARE(row(dialog, "www")->background(1).color(), QColor(Qt::red));
    QCOMPARE(row(dialog, "WWW")->background(1).style(), Qt::NoBrush);
    // With nothing selected at the root the reported folder is empty, although the line edit shows
    // "/".
    QCOMPARE(dialog.selectedFolder(), QString());
    QCOMPARE(dialog.findChild<QLineEdit *>("leCurrentFolder")->text(), QString("/"));

    tree(dialog)->setCurrentItem(row(dialog, "www"));
    dialog.findChild<QPushButton *>("pbOpen")->click();
    QVERIFY(waitRows(dialog, {"..", "other", "site"}));
    // Each row's tool tip holds the full path with a trailing slash; for ".." it is the parent
    // folder.
    QCOMPARE(row(dialog, "..")->toolTip(1), QString("/"));
    QCOMPARE(row(dialog, "site")->toolTip(1), QString("/www/site/"));
    QCOMPARE(dialog.currentFolder(), QString("/www/"));
    tree(dialog)->setCurrentItem(row(dialog, "site"));
    // A selected row takes precedence over the folder being listed: "/www/" is current,
    // "/www/site/" is reported.
    QCOMPARE(dialog.selectedFolder(), QString("/www/site/"));

    // ".." lists the root again.
    tree(dialog)->setCurrentItem(row(dialog, ".."));
    // Activating a row, as by a double click, has the same effect as the Open button. Rows are
    // looked up again after each listing, as the old items may be gone.
    emit tree(dialog)->itemActivated(row(dialog, ".."), 1);
    QVERIFY(waitRows(dialog, {"WWW", "logs", "www"}));
    QCOMPARE(dialog.currentFolder(), QString("/"));

    // Without a selection, Ok at the root reports the empty string again.
    tree(dialog)->clearSelection();
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedFolder(), QString());
}

void tst_UIChooseVFSFolder::busyDialogStays()
{
    // A long listing on a slow server, so that it is seen on its way.
    for (int i = 0; i < 300; ++i)
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("root/www/many/folder%1").arg(i))));
    // The server is restarted with a rate limit before settings() is called, so the dialog gets
    // the port of the new run.
    m_peer->stop();
    QVERIFY(m_peer->start({QStringLiteral("--rate"), QStringLiteral("4000")}));
    // "/www/site/" has no subfolders, so ".." alone shows that the first listing has arrived.
    UIChooseVFSFolder dialog(nullptr, 3, settings(), QStringLiteral("/www/site/"));
    QVERIFY(QTest::qWaitFor([&dialog] { return rows(dialog) == QStringList{".."}; }, 20000));
    // A listing on its way: closing does nothing, Open and the tree wait.
    dialog.show();
    // The listing is asked of the worker directly, not through Open, and the dialog still has to
    // turn busy.
    dialog.asyncVFS()->listRemote(QStringLiteral("/www/many/"));
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isBusy(); }, 10000));
    QVERIFY(!tree(dialog)->isEnabled());
    QVERIFY(!dialog.findChild<QPushButton *>("pbOpen")->isEnabled());
    // Both ways of cancelling are tried, the direct call and the Escape key, and the dialog has to
    // ignore both while it is busy.
    dialog.reject();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // 300 folders and the ".." row.
    QVERIFY(QTest::qWaitFor([&dialog] { return rows(dialog).size() == 301; }, 30000));
    // Waited for separately, because the rows may be filled in before the busy state ends, and
    // reject() works only after that.
    QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.isBusy(); }, 20000));
    dialog.reject();
    QVERIFY(!dialog.isVisible());
}

void tst_UIChooseVFSFolder::abortStopsTheListing()
{
    for (int i = 0; i < 300; ++i)
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("root/www/many/folder%1").arg(i))));
    m_peer->stop();
    // Half the rate used in busyDialogStays: the listing lasts longer, so Abort reaches it while
    // it is still running.
    QVERIFY(m_peer->start({QStringLiteral("--rate"), QStringLiteral("2000")}));
    QStringList shown;
    const auto answerer = answerBoxes(shown);
    UIChooseVFSFolder dialog(nullptr, 3, settings(), QStringLiteral("/www/"));
    QVERIFY(waitRows(dialog, {"..", "many", "other", "site"}));
    auto *abort = dialog.findChild<QPushButton *>("pbAbort");
    auto *open = dialog.findChild<QPushButton *>("pbOpen");
    // Abort is enabled only during a listing: off here, on once busy, off again after the stop.
    QVERIFY(!abort->isEnabled());
    dialog.show();
    tree(dialog)->setCurrentItem(row(dialog, "many"));
    open->click();
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isBusy(); }, 10000));
    QVERIFY(abort->isEnabled());
    abort->click();
    // The stopped listing is reported as the user's own doing, and the dialog stays to go on.
    QVERIFY(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 20000));
    QCOMPARE(shown.size(), 1);
    // Only the last line of the message is fixed; what comes before it is left open.
    QVERIFY2(shown.first().endsWith(QLatin1String("\nAbort by user.")), qPrintable(shown.first()));
    QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.isBusy(); }, 10000));
    QVERIFY(!abort->isEnabled());
    QVERIFY(open->isEnabled());
    QVERIFY(dialog.isVisible());
    // The tree keeps the last listing; the folder shown is the one that was asked for.
    QCOMPARE(rows(dialog), QStringList({"..", "many", "other", "site"}));
    QCOMPARE(dialog.currentFolder(), QString("/www/many/"));

    // The worker has stopped: a folder opened now is never listed.
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.asyncVFS()->isFinished(); }, 10000));
    tree(dialog)->setCurrentItem(row(dialog, "other"));
    open->click();
    // Lets anything queued by the click be delivered, so that a listing wrongly started would show
    // in the checks below.
    QCoreApplication::processEvents();
    QVERIFY(!dialog.isBusy());
    QCOMPARE(rows(dialog), QStringList({"..", "many", "other", "site"}));
    // Opening a folder after the stop brings no second message box either.
    QCOMPARE(shown.size(), 1);
    // OK still reports the selected folder.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The current folder no longer matches the rows shown, so the path has to come from the row
    // itself; joined to "/www/many/" the name would give "/www/many/other/".
    QCOMPARE(dialog.selectedFolder(), QString("/www/other/"));
}

void tst_UIChooseVFSFolder::failedConnection()
{
    QStringList shown;
    const auto answerer = answerBoxes(shown);
    UIChooseVFSFolder dialog(nullptr, 3, settings("wrong"), QStringLiteral("/www/site/"));
    QVERIFY(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 20000));
    // The wording depends on the failure, so only the presence of a text is checked.
    QVERIFY(!shown.first().isEmpty());
    // A failed first listing leaves the tree empty, without even a ".." row.
    QCOMPARE(rows(dialog), QStringList());
    // OK reports the folder the dialog started on.
    QCOMPARE(dialog.selectedFolder(), QString("/www/site/"));
}

void tst_UIChooseVFSFolder::accountWithoutWebHosting_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("disk");
    QTest::addColumn<bool>("webHosting");
    // A warning is due when the account is known and lacks the disk or the web hosting. With valid
    // true, disk false and webHosting true it is shown; with valid false the other two flags are
    // ignored.
    QTest::addColumn<bool>("warned");
    QTest::newRow("full account") << true << true << true << false;
    QTest::newRow("no web hosting") << true << true << false << true;
    QTest::newRow("no disk") << true << false << true << true;
    QTest::newRow("unknown account") << false << false << false << false;
}

void tst_UIChooseVFSFolder::accountWithoutWebHosting()
{
    QFETCH(bool, valid);
    QFETCH(bool, disk);
    QFETCH(bool, webHosting);
    QFETCH(bool, warned);
    QStringList shown;
    const auto answerer = answerBoxes(shown);
    UIChooseVFSFolder dialog(nullptr, 3, settings(), QStringLiteral("/www/"));
    // The server's own account answers with web hosting: no warning on the way to the listing.
    QVERIFY(waitRows(dialog, {"..", "other", "site"}));
    QCOMPARE(shown, QStringList());

    VFSInformations info;
    if (valid)
        info.setAvailable();
    info.setHaveDisk(disk);
    info.setHaveWebHosting(webHosting);
    // The signal is emitted by hand from the test's own thread. The check that follows does not
    // wait, so the warning has to be shown and answered before emit returns.
    emit dialog.asyncVFS()->infosReceived(info);
    QCOMPARE(shown, warned ? QStringList{"Your account seem to not have web hosting capability"}
                           : QStringList());
    // Browsing goes on after the warning.
    tree(dialog)->setCurrentItem(row(dialog, "site"));
    dialog.findChild<QPushButton *>("pbOpen")->click();
    // "site" has no subfolders, so its listing is the ".." row alone.
    QVERIFY(waitRows(dialog, {".."}));
    QCOMPARE(dialog.currentFolder(), QString("/www/site/"));
}

void tst_UIChooseVFSFolder::reportedForms_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("reported");
    // Empty and "." segments are dropped from the reported path: "//www/" and "/./www/" both
    // become "/www/".
    QTest::newRow("double slash") << "//www/"
                                  << "/www/";
    QTest::newRow("dot") << "/./www/"
                         << "/www/";
}

void tst_UIChooseVFSFolder::reportedForms()
{
    QFETCH(QString, start);
    QFETCH(QString, reported);
    // A web space that the worker cannot reach: nothing is listed, the start folder stays.
    QStringList shown;
    const auto answerer = answerBoxes(shown);
    UIChooseVFSFolder dialog(nullptr, 1, settings(), start);
    // The message box marks the end of the failed attempt; before it, the empty tree would prove
    // nothing.
    QVERIFY(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 20000));
    QCOMPARE(rows(dialog), QStringList());
    // The start folder is tidied without help from the server, since no listing ever arrived.
    QCOMPARE(dialog.selectedFolder(), reported);
}

VELLORIA_TEST_MAIN(tst_UIChooseVFSFolder)
#include "tst_UIChooseVFSFolder.moc"
