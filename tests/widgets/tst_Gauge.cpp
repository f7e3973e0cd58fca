#include "TestMain.h"
#include "widgets/Gauge.h"

#include <QLabel>
#include <QTest>

class tst_Gauge : public QObject
{
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void sizeLabels();
    void labelsVisibility();
};

namespace {

QLabel *fillLabel(Gauge &gauge)
{
    return gauge.findChild<QLabel *>(QStringLiteral("fill"));
}

} // namespace

void tst_Gauge::fill_data()
{
    QTest::addColumn<quint64>("max");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("fillWidth");
    QTest::addColumn<int>("wideFillWidth");
    QTest::newRow("quarter") << quint64(1000) << quint64(250) << 50 << 100;
    QTest::newRow("truncated") << quint64(3) << quint64(1) << 66 << 133;
    QTest::newRow("no maximum") << quint64(0) << quint64(250) << 0 << 0;
    QTest::newRow("above maximum") << quint64(10) << quint64(1000000) << 200 << 400;
    QTest::newRow("huge") << quint64(1) << ~quint64(0) << 200 << 400;
}

void tst_Gauge::fill()
{
    QFETCH(quint64, max);
    QFETCH(quint64, value);
    QFETCH(int, fillWidth);
    QFETCH(int, wideFillWidth);

    Gauge gauge;
    gauge.resize(200, 40);
    gauge.setMax(max);
    gauge.setValue(value);
    QLabel *fill = fillLabel(gauge);
    QVERIFY(fill);
    QCOMPARE(fill->width(), fillWidth);
    QCOMPARE(fill->pos(), QPoint(0, 0));
    QCOMPARE(fill->height(), fill->parentWidget()->height());
    QCOMPARE(fill->parentWidget()->width(), 200);

    // A resize of the shown gauge lays the bar out again.
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    gauge.resize(400, 40);
    QCOMPARE(fill->width(), wideFillWidth);
}

void tst_Gauge::sizeLabels()
{
    Gauge gauge;
    gauge.setMax(1000);
    QStringList texts;
    for (QLabel *label : gauge.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    QCOMPARE(texts, QStringList({"0 B", "500 B", "1000 B"}));

    gauge.setMax(2049);
    texts.clear();
    for (QLabel *label : gauge.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    QCOMPARE(texts, QStringList({"0 B", "1024 B", "2.00 kB"}));
}

void tst_Gauge::labelsVisibility()
{
    Gauge gauge;
    gauge.setMax(1000);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    gauge.setLabelsVisible(false);
    for (QLabel *label : gauge.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            QVERIFY(!label->isVisible());
    }
    QVERIFY(fillLabel(gauge)->parentWidget()->isVisible());
}

VELLORIA_TEST_MAIN(tst_Gauge)
#include "tst_Gauge.moc"
