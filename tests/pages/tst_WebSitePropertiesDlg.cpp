/*
 * Tests the site properties dialog: its language list, search engine texts, general fields, page
 * navigation, site text files, screenshot and favicon. Tests about plain settings build the dialog
 * from settings objects made on the spot, while those that need a project open a temporary copy of
 * a fixture site through PropertiesSite. Modal windows are answered by a ModalAnswerer that must
 * be alive before the call that opens them. Two rules run through the tests: settings edited in
 * the dialog stay in its own copies until the caller takes them, but text files and a chosen
 * screenshot are written at once and survive a cancel. The available languages and the file
 * chooser are static state shared by the tests, and cleanup() resets both.
 */
#include "ModalAnswerer.h"
#include "NamedChild.h"
#include "SettingsSandbox.h"

#include "core/language/LanguageManager.h"
#include "core/util/FileSystemUtil.h"
#include "editor/PickerImageWidget.h"
#include "editor/TextEditor.h"
#include "editor/TextEditorDialog.h"
#include "generation/sitefiles/HtPasswordFile.h"
#include "generation/sitefiles/RobotsTxtContainer.h"
#include "generation/sitefiles/RobotsTxtEditor.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "generation/sitefiles/UserTextFile.h"
#include "pages/WebSitePropertiesDlg.h"
#include "project/LanguageDependantDataProject.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"
#include "widgets/LangageChooserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWindow>

namespace {

QStringList rows(WebSitePropertiesDlg &dialog)
{
    return dialog.listedLanguages();
}

// The language code is in column 1 of the chooser's model, so it is read from the model and not
// from the item text. The row labelled "default" has an empty code.
QStringList chooserCodes(QComboBox *chooser)
{
    QStringList codes;
    for (int row = 0; row < chooser->count(); ++row)
        codes.append(chooser->model()->index(row, 1).data().toString());
    return codes;
}

// With no current row the model index is invalid and the result is an empty string, the same as
// for the "default" row.
QString currentChooserCode(QComboBox *chooser)
{
    return chooser->model()->index(chooser->currentIndex(), 1).data().toString();
}

// The flag and the list are independent: a site that is not multi-language can still carry a list
// of codes.
MultilanguageSettings languageSettings(bool multilanguage, const QStringList &codes)
{
    MultilanguageSettings settings;
    settings.setMultilanguage(multilanguage);
    settings.setLanguages(codes);
    return settings;
}

// Reads the title in the field, that is, the text of the language being edited, which may not have
// been stored yet.
QString seoTitle(WebSitePropertiesDlg &dialog)
{
    return namedChild<QLineEdit>(&dialog, "edit_default_page_title")->text();
}

// An empty code asks for the title that belongs to no language.
QString storedTitle(const ProjectGeneralSettings &settings, const QString &code)
{
    return settings.title(code);
}

// Gives an empty array when the file cannot be opened.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses the language in the language chooser, or cancels it for an empty code.
ModalAnswerer *answerLanguageChooser(const QString &code)
{
    // The caller owns the returned answerer and ends it by scope, so that it does not answer later
    // windows. The code is captured by value because the lambda outlives this function.
    return new ModalAnswerer([code](QWidget *modal) {
        auto *chooser = qobject_cast<LangageChooserDlg *>(modal);
        if (!chooser)
            return;
        if (code.isEmpty()) {
            chooser->reject();
            return;
        }
        auto *list = chooser->findChild<QListWidget *>(QStringLiteral("list_langages"));
        // Each item carries its code in the user role. If the code is not in the list, the current
        // row stays as it was and OK is pressed on that.
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == code)
                list->setCurrentRow(row);
        }
        chooser->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

// A copy of the fixture site opened as the current project, with the site files every site gets.
class PropertiesSite
{
public:
    // The site is copied first and the copy is opened, so tests may write to it without changing
    // the fixture. The result of open() is kept in a member for each test to check, because a
    // QVERIFY in a constructor could not end the test function.
    PropertiesSite()
    {
        FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_FIXTURES_DIR "/site_properties"),
                                   sitePath());
        opened = project.open(sitePath());
        WebProject::setCurrentProject(&project);
    }
    // The body runs before the members are destroyed, so the current project is unset while the
    // project still exists.
    ~PropertiesSite() { WebProject::setCurrentProject(nullptr); }

    QString sitePath() const { return dir.path() + QStringLiteral("/site/"); }
    QString screenshot() const { return sitePath() + QStringLiteral("screenshot/ascreen.jpg"); }
    // Built from the project's settings as they are at the time of the call, with "fr" as the
    // language viewed. Declare the dialog after the site in a test, so that it is destroyed first.
    std::unique_ptr<WebSitePropertiesDlg> dialog(const QString &page = QString())
    {
        return std::make_unique<WebSitePropertiesDlg>(nullptr, page, project.generalSettings(),
                                                      project.multilanguageSettings(),
                                                      QStringLiteral("fr"));
    }

    // Members are destroyed in reverse order: the project goes first, and the folder it was opened
    // from is removed after it.
    QTemporaryDir dir;
    WebProject project;
    bool opened = false;
};

} // namespace

class tst_WebSitePropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languageList_data();
    void languageList();
    void languageButtons();
    void seoLanguage();
    void defaultMessageLanguage_data();
    void defaultMessageLanguage();
    void generalFields();
    void prefixRows_data();
    void prefixRows();
    void pages_data();
    void pages();
    void languagesThroughTheChooser();
    void cancelKeepsSettings();
    void textFiles_data();
    void textFiles();
    void robotsTxt();
    void screenshot_data();
    void screenshot();
    void screenshotNotWritten();
    void screenshotControls();
    void favicon();

private:
    // Held for the whole run because the process's current directory points into it.
    QTemporaryDir m_installed;
};

void tst_WebSitePropertiesDlg::initTestCase()
{
    // Done once, before a test opens the first project.
    registerProjectXmlClasses();
    registerGenerationSiteFiles();
    // The installed site-text catalogues are found by name in the program's folder.
    QVERIFY(m_installed.isValid());
    QVERIFY(QDir(m_installed.path()).mkpath(QStringLiteral("datas/languages")));
    // Empty files are enough, since only the names count. The "web_" names yield de, en and fr in
    // defaultMessageLanguage(); app_it.qm is there to show that a file with another prefix does
    // not make "it" an offered language.
    for (const char *name : {"web_fr.qm", "web_en.qm", "web_de.qm", "app_it.qm"}) {
        QFile file(m_installed.path() + QStringLiteral("/datas/languages/") + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir::setCurrent(m_installed.path()));
}

void tst_WebSitePropertiesDlg::cleanup()
{
    // Both values are static and outlive the dialogs. The file choosers set by the screenshot
    // tests also hold references to local variables of those tests, so they must not stay
    // installed.
    LanguageManager::setAvailableLanguages({});
    WebSitePropertiesDlg::setOpenFileChooser({});
}

void tst_WebSitePropertiesDlg::languageList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QStringList>("expected");
    // A single stored language is completed with English only: "de" is available too but is not
    // added. With nothing stored, the list is filled from the available languages. Two stored
    // languages are kept as they are, even though neither of them is available.
    QTest::newRow("one stored, English added")
        << QStringList{"fr"} << QStringList{"en", "fr", "de"} << QStringList{"fr", "en"};
    QTest::newRow("none stored, English alone")
        << QStringList() << QStringList{"en"} << QStringList{"en"};
    QTest::newRow("none stored, no English")
        << QStringList() << QStringList{"de", "fr"} << QStringList{"de", "fr"};
    QTest::newRow("two stored, kept")
        << QStringList{"it", "de"} << QStringList{"en"} << QStringList{"it", "de"};
}

void tst_WebSitePropertiesDlg::languageList()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, available);
    QFETCH(QStringList, expected);
    LanguageManager::setAvailableLanguages(available);
    WebSitePropertiesDlg dialog(nullptr, QString(), ProjectGeneralSettings(),
                                languageSettings(false, stored), QString());
    QCOMPARE(rows(dialog), expected);
    auto *list = namedChild<QTreeWidget>(&dialog, "list_languages");
    QVERIFY(list->isHeaderHidden());
    // The row shows the language's name; its code is kept in the item's data.
    QCOMPARE(list->topLevelItem(0)->text(0), LanguageManager::languageName(expected.first()));
    // The list is stored at acceptance even while the site has one language.
    dialog.accept();
    QCOMPARE(dialog.multilanguageSettings().languages(), expected);
    QVERIFY(!dialog.multilanguageSettings().isMultilanguage());
}

void tst_WebSitePropertiesDlg::languageButtons()
{
    LanguageManager::setAvailableLanguages({"en"});
    {
        // With one language listed and no current row, removing must leave the list as it is.
        WebSitePropertiesDlg single(nullptr, QString(), ProjectGeneralSettings(),
                                    languageSettings(true, {"en"}), QString());
        namedChild<QTreeWidget>(&single, "list_languages")->setCurrentItem(nullptr);
        single.onRemoveLang();
        QCOMPARE(rows(single), QStringList{"en"});
    }

    WebSitePropertiesDlg dialog(nullptr, QString(), ProjectGeneralSettings(),
                                languageSettings(true, {"fr", "en", "de"}), QString("fr"));
    auto *list = namedChild<QTreeWidget>(&dialog, "list_languages");
    auto *seoChooser = namedChild<QComboBox>(&dialog, "cb_lang_chooser");
    auto *defaultChooser = namedChild<QComboBox>(&dialog, "cb_default_language");
    QCOMPARE(chooserCodes(seoChooser), (QStringList{"fr", "en", "de"}));
    QCOMPARE(chooserCodes(defaultChooser), (QStringList{"", "fr", "en", "de"}));

    // Without a current row nothing is removed, but both choosers are filled again.
    list->setCurrentItem(nullptr);
    // Refilling a chooser replaces its model and deletes the old one. A QPointer turns null at
    // that moment, which shows a refill even when the rows come out the same.
    QPointer<QAbstractItemModel> seoModel = seoChooser->model();
    QPointer<QAbstractItemModel> defaultModel = defaultChooser->model();
    dialog.onRemoveLang();
    QCOMPARE(rows(dialog), (QStringList{"fr", "en", "de"}));
    QVERIFY(!seoModel && !defaultModel);

    // A listed language changes nothing, a cancelled chooser refills only.
    seoModel = seoChooser->model();
    {
        // "en" is already listed, so onAddLang() leaves the list and the chooser alone and the old
        // model is still alive afterwards.
        std::unique_ptr<ModalAnswerer> answerer(answerLanguageChooser("en"));
        dialog.onAddLang();
    }
    QCOMPARE(rows(dialog), (QStringList{"fr", "en", "de"}));
    QVERIFY(seoModel);
    {
        // An empty code makes the answerer cancel the language chooser.
        std::unique_ptr<ModalAnswerer> answerer(answerLanguageChooser(QString()));
        dialog.onAddLang();
    }
    QCOMPARE(rows(dialog), (QStringList{"fr", "en", "de"}));
    QVERIFY(!seoModel);
    {
        // A new language goes to the end of the list and appears in the search engine chooser as
        // well. "it" can be chosen although only "en" was set as available.
        std::unique_ptr<ModalAnswerer> answerer(answerLanguageChooser("it"));
        dialog.onAddLang();
    }
    QCOMPARE(rows(dialog), (QStringList{"fr", "en", "de", "it"}));
    QCOMPARE(chooserCodes(seoChooser), (QStringList{"fr", "en", "de", "it"}));

    // Up on the first row and down on the last change nothing; a moved row stays current.
    list->setCurrentItem(list->topLevelItem(0));
    dialog.onUpLang();
    QCOMPARE(rows(dialog), (QStringList{"fr", "en", "de", "it"}));
    // Row 3 is "it". Down does nothing there, two steps up give fr, it, en, de, and one step down
    // gives fr, en, it, de. The later calls work only because the moved row stays current.
    list->setCurrentItem(list->topLevelItem(3));
    dialog.onDownLang();
    QCOMPARE(rows(dialog), (QStringList{"fr", "en", "de", "it"}));
    dialog.onUpLang();
    dialog.onUpLang();
    QCOMPARE(rows(dialog), (QStringList{"fr", "it", "en", "de"}));
    QCOMPARE(list->currentItem()->data(0, Qt::UserRole).toString(), QString("it"));
    dialog.onDownLang();
    QCOMPARE(rows(dialog), (QStringList{"fr", "en", "it", "de"}));
    QCOMPARE(chooserCodes(seoChooser), (QStringList{"fr", "en", "it", "de"}));

    // Removing the current row removes that language.
    dialog.onRemoveLang();
    QCOMPARE(rows(dialog), (QStringList{"fr", "en", "de"}));
}

void tst_WebSitePropertiesDlg::seoLanguage()
{
    // Three titles are stored, one for each language and one under the empty code, so the test can
    // tell which of them the dialog shows.
    LanguageManager::setAvailableLanguages({"en", "fr"});
    ProjectGeneralSettings settings;
    static_cast<LanguageDependantDataProject *>(settings.languageData("fr", true))
        ->setTitle("Mon site");
    static_cast<LanguageDependantDataProject *>(settings.languageData("en", true))
        ->setTitle("My site");
    static_cast<LanguageDependantDataProject *>(settings.languageData("", true))
        ->setTitle("Neutral");
    WebSitePropertiesDlg dialog(nullptr, QString(), settings, languageSettings(true, {"fr", "en"}),
                                QString("en"));
    auto *group = namedChild<QGroupBox>(&dialog, "groubox_multilanguage_definition");
    auto *seoChooser = namedChild<QComboBox>(&dialog, "cb_lang_chooser");
    QCOMPARE(dialog.currentSeoLanguage(), QString("en"));
    QCOMPARE(seoTitle(dialog), QString("My site"));
    QCOMPARE(currentChooserCode(seoChooser), QString("en"));

    // The chooser stores the edits under the language left.
    namedChild<QLineEdit>(&dialog, "edit_default_page_title")->setText("My new site");
    // setCurrentIndex() does not emit activated(), so the switch works through the change of index
    // and also follows a change made by code.
    seoChooser->setCurrentIndex(0);
    QCOMPARE(dialog.currentSeoLanguage(), QString("fr"));
    QCOMPARE(seoTitle(dialog), QString("Mon site"));
    QCOMPARE(storedTitle(dialog.generalSettings(), "en"), QString("My new site"));

    // Off: the edits are stored, the first language's texts become those of no language and
    // stay shown, and the chooser is hidden.
    namedChild<QLineEdit>(&dialog, "edit_default_page_title")->setText("Mon nouveau site");
    group->setChecked(false);
    QCOMPARE(dialog.currentSeoLanguage(), QString());
    QCOMPARE(seoTitle(dialog), QString("Mon nouveau site"));
    QCOMPARE(storedTitle(dialog.generalSettings(), ""), QString("Mon nouveau site"));
    QVERIFY(seoChooser->isHidden());
    QVERIFY(namedChild<QLabel>(&dialog, "lReferencementLanguage")->isHidden());
    // The chooser is emptied as well as hidden, so no language can stay selected in it while the
    // site has a single one.
    QCOMPARE(seoChooser->count(), 0);

    // On again with no current language: the first language of the opened settings, which
    // takes the texts of no language back.
    group->setChecked(true);
    QCOMPARE(dialog.currentSeoLanguage(), QString("fr"));
    QCOMPARE(seoTitle(dialog), QString("Mon nouveau site"));
    QVERIFY(!seoChooser->isHidden());

    // Removing the current language's row: the first listed language becomes current, the
    // texts of the removed one stay.
    auto *list = namedChild<QTreeWidget>(&dialog, "list_languages");
    // Index 1 of the chooser and row 1 of the list are both "en". The chooser makes it the
    // language being edited, and the list row is then the one removed.
    seoChooser->setCurrentIndex(1);
    QCOMPARE(dialog.currentSeoLanguage(), QString("en"));
    list->setCurrentItem(list->topLevelItem(1));
    dialog.onRemoveLang();
    QCOMPARE(dialog.currentSeoLanguage(), QString("fr"));
    QCOMPARE(seoTitle(dialog), QString("Mon nouveau site"));
    QCOMPARE(storedTitle(dialog.generalSettings(), "en"), QString("My new site"));

    // A site of one language opens on the texts of no language, whatever the view shows.
    WebSitePropertiesDlg single(nullptr, QString(), settings, languageSettings(false, {"fr"}),
                                QString("fr"));
    QCOMPARE(single.currentSeoLanguage(), QString());
    QCOMPARE(seoTitle(single), QString("Neutral"));
}

void tst_WebSitePropertiesDlg::defaultMessageLanguage_data()
{
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QString>("storedCode");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("expected");
    // The installed site texts, in name order.
    QTest::newRow("stored and offered")
        << false << "de" << QStringList{"en"} << QStringList{"", "de", "en", "fr"} << "de";
    QTest::newRow("stored, not offered")
        << false << "it" << QStringList{"en"} << QStringList{"", "de", "en", "fr"} << "";
    // With nothing stored, the first available language decides. "fr" has installed texts and is
    // preselected. "it" has none, and the result is "default" even though "en" comes second and is
    // offered.
    QTest::newRow("empty: the interface language")
        << false << "" << QStringList{"fr", "en"} << QStringList{"", "de", "en", "fr"} << "fr";
    QTest::newRow("empty: interface language without texts")
        << false << "" << QStringList{"it", "en"} << QStringList{"", "de", "en", "fr"} << "";
    // The site's own languages are offered in their list order instead of the installed ones, so
    // the stored "de" is not found.
    QTest::newRow("multi-language: the site's languages")
        << true << "de" << QStringList{"en"} << QStringList{"", "it", "en"} << "";
}

void tst_WebSitePropertiesDlg::defaultMessageLanguage()
{
    QFETCH(bool, multilanguage);
    QFETCH(QString, storedCode);
    QFETCH(QStringList, available);
    QFETCH(QStringList, offered);
    QFETCH(QString, expected);
    LanguageManager::setAvailableLanguages(available);
    ProjectGeneralSettings settings;
    settings.setDefaultMessageLanguage(storedCode);
    WebSitePropertiesDlg dialog(nullptr, QString(), settings,
                                languageSettings(multilanguage, {"it", "en"}), QString());
    auto *chooser = namedChild<QComboBox>(&dialog, "cb_default_language");
    QCOMPARE(chooserCodes(chooser), offered);
    QCOMPARE(chooser->itemText(0), QString("default"));
    QCOMPARE(currentChooserCode(chooser), expected);
    dialog.accept();
    ProjectGeneralSettings accepted = dialog.generalSettings();
    // The stored value is checked in the XML text of the accepted settings. The "default" row is
    // written as an empty val attribute.
    const QString stored = accepted.toXmlString("s", true);
    QVERIFY2(stored.contains("<default_message_language val=\"" + expected + "\"/>"),
             qPrintable(stored));
}

void tst_WebSitePropertiesDlg::generalFields()
{
    LanguageManager::setAvailableLanguages({"en"});
    ProjectGeneralSettings settings;
    settings.setGoogleAnalyticsCode("UA-1");
    // The head code is given as the HTML of a rich text document. The dialog shows its plain text,
    // "meta code", and that plain text is what gets stored.
    settings.setGlobalHeadCode(
        "<!DOCTYPE HTML><html><head><meta name=\"qrichtext\" "
        "content=\"1\" /></head><body><p><b>meta</b> code</p></body></html>");
    settings.setAccessPassword("secret_1");
    settings.setForceIe7Rendering(true);
    WebSitePropertiesDlg dialog(nullptr, QString(), settings, languageSettings(false, {"en"}),
                                QString());
    auto *password = namedChild<QLineEdit>(&dialog, "edit_protection_password");
    // The password shows as bullets until it is edited.
    QCOMPARE(password->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QVERIFY(password->displayText() != password->text());
    QCOMPARE(password->text(), QString("secret_1"));
    // The blank and the exclamation mark are refused and "x" is taken. Only the end of the text is
    // checked, because with PasswordEchoOnEdit a line edit clears its old content when typing
    // starts.
    QTest::keyClicks(password, " !x");
    QVERIFY(password->text().endsWith('x'));
    QVERIFY(!password->text().contains(' ') && !password->text().contains('!'));
    // The password reaches the dialog's settings with each edit, before the dialog is accepted,
    // and so does an emptied field.
    QCOMPARE(dialog.generalSettings().accessPassword(), password->text());
    password->clear();
    QCOMPARE(dialog.generalSettings().accessPassword(), QString());

    auto *analytics = namedChild<QLineEdit>(&dialog, "edit_ga_code");
    analytics->clear();
    // Typing goes through the field's input check, which drops the blank: "ua-12 3" becomes
    // "ua-123".
    QTest::keyClicks(analytics, "ua-12 3");
    QCOMPARE(analytics->text(), QString("ua-123"));
    // setText() is not held back by that check, so the blank inside stays and acceptance removes
    // only the outer ones, giving "ua-12 3". In the key below, the double blank inside also
    // shrinks to one: "  AIza  key\t" becomes "AIza key".
    analytics->setText(" ua-12 3 ");
    namedChild<QLineEdit>(&dialog, "edit_google_api_key")->setText("  AIza  key\t");
    QVERIFY(namedChild<QLabel>(&dialog, "label_google_api_key")
                ->text()
                .contains(QString::fromLatin1(WebSitePropertiesDlg::mapKeyAddress)));

    auto *warning = namedChild<QLabel>(&dialog, "label_warning_forcing_ie7_rendering");
    // The dialog is never shown in this test, so isVisible() would be false for each child.
    // isHidden() reports the widget's own state.
    QVERIFY(!warning->isHidden());
    QCOMPARE(warning->text(),
             QString("Warning, this option can degrade IE8 rendering use it only if need"));
    namedChild<QCheckBox>(&dialog, "cb_force_ie7_rendering")->setChecked(false);
    QVERIFY(warning->isHidden());

    auto *headCode = namedChild<QTextEdit>(&dialog, "edit_head_code");
    QCOMPARE(headCode->toPlainText(), QString("meta code"));
    // This box is written to the settings as soon as it is ticked. The two below are checked only
    // after acceptance.
    namedChild<QCheckBox>(&dialog, "cb_block_right_clic")->setChecked(true);
    QVERIFY(dialog.generalSettings().blockMouseRightClick());
    namedChild<QCheckBox>(&dialog, "cbDebugDisableHTML")->setChecked(true);
    namedChild<QCheckBox>(&dialog, "cbAutomaticSiteMap")->setChecked(false);

    dialog.accept();
    const ProjectGeneralSettings accepted = dialog.generalSettings();
    QCOMPARE(accepted.googleAnalyticsCode(), QString("ua-12 3"));
    QCOMPARE(accepted.googleApiKey(), QString("AIza key"));
    QCOMPARE(accepted.globalHeadCode(), QString("meta code"));
    QVERIFY(!accepted.forceIe7Rendering());
    QVERIFY(accepted.debugDisableHtml());
    QVERIFY(!accepted.isSitemapEnabled());
}

void tst_WebSitePropertiesDlg::prefixRows_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("accepted");
    // The comparison is case-sensitive, so "VQ_" matches no row and the combo box has no
    // selection.
    QTest::newRow("none") << "" << 0 << "";
    QTest::newRow("vq_") << "vq_" << 1 << "vq_";
    QTest::newRow("tlvx_") << "tlvx_" << 2 << "tlvx_";
    QTest::newRow("unknown") << "VQ_" << -1 << "";
}

void tst_WebSitePropertiesDlg::prefixRows()
{
    QFETCH(QString, stored);
    QFETCH(int, row);
    QFETCH(QString, accepted);
    ProjectGeneralSettings settings;
    settings.setPrefixePageFilename(stored);
    WebSitePropertiesDlg dialog(nullptr, QString(), settings, MultilanguageSettings(), QString());
    auto *prefixes = namedChild<QComboBox>(&dialog, "cb_page_name_prefixe");
    QCOMPARE(prefixes->count(), 3);
    QCOMPARE(prefixes->currentIndex(), row);
    // Accepting without a choice stores what the row stands for: an unknown prefix has no row and
    // is replaced by an empty one.
    dialog.accept();
    QCOMPARE(dialog.generalSettings().prefixePageFilename(), accepted);
}

void tst_WebSitePropertiesDlg::pages_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("page");
    // The initial page is given by the object name of its action. "aApache" is at index 4, counted
    // from 0 in the order of the actions listed in pages(). "wGeneral" is no action name, so the
    // dialog opens on the first page.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("named") << "aApache" << 4;
    QTest::newRow("unknown") << "wGeneral" << 0;
}

void tst_WebSitePropertiesDlg::pages()
{
    QFETCH(QString, initial);
    QFETCH(int, page);
    // Has to be set up before the dialog is built, because the message comes from the constructor.
    // Qt Test also fails the row if the announced message does not arrive.
    if (initial == QLatin1String("wGeneral"))
        QTest::ignoreMessage(QtDebugMsg, "tab: wGeneral");
    WebSitePropertiesDlg dialog(nullptr, initial, ProjectGeneralSettings(), MultilanguageSettings(),
                                QString());
    auto *stack = namedChild<QStackedWidget>(&dialog, "stackedWidget");
    // Reads the six actions anew at each call, so it can be used after every trigger.
    const auto checkedActions = [&dialog] {
        QStringList names;
        for (const char *name :
             {"aGeneral", "aLanguage", "aProtection", "aAdvanced", "aApache", "aDebug"}) {
            if (namedChild<QAction>(&dialog, name)->isChecked())
                names.append(QString::fromLatin1(name));
        }
        return names;
    };
    QCOMPARE(stack->currentIndex(), page);
    QCOMPARE(checkedActions().size(), 1);
    // Triggering the checked action again keeps it the only one checked.
    namedChild<QAction>(&dialog, "aDebug")->trigger();
    namedChild<QAction>(&dialog, "aDebug")->trigger();
    QCOMPARE(checkedActions(), QStringList{"aDebug"});
    QCOMPARE(stack->currentIndex(), 5);
    namedChild<QAction>(&dialog, "aLanguage")->trigger();
    QCOMPARE(checkedActions(), QStringList{"aLanguage"});
    QCOMPARE(stack->currentIndex(), 1);
}

void tst_WebSitePropertiesDlg::languagesThroughTheChooser()
{
    LanguageManager::setAvailableLanguages({"en", "fr"});
    PropertiesSite site;
    QVERIFY(site.opened);
    auto dialog = site.dialog();
    {
        // The fixture lists "fr" and "en", so "de" is added at row 2 and two steps up bring it to
        // the front.
        std::unique_ptr<ModalAnswerer> answerer(answerLanguageChooser("de"));
        dialog->onAddLang();
    }
    auto *list = namedChild<QTreeWidget>(dialog.get(), "list_languages");
    list->setCurrentItem(list->topLevelItem(2));
    dialog->onUpLang();
    dialog->onUpLang();
    namedChild<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->multilanguageSettings().languages(), (QStringList{"de", "fr", "en"}));

    // The dialog does not write to the project. The test does what its caller has to do: take both
    // settings objects, set them and save.
    site.project.setGeneralSettings(dialog->generalSettings());
    site.project.setMultilanguageSettings(dialog->multilanguageSettings());
    QVERIFY(site.project.save());
    const QByteArray stored = fileBytes(site.sitePath() + "web_project.xml");
    // The order in the file is compared by byte position. indexOf() gives -1 for a missing entry,
    // so the check for a positive value comes first, and a missing "fr" would fail the comparison
    // as well.
    const qsizetype german = stored.indexOf("<OBJECT val=\"de\"/>");
    QVERIFY(german > 0);
    QVERIFY(german < stored.indexOf("<OBJECT val=\"fr\"/>"));
}

void tst_WebSitePropertiesDlg::cancelKeepsSettings()
{
    LanguageManager::setAvailableLanguages({"en", "fr"});
    PropertiesSite site;
    QVERIFY(site.opened);
    // Copies taken before the dialog opens are the reference for the comparison after Cancel.
    const ProjectGeneralSettings general = site.project.generalSettings();
    const MultilanguageSettings languages = site.project.multilanguageSettings();
    auto dialog = site.dialog();
    // Changes one value in each of several areas: a text, the password, the multi-language switch
    // and the screenshot switch. The first and third also go through the code that moves texts
    // between languages.
    namedChild<QLineEdit>(dialog.get(), "edit_default_page_title")->setText("Changed");
    namedChild<QLineEdit>(dialog.get(), "edit_protection_password")->setText("other");
    namedChild<QGroupBox>(dialog.get(), "groubox_multilanguage_definition")->setChecked(false);
    namedChild<QGroupBox>(dialog.get(), "gb_enable_screenshot")->setChecked(false);
    namedChild<QDialogButtonBox>(dialog.get(), "buttonBox")
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(site.project.generalSettings().isEqual(general));
    QVERIFY(site.project.multilanguageSettings().isEqual(languages));
}

void tst_WebSitePropertiesDlg::textFiles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("valid");
    // The key begins with an underscore that the editor does not show. "accept" selects OK or
    // Cancel, and "valid" is the state expected afterwards.
    QTest::newRow(".htaccess") << "_.htaccess"
                               << "Options -Indexes" << true << true;
    // Text made only of blanks and line ends is kept as typed when accepted, but does not count as
    // valid content.
    QTest::newRow(".htaccess, blank lines") << "_.htaccess"
                                            << "\n  \n\t\n"
                                            << true << false;
    // After a cancel the file has the state of the fixture, which has no valid content for this
    // file.
    QTest::newRow(".htaccess, cancelled") << "_.htaccess"
                                          << "Options -Indexes" << false << false;
    QTest::newRow(".htpassword, blank") << "_.htpassword"
                                        << " \n"
                                        << true << false;
    // The hash is made once, when the rows are built, so the same string is typed and compared
    // later. bcrypt salts each hash, and a second call would give another text.
    QTest::newRow(".htpassword, hashed")
        << "_.htpassword"
        << "admin:" + HtPasswordFile::bcryptHash("secret") << true << true;
}

void tst_WebSitePropertiesDlg::textFiles()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, accept);
    QFETCH(bool, valid);
    PropertiesSite site;
    QVERIFY(site.opened);
    auto *file = dynamic_cast<UserTextFile *>(site.project.siteFileAt(key));
    QVERIFY(file);
    // Stamp and content are read before the dialog is built, as the state that a cancelled editor
    // must leave behind.
    const QString stamp = file->modificationId();
    const QString before = file->content();
    auto dialog = site.dialog();
    QString shownName;
    QString shownTitle;
    {
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *editor = qobject_cast<TextEditorDialog *>(modal);
            if (!editor)
                return;
            shownName = editor->editor()->fakeFilePath();
            // The QWindow title is the one really displayed, where Qt has already replaced a "[*]"
            // placeholder; windowTitle() would return it unreplaced. It is read before the text is
            // set, since that is an edit.
            shownTitle = editor->windowHandle()->title();
            editor->editor()->setPlainText(text);
            editor->buttonBox()
                ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                ->click();
        });
        namedChild<QPushButton>(dialog.get(),
                                key == "_.htaccess" ? "bt_edit_htaccess" : "bt_edit_htpassword")
            ->click();
    }
    // mid(1) drops the underscore: "_.htaccess" is shown as ".htaccess".
    QCOMPARE(shownName, key.mid(1));
    // Nothing is edited yet: the title shows no modified mark.
    QCOMPARE(shownTitle, "Text Editor - " + key.mid(1));
    // The file changes at once and stays when the properties are cancelled.
    dialog->reject();
    QCOMPARE(file->content(), accept ? text : before);
    QCOMPARE(file->isContentValid(), valid);
    // The stamp must change exactly when the editor was accepted.
    QCOMPARE(file->modificationId() != stamp, accept);
}

void tst_WebSitePropertiesDlg::robotsTxt()
{
    PropertiesSite site;
    QVERIFY(site.opened);
    auto *robots = dynamic_cast<RobotsTxtContainer *>(site.project.siteFileAt("robots.txt"));
    QVERIFY(robots);
    auto dialog = site.dialog();
    // Enabling comes first and disabling second, on the same dialog, so both directions are real
    // changes and each must give the file a new stamp.
    for (const bool enable : {true, false}) {
        const QString stamp = robots->modificationId();
        ModalAnswerer answerer([enable](QWidget *modal) {
            if (!qobject_cast<RobotsTxtEditor *>(modal))
                return;
            // Only the group's check mark is set and the rest of the editor is left alone, so
            // validity follows from the file being enabled.
            modal->findChild<QGroupBox *>(QStringLiteral("groupBox"))->setChecked(enable);
            modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        dialog->edit_ROBOTS_TXT_file();
        QCOMPARE(robots->isEnabled(), enable);
        QCOMPARE(robots->isContentValid(), enable);
        QVERIFY(robots->modificationId() != stamp);
    }
}

void tst_WebSitePropertiesDlg::screenshot_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QString>("identified");
    // The picture is scaled to fit 120x90 with its proportions kept. For 400x100 the width
    // decides: 120/400 = 0.3 gives 120x30. For 60x60 the height decides: 90/60 = 1.5 gives 90x90,
    // so small pictures are enlarged.
    QTest::newRow("wide") << QSize(400, 100) << "JPEG 120x30";
    QTest::newRow("small square, enlarged") << QSize(60, 60) << "JPEG 90x90";
}

void tst_WebSitePropertiesDlg::screenshot()
{
    QFETCH(QSize, source);
    QFETCH(QString, identified);
    PropertiesSite site;
    QVERIFY(site.opened);
    QImage picture(source, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString pictureFile = site.dir.path() + "/picture.png";
    QVERIFY(picture.save(pictureFile));
    const QString textFile = site.dir.path() + "/notes.png";
    // The name passes an image filter but the content is plain text, so the refusal has to come
    // from reading the file.
    QVERIFY(FileSystemUtil::writeFile(textFile, "no picture"));

    QString askedFilter;
    QString chosen = pictureFile;
    // Stands in for the file dialog. The lambda returns "chosen" by reference to the local
    // variable, so assigning to it later changes the answer without installing a new chooser.
    WebSitePropertiesDlg::setOpenFileChooser(
        [&](QWidget *, const QString &, const QString &, const QString &filter) {
            askedFilter = filter;
            return chosen;
        });
    const QString stamp = site.project.screenshotStamp().id();
    auto dialog = site.dialog();
    QVERIFY(namedChild<QPushButton>(dialog.get(), "bt_choose_screenshot")->isEnabled());
    namedChild<QPushButton>(dialog.get(), "bt_choose_screenshot")->click();
    QVERIFY(askedFilter.startsWith("Images (*."));
    QVERIFY(askedFilter.contains("*.png "));
    // The dialog is cancelled before the file is examined, which shows that the picture is written
    // when it is chosen.
    dialog->reject();

    QProcess identify;
    // Needs ImageMagick's identify on the search path. If it cannot be started, waitForFinished()
    // returns false and the test fails. It reads format and size from the file itself, so the PNG
    // source must really have been converted to JPEG.
    identify.start("identify", {"-format", "%m %wx%h", site.screenshot()});
    QVERIFY(identify.waitForFinished());
    QCOMPARE(QString::fromLatin1(identify.readAllStandardOutput()), identified);
    const QString newStamp = site.project.screenshotStamp().id();
    QVERIFY(newStamp != stamp);
    QVERIFY(!namedChild<QLabel>(dialog.get(), "label_preview_screenshot")->pixmap().isNull());

    // A file that is no picture changes nothing.
    const QByteArray written = fileBytes(site.screenshot());
    chosen = textFile;
    auto second = site.dialog();
    namedChild<QPushButton>(second.get(), "bt_choose_screenshot")->click();
    QCOMPARE(fileBytes(site.screenshot()), written);
    QCOMPARE(site.project.screenshotStamp().id(), newStamp);
}

void tst_WebSitePropertiesDlg::screenshotNotWritten()
{
    PropertiesSite site;
    QVERIFY(site.opened);
    // A folder in the place of the picture: the picture cannot be written.
    QVERIFY(QDir().mkpath(site.screenshot()));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString pictureFile = site.dir.path() + "/picture.png";
    QVERIFY(picture.save(pictureFile));
    WebSitePropertiesDlg::setOpenFileChooser(
        [&](QWidget *, const QString &, const QString &, const QString &) { return pictureFile; });
    const QString stamp = site.project.screenshotStamp().id();
    auto dialog = site.dialog();
    QString shown;
    {
        // Keeps the text of the message and closes the box, without which chooseScreenshot() would
        // not return.
        ModalAnswerer answerer([&shown](QWidget *modal) {
            auto *box = qobject_cast<StylizedMessageBox *>(modal);
            if (!box)
                return;
            shown = box->text();
            box->reject();
        });
        dialog->chooseScreenshot();
    }
    QCOMPARE(shown, QString("The screenshot could not be saved."));
    // The stamp may change only when a new picture was stored, so after the failure it has to be
    // the old one.
    QCOMPARE(site.project.screenshotStamp().id(), stamp);
    QVERIFY(QFileInfo(site.screenshot()).isDir());
}

void tst_WebSitePropertiesDlg::screenshotControls()
{
    PropertiesSite site;
    QVERIFY(site.opened);
    auto dialog = site.dialog();
    auto *group = namedChild<QGroupBox>(dialog.get(), "gb_enable_screenshot");
    auto *automatic = namedChild<QCheckBox>(dialog.get(), "cb_manage_screenshot_auto");
    auto *choose = namedChild<QPushButton>(dialog.get(), "bt_choose_screenshot");
    auto *preview = namedChild<QLabel>(dialog.get(), "label_preview_screenshot");
    // State of the fixture: screenshots on and not automatic. Only in this combination are the
    // button enabled and the preview shown.
    QVERIFY(group->isChecked());
    QVERIFY(!automatic->isChecked());
    QVERIFY(choose->isEnabled());
    QVERIFY(!preview->isHidden());

    automatic->setChecked(true);
    // The switch reaches the dialog's settings at once, and the manual controls give way to the
    // automatic picture.
    QVERIFY(dialog->generalSettings().isScreenshotAuto());
    QVERIFY(!choose->isEnabled());
    QVERIFY(preview->isHidden());
    // Going back to manual brings the preview back before the whole group is switched off, so the
    // two conditions are tested one at a time.
    automatic->setChecked(false);
    QVERIFY(!preview->isHidden());
    group->setChecked(false);
    QVERIFY(!dialog->generalSettings().isScreenshotEnabled());
    QVERIFY(!choose->isEnabled());
    QVERIFY(preview->isHidden());
    // The project's own settings follow only an accepted dialog.
    QVERIFY(site.project.generalSettings().isScreenshotEnabled());
}

void tst_WebSitePropertiesDlg::favicon()
{
    PropertiesSite site;
    QVERIFY(site.opened);
    auto dialog = site.dialog();
    auto *picker = namedChild<PickerImageWidget>(dialog.get(), "but_img_favicon");
    QVERIFY(picker);
    picker->setImage("logo.png", true);
    // The picked reference is in the dialog's settings without OK being pressed, while the project
    // still has an empty one.
    QCOMPARE(dialog->generalSettings().favicon().ref(), QString("logo.png"));
    QVERIFY(site.project.generalSettings().favicon().ref().isEmpty());
}

SETTINGS_TEST_MAIN(tst_WebSitePropertiesDlg)
#include "tst_WebSitePropertiesDlg.moc"
