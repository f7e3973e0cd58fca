/*
 * Runs the site properties dialog through PublishingInformationEdit for a profile "bob" kept in a
 * temporary data folder, then looks at what reached the profile, the disk and the open site.
 * init() builds the profile and openSite() adds a site where a test needs one. runEdit() starts
 * the blocking edit and answers its dialog from a ModalAnswerer callback. Marks become visible by
 * comparing the modification ids that stamps() collects before and after. The last test enters
 * through the welcome dialog's menu instead, with a stub in place of the main window.
 */
#include "ModalAnswerer.h"
#include "OrdinaryUser.h"
#include "SettingsSandbox.h"
#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/SitemapContainer.h"
#include "project/SynchronizedContainer.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/WebSpaceHolder.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "users/MainWindowServices.h"
#include "users/PublishingInformationEdit.h"
#include "users/UsersChoiceDlg.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A generated site-wide file registered under one of the names the edit marks.
class MarkedFile : public SynchronizedContainer
{
public:
    explicit MarkedFile(const QString &name) { setFileName(name); }
    // Reports success without writing anything, because the tests look at a file's modification id
    // and never at its content.
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return true; }
};

// Both openSite() and stamps() walk this list, so each name that is looked up has been registered
// before.
const QStringList markedNames{QStringLiteral("vqCommonFunction.php"),
                              QStringLiteral("_.htVqGlobalFunction.php"),
                              QStringLiteral("_.config.php")};

// A file that cannot be opened gives an empty array, while an empty file still gives a 20-byte
// digest, so the two cases stay apart.
QByteArray sha1Of(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
               : QByteArray();
}

// The main window as the welcome dialog sees it: the edit action, and a count of the times
// the window was set up again for the identity.
class WindowStub : public MainWindowServices
{
public:
    WindowStub()
        : m_edit(QStringLiteral("Modify publishing information"))
    {}
    QAction *editCurrentUserAction() const override { return &m_edit; }
    QAction *preferencesAction() const override { return nullptr; }
    void initializeApplicationWithIdentity() override { ++initializations; }
    int initializations = 0;

private:
    // Mutable because editCurrentUserAction() is const and yet hands out a pointer through which
    // the action can be changed.
    mutable QAction m_edit;
};

} // namespace

// Editing a profile's publishing information: what the accepted dialog writes back, which
// generated files of the open site it marks, and the welcome dialog's edit.
class tst_PublishingInformationEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void marks_data();
    void marks();
    void cancelChangesNothing();
    void noSiteOpenSavesOnlyTheProfile();
    void initialPage_data();
    void initialPage();
    void failedWriteIsShown();
    void welcomeDialogRenewsTheSignedInProfile_data();
    void welcomeDialogRenewsTheSignedInProfile();

private:
    using Edit = std::function<void(UIWebSiteProperties *)>;
    // Runs the edit on the profile: change is applied to the open dialog, then OK or Cancel.
    bool runEdit(const Edit &change, bool accept, const QString &tabName = QString(),
                 QString *shownTab = nullptr);
    void openSite();
    QMap<QString, QString> stamps() const;

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<WebProject> m_project;
    // Not owned: init() gets the pointer from ApplicationSettings and nothing here deletes it.
    UserSettings *m_user = nullptr;
    // Set by openSite(), so it stays empty in the tests that run without a site.
    QString m_site;
};

void tst_PublishingInformationEdit::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    const QString folder = m_data->filePath(QStringLiteral("data")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    ApplicationSettings::setCustomDataFolder(folder);
    // The identity is one object shared by all tests, and the welcome dialog test signs a user in,
    // so each test starts by clearing it.
    Identity::instance().reset();
    m_user = ApplicationSettings::instance()->userSettings(QStringLiteral("bob"), true);
    CustomConnexionSettings settings;
    // Any code other than "custom" would do: marks() expects an accepted edit to replace it, and
    // cancelChangesNothing() expects to find it again.
    settings.setHostCode(QStringLiteral("somehost"));
    settings.ftpSettings().host = QStringLiteral("ftp.example.net");
    settings.ftpSettings().login = QStringLiteral("bob");
    settings.setInternetAdress(QStringLiteral("http://bob.example.net"));
    // The database page has been saved once: OK alone changes nothing.
    settings.databaseSettings().enabled = true;
    m_user->setCustomConnexionSettings(settings);
    // The profile has to be on disk before a test starts, because later checks compare the digest
    // of user.xml or delete the file first.
    QVERIFY(m_user->save());
}

void tst_PublishingInformationEdit::cleanup()
{
    // The order matters: the global pointer is cleared before the project it points to is
    // destroyed, and the project goes before the temporary folder that holds its site.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_data.reset();
}

void tst_PublishingInformationEdit::openSite()
{
    m_site = ApplicationSettings::userFolderPath(QStringLiteral("bob"))
             + QStringLiteral("web_sites/site_1");
    QVERIFY(QDir().mkpath(m_site));
    m_project = std::make_unique<WebProject>();
    // runEdit() passes no project along, so the edit can find the site only as the current
    // project.
    WebProject::setCurrentProject(m_project.get());
    QVERIFY(m_project->open(m_site, true));
    QVERIFY(m_project->sitemap());
    for (const QString &name : markedNames)
        m_project->registerSiteFile(new MarkedFile(name));
    // The stamps are given once the site is written.
    QVERIFY(m_project->save());
}

// Needs openSite() first, since m_project is null until then. QMap keeps its keys sorted, and that
// fixes the order in which marks() lists the renewed files.
QMap<QString, QString> tst_PublishingInformationEdit::stamps() const
{
    QMap<QString, QString> result;
    result.insert(SitemapContainer::sitemapFileName, m_project->sitemap()->modificationId());
    for (const QString &name : markedNames)
        result.insert(name, m_project->siteFile(name)->modificationId());
    return result;
}

// The callback must be in place before the edit starts, because editPublishingInformation()
// returns only after its dialog has been answered. Its result is passed on: true after OK, false
// after Cancel.
bool tst_PublishingInformationEdit::runEdit(const Edit &change, bool accept, const QString &tabName,
                                            QString *shownTab)
{
    bool handled = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        // The callback can be given other modal widgets too, such as a message box. Those are left
        // alone here, for the answerer of the test that expects them.
        auto *dialog = qobject_cast<UIWebSiteProperties *>(modal);
        if (!dialog || handled)
            return;
        // Set before anything is changed or clicked, so that a further call for the same dialog
        // does nothing.
        handled = true;
        // Read before the change is applied, so it is the page the dialog opened with. Page name
        // and title are joined by a blank, giving for example "wGeneral Modify publishing
        // information".
        if (shownTab) {
            auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("twProperties"));
            *shownTab
                = tabs->currentWidget()->objectName() + QLatin1Char(' ') + dialog->windowTitle();
        }
        // An empty std::function tests as false, and calling it would throw, so initialPage() can
        // pass Edit() to leave the dialog as it is.
        if (change)
            change(dialog);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    return PublishingInformationEdit::editPublishingInformation(*m_user, nullptr, tabName);
}

void tst_PublishingInformationEdit::marks_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("shop");
    QTest::addColumn<QStringList>("marked");
    // The values travel through the table as plain ints and marks() switches on the numbers 1 to
    // 5, so the order here and the cases there must change together.
    enum { Nothing, Password, Address, ShopLink, Database, Mail };
    const QString sitemap = SitemapContainer::sitemapFileName;
    // The expected lists are written in the sorted order of the QMap keys, where "_" comes before
    // "v". Listed the other way round, the same two names would fail the comparison.
    const QStringList functions{"_.htVqGlobalFunction.php", "vqCommonFunction.php"};
    QTest::newRow("no change") << int(Nothing) << true << QStringList();
    QTest::newRow("FTP password") << int(Password) << true << QStringList();
    // A new address renews the sitemap with or without a shop. The file _.config.php joins in only
    // when the site has a shop, and without one a new shop link marks nothing at all.
    QTest::newRow("address") << int(Address) << false << QStringList{sitemap};
    QTest::newRow("address, shop") << int(Address) << true << QStringList{"_.config.php", sitemap};
    QTest::newRow("shop link, shop") << int(ShopLink) << true << QStringList{"_.config.php"};
    QTest::newRow("shop link") << int(ShopLink) << false << QStringList();
    QTest::newRow("database") << int(Database) << true << functions;
    QTest::newRow("mail") << int(Mail) << false << functions;
}

void tst_PublishingInformationEdit::marks()
{
    QFETCH(int, edit);
    QFETCH(bool, shop);
    QFETCH(QStringList, marked);
    openSite();
    if (shop)
        m_project->setPrestaShopCurrentInstall(QStringLiteral("shop"));
    // Taken after the shop has been set, so that nothing done during the preparation can count as
    // a mark of the edit.
    const QMap<QString, QString> before = stamps();
    const QByteArray userXml = sha1Of(ApplicationSettings::userXmlPath(QStringLiteral("bob")));
    const QString projectFile = m_site + QStringLiteral("/web_project.xml");
    // With the project file gone, its return after the edit proves that the site was saved,
    // without comparing contents.
    QFile::remove(projectFile);
    QVERIFY(!QFileInfo::exists(projectFile));

    const Edit change = [edit](UIWebSiteProperties *dialog) {
        CustomConnexionSettings *settings = dialog->settings();
        switch (edit) {
        case 1:
            dialog->findChild<QLineEdit *>("leGeneralManualPassword")->setText("secret");
            break;
        case 2:
            dialog->findChild<QLineEdit *>("leGeneralManualImposedUrl")
                ->setText("http://new.example.net/");
            break;
        case 3:
            // Set directly on the record that the dialog works with, whereas the other cases type
            // into one of its fields.
            settings->prestaShopInstallSettings().shopLink.setUrl("http://shop.example.net/");
            break;
        case 4:
            dialog->findChild<QLineEdit *>("leDBHost")->setText("sql.example.net");
            break;
        case 5:
            dialog->findChild<QLineEdit *>("leDefaultEmail")->setText("bob@example.net");
            break;
        default:
            break;
        }
    };
    QVERIFY(runEdit(change, true));

    // Every accepted edit takes the record as custom and writes the profile and the site.
    QCOMPARE(m_user->customConnexionSettings().hostCode(), QStringLiteral("custom"));
    QVERIFY(sha1Of(ApplicationSettings::userXmlPath(QStringLiteral("bob"))) != userXml);
    QVERIFY(QFileInfo::exists(projectFile));
    const QMap<QString, QString> after = stamps();
    QStringList renewed;
    // Both maps come from stamps() and hold the same keys, so a difference can only be a new id.
    // In the "database" row two ids differ, and renewed becomes _.htVqGlobalFunction.php followed
    // by vqCommonFunction.php.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (it.value() != before.value(it.key()))
            renewed.append(it.key());
    }
    QCOMPARE(renewed, marked);
    if (edit == 2)
        QCOMPARE(m_user->customConnexionSettings().internetAdress(),
                 QStringLiteral("http://new.example.net"));
}

void tst_PublishingInformationEdit::cancelChangesNothing()
{
    openSite();
    const QMap<QString, QString> before = stamps();
    const QString userXml = ApplicationSettings::userXmlPath(QStringLiteral("bob"));
    const QByteArray sha1 = sha1Of(userXml);
    QVERIFY(!runEdit(
        [](UIWebSiteProperties *dialog) {
            // The field is really changed before Cancel, so a dialog that wrote straight into the
            // profile would be caught by the checks below.
            dialog->findChild<QLineEdit *>("leGeneralManualImposedUrl")
                ->setText("http://new.example.net/");
        },
        false));
    QCOMPARE(sha1Of(userXml), sha1);
    QCOMPARE(stamps(), before);
    QCOMPARE(m_user->customConnexionSettings().hostCode(), QStringLiteral("somehost"));
    QCOMPARE(m_user->customConnexionSettings().internetAdress(),
             QStringLiteral("http://bob.example.net"));
}

void tst_PublishingInformationEdit::noSiteOpenSavesOnlyTheProfile()
{
    const QString userXml = ApplicationSettings::userXmlPath(QStringLiteral("bob"));
    // Removed first, so that the load below can succeed only from a file that the edit has
    // written.
    QVERIFY(QFile::remove(userXml));
    QVERIFY(runEdit(
        [](UIWebSiteProperties *dialog) {
            dialog->findChild<QLineEdit *>("leDBHost")->setText(QStringLiteral("sql.example.net"));
        },
        true));
    // A separate object read from disk shows what was saved, while m_user would show just what is
    // in memory.
    UserSettings reread;
    QVERIFY(reread.load(QStringLiteral("bob")));
    QCOMPARE(reread.customConnexionSettings().databaseSettings().sqlHost,
             QStringLiteral("sql.example.net"));
    QCOMPARE(reread.customConnexionSettings().hostCode(), QStringLiteral("custom"));
}

void tst_PublishingInformationEdit::initialPage_data()
{
    QTest::addColumn<QString>("tabName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << "wGeneral";
    // A name that no page carries leaves the dialog on its general page, as an empty name does.
    QTest::newRow("unknown") << "wNothing"
                             << "wGeneral";
    QTest::newRow("multisite") << "wFolder"
                               << "wFolder";
}

void tst_PublishingInformationEdit::initialPage()
{
    QFETCH(QString, tabName);
    QFETCH(QString, shown);
    QString tab;
    // No change and Cancel: the page is noted in tab while the dialog is open, and the profile
    // stays untouched for the next row.
    QVERIFY(!runEdit(Edit(), false, tabName, &tab));
    QCOMPARE(tab, shown + QStringLiteral(" Modify publishing information"));
}

void tst_PublishingInformationEdit::failedWriteIsShown()
{
    // Root is not held back by folder permissions, so the check has to run as an ordinary user to
    // see the write fail.
    VELLORIA_AS_ORDINARY_USER(QStringList{QStringLiteral("failedWriteIsShown")});
    const QString folder = ApplicationSettings::userFolderPath(QStringLiteral("bob"));
    // The folder can be read and entered but not written, so no file can be created in it or
    // renamed into place.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QStringList shown;
    // Works beside the answerer inside runEdit(): this one takes the message boxes, the other one
    // the properties dialog.
    ModalAnswerer boxes([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->accept();
        }
    });
    const bool accepted = runEdit(
        [](UIWebSiteProperties *dialog) {
            dialog->findChild<QLineEdit *>("leGeneralManualImposedUrl")
                ->setText("http://new.example.net/");
        },
        true);
    // Given back before the checks, because a failing check leaves the function at once and the
    // temporary folder could then not be removed.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The edit lives on in the profile and is written again when the program closes.
    QVERIFY(accepted);
    QCOMPARE(shown, QStringList{"The publishing information could not be saved."});
    QCOMPARE(m_user->customConnexionSettings().internetAdress(),
             QStringLiteral("http://new.example.net"));
}

void tst_PublishingInformationEdit::welcomeDialogRenewsTheSignedInProfile_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed-in profile") << true;
    QTest::newRow("another profile") << false;
}

void tst_PublishingInformationEdit::welcomeDialogRenewsTheSignedInProfile()
{
    QFETCH(bool, signedIn);
    WindowStub window;
    // Set before the dialog is built, so that its project menu can offer the window's edit action
    // as the first entry.
    MainWindowServices::setInstance(&window);
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("bob"));
    QVERIFY(WebSpaceHolder::instance().restore(QStringLiteral("bob")));
    const QString identity = signedIn ? QStringLiteral("bob") : QStringLiteral("alice");
    // The web space is bob's in both rows and only the signed-in name differs, so the name alone
    // decides whether the window and the root address follow the edit.
    QVERIFY(Identity::instance().assign(identity, WebSpaceHolder::instance().webSpace()));
    const QString rootBefore = Identity::instance().webSpaceRootUrl();
    bool accepted = false;
    {
        // The block ends the dialog and the answerer before the stub window is withdrawn.
        UsersChoiceDlg dialog(nullptr, nullptr);
        QCOMPARE(dialog.selectedUserName(), QStringLiteral("bob"));
        const QList<QAction *> menu
            = dialog.findChild<QToolButton *>(QStringLiteral("sbProjectsMenu"))->menu()->actions();
        QCOMPARE(menu.first()->text(), window.editCurrentUserAction()->text());
        ModalAnswerer answerer([&accepted](QWidget *modal) {
            auto *edited = qobject_cast<UIWebSiteProperties *>(modal);
            // The flag serves twice: it keeps the answer to a single run, and it later proves that
            // the menu entry really opened the properties dialog.
            if (!edited || accepted)
                return;
            accepted = true;
            edited->findChild<QLineEdit *>("leGeneralManualImposedUrl")
                ->setText("http://new.example.net/");
            edited->findChild<QDialogButtonBox *>("dbbButtons")
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        menu.first()->trigger();
    }
    MainWindowServices::setInstance(nullptr);
    QVERIFY(accepted);
    QCOMPARE(m_user->customConnexionSettings().internetAdress(),
             QStringLiteral("http://new.example.net"));
    // Only the signed-in profile's window follows.
    QCOMPARE(window.initializations, signedIn ? 1 : 0);
    QCOMPARE(Identity::instance().userName(), identity);
    // Compares two truth values: the root address must have changed for the signed-in profile and
    // must be the same as before for the other one.
    QCOMPARE(Identity::instance().webSpaceRootUrl() != rootBefore, signedIn);
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
SETTINGS_TEST_MAIN(tst_PublishingInformationEdit)
#include "tst_PublishingInformationEdit.moc"
