/*
 * These Qt tests drive the pages tree through a real fixture site and check both what the rows
 * show and what reaches the page files on disk. Each test builds a view with makeView(), finds
 * rows by their file key, acts through the model, an action, a key or a direct call, then compares
 * rows, dialogs or file checksums. The site lives in m_site and is recreated around every test and
 * data row, so a rename or deletion in one never reaches the next. Modal windows are answered by
 * callbacks that must be in place before the action that raises them. The last tests grab or paint
 * pixels to check markers, names, palette and header.
 */
#include "TestCatalogues.h"
#include "TestMain.h"
#include "core/util/NameOrder.h"
#include "project/ProjectContext.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/ResourcesPagesTreeViewDelegate.h"
#include "resources/ResourcesPagesTreeViewItem.h"
#include "resources/ResourcesReferenceViewerDialog.h"
#include "resources/StylizedHeaderView.h"
#include "widgets/StylizedMessageBox.h"

#include "ModalAnswerer.h"
#include "ResourceSite.h"
#include "ResourceTestClasses.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// The pages dock as the tree sees it: the page action slots and the window's page properties
// action.
class TestPagesOwner : public QWidget
{
    Q_OBJECT

public:
    // The action is a child of the owner, which deletes it. Its object name is what
    // pagePropertiesAction() searches for, so the two strings must stay the same.
    TestPagesOwner()
    {
        m_properties = new QAction(QStringLiteral("Page properties"), this);
        m_properties->setObjectName(QStringLiteral("actionPage_properties"));
    }
    Q_INVOKABLE QAction *pagePropertiesAction() const
    {
        // The search starts at the window, not at this widget, as it would in a dock inside a
        // larger window. The owners in these tests have no parent, so window() is the owner itself
        // and its own child action is found. Without a match findChild() gives null.
        return window()->findChild<QAction *>(QStringLiteral("actionPage_properties"));
    }

    // Slot names in the order they ran, so a test can check both which slot an action reached and
    // the sequence.
    QStringList called;

public slots:
    void newPage() { called.append(QStringLiteral("newPage")); }
    void newTemplate() { called.append(QStringLiteral("newTemplate")); }
    void setHomePage() { called.append(QStringLiteral("setHomePage")); }
    void duplicatePage() { called.append(QStringLiteral("duplicatePage")); }

private:
    QAction *m_properties;
};

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row of it.
class tst_ResourcesPagesTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void colours_data();
    void colours();
    void order();
    void orderAfterRenames();
    void rows();
    void missingTemplate();
    void shopTint();
    void rename();
    void contextMenu_data();
    void contextMenu();
    void homeRow();
    void removalRefusals();
    void removeEmptyFolder();
    void removeUnusedPage();
    void removeLinkedPage_data();
    void removeLinkedPage();
    void removeUsedTemplate();
    void information();
    void markers();
    void nameDrawnOnce_data();
    void nameDrawnOnce();
    void palette();
    void header();

private:
    // A view of the fixture site, its rows built and sorted.
    std::unique_ptr<ResourcesPagesTreeView> makeView(bool templateMode, QWidget *parent = nullptr);
    ResourcesPagesTreeViewItem *row(ResourcesPagesTreeView &view, const QString &key);
    static QStringList topTexts(const QTreeWidget &view);
    // Checksums of every page file of the site.
    QMap<QString, QByteArray> pageSums() const;
    QString pagePath(const QString &name) const;
    static QByteArray read(const QString &path);

    // The views are built on this site's project, so it has to outlive them. They are locals of
    // the test functions and are gone by the time cleanup() resets this pointer.
    std::unique_ptr<ResourceSite> m_site;
};

void tst_ResourcesPagesTreeView::initTestCase()
{
    registerResourceTestClasses();
}

void tst_ResourcesPagesTreeView::init()
{
    // Qt calls init() before every test function and again for each data row, so a fresh site
    // stands behind each run. A failed check here makes Qt skip the test body, which may therefore
    // use m_site without testing it.
    m_site = std::make_unique<ResourceSite>(QStringLiteral("pages_tree/site"));
    QVERIFY(m_site->isValid());
}

void tst_ResourcesPagesTreeView::cleanup()
{
    m_site.reset();
}

std::unique_ptr<ResourcesPagesTreeView> tst_ResourcesPagesTreeView::makeView(bool templateMode,
                                                                             QWidget *parent)
{
    // A view given a parent is owned twice, by the returned pointer and by the parent's child
    // list. The pointer has to be destroyed first, which removes the view from that list; callers
    // get this order by declaring the parent before the view.
    auto view = std::make_unique<ResourcesPagesTreeView>(parent, templateMode, false);
    view->refreshAllItems();
    view->sortAllItems();
    return view;
}

ResourcesPagesTreeViewItem *tst_ResourcesPagesTreeView::row(ResourcesPagesTreeView &view,
                                                            const QString &key)
{
    // The cast is unchecked, so the key must belong to a page or template row. Folders are fetched
    // with findFolderItem() instead.
    return static_cast<ResourcesPagesTreeViewItem *>(view.findItem(key));
}

// Top-level rows only: a page inside a folder, such as shop.wpml, does not appear in the list.
QStringList tst_ResourcesPagesTreeView::topTexts(const QTreeWidget &view)
{
    QStringList texts;
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        texts.append(view.topLevelItem(i)->text(0));
    return texts;
}

QString tst_ResourcesPagesTreeView::pagePath(const QString &name) const
{
    // Nothing is put between the two parts, so this relies on webPagesPath() ending with a
    // separator.
    return m_site->project()->projectContext().webPagesPath() + name;
}

QByteArray tst_ResourcesPagesTreeView::read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file. A check that some
    // text is absent therefore passes on a missing file too, and needs a second check that the
    // file is still there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sums are keyed by file name, so comparing two maps catches an added or removed file as well
// as changed content. Files with another ending, such as the ".aside" copy made in
// missingTemplate(), are not counted.
QMap<QString, QByteArray> tst_ResourcesPagesTreeView::pageSums() const
{
    QMap<QString, QByteArray> sums;
    const QDir folder(m_site->project()->projectContext().webPagesPath());
    for (const QString &name : folder.entryList({"*.wpml", "*.wtml"}, QDir::Files))
        sums.insert(
            name, QCryptographicHash::hash(read(folder.filePath(name)), QCryptographicHash::Sha1));
    return sums;
}

// An empty expected colour stands for an invalid one. 3 and 18 share a colour, so their distance
// of 15 is a whole number of turns through the palette. A name without a number still gets a
// colour of its own, while a negative number, an empty stem or a missing dot gives none.
void tst_ResourcesPagesTreeView::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");
    QTest::newRow("3.wtml") << "3.wtml"
                            << "#f29400";
    QTest::newRow("18.wtml wraps") << "18.wtml"
                                   << "#f29400";
    QTest::newRow("no number") << "abc.wtml"
                               << "#feed01";
    QTest::newRow("leading dot") << ".wtml"
                                 << "";
    QTest::newRow("no dot") << "template"
                            << "";
    QTest::newRow("negative") << "-2.wtml"
                              << "";
}

void tst_ResourcesPagesTreeView::colours()
{
    QFETCH(QString, name);
    QFETCH(QString, colour);
    const QColor found = ResourcesPagesTreeViewItem::colourOfName(name);
    // An invalid QColor still reports the name "#000000", so it is turned into an empty string
    // first. Otherwise "no colour" could not be told from black.
    QCOMPARE(found.isValid() ? found.name() : QString(), colour);
}

void tst_ResourcesPagesTreeView::order()
{
    auto pages = makeView(false);
    // The home page first, the page under construction after everything, folders among pages.
    QCOMPARE(topTexts(*pages), QStringList({"Zeta home", "Alpha", "Beta", "Contact", "contact",
                                            "Empty", "Linked", "Store", "Building"}));
    // The two contact pages differ only in the case of their names, so the text list alone does
    // not say which file comes first. The key does: c1.wpml stands before c2.wpml.
    QCOMPARE(static_cast<VirtualTreeViewItem *>(pages->topLevelItem(3))->key(), "c1.wpml");
    // A renamed row takes its place by its new name, whether an edit in the view or the program
    // gave it.
    pages->setReadOnly(false);
    const QList<QTreeWidgetItem *> beta = pages->findItems("Beta", Qt::MatchExactly);
    QCOMPARE(beta.size(), 1);
    // ignoreMessage() is also a check: Qt fails the test if the announced message never arrives.
    // Each call thus proves that the rename following it went through changeVirtualName with
    // exactly this name.
    QTest::ignoreMessage(QtDebugMsg, "changeVirtualName \"Aardvark\"");
    QVERIFY(pages->model()->setData(pages->model()->index(pages->indexOfTopLevelItem(beta[0]), 0),
                                    "Aardvark"));
    QTest::ignoreMessage(QtDebugMsg, "changeVirtualName \"Zulu\"");
    // Here the program sets the text directly, while "Aardvark" above went through the model as an
    // editor would. One sort then has to place both: Beta moves up to second place, and Alpha, now
    // Zulu, moves down but stays ahead of the page under construction.
    row(*pages, "a.wpml")->setText(0, "Zulu");
    pages->sortAllItems();
    QCOMPARE(topTexts(*pages), QStringList({"Zeta home", "Aardvark", "Contact", "contact", "Empty",
                                            "Linked", "Store", "Zulu", "Building"}));
    auto templates = makeView(true);
    QCOMPARE(topTexts(*templates), QStringList({"Main template", "Second template"}));
}

// A seeded walk of renames, each through the view's model (an edit) or through the row (the
// program), then a sort: the rows must stand in the order of the names they show, read back from
// the rows themselves, whatever the sort kept of them.
void tst_ResourcesPagesTreeView::orderAfterRenames()
{
    auto pages = makeView(false);
    pages->setReadOnly(false);
    // Each rename of a page writes its file and says so on the debug output.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const QString home = m_site->project()->projectContext().homePage();
    // Pieces are joined into names meant to strain the comparison: case pairs, numbers whose text
    // order differs from their value (10 and 9), an accent, a slash, a space and an empty piece.
    // Whole names can come out empty or equal to another row's.
    const QStringList pieces
        = {"a", "A", "b", "Beta", "beta", "10", "9", "page", "Page", "é", "z/y", " ", "Store", ""};
    // The expected order, written out independently of the view's own sort. It reads each row's
    // present text, so a sort working from an outdated stored name would disagree with it.
    const auto shownBefore = [&](QTreeWidgetItem *first, QTreeWidgetItem *second) {
        const auto *a = static_cast<ResourcesPagesTreeViewItem *>(first);
        const auto *b = static_cast<ResourcesPagesTreeViewItem *>(second);
        // The home page goes before everything else. When both arguments are the home row the
        // result is false, as a strict ordering requires.
        if (a->key() == home || b->key() == home)
            return a->key() == home && b->key() != home;
        if (a->isPageUnderConstruction() != b->isPageUnderConstruction())
            return !a->isPageUnderConstruction();
        const int order = NameOrder::compare(a->text(0), b->text(0));
        // Rows showing equal names fall back on their keys, which do not change with a rename, so
        // the order stays defined when the walk produces duplicates.
        if (order == 0)
            return a->key() < b->key();
        if (a->isFolder() != b->isFolder() && pages->foldersFirst())
            return a->isFolder();
        return order < 0;
    };
    // The seed is fixed, so a failure at a given step comes back on the next run with the same
    // rows and names.
    QRandomGenerator random(20261230);
    for (int step = 0; step < 150; ++step) {
        const int count = pages->topLevelItemCount();
        QTreeWidgetItem *row = pages->topLevelItem(int(random.bounded(count)));
        QString name;
        // One to three pieces are joined: bounded(3) gives 0, 1 or 2, and one is added. Draws of
        // "Beta", " " and "10" give "Beta 10".
        for (int piece = 0, pieceCount = 1 + int(random.bounded(3)); piece < pieceCount; ++piece)
            name += pieces.at(int(random.bounded(pieces.size())));
        if (random.bounded(2) == 0)
            pages->model()->setData(pages->model()->index(pages->indexOfTopLevelItem(row), 0),
                                    name);
        else
            row->setText(0, name);
        pages->sortAllItems();
        // Only neighbours are compared, and only in the wrong direction: the test fails if a row
        // should stand before the one above it. For a consistent ordering this is enough to prove
        // the whole list sorted, without demanding a particular order of equal rows.
        for (int index = 1; index < pages->topLevelItemCount(); ++index) {
            QVERIFY2(!shownBefore(pages->topLevelItem(index), pages->topLevelItem(index - 1)),
                     qPrintable(QStringLiteral("step %1: \"%2\" before \"%3\"")
                                    .arg(step)
                                    .arg(pages->topLevelItem(index - 1)->text(0),
                                         pages->topLevelItem(index)->text(0))));
        }
    }
    // An empty rule string drops the filter, so debug messages are seen again by the tests that
    // expect them.
    QLoggingCategory::setFilterRules(QString());
}

void tst_ResourcesPagesTreeView::rows()
{
    auto pages = makeView(false);
    ResourcesPagesTreeViewItem *alpha = row(*pages, "a.wpml");
    // Row 5 is the folder "Empty", counted from Zeta home at 0. A page row and a folder row must
    // carry the same flags.
    QCOMPARE(int(alpha->flags()), 63);
    QCOMPARE(int(pages->topLevelItem(5)->flags()), 63);
    QCOMPARE(alpha->data(0, Qt::SizeHintRole).toSize().height(), 20);
    QCOMPARE(alpha->templateColour().name(), "#f29400");
    // Full transparency means an ordinary page has no tint of its own, whereas u.wpml gets a
    // translucent red.
    QCOMPARE(alpha->background(0).color().alpha(), 0);
    QCOMPARE(row(*pages, "u.wpml")->background(0).color(), QColor(255, 0, 0, 40));
    QVERIFY(!row(*pages, "c2.wpml")->templateColour().isValid());
    for (int column = 1; column < 4; ++column)
        QVERIFY(alpha->text(column).isEmpty());

    // The expected tooltip is built from the page's own HTML file name, so it follows the
    // project's naming. The check that this name is not empty keeps the comparison from passing on
    // a tooltip that starts with a bare line break.
    WebPageData *page = m_site->project()->page("a.wpml");
    QCOMPARE(alpha->data(0, Qt::ToolTipRole).toString(),
             page->htmlFileName(QString(), false) + "\na.wpml");
    QVERIFY(!page->htmlFileName(QString(), false).isEmpty());
    QCOMPARE(alpha->data(0, ResourcesPagesTreeViewItem::MarkerSizeRole).toSize(), QSize(5, 8));
    QCOMPARE(alpha->data(0, ResourcesPagesTreeViewItem::TemplateModeRole).toBool(), false);
    QCOMPARE(alpha->data(0, ResourcesPagesTreeViewItem::FolderRole).toBool(), false);
    // A folder has no marker, so its size role holds an invalid variant rather than a zero size.
    QVERIFY(!pages->topLevelItem(5)->data(0, ResourcesPagesTreeViewItem::MarkerSizeRole).isValid());
    QCOMPARE(pages->topLevelItem(5)->data(0, ResourcesPagesTreeViewItem::FolderRole).toBool(),
             true);

    // In template mode the same roles answer differently: the tooltip is the file name alone and
    // the marker is a 13 x 13 square instead of a 5 x 8 bar.
    auto templates = makeView(true);
    ResourcesPagesTreeViewItem *main = row(*templates, "3.wtml");
    QCOMPARE(main->data(0, Qt::ToolTipRole).toString(), "3.wtml");
    QCOMPARE(main->data(0, ResourcesPagesTreeViewItem::MarkerSizeRole).toSize(), QSize(13, 13));
    QCOMPARE(main->data(0, ResourcesPagesTreeViewItem::TemplateColourRole).value<QColor>(),
             QColor("#f29400"));
}

void tst_ResourcesPagesTreeView::missingTemplate()
{
    // A template's file is looked at once for a whole build of the rows, and again at the next.
    const QString master = pagePath("3.wtml");
    // Renaming the template hides it without losing its content, so it can be put back. The row is
    // looked up by key again after every rebuild instead of keeping a pointer across it.
    const QString aside = master + ".aside";
    auto pages = makeView(false);
    QCOMPARE(row(*pages, "a.wpml")->templateColour().name(), "#f29400");
    QVERIFY(QFile::rename(master, aside));
    pages->refreshAllItems();
    QVERIFY(!row(*pages, "a.wpml")->templateColour().isValid());
    QVERIFY(QFile::rename(aside, master));
    pages->refreshAllItems();
    QCOMPARE(row(*pages, "a.wpml")->templateColour().name(), "#f29400");
    // Outside a build, each row looks for itself.
    QVERIFY(QFile::rename(master, aside));
    // No refresh comes before this call, so the row's stored colour dates from the last build,
    // when the template was present. computeTemplateColour() has to go to the disk itself to
    // notice that it is gone.
    QVERIFY(!row(*pages, "a.wpml")->computeTemplateColour().isValid());
    QVERIFY(QFile::rename(aside, master));
}

void tst_ResourcesPagesTreeView::shopTint()
{
    auto pages = makeView(false);
    // The mode is switched on after the rows were built, and the tint is then read from the row
    // without another refreshAllItems().
    pages->setPrestaMode(true);
    pages->sortAllItems();
    const QImage tinted = row(*pages, "shop.wpml")
                              ->icon(0)
                              .pixmap(QSize(22, 22))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(tinted.size(), QSize(22, 22));
    int opaque = 0;
    for (int y = 0; y < tinted.height(); ++y) {
        for (int x = 0; x < tinted.width(); ++x) {
            const QColor pixel = tinted.pixelColor(x, y);
            // Only fully opaque pixels are compared. A partly transparent edge pixel can lose
            // precision when its colour is converted, so an exact match would be too strict there.
            if (pixel.alpha() != 255)
                continue;
            ++opaque;
            QCOMPARE(pixel.name(), "#d40000");
        }
    }
    // Without this count an entirely transparent icon would pass, since the loop would have
    // compared nothing.
    QVERIFY(opaque > 0);
    // A page without shop block keeps its icon.
    const QImage plain = row(*pages, "a.wpml")->icon(0).pixmap(QSize(22, 22)).toImage();
    QCOMPARE(plain, ResourcesPagesTreeView::pageIcon().pixmap(QSize(22, 22)).toImage());
}

void tst_ResourcesPagesTreeView::rename()
{
    auto pages = makeView(false);
    pages->setReadOnly(false);
    ResourcesPagesTreeViewItem *alpha = row(*pages, "a.wpml");
    // The rename has to arrive in four places: the page's virtual name, the saved XML, the tree
    // node and the row. The key stays a.wpml, because only the displayed name changes and the file
    // keeps its own.
    QTest::ignoreMessage(QtDebugMsg, "changeVirtualName \"B\"");
    alpha->setText(0, "B");
    WebPageData *page = m_site->project()->page("a.wpml");
    QCOMPARE(page->virtualName(), "B");
    QVERIFY(read(pagePath("a.wpml")).contains("<virtual_name val=\"B\"/>"));
    QCOMPARE(alpha->key(), "a.wpml");
    QCOMPARE(alpha->node()->name(), "B");

    QTest::ignoreMessage(QtDebugMsg, "changeVirtualName \"Alpha\"");
    alpha->setText(0, "Alpha");
    QCOMPARE(page->virtualName(), "Alpha");
    QVERIFY(read(pagePath("a.wpml")).contains("<virtual_name val=\"Alpha\"/>"));

    // The row and the page already bear the name: nothing is written.
    QFile::remove(pagePath("c1.wpml"));
    // The page file was deleted just before, so any save would bring it back. Its absence
    // afterwards shows that setting the name already in use stops before writing.
    row(*pages, "c1.wpml")->setName("Contact");
    QVERIFY(!QFile::exists(pagePath("c1.wpml")));
}

// In the "current" column a key selects that row, an empty string selects the folder "Empty/", and
// "-" leaves nothing current. A read-only view loses the entries that change the site, template
// mode has no home page entry, and the information entry stays listed but is enabled only for a
// page or template.
void tst_ResourcesPagesTreeView::contextMenu_data()
{
    QTest::addColumn<bool>("templateMode");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("informationEnabled");
    const QString information = "menu show element information";
    QTest::newRow("page mode") << false << false << "a.wpml"
                               << QStringList({"Add new page", "Rename", "Delete",
                                               "Create New Folder", "Duplicate", "Page properties",
                                               "Set as website home page", information})
                               << true;
    QTest::newRow("template mode")
        << true << false << "3.wtml"
        << QStringList({"Add new template", "Rename", "Delete", "Create New Folder", "Duplicate",
                        "Page properties", information})
        << true;
    QTest::newRow("read only") << false << true << "a.wpml"
                               << QStringList({"Page properties", information}) << true;
    QTest::newRow("folder") << false << true << "" << QStringList({"Page properties", information})
                            << false;
    QTest::newRow("nothing current")
        << false << true << "-" << QStringList({"Page properties", information}) << false;
}

void tst_ResourcesPagesTreeView::contextMenu()
{
    QFETCH(bool, templateMode);
    QFETCH(bool, readOnly);
    QFETCH(QString, current);
    QFETCH(QStringList, entries);
    QFETCH(bool, informationEnabled);
    // Declared before the view so that it is destroyed after it. The owner is the view's parent,
    // and the reverse order would delete the view twice.
    TestPagesOwner owner;
    auto view = makeView(templateMode, &owner);
    view->createPageActions();
    view->setOwner(&owner);
    view->setReadOnly(readOnly);
    if (current.isEmpty())
        view->setCurrentItem(view->findFolderItem("Empty/"));
    else if (current != "-")
        view->setCurrentItem(view->findItem(current));
    // The current row is set before the actions are created and the menu filled, so the enabled
    // state checked below reflects that row.
    view->createActions();
    QMenu menu;
    view->fillContextMenu(&menu);
    QStringList texts;
    for (QAction *action : menu.actions())
        texts.append(action->text());
    QCOMPARE(texts, entries);
    // The information entry comes last in every expected list, so constLast() picks it without a
    // search by text.
    QCOMPARE(menu.actions().constLast()->isEnabled(), informationEnabled);

    // Triggering the actions shows that they are connected to the owner's slots, and that the add
    // action calls newTemplate or newPage according to the mode.
    if (!readOnly) {
        view->addPageAction()->trigger();
        view->duplicateAction()->trigger();
        QCOMPARE(owner.called,
                 QStringList({templateMode ? "newTemplate" : "newPage", "duplicatePage"}));
    }
}

void tst_ResourcesPagesTreeView::homeRow()
{
    TestPagesOwner owner;
    auto pages = makeView(false, &owner);
    pages->createPageActions();
    pages->setOwner(&owner);
    pages->setReadOnly(false);
    // A page other than the home page comes first, to show that the action can be enabled at all.
    // It is then disabled on z.wpml, which is already the home page.
    pages->setCurrentItem(pages->findItem("a.wpml"));
    QVERIFY(pages->setHomePageAction()->isEnabled());
    pages->setCurrentItem(pages->findItem("z.wpml"));
    QVERIFY(!pages->setHomePageAction()->isEnabled());
    QAction *remove = nullptr;
    QMenu menu;
    pages->fillContextMenu(&menu);
    for (QAction *action : menu.actions())
        if (action->text() == "Delete")
            remove = action;
    // The entry must be present and disabled. The null test comes first, so a menu without
    // "Delete" fails the check instead of crashing.
    QVERIFY(remove && !remove->isEnabled());

    const auto before = pageSums();
    int boxes = 0;
    ModalAnswerer answerer([&](QWidget *modal) {
        ++boxes;
        modal->close();
    });
    // The key press is a second way to a removal that bypasses the disabled menu entry. The home
    // page must be refused here too, without a question and without touching a file.
    QTest::keyClick(pages.get(), Qt::Key_Delete);
    // Lets queued events run, so a box opened a little late would still be counted.
    QCoreApplication::processEvents();
    QCOMPARE(boxes, 0);
    QCOMPARE(pageSums(), before);
}

void tst_ResourcesPagesTreeView::removalRefusals()
{
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    // The temporary folder is declared before the catalogue installed from it, so it is removed
    // only after that object is gone.
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    auto pages = makeView(false);
    pages->setReadOnly(false);
    // Two rows have to be selected together for the first refusal, which single selection would
    // not permit.
    pages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QStringList texts;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            texts.append(box->text() + " | " + box->informativeText());
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    const auto before = pageSums();
    pages->findItem("a.wpml")->setSelected(true);
    pages->findItem("b.wpml")->setSelected(true);
    // NoUpdate moves the current row without altering the selection. A plain setCurrentItem()
    // would leave b.wpml as the only selected row, and the refusal for several elements would not
    // appear.
    pages->setCurrentItem(pages->findItem("b.wpml"), 0, QItemSelectionModel::NoUpdate);
    pages->removeElements();
    // The two pages are deselected first, so the second removal concerns the folder alone and
    // meets the other refusal: Store still holds elements.
    pages->clearSelection();
    VirtualTreeViewItem *store = pages->findFolderItem("Store/");
    pages->setCurrentItem(store);
    pages->removeElements();
    QCOMPARE(texts, QStringList({"A folder can only be removed one element at a time | Select "
                                 "only one element.",
                                 "This folder cannot be removed because it holds sub-elements | "
                                 "Delete the sub-elements first."}));
    QCOMPARE(pageSums(), before);
    QVERIFY(pages->findFolderItem("Store/"));
}

void tst_ResourcesPagesTreeView::removeEmptyFolder()
{
    auto pages = makeView(false);
    pages->setReadOnly(false);
    QStringList texts;
    // The callback runs twice, for the question and then for the report of what was removed. Both
    // are recorded and answered with Ok, so the list also fixes their order.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            texts.append(box->text());
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    pages->setCurrentItem(pages->findFolderItem("Empty/"));
    pages->removeElements();
    QCOMPARE(texts,
             QStringList({"confirm delete this element(s)?:<br>", "1/1 element was removed"}));
    QVERIFY(!pages->findFolderItem("Empty/"));
    // The eight remaining keys show that removing the folder took no page with it.
    QCOMPARE(m_site->project()->pagesVirtualDir()->fileKeys().size(), 8);
}

void tst_ResourcesPagesTreeView::removeUnusedPage()
{
    auto pages = makeView(false);
    pages->setReadOnly(false);
    int boxes = 0;
    // No box is expected here. One that did appear would be counted and closed, so the test would
    // fail on the count instead of waiting for an answer.
    ModalAnswerer answerer([&](QWidget *modal) {
        ++boxes;
        modal->close();
    });
    pages->setCurrentItem(pages->findItem("c2.wpml"));
    pages->removeElements();
    QCOMPARE(boxes, 0);
    QVERIFY(!QFile::exists(pagePath("c2.wpml")));
}

void tst_ResourcesPagesTreeView::removeLinkedPage_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps everything") << false;
    QTest::newRow("Yes clears the links and deletes") << true;
}

void tst_ResourcesPagesTreeView::removeLinkedPage()
{
    QFETCH(bool, yes);
    auto pages = makeView(false);
    pages->setReadOnly(false);
    const auto before = pageSums();
    QStringList shown;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *viewer = qobject_cast<ResourcesReferenceViewerDialog *>(modal)) {
            auto *list = viewer->findChild<QListWidget *>();
            // An entry has several lines, the first giving the referring page and a later one the
            // location. For "Page container title : Beta\nResource location : ..." the section
            // from 0 to 0 keeps only the part before the line break.
            for (int i = 0; i < list->count(); ++i)
                shown.append(list->item(i)->text().section('\n', 0, 0));
            if (yes)
                viewer->accept();
            else
                viewer->reject();
        } else {
            modal->close();
        }
    });
    pages->setCurrentItem(pages->findItem("linked.wpml"));
    pages->removeElements();
    // The viewer must list both referring pages whichever answer follows, so this is checked
    // before the two cases part.
    QCOMPARE(shown, QStringList({"Page container title : Beta", "Page container title : Contact"}));
    if (!yes) {
        QCOMPARE(pageSums(), before);
        return;
    }
    QVERIFY(!QFile::exists(pagePath("linked.wpml")));
    QVERIFY(!read(pagePath("b.wpml")).contains("linked.wpml"));
    QVERIFY(!read(pagePath("c1.wpml")).contains("linked.wpml"));
    // Only the reference to the deleted page may be cleared: b.wpml still names its template. This
    // also proves that the file was really read, since an unreadable one would have passed the
    // absence check above.
    QVERIFY(read(pagePath("b.wpml")).contains("3.wtml"));
}

void tst_ResourcesPagesTreeView::removeUsedTemplate()
{
    auto templates = makeView(true);
    templates->setReadOnly(false);
    const auto before = pageSums();
    QStringList shown;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *viewer = qobject_cast<ResourcesReferenceViewerDialog *>(modal)) {
            auto *list = viewer->findChild<QListWidget *>();
            for (int i = 0; i < list->count(); ++i)
                shown.append(list->item(i)->text());
            // Accepting would delete a page, but for a template in use it must change nothing. The
            // checksums compared at the end confirm that even this answer leaves every file as it
            // was.
            viewer->accept();
        } else {
            modal->close();
        }
    });
    // The spy has to exist before the removal, because it records only signals sent after its
    // creation. The second argument of the signal carries the message identifier checked below.
    QSignalSpy warnings(m_site->project(), &WebProject::sig_sendWarning);
    templates->setCurrentItem(templates->findItem("3.wtml"));
    templates->removeElements();
    QCOMPARE(shown,
             QStringList({"Page container title : Alpha\nResource location : Page template"}));
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.at(0).at(1).toString(), "page_referenced_in_site");
    QCOMPARE(pageSums(), before);
}

void tst_ResourcesPagesTreeView::information()
{
    QStringList texts;
    QStringList titles;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            texts.append(box->text());
            titles.append(box->windowTitle());
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
    });
    auto pages = makeView(false);
    pages->setCurrentItem(pages->findItem("a.wpml"));
    pages->showPageInformation();
    auto templates = makeView(true);
    templates->setCurrentItem(templates->findItem("3.wtml"));
    templates->showPageInformation();
    WebProject *project = m_site->project();
    // The names come from the project rather than from fixed strings, so the test checks how the
    // text is put together and not how HTML files are named.
    const QString html = project->page("a.wpml")->htmlFileName(QString(), false);
    const QString templateHtml = project->page("3.wtml")->htmlFileName(QString(), false);
    QCOMPARE(texts, QStringList({"Source file:<b> a.wpml </b><br>Html file:<b> " + html + " </b>",
                                 "Source file:<b> 3.wtml </b><br>Html file:<b> " + templateHtml
                                     + " </b>"}));
    QCOMPARE(titles.value(0), QCoreApplication::applicationName());
}

void tst_ResourcesPagesTreeView::markers()
{
    // The cache is shared by the whole process. Emptying it first means that the page marker found
    // at the end was put there by this test's painting and not by an earlier test.
    QPixmapCache::clear();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *pages = new ResourcesPagesTreeView(&window, false, false);
    auto *templates = new ResourcesPagesTreeView(&window, true, false);
    layout->addWidget(pages);
    layout->addWidget(templates);
    window.resize(300, 500);
    for (ResourcesPagesTreeView *view : {pages, templates}) {
        view->refreshAllItems();
        view->sortAllItems();
    }
    // The window must be shown and laid out before the grabs, since the row rectangles used to
    // choose pixels depend on the final size.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage templateImage = templates->viewport()->grab().toImage();
    const QRect mainRect = templates->visualItemRect(templates->findItem("3.wtml"));
    // A 13 x 13 grey frame whose right edge lies 3 pixels left of the row's, a 7 x 7 square
    // of the template's colour inside.
    const int right = mainRect.right() - 3;
    // Six pixels above the centre makes the middle of the 13 rows top + 6. The frame spans right -
    // 12 to right, and the inner square right - 9 to right - 3, starting at top + 3. So right - 6
    // is the square's middle, (right - 3, top + 3) its upper right corner, and right - 1 lies in
    // the gap between the square and the frame.
    const int top = mainRect.center().y() - 6;
    QCOMPARE(templateImage.pixelColor(right, top + 6), QColor(145, 145, 145));
    QCOMPARE(templateImage.pixelColor(right - 12, top + 6), QColor(145, 145, 145));
    QCOMPARE(templateImage.pixelColor(right - 6, top + 6), QColor("#f29400"));
    QCOMPARE(templateImage.pixelColor(right - 3, top + 3), QColor("#f29400"));
    QVERIFY(templateImage.pixelColor(right - 1, top + 6) != QColor("#f29400"));

    const QImage pageImage = pages->viewport()->grab().toImage();
    const QRect alphaRect = pages->visualItemRect(pages->findItem("a.wpml"));
    // A full 5 x 8 bar at the row's left edge.
    for (int x = 0; x < 5; ++x)
        QCOMPARE(pageImage.pixelColor(alphaRect.left() + x, alphaRect.center().y()),
                 QColor("#f29400"));
    // The sixth column must already differ, which limits the bar to exactly five pixels.
    QVERIFY(pageImage.pixelColor(alphaRect.left() + 5, alphaRect.center().y())
            != QColor("#f29400"));

    // Both views drew the template colour's markers once per mode; a second view reuses them.
    const QPixmap first
        = ResourcesPagesTreeViewDelegate::markerPixmap(QColor("#f29400"), QSize(13, 13), true);
    const QPixmap again
        = ResourcesPagesTreeViewDelegate::markerPixmap(QColor("#f29400"), QSize(13, 13), true);
    QCOMPARE(first.cacheKey(), again.cacheKey());
    QPixmap cached;
    // The key spells out the colour and the mode: #f29400 is 242, 148, 0 with alpha 255, then 1
    // for a template and 0 for a page. The calls above asked only for the template marker, so the
    // entry ending in 0 comes from painting the pages view. It is looked up last and leaves its 5
    // x 8 pixmap in cached.
    QVERIFY(QPixmapCache::find("color_icon_242_148_0_255_1", &cached));
    QVERIFY(QPixmapCache::find("color_icon_242_148_0_255_0", &cached));
    QCOMPARE(cached.size(), QSize(5, 8));
}

void tst_ResourcesPagesTreeView::nameDrawnOnce_data()
{
    QTest::addColumn<bool>("templateMode");
    QTest::newRow("page of a template") << false;
    QTest::newRow("template") << true;
}

// A coloured row shows its name once: the columns in which the name changes the picture span
// the name's width, not the name drawn a second time beside itself.
void tst_ResourcesPagesTreeView::nameDrawnOnce()
{
    QFETCH(bool, templateMode);
    // A plain view and model stand in for the pages tree. The item carries the roles the delegate
    // reads, so no project data or row sorting affects the picture.
    QTreeView view;
    QStandardItemModel model;
    auto *item = new QStandardItem(QStringLiteral("WWWW"));
    item->setData(QColor("#f29400"), ResourcesPagesTreeViewItem::TemplateColourRole);
    item->setData(templateMode ? QSize(13, 13) : QSize(5, 8),
                  ResourcesPagesTreeViewItem::MarkerSizeRole);
    item->setData(templateMode, ResourcesPagesTreeViewItem::TemplateModeRole);
    item->setData(false, ResourcesPagesTreeViewItem::FolderRole);
    // appendRow() hands the item to the model, which deletes it. The pointer stays usable while
    // the model exists, and the test later clears the text through it.
    model.appendRow(item);
    view.setModel(&model);
    ResourcesPagesTreeViewDelegate delegate(&view);
    const QModelIndex index = model.index(0, 0);
    // Both pictures are painted with identical options on the same white ground, so they can
    // differ only by what changed in the item between the calls.
    const auto paintRow = [&] {
        QImage picture(300, 24, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = QRect(20, 0, 260, 24);
        option.widget = &view;
        QPainter painter(&picture);
        delegate.paint(&painter, option, index);
        return picture;
    };
    const QImage named = paintRow();
    // Only the text is cleared. The marker roles stay, so the marker is painted in both pictures
    // and cancels out of the comparison.
    item->setText(QString());
    const QImage blank = paintRow();
    // The range starts empty, with first at 300 and last at -1. If no pixel differs, the name was
    // not drawn at all and the check after the loop fails.
    int first = named.width();
    int last = -1;
    for (int x = 0; x < named.width(); ++x) {
        for (int y = 0; y < named.height(); ++y) {
            if (named.pixel(x, y) != blank.pixel(x, y)) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    QVERIFY(last >= first);
    const int nameWidth = QFontMetrics(view.font()).horizontalAdvance(QStringLiteral("WWWW"));
    // Two spare columns allow for glyph edges reaching past the advance width. With a name 48
    // pixels wide the limit is 50, while a second copy drawn beside the first would span about 96.
    QVERIFY2(
        last - first + 1 <= nameWidth + 2,
        qPrintable(
            QStringLiteral("%1 columns for a name of %2").arg(last - first + 1).arg(nameWidth)));
}

void tst_ResourcesPagesTreeView::palette()
{
    // The third constructor argument chooses the colours: false gives the dark base and true the
    // white one. makeView() passes false, so the other tests run on dark views.
    ResourcesPagesTreeView dark(nullptr, false, false);
    ResourcesPagesTreeView light(nullptr, false, true);
    const QBrush highlight = dark.palette().brush(QPalette::Highlight);
    QVERIFY(highlight.gradient());
    QCOMPARE(highlight.gradient()->stops(),
             QGradientStops({{0, QColor("#6aaaf8")}, {1, QColor("#2873d5")}}));
    QCOMPARE(dark.palette().color(QPalette::Base), QColor("#3e3e40"));
    QCOMPARE(dark.palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(light.palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(dark.headerItem()->text(0), "Page Name");
    // The header has its title text but starts hidden, which is why header() below has to show the
    // one it installs.
    QVERIFY(dark.header()->isHidden());
}

void tst_ResourcesPagesTreeView::header()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *pages = new ResourcesPagesTreeView(&window, false, false);
    auto *header = new StylizedHeaderView("Page Name", pages);
    pages->setHeader(header);
    header->show();
    layout->addWidget(pages);
    QAction add("add");
    add.setToolTip("Add a page");
    QAction properties("properties");
    properties.setToolTip("Menu");
    header->addButton(&add, ":/headerview/button-add.png");
    header->addButton(&properties, ":/headerview/button-properties.png");
    // addButton() gives the action an image for the header. Menus holding the same action must not
    // show that image, and this checks that adding the button switched it off.
    QVERIFY(!add.isIconVisibleInMenu());
    window.resize(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(header->sizeHint().height(), 23);
    QCOMPARE(header->height(), 23);

    const QImage image = header->grab().toImage();
    // Column 2 lies left of the title, so only the header's top and bottom border rows, 0 and 22
    // of its 23, are sampled.
    QCOMPARE(image.pixelColor(2, 0), QColor("#c5c5c5"));
    QCOMPARE(image.pixelColor(2, 22), QColor("#000000"));
    // The black separators of the two buttons, 23 pixels apart.
    const int width = header->width();
    QCOMPARE(image.pixelColor(width - 23, 10), QColor(Qt::black));
    QCOMPARE(image.pixelColor(width - 46, 10), QColor(Qt::black));
    // Glyph edges are blended with the background, so no particular pixel can be counted on to be
    // white. One pure white pixel anywhere in columns 6 to 59 and rows 5 to 17 is enough, and both
    // loops stop at the first.
    bool whiteTitle = false;
    for (int x = 6; x < 60 && !whiteTitle; ++x)
        for (int y = 5; y < 18 && !whiteTitle; ++y)
            whiteTitle = image.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(whiteTitle);

    QSignalSpy addTriggered(&add, &QAction::triggered);
    QSignalSpy propertiesTriggered(&properties, &QAction::triggered);
    // The button added last sits at the right edge, so a click 5 pixels from it reaches
    // "properties" and the one further in reaches "add".
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(width - 5, 10));
    QCOMPARE(propertiesTriggered.size(), 1);
    // Hit squares are 22 pixels apart.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(width - 23 - 20, 10));
    QCOMPARE(addTriggered.size(), 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    // A click on the title must trigger neither button, so the sum stays at the two clicks already
    // counted.
    QCOMPARE(addTriggered.size() + propertiesTriggered.size(), 2);

    // The move events are sent straight to the viewport, with no button pressed, so the result
    // does not depend on where the real pointer is. sendEvent() does not take ownership, which
    // lets them live on the stack.
    QMouseEvent overButton(QEvent::MouseMove, QPointF(width - 5, 10), QPointF(width - 5, 10),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &overButton);
    QCOMPARE(header->toolTip(), "Menu");
    QMouseEvent overTitle(QEvent::MouseMove, QPointF(20, 10), QPointF(20, 10), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &overTitle);
    // Back over the title the tooltip must return to the page name, so the button's text does not
    // stay behind after the pointer has left it.
    QCOMPARE(header->toolTip(), "Page Name");
}

// Both QObject classes are declared in a source file instead of a header, so their generated
// meta-object code has to be included here, after the declarations.
VELLORIA_TEST_MAIN(tst_ResourcesPagesTreeView)
#include "tst_ResourcesPagesTreeView.moc"
