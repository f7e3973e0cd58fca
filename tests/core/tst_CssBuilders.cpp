/*
 * Pins the exact CSS and HTML text that HtmlUtil builds for borders, corner radii, shadows,
 * positions and include tags. Most checks compare whole strings, so a changed space, semicolon or
 * order of declarations fails as well. The include tags carry a number drawn at random: one test
 * therefore matches them against a pattern, and another seeds ProcessRandom before it compares
 * exact text.
 */
#include "TestMain.h"
#include "core/util/HtmlUtil.h"
#include "core/util/ProcessRandom.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

class tst_CssBuilders : public QObject
{
    Q_OBJECT

private slots:
    void border_data();
    void border();
    void borderRadius_data();
    void borderRadius();
    void borderRadiusForms();
    void shadowOffsets_data();
    void shadowOffsets();
    void shadows();
    void positions();
    void versionedIncludeTag_data();
    void versionedIncludeTag();
    void versionedIncludeTagFollowsSeed();
};

void tst_CssBuilders::border_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");

    QTest::newRow("red") << 2 << QColor(Qt::red) << QStringLiteral("border:2px solid #ff0000;");
    // An opaque colour is written as #rrggbb, a translucent one as rgba() with alpha as a rounded
    // fraction: 128 / 255 = 0.502 becomes 0.5.
    QTest::newRow("translucent") << 1 << QColor(0, 0, 255, 128)
                                 << QStringLiteral("border:1px solid rgba(0,0,255,0.5);");
    // A width of zero or less still gives a declaration, not an empty text, so it can override a
    // border set elsewhere.
    QTest::newRow("zero width") << 0 << QColor(Qt::red) << QStringLiteral("border:0px;");
    QTest::newRow("negative width") << -3 << QColor(Qt::red) << QStringLiteral("border:0px;");
    QTest::newRow("invalid colour") << 4 << QColor() << QStringLiteral("border:4px solid ;");
}

void tst_CssBuilders::border()
{
    QFETCH(int, width);
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    QCOMPARE(HtmlUtil::cssBorder(width, color), expected);
}

void tst_CssBuilders::borderRadius_data()
{
    // The order is that of CSS: top left, top right, bottom right, bottom left.
    QTest::addColumn<QList<int>>("radii");
    // A default QSize is invalid and means that the radii have no limit.
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<QString>("expected");

    QTest::newRow("top corners")
        << QList<int>{5, 5, 0, 0} << QSize()
        << QStringLiteral("-moz-border-radius:5px 5px 0px 0px;border-radius:5px 5px 0px 0px;"
                          "-webkit-border-top-left-radius:5px;-webkit-border-top-right-radius:5px;"
                          "-webkit-border-bottom-right-radius:0px;"
                          "-webkit-border-bottom-left-radius:0px;");
    QTest::newRow("one corner")
        << QList<int>{0, 0, 0, 3} << QSize()
        << QStringLiteral("-moz-border-radius:0px 0px 0px 3px;border-radius:0px 0px 0px 3px;"
                          "-webkit-border-top-left-radius:0px;-webkit-border-top-right-radius:0px;"
                          "-webkit-border-bottom-right-radius:0px;"
                          "-webkit-border-bottom-left-radius:3px;");
    // The limit is half the smaller side: min(50, 30) / 2 = 15, so 40 becomes 15.
    QTest::newRow("limited by the smaller side")
        << QList<int>{40, 40, 40, 40} << QSize(50, 30)
        << QStringLiteral("-moz-border-radius:15px;border-radius:15px;-webkit-border-radius:15px;");
    // 7 / 2 is cut to 3, which lowers each 10 to 3 and leaves the 2 alone.
    QTest::newRow("odd side truncated")
        << QList<int>{10, 2, 10, 10} << QSize(7, 100)
        << QStringLiteral("-moz-border-radius:3px 2px 3px 3px;border-radius:3px 2px 3px 3px;"
                          "-webkit-border-top-left-radius:3px;-webkit-border-top-right-radius:2px;"
                          "-webkit-border-bottom-right-radius:3px;"
                          "-webkit-border-bottom-left-radius:3px;");
    // The limit applies before the radii are compared: 9, 4, 3, 3 become 3, 3, 3, 3 and get the
    // short form.
    QTest::newRow("limit makes radii equal")
        << QList<int>{9, 4, 3, 3} << QSize(7, 100)
        << QStringLiteral("-moz-border-radius:3px;border-radius:3px;-webkit-border-radius:3px;");
    // The limit here is 50; it only lowers radii and does not raise the 2.
    QTest::newRow("small radii not raised")
        << QList<int>{2, 2, 2, 2} << QSize(100, 100)
        << QStringLiteral("-moz-border-radius:2px;border-radius:2px;-webkit-border-radius:2px;");
    QTest::newRow("all zero") << QList<int>{0, 0, 0, 0} << QSize() << QString();
    // Without any radius above zero the result is empty, whether or not a size is given.
    QTest::newRow("negative only") << QList<int>{-1, -2, 0, -4} << QSize(10, 10) << QString();
    QTest::newRow("equal and negative") << QList<int>{-3, -3, -3, -3} << QSize() << QString();
    // Whether there is anything to write is decided before the limit applies: 5 is above zero,
    // then 1 / 2 = 0 lowers it, so declarations of 0px appear instead of an empty text.
    QTest::newRow("limited to nothing by a thin box")
        << QList<int>{5, 5, 5, 5} << QSize(1, 40)
        << QStringLiteral("-moz-border-radius:0px;border-radius:0px;-webkit-border-radius:0px;");
    QTest::newRow("equal, no limit")
        << QList<int>{1234, 1234, 1234, 1234} << QSize()
        << QStringLiteral(
               "-moz-border-radius:1234px;border-radius:1234px;-webkit-border-radius:1234px;");
}

void tst_CssBuilders::borderRadius()
{
    QFETCH(QList<int>, radii);
    QFETCH(QSize, maxSize);
    QFETCH(QString, expected);
    QCOMPARE(HtmlUtil::cssBorderRadius(radii.at(0), radii.at(1), radii.at(2), radii.at(3), maxSize),
             expected);
    // The list form must agree with the form that takes four numbers, in every row.
    QCOMPARE(HtmlUtil::cssBorderRadius(radii, maxSize), expected);
    // The test looks at the radii as given, so the row 9, 4, 3, 3 is left out although its limited
    // radii are equal.
    if (std::all_of(radii.cbegin(), radii.cend(), [&](int r) { return r == radii.first(); })) {
        // The one-radius form appended in place gives the same declarations.
        QString text = QStringLiteral("top:0px;");
        HtmlUtil::appendCssBorderRadius(text, radii.first(), maxSize);
        // The text set beforehand must survive, which shows that the function appends and does not
        // replace. For rows with an empty result it stays as it was.
        QCOMPARE(text, QStringLiteral("top:0px;") + expected);
    }
}

void tst_CssBuilders::borderRadiusForms()
{
    const QString all6 = QStringLiteral("-moz-border-radius:6px;border-radius:6px;"
                                        "-webkit-border-radius:6px;");
    QCOMPARE(HtmlUtil::cssBorderRadius(6), all6);
    QCOMPARE(HtmlUtil::cssBorderRadius(QList<int>{6}), all6);
    // A list of fewer than four radii, here three, uses its first one for all corners and ignores
    // the rest.
    QCOMPARE(HtmlUtil::cssBorderRadius(QList<int>{6, 1, 2}), all6);
    // An empty list has no first radius and gives an empty text.
    QCOMPARE(HtmlUtil::cssBorderRadius(QList<int>{}), QString());
    QCOMPARE(
        HtmlUtil::cssBorderRadius(40, QSize(50, 30)),
        QStringLiteral("-moz-border-radius:15px;border-radius:15px;-webkit-border-radius:15px;"));
    // Only four equal radii use the shorthand.
    QVERIFY(
        !HtmlUtil::cssBorderRadius(4, 4, 4, 5).contains(QLatin1String("-webkit-border-radius")));
}

void tst_CssBuilders::shadowOffsets_data()
{
    // Degrees from the right, turning clockwise on screen, because y grows downwards in CSS: x is
    // distance * cos(angle) and y is distance * sin(angle).
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("offsets");

    // 10 * cos(45) = 7.07 gives 7px.
    QTest::newRow("45") << 45 << 10 << QStringLiteral("7px 7px");
    // 3 * cos(135) = -2.12 gives -2px, and 3 * sin(135) = 2.12 gives 2px.
    QTest::newRow("135") << 135 << 3 << QStringLiteral("-2px 2px");
    QTest::newRow("0 right") << 0 << 5 << QStringLiteral("5px 0px");
    // In floating point cos(90) is not exactly zero; the row demands a plain 0px, with no tiny
    // fraction left over.
    QTest::newRow("90 down") << 90 << 5 << QStringLiteral("0px 5px");
    QTest::newRow("180 left") << 180 << 5 << QStringLiteral("-5px 0px");
    QTest::newRow("270 up") << 270 << 5 << QStringLiteral("0px -5px");
}

void tst_CssBuilders::shadowOffsets()
{
    QFETCH(int, angle);
    QFETCH(int, distance);
    QFETCH(QString, offsets);
    QCOMPARE(HtmlUtil::cssTextShadow(true, angle, distance, 2, Qt::black),
             QStringLiteral("text-shadow:") + offsets + QStringLiteral(" 2px #000000;"));
}

void tst_CssBuilders::shadows()
{
    // The same value is expected in the one text-shadow and in the three box-shadow declarations.
    // The unprefixed one comes last, so it wins where a browser treats a prefixed name as its
    // alias.
    const QString value = QStringLiteral("7px 7px 4px #000000;");
    QCOMPARE(HtmlUtil::cssBoxShadow(true, 45, 10, 4, Qt::black),
             QStringLiteral("-webkit-box-shadow:") + value + QStringLiteral("-moz-box-shadow:")
                 + value + QStringLiteral("box-shadow:") + value);
    QCOMPARE(HtmlUtil::cssTextShadow(true, 45, 10, 4, Qt::black),
             QStringLiteral("text-shadow:") + value);
    // Alpha 64 / 255 = 0.251 is written as 0.25.
    QCOMPARE(HtmlUtil::cssTextShadow(true, 0, 2, 1, QColor(0, 0, 0, 64)),
             QStringLiteral("text-shadow:2px 0px 1px rgba(0,0,0,0.25);"));
    QCOMPARE(HtmlUtil::cssTextShadow(true, 0, 2, 1, QColor()),
             QStringLiteral("text-shadow:2px 0px 1px ;"));
    // The first argument switches the shadow on; when it is false the result is empty, so a caller
    // can append it without a test of its own.
    QCOMPARE(HtmlUtil::cssBoxShadow(false, 45, 10, 4, Qt::black), QString());
    QCOMPARE(HtmlUtil::cssTextShadow(false, 45, 10, 4, Qt::black), QString());
}

void tst_CssBuilders::positions()
{
    // A negative left and different values for the other three sides make a swapped or unsigned
    // number visible.
    const QRect rect(-3, 4, 100, 50);
    QCOMPARE(HtmlUtil::cssGeometry(rect),
             QStringLiteral("left:-3px;top:4px;width:100px;height:50px;"));
    QCOMPARE(HtmlUtil::cssPosition(QPoint(7, -8)), QStringLiteral("left:7px;top:-8px;"));
    QCOMPARE(HtmlUtil::cssClipRect(rect), QStringLiteral("clip:rect(4px 100px 50px -3px);"));
    QCOMPARE(HtmlUtil::cssNoUserSelect(),
             QStringLiteral("user-select:none;-webkit-user-select:none;"));
}

void tst_CssBuilders::versionedIncludeTag_data()
{
    QTest::addColumn<QString>("path");
    // A regular expression for the whole tag, because the version differs from draw to draw; an
    // empty one stands for no tag. The version is a 0 and three digits.
    QTest::addColumn<QString>("pattern");

    QTest::newRow("script") << QStringLiteral("js/menu.js")
                            << QStringLiteral("<script type=\"text/javascript\" "
                                              "src=\"js/menu\\.js\\?v=0\\d{3}\"></script>\\n");
    QTest::newRow("style sheet") << QStringLiteral("http://host/a b.css")
                                 << QStringLiteral(
                                        "<link type=\"text/css\" rel=\"stylesheet\" "
                                        "href=\"http://host/a b\\.css\\?v=0\\d{3}\"/>\\n");
    // Quotes, angle brackets and ampersands become numeric references, so a quote in the path does
    // not end the src attribute. The backslashes belong to the pattern, not to the tag.
    QTest::newRow("markup in the path")
        << QStringLiteral("x\"><script>alert(1)</script><a b=\"&.js")
        << QStringLiteral("<script type=\"text/javascript\" "
                          "src=\"x&#34;&#62;&#60;script&#62;alert\\(1\\)&#60;/script&#62;&#60;a "
                          "b=&#34;&#38;\\.js\\?v=0\\d{3}\"></script>\\n");
    // The ending is compared with its case, so .JS and .CSS give no tag, just like a path without
    // an ending.
    QTest::newRow("upper-case JS") << QStringLiteral("a.JS") << QString();
    QTest::newRow("upper-case CSS") << QStringLiteral("a.CSS") << QString();
    QTest::newRow("no extension") << QStringLiteral("script") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_CssBuilders::versionedIncludeTag()
{
    QFETCH(QString, path);
    QFETCH(QString, pattern);
    const QString tag = HtmlUtil::versionedIncludeTag(path);
    // The pattern is anchored at both ends, otherwise extra text around a correct tag, or a second
    // tag after it, would still match.
    if (pattern.isEmpty())
        QCOMPARE(tag, QString());
    else
        QVERIFY2(
            QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(tag).hasMatch(),
            qPrintable(tag));
}

void tst_CssBuilders::versionedIncludeTagFollowsSeed()
{
    // Seed 1735 draws a number ending in 042 first: the version is padded to four digits.
    ProcessRandom::seed(1735);
    QCOMPARE(HtmlUtil::versionedIncludeTag(QStringLiteral("a.js")),
             QStringLiteral("<script type=\"text/javascript\" src=\"a.js?v=0042\"></script>\n"));

    // The same seed repeats the same sequence, so the first and second tag must come back in the
    // same order. Another draw between the seed and these calls would shift them.
    ProcessRandom::seed(99);
    const QString first = HtmlUtil::versionedIncludeTag(QStringLiteral("a.css"));
    // The two tags are not required to differ, since two draws may be equal by chance.
    const QString second = HtmlUtil::versionedIncludeTag(QStringLiteral("a.css"));
    ProcessRandom::seed(99);
    QCOMPARE(HtmlUtil::versionedIncludeTag(QStringLiteral("a.css")), first);
    QCOMPARE(HtmlUtil::versionedIncludeTag(QStringLiteral("a.css")), second);
}

VELLORIA_TEST_GUILESS_MAIN(tst_CssBuilders)
#include "tst_CssBuilders.moc"
