#include "FtpPeer.h"
#include "ModalAnswerer.h"
#include "TestFiles.h"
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

using namespace TestFiles;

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
    void failedConnection();
    void reportedForms_data();
    void reportedForms();

private:
    VFSSettings settings(const QString &password = FtpPeer::defaultPassword()) const;
    // Counts the commands of the dialog's worker that ended, and waits for that many.
    void follow(UIChooseVFSFolder &dialog);
    bool waitEnded(int commands);
    static QTreeWidget *tree(UIChooseVFSFolder &dialog)
    {
        return dialog.findChild<QTreeWidget *>("twFolders");
    }
    static QStringList rows(UIChooseVFSFolder &dialog);
    static QTreeWidgetItem *row(UIChooseVFSFolder &dialog, const QString &name);

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FtpPeer> m_peer;
    int m_ended = 0;
};

void tst_UIChooseVFSFolder::initTestCase()
{
    for (const char *name : {"ftp_proxy", "all_proxy", "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    VFSCurl::setTimeLimits(5, 5, 3);
}

void tst_UIChooseVFSFolder::init()
{
    m_dir.reset(new QTemporaryDir);
    const QString root = m_dir->filePath("root");
    for (const char *folder : {"/www/site", "/www/other", "/WWW", "/logs"})
        QVERIFY(QDir().mkpath(root + folder));
    QVERIFY(writeFile(root + "/www/beside.html", "file"));
    m_peer.reset(new FtpPeer(root, m_dir->filePath("ftpd.log")));
    QVERIFY(m_peer->start());
}

void tst_UIChooseVFSFolder::cleanup()
{
    m_peer->stop();
}

VFSSettings tst_UIChooseVFSFolder::settings(const QString &password) const
{
    VFSSettings settings(FtpPeer::defaultUser(), password);
    settings.setProtocol(VFSSettings::ProtocolFTP);
    settings.setHost(QStringLiteral("127.0.0.1"), m_peer->port());
    settings.setPath(QStringLiteral("/www/"));
    return settings;
}

void tst_UIChooseVFSFolder::follow(UIChooseVFSFolder &dialog)
{
    m_ended = 0;
    // Queued to this thread after the dialog's own connection: counted once the dialog has
    // handled the end of the command.
    connect(dialog.asyncVFS(), &AsyncVFS::commandFinished, this, [this] { ++m_ended; });
}

bool tst_UIChooseVFSFolder::waitEnded(int commands)
{
    return QTest::qWaitFor([this, commands] { return m_ended >= commands; }, 20000);
}

QStringList tst_UIChooseVFSFolder::rows(UIChooseVFSFolder &dialog)
{
    QStringList names;
    for (int i = 0; i < tree(dialog)->topLevelItemCount(); ++i)
        names << tree(dialog)->topLevelItem(i)->text(1);
    return names;
}

QTreeWidgetItem *tst_UIChooseVFSFolder::row(UIChooseVFSFolder &dialog, const QString &name)
{
    const QList<QTreeWidgetItem *> found = tree(dialog)->findItems(name, Qt::MatchExactly, 1);
    return found.isEmpty() ? nullptr : found.first();
}

void tst_UIChooseVFSFolder::browse()
{
    UIChooseVFSFolder dialog(nullptr, 3, settings(), QString());
    follow(dialog);
    dialog.setRecommendedFolders(
        {"www", "httpdocs", "htdocs", "public_html", "html", "public", "web"});
    QVERIFY(waitEnded(3));
    // The root, without "..": folders only, sorted by name, web roots in red.
    QCOMPARE(rows(dialog), (QStringList{"WWW", "logs", "www"}));
    QCOMPARE(row(dialog, "www")->background(1).color(), QColor(Qt::red));
    QCOMPARE(row(dialog, "WWW")->background(1).style(), Qt::NoBrush);
    QCOMPARE(dialog.selectedFolder(), QString());
    QCOMPARE(dialog.findChild<QLineEdit *>("leCurrentFolder")->text(), QString("/"));

    tree(dialog)->setCurrentItem(row(dialog, "www"));
    dialog.findChild<QPushButton *>("pbOpen")->click();
    QVERIFY(waitEnded(4));
    QCOMPARE(rows(dialog), (QStringList{"..", "other", "site"}));
    QCOMPARE(row(dialog, "..")->toolTip(1), QString("/"));
    QCOMPARE(row(dialog, "site")->toolTip(1), QString("/www/site/"));
    QCOMPARE(dialog.currentFolder(), QString("/www/"));
    tree(dialog)->setCurrentItem(row(dialog, "site"));
    QCOMPARE(dialog.selectedFolder(), QString("/www/site/"));

    // ".." lists the root again.
    tree(dialog)->setCurrentItem(row(dialog, ".."));
    emit tree(dialog)->itemActivated(row(dialog, ".."), 1);
    QVERIFY(waitEnded(5));
    QCOMPARE(rows(dialog), (QStringList{"WWW", "logs", "www"}));
    QCOMPARE(dialog.currentFolder(), QString("/"));

    tree(dialog)->clearSelection();
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedFolder(), QString());
}

void tst_UIChooseVFSFolder::busyDialogStays()
{
    // Slow listings, so that one is seen on its way.
    m_peer->stop();
    QVERIFY(m_peer->start({QStringLiteral("--rate"), QStringLiteral("100")}));
    UIChooseVFSFolder dialog(nullptr, 3, settings(), QStringLiteral("/www/"));
    follow(dialog);
    QVERIFY(waitEnded(3));
    QCOMPARE(rows(dialog), (QStringList{"..", "other", "site"}));
    // A listing on its way: closing does nothing, Open and the tree wait.
    dialog.show();
    dialog.asyncVFS()->listRemote(QStringLiteral("/www/"));
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isBusy(); }, 10000));
    QVERIFY(!tree(dialog)->isEnabled());
    QVERIFY(!dialog.findChild<QPushButton *>("pbOpen")->isEnabled());
    dialog.reject();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(waitEnded(4));
    dialog.reject();
    QVERIFY(!dialog.isVisible());
}

void tst_UIChooseVFSFolder::failedConnection()
{
    QStringList shown;
    ModalAnswerer answerer([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    UIChooseVFSFolder dialog(nullptr, 3, settings("wrong"), QStringLiteral("/www/site/"));
    QVERIFY(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 20000));
    QVERIFY(!shown.first().isEmpty());
    QCOMPARE(rows(dialog), QStringList());
    // OK reports the folder the dialog started on.
    QCOMPARE(dialog.selectedFolder(), QString("/www/site/"));
}

void tst_UIChooseVFSFolder::reportedForms_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("reported");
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
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal))
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    UIChooseVFSFolder dialog(nullptr, 1, settings(), start);
    follow(dialog);
    QVERIFY(waitEnded(1));
    QCOMPARE(dialog.selectedFolder(), reported);
}

QTEST_MAIN(tst_UIChooseVFSFolder)
#include "tst_UIChooseVFSFolder.moc"
