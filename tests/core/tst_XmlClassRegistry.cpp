/*
 * Checks the registry that turns the type attribute of a list item into an object, and the reading
 * and writing of object lists built on it. initTestCase() registers the classes once, and the
 * later tests depend on that. Most list tests fill a Page, write it or read it from a string, and
 * then look at the items, which the Page owns. The registry and the counter in Tracked are shared
 * by all tests, so what one test leaves behind is there for the next.
 */
#include "TestMain.h"
#include "XmlTestClasses.h"
#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"

#include <QTest>

namespace {

// Counts its live objects, to show that reading a list deletes the items it held.
class Tracked : public XmlMapping
{
public:
    // Each constructor call must be matched by one destructor call for the count to hold. An
    // implicit copy would skip the increment but not the decrement, which is why copying is
    // deleted.
    Tracked() { ++alive; }
    Tracked(const Tracked &) = delete;
    ~Tracked() override { --alive; }
    QString className() const override { return QStringLiteral("Tracked"); }
    void xmlSerialize(XmlMappingContext *) override {}

    static inline int alive = 0;
};

// Stands for the form language data whose older pages name it TlvxLanguageDataFormV3.
class FormLanguageData : public XmlMapping
{
public:
    // Must equal the name used for registration: it is what gets written as the type attribute and
    // is looked up again on reading.
    QString className() const override { return QStringLiteral("TlvxLanguageDataForm"); }
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("caption"), caption);
    }

    QString caption;
};

class FirstCreator : public XmlMapping
{
public:
    QString className() const override { return QStringLiteral("Replaced"); }
    void xmlSerialize(XmlMappingContext *) override {}
};

// Inherits the class name "Replaced", so className() and isClass() cannot tell it from
// FirstCreator; only the C++ type can.
class SecondCreator : public FirstCreator
{
public:
    void xmlSerialize(XmlMappingContext *context) override
    {
        // A local, so the value is written each time but a value read into it is lost when the
        // method returns.
        QString marker = QStringLiteral("second");
        xmlMap(context, QStringLiteral("marker"), marker);
    }
};

// Does not override className() and so goes by the base class name, for which the registry has no
// creator.
class Unregistered : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *) override {}
};

// Owns its items through raw pointers. They must be allocated with new and belong to one Page
// only, since the destructor deletes them; a copied Page would delete them a second time, so
// copying is deleted.
class Page : public XmlMapping
{
public:
    Page() = default;
    Page(const Page &) = delete;
    ~Page() override { qDeleteAll(components); }
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, listName, components);
    }

    // Not part of the written form. A Page that reads must be given the same name as the Page that
    // wrote, or it looks for the items in the wrong place.
    QString listName = QStringLiteral("components");
    QList<XmlMapping *> components;
};

const QString root = QStringLiteral("page");

} // namespace

class tst_XmlClassRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRegisteredClassIsCreatable();
    void createByExactName();
    void lookupByName_data();
    void lookupByName();
    void secondRegistrationReplaces();
    void cloneAndIsClass();
    void listWrittenForm();
    void listRoundTrip();
    void readingReplacesItems();
    void renamedFormLanguageData();
    void unregisteredTypesAreSkipped();
};

// Qt Test calls this once, before the first test function.
void tst_XmlClassRegistry::initTestCase()
{
    registerSampleXmlClasses();
    XmlMappingRegistration::add<Tracked>(QStringLiteral("Tracked"));
    XmlMappingRegistration::add<FormLanguageData>(QStringLiteral("TlvxLanguageDataForm"));
}

// Covers whatever has been registered by the time it runs. Test functions run in the order of
// their declaration, so "Replaced" is added only later.
void tst_XmlClassRegistry::everyRegisteredClassIsCreatable()
{
    const QStringList names = XmlMappingRegistration::registeredNames();
    QVERIFY(names.contains(QStringLiteral("SampleCircle")));
    for (const QString &name : names) {
        // createInstance() and clone() hand over ownership, hence the smart pointers.
        std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(name));
        QVERIFY2(object, qPrintable(name));
        // What the type attribute holds must create the same class again.
        QCOMPARE(object->className(), name);
        std::unique_ptr<XmlMapping> copy(object->clone());
        QVERIFY2(copy && copy->isEqual(*object), qPrintable(name));
    }
}

void tst_XmlClassRegistry::createByExactName()
{
    std::unique_ptr<XmlMapping> circle(XmlMapping::createInstance(QStringLiteral("SampleCircle")));
    QVERIFY(circle);
    QVERIFY(circle->isClass("SampleCircle"));
    // Names are matched with case, and neither an empty name nor the base class yields an object.
    QVERIFY(!XmlMapping::createInstance(QStringLiteral("samplecircle")));
    QVERIFY(!XmlMapping::createInstance(QString()));
    QVERIFY(!XmlMapping::createInstance(QStringLiteral("XmlMapping")));
}

// Type attributes come from files, spelled near registered names or built from other strings.
void tst_XmlClassRegistry::lookupByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    // The name starts at index 12, after <item type=", and is 12 letters long. The cut gives a
    // string with storage of its own, so the lookup must compare contents and not addresses.
    const QString sentence = QStringLiteral("<item type=\"SampleCircle\"/>");
    QTest::newRow("cut from a longer text") << sentence.mid(12, 12) << true;
    QTest::newRow("read as UTF-8") << QString::fromUtf8(QByteArray("SampleCircle")) << true;
    QTest::newRow("prefix") << QStringLiteral("SampleCircl") << false;
    QTest::newRow("longer") << QStringLiteral("SampleCircleX") << false;
    // Same length and same letters as the registered name, so comparing only these would accept
    // it.
    QTest::newRow("letters reordered") << QStringLiteral("SampleCirlce") << false;
    QTest::newRow("trailing blank") << QStringLiteral("SampleCircle ") << false;
    QTest::newRow("dotless i") << QStringLiteral("SampleC\u0131rcle") << false;
    // A comparison that treats the name as a C string would stop after "Sample".
    QTest::newRow("nul inside")
        << QString(QStringLiteral("Sample")).append(QChar(0)).append(QStringLiteral("Circle"))
        << false;
}

void tst_XmlClassRegistry::lookupByName()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    // The registry and createInstance() are checked separately, as both must give the same answer
    // for a name.
    QCOMPARE(XmlMappingRegistration::creator(name) != nullptr, known);
    const std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(name));
    QCOMPARE(object != nullptr, known);
    if (known)
        QCOMPARE(object->className(), QStringLiteral("SampleCircle"));
}

void tst_XmlClassRegistry::secondRegistrationReplaces()
{
    const XmlMappingRegistration first(QStringLiteral("Replaced"),
                                       []() -> XmlMapping * { return new FirstCreator; });
    QCOMPARE(first.name(), QStringLiteral("Replaced"));
    // The later registration wins. The cast below is the proof, as both classes report the same
    // name.
    XmlMappingRegistration::add<SecondCreator>(QStringLiteral("Replaced"));
    std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(QStringLiteral("Replaced")));
    QVERIFY(dynamic_cast<SecondCreator *>(object.get()));
}

void tst_XmlClassRegistry::cloneAndIsClass()
{
    SampleCircle circle;
    circle.radius = 12;
    // The alpha of 4 matters: it must survive cloning just like the three colour parts.
    circle.fill = QColor(1, 2, 3, 4);
    std::unique_ptr<XmlMapping> copy(circle.clone());
    QVERIFY(copy);
    QVERIFY(copy.get() != &circle);
    QVERIFY(*copy == circle);
    QCOMPARE(static_cast<SampleCircle *>(copy.get())->fill, circle.fill);

    Unregistered unregistered;
    // Cloning needs a registered class; without one the result is null, not a plain base object.
    QVERIFY(!unregistered.clone());
    QVERIFY(unregistered.isClass("XmlMapping"));
    QVERIFY(!circle.isClass(nullptr));
    QVERIFY(!circle.isClass("samplecircle"));
}

void tst_XmlClassRegistry::listWrittenForm()
{
    Page page;
    // An empty list leaves no trace, not even an empty components element.
    QCOMPARE(page.toXmlString(root, false), QStringLiteral("<page>\n</page>\n"));

    auto *circle = new SampleCircle;
    circle->radius = 3;
    circle->fill = QColor(Qt::red);
    auto *label = new SampleLabel;
    label->text = QStringLiteral("a<b");
    // From here on the page owns both objects.
    page.components = {circle, label};
    QCOMPARE(page.toXmlString(root, false), QStringLiteral("<page>\n"
                                                           "  <components>\n"
                                                           "    <OBJECT type=\"SampleCircle\">\n"
                                                           "      <radius val=\"3\"/>\n"
                                                           "      <fill val=\"ff0000\"/>\n"
                                                           "    </OBJECT>\n"
                                                           "    <OBJECT type=\"SampleLabel\">\n"
                                                           "      <text val=\"a&lt;b\"/>\n"
                                                           "    </OBJECT>\n"
                                                           "  </components>\n"
                                                           "</page>\n"));

    // Without a name the items stand directly in the current element.
    page.listName.clear();
    // Only the nesting changes: the components element is gone and each item moves up one level.
    QCOMPARE(page.toXmlString(root, false), QStringLiteral("<page>\n"
                                                           "  <OBJECT type=\"SampleCircle\">\n"
                                                           "    <radius val=\"3\"/>\n"
                                                           "    <fill val=\"ff0000\"/>\n"
                                                           "  </OBJECT>\n"
                                                           "  <OBJECT type=\"SampleLabel\">\n"
                                                           "    <text val=\"a&lt;b\"/>\n"
                                                           "  </OBJECT>\n"
                                                           "</page>\n"));
    Page unnamed;
    // Needed before reading, because the text does not say whether the list had a name.
    unnamed.listName.clear();
    QVERIFY(unnamed.fromXmlString(page.toXmlString(root, false), root));
    QVERIFY(unnamed.isEqual(page));
}

void tst_XmlClassRegistry::listRoundTrip()
{
    Page page;
    auto *label = new SampleLabel;
    label->text = QStringLiteral("first");
    auto *circle = new SampleCircle;
    circle->radius = 9;
    page.components = {label, circle};

    Page loaded;
    // Passes true where listWrittenForm() passes false, so text written with either setting is
    // read back.
    QVERIFY(loaded.fromXmlString(page.toXmlString(root, true), root));
    QCOMPARE(loaded.components.size(), 2);
    QVERIFY(loaded.components.at(0)->isClass("SampleLabel"));
    QVERIFY(loaded.components.at(1)->isClass("SampleCircle"));
    QCOMPARE(static_cast<SampleCircle *>(loaded.components.at(1))->radius, 9);
    // The loaded page must hold objects of its own; with shared ones both destructors would delete
    // the same item.
    QVERIFY(loaded.components.at(0) != label);
    QVERIFY(loaded.isEqual(page));

    // Item tag names are not looked at.
    QVERIFY(loaded.fromXmlString(QStringLiteral("<page><components><item type=\"SampleLabel\">"
                                                "<text val=\"x\"/></item></components></page>"),
                                 root));
    // One item, not three: the second read replaced the two items from the first.
    QCOMPARE(loaded.components.size(), 1);
    QCOMPARE(static_cast<SampleLabel *>(loaded.components.at(0))->text, QStringLiteral("x"));
}

void tst_XmlClassRegistry::readingReplacesItems()
{
    {
        Page page;
        page.components = {new Tracked, new Tracked};
        QCOMPARE(Tracked::alive, 2);
        QVERIFY(page.fromXmlString(QStringLiteral("<page><components>"
                                                  "<OBJECT type=\"Tracked\"/>"
                                                  "</components></page>"),
                                   root));
        // Both old items were deleted and one new one was created: 2 - 2 + 1 = 1.
        QCOMPARE(Tracked::alive, 1);
        // A missing components element means an empty list, so the remaining item is deleted as
        // well. This matches the writer, which leaves the element out for an empty list.
        QVERIFY(page.fromXmlString(QStringLiteral("<page/>"), root));
        QVERIFY(page.components.isEmpty());
        QCOMPARE(Tracked::alive, 0);
    }
    // The page has been destroyed by now. A second deletion of an item would have pushed the count
    // below zero.
    QCOMPARE(Tracked::alive, 0);
}

// The old name is accepted for reading only. The object reports the current name, so saving an old
// page changes its type attribute to that name.
void tst_XmlClassRegistry::renamedFormLanguageData()
{
    Page page;
    QVERIFY(page.fromXmlString(QStringLiteral("<page><components>"
                                              "<OBJECT type=\"TlvxLanguageDataFormV3\">"
                                              "<caption val=\"Contact\"/></OBJECT>"
                                              "</components></page>"),
                               root));
    QCOMPARE(page.components.size(), 1);
    QVERIFY(page.components.at(0)->isClass("TlvxLanguageDataForm"));
    QCOMPARE(static_cast<FormLanguageData *>(page.components.at(0))->caption,
             QStringLiteral("Contact"));
    QVERIFY(page.toXmlString(root, false)
                .contains(QStringLiteral("<OBJECT type=\"TlvxLanguageDataForm\">")));
}

void tst_XmlClassRegistry::unregisteredTypesAreSkipped()
{
    // Given as plain strings, these must match the logged text in full, spelling and spaces
    // included. The empty name belongs to the item without a type attribute.
    QTest::ignoreMessage(QtWarningMsg,
                         "WARNING !! list: XmlMapping of class'Nope' doesnt exists !");
    QTest::ignoreMessage(QtWarningMsg, "WARNING !! list: XmlMapping of class'' doesnt exists !");
    QTest::ignoreMessage(QtWarningMsg,
                         "WARNING !! list: XmlMapping of class'samplelabel' doesnt exists !");
    Page page;
    QVERIFY(
        page.fromXmlString(QStringLiteral("<page><components>"
                                          "<OBJECT type=\"Nope\"/>"
                                          "<OBJECT type=\"SampleLabel\"><text val=\"a\"/></OBJECT>"
                                          "<OBJECT/>"
                                          "<OBJECT type=\"samplelabel\"/>"
                                          "<OBJECT type=\"SampleCircle\"/>"
                                          "</components></page>"),
                           root));
    // Three of the five items are skipped, each with a warning. The read still succeeds, and the
    // other two keep their order.
    QCOMPARE(page.components.size(), 2);
    QVERIFY(page.components.at(0)->isClass("SampleLabel"));
    QVERIFY(page.components.at(1)->isClass("SampleCircle"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_XmlClassRegistry)
#include "tst_XmlClassRegistry.moc"
