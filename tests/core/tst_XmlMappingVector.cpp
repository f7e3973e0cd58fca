/*
 * Checks how lists held by a mapped object are written to XML, read back and copied. One small
 * owner holds a list of objects and a list of strings, and most tests fill it, write it or read
 * it, and compare the exact text or the resulting entries. The tests share no state: each builds
 * its own objects, so they can run in any order.
 */
#include "TestMain.h"
#include "XmlTestClasses.h"
#include "core/xml/XmlMappingVector.h"

#include <QTest>

namespace {

class Owner : public XmlMapping
{
public:
    // The order of these two calls is the order of the elements in the expected text, so swapping
    // them breaks the comparisons of written text.
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("items"), items);
        xmlMap(context, QStringLiteral("languages"), languages);
    }

    XmlMappingVector<SampleEntry> items;
    XmlMappingVector<QString> languages;
};

// Passed both when writing and when reading, so the documents spelled out in the tests must have
// this root tag.
const QString ownerRoot = QStringLiteral("owner");

} // namespace

class tst_XmlMappingVector : public QObject
{
    Q_OBJECT

private slots:
    void writtenForm();
    void roundTrip();
    void lenientReading();
    void readingStartsEmpty();
    void copiesAreIndependent();
};

void tst_XmlMappingVector::writtenForm()
{
    Owner owner;
    // Empty lists are still written, as a start and an end tag on lines of their own, and the text
    // carries no XML declaration.
    QCOMPARE(owner.toXmlString(ownerRoot, false), QStringLiteral("<owner>\n"
                                                                 "  <items>\n"
                                                                 "  </items>\n"
                                                                 "  <languages>\n"
                                                                 "  </languages>\n"
                                                                 "</owner>\n"));
    // The ampersand has to come out escaped, and the null name as an empty val rather than as a
    // missing element.
    owner.items.items = {SampleEntry(QStringLiteral("a&b"), 1), SampleEntry(QString(), 2)};
    // A string entry carries its text in val on the OBJECT tag itself, while an object entry has a
    // child element for each field.
    owner.languages.items = {QStringLiteral("fr"), QStringLiteral("\"en\"")};
    QCOMPARE(owner.toXmlString(ownerRoot, false),
             QStringLiteral("<owner>\n"
                            "  <items>\n"
                            "    <OBJECT>\n"
                            "      <name val=\"a&amp;b\"/>\n"
                            "      <count val=\"1\"/>\n"
                            "    </OBJECT>\n"
                            "    <OBJECT>\n"
                            "      <name val=\"\"/>\n"
                            "      <count val=\"2\"/>\n"
                            "    </OBJECT>\n"
                            "  </items>\n"
                            "  <languages>\n"
                            "    <OBJECT val=\"fr\"/>\n"
                            "    <OBJECT val=\"&quot;en&quot;\"/>\n"
                            "  </languages>\n"
                            "</owner>\n"));
}

void tst_XmlMappingVector::roundTrip()
{
    Owner owner;
    owner.items.items
        = {SampleEntry(QStringLiteral("one"), 1), SampleEntry(QStringLiteral("two"), 2),
           SampleEntry(QStringLiteral("three"), 3)};
    // The null string in the middle must keep its place: dropping it would leave two entries
    // instead of three.
    owner.languages.items = {QStringLiteral("de"), QString(), QStringLiteral("it")};
    Owner loaded;
    QVERIFY(loaded.fromXmlString(owner.toXmlString(ownerRoot, true), ownerRoot));
    QVERIFY(loaded.isEqual(owner));
    QCOMPARE(loaded.items.items.size(), 3);
    QCOMPARE(loaded.items.items.at(2).name, QStringLiteral("three"));
    // QString counts null and empty as equal, so this holds whether the middle entry comes back
    // null or empty.
    QCOMPARE(loaded.languages.items, owner.languages.items);
}

void tst_XmlMappingVector::lenientReading()
{
    Owner owner;
    // Entries are taken whatever their tag name: entry and x count like OBJECT, while the type
    // attribute, the blanks and the comment add nothing.
    QVERIFY(owner.fromXmlString(QStringLiteral("<owner><items>\n"
                                               "  <OBJECT type=\"Ignored\"><name val=\"a\"/>"
                                               "<count val=\"5\"/></OBJECT>\n"
                                               "  <!-- a comment -->\n"
                                               "  <entry><name val=\"b\"/></entry>\n"
                                               "</items>"
                                               "<languages><OBJECT/><x val=\"fr\"/></languages>"
                                               "</owner>"),
                                ownerRoot));
    QCOMPARE(owner.items.items.size(), 2);
    QCOMPARE(owner.items.items.at(0).name, QStringLiteral("a"));
    QCOMPARE(owner.items.items.at(0).count, 5);
    QCOMPARE(owner.items.items.at(1).name, QStringLiteral("b"));
    // A field missing from an entry keeps the value of a new entry.
    QCOMPARE(owner.items.items.at(1).count, SampleEntry().count);
    // An entry without val still counts, as an empty string, so the two elements give two strings.
    QCOMPARE(owner.languages.items, (QVector<QString>{QString(), QStringLiteral("fr")}));
}

void tst_XmlMappingVector::readingStartsEmpty()
{
    Owner owner;
    owner.items.items = {SampleEntry(QStringLiteral("old"), 1)};
    owner.languages.items = {QStringLiteral("old")};
    // The document has no items element, yet the old item must go. For languages the new entry
    // replaces the old one: appending would give old and new.
    QVERIFY(owner.fromXmlString(QStringLiteral("<owner><languages><OBJECT val=\"new\"/>"
                                               "</languages></owner>"),
                                ownerRoot));
    QVERIFY(owner.items.items.isEmpty());
    QCOMPARE(owner.languages.items, QVector<QString>{QStringLiteral("new")});
}

void tst_XmlMappingVector::copiesAreIndependent()
{
    XmlMappingVector<QString> b;
    b.items = {QStringLiteral("x")};
    XmlMappingVector<QString> &self = b;
    // Both sides are the same object here, so an assignment that cleared its target before copying
    // would lose x.
    b = self;
    QCOMPARE(b.items, QVector<QString>{QStringLiteral("x")});

    XmlMappingVector<QString> a;
    a = b;
    const XmlMappingVector<QString> c(b);
    // Growing the list and then overwriting its first entry leaves b with changed and y. Both the
    // assigned and the constructed copy, taken before, must still hold x alone.
    b.items.append(QStringLiteral("y"));
    b.items[0] = QStringLiteral("changed");
    QCOMPARE(a.items, QVector<QString>{QStringLiteral("x")});
    QCOMPARE(c.items, QVector<QString>{QStringLiteral("x")});
}

// The class uses Q_OBJECT in a source file, so its moc output has to be included below, after the
// declaration.
VELLORIA_TEST_GUILESS_MAIN(tst_XmlMappingVector)
#include "tst_XmlMappingVector.moc"
