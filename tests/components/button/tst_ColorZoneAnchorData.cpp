/*
 * Checks two page components, the colour zone and the anchor: the HTML they return, the text they
 * write into a page, their stored XML, and their layout in a headless browser. Tests take one of
 * two paths: html() returns a component's markup with its position placeholders still in it, while
 * writeIntoPage() appends finished text that is read from m_page->output(). Both paths need the
 * contexts that init() builds anew over one shared project and generation stub. The stub gathers
 * the keys of published resources, so tests can tell whether a picture was requested.
 */
#include "GenerationServicesStub.h"
#include "HeadlessBrowser.h"
#include "TestMain.h"
#include "components/button/ButtonXmlClasses.h"
#include "components/button/TlvxDataAnchor.h"
#include "components/button/TlvxDataColorZone.h"
#include "core/xml/XmlMapping.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The position as html() returns it, before a page fills it in. The number in brackets is the
// component's own value, so 3, 20 and 40 must stay equal to what placeAt() sets. Written into a
// page with z-index 77, the same text reads "z-index:77;left:20px;top:40px;".
const QString positionStyle
    = QStringLiteral("position:absolute;z-index:#_VQ_ZINDEX_(3)#;left:#_VQ_POSITIONX_(20)#px;"
                     "top:#_VQ_POSITIONY_(40)#px;");

// The names of the child elements of a stored component, in their order.
QStringList storedKeys(XmlMapping &data)
{
    // Only the direct children of the root are walked, so elements nested deeper do not appear in
    // the list.
    QDomDocument document;
    document.setContent(data.toXmlString(QStringLiteral("OBJECT"), false));
    QStringList keys;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        keys << e.tagName();
    return keys;
}

} // namespace

class tst_ColorZoneAnchorData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void zoneSpan_data();
    void zoneSpan();
    void zoneLinkKinds_data();
    void zoneLinkKinds();
    void zonePageOutput();
    void zoneStorage();
    void zoneLinkFollowsRemovedPage();
    void anchorHtml_data();
    void anchorHtml();
    void anchorPageOutput();
    void anchorStorage();
    void pageInBrowser();

private:
    QString html(TlvxDataGeneric &data);

    WebProject m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    // Built on the raw pointer of m_global, and therefore declared after it: members are destroyed
    // in reverse order, so the page goes first.
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_ColorZoneAnchorData::initTestCase()
{
    // Runs once, ahead of the tests; zoneStorage() later creates a zone from nothing but its class
    // name.
    registerProjectXmlClasses();
    registerButtonXmlClasses();
    m_generation.site = &m_project;
}

void tst_ColorZoneAnchorData::init()
{
    // The stub lives as long as the test object, so keys from an earlier test or data row would
    // otherwise still be listed. Qt Test calls init() before each test function and row; the page
    // output tests also call it themselves to start again with an empty page.
    m_generation.publishedKeys.clear();
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_ColorZoneAnchorData::cleanup()
{
    m_page.reset();
    m_global.reset();
}

// Makes a new element context for each call, so the two calls in zoneLinkKinds() do not share one.
QString tst_ColorZoneAnchorData::html(TlvxDataGeneric &data)
{
    HTMLElementTemplateContext element(m_page.get());
    return data.componentHtml(&element);
}

// Sets the position and z-index that positionStyle spells out; the size is left to the caller
// because it follows in a separate part of the style.
static void placeAt(TlvxDataGeneric &data, const QSize &size)
{
    data.geometry().setPos(QPoint(20, 40));
    data.geometry().setZ(3);
    data.setSize(size);
}

void tst_ColorZoneAnchorData::zoneSpan_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("size");
    QTest::newRow("no border") << 0 << "width:150px;height:100px;";
    // The border lies inside the component's size and counts on both sides: 150 - 2 * 10 = 130 and
    // 100 - 2 * 10 = 80.
    QTest::newRow("border 10") << 10 << "width:130px;height:80px;";
}

void tst_ColorZoneAnchorData::zoneSpan()
{
    QFETCH(int, border);
    QFETCH(QString, size);
    TlvxDataColorZone zone;
    placeAt(zone, QSize(150, 100));
    zone.background().setBorderSize(border);
    const BackgroundProperties &bg = zone.background();
    HTMLElementTemplateContext element(m_page.get());
    // The style and gradient class are taken from the background itself, so this comparison covers
    // how the span is put together and the inner size, not the background's own rules. The
    // gradient class is given the outer size, 150 by 100, even when the border makes the span
    // smaller. The space after "vq-comp" is part of the expected text.
    const QString expected
        = "<span style=\"" + positionStyle + size + zone.backgroundStyle(&element) + "\" class=\""
          + bg.gradient().toGradientParamClass(QSize(150, 100), border, bg.borderColor().toQColor())
          + "vq-comp \"></span>";
    QCOMPARE(html(zone), expected);
    // The expected text calls toGradientParamClass() too, so an empty result would match on both
    // sides; this literal rules that out.
    QVERIFY(html(zone).contains(QStringLiteral("class=\"vq-bg-gradient param[")));
    // Without an element context there is no markup at all, not even an empty span.
    QVERIFY(zone.componentHtml(nullptr).isEmpty());
}

void tst_ColorZoneAnchorData::zoneLinkKinds_data()
{
    // The link type travels as an int, which is also what setType() receives in the test. Only the
    // e-shop card row expects the additional class.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("marketClass");
    QTest::newRow("page") << int(HyperLink::InternalPageLink) << "1.wpml" << false;
    QTest::newRow("web") << int(HyperLink::WebLink) << "http://example.org/" << false;
    QTest::newRow("file") << int(HyperLink::InternalFileLink) << "doc.pdf" << false;
    QTest::newRow("e-mail") << int(HyperLink::EmailLink) << "a@example.org" << false;
    QTest::newRow("language") << int(HyperLink::LanguageSwitchLink) << "fr" << false;
    QTest::newRow("blog") << int(HyperLink::BlogLink) << "blog" << false;
    QTest::newRow("e-shop card") << int(HyperLink::MarketCardLink) << "item1" << true;
}

void tst_ColorZoneAnchorData::zoneLinkKinds()
{
    QFETCH(int, type);
    QFETCH(QString, url);
    QFETCH(bool, marketClass);
    TlvxDataColorZone zone;
    placeAt(zone, QSize(150, 100));
    // Taken before the link is set, so it is the plain span, which must then reappear unchanged
    // inside the link element.
    const QString span = html(zone);
    zone.link().setType(type);
    zone.link().setUrl(url);
    QVERIFY(zone.link().isDefined());
    HTMLElementTemplateContext element(m_page.get());
    // The text ends in a space whether or not a class follows. A web link therefore opens with
    // style="cursor:pointer;" then a space and the closing bracket, and the comparison is exact
    // about it.
    QString opening = "<a " + zone.link().htmlHref(&element) + " style=\"cursor:pointer;\" ";
    if (marketClass)
        opening += "class=\"vq-market-link vq-js-action \"";
    QCOMPARE(html(zone), opening + ">" + span + "</a>");
    // Compares addresses: the zone must hand out its own link object, not an equal copy.
    QCOMPARE(zone.componentLink(), &zone.link());
}

void tst_ColorZoneAnchorData::zonePageOutput()
{
    TlvxDataColorZone zone;
    placeAt(zone, QSize(150, 100));
    zone.background().bgImage()->setRef(QStringLiteral("back.png"));
    zone.writeIntoPage(m_page.get(), 77);
    // Comparing the whole list also shows that the picture was published just once.
    QCOMPARE(m_generation.publishedKeys, QStringList{"back.png"});
    const QString text = m_page->output();
    // The z-index passed to writeIntoPage() wins over the 3 set by placeAt(), while left and top
    // keep the component's own values.
    QVERIFY2(text.contains(QStringLiteral("z-index:77;left:20px;top:40px;")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("#_VQ_")));

    // Without output the picture is still published and nothing is appended.
    init();
    // The init() above also emptied publishedKeys; without that, the key from the first half would
    // satisfy the check below by itself.
    m_page->setOutputEnabled(false);
    zone.writeIntoPage(m_page.get(), 77);
    QCOMPARE(m_generation.publishedKeys, QStringList{"back.png"});
    QVERIFY(m_page->output().isEmpty());
}

void tst_ColorZoneAnchorData::zoneStorage()
{
    TlvxDataColorZone zone;
    placeAt(zone, QSize(150, 100));
    zone.background().setCornerSize(7);
    zone.link().setWebUrl(QStringLiteral("http://example.org/"));
    const QStringList keys = storedKeys(zone);
    // Needed before the next check: with no background, indexOf() gives -1, and a link in first
    // place would pass as -1 + 1 = 0.
    QVERIFY(keys.contains(QStringLiteral("background")));
    QCOMPARE(keys.indexOf(QStringLiteral("link")), keys.indexOf(QStringLiteral("background")) + 1);

    std::unique_ptr<XmlMapping> read(
        XmlMapping::createInstance(QStringLiteral("TlvxDataColorZone")));
    // The factory returns the base type, so the cast also proves that the name led to the right
    // class.
    auto *copy = dynamic_cast<TlvxDataColorZone *>(read.get());
    QVERIFY(copy);
    QVERIFY(copy->fromXmlString(zone.toXmlString(QStringLiteral("OBJECT"), false),
                                QStringLiteral("OBJECT")));
    QCOMPARE(copy->link().getUrl(), QStringLiteral("http://example.org/"));
    QCOMPARE(copy->background().cornerSizes(), zone.background().cornerSizes());
    // The id is stored with the component, so a zone read back carries the id of the one written.
    QCOMPARE(copy->unid(), zone.unid());

    // Copies assign every field, the inherited ones included.
    TlvxDataColorZone assigned;
    assigned.copyFrom(zone);
    // Comparing the full XML covers all stored fields without naming them. A forgotten field shows
    // up only where the zone differs from a new one, which is why size, corners and link were set
    // above.
    QCOMPARE(assigned.toXmlString(QStringLiteral("OBJECT"), false),
             zone.toXmlString(QStringLiteral("OBJECT"), false));
    QVERIFY(zone.hasBackground());
    QVERIFY(zone.hasContent());
}

void tst_ColorZoneAnchorData::zoneLinkFollowsRemovedPage()
{
    TlvxDataColorZone zone;
    zone.link().setType(HyperLink::InternalPageLink);
    zone.link().setUrl(QStringLiteral("2.wpml"));
    ResourceReferenceOperation other;
    other.initRemoveLinkInternalPages(QStringLiteral("3.wpml"));
    // An operation for another page, 3.wpml, must leave the link to 2.wpml alone.
    zone.applyResourceOperation(&other);
    QVERIFY(zone.link().isDefined());
    ResourceReferenceOperation removal;
    removal.initRemoveLinkInternalPages(QStringLiteral("2.wpml"));
    zone.applyResourceOperation(&removal);
    QVERIFY(!zone.link().isDefined());
    // The operation itself records that it changed something.
    QVERIFY(removal.isModified());
}

void tst_ColorZoneAnchorData::anchorHtml_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inner");
    // An empty name leaves the div empty, with no link element and no bare "anchor-" id.
    QTest::newRow("unnamed") << ""
                             << "";
    QTest::newRow("intro") << "intro"
                           << "<a id=\"anchor-intro\">&nbsp;</a>";
    QTest::newRow("typed characters") << "A-z_9"
                                      << "<a id=\"anchor-A-z_9\">&nbsp;</a>";
    // A name from a foreign page file cannot end the attribute.
    QTest::newRow("foreign") << "x\"><img src=y onerror=alert(1)>"
                             << "<a id=\"anchor-x&#34;&#62;&#60;img src=y "
                                "onerror=alert(1)&#62;\">&nbsp;</a>";
}

void tst_ColorZoneAnchorData::anchorHtml()
{
    QFETCH(QString, name);
    QFETCH(QString, inner);
    TlvxDataAnchor anchor;
    placeAt(anchor, QSize(140, 35));
    anchor.setAnchorName(name);
    QCOMPARE(html(anchor), "<div class=\"vq-comp\" style=\"" + positionStyle
                               + "width:140px;height:35px;\">" + inner + "</div>");
    // An anchor counts as having content only once it has a name.
    QCOMPARE(anchor.hasContent(), !name.isEmpty());
    QVERIFY(anchor.componentHtml(nullptr).isEmpty());
}

void tst_ColorZoneAnchorData::anchorPageOutput()
{
    TlvxDataAnchor anchor;
    placeAt(anchor, QSize(140, 35));
    anchor.setAnchorName(QStringLiteral("intro"));
    // The anchor inherits a background object that can hold a picture, yet the output must ignore
    // it: nothing is published and no background style is written.
    anchor.background().bgImage()->setRef(QStringLiteral("back.png"));
    anchor.writeIntoPage(m_page.get(), 12);
    QVERIFY(m_generation.publishedKeys.isEmpty());
    QCOMPARE(m_page->output(),
             QStringLiteral("<div class=\"vq-comp\" style=\"position:absolute;z-index:12;left:20px;"
                            "top:40px;width:140px;height:35px;\"><a id=\"anchor-intro\">&nbsp;"
                            "</a></div>"));
    // A second anchor of the same name in the page keeps its place but writes no second id.
    TlvxDataAnchor second;
    placeAt(second, QSize(140, 35));
    second.setAnchorName(QStringLiteral("intro"));
    second.writeIntoPage(m_page.get(), 13);
    QVERIFY(
        m_page->output().endsWith(QStringLiteral("top:40px;width:140px;height:35px;\"></div>")));
    // The old page already holds the output of two anchors, so only a new one can show that
    // nothing is written.
    init();
    m_page->setOutputEnabled(false);
    anchor.writeIntoPage(m_page.get(), 12);
    QVERIFY(m_page->output().isEmpty());
}

void tst_ColorZoneAnchorData::anchorStorage()
{
    TlvxDataAnchor anchor;
    // The size of a new anchor, before a test places it.
    QCOMPARE(anchor.geometry().size(), QSize(100, 30));
    anchor.setAnchorName(QStringLiteral("intro"));
    // A value other than the default, so that there would be something to store if the background
    // were written.
    anchor.background().setBorderSize(4);
    const QStringList keys = storedKeys(anchor);
    QVERIFY(!keys.contains(QStringLiteral("background")));
    QVERIFY(keys.contains(QStringLiteral("anchor_name")));

    // A "background" element found in a file is ignored.
    QDomDocument document;
    document.setContent(anchor.toXmlString(QStringLiteral("OBJECT"), false));
    QDomElement background = document.createElement(QStringLiteral("background"));
    QDomElement border = document.createElement(QStringLiteral("border_size"));
    // The value sits in the "val" attribute of a child element. 9 differs from the default 0
    // expected below, so a background that was read would be noticed.
    border.setAttribute(QStringLiteral("val"), 9);
    background.appendChild(border);
    document.documentElement().appendChild(background);
    TlvxDataAnchor read;
    QVERIFY(read.fromXmlString(document.toString(), QStringLiteral("OBJECT")));
    QCOMPARE(read.anchorName(), QStringLiteral("intro"));
    QCOMPARE(read.background().borderSize(), 0);

    TlvxDataAnchor assigned;
    assigned.copyFrom(anchor);
    QCOMPARE(assigned.anchorName(), QStringLiteral("intro"));
    QCOMPARE(assigned.unid(), anchor.unid());
    // Holds although a border size was set above: an anchor never reports a background.
    QVERIFY(!anchor.hasBackground());
}

void tst_ColorZoneAnchorData::pageInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("chromium is not installed");
    TlvxDataColorZone zone;
    placeAt(zone, QSize(150, 100));
    zone.background().gradient().setHasGradient(true);
    zone.background().gradient().setPoints(QPointF(0, 0), QPointF(0, 100));
    zone.background().gradient().col1() = TlvxColor(QColor("#5ba1f9"));
    zone.background().gradient().col2() = TlvxColor(QColor("#226fdb"));
    TlvxDataAnchor intro;
    intro.setAnchorName(QStringLiteral("intro"));
    // Far down the page, so that jumping to the anchor has to scroll. The body is 3000px high and
    // scrolling ends at 3000 minus the window height, so the script tests for 1900 rather than
    // 2000.
    intro.geometry().setPos(QPoint(0, 2000));
    intro.setSize(QSize(140, 35));
    // A name as a foreign page file may hold it.
    TlvxDataAnchor foreign;
    foreign.setAnchorName(QStringLiteral("x\"><img src=y onerror=alert(1)>"));
    foreign.geometry().setPos(QPoint(300, 300));
    // The order matters to the script: the zone supplies the first span, and intro has to be the
    // first a[id] because names[0] is measured as its box.
    for (TlvxDataGeneric *data : std::initializer_list<TlvxDataGeneric *>{&zone, &intro, &foreign})
        data->writeIntoPage(m_page.get(), 10);
    // The script joins its findings with "|". Ids are encoded first, so a character in a name
    // cannot be taken for the separator. Adding scrollY to the top turns window coordinates into
    // page coordinates. The img count stays 0 only if the markup in the foreign name was kept as
    // text.
    const QString html
        = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"/></head>"
                         "<body style=\"margin:0;height:3000px;\">%1<pre id=\"out\"></pre>"
                         "<script>\n"
                         "function box(e) { var r = e.getBoundingClientRect();"
                         "  return [r.left, r.top + scrollY, r.width, r.height].join(','); }\n"
                         "var out = [];\n"
                         "out.push('img=' + document.getElementsByTagName('img').length);\n"
                         "var names = document.querySelectorAll('a[id]');\n"
                         "for (var i = 0; i < names.length; ++i) "
                         "out.push(encodeURIComponent(names[i].id));\n"
                         "var span = document.getElementsByTagName('span')[0];\n"
                         "out.push(box(span));\n"
                         "out.push(box(names[0].parentNode));\n"
                         "out.push(/gradient/.test(getComputedStyle(span).backgroundImage));\n"
                         "location.hash = '#anchor-intro';\n"
                         "out.push(scrollY >= 1900);\n"
                         "document.getElementById('out').textContent = out.join('|');\n"
                         "</script></body></html>\n")
              .arg(m_page->output());
    QTemporaryDir dir;
    QString output;
    QString error;
    QVERIFY2(HeadlessBrowser::scriptOutput(html, dir.path(), &output, &error), qPrintable(error));
    QCOMPARE(output.split(QLatin1Char('|')),
             (QStringList{"img=0", "anchor-intro",
                          "anchor-x%22%3E%3Cimg%20src%3Dy%20onerror%3Dalert(1)%3E", "20,40,150,100",
                          "0,2000,140,35", "true", "true"}));
}

VELLORIA_TEST_MAIN(tst_ColorZoneAnchorData)
#include "tst_ColorZoneAnchorData.moc"
