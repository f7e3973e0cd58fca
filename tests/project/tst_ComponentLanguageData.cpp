/*
 * Checks the list that holds a component's texts, one item per language code. The tests fill a
 * ComponentLanguageDataList through find or from XML, run one operation on it, and compare the
 * codes, captions and order that remain. Looking up an item is not a plain read: given a class
 * name, find can create the item and convts others it passes to that class. Order matters
 * throughout, because it decides which items are converted on the way and which one is shown as a
 * last resort.
 */
#include "ComponentTestClasses.h"
#include "TestMain.h"
#include "project/ComponentLanguageDataList.h"
#include "project/MultilanguageSettings.h"
#include "project/WebProject.h"

#include <QTest>

// The caption of an item is often set to the code it was created under, so that a later change of
// code or content can be traced to the item it came from.
class tst_ComponentLanguageData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findAndCreate();
    void conversionOnTheWay();
    void resourceOperations_data();
    void resourceOperations();
    void recode_data();
    void recode();
    void shownLanguage_data();
    void shownLanguage();
    void assignmentAndStoredForm();
    void itemLanguage();
};

namespace {

// Naming this class in a call to find permits creation and conversion; an empty name permits
// neither.
const QString boxItem = QStringLiteral("TestBoxLanguageData");

// "class:code" of every item, in list order.
QStringList describe(const ComponentLanguageDataList &list)
{
    QStringList items;
    for (const ComponentLanguageData *item : list.items())
        items.append(item->className() + QLatin1Char(':') + item->lang());
    return items;
}

// An "en" item of the older class and a "fr" item of the current one, as a page file holds them.
void readMixed(ComponentLanguageDataList &list)
{
    // The older item carries an element the current class does not expect and an escaped
    // ampersand, which show what survives copying and conversion.
    const QString xml = QStringLiteral(
        "<lang_datas>"
        "<OBJECT type=\"TestOldBoxLanguageData\"><lang val=\"en\"/><caption val=\"A &amp; B\"/>"
        "<legacy val=\"kept nowhere\"/></OBJECT>"
        "<OBJECT type=\"TestBoxLanguageData\"><lang val=\"fr\"/></OBJECT>"
        "</lang_datas>");
    QVERIFY(list.fromXmlString(xml, QStringLiteral("lang_datas")));
}

TestBoxLanguageData *boxOf(ComponentLanguageDataList &list, const QString &code)
{
    // Looks up without creating or converting, and gives null when the item is missing or not of
    // the wanted class.
    return dynamic_cast<TestBoxLanguageData *>(list.find(code, false, QString()));
}

} // namespace

void tst_ComponentLanguageData::initTestCase()
{
    registerComponentTestClasses();
}

void tst_ComponentLanguageData::findAndCreate()
{
    ComponentLanguageDataList list;
    ComponentLanguageData *fr = list.find("fr", true, boxItem);
    QVERIFY(fr);
    QCOMPARE(fr->lang(), QStringLiteral("fr"));
    // A second call for the same code returns the same object, so the list holds one item for it.
    QCOMPARE(list.find("fr", true, boxItem), fr);
    QCOMPARE(list.items().size(), 1);

    // Without a class name nothing is made; an empty code finds the item of no language, null
    // and empty alike.
    QVERIFY(!list.find("de", true, QString()));
    QVERIFY(!list.find(QString(), false, QString()));
    ComponentLanguageData *none = list.find(QString(), true, boxItem);
    // The lookup treats a null and an empty code as equal, so this finds the item just made under
    // the null code.
    QCOMPARE(list.find(QStringLiteral(""), false, QString()), none);
    QCOMPARE(list.languages(), QStringList({"fr", QString()}));

    // A class that is not registered creates nothing and converts nothing.
    for (int i = 0; i < 2; ++i) {
        // The search for "it" passes the two existing items and tries to convert each, giving one
        // warning per item. An announced message that never arrives fails the test.
        QTest::ignoreMessage(QtWarningMsg,
                             "probleme INCOMPATIBILITE \"TestBoxLanguageData\" \"NoSuchItem\"");
    }
    QVERIFY(!list.find("it", true, QStringLiteral("NoSuchItem")));
    QCOMPARE(list.languages(), QStringList({"fr", QString()}));
    // A failed conversion must leave the old item in the list with its class intact, or the text
    // would be lost.
    QVERIFY(list.items().first()->isClass("TestBoxLanguageData"));
}

void tst_ComponentLanguageData::conversionOnTheWay()
{
    ComponentLanguageDataList list;
    readMixed(list);
    QCOMPARE(describe(list), QStringList({"TestOldBoxLanguageData:en", "TestBoxLanguageData:fr"}));

    // The "en" item is met first and converted before its language is tested; the "fr" item is
    // already of the class.
    QTest::ignoreMessage(QtWarningMsg, "probleme INCOMPATIBILITE \"TestOldBoxLanguageData\" "
                                       "\"TestBoxLanguageData\"");
    ComponentLanguageData *fr = list.find("fr", true, boxItem);
    QCOMPARE(fr->lang(), QStringLiteral("fr"));
    // The converted item keeps its place, its code and its caption, so a lookup for "fr" has
    // changed the "en" item without losing its text.
    QCOMPARE(describe(list), QStringList({"TestBoxLanguageData:en", "TestBoxLanguageData:fr"}));
    QCOMPARE(boxOf(list, "en")->caption, QStringLiteral("A & B"));

    // Once converted, nothing more is said.
    list.find("en", true, boxItem);
}

void tst_ComponentLanguageData::resourceOperations_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("received");

    // A copy between languages is carried out by the list itself and not handed to the items, so
    // their counts stay 0 in the copy rows.
    const int copy = ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS;
    const int index = ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE;
    const int other = ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF;
    // Start: "en" (caption en) and "de" (caption de).
    QTest::newRow("copy onto an existing target")
        << copy << "en"
        << "de" << QStringList({"en=en", "de=en"}) << QList<int>({0, 0});
    QTest::newRow("copy onto a new language")
        << copy << "en"
        << "fr" << QStringList({"en=en", "de=de", "fr=en"}) << QList<int>({0, 0, 0});
    // The old target goes whether or not there is a source, so with no "it" item just "en" is
    // left.
    QTest::newRow("copy from a missing language removes the target")
        << copy << "it"
        << "de" << QStringList({"en=en"}) << QList<int>({0});
    // The target is taken out and the copy put at the end, so "en" moves behind "de". Its caption
    // survives, which needs the source to be read before the target goes.
    QTest::newRow("copy onto itself")
        << copy << "en"
        << "en" << QStringList({"de=de", "en=en"}) << QList<int>({0, 0});
    // Indexing reaches just the item of the given language; an empty code, as in the next row,
    // reaches each of them.
    QTest::newRow("index one language")
        << index << "de" << QString() << QStringList({"en=en", "de=de"}) << QList<int>({0, 1});
    QTest::newRow("index every language")
        << index << QString() << QString() << QStringList({"en=en", "de=de"}) << QList<int>({1, 1});
    QTest::newRow("other types reach every item")
        << other << QString() << QString() << QStringList({"en=en", "de=de"}) << QList<int>({1, 1});
}

void tst_ComponentLanguageData::resourceOperations()
{
    QFETCH(int, type);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, received);

    ComponentLanguageDataList list;
    for (const QString code : {"en", "de"})
        static_cast<TestBoxLanguageData *>(list.find(code, true, boxItem))->caption = code;

    // The type decides which of the two init calls follows; an index pass uses the source column
    // as its language and ignores the target.
    ResourceReferenceOperation op(type);
    if (type == ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS)
        op.initCopyLangDatas(source, target);
    else if (type == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE)
        op.initIndexationSearchEngine(source);
    list.applyResourceOperation(&op);

    QStringList found;
    QList<int> counts;
    for (ComponentLanguageData *item : list.items()) {
        // The cast relies on the items having been created as boxItem above.
        auto *box = static_cast<TestBoxLanguageData *>(item);
        found.append(box->lang() + QLatin1Char('=') + box->caption);
        counts.append(box->received);
    }
    QCOMPARE(found, items);
    QCOMPARE(counts, received);
}

void tst_ComponentLanguageData::recode_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("keepExisting");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("changed");

    // Each item's caption is the code it was stored under: "=en" is the item stored under "en"
    // that now has the empty code.
    QTest::newRow("the language's item") << QStringList{"en"} << "en"
                                         << "" << true << QStringList{"=en"} << true;
    QTest::newRow("the language's item among others")
        << QStringList{"fr", "en"} << "en"
        << "" << true << QStringList{"fr=fr", "=en"} << true;
    // With keepExisting set, an item already under the new code blocks the change: nothing moves
    // and the result is false.
    QTest::newRow("an empty item kept") << QStringList{"en", ""} << "en"
                                        << "" << true << QStringList{"en=en", "="} << false;
    // Without keepExisting the item in the way is removed and the "en" item takes the empty code,
    // leaving one item captioned "en".
    QTest::newRow("an empty item gives way") << QStringList{"", "en"} << "en"
                                             << "" << false << QStringList{"=en"} << true;
    QTest::newRow("the empty item to the language")
        << QStringList{"", "fr"} << ""
        << "en" << true << QStringList{"en=", "fr=fr"} << true;
    QTest::newRow("a language's item already there")
        << QStringList{"", "en"} << ""
        << "en" << true << QStringList{"=", "en=en"} << false;
    QTest::newRow("no item of the language") << QStringList{"fr"} << "en"
                                             << "" << true << QStringList{"fr=fr"} << false;
    // Equal codes count as no change, even without keepExisting; otherwise the item could be
    // removed as its own obstacle.
    QTest::newRow("the same code") << QStringList{"fr"} << "fr"
                                   << "fr" << false << QStringList{"fr=fr"} << false;
    QTest::newRow("no item") << QStringList{} << "en"
                             << "" << false << QStringList{} << false;
}

void tst_ComponentLanguageData::recode()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, keepExisting);
    QFETCH(QStringList, after);
    QFETCH(bool, changed);

    ComponentLanguageDataList list;
    // An empty code creates an item too, so rows with "" start with a real item of no language.
    for (const QString &stored : std::as_const(codes))
        static_cast<TestBoxLanguageData *>(list.find(stored, true, boxItem))->caption = stored;
    // The returned flag has to say whether the list really changed, so it is compared as well as
    // the items.
    QCOMPARE(list.recode(from, to, keepExisting), changed);

    QStringList found;
    for (ComponentLanguageData *item : list.items())
        found.append(item->lang() + QLatin1Char('=')
                     + static_cast<TestBoxLanguageData *>(item)->caption);
    QCOMPARE(found, after);
}

void tst_ComponentLanguageData::shownLanguage_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("defaultCode");
    QTest::addColumn<QString>("shown");

    // The choice goes from the wanted code to the default code, then to the empty code, then to
    // the first item.
    QTest::newRow("its own") << QStringList{"", "en", "fr"} << "fr"
                             << "en"
                             << "fr";
    QTest::newRow("the default language's") << QStringList{"", "en"} << "fr"
                                            << "en"
                                            << "en";
    // The item of no language wins over "de" although "de" stands first in the list.
    QTest::newRow("no language's") << QStringList{"de", ""} << "fr"
                                   << "en"
                                   << "";
    // Neither "fr", "en" nor an empty code is present, so the first item, "de", is shown.
    QTest::newRow("a removed language's") << QStringList{"de", "it"} << "fr"
                                          << "en"
                                          << "de";
    QTest::newRow("on a page without languages") << QStringList{"en"} << ""
                                                 << "en"
                                                 << "en";
    // An empty list gives back the code that was asked for.
    QTest::newRow("no item") << QStringList{} << "fr"
                             << "en"
                             << "fr";
}

void tst_ComponentLanguageData::shownLanguage()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, code);
    QFETCH(QString, defaultCode);
    QFETCH(QString, shown);

    ComponentLanguageDataList list;
    for (const QString &stored : std::as_const(codes))
        list.find(stored, true, boxItem);
    QCOMPARE(list.shownLanguage(code, defaultCode), shown);
}

void tst_ComponentLanguageData::assignmentAndStoredForm()
{
    ComponentLanguageDataList list;
    readMixed(list);
    ComponentLanguageDataList &self = list;
    // Assigning the list to itself must keep its items; clearing them before reading the argument
    // would leave nothing to copy.
    list = self;
    QCOMPARE(describe(list), QStringList({"TestOldBoxLanguageData:en", "TestBoxLanguageData:fr"}));

    ComponentLanguageDataList copy(list);
    // The copy holds objects of its own, and copying does not convert: the older class and its
    // legacy text are still there.
    QVERIFY(copy.items().first() != list.items().first());
    QCOMPARE(describe(copy), describe(list));
    QCOMPARE(static_cast<TestOldBoxLanguageData *>(copy.items().first())->legacy,
             QStringLiteral("kept nowhere"));

    // The items stand directly in the holding element; an unknown class is skipped on reading.
    const QString xml = list.toXmlString(QStringLiteral("lang_datas"), false);
    QVERIFY(xml.startsWith(
        QStringLiteral("<lang_datas>\n  <OBJECT type=\"TestOldBoxLanguageData\">\n")));
    QVERIFY(xml.contains(QStringLiteral("<caption val=\"A &amp; B\"/>")));
    ComponentLanguageDataList back;
    QTest::ignoreMessage(QtWarningMsg,
                         "WARNING !! list: XmlMapping of class'Gone' doesnt exists !");
    // Renaming the class inside the XML makes it unknown. Reading still succeeds, with a warning,
    // and keeps the "fr" item.
    QVERIFY(back.fromXmlString(QString(xml).replace("TestOldBoxLanguageData", "Gone"),
                               QStringLiteral("lang_datas")));
    QCOMPARE(describe(back), QStringList({"TestBoxLanguageData:fr"}));
}

void tst_ComponentLanguageData::itemLanguage()
{
    TestBoxLanguageData item;
    WebProject::setCurrentProject(nullptr);
    // An item without a code takes its language from the current project, so with no project there
    // is none to give.
    QVERIFY(item.getLanguage().isEmpty());

    WebProject project;
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    project.setMultilanguageSettings(languages);
    WebProject::setCurrentProject(&project);
    // The item has no code yet and gets "fr", the first of the project's languages; once it has
    // its own code, that one wins.
    QCOMPARE(item.getLanguage(), QStringLiteral("fr"));
    item.setLang("en");
    QCOMPARE(item.getLanguage(), QStringLiteral("en"));
    // The project is a local object, so the shared pointer to it is cleared before the object is
    // destroyed.
    WebProject::setCurrentProject(nullptr);
}

VELLORIA_TEST_GUILESS_MAIN(tst_ComponentLanguageData)
#include "tst_ComponentLanguageData.moc"
