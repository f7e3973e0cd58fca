/*
 * Exercises helpers that move selected items up or down, tell whether such a move is possible, and
 * bind the delete keys to a slot. Items are labelled with their starting row, so the labels joined
 * in the present order show the whole arrangement in one string. Lists cover the plain cases, and
 * trees add parents and children. The shortcut test needs a window that is really active, because
 * it depends on keyboard focus.
 */
#include "TestMain.h"
#include "widgets/GUI_ItemViewUtils.h"

#include <QListWidget>
#include <QShortcut>
#include <QTest>
#include <QTreeWidget>

// Receives the shortcut's call and counts it. Q_OBJECT is required because SLOT() names the method
// as a string, which is looked up in the meta-object at run time.
class Remover : public QObject
{
    Q_OBJECT

public:
    int removed = 0;

public slots:
    void removeSelected() { ++removed; }
};

// Qt Test runs the private slots as tests and takes the rows for each from the slot of the same
// name ending in _data. The static helpers sit outside the slots section so that they are not run
// as tests.
class tst_GUI_ItemViewUtils : public QObject
{
    Q_OBJECT

private:
    static void fill(QListWidget &list, int count)
    {
        // Without extended selection, selecting a second item would drop the first, and the tests
        // of several rows would check something else.
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (int i = 0; i < count; ++i)
            list.addItem(QString::number(i));
    }
    static void select(QListWidget &list, const QList<int> &rows)
    {
        list.clearSelection();
        for (int row : rows)
            list.item(row)->setSelected(true);
    }
    // The joined string is unambiguous only while labels have one digit, that is for lists of up
    // to ten items.
    static QString order(const QListWidget &list)
    {
        QString text;
        for (int i = 0; i < list.count(); ++i)
            text += list.item(i)->text();
        return text;
    }
    // Joins the labels in row order, whatever the order in which the items were selected.
    static QString selection(const QListWidget &list)
    {
        QString text;
        for (int i = 0; i < list.count(); ++i)
            text += list.item(i)->isSelected() ? list.item(i)->text() : QString();
        return text;
    }

private slots:
    void moveList_data();
    void moveList();
    void moveNothingSelected();
    void moveTree();
    void canMoveSelectedRows_data();
    void canMoveSelectedRows();
    void canMoveSelectedSiblings();
    void canMoveSelectedTopLevelRows();
    void deleteAndBackspaceTriggerTheSlot();
};

void tst_GUI_ItemViewUtils::moveList_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("current");

    // Moving 1 above 0 gives 10234, then 3 above 2 gives 10324. After a move up the current item
    // is the topmost selected one; after a move down it is the lowest.
    QTest::newRow("1 and 3 up") << QList<int>{1, 3} << true << "10324"
                                << "13"
                                << "1";
    // Item 0 has no room above it, and that stops the whole move: item 2 stays as well, although
    // it could go up.
    QTest::newRow("0 and 2 up: nothing") << QList<int>{0, 2} << true << "01234"
                                         << "02"
                                         << "";
    // A block keeps its inner order. 1 passes 0 to give 10234, then 2 passes 0 to give 12034.
    QTest::newRow("block 1-2 up") << QList<int>{1, 2} << true << "12034"
                                  << "12"
                                  << "1";
    QTest::newRow("1 and 3 down") << QList<int>{1, 3} << false << "02143"
                                  << "13"
                                  << "3";
    QTest::newRow("last down: nothing") << QList<int>{2, 4} << false << "01234"
                                        << "24"
                                        << "";
    // Seen from the bottom, 3 passes 4 to give 01243, then 2 passes 4 to give 01423.
    QTest::newRow("block 2-3 down") << QList<int>{2, 3} << false << "01423"
                                    << "23"
                                    << "3";
}

void tst_GUI_ItemViewUtils::moveList()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, up);
    QFETCH(QString, order);
    QFETCH(QString, selected);
    QFETCH(QString, current);

    QListWidget list;
    fill(list, 5);
    // With no current item at the start, one found at the end must have been set by the move.
    list.setCurrentItem(nullptr);
    select(list, rows);
    if (up)
        GUI_ItemViewUtils::moveSelectedItemsUp(&list);
    else
        GUI_ItemViewUtils::moveSelectedItemsDown(&list);
    // The class name is needed because the fetched variable order hides the function of that name.
    QCOMPARE(tst_GUI_ItemViewUtils::order(list), order);
    QCOMPARE(selection(list), selected);
    QCOMPARE(list.currentItem() ? list.currentItem()->text() : QString(), current);
}

void tst_GUI_ItemViewUtils::moveNothingSelected()
{
    QListWidget list;
    fill(list, 3);
    // clearSelection() leaves the current item in place, so row 1 is still current when the move
    // is called. The null checked below shows that the call drops the current item even if it
    // moves nothing.
    list.setCurrentRow(1);
    list.clearSelection();
    GUI_ItemViewUtils::moveSelectedItemsDown(&list);
    QCOMPARE(order(list), QStringLiteral("012"));
    QCOMPARE(list.currentItem(), nullptr);
    QVERIFY(list.selectedItems().isEmpty());
}

void tst_GUI_ItemViewUtils::moveTree()
{
    QTreeWidget tree;
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < 4; ++i)
        tree.addTopLevelItem(new QTreeWidgetItem({QString::number(i)}));
    // This child hangs under item 2 to show that a moved item takes its subtree along.
    auto *child = new QTreeWidgetItem(tree.topLevelItem(2), {QStringLiteral("c")});
    const auto order = [&tree] {
        QString text;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            text += tree.topLevelItem(i)->text(0);
        return text;
    };

    tree.topLevelItem(1)->setSelected(true);
    tree.topLevelItem(2)->setSelected(true);
    GUI_ItemViewUtils::moveSelectedItemsUp(&tree);
    QCOMPARE(order(), QStringLiteral("1203"));
    QCOMPARE(tree.currentItem()->text(0), QStringLiteral("1"));
    QCOMPARE(tree.selectedItems().size(), 2);
    // The same child object is found under item 2 at its new row 1, so the item was moved and not
    // rebuilt.
    QCOMPARE(tree.topLevelItem(1)->child(0), child);

    // A selected child stops a move up, but is simply left alone by a move down.
    child->setSelected(true);
    GUI_ItemViewUtils::moveSelectedItemsUp(&tree);
    QCOMPARE(order(), QStringLiteral("1203"));
    GUI_ItemViewUtils::moveSelectedItemsDown(&tree);
    // Item 2 passes 0 and then item 1 passes 0, which turns 1203 back into 0123. The lower one, 2,
    // becomes current.
    QCOMPARE(order(), QStringLiteral("0123"));
    QCOMPARE(tree.currentItem()->text(0), QStringLiteral("2"));
}

void tst_GUI_ItemViewUtils::canMoveSelectedRows_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("canUp");
    QTest::addColumn<bool>("canDown");

    QTest::newRow("nothing") << QList<int>{} << false << false;
    QTest::newRow("1 to 3") << QList<int>{1, 2, 3} << true << true;
    QTest::newRow("0") << QList<int>{0} << false << true;
    QTest::newRow("4") << QList<int>{4} << true << false;
    // A selection touching both ends can go neither way, as one blocked row blocks them all.
    QTest::newRow("0 and 4") << QList<int>{0, 4} << false << false;
}

void tst_GUI_ItemViewUtils::canMoveSelectedRows()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, canUp);
    QFETCH(bool, canDown);

    QListWidget list;
    fill(list, 5);
    select(list, rows);
    // Both flags start as the opposite of what is expected, so the test fails if the function
    // leaves either unwritten.
    bool up = !canUp;
    bool down = !canDown;
    GUI_ItemViewUtils::canMoveSelectedRows(&list, &up, &down);
    QCOMPARE(up, canUp);
    QCOMPARE(down, canDown);
    up = !canUp;
    down = !canDown;
    // In a flat list every row is a top-level row, so this function must give the same answers.
    GUI_ItemViewUtils::canMoveSelectedTopLevelRows(&list, &up, &down);
    QCOMPARE(up, canUp);
    QCOMPARE(down, canDown);
}

void tst_GUI_ItemViewUtils::canMoveSelectedSiblings()
{
    QTreeWidget tree;
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Constructing an item with the tree or another item as parent also inserts it, and the parent
    // then owns it.
    auto *a = new QTreeWidgetItem(&tree, {QStringLiteral("a")});
    auto *b = new QTreeWidgetItem(&tree, {QStringLiteral("b")});
    for (int i = 0; i < 3; ++i) {
        new QTreeWidgetItem(a, {QString::number(i)});
        new QTreeWidgetItem(b, {QString::number(i)});
    }
    bool up = true;
    bool down = true;

    a->child(1)->setSelected(true);
    GUI_ItemViewUtils::canMoveSelectedSiblings(&tree, &up, &down);
    QVERIFY(up && down);
    a->child(1)->setSelected(false);
    // Child 2 is the last of three siblings, which leaves only the way up.
    a->child(2)->setSelected(true);
    GUI_ItemViewUtils::canMoveSelectedSiblings(&tree, &up, &down);
    QVERIFY(up && !down);

    // Items under a and b are now selected together. Having different parents, they can't move as
    // one group, even though b's middle child alone could go both ways.
    b->child(1)->setSelected(true);
    GUI_ItemViewUtils::canMoveSelectedSiblings(&tree, &up, &down);
    QVERIFY(!up && !down);
}

void tst_GUI_ItemViewUtils::canMoveSelectedTopLevelRows()
{
    QTreeWidget tree;
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < 3; ++i)
        new QTreeWidgetItem(&tree, {QString::number(i)});
    auto *child = new QTreeWidgetItem(tree.topLevelItem(1), {QStringLiteral("c")});
    bool up = false;
    bool down = false;
    tree.topLevelItem(1)->setSelected(true);
    GUI_ItemViewUtils::canMoveSelectedTopLevelRows(&tree, &up, &down);
    QVERIFY(up && down);
    // One selected child rules out both directions, although top-level row 1 has neighbours on
    // both sides.
    child->setSelected(true);
    GUI_ItemViewUtils::canMoveSelectedTopLevelRows(&tree, &up, &down);
    QVERIFY(!up && !down);
}

void tst_GUI_ItemViewUtils::deleteAndBackspaceTriggerTheSlot()
{
    QWidget window;
    auto *list = new QListWidget(&window);
    auto *other = new QListWidget(&window);
    other->move(0, 200);
    Remover remover;
    GUI_ItemViewUtils::installDeleteShortcuts(list, &remover, SLOT(removeSelected()), nullptr,
                                              Qt::WidgetShortcut);
    window.show();
    window.activateWindow();
    // Focus can be gained only in an active window, so the test waits for activation before it
    // asks for focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());

    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(remover.removed, 1);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(remover.removed, 2);

    // A widget shortcut acts only while the list itself has the focus.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Delete);
    QCOMPARE(remover.removed, 2);

    // Without a receiver the shortcuts exist but trigger nothing.
    auto *plain = new QListWidget(&window);
    GUI_ItemViewUtils::installDeleteShortcuts(plain, nullptr, SLOT(removeSelected()), nullptr,
                                              Qt::WidgetShortcut);
    // One shortcut for each of the two keys is created as a child of the list.
    QCOMPARE(plain->findChildren<QShortcut *>().size(), 2);
}

VELLORIA_TEST_MAIN(tst_GUI_ItemViewUtils)
#include "tst_GUI_ItemViewUtils.moc"
