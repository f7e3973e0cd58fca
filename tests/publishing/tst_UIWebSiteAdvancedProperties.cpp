/*
 * Runs the local publication dialog in a real modal loop and compares its result, its message
 * boxes and the path it returns. initTestCase() creates the folders on disk that the rows of
 * folders_data() later point at, so it has to run first. exec() blocks until the dialog closes, so
 * clicks are queued on the event loop beforehand, while a ModalAnswerer records and dismisses the
 * message boxes. The directory chooser is replaced through a static setter, which browse() clears
 * again before it ends.
 */
#include "ModalAnswerer.h"
#include "OrdinaryUser.h"
#include "SettingsSandbox.h"
#include "project/ApplicationSettings.h"
#include "publishing/settings/UIWebSiteAdvancedProperties.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The local publication dialog: the checks of the folder before it accepts, and the form in
// which the folder comes back.
class tst_UIWebSiteAdvancedProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folders_data();
    void folders();
    void unchecked();
    void browse();

private:
    // Holds "site" and "locked" for the rows; "missing" is named below it but not created.
    QTemporaryDir m_dir;
};

void tst_UIWebSiteAdvancedProperties::initTestCase()
{
    QVERIFY(QDir().mkpath(ApplicationSettings::dataFolderPath() + "sites"));
    // A sibling of the data folder whose name begins like it.
    QVERIFY(QDir().mkpath(QDir::cleanPath(ApplicationSettings::dataFolderPath()) + "2"));
    // The folder has to exist, so that its refusal can only come from where it lies.
    QVERIFY(QDir().mkpath(QCoreApplication::applicationDirPath() + "/published"));
    QVERIFY(QDir().mkpath(m_dir.filePath("site")));
    QVERIFY(QDir().mkpath(m_dir.filePath("locked")));
    // Without write permission for the owner, the folder exists and can be read but fails the
    // writable check.
    QVERIFY(QFile::setPermissions(m_dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner
                                                                | QFile::ReadUser
                                                                | QFile::ExeUser));
}

// An empty refusal means that the dialog must accept; the accepted column is compared only then.
void tst_UIWebSiteAdvancedProperties::folders_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("accepted");
    const QString site = m_dir.filePath("site");
    const QString dataFolder = ApplicationSettings::dataFolderPath();
    // cleanPath() drops a trailing slash, so "2" extends the folder's own name: "/x/data/" gives
    // "/x/data2", not "/x/data/2". A check that compares bare text prefixes would wrongly refuse
    // it.
    const QString sibling = QDir::cleanPath(dataFolder) + "2";
    QTest::newRow("writable") << site << "" << site + "/";
    // Outer blanks go and the slash already there is not doubled: "  /t/site/ " comes back as
    // "/t/site/".
    QTest::newRow("blanks around") << "  " + site + "/ "
                                   << "" << site + "/";
    QTest::newRow("back slashes") << QString(site).replace('/', '\\') << "" << site + "/";
    QTest::newRow("missing") << m_dir.filePath("missing") << "This path doesn't exists"
                             << "";
    QTest::newRow("empty") << ""
                           << "This path doesn't exists"
                           << "";
    // The root exists, yet it is refused as a place to publish.
    QTest::newRow("root") << "/"
                          << "This path is not valid"
                          << "";
    QTest::newRow("short folder") << "/tmp"
                                  << ""
                                  << "/tmp/";
    QTest::newRow("data folder") << dataFolder + "sites"
                                 << "This path is not valid"
                                 << "";
    QTest::newRow("data folder itself") << dataFolder << "This path is not valid"
                                        << "";
    QTest::newRow("beside the data folder") << sibling << "" << sibling + "/";
    QTest::newRow("program folder") << QCoreApplication::applicationDirPath() + "/published"
                                    << "This path is not valid"
                                    << "";
    // A relative folder would be found from the working folder, the program's own at run time.
    QTest::newRow("relative") << QDir::current().relativeFilePath(site) << "This path is not valid"
                              << "";
    QTest::newRow("read-only") << m_dir.filePath("locked") << "This path is not writable"
                               << "";
}

void tst_UIWebSiteAdvancedProperties::folders()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, accepted);
    // Every folder is writable for root: this case runs again as another user.
    if (QTest::currentDataTag() == QByteArray("read-only"))
        VELLORIA_AS_ORDINARY_USER(QStringList{"folders:read-only"});
    // The second argument switches local publication on with 1 and off with 0, as unchecked()
    // shows.
    UIWebSiteAdvancedProperties dialog(nullptr, 1, typed);
    QVERIFY(dialog.isLocalPublication());
    QStringList shown;
    // The cast lets the dialog under test pass untouched, as it is modal too.
    ModalAnswerer answerer([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    // A zero timer fires only once exec() runs its loop. The references stay good because exec()
    // returns before the locals go.
    QTimer::singleShot(0, &dialog, [&dialog, &shown, refusal] {
        dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok)->click();
        // A refused folder keeps the dialog open, as typed, once the refusal was shown.
        if (!refusal.isEmpty()) {
            // Polls every 10 ms, since rejecting before the message appeared would end the test
            // without its refusal. The dialog owns the timer.
            auto *shownYet = new QTimer(&dialog);
            QObject::connect(shownYet, &QTimer::timeout, &dialog, [&dialog, &shown] {
                if (!shown.isEmpty())
                    dialog.reject();
            });
            shownYet->start(10);
        }
    });
    const int result = dialog.exec();
    if (refusal.isEmpty()) {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(shown, QStringList());
        QCOMPARE(dialog.localPath(), accepted);
    } else {
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(shown, QStringList{refusal});
        // A refusal leaves the text alone, with no trimming or added slash.
        QCOMPARE(dialog.localPath(), typed);
    }
}

void tst_UIWebSiteAdvancedProperties::unchecked()
{
    // Without local publication nothing is checked; an empty field comes back as "/".
    UIWebSiteAdvancedProperties dialog(nullptr, 0, QString());
    QVERIFY(!dialog.isLocalPublication());
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The same "/" is refused by the "root" row when publication is local.
    QCOMPARE(dialog.localPath(), QString("/"));
}

void tst_UIWebSiteAdvancedProperties::browse()
{
    QString askedFrom;
    UIWebSiteAdvancedProperties::setDirectoryChooser(
        [&askedFrom](QWidget *, const QString &, const QString &start) {
            askedFrom = start;
            // The first click starts from "/a/b" and gets a folder; the second starts from
            // "/chosen" and gets an empty string, which stands for a cancelled choice.
            return askedFrom == QLatin1String("/a/b") ? QString("/chosen") : QString();
        });
    // The start folder is cleaned before the chooser sees it: "/a/./b/" becomes "/a/b".
    UIWebSiteAdvancedProperties dialog(nullptr, 1, "/a/./b/");
    auto *browse = dialog.findChild<QToolButton *>("tbBrowse");
    QCOMPARE(browse->text(), QString("..."));
    browse->click();
    QCOMPARE(askedFrom, QString("/a/b"));
    QCOMPARE(dialog.localPath(), QString("/chosen"));
    // Nothing chosen: the field stays.
    browse->click();
    QCOMPARE(dialog.localPath(), QString("/chosen"));
    // The chooser outlives the dialog and refers to the local askedFrom, so it is dropped here.
    UIWebSiteAdvancedProperties::setDirectoryChooser({});
}

SETTINGS_TEST_MAIN(tst_UIWebSiteAdvancedProperties)
#include "tst_UIWebSiteAdvancedProperties.moc"
