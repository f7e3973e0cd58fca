/*
 * Saves template pages into a temporary site and lets a template frame draw them or pass a
 * resource operation on to them. Each test gets its own project and site folder from init(), fills
 * web_pages through saveTemplate(), and then points a frame's link at one of the saved names. The
 * tests pin which components of the template appear, where nesting stops, and that the nesting
 * depth returns to zero afterwards. The contexts depend on the project, so cleanup() takes them
 * down from page to project.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataFrame.h"
#include "components/media/TlvxDataHtml.h"
#include "components/media/TlvxDataTemplateFrame.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/LayerItemData.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The frame under test usually lives on the stack and belongs to no page; just its template has to
// exist on disk.
class tst_TemplateFrameComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void framesVisibleComponents();
    void noTemplate();
    void nestedFrameWritesNothing();
    void pathNameRefused();
    void operationsStopAtFourLevels();
    void stored();

private:
    // A template page holding the components, saved in the site.
    void saveTemplate(const QString &name, const QList<TlvxDataGeneric *> &components,
                      bool hideLayerOne = false);
    // Makes a component with new, meant to be handed to saveTemplate(); the code string serves as
    // a marker to look for in the output.
    TlvxDataHtml *htmlAt(const QPoint &pos, int z, const QString &code, int layer = 0);

    // One folder serves the whole run and is removed with the test object; the tests are kept
    // apart by subfolders named after them.
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_TemplateFrameComponent::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
}

void tst_TemplateFrameComponent::init()
{
    // The path ends with a slash because "web_pages" is appended to it directly.
    const QString site
        = m_dir.path() + QStringLiteral("/site%1/").arg(QTest::currentTestFunction());
    QVERIFY(QDir().mkpath(site + QStringLiteral("web_pages")));
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setProjectPath(site);
    // The stub outlives the single test, so it has to be pointed at the new project each time.
    m_generation.site = m_project.get();
    m_global = std::make_unique<GlobalHTMLGenerationContext>(m_project.get(), &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_TemplateFrameComponent::cleanup()
{
    // Reverse order of creation: the page context holds the global one by raw pointer, which in
    // turn was given the project's.
    m_page.reset();
    m_global.reset();
    m_project.reset();
}

void tst_TemplateFrameComponent::saveTemplate(const QString &name,
                                              const QList<TlvxDataGeneric *> &components,
                                              bool hideLayerOne)
{
    WebPageData page(m_project.get(), name);
    for (TlvxDataGeneric *component : components)
        page.components().append(component);
    // Hides layer 1 alone, so components left on layer 0 by htmlAt()'s default stay visible.
    if (hideLayerOne) {
        LayerItemData layer;
        layer.id = 1;
        layer.hidden = true;
        page.layerContainer().items.items.append(layer);
    }
    QString error;
    QVERIFY2(page.save(&error), qPrintable(error));
}

TlvxDataHtml *tst_TemplateFrameComponent::htmlAt(const QPoint &pos, int z, const QString &code,
                                                 int layer)
{
    auto *data = new TlvxDataHtml;
    data->geometry().setPos(pos);
    data->geometry().setZ(z);
    data->geometry().setLayer(layer);
    data->htmlData().setCode(code);
    return data;
}

void tst_TemplateFrameComponent::framesVisibleComponents()
{
    saveTemplate(QStringLiteral("tpl.wtml"),
                 {htmlAt(QPoint(10, 20), 7, QStringLiteral("VISIBLE")),
                  htmlAt(QPoint(30, 40), 8, QStringLiteral("HIDDEN"), 1)},
                 true);
    TlvxDataTemplateFrame frame;
    frame.geometry().setPos(QPoint(100, 200));
    frame.link().setType(HyperLink::InternalPageLink);
    // The blanks around the name are deliberate: linkedPage() has to find tpl.wtml all the same.
    frame.link().setUrl(QStringLiteral(" tpl.wtml "));
    QVERIFY(frame.linkedPage(m_project.get()));
    frame.writeIntoPage(m_page.get(), 5002);
    const QString output = m_page->output();
    // The frame takes its z-index from the argument, 5002, and its place from its own geometry.
    // The framed component keeps its own z-index 7 and its offset 10, 20, not 110, 220, since it
    // is positioned inside the frame's box. The size of 100 by 100 is that of a new frame.
    QVERIFY2(output.startsWith(QStringLiteral(
                 "<div class=\"vq-comp\" style=\"position:absolute;z-index:5002;left:100px;"
                 "top:200px;width:100px;height:100px;\"><div style='position:absolute;"
                 "width:100%;height:100%; overflow: hidden;'><div class=\"vq-comp\" "
                 "style=\"position:absolute;z-index:7;left:10px;top:20px;")),
             qPrintable(output));
    QVERIFY(output.contains(QStringLiteral("VISIBLE")));
    QVERIFY(!output.contains(QStringLiteral("HIDDEN")));
    // The three closing tags belong to the framed component, the clipping box and the frame; a
    // fourth component level would show here.
    QVERIFY(output.endsWith(QStringLiteral("</div></div></div>")));
}

void tst_TemplateFrameComponent::noTemplate()
{
    TlvxDataTemplateFrame frame;
    frame.writeIntoPage(m_page.get(), 3);
    // A frame without a link still writes its own box and the clipping box, with nothing between
    // them.
    QVERIFY2(m_page->output().endsWith(QStringLiteral("overflow: hidden;'></div></div>")),
             qPrintable(m_page->output()));
    frame.link().setUrl(QStringLiteral("missing.wtml"));
    HTMLElementTemplateContext element(m_page.get());
    // A name with no saved page gives an empty string, and so does a missing element context.
    QVERIFY(frame.componentHtml(&element).isEmpty());
    QVERIFY(frame.componentHtml(nullptr).isEmpty());
}

void tst_TemplateFrameComponent::nestedFrameWritesNothing()
{
    auto *inner = new TlvxDataTemplateFrame;
    inner->link().setUrl(QStringLiteral("self.wtml"));
    // The template frames itself, which would recurse without end if an inner frame were drawn.
    saveTemplate(QStringLiteral("self.wtml"), {inner, htmlAt(QPoint(1, 2), 0, "OWN")});
    TlvxDataTemplateFrame frame;
    frame.link().setUrl(QStringLiteral("self.wtml"));
    HTMLElementTemplateContext element(m_page.get());
    const QString html = frame.componentHtml(&element);
    QCOMPARE(html.count(QStringLiteral("OWN")), 1);
    // componentHtml() of the outer frame leaves out the clipping box, so the word "overflow" could
    // only come from the inner frame. Its absence shows that the inner frame writes not even an
    // empty box.
    QVERIFY(!html.contains(QStringLiteral("overflow")));
    // The depth counted up while drawing must be taken back, or later frames drawn with the same
    // element context would count as nested.
    QCOMPARE(element.nestingDepth(), 0);
}

void tst_TemplateFrameComponent::pathNameRefused()
{
    TlvxDataTemplateFrame frame;
    frame.link().setUrl(QStringLiteral("../web_pages/tpl.wtml"));
    // A link that carries a path gives no page, and neither does a null project.
    QVERIFY(!frame.linkedPage(m_project.get()));
    QVERIFY(!frame.linkedPage(nullptr));
}

void tst_TemplateFrameComponent::operationsStopAtFourLevels()
{
    // t0 frames t1, which frames t2, ... down to t5; each holds a file link of its own.
    for (int level = 5; level >= 0; --level) {
        auto *file = new TlvxDataFrame;
        file->link().setType(HyperLink::InternalFileLink);
        file->link().setUrl(QStringLiteral("f%1.pdf").arg(level));
        QList<TlvxDataGeneric *> components{file};
        // The last template, t5, gets no further frame.
        if (level < 5) {
            auto *next = new TlvxDataTemplateFrame;
            next->link().setUrl(QStringLiteral("t%1.wtml").arg(level + 1));
            components.append(next);
        }
        saveTemplate(QStringLiteral("t%1.wtml").arg(level), components);
    }
    TlvxDataTemplateFrame frame;
    frame.link().setUrl(QStringLiteral("t0.wtml"));
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    // No page context takes part here, so the operation itself has to carry the project in which
    // the templates are looked up.
    op.setProject(m_project.get());
    frame.applyResourceOperation(&op);
    // The frame opens t0, t1, t2 and t3, which makes four levels; f4.pdf and f5.pdf lie beyond and
    // must be missing. The list also fixes the order, outermost template first.
    QCOMPARE(op.collectedNames(), QStringList({"f0.pdf", "f1.pdf", "f2.pdf", "f3.pdf"}));
    QCOMPARE(op.nestingDepth(), 0);
}

void tst_TemplateFrameComponent::stored()
{
    TlvxDataTemplateFrame frame;
    frame.link().setType(HyperLink::InternalPageLink);
    frame.link().setUrl(QStringLiteral("tpl.wtml"));
    const QString xml = frame.toXmlString(QStringLiteral("OBJECT"), false);
    QVERIFY(xml.indexOf(QStringLiteral("<link>")) < xml.indexOf(QStringLiteral("<unid")));
    // A frame stores no background.
    QVERIFY(!xml.contains(QStringLiteral("<background")));
    std::unique_ptr<XmlMapping> read(
        XmlMapping::createInstance(QStringLiteral("TlvxDataTemplateFrame")));
    // createInstance() knows the class by name thanks to the registration in initTestCase().
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("OBJECT")));
    QCOMPARE(read->toXmlString(QStringLiteral("OBJECT"), false), xml);
}

VELLORIA_TEST_MAIN(tst_TemplateFrameComponent)
#include "tst_TemplateFrameComponent.moc"
