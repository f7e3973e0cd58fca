/*
 * Drives the page properties dialog on a fixture site and checks what it offers, which input it
 * refuses and what it hands back. init() opens a new site before each test and cleanup() drops it.
 * Most tests then build a PropertiesRun, act on the child widgets by object name and call
 * pressOk(), which returns the texts of the messages that OK raised. An empty list therefore means
 * that OK was accepted without a message. Results are read from the dialog's own copies, and some
 * tests also check that the page in the project has not changed.
 */
#include "TestMain.h"
#include "editor/ComboBoxLanguages.h"
#include "pages/TemplatePageBgPropertiesWidget.h"
#include "pages/WebPagePropertiesDlg.h"
#include "project/LanguageDependantDataPage.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedMessageBox.h"

#include "ModalAnswerer.h"
#include "NamedChild.h"
#include "PagesDockSite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// The dialog on a page of the fixture site, opened as the page view opens it.
struct PropertiesRun
{
    // The name must belong to a page of the site, because the pointer found here is dereferenced
    // straight away. page is declared before dialog and so is set by the time the dialog is built
    // from it.
    PropertiesRun(PagesDockSite &site, const QString &pageName, const QString &tab = QString(),
                  const QString &language = QStringLiteral("en"))
        : page(site.project()->page(pageName))
    {
        dialog = std::make_unique<WebPagePropertiesDlg>(nullptr, tab, page, page->pageProperties(),
                                                        page->multilanguageSupport().isEnabled(),
                                                        language, page->list());
        dialog->show();
    }

    QLineEdit *field(const char *name) const { return namedChild<QLineEdit>(dialog.get(), name); }
    // Presses OK; the texts of the messages shown.
    QStringList pressOk()
    {
        // The answerer has to exist before OK is clicked: a message box opened by the click holds
        // up the test until something closes it.
        QStringList texts;
        ModalAnswerer answerer([&](QWidget *modal) {
            if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
                // Title and text are joined by a bar, so a box without a title gives "|Page name
                // index already exists".
                texts.append(box->windowTitle() + "|" + box->text());
                box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            }
        });
        namedChild<QDialogButtonBox>(dialog.get(), "buttonBox")
            ->button(QDialogButtonBox::Ok)
            ->click();
        return texts;
    }
    // Selecting first makes the typed characters replace the old name. An empty string sends no
    // key at all and leaves the old name in place, so a test for the empty name has to clear the
    // field itself.
    void typeName(const QString &name)
    {
        field("edit_page_name_0")->selectAll();
        QTest::keyClicks(field("edit_page_name_0"), name);
    }

    WebPageData *page;
    std::unique_ptr<WebPagePropertiesDlg> dialog;
};

// Lists the object names of the actions the tool bar holds, in bar order, without asking whether
// their buttons can be seen. pagesOffered() checks that separately.
QStringList visibleActions(WebPagePropertiesDlg *dialog)
{
    QStringList names;
    const QList<QAction *> actions = namedChild<QToolBar>(dialog, "toolBar")->actions();
    for (const QAction *action : actions)
        names.append(action->objectName());
    return names;
}

// A file that cannot be opened gives an empty array, not a failure.
QByteArray fileSum(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
               : QByteArray();
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a
// data-driven one, so a name or language set in one row does not reach the next.
class tst_WebPagePropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesOffered();
    void namesRefused_data();
    void namesRefused();
    void namesAccepted_data();
    void namesAccepted();
    void homePageName();
    void templateRequired();
    void languageTexts();
    void alternativeLanguage();
    void cancelAfterRefusal();

private:
    std::unique_ptr<PagesDockSite> m_site;
};

// The name given to jobs.wpml is the one that the "OFFERS" row of namesRefused() collides with.
void tst_WebPagePropertiesDlg::init()
{
    m_site = std::make_unique<PagesDockSite>();
    QVERIFY(m_site->open());
    // A page with a name of its own.
    m_site->project()->page("jobs.wpml")->pageProperties().setCustomPageName("offers");
}

void tst_WebPagePropertiesDlg::cleanup()
{
    m_site.reset();
}

void tst_WebPagePropertiesDlg::pagesOffered()
{
    PropertiesRun page(*m_site, "about.wpml");
    QCOMPARE(visibleActions(page.dialog.get()),
             QStringList(
                 {"aBackground", "aReferencement", "aProtection", "aMultilanguage", "aAdvanced"}));
    QCOMPARE(namedChild<QStackedWidget>(page.dialog.get(), "stackedWidget")
                 ->currentWidget()
                 ->objectName(),
             "wBackground");
    // isHidden() tells whether the widget itself was hidden. isVisible() would also depend on the
    // parents and on the stack page being shown.
    QVERIFY(!namedChild<QCheckBox>(page.dialog.get(), "checkbox_use_template")->isHidden());
    const QList<QAction *> actions = namedChild<QToolBar>(page.dialog.get(), "toolBar")->actions();
    for (const QAction *action : actions)
        QVERIFY2(!action->icon().pixmap(16).isNull(), qPrintable(action->objectName()));
    QCOMPARE(page.dialog->height(), 600);
    // Every page's button shows in the tool bar, none is left behind its extension arrow.
    auto *bar = namedChild<QToolBar>(page.dialog.get(), "toolBar");
    // A tool bar hides the buttons that do not fit, and that is settled only once the window is
    // laid out on screen, so the wait comes before the visibility checks.
    QVERIFY(QTest::qWaitForWindowExposed(page.dialog.get()));
    for (QAction *action : actions)
        QVERIFY2(bar->widgetForAction(action)->isVisible(), qPrintable(action->objectName()));

    // A .wtml page offers only two of the five pages, and the tab name passed in selects the page
    // opened first instead of wBackground.
    PropertiesRun master(*m_site, "1.wtml", "tab_multilangage");
    QCOMPARE(visibleActions(master.dialog.get()), QStringList({"aBackground", "aMultilanguage"}));
    QVERIFY(namedChild<QCheckBox>(master.dialog.get(), "checkbox_use_template")->isHidden());
    QCOMPARE(namedChild<QStackedWidget>(master.dialog.get(), "stackedWidget")
                 ->currentWidget()
                 ->objectName(),
             "wMultilanguage");
    QVERIFY(namedChild<QAction>(master.dialog.get(), "aMultilanguage")->isChecked());
    QVERIFY(!namedChild<QAction>(master.dialog.get(), "aBackground")->isChecked());
}

void tst_WebPagePropertiesDlg::namesRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // about.wpml is the page being renamed. "index" is what the home page shows as its name,
    // "OFFERS" is compared and reported in lower case, and "abc" is one character below the lower
    // limit of 4.
    QTest::newRow("home page's file") << "index"
                                      << "|Page name index already exists";
    QTest::newRow("other page's name, other case") << "OFFERS"
                                                   << "|Page name offers already exists";
    QTest::newRow("too short") << "abc"
                               << "|Page name has 4-32 characters";
}

void tst_WebPagePropertiesDlg::namesRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    PropertiesRun run(*m_site, "about.wpml");
    run.typeName(typed);
    // A refusal gives exactly one message, leaves the dialog open and keeps the text as it was
    // typed, so "OFFERS" is not turned into lower case in the field.
    QCOMPARE(run.pressOk(), QStringList({message}));
    QVERIFY(run.dialog->isVisible());
    QCOMPARE(run.field("edit_page_name_0")->text(), typed);
}

void tst_WebPagePropertiesDlg::namesAccepted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // "ABCD" has the shortest length allowed and is stored in lower case. The empty name is
    // accepted although it is shorter than 4, and leaves the page without a name of its own. The
    // last row is the upper limit of 32.
    QTest::newRow("capitals") << "ABCD"
                              << "abcd";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("32 characters") << QString(32, 'x') << QString(32, 'x');
}

void tst_WebPagePropertiesDlg::namesAccepted()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    PropertiesRun run(*m_site, "about.wpml");
    run.typeName(typed);
    // typeName("") presses no key, so the field is emptied directly.
    if (typed.isEmpty())
        run.field("edit_page_name_0")->clear();
    QCOMPARE(run.pressOk(), QStringList());
    QCOMPARE(run.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(run.dialog->pageProperties().customPageName(), stored);
}

void tst_WebPagePropertiesDlg::homePageName()
{
    // The home page shows "index" in a disabled group, so the name cannot be edited, and OK stores
    // an empty custom name instead of the text shown.
    PropertiesRun run(*m_site, "home.wpml");
    QCOMPARE(run.field("edit_page_name_0")->text(), "index");
    QVERIFY(!namedChild<QGroupBox>(run.dialog.get(), "groupBox_page_name")->isEnabled());
    QCOMPARE(run.pressOk(), QStringList());
    QCOMPARE(run.dialog->pageProperties().customPageName(), "");

    // The generated name of another page is as taken as a custom one.
    const QString generated
        = m_site->project()->pageHtmlFileName(m_site->project()->page("team.wpml"), "fr", false);
    PropertiesRun other(*m_site, "about.wpml");
    // The last five characters of the generated file name are cut off and the rest is typed. It is
    // refused although it belongs to the "fr" version of team.wpml and this dialog was opened for
    // "en".
    other.typeName(generated.chopped(5));
    QCOMPARE(other.pressOk(),
             QStringList({"|Page name " + generated.chopped(5).toLower() + " already exists"}));
}

void tst_WebPagePropertiesDlg::templateRequired()
{
    // Ticking the box demands a template. OK is refused until one is picked while the box is
    // ticked.
    PropertiesRun run(*m_site, "about.wpml");
    auto *useTemplate = namedChild<QCheckBox>(run.dialog.get(), "checkbox_use_template");
    QVERIFY(!useTemplate->isChecked());
    useTemplate->setChecked(true);
    auto *panel = run.dialog->findChild<TemplatePageBgPropertiesWidget *>();
    QVERIFY(!panel->isHidden());
    QCOMPARE(run.pressOk(), QStringList({"WebPagePropertiesDlg|you have to choose a template"}));
    QVERIFY(run.dialog->isVisible());

    auto *tree = panel->findChild<ResourcesPagesTreeView *>("page_view");
    // Picks a template, then unticks and ticks the box again. The earlier pick is dropped: the
    // name is empty and OK is refused once more.
    tree->setCurrentItem(tree->findItem("2.wtml"));
    useTemplate->setChecked(false);
    useTemplate->setChecked(true);
    QCOMPARE(run.dialog->pageProperties().templateName(), "");
    QCOMPARE(run.pressOk().size(), 1);
    tree->setCurrentItem(tree->findItem("1.wtml"));
    QCOMPARE(run.pressOk(), QStringList());
    QCOMPARE(run.dialog->pageProperties().templateName(), "1.wtml");
}

void tst_WebPagePropertiesDlg::languageTexts()
{
    WebPageData *page = m_site->project()->page("about.wpml");
    // The texts are set before the dialog is built, because it works on the list handed to its
    // constructor.
    page->multilanguageSupport().setEnabled(true);
    static_cast<LanguageDependantDataPage *>(page->languageData("fr", true))
        ->setWebTitle("Bonjour");
    static_cast<LanguageDependantDataPage *>(page->languageData("en", true))->setWebTitle("Hello");
    // Opened from English, the texts shown are the first site language's.
    PropertiesRun run(*m_site, "about.wpml", QString(), "en");
    QCOMPARE(run.field("edit_web_title")->text(), "Bonjour");
    // Outer blanks are trimmed from the title. In the keywords both ";" and "," separate, empty
    // parts are dropped and the rest is joined again, so "a;;b , c" becomes "a, b, c".
    run.field("edit_web_title")->setText("  Salut ");
    run.field("edit_web_keywords")->setText("a;;b , c");
    auto *languages = namedChild<ComboBoxLanguages>(run.dialog.get(), "combobox_lang");
    // A combo box emits activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the test emits it itself. The dialog then stores the French fields and loads the English
    // ones.
    emit languages->activated(languages->findData("en"));
    QCOMPARE(run.field("edit_web_title")->text(), "Hello");
    run.field("edit_web_description")->setText(" about us ");
    emit languages->activated(languages->findData("fr"));
    // The title comes back already trimmed, which shows that the texts were stored when the
    // language was left and not only at OK.
    QCOMPARE(run.field("edit_web_title")->text(), "Salut");
    QCOMPARE(run.pressOk(), QStringList());
    const auto *french
        = static_cast<LanguageDependantDataPage *>(run.dialog->languageDataList().item("fr"));
    QCOMPARE(french->webTitle(), "Salut");
    QCOMPARE(french->webKeywords(), "a, b, c");
    const auto *english
        = static_cast<LanguageDependantDataPage *>(run.dialog->languageDataList().item("en"));
    QCOMPARE(english->webDescription(), "about us");
    QVERIFY(run.dialog->isMultilanguage());
    // The page itself is untouched until the caller takes the copies.
    QCOMPARE(static_cast<LanguageDependantDataPage *>(page->item("fr"))->webTitle(), "Bonjour");
}

void tst_WebPagePropertiesDlg::alternativeLanguage()
{
    WebPageData *page = m_site->project()->page("about.wpml");
    page->multilanguageSupport().setEnabled(true);
    page->languageData("en", true);
    PropertiesRun run(*m_site, "about.wpml", "tab_multilangage", "en");
    // The group title and the alternatives follow the language passed to the constructor: opened
    // for "en", the dialog offers "fr" and leaves out "en" itself.
    auto *force = namedChild<QGroupBox>(run.dialog.get(), "groupBox_force_alternative_language");
    QCOMPARE(force->title(), "Force another language in place of English");
    auto *alternatives = namedChild<QComboBox>(run.dialog.get(), "cb_alternative_language");
    QCOMPARE(alternatives->count(), 1);
    QCOMPARE(alternatives->itemData(0).toString(), "fr");
    // Nothing is picked in the combo box. Its single row is the current one, so ticking the group
    // is enough to store "fr".
    force->setChecked(true);
    QCOMPARE(run.pressOk(), QStringList());
    QCOMPARE(static_cast<LanguageDependantDataPage *>(run.dialog->languageDataList().item("en"))
                 ->alternativeLanguage(),
             "fr");
}

// A refused OK followed by Cancel must leave no trace. The two boxes are ticked together with a
// name that is taken, so a dialog that wrote the flags to the page before checking the name would
// fail here. The page object and the file on disk are both compared.
void tst_WebPagePropertiesDlg::cancelAfterRefusal()
{
    const QString file = m_site->path() + "web_pages/about.wpml";
    const QByteArray before = fileSum(file);
    PropertiesRun run(*m_site, "about.wpml");
    namedChild<QCheckBox>(run.dialog.get(), "cbUnderConstruction")->setChecked(true);
    namedChild<QCheckBox>(run.dialog.get(), "cb_ignore_page_by_sitemap")->setChecked(true);
    run.typeName("index");
    QCOMPARE(run.pressOk().size(), 1);
    namedChild<QDialogButtonBox>(run.dialog.get(), "buttonBox")
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QCOMPARE(run.dialog->result(), int(QDialog::Rejected));
    QVERIFY(!run.page->isUnderConstruction());
    QVERIFY(!run.page->isIgnoredBySitemap());
    QCOMPARE(run.page->pageProperties().customPageName(), "");
    QCOMPARE(fileSum(file), before);
}

// The moc output is included at the end because the Q_OBJECT class is declared in this source file
// and not in a header.
VELLORIA_TEST_MAIN(tst_WebPagePropertiesDlg)
#include "tst_WebPagePropertiesDlg.moc"
