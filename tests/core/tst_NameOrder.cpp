/*
 * Checks NameOrder against plain QString operations as the reference. compare() must give the sign
 * of comparing the lower-cased names, shown on a table of hand-picked pairs, and sortAsTexts()
 * must give the same list as std::sort on QStrings. The second check runs on names built from
 * seeded random numbers, so a failing row gives the same names when run again.
 */
#include "TestMain.h"
#include "core/util/NameOrder.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

class tst_NameOrder : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void sortedAsTexts_data();
    void sortedAsTexts();
};

void tst_NameOrder::order_data()
{
    // Names sort in lower case, names in ASCII being compared in place.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("order");
    QTest::newRow("same") << "page"
                          << "page" << 0;
    QTest::newRow("case only") << "Page"
                               << "pAGE" << 0;
    QTest::newRow("letters") << "alpha"
                             << "Beta" << -1;
    QTest::newRow("capital after") << "Zeta"
                                   << "alpha" << 1;
    // "_" lies between the capitals and the small letters: a capital compares as small.
    QTest::newRow("underscore before capital") << "a_b"
                                               << "aB" << -1;
    // Digits compare as characters, not as numbers: "1" is below "9", so p10 comes before p9.
    QTest::newRow("digits") << "p10"
                            << "p9" << -1;
    QTest::newRow("prefix") << "page"
                            << "Page 2" << -1;
    QTest::newRow("empty") << ""
                           << "a" << -1;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    QTest::newRow("accent") << QString::fromUtf8("\xc3\x89t\xc3\xa9") << "f" << 1;
    QTest::newRow("accent case") << QString::fromUtf8("\xc3\x89t\xc3\xa9")
                                 << QString::fromUtf8("\xc3\xa9T\xc3\x89") << 0;
    QTest::newRow("accent after common part") << QString::fromUtf8("Caf\xc3\xa9") << "cafe" << 1;
    // The lower case of the first name begins with a plain i, so "i" is a proper prefix of it and
    // sorts before it.
    QTest::newRow("dotted capital I") << QString::fromUtf8("\xc4\xb0x") << "i" << 1;
    // The names agree up to the end of the shorter one, and the accented letter lies only in the
    // rest, so length decides.
    QTest::newRow("longer with accent") << "ab" << QString::fromUtf8("AB\xc3\x89") << -1;
}

void tst_NameOrder::order()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, order);
    // Only the sign of a comparison counts, so any positive value becomes 1 and any negative one
    // -1.
    const auto sign = [](int value) {
        return (value > 0) - (value < 0);
    };
    // The row itself is checked first, so a wrong expectation in the table fails here and not at
    // NameOrder.
    QCOMPARE(sign(first.toLower().compare(second.toLower())), order);
    QCOMPARE(sign(NameOrder::compare(first, second)), order);
    QCOMPARE(sign(NameOrder::compare(second, first)), -order);
}

void tst_NameOrder::sortedAsTexts_data()
{
    // Page names drawn from one alphabet each, or from all of them: where UTF-8's order differs
    // from UTF-16's (a character beyond the basic plane against one of U+E000 to U+FFFF), the
    // texts' order holds.
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<quint32>("seed");
    const QString ascii = "aAbZz09_-. ~";
    const QString accented = QString::fromUtf8("\xc3\xa9\xc3\x89\xc3\xa0\xc3\xbc\xc5\x93");
    // In UTF-16 these are surrogate pairs, whose units lie below U+E000, yet their first UTF-8
    // byte, f0, is above the ee and ef that begin the characters of the next alphabet. A sort by
    // UTF-8 bytes would therefore swap the two groups.
    const QString astral = QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x90\x8d\x88");
    const QString fullWidth = QString::fromUtf8("\xef\xbc\xa1\xef\xbd\x9a\xef\xbc\x90\xee\x80\x80");
    for (quint32 seed = 1; seed <= 4; ++seed) {
        QTest::addRow("ascii %u", seed) << ascii << seed;
        QTest::addRow("accented %u", seed) << ascii + accented << seed;
        QTest::addRow("astral %u", seed) << ascii + astral << seed;
        QTest::addRow("full-width %u", seed) << ascii + fullWidth << seed;
        QTest::addRow("all %u", seed) << ascii + accented + astral + fullWidth << seed;
    }
}

void tst_NameOrder::sortedAsTexts()
{
    QFETCH(QString, alphabet);
    QFETCH(quint32, seed);
    // Whole characters, a surrogate pair as one.
    QStringList characters;
    for (qsizetype at = 0; at < alphabet.size(); ++at) {
        const qsizetype length = alphabet.at(at).isHighSurrogate() ? 2 : 1;
        characters.append(alphabet.mid(at, length));
        // Together with the loop's own step this passes both halves of a pair: from 5, at becomes
        // 6 here and 7 in the loop head.
        at += length - 1;
    }
    QRandomGenerator random(seed);
    QStringList names;
    // Two names out of three start with up to 7 UTF-16 units of an earlier name. The cut may fall
    // inside a surrogate pair, so lone halves get sorted too.
    for (int i = 0; i < 2000; ++i) {
        // Short names with long common beginnings, as a site's pages have.
        QString name = i % 3 == 0 || names.isEmpty()
                           ? QString()
                           : names.at(random.bounded(int(names.size()))).left(random.bounded(8));
        // The loop includes 0, so 1 to 6 characters are added and no name consists of the
        // extension alone.
        for (int length = random.bounded(6); length >= 0; --length)
            name += characters.at(random.bounded(int(characters.size())));
        names.append(name + ".wpml");
    }
    QStringList expected = names;
    // QString's operator< compares UTF-16 units. Equal names cannot be told apart, so it does not
    // matter that std::sort is not stable.
    std::sort(expected.begin(), expected.end());
    NameOrder::sortAsTexts(names);
    QCOMPARE(names, expected);
}

VELLORIA_TEST_GUILESS_MAIN(tst_NameOrder)
#include "tst_NameOrder.moc"
