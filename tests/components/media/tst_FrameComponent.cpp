/*
 * Exercises the frame component: the name it derives from its description, the iframe it writes
 * with and without a link, escaping, the conditions for a preview, page output, XML storage and
 * link collection. Qt Test calls init before each test function or data row and cleanup after it,
 * so contexts are fresh while the project and the services stub last for the whole run. Markup is
 * read in two ways: html returns it with its position markers still in place, and writeIntoPage
 * must leave real numbers there.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataFrame.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

#include <QTest>

#include <memory>

class tst_FrameComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void frameName_data();
    void frameName();
    void webLink();
    void noLink();
    void attributesEncoded();
    void preview();
    void pageOutput();
    void storedAndCopied();
    void linkCollected();

private:
    QString html(TlvxDataFrame &data);

    // Declared ahead of the contexts, which receive raw pointers to both objects; members are
    // destroyed in reverse order, so the contexts go first.
    WebProject m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_FrameComponent::initTestCase()
{
    // storedAndCopied asks XmlMapping for an instance by class name, which depends on this
    // registration having run.
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    m_generation.site = &m_project;
}

void tst_FrameComponent::init()
{
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_FrameComponent::cleanup()
{
    // The page context was built on a raw pointer to the global one, so it has to go first.
    m_page.reset();
    m_global.reset();
}

QString tst_FrameComponent::html(TlvxDataFrame &data)
{
    // No position or z-order is given here, so the result still holds markers such as
    // #_VQ_ZINDEX_(0)#.
    HTMLElementTemplateContext element(m_page.get());
    return data.componentHtml(&element);
}

void tst_FrameComponent::frameName_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    // Blank and hash each become one underscore, so the pair before the 1 gives two.
    QTest::newRow("blanks and hash") << "My frame #1"
                                     << "frm-My_frame__1";
    // Trimming comes before the replacement; otherwise the outer blanks would show up as
    // underscores.
    QTest::newRow("trimmed") << "  side  "
                             << "frm-side";
    QTest::newRow("latin-1") << "café"
                             << "frm-café";
    // The euro sign is U+20AC, above the Latin-1 limit U+00FF, and turns into a question mark,
    // while é (U+00E9) in the row above is kept.
    QTest::newRow("beyond latin-1") << "a€b"
                                    << "frm-a?b";
}

void tst_FrameComponent::frameName()
{
    QFETCH(QString, description);
    QFETCH(QString, name);
    TlvxDataFrame data;
    data.setDescription(description);
    QCOMPARE(TlvxDataFrame::frameName(&data), name);
    // Without a description the name falls back to the unid, so the frame still has a name that
    // links can target.
    data.setDescription(QString());
    QCOMPARE(TlvxDataFrame::frameName(&data), QStringLiteral("frm-") + data.unid());
}

void tst_FrameComponent::webLink()
{
    TlvxDataFrame data;
    data.setDescription(QStringLiteral("main"));
    data.geometry().setSize(QSize(300, 200));
    data.link().setType(HyperLink::WebLink);
    data.link().setUrl(QStringLiteral("http://example.org/a"));
    QVERIFY(data.hasContent());
    // The size appears twice, in the style and as iframe attributes, and both must follow the
    // geometry.
    QCOMPARE(
        html(data),
        QStringLiteral("<iframe class=\"vq-comp\" style=\"position:absolute;"
                       "z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSITIONX_(0)#px;"
                       "top:#_VQ_POSITIONY_(0)#px;width:300px;height:200px;\"  name=\"frm-main\" "
                       "frameborder=\"0\" width=\"300\" height=\"200\" "
                       "src=\"http://example.org/a\" scrolling=\"auto\"></iframe>"));
}

void tst_FrameComponent::noLink()
{
    TlvxDataFrame data;
    // A frame without a link reports no content, yet html still writes an iframe for it, only
    // without src. The height of 100 checked below is the default, as nothing here sets a size.
    QVERIFY(!data.hasContent());
    QVERIFY(data.blocksRotation());
    const QString written = html(data);
    QVERIFY(!written.contains(QStringLiteral("src=")));
    QVERIFY(written.endsWith(QStringLiteral("height=\"100\" scrolling=\"auto\"></iframe>")));
}

void tst_FrameComponent::attributesEncoded()
{
    TlvxDataFrame data;
    data.setDescription(QStringLiteral("say \"hi\" <é>"));
    data.link().setType(HyperLink::WebLink);
    data.link().setUrl(QStringLiteral("http://x.org/?a=1&b=\"><script>"));
    // The two attributes are escaped differently. The name turns quotes, angle brackets and é into
    // decimal entities after its blanks became underscores. The address percent-encodes the quote
    // and brackets, and only its ampersand becomes an entity, so neither value can end its
    // attribute.
    const QString written = html(data);
    QVERIFY2(written.contains(QStringLiteral("name=\"frm-say_&#34;hi&#34;_&#60;&#233;&#62;\"")),
             qPrintable(written));
    QVERIFY2(written.contains(QStringLiteral("src=\"http://x.org/?a=1&#38;b=%22%3E%3Cscript%3E\"")),
             qPrintable(written));
}

void tst_FrameComponent::preview()
{
    TlvxDataFrame data;
    QVERIFY(!data.isPreviewAllowed());
    data.link().setType(HyperLink::InternalPageLink);
    data.link().setUrl(QStringLiteral("index.wpml"));
    QVERIFY(!data.isPreviewAllowed());
    // Only the type changes and the address stays index.wpml, so the type alone decides here. The
    // check after it also shows that a new frame has its preview switched on.
    data.link().setType(HyperLink::WebLink);
    QVERIFY(data.isPreviewAllowed());
    data.setPreviewEnabled(false);
    QVERIFY(!data.isPreviewAllowed());
}

void tst_FrameComponent::pageOutput()
{
    TlvxDataFrame data;
    data.geometry().setPos(QPoint(5, 6));
    // The z-index comes from the argument, left and top from the geometry.
    data.writeIntoPage(m_page.get(), 5001);
    QVERIFY2(m_page->output().contains(QStringLiteral("z-index:5001;left:5px;top:6px;")),
             qPrintable(m_page->output()));
    // Called by hand to get an empty page; the frame written above would otherwise make the last
    // check fail.
    init();
    m_page->setOutputEnabled(false);
    data.writeIntoPage(m_page.get(), 5001);
    QVERIFY(m_page->output().isEmpty());
}

void tst_FrameComponent::storedAndCopied()
{
    TlvxDataFrame data;
    data.setDescription(QStringLiteral("d"));
    data.setPreviewEnabled(false);
    data.link().setType(HyperLink::WebLink);
    data.link().setUrl(QStringLiteral("http://example.org/"));
    const QString xml = data.toXmlString(QStringLiteral("OBJECT"), false);
    QVERIFY2(xml.indexOf(QStringLiteral("<comp_desc")) < xml.indexOf(QStringLiteral("<frame_data>"))
                 && xml.indexOf(QStringLiteral("<frame_data>")) < xml.indexOf("<enabled_preview"),
             qPrintable(xml));
    std::unique_ptr<XmlMapping> read(XmlMapping::createInstance(QStringLiteral("TlvxDataFrame")));
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("OBJECT")));
    // Writing the object that was read must give the identical text, which covers all stored
    // values at once.
    QCOMPARE(read->toXmlString(QStringLiteral("OBJECT"), false), xml);
    TlvxDataFrame assigned;
    assigned.copyFrom(*read);
    QCOMPARE(assigned.link().getUrl(), QStringLiteral("http://example.org/"));
    // The preview is on in a new frame, so false can only have come from the copied object.
    QVERIFY(!assigned.isPreviewEnabled());
}

void tst_FrameComponent::linkCollected()
{
    TlvxDataFrame data;
    data.link().setType(HyperLink::InternalFileLink);
    data.link().setUrl(QStringLiteral("doc.pdf"));
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    data.applyResourceOperation(&op);
    QCOMPARE(op.collectedNames(), QStringList({"doc.pdf"}));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
VELLORIA_TEST_MAIN(tst_FrameComponent)
#include "tst_FrameComponent.moc"
