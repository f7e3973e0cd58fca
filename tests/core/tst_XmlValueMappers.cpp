/*
 * Checks how values of many types are written as XML attributes and read back through XmlMapping.
 * Small helper objects wrap one value or a few fields, and the tests turn them into text, parse
 * text into them, and compare the result with literals or with what Qt's own conversions and a
 * plain first-child search give. Most reading tests start from a value unlike the expected one, so
 * a read that does nothing shows up. The date-time tests also change the TZ environment variable,
 * which is shared by the whole process and put back by a scope guard at the end of the test
 * function.
 */
#include "TestMain.h"
#include "core/xml/StoredDateTime.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingContext.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QPointF>
#include <QRandomGenerator>
#include <QRect>
#include <QRectF>
#include <QScopeGuard>
#include <QSize>
#include <QTest>

#include <cmath>

namespace {

// The literals in the tests spell these names out as <v> and <r>, and written() counts on the root
// name being one character long, so neither can change alone.
const QString fieldName = QStringLiteral("v");
const QString rootName = QStringLiteral("r");

// An object with one field of type T mapped as "v"; found tells whether the last read found it.
template<typename T> class Field : public XmlMapping
{
public:
    Field() = default;
    explicit Field(const T &initial)
        : value(initial)
    {}
    // One function serves both directions: the context decides whether xmlMap writes value out or
    // fills it from the element. The result of the call is stored in either direction, but the
    // tests look at it after a read.
    void xmlSerialize(XmlMappingContext *context) override
    {
        found = xmlMap(context, fieldName, value);
    }

    // The empty braces give a number or bool a defined start of zero or false, where a plain
    // declaration would leave it indeterminate.
    T value{};
    bool found = false;
};

// The lines a value writes below the root, without the root's own lines.
template<typename T> QString written(const T &value)
{
    // Works on a copy, as mapping needs an object it may change and the parameter is const.
    Field<T> field(value);
    const QString text = field.toXmlString(rootName, false);
    // The text starts with "<r>" and a line feed, 4 characters, and ends with "</r>" and a line
    // feed, 5 characters. A value that writes nothing leaves 9 characters in total, so the middle
    // has length 0 and the result is empty.
    return text.mid(4, text.size() - 4 - 5);
}

// Writes value with one object and reads the text into a second one that starts from initial, so
// nothing can pass from one to the other except through the XML. A non-default initial shows
// whether old content is replaced or added to.
template<typename T> T readBack(const T &value, const T &initial = T())
{
    Field<T> field(initial);
    field.fromXmlString(Field<T>(value).toXmlString(rootName, false), rootName);
    return field.value;
}

// Reads the field from the body of a root element, starting from initial.
template<typename T> Field<T> readFrom(const QString &body, const T &initial = T())
{
    Field<T> field(initial);
    // The body goes in unescaped, so callers pass finished markup. Badly formed markup is not
    // reported here, since the result of fromXmlString is dropped; the returned field then has to
    // tell.
    field.fromXmlString(QStringLiteral("<r>%1</r>").arg(body), rootName);
    return field;
}

// Holds one plain field and one map, because the two behave differently when their element is
// missing: the string keeps its value and the map is emptied.
class Inner : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("name"), name);
        xmlMap(context, QStringLiteral("map"), map);
    }

    QString name;
    QMap<QString, QString> map;
};

// Nests Inner one level down, so that a read can be tried where the element of the member object
// itself is absent.
class Outer : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("inner"), inner);
    }

    Inner inner;
};

// Fields as a stored object reads them: two names alike but for their middle, a number, a member
// object and a field first asked for and then read.
class Record : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("mark_a_x"), first);
        xmlMap(context, QStringLiteral("mark_b_x"), second);
        xmlMap(context, QStringLiteral("count"), count);
        xmlMap(context, QStringLiteral("inner"), inner);
        // hasElement answers false while writing, even when the context holds an element with such
        // a child, so this field takes part in reading only. On reading, the question and the
        // following xmlMap look up the same name twice in a row and must both land on the first
        // such element.
        if (hasElement(context, QStringLiteral("legacy")))
            xmlMap(context, QStringLiteral("legacy"), legacy);
    }

    // The dash and the -1 stand for "not read", which keeps a missing element apart from one that
    // is there with an empty value or a zero.
    QString first = QStringLiteral("-");
    QString second = QStringLiteral("-");
    int count = -1;
    Inner inner;
    QString legacy = QStringLiteral("-");
};

// Makes zone the local time zone until the result is destroyed.
auto localZone(const QByteArray &zone)
{
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether TZ
    // existed is asked separately; otherwise an unset TZ would come back as an empty one.
    const QByteArray previousZone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", zone);
    // The lambda captures by value because it runs after this function has returned. The caller
    // must keep the guard in a named variable: a discarded result is destroyed at once and the old
    // zone returns before the test has used the new one.
    return qScopeGuard([previousZone, hadZone]() {
        if (hadZone)
            qputenv("TZ", previousZone);
        else
            qunsetenv("TZ");
    });
}

// An hour that the return from summer time repeats takes the offset the C library guesses from
// its previous conversion: readings compared come each right after this one.
QDateTime previousConversion()
{
    // The date itself does not matter, only that it is the same one each time. Building a local
    // date-time makes Qt convert it, so callers may ignore the result and still get the effect.
    return QDateTime(QDate(1990, 5, 6), QTime(7, 8, 9));
}

// Equality of two QDateTime values looks at the moment they denote, so 07:26:48 UTC and 09:26:48
// at +02:00 would pass as equal. Comparing date, time, kind of time and offset one by one tells
// them apart. A failing QCOMPARE returns from this helper only; the failure is recorded and the
// caller goes on.
void compareDateTimes(const QDateTime &read, const QDateTime &expected)
{
    QCOMPARE(read.isValid(), expected.isValid());
    QCOMPARE(read.date(), expected.date());
    QCOMPARE(read.time(), expected.time());
    QCOMPARE(read.timeSpec(), expected.timeSpec());
    QCOMPARE(read.offsetFromUtc(), expected.offsetFromUtc());
    QCOMPARE(read.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
}

} // namespace

// Qt Test runs the private slots as tests. One whose name ends in _data is not a test itself but
// fills the table for the slot without that ending, which then runs once per row; the two names
// must be changed together.
class tst_XmlValueMappers : public QObject
{
    Q_OBJECT

private slots:
    void writtenForms_data();
    void writtenForms();
    void roundTrips();
    void boolReading_data();
    void boolReading();
    void missingElementAndMissingValue();
    void lenientConversions();
    void colourReading();
    void dateTimeReading();
    void dateTimeTexts_data();
    void dateTimeTexts();
    void storedDateTimeTexts_data();
    void storedDateTimeTexts();
    void storedDateTimeWithoutText();
    void trimmedText();
    void listsAndMaps();
    void memberObjectWithoutElement();
    void lookups();
    void lookupsFindTheFirstOfTheName_data();
    void lookupsFindTheFirstOfTheName();
    void manyNamesInAnyOrder();
    void storedOrderAndRepeats_data();
    void storedOrderAndRepeats();
    void numberTexts_data();
    void numberTexts();
};

void tst_XmlValueMappers::writtenForms_data()
{
    // Both columns are strings because the rows cover many value types: each value is turned into
    // text here, while the table is built, and the test slot has only to compare.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // The ampersand must be replaced first or in a single pass. Otherwise the one in "&lt;" would
    // be escaped again. Text that already looks like an entity is still plain text, so "&amp;"
    // becomes "&amp;amp;".
    QTest::newRow("five entities, ampersand once")
        << written(QStringLiteral("&<>\"'&amp;"))
        << QStringLiteral("  <v val=\"&amp;&lt;&gt;&quot;&apos;&amp;amp;\"/>\n");
    QTest::newRow("line feed and tab stay raw")
        << written(QStringLiteral("a\nb\tc")) << QStringLiteral("  <v val=\"a\nb\tc\"/>\n");
    QTest::newRow("bool") << written(true) + written(false)
                          << QStringLiteral("  <v val=\"true\"/>\n  <v val=\"false\"/>\n");
    QTest::newRow("int") << written(-42) << QStringLiteral("  <v val=\"-42\"/>\n");
    // A ushort is written in hexadecimal without prefix or padding, unlike an int.
    QTest::newRow("ushort") << written(ushort(0xbeef)) + written(ushort(0))
                            << QStringLiteral("  <v val=\"beef\"/>\n  <v val=\"0\"/>\n");
    // A qint64 is hexadecimal too, and a negative one appears as its 64-bit two's complement:
    // 5000000000 is 12a05f200 and -1 is sixteen times f. The reader has to take that pattern back
    // as a signed value.
    QTest::newRow("qint64") << written(qint64(5000000000)) + written(qint64(-1))
                            << QStringLiteral("  <v val=\"12a05f200\"/>\n"
                                              "  <v val=\"ffffffffffffffff\"/>\n");
    // The unsigned 64-bit type is written in decimal, so it does not share the form of qint64;
    // swapping the type of a stored field changes what its text means.
    QTest::newRow("quint64") << written(quint64(18446744073709551615ULL))
                             << QStringLiteral("  <v val=\"18446744073709551615\"/>\n");
    QTest::newRow("double, shortest text that reads back")
        << written(1234567.0) + written(0.1) + written(-0.0000001) + written(1.0 / 3)
        << QStringLiteral("  <v val=\"1234567\"/>\n  <v val=\"0.1\"/>\n"
                          "  <v val=\"-1e-07\"/>\n  <v val=\"0.3333333333333333\"/>\n");
    QTest::newRow("bytes") << written(QByteArray("hello")) + written(QByteArray())
                           << QStringLiteral("  <v val=\"aGVsbG8=\"/>\n  <v val=\"\"/>\n");
    // The form stops at whole seconds, so the 42 milliseconds are dropped. An invalid date-time
    // still writes its element, with an empty val.
    QTest::newRow("date-time") << written(QDateTime(QDate(2017, 7, 12), QTime(9, 5, 3, 42)))
                                      + written(QDateTime())
                               << QStringLiteral(
                                      "  <v val=\"2017-07-12T09:05:03\"/>\n  <v val=\"\"/>\n");
    // The alpha attribute appears only if the colour is not fully opaque: 255 is left out, 128 is
    // written. The blank before the closing slash in that form is part of the expected text.
    QTest::newRow("colours") << written(QColor(255, 0, 0)) + written(QColor(255, 0, 0, 128))
                                    + written(QColor())
                             << QStringLiteral("  <v val=\"ff0000\"/>\n"
                                               "  <v val=\"ff0000\" alpha=\"128\" />\n"
                                               "  <v val=\"\"/>\n");
    QTest::newRow("size") << written(QSize(3, -4))
                          << QStringLiteral("  <v width=\"3\" height=\"-4\"/>\n");
    QTest::newRow("point") << written(QPoint(-1, 2)) << QStringLiteral("  <v x=\"-1\" y=\"2\"/>\n");
    QTest::newRow("pointf") << written(QPointF(0.5, 1234567.0))
                            << QStringLiteral("  <v x=\"0.5\" y=\"1234567\"/>\n");
    QTest::newRow("rect") << written(QRect(1, 2, 3, 4))
                          << QStringLiteral("  <v x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>\n");
    // The shortest form may switch to an exponent: 1e7 becomes 1e+07, which is shorter than
    // 10000000, while 1234567 stays in plain digits.
    QTest::newRow("rectf") << written(QRectF(0.25, 2, 3.5, 1e7))
                           << QStringLiteral(
                                  "  <v x=\"0.25\" y=\"2\" width=\"3.5\" height=\"1e+07\"/>\n");
    // Items are joined by semicolons, and an empty item leaves two in a row. The separator itself
    // is not escaped inside an item.
    QTest::newRow("string list") << written(
        QStringList{QStringLiteral("a&b"), QString(), QStringLiteral("c")})
                                 << QStringLiteral("  <v val=\"a&amp;b;;c\"/>\n");
    QTest::newRow("int list") << written(QList<int>{1, -2, 3})
                              << QStringLiteral("  <v val=\"1;-2;3\"/>\n");
    // Not even an empty element is written for an empty map, so a reader has to take the missing
    // element as an empty map.
    QTest::newRow("empty map writes nothing") << written(QMap<QString, QString>()) << QString();
    // Entries are child elements that carry the same name as the map's own element, with the key
    // and the value as attributes. QMap keeps its keys sorted, so the order of insertion does not
    // show.
    QTest::newRow("map in key order, escaped")
        << written(QMap<QString, QString>{{QStringLiteral("b"), QStringLiteral("<2>")},
                                          {QStringLiteral("a\""), QStringLiteral("1")}})
        << QStringLiteral("  <v>\n    <v key=\"a&quot;\" val=\"1\"/>\n"
                          "    <v key=\"b\" val=\"&lt;2&gt;\"/>\n  </v>\n");
}

void tst_XmlValueMappers::writtenForms()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void tst_XmlValueMappers::roundTrips()
{
    // Line feeds, tabs and carriage returns are written raw into the attribute. A parser following
    // the XML standard would normalise them to spaces, so this text comes back whole only because
    // the reader leaves attribute text as it is. The last two characters lie outside ASCII and
    // check the encoding.
    const QString text = QStringLiteral("&<>\"' \n\t\r\n end ") + QChar(0xe9) + QChar(0x20ac);
    QCOMPARE(readBack(text), text);
    QCOMPARE(readBack(-42), -42);
    QCOMPARE(readBack(ushort(0xbeef)), ushort(0xbeef));
    QCOMPARE(readBack(qint64(5000000000)), qint64(5000000000));
    QCOMPARE(readBack(qint64(-5)), qint64(-5));
    QCOMPARE(readBack(quint64(18446744073709551615ULL)), quint64(18446744073709551615ULL));
    // Every double comes back exactly as it was (QCOMPARE would forgive a small difference); a
    // file written with six significant digits reads as it did.
    for (const double value : {1234567.0, 0.1, 0.1 + 0.2, 1.0 / 3, -2.5e-300,
                               1.7976931348623157e308, 4.9406564584124654e-324})
        QVERIFY2(readBack(value) == value, qPrintable(QString::number(value, 'g', 17)));
    // Six significant digits of 1234567 are 1.23457e+06, which is 1234570 exactly; the digits lost
    // in writing are not guessed back.
    QVERIFY(readFrom<double>(QStringLiteral("<v val=\"1.23457e+06\"/>")).value == 1234570.0);
    const QRectF rect(1.0 / 3, 2.0 / 3, 1e-9 / 7, 123456.789);
    const QRectF rectRead = readBack(rect);
    // The coordinates are compared one by one with ==, since the equality of QRectF and QPointF
    // tolerates small differences and would hide a lost last digit.
    QVERIFY(rectRead.x() == rect.x() && rectRead.y() == rect.y() && rectRead.width() == rect.width()
            && rectRead.height() == rect.height());
    const QPointF pointRead = readBack(QPointF(1.0 / 3, 0.1 + 0.2));
    QVERIFY(pointRead.x() == 1.0 / 3 && pointRead.y() == 0.1 + 0.2);
    // The length is given because the array starts with a zero byte, at which a plain C string
    // would end.
    QCOMPARE(readBack(QByteArray("\0\1binary", 8)), QByteArray("\0\1binary", 8));
    const QDateTime moment(QDate(2017, 7, 12), QTime(9, 5, 3));
    QCOMPARE(readBack(moment), moment);
    QCOMPARE(readBack(QColor(1, 2, 3, 128)), QColor(1, 2, 3, 128));
    // An invalid colour does not survive the trip: it writes an empty val, and an empty val reads
    // as opaque white.
    QCOMPARE(readBack(QColor()), QColor(Qt::white));
    QCOMPARE(readBack(QSize(3, 4)), QSize(3, 4));
    QCOMPARE(readBack(QPoint(-1, 2)), QPoint(-1, 2));
    QCOMPARE(readBack(QPointF(0.5, -2.25)), QPointF(0.5, -2.25));
    QCOMPARE(readBack(QRect(-1, 2, 30, 40)), QRect(-1, 2, 30, 40));
    QCOMPARE(readBack(QRectF(0.5, 1, 2.5, 3)), QRectF(0.5, 1, 2.5, 3));
    // The list writes "a;;c;d". Reading splits at each semicolon and drops empty parts, so the
    // empty item disappears and "c;d" turns into two items.
    QCOMPARE(readBack(QStringList{QStringLiteral("a"), QString(), QStringLiteral("c;d")}),
             (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")}));
    // The starting 9 must be gone afterwards: a read replaces a list and does not append to it.
    QCOMPARE(readBack(QList<int>{1, -2, 3}, QList<int>{9}), (QList<int>{1, -2, 3}));
    const QMap<QString, QString> map{{QStringLiteral("k&"), QStringLiteral("v\n\"")},
                                     {QStringLiteral("a"), QString()}};
    QCOMPARE(readBack(map), map);
}

void tst_XmlValueMappers::boolReading_data()
{
    // The text true in lower case and the digit 1 read as true; other values and a missing val
    // read as false, with the element still counted as found.
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << QStringLiteral("<v val=\"true\"/>") << true;
    QTest::newRow("1") << QStringLiteral("<v val=\"1\"/>") << true;
    QTest::newRow("TRUE") << QStringLiteral("<v val=\"TRUE\"/>") << false;
    QTest::newRow("yes") << QStringLiteral("<v val=\"yes\"/>") << false;
    QTest::newRow("2") << QStringLiteral("<v val=\"2\"/>") << false;
    QTest::newRow("no val") << QStringLiteral("<v/>") << false;
}

void tst_XmlValueMappers::boolReading()
{
    QFETCH(QString, body);
    QFETCH(bool, expected);
    // The field starts from the opposite of the expected value, so a read that leaves it untouched
    // fails in both directions.
    const Field<bool> field = readFrom(body, !expected);
    QVERIFY(field.found);
    QCOMPARE(field.value, expected);
}

void tst_XmlValueMappers::missingElementAndMissingValue()
{
    // Names are matched with their case, so <V> is no substitute for <v>. With the element
    // missing, the field keeps what it held and the read reports that it found nothing.
    const QString other = QStringLiteral("<w val=\"1\"/><V val=\"1\"/>");
    QVERIFY(!readFrom(other, QStringLiteral("kept")).found);
    QCOMPARE(readFrom(other, QStringLiteral("kept")).value, QStringLiteral("kept"));
    QCOMPARE(readFrom(other, 7).value, 7);
    QCOMPARE(readFrom(other, QColor(Qt::blue)).value, QColor(Qt::blue));
    QCOMPARE(readFrom(other, QStringList{QStringLiteral("x")}).value,
             QStringList{QStringLiteral("x")});

    // An element without its attributes counts as found, and the value is then reset to empty or
    // zero instead of being kept. Date-times and colours have rules of their own for this.
    const QString bare = QStringLiteral("<v/>");
    QVERIFY(readFrom(bare, QStringLiteral("kept")).found);
    QCOMPARE(readFrom(bare, QStringLiteral("kept")).value, QString());
    QCOMPARE(readFrom(bare, 7).value, 0);
    QCOMPARE(readFrom(bare, 7.5).value, 0.0);
    QCOMPARE(readFrom(bare, QSize(1, 1)).value, QSize(0, 0));
}

void tst_XmlValueMappers::lenientConversions()
{
    // Text that is no number reads as zero and does not keep the old value.
    QCOMPARE(readFrom(QStringLiteral("<v val=\"abc\"/>"), 7).value, 0);
    QCOMPARE(readFrom(QStringLiteral("<v val=\"abc\"/>"), 7.5).value, 0.0);
    QCOMPARE(readFrom(QStringLiteral("<v val=\"1e3\"/>"), 0.0).value, 1000.0);
    // Five hexadecimal digits do not fit into 16 bits: 0x12345 is cut to its low half, 0x2345, and
    // not refused.
    QCOMPARE(readFrom(QStringLiteral("<v val=\"12345\"/>"), ushort(0)).value, ushort(0x2345));
    // The empty part between the two semicolons is skipped, but "x" stays in the list as a zero,
    // so three of the four parts remain.
    QCOMPARE(readFrom(QStringLiteral("<v val=\"1;x;;3\"/>"), QList<int>{9}).value,
             (QList<int>{1, 0, 3}));
}

void tst_XmlValueMappers::colourReading()
{
    // A leading hash sign is accepted though the writer leaves it out, and the short form with
    // three digits works as well.
    QCOMPARE(readFrom(QStringLiteral("<v val=\"#00ff00\"/>"), QColor()).value, QColor(Qt::green));
    QCOMPARE(readFrom(QStringLiteral("<v val=\"fff\"/>"), QColor()).value, QColor(Qt::white));
    QCOMPARE(readFrom(QStringLiteral("<v val=\"0000ff\" alpha=\"10\" />"), QColor()).value,
             QColor(0, 0, 255, 10));
    // The alpha attribute counts even if val is empty: the white that stands for an empty colour
    // takes the given alpha, here 0.
    QCOMPARE(readFrom(QStringLiteral("<v val=\"\" alpha=\"0\"/>"), QColor()).value,
             QColor(255, 255, 255, 0));
}

void tst_XmlValueMappers::dateTimeReading()
{
    const QDateTime kept(QDate(2001, 2, 3), QTime(4, 5, 6));
    // Unlike a number or a string, a date-time keeps its old value if val is empty or missing.
    // Text that is there but cannot be read replaces the value by an invalid one, so "nothing
    // given" and "something wrong given" stay distinct.
    QCOMPARE(readFrom(QStringLiteral("<v val=\"\"/>"), kept).value, kept);
    QCOMPARE(readFrom(QStringLiteral("<v/>"), kept).value, kept);
    QVERIFY(!readFrom(QStringLiteral("<v val=\"never\"/>"), kept).value.isValid());
}

void tst_XmlValueMappers::dateTimeTexts_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("text");
    const char *const texts[] = {
        "2026-12-16T07:26:48",   "2000-01-01T00:00:00",  "1999-12-31T23:59:59",
        "2024-02-29T12:00:00",   "2023-02-29T12:00:00",  "2026-04-31T10:00:00",
        "2026-00-10T10:00:00",   "2026-13-10T10:00:00",  "2026-01-00T10:00:00",
        "2026-01-32T10:00:00",   "0000-01-01T00:00:00",  "0001-01-01T00:00:00",
        "9999-12-31T23:59:59",   "1970-01-01T00:00:00",  "1901-12-13T20:45:52",
        "2038-01-19T03:14:08",   "2026-12-16T24:00:00",  "2026-12-31T24:00:00",
        "2026-12-16T23:60:00",   "2026-12-16T23:59:60",  "2026-12-16T25:00:00",
        "2026-03-29T02:30:00",   "2026-03-29T03:00:00",  "2026-10-25T02:30:00",
        "2026-03-08T02:30:00",   "2026-11-01T01:30:00",  "2026-04-05T01:45:00",
        "2026-10-04T02:15:00",   "2026-12-16T07:26:48Z", "2026-12-16T07:26:48+02:00",
        "2026-12-16T07:26:48.5", "2026-12-16T07:26",     "2026-12-16",
        "2026-12-16 07:26:48",   "2026-12-16t07:26:48",  "2026/12/16T07:26:48",
        "-026-12-16T07:26:48",   "+2026-12-16T07:26:48", "20261216T072648",
        " 2026-12-16T07:26:48",  "2026-12-16T07:26:4a",  "\u0662026-12-16T07:26:48",
    };
    // Each text is tried in each zone, since the same local time can be plain in one and skipped
    // or repeated in another. Lord Howe shifts by half an hour, not a whole one, so 01:45 and
    // 02:15 are its critical times.
    for (const char *zone : {"UTC", "Europe/Paris", "America/New_York", "Australia/Lord_Howe"}) {
        for (const char *text : texts)
            QTest::addRow("%s %s", zone, text) << QByteArray(zone) << QString::fromUtf8(text);
    }
}

void tst_XmlValueMappers::dateTimeTexts()
{
    // Whatever the text and the local time zone, a date field reads what QDateTime's ISO
    // conversion reads from it: the same date, time and kind of time, or an invalid one.
    QFETCH(QByteArray, zone);
    QFETCH(QString, text);
    // The guard must stay alive to the end of the function, as the comparisons also ask for
    // offsets in the local zone.
    const auto restoreZone = localZone(zone);
    // Makes sure that setting TZ took effect: Paris in July is two hours ahead of UTC, 7200
    // seconds. Without this, a system that ignored the zone would run the rows in some other one
    // unnoticed.
    if (zone == "Europe/Paris")
        QCOMPARE(QDateTime(QDate(2026, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);

    // The result is dropped on purpose; the call only sets the state for the next line. The
    // expected value and the value read each follow the same conversion, so a repeated hour is
    // resolved the same way in both.
    previousConversion();
    const QDateTime expected = QDateTime::fromString(text, Qt::ISODate);
    const QDateTime initial = previousConversion();
    const QDateTime read
        = readFrom(QStringLiteral("<v val=\"%1\"/>").arg(text.toHtmlEscaped()), initial).value;
    compareDateTimes(read, expected);
}

void tst_XmlValueMappers::storedDateTimeTexts_data()
{
    // Uses the same zones and texts as the plain date field, so a case added there is checked here
    // as well.
    dateTimeTexts_data();
}

void tst_XmlValueMappers::storedDateTimeTexts()
{
    // Kept as its text and converted when asked for, a stored date-time gives what a date field
    // read at once gives, or the moment of its reading where that is invalid, and writes the
    // same line.
    QFETCH(QByteArray, zone);
    QFETCH(QString, text);
    const auto restoreZone = localZone(zone);
    const QString body = QStringLiteral("<v val=\"%1\"/>").arg(text.toHtmlEscaped());

    // The clock is read just before and just after the reading, so the moment the value remembers
    // must lie between the two, both ends included.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const Field<StoredDateTime> stored = readFrom(body, StoredDateTime());
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(stored.found);
    previousConversion();
    // Starts from an invalid date-time, so text that yields nothing leaves an invalid result and
    // leads to the branch for the moment of reading.
    const QDateTime atOnce = readFrom(body, QDateTime()).value;
    previousConversion();
    const QDateTime deferred = stored.value.value();
    if (atOnce.isValid()) {
        compareDateTimes(deferred, atOnce);
    } else {
        // The fallback is a moment in local time, taken when the element was read and not when the
        // value is asked for. Converting later must therefore not give a time after the reading.
        QCOMPARE(deferred.timeSpec(), Qt::LocalTime);
        QVERIFY(deferred.toMSecsSinceEpoch() >= before);
        QVERIFY(deferred.toMSecsSinceEpoch() <= after);
    }
    previousConversion();
    // The written forms are compared as text, to the second, for valid and invalid input alike.
    // The conversion before it puts the C library in the same state as for the earlier ones.
    QCOMPARE(written(stored.value), written(deferred));
}

void tst_XmlValueMappers::storedDateTimeWithoutText()
{
    // Never read, it is no date-time and writes an empty one.
    QVERIFY(!StoredDateTime().value().isValid());
    QCOMPARE(written(StoredDateTime()), written(QDateTime()));

    // Read from a file that gives none, it stands for the moment of the reading.
    for (const QString &body : {QStringLiteral("<v/>"), QStringLiteral("<v val=\"\"/>"),
                                QStringLiteral("<w val=\"2001-02-03T04:05:06\"/>")}) {
        // The third body has no <v> at all; even so the value must take the moment of this read,
        // which a plain field would ignore by keeping what it held.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const Field<StoredDateTime> stored = readFrom(body, StoredDateTime());
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        const qint64 moment = stored.value.value().toMSecsSinceEpoch();
        QVERIFY2(moment >= before && moment <= after, qPrintable(body));
    }

    // A value it holds stays through a reading that gives none, and a reading that gives no
    // date-time keeps its first moment; a value set replaces what was read.
    const QDateTime kept(QDate(2001, 2, 3), QTime(4, 5, 6));
    // Assigning a date-time counts as holding a value, so the empty readings that follow must not
    // replace it by their own moment.
    StoredDateTime held;
    held = kept;
    QCOMPARE(readFrom(QStringLiteral("<v/>"), held).value.value(), kept);
    QCOMPARE(readFrom(QStringLiteral("<v val=\"\"/>"), held).value.value(), kept);
    StoredDateTime invalid;
    // The second argument is the moment of the reading in milliseconds. Text that gives no
    // date-time falls back to 1000, and the empty text at 2000 leaves that alone, so the value is
    // still 1000. A proper text at 3000 then takes over and its moment goes unused.
    invalid.read(QStringLiteral("never"), 1000);
    invalid.read(QString(), 2000);
    QCOMPARE(invalid.value(), QDateTime::fromMSecsSinceEpoch(1000));
    invalid.read(QStringLiteral("2001-02-03T04:05:06"), 3000);
    QCOMPARE(invalid.value(), kept);
    // Setting an invalid date-time also drops the remembered moment; if that were left behind,
    // value() would still return a valid time.
    invalid = QDateTime();
    QVERIFY(!invalid.value().isValid());
}

void tst_XmlValueMappers::trimmedText()
{
    struct Trimmed : XmlMapping
    {
        void xmlSerialize(XmlMappingContext *context) override
        {
            xmlMapTrimmed(context, fieldName, text);
        }
        QString text;
    } object;
    // Trimming happens when writing and also changes the member itself, so the object matches its
    // file afterwards. Reading does not trim: " a " arrives with both blanks.
    object.text = QStringLiteral(" \n padded\t ");
    QCOMPARE(object.toXmlString(rootName, false),
             QStringLiteral("<r>\n  <v val=\"padded\"/>\n</r>\n"));
    QCOMPARE(object.text, QStringLiteral("padded"));
    QVERIFY(object.fromXmlString(QStringLiteral("<r><v val=\" a \"/></r>"), rootName));
    QCOMPARE(object.text, QStringLiteral(" a "));
}

void tst_XmlValueMappers::listsAndMaps()
{
    const QMap<QString, QString> old{{QStringLiteral("old"), QStringLiteral("1")}};
    // A map is emptied when its element is missing, where a string, number or list keeps its
    // content. This matches the writer, which leaves an empty map out.
    QVERIFY(readFrom(QStringLiteral("<w/>"), old).value.isEmpty());

    // The child elements count as entries whatever their name is, so <x> is taken too. Of two
    // entries with the same key the later one wins, which gives "2" for a, and a missing val gives
    // an empty string.
    const QMap<QString, QString> read
        = readFrom(QStringLiteral("<v><v key=\"a\" val=\"1\"/><x key=\"b\"/>"
                                  "<v key=\"a\" val=\"2\"/></v>"),
                   old)
              .value;
    QCOMPARE(read, (QMap<QString, QString>{{QStringLiteral("a"), QStringLiteral("2")},
                                           {QStringLiteral("b"), QString()}}));
}

void tst_XmlValueMappers::memberObjectWithoutElement()
{
    Outer outer;
    outer.inner.name = QStringLiteral("kept");
    outer.inner.map.insert(QStringLiteral("k"), QStringLiteral("v"));
    // The map is emptied although <inner> itself is absent, so the rule for missing maps reaches
    // into member objects, while the name beside it stays.
    QVERIFY(outer.fromXmlString(QStringLiteral("<r><other/></r>"), rootName));
    QCOMPARE(outer.inner.name, QStringLiteral("kept"));
    QVERIFY(outer.inner.map.isEmpty());
}

void tst_XmlValueMappers::lookups()
{
    XmlDocument document;
    // The comment before the first element holds the text "v" and must not be mistaken for an
    // element.
    QVERIFY(document.setContent("<r><!--v--><a val=\"1\"/><b val=\"2\"/></r>"));
    const XmlElement root = document.documentElement();
    XmlMappingContext reading(root);
    const XmlElement b = root.firstChildElement(QStringLiteral("b"));

    // An element handed over explicitly wins over the name: asked for "a" but given b, the lookup
    // returns b. An empty name without one stands for the context's own element.
    QCOMPARE(XmlMapping::findElement(&reading, QStringLiteral("a"), b), b);
    QCOMPARE(XmlMapping::findElement(&reading, QString(), XmlElement()), root);
    QCOMPARE(XmlMapping::findElement(&reading, QStringLiteral("b"), XmlElement()), b);
    QVERIFY(XmlMapping::findElement(&reading, QStringLiteral("c"), XmlElement()).isNull());
    QVERIFY(XmlMapping::hasElement(&reading, QStringLiteral("a")));
    QVERIFY(XmlMapping::hasChildElement(&reading, QStringLiteral("b")));
    // Here an empty name does not mean the element itself, as it does for findElement; no child
    // has an empty name, so the answer is false.
    QVERIFY(!XmlMapping::hasChildElement(&reading, QString()));

    QString explicitRead;
    QVERIFY(XmlMapping::xmlMap(&reading, QStringLiteral("a"), explicitRead, b));
    QCOMPARE(explicitRead, QStringLiteral("2"));

    // A context made without an element writes. Giving it one afterwards does not turn it into a
    // reader: the lookups still answer false although <a> exists, and text is escaped.
    XmlMappingContext writing;
    writing.setElement(root);
    QVERIFY(!XmlMapping::hasElement(&writing, QStringLiteral("a")));
    QVERIFY(!XmlMapping::hasChildElement(&writing, QStringLiteral("a")));
    QCOMPARE(XmlMapping::escapeIfWriting(&writing, QStringLiteral("<")), QStringLiteral("&lt;"));
    QCOMPARE(XmlMapping::escapeIfWriting(&reading, QStringLiteral("<")), QStringLiteral("<"));

    // The braces are needed: with round brackets this line would declare a function and not an
    // object. Lookups in a null element must give a null element.
    XmlMappingContext empty{XmlElement()};
    QVERIFY(XmlMapping::findElement(&empty, QString(), XmlElement()).isNull());
}

void tst_XmlValueMappers::lookupsFindTheFirstOfTheName_data()
{
    // The children of the root, by name, and the names looked up one after the other.
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QStringList>("lookups");
    const QStringList abcd{"a", "b", "c", "d"};
    QTest::newRow("in order") << abcd << abcd;
    QTest::newRow("reversed") << abcd << QStringList{"d", "c", "b", "a"};
    QTest::newRow("missing names between")
        << abcd << QStringList{"a", "x", "b", "y", "c", "d", "z"};
    QTest::newRow("children not looked up") << abcd << QStringList{"a", "c", "d", "b"};
    QTest::newRow("same name twice") << abcd << QStringList{"a", "b", "b", "a", "c", "c", "d"};
    // Asked for "a" the second time, after b, the lookup must go back to the child at index 0 and
    // not on to the nearer one at index 2.
    QTest::newRow("repeated child")
        << QStringList{"a", "b", "a", "c", "b"} << QStringList{"a", "b", "a", "c", "b", "a"};
    // After c at index 2, the next b further on is index 3, but the first of that name is index 1,
    // which was passed over on the way.
    QTest::newRow("repeated child after a skip")
        << QStringList{"a", "b", "c", "b"} << QStringList{"c", "b", "b"};
    QTest::newRow("after the last child") << abcd << QStringList{"d", "a", "e", "d", "c"};
    QTest::newRow("no children") << QStringList() << QStringList{"a", "a"};
    QTest::newRow("one name throughout")
        << QStringList{"o", "o", "o"} << QStringList{"o", "o", "x", "o"};
}

void tst_XmlValueMappers::lookupsFindTheFirstOfTheName()
{
    QFETCH(QStringList, children);
    QFETCH(QStringList, lookups);
    QString xml = QStringLiteral("<r>");
    // Each child carries its index as val, so repeated names differ in content, and the text after
    // it puts nodes that are not elements between the children.
    for (qsizetype i = 0; i < children.size(); ++i)
        xml += QStringLiteral("<%1 val=\"%2\"/>text").arg(children.at(i)).arg(i);
    xml += QStringLiteral("</r>");
    XmlDocument document;
    QVERIFY(document.setContent(xml.toUtf8()));
    const XmlElement root = document.documentElement();
    XmlMappingContext context(root);
    // One context serves the whole list of lookups, so each runs with whatever the earlier ones
    // left behind; a fresh context per name would miss faults of order. For a missing name both
    // sides are null elements.
    for (const QString &name : std::as_const(lookups)) {
        QCOMPARE(XmlMapping::findElement(&context, name, XmlElement()),
                 root.firstChildElement(name));
    }
}

void tst_XmlValueMappers::manyNamesInAnyOrder()
{
    // Many names, repeated, looked up in any order, with nested objects read in between: every
    // lookup finds what a search from the first child finds, and a nested read gives the outer
    // element back as it was.
    QRandomGenerator random(20261216);
    // The lambda and the calls to bounded draw from one generator with a fixed seed, so a failure
    // can be repeated. An extra draw anywhere changes the documents and lookups that come after
    // it.
    const auto name = [&random]() {
        return QStringLiteral("n%1").arg(random.bounded(90));
    };
    for (int round = 0; round < 200; ++round) {
        QString xml = QStringLiteral("<r>");
        // The upper bound is excluded, so there are 1 to 59 children with names out of 90;
        // repeated and missing names both occur. Each child gets up to two children of its own.
        const int count = random.bounded(1, 60);
        for (int i = 0; i < count; ++i) {
            const QString child = name();
            xml += QStringLiteral("<%1 val=\"%2\">").arg(child).arg(i);
            for (int j = random.bounded(3); j > 0; --j)
                xml += QStringLiteral("<%1/>").arg(name());
            xml += QStringLiteral("</%1>").arg(child);
        }
        xml += QStringLiteral("</r>");
        XmlDocument document;
        QVERIFY2(document.setContent(xml.toUtf8()), qPrintable(xml));
        const XmlElement root = document.documentElement();
        XmlMappingContext context(root);
        for (int i = 0; i < 3 * count; ++i) {
            const QString looked = name();
            const XmlElement found = XmlMapping::findElement(&context, looked, XmlElement());
            QCOMPARE(found, root.firstChildElement(looked));
            // A null element cannot be read as a nested object, and of those found about one in
            // four goes on to the nested read, leaving runs of plain lookups in between.
            if (found.isNull() || random.bounded(4) != 0)
                continue;
            struct Nested : XmlMapping
            {
                void xmlSerialize(XmlMappingContext *nested) override
                {
                    // During the nested read the context points at the found child, so the names
                    // must be searched among its children and not among those of the root, though
                    // both draw on the same 90 names.
                    for (const QString &inner : std::as_const(names))
                        QCOMPARE(findElement(nested, inner, XmlElement()),
                                 nested->element().firstChildElement(inner));
                }
                QStringList names;
            } nested;
            for (int j = 0; j < 4; ++j)
                nested.names.append(name());
            XmlMapping::xmlMap(&context, looked, nested);
            // The next turn uses the same context again, so it has to be back at the root, or the
            // lookups after this would search the wrong element.
            QCOMPARE(context.element(), root);
        }
    }
}

void tst_XmlValueMappers::storedOrderAndRepeats_data()
{
    // The root's body and what the record reads from it: first, second, count, inner name and
    // legacy, joined by '|'. A field stored twice reads its first element.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    QTest::newRow("written order") << "<mark_a_x val=\"a\"/><mark_b_x val=\"b\"/><count val=\"3\"/>"
                                      "<inner><name val=\"n\"/></inner><legacy val=\"l\"/>"
                                   << "a|b|3|n|l";
    QTest::newRow("reversed") << "<legacy val=\"l\"/><inner><name val=\"n\"/></inner>"
                                 "<count val=\"3\"/><mark_b_x val=\"b\"/><mark_a_x val=\"a\"/>"
                              << "a|b|3|n|l";
    QTest::newRow("every field again afterwards")
        << "<mark_a_x val=\"a\"/><mark_b_x val=\"b\"/><count val=\"3\"/>"
           "<inner><name val=\"n\"/></inner><legacy val=\"l\"/><mark_a_x val=\"A\"/>"
           "<mark_b_x val=\"B\"/><count val=\"4\"/><inner><name val=\"N\"/></inner>"
           "<legacy val=\"L\"/>"
        << "a|b|3|n|l";
    // Read in the order of the record: first is a, second takes the earlier of its two elements,
    // count is 3, there is no inner name, and legacy takes its earlier element too, which gives
    // "a|early|3||early".
    QTest::newRow("a later field first stored early")
        << "<mark_b_x val=\"early\"/><mark_a_x val=\"a\"/><mark_b_x val=\"b\"/>"
           "<legacy val=\"early\"/><count val=\"3\"/><legacy val=\"l\"/>"
        << "a|early|3||early";
    QTest::newRow("repeats interleaved")
        << "<count val=\"1\"/><mark_a_x val=\"a\"/><count val=\"2\"/><mark_b_x val=\"b\"/>"
           "<mark_a_x val=\"x\"/><count val=\"3\"/>"
        << "a|b|1||-";
    // The record must not look inside <inner> for its own fields: mark_a_x stays at the dash, and
    // count is 3 from the root and not 7.
    QTest::newRow("a member's children are its own")
        << "<inner><mark_a_x val=\"in\"/><count val=\"7\"/><name val=\"n\"/></inner>"
           "<count val=\"3\"/>"
        << "-|-|3|n|-";
    QTest::newRow("unknown elements, text and comments between")
        << "<old val=\"o\"/>text<!-- c --><mark_a_x val=\"a\"/><mark_x val=\"m\"/>"
           "<mark_b_x val=\"b\"/>more<x/><legacy val=\"l\"/>"
        << "a|b|-1||l";
    // The dashes and -1 are the starting values of the record, while the inner name starts out
    // empty.
    QTest::newRow("nothing stored") << QString() << "-|-|-1||-";
}

void tst_XmlValueMappers::storedOrderAndRepeats()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    Record record;
    QVERIFY(record.fromXmlString(QStringLiteral("<r>%1</r>").arg(body), rootName));
    const QString read = QStringList{record.first, record.second, QString::number(record.count),
                                     record.inner.name, record.legacy}
                             .join(QLatin1Char('|'));
    QCOMPARE(read, expected);
}

void tst_XmlValueMappers::numberTexts_data()
{
    QTest::addColumn<QString>("text");
    // The list holds signs, leading zeros, blanks, the limits of a 32-bit int and one step past
    // them, long digit runs, exponents and digits from other scripts. 2147483648 does not fit an
    // int, so toInt gives 0, and 9007199254740993 is 2^53 + 1, which a double cannot hold exactly.
    for (const char *text : {"0",
                             "-0",
                             "7",
                             "-12",
                             "007",
                             "-007",
                             "00",
                             "+5",
                             " 5",
                             "5 ",
                             "",
                             "-",
                             "--1",
                             "12a",
                             "999999999",
                             "-999999999",
                             "1000000000",
                             "2147483647",
                             "2147483648",
                             "-2147483648",
                             "-2147483649",
                             "123456789012345",
                             "-123456789012345",
                             "1234567890123456",
                             "9007199254740993",
                             "1e3",
                             "1.5",
                             "-0.0",
                             ".5",
                             "0x10",
                             "inf",
                             "nan",
                             "\u0663",
                             "1\u0663",
                             "\uff11"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void tst_XmlValueMappers::numberTexts()
{
    // Whatever the text, a number field reads what QString's conversion reads from it.
    QFETCH(QString, text);
    // arg replaces each of the three %1 marks with the text, so one element serves the plain
    // numbers through val and the points through x and y.
    const QString body = QStringLiteral("<v val=\"%1\" x=\"%1\" y=\"%1\"/>").arg(text);
    QCOMPARE(readFrom(body, 42).value, text.toInt());
    const double real = readFrom(body, 4.2).value;
    const double expected = text.toDouble();
    // NaN is unequal to itself, so two NaN results need the separate check to count as a match.
    QVERIFY2(real == expected || (std::isnan(real) && std::isnan(expected)), qPrintable(text));
    // Zero and negative zero compare equal, so for "-0" and "-0.0" the sign is checked on its own.
    QCOMPARE(std::signbit(real), std::signbit(expected));
    QCOMPARE(readFrom(body, QPoint(1, 1)).value, QPoint(text.toInt(), text.toInt()));
    const QPointF point = readFrom(body, QPointF(1, 1)).value;
    QCOMPARE(std::signbit(point.x()), std::signbit(expected));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the output of
// moc has to be included after it; without it the slots would have no meta-object and the program
// would not link.
VELLORIA_TEST_GUILESS_MAIN(tst_XmlValueMappers)
#include "tst_XmlValueMappers.moc"
