/*
 * Checks the text helpers: cutting numbers to a given count of decimals, stripping characters from
 * a string, and building a time-based tag. The first is driven by a table of locales and limits,
 * the last by comparing the tag with stamps taken just before and after it.
 */
#include "TestMain.h"
#include "widgets/StringUtils.h"

#include <QDateTime>
#include <QTest>

class tst_StringUtils : public QObject
{
    Q_OBJECT

private slots:
    void truncatedNumber_data();
    void truncatedNumber();
    void removeMatching();
    void timeStampTag();
};

void tst_StringUtils::truncatedNumber_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("pi") << 3.14159 << 2 << "en_US"
                        << "3.14";
    QTest::newRow("cut, not rounded") << 2.999 << 2 << "en_US"
                                      << "2.99";
    QTest::newRow("no decimals") << 2.999 << 0 << "en_US"
                                 << "2";
    // A negative count of decimals is treated as 0.
    QTest::newRow("negative decimals") << 2.999 << -3 << "en_US"
                                       << "2";
    QTest::newRow("french comma") << 1234.5678 << 1 << "fr_FR" << QString::fromUtf8("1\u202f234,5");
    // The cut goes towards zero; rounding down would give -0.13.
    QTest::newRow("negative number") << -0.125 << 2 << "en_US"
                                     << "-0.12";
}

void tst_StringUtils::truncatedNumber()
{
    QFETCH(double, number);
    QFETCH(int, decimals);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale numbers(locale);
    // Resets the options so that group separators are not left out.
    numbers.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString result = StringUtils::truncatedNumber(number, decimals, numbers);
    // Group separators differ between platform locale data; compare without them.
    QCOMPARE(QString(result).remove(numbers.groupSeparator()),
             QString(text).remove(numbers.groupSeparator()));
}

void tst_StringUtils::removeMatching()
{
    // Matches what is removed, despite its name. Accents and the "fi" ligature are turned into
    // plain letters first, otherwise they would be dropped.
    const QRegularExpression keep(QStringLiteral("[^a-zA-Z0-9_]"));
    QCOMPARE(StringUtils::removeMatching(QString::fromUtf8("Été à Noël_2 ﬁn!"), keep),
             QStringLiteral("EteaNoel_2fin"));
    QCOMPARE(StringUtils::removeMatching(QStringLiteral("abc"), QRegularExpression("b")),
             QStringLiteral("ac"));
}

void tst_StringUtils::timeStampTag()
{
    const auto stampNow = [] {
        const QDateTime now = QDateTime::currentDateTime();
        // Each month counts as 31 days and each year as 372 (372 * 86400 = 32140800), so the stamp
        // rises with the calendar but is not elapsed time. The 64-bit cast comes first because the
        // product exceeds 32 bits.
        return qint64(now.date().year()) * 32140800 + now.date().month() * 2678400
               + now.date().day() * 86400 + now.time().hour() * 3600 + now.time().minute() * 60
               + now.time().second();
    };
    const qint64 before = stampNow();
    const QString tag = StringUtils::timeStampTag(0);
    const QString hourly = StringUtils::timeStampTag(60);
    const qint64 after = stampNow();
    QVERIFY(tag.startsWith('-'));
    const qint64 exact = tag.mid(1).toLongLong();
    // Catches a tag cut down to 32 bits.
    QVERIFY(exact > qint64(1) << 32);
    QVERIFY(exact >= before && exact <= after);
    // An argument of 60 rounds down to the full hour, so the result lies less than 3600 below the
    // exact stamp: 14:35:10 becomes 14:00:00.
    const qint64 rounded = hourly.mid(1).toLongLong();
    QCOMPARE(rounded % 3600, 0);
    QVERIFY(rounded <= after && rounded > before - 3600);
}

VELLORIA_TEST_MAIN(tst_StringUtils)
#include "tst_StringUtils.moc"
