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
#include <QtTest>

#include <memory>

namespace {

// The configuration object of a menu's HTML as the site script reads it.
QJsonObject configuration(const QString &html, QString *raw = nullptr)
{
    const QRegularExpression pattern(QStringLiteral("json\\['config'\\](\\{[^}]*\\})"));
    const QString text = pattern.match(html).captured(1);
    if (raw)
        *raw = text;
    QString decoded = HtmlUtil::fromHtmlEntities(text);
    decoded.replace(QStringLiteral("''"), QStringLiteral("\""));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(decoded.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// The class attribute texts of the elements that carry item arrays.
QStringList paramClasses(const QString &html)
{
    QStringList classes;
    const QRegularExpression pattern(QStringLiteral("class=\"(vqDynmenu-root  [^\"]*)\""));
    auto it = pattern.globalMatch(html);
    while (it.hasNext())
        classes << it.next().captured(1);
    return classes;
}

} // namespace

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

private:
    // A menu of those top-level labels (the first with the sub-labels) in English.
    void makeMenu(const QStringList &labels, const QStringList &subLabels = {},
                  int visibleIndex = -2);
    QString html();

    std::unique_ptr<TlvxDataDynMenu> m_menu;
    WebProject m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_MenuHtml::initTestCase()
{
    registerProjectXmlClasses();
    registerMenuXmlClasses();
    m_generation.site = &m_project;
}

void tst_MenuHtml::init()
{
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    m_menu = std::make_unique<TlvxDataDynMenu>();
    m_menu->setSize(QSize(300, 100));
    m_menu->design().setHeightRootMenu(16);
}

void tst_MenuHtml::cleanup()
{
    m_menu.reset();
    m_page.reset();
    m_global.reset();
}

void tst_MenuHtml::makeMenu(const QStringList &labels, const QStringList &subLabels,
                            int visibleIndex)
{
    MenuTestData::fill(*m_menu, "en", labels, subLabels);
    TlvxLanguageDataDynMenu *data = m_menu->languageData("en");
    for (DynMenuNodeData &entry : data->nodeDataList())
        entry.setRootWidth(60);
    data->setIndexVisibleTopMenu(visibleIndex == -2 ? int(labels.size()) - 1 : visibleIndex);
}

QString tst_MenuHtml::html()
{
    HTMLElementTemplateContext ctx(m_page.get());
    return m_menu->componentHtml(&ctx);
}

void tst_MenuHtml::configurationPairs()
{
    makeMenu({"A", "B"}, {}, 1);
    const QString text = html();
    QVERIFY2(text.startsWith(QStringLiteral("<div class=\"vq-dynmenu vq-comp json['config']{''"
                                            "root_col_text_over'':''#ffffff''")),
             qPrintable(text));
    QString raw;
    const QJsonObject config = configuration(text, &raw);
    QVERIFY(raw.endsWith(QStringLiteral(",''root_extend'':false}")));
    QVERIFY(!raw.contains('"'));
    const QStringList keys
        = {"root_col_text_over", "root_col_border", "root_col_bg_over", "root_text_u_over",
           "sub_col_border",     "sub_col_bg",      "sub_style_text",   "sub_align_text",
           "sub_menu_shadow",    "sub_menu_corner", "sub_col_text",     "sub_col_text_over",
           "sub_col_bg_over",    "sub_text_u",      "sub_text_u_over",  "sub_corner",
           "vertical",           "root_extend"};
    qsizetype at = 0;
    for (const QString &key : keys) {
        const qsizetype next = raw.indexOf("''" + key + "''", at);
        QVERIFY2(next >= at, qPrintable(key));
        at = next;
    }
    QCOMPARE(config.value("root_col_bg_over").toString(), QStringLiteral("#272828"));
    QCOMPARE(config.value("sub_col_bg").toString(), QStringLiteral("#383838"));
    QCOMPARE(config.value("sub_col_border").toString(), QStringLiteral("#333333"));
    QCOMPARE(config.value("sub_align_text").toString(), QStringLiteral("left"));
    QCOMPARE(config.value("sub_menu_corner").toInt(), 1);
    QVERIFY(config.value("sub_style_text").toString().contains("font-size:11px;"));
    QCOMPARE(config.value("vertical").toBool(), false);
    m_menu->design().setVertical(true);
    QCOMPARE(configuration(html()).value("vertical").toBool(), true);
}

void tst_MenuHtml::fallbackOverStyles()
{
    makeMenu({"A"});
    m_menu->design().rootStyle().overStyle().setEnabled(false);
    m_menu->design().rootStyle().textStyle().setColor(TlvxColor(QColor("#123456")));
    m_menu->design().submenuStyle().overStyle().setEnabled(false);
    m_menu->design().submenuStyle().textStyle().setBackgroundColor(TlvxColor(QColor("#abcdef")));
    m_menu->design().submenuStyle().textStyle().setUnderline(true);
    const QJsonObject config = configuration(html());
    QCOMPARE(config.value("root_col_text_over").toString(), QStringLiteral("#123456"));
    QCOMPARE(config.value("root_col_bg_over").toString(),
             HtmlUtil::cssColor(QColor(Qt::transparent)));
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
    QVERIFY2(!config.isEmpty(), qPrintable(text));
    QVERIFY(config.value("sub_style_text").toString().contains("font-family:"));
    QVERIFY(!text.section("json['config']", 1).section(" vq-bg-gradient", 0, 0).contains('<'));
}

void tst_MenuHtml::verticalBoxes()
{
    makeMenu({"A", "B", "C"});
    m_menu->design().setVertical(true);
    const QString text = html();
    QVERIFY(!text.contains("<table"));
    for (const int top : {0, 24, 49})
        QVERIFY2(text.contains(QStringLiteral("top:%1px;width:").arg(top)), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("height:25px;line-height:25px;")), 3);
}

void tst_MenuHtml::verticalWidths_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("padding");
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
    if (!border)
        m_menu->design().mainMenuBorderColor().setColor(QColor(0, 0, 0, 0));
    const QString text = html();
    QVERIFY2(text.contains(QStringLiteral("width:%1px;height:25px;").arg(width)), qPrintable(text));
    QCOMPARE(text.contains("padding-"), !padding.isEmpty());
    if (!padding.isEmpty())
        QVERIFY(text.contains(padding));
}

void tst_MenuHtml::hiddenItems_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("visibleIndex");
    QTest::addColumn<int>("separators");
    QTest::newRow("horizontal, two of five") << false << 1 << 2;
    QTest::newRow("vertical, two of five") << true << 1 << 2;
    QTest::newRow("horizontal, all five") << false << 4 << 4;
    QTest::newRow("vertical, all five") << true << 4 << 4;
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
    const bool hidden = visibleIndex < 4;
    QCOMPARE(configuration(text).value("root_extend").toBool(), hidden);
    QCOMPARE(text.count(vertical ? "border-bottom:1px solid #000000;"
                                 : "border-right:1px solid "
                                   "#000000;"),
             separators);
    const QStringList classes = paramClasses(text);
    QCOMPARE(classes.size(), hidden ? 1 : 0);
    if (hidden) {
        for (int i = 0; i < 5; ++i) {
            const QString label = QStringLiteral("ABCDE").mid(i, 1) + QString::number(i + 1);
            QCOMPARE(classes.first().contains("'" + label + "'"), i > visibleIndex);
            QCOMPARE(text.contains(">" + label + "<"), i <= visibleIndex);
        }
    }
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
    const QRegularExpression cell(QStringLiteral("<td [^>]*style=\"width:(\\d+)px;"));
    QList<int> found;
    auto it = cell.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1).toInt();
    QCOMPARE(found, widths);
    QCOMPARE(text.contains("text-align:left;"), false);
    QCOMPARE(text.contains("padding-left:2px;"), alignment == 1);
}

void tst_MenuHtml::singleHorizontalItem()
{
    makeMenu({"Only"});
    const QString text = html();
    QVERIFY2(text.contains("style=\"width:100%;"), qPrintable(text));
    QVERIFY(text.contains("<a  style=\""));
}

void tst_MenuHtml::itemClasses()
{
    QCOMPARE(TlvxDataDynMenu::itemClassText(nullptr, nullptr, false),
             QStringLiteral("class=\"vqDynmenu-item \" "));
    QCOMPARE(TlvxDataDynMenu::itemClassText(nullptr, nullptr, true),
             QStringLiteral("class=\"vqDynmenu-item vqDynmenu-root \" "));
    const DynMenuNode a = MenuTestData::item("A");
    const DynMenuNode b = MenuTestData::item("B");
    const QList<const DynMenuNode *> items{&a, &b};
    QCOMPARE(TlvxDataDynMenu::itemClassText(nullptr, &items, false),
             QStringLiteral("class=\"vqDynmenu-root  vqDynmenu-item param[[['A','','',0]],"
                            "[['B','','',0]]]  \" "));
}

void tst_MenuHtml::linkedItemWithSubItems()
{
    makeMenu({"A", "B"}, {"A1"});
    m_menu->menuTree().childs()[0].link().hyperLink().setWebUrl("http://a.org/");
    m_menu->menuTree().childs()[1].link().hyperLink().setWebUrl("http://b.org/");
    m_menu->design().setVertical(true);
    QString text = html();
    QVERIFY2(text.contains("param[[['A1','','',0]]]  \" onclick="), qPrintable(text));
    QVERIFY(text.contains("<a href=\"http://a.org/\" style=\""));
    QCOMPARE(text.count("onclick=\"return false\" >"), 2);
    QVERIFY(text.contains("class=\"vqDynmenu-item vqDynmenu-root \" onclick="));

    m_menu->design().setVertical(false);
    text = html();
    QVERIFY2(text.contains("]  \"  onclick="), qPrintable(text));
    QVERIFY(text.contains("<a href=\"http://a.org/\" onclick=\"void(0)\"  style=\""));
}

void tst_MenuHtml::labelsAndAddressesEncoded()
{
    makeMenu({"Our shop", "Photographs"}, {"l'é"});
    m_menu->languageData("en")->nodeDataList()[2].setMaxVisible(5);
    m_menu->menuTree().childs()[1].link().hyperLink().setType(HyperLink::WebLink);
    m_menu->menuTree().childs()[1].link().hyperLink().setUrl("http://x.org/?a=1&b=\"2\"");
    m_menu->design().setVertical(true);
    const QString text = html();
    QVERIFY2(text.contains(">Our&nbsp;shop<"), qPrintable(text));
    QVERIFY(text.contains(">Photo</a>"));
    QVERIFY(text.contains("param[[['l\\u0027\\u00e9','','',0]]]"));
    QVERIFY(!text.contains("b=\"2"));
    QVERIFY(!text.contains("a=1&b"));
}

void tst_MenuHtml::noItemsWritten()
{
    makeMenu({"A", "B"}, {}, -1);
    m_menu->design().setVertical(true);
    QString text = html();
    QCOMPARE(text.count("vqDynmenu-item"), 1);
    QCOMPARE(paramClasses(text).size(), 1);
    m_menu->design().setOrientation(2);
    text = html();
    QVERIFY(text.endsWith("\"></div>"));
    QVERIFY(!text.contains("vqDynmenu-item"));
    QVERIFY(m_menu->componentHtml(nullptr).isEmpty());

    // A language without labels yet: made empty, its first item written.
    m_page->setLanguages(QStringLiteral("de"), QStringLiteral("de"));
    m_menu->design().setOrientation(0);
    text = html();
    QCOMPARE(m_menu->languageData("de")->indexVisibleTopMenu(), 0);
    QCOMPARE(text.count("<td "), 2);
}

void tst_MenuHtml::pageOutput()
{
    makeMenu({"A"});
    m_menu->geometry().setPos(QPoint(7, 8));
    m_menu->writeIntoPage(m_page.get(), 5003);
    const QString output = m_page->output();
    QVERIFY2(output.contains("z-index:5003;left:7px;top:8px;"), qPrintable(output));
    QVERIFY(!output.contains("VQ_"));
    init();
    makeMenu({"A"});
    m_page->setOutputEnabled(false);
    m_menu->writeIntoPage(m_page.get(), 5003);
    QVERIFY(m_page->output().isEmpty());
}

VELLORIA_TEST_MAIN(tst_MenuHtml)
#include "tst_MenuHtml.moc"
