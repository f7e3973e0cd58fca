/*
 * Checks the HTML that a menu component writes, without a browser. Each test fills a fresh menu
 * through makeMenu, changes its design or links, and compares what html returns, either in
 * fragments or as a whole text. The contexts and the menu are rebuilt before each test and each
 * data row, so changes do not carry over. Root widths and row height are fixed by hand instead of
 * being measured, which keeps the expected numbers independent of installed fonts. The last test
 * writes one shared menu from several threads.
 */
#include "GenerationServicesStub.h"
#include "MenuTestData.h"
#include "TestMain.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "core/util/HtmlUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

// The configuration object of a menu's HTML as the site script reads it.
QJsonObject configuration(const QString &html, QString *raw = nullptr)
{
    // The match ends at the first closing brace, so it relies on the configuration being flat and
    // on no value holding a closing brace.
    const QRegularExpression pattern(QStringLiteral("json\\['config'\\](\\{[^}]*\\})"));
    const QString text = pattern.match(html).captured(1);
    if (raw)
        *raw = text;
    // Entities are decoded before doubled apostrophes become double quotes: ''vertical'':false
    // turns into "vertical":false. Single apostrophes stay, so font-family:'Arial';'' keeps the
    // quotes around Arial and only its closing pair changes.
    QString decoded = HtmlUtil::fromHtmlEntities(text);
    decoded.replace(QStringLiteral("''"), QStringLiteral("\""));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(decoded.toUtf8(), &error);
    // A text that is missing or does not parse gives an empty object. Looking up a key in it then
    // gives an empty or default value, so a test that expects false or zero should also check
    // something else.
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// The class attribute texts of the elements that carry item arrays.
QStringList paramClasses(const QString &html)
{
    QStringList classes;
    // The two spaces after vqDynmenu-root tell these elements apart: an element without an item
    // array has vqDynmenu-item first and does not match.
    const QRegularExpression pattern(QStringLiteral("class=\"(vqDynmenu-root  [^\"]*)\""));
    auto it = pattern.globalMatch(html);
    while (it.hasNext())
        classes << it.next().captured(1);
    return classes;
}

} // namespace

// The project and the generation stub live for the whole run, while the contexts and the menu are
// replaced for each test.
class tst_MenuHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void configurationPairs();
    void fallbackOverStyles();
    void configurationStaysJson();
    void verticalBoxes();
    void verticalWidths_data();
    void verticalWidths();
    void hiddenItems_data();
    void hiddenItems();
    void horizontalCells_data();
    void horizontalCells();
    void singleHorizontalItem();
    void itemClasses();
    void linkedItemWithSubItems();
    void labelsAndAddressesEncoded();
    void noItemsWritten();
    void pageOutput();
    void wholeText_data();
    void wholeText();
    void languagesWrittenAtOnce();

private:
    // A menu of those top-level labels (the first with the sub-labels) in English.
    void makeMenu(const QStringList &labels, const QStringList &subLabels = {},
                  int visibleIndex = -2);
    // Writes the current state of the menu anew on each call, so a test can change the design and
    // compare the next text.
    QString html();

    std::unique_ptr<TlvxDataDynMenu> m_menu;
    WebProject m_project;
    GenerationServicesStub m_generation;
    // Declared before the page context, which is built from a plain pointer to it, so that it is
    // also destroyed after it.
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_MenuHtml::initTestCase()
{
    registerProjectXmlClasses();
    registerMenuXmlClasses();
    // The contexts made in init get both the project and this stub, and the stub has to point to
    // the same project.
    m_generation.site = &m_project;
}

void tst_MenuHtml::init()
{
    // The page context takes the global one, so this order is fixed. Qt Test calls this function
    // before each data row too.
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    m_menu = std::make_unique<TlvxDataDynMenu>();
    // The expected numbers below rest on this size: a visible border of one pixel on each side
    // leaves 298 by 98 inside, and the gradient runs to 99.
    m_menu->setSize(QSize(300, 100));
    // Stands in for the font height that the editor would measure, so that the rows come out the
    // same on every machine.
    m_menu->design().setHeightRootMenu(16);
}

void tst_MenuHtml::cleanup()
{
    // The page context refers to the global one and therefore goes first.
    m_menu.reset();
    m_page.reset();
    m_global.reset();
}

void tst_MenuHtml::makeMenu(const QStringList &labels, const QStringList &subLabels,
                            int visibleIndex)
{
    // Filling comes first, as it provides the language data that is changed next.
    MenuTestData::fill(*m_menu, "en", labels, subLabels);
    TlvxLanguageDataDynMenu *data = m_menu->languageData("en");
    // Sub-entries are in the same list and get the width too. Without it the cell widths would
    // hang on text measuring.
    for (DynMenuNodeData &entry : data->nodeDataList())
        entry.setRootWidth(60);
    // The default -2 stands for the last label, so three labels give index 2 and nothing is
    // hidden. It cannot be -1, because that is a real value meaning that no label fits.
    data->setIndexVisibleTopMenu(visibleIndex == -2 ? int(labels.size()) - 1 : visibleIndex);
}

QString tst_MenuHtml::html()
{
    HTMLElementTemplateContext ctx(m_page.get());
    return m_menu->componentHtml(&ctx);
}

void tst_MenuHtml::configurationPairs()
{
    // Index 1 is the last of the two labels, which is why root_extend is expected to be false.
    makeMenu({"A", "B"}, {}, 1);
    const QString text = html();
    // The beginning is compared character by character, including the class names and the first
    // pair, because the parsed object would not show a change in the spelling around it.
    QVERIFY2(text.startsWith(QStringLiteral("<div class=\"vq-dynmenu vq-comp json['config']{''"
                                            "root_col_text_over'':''#ffffff''")),
             qPrintable(text));
    QString raw;
    const QJsonObject config = configuration(text, &raw);
    QVERIFY(raw.endsWith(QStringLiteral(",''root_extend'':false}")));
    // The configuration sits inside a class attribute in double quotes, so one raw double quote
    // would end the attribute early.
    QVERIFY(!raw.contains('"'));
    const QStringList keys
        = {"root_col_text_over", "root_col_border", "root_col_bg_over", "root_text_u_over",
           "sub_col_border",     "sub_col_bg",      "sub_style_text",   "sub_align_text",
           "sub_menu_shadow",    "sub_menu_corner", "sub_col_text",     "sub_col_text_over",
           "sub_col_bg_over",    "sub_text_u",      "sub_text_u_over",  "sub_corner",
           "vertical",           "root_extend"};
    // Each search starts where the previous key was found, so a key out of order is missed. A
    // missing key gives -1, which is below any start, and fails as well. The doubled apostrophes
    // around the key keep sub_text_u from matching sub_text_u_over.
    qsizetype at = 0;
    for (const QString &key : keys) {
        const qsizetype next = raw.indexOf("''" + key + "''", at);
        QVERIFY2(next >= at, qPrintable(key));
        at = next;
    }
    // These values come from a menu whose design has not been touched, so they pin the default
    // colours, alignment and corner.
    QCOMPARE(config.value("root_col_bg_over").toString(), QStringLiteral("#272828"));
    QCOMPARE(config.value("sub_col_bg").toString(), QStringLiteral("#383838"));
    QCOMPARE(config.value("sub_col_border").toString(), QStringLiteral("#333333"));
    QCOMPARE(config.value("sub_align_text").toString(), QStringLiteral("left"));
    QCOMPARE(config.value("sub_menu_corner").toInt(), 1);
    QVERIFY(config.value("sub_style_text").toString().contains("font-size:11px;"));
    QCOMPARE(config.value("vertical").toBool(), false);
    // The same menu is written again with only the orientation changed, and the flag has to
    // follow.
    m_menu->design().setVertical(true);
    QCOMPARE(configuration(html()).value("vertical").toBool(), true);
}

void tst_MenuHtml::fallbackOverStyles()
{
    makeMenu({"A"});
    // Without a hover style of its own, the menu has to report the normal text style as its hover
    // style. The colours set here differ from the defaults, so a value that came from the disabled
    // style would be noticed.
    m_menu->design().rootStyle().overStyle().setEnabled(false);
    m_menu->design().rootStyle().textStyle().setColor(TlvxColor(QColor("#123456")));
    m_menu->design().submenuStyle().overStyle().setEnabled(false);
    m_menu->design().submenuStyle().textStyle().setBackgroundColor(TlvxColor(QColor("#abcdef")));
    m_menu->design().submenuStyle().textStyle().setUnderline(true);
    const QJsonObject config = configuration(html());
    QCOMPARE(config.value("root_col_text_over").toString(), QStringLiteral("#123456"));
    // No background was set for the root text, so the fallback is transparent, in whatever
    // spelling the CSS helper gives it.
    QCOMPARE(config.value("root_col_bg_over").toString(),
             HtmlUtil::cssColor(QColor(Qt::transparent)));
    // The sub-menu falls back in the same way, for its background and for the underline, which
    // then shows in both the normal and the hover flag.
    QCOMPARE(config.value("sub_col_bg_over").toString(), QStringLiteral("#abcdef"));
    QCOMPARE(config.value("sub_text_u_over").toBool(), true);
    QCOMPARE(config.value("sub_text_u").toBool(), true);
}

void tst_MenuHtml::configurationStaysJson()
{
    makeMenu({"A"});
    // A family read from a stored page may hold anything.
    m_menu->design().submenuStyle().textStyle().setFamily(QStringLiteral("Odd \"Face\\ <b>&"));
    const QString text = html();
    const QJsonObject config = configuration(text);
    // A quote or backslash that reached the JSON unescaped would stop it from parsing, and the
    // helper would return an empty object.
    QVERIFY2(!config.isEmpty(), qPrintable(text));
    QVERIFY(config.value("sub_style_text").toString().contains("font-family:"));
    // Cuts out the text between the configuration marker and the gradient class, so tags elsewhere
    // in the markup do not count. The family name holds <b>, which must not appear there as it is.
    QVERIFY(!text.section("json['config']", 1).section(" vq-bg-gradient", 0, 0).contains('<'));
}

void tst_MenuHtml::verticalBoxes()
{
    makeMenu({"A", "B", "C"});
    m_menu->design().setVertical(true);
    const QString text = html();
    // Vertical menus are made of positioned boxes, horizontal ones of a table.
    QVERIFY(!text.contains("<table"));
    // The tops fit multiples of 24.5 rounded down, 98 pixels inside divided by four: 0, 24 and 49.
    // Each box is 25 high all the same, so the first one reaches one pixel into the second.
    for (const int top : {0, 24, 49})
        QVERIFY2(text.contains(QStringLiteral("top:%1px;width:").arg(top)), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("height:25px;line-height:25px;")), 3);
}

void tst_MenuHtml::verticalWidths_data()
{
    // The alignment numbers are those of the Qt flags: 1 is left, 2 is right and 4 is centred
    // horizontally.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("padding");
    // The expected widths are written as deductions from the menu width of 300. Left and right
    // alignment take five pixels more than centring does, and a border that is not drawn takes one
    // more in either case: 294 against 293, and 299 against 298.
    QTest::newRow("left, visible border") << 1 << true << 300 - 6 << "padding-left:2px;";
    QTest::newRow("right, no border") << 2 << false << 300 - 7 << "padding-right:2px;";
    QTest::newRow("centred, visible border") << 4 << true << 300 - 1 << "";
    QTest::newRow("centred, no border") << 4 << false << 300 - 2 << "";
}

void tst_MenuHtml::verticalWidths()
{
    QFETCH(int, alignment);
    QFETCH(bool, border);
    QFETCH(int, width);
    QFETCH(QString, padding);
    makeMenu({"A"});
    m_menu->design().setVertical(true);
    m_menu->design().rootStyle().textStyle().setAlignment(alignment);
    // A colour with alpha zero switches the border off; there is no separate flag for it in this
    // test.
    if (!border)
        m_menu->design().mainMenuBorderColor().setColor(QColor(0, 0, 0, 0));
    // The width is searched together with a height of 25, so the container, which has a different
    // height, cannot be taken for the item box.
    const QString text = html();
    QVERIFY2(text.contains(QStringLiteral("width:%1px;height:25px;").arg(width)), qPrintable(text));
    // A centred item must have no padding on either side, so the mere beginning of the property is
    // searched.
    QCOMPARE(text.contains("padding-"), !padding.isEmpty());
    if (!padding.isEmpty())
        QVERIFY(text.contains(padding));
}

void tst_MenuHtml::hiddenItems_data()
{
    // The separator count follows from what comes after each item. With two of five visible both
    // have a separator, since the element for the hidden entries follows. With all five visible
    // the last has none, which leaves four.
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("visibleIndex");
    QTest::addColumn<int>("separators");
    QTest::newRow("horizontal, two of five") << false << 1 << 2;
    QTest::newRow("vertical, two of five") << true << 1 << 2;
    QTest::newRow("horizontal, all five") << false << 4 << 4;
    QTest::newRow("vertical, all five") << true << 4 << 4;
    // Here -1 says that not even the first label fits, so every label has to go into the item
    // array.
    QTest::newRow("horizontal, none fits") << false << -1 << 0;
}

void tst_MenuHtml::hiddenItems()
{
    QFETCH(bool, vertical);
    QFETCH(int, visibleIndex);
    QFETCH(int, separators);
    makeMenu({"A1", "B2", "C3", "D4", "E5"}, {}, visibleIndex);
    m_menu->design().setVertical(vertical);
    const QString text = html();
    // Index 4 is the fifth and last label, so anything below it leaves at least one entry hidden.
    const bool hidden = visibleIndex < 4;
    QCOMPARE(configuration(text).value("root_extend").toBool(), hidden);
    // The container border uses the plain border property and is therefore not counted.
    QCOMPARE(text.count(vertical ? "border-bottom:1px solid #000000;"
                                 : "border-right:1px solid "
                                   "#000000;"),
             separators);
    // The menu has no sub-labels, so the one possible item array is that of the hidden entries,
    // and there is none when all are visible.
    const QStringList classes = paramClasses(text);
    QCOMPARE(classes.size(), hidden ? 1 : 0);
    if (hidden) {
        for (int i = 0; i < 5; ++i) {
            const QString label = QStringLiteral("ABCDE").mid(i, 1) + QString::number(i + 1);
            // Each label has to be in exactly one place. With index 1, A1 and B2 stand as text
            // between tags, while C3, D4 and E5 stand in quotes in the array.
            QCOMPARE(classes.first().contains("'" + label + "'"), i > visibleIndex);
            QCOMPARE(text.contains(">" + label + "<"), i <= visibleIndex);
        }
    }
    // A horizontal menu ends with a cell holding a blank, which carries the array when entries are
    // hidden and is bare otherwise. For a vertical menu the boxes are counted: with index 1 there
    // are the container, two items and the box for the rest, so four; with all five visible there
    // are six.
    if (!vertical)
        QVERIFY(text.contains(hidden ? "]  \" style=\"\">&nbsp;</td></tr></table></div>"
                                     : "<td style=\"\">&nbsp;</td></tr></table></div>"));
    else
        QCOMPARE(text.count("<div "), hidden ? visibleIndex + 3 : 6);
}

void tst_MenuHtml::horizontalCells_data()
{
    QTest::addColumn<bool>("separator");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QList<int>>("widths");
    // Without separators each centred cell has 66 pixels. A separator takes one pixel from the
    // second and third cell but not from the first, and left alignment takes two more for the
    // padding: 66 - 1 - 2 = 63.
    QTest::newRow("no separator, centred") << false << 4 << QList<int>{66, 66, 66};
    QTest::newRow("separator, centred") << true << 4 << QList<int>{66, 65, 65};
    QTest::newRow("separator, left") << true << 1 << QList<int>{64, 63, 63};
}

void tst_MenuHtml::horizontalCells()
{
    QFETCH(bool, separator);
    QFETCH(int, alignment);
    QFETCH(QList<int>, widths);
    makeMenu({"A", "B", "C"});
    m_menu->design().rootStyle().textStyle().setAlignment(alignment);
    if (!separator)
        m_menu->design().colorSeparator().setColor(QColor(0, 0, 0, 0));
    const QString text = html();
    // Cells with a width in pixels are collected and nothing else, so the closing cell with its
    // empty style is left out. The pattern relies on no attribute before the style holding a
    // closing angle bracket.
    const QRegularExpression cell(QStringLiteral("<td [^>]*style=\"width:(\\d+)px;"));
    QList<int> found;
    auto it = cell.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1).toInt();
    QCOMPARE(found, widths);
    // Left alignment shows just through its padding here, as cells are left-aligned anyway.
    // Vertical boxes do write the property.
    QCOMPARE(text.contains("text-align:left;"), false);
    QCOMPARE(text.contains("padding-left:2px;"), alignment == 1);
}

void tst_MenuHtml::singleHorizontalItem()
{
    makeMenu({"Only"});
    const QString text = html();
    // A single visible item takes the full width instead of a width in pixels.
    QVERIFY2(text.contains("style=\"width:100%;"), qPrintable(text));
    // The item has no link, yet its label is still inside an anchor, one without an address.
    // Vertical menus put such a label straight into the box.
    QVERIFY(text.contains("<a  style=\""));
}

void tst_MenuHtml::itemClasses()
{
    // Calls the static writer directly, so the class texts can be compared without a menu around
    // them.
    const auto classText = [](const QList<const DynMenuNode *> *items, bool rootClass) {
        QString text;
        TlvxDataDynMenu::appendItemClassText(text, nullptr, items, rootClass);
        return text;
    };
    // Without items the flag decides whether the root class is added, and it comes after the item
    // class.
    QCOMPARE(classText(nullptr, false), QStringLiteral("class=\"vqDynmenu-item \" "));
    QCOMPARE(classText(nullptr, true), QStringLiteral("class=\"vqDynmenu-item vqDynmenu-root \" "));
    const DynMenuNode a = MenuTestData::item("A");
    const DynMenuNode b = MenuTestData::item("B");
    const QList<const DynMenuNode *> items{&a, &b};
    // With items the root class is written even though the flag is false. Each item is an array
    // inside an array of its own, holding label, address, an empty text and 0.
    QCOMPARE(classText(&items, false),
             QStringLiteral("class=\"vqDynmenu-root  vqDynmenu-item param[[['A','','',0]],"
                            "[['B','','',0]]]  \" "));
}

void tst_MenuHtml::linkedItemWithSubItems()
{
    // The first entry has a link and a sub-entry, the second has just a link, so both ways of
    // writing the class text occur together with a click handler.
    makeMenu({"A", "B"}, {"A1"});
    m_menu->menuTree().childs()[0].link().hyperLink().setWebUrl("http://a.org/");
    m_menu->menuTree().childs()[1].link().hyperLink().setWebUrl("http://b.org/");
    m_menu->design().setVertical(true);
    QString text = html();
    QVERIFY2(text.contains("param[[['A1','','',0]]]  \" onclick="), qPrintable(text));
    QVERIFY(text.contains("<a href=\"http://a.org/\" style=\""));
    // In a vertical menu the anchor cancels its own navigation. The click still bubbles up to the
    // surrounding box, whose handler opens the link, so it is not opened twice.
    QCOMPARE(text.count("onclick=\"return false\" >"), 2);
    // An entry with a link and no sub-entries still gets the root class.
    QVERIFY(text.contains("class=\"vqDynmenu-item vqDynmenu-root \" onclick="));

    m_menu->design().setVertical(false);
    text = html();
    // A cell has two spaces before its click handler where a box has one. The spacing is part of
    // the text that is checked.
    QVERIFY2(text.contains("]  \"  onclick="), qPrintable(text));
    // The anchor in a cell does not cancel the click as the one in a box does.
    QVERIFY(text.contains("<a href=\"http://a.org/\" onclick=\"void(0)\"  style=\""));
}

void tst_MenuHtml::labelsAndAddressesEncoded()
{
    makeMenu({"Our shop", "Photographs"}, {"l'é"});
    // The list runs through the tree with sub-entries right after their parent: 0 is Our shop, 1
    // is its sub-entry and 2 is Photographs. Five visible characters leave Photo.
    m_menu->languageData("en")->nodeDataList()[2].setMaxVisible(5);
    m_menu->menuTree().childs()[1].link().hyperLink().setType(HyperLink::WebLink);
    // Type and address are set separately here, so the raw text with its ampersand and quotes
    // reaches the writing step.
    m_menu->menuTree().childs()[1].link().hyperLink().setUrl("http://x.org/?a=1&b=\"2\"");
    m_menu->design().setVertical(true);
    const QString text = html();
    // Visible labels get non-breaking spaces, so they stay on one line.
    QVERIFY2(text.contains(">Our&nbsp;shop<"), qPrintable(text));
    QVERIFY(text.contains(">Photo</a>"));
    // In the array the label is a script string between apostrophes. Its own apostrophe would end
    // that string and is therefore written as an escape, as is the accented letter.
    QVERIFY(text.contains("param[[['l\\u0027\\u00e9','','',0]]]"));
    // Neither the raw quote nor the raw ampersand may be left anywhere, be it in the href or in
    // the click handler.
    QVERIFY(!text.contains("b=\"2"));
    QVERIFY(!text.contains("a=1&b"));
}

void tst_MenuHtml::noItemsWritten()
{
    // With -1 all labels are hidden, so the one element written is the box that carries both in
    // its array.
    makeMenu({"A", "B"}, {}, -1);
    m_menu->design().setVertical(true);
    QString text = html();
    QCOMPARE(text.count("vqDynmenu-item"), 1);
    QCOMPARE(paramClasses(text).size(), 1);
    // For orientation 2 the container is written without any item inside, not even the element for
    // hidden entries.
    m_menu->design().setOrientation(2);
    text = html();
    QVERIFY(text.endsWith("\"></div>"));
    QVERIFY(!text.contains("vqDynmenu-item"));
    // Without a context there is no text at all, not even an empty container.
    QVERIFY(m_menu->componentHtml(nullptr).isEmpty());

    // A language without labels of its own yet shows the English ones as they are.
    m_menu->design().setOrientation(0);
    const QString english = html();
    // The menu was filled in English alone. The German text must be equal to the English one, and
    // the German data then gives the same index of -1.
    m_page->setLanguages(QStringLiteral("de"), QStringLiteral("de"));
    QCOMPARE(html(), english);
    QCOMPARE(m_menu->languageData("de")->indexVisibleTopMenu(), -1);
}

void tst_MenuHtml::pageOutput()
{
    makeMenu({"A"});
    m_menu->geometry().setPos(QPoint(7, 8));
    // The component text holds markers for depth and position, which are filled in when it goes
    // into a page. The number passed here becomes the z-index, and the position comes from the
    // geometry.
    m_menu->writeIntoPage(m_page.get(), 5003);
    const QString output = m_page->output();
    QVERIFY2(output.contains("z-index:5003;left:7px;top:8px;"), qPrintable(output));
    // No marker may be left in the page after the filling in.
    QVERIFY(!output.contains("VQ_"));
    // Called by hand to get an empty page context and a new menu, since the page above already
    // holds output.
    init();
    makeMenu({"A"});
    // With output switched off, writing into the page must add nothing.
    m_page->setOutputEnabled(false);
    m_menu->writeIntoPage(m_page.get(), 5003);
    QVERIFY(m_page->output().isEmpty());
}

void tst_MenuHtml::wholeText_data()
{
    // The first four columns go into the menu, and the last is the complete text expected from it.
    // Each row combines orientation, alignment, separator and last visible index differently, so
    // that each writing branch occurs with links and sub-entries present.
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<int>("visibleIndex");
    QTest::addColumn<QString>("expected");
    // Home and Our shop are visible, and Contact goes into the array of the last box. That box
    // starts at 49 and is 49 high, which fills the 98 pixels inside. It has no padding and is 299
    // wide, against 294 for the items. The markers for depth and position stay in the text,
    // because the component is written without a page.
    QTest::newRow("vertical, left, hidden items")
        << true << 1 << true << 1
        << QString("<div class=\"vq-dynmenu vq-comp json['config']{''root_col_text_over'':''#f"
                   "fffff'',''root_col_border'':''#000000'',''root_col_bg_over'':''#272828'','"
                   "'root_text_u_over'':false,''sub_col_border'':''#333333'',''sub_col_bg'':''"
                   "#383838'',''sub_style_text'':''font-weight:normal;font-size:11px;color:#ff"
                   "ffff;font-family:'Arial';'',''sub_align_text'':''left'',''sub_menu_shadow'"
                   "':false,''sub_menu_corner'':1,''sub_col_text'':''#ffffff'',''sub_col_text_"
                   "over'':''#ffffff'',''sub_col_bg_over'':''#5a5a5a'',''sub_text_u'':false,''"
                   "sub_text_u_over'':false,''sub_corner'':1,''vertical'':true,''root_extend''"
                   ":true} vq-bg-gradient param[grad(0 0 0 99 #5c5c5c #383838) border(1 #00000"
                   "0)] \" style=\"position:absolute;z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSITI"
                   "ONX_(0)#px;top:#_VQ_POSITIONY_(0)#px;width:298px;height:98px;border:1px so"
                   "lid #000000;background:-webkit-gradient(linear,0 0, 0 99,from(#5c5c5c),to("
                   "#383838));background:-moz-linear-gradient(top left 270deg,#5c5c5c 0px,#383"
                   "838 99px);\"><div style=\"position:absolute;left:0px;top:0px;width:294px;h"
                   "eight:25px;line-height:25px;font-weight:bold;font-size:12px;color:#ffffff;"
                   "font-family:'Arial';border-bottom:1px solid #000000;padding-left:2px;text-"
                   "align:left;\" class=\"vqDynmenu-root  vqDynmenu-item param[[['Maps &amp; p"
                   "lans','','',0]],[['l\\u0027\\u00e9t\\u00e9','http://d.org/','',0]]]  \" on"
                   "click=\"return vqOnClick('http://a.org/?x=1&#38;y=%222%22',{'targ':'_blank"
                   "','js':function(){track('home')}})\" ><a href=\"http://a.org/?x=1&#38;y=%2"
                   "22%22\" style=\"font-weight:bold;font-size:12px;color:#ffffff;font-family:"
                   "'Arial';cursor:pointer;text-decoration:none;\" onclick=\"return false\" >H"
                   "ome</a></div><div style=\"position:absolute;left:0px;top:24px;width:294px;"
                   "height:25px;line-height:25px;font-weight:bold;font-size:12px;color:#ffffff"
                   ";font-family:'Arial';border-bottom:1px solid #000000;padding-left:2px;text"
                   "-align:left;\" class=\"vqDynmenu-item \" >Our&nbsp;shop</div><div style=\""
                   "position:absolute;left:0px;top:49px;width:299px;height:49px;font-weight:bo"
                   "ld;font-size:12px;color:#ffffff;font-family:'Arial';\" class=\"vqDynmenu-r"
                   "oot  vqDynmenu-item param[[['Contact','http://c.org/','',0]]]  \" ></div><"
                   "/div>");
    // All three entries are visible, so root_extend is false and no further box follows. The
    // transparent separator removes the lower borders but leaves the width at 294, so in a
    // vertical menu the separator does not affect it.
    QTest::newRow("vertical, right, no separator")
        << true << 2 << false << 2
        << QString("<div class=\"vq-dynmenu vq-comp json['config']{''root_col_text_over'':''#f"
                   "fffff'',''root_col_border'':''#000000'',''root_col_bg_over'':''#272828'','"
                   "'root_text_u_over'':false,''sub_col_border'':''#333333'',''sub_col_bg'':''"
                   "#383838'',''sub_style_text'':''font-weight:normal;font-size:11px;color:#ff"
                   "ffff;font-family:'Arial';'',''sub_align_text'':''left'',''sub_menu_shadow'"
                   "':false,''sub_menu_corner'':1,''sub_col_text'':''#ffffff'',''sub_col_text_"
                   "over'':''#ffffff'',''sub_col_bg_over'':''#5a5a5a'',''sub_text_u'':false,''"
                   "sub_text_u_over'':false,''sub_corner'':1,''vertical'':true,''root_extend''"
                   ":false} vq-bg-gradient param[grad(0 0 0 99 #5c5c5c #383838) border(1 #0000"
                   "00)] \" style=\"position:absolute;z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSIT"
                   "IONX_(0)#px;top:#_VQ_POSITIONY_(0)#px;width:298px;height:98px;border:1px s"
                   "olid #000000;background:-webkit-gradient(linear,0 0, 0 99,from(#5c5c5c),to"
                   "(#383838));background:-moz-linear-gradient(top left 270deg,#5c5c5c 0px,#38"
                   "3838 99px);\"><div style=\"position:absolute;left:0px;top:0px;width:294px;"
                   "height:25px;line-height:25px;font-weight:bold;font-size:12px;color:#ffffff"
                   ";font-family:'Arial';padding-right:2px;text-align:right;\" class=\"vqDynme"
                   "nu-root  vqDynmenu-item param[[['Maps &amp; plans','','',0]],[['l\\u0027\\"
                   "u00e9t\\u00e9','http://d.org/','',0]]]  \" onclick=\"return vqOnClick('htt"
                   "p://a.org/?x=1&#38;y=%222%22',{'targ':'_blank','js':function(){track('home"
                   "')}})\" ><a href=\"http://a.org/?x=1&#38;y=%222%22\" style=\"font-weight:b"
                   "old;font-size:12px;color:#ffffff;font-family:'Arial';cursor:pointer;text-d"
                   "ecoration:none;\" onclick=\"return false\" >Home</a></div><div style=\"pos"
                   "ition:absolute;left:0px;top:24px;width:294px;height:25px;line-height:25px;"
                   "font-weight:bold;font-size:12px;color:#ffffff;font-family:'Arial';padding-"
                   "right:2px;text-align:right;\" class=\"vqDynmenu-item \" >Our&nbsp;shop</di"
                   "v><div style=\"position:absolute;left:0px;top:49px;width:294px;height:25px"
                   ";line-height:25px;font-weight:bold;font-size:12px;color:#ffffff;font-famil"
                   "y:'Arial';padding-right:2px;text-align:right;\" class=\"vqDynmenu-item vqD"
                   "ynmenu-root \" onclick=\"return vqOnClick('http://c.org/',{})\" ><a href="
                   "\"http://c.org/\" style=\"font-weight:bold;font-size:12px;color:#ffffff;fo"
                   "nt-family:'Arial';cursor:pointer;text-decoration:none;\" onclick=\"return "
                   "false\" >Contact</a></div></div>");
    // Centring removes the padding and gives the full 299 pixels. The separator is under the first
    // two items and not under the last, as nothing comes after it.
    QTest::newRow("vertical, centred")
        << true << 4 << true << 2
        << QString("<div class=\"vq-dynmenu vq-comp json['config']{''root_col_text_over'':''#f"
                   "fffff'',''root_col_border'':''#000000'',''root_col_bg_over'':''#272828'','"
                   "'root_text_u_over'':false,''sub_col_border'':''#333333'',''sub_col_bg'':''"
                   "#383838'',''sub_style_text'':''font-weight:normal;font-size:11px;color:#ff"
                   "ffff;font-family:'Arial';'',''sub_align_text'':''left'',''sub_menu_shadow'"
                   "':false,''sub_menu_corner'':1,''sub_col_text'':''#ffffff'',''sub_col_text_"
                   "over'':''#ffffff'',''sub_col_bg_over'':''#5a5a5a'',''sub_text_u'':false,''"
                   "sub_text_u_over'':false,''sub_corner'':1,''vertical'':true,''root_extend''"
                   ":false} vq-bg-gradient param[grad(0 0 0 99 #5c5c5c #383838) border(1 #0000"
                   "00)] \" style=\"position:absolute;z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSIT"
                   "IONX_(0)#px;top:#_VQ_POSITIONY_(0)#px;width:298px;height:98px;border:1px s"
                   "olid #000000;background:-webkit-gradient(linear,0 0, 0 99,from(#5c5c5c),to"
                   "(#383838));background:-moz-linear-gradient(top left 270deg,#5c5c5c 0px,#38"
                   "3838 99px);\"><div style=\"position:absolute;left:0px;top:0px;width:299px;"
                   "height:25px;line-height:25px;font-weight:bold;font-size:12px;color:#ffffff"
                   ";font-family:'Arial';border-bottom:1px solid #000000;text-align:center;\" "
                   "class=\"vqDynmenu-root  vqDynmenu-item param[[['Maps &amp; plans','','',0]"
                   "],[['l\\u0027\\u00e9t\\u00e9','http://d.org/','',0]]]  \" onclick=\"return"
                   " vqOnClick('http://a.org/?x=1&#38;y=%222%22',{'targ':'_blank','js':functio"
                   "n(){track('home')}})\" ><a href=\"http://a.org/?x=1&#38;y=%222%22\" style="
                   "\"font-weight:bold;font-size:12px;color:#ffffff;font-family:'Arial';cursor"
                   ":pointer;text-decoration:none;\" onclick=\"return false\" >Home</a></div><"
                   "div style=\"position:absolute;left:0px;top:24px;width:299px;height:25px;li"
                   "ne-height:25px;font-weight:bold;font-size:12px;color:#ffffff;font-family:'"
                   "Arial';border-bottom:1px solid #000000;text-align:center;\" class=\"vqDynm"
                   "enu-item \" >Our&nbsp;shop</div><div style=\"position:absolute;left:0px;to"
                   "p:49px;width:299px;height:25px;line-height:25px;font-weight:bold;font-size"
                   ":12px;color:#ffffff;font-family:'Arial';text-align:center;\" class=\"vqDyn"
                   "menu-item vqDynmenu-root \" onclick=\"return vqOnClick('http://c.org/',{})"
                   "\" ><a href=\"http://c.org/\" style=\"font-weight:bold;font-size:12px;colo"
                   "r:#ffffff;font-family:'Arial';cursor:pointer;text-decoration:none;\" oncli"
                   "ck=\"return false\" >Contact</a></div></div>");
    // The first cell is 64 wide and the second 63, because the separator is taken from the second.
    // Contact is hidden and stands with its address in the array of the closing cell.
    QTest::newRow("horizontal, left, hidden items")
        << false << 1 << true << 1
        << QString("<div class=\"vq-dynmenu vq-comp json['config']{''root_col_text_over'':''#f"
                   "fffff'',''root_col_border'':''#000000'',''root_col_bg_over'':''#272828'','"
                   "'root_text_u_over'':false,''sub_col_border'':''#333333'',''sub_col_bg'':''"
                   "#383838'',''sub_style_text'':''font-weight:normal;font-size:11px;color:#ff"
                   "ffff;font-family:'Arial';'',''sub_align_text'':''left'',''sub_menu_shadow'"
                   "':false,''sub_menu_corner'':1,''sub_col_text'':''#ffffff'',''sub_col_text_"
                   "over'':''#ffffff'',''sub_col_bg_over'':''#5a5a5a'',''sub_text_u'':false,''"
                   "sub_text_u_over'':false,''sub_corner'':1,''vertical'':false,''root_extend'"
                   "':true} vq-bg-gradient param[grad(0 0 0 99 #5c5c5c #383838) border(1 #0000"
                   "00)] \" style=\"position:absolute;z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSIT"
                   "IONX_(0)#px;top:#_VQ_POSITIONY_(0)#px;width:298px;height:98px;border:1px s"
                   "olid #000000;background:-webkit-gradient(linear,0 0, 0 99,from(#5c5c5c),to"
                   "(#383838));background:-moz-linear-gradient(top left 270deg,#5c5c5c 0px,#38"
                   "3838 99px);\"><table style=\"position:absolute;left:0px;top:0px;padding:0p"
                   "x;margin:0px;width:100%;height:100%;border:0px;border-spacing:0px;;\"><tr "
                   "><td class=\"vqDynmenu-root  vqDynmenu-item param[[['Maps &amp; plans','',"
                   "'',0]],[['l\\u0027\\u00e9t\\u00e9','http://d.org/','',0]]]  \"  onclick=\""
                   "return vqOnClick('http://a.org/?x=1&#38;y=%222%22',{'targ':'_blank','js':f"
                   "unction(){track('home')}})\" style=\"width:64px;border-right:1px solid #00"
                   "0000;padding-left:2px;\"  ><a href=\"http://a.org/?x=1&#38;y=%222%22\" onc"
                   "lick=\"void(0)\"  style=\"font-weight:bold;font-size:12px;color:#ffffff;fo"
                   "nt-family:'Arial';cursor:pointer;text-decoration:none;\" >Home</a></td><td"
                   " class=\"vqDynmenu-item \" style=\"width:63px;border-right:1px solid #0000"
                   "00;padding-left:2px;\"  ><a  style=\"font-weight:bold;font-size:12px;color"
                   ":#ffffff;font-family:'Arial';cursor:pointer;text-decoration:none;\" >Our&n"
                   "bsp;shop</a></td><td class=\"vqDynmenu-root  vqDynmenu-item param[[['Conta"
                   "ct','http://c.org/','',0]]]  \" style=\"\">&nbsp;</td></tr></table></div>");
    // Without a separator all three cells are 64 wide. With the padding they take 3 * 66 = 198
    // pixels, and the closing cell without a width lets the table fill the rest of the row.
    QTest::newRow("horizontal, right, no separator")
        << false << 2 << false << 2
        << QString("<div class=\"vq-dynmenu vq-comp json['config']{''root_col_text_over'':''#f"
                   "fffff'',''root_col_border'':''#000000'',''root_col_bg_over'':''#272828'','"
                   "'root_text_u_over'':false,''sub_col_border'':''#333333'',''sub_col_bg'':''"
                   "#383838'',''sub_style_text'':''font-weight:normal;font-size:11px;color:#ff"
                   "ffff;font-family:'Arial';'',''sub_align_text'':''left'',''sub_menu_shadow'"
                   "':false,''sub_menu_corner'':1,''sub_col_text'':''#ffffff'',''sub_col_text_"
                   "over'':''#ffffff'',''sub_col_bg_over'':''#5a5a5a'',''sub_text_u'':false,''"
                   "sub_text_u_over'':false,''sub_corner'':1,''vertical'':false,''root_extend'"
                   "':false} vq-bg-gradient param[grad(0 0 0 99 #5c5c5c #383838) border(1 #000"
                   "000)] \" style=\"position:absolute;z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSI"
                   "TIONX_(0)#px;top:#_VQ_POSITIONY_(0)#px;width:298px;height:98px;border:1px "
                   "solid #000000;background:-webkit-gradient(linear,0 0, 0 99,from(#5c5c5c),t"
                   "o(#383838));background:-moz-linear-gradient(top left 270deg,#5c5c5c 0px,#3"
                   "83838 99px);\"><table style=\"position:absolute;left:0px;top:0px;padding:0"
                   "px;margin:0px;width:100%;height:100%;border:0px;border-spacing:0px;;\"><tr"
                   " ><td class=\"vqDynmenu-root  vqDynmenu-item param[[['Maps &amp; plans',''"
                   ",'',0]],[['l\\u0027\\u00e9t\\u00e9','http://d.org/','',0]]]  \"  onclick="
                   "\"return vqOnClick('http://a.org/?x=1&#38;y=%222%22',{'targ':'_blank','js'"
                   ":function(){track('home')}})\" style=\"width:64px;padding-right:2px;text-a"
                   "lign:right;\"  ><a href=\"http://a.org/?x=1&#38;y=%222%22\" onclick=\"void"
                   "(0)\"  style=\"font-weight:bold;font-size:12px;color:#ffffff;font-family:'"
                   "Arial';cursor:pointer;text-decoration:none;\" >Home</a></td><td class=\"vq"
                   "Dynmenu-item \" style=\"width:64px;padding-right:2px;text-align:right;\"  "
                   "><a  style=\"font-weight:bold;font-size:12px;color:#ffffff;font-family:'Ar"
                   "ial';cursor:pointer;text-decoration:none;\" >Our&nbsp;shop</a></td><td cla"
                   "ss=\"vqDynmenu-item vqDynmenu-root \"  onclick=\"return vqOnClick('http://"
                   "c.org/',{})\" style=\"width:64px;padding-right:2px;text-align:right;\"  ><"
                   "a href=\"http://c.org/\" onclick=\"void(0)\"  style=\"font-weight:bold;fon"
                   "t-size:12px;color:#ffffff;font-family:'Arial';cursor:pointer;text-decorati"
                   "on:none;\" >Contact</a></td><td style=\"\">&nbsp;</td></tr></table></div>");
    // The menu has three labels but a single visible one, and that cell gets the full width, so
    // the number of visible entries decides and not the number of labels. Both hidden entries are
    // in the array, where Our shop keeps its plain space.
    QTest::newRow("horizontal, centred, one visible")
        << false << 4 << true << 0
        << QString("<div class=\"vq-dynmenu vq-comp json['config']{''root_col_text_over'':''#f"
                   "fffff'',''root_col_border'':''#000000'',''root_col_bg_over'':''#272828'','"
                   "'root_text_u_over'':false,''sub_col_border'':''#333333'',''sub_col_bg'':''"
                   "#383838'',''sub_style_text'':''font-weight:normal;font-size:11px;color:#ff"
                   "ffff;font-family:'Arial';'',''sub_align_text'':''left'',''sub_menu_shadow'"
                   "':false,''sub_menu_corner'':1,''sub_col_text'':''#ffffff'',''sub_col_text_"
                   "over'':''#ffffff'',''sub_col_bg_over'':''#5a5a5a'',''sub_text_u'':false,''"
                   "sub_text_u_over'':false,''sub_corner'':1,''vertical'':false,''root_extend'"
                   "':true} vq-bg-gradient param[grad(0 0 0 99 #5c5c5c #383838) border(1 #0000"
                   "00)] \" style=\"position:absolute;z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSIT"
                   "IONX_(0)#px;top:#_VQ_POSITIONY_(0)#px;width:298px;height:98px;border:1px s"
                   "olid #000000;background:-webkit-gradient(linear,0 0, 0 99,from(#5c5c5c),to"
                   "(#383838));background:-moz-linear-gradient(top left 270deg,#5c5c5c 0px,#38"
                   "3838 99px);\"><table style=\"position:absolute;left:0px;top:0px;padding:0p"
                   "x;margin:0px;width:100%;height:100%;border:0px;border-spacing:0px;;\"><tr "
                   "><td class=\"vqDynmenu-root  vqDynmenu-item param[[['Maps &amp; plans','',"
                   "'',0]],[['l\\u0027\\u00e9t\\u00e9','http://d.org/','',0]]]  \"  onclick=\""
                   "return vqOnClick('http://a.org/?x=1&#38;y=%222%22',{'targ':'_blank','js':f"
                   "unction(){track('home')}})\" style=\"width:100%;border-right:1px solid #00"
                   "0000;text-align:center;\"  ><a href=\"http://a.org/?x=1&#38;y=%222%22\" on"
                   "click=\"void(0)\"  style=\"font-weight:bold;font-size:12px;color:#ffffff;f"
                   "ont-family:'Arial';cursor:pointer;text-decoration:none;\" >Home</a></td><t"
                   "d class=\"vqDynmenu-root  vqDynmenu-item param[[['Our shop','','',0]],[['C"
                   "ontact','http://c.org/','',0]]]  \" style=\"\">&nbsp;</td></tr></table></d"
                   "iv>");
}

// The whole text of menus of every shape, with links that open elsewhere and run a script and
// items with sub-items: a page shows it as it is, so no character of it may change by chance.
void tst_MenuHtml::wholeText()
{
    QFETCH(bool, vertical);
    QFETCH(int, alignment);
    QFETCH(bool, separator);
    QFETCH(int, visibleIndex);
    QFETCH(QString, expected);
    // Has to come first, as the links below are set on the nodes that it puts into the tree. The
    // first label gets two sub-entries, one with an ampersand and one with an apostrophe and
    // accents.
    makeMenu({"Home", "Our shop", "Contact"}, {"Maps & plans", "l'\u00e9t\u00e9"}, visibleIndex);
    // The reference points into the tree and is good as long as no entries are added or removed.
    HyperLink &first = m_menu->menuTree().childs()[0].link().hyperLink();
    first.setWebUrl("http://a.org/?x=1&y=\"2\"");
    // Opening 1 shows up as the target _blank in the click handler, and the script below as a
    // function beside it. An entry with neither, such as Contact, passes an empty object.
    first.setOpening(1);
    first.setJsOnClick("track('home')");
    m_menu->menuTree().childs()[2].link().hyperLink().setWebUrl("http://c.org/");
    // A link on a sub-entry has no anchor of its own in the text; its address is the second value
    // in the item array.
    m_menu->menuTree().childs()[0].childs()[1].link().hyperLink().setWebUrl("http://d.org/");
    m_menu->design().setVertical(vertical);
    m_menu->design().rootStyle().textStyle().setAlignment(alignment);
    // Alpha zero means that no separator is drawn.
    if (!separator)
        m_menu->design().colorSeparator().setColor(QColor(0, 0, 0, 0));
    QCOMPARE(html(), expected);
}

// The pages of a master write its menu on several threads, each in its page's language: each
// writing gives its own language's labels and leaves the menu's items as they were.
void tst_MenuHtml::languagesWrittenAtOnce()
{
    // English is filled last, so the tree itself holds the English labels. The checks on the tree
    // further down depend on that.
    MenuTestData::fill(*m_menu, "de", {"Eins", "Zwei"}, {"Unter"});
    MenuTestData::fill(*m_menu, "en", {"One", "Two"}, {"Sub"});
    // makeMenu prepares English alone, so widths and index are set here for both languages. Index
    // 1 is the last of the two top-level labels, and nothing is hidden.
    for (const char *language : {"de", "en"}) {
        for (DynMenuNodeData &entry : m_menu->languageData(language)->nodeDataList())
            entry.setRootWidth(60);
        m_menu->languageData(language)->setIndexVisibleTopMenu(1);
    }
    const QStringList languages = {QStringLiteral("en"), QStringLiteral("de")};
    // Each call has its own page and element context, as each page of a real run would. The menu
    // and the global context are shared between the threads.
    const auto write = [&](const QString &language) {
        PageHTMLGenerationContext page(m_global.get(), QStringLiteral("0.wpml"));
        page.setLanguages(language, language);
        HTMLElementTemplateContext ctx(&page);
        return m_menu->componentHtml(&ctx);
    };
    // Both texts are first written on one thread. They serve as the reference for the threads,
    // after a check that each holds its own labels and none of the other language.
    const QString english = write(languages.at(0));
    const QString german = write(languages.at(1));
    QVERIFY2(english.contains(">One<") && !english.contains("Eins"), qPrintable(english));
    QVERIFY2(german.contains(">Eins<") && !german.contains(">One<"), qPrintable(german));
    // Writing German must not leave German labels in the tree.
    QCOMPARE(MenuTestData::preOrderLabels(m_menu->menuTree()), QStringList({"One", "Sub", "Two"}));

    constexpr int threadCount = 4;
    constexpr int writings = 40;
    // Each thread has a list of its own, made before the threads start, so the lists need no lock.
    std::vector<QStringList> wrong(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The thread number is copied, because the loop changes it while the threads run. The rest
        // is taken by reference and lives until the threads are joined.
        threads.emplace_back([&, t] {
            for (int i = 0; i < writings; ++i) {
                // Neighbouring threads begin with different languages and each one alternates:
                // thread 0 writes English, German, English, thread 1 the reverse. Both languages
                // are therefore likely to be written at the same moment, over 4 * 40 = 160
                // writings.
                const QString &language = languages.at((t + i) % 2);
                // A difference is noted and not checked on the spot, because the test macros leave
                // just the function they stand in and would not end the test from here.
                if (write(language) != (language == languages.at(0) ? english : german))
                    wrong[size_t(t)].append(language);
            }
        });
    }
    // All threads must be finished before their lists are read and before the function ends, since
    // they use its local variables.
    for (std::thread &thread : threads)
        thread.join();
    // A failure message names the languages whose text was wrong, once for each wrong writing.
    for (const QStringList &languagesWrong : wrong)
        QVERIFY2(languagesWrong.isEmpty(), qPrintable(languagesWrong.join(',')));
    // After all the writing the tree has to hold the same English labels as before.
    QCOMPARE(MenuTestData::preOrderLabels(m_menu->menuTree()), QStringList({"One", "Sub", "Two"}));
}

VELLORIA_TEST_MAIN(tst_MenuHtml)
#include "tst_MenuHtml.moc"
