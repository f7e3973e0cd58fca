/*
 * Compares the HTML that buttons write, both for a site page and for the editor, with expected
 * fragments and with stored golden files. A stub stands in for the generation services, and every
 * test and data row gets fresh global and page contexts for the same page, while the project and
 * its temporary picture folder last for the whole run. Most tests set up a button, render it
 * through html() and cut out one attribute with the helpers below: the outer element's class, the
 * face's style or the face's parameters. Those helpers depend on the exact spelling and order of
 * the attributes, so a change to the markup shows up in many tests together.
 */
#include "GenerationServicesStub.h"
#include "GoldenButtons.h"
#include "TestMain.h"
#include "components/button/ButtonXmlClasses.h"
#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The page being generated. A link to this name points at the button's own page, which is what
// decides about the active look.
const QString pageName = QStringLiteral("0.wpml");

// Gives a picture a published name and a version, which appear together in the written address:
// key "face.png" with version "m1" becomes face.png?v=m1.
void publishedAs(ImageResourceReference &reference, const QString &key, const QString &version)
{
    reference.setRef(key);
    reference.setSyncPublication(key);
    reference.setSyncModification(version);
}

// The text between the first occurrence of start and the next occurrence of end after it.
QString between(const QString &text, const QString &start, const QString &end)
{
    const qsizetype from = text.indexOf(start);
    // A missing marker gives a text naming it, such as "<no style=...>", instead of an empty
    // string. A failed comparison then says what was not found, and an absent attribute can't pass
    // for an empty one.
    if (from < 0)
        return QStringLiteral("<no %1>").arg(start);
    const qsizetype begin = from + start.size();
    const qsizetype to = text.indexOf(end, begin);
    return to < 0 ? QStringLiteral("<no %1>").arg(end) : text.mid(begin, to - begin);
}

// The outer element opens the markup, so the first class attribute in the text is its own.
QString outerClass(const QString &html)
{
    return between(html, QStringLiteral("class=\""), QStringLiteral("\""));
}

// Returns the declarations after "overflow: hidden; " up to the closing quote; that opening is
// what tells the button's face from the other styled elements.
QString faceStyle(const QString &html)
{
    return between(html, QStringLiteral("style=\"overflow: hidden; "), QStringLiteral("\""));
}

// Returns what follows the class name vq-button on the button element, that is its param[...]
// text.
QString faceParameters(const QString &html)
{
    return between(html, QStringLiteral("<button class=\"vq-button "), QStringLiteral("\""));
}

} // namespace

// The contexts are rebuilt by init() and cleanup() around each test row, while the folder, the
// project and the stub are shared by all of them.
class tst_ButtonHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noContext();
    void outerStyle_data();
    void outerStyle();
    void cornerAndTextMargin_data();
    void cornerAndTextMargin();
    void glossLayer_data();
    void glossLayer();
    void buttonStyles_data();
    void buttonStyles();
    void hoverParameters();
    void blogLink();
    void shopCardLink();
    void activeLook_data();
    void activeLook();
    void transparentBorder();
    void fillPicture();
    void pictures();
    void labels_data();
    void labels();
    void tooltip();
    void editorRendering();
    void outsideAddressesStayInTheirAttribute();
    void pageWriter();
    void picturesOfTheShownLooks_data();
    void picturesOfTheShownLooks();
    void goldenButtons_data();
    void goldenButtons();

private:
    QString html(TlvxDataButton &button);
    void writePicture(const QString &key, const QSize &size);

    QTemporaryDir m_dir;
    WebProject m_project;
    GenerationServicesStub m_generation;
    // Declared before m_page, which is built on it, so that the page is also destroyed first if
    // cleanup() has not run.
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_ButtonHtml::initTestCase()
{
    registerProjectXmlClasses();
    registerButtonXmlClasses();
    // The stub and the project both live as long as the test object, so the plain pointer stays
    // valid.
    m_generation.site = &m_project;
    m_project.projectContext().setProjectPath(m_dir.path() + QLatin1Char('/'));
    // The folder must exist before writePicture() saves into it, because QImage::save() does not
    // create folders.
    QVERIFY(QDir().mkpath(m_project.projectContext().imagesPath()));
}

void tst_ButtonHtml::init()
{
    // The stub outlives the single test, and picturesOfTheShownLooks() compares the whole list, so
    // keys from earlier rows must be gone.
    m_generation.publishedKeys.clear();
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), pageName);
    // The labels and tooltips of most tests are stored under "en"; a page in another language
    // would not find them.
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_ButtonHtml::cleanup()
{
    // The page context holds a pointer to the global one, so it goes first.
    m_page.reset();
    m_global.reset();
}

// Renders the button as part of the current page and returns its markup. Each call uses a new
// element context, so a test can change the button and render it again.
QString tst_ButtonHtml::html(TlvxDataButton &button)
{
    HTMLElementTemplateContext element(m_page.get());
    return button.componentHtml(&element);
}

// Saves a real picture in the project's picture folder, for tests where the markup depends on a
// picture's own size.
void tst_ButtonHtml::writePicture(const QString &key, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // On failure this returns from the helper alone: the test is marked as failed, but the calling
    // slot carries on.
    QVERIFY(image.save(m_project.projectContext().imagesPath() + key));
}

// Without a context, the method of the button and the static writer both return an empty text.
void tst_ButtonHtml::noContext()
{
    TlvxDataButton button;
    button.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("Go"));
    QVERIFY(button.componentHtml(nullptr).isEmpty());
    QVERIFY(TlvxDataButton::generateButtonHtml(nullptr, button.graphicProps(), QSize(10, 10),
                                               QStringLiteral("Go"), QString(), QString(),
                                               QString())
                .isEmpty());
}

void tst_ButtonHtml::outerStyle_data()
{
    QTest::addColumn<QString>("extraStyle");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("style");
    // The given style is followed by a semicolon whether or not it already ends in one, hence the
    // doubled one here and the leading one in the "empty" row.
    QTest::newRow("size given") << "left:5px;width:50px;height:20px;" << false
                                << "left:5px;width:50px;height:20px;;text-decoration:none;";
    QTest::newRow("size given, link")
        << "width:50px;height:20px;" << true
        << "width:50px;height:20px;;cursor:pointer;text-decoration:none;";
    QTest::newRow("empty") << "" << false << ";width:130px;height:30px;text-decoration:none;";
    // Width and height are looked for separately: the given width of 9 is kept and just the
    // missing height is added from the size of 130 by 30.
    QTest::newRow("width only") << "width:9px" << false
                                << "width:9px;height:30px;text-decoration:none;";
}

void tst_ButtonHtml::outerStyle()
{
    QFETCH(QString, extraStyle);
    QFETCH(bool, linked);
    QFETCH(QString, style);
    ButtonGraphicProperties props;
    if (linked)
        props.link().setWebUrl(QStringLiteral("http://example.org/"));
    HTMLElementTemplateContext element(m_page.get());
    const QString html
        = TlvxDataButton::generateButtonHtml(&element, props, QSize(130, 30), QStringLiteral("Go"),
                                             QString(), extraStyle, QStringLiteral("vq-comp"));
    // The first style attribute that directly follows a closing quote is that of the outer
    // element, after its class.
    QCOMPARE(between(html, QStringLiteral("\" style=\""), QStringLiteral("\">")), style);
}

// The button is 130 by 30 and the text margin 10, which gives a padding of 3, a tenth of the
// height. A corner of 100 gives a radius of 15, half the height, and a corner of 30 gives 4, which
// is 30 % of 15 without its fraction. Only left and right alignment get a padding, on their own
// side.
void tst_ButtonHtml::cornerAndTextMargin_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("padding");
    QTest::addColumn<int>("radius");
    QTest::newRow("corner 30, left") << 30 << 1 << "padding-left:3px;" << 4;
    QTest::newRow("corner 100, right") << 100 << 2 << "padding-right:3px;" << 15;
    QTest::newRow("centred") << 30 << 4 << "" << 4;
    QTest::newRow("justified") << 30 << 8 << "" << 4;
    QTest::newRow("square corners") << 0 << 1 << "padding-left:3px;" << 0;
}

void tst_ButtonHtml::cornerAndTextMargin()
{
    QFETCH(int, corner);
    QFETCH(int, alignment);
    QFETCH(QString, padding);
    QFETCH(int, radius);
    TlvxDataButton button;
    button.setSize(QSize(130, 30));
    button.graphicProps().setCorner(corner);
    button.graphicProps().setTextMargin(10);
    button.graphicProps().textStyle().setAlignment(alignment);
    const QString face = faceStyle(html(button));
    // The padding for the text has to come after the general padding:0px, since a later
    // declaration wins in CSS.
    QVERIFY2(face.startsWith(QStringLiteral("position:static;margin:0px;padding:0px;") + padding
                             + QStringLiteral("width:130px;height:30px;")),
             qPrintable(face));
    const QString rounding = QStringLiteral("border-radius:%1px;").arg(radius);
    QCOMPARE(face.contains(rounding), radius > 0);
    // With square corners no radius may be written, whatever its value; the check before this one
    // would miss a different number.
    QCOMPARE(face.contains(QLatin1String("border-radius")), radius > 0);
}

// The gloss covers the upper half of the button, 15 of 30 pixels. With fully round corners it is
// moved in by 8 on both sides, so its width is 130 - 2 * 8 = 114.
void tst_ButtonHtml::glossLayer_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QString>("geometry");
    QTest::addColumn<int>("radius");
    QTest::newRow("corner 30") << 30 << "left:0px;top:0px;margin:0px;width:130px;height:15px;" << 4;
    QTest::newRow("corner 100") << 100 << "left:8px;top:0px;margin:0px;width:114px;height:15px;"
                                << 7;
}

void tst_ButtonHtml::glossLayer()
{
    QFETCH(int, corner);
    QFETCH(QString, geometry);
    QFETCH(int, radius);
    TlvxDataButton button;
    button.setSize(QSize(130, 30));
    button.graphicProps().setCorner(corner);
    button.graphicProps().setButtonStyle(ButtonGraphicProperties::AquaStyle);
    // The cut runs up to the closing div and so includes the end of the opening tag, which is why
    // the radius is expected together with the quote and bracket after it.
    const QString gloss = between(html(button), QStringLiteral("<div class=\"vqButGlossInner\" "),
                                  QStringLiteral("</div>"));
    QVERIFY2(gloss.startsWith(QStringLiteral("style=\"position:absolute;") + geometry),
             qPrintable(gloss));
    QVERIFY2(gloss.contains(QStringLiteral("rgba(255,255,255,0.5)")), qPrintable(gloss));
    QVERIFY2(gloss.endsWith(QStringLiteral("border-radius:%1px;\" >").arg(radius)),
             qPrintable(gloss));
}

// The uniform style passes one colour, the two others a start, an end and two colours. Both
// gradients end at 30, the height of the button; gradient starts at 12 and aqua at 21. The same
// numbers have to appear in the parameters and in the style, and only aqua adds the gloss layer.
void tst_ButtonHtml::buttonStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("gloss");
    QTest::newRow("uniform") << 0 << "param[grad(#5c5c5c) border(#3d3d3d) inborder(#6e6e6e) ]"
                             << "background:#5c5c5c;" << false;
    QTest::newRow("gradient")
        << 1 << "param[grad(0 12 0 30 #5c5c5c #3d3d3d) border(#3d3d3d) inborder(#6e6e6e) ]"
        << "-webkit-gradient(linear,0 12, 0 30,from(#5c5c5c),to(#3d3d3d))" << false;
    QTest::newRow("aqua")
        << 2 << "param[grad(0 21 0 30 #5c5c5c #3d3d3d) aqua(1) border(#3d3d3d) inborder(#6e6e6e) ]"
        << "-webkit-gradient(linear,0 21, 0 30,from(#5c5c5c),to(#3d3d3d))" << true;
}

void tst_ButtonHtml::buttonStyles()
{
    QFETCH(int, style);
    QFETCH(QString, parameters);
    QFETCH(QString, background);
    QFETCH(bool, gloss);
    TlvxDataButton button;
    button.setSize(QSize(130, 30));
    ButtonGraphicProperties &props = button.graphicProps();
    props.setButtonStyle(style);
    ButtonStateProperties &normal = props.stateNormal();
    normal.background().color().setColor(QColor("#5c5c5c"));
    normal.borderColor().setColor(QColor("#3d3d3d"));
    normal.innerBorderColor().setColor(QColor("#6e6e6e"));
    normal.bg3dColor().setColor(QColor("#3d3d3d"));
    const QString text = html(button);
    QCOMPARE(faceParameters(text), parameters);
    QVERIFY2(faceStyle(text).contains(background), qPrintable(faceStyle(text)));
    QCOMPARE(text.contains(QLatin1String("vqButGlossInner")), gloss);
    // The inner box fits exactly inside the face: an offset of 1, a border of 1, 126 pixels of
    // content, another border of 1 and 1 left over make 130. In height the same sum is 26 + 4 =
    // 30.
    QVERIFY(text.contains(QLatin1String("<div class=\"vqButInner\" style=\"position:absolute;"
                                        "left:1px;top:1px;padding:0px;margin:0px;width:126px;"
                                        "height:26px;border:1px solid #6e6e6e;")));
}

// The look under the mouse travels as a param[...] text in the outer element's class. The
// comparison covers the whole attribute, so the order of the entries counts as well as their
// values.
void tst_ButtonHtml::hoverParameters()
{
    TlvxDataButton button;
    ButtonGraphicProperties &props = button.graphicProps();
    props.stateOver().background().color().setColor(QColor("#3d3d3d"));
    props.stateOver().borderColor().setColor(QColor("#111111"));
    props.stateOver().innerBorderColor().setColor(QColor("#222222"));
    props.stateOver().fontColor().setColor(QColor("#ffff00"));
    props.stateOver().setFontUnderline(true);
    QCOMPARE(outerClass(html(button)),
             QStringLiteral("vq-button-link vq-comp param[bord(#111111) inner_bord(#222222) "
                            "bg(#3d3d3d #3d3d3d) txt(#ffff00) u(1) bg_img() img() ]"));

    // The same text colour is not repeated.
    props.stateOver().fontColor().setColor(QColor(Qt::white));
    QVERIFY(!outerClass(html(button)).contains(QLatin1String("txt(")));

    props.setEnabledOver(false);
    // With the look switched off the whole param[...] text goes, while the blank after vq-comp
    // remains.
    QCOMPARE(outerClass(html(button)), QStringLiteral("vq-button-link vq-comp "));
}

void tst_ButtonHtml::blogLink()
{
    TlvxDataButton button;
    button.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("3 comments"));
    ButtonGraphicProperties &props = button.graphicProps();
    // Switched off so that the blog id is the one entry left in the parameters.
    props.setEnabledOver(false);
    props.link().setLinkType(HyperLink::BlogLink);
    // The outer blanks are trimmed. Inside, blanks and parentheses are percent-encoded, because a
    // closing parenthesis would end the blog_id( ) entry, and the quotes become &quot; because a
    // plain one would end the class attribute.
    props.link().setUrl(QStringLiteral(" news (1) \"x\" "));
    const QString text = html(button);
    // The id comes from the page file: it neither ends the parameter nor the attribute.
    QCOMPARE(outerClass(text), QStringLiteral("vq-button-link vq-blog vq-js-action vq-comp "
                                              "param[blog_id(news%20%281%29%20&quot;x&quot;) ]"));
    QVERIFY(text.contains(QLatin1String("<span class=\"vq-but-txt \" style=\"position:relative;")));
    QVERIFY(!text.contains(QLatin1String("<a ")));

    // An id without special characters is written unchanged.
    props.link().setUrl(QStringLiteral("post-12"));
    QVERIFY(outerClass(html(button)).endsWith(QLatin1String("param[blog_id(post-12) ]")));
}

// A button linked to the shopping cart marks its label with an extra class and is handled by
// script, so no anchor is written.
void tst_ButtonHtml::shopCardLink()
{
    TlvxDataButton button;
    button.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("Cart"));
    button.graphicProps().link().setLinkType(HyperLink::MarketCardLink);
    const QString text = html(button);
    // Only the beginning is compared, because the parameters for the look under the mouse follow.
    QVERIFY(outerClass(text).startsWith(
        QLatin1String("vq-button-link vq-market-link vq-js-action vq-comp ")));
    QVERIFY(text.contains(QLatin1String("<span class=\"vq-but-txt vq-market-cart-quantity-field \" "
                                        "style=\"position:relative;margin:0px;")));
    // The label sits in a single span here, one fewer than in the plain button of pageWriter().
    QVERIFY(text.endsWith(QLatin1String(">Cart</span></button>\n</div>")));
    QVERIFY(!text.contains(QLatin1String("<a ")));
}

// The active look is meant for a link to the button's own page. The older class ignores an anchor
// in that link, whereas the fourth generation then treats the button as not active: the own page
// with "intro" is active in the second row and not in the sixth.
void tst_ButtonHtml::activeLook_data()
{
    QTest::addColumn<bool>("fourthGeneration");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<bool>("enabledActive");
    QTest::addColumn<bool>("active");
    QTest::newRow("older, own page") << false << pageName << "" << true << true;
    QTest::newRow("older, own page, anchor") << false << pageName << "intro" << true << true;
    QTest::newRow("older, active look off") << false << pageName << "" << false << false;
    QTest::newRow("older, other page") << false << "1.wpml"
                                       << "" << true << false;
    QTest::newRow("fourth, own page") << true << pageName << "" << true << true;
    QTest::newRow("fourth, own page, anchor") << true << pageName << "intro" << true << false;
    QTest::newRow("fourth, other page") << true << "1.wpml"
                                        << "" << true << false;
}

void tst_ButtonHtml::activeLook()
{
    QFETCH(bool, fourthGeneration);
    QFETCH(QString, target);
    QFETCH(QString, anchor);
    QFETCH(bool, enabledActive);
    QFETCH(bool, active);
    std::unique_ptr<TlvxDataButton> button(fourthGeneration ? new TlvxDataButtonV4
                                                            : new TlvxDataButton);
    button->setSize(QSize(130, 30));
    ButtonGraphicProperties &props = button->graphicProps();
    props.stateNormal().background().color().setColor(QColor("#5c5c5c"));
    props.stateOver().background().color().setColor(QColor("#3d3d3d"));
    props.stateActive().background().color().setColor(QColor("#ff0000"));
    props.stateActive().setPersonalizedBg(true);
    props.setEnabledActive(enabledActive);
    props.link().setLinkType(HyperLink::InternalPageLink);
    props.link().setUrl(target);
    props.link().setAnchor(anchor);
    const QString text = html(*button);
    // When active, the active colour replaces both the normal face and the look under the mouse,
    // so the button does not change when pointed at.
    const QString face = active ? QStringLiteral("#ff0000") : QStringLiteral("#5c5c5c");
    const QString hover = active ? QStringLiteral("#ff0000") : QStringLiteral("#3d3d3d");
    // The closing parenthesis belongs to the check: a single colour stands in grad( ), with no
    // second one after it.
    QVERIFY2(faceParameters(text).startsWith(QStringLiteral("param[grad(") + face + ")"),
             qPrintable(text));
    QVERIFY(faceStyle(text).contains(QStringLiteral("background:") + face + ";"));
    QVERIFY(outerClass(text).contains(QStringLiteral("bg(%1 %1)").arg(hover)));

    // The generic writers of both generations draw alike.
    HTMLElementTemplateContext element(m_page.get());
    // Both static writers have the same signature, so the conditional picks a function pointer.
    // The label and tooltip are empty because the button has none for "en", and the style is the
    // one the button computes for itself; with that the two texts must match to the last
    // character.
    const QString written = (fourthGeneration ? TlvxDataButtonV4::generateButtonHtml
                                              : TlvxDataButton::generateButtonHtml)(
        &element, props, QSize(130, 30), QString(), QString(),
        button->positionSizeStyle(&element, 0), QStringLiteral("vq-comp"));
    QCOMPARE(written, text);
}

// A fully transparent border is written as border:0px in the style, but its colour stays in the
// parameters as rgba(255,0,0,0).
void tst_ButtonHtml::transparentBorder()
{
    TlvxDataButton button;
    QColor clear(Qt::red);
    clear.setAlpha(0);
    button.graphicProps().stateNormal().borderColor().setColor(clear);
    const QString text = html(button);
    QVERIFY(faceStyle(text).contains(QLatin1String("border:0px;")));
    QVERIFY(faceParameters(text).contains(QLatin1String("border(rgba(255,0,0,0)) ")));

    // A border colour left unset draws no border either, rather than a declaration without a
    // colour that browsers drop for their own button border.
    button.graphicProps().stateNormal().borderColor().setColor(QColor());
    QVERIFY(faceStyle(html(button)).contains(QLatin1String("border:0px;")));
}

void tst_ButtonHtml::fillPicture()
{
    TlvxDataButton button;
    button.setSize(QSize(130, 30));
    // No file is written for this picture: it is stretched to the button, so the size in the style
    // comes from the 130 by 30 set above.
    publishedAs(button.graphicProps().stateNormal().background().image(), "face.png", "m1");
    const QString text = html(button);
    const QString face = faceStyle(text);
    QVERIFY2(face.contains(QLatin1String(
                 "background-image:url('face.png?v=m1');background-size:130px 30px;")),
             qPrintable(face));
    // The colon matters: background-image and background-size are allowed, while the short form,
    // which would reset them, is not.
    QVERIFY(!face.contains(QLatin1String("background:")));
    QVERIFY(!face.contains(QLatin1String("background-origin")));
    // The colour is still passed in the parameters although the style shows the picture instead.
    QVERIFY(faceParameters(text).startsWith(QLatin1String("param[grad(")));
}

void tst_ButtonHtml::pictures()
{
    // Real files are needed here because the size written for a picture keeps the proportions of
    // the original.
    writePicture(QStringLiteral("picto.png"), QSize(40, 20));
    writePicture(QStringLiteral("over.png"), QSize(10, 30));
    TlvxDataButton button;
    button.setSize(QSize(130, 30));
    button.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("Go"));
    ButtonGraphicProperties &props = button.graphicProps();
    // Alignment 2 is right, which appears below as float:right on the table that holds picture and
    // label.
    props.textStyle().setAlignment(2);
    publishedAs(props.stateNormal().picto(), "picto.png", "p1");
    publishedAs(props.stateOver().picto(), "over.png", "o1");
    // 60 % of 30 is a square of 18: 40 × 20 fits as 18 × 9, 10 × 30 as 6 × 18.
    QString text = html(button);
    QVERIFY2(text.contains(QLatin1String(
                 "<span style=\"display:table;border:none;float:right;\" ><span "
                 "style=\"display:table-cell;\"><img src=\"picto.png?v=p1\" alt=\"\" "
                 "style=\"margin:0px;padding:0px;border:none; vertical-align:middle;"
                 "width:18px;height:9px;\"/></span><span style=\"display:table-cell;\"><span "
                 "style=\"display:block;\"><span class=\"vq-but-txt \"")),
             qPrintable(text));
    QVERIFY(text.contains(QLatin1String(">Go</span></span></span></span></button>")));
    // The picture under the mouse is passed with its address, width and height, since the page's
    // script gets no other description of it.
    QVERIFY(outerClass(text).endsWith(QLatin1String("bg_img() img(over.png?v=o1 6 18) ]")));

    // Without a label: the picture alone.
    button.languageData(QStringLiteral("en"))->setLabel(QString());
    text = html(button);
    QVERIFY(!text.contains(QLatin1String("display:table")));
    // The picture now follows the opening tag of the button directly, without the table that
    // placed it beside the label.
    QVERIFY(text.contains(QLatin1String("\" >\n<img src=\"picto.png?v=p1\"")));

    // No picture of its own: a placeholder for the one under the mouse.
    props.stateNormal().picto().setRef(QString());
    // The picture under the mouse is still set at this point. The placeholder has no address and a
    // width of 0, so it takes no room but leaves an element in the button.
    text = html(button);
    QVERIFY(text.contains(QLatin1String(
        "<img style=\"margin:0px;padding:0px;border:none;vertical-align:middle;width:0px;\" "
        "alt=\"\"/></button>")));

    // An unreadable picture under the mouse: neither the parameter nor the placeholder.
    publishedAs(props.stateOver().picto(), "missing.png", "o2");
    text = html(button);
    // The leading blank keeps the check from matching the bg_img( entry.
    QVERIFY(!text.contains(QLatin1String(" img(")));
    QVERIFY(!text.contains(QLatin1String("<img")));

    // A state that shows no picture of its own.
    props.stateOver().picto().setRef(QString());
    // An empty img() and a missing one differ: the first belongs to a state with its own picture
    // setting but no picture, the second to a state whose picture is not personalised.
    QVERIFY(outerClass(html(button)).endsWith(QLatin1String("bg_img() img() ]")));
    props.stateOver().setPersonalizedPicto(false);
    QVERIFY(outerClass(html(button)).endsWith(QLatin1String("bg_img() ]")));
}

// Each blank becomes one non-breaking space, so that runs of them are not merged by the browser,
// and a line feed counts as one blank. Markup characters become numeric entities, so a label can't
// open an element.
void tst_ButtonHtml::labels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two blanks") << "Go  on"
                                << ">Go&nbsp;&nbsp;on</span>";
    QTest::newRow("line feed") << "Go\non"
                               << ">Go&nbsp;on</span>";
    QTest::newRow("markup") << "<b>&"
                            << ">&#60;b&#62;&#38;</span>";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ButtonHtml::labels()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    TlvxDataButton button;
    button.languageData(QStringLiteral("en"))->setLabel(label);
    const QString text = html(button);
    // An empty expectation stands for no label at all: the span is missing altogether and the
    // button closes right after its opening tag.
    if (shown.isEmpty()) {
        QVERIFY(!text.contains(QLatin1String("vq-but-txt")));
        QVERIFY(text.endsWith(QLatin1String("\" >\n</button>\n</div>")));
    } else {
        QVERIFY2(text.contains(shown), qPrintable(text));
    }
}

// The title goes through the same kind of escaping as a label: blanks become &nbsp; and quotes
// &#34;, which keeps them from ending the attribute.
void tst_ButtonHtml::tooltip()
{
    TlvxDataButton button;
    button.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("Say \"hi\" now"));
    QVERIFY(html(button).startsWith(
        QLatin1String("<div  title=\"Say&nbsp;&#34;hi&#34;&nbsp;now\" class=\"vq-button-link ")));
    // Another language has no item: no title, and no item is added by writing.
    m_page->setLanguages(QStringLiteral("fr"), QStringLiteral("fr"));
    QVERIFY(html(button).startsWith(QLatin1String("<div  class=\"vq-button-link ")));
    // Rendering looks for the language without adding it, unlike languageData(), so the "en" item
    // remains the only one.
    QCOMPARE(button.languageDataList().items().size(), 1);
}

// A context built without a page stands for the editor. The same button is rendered both ways to
// show the differences: the editor reads the picture from the project folder with no version in
// the address, adds a background origin and a line height, and leaves out the font weight.
void tst_ButtonHtml::editorRendering()
{
    TlvxDataButton button;
    button.setSize(QSize(130, 30));
    // Stored under an empty language code because the editor context below is given no language;
    // the page is switched to the same code before the second rendering.
    button.languageData(QString())->setLabel(QStringLiteral("Go"));
    button.graphicProps().textStyle().setBold(true);
    writePicture(QStringLiteral("face.png"), QSize(13, 3));
    publishedAs(button.graphicProps().stateNormal().background().image(), "face.png", "m1");
    // The editor shows the site's own file.
    WebProject::setCurrentProject(&m_project);
    HTMLElementTemplateContext editor;
    const QString inEditor = button.componentHtml(&editor);
    // Reset before the checks, because a failing QVERIFY returns at once and would leave the
    // global pointer set for the tests that follow.
    WebProject::setCurrentProject(nullptr);
    QVERIFY(faceStyle(inEditor).contains(QStringLiteral("background-image:url('")
                                         + m_project.projectContext().imagesPath()
                                         + QStringLiteral("face.png');")));
    QVERIFY2(faceStyle(inEditor).endsWith(
                 QLatin1String("'); background-origin: border-box ;background-size:130px 30px;")),
             qPrintable(faceStyle(inEditor)));
    QVERIFY(!faceStyle(inEditor).contains(QLatin1String("font-weight")));
    QVERIFY(inEditor.contains(QLatin1String(
        "style=\"position:relative;cursor:default;height:30px;line-height:30px;margin:0px;")));

    m_page->setLanguages(QString(), QString());
    const QString inSite = html(button);
    QVERIFY(faceStyle(inSite).contains(QLatin1String("font-weight")));
    QVERIFY(!inSite.contains(QLatin1String("background-origin")));
    QVERIFY(!inSite.contains(QLatin1String("line-height")));
}

void tst_ButtonHtml::outsideAddressesStayInTheirAttribute()
{
    TlvxDataButton button;
    button.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("Go"));
    HyperLink &link = button.graphicProps().link();
    link.setWebUrl(QStringLiteral("a.html?x=1&y=\"2\""));
    const QString text = html(button);
    // The button is followed by its outer element's click handler, the one place the link is
    // written: the label holds no anchor, which a button may not contain.
    QVERIFY(!text.contains(QLatin1String("<a ")));
    // The cut ends at the first double quote. A raw quote from the address would shorten the text,
    // and the check for the closing "})" would then fail.
    const QString onClick = between(text, QStringLiteral("onclick=\""), QStringLiteral("\""));
    QVERIFY2(onClick.startsWith(QLatin1String("return vqOnClick('"))
                 && onClick.endsWith(QLatin1String("})")) && !onClick.contains(QLatin1Char('<')),
             qPrintable(onClick));
    QVERIFY2(onClick.contains(QLatin1String("%222%22")), qPrintable(onClick));

    link.setWebUrl(QStringLiteral("http://example.org/page.html"));
    // An ordinary address passes through unchanged and is followed by an empty set of options.
    QCOMPARE(between(html(button), QStringLiteral("onclick=\""), QStringLiteral("\"")),
             QStringLiteral("return vqOnClick('http://example.org/page.html',{})"));
}

// Writes the button into the page itself instead of returning its markup, as a whole page is
// generated.
void tst_ButtonHtml::pageWriter()
{
    TlvxDataButton button;
    button.geometry().setPos(QPoint(20, 40));
    button.geometry().setZ(3);
    button.setSize(QSize(130, 30));
    button.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("Go"));
    // The second argument becomes the z-index: the output has 12, not the 3 set in the geometry.
    button.writeIntoPage(m_page.get(), 12);
    const QString written = m_page->output();
    QVERIFY2(written.contains(QLatin1String(
                 "style=\"position:absolute;z-index:12;left:20px;top:40px;width:130px;"
                 "height:30px;;text-decoration:none;\">")),
             qPrintable(written));
    // No marker starting with #_VQ_ may be left in the finished page.
    QVERIFY(!written.contains(QLatin1String("#_VQ_")));
    QVERIFY(written.endsWith(QLatin1String(">Go</span></span></button>\n</div>")));
}

// Just the pictures that can be seen are published: those of the active state when the active look
// applies, otherwise those of the normal state and of the one under the mouse. The generations
// differ in the anchor rows as in activeLook(). The last row shows that pictures are published
// even when the page writes no output.
void tst_ButtonHtml::picturesOfTheShownLooks_data()
{
    QTest::addColumn<bool>("fourthGeneration");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<bool>("outputEnabled");
    QTest::addColumn<QStringList>("keys");
    const QStringList shown{"n-bg.png", "n-picto.png", "o-bg.png", "o-picto.png"};
    const QStringList active{"a-bg.png", "a-picto.png"};
    QTest::newRow("older") << false << "" << true << active;
    QTest::newRow("older, anchor") << false << "intro" << true << active;
    QTest::newRow("fourth") << true << "" << true << active;
    QTest::newRow("fourth, anchor") << true << "intro" << true << shown;
    QTest::newRow("fourth, anchor, no output") << true << "intro" << false << shown;
}

void tst_ButtonHtml::picturesOfTheShownLooks()
{
    QFETCH(bool, fourthGeneration);
    QFETCH(QString, anchor);
    QFETCH(bool, outputEnabled);
    QFETCH(QStringList, keys);
    std::unique_ptr<TlvxDataButton> button(fourthGeneration ? new TlvxDataButtonV4
                                                            : new TlvxDataButton);
    ButtonGraphicProperties &props = button->graphicProps();
    // Holds pointers to the button's own states, so the loop changes the button and not copies.
    // The prefixes n, o and a make the expected keys readable.
    const QList<QPair<ButtonStateProperties *, QString>> states{
        {&props.stateNormal(), "n"}, {&props.stateOver(), "o"}, {&props.stateActive(), "a"}};
    for (const auto &[state, prefix] : states) {
        state->background().image().setRef(prefix + QStringLiteral("-bg.png"));
        state->picto().setRef(prefix + QStringLiteral("-picto.png"));
        state->setPersonalizedPicto(true);
    }
    props.setEnabledActive(true);
    props.link().setLinkType(HyperLink::InternalPageLink);
    props.link().setUrl(pageName);
    props.link().setAnchor(anchor);
    // This picture is in none of the expected lists: writing the button does not publish it.
    button->background().bgImage()->setRef(QStringLiteral("background.png"));
    m_page->setOutputEnabled(outputEnabled);
    button->writeIntoPage(m_page.get(), 1);
    // Compares the order too: for each state the background comes before the picto.
    QCOMPARE(m_generation.publishedKeys, keys);
    QCOMPARE(m_page->output().isEmpty(), !outputEnabled);
}

// Each golden button gives two rows, one per form, so a failure names both the button and the
// form.
void tst_ButtonHtml::goldenButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editor");
    for (const QString &name : GoldenButtons::names()) {
        QTest::newRow(qPrintable(name + " site")) << name << false;
        QTest::newRow(qPrintable(name + " editor")) << name << true;
    }
}

void tst_ButtonHtml::goldenButtons()
{
    QFETCH(QString, name);
    QFETCH(bool, editor);
    const std::unique_ptr<TlvxDataButton> button = GoldenButtons::make(name);
    QVERIFY(button);
    QString text;
    if (editor) {
        HTMLElementTemplateContext context;
        // There is no page to take the language from, so it is set here; the site form gets "en"
        // from init().
        context.setLanguage(QStringLiteral("en"));
        text = button->componentHtml(&context);
    } else {
        text = html(*button);
    }
    const QString form = editor ? QStringLiteral("editor") : QStringLiteral("site");
    QFile golden(GoldenButtons::filePath(name, form));
    // A golden file that can't be opened gives an empty text, which counts as a difference below,
    // so a missing file fails the test instead of passing unnoticed.
    const QByteArray expected = golden.open(QIODevice::ReadOnly) ? golden.readAll() : QByteArray();
    // The comparison is made on UTF-8 bytes, so line ends and blanks count as well.
    if (expected.isEmpty() || text.toUtf8() != expected) {
        // Kept for comparison with the golden file.
        QTemporaryDir kept;
        // Without this the folder would be deleted when the slot returns, and the path in the
        // failure message would lead nowhere.
        kept.setAutoRemove(false);
        QFile actual(kept.filePath(QFileInfo(golden).fileName()));
        QVERIFY(actual.open(QIODevice::WriteOnly));
        actual.write(text.toUtf8());
        QFAIL(qPrintable(QStringLiteral("differs from the golden file; written: ")
                         + actual.fileName()));
    }
}

VELLORIA_TEST_MAIN(tst_ButtonHtml)
#include "tst_ButtonHtml.moc"
