/*
 * Renders forms to HTML and looks for exact fragments of markup and pixel positions in the result.
 * The element context passed to componentHtml() picks the output: one built on a page context
 * gives the markup of the site, a default one that of the editor. The global and page contexts are
 * made anew before each test and dropped after it, while the project and the temporary folder last
 * for the whole run. A final test puts both outputs through an XML parser.
 */
#include "FormTestData.h"
#include "GenerationServicesStub.h"
#include "TestMain.h"

#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "core/util/FileSystemUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using FormTestData::ContactField;

class tst_FormV3Html : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void skeleton();
    void fields_data();
    void fields();
    void badgesOnlyInTheEditor();
    void buttons_data();
    void buttons();
    void wellFormedPage();

private:
    // Renders the form as it goes into the generated page; needs the contexts that init() sets up.
    QString siteHtml(TlvxDataForm &form);

    // Serves as the project folder and takes the page written for xmllint; it is deleted together
    // with the test object.
    QTemporaryDir m_dir;
    WebProject m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    // Built from a plain pointer to m_global, so it is declared after it and is therefore
    // destroyed before it.
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_FormV3Html::initTestCase()
{
    registerProjectXmlClasses();
    registerFormsXmlClasses();
    m_generation.site = &m_project;
    // The project path is given with its slash at the end; QTemporaryDir::path() comes without
    // one.
    m_project.projectContext().setProjectPath(m_dir.path() + QLatin1Char('/'));
}

// Runs before every test and every data row, so nothing a form leaves in the contexts reaches the
// next one.
void tst_FormV3Html::init()
{
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), "contact.wpml");
}

// Releases in the reverse order of init(), as the page context was given a pointer to the global
// one.
void tst_FormV3Html::cleanup()
{
    m_page.reset();
    m_global.reset();
}

QString tst_FormV3Html::siteHtml(TlvxDataForm &form)
{
    HTMLElementTemplateContext element(m_page.get());
    return form.componentHtml(&element);
}

// Checks the frame around the fields: the outer div, the form tag with its script and parameters,
// the background and the clipped content area.
void tst_FormV3Html::skeleton()
{
    TlvxDataForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    form.updatePhpFile();
    form.setSize(QSize(400, 300));
    // Without an element context there is nothing to render for, and the result is an empty text
    // instead of a crash.
    QCOMPARE(form.componentHtml(nullptr), QString());
    const QString html = siteHtml(form);
    QVERIFY2(html.startsWith("<div style=\""), qPrintable(html));
    QVERIFY(html.contains("\"><form class=\"vq-form param[url(vq_form_post_contact_wpml_u1.php) "
                          "email_valid(0)]\" action=\"vq_form_post_contact_wpml_u1.php\" "
                          "method=\"post\" style=\"font-size:13px;\">"
                          "<div class='vq-bg-' style=\"position:absolute;left:0px;top:0px;"
                          "width:400px;height:300px;\" ></div><div style=\"position:absolute;"
                          "overflow:hidden;left:0px;top:0px;width:400px;height:300px;\" >"));
    QVERIFY(html.endsWith("</div></form></div>"));
    // No field: the buttons at the margin plus 5.
    QVERIFY2(html.contains("top:10px;width:100px;height:25px;z-index:100;\" >"), qPrintable(html));
    // The markup only carries a flag for the address: email_valid changes from 0 to 1 once a
    // usable one is set.
    form.setFormEmail("owner@site.test");
    QVERIFY(siteHtml(form).contains("email_valid(1)]"));
}

// Each row holds one field, the fragments its markup must contain and those it must not. The pixel
// values belong to the form width of 400 that fields() sets; another width would change them.
void tst_FormV3Html::fields_data()
{
    QTest::addColumn<ContactField>("field");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // The blanks around the default value are trimmed. The absent fragment makes sure that this
    // input gets no top and height, unlike the plain text input in the next row.
    QTest::newRow("mandatory e-mail")
        << ContactField{4, "Mail", " a@x.test ", "", true, 512}
        << QStringList{"<input name=\"field0\" maxlength=\"512\" class=\"param[mandatory(1) "
                       "email(1) max(512) ]\" style=\"position:absolute;left:205px;width:177px;\" "
                       "type=\"text\" value=\"a@x.test\" />",
                       ">Mail</div>"}
        << QStringList{"top:2px;height"};
    // No maximum: no maxlength, which would let nobody type.
    QTest::newRow("text without maximum")
        << ContactField{1, "Name", "", "", false, 0}
        << QStringList{"<input name=\"field0\" class=\"param[]\" style=\"position:absolute;"
                       "left:205px;top:2px;height:15px;width:177px;\" type=\"text\" value=\"\" />"}
        << QStringList{"maxlength"};
    // The list is split at the commas, trimmed, and rid of empty parts, so only red and green
    // remain of the five pieces. As there is no default value, an option with dots and an empty
    // value comes first and none is marked as selected.
    QTest::newRow("list with empty default")
        << ContactField{2, "Colour", "", " red,,green ,", false, 512}
        << QStringList{"name=\"field0\" ><option value='' >...</option><option value=\"red\">red"
                       "</option><option value=\"green\">green</option></select>"}
        << QStringList{"selected"};
    // With a default value found in the list, that option is selected and the one with dots is
    // left out.
    QTest::newRow("list with default")
        << ContactField{2, "Colour", "green", "red,green", false, 512}
        << QStringList{"<option value=\"green\" selected=\"selected\">green</option>"}
        << QStringList{"..."};
    // A label of two lines is placed by padding instead of line-height. Its line feed becomes a br
    // tag, and the angle brackets become numeric references, so they show as text.
    QTest::newRow("multi-line label")
        << ContactField{0, "One\nTwo <b>", "", "", false, 512}
        << QStringList{"padding-top:", "One<br />Two &#60;b&#62;</div>"}
        << QStringList{"line-height:", "&#10;"};
    // A text area takes the whole width, and its label is not shown at all.
    QTest::newRow("text area")
        << ContactField{3, "Message", "Hi", "", false, 0}
        << QStringList{"<textarea rows=\"1\" cols=\"1\" name=\"field0\" class=\"param[]\" "
                       "style='position:absolute;width:377px;height:68px;resize: none;left:3px;"
                       "top:3px;'>Hi</textarea></div>"}
        << QStringList{"Message", "maxlength"};
}

void tst_FormV3Html::fields()
{
    QFETCH(ContactField, field);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    TlvxDataForm form;
    form.setSize(QSize(400, 300));
    FormTestData::setFormFields(form, "", {field});
    const QString html = siteHtml(form);
    // On failure the message holds the missing fragment and the whole markup, so the difference
    // can be read from the log.
    for (const QString &part : present)
        QVERIFY2(html.contains(part), qPrintable(part + "\n" + html));
    for (const QString &part : absent)
        QVERIFY2(!html.contains(part), qPrintable(part));
}

// The numbers on the fields help while editing and must not reach the site, so the same form is
// rendered both ways.
void tst_FormV3Html::badgesOnlyInTheEditor()
{
    TlvxDataForm form;
    form.setSize(QSize(400, 300));
    FormTestData::setFormFields(form, "",
                                {{1, "One", "", "", false, 512}, {1, "Two", "", "", false, 512}});
    HTMLElementTemplateContext editor;
    const QString edited = form.componentHtml(&editor);
    // The badge ends at 360 + 30 = 390, which is 10 short of the form's right edge at 400.
    QVERIFY2(edited.contains("<div style=\"position:absolute;left:360px;width:30px;height:14px;"),
             qPrintable(edited));
    // The second row starts at 5 + 25 + 4.
    QVERIFY(edited.contains("top:37px;z-index:10000;\" >2</div>"));
    QVERIFY(!siteHtml(form).contains("z-index:10000"));
}

void tst_FormV3Html::buttons_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QStringList>("lefts");
    // Buttons are 100 wide and 10 apart: 94 + 100 + 10 = 204. The pair takes 210, so exact
    // centring in 400 would start at 95, and the single button at 150; both stand one pixel
    // further left.
    QTest::newRow("with reset") << true << QStringList{"left:94px;", "left:204px;"};
    QTest::newRow("submit alone") << false << QStringList{"left:149px;"};
}

void tst_FormV3Html::buttons()
{
    QFETCH(bool, reset);
    QFETCH(QStringList, lefts);
    TlvxDataForm form;
    form.setSize(QSize(400, 300));
    form.setHasResetField(reset);
    FormTestData::setFormFields(form, "", {{1, "One", "", "", false, 512}});
    const QString html = siteHtml(form);
    QCOMPARE(html.contains("vq-form-button-reset vq-js-action"), reset);
    QVERIFY(html.contains("vq-form-button-submit vq-js-action"));
    // One row of fields ends at 5 + 25 + 4 = 34, and the buttons follow 5 below it, at 39.
    for (const QString &left : lefts)
        QVERIFY2(html.contains("cursor:pointer;" + left + "top:39px;"), qPrintable(html));
}

// Parsed as XML, the page fails on any unclosed tag, bare ampersand or unescaped quote in an
// attribute, which the fragment checks could miss.
void tst_FormV3Html::wellFormedPage()
{
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (xmllint.isEmpty())
        QSKIP("xmllint is not installed");
    TlvxDataForm form;
    form.setSize(QSize(400, 300));
    // Quotes, ampersands and angle brackets are spread over label, default value and list values,
    // so each way into the markup is tried. The text area even holds its own closing tag.
    FormTestData::setFormFields(form, "",
                                {{0, "A & \"B\"\n<c>", "", "", false, 512},
                                 {1, "Name", "x\"y", "", true, 0},
                                 {2, "List", "", "a<,b&", false, 512},
                                 {3, "", "</textarea>", "", false, 512},
                                 {4, "Mail", "", "", false, 512}});
    HTMLElementTemplateContext editor;
    // Site and editor output share one page, so a single run of the parser covers both.
    const QString page
        = "<html><body>" + siteHtml(form) + form.componentHtml(&editor) + "</body></html>";
    const QString path = m_dir.filePath("page.html");
    QVERIFY(FileSystemUtil::writeFile(path, page.toUtf8()));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // With --noout the parser prints nothing but its complaints; the merged channels bring these
    // into the failure message.
    process.start(xmllint, {"--noout", path});
    QVERIFY(process.waitForFinished());
    QVERIFY2(process.exitCode() == 0, process.readAll().constData());
}

VELLORIA_TEST_MAIN(tst_FormV3Html)
#include "tst_FormV3Html.moc"
