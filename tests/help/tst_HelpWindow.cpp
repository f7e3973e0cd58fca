/*
 * Tests the whole help window: its widgets, filters, topic navigation, index, search and find bar.
 * The collections are generated once, and each test opens its own HelpWindow on one of them. The
 * widgets are reached by object name, so renaming one in the window breaks these tests.
 * openManual() gives most navigation tests a window that already shows the home page. Contents,
 * page loads and searches finish asynchronously, hence the many waits with a time limit. The
 * current language is global and is set back after each test.
 */
#include "HelpTestCollection.h"
#include "ModalAnswerer.h"
#include "TestWaits.h"

#include "core/language/LanguageManager.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "help/UITopicChooser.h"
#include "help/WebViewProtocolHandler.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>

#include <memory>

// The help window on collections built by the real help generator.
class tst_HelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void constructionState();
    void withoutCollectionTheWindowIsEmpty();
    void languageChangeChoosesTheFilter_data();
    void languageChangeChoosesTheFilter();
    void fullAndMinimalView();
    void pendingTopicIsShownOnceTheContentsExist();
    void topicButtonsStepAmongSiblings();
    void relativeAddressesFollowTheHomePage();
    void parentTopicArrow();
    void indexKeywordWithSeveralTopics();
    void searchWords_data();
    void searchWords();
    void searchPageShowsTheSearchField();
    void findInPage();
    void findRightAfterTheLoad_data();
    void findRightAfterTheLoad();

private:
    QString collection(const QString &name) const;
    // A shown window on the manual under the English filter, its contents built.
    std::unique_ptr<HelpWindow> openManual();
    QString runScript(HelpWindow &window, const QString &script);

    QTemporaryDir m_folder;
};

void tst_HelpWindow::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(HelpTestCollection::build(m_folder.path()));
}

void tst_HelpWindow::cleanup()
{
    // languageChangeChoosesTheFilter() changes the language for the whole program. Setting it back
    // keeps the English texts and the filter choice of the other tests independent of the order
    // they run in.
    LanguageManager::setCurrentLanguage(QStringLiteral("en"));
}

QString tst_HelpWindow::collection(const QString &name) const
{
    // build() writes several collections into the folder. The tests use "manual", "fronly" and
    // "nofilter", which differ in the filters they offer.
    return m_folder.filePath(name + QStringLiteral(".qhc"));
}

std::unique_ptr<HelpWindow> tst_HelpWindow::openManual()
{
    auto window = std::make_unique<HelpWindow>(collection(QStringLiteral("manual")));
    window->setCurrentFilter(QStringLiteral("velloria4 en"));
    window->show();
    // Once the contents exist, the window shows the home page.
    HelpViewer *viewer = window->findChild<HelpViewer *>();
    const QUrl home(HelpTestCollection::pageUrl(QStringLiteral("index.html")));
    // Both conditions are needed: the address alone could change before the load is over, and a
    // finished load alone needn't be that of the home page. A timeout only gives a warning here,
    // and the window is returned all the same, so the calling test fails at its own checks.
    if (!TestWaits::until([&] { return viewer->isLoadFinished() && viewer->url() == home; }, 15000))
        qWarning("the home page was not shown");
    return window;
}

QString tst_HelpWindow::runScript(HelpWindow &window, const QString &script)
{
    QString result;
    bool done = false;
    // The callback runs from the event loop, so the answer has to be waited for. A timeout gives
    // the text "no answer", which shows up as such in a failed comparison.
    window.findChild<HelpViewer *>()->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value.toString();
        done = true;
    });
    if (!TestWaits::until([&done] { return done; }, 10000))
        return QStringLiteral("no answer");
    return result;
}

void tst_HelpWindow::constructionState()
{
    HelpWindow window(collection(QStringLiteral("manual")));
    // The window hasn't been shown yet, so isVisible() would be false for each of its children.
    // isHidden() tells whether the widget itself was hidden.
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("wFind"))->isHidden());
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("lFind"))->isHidden());
    for (const char *name : {"aPrevious", "aNext", "aCopy"})
        QVERIFY2(!window.findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("twDocks"));
    // The order of the tabs matters beyond their texts: searchPageShowsTheSearchField() opens the
    // search page by its index 2.
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Summary"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Index"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Search"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Help"));
    QVERIFY(window.isFullView());

    // The compile action shows only where the documentation sources exist.
    auto *compile = window.findChild<QAction *>(QStringLiteral("aCompile"));
    // The setter itself updates the action, so the visibility can be checked right after each
    // call. The first folder doesn't exist and the second does.
    window.setDocumentationSourcePath(m_folder.filePath(QStringLiteral("nowhere/")));
    QVERIFY(!compile->isVisible());
    window.setDocumentationSourcePath(m_folder.path() + QLatin1Char('/'));
    QVERIFY(compile->isVisible());
    // The setter creates the folder along with its parents: neither "out" nor "out/doc" existed
    // before.
    window.setDocumentationOutputPath(m_folder.filePath(QStringLiteral("out/doc/")));
    QVERIFY(QFileInfo(m_folder.filePath(QStringLiteral("out/doc"))).isDir());

    // From here on isVisible() is used, which needs the window itself to be on screen.
    window.show();
    window.findChild<QAction *>(QStringLiteral("aFind"))->trigger();
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("wFind"))->isVisible());
    window.findChild<QToolButton *>(QStringLiteral("tbFindClose"))->click();
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("wFind"))->isVisible());
    // The button closes the find bar only; the window has to stay open.
    QVERIFY(window.isVisible());

    // Close ends the window as a rejected dialog.
    QSignalSpy rejected(&window, &QDialog::rejected);
    window.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
        ->button(QDialogButtonBox::Close)
        ->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(!window.isVisible());
}

void tst_HelpWindow::withoutCollectionTheWindowIsEmpty()
{
    HelpWindow window(m_folder.filePath(QStringLiteral("missing.qhc")));
    // Without a collection file there is no engine and there are no tabs. The calls below must
    // cope with the null engine and give empty values.
    QVERIFY(!window.helpEngine());
    QCOMPARE(window.findChild<QTabWidget *>(QStringLiteral("twDocks"))->count(), 0);
    QVERIFY(window.customFilters().isEmpty());
    QVERIFY(window.currentFilter().isEmpty());
    QVERIFY(window.homeUrl().isEmpty());
    QEvent change(QEvent::LanguageChange);
    // A language change normally picks a filter. With no engine it must pass without a crash and
    // leave the filter empty.
    QCoreApplication::sendEvent(&window, &change);
    QVERIFY(window.currentFilter().isEmpty());
}

void tst_HelpWindow::languageChangeChoosesTheFilter_data()
{
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("filter");
    // The rows follow the order of preference: the filter of the language, then the English one,
    // then the first in the collection, then none. With "de", "manual" falls back to English,
    // while "fronly" has no English filter and yields the French one.
    QTest::newRow("own language") << "manual"
                                  << "fr"
                                  << "velloria4 fr";
    QTest::newRow("English fallback") << "manual"
                                      << "de"
                                      << "velloria4 en";
    QTest::newRow("first filter") << "fronly"
                                  << "de"
                                  << "velloria4 fr";
    QTest::newRow("no filter") << "nofilter"
                               << "de"
                               << "";
}

void tst_HelpWindow::languageChangeChoosesTheFilter()
{
    QFETCH(QString, collection);
    QFETCH(QString, language);
    QFETCH(QString, filter);
    // The fetched variable hides the method of the same name, so this-> is needed to call it.
    HelpWindow window(this->collection(collection));
    // The event carries no language. The current one has to be set before it is sent, so that the
    // window finds the new one.
    LanguageManager::setCurrentLanguage(language);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() returns after the window has handled the event, so the filter can be compared
    // without waiting.
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(window.currentFilter(), filter);
    // The static function must come to the same choice from the bare list of filters.
    QCOMPARE(HelpWindow::chooseFilter(window.customFilters(), language), filter);
}

void tst_HelpWindow::fullAndMinimalView()
{
    HelpWindow window(collection(QStringLiteral("manual")));
    window.show();
    auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
    auto *home = window.findChild<QAction *>(QStringLiteral("aHome"));
    window.setFullView(false);
    QVERIFY(!window.isFullView());
    // The size is compared with the window frame included, and it is the same in both views. The
    // windowing system may apply a resize later, so the comparison is repeated until it holds.
    QTRY_COMPARE(window.frameGeometry().size(), QSize(850, 540));
    // In the minimal view the left pane gives up its whole width. Going back to the full view must
    // restore it to 250.
    QCOMPARE(splitter->sizes().value(0), 0);
    QVERIFY(!home->isVisible());
    QVERIFY(window.findChild<QTabWidget *>(QStringLiteral("twDocks"))->isHidden());
    window.setFullView(true);
    QVERIFY(window.isFullView());
    QTRY_COMPARE(window.frameGeometry().size(), QSize(850, 540));
    QCOMPARE(splitter->sizes().value(0), 250);
    QVERIFY(home->isVisible());
}

void tst_HelpWindow::pendingTopicIsShownOnceTheContentsExist()
{
    HelpWindow window(collection(QStringLiteral("manual")));
    QHelpContentModel *contents = window.helpEngine()->contentModel();
    // The spies have to exist before the filter is set and the window shown, because either may
    // start the building of the contents.
    QSignalSpy started(contents, &QHelpContentModel::contentsCreationStarted);
    QSignalSpy created(contents, &QHelpContentModel::contentsCreated);
    window.setCurrentFilter(QStringLiteral("velloria4 en"));
    window.show();
    // wait() notices only signals that come after it is called; the count covers one that was sent
    // earlier.
    QVERIFY(started.wait(15000) || started.count() > 0);
    const QUrl page2(HelpTestCollection::pageUrl(QStringLiteral("page2.html")));
    // The topic is asked for after the building has started, when the contents may not be ready.
    // The window has to remember it and show it instead of the home page.
    window.showHelp(page2);
    VELLORIA_TRY_VERIFY(created.count() > 0, 15000);
    auto *viewer = window.findChild<HelpViewer *>();
    VELLORIA_TRY_COMPARE(viewer->url(), page2, 15000);
    VELLORIA_TRY_VERIFY(viewer->isLoadFinished(), 15000);
    // An empty history proves that page2 was the first page shown. Had the home page come first,
    // going back would be possible.
    QVERIFY(!viewer->history()->canGoBack());
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("aPrevious"))->isEnabled());
}

void tst_HelpWindow::topicButtonsStepAmongSiblings()
{
    const std::unique_ptr<HelpWindow> window = openManual();
    auto *viewer = window->findChild<HelpViewer *>();
    auto *previous = window->findChild<QPushButton *>(QStringLiteral("pbPreviousTopic"));
    auto *next = window->findChild<QPushButton *>(QStringLiteral("pbNextTopic"));
    const QUrl intro(HelpTestCollection::pageUrl(QStringLiteral("intro.html")));
    window->showHelp(intro);
    VELLORIA_TRY_COMPARE(viewer->url(), intro, 15000);
    // The buttons may be updated later than the address. Waiting for the one that becomes enabled
    // ensures that the update has happened before the other is checked for being disabled.
    VELLORIA_TRY_VERIFY(next->isEnabled(), 5000);
    QVERIFY(!previous->isEnabled());
    next->click();
    const QUrl page2(HelpTestCollection::pageUrl(QStringLiteral("page2.html")));
    VELLORIA_TRY_COMPARE(viewer->url(), page2, 15000);
    VELLORIA_TRY_VERIFY(previous->isEnabled(), 5000);
    // page2 is the last of the siblings and intro the first, so each end disables one button.
    QVERIFY(!next->isEnabled());
    // The first page learnt its place in the history.
    VELLORIA_TRY_VERIFY(window->findChild<QAction *>(QStringLiteral("aPrevious"))->isEnabled(),
                        5000);
}

void tst_HelpWindow::relativeAddressesFollowTheHomePage()
{
    const std::unique_ptr<HelpWindow> window = openManual();
    QCOMPARE(window->homeUrl(), QUrl(HelpTestCollection::pageUrl(QStringLiteral("index.html"))));
    // An address without a scheme is resolved against homeUrl(): page2.html lands beside
    // index.html in the same virtual folder.
    window->setSource(QUrl(QStringLiteral("page2.html")));
    VELLORIA_TRY_COMPARE(window->findChild<HelpViewer *>()->url(),
                         QUrl(HelpTestCollection::pageUrl(QStringLiteral("page2.html"))), 15000);
}

void tst_HelpWindow::parentTopicArrow()
{
    const std::unique_ptr<HelpWindow> window = openManual();
    auto *viewer = window->findChild<HelpViewer *>();
    // The computed style is read because it includes what style sheets and scripts have done, not
    // only the element's own attribute.
    const QString display
        = QStringLiteral("getComputedStyle(document.getElementById('up')).display");

    QSignalSpy loaded(viewer, &QWebEngineView::loadFinished);
    window->showHelp(QUrl(HelpTestCollection::pageUrl(QStringLiteral("web.html"))));
    // The address is checked too, because isLoadFinished() may still be true from the home page
    // when the wait begins.
    VELLORIA_TRY_VERIFY(viewer->isLoadFinished()
                            && viewer->url().toString().endsWith(QLatin1String("web.html")),
                        15000);
    QCOMPARE(runScript(*window, display), QStringLiteral("none"));

    window->showHelp(QUrl(HelpTestCollection::pageUrl(QStringLiteral("intro.html"))));
    VELLORIA_TRY_VERIFY(viewer->isLoadFinished()
                            && viewer->url().toString().endsWith(QLatin1String("intro.html")),
                        15000);
    // The arrow is shown by the page's own script, which may run after the load is reported.
    VELLORIA_TRY_COMPARE(runScript(*window, display), QStringLiteral("inline"), 10000);
    // The arrow says where it leads, as the window's own buttons do.
    QCOMPARE(runScript(*window, QStringLiteral("document.getElementById('up').title")),
             QStringLiteral("Up to the parent topic"));
    // The script ends in a plain text so that runScript() gets a definite value back. The click
    // leads from intro.html to its parent in the contents, index.html.
    runScript(*window, QStringLiteral("document.getElementById('up').click(); 'clicked'"));
    VELLORIA_TRY_COMPARE(viewer->url(),
                         QUrl(HelpTestCollection::pageUrl(QStringLiteral("index.html"))), 15000);
}

void tst_HelpWindow::indexKeywordWithSeveralTopics()
{
    const std::unique_ptr<HelpWindow> window = openManual();
    const QUrl setup(HelpTestCollection::pageUrl(QStringLiteral("intro.html#setup")));
    const QUrl page2(HelpTestCollection::pageUrl(QStringLiteral("page2.html")));
    // The chooser is a modal dialog that holds up the code opening it, so the answerer has to be
    // in place before the signal is sent. It leaves other dialogs alone.
    ModalAnswerer answerer([](QWidget *modal) {
        auto *chooser = qobject_cast<UITopicChooser *>(modal);
        if (!chooser)
            return;
        // The rows don't follow the order of the links below. Row 1 is expected to be Setup, the
        // first link of the list; by title, Second comes before Setup.
        chooser->findChild<QListWidget *>(QStringLiteral("lwTopics"))->setCurrentRow(1);
        chooser->accept();
    });
    // The signal is sent directly, in place of a user activating a keyword in the index. Two links
    // for one keyword make the window ask which topic is meant.
    emit window->helpEngine()->indexWidget()->documentsActivated(
        {QHelpLink{setup, QStringLiteral("Setup")}, QHelpLink{page2, QStringLiteral("Second")}},
        QStringLiteral("colour"));
    VELLORIA_TRY_COMPARE(window->findChild<HelpViewer *>()->url(), setup, 15000);
}

void tst_HelpWindow::searchWords_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("search");
    // Each word gets a star at its end so that it also finds longer words. A word that already
    // ends in one gets no second, and extra blanks vanish.
    QTest::newRow("two words") << "colour wheel"
                               << "colour* wheel*";
    QTest::newRow("star kept") << "col* wheel"
                               << "col* wheel*";
    QTest::newRow("blanks") << "  colour   "
                            << "colour*";
}

void tst_HelpWindow::searchWords()
{
    QFETCH(QString, input);
    QFETCH(QString, search);
    QCOMPARE(HelpWindow::wildcardSearchInput(input), search);
}

void tst_HelpWindow::searchPageShowsTheSearchField()
{
    HelpWindow window(collection(QStringLiteral("manual")));
    window.show();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("twDocks"));
    // Only the current tab's page is visible, so without this line no field on it would count.
    tabs->setCurrentIndex(2);
    QWidget *page = tabs->widget(2);
    int fields = 0;
    // The search covers nested widgets too. Exactly one field may be visible, however many the
    // page contains.
    const QList<QLineEdit *> edits = page->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits)
        fields += edit->isVisible() ? 1 : 0;
    QCOMPARE(fields, 1);
}

void tst_HelpWindow::findInPage()
{
    const std::unique_ptr<HelpWindow> window = openManual();
    auto *viewer = window->findChild<HelpViewer *>();
    window->showHelp(QUrl(HelpTestCollection::pageUrl(QStringLiteral("intro.html"))));
    VELLORIA_TRY_VERIFY(viewer->isLoadFinished()
                            && viewer->url().toString().endsWith(QLatin1String("intro.html")),
                        15000);
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("leFind"));
    auto *wrapped = window->findChild<QLabel *>(QStringLiteral("lFind"));
    auto *next = window->findChild<QToolButton *>(QStringLiteral("tbFindNext"));
    const auto base = [field] {
        // The colour group is named outright, so the result doesn't depend on whether the test
        // window is active.
        return field->palette().color(QPalette::Active, QPalette::Base);
    };
    // The view drops a search sent before it has drawn the page, and answers one sent soon
    // after with no match. It has drawn the page once the page ran the second of two
    // animation frames; then the title, above both matches of the word searched below, is
    // searched for until it is found.
    viewer->page()->runJavaScript(QStringLiteral(
        "requestAnimationFrame(() => requestAnimationFrame(() => { window.vqDrawn = true; }))"));
    // Each call's answer is shared with the view, which may answer after a wait that gave up.
    const auto drawn = [viewer] {
        const auto answer = std::make_shared<QVariant>();
        viewer->page()->runJavaScript(QStringLiteral("window.vqDrawn === true"),
                                      [answer](const QVariant &value) { *answer = value; });
        // The script gives true or false, and both make the variant valid; an invalid one means
        // that no answer has come yet. The result is false for a late answer and for "not drawn
        // yet", and the loop below asks again in both cases.
        return QTest::qWaitFor([answer] { return answer->isValid(); }, 10000) && answer->toBool();
    };
    const auto titleFound = [viewer] {
        // -1 stands for "not answered yet", which keeps it apart from 0, an answer without a
        // match.
        const auto matches = std::make_shared<int>(-1);
        viewer->page()->findText(QStringLiteral("Introduction"), {},
                                 [matches](const QWebEngineFindTextResult &result) {
                                     *matches = result.numberOfMatches();
                                 });
        return QTest::qWaitFor([matches] { return *matches >= 0; }, 10000) && *matches > 0;
    };
    // Both loops share this limit. If the first uses it up, ready is false again and the second
    // doesn't start, so the check after them fails. The time is looked at between rounds, and a
    // round that has begun may run past it.
    const QDeadlineTimer deadline(30000);
    bool ready = false;
    while (!ready && !deadline.hasExpired())
        ready = drawn();
    ready = false;
    while (!ready && !deadline.hasExpired())
        ready = titleFound();
    QVERIFY(ready);
    // An empty text ends the search for the title, so that the word below starts as a new search.
    viewer->page()->findText(QString());
    QSignalSpy found(viewer->page(), &QWebEnginePage::findTextFinished);
    // "colour" appears twice: the third search goes back to the first match.
    field->setText(QStringLiteral("colour"));
    VELLORIA_TRY_COMPARE(found.count(), 1, 10000);
    // Nobody opened the find bar: entering text in the field has to bring it up.
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("wFind"))->isVisible());
    QCOMPARE(base(), QColor(Qt::white));
    QVERIFY(wrapped->isHidden());
    // Searches one and two stop at the two matches. The third wraps to the first match and shows
    // the label, and the fourth moves on to the second match and hides it again. The counts keep
    // each click from being sent before the previous answer is in.
    next->click();
    VELLORIA_TRY_COMPARE(found.count(), 2, 10000);
    QVERIFY(wrapped->isHidden());
    next->click();
    VELLORIA_TRY_COMPARE(found.count(), 3, 10000);
    QVERIFY(wrapped->isVisible());
    next->click();
    VELLORIA_TRY_COMPARE(found.count(), 4, 10000);
    QVERIFY(wrapped->isHidden());

    field->setText(QStringLiteral("zzzz"));
    VELLORIA_TRY_COMPARE(found.count(), 5, 10000);
    // This reddish base marks a word without a match, white one that was found.
    QCOMPARE(base(), QColor(255, 102, 102));
    field->setText(QStringLiteral("colour"));
    VELLORIA_TRY_COMPARE(base(), QColor(Qt::white), 10000);
    field->clear();
    // An emptied field has the colour of a failed search. It is compared without a wait, so the
    // window must set it by itself and not after an answer of the page.
    QCOMPARE(base(), QColor(255, 102, 102));
}

void tst_HelpWindow::findRightAfterTheLoad_data()
{
    QTest::addColumn<bool>("whileLoading");
    QTest::newRow("typed once the page loaded") << false;
    QTest::newRow("typed while the page loads") << true;
}

// A word typed as soon as a page shows, or before, is found without another keystroke.
void tst_HelpWindow::findRightAfterTheLoad()
{
    QFETCH(bool, whileLoading);
    const std::unique_ptr<HelpWindow> window = openManual();
    auto *viewer = window->findChild<HelpViewer *>();
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("leFind"));
    QSignalSpy found(viewer->page(), &QWebEnginePage::findTextFinished);
    // The home page has finished loading in openManual(), so this begins a second load. In the
    // "while loading" row the word is entered right after this call, before the new page is known
    // to be there.
    window->showHelp(QUrl(HelpTestCollection::pageUrl(QStringLiteral("intro.html"))));
    if (!whileLoading) {
        VELLORIA_TRY_VERIFY(viewer->isLoadFinished()
                                && viewer->url().toString().endsWith(QLatin1String("intro.html")),
                            15000);
    }
    // The field shows the answer of the page: both matches of the word.
    field->setText(QStringLiteral("colour"));
    // Only the latest answer counts, and -1 means that there is none yet. Earlier answers may
    // report no match while the page isn't drawn, so the test doesn't fix how many searches it
    // takes, only that the last one finds both matches.
    const auto matches = [&found] {
        return found.isEmpty()
                   ? -1
                   : found.last().first().value<QWebEngineFindTextResult>().numberOfMatches();
    };
    VELLORIA_TRY_COMPARE(matches(), 2, 10000);
    // The colour must follow the final answer, so no red may remain from an earlier search without
    // a match.
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
}

HELP_TEST_MAIN(tst_HelpWindow)
#include "tst_HelpWindow.moc"
