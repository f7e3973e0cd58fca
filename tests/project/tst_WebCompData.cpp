/*
 * Checks what page components share whatever their kind: geometry, identity, hidden languages,
 * language-dependent data, copying and placement in the generated page. The tests work on small
 * component classes made for testing, mostly without a page or project, and attach these only
 * where visibility depends on them. Coordinates follow QRect, whose right and bottom edges belong
 * to the rectangle, and many of the expected numbers rest on that.
 */
#include "ProjectTestClasses.h"
#include "TestMain.h"

#include "project/LanguageDependantData.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QTest>

// A function ending in _data fills the table for the test of the same name, which then runs once
// for each row.
class tst_WebCompData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contentInset_data();
    void contentInset();
    void rectangles();
    void identities();
    void hiddenLanguages();
    void languageDataElement();
    void languageVisibility();
    void copyBaseData();
    void generationPlacement();
};

namespace {

// Records the rectangle the base writer hands to the content writer.
class ContentRecorder : public TestOlderText
{
public:
    // Writes no output, so the test sees just the rectangle handed over.
    void writeContent(PageHTMLGenerationContext *, const QRect &contentRect) override
    {
        written.append(contentRect);
    }
    // One entry for each call, so comparing the whole list also proves how often the content was
    // written.
    QList<QRect> written;
};

} // namespace

// Runs once, before the first test, so the classes are registered by the time components are made
// or read.
void tst_WebCompData::initTestCase()
{
    registerProjectTestClasses();
}

void tst_WebCompData::contentInset_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<int>("inset");
    // The largest radius times the factor is cut to a whole number and added to the border: 20 *
    // 0.2926 = 5.85 gives 5, plus 2 makes 7. Rounding would give 8.
    QTest::newRow("border 2 radius 20") << 2 << QList<int>{20, 20, 20, 20} << 7;
    QTest::newRow("border 0 radius 10") << 0 << QList<int>{10, 10, 10, 10} << 2;
    QTest::newRow("no radius") << 3 << QList<int>{0, 0, 0, 0} << 3;
    // 35 * 0.2926 = 10.24 gives 10, plus the border of 1 makes 11. The other corners do not count.
    QTest::newRow("largest radius counts") << 1 << QList<int>{0, 35, 5, 0} << 11;
    // The factor is 0.29261173083280023, not 1 - 1/sqrt(2) (which would give 878 here).
    QTest::newRow("factor") << 0 << QList<int>{3000, 0, 0, 0} << 877;
}

void tst_WebCompData::contentInset()
{
    QFETCH(int, border);
    QFETCH(QList<int>, radii);
    TestOlderText component;
    component.background()->setBorderSize(border);
    component.background()->setCornerSizes(radii);
    QTEST(component.contentInset(), "inset");
}

void tst_WebCompData::rectangles()
{
    TestOlderText component;
    // The exclusive rectangle moves the right and bottom edges out by one. This result fits a null
    // QRect, whose right and bottom are -1.
    QCOMPARE(component.exclusiveRect(), QRect(QPoint(0, 0), QPoint(0, 0)));
    // From 10 to 109 and from 10 to 59, both ends included: 100 wide and 50 high.
    component.setRect(QRect(QPoint(10, 10), QPoint(109, 59)));
    component.background()->setBorderSize(2);
    component.background()->setCornerSize(20);
    // The inset is 7, as in the table above: 10 + 7 = 17 at the left and top, 109 - 7 = 102 at the
    // right, 59 - 7 = 52 at the bottom.
    QCOMPARE(component.contentRect(), QRect(QPoint(17, 17), QPoint(102, 52)));
    QCOMPARE(component.exclusiveRect(), QRect(QPoint(10, 10), QPoint(110, 60)));
}

void tst_WebCompData::identities()
{
    // Made within one millisecond, two objects still differ by their address part.
    TestOlderText first;
    // Both objects must be alive at once, since one made after the other is gone could get the
    // same address.
    TestOlderText second;
    QVERIFY(first.unid() != second.unid());
    // A stored identity replaces the generated one.
    QVERIFY(first.fromXmlString("<c><unid val=\"stored\"/></c>", "c"));
    QCOMPARE(first.unid(), QStringLiteral("stored"));
}

void tst_WebCompData::hiddenLanguages()
{
    TestOlderText component;
    // A missing element gives an empty list and does not make the reading fail.
    QVERIFY(component.fromXmlString("<c><z_index val=\"4\"/></c>", "c"));
    QVERIFY(component.hiddenLanguages().isEmpty());
    QCOMPARE(component.zIndex(), 4);
    QVERIFY(component.fromXmlString(
        "<c><hidden_lang><OBJECT val=\"en\"/><OBJECT val=\"fr\"/></hidden_lang></c>", "c"));
    QCOMPARE(component.hiddenLanguages(), QStringList({"en", "fr"}));
    const QString xml = component.toXmlString("c", false);
    TestOlderText reread;
    QVERIFY(reread.fromXmlString(xml, "c"));
    QCOMPARE(reread.hiddenLanguages(), QStringList({"en", "fr"}));
}

void tst_WebCompData::languageDataElement()
{
    TestOlderText text;
    QVERIFY(!text.toXmlString("c", false).contains("data_depend_lang"));
    TestOlderSound sound;
    QVERIFY(!sound.toXmlString("c", false).contains("data_depend_lang"));
    // The second argument asks for the entry to be created, which makes the element appear in the
    // XML.
    sound.languageData("fr", true, "LanguageDependantDataPage");
    QVERIFY(sound.toXmlString("c", false).contains("data_depend_lang"));

    // Without a page the empty code stands for every language.
    QVERIFY(sound.pageLanguageData("de", true, "LanguageDependantDataPage"));
    // One entry for "fr" and one for the empty code; "de" got none of its own.
    QCOMPARE(sound.languageDataList().count(), 2);
    // Looks up without creating, so no class name is needed. It finds the entry made under the
    // empty code.
    QVERIFY(sound.languageData(QString(), false, nullptr));
}

void tst_WebCompData::languageVisibility()
{
    WebProject project;
    WebPageData page(&project, "index.wpml");
    TestOlderText component;
    component.setHiddenLanguages({"fr"});
    // Just "fr" is hidden, yet "en" is not shown either while the component has no page.
    QVERIFY(!component.isShownInLanguage("en"));
    component.setPage(&page);
    QCOMPARE(component.pageFileName(), QStringLiteral("index.wpml"));
    QVERIFY(!component.isOnTemplatePage());

    // Single-language page: the empty code itself is looked up.
    QVERIFY(component.isShownInLanguage(QString()));
    QVERIFY(!component.isShownInLanguage("fr"));

    // Both the project's languages and the page's own switch are set before the component is asked
    // again.
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    project.setMultilanguageSettings(languages);
    page.multilanguageSupport().setEnabled(true);
    QVERIFY(component.isOnMultilanguagePage());
    // On a multilanguage page the empty code is taken as "fr", the first of the project's
    // languages, which is hidden here. Once "en" is hidden instead, the same call answers true.
    QVERIFY(!component.isShownInLanguage(QString()));
    QVERIFY(component.isShownInLanguage("en"));
    component.setHiddenLanguages({"en"});
    QVERIFY(component.isShownInLanguage(QString()));
}

void tst_WebCompData::copyBaseData()
{
    TestOlderText source;
    source.setRect(QRect(1, 2, 3, 4));
    source.setZIndex(9);
    source.setHiddenLanguages({"de"});
    source.background()->setBorderSize(5);
    source.ideSettings().setInterCompMagnetism(false);
    source.languageData("en", true, "LanguageDependantDataPage");
    source.touch();
    // A different class from the source, so what is compared below is the data both kinds have in
    // common.
    TestOlderSound target;
    target.copyBaseData(source);
    // The copy takes over the identity too, so afterwards both objects carry the same one.
    QCOMPARE(target.unid(), source.unid());
    QCOMPARE(target.rect(), source.rect());
    QCOMPARE(target.zIndex(), 9);
    QCOMPARE(target.hiddenLanguages(), QStringList({"de"}));
    QCOMPARE(target.background()->borderSize(), 5);
    QVERIFY(!target.ideSettings().isInterCompMagnetism());
    QCOMPARE(target.modifiedDateTime(), source.modifiedDateTime());
    // Language data stays out of the base copy and needs the separate call that follows.
    QCOMPARE(target.languageDataList().count(), 0);
    target.copyLanguageData(source);
    QCOMPARE(target.languageDataList().count(), 1);
}

void tst_WebCompData::generationPlacement()
{
    ContentRecorder component;
    component.setRect(QRect(QPoint(10, 10), QPoint(109, 59)));
    component.background()->setBorderSize(2);
    component.background()->setCornerSize(20);
    PageHTMLGenerationContext ctx(nullptr, QStringLiteral("a.wpml"));
    ctx.setOffset(QPoint(5, -3));
    // The offset (5, -3) moves both corners: (10, 10) becomes (15, 7) and (109, 59) becomes (114,
    // 56). The size stays 100 by 50, as the CSS shows.
    QCOMPARE(component.pageRect(&ctx), QRect(QPoint(15, 7), QPoint(114, 56)));
    QCOMPARE(component.positionCss(&ctx),
             QStringLiteral("position:absolute;left:15px;top:7px;width:100px;height:50px;"));
    // Without a generation pass the background image goes nowhere; the content gets the
    // rectangle inside the border and corners, not moved by the offset.
    component.writeHtml(&ctx);
    QCOMPARE(component.written, QList<QRect>{QRect(QPoint(17, 17), QPoint(102, 52))});
}

VELLORIA_TEST_GUILESS_MAIN(tst_WebCompData)
#include "tst_WebCompData.moc"
