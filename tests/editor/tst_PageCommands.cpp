/*
 * Runs the page editor's properties and language transfer commands against a real project and
 * view, with test functions answering in place of the dialogs. Each test sets the answers through
 * installProperties, triggers a command on the view or its scene, and then checks the page object,
 * the page file, the undo stack or the modification ids. init builds a new site, project and view
 * for every test, and cleanup removes them together with the installed functions, so no answer
 * carries over. Modification ids and file hashes are read before the command, since only the
 * difference tells whether something was touched.
 */
#include "ModalAnswerer.h"
#include "PageEditorTestClasses.h"
#include "TestMain.h"

#include "editor/PageDialogs.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/LanguageDependantDataPage.h"
#include "project/SearchIndexContainer.h"
#include "project/SitemapContainer.h"
#include "project/SynchronizedContainer.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

// The page editor's page properties and language transfer commands, with stand-ins for the
// dialogs of the pages area.
class tst_PageCommands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once before the tests, but init and cleanup around each of them,
    // including each row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();
    void acceptedPropertiesAreSavedAndReadAgain();
    void refusedPropertiesChangeNothing_data();
    void refusedPropertiesChangeNothing();
    void multilanguageTab();
    void failedSaveStaysOffered();
    void termsOfSalePageRenamed_data();
    void termsOfSalePageRenamed();
    void transferCopiesTheChosenLanguage();
    void transferWithoutChoiceCopiesNothing();
    void transferOnPageWithoutComponentsIsKept();

private:
    struct PropertiesCall
    {
        int count = 0;
        QString tab;
        QString language;
        PagePropertiesChoice received;
    };
    // The properties dialog stand-in: records its call and, when accept, applies edit.
    void installProperties(bool accept,
                           const std::function<void(PagePropertiesChoice &)> &edit = {})
    {
        // Both functions are installed together, so a transfer test calls this too, though it
        // needs only the second. That one reads m_source when it is called, so a test may set the
        // source language before or after installing.
        PageDialogs::install(
            [this, accept, edit](QWidget *, const QString &tab, WebPageData *,
                                 const QString &language, PagePropertiesChoice &choice) {
                ++m_call.count;
                m_call.tab = tab;
                m_call.language = language;
                // Copied before edit runs, so received holds what the editor offered and not what
                // the test made of it.
                m_call.received = choice;
                // edit is ignored on refusal and may be empty on acceptance, which stands for
                // confirming the dialog unchanged.
                if (accept && edit)
                    edit(choice);
                return accept;
            },
            [this](QWidget *, const QString &, const QStringList &, WebPageData *) {
                return m_source;
            });
    }
    // Gives an empty array when the file cannot be opened.
    QByteArray pageFileHash() const
    {
        QFile file(m_sites->siteA() + "web_pages/index.wpml");
        return file.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                   : QByteArray();
    }
    // Looked up afresh on each call, so a check after a save reads the page the project holds at
    // that moment.
    WebPageData *page() const { return m_project->page(QStringLiteral("index.wpml")); }
    // The cast gives null for an item of another class. Callers use the result directly, so the
    // page must be able to give an item for the code.
    LanguageDependantDataPage *pageItem(const QString &code) const
    {
        return dynamic_cast<LanguageDependantDataPage *>(
            page()->list().data(code, true, "LanguageDependantDataPage"));
    }

    // The view gets the address of this string, so it must outlive the view. Tests that change it
    // call updateLanguageCodes afterwards.
    QString m_language;
    QString m_source = QStringLiteral("-1");
    PropertiesCall m_call;
    std::unique_ptr<PageEditorSites> m_sites;
    std::unique_ptr<MainWindowStub> m_mainWindow;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
};

void tst_PageCommands::initTestCase()
{
    registerPageEditorTestClasses();
}

void tst_PageCommands::init()
{
    m_call = PropertiesCall();
    // "-1" is the answer for no language chosen; transferWithoutChoiceCopiesNothing relies on this
    // starting value.
    m_source = QStringLiteral("-1");
    m_language = QStringLiteral("en");
    m_sites = std::make_unique<PageEditorSites>();
    QVERIFY(m_sites->isValid());
    m_project = std::make_unique<WebProject>();
    WebProject::setCurrentProject(m_project.get());
    m_mainWindow = std::make_unique<MainWindowStub>();
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
    // Connected before the site and the page are opened, so that what the project signals while
    // opening them can arrive.
    m_project->connectSignals(m_mainWindow.get(), m_view.get());
    QVERIFY(m_project->open(m_sites->siteA()));
    QVERIFY(m_project->openPage(QStringLiteral("index.wpml")));
}

void tst_PageCommands::cleanup()
{
    // The installed functions refer to this test's state and would answer the next test as well.
    // The "no dialog installed" row depends on their removal.
    PageDialogs::install({}, {});
    m_view.reset();
    // The current project is a plain pointer to m_project, so it is cleared before the project is
    // destroyed; the view has gone before both.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_mainWindow.reset();
    m_sites.reset();
}

void tst_PageCommands::acceptedPropertiesAreSavedAndReadAgain()
{
    const bool wasProtected = page()->protectedPageFlag();
    const QString searchStamp = m_project->searchIndexContainer()->modificationId();
    const QString sitemapStamp = m_project->sitemap()->modificationId();
    // Both values really change: the protection is turned round, and the checks below confirm that
    // the page was offered as multilingual before this switched it off.
    installProperties(true, [](PagePropertiesChoice &choice) {
        choice.protectedPage = !choice.protectedPage;
        choice.multilanguage = false;
    });
    const QString language = m_view->getCurrentLangCode();
    QVERIFY(!language.isEmpty());
    QSignalSpy changed(m_view.get(), &WysiwygTolvexView::pagePropertiesChanged);
    m_view->editPageProperties();
    QCOMPARE(m_call.count, 1);
    QVERIFY(m_call.tab.isEmpty());
    QCOMPARE(m_call.language, language);
    QVERIFY(m_call.received.multilanguage);
    QCOMPARE(m_call.received.protectedPage, wasProtected);
    QCOMPARE(changed.count(), 1);

    // Written, and the editor rebuilt from what was written.
    QVERIFY(!m_view->isModified());
    QCOMPARE(page()->protectedPageFlag(), !wasProtected);
    QVERIFY(!page()->multilanguageSupport().isEnabled());
    QFile file(m_sites->siteA() + "web_pages/index.wpml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.contains("<multilanguage_support val=\"false\"/>"));
    QVERIFY(m_project->searchIndexContainer()->modificationId() != searchStamp);
    QVERIFY(m_project->sitemap()->modificationId() != sitemapStamp);
}

void tst_PageCommands::refusedPropertiesChangeNothing_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("cancelled") << true;
    QTest::newRow("no dialog installed") << false;
}

void tst_PageCommands::refusedPropertiesChangeNothing()
{
    QFETCH(bool, installed);
    if (installed)
        installProperties(false);
    // Taken after the page was opened and before the command, so an equal hash afterwards shows
    // that the refusal left the file's contents as they were.
    const QByteArray before = pageFileHash();
    QSignalSpy changed(m_view.get(), &WysiwygTolvexView::pagePropertiesChanged);
    m_view->editPageProperties();
    QCOMPARE(m_call.count, installed ? 1 : 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pageFileHash(), before);
    QVERIFY(!m_view->isModified());
}

void tst_PageCommands::multilanguageTab()
{
    // A refusal is enough here, as the tab name is recorded before the answer is given.
    installProperties(false);
    m_view->editPageProperties_langTab();
    QCOMPARE(m_call.tab, QString("tab_multilangage"));
}

void tst_PageCommands::failedSaveStaysOffered()
{
    // Accepting without an edit is enough to make the editor save, and that save is what has to
    // fail.
    installProperties(true);
    QVERIFY(blockPageWrites(m_sites->siteA()));
    QTimer closer;
    // The failure is reported in a modal box that would hold up editPageProperties for good. The
    // timer ticks inside the box's own event loop and closes it, and because it repeats it also
    // deals with a second box.
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(20);
    m_view->editPageProperties();
    // The project reported the failure; the change is offered again at the next close.
    QVERIFY(m_view->isModified());
}

void tst_PageCommands::termsOfSalePageRenamed_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("marked");
    // The script is marked only if both hold: the terms link points to the edited page,
    // index.wpml, and that page's name changes. The other two rows each drop one condition.
    QTest::newRow("renamed terms page") << true << "index.wpml" << true;
    QTest::newRow("renamed other page") << true << "other.wpml" << false;
    QTest::newRow("terms page kept its name") << false << "index.wpml" << false;
}

void tst_PageCommands::termsOfSalePageRenamed()
{
    QFETCH(bool, renamed);
    QFETCH(QString, target);
    QFETCH(bool, marked);
    // The settings script that carries the address of the terms of sale.
    class SettingsScript : public SynchronizedContainer
    {
    public:
        SettingsScript() { setFileName(WebProject::siteGlobalSettingsKey); }
        // Reports success without writing anything; the test needs only the modification id.
        bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return true; }
    };
    auto *script = new SettingsScript;
    m_project->registerSiteFile(script);
    MarketOptions::reload(m_project.get());
    HyperLink &terms = MarketOptions::options(m_project.get())->link_sale_condition;
    terms.setType(HyperLink::InternalPageLink);
    terms.setUrl(target);
    // Read after the script is registered and the link is set, so a different id later can come
    // only from the properties command.
    const QString stamp = script->modificationId();
    const QString kept = page()->virtualName();
    installProperties(true, [renamed, kept](PagePropertiesChoice &choice) {
        choice.properties.setCustomPageName(renamed ? kept + "-conditions" : kept);
    });
    m_view->editPageProperties();
    QCOMPARE(m_call.count, 1);
    QCOMPARE(script->modificationId() != stamp, marked);
}

void tst_PageCommands::transferCopiesTheChosenLanguage()
{
    // The two languages get different titles, so the copy can be told from the original.
    pageItem("fr")->setWebTitle("Titre");
    pageItem("fr")->setWebKeywords("un, deux");
    pageItem("en")->setWebTitle("Title");
    m_language = QStringLiteral("en");
    m_view->updateLanguageCodes();
    QCOMPARE(m_view->getCurrentLangCode(), QString("en"));
    m_source = QStringLiteral("fr");
    installProperties(false);
    QUndoStack *undo = m_view->pageScene()->undoStack();
    const int steps = undo->count();
    m_view->pageScene()->languageTransferAction()->trigger();
    QCOMPARE(pageItem("en")->webTitle(), QString("Titre"));
    QCOMPARE(pageItem("en")->webKeywords(), QString("un, deux"));
    // The texts are copied, but the item's own language code must stay "en".
    QCOMPARE(pageItem("en")->lang(), QString("en"));
    QCOMPARE(pageItem("fr")->webTitle(), QString("Titre"));
    // The components' part is one undo step.
    QCOMPARE(undo->count(), steps + 1);
}

void tst_PageCommands::transferWithoutChoiceCopiesNothing()
{
    pageItem("fr")->setWebTitle("Titre");
    pageItem("en")->setWebTitle("Title");
    installProperties(false);
    QUndoStack *undo = m_view->pageScene()->undoStack();
    // Unlike a real transfer, which adds one step, an unanswered one must leave the undo stack as
    // it was.
    const int steps = undo->count();
    m_view->transfertLanguagesDatas();
    QCOMPARE(pageItem("en")->webTitle(), QString("Title"));
    QCOMPARE(undo->count(), steps);
}

void tst_PageCommands::transferOnPageWithoutComponentsIsKept()
{
    // The page keeps only its own texts, already saved.
    WysiwygTlvxScene *scene = m_view->pageScene();
    scene->action_selectAllComponents();
    scene->action_global_Delete();
    const QList<WysiwygComponent *> left = scene->allComponents();
    // Asks for active components instead of an empty list, so an inactive one that remains listed
    // does not count.
    QVERIFY(std::none_of(left.cbegin(), left.cend(),
                         [](const WysiwygComponent *item) { return item->isActive(); }));
    // Clears the change made by the deletion, so that the last check is not met by it and depends
    // on what follows.
    m_view->setModified(false);

    pageItem("fr")->setWebTitle("Titre");
    pageItem("en")->setWebTitle("Title");
    m_language = QStringLiteral("en");
    m_view->updateLanguageCodes();
    m_source = QStringLiteral("fr");
    installProperties(false);
    m_view->transfertLanguagesDatas();
    QCOMPARE(pageItem("en")->webTitle(), QString("Titre"));
    // The copied texts are a change of the page, offered to be saved like any other.
    QVERIFY(m_view->isModified());
}

VELLORIA_TEST_MAIN(tst_PageCommands)
#include "tst_PageCommands.moc"
