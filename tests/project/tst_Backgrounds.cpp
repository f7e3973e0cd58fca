/*
 * Checks how background settings turn into CSS text, XML and painted pixels, and how they are read
 * back. The table-driven tests pair a _data slot, which adds rows, with the slot of the same name,
 * which Qt Test runs once per row. The tests build their own property objects, so no state passes
 * from one to the next. Several go through fromXmlString and toXmlString, which pins the stored
 * format as well as the values in memory.
 */
#include "TestMain.h"
#include "project/BackgroundProperties.h"
#include "project/CssText.h"
#include "project/PageBkProperties.h"
#include "project/ResourceReferenceOperation.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// Q_OBJECT sits in a .cpp here, so the generated .moc has to be included at the end of the file,
// after the class.
class tst_Backgrounds : public QObject
{
    Q_OBJECT

private slots:
    void opacityText_data();
    void opacityText();
    void geometryText();
    void defaults();
    void cornerSizes_data();
    void cornerSizes();
    void ring_data();
    void ring();
    void hasShadowReadOnly();
    void pageColourAndImage();
    void pageTemplateRemoved();
};

void tst_Backgrounds::opacityText_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("css");
    QTest::newRow("50") << 50 << "filter:alpha(opacity=50);-moz-opacity:0.50;opacity:0.50;";
    QTest::newRow("5") << 5 << "filter:alpha(opacity=5);-moz-opacity:0.05;opacity:0.05;";
    QTest::newRow("0") << 0 << "filter:alpha(opacity=0);-moz-opacity:0.00;opacity:0.00;";
    // Negative input is not clamped: -5 goes into both forms, as -5 and as -0.05.
    QTest::newRow("-5") << -5 << "filter:alpha(opacity=-5);-moz-opacity:-0.05;opacity:-0.05;";
    QTest::newRow("99") << 99 << "filter:alpha(opacity=99);-moz-opacity:0.99;opacity:0.99;";
    // From 100 upwards nothing is emitted, and the expected value is a null string rather than an
    // empty one.
    QTest::newRow("100") << 100 << QString();
    QTest::newRow("150") << 150 << QString();
}

void tst_Backgrounds::opacityText()
{
    QFETCH(int, percent);
    QFETCH(QString, css);
    QCOMPARE(CssText::opacity(percent), css);
    // QCOMPARE treats null and empty strings as equal, so nullness needs its own check.
    QCOMPARE(CssText::opacity(percent).isNull(), css.isNull());
}

void tst_Backgrounds::geometryText()
{
    // The two-point QRect constructor includes both corners, so the width is 109 - 10 + 1 = 100
    // and the height 69 - 20 + 1 = 50.
    QCOMPARE(CssText::geometry(QRect(QPoint(10, 20), QPoint(109, 69))),
             QStringLiteral("left:10px;top:20px;width:100px;height:50px;"));
    QCOMPARE(CssText::geometry(QRect()), QStringLiteral("left:0px;top:0px;width:0px;height:0px;"));
}

void tst_Backgrounds::defaults()
{
    BackgroundProperties background;
    const QString xml = background.toXmlString(QStringLiteral("bg"), false);
    QVERIFY(xml.contains(QStringLiteral("<corner_size val=\"\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<opacity val=\"100\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<border_size val=\"0\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<border_color>\n    <col val=\"969696\"/>")));
    QVERIFY(!xml.contains(QStringLiteral("has_shadow")));
    QCOMPARE(background.cornerSizes(), QList<int>({0, 0, 0, 0}));
    QVERIFY(background.hasBackground());
    // Both gradient colours must be invalid before hasBackground() turns false; repairColors()
    // then replaces an invalid colour with a valid, fully transparent black.
    background.gradient().col1().setColor(QColor());
    background.gradient().col2().setColor(QColor());
    QVERIFY(!background.hasBackground());
    background.repairColors();
    QCOMPARE(background.gradient().col1().toQColor(), QColor(0, 0, 0, 0));
}

void tst_Backgrounds::cornerSizes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("radii");
    QTest::newRow("8") << "8" << QList<int>({8, 8, 8, 8});
    // With fewer than four parts the first value serves all corners, so 20 is dropped.
    QTest::newRow("10;20") << "10;20" << QList<int>({10, 10, 10, 10});
    QTest::newRow("1;2;3;4") << "1;2;3;4" << QList<int>({1, 2, 3, 4});
    // Parts after the fourth are ignored.
    QTest::newRow("1;2;3;4;5") << "1;2;3;4;5" << QList<int>({1, 2, 3, 4});
    // A part that is not a number counts as 0 in its own corner and leaves the others alone.
    QTest::newRow("x;5;5;5") << "x;5;5;5" << QList<int>({0, 5, 5, 5});
    QTest::newRow("empty") << "" << QList<int>({0, 0, 0, 0});
    QTest::newRow(";;;") << ";;;" << QList<int>({0, 0, 0, 0});
    QTest::newRow("1;;3;4") << "1;;3;4" << QList<int>({1, 0, 3, 4});
    // The first radius is computed with toInt(), so the row follows Qt's own handling of the
    // spaces. The trailing semicolon only adds an ignored fifth part.
    QTest::newRow(" 2 ;-3;4;5;") << " 2 ;-3;4;5;"
                                 << QList<int>({QStringLiteral(" 2 ").toInt(), -3, 4, 5});
}

void tst_Backgrounds::cornerSizes()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, radii);
    BackgroundProperties background;
    QVERIFY(background.fromXmlString(
        QStringLiteral("<bg><corner_size val=\"%1\"/></bg>").arg(stored), QStringLiteral("bg")));
    QCOMPARE(background.cornerSizes(), radii);
    // A list of two sizes is not accepted: the stored text stays exactly as loaded, spaces and
    // extra parts included.
    background.setCornerSizes(QList<int>({3, 4}));
    QCOMPARE(background.cornerSize(), stored);
    background.setCornerSize(7);
    QCOMPARE(background.cornerSize(), QStringLiteral("7;7;7;7"));
}

void tst_Backgrounds::ring_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<QList<QPoint>>("painted");
    QTest::addColumn<QList<QPoint>>("clear");
    // Radii limited to 25 and the inner radii to 20; the inner rectangle stays unpainted.
    QTest::newRow("border 5") << 5 << QList<QPoint>({{50, 2}, {2, 25}, {97, 25}, {50, 47}})
                              << QList<QPoint>({{50, 25}, {6, 25}, {93, 25}, {1, 1}, {98, 48}});
    // Two borders of 30 exceed the height of 50, so no inner rectangle is left and the centre
    // (50,25) is painted too. The corners outside the arcs still stay clear.
    QTest::newRow("border 30") << 30 << QList<QPoint>({{50, 25}, {50, 2}, {25, 25}})
                               << QList<QPoint>({{1, 1}, {98, 48}});
}

void tst_Backgrounds::ring()
{
    QFETCH(int, border);
    QFETCH(QList<QPoint>, painted);
    QFETCH(QList<QPoint>, clear);
    BackgroundProperties background;
    background.setBorderSize(border);
    background.borderColor().setColor(Qt::red);
    // 40 is more than half the height of 50, so the radius is cut to 25; with a border of 5 the
    // inner radius is 25 - 5 = 20.
    background.setCornerSize(40);
    QImage image(100, 50, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before alpha 0 can mean "not
    // painted".
    image.fill(Qt::transparent);
    QPainter painter(&image);
    background.paintBorder(&painter, QRect(QPoint(0, 0), QPoint(99, 49)));
    // A new painter has no brush, so this shows that paintBorder() does not leave its fill brush
    // behind.
    QCOMPARE(painter.brush().style(), Qt::NoBrush);
    painter.end();
    for (const QPoint &p : painted)
        QVERIFY2(image.pixelColor(p) == QColor(Qt::red),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : clear)
        QVERIFY2(image.pixelColor(p).alpha() == 0,
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

// has_shadow is accepted on load but not written back. A value of true switches the shadow on,
// while false leaves an enabled shadow as it was.
void tst_Backgrounds::hasShadowReadOnly()
{
    BackgroundProperties background;
    QVERIFY(background.fromXmlString(QStringLiteral("<bg><has_shadow val=\"true\"/></bg>"),
                                     QStringLiteral("bg")));
    QVERIFY(background.shadow().isEnabled());
    QVERIFY(!background.toXmlString(QStringLiteral("bg"), false)
                 .contains(QStringLiteral("has_shadow")));
    BackgroundProperties off;
    off.shadow().setEnabled(true);
    off.fromXmlString(QStringLiteral("<bg><has_shadow val=\"false\"/></bg>"), QStringLiteral("bg"));
    QVERIFY(off.shadow().isEnabled());
}

void tst_Backgrounds::pageColourAndImage()
{
    PageBkProperties page;
    QVERIFY(page.fromXmlString(QStringLiteral("<bk><color val=\"\"/></bk>"), QStringLiteral("bk")));
    QCOMPARE(page.color()->toQColor(), QColor(Qt::white));
    QVERIFY(page.fromXmlString(QStringLiteral("<bk><color><col val=\"@1:0\"/></color></bk>"),
                               QStringLiteral("bk")));
    QCOMPARE(page.color()->toQColor(), QColor(Qt::white));
    // The img element appears in the XML only once an image is set, and then carries the default
    // size of 800 by 1300.
    QVERIFY(!page.toXmlString(QStringLiteral("bk"), false).contains(QStringLiteral("<img>")));
    page.setImage(QStringLiteral("back.png"));
    QVERIFY(!page.image()->syncModification().isEmpty());
    QVERIFY(page.toXmlString(QStringLiteral("bk"), false).contains(QStringLiteral("<img>")));
    QVERIFY(page.toXmlString(QStringLiteral("bk"), false)
                .contains(QStringLiteral("<size width=\"800\" height=\"1300\"/>")));
}

void tst_Backgrounds::pageTemplateRemoved()
{
    PageBkProperties page;
    page.setTemplateName(QStringLiteral("t.wtml"));
    page.setPageFooter(QStringLiteral("t.wtml"));
    // The operation for another page runs first, while both names are still set, to show that a
    // mismatch changes neither the names nor the operation's modified flag.
    ResourceReferenceOperation other;
    other.initRemoveLinkInternalPages(QStringLiteral("x.wtml"));
    page.applyResourceOperation(&other, QStringLiteral("0.wpml"));
    QCOMPARE(page.templateName(), QStringLiteral("t.wtml"));
    QCOMPARE(page.pageFooter(), QStringLiteral("t.wtml"));
    QVERIFY(!other.isModified());

    // A fresh operation is used so that isModified() reflects this removal alone. One pass clears
    // both the template and the footer, as both name t.wtml.
    ResourceReferenceOperation removal;
    removal.initRemoveLinkInternalPages(QStringLiteral("t.wtml"));
    page.applyResourceOperation(&removal, QStringLiteral("0.wpml"));
    QVERIFY(page.templateName().isEmpty());
    QVERIFY(page.pageFooter().isEmpty());
    QVERIFY(removal.isModified());
}

VELLORIA_TEST_MAIN(tst_Backgrounds)
#include "tst_Backgrounds.moc"
