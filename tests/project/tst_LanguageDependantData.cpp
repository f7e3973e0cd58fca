/*
 * Checks the list that holds one item per language code, the page item kept in it and a few small
 * settings records. The list creates items from a class name, so initTestCase() has to register
 * the classes before the other tests ask for one. A language copy replaces a whole item, while the
 * other operations tried here are passed on to each item, which CountingItem counts. ListOwner
 * gives the list an enclosing element, so that it can be read and written as XML.
 */
#include "TestMain.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/ComponentIdeSettings.h"
#include "project/LanguageDependantDataList.h"
#include "project/LanguageDependantDataPage.h"
#include "project/MultilanguageSupport.h"
#include "project/PageSize.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/SearchSettings.h"

#include <QTest>

// An item that records the operations it receives.
class CountingItem : public LanguageDependantData
{
public:
    // Must be the same text as the name registered in initTestCase(), which is also the one the
    // tests pass to data().
    QString className() const override { return QStringLiteral("CountingItem"); }
    // Answers empty on purpose or not, the item must still receive operations: the list may not
    // skip it for this.
    bool isEmpty() const override { return true; }
    bool differsFrom(const LanguageDependantData &) const override { return false; }
    void applyResourceOperation(ResourceReferenceOperation *) override { ++received; }
    int received = 0;
};

class tst_LanguageDependantData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nullAndEmptyCodeAreOne();
    void creation();
    void unknownTypeSkipped();
    void emptyListWritesNothing();
    void copyIsDeep();
    void copyLanguageData();
    void indexationReachesLanguage();
    void pageItem();
    void pageSearchIndex();
    void smallRecords();
};

namespace {

// Lists the codes in item order. QString treats a null and an empty string as equal, so the null
// code is spelled out to make the difference visible in a comparison.
QStringList codes(const LanguageDependantDataList &list)
{
    QStringList result;
    for (const LanguageDependantData *item : list.items())
        result.append(item->lang().isNull() ? QStringLiteral("<null>") : item->lang());
    return result;
}

// Gives null for an item of another class as well as for a null item, which lets creation() check
// the class that was built.
LanguageDependantDataPage *page(LanguageDependantData *item)
{
    return dynamic_cast<LanguageDependantDataPage *>(item);
}

// A holder of a list, as pages and site settings hold theirs.
class ListOwner : public XmlMapping
{
public:
    LanguageDependantDataList list;
    // One mapping serves both directions: the tests call toXmlString() and fromXmlString() on the
    // same owner.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("lang_dependant_data"), list);
    }
};

} // namespace

// Qt Test calls this slot once before the tests. Without the registrations, data() could not build
// items from their class names.
void tst_LanguageDependantData::initTestCase()
{
    registerProjectXmlClasses();
    XmlMappingRegistration::add<CountingItem>(QStringLiteral("CountingItem"));
}

void tst_LanguageDependantData::nullAndEmptyCodeAreOne()
{
    LanguageDependantDataList list;
    // Created with an empty code but stored with a null one. The lookups below must all find this
    // item with either form, or the list would end up with two entries for one language.
    LanguageDependantData *item = list.data(QStringLiteral(""), true, "LanguageDependantDataPage");
    QVERIFY(item);
    QVERIFY(item->lang().isNull());
    QCOMPARE(list.item(QString()), item);
    QCOMPARE(list.item(QStringLiteral("")), item);
    QCOMPARE(list.data(QString(), true, "LanguageDependantDataPage"), item);
    QCOMPARE(list.count(), 1);
}

void tst_LanguageDependantData::creation()
{
    LanguageDependantDataList list;
    LanguageDependantData *fr = list.data(QStringLiteral("fr"), true, "LanguageDependantDataPage");
    QVERIFY(page(fr));
    QCOMPARE(fr->lang(), QStringLiteral("fr"));
    // The create flag only matters when the code is missing; an existing item is returned, not
    // replaced.
    QCOMPARE(list.data(QStringLiteral("fr"), true, "LanguageDependantDataPage"), fr);
    // Neither a false create flag nor an unregistered class gives an item, and neither leaves an
    // entry behind: the count at the end is still 1.
    QVERIFY(!list.data(QStringLiteral("en"), false, "LanguageDependantDataPage"));
    QVERIFY(!list.data(QStringLiteral("en"), true, "NoSuchClass"));
    // Off the GUI thread (the page loader) a missing class name only writes a warning.
    QTest::ignoreMessage(QtWarningMsg, "technical problem (LanguageDependantDataList)");
    // The worker uses the list by reference, so the list may not be touched here until wait() has
    // returned true. The expected warning is announced beforehand because ignoreMessage() only
    // covers messages that come after it.
    QThread *worker = QThread::create([&list] { list.data(QStringLiteral("en"), true, nullptr); });
    worker->start();
    QVERIFY(worker->wait(5000));
    // QThread::create() leaves the thread object to the caller, and it may be deleted only once
    // the thread has finished.
    delete worker;
    QCOMPARE(list.count(), 1);
}

void tst_LanguageDependantData::unknownTypeSkipped()
{
    ListOwner owner;
    // The unknown type stands between two known ones, so the test shows that reading goes on after
    // it, succeeds as a whole and keeps the order fr, en.
    QVERIFY(owner.fromXmlString(
        QStringLiteral("<o><lang_dependant_data>"
                       "<OBJECT type=\"LanguageDependantDataPage\"><lang val=\"fr\"/></OBJECT>"
                       "<OBJECT type=\"NoSuchItem\"><lang val=\"de\"/></OBJECT>"
                       "<OBJECT type=\"LanguageDependantDataPage\"><lang val=\"en\"/></OBJECT>"
                       "</lang_dependant_data></o>"),
        QStringLiteral("o")));
    QCOMPARE(codes(owner.list), QStringList({"fr", "en"}));
}

void tst_LanguageDependantData::emptyListWritesNothing()
{
    ListOwner owner;
    const QString xml = owner.toXmlString(QStringLiteral("o"), false);
    QCOMPARE(xml, QStringLiteral("<o>\n  <lang_dependant_data>\n  </lang_dependant_data>\n</o>\n"));
    // The item added here must be gone after reading the empty element: reading replaces the
    // content of the list and does not add to it.
    owner.list.data(QStringLiteral("fr"), true, "LanguageDependantDataPage");
    QVERIFY(owner.fromXmlString(xml, QStringLiteral("o")));
    QCOMPARE(owner.list.count(), 0);
}

void tst_LanguageDependantData::copyIsDeep()
{
    LanguageDependantDataList source;
    page(source.data(QStringLiteral("fr"), true, "LanguageDependantDataPage"))
        ->setWebTitle(QStringLiteral("Accueil"));
    LanguageDependantDataList copy(source);
    page(copy.item(QStringLiteral("fr")))->setWebTitle(QStringLiteral("Changed"));
    QCOMPARE(page(source.item(QStringLiteral("fr")))->webTitle(), QStringLiteral("Accueil"));
    // Leads to an assignment of the list to itself. An assignment that cleared its items before
    // copying would leave the count at 0.
    const LanguageDependantDataList &same = copy;
    copy = same;
    QCOMPARE(copy.count(), 1);
}

void tst_LanguageDependantData::copyLanguageData()
{
    LanguageDependantDataList list;
    for (const QString &code : {QString(), QStringLiteral("en"), QStringLiteral("fr")})
        page(list.data(code, true, "LanguageDependantDataPage"))
            ->setWebTitle(QLatin1String("t-") + code);
    ResourceReferenceOperation op;
    // The source comes first, the target second. The old en item is dropped and the copy of fr
    // goes to the end, which turns the order null, en, fr into null, fr, en.
    op.initCopyLangDatas(QStringLiteral("fr"), QStringLiteral("en"));
    list.applyResourceOperation(&op);
    QCOMPARE(codes(list), QStringList({"<null>", "fr", "en"}));
    QCOMPARE(page(list.item(QStringLiteral("en")))->webTitle(), QStringLiteral("t-fr"));

    ResourceReferenceOperation fromMissing;
    // With no de item to copy from, the target is removed all the same, so en disappears and
    // nothing takes its place.
    fromMissing.initCopyLangDatas(QStringLiteral("de"), QStringLiteral("en"));
    list.applyResourceOperation(&fromMissing);
    QCOMPARE(codes(list), QStringList({"<null>", "fr"}));
}

void tst_LanguageDependantData::indexationReachesLanguage()
{
    LanguageDependantDataList list;
    // The cast holds because data() was asked for exactly this class and the code is new to the
    // list.
    auto *fr = static_cast<CountingItem *>(list.data(QStringLiteral("fr"), true, "CountingItem"));
    auto *en = static_cast<CountingItem *>(list.data(QStringLiteral("en"), true, "CountingItem"));
    ResourceReferenceOperation indexAll(ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE);
    list.applyResourceOperation(&indexAll);
    QCOMPARE(fr->received, 1);
    QCOMPARE(en->received, 1);
    ResourceReferenceOperation other(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    // An operation of another type reaches the items too, taking the count from 1 to 2.
    list.applyResourceOperation(&other);
    QCOMPARE(en->received, 2);
}

void tst_LanguageDependantData::pageItem()
{
    LanguageDependantDataPage item;
    QVERIFY(
        item.fromXmlString(QStringLiteral("<i><lang val=\"fr\"/><web_title val=\"Accueil\"/></i>"),
                           QStringLiteral("i")));
    // Elements absent from the XML leave null strings, not merely empty ones.
    QVERIFY(item.webDescription().isNull());
    QVERIFY(item.webKeywords().isNull());
    QVERIFY(item.alternativeLanguage().isNull());
    // Commas and semicolons both separate keywords; each part is trimmed, the empty one between
    // the two commas is dropped, and the rest is joined with a comma and a space.
    item.setWebKeywords(QStringLiteral("  un,, deux;trois "));
    QCOMPARE(item.webKeywords(), QStringLiteral("un, deux, trois"));
    LanguageDependantDataPage same;
    same.copyFrom(item);
    QCOMPARE(same.webTitle(), QStringLiteral("Accueil"));
    // differsFrom() answers true even straight after copyFrom(), so true must not be read as a
    // sign that the titles differ.
    QVERIFY(same.differsFrom(item));
    QVERIFY(!item.isEmpty());
}

void tst_LanguageDependantData::pageSearchIndex()
{
    LanguageDependantDataPage item;
    item.setLang(QStringLiteral("en"));
    item.setWebTitle(QStringLiteral("Garden"));
    item.setWebKeywords(QStringLiteral("roses"));
    item.setWebDescription(QStringLiteral("tulips"));
    SearchSettings all;
    SearchIndexBuilder index;
    item.addToSearchIndex(&index, all);
    // The number after each word depends on where it came from: 15 for the title, 20 for keywords
    // and 10 for the description. Words are stored in lower case, so Garden becomes garden.
    QCOMPARE(index.records(QStringLiteral("en")),
             QStringList({"garden:15", "roses:20", "tulips:10"}));

    SearchSettings none;
    // Default settings index all three texts. With each switch off, not even an empty entry for
    // the language may remain.
    none.setIndexMetaPageTitle(false);
    none.setIndexMetaPageKeywords(false);
    none.setIndexMetaPageDescription(false);
    SearchIndexBuilder empty;
    item.addToSearchIndex(&empty, none);
    QVERIFY(empty.keys().isEmpty());
}

void tst_LanguageDependantData::smallRecords()
{
    const QString size = PageSize().toXmlString(QStringLiteral("workspace"), false);
    QVERIFY(size.contains(QStringLiteral("<size width=\"800\" height=\"1300\"/>")));
    QVERIFY(size.contains(QStringLiteral("<centered val=\"true\"/>")));
    QVERIFY(ComponentIdeSettings()
                .toXmlString(QStringLiteral("ide"), false)
                .contains(QStringLiteral("<inter_comp_magnetism val=\"true\"/>")));
    MultilanguageSupport support;
    // The value 1 is read as true, although the records above write their flags as the word true.
    QVERIFY(support.fromXmlString(QStringLiteral("<m><multilanguage_support val=\"1\"/></m>"),
                                  QStringLiteral("m")));
    QVERIFY(support.isEnabled());
}

VELLORIA_TEST_MAIN(tst_LanguageDependantData)
#include "tst_LanguageDependantData.moc"
