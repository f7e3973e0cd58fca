/*
 * Drives the help through its static entry points and looks at the windows that appear.
 * useCollection() tells HelpSystem which collection to open, and a ModalAnswerer set up beforehand
 * inspects and closes whatever modal window blocks the call under test. Window, paths source and
 * language are global, so cleanup() resets them after each test.
 */
#include "HelpTestCollection.h"
#include "ModalAnswerer.h"

#include "core/language/LanguageManager.h"
#include "help/HelpSystem.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "help/WebViewProtocolHandler.h"
#include "widgets/HelpTopic.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Opening help topics and the shared help window, on collections built by the real help
// generator.
class tst_HelpAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void unavailableHelpSaysSo();
    void topicOpensInAModalMinimalWindow();
    void topicUsesEnglishAlthoughTheCollectionLacksIt();
    void sharedWindowFollowsTheLanguage();
    void withoutSharedWindowNothingHappens();

private:
    void useCollection(const QString &name);

    // Holds the collections for the whole run. They are built once in initTestCase(), and the
    // tests only choose between them.
    QTemporaryDir m_folder;
};

void tst_HelpAccess::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(HelpTestCollection::build(m_folder.path()));
    HelpSystem::registerTopicOpener();
}

void tst_HelpAccess::cleanup()
{
    // The window goes first, while the source of its paths is still set.
    HelpSystem::destroyHelpWindow();
    HelpSystem::setPathsSource(nullptr);
    LanguageManager::setCurrentLanguage(QStringLiteral("en"));
}

void tst_HelpAccess::useCollection(const QString &name)
{
    const QString folder = m_folder.path() + QLatin1Char('/');
    const QString file = m_folder.filePath(name + QStringLiteral(".qhc"));
    // Captures copies, because HelpSystem calls the function after useCollection() has returned.
    // The language is read at each call, so a test may change it afterwards.
    HelpSystem::setPathsSource([folder, file] {
        HelpPaths paths;
        paths.docFolder = folder;
        // Points at a folder that does not exist, so the help must come from the generated
        // collection.
        paths.manualsFolder = folder + QStringLiteral("missing/");
        paths.collectionFile = file;
        paths.language = LanguageManager::currentLanguage();
        return paths;
    });
}

void tst_HelpAccess::unavailableHelpSaysSo()
{
    QString text;
    QString informative;
    // Must exist before show() is called: the message box blocks in its own event loop, and only
    // reject() from here lets the test continue.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            text = box->text();
            informative = box->informativeText();
            box->reject();
        }
    });
    // No paths source is set in this test, and that is what makes the help unavailable.
    QVERIFY(!HelpTopic::show(QStringLiteral("intro")));
    QCOMPARE(text, QStringLiteral("Can't get application settings"));
    QCOMPARE(informative, QStringLiteral("The help system will not be available."));
    // Emptied so that the next comparison proves a second message and does not pass on the first
    // one.
    text.clear();
    HelpSystem::showHelpWindow();
    QCOMPARE(text, QStringLiteral("Can't get application settings"));
    QVERIFY(!HelpWindow::exists());
}

void tst_HelpAccess::topicOpensInAModalMinimalWindow()
{
    useCollection(QStringLiteral("manual"));
    // The collection has English and French filters only, so German has to end up at English.
    LanguageManager::setCurrentLanguage(QStringLiteral("de"));
    // The topic is given as intro#setup below. The .html goes before the anchor and not at the
    // end.
    const QUrl setup(HelpTestCollection::pageUrl(QStringLiteral("intro.html#setup")));
    QString filter;
    QSize size;
    Qt::WindowFlags flags;
    // Starts with the opposite of the expected value, so the test fails if the window was never
    // inspected.
    bool full = true;
    QImage picture;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *window = qobject_cast<HelpWindow *>(modal);
        if (!window)
            return;
        auto *viewer = window->findChild<HelpViewer *>();
        // Returning without closing leaves the window open for a later look, until the wanted page
        // and anchor have loaded.
        if (!viewer->isLoadFinished() || viewer->url() != setup)
            return;
        // Recorded before close(), because the checks run only after show() has returned.
        filter = window->currentFilter();
        size = window->size();
        flags = window->windowFlags();
        full = window->isFullView();
        picture = window->grab().toImage();
        window->close();
    });
    QVERIFY(HelpTopic::show(QStringLiteral("intro#setup")));
    QCOMPARE(filter, QStringLiteral("velloria4 en"));
    QCOMPARE(size, QSize(800, 600));
    QCOMPARE(flags, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                        | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    QVERIFY(!full);
    QCOMPARE(picture.size(), QSize(800, 600));
}

void tst_HelpAccess::topicUsesEnglishAlthoughTheCollectionLacksIt()
{
    useCollection(QStringLiteral("fronly"));
    LanguageManager::setCurrentLanguage(QStringLiteral("de"));
    QString filter;
    ModalAnswerer answerer([&](QWidget *modal) {
        // Closes without waiting for a page: the collection holds no English one, and only the
        // chosen filter counts here.
        if (auto *window = qobject_cast<HelpWindow *>(modal)) {
            filter = window->currentFilter();
            window->close();
        }
    });
    QVERIFY(HelpSystem::showTopic(QStringLiteral("intro")));
    QCOMPARE(filter, QStringLiteral("velloria4 en"));
}

void tst_HelpAccess::sharedWindowFollowsTheLanguage()
{
    useCollection(QStringLiteral("manual"));
    LanguageManager::setCurrentLanguage(QStringLiteral("de"));
    QWidget mainWindow;
    HelpSystem::setMainWindow(&mainWindow);
    HelpSystem::showHelpWindow();
    QVERIFY(HelpWindow::exists());
    // Kept to compare with later. It is valid until destroyHelpWindow() below.
    HelpWindow *window = HelpWindow::sharedWindow();
    QVERIFY(window->isVisible());
    QVERIFY(window->width() >= 850);
    QCOMPARE(window->parentWidget(), &mainWindow);
    QCOMPARE(window->currentFilter(), QStringLiteral("velloria4 en"));
    QCOMPARE(HelpSystem::helpLanguage(), QStringLiteral("en"));
    HelpSystem::setLanguage(QStringLiteral("fr"));
    QCOMPARE(HelpSystem::helpLanguage(), QStringLiteral("fr"));

    HelpSystem::closeHelpWindow();
    QVERIFY(!window->isVisible());
    HelpSystem::showHelpWindow();
    // Closing only hides the window, so showing it again brings back the same object, and the main
    // window still has a single help window as its child.
    QCOMPARE(HelpWindow::sharedWindow(), window);
    QCOMPARE(mainWindow.findChildren<HelpWindow *>().size(), 1);
    QVERIFY(HelpSystem::openTopicInHelpWindow(QStringLiteral("page2")));
    QVERIFY(!window->isFullView());
    // Pages load asynchronously, so the address is polled for up to 15 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(window->findChild<HelpViewer *>()->url(),
                              QUrl(HelpTestCollection::pageUrl(QStringLiteral("page2.html"))),
                              15000);

    // A collection with the French filter only: the window falls back on the first filter.
    HelpSystem::destroyHelpWindow();
    QVERIFY(!HelpWindow::exists());
    // The old window is gone by now, so the next one is created from the new paths.
    useCollection(QStringLiteral("fronly"));
    HelpSystem::showHelpWindow();
    QCOMPARE(HelpSystem::helpLanguage(), QStringLiteral("fr"));
    // Withdraws the address of a local widget before it goes out of scope.
    HelpSystem::setMainWindow(nullptr);
}

void tst_HelpAccess::withoutSharedWindowNothingHappens()
{
    HelpSystem::closeHelpWindow();
    HelpSystem::destroyHelpWindow();
    // Without a window the language is not kept either, as the empty helpLanguage() below shows.
    HelpSystem::setLanguage(QStringLiteral("fr"));
    QVERIFY(!HelpWindow::exists());
    QVERIFY(HelpSystem::helpLanguage().isEmpty());
    QVERIFY(!HelpSystem::openTopicInHelpWindow(QStringLiteral("intro")));
}

HELP_TEST_MAIN(tst_HelpAccess)
#include "tst_HelpAccess.moc"
