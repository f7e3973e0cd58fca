/*
 * Drives the main window's theme editor and web interface colour dialog on a copied fixture site,
 * then checks what reached the project settings, the current palette and the saved XML. The
 * dialogs are modal, so each test that opens one installs a ModalAnswerer first; its callback
 * finds the child widgets by object name, edits them and closes the dialog while the command is
 * still running. The current palette and current project are static state shared by the tests.
 * That is why init() puts a default palette back and settings() asks for the current project at
 * each call.
 */
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "app/MainWindow.h"
#include "components/button/ButtonPreviewWriter.h"
#include "editor/InspectorDialogCustomization.h"
#include "editor/PickerColorWidget.h"
#include "project/WebProject.h"
#include "themes/GlobalWebUISettingsFile.h"
#include "themes/ThemesRegistration.h"
#include "themes/UIWebUISettings.h"
#include "themes/WebThemeEditor.h"
#include "themes/WebUIDialogCssFile.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ColorCtrlFrame.h"
#include "widgets/ColorGradientFrame.h"
#include "widgets/ThemePalette.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Gives an empty array for a file that cannot be opened. That differs from the hash of an empty
// file, which is a full 20 byte SHA-1 digest.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

} // namespace

// The site's theme palette at opening, and the theme editor command of the main window.
class tst_ThemeCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openingMakesTheSitePaletteCurrent();
    void acceptedThemeIsApplied();
    void cancelledThemeChangesNothing();
    void colourPopupOpensTheThemeEditor();
    void webInterfaceColours_data();
    void webInterfaceColours();

private:
    bool openSite();
    // Looked up anew at each call, because a test may open the site a second time and must then
    // read the settings of the project that is current after it. Needs an open project.
    GlobalWebUISettingsFile *settings() const
    {
        return GlobalWebUISettingsFile::of(WebProject::currentProject());
    }

    QTemporaryDir m_home;
    // Held by pointer so that init() and cleanup() can replace it for each test and each data row,
    // while m_home stays for the whole run.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // Set by openSite(); the checks of web_project.xml build their path from it.
    QString m_site;
};

void tst_ThemeCommands::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerThemeSiteFiles();
    installButtonPreviewWriter();
}

void tst_ThemeCommands::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
    // The static palette outlives the window, so a theme applied by one test would otherwise be
    // the starting point of the next.
    ThemePalette::setCurrent(ThemePalette());
}

void tst_ThemeCommands::cleanup()
{
    // The window goes first, while the folder holding its site still exists.
    m_window.reset();
    m_folder.reset();
}

// Expects the fixture to have been copied to site_1 already; it only sets m_site and loads. It can
// be called again in the same test to reopen the site from disk.
bool tst_ThemeCommands::openSite()
{
    m_site = m_folder->filePath(QStringLiteral("site_1"));
    return m_window->loadProject(m_site, false, false);
}

// Opens the site twice: first as the fixture has it, without colours, then after a harmony of its
// own was saved into it.
void tst_ThemeCommands::openingMakesTheSitePaletteCurrent()
{
    m_site = m_folder->filePath(QStringLiteral("site_1"));
    QVERIFY(copyOpenSiteFixture(m_site));
    QVERIFY(openSite());
    // A site without colours takes the default palette as its own.
    QCOMPARE(settings()->colorHarmony().palette().colors().size(), 5);
    QCOMPARE(settings()->colorHarmony().palette(), ThemePalette::current());

    ColorHarmony harmony;
    harmony.setRule(ColorHarmony::Shades);
    harmony.setMainColor(QColor("#336699"));
    // The 7 is the number of the Shades rule set above, as the last check of this test confirms
    // through rule().
    harmony.setPalette(ThemePalette::fromHarmony(7, QColor("#336699"), 1.0));
    settings()->setColorHarmony(harmony);
    // The second opening reads the site from disk, so the harmony has to be written there first.
    QVERIFY(WebProject::currentProject()->save());
    // With a default palette made current again, the colours compared below must come from the
    // opening and not from what was current before it.
    ThemePalette::setCurrent(ThemePalette());

    QVERIFY(openSite());
    QCOMPARE(ThemePalette::current().colors().size(), 5);
    // Compared as 8 bit rgba() values, since QColor's own comparison also takes in the colour spec
    // and the 16 bit components.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ThemePalette::current().colors().at(i).rgba(),
                 harmony.palette().colors().at(i).rgba());
    QCOMPARE(settings()->colorHarmony().rule(), 7);
}

// Picks the Triad rule in the editor and accepts, then follows the result through the stored
// harmony, the current palette, the stamps of two site files and the XML on disk.
void tst_ThemeCommands::acceptedThemeIsApplied()
{
    QVERIFY(copyOpenSiteFixture(m_folder->filePath(QStringLiteral("site_1"))));
    QVERIFY(openSite());
    WebProject *project = WebProject::currentProject();
    // Stamps of the settings file and of the published dialog style sheet are taken before the
    // edit; both must differ after it.
    const QString scriptStamp = settings()->modificationId();
    const QString styleStamp
        = project->siteFile(WebUIDialogCssFile::publishedName)->modificationId();
    QString title;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *editor = qobject_cast<WebThemeEditor *>(modal);
        // Other modal widgets are left alone. If the editor never appeared, title would stay empty
        // and the comparison below would fail.
        if (!editor)
            return;
        title = editor->windowTitle();
        auto *rules = editor->findChild<QComboBox *>(QStringLiteral("cb_rule_harmony"));
        // The item is found by its data, the rule's number, so its position in the list does not
        // matter.
        rules->setCurrentIndex(rules->findData(ColorHarmony::Triad));
        editor->accept();
    });
    // Stamps come from the time in milliseconds. An edit within the same millisecond as the
    // opening could get the same stamp and look like no change.
    QVERIFY(TestWaits::nextMillisecond());
    // Returns true for an accepted editor; the cancelled case below expects false.
    QVERIFY(m_window->editWebTheme());
    QCOMPARE(title, QStringLiteral("Color harmony"));
    const ColorHarmony stored = settings()->colorHarmony();
    QCOMPARE(stored.rule(), 3);
    // The site had no main colour: its reference colour, as the black slider leaves it, is.
    QCOMPARE(stored.mainColor().rgba(),
             WebThemeEditor::withBlackLevel(QColor("#feaf3f"), 0.99).rgba());
    // The palette must be the one that rule 3 derives from the stored main colour, not from the
    // colour the editor started with.
    QCOMPARE(stored.palette(), ThemePalette::fromHarmony(3, stored.mainColor(), 1.0));
    QCOMPARE(ThemePalette::current(), stored.palette());
    QVERIFY(settings()->modificationId() != scriptStamp);
    QVERIFY(project->siteFile(WebUIDialogCssFile::publishedName)->modificationId() != styleStamp);
    // Saved with the site.
    QFile file(m_site + QStringLiteral("/web_project.xml"));
    // Read straight from disk. This test never calls save(), so the rule can only be in the file
    // if the command saved the site.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<rule_harmony val=\"3\"/>"));
}

// Changes the rule in the editor and then rejects it: the file, the stamp and the current palette
// must all stay as they were.
void tst_ThemeCommands::cancelledThemeChangesNothing()
{
    QVERIFY(copyOpenSiteFixture(m_folder->filePath(QStringLiteral("site_1"))));
    QVERIFY(openSite());
    // Saving first gives the file the form the program itself writes, so the hash is not taken of
    // the fixture's own text.
    QVERIFY(WebProject::currentProject()->save());
    const QByteArray before = fileHash(m_site + QStringLiteral("/web_project.xml"));
    const QString stamp = settings()->modificationId();
    const ThemePalette palette = ThemePalette::current();
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *editor = qobject_cast<WebThemeEditor *>(modal);
        if (!editor)
            return;
        auto *rules = editor->findChild<QComboBox *>(QStringLiteral("cb_rule_harmony"));
        // An edit is made before the rejection so that there is something to throw away.
        rules->setCurrentIndex(rules->findData(ColorHarmony::Compound));
        editor->reject();
    });
    // Without this wait a stamp renewed by mistake could equal the old one, and the check below
    // would miss it.
    QVERIFY(TestWaits::nextMillisecond());
    QVERIFY(!m_window->editWebTheme());
    QCOMPARE(fileHash(m_site + QStringLiteral("/web_project.xml")), before);
    QCOMPARE(settings()->modificationId(), stamp);
    QCOMPARE(ThemePalette::current(), palette);
}

// A colour picker of the main window offers the theme editor from its popup; the popup then
// shows the palette that the editor applied.
void tst_ThemeCommands::colourPopupOpensTheThemeEditor()
{
    QVERIFY(copyOpenSiteFixture(m_folder->filePath(QStringLiteral("site_1"))));
    QVERIFY(openSite());
    // The window is the picker's parent and deletes it, so the test does not.
    auto *picker = new ColorControlPicker(m_window.get(), Qt::red);
    m_window->show();
    // Child widgets only count as visible inside a shown window, and both the popup and its button
    // are checked for visibility.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    picker->click();
    ColorCtrlFrame *popup = picker->popup();
    QVERIFY(popup && popup->isVisible());
    auto *themeButton = popup->findChild<QAbstractButton *>(QStringLiteral("bt_theme"));
    QVERIFY(themeButton);
    QVERIFY(themeButton->isVisible());

    // Shows that the click really led to the editor; the palette checks alone would not say which
    // dialog had run.
    bool editorShown = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *editor = qobject_cast<WebThemeEditor *>(modal);
        if (!editor)
            return;
        editorShown = true;
        auto *rules = editor->findChild<QComboBox *>(QStringLiteral("cb_rule_harmony"));
        rules->setCurrentIndex(rules->findData(ColorHarmony::Triad));
        editor->accept();
    });
    themeButton->click();
    QVERIFY(editorShown);
    const ThemePalette applied = settings()->colorHarmony().palette();
    QCOMPARE(settings()->colorHarmony().rule(), 3);
    QCOMPARE(ThemePalette::current(), applied);
    auto *top = popup->findChild<ColorGradientFrame *>(QStringLiteral("gcfThemeColorsTop"));
    QVERIFY(top);
    // Cell 0 of the top row must show colour 0 of the new palette, which proves that the open
    // popup was refreshed. rgb() leaves alpha out of the comparison.
    QCOMPARE(top->colorOfCell(0).rgb(), applied.colors().at(0).rgb());
}

// Both rows must end in the same dialog with the same result; the flag only chooses the way in, a
// menu action or a button of the inspector's sheet.
void tst_ThemeCommands::webInterfaceColours_data()
{
    QTest::addColumn<bool>("fromSheet");
    QTest::newRow("menu") << false;
    QTest::newRow("dialog customisation sheet") << true;
}

// Sets a button text colour in the dialog, waits until the preview page has drawn its two sample
// buttons, accepts, and checks the stored colour, the stamp and the saved file.
void tst_ThemeCommands::webInterfaceColours()
{
    QFETCH(bool, fromSheet);
    QVERIFY(copyOpenSiteFixture(m_folder->filePath(QStringLiteral("site_1"))));
    QVERIFY(openSite());
    const QString stamp = settings()->modificationId();
    QString corners;
    // A question to the preview page is asked once the last one was answered.
    bool asking = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<UIWebUISettings *>(modal);
        // Filled corners mean that the dialog was already dealt with, so a further call for it
        // does nothing.
        if (!dialog || !corners.isEmpty())
            return;
        dialog->findChild<PickerColorWidget *>(QStringLiteral("ccpButtonTextColor"))
            ->setColor(QColor(QStringLiteral("#203040")));
        auto *view
            = dialog->findChild<QWebEngineView *>(QStringLiteral("label_ui_settings_preview"));
        // The two sample buttons, drawn by the button component, where the panel puts them.
        const QString script = QStringLiteral(
            "Array.from(document.querySelectorAll('[style*=\"position:absolute;left:\"]'))"
            ".filter(e => /Button[12]/.test(e.textContent))"
            ".filter(e => /left:(55|145)px/.test(e.getAttribute('style')))"
            ".map(e => { const r = e.getBoundingClientRect(); return r.left + ',' + r.top; })"
            ".join(' ')");
        const bool drawn = TestWaits::until(
            [&] {
                // runJavaScript() answers later through its callback, so one evaluation of this
                // condition sends the question and a later one sees the answer. The flag keeps a
                // second question from being sent meanwhile; an answer without both buttons clears
                // it, and the page is asked again.
                if (!asking) {
                    asking = true;
                    view->page()->runJavaScript(script, [&](const QVariant &result) {
                        // The script joins the corners with a space. One button gives "65,210" and
                        // no space, two give "65,210 155,210", so a space means that both are
                        // drawn.
                        if (result.toString().contains(QLatin1Char(' ')))
                            corners = result.toString();
                        asking = false;
                    });
                }
                return !corners.isEmpty();
            },
            30000);
        QVERIFY(drawn);
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    if (fromSheet) {
        InspectorDialogCustomization sheet;
        sheet.findChild<QPushButton *>(QStringLiteral("bt_dialog_customization"))->click();
    } else {
        m_window->findChild<QAction *>(QStringLiteral("actionWeb_user_interface_settings"))
            ->trigger();
    }
    // The script selects elements with left values of 55 and 145 pixels; on the page they start at
    // 65 and 155, both moved by the same 10 pixels.
    QCOMPARE(corners, QStringLiteral("65,210 155,210"));
    QCOMPARE(settings()->colorSet().resolved(WebUIColorSet::ButtonText), QColor("#203040"));
    QVERIFY(settings()->modificationId() != stamp);
    QFile file(m_site + QStringLiteral("/web_project.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("203040"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included here, after the class.
VELLORIA_TEST_MAIN(tst_ThemeCommands)
#include "tst_ThemeCommands.moc"
