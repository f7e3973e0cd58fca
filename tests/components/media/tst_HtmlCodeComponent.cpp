/*
 * Checks the component that puts a user's own HTML into a page: its wrapper, the cases where it
 * writes nothing, file markers, debug mode, old rich text, storage and attached files. Output
 * depends on three situations: the editor (a context without a page), a page generated for preview
 * and a published page. The flag in SwitchableGeneration selects between the last two; html sets
 * it on each call, while a test that builds its own contexts sets it beforehand. The flag and the
 * debug setting outlive a single test, so init puts both back.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataHtml.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

// Compared character by character, including the uneven runs of asterisks, nine at the start and
// seven at the end.
const QString startComment = QStringLiteral("<!-- ********* CUSTOM HTML CODE (start) *******-->");
const QString endComment = QStringLiteral("<!-- ********* CUSTOM HTML CODE (end) *******-->");

// Qt rich text as older versions stored it: one character in the colour.
QString richTextWith(const QString &character, Qt::GlobalColor color)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("a"));
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    cursor.insertText(character, format);
    // The empty format is needed: without it the cursor would carry on with the format of the
    // character before it, and b would be coloured too.
    cursor.insertText(QStringLiteral("b"), QTextCharFormat());
    // Gives a complete HTML document in which the colour is part of a span's style.
    return document.toHtml();
}

// A generation for the preview or for publication.
class SwitchableGeneration : public GenerationServicesStub
{
public:
    // The answer follows the member at the moment of the call, so a test can switch modes without
    // building the generation contexts again.
    bool isPreview() const override { return preview; }

    bool preview = false;
};

} // namespace

class tst_HtmlCodeComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wrapper();
    void inactiveWritesNothing();
    void previewOnlyInEditor();
    void markers_data();
    void markers();
    void debugMode_data();
    void debugMode();
    void richText();
    void numericEntities();
    void pageOutput();
    void storedAndCopied();
    void attachedFilesCollected();

private:
    QString html(TlvxDataHtml &data, bool preview = false);

    WebProject m_project;
    SwitchableGeneration m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_HtmlCodeComponent::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    m_generation.site = &m_project;
}

void tst_HtmlCodeComponent::init()
{
    // The debugMode test leaves this on, and the custom code of the tests after it would then be
    // replaced.
    m_project.generalSettings().setDebugDisableHtml(false);
    m_generation.preview = false;
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_HtmlCodeComponent::cleanup()
{
    m_page.reset();
    m_global.reset();
}

QString tst_HtmlCodeComponent::html(TlvxDataHtml &data, bool preview)
{
    // The flag keeps this value after the call, until the next call or init.
    m_generation.preview = preview;
    HTMLElementTemplateContext element(m_page.get());
    return data.componentHtml(&element);
}

void tst_HtmlCodeComponent::wrapper()
{
    TlvxDataHtml data;
    data.htmlData().setCode(QStringLiteral("<b>hi</b>"));
    QCOMPARE(html(data), QStringLiteral("<div class=\"vq-comp\" style=\"position:absolute;"
                                        "z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSITIONX_(0)#px;"
                                        "top:#_VQ_POSITIONY_(0)#px;width:100px;height:100px;\">"
                                        "\n\n")
                             + startComment + "\n<b>hi</b>\n" + endComment + "\n\n</div>");
    // Empty code still gets its wrapper and both comments. The two line breaks are the one after
    // the start comment and the one before the end comment, with nothing in between.
    data.htmlData().setCode(QString());
    QVERIFY(html(data).contains(startComment + "\n\n" + endComment));
}

void tst_HtmlCodeComponent::inactiveWritesNothing()
{
    TlvxDataHtml data;
    // Switched on so that the empty result in the editor further down is caused by the inactive
    // code, not by a preview that is off.
    data.setPreviewEnabled(true);
    data.htmlData().setCode(QStringLiteral("x"));
    data.htmlData().setActive(false);
    QVERIFY(!data.hasContent());
    QVERIFY(html(data).isEmpty());
    QVERIFY(html(data, true).isEmpty());
    HTMLElementTemplateContext editor;
    QVERIFY(data.componentHtml(&editor).isEmpty());
    // Nothing at all may be written, not even the surrounding div.
    data.writeIntoPage(m_page.get(), 3);
    QVERIFY(m_page->output().isEmpty());
}

void tst_HtmlCodeComponent::previewOnlyInEditor()
{
    TlvxDataHtml data;
    data.htmlData().setCode(QStringLiteral("x"));
    HTMLElementTemplateContext editor;
    // The preview is off in a new component, which silences it in the editor only. Both kinds of
    // generated page show the code regardless, as the next two checks demand.
    QVERIFY(data.componentHtml(&editor).isEmpty());
    QVERIFY(html(data).contains(QStringLiteral("\nx\n")));
    QVERIFY(html(data, true).contains(QStringLiteral("\nx\n")));
    data.setPreviewEnabled(true);
    QVERIFY(data.componentHtml(&editor).contains(QStringLiteral("\nx\n")));
}

void tst_HtmlCodeComponent::markers_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("published");
    // The same marker resolves in three ways: the bare name in the editor, a path up to the
    // project's resources for the preview, and the vq_files folder for the published site.
    QTest::newRow("one") << "see VQ_INTERN_URL[photo.jpg] now"
                         << "see photo.jpg now"
                         << "see ../resources/tolvex_files/photo.jpg now"
                         << "see vq_files/photo.jpg now";
    // Each marker must end at its own bracket; a match running on to the last bracket would
    // swallow the second marker.
    QTest::newRow("back to back") << "VQ_INTERN_URL[a.png]VQ_INTERN_URL[b.png]"
                                  << "a.pngb.png"
                                  << "../resources/tolvex_files/a.png../resources/tolvex_files/"
                                     "b.png"
                                  << "vq_files/a.pngvq_files/b.png";
    // A name with parentheses is not recognised as a marker, so the text stays as typed in all
    // three situations.
    QTest::newRow("parenthesis") << "VQ_INTERN_URL[a(1).png]"
                                 << "VQ_INTERN_URL[a(1).png]"
                                 << "VQ_INTERN_URL[a(1).png]"
                                 << "VQ_INTERN_URL[a(1).png]";
    // Here the marker is recognised but its name refused: it vanishes and the text around it
    // closes up to "ab".
    QTest::newRow("invalid") << "aVQ_INTERN_URL[*invalid*]b"
                             << "ab"
                             << "ab"
                             << "ab";
    // A name holding a path is dropped as well, so the attribute ends up empty and points to no
    // file outside the resource folder.
    QTest::newRow("path") << "<img src=\"VQ_INTERN_URL[../../.ssh/id_rsa]\">"
                          << "<img src=\"\">"
                          << "<img src=\"\">"
                          << "<img src=\"\">";
}

void tst_HtmlCodeComponent::markers()
{
    QFETCH(QString, code);
    QFETCH(QString, editor);
    QFETCH(QString, preview);
    QFETCH(QString, published);
    TlvxDataHtml data;
    data.htmlData().setCode(code);
    HTMLElementTemplateContext editorContext;
    QCOMPARE(data.codeForContext(&editorContext), editor);
    // Set before the context is created and used; the published case below does the same with
    // false.
    m_generation.preview = true;
    HTMLElementTemplateContext previewContext(m_page.get());
    QCOMPARE(data.codeForContext(&previewContext), preview);
    m_generation.preview = false;
    HTMLElementTemplateContext publishedContext(m_page.get());
    QCOMPARE(data.codeForContext(&publishedContext), published);
}

void tst_HtmlCodeComponent::debugMode_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("content");
    // 81 is wide enough for the message and 80 is not, even at a height of 200, so the width has
    // to exceed 80.
    QTest::newRow("81x81") << QSize(81, 81) << "DEBUG MODE<br />HTML code desactivated";
    QTest::newRow("80x200") << QSize(80, 200) << "";
}

void tst_HtmlCodeComponent::debugMode()
{
    QFETCH(QSize, size);
    QFETCH(QString, content);
    m_project.generalSettings().setDebugDisableHtml(true);
    TlvxDataHtml data;
    data.geometry().setSize(size);
    data.htmlData().setCode(QStringLiteral("<script>x()</script>"));
    // The typed script is gone from between the comments, while the comments stay. In the narrow
    // case an empty line is left there.
    QVERIFY(html(data).contains(startComment + "\n" + content + "\n" + endComment));
}

void tst_HtmlCodeComponent::richText()
{
    TlvxDataHtml data;
    data.htmlData().setCode(richTextWith(QStringLiteral("é"), Qt::darkRed));
    // The colour of a character selects its encoding. Dark red asks for a decimal entity: é is
    // U+00E9, which is 233. No context is needed for this conversion.
    QCOMPARE(data.codeForContext(nullptr), QStringLiteral("a&#233;b"));
    data.htmlData().setCode(richTextWith(QStringLiteral("é"), Qt::darkGreen));
    // Dark green asks for a JavaScript escape with four hexadecimal digits.
    QCOMPARE(data.codeForContext(nullptr), QStringLiteral("a\\u00e9b"));
    // Blue leaves the character alone, and only the rich text around it is removed.
    data.htmlData().setCode(richTextWith(QStringLiteral("é"), Qt::blue));
    QCOMPARE(data.codeForContext(nullptr), QStringLiteral("aéb"));
    // A character above U+FFFF is one entity, which browsers show as that character.
    data.htmlData().setCode(richTextWith(QString::fromUcs4(U"\U0001F600"), Qt::darkRed));
    QCOMPARE(data.codeForContext(nullptr), QStringLiteral("a&#128512;b"));
}

void tst_HtmlCodeComponent::numericEntities()
{
    // Tests the border: U+007F is the last character left as it is, and U+0080 the first to be
    // replaced, by 128. The euro sign U+20AC gives 8364.
    QCOMPARE(TlvxDataHtml::toNumericEntities(QStringLiteral("a\u007f\u0080é€")),
             QStringLiteral("a\u007f&#128;&#233;&#8364;"));
    // A QString holds this character as two surrogates, which must be joined before counting:
    // 0x1F600 is 128512.
    QCOMPARE(TlvxDataHtml::toNumericEntities(QString::fromUcs4(U"\U0001F600")),
             QStringLiteral("&#128512;"));
}

void tst_HtmlCodeComponent::pageOutput()
{
    TlvxDataHtml data;
    data.geometry().setPos(QPoint(12, 34));
    // Differs from the 5003 passed below, which must win: the z-order on the page comes from the
    // caller, not from the geometry.
    data.geometry().setZ(4);
    data.htmlData().setCode(QStringLiteral("x"));
    data.writeIntoPage(m_page.get(), 5003);
    const QString output = m_page->output();
    QVERIFY2(output.contains(QStringLiteral("z-index:5003;left:12px;top:34px;")),
             qPrintable(output));
    QVERIFY(!output.contains(QStringLiteral("#_")));

    // Starts a fresh page, since the one above already holds output.
    init();
    m_page->setOutputEnabled(false);
    data.writeIntoPage(m_page.get(), 5003);
    QVERIFY(m_page->output().isEmpty());
}

void tst_HtmlCodeComponent::storedAndCopied()
{
    TlvxDataHtml data;
    data.htmlData().setCode(QStringLiteral("VQ_INTERN_URL[a.png]"));
    data.htmlData().addAttachedFile(QStringLiteral("a.png"));
    data.setDescription(QStringLiteral("Desc"));
    data.setPreviewEnabled(true);
    QVERIFY(data.blocksRotation());
    const QString xml = data.toXmlString(QStringLiteral("OBJECT"), false);
    QVERIFY2(xml.indexOf(QStringLiteral("<html_data>")) < xml.indexOf(QStringLiteral("<html_desc"))
                 && xml.indexOf(QStringLiteral("<html_desc")) < xml.indexOf("<enabled_preview"),
             qPrintable(xml));
    // This component stores no background element.
    QVERIFY(!xml.contains(QStringLiteral("<background")));
    std::unique_ptr<XmlMapping> read(XmlMapping::createInstance(QStringLiteral("TlvxDataHtml")));
    QVERIFY(read);
    QVERIFY(read->fromXmlString(xml, QStringLiteral("OBJECT")));
    // The factory returns the base class; the cast gives access to the HTML data of the object
    // that unique_ptr still owns.
    auto *copy = dynamic_cast<TlvxDataHtml *>(read.get());
    QCOMPARE(copy->htmlData().code(), data.htmlData().code());
    QCOMPARE(copy->htmlData().attachedFiles().size(), 1);
    QCOMPARE(copy->description(), QStringLiteral("Desc"));
    QVERIFY(copy->isPreviewEnabled());
    QCOMPARE(copy->unid(), data.unid());
    TlvxDataHtml assigned;
    assigned.copyFrom(*copy);
    // Equal XML text shows in one comparison that copyFrom took over all stored values, the unid
    // included.
    QCOMPARE(assigned.toXmlString(QStringLiteral("OBJECT"), false), xml);
}

void tst_HtmlCodeComponent::attachedFilesCollected()
{
    TlvxDataHtml data;
    data.htmlData().addAttachedFile(QStringLiteral("photo.jpg"));
    // Leads out of the resource folder, so it must be missing from the collected names.
    data.htmlData().addAttachedFile(QStringLiteral("../secret"));
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    data.applyResourceOperation(&op);
    QCOMPARE(op.collectedNames(), QStringList({"photo.jpg"}));
}

VELLORIA_TEST_MAIN(tst_HtmlCodeComponent)
#include "tst_HtmlCodeComponent.moc"
