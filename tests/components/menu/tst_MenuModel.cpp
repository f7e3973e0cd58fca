/*
 * Checks the menu model: item tree, per-language labels, design settings and XML storage. Labels
 * live in flat lists, one list per language, and an entry belongs to the tree item at the same
 * pre-order position. applyLanguageData() spreads a list over the items and storeLanguageData()
 * collects it again, so the tree shows one language at a time, and a change of its shape has to be
 * followed in the list of each language. The storage tests write with toXmlString() and read with
 * fromXmlString(), which need the XML classes registered in initTestCase().
 */
#include "MenuTestData.h"
#include "TestMain.h"
#include "components/menu/DynMenuDesign.h"
#include "components/menu/DynMenuLanguageDependantData.h"
#include "components/menu/DynMenuTree.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "project/DynMenuTextStyle.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/TextStyle.h"
#include "project/WebFontGlyphIndex.h"

#include <QDomDocument>
#include <QTest>

namespace {

// Root tag for writing as well as reading. The XML texts written by hand below spell it out as
// <dump>, so they have to change together with this constant.
const QString dumpTag = QStringLiteral("dump");

// The names of the child elements of the root of an XML text, in order.
QStringList childNames(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QStringList names;
    // Stepping by element skips text and comments. Nested elements are not listed, and a repeated
    // tag appears as often as it occurs.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// Two top-level items, the first with two sub-items: four items in pre-order.
DynMenuTree fourItemTree()
{
    // The pre-order positions are 0 for the first top-level item, 1 and 2 for its sub-items and 3
    // for the second top-level item. The expected lists of languageEntriesByPreOrder() rest on
    // this shape.
    DynMenuTree tree;
    DynMenuNode first = MenuTestData::item(QString());
    first.appendChild(MenuTestData::item(QString()));
    first.appendChild(MenuTestData::item(QString()));
    tree.appendRoot(first);
    tree.appendRoot(MenuTestData::item(QString()));
    return tree;
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data supplies the rows for the slot
// without that ending, which then runs once per row and reads the columns with QFETCH.
class tst_MenuModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void languageEntriesByPreOrder_data();
    void languageEntriesByPreOrder();
    void movedItemKeepsItsLabels();
    void labelKeepsOneLine();
    void displayLabel_data();
    void displayLabel();
    void storedKeysInOrder();
    void itemWithoutLinkElement();
    void formerOrientation_data();
    void formerOrientation();
    void orientationValues();
    void designDefaults();
    void stateStyleOverTextStyle();
    void linksFollowPageRemovalAtEveryLevel();
    void labelsIndexed();
    void olderLanguageDataAdopted();
    void storedAndCopied();
};

void tst_MenuModel::initTestCase()
{
    // Qt Test runs initTestCase() once before the other slots, so both sets of classes are
    // registered before the first XML text is read.
    registerProjectXmlClasses();
    registerMenuXmlClasses();
}

void tst_MenuModel::languageEntriesByPreOrder_data()
{
    // The first column is the list handed to the tree, the second what its four items show
    // afterwards. The second therefore has four strings in each row: missing entries turn into
    // empty labels, and surplus ones such as "c" and "d" find no item.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("one per item") << QStringList{"a", "a1", "a2", "b"}
                                  << QStringList{"a", "a1", "a2", "b"};
    QTest::newRow("shorter") << QStringList{"a", "a1"} << QStringList{"a", "a1", "", ""};
    QTest::newRow("longer") << QStringList{"a", "a1", "a2", "b", "c", "d"}
                            << QStringList{"a", "a1", "a2", "b"};
    QTest::newRow("empty") << QStringList() << QStringList{"", "", "", ""};
}

void tst_MenuModel::languageEntriesByPreOrder()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, labels);
    DynMenuTree tree = fourItemTree();
    TlvxLanguageDataDynMenu data;
    for (const QString &label : entries) {
        DynMenuNodeData entry(label);
        // The width marks entries that came from the list, so that an item left without one can be
        // told apart by its width of 0.
        entry.setRootWidth(60);
        data.appendNodeData(entry);
    }
    tree.applyLanguageData(&data);
    QCOMPARE(MenuTestData::preOrderLabels(tree), labels);
    // Items past the list get an entry of their own, not a leftover measurement.
    const DynMenuNode &last = tree.childs().last();
    // The last top-level item stands at position 3 and gets an entry from a list of four or more.
    // With two entries it must show 0, with six it shows 60.
    QCOMPARE(last.nodeData().rootWidth(), entries.size() >= 4 ? 60 : 0);
    // Applying only reads the list: it is neither padded nor cut to the four items, so the sizes
    // 4, 2, 6 and 0 of the rows are still there.
    QCOMPARE(data.nodeDataList().size(), entries.size());

    // Storing is what brings the list to the size of the tree. For "shorter" it grows from two
    // entries to four, for "longer" it shrinks from six to four.
    tree.storeLanguageData(&data);
    QStringList stored;
    for (const DynMenuNodeData &entry : data.nodeDataList())
        stored << entry.label();
    QCOMPARE(stored, labels);

    // Storing from a tree without items has to clear the four entries left from above. Both calls
    // must also accept a null list.
    DynMenuTree empty;
    empty.storeLanguageData(&data);
    QVERIFY(data.nodeDataList().isEmpty());
    empty.applyLanguageData(nullptr);
    empty.storeLanguageData(nullptr);
}

void tst_MenuModel::movedItemKeepsItsLabels()
{
    TlvxDataDynMenu menu;
    MenuTestData::fill(menu, "en", {"a", "b"}, {"a1", "a2"});
    DynMenuTree &tree = menu.menuTree();
    // The items hold the labels of one language at a time. The French labels are therefore set on
    // the items while the French list is applied, and reach that list with storeLanguageData().
    tree.applyLanguageData(menu.languageData("fr"));
    for (DynMenuNode &node : tree.childs())
        node.nodeData().setLabel(QStringLiteral("fr-"));
    tree.childs()[0].childs()[1].nodeData().setLabel(QStringLiteral("fr-a2"));
    tree.storeLanguageData(menu.languageData("fr"));

    // The editor moves a2 under b with the entries of every language, then rewrites the lists.
    QMap<QString, DynMenuNodeData> moved;
    // The entries of a2 must be picked up while the tree still has its old shape. After the move
    // the positions no longer match the lists, and a2 would be given the entry of another item.
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
        tree.applyLanguageData(menu.languageData(code));
        moved[code] = tree.childs()[0].childs()[1].nodeData();
    }
    // Taking a2 out and appending it under b changes the pre-order from a, a1, a2, b to a, a1, b,
    // a2.
    DynMenuNode a2 = tree.childs()[0].childs().takeAt(1);
    tree.childs()[1].appendChild(a2);
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
        TlvxLanguageDataDynMenu *data = menu.languageData(code);
        QVector<DynMenuNodeData> entries = data->nodeDataList();
        // Position 2 is the place of a2 in the old order. Removing it leaves a, a1, b, and
        // appending gives a, a1, b, a2, the new pre-order. Appending is enough here because a2
        // becomes the last item of the whole tree.
        entries.removeAt(2);
        entries.append(moved[code]);
        data->nodeDataList() = entries;
        // Passing the rewritten list through the moved tree leaves it with one entry per item, in
        // the order of the tree.
        tree.applyLanguageData(data);
        tree.storeLanguageData(data);
    }
    // Had the lists kept their old order, b would now show "a2" and the moved item "b".
    tree.applyLanguageData(menu.languageData("en"));
    QCOMPARE(MenuTestData::preOrderLabels(tree), QStringList({"a", "a1", "b", "a2"}));
    tree.applyLanguageData(menu.languageData("fr"));
    QCOMPARE(tree.childs()[1].childs()[0].nodeData().label(), QStringLiteral("fr-a2"));
}

void tst_MenuModel::labelKeepsOneLine()
{
    DynMenuNodeData entry;
    // Line feeds are dropped without a space in their place, while a carriage return stays:
    // "two\r\nthree" turns into "two\rthree". The constructor treats its text in the same way as
    // setLabel().
    entry.setLabel(QStringLiteral("one\ntwo\r\nthree\n"));
    QCOMPARE(entry.label(), QStringLiteral("onetwo\rthree"));
    QCOMPARE(DynMenuNodeData(QStringLiteral("x\ny")).label(), QStringLiteral("xy"));
}

void tst_MenuModel::displayLabel_data()
{
    QTest::addColumn<int>("maxVisible");
    QTest::addColumn<QString>("shown");
    // "Gallery" has seven characters. A limit of 3 cuts it to "Gal", a limit of 20 has nothing to
    // cut, and 0 or less means no limit rather than an empty label.
    QTest::newRow("cut") << 3 << "Gal";
    QTest::newRow("zero") << 0 << "Gallery";
    QTest::newRow("negative") << -1 << "Gallery";
    QTest::newRow("longer than the label") << 20 << "Gallery";
}

void tst_MenuModel::displayLabel()
{
    QFETCH(int, maxVisible);
    QFETCH(QString, shown);
    DynMenuNodeData entry(QStringLiteral("Gallery"));
    entry.setMaxVisible(maxVisible);
    QCOMPARE(entry.displayLabel(), shown);
    // Resetting brings the limit back to 0, the value that shows the whole label, also from -1.
    entry.resetLayout();
    QCOMPARE(entry.maxVisible(), 0);
    QCOMPARE(entry.rootWidth(), 0);
}

void tst_MenuModel::storedKeysInOrder()
{
    // Names and order are both compared, so a key that is renamed, added or moved in the writer
    // shows up here. The label is no direct child of an item's element; it is among the keys of
    // the node data, next to the measurements.
    DynMenuNode node = MenuTestData::item("a", "http://example.com/");
    QCOMPARE(childNames(node.toXmlString(dumpTag, true)), QStringList({"childs", "data"}));
    QCOMPARE(childNames(node.nodeData().toXmlString(dumpTag, true)),
             QStringList({"label", "root_width", "max_visible", "hidden"}));
    TlvxLanguageDataDynMenu data;
    QCOMPARE(childNames(data.toXmlString(dumpTag, true)),
             QStringList({"lang", "data", "index_visible_topmenu"}));
    QCOMPARE(childNames(DynMenuTextStyle().toXmlString(dumpTag, true)),
             QStringList({"color_text", "color_bg", "underline", "enabled"}));
    QCOMPARE(childNames(DynMenuDesign().toXmlString(dumpTag, true)),
             QStringList({"root_style", "submenu_style", "color_separator", "menu_orientation",
                          "height_rootmenu", "height_submenu", "gradient_bg_main_menu",
                          "main_menu_border_color", "main_menu_corner_size", "gradient_bg_sub_menu",
                          "sub_menu_border_color", "sub_menu_corner_size", "sub_menu_has_shadow"}));
    TlvxDataDynMenu menu;
    const QStringList keys = childNames(menu.toXmlString(dumpTag, true));
    // Of the whole menu just the run of three keys starting at "background" is compared; what
    // comes before or after may vary. A missing key gives -1, which is caught before mid() uses
    // it.
    const qsizetype background = keys.indexOf("background");
    QVERIFY(background >= 0);
    QCOMPARE(keys.mid(background, 3), QStringList({"background", "menu_data", "menu_graphics"}));
}

void tst_MenuModel::itemWithoutLinkElement()
{
    DynMenuNode node = MenuTestData::item("a", "http://example.com/");
    // Reading has to succeed without a link element, both for an item that already has a link and
    // for a new one. The new item ends with link type 0, and an empty childs element gives it no
    // sub-items.
    QVERIFY(node.fromXmlString(QStringLiteral("<dump><childs/></dump>"), dumpTag));
    DynMenuNode fresh;
    QVERIFY(fresh.fromXmlString(QStringLiteral("<dump><childs/></dump>"), dumpTag));
    QCOMPARE(fresh.link().hyperLink().type(), 0);
    QVERIFY(!fresh.hasChilds());
}

void tst_MenuModel::formerOrientation_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<int>("orientation");
    // The former key holds a truth value, written as a word or a digit, which is mapped to the
    // numbers 1 and 0. When the numeric key is present too, it decides: "true" beside 0 gives 0.
    QTest::newRow("true") << "<orientation val=\"true\"/>" << 1;
    QTest::newRow("one") << "<orientation val=\"1\"/>" << 1;
    QTest::newRow("zero") << "<orientation val=\"0\"/>" << 0;
    QTest::newRow("false") << "<orientation val=\"false\"/>" << 0;
    QTest::newRow("number wins") << "<orientation val=\"true\"/><menu_orientation val=\"0\"/>" << 0;
    // An empty former value must not get in the way of the number that follows it, so the result
    // is 1.
    QTest::newRow("empty former") << "<orientation val=\"\"/><menu_orientation val=\"1\"/>" << 1;
}

void tst_MenuModel::formerOrientation()
{
    QFETCH(QString, elements);
    QFETCH(int, orientation);
    DynMenuDesign design;
    design.setOrientation(2);
    // The read starts from a design whose orientation was already set, vertical in the rows that
    // expect 0, so the elements have to act on an existing state and not just on a new design.
    design.setVertical(orientation == 0);
    QVERIFY(design.fromXmlString("<dump>" + elements + "</dump>", dumpTag));
    QCOMPARE(design.orientation(), orientation);
    // The opening bracket is part of the searched text, so "<menu_orientation" does not match. The
    // former key is read but not written back.
    QVERIFY(!design.toXmlString(dumpTag, true).contains("<orientation"));
}

void tst_MenuModel::orientationValues()
{
    DynMenuDesign design;
    QVERIFY(design.isHorizontal());
    design.setVertical(true);
    QVERIFY(design.isVertical() && !design.isHorizontal());
    // With the value 2 both questions are answered with no. Code that handles orientations
    // therefore must not take "not vertical" to mean "horizontal".
    design.setOrientation(2);
    QVERIFY(!design.isVertical() && !design.isHorizontal());
    QVERIFY(design.hasSeparator());
    // The separator has no switch of its own: it exists as long as its colour is valid, and a
    // default-constructed QColor is invalid.
    design.colorSeparator().setColor(QColor());
    QVERIFY(!design.hasSeparator());
}

void tst_MenuModel::designDefaults()
{
    const DynMenuDesign design;
    const GradientValue &main = design.gradientBgMainMenu();
    QCOMPARE(main.pt1(), QPointF(0, 0));
    // Both points have x = 0, so the main menu's gradient runs from top to bottom, from the
    // lighter grey to the darker one. The sub-menu background has its first colour set but no
    // gradient.
    QCOMPARE(main.pt2(), QPointF(0, 99));
    QCOMPARE(main.col1().toQColor(), QColor("#5c5c5c"));
    QCOMPARE(main.col2().toQColor(), QColor("#383838"));
    QVERIFY(main.hasGradient());
    QCOMPARE(design.gradientBgSubMenu().col1().toQColor(), QColor("#383838"));
    QVERIFY(!design.gradientBgSubMenu().hasGradient());
    QCOMPARE(design.subMenuCornerSize(), 1);
    QCOMPARE(design.mainMenuCornerSize(), 0);
    QCOMPARE(design.subMenuBorderColor().toQColor(), QColor("#333333"));
    QCOMPARE(design.mainMenuBorderColor().toQColor(), QColor("#000000"));
    const TextStyle &root = design.rootStyle().textStyle();
    QVERIFY(root.isBold());
    QCOMPARE(root.size(), 12.0);
    QCOMPARE(root.color().toQColor(), QColor("#ffffff"));
    QCOMPARE(root.backgroundColor().toQColor(), QColor("#383838"));
    // A new state style is disabled, as the end of this test shows, so the design itself must
    // switch on the over style of the root items. Their active style stays off.
    QVERIFY(design.rootStyle().overStyle().isEnabled());
    QCOMPARE(design.rootStyle().overStyle().backgroundColor().toQColor(), QColor("#272828"));
    QVERIFY(!design.rootStyle().activeStyle().isEnabled());
    const TextStyle &sub = design.submenuStyle().textStyle();
    QVERIFY(!sub.isBold());
    QCOMPARE(sub.size(), 11.0);
    QCOMPARE(sub.alignment(), 1);
    // The sub-menu text has no background at all: the colour is invalid and its opacity is 0
    // percent. The state style below differs, with a valid colour at 100 percent.
    QVERIFY(!sub.backgroundColor().isValid());
    QCOMPARE(sub.backgroundColor().alphaPercent(), 0);
    QCOMPARE(design.submenuStyle().overStyle().backgroundColor().toQColor(), QColor("#5a5a5a"));

    // A state style of its own: black text on transparent black at full opacity.
    const DynMenuTextStyle state;
    QVERIFY(!state.isEnabled() && !state.isUnderline());
    QCOMPARE(state.textColor().toQColor(), QColor(0, 0, 0));
    // The fourth number is the alpha channel of the colour. It is 0 while alphaPercent() is 100,
    // so the two are separate values and neither can be derived from the other.
    QCOMPARE(state.backgroundColor().toQColor(), QColor(0, 0, 0, 0));
    QCOMPARE(state.backgroundColor().alphaPercent(), 100);
    DynMenuTextStyle read;
    // The target starts enabled and red, so that the read has to overwrite both values. With a
    // fresh target the test would pass even if the elements were ignored.
    read.setEnabled(true);
    read.setTextColor(TlvxColor(QColor(Qt::red)));
    QVERIFY(read.fromXmlString(state.toXmlString(dumpTag, true), dumpTag));
    QVERIFY(!read.isEnabled());
    QCOMPARE(read.textColor().toQColor(), QColor(0, 0, 0));
}

void tst_MenuModel::stateStyleOverTextStyle()
{
    TextStyle text;
    text.setFamily(QStringLiteral("DejaVu Sans"));
    text.setSize(17);
    text.setBold(true);
    text.setAlignment(4);
    DynMenuTextStyle state;
    // The state was not enabled, yet its colours and underline are used below. The combining
    // constructor does not look at isEnabled(), so a caller that cares has to ask before
    // combining.
    state.setTextColor(TlvxColor(QColor("#102030")));
    state.setBackgroundColor(TlvxColor(QColor("#405060")));
    state.setUnderline(true);
    // The state supplies text colour, background and underline; family, size, weight and alignment
    // come from the text style.
    const TextStyle combined(text, state);
    QCOMPARE(combined.color().toQColor(), QColor("#102030"));
    QCOMPARE(combined.backgroundColor().toQColor(), QColor("#405060"));
    QVERIFY(combined.isUnderlined());
    QCOMPARE(combined.family(), text.family());
    QCOMPARE(combined.size(), text.size());
    QVERIFY(combined.isBold());
    QCOMPARE(combined.alignment(), 4);
}

void tst_MenuModel::linksFollowPageRemovalAtEveryLevel()
{
    TlvxDataDynMenu menu;
    DynMenuNode root = MenuTestData::item("a");
    root.link().hyperLink().setLinkType(HyperLink::InternalPageLink);
    root.link().hyperLink().setUrl(QStringLiteral("gone.wpml"));
    DynMenuNode child = root;
    DynMenuNode kept = MenuTestData::item("k", "http://example.com/");
    // The order of these calls shapes the tree. The child is copied from root and receives root
    // while that has no sub-items, so the third level is a leaf. Only then does root get its own
    // two sub-items. The removed page is linked on all three levels, and the web link stands
    // beside the child.
    child.appendChild(root);
    root.appendChild(child);
    root.appendChild(kept);
    menu.menuTree().appendRoot(root);

    ResourceReferenceOperation op;
    op.initRemoveLinkInternalPages(QStringLiteral("gone.wpml"));
    menu.applyResourceOperation(&op);
    QVERIFY(op.isModified());
    const DynMenuNode &stored = menu.menuTree().childs().first();
    // Removing the page clears the links but keeps the items: the three levels can still be
    // reached through childs().
    QVERIFY(!stored.link().hyperLink().isDefined());
    QVERIFY(!stored.childs().at(0).link().hyperLink().isDefined());
    QVERIFY(!stored.childs().at(0).childs().at(0).link().hyperLink().isDefined());
    QVERIFY(stored.childs().at(1).link().hyperLink().isWebLink());
}

void tst_MenuModel::labelsIndexed()
{
    TlvxDataDynMenu menu;
    // Two different families keep the glyph sets of top-level and sub-menu items apart, so the
    // loop at the end can look at each style by itself.
    menu.design().rootStyle().textStyle().setFamily(QStringLiteral("DejaVu Sans"));
    menu.design().submenuStyle().textStyle().setFamily(QStringLiteral("Liberation Sans"));
    MenuTestData::fill(menu, "en", {"Home"}, {"Contact"});
    MenuTestData::fill(menu, "fr", {"Accueil"}, {"Écrire"});

    ResourceReferenceOperation search;
    search.initIndexationSearchEngine();
    menu.applyResourceOperation(&search);
    // The search records hold the words in lower case: "Home" is found as "home". They are kept
    // per language, and sub-items such as "Contact" are included.
    QVERIFY(search.searchIndexBuilder()->records("en").join(' ').contains("home"));
    QVERIFY(search.searchIndexBuilder()->records("en").join(' ').contains("contact"));
    QVERIFY(search.searchIndexBuilder()->records("fr").join(' ').contains("accueil"));

    ResourceReferenceOperation glyphs;
    glyphs.initIndexationFontGlyph();
    glyphs.setCurrentData(&menu);
    menu.applyResourceOperation(&glyphs);
    WebFontGlyphIndex *index = glyphs.fontGlyphIndex();
    // Every label under both item styles, whatever its level.
    for (const auto &[bold, family] :
         {std::pair{true, QStringLiteral("DejaVu Sans")}, {false, "Liberation Sans"}}) {
        // Only the families were changed above, so the weights are the design's defaults: bold for
        // the root style, normal for the sub-menu style. The set is looked up with the family in
        // lower case.
        const WebFontGlyphIndex::GlyphSet &set
            = index->glyphSet(bold, false, family.toLower(), QString());
        // The letters of both languages are expected in one set. The "C" of the sub-item
        // "Contact", for example, must also be in the set of the root style.
        for (const QChar c : QStringLiteral("HomeContactAccueilÉcrire"))
            QVERIFY2(set.count(c.unicode()), qPrintable(family + ' ' + c));
    }
}

void tst_MenuModel::olderLanguageDataAdopted()
{
    // A menu whose language data carries the older class name. It has two top-level items and two
    // entries, and the second entry has no root_width element.
    const QString xml = QStringLiteral(
        "<dump><geometry/><lang_datas>"
        "<OBJECT type=\"DynMenuLanguageDependantData\"><lang val=\"en\"/><data>"
        "<OBJECT><label val=\"Home\"/><root_width val=\"61\"/></OBJECT>"
        "<OBJECT><label val=\"News\"/></OBJECT></data>"
        "<index_visible_topmenu val=\"1\"/></OBJECT>"
        "</lang_datas><menu_data><childs><OBJECT><childs/></OBJECT><OBJECT><childs/></OBJECT>"
        "</childs></menu_data></dump>");
    TlvxDataDynMenu menu;
    QVERIFY(menu.fromXmlString(xml, dumpTag));
    TlvxLanguageDataDynMenu *data = menu.languageData("en");
    QVERIFY(data);
    // A single item proves that the lookup of "en" found the adopted data and did not add a second
    // set beside it.
    QCOMPARE(menu.languageDataList().items().size(), 1);
    QCOMPARE(data->indexVisibleTopMenu(), 1);
    QCOMPARE(data->nodeDataList().size(), 2);
    QCOMPARE(data->nodeDataList().at(0).label(), QStringLiteral("Home"));
    QCOMPARE(data->nodeDataList().at(0).rootWidth(), 61);
    // The older class name is accepted when reading, but writing the menu again must not produce
    // it.
    QVERIFY(!menu.toXmlString(dumpTag, true).contains("DynMenuLanguageDependantData"));

    DynMenuLanguageDependantData older;
    older.setLang(QStringLiteral("de"));
    older.appendNodeData(DynMenuNodeData(QStringLiteral("Start")));
    older.setIndexVisibleTopMenu(-1);
    TlvxLanguageDataDynMenu converted;
    // The same conversion without XML: language, entries and the index are taken over, including
    // the negative index.
    converted.copyFrom(older);
    QCOMPARE(converted.lang(), QStringLiteral("de"));
    QCOMPARE(converted.indexVisibleTopMenu(), -1);
    QCOMPARE(converted.nodeDataList().at(0).label(), QStringLiteral("Start"));
}

void tst_MenuModel::storedAndCopied()
{
    TlvxDataDynMenu menu;
    MenuTestData::fill(menu, "en", {"a", "b"}, {"a1"});
    menu.menuTree().childs()[0].childs()[0].link().hyperLink().setWebUrl("http://x.org/");
    menu.design().setVertical(true);
    menu.design().setHeightRootMenu(17);
    menu.design().setSubMenuHasShadow(true);
    menu.background().setBorderSize(3);
    menu.languageData("en")->setIndexVisibleTopMenu(1);

    TlvxDataDynMenu read;
    QVERIFY(read.fromXmlString(menu.toXmlString(dumpTag, true), dumpTag));
    // Comparing the two texts covers all stored values at once. A value missing from the writer
    // would be missing from both texts and go unnoticed, which is why the link of the sub-item is
    // also read back directly.
    QCOMPARE(read.toXmlString(dumpTag, true), menu.toXmlString(dumpTag, true));
    QCOMPARE(read.menuTree().childs()[0].childs()[0].link().hyperLink().getUrl(),
             QStringLiteral("http://x.org/"));

    TlvxDataDynMenu copy;
    copy.copyFrom(menu);
    // The copy takes over the identifier as well, so source and copy cannot be told apart by
    // unid().
    QCOMPARE(copy.unid(), menu.unid());
    QCOMPARE(copy.toXmlString(dumpTag, true), menu.toXmlString(dumpTag, true));
    // A deep copy: changing the copy leaves the source alone.
    copy.menuTree().childs()[0].childs()[0].nodeData().setLabel("changed");
    copy.languageData("en")->setIndexVisibleTopMenu(0);
    QCOMPARE(menu.menuTree().childs()[0].childs()[0].nodeData().label(), QStringLiteral("a1"));
    QCOMPARE(menu.languageData("en")->indexVisibleTopMenu(), 1);
    // Copying an object onto itself must not clear its data before reading it. The index set to 0
    // above has to survive.
    copy.copyFrom(copy);
    QCOMPARE(copy.languageData("en")->indexVisibleTopMenu(), 0);
}

// The test class is declared in a .cpp file, so the code that moc generates for Q_OBJECT is
// included at the end, after the class definition.
VELLORIA_TEST_MAIN(tst_MenuModel)
#include "tst_MenuModel.moc"
