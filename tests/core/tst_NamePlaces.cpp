#include "TestMain.h"
#include "core/util/NamePlaces.h"

#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

class tst_NamePlaces : public QObject
{
    Q_OBJECT

private slots:
    void followsItsList_data();
    void followsItsList();
};

void tst_NamePlaces::followsItsList_data()
{
    // hashKinds: how many distinct hashes the names get, 0 for their own; a few hashes make long
    // runs of slots, which finding past and taking out from must keep whole.
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("hashKinds");
    QTest::addColumn<int>("distinct");
    QTest::newRow("own hashes, many names") << 1u << 0 << 5000;
    QTest::newRow("own hashes, few names") << 2u << 0 << 40;
    QTest::newRow("three hashes") << 3u << 3 << 300;
    QTest::newRow("one hash") << 4u << 1 << 60;
}

void tst_NamePlaces::followsItsList()
{
    // Names added to a list, taken out of it (the places after moving up) and looked for, each
    // step checked against the list itself: every name found at its place, none other found.
    QFETCH(quint32, seed);
    QFETCH(int, hashKinds);
    QFETCH(int, distinct);
    QRandomGenerator random(seed);
    QStringList list;
    NamePlaces places;
    const auto hashOf = [&](const QString &name) {
        return hashKinds > 0 ? size_t(qHash(name, 0) % size_t(hashKinds))
                             : NamePlaces::hashOf(name);
    };
    const auto nameAt = [&](quint32 place) -> const QString & {
        return list.at(place);
    };
    for (int step = 0; step < 20000; ++step) {
        const QString name = QString("p%1.html").arg(random.bounded(distinct));
        const size_t hash = hashOf(name);
        const quint32 found = places.find(name, hash, nameAt);
        const qsizetype inList = list.indexOf(name);
        QCOMPARE(found == NamePlaces::none ? qsizetype(-1) : qsizetype(found), inList);
        if (random.bounded(3) != 0) {
            if (found == NamePlaces::none) {
                places.add(hash, quint32(list.size()));
                list.append(name);
            }
        } else if (found != NamePlaces::none) {
            places.remove(hash, found);
            list.removeAt(found);
            places.changePlaces(
                [found](quint32 place) { return place > found ? place - 1 : place; });
        }
        QCOMPARE(places.size(), size_t(list.size()));
    }
    QVERIFY(!list.isEmpty());
    for (qsizetype place = 0; place < list.size(); ++place)
        QCOMPARE(places.find(list.at(place), hashOf(list.at(place)), nameAt), quint32(place));
    places.clear();
    QCOMPARE(places.find(list.constFirst(), hashOf(list.constFirst()), nameAt), NamePlaces::none);
}

VELLORIA_TEST_GUILESS_MAIN(tst_NamePlaces)
#include "tst_NamePlaces.moc"
