/*
 * Compares the markup an image component produces with expected text, piece by piece and character
 * by character, blanks included. Tests of single elements go through html(), which gives the
 * component a fresh element context over the current page context; there the positions are still
 * placeholders. The later tests call writeIntoPage, which resolves the placeholders, adds to the
 * page's output and asks the generation to publish pictures. The generation is a recorder shared
 * by the whole class, so its list is emptied and both contexts are rebuilt before each test.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/image/ImageXmlClasses.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/ImagePublishOptions.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QTest>

#include <memory>

namespace {

// A generation that records the images it is asked to publish with their secondary flag.
class RecordingGeneration : public GenerationServicesStub
{
public:
    // One request to publish: the picture's key and the second option flag, which the tests expect
    // to be unset for the main picture and set for the roll-over picture or the enlarged copy.
    struct Published
    {
        QString key;
        bool secondary;
    };

    bool publishImage(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                      const ImagePublishOptions &options) override
    {
        // Recorded before the stub runs, so the list holds requests in the order they were made,
        // whatever the stub answers.
        published.append({ref->key(), options.flags[1]});
        return GenerationServicesStub::publishImage(ctx, ref, options);
    }

    QList<Published> published;
};

// Puts a reference into the state it has after publication, without publishing. With p.png and m1
// the markup is expected to use the address p.png?v=m1. Key and published name are separate, which
// lets a test tell the one from the other.
void publishedAs(ImageResourceReference &reference, const QString &key, const QString &name,
                 const QString &version)
{
    reference.setRef(key);
    reference.setSyncPublication(name);
    reference.setSyncModification(version);
}

} // namespace

// m_global is built from pointers to m_project and m_generation, and m_page from a pointer to
// m_global. The members are declared in that order and so destroyed in reverse, users before what
// they use.
class tst_ImageComponentHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void plainImage();
    void opacity_data();
    void opacity();
    void reflection();
    void frame();
    void tooltip();
    void rollOver();
    void lightboxWithLink();
    void lightboxLinkKinds_data();
    void lightboxLinkKinds();
    void lightboxEscapesOutsideText();
    void linkAnchor();
    void shopCardLink();
    void editorUrls();
    void pageOutput();
    void disabledOutputStillPublishes();

private:
    QString html(TlvxDataImage &image);

    WebProject m_project;
    RecordingGeneration m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_ImageComponentHtml::initTestCase()
{
    registerProjectXmlClasses();
    registerImageXmlClasses();
    // The stub needs the site before the first context is built, which happens in init().
    m_generation.site = &m_project;
}

// Qt Test calls this before each test and each data row. One test also calls it directly to get an
// empty page halfway through.
void tst_ImageComponentHtml::init()
{
    m_generation.published.clear();
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    // Both languages are set to English. The tooltip tests rely on it, as they store their text
    // under "en".
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_ImageComponentHtml::cleanup()
{
    // The page context was built on the global one, so it goes first.
    m_page.reset();
    m_global.reset();
}

// Returns the markup of the element alone. Nothing is added to the page's output, and positions
// remain as #_VQ_..._# placeholders that hold the component's own numbers.
QString tst_ImageComponentHtml::html(TlvxDataImage &image)
{
    HTMLElementTemplateContext element(m_page.get());
    return image.componentHtml(&element);
}

// The whole tag is compared once here, including the two blanks after alt; other tests look only
// at the part they are about. Without a picture the source is a transparent GIF, and with no
// context at all the result is empty.
void tst_ImageComponentHtml::plainImage()
{
    TlvxDataImage image;
    QCOMPARE(html(image),
             QStringLiteral("<img src=\"vq_transparent.gif\" alt=\"\"  class=\"vq-img vq-comp \" "
                            "style=\"position:absolute;z-index:#_VQ_ZINDEX_(0)#;"
                            "left:#_VQ_POSITIONX_(0)#px;top:#_VQ_POSITIONY_(0)#px;"
                            "width:100px;height:100px;border:0px;\"/>"));
    QVERIFY(image.componentHtml(nullptr).isEmpty());

    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    QVERIFY(html(image).startsWith(QStringLiteral("<img src=\"p.png?v=m1\" alt=\"\"  class=")));
}

// The percentage is divided by 100 and written without trailing zeros: 50 becomes 0.5 and 5
// becomes 0.05. At 100 the declaration is left out altogether.
void tst_ImageComponentHtml::opacity_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<QString>("declaration");
    QTest::newRow("99") << 99 << "opacity:0.99;";
    QTest::newRow("50") << 50 << "opacity:0.5;";
    QTest::newRow("5") << 5 << "opacity:0.05;";
    QTest::newRow("100") << 100 << "";
}

void tst_ImageComponentHtml::opacity()
{
    QFETCH(int, opacity);
    QFETCH(QString, declaration);
    TlvxDataImage image;
    image.rollOver().setOpacity(opacity);
    // Checking the end of the text also shows that nothing follows the opacity in the style.
    QVERIFY(
        html(image).endsWith(QStringLiteral("border:0px;") + declaration + QStringLiteral("\"/>")));
}

// Border, corners, shadow and roll-over picture are all set, yet none may appear. The tag closes
// straight after border:0px, so there is no radius or shadow behind it, and the size stays at the
// full 100 x 100.
void tst_ImageComponentHtml::reflection()
{
    TlvxDataImage image;
    image.setHasReflexion(true);
    image.background().setBorderSize(4);
    image.background().setCornerSize(6);
    image.background().shadow().setEnabled(true);
    publishedAs(image.rollOver().imageOver(), "o.png", "o.png", "m2");
    const QString text = html(image);
    QVERIFY2(text.contains(QStringLiteral("class=\"vq-img vq-comp  reflect\" ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("width:100px;height:100px;border:0px;\"/>")));
    QVERIFY(!text.contains(QStringLiteral("over(")));
}

// CSS draws the border outside width and height, so both shrink by two borders: 200 - 2 * 5 = 190
// and 100 - 2 * 5 = 90. The outer size then remains the one set in the geometry.
void tst_ImageComponentHtml::frame()
{
    TlvxDataImage image;
    image.setSize(QSize(200, 100));
    image.geometry().setPos(QPoint(-15, 40));
    image.geometry().setZ(12);
    image.background().setBorderSize(5);
    image.background().setCornerSize(6);
    image.background().shadow().setEnabled(true);
    const QString text = html(image);
    QVERIFY2(text.contains(QStringLiteral("left:#_VQ_POSITIONX_(-15)#px;top:#_VQ_POSITIONY_(40)#px;"
                                          "width:190px;height:90px;border:5px solid ")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("z-index:#_VQ_ZINDEX_(12)#;")));
    QVERIFY(text.contains(QStringLiteral("border-radius:6px")));
    QVERIFY(text.contains(QStringLiteral("box-shadow:")));
}

// Each special character has its own form: the apostrophe becomes &lsquo;, the second of two
// blanks &nbsp;, the line break &#10;, and the angle brackets numeric entities. The same escaped
// text goes into alt and title.
void tst_ImageComponentHtml::tooltip()
{
    TlvxDataImage image;
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    image.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("It's  a\ntest <b>"));
    const QString alt = QStringLiteral("It&lsquo;s &nbsp;a&#10;test &#60;b&#62;");
    const QString text = html(image);
    QVERIFY2(text.startsWith(QStringLiteral("<img src=\"p.png?v=m1\" alt=\"") + alt
                             + QStringLiteral("\"  title=\"") + alt
                             + QStringLiteral("\" class=\"vq-img vq-comp \" ")),
             qPrintable(text));
    // A line break inside an attribute has to stay a character reference; a br tag there would be
    // shown as text.
    QVERIFY(!text.contains(QStringLiteral("<br")));

    // Another language has none; reading it adds no item.
    m_page->setLanguages(QStringLiteral("fr"), QStringLiteral("fr"));
    QVERIFY(html(image).contains(QStringLiteral("alt=\"\"  class=")));
    // languageData() would have created a French item, so producing markup must look the text up
    // in another way. Otherwise generating a page would change the component.
    QCOMPARE(image.getLanguages(), QStringList{QStringLiteral("en")});
}

void tst_ImageComponentHtml::rollOver()
{
    TlvxDataImage image;
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    // The published name differs from the key and holds a blank, so the expected o%20v.png shows
    // both that the published name is used and that it is encoded.
    publishedAs(image.rollOver().imageOver(), "o.png", "o v.png", "m2");
    QVERIFY(html(image).contains(
        QStringLiteral("class=\"vq-img vq-comp param[over(o%20v.png?v=m2)]\" style=")));
    // In lightbox mode the over(...) parameter is dropped although the roll-over picture is still
    // set.
    image.setUseFancybox(true);
    QVERIFY(!html(image).contains(QStringLiteral("over(")));
}

// The anchor opens the enlarged copy, big.jpg, while the image shows p.png. The component's link
// cannot be the href as well, so its address and target travel in the param[...] list of the
// class, and its script in onclick.
void tst_ImageComponentHtml::lightboxWithLink()
{
    TlvxDataImage image;
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    publishedAs(image.fancyboxBigImage(), "p.png", "big.jpg", "m3");
    image.setUseFancybox(true);
    image.setFancyboxIndex(2);
    image.setFancyboxGrouped(true);
    image.setFancyboxGroupId(QStringLiteral("3"));
    image.link().setWebUrl(QStringLiteral("http://ex.com/page.html"));
    image.link().setFrameTarget(QStringLiteral("f1"));
    image.link().setJsOnClick(QStringLiteral("window.clicked='x y'"));
    image.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("T"));
    const QString text = html(image);
    QVERIFY2(text.startsWith(QStringLiteral(
                 "<a href=\"big.jpg?v=m3\" onclick=\"vqLaunchFunction(function(){window.clicked="
                 "'x y'})\" class=\"fancybox param[index(2) url(http://ex.com/page.html)  "
                 "url_target(f1) ] \" rel=\"fancybox_group3\" title=\"T\" ><img src=\"p.png?v=m1\" "
                 "alt=\"T\"  class=\"vq-img vq-comp \" style=")),
             qPrintable(text));
    // The link must not add a second anchor around the lightbox one, since anchors cannot be
    // nested.
    QCOMPARE(text.count(QStringLiteral("</a>")), 1);
    QVERIFY(text.endsWith(QStringLiteral("</a>")));
}

// Kinds of link that add nothing to the lightbox parameters. The kind is passed as int, a type
// QFETCH handles without any registration.
void tst_ImageComponentHtml::lightboxLinkKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::newRow("e-mail") << int(HyperLink::EmailLink) << "a@b.c";
    QTest::newRow("language") << int(HyperLink::LanguageSwitchLink) << "";
    QTest::newRow("shop card") << int(HyperLink::MarketCardLink) << "";
    QTest::newRow("blog") << int(HyperLink::BlogLink) << "12";
}

void tst_ImageComponentHtml::lightboxLinkKinds()
{
    QFETCH(int, type);
    QFETCH(QString, url);
    TlvxDataImage image;
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    image.setUseFancybox(true);
    image.link().setType(type);
    image.link().setUrl(url);
    const QString text = html(image);
    // No enlarged copy was published here, so the href is empty, and param[...] holds the index
    // alone, without url or url_target.
    QVERIFY2(text.startsWith(QStringLiteral("<a href=\"\" class=\"fancybox param[index(0)] \" >")),
             qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("<a ")), 1);
}

void tst_ImageComponentHtml::lightboxEscapesOutsideText()
{
    // A script, a frame name and a group read from a page file cannot end their attributes.
    TlvxDataImage image;
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    image.setUseFancybox(true);
    image.setFancyboxGrouped(true);
    // Written unescaped, the quotation mark would close rel, and the rest would become an
    // attribute of its own.
    image.setFancyboxGroupId(QStringLiteral("g\" onmouseover=\"x"));
    image.link().setWebUrl(QStringLiteral("http://ex.com/a b(1).html"));
    image.link().setFrameTarget(QStringLiteral("my (frame)"));
    image.link().setJsOnClick(QStringLiteral("if (a < b && c) alert(\"hi\")"));
    const QString text = html(image);
    QVERIFY2(text.contains(QStringLiteral("onclick=\"vqLaunchFunction(function(){if (a &lt; b "
                                          "&amp;&amp; c) alert(&quot;hi&quot;)})\" ")),
             qPrintable(text));
    // Brackets separate the entries of param[...], so those inside an address or a frame name are
    // percent-encoded: (1) becomes %281%29. The script above keeps its brackets because it stands
    // in onclick, where only the HTML characters matter.
    QVERIFY(text.contains(QStringLiteral(" url(http://ex.com/a%20b%281%29.html)  "
                                         "url_target(my%20%28frame%29) ] ")));
    QVERIFY(text.contains(QStringLiteral("rel=\"fancybox_groupg&quot; onmouseover=&quot;x\" ")));
}

// Without lightbox mode the link wraps the image directly. The expected href comes from the link
// itself, so the test covers how the anchor is put together, not the format of the address.
void tst_ImageComponentHtml::linkAnchor()
{
    TlvxDataImage image;
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    image.link().setWebUrl(QStringLiteral("http://ex.com/"));
    const QString text = html(image);
    HTMLElementTemplateContext element(m_page.get());
    QVERIFY2(text.startsWith(QStringLiteral("<a ") + image.link().htmlHref(&element)
                             + QStringLiteral(" style=\"cursor:pointer;\" ><img ")),
             qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("</a>")), 1);

    // A script alone makes a link too.
    TlvxDataImage scripted;
    // This component has neither an address nor a picture; the script is enough for the anchor.
    scripted.link().setJsOnClick(QStringLiteral("go()"));
    QVERIFY(html(scripted).startsWith(QStringLiteral("<a href=")));
}

// A link to the shop card needs no address. The two extra classes on the anchor mark it, and they
// follow the style attribute.
void tst_ImageComponentHtml::shopCardLink()
{
    TlvxDataImage image;
    image.link().setLinkType(HyperLink::MarketCardLink);
    const QString text = html(image);
    QVERIFY2(text.contains(QStringLiteral(
                 "style=\"cursor:pointer;\" class=\"vq-market-link vq-js-action \"><img ")),
             qPrintable(text));
}

void tst_ImageComponentHtml::editorUrls()
{
    // Inside the editor the pictures are the local files, without a version.
    TlvxDataImage image;
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    // A context made without a page stands for the editor. The picture carries a version, m1, so
    // its absence from the markup is the context's doing.
    HTMLElementTemplateContext editor;
    QVERIFY(!image.componentHtml(&editor).contains(QStringLiteral("?v=")));
}

// Here the component writes into the page itself, so the result is final text. The level passed
// in, 5003, is the one written, not the component's own 12.
void tst_ImageComponentHtml::pageOutput()
{
    TlvxDataImage image;
    image.geometry().setPos(QPoint(-15, 40));
    image.geometry().setZ(12);
    image.geometry().setRot(30);
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    publishedAs(image.rollOver().imageOver(), "o.png", "o.png", "m2");
    image.writeIntoPage(m_page.get(), 5003);
    const QString output = m_page->output();
    QVERIFY2(output.contains(QStringLiteral("z-index:5003;")), qPrintable(output));
    QVERIFY(output.contains(QStringLiteral("rotate(30deg)")));
    // No placeholder may be left once the element is in the page.
    QVERIFY(!output.contains(QStringLiteral("#_")));
    // Main picture first, then the roll-over picture, and only the latter is flagged as secondary.
    QCOMPARE(m_generation.published.size(), 2);
    QCOMPARE(m_generation.published.at(0).key, QStringLiteral("p.png"));
    QVERIFY(!m_generation.published.at(0).secondary);
    QCOMPARE(m_generation.published.at(1).key, QStringLiteral("o.png"));
    QVERIFY(m_generation.published.at(1).secondary);

    TlvxDataImage plain;
    plain.geometry().setPos(QPoint(-15, 40));
    // Gives a new page context, because the output of the rotated image would otherwise still be
    // in front of the one checked next.
    init();
    plain.writeIntoPage(m_page.get(), 7);
    QVERIFY2(m_page->output().contains(QStringLiteral("left:-15px;top:40px;")),
             qPrintable(m_page->output()));
}

// Switching the output off stops the text but not the publishing, so a page can have its pictures
// published without being written.
void tst_ImageComponentHtml::disabledOutputStillPublishes()
{
    TlvxDataImage image;
    publishedAs(image.rollOver().image(), "p.png", "p.png", "m1");
    publishedAs(image.rollOver().imageOver(), "o.png", "o.png", "m2");
    // The enlarged copy shares the key p.png with the main picture. The recorded keys alone could
    // not tell them apart, so the secondary flag is checked too.
    publishedAs(image.fancyboxBigImage(), "p.png", "big.jpg", "m3");
    image.setUseFancybox(true);
    m_page->setOutputEnabled(false);
    image.writeIntoPage(m_page.get(), 1);
    QVERIFY(m_page->output().isEmpty());
    // Two requests and not three: in lightbox mode the roll-over picture is not published.
    QCOMPARE(m_generation.published.size(), 2);
    QCOMPARE(m_generation.published.at(1).key, QStringLiteral("p.png"));
    QVERIFY(m_generation.published.at(1).secondary);

    // Lightbox off: the roll-over picture, also when the reflection keeps it out of the markup.
    m_generation.published.clear();
    image.setUseFancybox(false);
    image.setHasReflexion(true);
    image.writeIntoPage(m_page.get(), 1);
    QCOMPARE(m_generation.published.at(1).key, QStringLiteral("o.png"));
}

VELLORIA_TEST_MAIN(tst_ImageComponentHtml)
#include "tst_ImageComponentHtml.moc"
