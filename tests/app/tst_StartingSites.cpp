/*
 * Drives the program's real main window through the making of a new site and checks what the user
 * would see and get. One data-driven test opens the site chooser by itself and compares its tree
 * and its pictures with the names expected for the language. The other triggers the new site
 * action, answers the modal dialogs from a callback, then runs a preview generation into a
 * temporary folder and searches the pages for known phrases. A data row gets a new window and
 * folder in init(), while the settings singleton is shared by the rows, so cleanup() has to put
 * the language back.
 */
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "editor/ComponentRenderService.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "project/ApplicationSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/PreviewSitesWidget.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"
#include "resources/WebSiteChooserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text of every page the generation wrote.
QString generatedText(const QString &folder)
{
    // The pages are joined in whatever order the iterator finds them, which is enough for a search
    // by phrase. A page that cannot be opened adds nothing, so its loss shows only through a
    // phrase that is not found.
    QString text;
    QDirIterator pages(folder, {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        QFile page(pages.next());
        if (page.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(page.readAll());
    }
    return text;
}

} // namespace

// The starting sites a new site is made from: the chooser offers each of them in the
// interface's language with a picture of its home page, and each one, once chosen, opens in
// the program and is generated without a failed file.
class tst_StartingSites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chooserOffersEveryStartingSite_data();
    void chooserOffersEveryStartingSite();
    void startingSiteOpensAndGenerates_data();
    void startingSiteOpensAndGenerates();

private:
    QTemporaryDir m_home;
    // Declared before m_window, so that even without cleanup() the window is destroyed first,
    // members being destroyed in reverse order, while the folder it was given still exists.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void tst_StartingSites::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    // The components of the starting sites are generated as the program generates them.
    registerProgramClasses();
}

void tst_StartingSites::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
}

void tst_StartingSites::cleanup()
{
    // The window goes before the folder, since it was created on that folder's path and may hold a
    // project loaded from it.
    m_window.reset();
    m_folder.reset();
    // The editor's render views go while the application is whole, as the program's end of the
    // event loop has them go.
    ComponentRenderService::shutdown();
    // The settings object outlives the test function, so a language set by one row would otherwise
    // carry over to the next.
    ApplicationSettings::instance()->setApplicationLanguage(QString());
}

void tst_StartingSites::chooserOffersEveryStartingSite_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("otherFolder");
    QTest::addColumn<QStringList>("otherNames");
    const QStringList english{"Empty site", "One-page presentation", "Small business",
                              "Photo portfolio"};
    const QStringList french{"Site vide", "Présentation sur une page", "Petite entreprise",
                             "Portfolio photo"};
    // mid(1) drops the first name, the empty site: it is expected at the top level only. The "en"
    // row thus expects four English names at the top and the three other French names in the
    // folder.
    QTest::newRow("en") << "en" << english << "Sites in French" << french.mid(1);
    QTest::newRow("fr") << "fr" << french << "Sites en anglais" << english.mid(1);
}

void tst_StartingSites::chooserOffersEveryStartingSite()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QFETCH(QString, otherFolder);
    QFETCH(QStringList, otherNames);
    // Set before the chooser is constructed, so that its tree is filled under the language of the
    // row.
    ApplicationSettings::instance()->setApplicationLanguage(language);
    WebSiteChooserDlg chooser(nullptr, QString());
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    ResourcesPagesTreeView *tree = chooser.projectTree();
    auto *preview = chooser.findChild<PreviewSitesWidget *>("preview");
    // The sites of the interface's language at the top, the other language's in one folder;
    // no site shows under its folder name.
    QStringList shown;
    QStringList inFolder;
    QString folderName;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        auto *item = static_cast<VirtualTreeViewItem *>(tree->topLevelItem(row));
        if (!item->isFolder()) {
            shown << item->virtualName();
            continue;
        }
        folderName = item->virtualName();
        for (int child = 0; child < item->childCount(); ++child)
            inFolder << static_cast<VirtualTreeViewItem *>(item->child(child))->virtualName();
    }
    // Compared as sets, so the order of the rows in the tree does not matter. A missing or an
    // additional name still fails, a raw folder name included.
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(names.begin(), names.end()));
    QCOMPARE(folderName, otherFolder);
    QCOMPARE(QSet<QString>(inFolder.begin(), inFolder.end()),
             QSet<QString>(otherNames.begin(), otherNames.end()));
    // Every starting site of the language shows a picture of its home page.
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        auto *item = static_cast<VirtualTreeViewItem *>(tree->topLevelItem(row));
        if (item->isFolder())
            continue;
        // The tree and the preview are tied by the item's key: the key of a tree row must also
        // find its picture.
        PreviewImageItem *picture = preview->itemByKey(item->key());
        QVERIFY2(picture, qPrintable(item->key()));
        // QImage loads the file here, so a path that is set but leads to no readable image fails
        // as well.
        QVERIFY2(!QImage(picture->imagePath()).isNull(), qPrintable(picture->imagePath()));
    }
}

void tst_StartingSites::startingSiteOpensAndGenerates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("phrases");
    // The empty site has no phrase to look for. Its row relies on the page count and on the
    // generated text not being empty.
    QTest::newRow("en empty") << "en"
                              << "empty" << 1 << QStringList();
    QTest::newRow("en presentation")
        << "en"
        << "presentation_en" << 1 << QStringList{"What we do", "Get in touch"};
    QTest::newRow("en business") << "en"
                                 << "business_en" << 3
                                 << QStringList{"Our services", "Your message", "Green Valley"};
    QTest::newRow("en portfolio") << "en"
                                  << "portfolio_en" << 2
                                  << QStringList{"Portfolio", "About me", "photo1"};
    QTest::newRow("fr presentation")
        << "fr"
        << "presentation_fr" << 1 << QStringList{"Ce que nous faisons", "Nous contacter"};
    QTest::newRow("fr business") << "fr"
                                 << "business_fr" << 3
                                 << QStringList{"Nos services", "Votre message", "Jardins de la"};
    QTest::newRow("fr portfolio") << "fr"
                                  << "portfolio_fr" << 2
                                  << QStringList{"Portfolio", "Qui suis-je", "photo1"};
}

void tst_StartingSites::startingSiteOpensAndGenerates()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(int, pages);
    QFETCH(QStringList, phrases);
    ApplicationSettings::instance()->setApplicationLanguage(language);
    const QString site = m_folder->filePath(QStringLiteral("site_1"));
    QVERIFY(copyOpenSiteFixture(site));
    // A project has to be open first: making a new site then replaces it, which is what brings up
    // the question answered with Yes below.
    QVERIFY(m_window->loadProject(site, false, false));

    // Chosen in the chooser, as a user does, and the replacement confirmed.
    bool offered = false;
    // The answerer must exist before the action is triggered, because trigger() returns only once
    // the modal dialogs are closed. The callback writes to offered by reference, and the test
    // reads it afterwards.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(modal)) {
            offered = chooser->projectTree()->findItem(key) != nullptr;
            chooser->projectTree()->setCurrentKey(key, true);
            // With an unknown key the chooser is rejected rather than left open, so the test goes
            // on to fail on offered instead of waiting in the dialog. The slot is invoked by name,
            // which works whatever its access in the class.
            QMetaObject::invokeMethod(chooser, offered ? "accept" : "reject");
        } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            box->buttonBox()->button(QDialogButtonBox::Yes)->click();
        }
    });
    m_window->findChild<QAction *>(QStringLiteral("action_newWebSite"))->trigger();
    QVERIFY(offered);
    WebProject *project = m_window->project();
    QVERIFY(project->isOpened());
    // The count tells the chosen site from the fixture it replaced and catches a page lost on the
    // way: "en business" must give 3 pages.
    QCOMPARE(project->pageNames(WebProject::Pages).size(), pages);
    QVERIFY(!project->projectContext().homePage().isEmpty());
    // The pages dock shows a picture of every page before the user opens it.
    for (const QString &name : project->pageNames(WebProject::Pages)) {
        WebPageData *page = project->page(name, true);
        QVERIFY(page);
        QVERIFY2(!QImage(page->snapshotFileName()).isNull(), qPrintable(name));
    }

    const QString work = m_folder->filePath(QStringLiteral("work")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(work));
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject(project->idModification());
    PublisherInformations publication;
    publication.preview = true;
    publication.workPath = work;
    publication.project = project;
    // The pass keeps pointers to publication and state, or at least receives them, so both are
    // locals that outlive it. The build follows the start, and the results are read directly after
    // it.
    ProjectGeneration pass(nullptr, &publication, &state);
    pass.startGeneration();
    pass.buildWebSite();
    QVERIFY(!pass.isStopped());
    QVERIFY2(pass.failedFiles().isEmpty(), qPrintable(pass.failedFiles().join(", ")));
    const QString text = generatedText(work);
    // Needed for the row without phrases, where the loop below runs zero times and would accept a
    // generation that wrote nothing.
    QVERIFY(!text.isEmpty());
    for (const QString &phrase : std::as_const(phrases))
        QVERIFY2(text.contains(phrase), qPrintable(phrase));
}

VELLORIA_TEST_MAIN(tst_StartingSites)
#include "tst_StartingSites.moc"
