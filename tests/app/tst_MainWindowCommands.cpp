#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "TestHome.h"
#include "TestMain.h"

#include "app/KeyPresserStringDetection.h"
#include "app/MainWindow.h"

#include "core/language/LanguageManager.h"
#include "core/xml/XmlMappingRegistration.h"
#include "editor/LayerManagerWidget.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "pages/WebSitePropertiesDlg.h"
#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/ModuleRegistry.h"
#include "project/ProjectXmlClasses.h"
#include "project/SitemapContainer.h"
#include "project/SynchronizedContainer.h"
#include "project/TlvxDataGeneric.h"
#include "project/UserSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/ResourcesManagerDialog.h"
#include "users/AppPreferencesDialog.h"
#include "users/NewUserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDirIterator>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QUndoStack>

// Two component kinds under the names of real ones, with modules of their own whose names the
// translator below gives.
class KindImageData : public TlvxDataGeneric
{
public:
    KindImageData() { setSize(QSize(40, 30)); }
    // The same string keys the data and module registrations in initTestCase and is the data value
    // of the menu action, so it must match them exactly.
    QString className() const override { return QStringLiteral("TlvxDataImage"); }
};

// Differs from the image kind by its class name and by keeping the default size of the base class.
class KindZoneData : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxDataColorZone"); }
};

// The meta-object class name of this module is the context under which KindNames finds its
// component name, "Picture".
class KindImageModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    // Draws a fixed 4 by 4 square at the origin, whatever the size of the component's data.
    void paint(QPainter *painter) override { painter->fillRect(0, 0, 4, 4, Qt::red); }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Image"); }
};

// Inherits all behaviour; the Q_OBJECT macro is what matters. Without it the class would report
// the meta-object of KindImageModule, and the zone could no longer be told apart by its
// translation context.
class KindZoneModule : public KindImageModule
{
    Q_OBJECT
};

// Answers a single source text, "Component Name", and chooses the answer by context. For anything
// else it returns a null string, upon which Qt goes on to the next installed translator.
class KindNames : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // qstrcmp gives 0 for equal strings, so every other source text leaves here untranslated.
        if (qstrcmp(source, "Component Name") != 0)
            return QString();
        // The first two contexts are the test modules, which name menu entries and tool tips. The
        // last two give the tool bar its texts, which is how toolBarActions can see "Picture
        // button" beside the tool tip "Add Picture".
        static const QHash<QByteArray, QString> names
            = {{"KindImageModule", QStringLiteral("Picture")},
               {"KindZoneModule", QStringLiteral("Zone")},
               {"TlvxModuleImage", QStringLiteral("Picture button")},
               {"TlvxModuleText", QStringLiteral("Text button")}};
        // A context that is not listed yields a null string, the same as declining the request.
        return names.value(context);
    }
    // No catalogue is loaded into this translator, so the base class would report it as empty, and
    // Qt sends no language change event when an empty translator is installed.
    bool isEmpty() const override { return false; }
};

namespace {

// Maps bare file names to modification times, without descending into subfolders, so names cannot
// collide. Comparing two such maps shows rewritten files and also added or removed ones; a folder
// that does not exist gives an empty map.
QMap<QString, QDateTime> fileTimes(const QString &folder, const QStringList &filters)
{
    QMap<QString, QDateTime> times;
    QDirIterator it(folder, filters, QDir::Files);
    while (it.hasNext()) {
        it.next();
        times.insert(it.fileName(), it.fileInfo().lastModified());
    }
    return times;
}

// Every file of the site dated a day back, so that a rewrite shows.
void ageFiles(const QString &folder)
{
    // One time is taken for the whole run, so all files end up with the same date.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // The time can only be set on an open file. ReadWrite keeps the content, whereas WriteOnly
        // alone would truncate it. A file that cannot be opened keeps its date.
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(old, QFileDevice::FileModificationTime);
    }
}

// The entries of a menu: the class of a component action, "-" for a separator, ">" + title
// for a submenu, the text of other entries.
QStringList menuEntries(const QMenu *menu)
{
    QStringList entries;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        // The order of the cases matters: separators and submenus are settled before the data is
        // looked at, and the text is only the last resort. An action holding "TlvxDataImage" gives
        // that string, while "Stock manager", which has no data, gives its text.
        if (action->isSeparator())
            entries.append(QStringLiteral("-"));
        else if (action->menu())
            entries.append(QLatin1Char('>') + action->text());
        else if (!action->data().toString().isEmpty())
            entries.append(action->data().toString());
        else
            entries.append(action->text());
    }
    return entries;
}

// The scene returns all its items, of whatever class, so the cast picks out the components.
// Callers compare the count before and after a command instead of relying on an absolute number.
int componentCount(const QGraphicsScene *scene)
{
    int count = 0;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items)
        count += dynamic_cast<WysiwygComponent *>(item) ? 1 : 0;
    return count;
}

// Kept at file level because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList s_logLines;
// The lines of s_logLines written at debug level.
QStringList s_debugLines;

// While installed it takes the place of the previous handler and passes nothing on, so messages
// are collected here and not printed. A debug message lands in both lists.
void captureLog(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    s_logLines.append(message);
    if (type == QtDebugMsg)
        s_debugLines.append(message);
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and does so again for each row
// of a _data function, so changes made by one row do not reach the next through the window or the
// site folder.
class tst_MainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void insertMenu();
    void insertingAComponent();
    void insertingNothing();
    void popupSharesTheActions();
    void toolBarActions();
    void editionMenu();
    void ensurePageSaved_data();
    void ensurePageSaved();
    void failedSaveKeepsThePageModified();
    void refreshWebSite_data();
    void refreshWebSite();
    void snapping();
    void preferencesCommand();
    void resourcesManagerCommands_data();
    void resourcesManagerCommands();
    void saveWithoutChangesWritesNothing();
    void pageHistoryAndZoom();
    void siteProperties_data();
    void siteProperties();
    void sitePropertiesCommand_data();
    void sitePropertiesCommand();
    void editingLanguage_data();
    void editingLanguage();
    void languageShortcuts();
    void wordDetector_data();
    void wordDetector();
    void typedWordOpensTheExtendedProperties();
    void cancelledProfileCreationChangesNothing();
    void renamingTheProfile_data();
    void renamingTheProfile();

private:
    // Copies the fixture site and opens it in the window.
    bool openSite();
    // Ends with a slash, so callers append a file name directly. Usable only once openSite has set
    // m_site.
    QString pagesFolder() const { return m_site + QStringLiteral("/web_pages/"); }
    // Answers every message box with the button, keeping their texts.
    std::unique_ptr<ModalAnswerer> answerBoxes(QDialogButtonBox::StandardButton button);

    // Lives for the whole run, unlike m_folder, which init replaces for each test.
    QTemporaryDir m_home;
    // Stays installed in the application across tests; init moves it back to the front each time.
    KindNames m_names;
    // Declared before the window, so that on destruction of the test object the window still goes
    // first and the folder after it.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // Path of the copied site without a trailing slash; set by openSite.
    QString m_site;
    // One entry per message box, in the order shown, as text, a bar and the informative text.
    // Cleared by init and by tests that check boxes in several steps.
    QStringList m_boxTexts;
};

// Runs once. The home folder is redirected before anything else, and the organisation and
// application names are set early because Qt builds per-application paths from them.
void tst_MainWindowCommands::initTestCase()
{
    useTemporaryHome(m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    registerProjectXmlClasses();
    registerGenerationSiteFiles();
    // Each kind is registered twice under one key: the data class for reading and writing XML, and
    // the module class for the component itself. The insertion menu enables a kind that has a
    // module, which insertMenu checks with the image.
    XmlMappingRegistration::add<KindImageData>(QStringLiteral("TlvxDataImage"));
    XmlMappingRegistration::add<KindZoneData>(QStringLiteral("TlvxDataColorZone"));
    ModuleRegistry::add<KindImageModule>(QStringLiteral("TlvxDataImage"));
    ModuleRegistry::add<KindZoneModule>(QStringLiteral("TlvxDataColorZone"));
    QCoreApplication::installTranslator(&m_names);
    // The application data (site models, interface languages) lies beside the program.
    QDir::setCurrent(QFileInfo(QStringLiteral(VELLORIA_PROGRAM)).absolutePath());
}

// Prepares the data folder, settings, language, translator and identity before the window is
// created, so that its constructor already finds the state of this test.
void tst_MainWindowCommands::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_boxTexts.clear();
    // The path carries a trailing slash when it is handed to the settings.
    const QString data = m_folder->filePath(QStringLiteral("data")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(data));
    ApplicationSettings::setCustomDataFolder(data);
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QString());
    settings->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime());
    // Back to default snapping values. The snapping and preferences tests change them, and
    // snapping expects both actions checked with a step of 20 at its start.
    settings->setFrameworkComponentSettings(FrameworkComponentSettings());
    LanguageManager::startUp(ApplicationSettings::translationsPath(),
                             ApplicationSettings::languagesFolder(), QStringLiteral("en"));
    // The test kinds' names are asked of this translator before the program's catalogues.
    QCoreApplication::removeTranslator(&m_names);
    // Qt asks the most recently installed translator first, and the language start-up above may
    // have installed others. Removing it beforehand keeps it from being listed twice.
    QCoreApplication::installTranslator(&m_names);
    Identity::instance().reset();
    m_window = std::make_unique<MainWindow>();
    // Drops queued calls posted to the window while it was being constructed, so that deferred
    // start-up work does not run in the middle of a test.
    QCoreApplication::removePostedEvents(m_window.get(), QEvent::MetaCall);
}

// The window goes first because the site it holds open lies inside the folder, which QTemporaryDir
// deletes when it is destroyed.
void tst_MainWindowCommands::cleanup()
{
    m_window.reset();
    m_folder.reset();
}

// Returns false when the copy fails, without trying to load, or when loading fails. Each test
// works on its own copy, so it may damage the files freely. The rest of a test depends on m_site
// and the page scene, so callers stop if this fails.
bool tst_MainWindowCommands::openSite()
{
    m_site = m_folder->filePath(QStringLiteral("site_1"));
    return copyOpenSiteFixture(m_site) && m_window->loadProject(m_site, false, false);
}

// The callback captures this and appends to m_boxTexts, so the result has to stay within the life
// of the test object. Callers hold it in a local for as long as boxes are expected; a discarded
// result would answer nothing.
std::unique_ptr<ModalAnswerer>
tst_MainWindowCommands::answerBoxes(QDialogButtonBox::StandardButton button)
{
    return std::make_unique<ModalAnswerer>([this, button](QWidget *modal) {
        // Other modal widgets are left alone; only styled message boxes are recorded and answered.
        auto *box = qobject_cast<StylizedMessageBox *>(modal);
        if (!box)
            return;
        // A box without informative text is recorded with the bar at its end, as in "text|", which
        // failedSaveKeepsThePageModified relies on.
        m_boxTexts.append(box->text() + QLatin1Char('|') + box->informativeText());
        // A button the box does not have comes back as null, and the box is then rejected. The
        // rows called "closed" use this: they pass NoButton, which matches no button.
        QPushButton *chosen = box->buttonBox()->button(button);
        if (chosen)
            chosen->click();
        else
            box->reject();
    });
}

// Fixes the content and order of the insertion menu, then fills it a second time to check that the
// actions are reused and the old submenu does not pile up.
void tst_MainWindowCommands::insertMenu()
{
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("menuInsertion"));
    const QStringList expected = {"TlvxDataImage",
                                  "TlvxDataRichText",
                                  "TlvxDataColorZone",
                                  "TlvxDataButtonV4",
                                  "TlvxDataPhotoAlbum",
                                  "TlvxDataDynMenu",
                                  "TlvxDataTemplateFrame",
                                  "-",
                                  "TlvxDataSearchEngine",
                                  "TlvxDataContactForm",
                                  "TlvxDataGoogleMap",
                                  "-",
                                  "TlvxDataPrestaShop",
                                  "TlvxDataPrestaShopCart",
                                  "TlvxDataPrestaShopAccount",
                                  "TlvxDataPrestaShopCurrency",
                                  "-",
                                  "TlvxDataSound",
                                  "TlvxDataVideoV4",
                                  "TlvxDataFlash",
                                  "-",
                                  "TlvxDataAnchor",
                                  "TlvxDataFrame",
                                  "TlvxDataHtml",
                                  "-",
                                  ">Older components"};
    QCOMPARE(menuEntries(menu), expected);
    // The submenu has to be the last entry; the comparison above has just established that.
    QMenu *older = menu->actions().last()->menu();
    QCOMPARE(menuEntries(older),
             QStringList({"TlvxDataForm", "TlvxDataVideo", "-", "TlvxDataMarketPlace",
                          "TlvxDataButton", "Stock manager"}));
    // This entry is a plain command and not a component kind: it has no data, so the listing
    // showed its text, and it is left out of the count below.
    QCOMPARE(older->actions().last()->objectName(), QStringLiteral("actionStockManager"));

    // One action per kind, shared by every fill.
    const auto componentActions = [menu] {
        // The menus are walked anew at each call, because a refill replaces the submenu and a
        // remembered pointer to it would dangle.
        QList<QAction *> actions;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                actions.append(action);
        }
        for (QAction *action : menu->actions().last()->menu()->actions()) {
            // The check for valid data leaves out the stock manager command.
            if (!action->isSeparator() && action->data().isValid())
                actions.append(action);
        }
        return actions;
    };
    const QList<QAction *> first = componentActions();
    // Twenty kinds stand in the menu itself and four in the submenu: form, video, market place and
    // the earlier button.
    QCOMPARE(first.size(), 24);
    m_window->rebuildEditMenus();
    QCOMPARE(menuEntries(menu), expected);
    // Lists of pointers are compared here, so the refilled menu must hold the very same action
    // objects in the same order, not merely equal texts.
    QCOMPARE(componentActions(), first);
    // The registry must not have gained a second set of actions from the second fill.
    QCOMPARE(
        m_window->actionRegistry().actionsOfAlias(QStringLiteral("components_class_v3")).size(),
        24);
    // The submenu of the earlier fill went with it.
    QCOMPARE(menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    // A kind the program holds is named by its module; another is marked and disabled.
    const QAction *image = m_window->actionRegistry().action(QStringLiteral("TlvxDataImage"));
    QCOMPARE(image->text(), QStringLiteral("Picture"));
    QCOMPARE(image->toolTip(), QStringLiteral("Add Picture"));
    QVERIFY(image->isEnabled());
    const QAction *sound = m_window->actionRegistry().action(QStringLiteral("TlvxDataSound"));
    // Without a component name the class name appears between asterisks, and the tool tip is built
    // from that same marked name.
    QCOMPARE(sound->text(), QStringLiteral("*TlvxDataSound* (untranslated)"));
    QCOMPARE(sound->toolTip(), QStringLiteral("Add *TlvxDataSound* (untranslated)"));
    QVERIFY(!sound->isEnabled());
}

// One triggered menu entry must make exactly one component and one undo step, and leave the new
// component as the only selected one.
void tst_MainWindowCommands::insertingAComponent()
{
    QVERIFY(openSite());
    WysiwygTlvxScene *scene = m_window->view()->pageScene();
    QUndoStack *undo = scene->undoStack();
    // Counts are taken beforehand, since the fixture page brings components of its own and only
    // the difference matters.
    const int steps = undo->count();
    const int components = componentCount(scene);
    auto *insert = m_window->findChild<QMenu *>(QStringLiteral("menuInsertion"));
    // The first entry is the image kind. It has a module and is therefore enabled; triggering a
    // disabled action would do nothing.
    insert->actions().first()->trigger();
    QCOMPARE(componentCount(scene), components + 1);
    QCOMPARE(undo->count(), steps + 1);
    // The text of the newest undo command, found at the last index, matches the tool tip of the
    // action.
    QCOMPARE(undo->text(undo->count() - 1), QStringLiteral("Add Picture"));
    const QList<WysiwygComponent *> selected = scene->selectedComponents();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->getData()->className(), QStringLiteral("TlvxDataImage"));
    QVERIFY(m_window->view()->isModified());
}

// The slot finds the kind to add through the action that sent the signal. Both ways of having no
// kind are tried: an action without data, and no sending action at all. Neither may touch the
// scene or the undo stack.
void tst_MainWindowCommands::insertingNothing()
{
    QVERIFY(openSite());
    WysiwygTlvxScene *scene = m_window->view()->pageScene();
    const int components = componentCount(scene);
    const int steps = scene->undoStack()->count();
    QAction blank;
    connect(&blank, &QAction::triggered, m_window.get(), &MainWindow::addNewComponent);
    blank.trigger();
    // Called without an action as sender.
    m_window->addNewComponent();
    QCOMPARE(componentCount(scene), components);
    QCOMPARE(scene->undoStack()->count(), steps);
}

// The popup of the add command and the insertion menu must list the same entries and share the
// action objects.
void tst_MainWindowCommands::popupSharesTheActions()
{
    // The component actions of a menu, the separators and submenus left out.
    const auto kinds = [](const QMenu *menu) {
        QList<QAction *> actions;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                actions.append(action);
        }
        return actions;
    };
    QList<QAction *> shown;
    QStringList shownEntries;
    // The command has to be watched from a timer, because the popup holds the trigger call until
    // it closes. The timer fires inside that wait, copies the content and closes the popup, which
    // lets the test go on.
    QTimer::singleShot(50, this, [&] {
        // If no popup is active, both lists stay empty and the comparisons below fail.
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shown = kinds(popup);
            shownEntries = menuEntries(popup);
            popup->close();
        }
    });
    m_window->show();
    m_window->findChild<QAction *>(QStringLiteral("actionAddComponent"))->trigger();
    auto *insert = m_window->findChild<QMenu *>(QStringLiteral("menuInsertion"));
    QCOMPARE(shownEntries, menuEntries(insert));
    // Compares pointers, so a popup with look-alike actions of its own would not pass.
    QCOMPARE(shown, kinds(insert));
}

// Tool bar texts and tool tips come from different names: the text from a button name, the tool
// tip from the component name that the insertion menu uses.
void tst_MainWindowCommands::toolBarActions()
{
    struct Expected
    {
        const char *object;
        QString text;
        QString toolTip;
    };
    // For the image the text is "Picture button" while the tool tip says "Add Picture". The rich
    // text action has a button name but no component name here, so only its tool tip carries the
    // untranslated mark.
    const QList<Expected> expected
        = {{"actionTlvxDataImage", "Picture button", "Add Picture"},
           {"actionTlvxDataRichText", "Text button", "Add *TlvxDataRichText* (untranslated)"},
           // No untranslated mark on the tool bar.
           {"actionTlvxDataButtonV4", "Button", "Add *TlvxDataButtonV4* (untranslated)"}};
    for (const Expected &entry : expected) {
        auto *action = m_window->findChild<QAction *>(QLatin1String(entry.object));
        QCOMPARE(action->text(), entry.text);
        QCOMPARE(action->iconText(), entry.text);
        QCOMPARE(action->toolTip(), entry.toolTip);
        // Skips the six letters of "action", so "actionTlvxDataImage" must carry the data
        // "TlvxDataImage".
        QCOMPARE(action->data().toString(), QString::fromLatin1(entry.object).mid(6));
    }

    // The texts above are checked with no site open; inserting needs a page and so comes after.
    QVERIFY(openSite());
    WysiwygTlvxScene *scene = m_window->view()->pageScene();
    const int components = componentCount(scene);
    m_window->findChild<QAction *>(QStringLiteral("actionTlvxDataImage"))->trigger();
    QCOMPARE(componentCount(scene), components + 1);
}

// The menu shows the editing actions that belong to the page scene, and gains a language transfer
// entry only when the site is multilingual.
void tst_MainWindowCommands::editionMenu()
{
    QVERIFY(openSite());
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("menuEdition"));
    WysiwygTlvxScene *scene = m_window->view()->pageScene();
    // Turns the menu into keys by comparing action pointers with those of the scene, so the check
    // does not depend on translated texts.
    const auto entries = [menu, scene] {
        QStringList names;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                names.append(QStringLiteral("-"));
            else if (action == scene->languageTransferAction())
                names.append(QStringLiteral("transfer"));
            else
                for (const char *key : {"undo", "redo", "cut", "copy", "paste", "delete",
                                        "duplicate", "select_all", "unselect"})
                    if (scene->editAction(QLatin1String(key)) == action)
                        names.append(QLatin1String(key));
        }
        return names;
    };
    const QStringList edits = {"undo",   "redo", "-",         "cut", "copy",       "paste",
                               "delete", "-",    "duplicate", "-",   "select_all", "unselect"};
    QCOMPARE(entries(), edits);
    QVERIFY(!m_window->findChild<QMenu *>(QStringLiteral("menuDisposition"))->isEmpty());
    QCOMPARE(m_window->layerManager()->toggleViewAction()->text(),
             QStringLiteral("Layers panel visible"));

    // Two languages with the option on add a separator and the transfer entry at the end. The menu
    // is rebuilt explicitly after each change of the settings, and switching the option off must
    // restore the earlier list.
    m_window->project()->multilanguageSettings().setMultilanguage(true);
    m_window->project()->multilanguageSettings().setLanguages({"fr", "en"});
    m_window->rebuildEditMenus();
    QCOMPARE(entries(), edits + QStringList({"-", "transfer"}));
    m_window->project()->multilanguageSettings().setMultilanguage(false);
    m_window->rebuildEditMenus();
    QCOMPARE(entries(), edits);
}

// The result column is the expected return value and at the same time tells whether the page is
// written.
void tst_MainWindowCommands::ensurePageSaved_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("no") << int(QDialogButtonBox::No) << false;
    QTest::newRow("save") << int(QDialogButtonBox::Save) << true;
    // Closing the box without a choice counts as agreeing to save; only an explicit No refuses.
    QTest::newRow("closed") << int(QDialogButtonBox::NoButton) << true;
}

void tst_MainWindowCommands::ensurePageSaved()
{
    QFETCH(int, answer);
    QFETCH(bool, result);
    QVERIFY(openSite());
    // An unmodified page needs no saving: the answer is true and no box appears.
    QVERIFY(MainWindow::ensurePageSaved());
    QVERIFY(m_boxTexts.isEmpty());

    // Must come after the site is open and before the save, so that a fresh date can only come
    // from the save being tested.
    ageFiles(m_site);
    const QMap<QString, QDateTime> before = fileTimes(m_site, {QStringLiteral("*.xml")});
    m_window->view()->setModified(true);
    const auto answerer = answerBoxes(QDialogButtonBox::StandardButton(answer));
    QCOMPARE(MainWindow::ensurePageSaved(), result);
    QCOMPARE(m_boxTexts,
             QStringList({"Save the page to do this|Save the current page and try again."}));
    // Refusing leaves the page marked as modified; saving clears the mark.
    QCOMPARE(m_window->view()->isModified(), !result);
    // A page left alone is a day old and falls far below the limit of one minute ago, whereas a
    // page just written lies above it.
    const bool pageWritten
        = fileTimes(pagesFolder(), {QStringLiteral("0.wpml")}).value(QStringLiteral("0.wpml"))
          > QDateTime::currentDateTime().addSecs(-60);
    QCOMPARE(pageWritten, result);
    // Saving the page also changes the XML files in the site folder, and refusing leaves them as
    // they were.
    QCOMPARE(fileTimes(m_site, {QStringLiteral("*.xml")}) != before, result);
}

// A save that fails must not look like a success: the page stays modified, the error is shown, and
// a regeneration asked for afterwards keeps the preview folder.
void tst_MainWindowCommands::failedSaveKeepsThePageModified()
{
    QVERIFY(openSite());
    const QString preview = m_window->project()->projectContext().previewPath();
    // The preview folder is made by hand so that its survival can be checked at the end.
    QVERIFY(QDir().mkpath(preview));
    // A folder where the page file was cannot be replaced by the page.
    QVERIFY(QFile::remove(pagesFolder() + QStringLiteral("0.wpml")));
    QVERIFY(QDir().mkpath(pagesFolder() + QStringLiteral("0.wpml")));
    m_window->view()->setModified(true);

    const auto answerer = answerBoxes(QDialogButtonBox::Save);
    // The user agreed to save, yet the result is false because the write failed.
    QVERIFY(!MainWindow::ensurePageSaved());
    QVERIFY(m_window->view()->isModified());
    QVERIFY(m_window->isWindowModified());
    const QString error = m_window->project()->lastError();
    QVERIFY(!error.isEmpty());
    // The first box is the question and the second the error, whose text is the last error of the
    // project with no informative text after it.
    QCOMPARE(m_boxTexts.size(), 2);
    QCOMPARE(m_boxTexts.at(1), error + QLatin1Char('|'));

    m_boxTexts.clear();
    m_window->refreshWebSite();
    // The page still cannot be written, so the preview must remain in place.
    QVERIFY(QFileInfo(preview).isDir());
    QCOMPARE(m_boxTexts.size(), 2);
}

// Only Cancel stops the regeneration; closing the box goes on just as Yes does.
void tst_MainWindowCommands::refreshWebSite_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("regenerated");
    QTest::newRow("yes") << int(QDialogButtonBox::Yes) << true;
    QTest::newRow("closed") << int(QDialogButtonBox::NoButton) << true;
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << false;
}

void tst_MainWindowCommands::refreshWebSite()
{
    QFETCH(int, answer);
    QFETCH(bool, regenerated);
    QVERIFY(openSite());
    const ProjectContext &context = m_window->project()->projectContext();
    // Both output folders are created here, so that their absence afterwards shows they were
    // removed by the command.
    for (const QString &folder : {context.previewPath(), context.distantPath()})
        QVERIFY(QDir().mkpath(folder));
    const QString modification = m_window->project()->idModification();

    const auto answerer = answerBoxes(QDialogButtonBox::StandardButton(answer));
    m_window->refreshWebSite();
    QCOMPARE(m_boxTexts, QStringList({"Do you really want to regenerate your site?|It will be "
                                      "generated again from scratch."}));
    QCOMPARE(QFileInfo::exists(context.previewPath()), !regenerated);
    QCOMPARE(QFileInfo::exists(context.distantPath()), !regenerated);
    // A regeneration gives the project a new modification id, and a cancelled one must keep the
    // old id.
    QCOMPARE(m_window->project()->idModification() != modification, regenerated);

    // Without a question the regeneration goes on at once.
    m_boxTexts.clear();
    QVERIFY(QDir().mkpath(context.previewPath()));
    // This part also runs in the row that cancels: since no question is asked, the prepared answer
    // is never used and the preview folder goes.
    m_window->refreshWebSite(false);
    QVERIFY(m_boxTexts.isEmpty());
    QVERIFY(!QFileInfo::exists(context.previewPath()));
}

// Each snapping action must act in two places, on the open scene and on the application settings,
// while only the grid setting outlives the run.
void tst_MainWindowCommands::snapping()
{
    QVERIFY(openSite());
    WysiwygTlvxScene *scene = m_window->view()->pageScene();
    auto *grid = m_window->findChild<QAction *>(QStringLiteral("actionActivate_magnetic_grid"));
    auto *attraction = m_window->findChild<QAction *>(
        QStringLiteral("actionActivate_magnetism_between_elements"));
    // Both start checked because init has put default settings in place.
    QVERIFY(grid->isChecked());
    QVERIFY(attraction->isChecked());
    ApplicationSettings *settings = ApplicationSettings::instance();

    grid->setChecked(false);
    QVERIFY(!scene->isGridEnabled());
    QVERIFY(!settings->frameworkComponentSettings()->isMagneticGridEnabled());
    grid->setChecked(true);
    QVERIFY(scene->isGridEnabled());
    // Switching the grid off and on again keeps its step and sensitivity.
    QCOMPARE(scene->gridStep(), 20);
    QCOMPARE(scene->gridSensibility(), 5);
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridStep(), 20);
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridSensibility(), 5);

    // The attraction holds for this run only: what is stored starts with it on.
    attraction->setChecked(false);
    QVERIFY(!scene->isAttractionInterComponents());
    QVERIFY(!settings->frameworkComponentSettings()->isInterComponentAttractionEnabled());
    QVERIFY(settings->save());
    // Reads the settings back from their own XML, as a later start would. The object in memory has
    // the attraction off while the text it writes has it on.
    FrameworkComponentSettings stored;
    QVERIFY(stored.fromXmlString(
        settings->frameworkComponentSettings()->toXmlString(QStringLiteral("f"), false),
        QStringLiteral("f")));
    QVERIFY(stored.isInterComponentAttractionEnabled());
    QVERIFY(stored.isMagneticGridEnabled());
}

// Accepting the preferences must reach the scene, the menu actions and the stored settings
// together, without closing the open site.
void tst_MainWindowCommands::preferencesCommand()
{
    QVERIFY(openSite());
    WysiwygTlvxScene *scene = m_window->view()->pageScene();
    auto *grid = m_window->findChild<QAction *>(QStringLiteral("actionActivate_magnetic_grid"));
    // Set only when the expected dialog came up, so the test cannot pass by never showing it.
    bool shown = false;
    {
        // Kept in a block of its own, so that the answerer is gone before the results are checked.
        ModalAnswerer answerer([&shown](QWidget *modal) {
            auto *dialog = qobject_cast<AppPreferencesDialog *>(modal);
            if (!dialog)
                return;
            shown = true;
            // The step goes from 20 to 12 while the grid itself stays on; the attraction is
            // switched off in the same dialog, to show that the two settings are applied
            // separately.
            dialog->findChild<QSpinBox *>(QStringLiteral("sbStep"))->setValue(12);
            dialog->findChild<QCheckBox *>(QStringLiteral("cbAttraction"))->setChecked(false);
            dialog->accept();
        });
        m_window->findChild<QAction *>(QStringLiteral("action_Preferences"))->trigger();
    }
    QVERIFY(shown);
    QVERIFY(scene->isGridEnabled());
    QCOMPARE(scene->gridStep(), 12);
    QVERIFY(!scene->isAttractionInterComponents());
    QVERIFY(grid->isChecked());
    QVERIFY(
        !m_window->findChild<QAction *>(QStringLiteral("actionActivate_magnetism_between_elements"))
             ->isChecked());
    QCOMPARE(ApplicationSettings::instance()->frameworkComponentSettings()->magneticGridStep(), 12);
    QVERIFY(WebProject::openedProject());
}

// The general command and the image command both open on the image tab; the file command opens on
// the other one.
void tst_MainWindowCommands::resourcesManagerCommands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tab");
    QTest::newRow("manager") << "actionResourcesExplorer"
                             << "tab_images";
    QTest::newRow("image explorer") << "actionImages_explorer"
                                    << "tab_images";
    QTest::newRow("file explorer") << "actionFiles_explorer"
                                   << "tab_files";
}

void tst_MainWindowCommands::resourcesManagerCommands()
{
    QFETCH(QString, action);
    QFETCH(QString, tab);
    QVERIFY(openSite());
    QString shownTab;
    bool modal = false;
    QWidget *parent = nullptr;
    {
        ModalAnswerer answerer([&](QWidget *widget) {
            auto *dialog = qobject_cast<ResourcesManagerDialog *>(widget);
            // Once a tab name is noted, further calls are ignored, so the values recorded are
            // those of the dialog as it first appeared.
            if (!dialog || !shownTab.isEmpty())
                return;
            shownTab = dialog->tabWidget()->currentWidget()->objectName();
            modal = dialog->isModal();
            parent = dialog->parentWidget();
            dialog->reject();
        });
        m_window->findChild<QAction *>(action)->trigger();
    }
    QCOMPARE(shownTab, tab);
    QVERIFY(modal);
    // The dialog must belong to the main window and not float without a parent.
    QCOMPARE(parent, m_window.get());
}

void tst_MainWindowCommands::saveWithoutChangesWritesNothing()
{
    QVERIFY(openSite());
    // The first save stores the sitemap's address of the signed-in user, which the fixture lacks;
    // a save after it finds nothing to write.
    QVERIFY(m_window->save());
    // Dates are reset after the first save, otherwise its fresh files would hide a write by the
    // second.
    ageFiles(m_site);
    const QMap<QString, QDateTime> before = fileTimes(m_site, {"*.xml", "*.wpml"});
    QVERIFY(m_window->save());
    QCOMPARE(fileTimes(m_site, {"*.xml", "*.wpml"}), before);
    QCOMPARE(m_window->project()->sitemap()->base(),
             Identity::instance().currentSitePageUrl(m_window->project(), false, QString()));
}

// The history behaves like that of a browser: moving back and forth changes the current page
// without adding entries, and stops quietly at both ends.
void tst_MainWindowCommands::pageHistoryAndZoom()
{
    QVERIFY(openSite());
    WebProject *project = m_window->project();
    // The site opens on 0.wpml, so opening this page makes a history of two entries with the
    // second one current.
    QVERIFY(project->openPage(QStringLiteral("1.wpml")));
    const auto trigger = [this](const char *name) {
        m_window->findChild<QAction *>(QLatin1String(name))->trigger();
    };
    trigger("actionPrevious_page");
    QCOMPARE(project->currentPageName(), QStringLiteral("0.wpml"));
    // At the start of the history nothing opens.
    trigger("actionPrevious_page");
    QCOMPARE(project->currentPageName(), QStringLiteral("0.wpml"));
    trigger("actionNext_page");
    QCOMPARE(project->currentPageName(), QStringLiteral("1.wpml"));
    // The end of the history behaves like its start: the current page stays.
    trigger("actionNext_page");
    QCOMPARE(project->currentPageName(), QStringLiteral("1.wpml"));
    // Five steps later there are still only the two pages that were opened.
    QCOMPARE(project->pageHistory().entries().size(), 2);

    WysiwygView *view = m_window->view();
    trigger("actionZoom_In");
    QVERIFY(view->zoomFactor() > 1.0);
    // The reset comes between the two zoom steps so that each starts from a factor of 1.
    trigger("actionZoom_Initial");
    QCOMPARE(view->zoomFactor(), 1.0);
    trigger("actionZoom_Out");
    QVERIFY(view->zoomFactor() < 1.0);
}

// Each row changes one property and tells what must follow: whether all pages are rewritten,
// whether the common messages get a new modification id, and whether the favicon gets one. Both
// language changes affect the messages, while the favicon and the password do not.
void tst_MainWindowCommands::siteProperties_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("pagesWritten");
    QTest::addColumn<bool>("messagesMarked");
    QTest::addColumn<bool>("faviconMarked");
    QTest::newRow("nothing") << "" << false << false << false;
    QTest::newRow("favicon") << "favicon" << true << false << true;
    QTest::newRow("password") << "password" << true << false << false;
    QTest::newRow("message language") << "message language" << true << true << false;
    QTest::newRow("languages") << "languages" << true << true << false;
}

void tst_MainWindowCommands::siteProperties()
{
    QFETCH(QString, change);
    QFETCH(bool, pagesWritten);
    QFETCH(bool, messagesMarked);
    QFETCH(bool, faviconMarked);
    QVERIFY(openSite());
    WebProject *project = m_window->project();
    SynchronizedContainer *messages = project->siteFile(WebProject::commonMessageContainerKey);
    QVERIFY(messages);
    // Stamps are copied as strings before the change, since the objects themselves are altered by
    // it.
    const QString messagesStamp = messages->modificationId();
    const QString faviconStamp = project->generalSettings().favicon().syncModification();
    ageFiles(m_site);
    const QMap<QString, QDateTime> pagesBefore = fileTimes(pagesFolder(), {"*.wpml"});

    // These are copies and not references, so the old values stay intact while the project is
    // changed, and the new ones can be edited without touching it.
    const ProjectGeneralSettings oldGeneral = project->generalSettings();
    const MultilanguageSettings oldLanguages = project->multilanguageSettings();
    ProjectGeneralSettings newGeneral = oldGeneral;
    MultilanguageSettings newLanguages = oldLanguages;
    if (change == QLatin1String("favicon")) {
        newGeneral.favicon().setRef(QStringLiteral("logo.png"));
    } else if (change == QLatin1String("password")) {
        newGeneral.setAccessPassword(QStringLiteral("secret"));
    } else if (change == QLatin1String("message language")) {
        newGeneral.setDefaultMessageLanguage(QStringLiteral("fr"));
    } else if (change == QLatin1String("languages")) {
        newLanguages.setMultilanguage(true);
        newLanguages.setLanguages({"fr", "en"});
    }
    // No box is expected. The answerer is there so that an unexpected one is recorded and closed
    // instead of blocking the run.
    const auto answerer = answerBoxes(QDialogButtonBox::Ok);
    QVERIFY(m_window->applyWebSiteProperties(oldGeneral, oldLanguages, newGeneral, newLanguages));
    QVERIFY(m_boxTexts.isEmpty());

    const QMap<QString, QDateTime> pagesAfter = fileTimes(pagesFolder(), {"*.wpml"});
    // With equal sizes, the loop below cannot miss a page that disappeared; each remaining page
    // must be rewritten or untouched as the row says.
    QCOMPARE(pagesAfter.size(), pagesBefore.size());
    for (auto it = pagesAfter.cbegin(); it != pagesAfter.cend(); ++it)
        QCOMPARE(it.value() != pagesBefore.value(it.key()), pagesWritten);
    // The project file is written in every row, also when no page is.
    QVERIFY(QFileInfo(m_site + QStringLiteral("/web_project.xml")).lastModified()
            > QDateTime::currentDateTime().addSecs(-60));
    QCOMPARE(messages->modificationId() != messagesStamp, messagesMarked);
    ImageResourceReference &favicon = project->generalSettings().favicon();
    // The change is committed at once: a new modification id, to be published again.
    QCOMPARE(favicon.syncModification() != faviconStamp, faviconMarked);
    if (faviconMarked) {
        // Whatever image was chosen, the favicon is set to be published as an icon of 32 by 32
        // pixels.
        QCOMPARE(favicon.preferedPubFormat(), QStringLiteral("ICO"));
        QCOMPARE(favicon.transformation().size(), QSize(32, 32));
    }
    QCOMPARE(project->generalSettings().accessPassword(), newGeneral.accessPassword());
    QVERIFY(project->multilanguageSettings().isEqual(newLanguages));
}

void tst_MainWindowCommands::sitePropertiesCommand_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// Goes through the real command and dialog, where siteProperties calls the applying method
// directly.
void tst_MainWindowCommands::sitePropertiesCommand()
{
    QFETCH(bool, accept);
    QVERIFY(openSite());
    WebProject *project = m_window->project();
    // Read as a plain value before the dialog opens, since the project's settings may change under
    // it.
    const bool sitemap = project->generalSettings().isSitemapEnabled();
    bool shown = false;
    {
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *dialog = qobject_cast<WebSitePropertiesDlg *>(modal);
            if (!dialog)
                return;
            shown = true;
            auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("cbAutomaticSiteMap"));
            // The box is flipped from whatever the fixture has, so an accepted dialog must give
            // the opposite value and a cancelled one the original.
            box->setChecked(!box->isChecked());
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        m_window->findChild<QAction *>(QStringLiteral("actionSite_properties"))->trigger();
    }
    QVERIFY(shown);
    QCOMPARE(project->generalSettings().isSitemapEnabled(), accept ? !sitemap : sitemap);
}

// Every row starts with "en" as the editing language. It is kept when the new list holds it, even
// in second place; a list of "de" and "it" lacks it, so the first entry, "de", takes over.
void tst_MainWindowCommands::editingLanguage_data()
{
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one language") << false << QStringList{"en"} << "";
    QTest::newRow("current kept") << true << QStringList{"fr", "en"} << "en";
    QTest::newRow("current removed: the first") << true << QStringList{"de", "it"} << "de";
}

void tst_MainWindowCommands::editingLanguage()
{
    QFETCH(bool, multilanguage);
    QFETCH(QStringList, languages);
    QFETCH(QString, expected);
    QVERIFY(openSite());
    MultilanguageSettings &settings = m_window->project()->multilanguageSettings();
    settings.setMultilanguage(true);
    settings.setLanguages({"fr", "en"});
    // The window does not follow the settings by itself here; this call recomputes the editing
    // language after each change. The first call settles on "fr", the head of the list.
    m_window->updateProjectLangInfos();
    QCOMPARE(m_window->currentSiteLanguage(), QStringLiteral("fr"));
    // "fr" leaves the list: the editing language becomes "en".
    settings.setLanguages({"en"});
    m_window->updateProjectLangInfos();
    QCOMPARE(m_window->currentSiteLanguage(), QStringLiteral("en"));

    settings.setMultilanguage(multilanguage);
    settings.setLanguages(languages);
    m_window->updateProjectLangInfos();
    QCOMPARE(m_window->currentSiteLanguage(), expected);
}

// Checks the hidden language menu, the shortcuts that switch the interface language, and what a
// switch must do at once: save the choice, reload the catalogues and mark the right menu entry.
void tst_MainWindowCommands::languageShortcuts()
{
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // Shortcuts are delivered only to an active window, so the key clicks would be lost without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QMenu *languages = m_window->languagesMenu();
    QCOMPARE(languages->title(), QStringLiteral("Interface language"));
    // A submenu is shown or hidden through its menu action, not through the menu widget itself.
    QAction *menuAction = languages->menuAction();
    QVERIFY(!menuAction->isVisible());
    QStringList codes;
    for (QAction *action : languages->actions()) {
        QVERIFY(action->isCheckable());
        codes.append(action->data().toString());
    }
    QVERIFY2(codes.contains(QStringLiteral("fr")) && codes.contains(QStringLiteral("en")),
             qPrintable(codes.join(',')));

    // The same shortcut shows the menu and, pressed again, hides it.
    QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(menuAction->isVisible());
    QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!menuAction->isVisible());

    // Gives the code of the first checked entry, or nothing if none is checked.
    const auto checkedCode = [languages] {
        for (QAction *action : languages->actions()) {
            if (action->isChecked())
                return action->data().toString();
        }
        return QString();
    };
    auto *toolBar = m_window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    // Guarded pointers turn null when a translator is deleted. With raw pointers, a new translator
    // placed at the address of a deleted one would be taken for an old one.
    QList<QPointer<QTranslator>> before;
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        before.append(translator);
    QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(LanguageManager::currentLanguage(), QStringLiteral("fr"));
    QCOMPARE(checkedCode(), QStringLiteral("fr"));
    // Equal minimum and maximum fix the width of the tool bar, and it must stay fixed through
    // every language change.
    QCOMPARE(toolBar->minimumWidth(), 1200);
    QCOMPARE(toolBar->maximumWidth(), 1200);
    // The language is kept at once, and every interface catalogue was loaded again.
    QFile settingsFile(ApplicationSettings::settingsFilePath());
    // Read from disk, because the settings object in memory would not show whether the choice was
    // saved.
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QVERIFY(settingsFile.readAll().contains("<application_language val=\"fr\"/>"));
    // Translators released with deleteLater would otherwise still exist here, as no event loop
    // runs between the key click and the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList reloaded;
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        if (!before.contains(translator))
            reloaded.append(QFileInfo(translator->objectName()).fileName());
    }
    // The English application catalogue is expected among the reloaded ones even though the
    // language is now French.
    for (const char *catalogue : {"app_fr.qm", "quorvel_fr.qm", "web_fr.qm", "app_en.qm"})
        QVERIFY2(reloaded.contains(QLatin1String(catalogue)), catalogue);

    QTest::keyClick(m_window.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(LanguageManager::currentLanguage(), QStringLiteral("en"));
    QCOMPARE(checkedCode(), QStringLiteral("en"));
    QCOMPARE(ApplicationSettings::instance()->applicationLanguage(), QStringLiteral("en"));
    QCOMPARE(toolBar->minimumWidth(), 1200);

    // A choice in the menu switches the same way.
    for (QAction *action : languages->actions()) {
        if (action->data().toString() == QLatin1String("fr"))
            action->trigger();
    }
    QCOMPARE(LanguageManager::currentLanguage(), QStringLiteral("fr"));
    QCOMPARE(checkedCode(), QStringLiteral("fr"));
}

// A letter that breaks the word sends the match back to the start and is not itself tried as a new
// first letter. In "cczoowhh" the second c is lost that way and nothing is found, while in
// "czoxczoowhh" the x is lost and the whole word follows.
void tst_MainWindowCommands::wordDetector_data()
{
    // "^" stands for a Shift key pressed alone.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("detections");
    QTest::newRow("lower case") << "czoowhh" << 1;
    QTest::newRow("capitals") << "CZOOWHH" << 1;
    QTest::newRow("mixed case") << "cZoOwHh" << 1;
    QTest::newRow("shift between letters") << "cz^oo^whh" << 1;
    QTest::newRow("first letter doubled") << "cczoowhh" << 0;
    QTest::newRow("twice") << "czoowhhczoowhh" << 2;
    QTest::newRow("broken then whole") << "czoxczoowhh" << 1;
    QTest::newRow("part only") << "czoowh" << 0;
}

void tst_MainWindowCommands::wordDetector()
{
    QFETCH(QString, typed);
    QFETCH(int, detections);
    KeyPresserStringDetection detector;
    detector.setWord(QStringLiteral("czoowhh"));
    QSignalSpy spy(&detector, &KeyPresserStringDetection::keyDetected);
    for (const QChar c : typed) {
        if (c == QLatin1Char('^')) {
            // The event carries no text, like a real Shift press, and must neither advance nor
            // reset the match.
            const QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            detector.processKeyPress(&shift);
        } else {
            // The key code is the same for all letters, so the detector can only succeed by
            // looking at the text of the event.
            const QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            detector.processKeyPress(&key);
        }
    }
    QCOMPARE(spy.count(), detections);
    // A new word starts from its beginning.
    detector.setWord(QStringLiteral("ab"));
    // The second letter of the new word alone must find nothing, whatever position the earlier
    // typing had reached.
    const QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    detector.processKeyPress(&b);
    QCOMPARE(spy.count(), detections);
}

// The same word typed into the main window must be recognised there. Its only visible effect
// checked here is a log line, hence the captured messages.
void tst_MainWindowCommands::typedWordOpensTheExtendedProperties()
{
    m_window->show();
    s_logLines.clear();
    s_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    QTest::keyClicks(m_window.get(), QStringLiteral("CZOOWHH"));
    // Counts the lines equal to this text, before the second typing can add to them.
    const int afterWord = s_logLines.count(QStringLiteral("edit ext props"));
    // The doubled first letter breaks the word, so the total must stay at one.
    QTest::keyClicks(m_window.get(), QStringLiteral("cczoowhh"));
    // The earlier handler is put back before the checks, because a failing check returns at once
    // and would leave the capturing one installed.
    qInstallMessageHandler(previous);
    QCOMPARE(afterWord, 1);
    QCOMPARE(s_logLines.count(QStringLiteral("edit ext props")), 1);
    // A developer trace, not a warning.
    QCOMPARE(s_debugLines.count(QStringLiteral("edit ext props")), 1);
}

// The user is set both in the settings and in the identity, so that a change to either by the
// cancelled creation would show.
void tst_MainWindowCommands::cancelledProfileCreationChangesNothing()
{
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("ann"));
    QVERIFY(Identity::instance().assign(QStringLiteral("ann"), WebSpace()));
    // Rejects any dialog that comes up, of whatever class, so the creation is cancelled at its
    // first question.
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    QVERIFY(!m_window->createIdentity());
    QCOMPARE(ApplicationSettings::instance()->recentUser(), QStringLiteral("ann"));
    QCOMPARE(Identity::instance().userName(), QStringLiteral("ann"));
}

// The second column is the user that settings, identity and profile folder must all agree on
// afterwards.
void tst_MainWindowCommands::renamingTheProfile_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("user");
    QTest::newRow("new name") << "bob"
                              << "bob";
    QTest::newRow("cancelled: nothing") << ""
                                        << "ann";
}

void tst_MainWindowCommands::renamingTheProfile()
{
    QFETCH(QString, newName);
    QFETCH(QString, user);
    ApplicationSettings *settings = ApplicationSettings::instance();
    // Saving gives the profile a folder on disk, so there is something to rename.
    QVERIFY(settings->userSettings(QStringLiteral("ann"), true)->save());
    settings->setRecentUser(QStringLiteral("ann"));
    QVERIFY(Identity::instance().assign(QStringLiteral("ann"), WebSpace()));
    // The name is captured by value, so the callback does not depend on the local variable.
    ModalAnswerer answerer([newName](QWidget *modal) {
        if (auto *dialog = qobject_cast<NewUserDlg *>(modal)) {
            dialog->setUserName(newName);
            // The name is typed in before either answer, so cancelling has to discard what the
            // dialog already holds.
            if (newName.isEmpty())
                dialog->reject();
            else
                dialog->accept();
        }
    });
    m_window->findChild<QAction *>(QStringLiteral("aRenameCurrentUser"))->trigger();
    QCOMPARE(settings->recentUser(), user);
    QCOMPARE(Identity::instance().userName(), user);
    // After a rename the folder must exist under the new name; after cancelling, the one saved
    // above must still be there.
    QVERIFY(QFileInfo(ApplicationSettings::userFolderPath(user)).isDir());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velloria4"));
}

// The moc output is included below because classes with Q_OBJECT are declared in this source file
// and not in a header.
VELLORIA_TEST_MAIN(tst_MainWindowCommands)
#include "tst_MainWindowCommands.moc"
