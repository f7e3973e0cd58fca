/*
 * Pins the palette's XML text, colour lookup and derived shades to exact values. readPalette()
 * builds a small XML text and reads it into a palette that already holds the five defaults, so
 * leftovers would show. names() turns colours into strings for comparison, alpha included.
 * ThemePalette::current() is shared state: the first test expects the defaults in it, and the test
 * that replaces it puts the old value back.
 */
#include "TestEnvironment.h"
#include "TestMain.h"
#include "widgets/ThemePalette.h"
#include "widgets/ThemePaletteList.h"

#include <QTest>

class tst_ThemePalette : public QObject
{
    Q_OBJECT

private slots:
    void defaultsInOrder();
    void writtenWithTrailingComma();
    void alphaKeptThroughText();
    void readingColorsValue_data();
    void readingColorsValue();
    void resolution_data();
    void resolution();
    void qtShadesPinned();
    void shadesAndEquality();
    void setColorBounds();
    void emptyCurrentGetsDefaultsKeepsName();
    void listLoad();
};

namespace {

QStringList names(const QList<QColor> &colors)
{
    QStringList result;
    // HexArgb puts alpha first, while the stored text puts it last: 71a43480 in XML becomes
    // #8071a434 here.
    for (const QColor &c : colors)
        result.append(c.name(QColor::HexArgb));
    return result;
}

ThemePalette readPalette(const QString &colors)
{
    ThemePalette palette;
    palette.setDefaultColors();
    // A null string leaves the colors element out altogether, which is a different case from an
    // element with an empty value.
    const QString element
        = colors.isNull() ? QString() : QStringLiteral("<colors val=\"%1\"/>").arg(colors);
    palette.fromXmlString(QStringLiteral("<p>%1</p>").arg(element), QStringLiteral("p"));
    return palette;
}

} // namespace

void tst_ThemePalette::defaultsInOrder()
{
    ThemePalette palette;
    palette.setDefaultColors();
    QCOMPARE(names(palette.colors()),
             QStringList({"#ff71a434", "#ff9de34c", "#fffeaf3f", "#ff268ab1", "#ffe3f3fe"}));
    QCOMPARE(names(ThemePalette::current().colors()), names(palette.colors()));
}

void tst_ThemePalette::writtenWithTrailingComma()
{
    ThemePalette palette;
    palette.setDefaultColors();
    // Opaque colours are written as six digits without alpha, and a comma follows every entry, the
    // last one too.
    const QString xml = palette.toXmlString(QStringLiteral("p"), false);
    QVERIFY2(xml.contains(QStringLiteral("<colors val=\"71a434,9de34c,feaf3f,268ab1,e3f3fe,\"/>")),
             qPrintable(xml));
}

void tst_ThemePalette::alphaKeptThroughText()
{
    ThemePalette palette = readPalette(QStringLiteral("71a43480"));
    // The last two digits are alpha: 0x80 is 128. A colour that is not opaque is written back with
    // all eight digits.
    QCOMPARE(palette.color(0, 17).alpha(), 128);
    QVERIFY(palette.toXmlString(QStringLiteral("p"), false)
                .contains(QStringLiteral("val=\"71a43480,\"")));
}

void tst_ThemePalette::readingColorsValue_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QStringList>("expected");
    // Empty entries between or after commas add no colour. An entry that is too short still takes
    // its place, as opaque white, and a leading hash is accepted. A missing element yields an
    // empty list, so reading does not keep the defaults set beforehand.
    QTest::newRow("double comma") << "71a434,,9de34c," << QStringList({"#ff71a434", "#ff9de34c"});
    QTest::newRow("five digits") << "12345" << QStringList({"#ffffffff"});
    QTest::newRow("hash") << "#268ab1" << QStringList({"#ff268ab1"});
    QTest::newRow("absent") << QString() << QStringList();
}

void tst_ThemePalette::readingColorsValue()
{
    QFETCH(QString, colors);
    QFETCH(QStringList, expected);
    QCOMPARE(names(readPalette(colors).colors()), expected);
}

void tst_ThemePalette::resolution_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("expected");
    QTest::newRow("base") << 0 << 17 << "#ff71a434";
    // Five colours have the indexes 0 to 4. Any index outside them gives opaque black, for the
    // base role as well as for a shade.
    QTest::newRow("index 5") << 5 << 17 << "#ff000000";
    QTest::newRow("index 5 shade") << 5 << 2 << "#ff000000";
    QTest::newRow("index -1") << -1 << 17 << "#ff000000";
    QTest::newRow("dark") << 2 << 4 << "#ff7f5720";
    // Stored text may carry any role; none outside the brush table may reach QPalette.
    QTest::newRow("role 99") << 0 << 99 << "#ff000000";
    QTest::newRow("role 25") << 0 << 25 << "#ff000000";
    QTest::newRow("role 20") << 0 << 20 << "#ff000000";
    QTest::newRow("role -4") << 0 << -4 << "#ff000000";
}

void tst_ThemePalette::resolution()
{
    QFETCH(int, index);
    QFETCH(int, role);
    QFETCH(QString, expected);
    ThemePalette palette;
    palette.setDefaultColors();
    QCOMPARE(palette.color(index, role).name(QColor::HexArgb), expected);
}

void tst_ThemePalette::qtShadesPinned()
{
    // Generated colours depend on the shades Qt derives from a colour.
    const QMap<int, QColor> shades = ThemePalette::current().shades(2);
    // The map is keyed by palette role, so its keys come in ascending order, which allShades() in
    // the next test relies on too.
    QCOMPARE(shades.keys(), QList<int>({2, 3, 4, 5}));
    QCOMPARE(shades.value(2).name(), QStringLiteral("#ffe4bd"));
    QCOMPARE(shades.value(3).name(), QStringLiteral("#fec97e"));
    QCOMPARE(shades.value(4).name(), QStringLiteral("#7f5720"));
    QCOMPARE(shades.value(5).name(), QStringLiteral("#a9752a"));
    // shadeOf() works from a colour without a palette. Role 17 is no shade, so it gives black
    // here, whereas color() with role 17 returns the base colour.
    QCOMPARE(ThemePalette::shadeOf(QColor("#feaf3f"), 4).name(), QStringLiteral("#7f5720"));
    QCOMPARE(ThemePalette::shadeOf(QColor("#feaf3f"), 17), QColor(Qt::black));
}

void tst_ThemePalette::shadesAndEquality()
{
    ThemePalette three;
    three.setColors({QColor("#71a434"), QColor("#9de34c"), QColor("#feaf3f")});
    const QList<QColor> all = three.allShades();
    // Three colours with four shades each make 12, grouped by colour and ordered by role inside a
    // group. Entry 0 is therefore colour 0 with role 2.
    QCOMPARE(all.size(), 12);
    QCOMPARE(all.mid(0, 4), three.shades(0).values());
    QCOMPARE(all.at(0), three.color(0, 2));
    QCOMPARE(three.shadesOf(QColor("#9de34c")), three.shades(1));
    // shadesOf() searches the palette for the colour itself; one it does not hold gives an empty
    // map, just as an index past the end does.
    QVERIFY(three.shadesOf(QColor("#000001")).isEmpty());
    QVERIFY(three.shades(3).isEmpty());

    ThemePalette named;
    named.fromXmlString(
        QStringLiteral("<p><name val=\"Other\"/><colors val=\"71a434,9de34c,feaf3f\"/></p>"),
        QStringLiteral("p"));
    QCOMPARE(named.name(), QStringLiteral("Other"));
    // Equality looks at the colours and not at the name: only one of the two palettes was given
    // one.
    QVERIFY(named == three);
    named.setColor(2, Qt::red);
    QVERIFY(named != three);
}

void tst_ThemePalette::setColorBounds()
{
    ThemePalette palette;
    palette.setDefaultColors();
    const ThemePalette before = palette;
    // Index 5 is one past the end. The call is ignored and does not append a sixth colour.
    palette.setColor(5, Qt::red);
    QCOMPARE(names(palette.colors()), names(before.colors()));
    palette.setColor(0, QColor("#feaf3f"));
    QCOMPARE(palette.baseColor(0), QColor("#feaf3f"));
    // The shades follow the new base colour: this is the Dark value that #feaf3f gives elsewhere
    // in these tests.
    QCOMPARE(palette.color(0, 4).name(), QStringLiteral("#7f5720"));
}

void tst_ThemePalette::emptyCurrentGetsDefaultsKeepsName()
{
    const ThemePalette saved = ThemePalette::current();
    ThemePalette empty;
    empty.fromXmlString(QStringLiteral("<p><name val=\"Mine\"/></p>"), QStringLiteral("p"));
    // A palette without colours is filled with the five defaults when it becomes current, but the
    // name it was read with stays.
    ThemePalette::setCurrent(empty);
    QCOMPARE(ThemePalette::current().name(), QStringLiteral("Mine"));
    QCOMPARE(ThemePalette::current().colors().size(), 5);
    ThemePalette::setCurrent(saved);
}

void tst_ThemePalette::listLoad()
{
    const QList<ThemePalette> palettes
        = ThemePaletteList::load(TestEnvironment::fixture(QStringLiteral("palette/harmony.xml")));
    QCOMPARE(palettes.size(), 2);
    QCOMPARE(palettes.at(0).name(), QStringLiteral("Sea"));
    // The second colour carries alpha 0x80, so the list reader keeps transparency as well.
    QCOMPARE(names(palettes.at(0).colors()), QStringList({"#ff268ab1", "#80e3f3fe"}));
    QCOMPARE(names(palettes.at(1).colors()), QStringList({"#ffffffff"}));
    // A file that gives no palettes is reported through an empty list, so callers need no separate
    // error check here.
    QVERIFY(
        ThemePaletteList::load(TestEnvironment::fixture(QStringLiteral("palette/other_root.xml")))
            .isEmpty());
    QVERIFY(ThemePaletteList::load(TestEnvironment::fixture(QStringLiteral("palette/missing.xml")))
                .isEmpty());
}

VELLORIA_TEST_MAIN(tst_ThemePalette)
#include "tst_ThemePalette.moc"
