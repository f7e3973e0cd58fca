#include "TestMain.h"
#include "core/util/SortedTable.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>

namespace {

struct Item
{
    QString key;
    int value = 0;
    static const QString &keyOf(const Item &item) { return item.key; }
};

} // namespace

Q_DECLARE_TYPEINFO(Item, Q_RELOCATABLE_TYPE);

namespace {

using Table = SortedTable<Item, &Item::keyOf>;

// The table's items in the order it gives them, as the map of a reference would hold them.
QMap<QString, int> contents(const Table &table)
{
    QMap<QString, int> seen;
    QString previous;
    bool ordered = true;
    table.forEach([&](const Item &item) {
        ordered = ordered && (seen.isEmpty() || previous < item.key);
        previous = item.key;
        seen.insert(item.key, item.value);
    });
    if (!ordered)
        seen.insert(QStringLiteral("<out of order>"), -1);
    return seen;
}

} // namespace

class tst_SortedTable : public QObject
{
    Q_OBJECT

private slots:
    void sameAsMap_data();
    void sameAsMap();
    void pointersHeldUntilChange();
    void itemsAddedAfterRemovals();
};

void tst_SortedTable::sameAsMap_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("steps");

    // Few keys: items removed and added again in place; many: the added items join the array
    // many times over, in order and out of it.
    QTest::newRow("few keys") << 1u << 12 << 2000;
    QTest::newRow("some keys") << 2u << 300 << 6000;
    QTest::newRow("many keys") << 3u << 20000 << 60000;
    QTest::newRow("many keys, other walk") << 4u << 5000 << 40000;
}

void tst_SortedTable::sameAsMap()
{
    QFETCH(quint32, seed);
    QFETCH(int, keyCount);
    QFETCH(int, steps);

    // A seeded walk of additions in and out of order, replacements, removals, lookups, changes
    // through the items and clearings, each compared with a map doing the same.
    QRandomGenerator random(seed);
    Table table;
    QMap<QString, int> reference;
    const auto key = [&] {
        return QStringLiteral("k%1").arg(random.bounded(keyCount), 6, 10, QLatin1Char('0'));
    };
    int ascending = 0;
    qsizetype hint = 0;
    for (int step = 0; step < steps; ++step) {
        const int action = int(random.bounded(100));
        if (action < 30) {
            const QString name = key();
            const int value = int(random.bounded(1000));
            QCOMPARE(table.insert(Item{name, value}).value, value);
            reference.insert(name, value);
        } else if (action < 45) {
            // Keys after every other, as a pass adding a first site's files in order.
            const QString name = QStringLiteral("z%1").arg(ascending++, 7, 10, QLatin1Char('0'));
            table.insert(Item{name, step});
            reference.insert(name, step);
        } else if (action < 60) {
            const QString name = key();
            QCOMPARE(table.remove(name), reference.remove(name) > 0);
        } else if (action < 80) {
            const QString name = key();
            const Item *found = table.find(name);
            QCOMPARE(bool(found), reference.contains(name));
            if (found) {
                QCOMPARE(found->key, name);
                QCOMPARE(found->value, reference.value(name));
            }
            // From the place of the last key looked up near, wherever it lies.
            QCOMPARE(table.findNear(name, hint), found);
        } else if (action < 90) {
            // A run of keys in ascending order from a random one, some again, as the pages of a
            // site and their files are looked up, from a hint left by earlier runs.
            int next = int(random.bounded(keyCount));
            for (int run = int(random.bounded(12)); run >= 0 && next < keyCount; --run) {
                const QString name = QStringLiteral("k%1").arg(next, 6, 10, QLatin1Char('0'));
                QCOMPARE(table.findNear(name, hint), table.find(name));
                next += int(random.bounded(4));
            }
        } else if (action < 95) {
            table.forEachMutable([](Item &item) { ++item.value; });
            for (int &value : reference)
                ++value;
        } else if (action < 96 && random.bounded(20) == 0) {
            table.clear();
            reference.clear();
        } else {
            Table other;
            other.swap(table);
            QVERIFY(table.isEmpty());
            table.swap(other);
        }
        QCOMPARE(table.size(), reference.size());
        if (step % 97 == 0 || step == steps - 1)
            QCOMPARE(contents(table), reference);
    }
}

void tst_SortedTable::pointersHeldUntilChange()
{
    // Items found stay where they were found while nothing is added or removed, however the
    // table came to hold them.
    Table table;
    for (int i = 3000; i > 0; --i)
        table.insert(Item{QString::number(i), i});
    std::vector<Item *> found;
    for (int i = 1; i <= 3000; ++i)
        found.push_back(table.find(QString::number(i)));
    for (Item *item : found)
        item->value = -item->value;
    for (int i = 1; i <= 3000; ++i)
        QCOMPARE(table.find(QString::number(i))->value, -i);
    QVERIFY(!table.find(QStringLiteral("0")));
}

void tst_SortedTable::itemsAddedAfterRemovals()
{
    // Items added once some were removed, in order after the last or through the map, are found
    // as any other, whether the removed ones were added again or not.
    for (const bool addedAgain : {false, true}) {
        Table table;
        const auto key = [](int i) {
            return QStringLiteral("k%1").arg(i, 6, 10, QLatin1Char('0'));
        };
        for (int i = 0; i < 64; ++i)
            table.insert(Item{key(2 * i), i});
        QVERIFY(table.remove(key(10)));
        if (addedAgain)
            table.insert(Item{key(10), 5});
        for (int i = 64; i < 5000; ++i)
            table.insert(Item{key(2 * i), i});
        for (int i = 0; i < 5000; ++i)
            table.insert(Item{key(2 * i + 1), -i});
        for (int i = 0; i < 5000; ++i) {
            const Item *even = table.find(key(2 * i));
            QCOMPARE(bool(even), addedAgain || i != 5);
            QVERIFY(table.find(key(2 * i + 1)));
        }
        QCOMPARE(table.size(), addedAgain ? 10000 : 9999);
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_SortedTable)
#include "tst_SortedTable.moc"
