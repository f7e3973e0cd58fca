/*
 * Checks a colour value that is either fixed or a reference to a palette colour by index, role and
 * opacity in percent. The text form is tested directly and through the XML of ColorOwner, which
 * maps one such value as its field. A reference is resolved against ThemePalette::current() each
 * time it is asked for its colour, so tests that replace the palette restore it afterwards.
 */
#include "TestMain.h"
#include "widgets/ThemePalette.h"
#include "widgets/TlvxColor.h"

#include <QTest>

// Holds a colour as a member, the way every owner stores one.
class ColorOwner : public XmlMapping
{
public:
    // The default is a real colour so that a field left untouched, which stays blue, can be told
    // from one that was read as empty.
    TlvxColor color{QColor(Qt::blue)};
    void xmlSerialize(XmlMappingContext *ctx) override { xmlMap(ctx, QStringLiteral("c"), color); }
};

class tst_TlvxColor : public QObject
{
    Q_OBJECT

private slots:
    void textForm_data();
    void textForm();
    void olderForm();
    void defaultValue();
    void resolution();
    void followsPalette();
    void alphaRounding();
};

namespace {

TlvxColor readOwner(const QString &inner)
{
    ColorOwner owner;
    owner.fromXmlString(QStringLiteral("<o>%1</o>").arg(inner), QStringLiteral("o"));
    return owner.color;
}

} // namespace

void tst_TlvxColor::textForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("written");
    // A reference is written as @index-role:opacity. Parts left out become index 0, role 17 for
    // the base colour and opacity 100, and defaults for role and opacity are left out again on
    // writing.
    QTest::newRow("@2") << "@2" << true << 2 << 17 << 100 << ""
                        << "@2";
    QTest::newRow("@0-4:50") << "@0-4:50" << true << 0 << 4 << 50 << ""
                             << "@0-4:50";
    // An opacity above 100 is kept when read but written like 100, so the text does not come back
    // unchanged.
    QTest::newRow("@1:150") << "@1:150" << true << 1 << 17 << 150 << ""
                            << "@1";
    QTest::newRow("@") << "@" << true << 0 << 17 << 100 << ""
                       << "@0";
    // A colon with nothing after it means opacity 0, unlike a missing colon, which means 100.
    QTest::newRow("@3:") << "@3:" << true << 3 << 17 << 0 << ""
                         << "@3:0";
    // The first dash ends the index, so this is index 0 with role 4. In the next row the second
    // dash is the sign of the role.
    QTest::newRow("@-4") << "@-4" << true << 0 << 4 << 100 << ""
                         << "@0-4";
    QTest::newRow("@0--4") << "@0--4" << true << 0 << -4 << 100 << ""
                           << "@0--4";
    // For fixed colours only the last two columns are compared; index, role and opacity are
    // fillers.
    QTest::newRow("ff0000") << "ff0000" << false << -1 << 0 << 0 << "#ffff0000"
                            << "ff0000";
    QTest::newRow("ffffff80") << "ffffff80" << false << -1 << 0 << 0 << "#80ffffff"
                              << "ffffff80";
    QTest::newRow("#FF0000") << "#FF0000" << false << -1 << 0 << 0 << "#ffff0000"
                             << "ff0000";
    // Seven digits hold no complete alpha pair, so the odd digit is dropped and the colour is
    // opaque. Fewer than six digits, as in the next row, give white.
    QTest::newRow("ff00001") << "ff00001" << false << -1 << 0 << 0 << "#ffff0000"
                             << "ff0000";
    QTest::newRow("abc") << "abc" << false << -1 << 0 << 0 << "#ffffffff"
                         << "ffffff";
}

void tst_TlvxColor::textForm()
{
    QFETCH(QString, text);
    QFETCH(bool, dynamic);
    QFETCH(int, index);
    QFETCH(int, role);
    QFETCH(int, opacity);
    QFETCH(QString, fixed);
    QFETCH(QString, written);
    TlvxColor color;
    QVERIFY(color.fromString(text));
    QCOMPARE(color.isDynamic(), dynamic);
    if (dynamic) {
        QCOMPARE(color.themeIndex(), index);
        QCOMPARE(color.colorRole(), role);
        QCOMPARE(color.alphaPercent(), opacity);
    } else {
        QCOMPARE(color.toQColor().name(QColor::HexArgb), fixed);
    }
    QCOMPARE(color.toString(), written);

    // The same through the XML form of an owner.
    ColorOwner owner;
    owner.color = color;
    const QString xml = owner.toXmlString(QStringLiteral("o"), false);
    QVERIFY2(xml.contains(QStringLiteral("<col val=\"%1\"/>").arg(written)), qPrintable(xml));
    ColorOwner back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("o")));
    // Compared with the written form rather than the input, because reading normalises: @1:150
    // comes back as @1.
    QCOMPARE(back.color.toString(), written);
}

void tst_TlvxColor::olderForm()
{
    // In this form the value and alpha sit on the field's own element, with alpha from 0 to 255.
    // Writing merges them: 128 becomes the trailing 80.
    const TlvxColor green = readOwner(QStringLiteral("<c val=\"00ff00\" alpha=\"128\"/>"));
    QVERIFY(!green.isDynamic());
    QCOMPARE(green.toQColor(), QColor(0, 255, 0, 128));
    QCOMPARE(green.toString(), QStringLiteral("00ff0080"));

    const TlvxColor emptyVal = readOwner(QStringLiteral("<c val=\"\"/>"));
    QVERIFY(!emptyVal.isValid());
    QCOMPARE(emptyVal.alphaPercent(), 0);

    // An empty value on the field does not end the reading; a col element inside it still supplies
    // the colour.
    const TlvxColor followed = readOwner(QStringLiteral("<c val=\"\"><col val=\"@1\"/></c>"));
    QVERIFY(followed.isDynamic());
    QCOMPARE(followed.themeIndex(), 1);

    // An owner without the field keeps its default.
    QCOMPARE(readOwner(QString()).toQColor(), QColor(Qt::blue));
}

void tst_TlvxColor::defaultValue()
{
    TlvxColor value;
    QVERIFY(!value.isValid());
    QCOMPARE(value.toString(), QString());
    ColorOwner owner;
    owner.color = value;
    const QString xml = owner.toXmlString(QStringLiteral("o"), false);
    // An empty colour is still written as an element. Without it, reading could not tell a saved
    // empty colour from a missing field, which keeps the owner's default.
    QVERIFY(xml.contains(QStringLiteral("<col val=\"\"/>")));
    ColorOwner back;
    back.color = value;
    back.fromXmlString(xml, QStringLiteral("o"));
    QVERIFY(!back.color.isValid());
    // Also into an owner whose default is a colour: a saved empty colour stays empty.
    ColorOwner withDefault;
    QVERIFY(withDefault.fromXmlString(xml, QStringLiteral("o")));
    QVERIFY(!withDefault.color.isValid());
    QCOMPARE(withDefault.color.alphaPercent(), 0);
    QVERIFY(value == TlvxColor());
    QVERIFY(!TlvxColor().fromString(QString()));
}

void tst_TlvxColor::resolution()
{
    const ThemePalette saved = ThemePalette::current();
    ThemePalette defaults;
    defaults.setDefaultColors();
    ThemePalette::setCurrent(defaults);

    TlvxColor dark;
    dark.fromString(QStringLiteral("@2-4:50"));
    // Half of 255 is 127.5, rounded to 128, hence the leading 80. The rest is the Dark shade of
    // the third default colour.
    QCOMPARE(dark.toQColor().name(QColor::HexArgb), QStringLiteral("#807f5720"));

    // The palette has no index 7, so the colour is black, but the opacity still applies: 40
    // percent of 255 is 102.
    const TlvxColor beyond(7, 17, 40);
    QCOMPARE(beyond.toQColor(), QColor(0, 0, 0, 102));

    // Roles from stored text that QPalette does not hold resolve to black, never crash.
    for (const QString &text : {QStringLiteral("@0-99"), QStringLiteral("@0-25")}) {
        TlvxColor color;
        color.fromString(text);
        QCOMPARE(color.toQColor(), QColor(Qt::black));
    }

    // A fixed colour and a reference resolving to the same colour are equal.
    QVERIFY(TlvxColor(QColor("#71a434")) == TlvxColor(0, 17, 100));
    ThemePalette::setCurrent(saved);
}

void tst_TlvxColor::followsPalette()
{
    const ThemePalette saved = ThemePalette::current();
    // Index 1 is #9de34c in the default palette, so both values start out equal. After the switch
    // only the reference changes, which shows that it does not store the colour it once resolved
    // to.
    TlvxColor dynamic(1, 17, 100);
    TlvxColor fixed(QColor("#9de34c"));
    QCOMPARE(dynamic.toQColor(), fixed.toQColor());

    ThemePalette other;
    other.setColors({QColor(Qt::red), QColor(Qt::green)});
    ThemePalette::setCurrent(other);
    QCOMPARE(dynamic.toQColor(), QColor(Qt::green));
    QCOMPARE(fixed.toQColor(), QColor("#9de34c"));
    ThemePalette::setCurrent(saved);
}

void tst_TlvxColor::alphaRounding()
{
    TlvxColor color(QColor(255, 255, 255));
    QCOMPARE(color.alphaPercent(), 100);
    // The percentage is kept apart from the alpha of a fixed colour: it stays at 100 while the
    // colour itself has alpha 128. setAlphaF() below changes both.
    color.setColor(QColor(10, 20, 30, 128));
    QCOMPARE(color.alphaPercent(), 100);
    QCOMPARE(color.toQColor().alpha(), 128);
    color.setAlphaF(0.5);
    QCOMPARE(color.alphaPercent(), 50);
    QCOMPARE(color.toQColor().alpha(), 128);
    QCOMPARE(TlvxColor(0, 17, 50).alpha255(), 128);
    // An invalid colour resets the percentage to 0, the value an empty colour has when read from
    // XML.
    color.setColor(QColor());
    QCOMPARE(color.alphaPercent(), 0);
}

VELLORIA_TEST_MAIN(tst_TlvxColor)
#include "tst_TlvxColor.moc"
