/*
 * Tests the list of market items in three areas: the text a row shows, the moving of selected
 * rows, and the signals sent for keys and double clicks. The helpers build rows named by their
 * starting index, so the names read back after a move spell out the new order directly. Each test
 * makes its own MarketListView, and no state passes from one test or data row to the next.
 */
#include "TestMain.h"
#include "components/market/editor/MarketListView.h"
#include "components/market/editor/MarketListViewItem.h"

#include <QSignalSpy>
#include <QTest>

namespace {

MarketItemLanguageData titled(const QString &title)
{
    MarketItemLanguageData texts;
    texts.title = title;
    return texts;
}

// A list of count rows named "0", "1", ...
void fill(MarketListView *list, int count)
{
    // Emptying the list first makes a row's name equal its index, which the expected orders in
    // moving_data rely on.
    list->clear();
    for (int i = 0; i < count; ++i)
        (new MarketListViewItem(list))
            ->setMarketItem(MarketItem(), QString(), titled(QString::number(i)));
}

QStringList names(const MarketListView *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

// Walks from top to bottom, so the result is ascending whatever order the rows were selected in.
QList<int> selectedIndexes(const MarketListView *list)
{
    QList<int> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected())
            rows << i;
    }
    return rows;
}

} // namespace

class tst_MarketListView : public QObject
{
    Q_OBJECT

private slots:
    void shownName_data();
    void shownName();
    void languageKeys();
    void moving_data();
    void moving();
    void keySignals();
};

void tst_MarketListView::shownName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("code") << QString() << "A1"
                          << "[A1]";
    QTest::newRow("nothing") << QString() << QString() << "Untitled Item";
    QTest::newRow("title wins") << "Shirt"
                                << "A1"
                                << "Shirt";
}

void tst_MarketListView::shownName()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(QString, shown);
    MarketListView list;
    auto *row = new MarketListViewItem(&list);
    MarketItem item;
    item.code_product = code;
    item.price = 1250;
    row->setMarketItem(item, QStringLiteral("fr"), titled(title));
    QCOMPARE(row->text(0), shown);
    // Only the digits "12" are looked for, which leaves the decimal mark and the currency sign
    // open.
    QVERIFY(row->text(1).contains(QStringLiteral("12")));
    // In the rows without a title this expects an empty string: the "[A1]" or "Untitled Item" on
    // display must not be stored as the title.
    QCOMPARE(row->languageData(QStringLiteral("fr")).title, title);
}

void tst_MarketListView::languageKeys()
{
    MarketListView list;
    auto *row = new MarketListViewItem(&list);
    row->setLanguageData(QString(), titled(QStringLiteral("plain")));
    // An empty language and "#" name the same entry. It is written under one and read under the
    // other, then the reverse.
    QCOMPARE(row->languageData(QStringLiteral("#")).title, QStringLiteral("plain"));
    row->setLanguageData(QStringLiteral("#"), titled(QStringLiteral("hash")));
    QCOMPARE(row->languageData(QString()).title, QStringLiteral("hash"));
    QCOMPARE(row->languageData(QStringLiteral("de")).title, QString());
    // Asking leaves an empty entry for the language in the row.
    QCOMPARE(row->languages(), (QStringList{"#", "de"}));
    // The view's columns are set only by setMarketItem.
    QCOMPARE(row->text(0), QString());
}

void tst_MarketListView::moving_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<int>("current");
    const QStringList same = {"0", "1", "2", "3", "4"};
    // Rows 1 and 3 each change places with the row above, giving 1 0 3 2 4. The topmost moved row
    // becomes current; in the downward case it is the lowest.
    QTest::newRow("up, scattered") << true << QList<int>{1, 3}
                                   << QStringList{"1", "0", "3", "2", "4"} << QList<int>{0, 2} << 0;
    QTest::newRow("down, scattered")
        << false << QList<int>{1, 3} << QStringList{"0", "2", "1", "4", "3"} << QList<int>{2, 4}
        << 4;
    // Row 0 cannot go up, so the whole move is refused: row 2 stays too, although it has room.
    // Selection and current row are unchanged.
    QTest::newRow("up with the first") << true << QList<int>{0, 2} << same << QList<int>{0, 2} << 2;
    QTest::newRow("down with the last")
        << false << QList<int>{2, 4} << same << QList<int>{2, 4} << 4;
    // Without a current item, indexOfTopLevelItem gives -1.
    QTest::newRow("up, nothing selected") << true << QList<int>{} << same << QList<int>{} << -1;
}

void tst_MarketListView::moving()
{
    QFETCH(bool, up);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, current);
    MarketListView list;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    fill(&list, 5);
    for (int row : selected) {
        list.topLevelItem(row)->setSelected(true);
        // NoUpdate moves only the current item. The default would replace the selection and lose
        // the rows selected in earlier passes. The last row listed ends up current.
        list.setCurrentItem(list.topLevelItem(row), 0, QItemSelectionModel::NoUpdate);
    }
    if (up)
        list.upCurrentMarketItem();
    else
        list.downCurrentMarketItem();
    QCOMPARE(names(&list), order);
    QCOMPARE(selectedIndexes(&list), selectedAfter);
    QCOMPARE(list.indexOfTopLevelItem(list.currentItem()), current);
}

void tst_MarketListView::keySignals()
{
    MarketListView list;
    fill(&list, 2);
    QSignalSpy doubleClicks(&list, &MarketListView::sig_keyDoubleClic);
    QSignalSpy returns(&list, &MarketListView::sig_keyReturn);
    QSignalSpy deletes(&list, &MarketListView::sig_keyDelete);
    emit list.itemDoubleClicked(list.topLevelItem(1), 0);
    // A double click without an item must send nothing, hence one signal for two emits.
    emit list.itemDoubleClicked(nullptr, 0);
    QCOMPARE(doubleClicks.count(), 1);
    // With no current item, the two Enter keys together are expected to give one sig_keyReturn,
    // while Delete gives no signal and removes no row.
    list.setCurrentItem(nullptr);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(returns.count(), 1);
    QCOMPARE(deletes.count(), 0);
    QCOMPARE(list.topLevelItemCount(), 2);
}

VELLORIA_TEST_MAIN(tst_MarketListView)
#include "tst_MarketListView.moc"
