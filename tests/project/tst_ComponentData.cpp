/*
 * Checks the data side of page components: their starting values, their ids, the XML they are
 * stored as, and the CSS built from position, size and background. A typical test builds a
 * TestBoxData, sets a few properties through its geometry or background, and compares the result
 * with fixed figures. Several go through XML, because reading is where a missing or unsuitable id
 * gets replaced. The CSS tests pass generation contexts, since a null context, an editor element
 * and a page element yield different URLs for one image. The current project is shared static
 * state, so the test that sets it also clears it.
 */
#include "ComponentTestClasses.h"
#include "TestMain.h"
#include "core/util/HtmlUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/PageBkProperties.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WysiwygClipboardItem.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <thread>

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills a table,
// and the slot of the same name without the ending then runs once for each row.
class tst_ComponentData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the others, so the test classes are registered by the time
    // objects are created by class name.
    void initTestCase();
    void defaults();
    void readingUnid();
    void readingForeignUnid_data();
    void readingForeignUnid();
    void idsMadeOnSeveralThreads();
    void storedOrder();
    void copyAndLanguages();
    void positionStyle_data();
    void positionStyle();
    void sizeAndBackgroundStyle();
    void backgroundCss();
    void innerRect_data();
    void innerRect();
    void rotated_data();
    void rotated();
    void rectangles();
    void renewedClonesStayDistinct();
    void usageRecords();
    void pageBackgroundCss_data();
    void pageBackgroundCss();
    void clipboardItem();
};

namespace {

// In this pattern $ also matches just before a final line break, so a match alone does not prove
// that the id ends with a letter or digit.
const QRegularExpression unidForm(QStringLiteral("^[0-9a-z]+$"));

// Lists the tag names of the direct child elements in document order, either of the root or of the
// root's first element called child. Deeper levels are not entered. XML that does not parse, or a
// missing child, gives a null element and so an empty list.
QStringList childNames(const QString &xml, const QString &child = QString())
{
    QDomDocument document;
    document.setContent(xml);
    QDomElement parent = document.documentElement();
    if (!child.isEmpty())
        parent = parent.firstChildElement(child);
    QStringList names;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append(e.tagName());
    return names;
}

} // namespace

void tst_ComponentData::initTestCase()
{
    registerComponentTestClasses();
}

void tst_ComponentData::defaults()
{
    // A size of -1 by -1 and a layer of -1 mean "not set yet", while position, rotation and z
    // start at plain zero.
    TestBoxData data;
    const WysiwygComponentGeometricData &g = data.geometry();
    QCOMPARE(g.pos(), QPoint(0, 0));
    QCOMPARE(g.size(), QSize(-1, -1));
    QCOMPARE(g.rot(), 0);
    QCOMPARE(g.z(), 0);
    QCOMPARE(g.layer(), -1);
    QVERIFY(!g.keepRatio());
    QCOMPARE(g.keptRatioSize(), QSize(100, 100));
    QVERIFY(data.hiddenLanguages().isEmpty());
    QVERIFY(!data.textVector());
    QVERIFY(!data.isTemplateElement());
    QVERIFY(data.getOwnerPageName().isEmpty());
    QVERIFY(unidForm.match(data.unid()).hasMatch());
    // The HTML id is derived from the unid, so a change of unid also changes the id that page
    // markup and styles refer to.
    QCOMPARE(data.htmlElementId(), "vq-id-" + data.unid());
    QVERIFY(!data.createModule());
    QVERIFY(data.hasContent());
    QVERIFY(!data.blocksRotation());
    QVERIFY(data.fontGlyphIndexationEnabled());
    QVERIFY(data.componentHtml(nullptr).contains(data.htmlElementId()));

    // The base class is usable by itself: it renders nothing and has no background, but it still
    // receives an id of its own.
    TlvxDataGeneric base;
    QVERIFY(base.componentHtml(nullptr).isEmpty());
    QVERIFY(!base.hasBackground());
    QVERIFY(base.unid() != data.unid());
}

void tst_ComponentData::readingUnid()
{
    TestBoxData data;
    const QString without = QStringLiteral("<dump><geometry/></dump>");
    // Reading replaces the id even when the XML has no unid element: the object does not fall back
    // on the one it had before.
    const QString before = data.unid();
    QVERIFY(data.fromXmlString(without, "dump"));
    QVERIFY(data.unid() != before);
    QVERIFY(unidForm.match(data.unid()).hasMatch());

    const QString renewed = data.unid();
    // An empty stored value counts as no id at all, so a further new one is made instead of
    // leaving the component without one.
    QVERIFY(data.fromXmlString("<dump><unid val=\"\"/></dump>", "dump"));
    QVERIFY(!data.unid().isEmpty());
    QVERIFY(data.unid() != renewed);

    // A stored id of the program's form is kept exactly.
    QVERIFY(data.fromXmlString("<dump><unid val=\"k3x9q2m1ab\"/></dump>", "dump"));
    QCOMPARE(data.unid(), QStringLiteral("k3x9q2m1ab"));

    // Nothing may follow the id's letters and digits, not even a line break.
    QVERIFY(data.fromXmlString("<dump><unid val=\"k3x9q2m1ab&#10;\"/></dump>", "dump"));
    // The line break is looked for separately because unidForm would accept it at the end of the
    // text.
    QVERIFY(!data.unid().contains(QLatin1Char('\n')));
    QVERIFY(unidForm.match(data.unid()).hasMatch());
}

void tst_ComponentData::idsMadeOnSeveralThreads()
{
    // Pages are read on several threads at once, each making components: no two get one id.
    constexpr int perThread = 3000;
    // Each thread appends to a list of its own, so no lock is needed. The outer list must keep its
    // four entries while the threads run, because they hold references into it.
    QList<QStringList> made(4);
    std::vector<std::thread> threads;
    for (QStringList &ids : made) {
        threads.emplace_back([&ids]() {
            for (int i = 0; i < perThread; ++i)
                ids.append(TestBoxData().unid());
        });
    }
    // The lists may be read only after each thread has been joined; before that they are still
    // being appended to.
    for (std::thread &thread : threads)
        thread.join();
    QSet<QString> distinct;
    for (const QStringList &ids : std::as_const(made)) {
        for (const QString &id : ids) {
            QVERIFY2(TlvxDataGeneric::isValidUnid(id), qPrintable(id));
            distinct.insert(id);
        }
    }
    // A set drops duplicates, so one repeated id makes it smaller than the 4 x 3000 = 12000 ids
    // made.
    QCOMPARE(distinct.size(), made.size() * perThread);
}

void tst_ComponentData::readingForeignUnid_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("markup") << "x\"><script>alert(1)</script>";
    QTest::newRow("path") << "../../web_pages/index";
    QTest::newRow("blank") << "a b";
    QTest::newRow("upper case and signs") << "Kept-AS_written";
    QTest::newRow("CSS selector") << "a.b,#c";
    // These 33 characters are all permitted ones, so this row can be refused for its length alone;
    // the other rows fail on a character.
    QTest::newRow("too long") << QString(33, QLatin1Char('a'));
}

void tst_ComponentData::readingForeignUnid()
{
    // An id this program would not have made reaches HTML ids, CSS and file names: it gets a new
    // one when read.
    QFETCH(QString, stored);
    TestBoxData data;
    XmlDocument document;
    // Escaping keeps the XML well formed with quotes and angle brackets in the value. The parser
    // undoes it, so the component reads exactly the text of the row.
    QVERIFY(document.setContent(
        QStringLiteral("<dump><unid val=\"%1\"/></dump>").arg(stored.toHtmlEscaped()).toUtf8()));
    QVERIFY(data.fromDocument(document, "dump"));
    QVERIFY(data.unid() != stored);
    QVERIFY(unidForm.match(data.unid()).hasMatch());
    QCOMPARE(data.htmlElementId(), "vq-id-" + data.unid());
}

// Pins the order of the stored elements, so a reordered mapping shows up here even if reading
// would still work.
void tst_ComponentData::storedOrder()
{
    TestBoxData data;
    // A language item and two hidden languages are added first, so that the lists are written with
    // content in them.
    data.getLanguageData("fr", true, "TestBoxLanguageData");
    data.setHiddenLanguages({"de", "it"});
    const QString xml = data.toXmlString("dump", false);
    QCOMPARE(childNames(xml), QStringList({"geometry", "lang_datas", "background", "link", "unid",
                                           "hidden_langs", "text_vector"}));
    QCOMPARE(childNames(xml, "geometry"),
             QStringList({"pos", "size", "rot", "z", "kp_ratio", "size_kp_ratio", "layer"}));
    // The hidden languages are kept in one attribute, joined by semicolons in the order they were
    // set.
    QVERIFY(xml.contains("<hidden_langs val=\"de;it\"/>"));
    // The language objects stand directly under lang_datas, with no further list element around
    // them.
    QVERIFY(xml.contains("<lang_datas>\n    <OBJECT type=\"TestBoxLanguageData\">"));

    // A geometry is equal field by field.
    WysiwygComponentGeometricData a;
    WysiwygComponentGeometricData b;
    QVERIFY(a == b);
    b.setLayer(3);
    QVERIFY(a != b);
    QVERIFY(!a.isEqual(b));
}

void tst_ComponentData::copyAndLanguages()
{
    WebProject project;
    WebPageData page(&project, "news.wpml");
    TestBoxData source;
    source.geometry().setPos(QPoint(5, 6));
    source.link.setLinkType(HyperLink::InternalPageLink);
    source.link.setUrl("index.wpml");
    static_cast<TestBoxLanguageData *>(source.getLanguageData("fr", true, "TestBoxLanguageData"))
        ->caption
        = "Bonjour";
    source.getLanguageData("en", true, "TestBoxLanguageData");
    // Setting the page records its name, and taking the page away again leaves that name in place.
    // The copy below therefore receives "news.wpml" without any page being attached.
    source.setOwnerPage(&page);
    source.setOwnerPage(nullptr);
    QCOMPARE(source.getOwnerPageName(), QStringLiteral("news.wpml"));

    TestBoxData copy;
    // This item must vanish: copying replaces the language list instead of merging, so just "fr"
    // and "en" remain, in the order of the source.
    copy.getLanguageData("de", true, "TestBoxLanguageData");
    copy.copy(source);
    QCOMPARE(copy.getLanguages(), QStringList({"fr", "en"}));
    // A copy keeps the id of its source. Two components that are to live side by side need
    // renewIdentity on one of them.
    QCOMPARE(copy.unid(), source.unid());
    QCOMPARE(copy.geometry().pos(), QPoint(5, 6));
    QCOMPARE(copy.link.getUrl(), QStringLiteral("index.wpml"));
    QCOMPARE(copy.getOwnerPageName(), QStringLiteral("news.wpml"));
    // Passing false with an empty class name looks the item up without creating one, so the test
    // cannot pass on a freshly made item.
    QCOMPARE(
        static_cast<TestBoxLanguageData *>(copy.getLanguageData("fr", false, QString()))->caption,
        QStringLiteral("Bonjour"));

    std::unique_ptr<XmlMapping> clone(source.clone());
    QCOMPARE(clone->toXmlString("dump", false), source.toXmlString("dump", false));

    // The comparison is strict, as sorting requires: with both z values at 0 neither is less. Once
    // the copy has z 4 the source comes first, and a null on either side gives false.
    QVERIFY(WysiwygDataGeneric::lessThanZ(&source, &copy) == false);
    copy.geometry().setZ(4);
    QVERIFY(WysiwygDataGeneric::lessThanZ(&source, &copy));
    QVERIFY(!WysiwygDataGeneric::lessThanZ(nullptr, &copy));
    QVERIFY(!WysiwygDataGeneric::lessThanZ(&source, nullptr));
}

void tst_ComponentData::positionStyle_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rot");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("style");
    // Holds the declarations for 90 degrees. Other rows replace "(90)" with its brackets, on a
    // temporary copy, so that just the angle changes.
    const QString turn90
        = QStringLiteral("-webkit-transform:rotate(#_VQ_ROTATION_(90)#deg);"
                         "-moz-transform:rotate(#_VQ_ROTATION_(90)#deg);"
                         "-o-transform:rotate(#_VQ_ROTATION_(90)#deg);"
                         "-ms-transform:rotate(#_VQ_ROTATION_(90)#deg);"
                         "-webkit-transform-origin:0 0;-moz-transform-origin:top left;"
                         "-o-transform-origin:0 0;-ms-transform-origin:0 0;");
    // The left and top values are the stored position plus the page offset; in the next row 10 -
    // 30 gives -20 and 20 + 5 gives 25.
    QTest::newRow("unrotated") << QPoint(10, 20) << QSize(100, 50) << 0 << QPoint(0, 0) << 7
                               << "position:absolute;z-index:#_VQ_ZINDEX_(7)#;"
                                  "left:#_VQ_POSITIONX_(10)#px;top:#_VQ_POSITIONY_(20)#px;";
    QTest::newRow("offset") << QPoint(10, 20) << QSize(100, 50) << 0 << QPoint(-30, 5) << 1
                            << "position:absolute;z-index:#_VQ_ZINDEX_(1)#;"
                               "left:#_VQ_POSITIONX_(-20)#px;top:#_VQ_POSITIONY_(25)#px;";
    // The turn is made about the top left corner, which swings a 100 x 50 box to x = -50..0.
    // Adding 50 to left, 10 + 50 = 60, brings the visible box back to the stored position.
    QTest::newRow("rotated 90") << QPoint(10, 20) << QSize(100, 50) << 90 << QPoint(0, 0) << 7
                                << "position:absolute;" + turn90
                                       + "-ms-transform-offset:-50 0;z-index:#_VQ_ZINDEX_(7)#;"
                                         "left:#_VQ_POSITIONX_(60)#px;top:#_VQ_POSITIONY_(20)#px;";
    // Half a turn puts the box at -100..0 across and -50..0 down, so both coordinates are shifted,
    // to 100 and 50.
    QTest::newRow("rotated 180")
        << QPoint(0, 0) << QSize(100, 50) << 180 << QPoint(0, 0) << 0
        << "position:absolute;" + QString(turn90).replace("(90)", "(180)")
               + "-ms-transform-offset:-100 -50;z-index:#_VQ_ZINDEX_(0)#;"
                 "left:#_VQ_POSITIONX_(100)#px;top:#_VQ_POSITIONY_(50)#px;";
    // 45 degrees: the box starts at -35.36 across; the position is truncated, the offset
    // rounded.
    QTest::newRow("rotated 45") << QPoint(0, 0) << QSize(100, 50) << 45 << QPoint(0, 0) << 0
                                << "position:absolute;" + QString(turn90).replace("(90)", "(45)")
                                       + "-ms-transform-offset:-35 0;z-index:#_VQ_ZINDEX_(0)#;"
                                         "left:#_VQ_POSITIONX_(35)#px;top:#_VQ_POSITIONY_(0)#px;";
}

// The z-index comes from the argument, not from the geometry, whose z stays 0 here while the rows
// expect values such as 7.
void tst_ComponentData::positionStyle()
{
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(int, rot);
    QFETCH(QPoint, offset);
    QFETCH(int, z);
    TestBoxData data;
    data.geometry().setPos(pos);
    data.setSize(size);
    data.geometry().setRot(rot);
    PageHTMLGenerationContext page(nullptr, "index.wpml");
    // The offset belongs to the page context and reaches the component through the element context
    // built on it.
    page.setOffset(offset);
    HTMLElementTemplateContext element(&page);
    QTEST(data.positionStyle(&element, z), "style");
}

void tst_ComponentData::sizeAndBackgroundStyle()
{
    TestBoxData data;
    data.geometry().setPos(QPoint(10, 20));
    data.setSize(QSize(100, 50));
    data.background().setBorderSize(2);
    // CSS width excludes the border, so 2 pixels are taken off on each side: 100 - 4 = 96 and 50 -
    // 4 = 46.
    QVERIFY(data.positionSizeStyle(nullptr, 0).endsWith("width:96px;height:46px;"));
    // The border is subtracted even when the component shows no background.
    data.withBackground = false;
    QVERIFY(data.positionSizeStyle(nullptr, 0).endsWith("width:96px;height:46px;"));

    data.withBackground = true;
    data.background().setCornerSize(6);
    data.background().borderColor().setColor(QColor(0, 0, 255));
    data.background().setBackgroundColor(QColor(255, 0, 0));
    const QString style = data.backgroundStyle(nullptr);
    // Fixes the order of the declarations: radius, border, shadow, colour. Radius and shadow are
    // produced by the same helpers on both sides, so their own text is not tested here.
    QCOMPARE(style, HtmlUtil::cssBorderRadius(6, QSize(100, 50)) + "border:2px solid #0000ff;"
                        + data.background().shadow().toCss(false) + "background-color:#ff0000;");
}

void tst_ComponentData::backgroundCss()
{
    QTemporaryDir dir;
    WebProject project;
    // The images path is built from the project path, which is given with its closing slash.
    project.projectContext().setProjectPath(dir.path() + "/");
    QDir().mkpath(project.projectContext().imagesPath());
    QFile image(project.projectContext().imagesPath() + "sky blue.png");
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();

    // With no image set, the background is the default gradient, whose CSS depends on the size of
    // the box.
    BackgroundProperties background;
    QCOMPARE(background.toCss(nullptr, QSize(10, 10)),
             GradientValue().toCssBackground(QSize(10, 10)));
    QVERIFY(background.toCss(nullptr, QSize(10, 10)).startsWith("background:"));

    // Once an image is set it takes the place of the gradient. The key has a blank in it to show
    // where the URL gets encoded: as "%20" in a page, but not in the key or the local path.
    background.setImage("sky blue.png");
    background.bgImage()->setSyncPublication("img/sky blue-1.png");
    background.bgImage()->setSyncModification("m1");
    background.setOpacity(50);
    const QString opacity
        = QStringLiteral("filter:alpha(opacity=50);-moz-opacity:0.50;opacity:0.50;");
    // No context: the key; the editor: the local file; a page: the versioned published name.
    QCOMPARE(background.toCss(nullptr, QSize()), "background-image:url('sky blue.png');" + opacity);
    HTMLElementTemplateContext editor;
    // An element context without a page means the editor, which finds files through the current
    // project. None is set yet, so the URL is empty.
    QCOMPARE(background.bgImage()->elementUrl(&editor), QString());
    GlobalHTMLGenerationContext global(&project, nullptr);
    PageHTMLGenerationContext page(&global, "index.wpml");
    HTMLElementTemplateContext element(&page);
    QCOMPARE(background.toCss(&element, QSize()),
             "background-image:url('img/sky%20blue-1.png?v=m1');" + opacity);
    // From here until it is cleared, the editor context resolves the image inside this project's
    // images folder.
    WebProject::setCurrentProject(&project);
    QCOMPARE(background.bgImage()->elementUrl(&editor),
             project.projectContext().imagesPath() + "sky blue.png");
    QCOMPARE(background.bgImage()->projectFilePathFor(&editor),
             background.bgImage()->elementUrl(&editor));
    QVERIFY(background.bgImage()
                ->projectFilePathFor(static_cast<HTMLElementTemplateContext *>(nullptr))
                .isEmpty());
    // The current project is cleared before the local one goes out of scope. The page URL below
    // stays the same, because it does not depend on the current project.
    WebProject::setCurrentProject(nullptr);
    // Full opacity writes no opacity declarations at all.
    background.setOpacity(100);
    QCOMPARE(background.toCss(&element, QSize()),
             QStringLiteral("background-image:url('img/sky%20blue-1.png?v=m1');"));

    BackgroundProperties invalid;
    // With both gradient colours invalid there is nothing to draw, and the result is a null
    // string, not merely an empty one.
    invalid.gradient().col1().setColor(QColor());
    invalid.gradient().col2().setColor(QColor());
    QVERIFY(invalid.toCss(nullptr, QSize(10, 10)).isNull());
}

void tst_ComponentData::innerRect_data()
{
    QTest::addColumn<QString>("corners");
    QTest::addColumn<bool>("withBackground");
    QTest::addColumn<QRect>("inner");
    // The corners are given as inclusive points, so the full 100 x 50 box ends at (99, 49). The
    // figures agree with the border plus about 0.293 of the radius, cut to whole pixels: 2 + 2.93
    // gives 4.
    QTest::newRow("four radii") << "10;10;10;10" << true << QRect(QPoint(4, 4), QPoint(95, 45));
    // With fewer than four stored radii the corners do not count, and just the border of 2 is
    // taken off.
    QTest::newRow("one stored radius") << "10" << true << QRect(QPoint(2, 2), QPoint(97, 47));
    QTest::newRow("two stored radii") << "10;20" << true << QRect(QPoint(2, 2), QPoint(97, 47));
    // Each value moves one side, in the order left, top, right, bottom: 0, 10, 20 and 40 give
    // insets of 2, 4, 7 and 13. Hence right is 99 - 7 = 92 and bottom 49 - 13 = 36.
    QTest::newRow("each corner") << "0;10;20;40" << true << QRect(QPoint(2, 4), QPoint(92, 36));
    QTest::newRow("no background") << "10;10;10;10" << false << QRect(QPoint(0, 0), QPoint(99, 49));
}

void tst_ComponentData::innerRect()
{
    QFETCH(QString, corners);
    QFETCH(bool, withBackground);
    TestBoxData data;
    data.setSize(QSize(100, 50));
    data.withBackground = withBackground;
    // The corners are read from XML because the rows need lists of different lengths, such as one
    // or two radii.
    QVERIFY(data.background().fromXmlString(
        QStringLiteral("<b><border_size val=\"2\"/><corner_size val=\"%1\"/></b>").arg(corners),
        "b"));
    QTEST(data.innerRect(), "inner");
}

void tst_ComponentData::rotated_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QPoint>("pos");
    // The centre of the box at (10, 20) is (60, 45). A quarter turn makes the box 50 x 100, so its
    // corner moves to (60 - 25, 45 - 50) = (35, -5).
    QTest::newRow("-90") << 0 << -90 << 270 << QPoint(35, -5);
    QTest::newRow("450") << 0 << 450 << 90 << QPoint(35, -5);
    // The argument is the new angle, not an amount added to the old one: from 90, passing 0
    // restores the first position.
    QTest::newRow("back to 0") << 90 << 0 << 0 << QPoint(10, 20);
    // Angles are brought into 0..359: -400 + 720 = 320. The position in this row is not compared,
    // as the angle is no multiple of 90.
    QTest::newRow("-400") << 0 << -400 << 320 << QPoint(10, 20);
}

void tst_ComponentData::rotated()
{
    QFETCH(int, from);
    QFETCH(int, angle);
    WysiwygComponentGeometricData g;
    g.setSize(QSize(100, 50));
    g.setRot(from);
    g.setPos(from ? QPoint(35, -5) : QPoint(10, 20));
    // pos is the top-left corner of the bounding box.
    const auto centre = [](const WysiwygComponentGeometricData &geometry) {
        const QRectF box
            = WysiwygComponentGeometricData::rotatedBox(geometry.size(), geometry.rot());
        return QPointF(geometry.pos()) + QPointF(box.width(), box.height()) / 2;
    };
    const QPointF before = centre(g);
    g.rotated(angle);
    QTEST(g.rot(), "stored");
    if (angle % 90 == 0)
        QTEST(g.pos(), "pos");
    // Whole-pixel positions can shift the centre by up to 0.5 on each axis, about 0.71 diagonally,
    // so 0.75 allows for rounding but not for a real move.
    QVERIFY(QLineF(before, centre(g)).length() <= 0.75);
}

void tst_ComponentData::rectangles()
{
    TestBoxData data;
    data.geometry().setPos(QPoint(10, 20));
    data.setSize(QSize(100, 50));
    QCOMPARE(data.geometryRect(), QRect(10, 20, 100, 50));
    QCOMPARE(data.rotatedBoundingRect(), QRect(10, 20, 100, 50));
    data.geometry().setRot(90);
    // The bounding rectangle keeps the stored position as its corner and swaps the sides for a
    // quarter turn.
    QCOMPARE(data.rotatedBoundingRect(), QRect(10, 20, 50, 100));
}

// Ids stay apart when objects are made, renewed and freed quickly one after another, so that
// the same memory is reused within one millisecond.
void tst_ComponentData::renewedClonesStayDistinct()
{
    TestBoxData original;
    original.geometry().setLayer(4);
    QSet<QString> ids{original.unid()};
    for (int i = 0; i < 1000; ++i) {
        std::unique_ptr<XmlMapping> object(original.clone());
        auto *clone = static_cast<TestBoxData *>(object.get());
        QCOMPARE(clone->geometry().layer(), 4);
        // The clone starts with the id and layer of the original; renewing gives it a new id and
        // puts the layer back to -1.
        clone->renewIdentity();
        QCOMPARE(clone->geometry().layer(), -1);
        QVERIFY(unidForm.match(clone->unid()).hasMatch());
        ids.insert(clone->unid());
    }
    // The original and 1000 clones make 1001 ids, and any repeat would leave the set smaller.
    QCOMPARE(ids.size(), 1001);
}

void tst_ComponentData::usageRecords()
{
    TestBoxData data;
    data.setSize(QSize(120, 80));
    data.background().setImage("a.png");
    ImageResourceReference searched("a.png");
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    op.setTargetReference(&searched);
    // Usage records carry the page name and the class and size of the component, so the test asks
    // for details and names the page before the pass.
    op.setUsageDetailsWanted(true);
    op.setCurrentPageName("index.wpml");
    data.applyResourceOperation(&op);
    QCOMPARE(op.usages().size(), 1);
    QCOMPARE(op.usages().first().pageName, QStringLiteral("index.wpml"));
    QCOMPARE(op.usages().first().className, QStringLiteral("TestBoxData"));
    QCOMPARE(op.usages().first().width, 120);
    QCOMPARE(op.usages().first().height, 80);
    QVERIFY(!op.usages().first().noComponent);

    // A page's own references are no component's.
    WebProject project;
    WebPageData page(&project, "other.wpml");
    // A name collected for the page itself is recorded with noComponent set and a width of -1, as
    // there is no component to measure.
    op.setCurrentPage(&page);
    op.addCollectedName("other.wpml");
    QVERIFY(op.usages().last().noComponent);
    QCOMPARE(op.usages().last().width, -1);

    // A component without a background box leaves its image out of the pass.
    data.withBackground = false;
    ResourceReferenceOperation images(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    data.applyResourceOperation(&images);
    QVERIFY(images.imageKeys().isEmpty());
}

void tst_ComponentData::pageBackgroundCss_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("repeatV");
    QTest::addColumn<bool>("repeatH");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("css");
    const QString url = QStringLiteral("background-image:url('bg%2dpage.png');");
    const QString white = QStringLiteral("background-color:#ffffff;");
    // Repeating both ways is what CSS does by default, so no background-repeat is written. The
    // first flag is the vertical one, hence repeat-y in the next row.
    QTest::newRow("repeat both") << "p.png" << true << true << false << url + white;
    QTest::newRow("repeat y") << "p.png" << true << false << false
                              << url + "background-repeat: repeat-y;" + white;
    QTest::newRow("repeat x") << "p.png" << false << true << false
                              << url + "background-repeat: repeat-x;" + white;
    QTest::newRow("no repeat") << "p.png" << false << false << true
                               << url
                                      + "background-repeat: no-repeat;"
                                        "background-attachment:fixed;"
                                      + white;
    // The attachment is written even though there is no image for it to apply to.
    QTest::newRow("fixed without image")
        << "" << true << true << true << "background-attachment:fixed;" + white;
}

void tst_ComponentData::pageBackgroundCss()
{
    QFETCH(QString, image);
    QFETCH(bool, repeatV);
    QFETCH(bool, repeatH);
    QFETCH(bool, fixed);
    PageBkProperties properties;
    if (!image.isEmpty()) {
        properties.setImage(image);
        properties.image()->setSyncPublication("bg-page.png");
    }
    properties.setBgRepeatV(repeatV);
    properties.setBgRepeatH(repeatH);
    properties.setBgImgStatic(fixed);
    PageHTMLGenerationContext page(nullptr, "index.wpml");
    QTEST(properties.toCss(&page), "css");
    // With output switched off the method returns a null string, whatever the properties hold.
    page.setOutputEnabled(false);
    QVERIFY(properties.toCss(&page).isNull());
}

void tst_ComponentData::clipboardItem()
{
    WysiwygClipboardItem item("/sites/a/web_project.xml", "/sites/a/resources/", "index.wpml");
    const QString xml = item.toXmlString("context", false);
    QCOMPARE(childNames(xml), QStringList({"key", "path_resources", "key_page"}));
    QVERIFY(xml.contains("<key val=\"/sites/a/web_project.xml\"/>"));
    // The object is created from its class name, and the unique_ptr takes ownership of it. The
    // cast yields null if no such class was registered.
    std::unique_ptr<XmlMapping> created(XmlMapping::createInstance("WysiwygClipboardItem"));
    auto *back = dynamic_cast<WysiwygClipboardItem *>(created.get());
    QVERIFY(back);
    QVERIFY(back->fromXmlString(xml, "context"));
    QCOMPARE(back->key(), item.key());
    QCOMPARE(back->pathResources(), QStringLiteral("/sites/a/resources/"));
    QCOMPARE(back->keyPage(), QStringLiteral("index.wpml"));
    // The arguments are the key, the resources path and the page key, in the order in which they
    // are stored.
    back->set("k", "p", "q");
    QCOMPARE(back->keyPage(), QStringLiteral("q"));
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
VELLORIA_TEST_GUILESS_MAIN(tst_ComponentData)
#include "tst_ComponentData.moc"
