/*
 * Opens the publication settings dialog on its database page with prepared settings, works its
 * widgets as a user would and compares the page's values, the settings it saves and the fields it
 * shows. Most data passes through three places: the settings given to open, the widgets, and a
 * separate target or the dialog's own settings after saving. The set-up must load the host
 * catalogue while the fixture is the current folder, because later tests look up their host codes
 * in it. The two check-up tests click a button that opens modal windows, so their answerer has to
 * be in place before the click.
 */
#include "CheckupWebSpace.h"
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "SettingsDialogTest.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "project/CustomConnexionSettings.h"
#include "project/HostConfig.h"
#include "publishing/checkup/ConnectionTestDialog.h"
#include "publishing/settings/PublicationSettingsDatabase.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "widgets/StylizedMessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

// The database page of the publication settings dialog: what it loads and saves, which fields
// a host offers, and the database check-up it starts.
class tst_PublicationSettingsDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newRecord();
    void savesTrimmed();
    void unknownDriver();
    void sqliteHidesServerFields();
    void fieldsOfHost_data();
    void fieldsOfHost();
    void passwordShortcut();
    void testRefusedSettings();
    void testWithoutDatabaseServer();

private:
    // One object can be opened more than once, as the SQLite test does; widget pointers fetched
    // earlier belong to the earlier dialog.
    struct Opened : SettingsDialogTest::OpenedPage<PublicationSettingsDatabase>
    {
        // Shown within the page (the dialog hides its pages until a host is chosen).
        bool shown(const char *name) const { return child<QWidget>(name)->isVisibleTo(page); }
    };
    static void open(Opened &opened, const CustomConnexionSettings &settings)
    {
        // wDB names the page to open, so each test starts with the database tab in front if the
        // host offers it.
        opened.open(settings, QStringLiteral("wDB"));
    }

    // Created by the last test but deleted in cleanupTestCase, which runs even when a check ends
    // that test early. It stays null if the test is not run, and deleting null does nothing.
    CheckupWebSpace *m_space = nullptr;
    QString m_earlierFolder;
};

void tst_PublicationSettingsDatabase::initTestCase()
{
    // Must be read before the folder changes, since cleanupTestCase returns to it.
    m_earlierFolder = QDir::currentPath();
    // The catalogue is read once, from the fixture; the check-up then reads its templates
    // from the source tree.
    QVERIFY(QDir::setCurrent(TestEnvironment::fixture("publishing_settings")));
    HostConfigItem item;
    // The look-up makes the catalogue load while the fixture is the current folder. Finding
    // "sqlhost" also shows that the fixture's catalogue was the one read.
    QVERIFY(HostConfig::instance().findByCode("sqlhost", item));
    QVERIFY(!CheckupWebSpace::prepareTestProgram().isEmpty());
}

void tst_PublicationSettingsDatabase::cleanupTestCase()
{
    delete m_space;
    QDir::setCurrent(m_earlierFolder);
}

// Checks the page for settings without a stored database: MySQL with its usual port 3306, empty
// text fields, and a port range that ends at the highest TCP port.
void tst_PublicationSettingsDatabase::newRecord()
{
    Opened opened;
    open(opened, SettingsDialogTest::manualSettings());
    QTabWidget *tabs = opened.child<QTabWidget>("twProperties");
    QCOMPARE(tabs->currentWidget(), opened.page);
    QCOMPARE(tabs->tabText(1), QString("Database"));
    auto *driver = opened.child<QComboBox>("cbDBDriver");
    QCOMPARE(driver->count(), 2);
    QCOMPARE(driver->itemText(0), QString("MySQL"));
    QCOMPARE(driver->itemData(1).toInt(), 1);
    QCOMPARE(driver->currentText(), QString("MySQL"));
    QCOMPARE(opened.child<QSpinBox>("sbDBPort")->value(), 3306);
    QCOMPARE(opened.child<QSpinBox>("sbDBPort")->maximum(), 65535);
    for (const char *name : {"leDBHost", "leDBDatabase", "leDBLogin", "leDBPassword"})
        QVERIFY(opened.child<QLineEdit>(name)->text().isEmpty());
    const QMap<QString, QVariant> values = opened.page->values(true);
    QCOMPARE(values.value("enabled"), QVariant(true));
    QCOMPARE(values.value("driver"), QVariant(0));
    QCOMPARE(values.value("port"), QVariant(3306));
    // The dialog's own settings are untouched by values.
    QVERIFY(!opened.dialog->settings()->databaseSettings().enabled);
}

// Saves first into a separate target and then through OK, so the page's own saving and the
// dialog's are checked one after the other.
void tst_PublicationSettingsDatabase::savesTrimmed()
{
    Opened opened;
    open(opened, SettingsDialogTest::manualSettings());
    QTest::keyClicks(opened.child<QLineEdit>("leDBHost"), " db.example.net ");
    // Zero is a port the page accepts and saves as it is; it is not replaced by 3306.
    opened.child<QSpinBox>("sbDBPort")->setValue(0);
    QTest::keyClicks(opened.child<QLineEdit>("leDBDatabase"), "  base");
    QTest::keyClicks(opened.child<QLineEdit>("leDBLogin"), "me ");
    // The password is trimmed like the other fields, so " p4ss " is saved as "p4ss" and its outer
    // blanks are lost.
    QTest::keyClicks(opened.child<QLineEdit>("leDBPassword"), " p4ss ");
    CustomConnexionSettings target;
    QVERIFY(opened.page->save(&target, false));
    const DatabaseSettings &saved = target.databaseSettings();
    QVERIFY(saved.enabled);
    QCOMPARE(saved.sqlHost, QString("db.example.net"));
    QCOMPARE(saved.sqlPort, 0);
    QCOMPARE(saved.sqlDatabase, QString("base"));
    QCOMPARE(saved.sqlLogin, QString("me"));
    QCOMPARE(saved.sqlPassword.value(), QString("p4ss"));
    // The values carry the trimmed password too, not the text as typed.
    QCOMPARE(opened.page->values(false).value("password"), QVariant("p4ss"));

    // OK writes the page into the dialog's settings.
    opened.clickOk();
    QCOMPARE(opened.dialog->settings()->databaseSettings().sqlHost, QString("db.example.net"));
    QCOMPARE(opened.dialog->settings()->databaseSettings().sqlPassword.value(), QString("p4ss"));
}

// The list holds drivers 0 and 1, so a stored 2 selects nothing and the index is -1. The other
// fields still load, and saving writes driver 0, so neither the -1 nor the unknown 2 reaches the
// settings.
void tst_PublicationSettingsDatabase::unknownDriver()
{
    CustomConnexionSettings settings = SettingsDialogTest::manualSettings();
    settings.databaseSettings().sqlDriver = 2;
    settings.databaseSettings().sqlHost = "db";
    Opened opened;
    open(opened, settings);
    QCOMPARE(opened.child<QComboBox>("cbDBDriver")->currentIndex(), -1);
    QCOMPARE(opened.child<QLineEdit>("leDBHost")->text(), QString("db"));
    CustomConnexionSettings target;
    QVERIFY(opened.page->save(&target, true));
    QCOMPARE(target.databaseSettings().sqlDriver, 0);
}

void tst_PublicationSettingsDatabase::sqliteHidesServerFields()
{
    Opened opened;
    open(opened, SettingsDialogTest::manualSettings());
    auto *driver = opened.child<QComboBox>("cbDBDriver");
    QVERIFY(opened.shown("wSQL"));
    driver->setCurrentIndex(1);
    QVERIFY(!opened.shown("wSQL"));
    // The test button goes away with the server fields, as there is no server to connect to.
    QVERIFY(!opened.shown("bt_test_sql_connexion"));
    CustomConnexionSettings target;
    opened.page->save(&target, true);
    QCOMPARE(target.databaseSettings().sqlDriver, 1);
    driver->setCurrentIndex(0);
    QVERIFY(opened.shown("wSQL"));

    // A stored SQLite database opens with the block hidden.
    CustomConnexionSettings sqlite = SettingsDialogTest::manualSettings();
    sqlite.databaseSettings().sqlDriver = 1;
    open(opened, sqlite);
    QVERIFY(!opened.shown("wSQL"));
}

// hostEnabled tells whether the host and port fields can be edited; they keep their text either
// way. The last three columns tell whether a field is shown at all, together with its label. A
// host that asks for none of them has no database tab, and an empty host code counts as a custom
// host.
void tst_PublicationSettingsDatabase::fieldsOfHost_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("hostEnabled");
    QTest::addColumn<bool>("databaseShown");
    QTest::addColumn<bool>("loginShown");
    QTest::addColumn<bool>("passwordShown");
    QTest::newRow("custom") << "custom" << true << true << true << true << true;
    QTest::newRow("no host code") << "" << true << true << true << true << true;
    QTest::newRow("host only") << "sqlhost" << true << true << false << false << false;
    QTest::newRow("login only") << "sqllogin" << true << false << false << true << false;
    QTest::newRow("none of them") << "pages" << false << false << false << false << false;
}

void tst_PublicationSettingsDatabase::fieldsOfHost()
{
    QFETCH(QString, hostCode);
    QFETCH(bool, available);
    QFETCH(bool, hostEnabled);
    QFETCH(bool, databaseShown);
    QFETCH(bool, loginShown);
    QFETCH(bool, passwordShown);
    CustomConnexionSettings settings = SettingsDialogTest::manualSettings();
    settings.setHostCode(hostCode);
    settings.databaseSettings().sqlHost = "db.example.net";
    // Differs from the default 3306, so a port that was not loaded would be noticed.
    settings.databaseSettings().sqlPort = 3307;
    Opened opened;
    open(opened, settings);
    QCOMPARE(opened.page->isAvailable(), available);
    QTabWidget *tabs = opened.child<QTabWidget>("twProperties");
    // indexOf gives -1 for a page that is not among the tabs.
    QCOMPARE(tabs->indexOf(opened.page) >= 0, available);
    // Without a tab there are no fields to check, so the row ends here.
    if (!available)
        return;
    // Right after opening, without any change of driver.
    QCOMPARE(opened.child<QLineEdit>("leDBHost")->isEnabled(), hostEnabled);
    QCOMPARE(opened.child<QSpinBox>("sbDBPort")->isEnabled(), hostEnabled);
    QCOMPARE(opened.child<QLineEdit>("leDBHost")->text(), QString("db.example.net"));
    QCOMPARE(opened.child<QSpinBox>("sbDBPort")->value(), 3307);
    QCOMPARE(opened.shown("leDBDatabase"), databaseShown);
    QCOMPARE(opened.shown("lDBDatabase"), databaseShown);
    QCOMPARE(opened.shown("lDBHelp"), databaseShown);
    QCOMPARE(opened.shown("leDBLogin"), loginShown);
    QCOMPARE(opened.shown("lDBLogin"), loginShown);
    QCOMPARE(opened.shown("leDBPassword"), passwordShown);
    QCOMPARE(opened.shown("lDBPassword"), passwordShown);
    // A change of driver and back keeps the host's choice.
    auto *driver = opened.child<QComboBox>("cbDBDriver");
    // SQLite hides the server block and MySQL brings it back. Showing it again must not enable or
    // reveal fields that the host does not ask for: for "sqllogin" the host field stays disabled.
    driver->setCurrentIndex(1);
    driver->setCurrentIndex(0);
    QCOMPARE(opened.child<QLineEdit>("leDBHost")->isEnabled(), hostEnabled);
    QCOMPARE(opened.shown("leDBLogin"), loginShown);
    QCOMPARE(opened.page->values(true).value("enabled"), QVariant(true));

    // One row also leaves a picture of the page in the temporary folder and logs its path. It is
    // not compared with anything; the test only requires that it can be saved.
    if (hostCode == "sqlhost") {
        tabs->setCurrentWidget(opened.page);
        opened.dialog->resize(850, 600);
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.dialog.data()));
        const QString grab = QDir::temp().filePath("velloria_database_settings.png");
        QVERIFY(opened.dialog->grab().save(grab));
        qInfo().noquote() << "database tab of a host asking for the SQL host only:" << grab;
    }
}

void tst_PublicationSettingsDatabase::passwordShortcut()
{
    Opened opened;
    open(opened, SettingsDialogTest::manualSettings());
    auto *password = opened.child<QLineEdit>("leDBPassword");
    password->setText(" secret ");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // The typed password is shown in its own field, never in a box.
    opened.page->showPass();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    opened.page->showPass();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void tst_PublicationSettingsDatabase::testRefusedSettings()
{
    Opened opened;
    open(opened, SettingsDialogTest::manualSettings());
    // A blank multi-site folder makes the dialog refuse its settings: no check-up runs.
    opened.child<QGroupBox>("gbMultisiteEnabled")->setChecked(true);
    opened.child<QLineEdit>("leMultisitePath")->setText(" ");
    // Declared before the answerer, which refers to them, so they outlive it.
    QStringList shown;
    bool checkupOpened = false;
    // The click below does not return while a modal window is open, so the windows are answered
    // from here. The check-up is closed too if it appears, which turns a wrong result into a
    // failed check instead of a test that hangs.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        } else if (auto *checkup = qobject_cast<ConnectionTestDialog *>(modal)) {
            checkupOpened = true;
            checkup->reject();
        }
    });
    opened.child<QPushButton>("bt_test_sql_connexion")->click();
    // Comparing the whole list also shows that exactly one message came.
    QCOMPARE(shown, QStringList{"validation:Field can't be empty"});
    QVERIFY(!checkupOpened);
    // The dialog has moved from the database tab to the page with the blank field.
    QCOMPARE(opened.child<QTabWidget>("twProperties")->currentWidget()->objectName(),
             QString("wFolder"));
}

void tst_PublicationSettingsDatabase::testWithoutDatabaseServer()
{
    // Stored in the member before it is started, so cleanupTestCase deletes it even if the start
    // fails.
    m_space = new CheckupWebSpace;
    QVERIFY(m_space->start());
    Opened opened;
    open(opened, m_space->settings());
    // A port nobody listens on: the check-up's database connection fails.
    QTest::keyClicks(opened.child<QLineEdit>("leDBHost"), "127.0.0.1");
    opened.child<QSpinBox>("sbDBPort")->setValue(LoopbackPeer::unusedPort());
    QTest::keyClicks(opened.child<QLineEdit>("leDBDatabase"), "base");
    QTest::keyClicks(opened.child<QLineEdit>("leDBLogin"), "nobody");
    QString title;
    QString console;
    QString verdict;
    // Can be called several times for the same window. As long as the verdict label is empty the
    // check-up is still running and is left open; once it has text, the results are copied and the
    // window is closed.
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *checkup = qobject_cast<ConnectionTestDialog *>(modal);
        if (!checkup)
            return;
        verdict = checkup->findChild<QLabel *>("label_icon")->text();
        if (verdict.isEmpty())
            return;
        title = checkup->windowTitle();
        // Read before reject, while the window and its widgets still exist.
        console = checkup->findChild<QTextEdit *>("text_console")->toHtml();
        checkup->reject();
    });
    opened.child<QPushButton>("bt_test_sql_connexion")->click();
    // The title is filled in only with a verdict, so an empty one here means that no finished
    // check-up was seen.
    QCOMPARE(title, QString("Test SQL connexion"));
    QVERIFY2(verdict.startsWith("Error occured during settings checking"), qPrintable(verdict));
    QVERIFY2(
        QRegularExpression("SQL connexion to host \\.\\.\\. *(<[^>]*>)*<img src=\":/mod_backup/"
                           "failed.png\"")
            .match(console)
            .hasMatch(),
        qPrintable(console));
    // The test ran on the validated page: the dialog's settings hold it.
    QCOMPARE(opened.dialog->settings()->databaseSettings().sqlLogin, QString("nobody"));
}

VELLORIA_TEST_MAIN(tst_PublicationSettingsDatabase)
#include "tst_PublicationSettingsDatabase.moc"
