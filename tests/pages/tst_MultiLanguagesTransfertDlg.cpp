/*
 * Checks the dialog that offers the languages whose texts can be copied into the one being edited.
 * The tests cover its rows, the word summary beside them and the ways it closes. Rows are read
 * from the list widget, and the choice through selectedLanguage() after the dialog has closed.
 * Only pageWords() needs a real page and opens a site; the others pass a null page.
 */
#include "TestCatalogues.h"
#include "TestMain.h"
#include "pages/MultiLanguagesTransfertDlg.h"
#include "project/LanguageDependantDataPage.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include "NamedChild.h"
#include "PagesDockSite.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins each row's text and language code with "=", so one comparison covers both. The row for
// unlocalized data has an empty code and therefore ends in "=".
QStringList entries(MultiLanguagesTransfertDlg &dialog)
{
    QStringList shown;
    auto *list = namedChild<QListWidget>(&dialog, "list_lang");
    for (int row = 0; row < list->count(); ++row)
        shown.append(list->item(row)->text() + "="
                     + list->item(row)->data(Qt::UserRole).toString());
    return shown;
}

} // namespace

class tst_MultiLanguagesTransfertDlg : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void entries_data();
    void entries();
    void wordsText_data();
    void wordsText();
    void pageWords();
    void okWithoutEntry();
    void doubleClickAccepts();
};

void tst_MultiLanguagesTransfertDlg::form()
{
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    MultiLanguagesTransfertDlg dialog(nullptr, "en", {"fr", "en"}, nullptr);
    QCOMPARE(dialog.objectName(), "MultiLanguagesTransfertDlgClass");
    QCOMPARE(dialog.size(), QSize(385, 366));
    QCOMPARE(dialog.windowTitle(), "Copy texts from another language");
    QCOMPARE(namedChild<QListWidget>(&dialog, "list_lang")->maximumWidth(), 150);
    QCOMPARE(namedChild<QLabel>(&dialog, "main_description")->text(),
             "Choose the language whose texts replace those of the language being edited.");
    QCOMPARE(namedChild<QLabel>(&dialog, "label_text_information")->textFormat(), Qt::RichText);
    // "-1" means that nothing was chosen. It has to differ from the empty string, which is the
    // code of the unlocalized data row.
    QCOMPARE(dialog.selectedLanguage(), "-1");
}

void tst_MultiLanguagesTransfertDlg::entries_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("expected");
    // The edited language is left out and the unlocalized data come first, so "en" among three
    // languages gives three rows. The first text is the bare key, as this test installs no
    // catalogue.
    QTest::newRow("second language edited")
        << "en" << QStringList({"fr", "en", "de"})
        << QStringList({"label_unlocalized_datas=", "French=fr", "German=de"});
    // An empty target means the unlocalized data are being edited, so their own row is missing and
    // both languages stay.
    QTest::newRow("unlocalized data edited")
        << "" << QStringList({"fr", "en"}) << QStringList({"French=fr", "English=en"});
    QTest::newRow("no language") << "" << QStringList() << QStringList();
}

void tst_MultiLanguagesTransfertDlg::entries()
{
    QFETCH(QString, target);
    QFETCH(QStringList, languages);
    QFETCH(QStringList, expected);
    MultiLanguagesTransfertDlg dialog(nullptr, target, languages, nullptr);
    // The "::" is needed: inside the class, the test slot of the same name hides the helper.
    QCOMPARE(::entries(dialog), expected);
}

void tst_MultiLanguagesTransfertDlg::wordsText_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("expected");
    // Each record is a word and its count. The heading counts distinct words, not occurrences:
    // without 2012 the counts add up to 6, yet it says 3.
    QTest::newRow("case kept, numbers dropped")
        << QStringList({"Hello:3", "hello:1", "2012:1", "name:2"})
        << "3 words:<br>Hello hello name";
    // The text after the last "@" is cut, so "a@b@c" becomes "a@b". Both forms of "word" then
    // merge, and three records give 2 words.
    QTest::newRow("location suffix")
        << QStringList({"word@suffix:1", "word:2", "a@b@c:1"}) << "2 words:<br>a@b word";
    QTest::newRow("nothing") << QStringList() << "0 words:<br>";
    // The label shows rich text, so an unescaped "<b>" would be taken as formatting and vanish.
    QTest::newRow("markup shown as text") << QStringList({"<b>x:1"}) << "1 words:<br>&lt;b&gt;x";
}

void tst_MultiLanguagesTransfertDlg::wordsText()
{
    QFETCH(QStringList, records);
    QFETCH(QString, expected);
    QCOMPARE(MultiLanguagesTransfertDlg::wordsText(records), expected);
}

void tst_MultiLanguagesTransfertDlg::pageWords()
{
    PagesDockSite site;
    QVERIFY(site.open());
    WebPageData *page = site.project()->page("home.wpml");
    QVERIFY(page);
    auto *french = static_cast<LanguageDependantDataPage *>(page->languageData("fr", true));
    // Read from a page, "Hello" and "hello" become one lower-case word, whereas wordsText() keeps
    // both when given both. With 2012 dropped, four tokens leave two.
    french->setWebTitle("Hello hello 2012 name");
    static_cast<LanguageDependantDataPage *>(page->languageData("en", true))->setWebTitle("Other");

    MultiLanguagesTransfertDlg dialog(nullptr, "en", {"fr", "en"}, page);
    auto *list = namedChild<QListWidget>(&dialog, "list_lang");
    // Row 0 is the unlocalized data and "en" is left out as the edited language, so row 1 is
    // French. The English title "Other" must not show up in the words.
    list->setCurrentRow(1);
    QCOMPARE(namedChild<QLabel>(&dialog, "label_text_information")->text(),
             "2 words:<br>hello name");
    dialog.show();
    namedChild<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedLanguage(), "fr");
}

void tst_MultiLanguagesTransfertDlg::okWithoutEntry()
{
    MultiLanguagesTransfertDlg dialog(nullptr, "", {}, nullptr);
    dialog.show();
    namedChild<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK closes the dialog even with an empty list, so an accepted result alone does not prove
    // that a language was chosen.
    QCOMPARE(dialog.selectedLanguage(), "-1");

    MultiLanguagesTransfertDlg cancelled(nullptr, "en", {"fr", "en"}, nullptr);
    cancelled.show();
    // A row is selected before cancelling to show that the selection counts only once the dialog
    // is accepted.
    namedChild<QListWidget>(&cancelled, "list_lang")->setCurrentRow(0);
    namedChild<QDialogButtonBox>(&cancelled, "buttonBox")
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    QCOMPARE(cancelled.selectedLanguage(), "-1");
}

void tst_MultiLanguagesTransfertDlg::doubleClickAccepts()
{
    MultiLanguagesTransfertDlg dialog(nullptr, "en", {"fr", "en"}, nullptr);
    dialog.show();
    auto *list = namedChild<QListWidget>(&dialog, "list_lang");
    list->setCurrentRow(0);
    QElapsedTimer sinceClick;
    sinceClick.start();
    emit list->itemDoubleClicked(list->item(0));
    // Checked right after the signal returns: accepting inside the handler would already have
    // hidden the dialog.
    QVERIFY(dialog.isVisible());
    // Still open 50 ms after the double click: it closes no sooner.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 30000);
    QVERIFY(sinceClick.elapsed() >= 50);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Row 0 is the unlocalized data, a valid choice with an empty code.
    QCOMPARE(dialog.selectedLanguage(), "");
}

VELLORIA_TEST_MAIN(tst_MultiLanguagesTransfertDlg)
#include "tst_MultiLanguagesTransfertDlg.moc"
