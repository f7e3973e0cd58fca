/*
 * Tests the translation editor as a user works with it: choosing languages, typing into the edit
 * pane and closing the dialog. init() points the static folders of TranslationFiles at a new work
 * folder and at the fixture references, so the cases do not see each other's files. Most cases
 * first store a language pair with storeLanguages(), because the dialog reads it when it is built,
 * and then check the table, the written .ts and .qm files or the stored settings. Message boxes
 * and sub-dialogs are answered by a ModalAnswerer that must exist before the click that opens
 * them.
 */
#include "ModalAnswerer.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "UrlCatcher.h"
#include "core/language/LanguageManager.h"
#include "help/MessageTranslatorDialog.h"
#include "help/SearchTraductorDialog.h"
#include "help/TraductorSettings.h"
#include "help/TranslationFiles.h"
#include "widgets/LangageChooserDlg.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// The translation editor on the fixture references and a fresh work folder, driven through its
// widgets.
class tst_translatordialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each data row.
    void init();
    void languageLists();
    void languageOfGoneFiles();
    void rowsAndColours();
    void saveWritesAndCompiles();
    void failedSaveKeepsEverything();
    void newLanguage();
    void referenceChanges();
    void find();
    void closingStoresLanguages_data();
    void closingStoresLanguages();
    void openFolder();

private:
    using Dialog = MessageTranslatorDialog;
    // Passed as the contexts to leave out of the table; the expected row count in rowsAndColours()
    // depends on it.
    static const QStringList excluded;
    // Returns the language codes kept as item data, not the visible names. The "Choose a language"
    // entry has an empty code and so appears as "".
    static QStringList itemTexts(QComboBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemData(i).toString();
        return texts;
    }
    static QComboBox *mainList(Dialog &dialog)
    {
        return dialog.findChild<QComboBox *>("cb_lang_source");
    }
    static QComboBox *referenceList(Dialog &dialog)
    {
        return dialog.findChild<QComboBox *>("cb_lang_reference");
    }
    static QTableWidget *table(Dialog &dialog)
    {
        return dialog.findChild<QTableWidget *>("tableWidget");
    }
    static QPlainTextEdit *pane(Dialog &dialog)
    {
        return dialog.findChild<QPlainTextEdit *>("edit_source1");
    }
    static QPushButton *button(Dialog &dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox *>("buttonBox")->button(which);
    }
    // Chooses a language as the user does: the item made current, then activated.
    static void choose(QComboBox *list, const QString &code)
    {
        // The empty code stands for the first entry, "Choose a language", without a search.
        const int index = code.isEmpty() ? 0 : list->findData(code);
        // A failed check here returns from this helper only. The test is marked as failed, but the
        // calling function goes on.
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which QComboBox keeps for choices made by
        // the user, so it is emitted by hand.
        emit list->activated(index);
    }
    // Column 0 holds the language being edited, column 1 the reference.
    static QColor cellColour(Dialog &dialog, int row, int column = 0)
    {
        return table(dialog)->item(row, column)->background().color();
    }
    // The name is simply appended, so this relies on workFolder() ending in a slash, although
    // init() sets the folder without one.
    QString workFile(const QString &name) const { return TranslationFiles::workFolder() + name; }
    // Returns standard output followed by standard error, so an empty result means that the
    // program printed neither text nor complaints. The wait ends after 30 seconds at the latest.
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput())
               + QString::fromUtf8(process.readAllStandardError());
    }
    // Gives an empty array for a file that cannot be opened, which differs from the hash of an
    // empty file.
    static QByteArray sha1(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                   : QByteArray();
    }
    // Has to be called before the dialog is constructed; one already open would not take up the
    // new pair.
    void storeLanguages(const QString &main, const QString &reference)
    {
        TraductorSettings settings;
        settings.lang1 = main;
        settings.lang2 = reference;
        settings.save("app");
    }

    // Owns the folder that holds the work files. Assigning a new one in init() deletes the
    // previous folder with its content.
    std::unique_ptr<QTemporaryDir> m_dir;
};

const QStringList tst_translatordialog::excluded = TranslationFiles::excludedContexts;

void tst_translatordialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    TranslationFiles::setWorkFolder(m_dir->filePath("~internal/translations"));
    TranslationFiles::setReferencesFolder(TestEnvironment::fixture("translations/references"));
}

void tst_translatordialog::languageLists()
{
    // A work file adds its language first; the references follow without repeating it.
    QVERIFY(QDir().mkpath(TranslationFiles::workFolder()));
    // The content does not matter here: a copy of the French file under another name is enough,
    // because the language is taken from the file name.
    QVERIFY(QFile::copy(TestEnvironment::fixture("translations/references/app_fr.ts"),
                        workFile("app_pt_BR.ts")));
    QVERIFY(QFile::copy(TestEnvironment::fixture("translations/references/app_fr.ts"),
                        workFile("app_fr.ts")));
    Dialog dialog(nullptr, {"app_"}, "app", excluded);
    // The work files give fr and pt_BR, then the references add de and en; fr is not listed twice.
    // The reference list below is built from the references alone, so pt_BR is missing there.
    QCOMPARE(itemTexts(mainList(dialog)), (QStringList{"", "fr", "pt_BR", "de", "en"}));
    QCOMPARE(mainList(dialog)->itemText(0), QString("Choose a language"));
    QCOMPARE(itemTexts(referenceList(dialog)), (QStringList{"", "de", "en", "fr"}));
    // With nothing stored, English is the default reference.
    QCOMPARE(referenceList(dialog)->currentData().toString(), QString("en"));
    // No language chosen yet: nothing to edit.
    QCOMPARE(mainList(dialog)->currentIndex(), 0);
    QCOMPARE(table(dialog)->rowCount(), 0);
    // Neither "Choose a language" nor a reference without a main language changes anything.
    choose(mainList(dialog), QString());
    choose(referenceList(dialog), "de");
    QVERIFY(dialog.mainLanguage().isEmpty());
    QCOMPARE(dialog.referenceLanguage(), QString("en"));
    QCOMPARE(table(dialog)->rowCount(), 0);
}

void tst_translatordialog::languageOfGoneFiles()
{
    // No file exists for "xx" in either folder, as when a language was removed after the last
    // session.
    storeLanguages("xx", "");
    {
        Dialog dialog(nullptr, {"app_"}, "app", excluded);
        QCOMPARE(mainList(dialog)->currentText(), QString("Choose a language"));
        QCOMPARE(dialog.referenceLanguage(), QString("en"));
        QCOMPARE(table(dialog)->rowCount(), 0);
        dialog.reject();
    }
    TraductorSettings stored;
    stored.load("app");
    // Closing replaces the stale "xx" by an empty code, so the next dialog does not look for it
    // again. The empty reference has become the default "en".
    QVERIFY(stored.lang1.isEmpty());
    QCOMPARE(stored.lang2, QString("en"));
}

void tst_translatordialog::rowsAndColours()
{
    storeLanguages("fr", "de");
    Dialog dialog(nullptr, {"app_"}, "app", excluded);
    QTableWidget *rows = table(dialog);
    // The English reference without obsolete messages and without the excluded context.
    QCOMPARE(rows->rowCount(), 7);
    QCOMPARE(rows->horizontalHeaderItem(0)->text(), LanguageManager::languageName("fr"));
    QCOMPARE(rows->item(0, 0)->text(), QString("Enregistrer et fermer"));
    QCOMPARE(rows->item(0, 0)->toolTip(), QString("MainWindow"));
    QCOMPARE(cellColour(dialog, 0), QColor(Qt::white));
    // A message the French file lacks has no working message: an empty cell.
    QVERIFY(rows->item(1, 0)->text().isEmpty());
    // The reference column: the German translation; the English text on a paler green where
    // the German file leaves the message untranslated; nothing where it lacks the message.
    const QColor reference(216, 234, 216);
    QCOMPARE(rows->item(5, 1)->text(), QString("Lächeln 😀"));
    QCOMPARE(cellColour(dialog, 5, 1), reference);
    QCOMPARE(rows->item(3, 1)->text(), QString("Tab\there"));
    // QColor compares the alpha value too, so the paler green counts as a different colour
    // although its red, green and blue are the same.
    QColor paler = reference;
    paler.setAlphaF(0.4);
    QCOMPARE(cellColour(dialog, 3, 1), paler);
    QVERIFY(rows->item(0, 1)->text().isEmpty());
    QCOMPARE(cellColour(dialog, 0, 1), reference);
    QCOMPARE(rows->currentRow(), 0);
    QVERIFY(!dialog.isModified());

    // The pane edits the selected row, so the selection comes before the typing.
    rows->selectRow(0);
    pane(dialog)->setPlainText("Sauver");
    // The cell follows the pane at once, without a save. White means unchanged, yellow changed and
    // red emptied.
    QCOMPARE(rows->item(0, 0)->text(), QString("Sauver"));
    QColor yellow(Qt::yellow);
    yellow.setAlphaF(0.3);
    QCOMPARE(cellColour(dialog, 0), yellow);
    QVERIFY(dialog.isModified());
    pane(dialog)->clear();
    QColor red(Qt::red);
    red.setAlphaF(0.3);
    QCOMPARE(cellColour(dialog, 0), red);
    // Reset returns to the text the row was loaded with, "Enregistrer et fermer", not to the
    // "Sauver" typed in between, and the colour goes back to white with it.
    dialog.findChild<QPushButton *>("bt_reset")->click();
    QCOMPARE(pane(dialog)->toPlainText(), QString("Enregistrer et fermer"));
    QCOMPARE(cellColour(dialog, 0), QColor(Qt::white));
}

void tst_translatordialog::saveWritesAndCompiles()
{
    storeLanguages("fr", "en");
    Dialog dialog(nullptr, {"app_"}, "app", excluded);
    dialog.show();
    table(dialog)->selectRow(0);
    pane(dialog)->setPlainText("NEWTEXT");
    button(dialog, QDialogButtonBox::Save)->click();
    // Save leaves the dialog open and clears the modified state, but records that the program's
    // texts have to be loaded again.
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isModified());
    QVERIFY(dialog.needsRetranslation());

    const QString ts = workFile("app_fr.ts");
    const QString qm = workFile("app_fr.qm");
    // With --noout xmllint prints nothing for well-formed XML, so the expected text is empty.
    QCOMPARE(run("xmllint", {"--noout", ts}), QString());
    QFile written(ts);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QVERIFY(text.contains("language=\"fr\"") && text.contains("sourcelanguage=\"en\""));
    // lconvert turns the binary file back into readable XML on standard output, so the new text
    // can be counted: it must have reached exactly one message.
    const QString compiled = run(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lconvert",
                                 {"-i", qm, "-o", "-", "-of", "ts"});
    QCOMPARE(compiled.count("NEWTEXT"), 1);
    // Loading the compiled file with QTranslator checks the lookup by context and source text, as
    // a running program does it.
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCOMPARE(translator.translate("MainWindow", "Save & close"), QString("NEWTEXT"));

    // Cancel after Save keeps what was saved.
    pane(dialog)->setPlainText("LATER");
    dialog.reject();
    // The file is read again from disk, so the result does not depend on what the dialog still
    // holds.
    MessageModel reread;
    QVERIFY(reread.load(ts));
    QCOMPARE(reread.message(reread.findMessage("MainWindow", "Save & close"))->translations,
             QStringList{"NEWTEXT"});
}

void tst_translatordialog::failedSaveKeepsEverything()
{
    storeLanguages("fr", "en");
    {
        // The first dialog saves normally, so that both files exist before the failure is set up.
        Dialog dialog(nullptr, {"app_"}, "app", excluded);
        table(dialog)->selectRow(0);
        pane(dialog)->setPlainText("FIRST");
        button(dialog, QDialogButtonBox::Ok)->click();
    }
    const QString ts = workFile("app_fr.ts");
    const QString qm = workFile("app_fr.qm");
    const QByteArray before = sha1(ts);
    QVERIFY(QFile::remove(qm));
    // A folder now stands where the compiled file should go. The subfolder keeps it from being
    // empty, so it cannot simply be removed or replaced, and writing the .qm must fail.
    QVERIFY(QDir().mkpath(qm + "/inside"));

    Dialog dialog(nullptr, {"app_"}, "app", excluded);
    dialog.show();
    table(dialog)->selectRow(0);
    pane(dialog)->setPlainText("SECOND");
    QStringList shown;
    ModalAnswerer answerer([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown << box->text();
            // The box has to be closed here, or the click that opened it would not return.
            box->accept();
        }
    });
    button(dialog, QDialogButtonBox::Save)->click();
    QCOMPARE(shown.size(), 1);
    // The message has to name the file that could not be written.
    QVERIFY2(shown.first().contains(qm), qPrintable(shown.first()));
    QVERIFY(dialog.isModified());
    // The two files belong together: when the .qm cannot be written, the .ts must stay as it was,
    // with "FIRST" in it.
    QCOMPARE(sha1(ts), before);
    // OK does not close over edits that could not be written.
    button(dialog, QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    // The second attempt reports the failure again.
    QCOMPARE(shown.size(), 2);
    dialog.reject();
}

void tst_translatordialog::newLanguage()
{
    storeLanguages("fr", "en");
    Dialog dialog(nullptr, {"app_"}, "app", excluded);
    dialog.show();
    table(dialog)->selectRow(0);
    pane(dialog)->setPlainText("TYPED");
    QString asked = "it";
    // The code is captured by reference, so assigning to asked later steers the next choice
    // without a new answerer.
    ModalAnswerer answerer([&asked](QWidget *modal) {
        if (auto *chooser = qobject_cast<LangageChooserDlg *>(modal)) {
            auto *list = chooser->findChild<QListWidget *>("list_langages");
            for (int i = 0; i < list->count(); ++i) {
                // The rows are searched by the code in their user data, because the visible names
                // depend on the language of the program.
                if (list->item(i)->data(Qt::UserRole).toString() == asked)
                    list->setCurrentRow(i);
            }
            chooser->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    dialog.findChild<QPushButton *>("bt_add_new_lang")->click();
    // What was typed for French is written before the new language is loaded.
    MessageModel french;
    QVERIFY(french.load(workFile("app_fr.ts")));
    QCOMPARE(french.message(french.findMessage("MainWindow", "Save & close"))->translations,
             QStringList{"TYPED"});
    QCOMPARE(dialog.mainLanguage(), QString("it"));
    QCOMPARE(mainList(dialog)->currentData().toString(), QString("it"));
    // A new language starts from the English texts, every row unchanged.
    QCOMPARE(table(dialog)->item(0, 0)->text(), QString("Save & close"));
    for (int row = 0; row < table(dialog)->rowCount(); ++row)
        QCOMPARE(cellColour(dialog, row), QColor(Qt::white));

    // A language already listed changes nothing.
    asked = "fr";
    // French has been in the list from the start, so the count must stay the same and "it" must
    // remain the main language.
    const int count = mainList(dialog)->count();
    dialog.findChild<QPushButton *>("bt_add_new_lang")->click();
    QCOMPARE(dialog.mainLanguage(), QString("it"));
    QCOMPARE(mainList(dialog)->count(), count);
}

void tst_translatordialog::referenceChanges()
{
    storeLanguages("fr", "en");
    Dialog dialog(nullptr, {"app_"}, "app", excluded);
    // Row 2 is used because row 0, which is selected anyway at the start, would not show that the
    // selection was restored.
    table(dialog)->selectRow(2);
    choose(referenceList(dialog), "de");
    QCOMPARE(dialog.referenceLanguage(), QString("de"));
    QCOMPARE(table(dialog)->horizontalHeaderItem(1)->text(), LanguageManager::languageName("de"));
    // The message selected before the reload still is.
    QCOMPARE(table(dialog)->currentRow(), 2);
    // A message the next language's files lack leaves no row selected.
    table(dialog)->selectRow(0);
    choose(mainList(dialog), "de");
    QCOMPARE(dialog.mainLanguage(), QString("de"));
    QVERIFY(table(dialog)->selectedItems().isEmpty());
}

void tst_translatordialog::find()
{
    storeLanguages("fr", "en");
    Dialog dialog(nullptr, {"app_"}, "app", excluded);
    dialog.show();
    QString typed;
    QString title;
    // Everything is captured by reference: the text is filled in below, just before the click that
    // opens the search window.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *search = qobject_cast<SearchTraductorDialog *>(modal)) {
            title = search->windowTitle();
            search->findChild<QLineEdit *>("edit_text")->setText(typed);
            search->findChild<QPushButton *>("bt_find_next")->click();
        }
    });
    // Capitals, doubled blanks and blanks at the ends must not keep the text from being found in
    // row 2.
    typed = "  %N   FICHIERS ";
    dialog.findChild<QPushButton *>("bt_search")->click();
    QCOMPARE(title, QString("Find a message"));
    QCOMPARE(table(dialog)->currentRow(), 2);
    // The single match is found again by Find next.
    table(dialog)->selectRow(0);
    dialog.activateWindow();
    // Shortcuts are delivered to the active window, so the key must wait until the dialog is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keySequence(&dialog, QKeySequence::FindNext);
    QCOMPARE(table(dialog)->currentRow(), 2);
}

void tst_translatordialog::closingStoresLanguages_data()
{
    QTest::addColumn<QString>("way");
    // The languages are stored in all four ways; this column says whether the last edit also
    // reaches the file.
    QTest::addColumn<bool>("messagesWritten");
    QTest::newRow("Ok") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("close box") << "close" << false;
}

void tst_translatordialog::closingStoresLanguages()
{
    QFETCH(QString, way);
    QFETCH(bool, messagesWritten);
    storeLanguages("fr", "en");
    Dialog dialog(nullptr, {"app_"}, "app", excluded);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    table(dialog)->selectRow(0);
    pane(dialog)->setPlainText("FIRST");
    // Changing the reference writes what was typed.
    choose(referenceList(dialog), "de");
    pane(dialog)->setPlainText("CLOSED");
    if (way == "ok")
        button(dialog, QDialogButtonBox::Ok)->click();
    else if (way == "cancel")
        button(dialog, QDialogButtonBox::Cancel)->click();
    else if (way == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    TraductorSettings stored;
    stored.load("app");
    // The reference chosen during the session is stored, not the "en" the dialog started with.
    QCOMPARE(stored.lang1, QString("fr"));
    QCOMPARE(stored.lang2, QString("de"));
    // Only Ok writes the last edit.
    MessageModel written;
    QVERIFY(written.load(workFile("app_fr.ts")));
    QCOMPARE(written.message(written.findMessage("MainWindow", "Save & close"))->translations,
             QStringList{messagesWritten ? "CLOSED" : "FIRST"});
}

void tst_translatordialog::openFolder()
{
    // Has to exist before the click, so that the address is caught and can be compared.
    UrlCatcher catcher;
    Dialog dialog(nullptr, {"web_"}, "web_message", {});
    dialog.findChild<QPushButton *>("bt_open_localization_folder")->click();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(TranslationFiles::workFolder())});
    // Closing writes the settings, and the name given to the constructor becomes part of the file
    // name. Editors with other names therefore keep their own languages in the same work folder.
    dialog.reject();
    QVERIFY(QFileInfo::exists(workFile("traductor_settings_web_message.xml")));
}

VELLORIA_TEST_MAIN(tst_translatordialog)
#include "tst_translatordialog.moc"
