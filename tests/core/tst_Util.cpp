/*
 * Checks the helper functions of Util and the ArgumentList class, mostly with tables of rows: a
 * _data slot lists inputs and expected results, and its namesake makes the call for each row.
 * Where a function has an inverse, the tests also go back the other way, as with colours and their
 * hex text. For compressed text the way back is a small decompressor in this file, so the packed
 * format is written down here a second time and has to change together with the compressor.
 */
#include "TestMain.h"
#include "core/util/ArgumentList.h"
#include "core/util/Util.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

class tst_Util : public QObject
{
    Q_OBJECT

private slots:
    void uniqueId();
    void uniqueIdOfMoment_data();
    void uniqueIdOfMoment();
    void colorFromHex_data();
    void colorFromHex();
    void colorToHex_data();
    void colorToHex();
    void fitSize_data();
    void fitSize();
    void keepInside();
    void lineRectCrossings_data();
    void lineRectCrossings();
    void removeAccents();
    void compareTexts();
    void uniqueName_data();
    void uniqueName();
    void compareVersions_data();
    void compareVersions();
    void replaceAll();
    void numberWithDecimals_data();
    void numberWithDecimals();
    void compressText_data();
    void compressText();
    void compressTextMarker();
    void stringLists();
    void argumentList();
};

void tst_Util::uniqueId()
{
    // The padded digits 17 07 12 09 05 03 042 in a row, read as one number, written in base 36.
    QCOMPARE(Util::uniqueId(QDateTime(QDate(2017, 7, 12), QTime(9, 5, 3, 42))),
             QStringLiteral("1oig1v12te"));
    // Different moments never share an id, also where unpadded fields would give equal digits.
    const QList<QPair<QDateTime, QDateTime>> moments = {
        {QDateTime(QDate(2024, 1, 11), QTime(10, 0, 0)),
         QDateTime(QDate(2024, 11, 1), QTime(10, 0, 0))},
        {QDateTime(QDate(2024, 3, 3), QTime(1, 11, 0)),
         QDateTime(QDate(2024, 3, 3), QTime(11, 1, 0))},
        {QDateTime(QDate(2024, 3, 3), QTime(0, 0, 1, 10)),
         QDateTime(QDate(2024, 3, 3), QTime(0, 0, 11, 0))},
    };
    // Without padding, 1 and 11 would read 111 just as 11 and 1 do, and second 1 with 10
    // milliseconds would read 110 just as second 11 with 0 does.
    for (const auto &[first, second] : moments)
        QVERIFY2(Util::uniqueId(first) != Util::uniqueId(second),
                 qPrintable(first.toString(Qt::ISODateWithMs)));
    // The id of the moment is that of the local time, read between two clock readings.
    const QDateTime before = QDateTime::currentDateTime();
    const QString now = Util::uniqueId();
    const QDateTime after = QDateTime::currentDateTime();
    // Base 36 has digits and letters only, and the letters are lower case.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-z]+$")).match(now).hasMatch());
    const auto value = [](const QString &id) {
        // Compared as numbers, since text order goes wrong for ids of different length. The fields
        // run from year down to millisecond, so within one century a later moment has the larger
        // number.
        return id.toULongLong(nullptr, 36);
    };
    QVERIFY(value(Util::uniqueId(before)) <= value(now));
    QVERIFY(value(now) <= value(Util::uniqueId(after)));
}

void tst_Util::uniqueIdOfMoment_data()
{
    // The moment and its fields padded and read as one decimal number.
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("digits");
    // Two digits of the year, then month, day, hour, minute and second with two each and the
    // milliseconds with three: 15 in all. Leading zeros vanish in the number, so the first row is
    // 101000000000.
    QTest::newRow("first moment of a century")
        << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << "000101000000000";
    QTest::newRow("last moment of a year")
        << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59, 999)) << "991231235959999";
    QTest::newRow("single digits")
        << QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 7)) << "260203040506007";
    // Only the last two digits of a year count, so year 99 gives the same 99 as the year 2099
    // above.
    QTest::newRow("year of two digits")
        << QDateTime(QDate(99, 9, 9), QTime(9, 9)) << "990909090900000";
    // An invalid moment has no digits to read: the number is zero.
    QTest::newRow("invalid") << QDateTime() << "0";
}

void tst_Util::uniqueIdOfMoment()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, digits);
    // 15 decimal digits fit easily into 64 bits, so the expected id is exact.
    QCOMPARE(Util::uniqueId(moment), QString::number(digits.toULongLong(), 36));
}

void tst_Util::colorFromHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    // The alpha comes last: the pair 80 is 128.
    QTest::newRow("eight digits") << "#ff000080" << QColor(255, 0, 0, 128);
    QTest::newRow("six digits") << "ff0000" << QColor(255, 0, 0);
    QTest::newRow("upper case") << "#00FF7f" << QColor(0, 255, 127);
    // Fewer than six digits, with or without the hash, give opaque white instead of an error.
    QTest::newRow("five digits") << "ff000" << QColor(255, 255, 255);
    QTest::newRow("empty") << "" << QColor(255, 255, 255);
    QTest::newRow("only hash") << "#" << QColor(255, 255, 255);
    // Alpha is read from exactly eight digits. With seven or nine, the first six give the colour
    // and the rest is dropped, leaving it opaque.
    QTest::newRow("nine digits") << "#ff0000800" << QColor(255, 0, 0, 255);
    QTest::newRow("seven digits") << "ff00008" << QColor(255, 0, 0, 255);
    // A pair that is no hex number counts as 0 and the other pairs are still read. The same goes
    // for -1, which a plain number conversion would accept as a negative value.
    QTest::newRow("bad pair") << "#zz8000" << QColor(0, 128, 0);
    QTest::newRow("signed pair") << "-1ff00" << QColor(0, 255, 0);
}

void tst_Util::colorFromHex()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const QColor read = Util::colorFromHex(text);
    // rgba() gives a number for an invalid colour too, so validity is checked on its own.
    QVERIFY(read.isValid());
    QCOMPARE(read.rgba(), color.rgba());
}

void tst_Util::colorToHex_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("withAlpha");
    QTest::addColumn<QString>("text");
    QTest::newRow("opaque") << QColor(255, 0, 16) << false << "ff0010";
    // The alpha pair is written only when the flag is set and the colour is not fully opaque, so
    // the flag alone does not lengthen the text.
    QTest::newRow("opaque with alpha flag") << QColor(255, 0, 16) << true << "ff0010";
    QTest::newRow("alpha 128") << QColor(255, 0, 0, 128) << true << "ff000080";
    QTest::newRow("alpha 254") << QColor(1, 2, 3, 254) << true << "010203fe";
    QTest::newRow("alpha 0") << QColor(1, 2, 3, 0) << true << "01020300";
    QTest::newRow("alpha without flag") << QColor(255, 0, 0, 128) << false << "ff0000";
    QTest::newRow("hsv") << QColor::fromHsv(0, 255, 255) << false << "ff0000";
    QTest::newRow("invalid") << QColor() << true << "";
}

void tst_Util::colorToHex()
{
    QFETCH(QColor, color);
    QFETCH(bool, withAlpha);
    QFETCH(QString, text);
    QCOMPARE(Util::colorToHex(color, withAlpha), text);
    // Going back works only for rows that keep their alpha. An invalid colour is written as an
    // empty text, which would be read as white.
    if (color.isValid() && withAlpha)
        QCOMPARE(Util::colorFromHex(text).rgba(), color.toRgb().rgba());
}

void tst_Util::fitSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("fitted");
    QTest::addColumn<bool>("result");
    // The side that reaches its bound first sets the scale: 400 becomes 200, so 300 becomes 300 *
    // 200 / 400 = 150.
    QTest::newRow("down, wider") << QSize(400, 300) << QSize(200, 200) << QSize(200, 150) << true;
    QTest::newRow("down, very wide") << QSize(1000, 10) << QSize(100, 100) << QSize(100, 1) << true;
    // The result tells whether the proportions differ, not whether the size changed. Here 800 *
    // 300 equals 600 * 400, so it is false although the size was halved. The zero size gives 0 on
    // both sides and is false as well, yet becomes the bound.
    QTest::newRow("same proportions")
        << QSize(800, 600) << QSize(400, 300) << QSize(400, 300) << false;
    QTest::newRow("up, taller") << QSize(10, 20) << QSize(100, 100) << QSize(50, 100) << true;
    QTest::newRow("up, wider") << QSize(30, 10) << QSize(90, 90) << QSize(90, 30) << true;
    // With a bound of zero width the height is not scaled down to zero with it but takes the
    // bound's 50.
    QTest::newRow("bound zero width") << QSize(40, 30) << QSize(0, 50) << QSize(0, 50) << true;
    // A side scaled to zero is raised to 1, so a size with one empty side still comes out with
    // something to show.
    QTest::newRow("zero height") << QSize(50, 0) << QSize(100, 80) << QSize(100, 1) << true;
    QTest::newRow("zero width") << QSize(0, 50) << QSize(100, 80) << QSize(1, 80) << true;
    QTest::newRow("zero size") << QSize(0, 0) << QSize(100, 80) << QSize(100, 80) << false;
}

void tst_Util::fitSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, bound);
    QFETCH(QSize, fitted);
    QFETCH(bool, result);
    // The call changes size in place, so the fitted size can be compared only after it.
    QCOMPARE(Util::fitSize(size, bound), result);
    QCOMPARE(size, fitted);
}

// The offset is added to, never set afresh: the same variable goes through several calls, and each
// expected value builds on the one before. The result is true only where nothing had to be moved.
void tst_Util::keepInside()
{
    QPointF offsetF(1, 1);
    QVERIFY(Util::keepInside(QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100), offsetF));
    QCOMPARE(offsetF, QPointF(1, 1));
    // Sticking out on both sides: the left overhang wins.
    QVERIFY(!Util::keepInside(QRectF(0, 0, 100, 100), QRectF(-10, 20, 200, 10), offsetF));
    QCOMPARE(offsetF, QPointF(11, 1));
    // The right edge is at 105 and the bottom at 115, so 5 and 15 are taken off: 11 - 5 = 6 and 1
    // - 15 = -14.
    QVERIFY(!Util::keepInside(QRectF(0, 0, 100, 100), QRectF(95, 95, 10, 20), offsetF));
    QCOMPARE(offsetF, QPointF(6, -14));

    QPoint offset;
    // The last column is 10 + 90 - 1 = 99, the same as the outer rectangle's, so this still fits
    // exactly.
    QVERIFY(Util::keepInside(QRect(0, 0, 100, 100), QRect(10, 10, 90, 90), offset));
    QCOMPARE(offset, QPoint());
    // Inclusive right and bottom edges: 90 + 20 - 1 = 109 against 99.
    QVERIFY(!Util::keepInside(QRect(0, 0, 100, 100), QRect(90, -5, 20, 10), offset));
    QCOMPARE(offset, QPoint(-10, 5));
    // Too large on both axes: left and top win again, adding 3 and 4 to (-10, 5).
    QVERIFY(!Util::keepInside(QRect(0, 0, 100, 100), QRect(-3, -4, 300, 300), offset));
    QCOMPARE(offset, QPoint(-7, 9));
}

// The line is y = slope * x + intercept in an area of 100 by 100 with y growing downwards. A
// crossing with the left or top edge is given first, even where it lies further right, as in the
// row from top to bottom.
void tst_Util::lineRectCrossings_data()
{
    QTest::addColumn<qreal>("slope");
    QTest::addColumn<qreal>("intercept");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::newRow("diagonal") << 1.0 << 0.0 << QPointF(0, 0) << QPointF(100, 100);
    QTest::newRow("anti-diagonal") << -1.0 << 100.0 << QPointF(0, 100) << QPointF(100, 0);
    // y = 2x reaches the bottom, y = 100, at x = 50, before it can reach the right edge.
    QTest::newRow("left to bottom") << 2.0 << 0.0 << QPointF(0, 0) << QPointF(50, 100);
    QTest::newRow("left to right") << 0.5 << 25.0 << QPointF(0, 25) << QPointF(100, 75);
    QTest::newRow("top to bottom") << -2.0 << 150.0 << QPointF(75, 0) << QPointF(25, 100);
    QTest::newRow("top to right") << 1.0 << -50.0 << QPointF(50, 0) << QPointF(100, 50);
}

void tst_Util::lineRectCrossings()
{
    QFETCH(qreal, slope);
    QFETCH(qreal, intercept);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QPointF a;
    QPointF b;
    Util::lineRectCrossings(slope, intercept, 100, 100, a, b);
    QCOMPARE(a, first);
    QCOMPARE(b, second);
}

// Capitals come out in lower case too: the accented capital E becomes e, and a plain A becomes a.
void tst_Util::removeAccents()
{
    QCOMPARE(Util::removeAccents(QString::fromUtf16(
                 u"\u00c9l\u00e8ve \u00c7A \u00e2\u00e5 \u00fc \u00ef \u00f8\u00f6")),
             QStringLiteral("eleve ca aa u i oo"));
    // The eth becomes n; i with circumflex and n with tilde are not in the lists.
    QCOMPARE(Util::removeAccents(QString::fromUtf16(u"\u00f0 \u00ee \u00f1")),
             QString::fromUtf16(u"n \u00ee \u00f1"));
}

// A null text and an empty one count as equal. Only the sign of the result is checked for texts
// that differ, so callers should not rely on its size.
void tst_Util::compareTexts()
{
    QCOMPARE(Util::compareTexts(QString(), QStringLiteral("")), 0);
    QCOMPARE(Util::compareTexts(QStringLiteral("abc"), QStringLiteral("abc")), 0);
    QVERIFY(Util::compareTexts(QStringLiteral("a"), QStringLiteral("b")) < 0);
    QVERIFY(Util::compareTexts(QStringLiteral("b"), QString()) > 0);
    QVERIFY(Util::compareTexts(QStringLiteral("a"), QStringLiteral("A")) != 0);
}

void tst_Util::uniqueName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("name");
    // Numbering starts at 0 and not at 1, so these are the first two names given out for photo.
    const QStringList photos{"photo.jpg", "photo0.jpg"};
    QTest::newRow("free") << QStringList() << "photo"
                          << "jpg"
                          << "photo.jpg";
    QTest::newRow("taken") << QStringList{"photo.jpg"} << "photo"
                           << "jpg"
                           << "photo0.jpg";
    QTest::newRow("two taken") << photos << "photo"
                               << "jpg"
                               << "photo1.jpg";
    // An extension that brings its own dot gets no second one.
    QTest::newRow("dotted extension") << photos << "photo"
                                      << ".jpg"
                                      << "photo1.jpg";
    // Names differing only in case are different names here, so photo.jpg is still free.
    QTest::newRow("case differs") << QStringList{"Photo.jpg"} << "photo"
                                  << "jpg"
                                  << "photo.jpg";
    // Without an extension no dot is added either.
    QTest::newRow("no extension") << QStringList{"photo"} << "photo"
                                  << ""
                                  << "photo0";
    QTest::newRow("empty base") << QStringList{".jpg"} << ""
                                << "jpg"
                                << "0.jpg";
    // .jpg is free here and still not chosen: an empty base always gets a number, so that no name
    // consists of an extension alone.
    QTest::newRow("empty base taken") << QStringList{"0.jpg"} << ""
                                      << "jpg"
                                      << "1.jpg";
}

void tst_Util::uniqueName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, base);
    QFETCH(QString, extension);
    QFETCH(QString, name);
    QCOMPARE(Util::uniqueName(names, base, extension), name);
    // The number goes between base and suffix, and the suffix is added as it is, without a dot.
    QCOMPARE(Util::uniqueNameWithSuffix({"a_copy", "a0_copy"}, QStringLiteral("a"),
                                        QStringLiteral("_copy")),
             QStringLiteral("a1_copy"));
}

void tst_Util::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("comparable");
    // A part that is not there counts as 0.
    QTest::newRow("missing part") << "5.1"
                                  << "5.1.0" << 0 << true;
    QTest::newRow("major") << "7"
                           << "5.9.9" << 1 << true;
    // As numbers 2 is less than 10; as text the order would be the other way round.
    QTest::newRow("numeric, not text") << "1.2"
                                       << "1.10" << -1 << true;
    QTest::newRow("fourth part ignored") << "1.2.3.4"
                                         << "1.2.3.9" << 0 << true;
    // Text after the digits of a part is dropped, leaving 10 against 9. A part has to begin with a
    // digit, though: v1 below can't be compared.
    QTest::newRow("suffix dropped") << "5.3.10-ubuntu"
                                    << "5.3.9" << 1 << true;
    QTest::newRow("blanks") << "  2.0 "
                            << "10" << -1 << true;
    // -2 stands for versions that can't be compared, apart from the -1, 0 and 1 of an order. A
    // caller testing only for less than zero would take it for an older version.
    QTest::newRow("empty") << ""
                           << "1.0" << -2 << false;
    QTest::newRow("empty middle part") << "1..2"
                                       << "1.0.2" << -2 << false;
    QTest::newRow("not a number") << "v1"
                                  << "1" << -2 << false;
}

void tst_Util::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QFETCH(bool, comparable);
    // Starts as the opposite of what is expected, so the check below fails if the call leaves it
    // alone.
    bool flag = !comparable;
    QCOMPARE(Util::compareVersions(a, b, &flag), result);
    QCOMPARE(flag, comparable);
    // The flag may be left out; the result must not change.
    QCOMPARE(Util::compareVersions(a, b), result);
}

void tst_Util::replaceAll()
{
    // At abbey both a and ab match, and the longer key wins although a sorts first in the map: ab
    // becomes X. In the same way cat is replaced whole and not just its a.
    QMap<QString, QString> map{{"cat", "dog"}, {"a", "b"}, {"ab", "X"}};
    QCOMPARE(Util::replaceAll(map, QStringLiteral("a cat, an abbey.")),
             QStringLiteral("b dog, bn Xbey."));

    // Keys are patterns: a matched text that is not a key is dropped and remembered.
    QMap<QString, QString> patterns{{"c.t", "pet"}};
    // c.t matches cut, which is no key of the map, so nothing takes its place and only the rest
    // stays. The call adds cut to the map, so the caller's map can grow.
    QCOMPARE(Util::replaceAll(patterns, QStringLiteral("cut it")), QStringLiteral(" it"));
    QVERIFY(patterns.contains(QStringLiteral("cut")));

    QMap<QString, QString> empty;
    // With no keys there is nothing to search for, and the text comes back as it was.
    QCOMPARE(Util::replaceAll(empty, QStringLiteral("same")), QStringLiteral("same"));
}

// Rebuilds the input from the compressor's output, following the format's definition.
static QString decompress(const QString &packed)
{
    // The packed text begins with five characters of version and blank, then the marker, then the
    // body from place 6 on. At least six characters are needed, so the empty result of a failed
    // compression must not be passed in.
    const QChar marker = packed.at(5);
    QString text;
    for (qsizetype i = 6; i < packed.size(); ++i) {
        if (packed.at(i) != marker) {
            text += packed.at(i);
            continue;
        }
        // The distance is a number of two digits in base 114, each stored with 14 added; the
        // length is one such digit. Codes 14, 20 and 19 mean distance 0 * 114 + 6 = 6 and length
        // 5.
        const int distance
            = (packed.at(i + 1).unicode() - 14) * 114 + packed.at(i + 2).unicode() - 14;
        const int length = packed.at(i + 3).unicode() - 14;
        // The text grows with each character, so a fixed distance back from its end moves the
        // source forward in step.
        for (int k = 0; k < length; ++k)
            text += text.at(text.size() - distance);
        // Skips the three codes after the marker; the loop itself steps over the marker.
        i += 3;
    }
    return text;
}

// Digits are cut off towards zero: 2.999 gives 2.99, and -1.3333 gives -1.33 where rounding down
// would give -1.34. A negative number of decimals counts as none, and infinity is written as the
// locale writes it, without decimals.
void tst_Util::numberWithDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("cut, not rounded") << 13.33333333333 << 2 << "C"
                                      << "13.33";
    QTest::newRow("nine stays") << 2.999 << 2 << "C"
                                << "2.99";
    QTest::newRow("whole gets zeros") << 16.0 << 2 << "C"
                                      << "16.00";
    QTest::newRow("negative") << -1.3333 << 2 << "C"
                              << "-1.33";
    QTest::newRow("no decimals") << 7.9 << 0 << "C"
                                 << "7";
    QTest::newRow("below zero decimals") << 7.9 << -3 << "C"
                                         << "7";
    QTest::newRow("no grouping") << 1234567.891 << 1 << "C"
                                 << "1234567.8";
    QTest::newRow("locale's comma") << 10.75 << 1 << "fr_FR"
                                    << "10,7";
    QTest::newRow("infinity whole") << qInf() << 2 << "C" << QLocale::c().toString(qInf());
}

void tst_Util::numberWithDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    const QLocale l = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
    QCOMPARE(Util::numberWithDecimals(value, decimals, l), text);
}

void tst_Util::compressText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("packed");
    const QChar m(0xa1);
    QTest::newRow("empty") << "" << QStringLiteral("v1.0 ") + m;
    // The second abcd is four characters long, as long as a reference to it would be, so it stays
    // as it is.
    QTest::newRow("short") << "abcdeabcd" << QStringLiteral("v1.0 ") + m + "abcdeabcd";
    // In the run row below, six equal characters are written out before the first reference. Here
    // that leaves four, too few for one.
    QTest::newRow("ten repeated") << "aaaaaaaaaa" << QStringLiteral("v1.0 ") + m + "aaaaaaaaaa";
    QTest::newRow("one reference")
        << "abcdeXabcdeY"
        << QStringLiteral("v1.0 ") + m + "abcdeX" + m + QChar(14) + QChar(20) + QChar(19) + "Y";
    // The search region stops two characters back, so a run is copied from its own start.
    QTest::newRow("run") << "0123456789" + QString(20, QLatin1Char('z'))
                         << QStringLiteral("v1.0 ") + m + "0123456789zzzzzz" + m + QChar(14)
                                + QChar(20) + QChar(19) + m + QChar(14) + QChar(25) + QChar(23);
}

void tst_Util::compressText()
{
    QFETCH(QString, text);
    QFETCH(QString, packed);
    // The exact form is fixed as well as the round trip, since a changed but still readable
    // packing would pass the second check alone.
    QCOMPARE(Util::compressText(text), packed);
    QCOMPARE(decompress(packed), text);
}

void tst_Util::compressTextMarker()
{
    // The marker skips characters of the input; a long text with far references round-trips.
    QString text = QString::fromUtf16(u"\u00a1\u00a2 ");
    // The words repeat after 97, which is 669 characters, so a match one whole round back needs
    // both digits of the distance: 5 * 114 + 99.
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("word%1 ").arg(i % 97);
    const QString packed = Util::compressText(text);
    // The first two candidates, 0xa1 and 0xa2, occur in the text, so the next one is taken.
    QCOMPARE(packed.at(5), QChar(0xa3));
    QVERIFY(packed.size() < text.size() / 2);
    QCOMPARE(decompress(packed), text);

    QString allMarkers;
    // These 30 characters use up the possible markers. The result is then empty, without even the
    // version, which tells it apart from the packed form of an empty text.
    for (char16_t c = 161; c <= 190; ++c)
        allMarkers += QChar(c);
    QCOMPARE(Util::compressText(allMarkers), QString());
}

void tst_Util::stringLists()
{
    QStringList list{"a", "b"};
    // The result tells whether the text was added. Case counts, so A goes in next to a.
    QVERIFY(!Util::appendUnique(list, QStringLiteral("a")));
    QVERIFY(Util::appendUnique(list, QStringLiteral("A")));
    QCOMPARE(list, QStringList({"a", "b", "A"}));
    // Only texts in the second list are taken out: the double x stays double and in its place, and
    // B stays because b is a different text.
    QCOMPARE(Util::subtractList({"x", "a", "y", "x", "B"}, {"a", "b"}),
             QStringList({"x", "y", "x", "B"}));
}

void tst_Util::argumentList()
{
    // The first entry, the program's name, is left out and the others are turned to lower case.
    // The byte 0xc4, which is not valid UTF-8 before an r, is read as the Latin-1 capital A with
    // diaeresis.
    const char *argv[] = {"Velloria", "-Debug", "\xc4rger"};
    const ArgumentList arguments(3, argv);
    QCOMPARE(static_cast<const QStringList &>(arguments),
             QStringList({"-debug", QString::fromUtf16(u"\u00e4rger")}));
    // The list holds -debug, so contains has to disregard the case of what it is asked for.
    QVERIFY(arguments.contains(QStringLiteral("-DEBUG")));
    QVERIFY(!arguments.contains(QStringLiteral("velloria")));
    QVERIFY(ArgumentList().isEmpty());
}

VELLORIA_TEST_GUILESS_MAIN(tst_Util)
#include "tst_Util.moc"
