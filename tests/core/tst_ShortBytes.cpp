/*
 * Checks that ShortBytes gives back the bytes it was made from, whatever their number. The same
 * list of sizes feeds the test of single objects and the test of pairs, while the list test runs
 * through sizes 0 to 69, so storage inside the object and outside it are both met.
 */
#include "TestMain.h"
#include "core/util/ShortBytes.h"

#include <QList>
#include <QTest>

#include <utility>

class tst_ShortBytes : public QObject
{
    Q_OBJECT

private slots:
    void keptWhole_data();
    void keptWhole();
    void copiesMovesAndSwaps();
    void grownInPlaceInAList();
};

namespace {

// Letters in a fixed order, starting again at a after z, so that a lost, added or shifted byte
// shows in a comparison.
QByteArray bytesOf(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char('a' + i % 26));
    return bytes;
}

// The sizes either side of what the object holds in place.
const QList<int> sizes{0, 1, 46, 47, 48, 66, 300};

} // namespace

void tst_ShortBytes::keptWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const int size : sizes)
        QTest::addRow("%d bytes", size) << bytesOf(size);
    // The length is given because the text would otherwise end at its first zero byte.
    QTest::newRow("zero bytes inside") << QByteArray("a\0b\0", 4);
    QTest::newRow("UTF-8") << QString::fromUtf8("d\u00e9j\u00e0 \u4e2d\u6587").toUtf8();
}

void tst_ShortBytes::keptWhole()
{
    QFETCH(QByteArray, bytes);
    const ShortBytes held(bytes);
    QCOMPARE(held.view(), QByteArrayView(bytes));
    QCOMPARE(held.isEmpty(), bytes.isEmpty());
    QVERIFY(held == ShortBytes(bytes));
    QVERIFY(held != ShortBytes(bytes + 'x'));
    // An empty array has no shorter neighbour to compare with.
    if (!bytes.isEmpty())
        QVERIFY(held != ShortBytes(bytes.chopped(1)));
}

void tst_ShortBytes::copiesMovesAndSwaps()
{
    // Every pair of sizes, in place or not: each copy, move, assignment and swap gives the
    // other's bytes and leaves nothing shared behind.
    for (const int a : sizes) {
        for (const int b : sizes) {
            const QByteArray first = bytesOf(a);
            // Upper case makes the two contents differ even where a and b are the same size, so a
            // swap or move that did nothing is noticed, except with two empty arrays.
            const QByteArray second = bytesOf(b).toUpper();
            ShortBytes x(first);
            ShortBytes y(second);
            x.swap(y);
            QCOMPARE(x.view(), QByteArrayView(second));
            QCOMPARE(y.view(), QByteArrayView(first));
            x = y;
            QCOMPARE(x.view(), QByteArrayView(first));
            ShortBytes moved(std::move(y));
            QCOMPARE(moved.view(), QByteArrayView(first));
            ShortBytes other(second);
            moved = std::move(other);
            QCOMPARE(moved.view(), QByteArrayView(second));
            ShortBytes copy(moved);
            // Emptying the source must not touch the copy made from it.
            moved = ShortBytes();
            QCOMPARE(copy.view(), QByteArrayView(second));
            QVERIFY(moved.isEmpty());
            const ShortBytes &same = copy;
            // Self-assignment: an operator that let go of its old bytes before reading the new
            // ones would lose them here.
            copy = same;
            QCOMPARE(copy.view(), QByteArrayView(second));
        }
    }
}

void tst_ShortBytes::grownInPlaceInAList()
{
    // Moved as plain bytes when the list grows: each keeps its bytes, in place or not.
    QList<ShortBytes> list;
    // Growing to 5000 items makes the list move its contents to larger storage several times.
    for (int i = 0; i < 5000; ++i)
        list.append(ShortBytes(bytesOf(i % 70)));
    // After this, item 10 is the new one and the old item 10 stands at 11. Removing item 3 then
    // moves the later ones down by one.
    list.insert(10, ShortBytes(bytesOf(40)));
    list.removeAt(3);
    QCOMPARE(list.at(9).view(), QByteArrayView(bytesOf(40)));
    // Places 0 to 2 are unchanged and 3 to 8 hold the old items 4 to 9. From place 10 on, the
    // insertion and the removal cancel out, so place and old number agree again.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(list.at(i).view(), QByteArrayView(bytesOf(i < 3 ? i : i + 1)));
    for (int i = 10; i < list.size(); ++i)
        QCOMPARE(list.at(i).view(), QByteArrayView(bytesOf(i % 70)));
}

VELLORIA_TEST_GUILESS_MAIN(tst_ShortBytes)
#include "tst_ShortBytes.moc"
