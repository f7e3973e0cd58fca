#include "TestMain.h"
#include "core/util/TextAddressIndex.h"

#include <QStringList>
#include <QTest>

namespace {

const QString &itself(const QString &text)
{
    return text;
}

using Index = TextAddressIndex<QString, &itself>;

} // namespace

class tst_TextAddressIndex : public QObject
{
    Q_OBJECT

private slots:
    void findsOnlyKeysSharingTheText();
    void itemsPastTheRoomAreLeftOut();
};

void tst_TextAddressIndex::findsOnlyKeysSharingTheText()
{
    // The keys of many items, each an allocation of its own; copies of a key share its text.
    QStringList keys;
    for (int index = 0; index < 3000; ++index)
        keys.append(QStringLiteral("vq_p%1_p/pa_x/th_pic%2.png").arg(index).arg(index % 7));
    Index index(keys.size());
    for (const QString &key : std::as_const(keys))
        index.add(&key);
    for (qsizetype at = 0; at < keys.size(); ++at) {
        const QString shared = keys.at(at);
        QCOMPARE(index.find(shared), &keys.at(at));
    }
    // An equal text elsewhere is left to the caller's search, and so is a shorter view of a
    // key's own text, which starts where the key does.
    const QString &first = keys.first();
    const QString equal(first.constData(), first.size());
    QVERIFY(equal.constData() != first.constData());
    QCOMPARE(index.find(equal), nullptr);
    const QString prefix = QString::fromRawData(first.constData(), first.size() - 1);
    QCOMPARE(prefix.constData(), first.constData());
    QCOMPARE(index.find(prefix), nullptr);
    QCOMPARE(index.find(QStringLiteral("missing")), nullptr);
    QCOMPARE(Index(0).find(first), nullptr);
}

void tst_TextAddressIndex::itemsPastTheRoomAreLeftOut()
{
    // More items than the room made for: the index never fills up, every item it took is found
    // and a look for any other key ends.
    const QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QStringList more;
    for (int at = 0; at < 40; ++at)
        more.append(QString::number(at));
    Index index(keys.size());
    for (const QString &key : keys)
        index.add(&key);
    for (const QString &key : std::as_const(more))
        index.add(&key);
    for (const QString &key : keys)
        QCOMPARE(index.find(key), &key);
    int found = 0;
    for (const QString &key : std::as_const(more))
        found += index.find(key) == &key ? 1 : 0;
    QVERIFY(found < more.size());
}

VELLORIA_TEST_GUILESS_MAIN(tst_TextAddressIndex)
#include "tst_TextAddressIndex.moc"
