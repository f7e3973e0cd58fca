/*
 * Checks the welcome dialog, its name dialog and the profile operations behind them against real
 * files in a fresh temporary data folder. init() points the application settings at that folder
 * and clears the recent user and the identity, after which makeProfile() and signInWithOpenSite()
 * put profiles on disk. Dialogs and boxes are modal, so a ModalAnswerer callback is installed
 * first and answers them by type while the tested call blocks. Results are read from the dialog,
 * from the folder and from shared objects (settings, identity, current project), which is why each
 * test has to start from a known state.
 */
#include "ModalAnswerer.h"
#include "OrdinaryUser.h"
#include "SettingsSandbox.h"
#include "TestCatalogues.h"
#include "TestFiles.h"
#include "UrlCatcher.h"
#include "WelcomePages.h"

#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "users/MainWindowServices.h"
#include "users/NewUserDlg.h"
#include "users/ProjectsModel.h"
#include "users/UIRemoveUserConfirmation.h"
#include "users/UsersChoiceButton.h"
#include "users/UsersChoiceDlg.h"
#include "widgets/QvAdvancedTextBrowser.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace {

// What the boxes of a run said, and how each box is answered.
struct Answers
{
    QStringList texts;
    QStringList informativeTexts;
    QStringList titles;
};

// The main window as the welcome dialog sees it: a preferences action that runs what the test
// sets, as the preferences dialog would.
class PreferencesWindow : public MainWindowServices
{
public:
    PreferencesWindow()
        : m_preferences(QStringLiteral("Preferences"))
    {}
    QAction *editCurrentUserAction() const override { return nullptr; }
    QAction *preferencesAction() const override { return &m_preferences; }
    void initializeApplicationWithIdentity() override {}

private:
    // Mutable because preferencesAction() is const but returns a pointer that the test connects to
    // and the menu can trigger.
    mutable QAction m_preferences;
};

} // namespace

class tst_UsersChoiceDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstPages_data();
    void firstPages();
    void choiceButtonTextsWhiteInEveryState();
    void listsProfilesWithRecentCurrent();
    void names_data();
    void names();
    void typingKeepsToNameCharacters_data();
    void typingKeepsToNameCharacters();
    void loadUserReports_data();
    void loadUserReports();
    void createOpensTheNewProfile();
    void createAfterNoWriteAccess_data();
    void createAfterNoWriteAccess();
    void removeKeepsTheFilesAndForgetsTheProfile();
    void removeCancelledChangesNothing();
    void removeCurrentClosesItsSiteAndRecentUser();
    void removeFailureChangesNothing();
    void renameFollowsInCacheAndRecentUser();
    void renameCases_data();
    void renameCases();
    void renameFailureIsShown();
    void renameToTheSameNameKeepsTheOpenSite();
    void renameAsksAboutTheOpenPage_data();
    void renameAsksAboutTheOpenPage();
    void renameFromTheList();
    void doubleClickOpensTheProfile();
    void preferencesFollowTheDataFolder_data();
    void preferencesFollowTheDataFolder();
    void keys_data();
    void keys();
    void rejectKeepRunning_data();
    void rejectKeepRunning();
    void quickStartGuide();

private:
    QString makeProfile(const QString &name);
    // The profile signed in and recent, its site open in project.
    void signInWithOpenSite(const QString &name, WebProject &project);

    std::unique_ptr<QTemporaryDir> m_data;
    QString m_folder;
};

void tst_UsersChoiceDlg::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_folder = m_data->filePath(QStringLiteral("data")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(m_folder));
    ApplicationSettings::setCustomDataFolder(m_folder);
    QCOMPARE(ApplicationSettings::dataFolderPath(), m_folder);
    // Fetched after the data folder has been set, so that the recent user is cleared for the new
    // folder.
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QString());
    settings->setShowWelcomeDialogAtStartup(true);
    Identity::instance().reset();
    // firstPages() creates this folder in the sandbox home, outside m_data. Left behind, it would
    // turn a later first-start page from wFirstTime into wFirstTimeV3.
    QDir(SettingsSandbox::home() + QStringLiteral("/Documents/Velloria")).removeRecursively();
}

void tst_UsersChoiceDlg::cleanup()
{
    // The current project is often a local object of the test that has just ended, so the pointer
    // is dropped before the next test can meet it.
    WebProject::setCurrentProject(nullptr);
    m_data.reset();
}

// Saving puts the profile's folder and its user.xml on disk, where the dialog's list looks for
// profiles. Callers append names such as "web_sites/site_1" straight to the returned path.
QString tst_UsersChoiceDlg::makeProfile(const QString &name)
{
    UserSettings *user = ApplicationSettings::instance()->userSettings(name, true);
    user->save();
    return ApplicationSettings::userFolderPath(name);
}

void tst_UsersChoiceDlg::signInWithOpenSite(const QString &name, WebProject &project)
{
    const QString site = makeProfile(name) + QStringLiteral("web_sites/site_1");
    QVERIFY(QDir().mkpath(site));
    // The removal and rename calls are never handed this project, so they can find and close it
    // only as the current one. The caller owns it and must keep it alive while it is current.
    WebProject::setCurrentProject(&project);
    QVERIFY(project.open(site, true));
    // The identity and the recent user are set to the same name, since removing or renaming a
    // profile has to deal with both.
    Identity::instance().assign(name, WebSpace());
    ApplicationSettings::instance()->setRecentUser(name);
}

void tst_UsersChoiceDlg::firstPages_data()
{
    QTest::addColumn<bool>("previousVersion");
    QTest::addColumn<QString>("page");
    QTest::newRow("first start") << false << "wFirstTime";
    QTest::newRow("previous version present") << true << "wFirstTimeV3";
}

void tst_UsersChoiceDlg::firstPages()
{
    QFETCH(bool, previousVersion);
    QFETCH(QString, page);
    if (previousVersion)
        QVERIFY(QDir().mkpath(SettingsSandbox::home() + QStringLiteral("/Documents/Velloria")));
    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(WelcomePages::currentPage(dialog), page);
    // The first-start pages share this height, while the project list uses 539. The width is 499
    // for both.
    QCOMPARE(dialog.height(), 356);
    QCOMPARE(dialog.width(), 499);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Web project creation"));
    // The version labels are never empty.
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("lFirstTimeVersion"))->text().isEmpty());
}

// Each state is painted twice, without and with the title. Pixels that differ between the two
// pictures belong to the letters, so the background of a state cannot be mistaken for text.
void tst_UsersChoiceDlg::choiceButtonTextsWhiteInEveryState()
{
    UsersChoiceDlg dialog(nullptr, nullptr);
    auto *button = dialog.findChild<UsersChoiceButton *>(QStringLiteral("sbFirstTimeProject"));
    QVERIFY(button);
    QRect title;
    QRect description;
    button->textRectangles(&title, &description);
    // Kept because the title is blanked for the bare picture in each state and has to be put back.
    const QString text = button->title();
    // The fully covered pixels of the title's strokes are pure white whatever lies below them:
    // about as many in every state.
    int normalWhite = -1;
    for (const StylizedButtonV2::State state :
         {StylizedButtonV2::Normal, StylizedButtonV2::Hovered, StylizedButtonV2::Pressed,
          StylizedButtonV2::Disabled}) {
        button->setEnabled(state != StylizedButtonV2::Disabled);
        button->setStates(state);
        button->setTitle(QString());
        const QImage bare = button->grab().toImage();
        button->setTitle(text);
        const QImage painted = button->grab().toImage();
        int changed = 0;
        int white = 0;
        for (int y = title.top(); y <= title.bottom(); ++y) {
            for (int x = title.left(); x <= title.right(); ++x) {
                // An unchanged pixel is background. Skipping it keeps white parts of the button
                // itself out of the count.
                if (painted.pixel(x, y) == bare.pixel(x, y))
                    continue;
                ++changed;
                if (painted.pixel(x, y) == qRgb(255, 255, 255))
                    ++white;
            }
        }
        QVERIFY2(changed > 0, qPrintable(QString::number(state)));
        // The first state in the list is Normal, so its count becomes the reference for the other
        // three.
        if (normalWhite < 0)
            normalWhite = white;
        // Allows a tenth of the normal count either way: with 200 white pixels in the normal
        // state, 180 passes because 20 * 10 <= 200, and 179 fails because 21 * 10 = 210.
        QVERIFY2(white > 0 && qAbs(white - normalWhite) * 10 <= normalWhite,
                 qPrintable(QStringLiteral("state %1: %2 white of %3, normal %4")
                                .arg(state)
                                .arg(white)
                                .arg(changed)
                                .arg(normalWhite)));
    }
}

void tst_UsersChoiceDlg::listsProfilesWithRecentCurrent()
{
    // Created in the opposite order to the expected one, so the list has to sort the names itself.
    makeProfile(QStringLiteral("beta"));
    makeProfile(QStringLiteral("Alpha"));
    // Folders whose names begin with "~" or "#" are no profiles and must not get a row. The prefix
    // "~removed_" is the one a removed profile is renamed to.
    for (const char *hidden : {"~internal", "#old", "~removed_x"})
        QVERIFY(QDir().mkpath(m_folder + QLatin1String(hidden)));
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("beta"));
    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(WelcomePages::currentPage(dialog), QStringLiteral("wProjects"));
    QCOMPARE(dialog.height(), 539);
    QCOMPARE(dialog.width(), 499);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Web projects management"));
    QCOMPARE(dialog.projectsModel()->rowCount(), 2);
    QCOMPARE(dialog.projectsModel()->entries().at(0).name(), QStringLiteral("Alpha"));
    QCOMPARE(dialog.projectsModel()->entries().at(1).name(), QStringLiteral("beta"));
    QCOMPARE(dialog.selectedUserName(), QStringLiteral("beta"));
    QCOMPARE(dialog.projectsView()->columnWidth(0), 46 + 28);
    // Without a main window the menu holds the rename entry alone.
    const QList<QAction *> menu
        = dialog.findChild<QToolButton *>(QStringLiteral("sbProjectsMenu"))->menu()->actions();
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu.at(0)->shortcut(), QKeySequence(QStringLiteral("Alt+R")));
    QVERIFY(menu.at(0)->isEnabled());

    // A recent user without a row: the first row.
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("gone"));
    // The list is read while the dialog is being built, so a second dialog is needed to see the
    // changed recent user.
    UsersChoiceDlg other(nullptr, nullptr);
    QCOMPARE(other.selectedUserName(), QStringLiteral("Alpha"));
}

void tst_UsersChoiceDlg::names_data()
{
    // typed goes into the name dialog. An empty message means that the name is accepted, and name
    // is then what userName() returns.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");
    QTest::newRow("letters of any script") << "Émile"
                                           << ""
                                           << "Émile";
    QTest::newRow("digits") << "123"
                            << ""
                            << "123";
    QTest::newRow("at, point, dash") << "a@b.c-1"
                                     << ""
                                     << "a@b.c-1";
    QTest::newRow("blanks become underscores") << "my site"
                                               << ""
                                               << "my_site";
    QTest::newRow("empty") << ""
                           << "name is not valid"
                           << "";
    QTest::newRow("leading point") << ".x"
                                   << "name is not valid"
                                   << "";
    QTest::newRow("slash") << "a/b"
                           << "name is not valid"
                           << "";
    // 128 characters sound harmless, but each "é" takes two bytes in UTF-8. That makes 256 bytes,
    // one more than the 255 that common Linux file systems allow for a file name.
    QTest::newRow("too long") << QString(128, QChar(0xe9)) << "name is not valid"
                              << "";
    QTest::newRow("existing profile") << "taken"
                                      << "Connexion name already exists !"
                                      << "";
    // A plain file blocks the name just as a profile folder does, since both would need the same
    // entry in the data folder.
    QTest::newRow("existing file") << "file.txt"
                                   << "Connexion name already exists !"
                                   << "";
}

void tst_UsersChoiceDlg::names()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, name);
    makeProfile(QStringLiteral("taken"));
    QFile file(m_folder + QStringLiteral("file.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    NewUserDlg dialog;
    // The boxes are expected to carry the title of the dialog that raised them, so the title set
    // here must come back in answers.titles.
    dialog.setWindowTitle(QStringLiteral("Rename the project"));
    // Set from code and not typed, so "a/b" reaches the check in accept() with its slash. Typed on
    // the keyboard, the slash would already be missing from the field.
    dialog.setUserName(typed);
    Answers answers;
    ModalAnswerer answerer([&answers](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            answers.texts.append(box->text());
            answers.titles.append(box->windowTitle());
            box->accept();
        }
    });
    // open() returns at once, which lets the test call accept() itself and look at the dialog
    // afterwards. A refusal box still blocks inside accept() until the answerer closes it.
    dialog.open();
    dialog.accept();
    if (message.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.userName(), name);
        QVERIFY(answers.texts.isEmpty());
    } else {
        QCOMPARE(answers.texts, QStringList{message});
        QCOMPARE(answers.titles, QStringList{"Rename the project"});
        // A refused name leaves the dialog open, so the user can correct it.
        QVERIFY(dialog.isVisible());
    }
}

void tst_UsersChoiceDlg::typingKeepsToNameCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    // told says whether the hint about refused characters has to appear.
    QTest::addColumn<bool>("told");
    // A blank is shown as the "_" it becomes; a refused character is never dropped silently.
    QTest::newRow("blank") << "Marie Dupont"
                           << "Marie_Dupont" << false;
    QTest::newRow("slash and back-slash") << "a/b\\c"
                                          << "abc" << true;
    QTest::newRow("asterisk and colon") << "a*b:c"
                                        << "abc" << true;
    QTest::newRow("name characters") << "Émile_1.x-y@z"
                                     << "Émile_1.x-y@z" << false;
}

void tst_UsersChoiceDlg::typingKeepsToNameCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(bool, told);
    NewUserDlg dialog;
    // The dialog must be shown, because isVisible() of the hint is false as long as its window is
    // hidden, whatever the hint's own state.
    dialog.show();
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("editName"));
    // Sends one key event for each character, so the text passes the same filter as real typing.
    // For "a*b:c" the field ends up as "abc".
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), field);
    const auto *hint = dialog.findChild<QLabel *>(QStringLiteral("label_refused"));
    QVERIFY(hint);
    QCOMPARE(hint->isVisible(), told);
}

void tst_UsersChoiceDlg::loadUserReports_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("boxes");
    const QString missing = QStringLiteral("Can't found user webspace configuration");
    QTest::newRow("readable settings") << "ann" << true << true << QStringList();
    // Damaged settings are reported but still count as loaded: one box is shown and the call
    // returns true.
    QTest::newRow("damaged settings") << "bob" << true << true << QStringList{missing};
    // A name that can hold no settings: the failure is reported, never taken for a success.
    QTest::newRow("no settings, parent")
        << ".." << true << false << QStringList{missing, QStringLiteral("Configuration error !")};
    // The call fails with and without a parent. The second box, "Configuration error !", is
    // expected only when a parent is given.
    QTest::newRow("no settings, no parent") << ".." << false << false << QStringList{missing};
}

void tst_UsersChoiceDlg::loadUserReports()
{
    QFETCH(QString, name);
    QFETCH(bool, withParent);
    QFETCH(bool, loaded);
    QFETCH(QStringList, boxes);
    makeProfile(QStringLiteral("ann"));
    // The element is never closed, so the file exists but cannot be parsed as XML.
    QVERIFY(TestFiles::writeFile(m_folder + QStringLiteral("bob/user.xml"), "<user_settings>"));
    QStringList shown;
    ModalAnswerer answerer([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown << box->text();
            box->accept();
        }
    });
    QWidget parent;
    QCOMPARE(UsersChoiceDlg::loadUser(name, withParent ? &parent : nullptr), loaded);
    ApplicationSettings::takeDamagedFileReports();
    QCOMPARE(shown, boxes);
    // The damaged profile goes on with default settings, its file kept aside.
    if (loaded)
        QVERIFY(ApplicationSettings::instance()->userSettings(name));
}

void tst_UsersChoiceDlg::createOpensTheNewProfile()
{
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    UsersChoiceDlg dialog(nullptr, nullptr);
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *newUser = qobject_cast<NewUserDlg *>(modal)) {
            QCOMPARE(newUser->windowTitle(), QStringLiteral("New user"));
            newUser->findChild<QLineEdit *>(QStringLiteral("editName"))
                ->setText(QStringLiteral("Émile"));
            newUser->accept();
        }
    });
    // exec() blocks until the dialog ends, so the click is queued beforehand and runs as soon as
    // the dialog's own event loop does.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QAbstractButton *>(QStringLiteral("sbFirstTimeProject"))->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenUserName(), QStringLiteral("Émile"));
    const QFileInfo user(m_folder + QStringLiteral("Émile/user.xml"));
    QVERIFY(user.exists());
    // Every permission bit of group and others. The check below expects none of them to be set, so
    // that other accounts cannot read the profile's settings.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(user.permissions() & others, QFileDevice::Permissions());
    QVERIFY(user.permissions().testFlag(QFileDevice::WriteOwner));
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("settings.xml")));
}

void tst_UsersChoiceDlg::createAfterNoWriteAccess_data()
{
    QTest::addColumn<QString>("pickedContent");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty folder") << "" << true;
    // A folder with nothing but hidden files still counts as empty and may become the data folder.
    QTest::newRow("only hidden files") << ".hidden" << true;
    QTest::newRow("a visible file") << "visible" << false;
}

void tst_UsersChoiceDlg::createAfterNoWriteAccess()
{
    QFETCH(QString, pickedContent);
    QFETCH(bool, taken);
    // A data folder below a plain file can be written by nobody, not even root.
    QFile blocker(m_data->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = blocker.fileName() + QStringLiteral("/data/");
    ApplicationSettings::setCustomDataFolder(unwritable);
    const QString picked = m_data->filePath(QStringLiteral("picked"));
    QVERIFY(QDir().mkpath(picked));
    if (!pickedContent.isEmpty()) {
        QFile file(picked + QLatin1Char('/') + pickedContent);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Answers the folder question from code, so that no file dialog opens during the test.
    UsersChoiceDlg::setFolderChooser(
        [picked](QWidget *, const QString &, const QString &) { return picked; });

    Answers answers;
    // Each text is added before the button is chosen, so the first box sees a size of 1 and gets
    // OK, and a second one gets Cancel. With the visible file this runs as box, OK, folder
    // refused, box, Cancel, and createUser() returns an empty name.
    ModalAnswerer answerer([&answers](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            answers.texts.append(box->text());
            answers.informativeTexts.append(box->informativeText());
            // Asked again after a folder that was not taken: give up then.
            box->buttonBox()
                ->button(answers.texts.size() == 1 ? QDialogButtonBox::Ok
                                                   : QDialogButtonBox::Cancel)
                ->click();
        } else if (auto *newUser = qobject_cast<NewUserDlg *>(modal)) {
            newUser->setUserName(QStringLiteral("ann"));
            newUser->accept();
        }
    });
    const QString name = UsersChoiceDlg::createUser(nullptr);
    // The chooser is shared by the whole program, so the one bound to this test's folder is
    // replaced as soon as the call has returned.
    UsersChoiceDlg::setFolderChooser(
        [](QWidget *, const QString &, const QString &) { return QString(); });
    QCOMPARE(answers.texts.value(0),
             QStringLiteral("no write access on user path %1").arg(unwritable));
    QCOMPARE(answers.informativeTexts.value(0), QStringLiteral("Choose a new empty data folder"));
    if (taken) {
        QCOMPARE(name, QStringLiteral("ann"));
        QCOMPARE(answers.texts.size(), 1);
        QCOMPARE(ApplicationSettings::dataFolderPath(), picked + QLatin1Char('/'));
        QVERIFY(QFileInfo::exists(picked + QStringLiteral("/settings.xml")));
        QVERIFY(QFileInfo::exists(picked + QStringLiteral("/ann/user.xml")));
    } else {
        QVERIFY(name.isEmpty());
        QCOMPARE(answers.texts.size(), 2);
        // A folder that was not taken must leave the data folder setting where it was.
        QCOMPARE(ApplicationSettings::dataFolderPath(), unwritable);
    }
}

void tst_UsersChoiceDlg::removeKeepsTheFilesAndForgetsTheProfile()
{
    // "bob" is a link to a folder outside the data folder.
    const QString out = m_data->filePath(QStringLiteral("t/out"));
    QVERIFY(QDir().mkpath(out + QStringLiteral("/web_sites/site_1")));
    QFile page(out + QStringLiteral("/web_sites/site_1/page.txt"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("kept");
    page.close();
    // The profile is a link, so removing it must move the link alone. The folder it points to
    // stays in place, and its listing is compared at the end.
    QVERIFY(QFile::link(out, m_folder + QStringLiteral("bob")));
    UserSettings *bob = ApplicationSettings::instance()->userSettings(QStringLiteral("bob"), true);
    // Values that differ from the defaults, so that settings surviving the removal would be
    // noticed when a new "bob" is asked for below.
    bob->setRecentWebsiteIndex(3);
    bob->setLastSiteBackupFolder(QStringLiteral("site0"), QStringLiteral("/x"));
    QVERIFY(bob->save());
    makeProfile(QStringLiteral("ann"));
    const QStringList listing = TestFiles::sha1Listing(out);
    const QString today = QStringLiteral("~removed_bob_")
                          + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

    QStringList messages;
    ModalAnswerer answerer([&messages](QWidget *modal) {
        if (auto *confirmation = qobject_cast<UIRemoveUserConfirmation *>(modal)) {
            messages.append(confirmation->message());
            confirmation->deleteButton()->click();
        }
    });
    // Two removals on the same day: the first takes the plain dated name, the second finds it in
    // use and has to add a "0". Nothing already set aside is overwritten.
    for (const QString &expected : {today, today + QLatin1Char('0')}) {
        ApplicationSettings::instance()->setRecentUser(QStringLiteral("bob"));
        UsersChoiceDlg dialog(nullptr, nullptr);
        QCOMPARE(dialog.selectedUserName(), QStringLiteral("bob"));
        dialog.findChild<QAbstractButton *>(QStringLiteral("sbProjectsDelete"))->click();
        QVERIFY(QFileInfo(m_folder + expected).isSymLink());
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("bob")));
        QCOMPARE(dialog.projectsModel()->rowCount(), 1);
        QCOMPARE(dialog.selectedUserName(), QStringLiteral("ann"));
        // Someone else's removal leaves the recent user as it was.
        QCOMPARE(ApplicationSettings::instance()->recentUser(), QStringLiteral("bob"));
        // The link has just been renamed away, so it is made again for the next round. The one
        // left by the last round is deleted after the loop.
        QVERIFY(QFile::link(out, m_folder + QStringLiteral("bob")));
    }
    QCOMPARE(TestFiles::sha1Listing(out), listing);
    QVERIFY(messages.first().contains(QLatin1String("<b>bob</b>")));
    QVERIFY(messages.first().contains(today));

    // A new profile of that name starts afresh.
    QVERIFY(QFile::remove(m_folder + QStringLiteral("bob")));
    UserSettings *fresh
        = ApplicationSettings::instance()->userSettings(QStringLiteral("bob"), true);
    // The index was 3 before the removal. Reading -1 shows that the settings of the removed
    // profile are not handed out again for the new one.
    QCOMPARE(fresh->recentWebsiteIndex(), -1);
    QCOMPARE(fresh->lastSiteBackupFolder(QStringLiteral("site0")), QString());

    // The last profile gone: a first-start page.
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("ann"));
    // Built after the recent user was changed to "ann", so that her row is the selected one and
    // the delete button removes her.
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.findChild<QAbstractButton *>(QStringLiteral("sbProjectsDelete"))->click();
    QCOMPARE(WelcomePages::currentPage(dialog), QStringLiteral("wFirstTime"));
    QCOMPARE(dialog.height(), 356);
}

void tst_UsersChoiceDlg::removeCancelledChangesNothing()
{
    // makeProfile() does not go through the name dialog, so it can create a name made of
    // characters with a meaning in HTML.
    makeProfile(QStringLiteral("bob <&> x"));
    Identity::instance().assign(QStringLiteral("bob <&> x"), WebSpace());
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("bob <&> x"));
    QString message;
    ModalAnswerer answerer([&message](QWidget *modal) {
        if (auto *confirmation = qobject_cast<UIRemoveUserConfirmation *>(modal)) {
            message = confirmation->message();
            confirmation->reject();
        }
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.findChild<QAbstractButton *>(QStringLiteral("sbProjectsDelete"))->click();
    QVERIFY(QFileInfo(m_folder + QStringLiteral("bob <&> x")).isDir());
    QCOMPARE(ApplicationSettings::instance()->recentUser(), QStringLiteral("bob <&> x"));
    // Names and paths are shown as text, never as markup.
    QVERIFY2(message.contains(QLatin1String("<b>bob &lt;&amp;&gt; x</b>")), qPrintable(message));
}

void tst_UsersChoiceDlg::removeCurrentClosesItsSiteAndRecentUser()
{
    // Declared before the dialog and so destroyed after it, which keeps the current project valid
    // for as long as the dialog may use it.
    WebProject project;
    signInWithOpenSite(QStringLiteral("bob"), project);
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *confirmation = qobject_cast<UIRemoveUserConfirmation *>(modal))
            confirmation->deleteButton()->click();
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.findChild<QAbstractButton *>(QStringLiteral("sbProjectsDelete"))->click();
    QVERIFY(!project.isOpened());
    // The recent user is forgotten here because the removed profile is the signed-in one. With
    // nobody signed in, removeKeepsTheFilesAndForgetsTheProfile() expects it to stay.
    QCOMPARE(ApplicationSettings::instance()->recentUser(), QString());
    // Closing the site wrote nothing under the old name.
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("bob")));
}

void tst_UsersChoiceDlg::removeFailureChangesNothing()
{
    // Permissions do not hold back root: the check runs as an ordinary user in a child.
    VELLORIA_AS_ORDINARY_USER(QStringList{QStringLiteral("removeFailureChangesNothing")});
    WebProject project;
    signInWithOpenSite(QStringLiteral("bob"), project);
    // A removal is a rename inside the data folder and needs write permission on that folder.
    // Reading stays allowed, so the dialog can still list the profile.
    QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Answers answers;
    ModalAnswerer answerer([&answers](QWidget *modal) {
        if (auto *confirmation = qobject_cast<UIRemoveUserConfirmation *>(modal)) {
            confirmation->deleteButton()->click();
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            answers.texts.append(box->text());
            answers.informativeTexts.append(box->informativeText());
            box->accept();
        }
    });
    {
        UsersChoiceDlg dialog(nullptr, nullptr);
        dialog.findChild<QAbstractButton *>(QStringLiteral("sbProjectsDelete"))->click();
    }
    QCOMPARE(answers.texts, QStringList{"rename error"});
    QVERIFY(!answers.informativeTexts.value(0).isEmpty());
    QCOMPARE(ApplicationSettings::instance()->recentUser(), QStringLiteral("bob"));
    // A failed removal must not cost the user the open site, so both the site and the recent user
    // are as before.
    QVERIFY(project.isOpened());
    // Write permission is given back so that cleanup() can delete the temporary folder.
    QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner));
    project.close(WebProject::CloseWithoutSaving);
}

void tst_UsersChoiceDlg::renameFollowsInCacheAndRecentUser()
{
    makeProfile(QStringLiteral("bob"));
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QStringLiteral("bob"));
    // Set in memory and not saved before the rename. Finding 2 under the new name therefore shows
    // that the loaded settings move along and are not lost.
    settings->userSettings(QStringLiteral("bob"))->setRecentWebsiteIndex(2);
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *newUser = qobject_cast<NewUserDlg *>(modal)) {
            QCOMPARE(newUser->userName(), QStringLiteral("bob"));
            newUser->setUserName(QStringLiteral("carl"));
            newUser->accept();
        }
    });
    QString newName;
    QVERIFY(UsersChoiceDlg::renameUser(QStringLiteral("bob"), &newName, nullptr));
    QCOMPARE(newName, QStringLiteral("carl"));
    QCOMPARE(settings->recentUser(), QStringLiteral("carl"));
    UserSettings *carl = settings->currentUserSettings();
    QVERIFY(carl);
    QCOMPARE(carl->recentWebsiteIndex(), 2);
    // Saves under the new name: the settings must know their new folder, or the save would bring
    // the old "bob" folder back.
    QVERIFY(carl->save());
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("bob")));
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("carl/user.xml")));
    // Without a name there is nothing to rename, and the call returns false.
    QVERIFY(!UsersChoiceDlg::renameUser(QString(), &newName, nullptr));
}

void tst_UsersChoiceDlg::renameCases_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("siteOpen");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QStringList>("boxes");

    // An empty typed name stands for the rename dialog being cancelled; a refused name is
    // followed by a cancel.
    QTest::newRow("cancelled") << QString() << false << false << QStringList();
    // The profile's own folder counts as an existing one, so its unchanged name is refused like
    // any other that is taken.
    QTest::newRow("same name") << "bob" << false << false
                               << QStringList{"Connexion name already exists !"};
    QTest::newRow("name taken") << "carl" << false << false
                                << QStringList{"Connexion name already exists !"};
    QTest::newRow("open site saved first") << "dave" << true << true << QStringList();
}

void tst_UsersChoiceDlg::renameCases()
{
    QFETCH(QString, typed);
    QFETCH(bool, siteOpen);
    QFETCH(bool, renamed);
    QFETCH(QStringList, boxes);

    WebProject project;
    if (siteOpen)
        signInWithOpenSite(QStringLiteral("bob"), project);
    else
        makeProfile(QStringLiteral("bob"));
    makeProfile(QStringLiteral("carl"));
    // Names and digests of the whole data folder. Comparing them later covers both profiles at
    // once, including files that no check mentions.
    const QStringList before = TestFiles::sha1Listing(m_folder);

    QStringList shown;
    // After a refusal the name dialog stays open and reaches the handler again, which then cancels
    // it. For "carl" this runs as type, queued accept, box closed, dialog seen again, reject, and
    // renameUser() returns false. Without the flag it would type "carl" for ever.
    bool typedOnce = false;
    ModalAnswerer answerer([&typed, &shown, &typedOnce](QWidget *modal) {
        if (auto *newUser = qobject_cast<NewUserDlg *>(modal)) {
            QCOMPARE(newUser->windowTitle(), QStringLiteral("Rename the project"));
            // An empty name cancels at the first call, before anything is typed.
            if (typed.isEmpty() || typedOnce) {
                newUser->reject();
                return;
            }
            typedOnce = true;
            newUser->setUserName(typed);
            // Queued: a refused name shows its box from within accept(), and that box is
            // answered by the next round of this handler.
            QMetaObject::invokeMethod(newUser, "accept", Qt::QueuedConnection);
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shown << box->text();
            box->accept();
        }
    });
    QString newName;
    QCOMPARE(UsersChoiceDlg::renameUser(QStringLiteral("bob"), &newName, nullptr), renamed);
    QCOMPARE(shown, boxes);
    if (!renamed) {
        // Nothing moved, nothing lost: both profiles hold what they held.
        QCOMPARE(TestFiles::sha1Listing(m_folder), before);
        return;
    }
    // The open site was closed, saved where it lay, and went with its profile.
    QVERIFY(!project.isOpened());
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("bob")));
    QVERIFY(QFileInfo::exists(m_folder + newName
                              + QStringLiteral("/web_sites/site_1/web_project.xml")));
}

void tst_UsersChoiceDlg::renameFailureIsShown()
{
    // Permissions do not hold back root: the check runs as an ordinary user in a child.
    VELLORIA_AS_ORDINARY_USER(QStringList{QStringLiteral("renameFailureIsShown")});
    makeProfile(QStringLiteral("bob"));
    // Renaming an entry needs write permission on the folder that contains it, so taking it from
    // the data folder makes the rename fail.
    QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Answers answers;
    ModalAnswerer answerer([&answers](QWidget *modal) {
        if (auto *newUser = qobject_cast<NewUserDlg *>(modal)) {
            newUser->setUserName(QStringLiteral("carl"));
            newUser->accept();
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            answers.texts.append(box->text());
            answers.informativeTexts.append(box->informativeText());
            box->accept();
        }
    });
    QString newName;
    QVERIFY(!UsersChoiceDlg::renameUser(QStringLiteral("bob"), &newName, nullptr));
    // Given back right after the call and before the other checks, since a failing check returns
    // at once.
    QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner));
    QCOMPARE(answers.texts, QStringList{"rename error"});
    QVERIFY(!answers.informativeTexts.value(0).isEmpty());
    QVERIFY(QFileInfo(m_folder + QStringLiteral("bob/user.xml")).exists());
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("carl")));
}

void tst_UsersChoiceDlg::renameToTheSameNameKeepsTheOpenSite()
{
    // A profile without a folder: the name dialog takes its own name again, and the rename
    // must stop there, before anything is closed.
    WebProject project;
    signInWithOpenSite(QStringLiteral("bob"), project);
    // Counts the message boxes. The rename has to end without a word, so the count must stay at 0.
    int boxes = 0;
    ModalAnswerer answerer([&boxes](QWidget *modal) {
        if (auto *newUser = qobject_cast<NewUserDlg *>(modal)) {
            newUser->accept();
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            ++boxes;
            box->accept();
        }
    });
    QString newName;
    // No folder "ghost" exists, so its own name is not refused as taken. The call returns false,
    // as nothing was renamed, but still reports the accepted name.
    QVERIFY(!UsersChoiceDlg::renameUser(QStringLiteral("ghost"), &newName, nullptr));
    QCOMPARE(newName, QStringLiteral("ghost"));
    QCOMPARE(boxes, 0);
    QVERIFY(project.isOpened());
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("ghost")));
    project.close(WebProject::CloseWithoutSaving);
}

void tst_UsersChoiceDlg::renameAsksAboutTheOpenPage_data()
{
    // keepPage stands for a user who refuses to close the page that is being edited.
    QTest::addColumn<bool>("keepPage");
    QTest::newRow("page kept") << true;
    QTest::newRow("page closed") << false;
}

void tst_UsersChoiceDlg::renameAsksAboutTheOpenPage()
{
    QFETCH(bool, keepPage);
    WebProject project;
    signInWithOpenSite(QStringLiteral("bob"), project);
    const QString page = project.newPage(false, false);
    QVERIFY(!page.isEmpty());
    // The question comes up for a page that is open, so the new page is opened here unless
    // newPage() has already made it the current one.
    if (project.currentPageName() != page)
        QVERIFY(project.openPage(page));
    int asked = 0;
    // Both answers travel back through references, so the handler has to run directly within the
    // emit. It does, since the sender and this live in the same thread.
    connect(&project, &WebProject::sig_ConfirmationClosingCurrentPage, this,
            [&asked, keepPage](bool &accept, bool &save) {
                ++asked;
                accept = !keepPage;
                save = true;
            });
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *newUser = qobject_cast<NewUserDlg *>(modal)) {
            newUser->setUserName(QStringLiteral("carl"));
            newUser->accept();
        }
    });
    QString newName;
    QCOMPARE(UsersChoiceDlg::renameUser(QStringLiteral("bob"), &newName, nullptr), !keepPage);
    // The user is asked exactly once, whether the page is then kept or closed.
    QCOMPARE(asked, 1);
    if (keepPage) {
        // The user went back to the page: the site and its profile stay where they are.
        QVERIFY(project.isOpened());
        QCOMPARE(project.currentPageName(), page);
        QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("bob/web_sites/site_1")));
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("carl")));
        project.close(WebProject::CloseWithoutSaving);
        return;
    }
    QVERIFY(!project.isOpened());
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("bob")));
    QVERIFY(
        QFileInfo::exists(m_folder + QStringLiteral("carl/web_sites/site_1/web_pages/") + page));
}

void tst_UsersChoiceDlg::renameFromTheList()
{
    // After the rename, "dave" sorts behind "carl", while "bob" stood before it. The row therefore
    // has to move, and the selection has to move with it.
    makeProfile(QStringLiteral("bob"));
    makeProfile(QStringLiteral("carl"));
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("bob"));
    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(dialog.selectedUserName(), QStringLiteral("bob"));
    auto *rename = dialog.findChild<QAction *>(QStringLiteral("aRenameSelectedProject"));
    QVERIFY(rename);
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *newUser = qobject_cast<NewUserDlg *>(modal)) {
            newUser->setUserName(QStringLiteral("dave"));
            newUser->accept();
        }
    });
    // Returns only after the name dialog has been answered, so the list can be checked on the next
    // line.
    rename->trigger();
    // The list shows the new name, selected, in its sorted place.
    QCOMPARE(dialog.projectsModel()->rowCount(), 2);
    QCOMPARE(dialog.projectsModel()->entries().at(0).name(), QStringLiteral("carl"));
    QCOMPARE(dialog.projectsModel()->entries().at(1).name(), QStringLiteral("dave"));
    QCOMPARE(dialog.selectedUserName(), QStringLiteral("dave"));
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("dave/user.xml")));

    // Nothing selected: the action, and so Alt+R, does nothing.
    dialog.projectsView()->selectionModel()->clearSelection();
    QVERIFY(!rename->isEnabled());
}

void tst_UsersChoiceDlg::doubleClickOpensTheProfile()
{
    makeProfile(QStringLiteral("ann"));
    makeProfile(QStringLiteral("bob"));
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("ann"));
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.show();
    // Row positions are asked for below, so the window has to be laid out and on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView *view = dialog.projectsView();
    // Row 1 is "bob", as "ann" sorts before him. The recent user is "ann", so the result cannot
    // come from the row that was selected at the start.
    const QRect bob = view->visualRect(dialog.projectsModel()->index(1, 1));
    QVERIFY(bob.isValid());
    // As the window system delivers a double click: a click, then a press that comes with the
    // double-click event.
    const QPoint at = bob.center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, view->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the viewport, which is the widget that receives the mouse events of an item
    // view.
    QApplication::sendEvent(view->viewport(), &doubleClick);
    QCOMPARE(dialog.chosenUserName(), QStringLiteral("bob"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_UsersChoiceDlg::preferencesFollowTheDataFolder_data()
{
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<QString>("page");
    // The names are given unsorted, so the row selected afterwards shows that the new list is
    // sorted as well.
    QTest::newRow("folder with profiles") << QStringList{"yan", "xena"} << "wProjects";
    QTest::newRow("empty folder") << QStringList() << "wFirstTime";
}

void tst_UsersChoiceDlg::preferencesFollowTheDataFolder()
{
    QFETCH(QStringList, profiles);
    QFETCH(QString, page);
    makeProfile(QStringLiteral("bob"));
    makeProfile(QStringLiteral("carl"));
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("carl"));
    const QString other = m_data->filePath(QStringLiteral("other")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(other));
    for (const QString &name : profiles)
        QVERIFY(TestFiles::writeFile(other + name + QStringLiteral("/user.xml"), "<user/>"));

    PreferencesWindow window;
    MainWindowServices::setInstance(&window);
    // The preferences choose another data folder.
    connect(window.preferencesAction(), &QAction::triggered, this,
            [&other] { ApplicationSettings::setCustomDataFolder(other); });
    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(dialog.selectedUserName(), QStringLiteral("carl"));
    const QList<QAction *> menu
        = dialog.findChild<QToolButton *>(QStringLiteral("sbProjectsMenu"))->menu()->actions();
    QCOMPARE(menu.last()->text(), QStringLiteral("Preferences"));
    menu.last()->trigger();
    // The window is a local object and is withdrawn before the checks, which may leave the
    // function early.
    MainWindowServices::setInstance(nullptr);

    QCOMPARE(dialog.projectsModel()->rowCount(), profiles.size());
    QCOMPARE(WelcomePages::currentPage(dialog), page);
    // "carl" has no row in the new folder, so the first one is selected, and "xena" sorts before
    // "yan". An empty folder leaves nothing selected.
    QCOMPARE(dialog.selectedUserName(), profiles.isEmpty() ? QString() : QStringLiteral("xena"));
}

void tst_UsersChoiceDlg::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << true;
    // The Enter key of the number pad arrives with KeypadModifier set, which must not count as a
    // modifier the way Ctrl does.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true << true;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true
                                 << false;
    QTest::newRow("Space, nothing selected")
        << int(Qt::Key_Space) << int(Qt::NoModifier) << false << false;
}

void tst_UsersChoiceDlg::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, select);
    QFETCH(bool, opens);
    makeProfile(QStringLiteral("ann"));
    UsersChoiceDlg dialog(nullptr, nullptr);
    // clear() drops the current index together with the selection, so Space has no row left to act
    // on.
    if (!select)
        dialog.projectsView()->selectionModel()->clear();
    dialog.show();
    QTest::keyClick(dialog.projectsView(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(dialog.chosenUserName(), opens ? QStringLiteral("ann") : QString());
    // A dialog that was never finished also reports Rejected, since that is the 0 its result
    // starts with. The empty chosen name confirms that no profile was opened.
    QCOMPARE(dialog.result(), opens ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void tst_UsersChoiceDlg::rejectKeepRunning_data()
{
    QTest::addColumn<bool>("profile");
    // closedProject means that a project object exists but has no site open, which is not enough
    // to keep the program running.
    QTest::addColumn<bool>("closedProject");
    QTest::addColumn<bool>("keepRunning");
    QTest::newRow("no profile") << false << false << false;
    QTest::newRow("profiles, no project object") << true << false << true;
    QTest::newRow("profiles, no site open") << true << true << false;
}

void tst_UsersChoiceDlg::rejectKeepRunning()
{
    QFETCH(bool, profile);
    QFETCH(bool, closedProject);
    QFETCH(bool, keepRunning);
    if (profile)
        makeProfile(QStringLiteral("ann"));
    WebProject project;
    if (closedProject)
        WebProject::setCurrentProject(&project);
    // Starts as true, so a false at the end can only have been written by the dialog.
    bool mayContinue = true;
    UsersChoiceDlg dialog(nullptr, &mayContinue);
    // open() and not exec(), so that the test can send the key and look at the dialog while it is
    // still up.
    dialog.open();
    // Escape leaves the dialog only where that keeps the program running.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // In the "no profile" row Escape is ignored: the dialog stays visible and the flag is still
    // true. Then close() rejects it and the flag turns false.
    QCOMPARE(dialog.isVisible(), !keepRunning);
    QVERIFY(mayContinue);
    // Ends the dialog in the rows where Escape did not. In the remaining row it is already hidden,
    // and the result and the flag stay as they are.
    dialog.close();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(mayContinue, keepRunning);
}

void tst_UsersChoiceDlg::quickStartGuide()
{
    // The button opens whatever address is registered under this key, so the test registers its
    // own and expects exactly that one back.
    QvAdvancedTextBrowser::registerLink(QStringLiteral("startup_guide"),
                                        QStringLiteral("https://guide.test/start"));
    // Has to exist before the click, so that the address is collected here and no browser is
    // started.
    UrlCatcher catcher;
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.findChild<QAbstractButton *>(QStringLiteral("sbFirstTimeHelp"))->click();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://guide.test/start"))});
}

SETTINGS_TEST_MAIN(tst_UsersChoiceDlg)
#include "tst_UsersChoiceDlg.moc"
