/*
 * Drives the preferences dialog through its named child widgets and checks what accepting or
 * cancelling it leaves in the settings. Every test starts from init, which points the data folder
 * at a fresh temporary directory and resets the ApplicationSettings and LanguageManager state the
 * tests share. A test puts its stored values in place before it constructs the dialog, because the
 * widgets are expected to show them from the start, and reads the results back after the dialog
 * closes. Requests for a file, a folder or a help topic are answered by functions the tests
 * install, so no chooser or help viewer opens.
 */
#include "ModalAnswerer.h"
#include "NamedChild.h"
#include "SettingsSandbox.h"

#include "core/language/LanguageManager.h"
#include "project/ApplicationSettings.h"
#include "project/FrameworkComponentSettings.h"
#include "project/ImageImportSettings.h"
#include "users/AppPreferencesDialog.h"
#include "widgets/HelpTopic.h"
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
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Collects the entries in row order, so one comparison covers their texts, their order and their
// number.
QStringList comboTexts(QComboBox *box)
{
    QStringList texts;
    for (int row = 0; row < box->count(); ++row)
        texts.append(box->itemText(row));
    return texts;
}

// Reads the key through its own QSettings object, so the tests see the stored value itself and not
// a path derived from it. A missing key gives an empty string, just like a stored empty one.
QString storedCustomFolder()
{
    QSettings settings;
    return settings.value(QStringLiteral("custom_data_folder")).toString();
}

} // namespace

class tst_AppPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots as tests, except init and cleanup, which surround every test
    // and every data row, and the _data slots, which supply the rows for the slot they are named
    // after.
    void init();
    void cleanup();
    void imageSizes_data();
    void imageSizes();
    void imageFormats_data();
    void imageFormats();
    void qualityAndPages();
    void grid();
    void browser();
    void dataFolder();
    void changedDataFolder();
    void language_data();
    void language();
    void failedSave();
    void cancelStoresNothing();
    void helpOpensTheSettingsTopic();

private:
    // Holds the custom data folder of the running test; destroying the object deletes the
    // directory.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_AppPreferencesDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    ApplicationSettings::setCustomDataFolder(m_folder->path());
    // Values stored by one test must not reach the next, so the settings go back to their defaults
    // here. cancelStoresNothing relies on this for its quality of 80.
    ApplicationSettings *settings = ApplicationSettings::instance();
    *settings->imageSettings() = ImageImportSettings();
    settings->setFrameworkComponentSettings(FrameworkComponentSettings());
    // With an empty browser the dialog shows gbNavigator checked, which is the state browser()
    // starts from.
    settings->setInternetBrowser(QString());
    // Two languages give the language box exactly two rows, with fr in row 1, as language()
    // expects.
    LanguageManager::setAvailableLanguages({"en", "fr"});
    LanguageManager::setCurrentLanguage("en");
}

void tst_AppPreferencesDialog::cleanup()
{
    // The choosers are static and some of them capture locals of a test by reference, so they are
    // cleared before another test could call them.
    AppPreferencesDialog::setDirectoryChooser({});
    AppPreferencesDialog::setOpenFileChooser({});
    m_folder.reset();
}

// A row holds the stored size, the entry the box shows for it and the size stored after accepting.
// 2000 is not among the offered sizes and gets an entry of its own, while 0 falls back to the
// first entry, so accepting an untouched dialog turns 0 into 800.
void tst_AppPreferencesDialog::imageSizes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("accepted");
    QTest::newRow("listed") << 1240 << "1240x1240" << 1240;
    QTest::newRow("not listed: appended") << 2000 << "2000x2000" << 2000;
    // -1 survives the round trip: it has a fixed entry in the list and is written back unchanged.
    QTest::newRow("original size") << -1 << "original size" << -1;
    QTest::newRow("zero: the first entry") << 0 << "800x800" << 800;
}

// Accepts the dialog without touching the box, so the size must be written back from the entry
// that was selected for it.
void tst_AppPreferencesDialog::imageSizes()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, accepted);
    ApplicationSettings::instance()->imageSettings()->setMaxImportedImageSize(stored);
    AppPreferencesDialog dialog;
    auto *sizes = namedChild<QComboBox>(&dialog, "cbImageSurface");
    QStringList expected{"800x800", "1024x1024", "1240x1240", "1600x1600", "original size"};
    // Only a size missing from the fixed list adds an entry, and it goes to the end; for 1240, -1
    // and 0 the box keeps its five entries.
    if (stored == 2000)
        expected.append("2000x2000");
    QCOMPARE(comboTexts(sizes), expected);
    QCOMPARE(sizes->currentText(), shown);
    dialog.accept();
    QCOMPARE(ApplicationSettings::instance()->imageSettings()->maxImportedImageSize(), accepted);
}

// Stored names are matched without regard to case, so png selects PNG. GIF matches no entry, and
// the first one, JPEG, is selected instead.
void tst_AppPreferencesDialog::imageFormats_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("lower case") << "png"
                                << "PNG";
    QTest::newRow("unknown: the first") << "GIF"
                                        << "JPEG";
}

// While cbImageAlwaysShowDialog is checked, the format list is disabled but still shows the stored
// choice. Clearing the check box enables the list at once, before anything is accepted.
void tst_AppPreferencesDialog::imageFormats()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    ApplicationSettings::instance()->imageSettings()->setImageDragging(true, stored);
    AppPreferencesDialog dialog;
    auto *formats = namedChild<QListWidget>(&dialog, "lwImageFormat");
    QCOMPARE(formats->currentItem()->text(), selected);
    QVERIFY(!formats->isEnabled());
    namedChild<QCheckBox>(&dialog, "cbImageAlwaysShowDialog")->setChecked(false);
    QVERIFY(formats->isEnabled());
    dialog.accept();
    const ImageImportSettings *images = ApplicationSettings::instance()->imageSettings();
    // The text of the selected entry is stored, not the string that was there before, so png
    // becomes PNG and GIF becomes JPEG.
    QCOMPARE(images->defaultFormatForImageDragging(), selected);
    QVERIFY(!images->openDialogWhenImageDragging());
}

// The percent label follows the slider while the dialog is open, and the quality is stored on
// accept although a different page is showing by then.
void tst_AppPreferencesDialog::qualityAndPages()
{
    ApplicationSettings::instance()->imageSettings()->setDefaultQuality(65);
    AppPreferencesDialog dialog;
    auto *quality = namedChild<QSlider>(&dialog, "sQuality");
    auto *percent = namedChild<QLabel>(&dialog, "lPercentQuality");
    QCOMPARE(quality->value(), 65);
    QCOMPARE(percent->text(), QString("65 %"));
    quality->setValue(100);
    QCOMPARE(percent->text(), QString("100 %"));

    auto *stack = namedChild<QStackedWidget>(&dialog, "stackedWidget");
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(namedChild<QAction>(&dialog, "aGeneral")->isChecked());
    // Triggering aGrid shows page 4 and takes the check mark from aGeneral, so the two actions are
    // never checked together here.
    namedChild<QAction>(&dialog, "aGrid")->trigger();
    QCOMPARE(stack->currentIndex(), 4);
    QVERIFY(!namedChild<QAction>(&dialog, "aGeneral")->isChecked());
    QVERIFY(namedChild<QAction>(&dialog, "aGrid")->isChecked());
    dialog.accept();
    QCOMPARE(ApplicationSettings::instance()->imageSettings()->defaultQuality(), 100);
}

// The slider and the spin box edit the same step and mirror each other, within a range of 4 to 30.
void tst_AppPreferencesDialog::grid()
{
    FrameworkComponentSettings off;
    off.setMagneticGrid(false, 12, 7);
    off.setInterComponentAttraction(false);
    ApplicationSettings::instance()->setFrameworkComponentSettings(off);
    AppPreferencesDialog dialog;
    auto *slider = namedChild<QSlider>(&dialog, "sStep");
    auto *spin = namedChild<QSpinBox>(&dialog, "sbStep");
    QVERIFY(!namedChild<QGroupBox>(&dialog, "gbGrid")->isChecked());
    // The step of 12 was set with the grid switched off, and both editors start at their minimum
    // of 4 instead.
    QCOMPARE(slider->value(), 4);
    QCOMPARE(spin->value(), 4);
    QVERIFY(!slider->isEnabled());
    QVERIFY(!namedChild<QCheckBox>(&dialog, "cbAttraction")->isChecked());
    // 40 is above the range, so the spin box takes 30 and passes that on to the slider. The
    // slider's 2 below is raised to 4 in the same way.
    spin->setValue(40);
    QCOMPARE(spin->value(), 30);
    QCOMPARE(slider->value(), 30);
    slider->setValue(2);
    QCOMPARE(slider->value(), 4);
    QCOMPARE(spin->value(), 4);
    dialog.accept();
    // The changes below are made on a copy, so the shared settings stay as the dialog stored them.
    // Passing -1 for step and sensibility keeps the values they had: 4 from the editors and 7 from
    // the start of the test.
    FrameworkComponentSettings stored
        = *ApplicationSettings::instance()->frameworkComponentSettings();
    QVERIFY(!stored.isMagneticGridEnabled());
    // The sensibility is not edited here and stays.
    stored.setMagneticGrid(true, -1, -1);
    QCOMPARE(stored.magneticGridStep(), 4);
    QCOMPARE(stored.magneticGridSensibility(), 7);
}

// A checked gbNavigator stands for the default browser: the path field is disabled and its text is
// not stored. Unchecked, the path counts and can be picked with the tool button.
void tst_AppPreferencesDialog::browser()
{
    {
        // This dialog is destroyed at the end of the block, before the chooser is installed and
        // the second dialog is built.
        AppPreferencesDialog dialog;
        auto *navigator = namedChild<QGroupBox>(&dialog, "gbNavigator");
        auto *edit = namedChild<QLineEdit>(&dialog, "leCustomBrowser");
        QVERIFY(navigator->isChecked());
        QVERIFY(!edit->isEnabled());
        // A disabled line edit still takes text from code, which is how a path gets here that
        // accept has to ignore.
        edit->setText("/usr/bin/firefox");
        dialog.accept();
        QCOMPARE(ApplicationSettings::instance()->internetBrowser(), QString());
    }
    // Declared ahead of the chooser, which captures it by reference and writes the requested
    // filter into it.
    QString filter;
    AppPreferencesDialog::setOpenFileChooser(
        [&filter](QWidget *, const QString &, const QString &, const QString &asked) {
            filter = asked;
            return QStringLiteral("/opt/browser/run");
        });
    AppPreferencesDialog dialog;
    namedChild<QGroupBox>(&dialog, "gbNavigator")->setChecked(false);
    QVERIFY(namedChild<QLineEdit>(&dialog, "leCustomBrowser")->isEnabled());
    namedChild<QToolButton>(&dialog, "tbCustomBrowser")->click();
    // The filter has to match every file, because a program may have no extension, such as the run
    // returned above.
    QVERIFY(filter.endsWith(" (*)"));
    QCOMPARE(namedChild<QLineEdit>(&dialog, "leCustomBrowser")->text(),
             QString("/opt/browser/run"));
    dialog.accept();
    QCOMPARE(ApplicationSettings::instance()->internetBrowser(), QString("/opt/browser/run"));
}

// Without a custom folder the box is unchecked and the field shows the documents folder, locked.
// Checking the box empties the field for a new path, and accepting it while empty stores no custom
// folder.
void tst_AppPreferencesDialog::dataFolder()
{
    ApplicationSettings::setCustomDataFolder(QString());
    AppPreferencesDialog dialog;
    auto *box = namedChild<QGroupBox>(&dialog, "gbDataFolder");
    auto *edit = namedChild<QLineEdit>(&dialog, "leDataFolder");
    auto *browse = namedChild<QToolButton>(&dialog, "tbDataFolder");
    QVERIFY(!box->isChecked());
    QCOMPARE(edit->text(), ApplicationSettings::documentsDataFolderPath());
    QVERIFY(!edit->isEnabled());
    // isHidden reports the button's own state. isVisible would be false in both checks, because
    // the dialog is never shown.
    QVERIFY(browse->isHidden());
    box->setChecked(true);
    QCOMPARE(edit->text(), QString());
    QVERIFY(!browse->isHidden());
    dialog.accept();
    QCOMPARE(storedCustomFolder(), QString());
}

// Checks where the settings go when the folder changes: settings.xml is rewritten in the folder in
// use until now, and none appears in the new folder, which is only recorded as the choice.
void tst_AppPreferencesDialog::changedDataFolder()
{
    const QString oldFolder = ApplicationSettings::dataFolderPath();
    QVERIFY(ApplicationSettings::instance()->save());
    const QString oldSettings = oldFolder + "settings.xml";
    // The file is dated one day back, so a time within the last minute proves that accept wrote it
    // again. Without this the save above would already satisfy the check. setFileTime needs the
    // file to be open.
    QFile old(oldSettings);
    QVERIFY(old.open(QIODevice::ReadWrite));
    QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-1),
                            QFileDevice::FileModificationTime));
    old.close();
    const QString newFolder = m_folder->path() + "/t/new";
    QVERIFY(QDir().mkpath(newFolder));
    AppPreferencesDialog::setDirectoryChooser(
        [&](QWidget *, const QString &, const QString &) { return newFolder; });

    AppPreferencesDialog dialog;
    namedChild<QGroupBox>(&dialog, "gbDataFolder")->setChecked(true);
    namedChild<QToolButton>(&dialog, "tbDataFolder")->click();
    QCOMPARE(namedChild<QLineEdit>(&dialog, "leDataFolder")->text(), newFolder);
    dialog.accept();
    QCOMPARE(storedCustomFolder(), newFolder);
    QVERIFY(QFileInfo(oldSettings).lastModified() > QDateTime::currentDateTime().addSecs(-60));
    QVERIFY(!QFileInfo::exists(newFolder + "/settings.xml"));
}

void tst_AppPreferencesDialog::language_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("changed");
    // init makes en the current language, so this row accepts without a change and the next one
    // switches to fr.
    QTest::newRow("the current one") << "en" << false;
    QTest::newRow("another one") << "fr" << true;
}

void tst_AppPreferencesDialog::language()
{
    QFETCH(QString, chosen);
    QFETCH(bool, changed);
    ApplicationSettings::instance()->setApplicationLanguage("en");
    AppPreferencesDialog dialog;
    auto *languages = namedChild<QComboBox>(&dialog, "cbLanguages");
    QCOMPARE(languages->count(), 2);
    QCOMPARE(languages->currentData().toString(), QString("en"));
    // An entry shows the name languageName gives when both arguments are the entry's own code.
    QCOMPARE(languages->itemText(1), LanguageManager::languageName("fr", "fr"));
    // The row is looked up by the code kept as item data, so the choice does not depend on the
    // visible texts.
    languages->setCurrentIndex(languages->findData(chosen));
    dialog.accept();
    // Accepting applies the language at once, in LanguageManager as well as in the settings; the
    // flag tells whether it differs from the one before.
    QCOMPARE(dialog.isLanguageChanged(), changed);
    QCOMPARE(LanguageManager::currentLanguage(), chosen);
    QCOMPARE(ApplicationSettings::instance()->applicationLanguage(), chosen);
}

// A failed save only leads to a message: the dialog still closes as accepted, and the new folder
// is stored, because that choice is kept in QSettings and not in settings.xml.
void tst_AppPreferencesDialog::failedSave()
{
    // A folder in the place of settings.xml: the settings cannot be written.
    QVERIFY(QDir().mkpath(ApplicationSettings::settingsFilePath()));
    const QString newFolder = m_folder->path() + "/other";
    AppPreferencesDialog::setDirectoryChooser(
        [&](QWidget *, const QString &, const QString &) { return newFolder; });
    AppPreferencesDialog dialog;
    namedChild<QGroupBox>(&dialog, "gbDataFolder")->setChecked(true);
    namedChild<QToolButton>(&dialog, "tbDataFolder")->click();
    // Stays empty when no message box appears, so the comparison below also proves that one was
    // shown.
    QString shown;
    {
        // The message box is modal and blocks accept, so the answerer must exist before accept is
        // called. It keeps the text and closes the box.
        ModalAnswerer answerer([&shown](QWidget *modal) {
            if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
                shown = box->text();
                box->accept();
            }
        });
        dialog.accept();
    }
    QCOMPARE(shown, QString("The preferences could not be saved."));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedCustomFolder(), newFolder);
}

// init stored a custom folder, so unchecking gbDataFolder is a real change that Cancel has to
// discard, together with the new quality of 3.
void tst_AppPreferencesDialog::cancelStoresNothing()
{
    const QString folder = storedCustomFolder();
    AppPreferencesDialog dialog;
    namedChild<QGroupBox>(&dialog, "gbDataFolder")->setChecked(false);
    namedChild<QCheckBox>(&dialog, "cb_disable_html_preview")->toggle();
    namedChild<QSlider>(&dialog, "sQuality")->setValue(3);
    const bool preview = ApplicationSettings::instance()->isHtmlPreviewDisabled();
    namedChild<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(storedCustomFolder(), folder);
    QCOMPARE(ApplicationSettings::instance()->isHtmlPreviewDisabled(), preview);
    // 80 is the quality of a newly constructed ImageImportSettings, which init put in place.
    QCOMPARE(ApplicationSettings::instance()->imageSettings()->defaultQuality(), 80);
}

void tst_AppPreferencesDialog::helpOpensTheSettingsTopic()
{
    QStringList topics;
    // The opener records the topic and reports success in place of opening anything.
    HelpTopic::setOpener([&topics](const QString &topic) {
        topics.append(topic);
        return true;
    });
    AppPreferencesDialog dialog;
    namedChild<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Help)->click();
    // The opener refers to a local list, so it is removed before the comparison, which leaves the
    // function early when it fails.
    HelpTopic::setOpener(nullptr);
    QCOMPARE(topics, QStringList{"tolvex_settings"});
    // Help must not accept the dialog, so the result is still 0.
    QVERIFY(!dialog.result());
}

SETTINGS_TEST_MAIN(tst_AppPreferencesDialog)
#include "tst_AppPreferencesDialog.moc"
