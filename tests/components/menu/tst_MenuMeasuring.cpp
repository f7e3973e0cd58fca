/*
 * Checks how menu items are measured against the room they get and how an item is written out as a
 * script array. The fit tests build a tree from plain labels, have it work out its last visible
 * top-level item, and read index and widths back from the language data. Other tests measure a
 * single node directly, or compare its script text for several kinds of link. The design, project
 * and generation stub are shared by the whole run, while the page contexts are made anew for each
 * data row.
 */
#include "GenerationServicesStub.h"
#include "MenuTestData.h"
#include "TestMain.h"
#include "components/menu/DynMenuDesign.h"
#include "components/menu/DynMenuTree.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QFontMetrics>
#include <QTest>

#include <memory>

class tst_MenuMeasuring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void horizontalFit_data();
    void horizontalFit();
    void verticalFit_data();
    void verticalFit();
    void measuredWidth();
    void cutLabel();
    void itemScript_data();
    void itemScript();

private:
    // Measures top-level items of those labels and gives the index of the last that fits.
    int visibleIndex(const QStringList &labels, const QSize &size, TlvxLanguageDataDynMenu *data,
                     bool vertical = false, int rootHeight = 15);

    // Shared by the tests as a template: visibleIndex() changes a copy, so no row's direction or
    // height reaches the next.
    DynMenuDesign m_design;
    WebProject m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    // Built on m_global and therefore declared after it, so that it is destroyed first.
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_MenuMeasuring::initTestCase()
{
    registerProjectXmlClasses();
    registerMenuXmlClasses();
    // init() hands the stub to the global context, so the site has to be in place before the first
    // test.
    m_generation.site = &m_project;
    m_design.rootStyle().textStyle().setFamily(QStringLiteral("Liberation Sans"));
}

void tst_MenuMeasuring::init()
{
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_MenuMeasuring::cleanup()
{
    // The page context holds a pointer to the global one, so it goes first.
    m_page.reset();
    m_global.reset();
}

int tst_MenuMeasuring::visibleIndex(const QStringList &labels, const QSize &size,
                                    TlvxLanguageDataDynMenu *data, bool vertical, int rootHeight)
{
    DynMenuTree tree;
    for (const QString &label : labels)
        tree.appendRoot(MenuTestData::item(label));
    DynMenuDesign design = m_design;
    design.setVertical(vertical);
    design.setHeightRootMenu(rootHeight);
    // The fit is computed before the tree is stored into the same data, from which the callers
    // also read the measured nodes.
    tree.computeVisibleTopMenu(design, size, data);
    tree.storeLanguageData(data);
    return data->indexVisibleTopMenu();
}

void tst_MenuMeasuring::horizontalFit_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("index");
    // 100 - 26 for the first; the second gets 100 - (50 + 7) - 6 = 37, under 50.
    QTest::newRow("second has no room") << QStringList{"A", "B"} << 100 << 0;
    // The second item gets 150 - 57 - 6 = 87, above 50.
    QTest::newRow("both fit") << QStringList{"A", "B"} << 150 << 1;
    // A cut label does not count as fitting and ends the search, so even the first item gives -1.
    QTest::newRow("first label cut")
        << QStringList{"An entry far too long for its box", "B", "C"} << 120 << -1;
    // A single item is also the last and loses only 6: 55 - 6 = 49 is just under 50, while 56 - 6
    // = 50 in the next row is enough.
    QTest::newRow("too narrow for any") << QStringList{"A"} << 55 << -1;
    QTest::newRow("empty label") << QStringList{""} << 56 << 0;
    QTest::newRow("no items") << QStringList() << 300 << -1;
}

void tst_MenuMeasuring::horizontalFit()
{
    QFETCH(QStringList, labels);
    QFETCH(int, width);
    QFETCH(int, index);
    TlvxLanguageDataDynMenu data;
    QCOMPARE(visibleIndex(labels, QSize(width, 30), &data), index);
    // With an index of -1 the loop does not run, so the row without items never reaches into the
    // list.
    for (int i = 0; i <= index; ++i) {
        QCOMPARE(data.nodeDataList().at(i).maxVisible(), -1);
        QCOMPARE(data.nodeDataList().at(i).rootWidth(), 50);
    }
}

void tst_MenuMeasuring::verticalFit_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("index");
    // Items 21 high: the first needs 21 + 20, the second 42 + 20.
    QTest::newRow("three in 60") << 3 << 60 << 0;
    QTest::newRow("three in 62") << 3 << 62 << 1;
    // The last item has no 20 added: 3 * 21 = 63 fits exactly, where 62 above still left it out.
    QTest::newRow("last needs no room below") << 3 << 63 << 2;
    QTest::newRow("single item exactly") << 1 << 21 << 0;
    QTest::newRow("single item too low") << 1 << 20 << -1;
}

void tst_MenuMeasuring::verticalFit()
{
    QFETCH(int, items);
    QFETCH(int, height);
    QFETCH(int, index);
    TlvxLanguageDataDynMenu data;
    QCOMPARE(
        visibleIndex(QStringList(items, QStringLiteral("Item")), QSize(200, height), &data, true),
        index);
    // Every item up to the one that stopped the loop is measured, cut or not.
    QCOMPARE(data.nodeDataList().at(0).rootWidth(), 50);
}

void tst_MenuMeasuring::measuredWidth()
{
    QFont font;
    m_design.rootStyle().textStyle().applyToFont(font);
    const QFontMetrics metrics(font);
    const QString label = QStringLiteral("Documentation");
    int right = 0;
    for (const QChar c : label)
        right += metrics.horizontalAdvance(c);
    // Letters are added up one by one, without kerning, and the last one counts twice: 13 letters
    // give 14 advances. The blanks around the label below add nothing.
    const int expected = right + metrics.horizontalAdvance(label.back());

    DynMenuNode node = MenuTestData::item(QStringLiteral("  ") + label + QStringLiteral("\t "));
    node.measure(m_design, QSize(1000, 40));
    QCOMPARE(node.nodeData().maxVisible(), -1);
    QVERIFY2(qAbs(node.width() - expected) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(node.width()).arg(expected)));
    // The root width never falls under 50 for a label that is shown; short labels such as "A" are
    // widened to it.
    QCOMPARE(node.nodeData().rootWidth(), std::max(node.width(), 50));

    // Without any width the minimum of 50 does not apply either, and the results of the earlier
    // measuring are replaced by zeros.
    node.measure(m_design, QSize(-1, 40));
    QCOMPARE(node.nodeData().maxVisible(), 0);
    QCOMPARE(node.width(), 0);
    QCOMPARE(node.nodeData().rootWidth(), 0);
}

void tst_MenuMeasuring::cutLabel()
{
    DynMenuNode node = MenuTestData::item(QStringLiteral("Photographs and pictures"));
    node.measure(m_design, QSize(60, 40));
    // maxVisible() is -1 for a whole label, otherwise the number of leading characters shown. The
    // exact cut depends on the font, so only its bounds are checked.
    const int cut = node.nodeData().maxVisible();
    QVERIFY(cut > 0);
    QVERIFY(cut < 10);
    QCOMPARE(node.nodeData().displayLabel(), QStringLiteral("Photographs and pictures").left(cut));
    // Too low for one line: nothing is shown of it.
    node.measure(m_design, QSize(200, 3));
    QCOMPARE(node.nodeData().maxVisible(), 0);
}

void tst_MenuMeasuring::itemScript_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no link") << "leaf"
                             << "[['A','','',0]]";
    // An item is an array holding its own values and, if it has sub-items, a list of items of the
    // same form. Hence the four closing brackets: B's values, B, the list, A.
    QTest::newRow("new window with sub-item")
        << "blank"
        << "[['A','http://u.org/','_blank',0],[[['B','','',0]]]]";
    QTest::newRow("own frame is no target") << "self"
                                            << "[['A','http://u.org/','',0]]";
    // Label and frame get script escapes, the address percent-encoding, so no raw quote from the
    // data ends a string early.
    QTest::newRow("quotes escaped") << "quotes"
                                    << "[['l\\u0027a \\u0022b\\u0022','http://u.org/?a=%27&b=%22',"
                                       "'f\\u0027r\\u0022',0]]";
    // The script becomes a fifth value, a function held as a string, with its own quotes escaped.
    QTest::newRow("author's script") << "script"
                                     << "[['A','','',0,'function(){alert(\\u00271\\u0027)}']]";
}

void tst_MenuMeasuring::itemScript()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    DynMenuNode node = MenuTestData::item(QStringLiteral("A"));
    HyperLink &link = node.link().hyperLink();
    // "leaf" matches no branch and keeps the bare item without a link.
    if (script == "blank" || script == "self") {
        link.setWebUrl(QStringLiteral("http://u.org/"));
        link.setOpening(script == "blank" ? 1 : 0);
        if (script == "self")
            link.setFrameTarget(QStringLiteral("_self"));
        if (script == "blank")
            node.appendChild(MenuTestData::item(QStringLiteral("B")));
    } else if (script == "quotes") {
        node.setNodeData(DynMenuNodeData(QStringLiteral("l'a \"b\"")));
        // As stored by older sites, without the percent-encoding a typed address gets now.
        link.setType(HyperLink::WebLink);
        link.setUrl(QStringLiteral("http://u.org/?a='&b=\""));
        link.setOpening(0);
        link.setFrameTarget(QStringLiteral("f'r\""));
    } else if (script == "script") {
        link.setJsOnClick(QStringLiteral("alert('1')"));
    }
    HTMLElementTemplateContext ctx(m_page.get());
    // Appended after what the attribute already holds.
    QString attribute = QStringLiteral("[");
    node.appendItemScript(attribute, &ctx);
    // The leading bracket must still be there, which shows that the text was appended and not
    // assigned.
    QCOMPARE(attribute, QLatin1Char('[') + expected);
}

// QFont and QFontMetrics need a QGuiApplication, so a main without GUI would not do here.
VELLORIA_TEST_MAIN(tst_MenuMeasuring)
#include "tst_MenuMeasuring.moc"
