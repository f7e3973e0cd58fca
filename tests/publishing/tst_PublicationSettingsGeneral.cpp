/*
 * Opens the settings dialog for a chosen host code, fills the connection page's fields by object
 * name and checks what the page saves, shows or refuses. open() builds a new dialog for each test,
 * and save() writes the page into a copy of the dialog's settings while a ModalAnswerer closes the
 * boxes and records their texts. The rule tests take their cases from tables and save twice, once
 * with boxes allowed and once silently. The folder search and the connection test click the page's
 * own buttons against an FtpPeer on this machine. initTestCase() first sets process-wide state:
 * proxy variables, transfer limits and the working folder.
 */
#include "FtpPeer.h"
#include "ModalAnswerer.h"
#include "TestCertificate.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "project/CustomConnexionSettings.h"
#include "publishing/UIChooseVFSFolder.h"
#include "publishing/checkup/ConnectionTestDialog.h"
#include "publishing/settings/PublicationSettingsGeneral.h"
#include "publishing/settings/UIWebSiteAdvancedProperties.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "vfs/AsyncVFS.h"
#include "vfs/VFSCurl.h"
#include "vfs/VirtualFileSystem.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The connection page of the publication settings dialog, through its widgets: the host's
// rules for logins and addresses, ports, remote folders, the rows each host shows, the support
// summary, local publication and the remote folder search on a loopback FTP server.
class tst_PublicationSettingsGeneral : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginRules_data();
    void loginRules();
    void address_data();
    void address();
    void ports_data();
    void ports();
    void remoteFolder_data();
    void remoteFolder();
    void hostNormalised();
    void rowsByHost();
    void localPublication();
    void summaryHidesPasswords();
    void searchRemoteFolder();
    void searchTrustsNewIdentity();
    void testTrustsNewIdentity();

private:
    // One opened dialog with its connection page. The dialog is owned here and goes with the
    // struct, so a test that needs several hosts gives each its own Opened.
    struct Opened
    {
        QScopedPointer<UIWebSiteProperties> dialog;
        // Belongs to the dialog; it must not be deleted here or used after the dialog is reset.
        PublicationSettingsGeneral *page = nullptr;
    };
    // The dialog on settings of that host, initialised as the event loop would.
    static void open(Opened &opened, const QString &hostCode, int typePublication = 0);
    // The name is the widget's object name, so renaming a field in the page means changing the
    // tests that look it up.
    static QLineEdit *edit(Opened &opened, const char *name)
    {
        return opened.page->findChild<QLineEdit *>(name);
    }
    // Saves the page into a copy of the dialog's settings, collecting the texts of the boxes it
    // shows.
    static bool save(Opened &opened, bool silent, CustomConnexionSettings &target,
                     QStringList &shown);

    QString m_earlierFolder;
};

void tst_PublicationSettingsGeneral::initTestCase()
{
    // libcurl reads these variables by itself and would send the transfers meant for the loopback
    // server through a proxy. They are removed before the first transfer.
    for (const char *name : {"ftp_proxy", "all_proxy", "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    VFSCurl::setTimeLimits(5, 5, 3);
    // The catalogue is read from the working folder's "datas/products/", once.
    m_earlierFolder = QDir::currentPath();
    // This must come before the first dialog: since the catalogue is read only once, a later
    // change of folder would come too late.
    QVERIFY(QDir::setCurrent(TestEnvironment::fixture("publishing_settings")));
}

void tst_PublicationSettingsGeneral::cleanupTestCase()
{
    QDir::setCurrent(m_earlierFolder);
}

void tst_PublicationSettingsGeneral::open(Opened &opened, const QString &hostCode,
                                          int typePublication)
{
    // Only the host code, the publication type and the server name are set. The login stays empty,
    // so a test that expects a normal save has to fill it in.
    CustomConnexionSettings settings;
    settings.setHostCode(hostCode);
    settings.setTypePublication(typePublication);
    settings.ftpSettings().host = QStringLiteral("ftp.example.net");
    // The dialog takes the settings as its starting point; the tests read its state back through
    // dialog->settings().
    opened.dialog.reset(new UIWebSiteProperties(nullptr, QStringLiteral("space"), settings));
    opened.dialog->setWindowTitle(QStringLiteral("Modify publishing information"));
    // Runs the initialisation that the dialog leaves to the event loop. Without it the tests would
    // look at fields that are not yet filled.
    QCoreApplication::processEvents();
    opened.page = opened.dialog->findChild<PublicationSettingsGeneral *>("wGeneral");
}

bool tst_PublicationSettingsGeneral::save(Opened &opened, bool silent,
                                          CustomConnexionSettings &target, QStringList &shown)
{
    // Lives only for this call, so boxes opened elsewhere in a test need an answerer of their own.
    // Texts are appended to shown, which callers clear between saves when they compare it again.
    ModalAnswerer answerer([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    // Overwrites whatever the caller had in target. After a refused save it therefore holds the
    // dialog's own values, such as the empty login and address that open() leaves, which is what
    // the refused rows expect.
    target = *opened.dialog->settings();
    return opened.page->save(&target, silent);
}

// Each row gives the host, the publication type, the typed login, whether the save passes, the
// login then found in the target, and the text of the box. An empty message means that no box may
// appear.
void tst_PublicationSettingsGeneral::loginRules_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("typePublication");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("savedLogin");
    QTest::addColumn<QString>("message");

    const QString notValid = "login is not valid";
    QTest::newRow("custom: any login") << "custom" << 0 << "Some@One" << true << "Some@One"
                                       << "";
    QTest::newRow("custom: blank login") << "custom" << 0 << "   " << false << ""
                                         << "validation:Field can't be empty";
    // The blanks around the login are removed before it is checked and stored, so " abc1 " passes
    // as "abc1".
    QTest::newRow("pattern passes") << "rules" << 0 << " abc1 " << true << "abc1"
                                    << "";
    // The pattern has to cover the whole login: the lower-case end of "ABCabc" is not enough.
    QTest::newRow("pattern matches a part only")
        << "rules" << 0 << "ABCabc" << false << "" << notValid;
    // A host whose entry gives a sample login has it added to the message, so the user sees the
    // expected form.
    QTest::newRow("sample named") << "sample" << 0 << "x1" << false << ""
                                  << "login is not valid sample=u123";
    QTest::newRow("sample passes") << "sample" << 0 << "u12" << true << "u12"
                                   << "";
    // The suffix rule comes before the arroba rule.
    QTest::newRow("suffix") << "rules" << 0 << "a@b.fr" << false << ""
                            << "login is not valid, can't be terminated by .fr";
    QTest::newRow("arroba") << "rules" << 0 << "a@b" << false << ""
                            << "arroba is forbidden in login";
    // An empty part of the list (a trailing ";") is no ending: it refuses nothing.
    QTest::newRow("trailing separator") << "trailing" << 0 << "abc" << true << "abc"
                                        << "";
    // Partner of the row above: the empty part is ignored while the listed ending .fr still
    // refuses.
    QTest::newRow("trailing separator, listed ending")
        << "trailing" << 0 << "abc.fr" << false << ""
        << "login is not valid, can't be terminated by .fr";
    // This host and the next one refuse a connection login with a text of their own instead of the
    // general one.
    QTest::newRow("wanadoo connection login")
        << "wanadoo" << 0 << "FTI/abc" << false << ""
        << "Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse "
           "email Wanadoo principale";
    QTest::newRow("free connection login")
        << "free_adsl" << 0 << "me@Free.fr" << false << ""
        << "Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de votre "
           "adresse email FREE principale";
    // With type 1 a refused login would not stop the save, as the last row shows. What proves that
    // no check took place is the missing message together with the stored login.
    QTest::newRow("pattern that does not compile: no check")
        << "badpattern" << 1 << "Any Login" << true << "Any Login"
        << "";
    // Without a host code the save fails and shows no box, even when boxes are allowed.
    QTest::newRow("no host code: refused in silence") << "" << 0 << "user" << false << ""
                                                      << "";
    // The save passes although the box is shown, but the refused login is not written: the target
    // keeps the empty one.
    QTest::newRow("local publication saves a refused login")
        << "rules" << 1 << "ABC" << true << "" << notValid;
}

void tst_PublicationSettingsGeneral::loginRules()
{
    QFETCH(QString, host);
    QFETCH(int, typePublication);
    QFETCH(QString, login);
    QFETCH(bool, saved);
    QFETCH(QString, savedLogin);
    QFETCH(QString, message);
    Opened opened;
    open(opened, host, typePublication);
    QLineEdit *loginField = edit(opened, "leGeneralManualLogin");
    loginField->clear();
    // A local publication's login cannot be typed: it stands for the one its settings held.
    if (loginField->isEnabled())
        QTest::keyClicks(loginField, login);
    else
        loginField->setText(login);
    // A valid address, so that the login alone decides the outcome.
    edit(opened, "leGeneralManualImposedUrl")->setText("http://example.org");

    CustomConnexionSettings target;
    QStringList shown;
    QCOMPARE(save(opened, false, target, shown), saved);
    QCOMPARE(target.ftpSettings().login, savedLogin);
    // Comparing the whole list also catches a second box for the same mistake.
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    // Silent: the same outcome, nothing shown.
    shown.clear();
    QCOMPARE(save(opened, true, target, shown), saved);
    QCOMPARE(shown, QStringList());
}

void tst_PublicationSettingsGeneral::address_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("savedAddress");
    QTest::addColumn<QString>("message");

    // For the "custom" host the full address is typed and needs a scheme.
    QTest::newRow("no scheme") << "custom"
                               << "www.x.org" << false << ""
                               << "validation:Internet Address not valide";
    // The bare scheme is what the field starts with. It is accepted, and its slashes are not
    // stripped.
    QTest::newRow("scheme alone") << "custom"
                                  << "http://" << true << "http://"
                                  << "";
    // Exactly one slash is taken from the end: "//" leaves "/", while the single slash in the next
    // case leaves nothing.
    QTest::newRow("one slash dropped") << "custom"
                                       << "https://x.org//" << true << "https://x.org/"
                                       << "";
    QTest::newRow("trailing slash") << "custom"
                                    << "http://x.org/" << true << "http://x.org"
                                    << "";
    QTest::newRow("blank") << "custom"
                           << "  " << false << ""
                           << "validation:Field can't be empty";
    QTest::newRow("forbidden part") << "pages"
                                    << "mydemo" << false << ""
                                    << "adress is not valid, can't contains demo";
    // The comparison ignores case, and the message names the forbidden part as the host lists it,
    // not as it was typed.
    QTest::newRow("forbidden part, any case") << "pages"
                                              << "MyTest" << false << ""
                                              << "adress is not valid, can't contains test";
    QTest::newRow("custom part") << "pages"
                                 << "mysite" << true << "mysite"
                                 << "";
    // This host shows no address field, so an empty address is no reason to refuse.
    QTest::newRow("host without custom part: no check") << "noaddress"
                                                        << "" << true << ""
                                                        << "";
}

void tst_PublicationSettingsGeneral::address()
{
    QFETCH(QString, host);
    QFETCH(QString, typed);
    QFETCH(bool, saved);
    QFETCH(QString, savedAddress);
    QFETCH(QString, message);
    Opened opened;
    open(opened, host);
    // A login is required, so it is filled in to leave the address as the only thing in question.
    edit(opened, "leGeneralManualLogin")->setText("user");
    QLineEdit *address = edit(opened, "leGeneralManualImposedUrl");
    address->clear();
    // The custom part is typed: the host's pattern lets only its characters in.
    QTest::keyClicks(address, typed);

    CustomConnexionSettings target;
    target.setInternetAdress("earlier");
    QStringList shown;
    QCOMPARE(save(opened, false, target, shown), saved);
    // After a refusal the target holds the empty address that save() copied from the dialog.
    QCOMPARE(target.internetAdress(), saved ? savedAddress : QString());
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    shown.clear();
    QCOMPARE(save(opened, true, target, shown), saved);
    QVERIFY(shown.isEmpty());
}

// The item is the position in the protocol list and the protocol is the value saved for it. They
// differ from the second item on: item 1 saves 2, item 2 saves 3 and item 3 saves 4.
void tst_PublicationSettingsGeneral::ports_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("FTP") << 0 << 0 << "21";
    QTest::newRow("FTPS explicit") << 1 << 2 << "21";
    QTest::newRow("FTPS implicit") << 2 << 3 << "990";
    QTest::newRow("SFTP") << 3 << 4 << "22";
}

void tst_PublicationSettingsGeneral::ports()
{
    QFETCH(int, item);
    QFETCH(int, protocol);
    QFETCH(QString, placeholder);
    Opened opened;
    open(opened, "custom");
    edit(opened, "leGeneralManualLogin")->setText("user");
    QLineEdit *port = edit(opened, "leGeneralManualHostPort");
    QCOMPARE(port->text(), QString("21"));
    auto *protocols = opened.page->findChild<QComboBox *>("cbGeneralManualProtocol");
    protocols->setCurrentIndex(item);
    // setCurrentIndex() does not emit activated(), which Qt sends only when a user picks an item,
    // so the test emits it for the page to react.
    emit protocols->activated(item);
    // Choosing a protocol empties the port and shows the default as a placeholder. An empty port
    // is then saved as that default, for example 990 for implicit FTPS.
    QCOMPARE(port->text(), QString());
    QCOMPARE(port->placeholderText(), placeholder);

    CustomConnexionSettings target;
    QStringList shown;
    QVERIFY(save(opened, false, target, shown));
    QCOMPARE(target.ftpSettings().vfsProtocol, protocol);
    QCOMPARE(target.ftpSettings().port, placeholder.toInt());
    // Only 1 to 65535 is a port: anything else saves the protocol's default.
    for (const char *typed : {"70000", "0"}) {
        port->clear();
        QTest::keyClicks(port, typed);
        // Makes sure that the field really holds a refused entry, so that the default saved next
        // comes from the page's fallback.
        QVERIFY(!port->hasAcceptableInput());
        QVERIFY(save(opened, false, target, shown));
        QCOMPARE(target.ftpSettings().port, placeholder.toInt());
    }
    port->clear();
    // The highest valid port is kept as typed, which fixes the upper end of the range.
    QTest::keyClicks(port, "65535");
    QVERIFY(save(opened, false, target, shown));
    QCOMPARE(target.ftpSettings().port, 65535);
    QVERIFY(shown.isEmpty());
}

// A folder is brought to the form with a slash at both ends, so "www" and "/www" both give
// "/www/". The root is the exception: it becomes an empty string, not "/".
void tst_PublicationSettingsGeneral::remoteFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("slash") << " / "
                           << "";
    QTest::newRow("name") << "www"
                          << "/www/";
    QTest::newRow("absolute") << "/www"
                              << "/www/";
    QTest::newRow("two levels") << "a/b/"
                                << "/a/b/";
}

void tst_PublicationSettingsGeneral::remoteFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    Opened opened;
    open(opened, "custom");
    edit(opened, "leGeneralManualRemoteFolder")->setText(typed);
    QCOMPARE(opened.page->remoteFolder(), saved);
}

void tst_PublicationSettingsGeneral::hostNormalised()
{
    Opened opened;
    open(opened, "custom");
    edit(opened, "leGeneralManualLogin")->setText("user");
    // One entry covers four steps: outer blanks, scheme and final slash are removed, and the name
    // is put in lower case.
    edit(opened, "leGeneralManualHost")->setText(" ftp://Host.Example/ ");
    CustomConnexionSettings target;
    QStringList shown;
    QVERIFY(save(opened, false, target, shown));
    QCOMPARE(target.ftpSettings().host, QString("host.example"));
    // The scheme of a secure protocol goes whole, never leaving its first letter to the name.
    for (const char *typed :
         {"sftp://Host.Example/", "ftps://host.example", "FTPES://host.example"}) {
        edit(opened, "leGeneralManualHost")->setText(QString::fromLatin1(typed));
        QVERIFY(save(opened, false, target, shown));
        QCOMPARE(target.ftpSettings().host, QString("host.example"));
    }

    // An empty server is refused, unless the site is published into a local folder.
    edit(opened, "leGeneralManualHost")->clear();
    QVERIFY(!save(opened, false, target, shown));
    // shown has not been cleared since the start, so this single entry also proves that the saves
    // above raised no box.
    QCOMPARE(shown, QStringList{"validation:Field can't be empty"});
    Opened local;
    open(local, "custom", 1);
    edit(local, "leGeneralManualHost")->clear();
    shown.clear();
    // Neither server nor login is filled in here, and still no box appears: a local publication
    // needs neither.
    QVERIFY(save(local, false, target, shown));
    QVERIFY(shown.isEmpty());
}

void tst_PublicationSettingsGeneral::rowsByHost()
{
    const char *hostRows[]
        = {"leGeneralManualHost", "leGeneralManualHostPort", "leGeneralManualRemoteFolder"};
    {
        Opened opened;
        open(opened, "pages");
        for (const char *name : hostRows)
            QVERIFY2(!edit(opened, name)->isVisibleTo(opened.page), name);
        QVERIFY(edit(opened, "leGeneralManualImposedUrl")->isVisibleTo(opened.page));
        QVERIFY(edit(opened, "leGeneralManualPassword")->isVisibleTo(opened.page));
        const QMap<QString, QVariant> values = opened.page->values(true);
        // For this host the fixed start and end of the address are reported by the page, and the
        // user types only the middle part.
        QCOMPARE(values.value("url_prefix").toString(), QString("http://"));
        QCOMPARE(values.value("url_suffix").toString(), QString(".pages.example.net"));
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.dialog.data()));
        QVERIFY(opened.dialog->grab().save(QDir::temp().filePath("velloria_settings_pages.png")));
    }
    {
        // Each host gets its own block, so that one dialog is destroyed before the next is built.
        Opened opened;
        open(opened, "noaddress");
        QVERIFY(!edit(opened, "leGeneralManualImposedUrl")->isVisibleTo(opened.page));
        QVERIFY(!edit(opened, "leGeneralManualPassword")->isVisibleTo(opened.page));
    }
    {
        Opened opened;
        open(opened, "custom");
        for (const char *name : hostRows)
            QVERIFY2(edit(opened, name)->isVisibleTo(opened.page), name);
        QVERIFY(edit(opened, "leGeneralManualPassword")->isVisibleTo(opened.page));
        QCOMPARE(edit(opened, "leGeneralManualImposedUrl")->text(), QString("http://"));
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.dialog.data()));
        QVERIFY(opened.dialog->grab().save(QDir::temp().filePath("velloria_settings_custom.png")));
        // A language change puts the address field back to its start.
        edit(opened, "leGeneralManualImposedUrl")->setText("http://x.org");
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once and does not take ownership, which is why the event can
        // live on the stack and the result can be read on the next line.
        QApplication::sendEvent(opened.page, &change);
        QCOMPARE(edit(opened, "leGeneralManualImposedUrl")->text(), QString("http://"));
    }
}

void tst_PublicationSettingsGeneral::localPublication()
{
    QTemporaryDir folder;
    Opened opened;
    open(opened, "custom");
    edit(opened, "leGeneralManualLogin")->setText("user");
    // Nothing goes to the server of a local publication: its fields cannot be edited.
    const QList<QWidget *> serverFields
        = {edit(opened, "leGeneralManualHost"), edit(opened, "leGeneralManualLogin"),
           edit(opened, "leGeneralManualPassword"), edit(opened, "leGeneralManualRemoteFolder"),
           opened.page->findChild<QWidget *>("cbGeneralManualProtocol")};
    // Checked before the switch as well, since otherwise fields that were disabled from the start
    // would pass the test below.
    for (QWidget *field : serverFields)
        QVERIFY(field->isEnabled());
    // Stands in for the user in the advanced dialog, which is modal: the click on its button
    // returns only once this has pressed OK. The path is given an extra "/./" so that the tidying
    // shows.
    ModalAnswerer answerer([&folder](QWidget *modal) {
        if (auto *advanced = qobject_cast<UIWebSiteAdvancedProperties *>(modal)) {
            advanced->findChild<QGroupBox *>("gbPublishLocally")->setChecked(true);
            advanced->findChild<QLineEdit *>("leLocalPath")->setText(folder.path() + "/./");
            advanced->findChild<QDialogButtonBox *>("dbbButtons")
                ->button(QDialogButtonBox::Ok)
                ->click();
        }
    });
    opened.page->findChild<QAbstractButton *>("pbAdvanced")->click();
    QVERIFY(opened.page->isLocalPublication());
    for (QWidget *field : serverFields)
        QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
    // Whatever the spelling typed, the path is kept clean and with one final slash: "/tmp/x/./"
    // becomes "/tmp/x/".
    const QString expected = QDir::cleanPath(folder.path()) + "/";
    // With local publication the folder takes the place of the web address, both in publicUrl()
    // and in the label that shows it.
    QCOMPARE(opened.dialog->publicUrl(true, true), expected);
    QVERIFY(opened.dialog->findChild<QLabel *>("lPublicUrl")->text().contains(expected));

    CustomConnexionSettings target;
    QStringList shown;
    QVERIFY(save(opened, false, target, shown));
    QCOMPARE(target.typePublication(), 1);
    QCOMPARE(target.localPath(), expected);
}

void tst_PublicationSettingsGeneral::summaryHidesPasswords()
{
    Opened opened;
    open(opened, "custom");
    edit(opened, "leGeneralManualLogin")->setText("user");
    edit(opened, "leGeneralManualHost")->setText("ftp.example.net");
    edit(opened, "leGeneralManualPassword")->setText("s3cret");
    edit(opened, "leGeneralManualImposedUrl")->setText("http://x.org");
    edit(opened, "leGeneralManualRemoteFolder")->setText("www");
    opened.dialog->show();
    // Shortcuts reach only the active window, so the test waits for activation and not just for
    // the window to appear.
    QApplication::setActiveWindow(opened.dialog.data());
    QVERIFY(QTest::qWaitForWindowActive(opened.dialog.data()));
    // Emptied first, so that text left over from another program or test cannot be taken for the
    // summary.
    QGuiApplication::clipboard()->clear();

    const Qt::KeyboardModifiers all
        = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;
    QTest::keyClick(opened.dialog.data(), Qt::Key_C, all);
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(!text.contains("s3cret"));
    // The mask has eight stars for a password of six characters, so its length does not show
    // either. The folder appears in its tidied form, "/www/" for the typed "www".
    QCOMPARE(text, QString("--- FTP---------------------------\n"
                           "Host : ftp.example.net\n"
                           "Login  : user\n"
                           "Pass : ********\n"
                           "URL : http://x.org\n"
                           "Distant : /www/\n"
                           "--- DATABASE ---------------------\n"
                           "Host : \n"
                           "Base  : \n"
                           "Login  : \n"
                           "Pass  : "));

    // The other shortcut shows the password in its field and hides it again; no window opens.
    QLineEdit *password = edit(opened, "leGeneralManualPassword");
    QTest::keyClick(opened.dialog.data(), Qt::Key_P, all);
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTest::keyClick(opened.dialog.data(), Qt::Key_P, all);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void tst_PublicationSettingsGeneral::searchRemoteFolder()
{
    // Declared before the peer, so the server is gone before its folder is deleted.
    QTemporaryDir dir;
    const QString root = dir.filePath("root");
    for (const char *folder : {"/www/site", "/www/other"})
        QVERIFY(QDir().mkpath(root + folder));
    // A plain file next to the folders; it must not turn up in the chooser.
    QVERIFY(TestFiles::writeFile(root + "/www/beside.html", "file"));
    FtpPeer peer(root, dir.filePath("ftpd.log"));
    QVERIFY(peer.start());

    Opened opened;
    open(opened, "custom");
    edit(opened, "leGeneralManualLogin")->setText(FtpPeer::defaultUser());
    edit(opened, "leGeneralManualPassword")->setText(FtpPeer::defaultPassword());
    edit(opened, "leGeneralManualHost")->setText("127.0.0.1");
    edit(opened, "leGeneralManualHostPort")->setText(QString::number(peer.port()));
    edit(opened, "leGeneralManualRemoteFolder")->setText("www");
    edit(opened, "leGeneralManualImposedUrl")->setText("http://x.org");

    QStringList listed;
    // Called for the modal window until it closes. It returns without doing anything while the
    // chooser is busy or its list is empty, as reading earlier would record an incomplete listing.
    ModalAnswerer answerer([&listed](QWidget *modal) {
        auto *chooser = qobject_cast<UIChooseVFSFolder *>(modal);
        if (!chooser || chooser->isBusy())
            return;
        auto *tree = chooser->findChild<QTreeWidget *>("twFolders");
        if (tree->topLevelItemCount() == 0)
            return;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            listed << tree->topLevelItem(i)->text(1);
        const QList<QTreeWidgetItem *> site = tree->findItems("site", Qt::MatchExactly, 1);
        if (!site.isEmpty())
            tree->setCurrentItem(site.first());
        // OK is pressed even if "site" was not found, so that the chooser closes and the
        // comparisons below report the failure.
        chooser->findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok)->click();
    });
    opened.page->findChild<QPushButton *>("pbGeneralManualSearchRemoteFolder")->click();
    // Folders only, from the folder typed.
    QCOMPARE(listed, (QStringList{"..", "other", "site"}));
    // The chosen folder is written back as a full path from the server's root: "www" plus "site"
    // gives "/www/site/".
    QCOMPARE(edit(opened, "leGeneralManualRemoteFolder")->text(), QString("/www/site/"));
    // The search validated the page into the dialog's settings first.
    QCOMPARE(opened.dialog->settings()->ftpSettings().path, QString("/www/"));
    peer.stop();
}

void tst_PublicationSettingsGeneral::searchTrustsNewIdentity()
{
    QTemporaryDir dir;
    QString both;
    // Returns the pin of a new certificate and stores in both the file that the server is started
    // with. The pin is later expected in the question and in the settings.
    const QString pin = TestCertificate::create(dir.path(), &both);
    QVERIFY(!pin.isEmpty());
    const QString root = dir.filePath("root");
    QVERIFY(QDir().mkpath(root + "/www/site"));
    FtpPeer peer(root, dir.filePath("ftpd.log"));
    QVERIFY(peer.start({"--mode", "explicit", "--cert", both}));

    Opened opened;
    open(opened, "custom");
    auto *protocols = opened.page->findChild<QComboBox *>("cbGeneralManualProtocol");
    // Item 1 is explicit FTPS, to match the mode the server is started in. The signal is emitted
    // by hand as in ports(), and before the port is typed, because choosing a protocol empties
    // that field.
    protocols->setCurrentIndex(1);
    emit protocols->activated(1);
    edit(opened, "leGeneralManualLogin")->setText(FtpPeer::defaultUser());
    edit(opened, "leGeneralManualPassword")->setText(FtpPeer::defaultPassword());
    edit(opened, "leGeneralManualHost")->setText("127.0.0.1");
    edit(opened, "leGeneralManualHostPort")->setText(QString::number(peer.port()));
    edit(opened, "leGeneralManualRemoteFolder")->setText("www");

    QStringList asked;
    ModalAnswerer answerer([&asked](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            const bool question = box->text().startsWith("The server presents");
            // Only the identity question is recorded and answered with Yes; other boxes are closed
            // with OK so that they cannot hold up the test.
            if (question)
                asked << box->text();
            box->buttonBox()
                ->button(question ? QDialogButtonBox::Yes : QDialogButtonBox::Ok)
                ->click();
            return;
        }
        auto *chooser = qobject_cast<UIChooseVFSFolder *>(modal);
        if (!chooser || chooser->isBusy())
            return;
        // The first chooser fails on the unknown certificate. It has to be left for the page to
        // put its question, after which a second chooser opens with the identity trusted.
        if (chooser->asyncVFS()->errorCode() == VirtualFileSystem::ErrorPeerNotVerified) {
            chooser->reject();
            return;
        }
        auto *tree = chooser->findChild<QTreeWidget *>("twFolders");
        const QList<QTreeWidgetItem *> site = tree->findItems("site", Qt::MatchExactly, 1);
        // The listing may not be there yet, so the next call tries again.
        if (site.isEmpty())
            return;
        tree->setCurrentItem(site.first());
        chooser->findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok)->click();
    });
    opened.page->findChild<QPushButton *>("pbGeneralManualSearchRemoteFolder")->click();
    // A single question in the list shows that the search after the answer relied on the stored
    // pin and did not ask again.
    QCOMPARE(asked, QStringList{"The server presents an unknown identity:\n" + pin
                                + "\nTrust it for this web space?"});
    QCOMPARE(opened.dialog->settings()->ftpSettings().tlsPublicKeyPin, pin);
    QCOMPARE(edit(opened, "leGeneralManualRemoteFolder")->text(), QString("/www/site/"));
    // The pin stays with the settings that OK hands back.
    CustomConnexionSettings target;
    QStringList shown;
    QVERIFY(save(opened, false, target, shown));
    // save() starts from the dialog's settings, so this checks that the page does not lose the pin
    // when it writes its own fields.
    QCOMPARE(target.ftpSettings().tlsPublicKeyPin, pin);
    peer.stop();
}

void tst_PublicationSettingsGeneral::testTrustsNewIdentity()
{
    QTemporaryDir dir;
    QString both;
    const QString pin = TestCertificate::create(dir.path(), &both);
    QVERIFY(!pin.isEmpty());
    const QString root = dir.filePath("root");
    // No folder is chosen in this test, so the one named in the page is enough.
    QVERIFY(QDir().mkpath(root + "/www"));
    FtpPeer peer(root, dir.filePath("ftpd.log"));
    QVERIFY(peer.start({"--mode", "explicit", "--cert", both}));

    Opened opened;
    open(opened, "custom");
    auto *protocols = opened.page->findChild<QComboBox *>("cbGeneralManualProtocol");
    protocols->setCurrentIndex(1);
    emit protocols->activated(1);
    edit(opened, "leGeneralManualLogin")->setText(FtpPeer::defaultUser());
    edit(opened, "leGeneralManualPassword")->setText(FtpPeer::defaultPassword());
    edit(opened, "leGeneralManualHost")->setText("127.0.0.1");
    edit(opened, "leGeneralManualHostPort")->setText(QString::number(peer.port()));
    edit(opened, "leGeneralManualRemoteFolder")->setText("www");
    // Nothing answers there: only the transfer part of the check-up matters here.
    edit(opened, "leGeneralManualImposedUrl")->setText("http://127.0.0.1:9/");

    QStringList asked;
    int runs = 0;
    ModalAnswerer answerer([&asked, &runs](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            asked << box->text();
            // Trusted the first time only: the second run must not ask again.
            box->buttonBox()->button(QDialogButtonBox::Yes)->click();
            return;
        }
        // Some other modal window may be up, in which case console is null and buttons stays null,
        // and nothing is clicked.
        auto *console = qobject_cast<ConnectionTestDialog *>(modal);
        auto *buttons = console ? console->findChild<QDialogButtonBox *>("buttonBox") : nullptr;
        // Both buttons are enabled only when a run has ended, so waiting for the pair keeps a
        // check-up from being closed and counted halfway.
        if (buttons && buttons->button(QDialogButtonBox::Close)->isEnabled()
            && console->findChild<QPushButton *>("pbContinue")->isEnabled()) {
            ++runs;
            buttons->button(QDialogButtonBox::Close)->click();
        }
    });
    opened.page->findChild<QPushButton *>("pbGeneralManualConnectionTest")->click();
    // One run meets the unknown identity, and a second follows after it has been trusted.
    QCOMPARE(runs, 2);
    // Every message box is recorded here, so one entry rules out both a repeated question and any
    // other box.
    QCOMPARE(asked, QStringList{"The server presents an unknown identity:\n" + pin
                                + "\nTrust it for this web space?"});
    QCOMPARE(opened.dialog->settings()->ftpSettings().tlsPublicKeyPin, pin);
    // The second run logged in over the pinned identity.
    QVERIFY(!peer.commands("USER").isEmpty());
    peer.stop();
}

VELLORIA_TEST_MAIN(tst_PublicationSettingsGeneral)
#include "tst_PublicationSettingsGeneral.moc"
