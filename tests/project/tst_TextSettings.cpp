/*
 * Checks how text box settings are read from XML, what they default to and how they are written.
 * Each test builds its own settings, through setters or from a short XML string, and looks at the
 * getters. The last test goes the whole way round: setters, XML, a second object, comparison.
 * Element names and their order in the XML are part of what is checked.
 */
#include "TestMain.h"
#include "project/TextSettings.h"

#include <QTest>

class tst_TextSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsFromEmptyElement();
    void hoverStartsAsCopy();
    void marquee_data();
    void marquee();
    void booleans_data();
    void booleans();
    void storedOrderAndRoundTrip();
};

void tst_TextSettings::defaultsFromEmptyElement()
{
    TextSettings settings;
    // Reading an element without children succeeds and gives the same values as a newly
    // constructed object, so each absent key falls back to its default.
    QVERIFY(settings.fromXmlString(QStringLiteral("<data/>"), QStringLiteral("data")));
    QCOMPARE(settings.textMargin(), 0);
    QCOMPARE(settings.orientation(), 0);
    QVERIFY(!settings.isMarquee());
    QCOMPARE(settings.marqueeSpeed(), 10);
    QVERIFY(!settings.isScrollbarHidden());
    QVERIFY(!settings.shadow().isEnabled());
    QCOMPARE(settings.normalLinkColor().toQColor(), QColor(Qt::blue));
    QCOMPARE(settings.overLinkColor().toQColor(), QColor(Qt::blue));
    QVERIFY(settings.isNormalLinkUnderlined());
    QVERIFY(settings.isOverLinkUnderlined());
    QCOMPARE(settings.headTagStyle(), 0);
    QVERIFY(settings == TextSettings());
}

void tst_TextSettings::hoverStartsAsCopy()
{
    TextSettings settings;
    settings.setNormalLinkColor(TlvxColor(QColor(Qt::red)));
    settings.setNormalLinkUnderlined(false);
    // The two link colours start out equal but are separate values: changing the normal link
    // leaves the hover link blue and underlined.
    QCOMPARE(settings.overLinkColor().toQColor(), QColor(Qt::blue));
    QVERIFY(settings.isOverLinkUnderlined());
}

void tst_TextSettings::marquee_data()
{
    QTest::addColumn<bool>("marquee");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    // Orientation has no effect while the marquee is off: neither direction is reported, even with
    // a stored 1.
    QTest::newRow("off") << false << 1 << false << false;
    QTest::newRow("vertical") << true << 0 << true << false;
    QTest::newRow("horizontal") << true << 1 << false << true;
    // Any other stored number than 0 seen here runs horizontally, so 2 behaves like 1 and is not
    // rejected.
    QTest::newRow("stored 2") << true << 2 << false << true;
}

void tst_TextSettings::marquee()
{
    QFETCH(bool, marquee);
    QFETCH(int, orientation);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    TextSettings settings;
    // The first arg() fills the orientation, the second the marquee word; swapping them would
    // store a word as the orientation.
    QVERIFY(settings.fromXmlString(QStringLiteral("<data><orientation val=\"%1\"/>"
                                                  "<marquee val=\"%2\"/></data>")
                                       .arg(orientation)
                                       .arg(marquee ? "true" : "false"),
                                   QStringLiteral("data")));
    QCOMPARE(settings.isVerticalMarquee(), vertical);
    QCOMPARE(settings.isHorizontalMarquee(), horizontal);
}

void tst_TextSettings::booleans_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("true") << "true" << true;
    // The comparison is case-sensitive, so TRUE reads as false, like any unknown word.
    QTest::newRow("TRUE") << "TRUE" << false;
    QTest::newRow("yes") << "yes" << false;
}

void tst_TextSettings::booleans()
{
    QFETCH(QString, stored);
    QFETCH(bool, value);
    TextSettings settings;
    QVERIFY(settings.fromXmlString(
        QStringLiteral("<data><hide_scrollbar val=\"%1\"/></data>").arg(stored),
        QStringLiteral("data")));
    QCOMPARE(settings.isScrollbarHidden(), value);
}

void tst_TextSettings::storedOrderAndRoundTrip()
{
    TextSettings settings;
    // The values differ from the defaults (5 for 0, 35 for 10, 3 for 0), so a key lost on the way
    // would show after reading.
    settings.setTextMargin(5);
    settings.setMarquee(true);
    settings.setMarqueeSpeed(35);
    settings.setHeadTagStyle(3);
    settings.setOverLinkColor(TlvxColor(QColor(0x11, 0x22, 0x33)));
    DropShadow shadow;
    shadow.setEnabled(true);
    settings.setShadow(shadow);

    const QString xml = settings.toXmlString(QStringLiteral("data"), false);
    QStringList keys;
    for (const char *key :
         {"text_margin", "orientation", "marquee", "marquee_speed", "hide_scrollbar", "shadow",
          "normal_link_color", "normal_link_underlined", "over_link_color", "over_link_underlined",
          "head_tag_style"}) {
        // The search leaves out the end of the tag, so looking for marquee also matches
        // marquee_speed. If the speed came first, both searches would give the same position, and
        // the strict comparison below would fail as it should.
        QVERIFY2(xml.contains(QLatin1Char('<') + QLatin1String(key)), key);
        keys << key;
    }
    // Comparing each key with the one before it is enough to fix the order of the whole list.
    for (int i = 1; i < keys.size(); ++i)
        QVERIFY2(xml.indexOf(QLatin1Char('<') + keys.at(i - 1))
                     < xml.indexOf(QLatin1Char('<') + keys.at(i)),
                 qPrintable(keys.at(i)));

    TextSettings read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("data")));
    QVERIFY(read == settings);
    QCOMPARE(read.marqueeSpeed(), 35);
    QCOMPARE(read.headTagStyle(), 3);
    QVERIFY(read.shadow().isEnabled());
    QCOMPARE(read.overLinkColor().toQColor(), QColor(0x11, 0x22, 0x33));
    // Guards the equality above: an operator that returned true for everything would fail here.
    QVERIFY(!(read == TextSettings()));
}

VELLORIA_TEST_GUILESS_MAIN(tst_TextSettings)
#include "tst_TextSettings.moc"
