/*
 * Drives the images tree by sending hand-built enter, move and drop events to its viewport, so no
 * real mouse drag is needed. init() builds a new site and tree for each test and data row, which
 * keeps one move from reaching the next test. Results are read from two sides, the project's
 * VirtualDirectory nodes and the tree's rows, and both are brought to the same sorted list of
 * lines so that they can be compared directly. Rows to drag are named by their shown text, while
 * the resulting files are named by their keys.
 */
#include "TestMain.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/ResourcesImagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include "ResourceSite.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>

// Rows dragged between the virtual folders of a tree: only the tree's nodes move.
class tst_VirtualTreeViewDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void isDescendant();
    void moves_data();
    void moves();
    void folderOntoItsSubfolderRefused();
    void dropOntoFolderRow();
    void rowsOfDifferentFoldersStay();
    void outsideDrags();
    void readOnlyRefusesDrops();

private:
    // The tree's folders as "path/" lines and its files as "folder path=key" lines.
    static QStringList layout(const VirtualDirectory *node, const QString &prefix = {});
    // Gives the same lines as layout(), but read from the rows, so a move that reached only one
    // side shows up as a difference.
    static QStringList rowLayout(QTreeWidgetItem *parent, const QString &prefix = {});
    // The row of a layout path.
    static QTreeWidgetItem *row(QTreeWidget &tree, const QString &path);
    // Drags the selected rows over the viewport and drops them on the target row (or at an empty
    // point below every row); the drop event's acceptance after the move over the view.
    static bool dragAndDrop(VirtualTreeView &tree, QTreeWidgetItem *target, bool *moveAccepted);
    // The point is in viewport coordinates, as the drag events are sent to the viewport.
    static QPoint pointOf(VirtualTreeView &tree, QTreeWidgetItem *target);

    // Declared before the tree: members are destroyed in reverse order, so the tree goes first
    // here too, as in cleanup().
    std::unique_ptr<ResourceSite> m_site;
    std::unique_ptr<ResourcesImagesTreeView> m_tree;
};

void tst_VirtualTreeViewDragDrop::init()
{
    m_site = std::make_unique<ResourceSite>();
    QVERIFY(m_site->isValid());
    // Folder P holds A, which holds B; F holds two files.
    VirtualDirectory *images = m_site->project()->imagesVirtualDir();
    // One call makes the whole chain: the tests find rows for P, P/A and P/A/B. The key is empty
    // because a folder stands for no file.
    images->createNode(QStringLiteral("P/A/B"), QString(), true, 0);
    VirtualDirectory *small = images->findNode(QStringLiteral("small.png"));
    // The node is detached and the same pointer is then hung under F, so it is a move of the node
    // and not a copy.
    images->detachChild(small);
    images->makePath(QStringLiteral("F/"))->appendChild(small);
    VirtualDirectory *photo = images->findNode(QStringLiteral("photo.jpg"));
    images->detachChild(photo);
    // Asking for "F/" again has to give the folder made above, since the tests look for both files
    // under one F row.
    images->makePath(QStringLiteral("F/"))->appendChild(photo);
    // Created after the nodes are arranged, because nothing below loads the rows again.
    m_tree = std::make_unique<ResourcesImagesTreeView>();
    m_tree->setReadOnly(false);
    // The height must leave free space under the expanded rows: pointOf() without a target aims 5
    // pixels above the lower edge, and that point must hit no row.
    m_tree->resize(400, 600);
    m_tree->show();
    m_tree->expandAll();
    QVERIFY(QTest::qWaitForWindowExposed(m_tree.get()));
}

void tst_VirtualTreeViewDragDrop::cleanup()
{
    // The tree shows nodes of the site's project, so it is destroyed while they still exist.
    m_tree.reset();
    m_site.reset();
}

// Each level passes its own path down as the prefix. Folder P holding A holding B gives "P/",
// "P/A/" and "P/A/B/", and a file in F gives "F/=small.png". An empty folder still gets its line,
// so it cannot vanish unnoticed.
QStringList tst_VirtualTreeViewDragDrop::layout(const VirtualDirectory *node, const QString &prefix)
{
    QStringList lines;
    for (const VirtualDirectory *child = node->firstChild(); child; child = child->nextSibling()) {
        if (child->isFolder()) {
            lines.append(prefix + child->name() + QLatin1Char('/'));
            lines += layout(child, prefix + child->name() + QLatin1Char('/'));
        } else {
            lines.append(prefix + QLatin1Char('=') + child->key());
        }
    }
    // Sorting drops the order of siblings, so two trees with the same content in another order
    // compare equal. The outermost call sorts the lines of all levels together.
    lines.sort();
    return lines;
}

QStringList tst_VirtualTreeViewDragDrop::rowLayout(QTreeWidgetItem *parent, const QString &prefix)
{
    QStringList lines;
    for (int i = 0; i < parent->childCount(); ++i) {
        // The cast is unchecked, so this may be called only on trees whose rows are
        // VirtualTreeViewItem objects.
        auto *child = static_cast<VirtualTreeViewItem *>(parent->child(i));
        if (child->isFolder()) {
            lines.append(prefix + child->text(0) + QLatin1Char('/'));
            lines += rowLayout(child, prefix + child->text(0) + QLatin1Char('/'));
        } else {
            lines.append(prefix + QLatin1Char('=') + child->key());
        }
    }
    lines.sort();
    return lines;
}

// Goes down one level per path part and compares the text of column 0, not the key. An unknown
// part gives null, and an empty path gives the invisible root because there is no part to follow.
QTreeWidgetItem *tst_VirtualTreeViewDragDrop::row(QTreeWidget &tree, const QString &path)
{
    QTreeWidgetItem *parent = tree.invisibleRootItem();
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        QTreeWidgetItem *found = nullptr;
        // The search ends at the first match, so of two siblings with the same text the upper one
        // is taken.
        for (int i = 0; i < parent->childCount() && !found; ++i) {
            if (parent->child(i)->text(0) == name)
                found = parent->child(i);
        }
        if (!found)
            return nullptr;
        parent = found;
    }
    return parent;
}

QPoint tst_VirtualTreeViewDragDrop::pointOf(VirtualTreeView &tree, QTreeWidgetItem *target)
{
    if (!target)
        return QPoint(10, tree.viewport()->height() - 5);
    // Scrolling comes before the rectangle is asked for, because the rectangle is relative to the
    // viewport and a later scroll would shift it.
    tree.scrollToItem(target);
    return tree.visualItemRect(target).center();
}

// Sends the three events in the order Qt uses, all at one point and with the same data. A refused
// enter ends the run early and leaves moveAccepted as the caller set it. A refused move does not
// end it: the drop is still sent, so the view has to refuse that by itself as well.
bool tst_VirtualTreeViewDragDrop::dragAndDrop(VirtualTreeView &tree, QTreeWidgetItem *target,
                                              bool *moveAccepted)
{
    QModelIndexList indexes = tree.selectionModel()->selectedIndexes();
    // The caller owns the object that mimeData() returns, and the events keep only a plain pointer
    // to it, so it has to outlive all three.
    std::unique_ptr<QMimeData> data(tree.model()->mimeData(indexes));
    const QPoint point = pointOf(tree, target);
    QDragEnterEvent enter(point, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(point, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &move);
    *moveAccepted = move.isAccepted();
    // The event starts with one of the offered actions, so finding IgnoreAction afterwards means
    // that the view's handler set it.
    QDropEvent drop(QPointF(point), Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &drop);
    // The view moves the rows itself: no source may remove them on its side.
    return drop.dropAction() == Qt::IgnoreAction;
}

// The first argument is the possible ancestor and the second the row looked for below it. Any
// depth counts, as with P and B, but a row is not its own descendant.
void tst_VirtualTreeViewDragDrop::isDescendant()
{
    QTreeWidgetItem *p = row(*m_tree, "P");
    QTreeWidgetItem *a = row(*m_tree, "P/A");
    QTreeWidgetItem *b = row(*m_tree, "P/A/B");
    QVERIFY(VirtualTreeView::isDescendant(p, a));
    QVERIFY(VirtualTreeView::isDescendant(p, b));
    QVERIFY(!VirtualTreeView::isDescendant(p, p));
    QVERIFY(!VirtualTreeView::isDescendant(b, p));
    QVERIFY(!VirtualTreeView::isDescendant(a, row(*m_tree, "F")));
}

void tst_VirtualTreeViewDragDrop::moves_data()
{
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("moved");

    // target "" is an empty place below the rows; moved lists the rows' new paths.
    QTest::newRow("folder held in P onto itself goes to P's parent")
        << QStringList{"P/A"} << "P/A" << QStringList{"A/", "A/B/"};
    QTest::newRow("top-level folder onto itself stays")
        << QStringList{"Work"} << "Work" << QStringList{"Work/"};
    // The target lies in the folder the file is already in, so the file moves one level up: from
    // "F/=small.png" to "=small.png".
    QTest::newRow("file onto a file of its own folder goes up")
        << QStringList{"F/small.png"} << "F/photo.jpg" << QStringList{"=small.png"};
    // The shown name and the key differ here: the row is "logo.png" and its layout line is
    // "=tlvx_logo.png".
    QTest::newRow("top-level file onto empty place stays")
        << QStringList{"logo.png"} << "" << QStringList{"=tlvx_logo.png"};
    QTest::newRow("file of a folder onto empty place goes to the top")
        << QStringList{"F/photo.jpg"} << "" << QStringList{"=photo.jpg"};
    QTest::newRow("two files into a deep folder")
        << QStringList{"F/small.png", "F/photo.jpg"} << "P/A/B"
        << QStringList{"P/A/B/=photo.jpg", "P/A/B/=small.png"};
    // The whole subtree goes along, so one dragged row accounts for three new lines.
    QTest::newRow("folder into another folder")
        << QStringList{"P"} << "Work" << QStringList{"Work/P/", "Work/P/A/", "Work/P/A/B/"};
}

void tst_VirtualTreeViewDragDrop::moves()
{
    QFETCH(QStringList, dragged);
    QFETCH(QString, target);
    QFETCH(QStringList, moved);

    // Taken before the drag, to be compared with the listing at the end.
    const QStringList disk = TestFiles::sha1Listing(m_site->imagesPath());
    m_tree->clearSelection();
    for (const QString &path : std::as_const(dragged)) {
        QTreeWidgetItem *item = row(*m_tree, path);
        QVERIFY2(item, qPrintable(path));
        item->setSelected(true);
    }
    bool moveAccepted = false;
    // An empty target has to become null here, as row() would answer an empty path with the
    // invisible root and not with "no row".
    QVERIFY(dragAndDrop(*m_tree, target.isEmpty() ? nullptr : row(*m_tree, target), &moveAccepted));

    const QStringList nodes = layout(m_site->project()->imagesVirtualDir());
    // Rows and nodes must agree as a whole, not just for the moved lines that the loop below looks
    // for.
    QCOMPARE(rowLayout(m_tree->invisibleRootItem()), nodes);
    for (const QString &line : std::as_const(moved))
        QVERIFY2(nodes.contains(line), qPrintable(nodes.join(", ")));
    // The disk folder is untouched.
    QCOMPARE(TestFiles::sha1Listing(m_site->imagesPath()), disk);
}

void tst_VirtualTreeViewDragDrop::folderOntoItsSubfolderRefused()
{
    const QStringList before = layout(m_site->project()->imagesVirtualDir());
    m_tree->clearSelection();
    row(*m_tree, "P/A")->setSelected(true);
    // Starts as true, so only a move event that was really sent and refused can make it false. If
    // the enter event were refused, the value would stay true and the check would fail.
    bool moveAccepted = true;
    // The result is not used. The drop is sent although the move was refused, and the two
    // comparisons show that it changed nothing.
    dragAndDrop(*m_tree, row(*m_tree, "P/A/B"), &moveAccepted);
    QVERIFY(!moveAccepted);
    QCOMPARE(layout(m_site->project()->imagesVirtualDir()), before);
    QCOMPARE(rowLayout(m_tree->invisibleRootItem()), before);
}

// Builds its events by hand because dragAndDrop() takes its data from the selection, while here
// the selection and the dragged row differ on purpose. It follows what the drop does to the
// expansion, the selection and the current row.
void tst_VirtualTreeViewDragDrop::dropOntoFolderRow()
{
    QTreeWidgetItem *work = row(*m_tree, "Work");
    m_tree->setCurrentItem(work);
    // Collapsed first, so that the check for an expanded folder shows an effect of the drop.
    work->setExpanded(false);
    m_tree->clearSelection();
    QTreeWidgetItem *logo = row(*m_tree, "logo.png");
    const QString name = m_site->project()->imagesVirtualDir()->findNode("tlvx_logo.png")->name();
    logo->setSelected(true);
    work->setSelected(true);
    // NoUpdate makes the folder current without touching the selection of either row.
    m_tree->setCurrentItem(work, 0, QItemSelectionModel::NoUpdate);
    // Only the logo is dragged: the folder's selection comes after the drag started.
    QModelIndexList indexes{m_tree->indexFromItem(logo)};
    std::unique_ptr<QMimeData> data(m_tree->model()->mimeData(indexes));
    work->setSelected(false);
    const QPoint point = pointOf(*m_tree, work);
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_tree->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(point), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_tree->viewport(), &drop);

    // The row is still the same item after the drop, only under a new parent, so the pointer taken
    // before the move remains usable.
    QCOMPARE(logo->parent(), work);
    QVERIFY(work->isExpanded());
    QVERIFY(!work->isSelected());
    QVERIFY(m_tree->currentItem() != work);
    QVERIFY(logo->isSelected());
    QCOMPARE(m_tree->selectedKeys(), QStringList({"tlvx_logo.png"}));
    const VirtualDirectory *node = m_site->project()->imagesVirtualDir()->findNode("tlvx_logo.png");
    QCOMPARE(node->parent()->name(), QStringLiteral("Work"));
    // Moving a file into another folder must not rename its node.
    QCOMPARE(node->name(), name);
}

// The two rows have different parents, F and the top level, and such a mixed selection must move
// nothing. Neither the result nor moveAccepted is checked, so the test leaves open which event
// refuses.
void tst_VirtualTreeViewDragDrop::rowsOfDifferentFoldersStay()
{
    const QStringList before = layout(m_site->project()->imagesVirtualDir());
    m_tree->clearSelection();
    row(*m_tree, "F/small.png")->setSelected(true);
    row(*m_tree, "logo.png")->setSelected(true);
    bool moveAccepted = false;
    dragAndDrop(*m_tree, row(*m_tree, "Work"), &moveAccepted);
    QCOMPARE(layout(m_site->project()->imagesVirtualDir()), before);
}

void tst_VirtualTreeViewDragDrop::outsideDrags()
{
    // A drag from outside with files shows the copy cursor; one without addresses is ignored.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(m_site->imagesPath() + "photo.jpg")});
    // Both actions are offered, and the view has to pick Copy, so the source has no reason to
    // remove its files. No drop follows, so nothing is taken into the library.
    QDragEnterEvent withFiles(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton,
                              Qt::NoModifier);
    QApplication::sendEvent(m_tree->viewport(), &withFiles);
    QVERIFY(withFiles.isAccepted());
    QCOMPARE(withFiles.dropAction(), Qt::CopyAction);
    QDragMoveEvent over(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(m_tree->viewport(), &over);
    QVERIFY(over.isAccepted());
    QCOMPARE(over.dropAction(), Qt::CopyAction);

    QMimeData text;
    text.setText("words");
    QDragEnterEvent withText(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_tree->viewport(), &withText);
    QVERIFY(!withText.isAccepted());
}

void tst_VirtualTreeViewDragDrop::readOnlyRefusesDrops()
{
    m_tree->setReadOnly(true);
    QVERIFY(!m_tree->viewport()->acceptDrops());
    QVERIFY(!m_tree->dragEnabled());
    // Switching back must restore both settings, so read-only is a state that can be left again.
    m_tree->setReadOnly(false);
    QVERIFY(m_tree->viewport()->acceptDrops());
    QVERIFY(m_tree->dragEnabled());
}

VELLORIA_TEST_MAIN(tst_VirtualTreeViewDragDrop)
#include "tst_VirtualTreeViewDragDrop.moc"
