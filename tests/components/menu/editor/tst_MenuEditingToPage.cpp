/*
 * Takes one menu through its whole life: edited in the inspector sheet, undone and redone, saved,
 * generated and opened in a browser. After each step a snapshot of structure and labels is kept,
 * and the undo stack must have grown by exactly one command. The same snapshots then serve as
 * expected values while walking back and forth. The final state is checked again in the saved page
 * file against a fixture, and in the generated French page by hovering the first entry.
 */
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "MenuEditorSite.h"
#include "SiteProgramFolder.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "components/menu/editor/DynMenuTreeItem.h"
#include "components/menu/editor/DynMenuTreeView.h"
#include "components/menu/editor/InspectorDynMenu_general.h"
#include "components/menu/editor/TlvxModuleDynMenu.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ProjectFileResources.h"

#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace {

// The labels of the sub-menu that hovering the first top-level entry opens.
const char hoverProbe[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
probe.steps([
    [300, function () {
        var menu = document.querySelector(".vq-dynmenu");
        var roots = menu.querySelectorAll(".vqDynmenu-root");
        var labels = [];
        for (var i = 0; i < roots.length; ++i)
            labels.push(roots[i].textContent);
        probe.out("roots", labels.join("|"));
        probe.mouse(menu.querySelector(".vqDynmenu-item"), "mouseover");
        var panels = document.querySelectorAll(".vqDynmenu-sub");
        var panel = panels[panels.length - 1];
        var sub = [];
        for (var j = 0; panel && j < panel.childNodes.length; ++j)
            sub.push(panel.childNodes[j].textContent);
        probe.out("sub", sub.join("|"));
    }]
]);
</script>
</body>)";

// The page file with the component's generated id, the save stamps and the time taken out.
QString comparablePage(QString text)
{
    // These values differ between runs; each is replaced by a star so that the rest can be
    // compared with the fixture character by character.
    text.replace(QRegularExpression(QStringLiteral("<unid val=\"[^\"]*\"/>")),
                 QStringLiteral("<unid val=\"*\"/>"));
    text.replace(QRegularExpression(QStringLiteral("<sync_mod val=\"[^\"]*\"/>")),
                 QStringLiteral("<sync_mod val=\"*\"/>"));
    text.replace(QRegularExpression(QStringLiteral("<time_modification val=\"[^\"]*\"/>")),
                 QStringLiteral("<time_modification val=\"*\"/>"));
    return text;
}

QString readText(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as empty text.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A menu edited through its general sheet, step by step with undo and redo, then saved,
// generated and shown in a browser.
class tst_MenuEditingToPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editedMenuInGeneratedPage();

private:
    SiteProgramFolder m_program;
};

void tst_MenuEditingToPage::initTestCase()
{
    // Must succeed before any site is opened; the test later takes its browser folder from the
    // same object.
    QVERIFY(m_program.makeCurrent());
}

void tst_MenuEditingToPage::editedMenuInGeneratedPage()
{
    MenuEditorSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    auto *empty = new TlvxDataDynMenu;
    empty->geometry().setPos(QPoint(20, 40));
    empty->setSize(QSize(300, 30));
    // addMenu() deletes the object behind "empty", so from here on the menu is reached through
    // item.
    WysiwygComponent *item = site.addMenu(empty);
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleDynMenu *>(item->module());
    site.select({item});
    InspectorDynMenu_general *sheet = site.general();
    site.view()->inspector()->showSheet(sheet);
    auto *tree = sheet->findChild<DynMenuTreeView *>(QStringLiteral("treeWidget_menu"));
    auto *label = sheet->findChild<QLineEdit *>(QStringLiteral("editLabelMenu"));
    QUndoStack *undo = site.scene()->undoStack();
    // Looks the item up again on every call, because steps add and move entries. A position past
    // the end gives null, value()'s default for pointers.
    const auto entry = [&](int position) {
        return static_cast<QTreeWidgetItem *>(tree->preOrderItems().value(position));
    };
    // Snapshot of three strings: links with depth dots, English labels, French labels. Two
    // unlinked top-level entries without children give "|" as the first string.
    const auto state = [&] {
        TlvxDataDynMenu *menu = MenuEditorSite::live(item);
        return QStringList{structureOf(menu).join('|'), labelsOf(menu, "en").join('|'),
                           labelsOf(menu, "fr").join('|')};
    };

    // Each step ends as a save would end it, so that its property change stands alone.
    QList<QStringList> states{state()};
    const int firstStep = undo->index();
    const QList<std::function<void()>> steps{
        [&] { QMetaObject::invokeMethod(sheet, "onNewFolder"); },
        [&] { QMetaObject::invokeMethod(sheet, "onNewFolder"); },
        [&] {
            tree->setCurrentItem(entry(0));
            // Selecting everything makes the typed text replace the label the new entry came with.
            label->selectAll();
            QTest::keyClicks(label, "Home");
        },
        [&] {
            tree->setCurrentItem(entry(1));
            label->selectAll();
            QTest::keyClicks(label, "News");
        },
        [&] {
            // The view reads this member through the pointer it was given, so the assignment alone
            // changes nothing on screen until applyLanguage() runs.
            site.language = QStringLiteral("fr");
            site.view()->applyLanguage();
            sheet = site.general();
            tree->setCurrentItem(entry(0));
            // The entries were named while English was edited, so their French labels start out
            // empty and need no selecting before typing.
            QCOMPARE(label->text(), QString());
            QTest::keyClicks(label, "Accueil");
            tree->setCurrentItem(entry(1));
            QTest::keyClicks(label, "Actualit");
            // The accented letters are inserted as text instead of being sent as key strokes.
            label->insert(QStringLiteral("és"));
        },
        [&] {
            // Moves Home below News. Both label lists must follow the new order, which
            // states.at(6) checks further down.
            tree->setCurrentItem(entry(0));
            QMetaObject::invokeMethod(sheet, "onItemDown");
        },
        [&] {
            // News, now first, dropped onto Home.
            tree->setCurrentItem(entry(0));
            // The centre of the row means a drop onto the entry, making News a child of Home,
            // rather than between two rows.
            const QPoint at = tree->visualItemRect(entry(1)).center();
            // The mime data stays empty; the entry to move is the tree's current item, set just
            // before.
            QMimeData mime;
            // The events go to the viewport, where a scroll area receives its drag and drop input,
            // in the order of a real drag: enter, move, drop.
            QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &enter);
            QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &move);
            QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &drop);
        },
    };
    for (const auto &step : steps) {
        // QUndoStack does not merge a new command into the one at its clean index. Without this,
        // typing "News" could be joined to the command for "Home".
        undo->setClean();
        step();
        states << state();
        // After the third step states holds four entries, so the index must be firstStep + 3,
        // although "Home" took four key strokes.
        QCOMPARE(undo->index(), firstStep + states.size() - 1);
    }
    // "|." reads as one top-level entry without link, then one entry a level deeper, also without
    // link. The labels follow in the same pre-order.
    QCOMPARE(states.last(), (QStringList{"|.", "Home|News", QStringLiteral("Accueil|Actualités")}));
    QCOMPARE(states.at(6), (QStringList{"|", "News|Home", QStringLiteral("Actualités|Accueil")}));

    // Every undo restores structure and labels together, every redo brings the step back.
    for (int k = steps.size(); k > 0; --k) {
        // The first pass undoes step seven and expects states.at(6); the last one expects the
        // empty menu of states.at(0).
        undo->undo();
        QCOMPARE(state(), states.at(k - 1));
    }
    for (int k = 1; k <= steps.size(); ++k) {
        undo->redo();
        QCOMPARE(state(), states.at(k));
    }
    // The tree widget must agree with the data too: Home and its child News.
    QCOMPARE(tree->preOrderItems().size(), 2);

    // The renderer draws the menu again after the changes, in the language being edited; its
    // pictures come in the order of the requests.
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    // A picture requested earlier may arrive first and still show old content, so the wait goes on
    // until the French label is in the markup, for 60 seconds at most.
    VELLORIA_TRY_VERIFY(loaded.size() > 0
                            && module->lastComponentHtml().contains(QStringLiteral("Accueil")),
                        60000);

    WebPageData *page = site.project.page(QStringLiteral("0.wpml"));
    // The view's handler for a page about to be saved runs before the project writes the file, as
    // the file is then expected to hold the edited menu.
    site.view()->onWebProject_saving_page(page, false);
    QVERIFY(site.project.savePage(QStringLiteral("0.wpml")));
    const QString saved = readText(site.sitePath() + QStringLiteral("web_pages/0.wpml"));
    QCOMPARE(comparablePage(saved),
             readText(TestEnvironment::fixture(QStringLiteral("menu_editor/0.wpml"))));

    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));
    // Skipped only at this point, so editing, saving and generating are checked on machines
    // without a browser as well.
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    const QString work = site.workPath();
    // The probe goes into the French page, the language edited last; the server below then
    // delivers it as probe.html.
    QVERIFY(HeadlessBrowser::writeProbePage(work, page->htmlFileName("fr", false),
                                            QString::fromUtf8(hoverProbe)));
    // The page is loaded over HTTP from the local machine, on the port the server reports.
    LoopbackPeer server;
    QVERIFY(server.startHttpServer(work));
    HeadlessBrowser::PageRun run(
        QStringLiteral("http://127.0.0.1:%1/probe.html").arg(server.port()),
        m_program.filePath("chromium"), 3000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    // Any message on the browser's console fails the test, before the probe's own results are
    // read.
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    // The probe joins top-level labels with a bar, so a lone "Accueil" shows that News is no
    // longer at the top level.
    QCOMPARE(run.value("roots"), QStringLiteral("Accueil"));
    // Read from the last sub-menu panel present after the mouseover event; without a panel the
    // value would be empty.
    QCOMPARE(run.value("sub"), QStringLiteral("Actualités"));
}

// As the class is defined in this .cpp file, its moc output is included below.
VELLORIA_TEST_MAIN(tst_MenuEditingToPage)
#include "tst_MenuEditingToPage.moc"
