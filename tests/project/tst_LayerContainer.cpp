/*
 * Checks LayerContainer::isLayerHidden against a table of small layer trees. Each data row gives
 * the entries, the id asked for and the expected answer; layersOf builds a fresh container from
 * the entries for each row. The rows expect a layer to be hidden when it or a layer above it is
 * hidden, and the lookup to end even when parents form a loop.
 */
#include "TestMain.h"
#include "project/LayerContainer.h"

#include <QTest>

namespace {

// The rows fill this by position as {id, idParent, hidden}, so the order of the fields matters.
struct LayerEntry
{
    int id;
    int idParent;
    bool hidden;
};

// Keeps the order and any repeated ids, which the rows on repeated ids depend on.
LayerContainer layersOf(const QList<LayerEntry> &entries)
{
    LayerContainer layers;
    for (const LayerEntry &entry : entries) {
        LayerItemData item;
        item.id = entry.id;
        item.idParent = entry.idParent;
        item.hidden = entry.hidden;
        layers.items.items.append(item);
    }
    return layers;
}

} // namespace

// QTest needs the list as a metatype to use it as a column; the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(QList<LayerEntry>)

class tst_LayerContainer : public QObject
{
    Q_OBJECT

private slots:
    void isLayerHidden_data();
    void isLayerHidden();
};

void tst_LayerContainer::isLayerHidden_data()
{
    QTest::addColumn<QList<LayerEntry>>("entries");
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("hidden");

    // Layer 5 leads up through 4 to the hidden 3, so both are hidden, while 2 and 1 above it stay
    // shown.
    const QList<LayerEntry> tree{{1, -1, false}, {2, 1, false}, {3, 2, true},  {4, 3, false},
                                 {5, 4, false},  {6, -1, true}, {7, 6, false}, {8, -1, false}};
    QTest::newRow("no entries") << QList<LayerEntry>() << 1 << false;
    QTest::newRow("no layer") << tree << -1 << false;
    QTest::newRow("unknown id") << tree << 77 << false;
    QTest::newRow("shown top") << tree << 1 << false;
    QTest::newRow("shown below shown") << tree << 2 << false;
    QTest::newRow("hidden itself") << tree << 3 << true;
    QTest::newRow("hidden parent") << tree << 4 << true;
    QTest::newRow("hidden grand-parent") << tree << 5 << true;
    QTest::newRow("hidden top") << tree << 6 << true;
    QTest::newRow("under hidden top") << tree << 7 << true;
    QTest::newRow("shown alone") << tree << 8 << false;
    QTest::newRow("parent without entry") << QList<LayerEntry>{{1, 9, false}} << 1 << false;
    QTest::newRow("hidden with parent without entry")
        << QList<LayerEntry>{{1, 9, true}} << 1 << true;
    QTest::newRow("first of repeated ids decides")
        << QList<LayerEntry>{{1, -1, false}, {1, -1, true}} << 1 << false;
    QTest::newRow("first of repeated ids hides")
        << QList<LayerEntry>{{1, -1, true}, {1, -1, false}} << 1 << true;
    QTest::newRow("own parent") << QList<LayerEntry>{{1, 1, false}} << 1 << false;
    QTest::newRow("loop") << QList<LayerEntry>{{1, 2, false}, {2, 3, false}, {3, 1, false}} << 2
                          << false;
    QTest::newRow("loop through hidden")
        << QList<LayerEntry>{{1, 2, false}, {2, 3, false}, {3, 1, true}} << 1 << true;
    // From 1 the way goes 2, 3, 2 and never returns to 1, so comparing with the starting id alone
    // would not end it.
    QTest::newRow("loop below a chain")
        << QList<LayerEntry>{{1, 2, false}, {2, 3, false}, {3, 2, false}} << 1 << false;
    QTest::newRow("long chain hidden at the top") << [] {
        QList<LayerEntry> chain{{0, -1, true}};
        for (int id = 1; id < 200; ++id)
            chain.append({id, id - 1, false});
        return chain;
    }() << 199 << true;
    // Layer 0 has 199 as its parent, which closes a loop of 200 shown layers.
    QTest::newRow("long loop") << [] {
        QList<LayerEntry> chain{{0, 199, false}};
        for (int id = 1; id < 200; ++id)
            chain.append({id, id - 1, false});
        return chain;
    }() << 150 << false;
}

void tst_LayerContainer::isLayerHidden()
{
    QFETCH(QList<LayerEntry>, entries);
    QFETCH(int, layer);
    QFETCH(bool, hidden);
    QCOMPARE(layersOf(entries).isLayerHidden(layer), hidden);
}

VELLORIA_TEST_GUILESS_MAIN(tst_LayerContainer)
#include "tst_LayerContainer.moc"
