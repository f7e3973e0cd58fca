/*
 * Drives the program's help in real windows: first from the dialogs' help buttons, then through
 * the manual's contents and its next-topic button, then through closing and reopening. The dialogs
 * run modally and block the test, so a ModalAnswerer callback does the work meanwhile: it presses
 * Help, lets TopicReader read and close the topic window, then rejects the dialog. The help window
 * is shared, so cleanup destroys it after each test row. The help paths are set once for the whole
 * run, while a main window is made per row because the language belongs to the row.
 */
#include "ModalAnswerer.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "app/HelpCollection.h"
#include "app/MainWindow.h"
#include "core/language/LanguageManager.h"
#include "help/HelpSystem.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "help/WebViewProtocolHandler.h"
#include "project/CustomConnexionSettings.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "shop/market/UIMarketOptions.h"
#include "shop/prestashop/ProductExportDialog.h"
#include "users/AppPreferencesDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

#include <functional>
#include <memory>

namespace {

// What the help window showed: the page's address and its text once the page was loaded.
struct ShownTopic
{
    // File name only, without the path, such as "database.html".
    QString page;
    QString text;
    // The help filter current at the time of reading; the tests expect "velloria4 " followed by
    // the language code.
    QString filter;
};

// Answers the help window the test provokes: waits for its page, reads it, closes it.
class TopicReader
{
public:
    // True once the window was read and closed.
    bool read(QWidget *modal, ShownTopic &shown)
    {
        // Called once per answerer tick and must not block: false means either another window or a
        // help window that is not ready, and the caller tells the two apart itself.
        auto *window = qobject_cast<HelpWindow *>(modal);
        if (!window)
            return false;
        auto *viewer = window->findChild<HelpViewer *>();
        if (!viewer->isLoadFinished() || !viewer->url().isValid())
            return false;
        // The page answers toPlainText later, through the callback, so the text is requested once
        // and picked up on a later tick.
        if (!m_asked) {
            m_asked = true;
            viewer->page()->toPlainText([this](const QString &text) { m_text = text; });
            return false;
        }
        // An unset optional means no answer yet; an empty page would still count as an answer.
        if (!m_text)
            return false;
        shown = {viewer->url().fileName(), m_text->trimmed(), window->currentFilter()};
        // Closing ends the topic window's own loop, which lets the press of the help button
        // return.
        window->close();
        return true;
    }

private:
    // Never reset, so a reader serves one help window only.
    bool m_asked = false;
    std::optional<QString> m_text;
};

} // namespace

// Every help button of the program's dialogs opens the help window on the manual's topic of that
// dialog, in the interface's language and with its text; the manual's contents lead to the tasks a
// user does most, and the next topic is the one after in the contents.
class tst_HelpButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpButtonShowsTheDialogsTopic_data();
    void helpButtonShowsTheDialogsTopic();
    void contentsLeadToTheTasks_data();
    void contentsLeadToTheTasks();
    void closeHidesTheWindowForTheNextCall();

private:
    // Lasts for the whole run and holds the prepared help data, whereas m_folder is renewed for
    // each test row.
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

using DialogOpener = std::function<void(QWidget *parent)>;
// Lets QTest carry the std::function in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(DialogOpener)

void tst_HelpButtons::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    const QString program = QFileInfo(QStringLiteral(VELLORIA_PROGRAM)).absolutePath();
    QVERIFY2(QFileInfo::exists(program + "/datas/doc/manual.qhc"),
             "the manual is built by the velloria_manual target");
    const QString appData = m_home.filePath(QStringLiteral("appdata"));
    // Captures by copy, since the function stays registered after these local strings are gone.
    HelpSystem::setPathsSource([=] { return prepareHelpCollection(program, appData); });
    HelpSystem::registerTopicOpener();
}

// Makes no main window: the test functions do that once they know the language.
void tst_HelpButtons::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

void tst_HelpButtons::cleanup()
{
    // Without this, a help window left from one row would satisfy the HelpWindow::exists() check
    // of the next, even if the action opened nothing.
    HelpSystem::destroyHelpWindow();
    m_window.reset();
    m_folder.reset();
}

void tst_HelpButtons::helpButtonShowsTheDialogsTopic_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<DialogOpener>("open");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("title");

    // Each opener blocks in exec() until the answerer closes the dialog; the dialog is a temporary
    // and is destroyed as soon as exec() returns.
    const auto preferences = [](QWidget *parent) {
        AppPreferencesDialog(parent).exec();
    };
    const auto publishing = [](QWidget *parent) {
        UIWebSiteProperties(parent, QStringLiteral("space"), CustomConnexionSettings()).exec();
    };
    const auto shop = [](QWidget *parent) {
        UIMarketOptions(parent).exec();
    };
    const auto products = [](QWidget *parent) {
        ProductExportDialog(parent, {QStringLiteral("en")}, QStringLiteral("en")).exec();
    };
    // One entry gives two test rows. "database" becomes "database en", expecting the title
    // "Database", and "database fr", expecting "Base de données", both on the topic "database".
    const struct
    {
        const char *name;
        DialogOpener open;
        const char *tab;
        const char *topic;
        const char *english;
        const char *french;
    } rows[] = {
        {"preferences", preferences, "", "tolvex_settings", "Preferences", "Préférences"},
        {"publishing", publishing, "wGeneral", "general_manuelle", "Publishing settings",
         "Réglages de publication"},
        {"database", publishing, "wDB", "database", "Database", "Base de données"},
        {"mail", publishing, "wMail", "general_manuelle_mail", "Mail", "Courrier"},
        {"shop options", shop, "", "ebusiness", "Shop options", "Options de la boutique"},
        {"product export", products, "", "export", "Product export", "Export des produits"},
    };
    for (const auto &row : rows) {
        QTest::addRow("%s en", row.name) << "en" << row.open << row.tab << row.topic << row.english;
        QTest::addRow("%s fr", row.name) << "fr" << row.open << row.tab << row.topic << row.french;
    }
}

void tst_HelpButtons::helpButtonShowsTheDialogsTopic()
{
    QFETCH(QString, language);
    QFETCH(DialogOpener, open);
    QFETCH(QString, tab);
    QFETCH(QString, topic);
    QFETCH(QString, title);
    m_window = newMainWindow(m_folder->path(), language);
    m_window->show();

    // Filled in by the answerer while open() blocks, and declared before it so that they outlive
    // it.
    QString dialogName;
    ShownTopic shown;
    bool pressed = false;
    TopicReader reader;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (reader.read(modal, shown))
            return;
        auto *dialog = qobject_cast<QDialog *>(modal);
        // A help window that is still loading also arrives here; without this check it would be
        // rejected below before its text was read.
        if (!dialog || qobject_cast<HelpWindow *>(modal))
            return;
        // The dialog is seen again after its button was pressed, so it is rejected to let open()
        // return.
        if (pressed) {
            dialog->reject();
            return;
        }
        dialogName = QString::fromLatin1(dialog->metaObject()->className());
        // The topic depends on the tab in front: the same publishing dialog must lead to
        // "database" from wDB and to "general_manuelle_mail" from wMail.
        if (!tab.isEmpty()) {
            auto *tabs = dialog->findChild<QTabWidget *>();
            QWidget *page = tabs ? tabs->findChild<QWidget *>(tab) : nullptr;
            if (!page)
                return dialog->reject();
            tabs->setCurrentWidget(page);
        }
        for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
            if (QPushButton *help = box->button(QDialogButtonBox::Help)) {
                pressed = true;
                // Pressed from the event loop, not from this answer: the topic window's own
                // loop runs inside the press, and the answerer's timer, whose tick this is,
                // would not tick again until the press returned.
                QMetaObject::invokeMethod(help, &QAbstractButton::click, Qt::QueuedConnection);
                return;
            }
        }
        // With no help button the dialog is closed unpressed, so the test fails on the check of
        // pressed, naming the dialog, instead of hanging in exec().
        dialog->reject();
    });
    open(m_window.get());
    QVERIFY2(pressed, qPrintable(dialogName + " shows no help button"));
    QCOMPARE(shown.page, topic + QStringLiteral(".html"));
    QCOMPARE(shown.filter, QStringLiteral("velloria4 ") + language);
    QVERIFY2(shown.text.startsWith(title), qPrintable(shown.text));
    // A page holding little more than its heading fails: for "Mail", 4 letters, the text must
    // exceed 104 characters.
    QVERIFY2(shown.text.size() > title.size() + 100, qPrintable(shown.text));
}

void tst_HelpButtons::contentsLeadToTheTasks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("section");
    QTest::newRow("en") << "en"
                        << "Working with Velloria";
    QTest::newRow("fr") << "fr"
                        << "Travailler avec Velloria";
}

void tst_HelpButtons::contentsLeadToTheTasks()
{
    QFETCH(QString, language);
    QFETCH(QString, section);
    m_window = newMainWindow(m_folder->path(), language);
    // The window opened by this action does not block, so the test inspects it directly without an
    // answerer.
    m_window->findChild<QAction *>(QStringLiteral("aHelpSystem"))->trigger();
    QVERIFY(HelpWindow::exists());
    HelpWindow *window = HelpWindow::sharedWindow();
    auto *viewer = window->findChild<HelpViewer *>();
    QHelpContentModel *model = window->helpEngine()->contentModel();
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 0 && !model->isCreatingContents(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(window->currentFilter(), QStringLiteral("velloria4 ") + language,
                              15000);
    // Waited for a second time because a change of filter rebuilds the contents, and indexes taken
    // before that would be stale.
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 0 && !model->isCreatingContents(), 15000);

    QModelIndex tasks;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == section)
            tasks = model->index(row, 0);
    }
    QVERIFY(tasks.isValid());
    const QStringList topics{"task_first_site", "task_texts",      "task_pictures", "task_buttons",
                             "task_menus",      "task_albums",     "task_forms",    "task_pages",
                             "task_languages",  "task_publishing", "task_backups",  "task_shop"};
    QStringList pages;
    for (int row = 0; row < model->rowCount(tasks); ++row)
        pages << model->contentItemAt(model->index(row, 0, tasks))->url().fileName();
    QStringList wanted;
    for (const QString &topic : topics)
        wanted << topic + QStringLiteral(".html");
    // Compares whole lists, so a missing, extra or misplaced task fails as well.
    QCOMPARE(pages, wanted);

    // Each task opened from the contents shows its text; the next topic is the one below it.
    QHelpContentWidget *tree = window->helpEngine()->contentWidget();
    auto *next = window->findChild<QPushButton *>(QStringLiteral("pbNextTopic"));
    QVERIFY(next);
    const QModelIndex first = model->index(0, 0, tasks);
    tree->setCurrentIndex(first);
    window->setSource(model->contentItemAt(first)->url());
    for (int row = 0; row < topics.size(); ++row) {
        // The address is awaited before the load state, which may still describe the previous page
        // just after a click.
        VELLORIA_TRY_COMPARE(viewer->url().fileName(), wanted.at(row), 15000);
        VELLORIA_TRY_VERIFY(viewer->isLoadFinished(), 15000);
        // The page's text is asked again until it holds the topic: a request made while the
        // page was being replaced answers an empty text.
        auto text = std::make_shared<QString>();
        // Each failed poll sends a new request. The text is held by a shared pointer because an
        // answer may arrive after this pass of the loop has ended.
        const auto shows = [viewer, text] {
            if (text->trimmed().size() > 200)
                return true;
            viewer->page()->toPlainText([text](const QString &plain) { *text = plain; });
            return false;
        };
        VELLORIA_TRY_VERIFY2(shows(), qPrintable(wanted.at(row) + ": " + *text), 15000);
        // Enabled for rows 0 to 10 and disabled on row 11, the last of the twelve topics.
        QCOMPARE(next->isEnabled(), row + 1 < topics.size());
        if (next->isEnabled())
            next->click();
    }
}

void tst_HelpButtons::closeHidesTheWindowForTheNextCall()
{
    m_window = newMainWindow(m_folder->path(), QStringLiteral("en"));
    m_window->show();
    auto *contents = m_window->findChild<QAction *>(QStringLiteral("aHelpSystem"));
    contents->trigger();
    QVERIFY(HelpWindow::exists());
    HelpWindow *window = HelpWindow::sharedWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 15000);

    // Close hides the help window and leaves the program's window as it was.
    window->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
        ->button(QDialogButtonBox::Close)
        ->click();
    QVERIFY(!window->isVisible());
    // The Close button ends the dialog as a rejection, not as an acceptance.
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(m_window->isVisible());

    // The next call shows the same window again.
    contents->trigger();
    // The same pointer shows that closing only hid the window and that no second one was made.
    QCOMPARE(HelpWindow::sharedWindow(), window);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 15000);
}

// The help scheme is registered before the widget application exists, as the program does.
VELLORIA_TEST_ENTRY(tst_HelpButtons)
{
    WebViewProtocolHandler::registerUrlScheme();
    // Qt WebEngine needs shared OpenGL contexts, and the attribute takes effect only if set before
    // the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Declared after the application, so its windows and folders are destroyed first.
    tst_HelpButtons test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_HelpButtons.moc"
