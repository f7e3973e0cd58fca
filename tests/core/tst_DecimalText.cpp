#include "TestMain.h"
#include "core/util/DecimalText.h"

#include <QTest>

#include <limits>

class tst_DecimalText : public QObject
{
    Q_OBJECT

private slots:
    void fromDouble_data();
    void fromDouble();
    void toUnits_data();
    void toUnits();
    void fromUnits_data();
    void fromUnits();
};

void tst_DecimalText::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("infinite") << inf << "0";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
    QTest::newRow("half") << 2.5 << "2.5";
    QTest::newRow("rate") << 19.6 << "19.6";
    QTest::newRow("seven digits") << 12345.67 << "12345.67";
    QTest::newRow("just below a million") << 99999.99 << "99999.99";
    QTest::newRow("million and a half") << 1.5e6 << "1500000";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("negative") << -7.7 << "-7.7";
    QTest::newRow("small") << 1e-7 << "0.0000001";
}

void tst_DecimalText::fromDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(DecimalText::fromDouble(value), text);
    if (std::isfinite(value))
        QCOMPARE(text.toDouble(), value == 0.0 ? 0.0 : value);
}

void tst_DecimalText::toUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("units");
    QTest::newRow("plain") << "12345.67" << 2 << true << qint64(1234567);
    QTest::newRow("half rounds up") << "1.005" << 2 << true << qint64(101);
    QTest::newRow("half away from zero") << "-1.005" << 2 << true << qint64(-101);
    QTest::newRow("below half") << "1.0049999" << 2 << true << qint64(100);
    QTest::newRow("exponent") << "1.5e+06" << 0 << true << qint64(1500000);
    QTest::newRow("older six digits") << "1.23457e+06" << 2 << true << qint64(123457000);
    QTest::newRow("negative exponent") << "25E-1" << 1 << true << qint64(25);
    QTest::newRow("whole number") << "100" << 2 << true << qint64(10000);
    QTest::newRow("leading point") << ".5" << 2 << true << qint64(50);
    QTest::newRow("blanks around") << " 7.7 " << 1 << true << qint64(77);
    QTest::newRow("tiny") << "1e-300" << 2 << true << qint64(0);
    QTest::newRow("zero with huge exponent") << "0e400" << 2 << true << qint64(0);
    QTest::newRow("empty") << "" << 2 << false << qint64(0);
    QTest::newRow("word") << "abc" << 2 << false << qint64(0);
    QTest::newRow("trailing text") << "12abc" << 2 << false << qint64(0);
    QTest::newRow("comma") << "1,5" << 2 << false << qint64(0);
    QTest::newRow("bare exponent") << "1e" << 2 << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << 2 << false << qint64(0);
    QTest::newRow("overflow") << "1e30" << 2 << false << qint64(0);
    QTest::newRow("overflow by digits") << "99999999999999999999" << 0 << false << qint64(0);
}

void tst_DecimalText::toUnits()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(bool, ok);
    QFETCH(qint64, units);
    qint64 read = -42;
    QCOMPARE(DecimalText::toUnits(text, decimals, &read), ok);
    QCOMPARE(read, ok ? units : qint64(-42));
}

void tst_DecimalText::fromUnits_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("cents") << qint64(1234567) << 2 << "12345.67";
    QTest::newRow("trailing zeros dropped") << qint64(250) << 2 << "2.5";
    QTest::newRow("whole") << qint64(10000) << 2 << "100";
    QTest::newRow("below one") << qint64(5) << 2 << "0.05";
    QTest::newRow("negative") << qint64(-5) << 2 << "-0.05";
    QTest::newRow("zero") << qint64(0) << 2 << "0";
    QTest::newRow("no decimals") << qint64(1500000) << 0 << "1500000";
}

void tst_DecimalText::fromUnits()
{
    QFETCH(qint64, units);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(DecimalText::fromUnits(units, decimals), text);
}

VELLORIA_TEST_GUILESS_MAIN(tst_DecimalText)
#include "tst_DecimalText.moc"
