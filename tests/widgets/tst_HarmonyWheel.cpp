/*
 * Checks the arithmetic behind the harmony palettes: the mapping between wheel angles and HSV
 * hues, the conversion of a colour to a wheel position and back, and the colours
 * ThemePalette::fromHarmony() derives from a rule number, a base colour and a spread. Angles and
 * hues are passed as fractions of a full turn. Since colours pass through several 8-bit and
 * floating-point forms, most comparisons allow one step of rounding.
 */
#include "TestMain.h"
#include "widgets/HarmonyWheel.h"
#include "widgets/ThemePalette.h"

#include <QTest>

class tst_HarmonyWheel : public QObject
{
    Q_OBJECT

private slots:
    void mapAngle_data();
    void mapAngle();
    void wheelColorAndPosition();
    void colourCounts_data();
    void colourCounts();
    void everyBaseGivesValidColours();
    void analogousWithoutSpread();
    void greyBaseSpreadsGreys();
    void shadesKeepWhatCannotDarken();
    void complementaryOpposite();
    void invalidBase();
};

namespace {

// Compares the RGB channels with a tolerance of 1. QColor's own comparison also looks at the
// colour model, so an HSV colour would differ from the same colour held as RGB.
bool sameColor(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1
           && qAbs(a.blue() - b.blue()) <= 1 && qAbs(a.alpha() - b.alpha()) <= 1;
}

QString describe(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

} // namespace

void tst_HarmonyWheel::mapAngle_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("fromHue");
    QTest::addColumn<double>("expected");

    QTest::newRow("wheel 45") << 0.125 << false << 21.0 / 360;
    // The mapping is linear between fixed pairs. Wheel 135 pairs with hue 70 and wheel 180 with
    // hue 137, so hue 90 is 20 of 67 degrees into the segment: 135 + 45 / 67 * 20 = 148.4 degrees.
    QTest::newRow("hue 90") << 0.25 << true << (135.0 + 45.0 / 67.0 * 20.0) / 360;
    QTest::newRow("wheel 90 to hue") << 0.25 << false << 47.0 / 360;
    // The other direction: wheel 200 is 20 of 45 degrees past wheel 180, where the hue climbs 47
    // degrees from 137, giving about 157.9.
    QTest::newRow("wheel interpolated") << 200.0 / 360 << false << (137.0 + 47.0 / 45 * 20) / 360;
    QTest::newRow("full circle") << 1.0 << false << 0.0;
    // From a full turn on the result is 0 and does not wrap: 1.5 gives 0, not 0.5.
    QTest::newRow("above full") << 1.5 << true << 0.0;
    QTest::newRow("zero") << 0.0 << true << 0.0;
    // QColor reports hue -1 for a colour without hue, so negative input has to be accepted and
    // gives 0.
    QTest::newRow("grey hue") << -1.0 << true << 0.0;
}

void tst_HarmonyWheel::mapAngle()
{
    QFETCH(double, x);
    QFETCH(bool, fromHue);
    QFETCH(double, expected);
    QCOMPARE(HarmonyWheel::mapAngle(x, fromHue), expected);
}

void tst_HarmonyWheel::wheelColorAndPosition()
{
    const QColor color = HarmonyWheel::wheelColor(0.5, 0.4);
    // Half a turn on the wheel is hue 137, not 180, and saturation 0.4 is 0.4 * 255 = 102.
    QCOMPARE(color.hsvHue(), 137);
    QCOMPARE(color.hsvSaturation(), 102);
    QCOMPARE(color.value(), 255);
    QCOMPARE(color.alpha(), 255);

    double fraction = 0;
    double saturation = 0;
    QVERIFY(HarmonyWheel::wheelPosition(color, &fraction, &saturation));
    QVERIFY(qAbs(fraction - 0.5) < 0.005);
    QVERIFY(qAbs(saturation - 0.4) < 0.005);

    QVERIFY(HarmonyWheel::wheelPosition(QColor(128, 128, 128), &fraction, &saturation));
    // A grey comes back as a full turn, which mapAngle() treats as angle 0.
    QCOMPARE(fraction, 1.0);
    QCOMPARE(saturation, 0.0);
}

void tst_HarmonyWheel::colourCounts_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("count");
    // Indexed by rule: rule 0 gives a single colour, rule 4 gives none and the rest give five.
    // Numbers outside 0 to 7 give an empty palette.
    const int counts[] = {1, 5, 5, 5, 0, 5, 5, 5};
    for (int rule = 0; rule < 8; ++rule)
        QTest::addRow("rule %d", rule) << rule << counts[rule];
    QTest::newRow("rule 8") << 8 << 0;
    QTest::newRow("rule -1") << -1 << 0;
}

void tst_HarmonyWheel::colourCounts()
{
    QFETCH(int, rule);
    QFETCH(int, count);
    const ThemePalette palette = ThemePalette::fromHarmony(rule, QColor(40, 120, 200), 0.5);
    QCOMPARE(palette.colors().size(), count);
    QVERIFY(palette.name().isEmpty());
}

void tst_HarmonyWheel::everyBaseGivesValidColours()
{
    // Darkening a colour past full black must leave it as it was, never invalid.
    for (int red = 0; red < 256; red += 17) {
        for (int green = 0; green < 256; green += 17) {
            for (int blue = 0; blue < 256; blue += 17) {
                const QColor base(red, green, blue);
                for (int rule = 0; rule < 8; ++rule) {
                    const ThemePalette palette = ThemePalette::fromHarmony(rule, base, 0.7);
                    for (const QColor &color : palette.colors()) {
                        if (!color.isValid())
                            QFAIL(qPrintable(QStringLiteral("rule %1 of %2 gives an invalid colour")
                                                 .arg(rule)
                                                 .arg(describe(base))));
                    }
                }
            }
        }
    }
}

void tst_HarmonyWheel::analogousWithoutSpread()
{
    const QColor base = QColor::fromHsvF(0.3f, 0.8f, 1.0f);
    const QList<QColor> colors = ThemePalette::fromHarmony(1, base, 0.0).colors();
    QCOMPARE(colors.size(), 5);
    // The base sits in the middle of the five. With spread 0 its neighbours fall on the same wheel
    // angle, so they all have to match it.
    QVERIFY(sameColor(colors.at(2), base));
    for (const QColor &color : colors) {
        QVERIFY2(qAbs(color.hsvHueF() - base.hsvHueF()) <= 1.0f / 360, qPrintable(describe(color)));
        QVERIFY2(qAbs(color.hsvSaturationF() - 0.8f) <= 1.0f / 255, qPrintable(describe(color)));
        QCOMPARE(color.value(), 255);
    }
}

void tst_HarmonyWheel::greyBaseSpreadsGreys()
{
    // A grey sits at wheel angle 0 with saturation 0: white spread around, darkened like the base.
    const QColor base(128, 128, 128);
    const QList<QColor> colors = ThemePalette::fromHarmony(1, base, 0.5).colors();
    QCOMPARE(colors.size(), 5);
    for (const QColor &color : colors)
        QVERIFY2(sameColor(color, base), qPrintable(describe(color)));

    const QList<QColor> white = ThemePalette::fromHarmony(1, QColor(Qt::white), 0.5).colors();
    for (const QColor &color : white)
        QVERIFY2(sameColor(color, Qt::white), qPrintable(describe(color)));
}

void tst_HarmonyWheel::shadesKeepWhatCannotDarken()
{
    // Given as CMYK so that its black is exactly 0.6. Worked out from the RGB channels, whose
    // largest is 0.9 * 0.4 = 0.36, the black would be 0.64 and the values below would shift.
    const QColor base = QColor::fromCmykF(0.2f, 0.5f, 0.1f, 0.6f);
    const QList<QColor> colors = ThemePalette::fromHarmony(7, base, 0.0).colors();
    QCOMPARE(colors.size(), 5);
    // Values 0.5 and 0.25 have black 0.5 and 0.75: with 0.6 more they stay as set.
    QVERIFY(qAbs(colors.at(0).valueF() - 0.5f) <= 1.0f / 255);
    QVERIFY(qAbs(colors.at(3).valueF() - 0.25f) <= 1.0f / 255);
    // Value 0.75 has black 0.25 and darkens to black 0.85.
    QVERIFY(qAbs(colors.at(1).valueF() - 0.15f) <= 1.0f / 255);
    // By the same sum 0.3 is what value 0.9 becomes: black 0.1 plus 0.6 is 0.7.
    QVERIFY(qAbs(colors.at(4).valueF() - 0.3f) <= 1.0f / 255);
    QVERIFY(sameColor(colors.at(2), base));
    for (const QColor &color : colors)
        QVERIFY(qAbs(color.hsvHueF() - base.hsvHueF()) <= 1.0f / 360);
}

void tst_HarmonyWheel::complementaryOpposite()
{
    // Pure red sits at wheel angle 0; its complement at 180 is the wheel's hue 137.
    const QList<QColor> colors = ThemePalette::fromHarmony(5, QColor(Qt::red), 0.0).colors();
    QCOMPARE(colors.size(), 5);
    QCOMPARE(colors.at(4).hsvHue(), 137);
    // Pure red has no black, so nothing is darkened and the values are seen as the rule sets them:
    // full for the complement, 0.7 for its darker companion.
    QCOMPARE(colors.at(4).value(), 255);
    QVERIFY(sameColor(colors.at(3), QColor::fromHsvF(137.0f / 360, 1.0f, 0.7f)));
    QVERIFY(sameColor(colors.at(0), QColor::fromHsvF(0.0f, 0.9f, 1.0f)));
}

void tst_HarmonyWheel::invalidBase()
{
    // Rule 1 gives five colours for a valid base, so the empty list here is due to the base alone.
    QVERIFY(ThemePalette::fromHarmony(1, QColor(), 0.5).colors().isEmpty());
}

VELLORIA_TEST_MAIN(tst_HarmonyWheel)
#include "tst_HarmonyWheel.moc"
