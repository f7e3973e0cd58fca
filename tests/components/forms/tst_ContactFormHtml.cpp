/*
 * Checks the HTML a contact form produces, mostly by looking for literal pieces of markup in it. A
 * test fills a form, gets its markup through siteHtml, which renders it for the current page, and
 * may cut out one field with fieldMarkup. An element context without a page gives the editor's
 * view instead. The project and the generation stub are shared by the whole run, while init and
 * cleanup renew the global and page contexts around each test function and data row.
 */
#include "FormTestData.h"
#include "GenerationServicesStub.h"
#include "TestMain.h"

#include "components/forms/ContactFormFieldTexts.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using FormTestData::ContactField;

namespace {

// The markup of field index, from its box to the next field's box (or the buttons).
QString fieldMarkup(const QString &html, int index)
{
    // The margin of 12px marks a field's box. The button row has a margin of 15px and is therefore
    // not taken for a field.
    static const QString box = QStringLiteral("<div class=\"vq-comp\" style=\"margin: 12px;");
    // Starting at -1 makes the first search begin at 0; later ones begin one character after the
    // last match, so that they find the next box.
    qsizetype start = -1;
    for (int i = 0; i <= index; ++i)
        start = html.indexOf(box, start + 1);
    // A form with too few fields gives a null string, on which the callers' startsWith and
    // contains checks fail.
    if (start < 0)
        return QString();
    // The last field has no box after it, so its piece runs up to the first button class and also
    // holds the opening of the button row. Checks that something is absent from the last field
    // cover that part too.
    qsizetype end = html.indexOf(box, start + 1);
    if (end < 0)
        end = html.indexOf(QStringLiteral("vq-aligned-button-form"), start);
    return html.mid(start, end - start);
}

} // namespace

class tst_ContactFormHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void skeleton();
    void parameters_data();
    void parameters();
    void fieldTexts();
    void textsAsMarkup();
    void lists_data();
    void lists();
    void checkBoxes();
    void controlStyles();
    void badgesOnlyInTheEditor();
    void buttonRow_data();
    void buttonRow();
    void pageOutput();

private:
    QString siteHtml(TlvxDataContactForm &form);

    // Declared in order of dependence: members are destroyed in reverse, so the contexts go before
    // the project and the stub whose addresses they were given.
    QTemporaryDir m_dir;
    WebProject m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_ContactFormHtml::initTestCase()
{
    registerProjectXmlClasses();
    registerFormsXmlClasses();
    // The stub is handed a plain pointer; the project is a member of the same object and lives as
    // long as the stub does.
    m_generation.site = &m_project;
    m_project.projectContext().setProjectPath(m_dir.path() + QLatin1Char('/'));
}

void tst_ContactFormHtml::init()
{
    // The page context is built on the global one, which therefore has to exist first. Renewing
    // both keeps the output and settings of one test or row from reaching the next.
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), "contact.wpml");
}

void tst_ContactFormHtml::cleanup()
{
    // The reverse of init: the page context goes while the global one it was built on still
    // exists.
    m_page.reset();
    m_global.reset();
}

// Builds a new element context for the call, so a test can change the form and ask again without
// anything left over from the previous rendering.
QString tst_ContactFormHtml::siteHtml(TlvxDataContactForm &form)
{
    HTMLElementTemplateContext element(m_page.get());
    return form.componentHtml(&element);
}

void tst_ContactFormHtml::skeleton()
{
    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    form.updateDefinitionFile();
    // The expected inner box is 3 pixels smaller than the form both ways with this border of 2:
    // 400 by 420 becomes 397 by 417.
    form.setSize(QSize(400, 420));
    form.background().setBorderSize(2);
    const QString html = siteHtml(form);
    QVERIFY2(html.startsWith("<div id=\"div_vq_id_u1_form\" class=\"vq-comp "), qPrintable(html));
    QVERIFY(html.contains("font-size: 13px; font-family: Arial;\"><form id=\"vq_id_u1_form\" "
                          "class=\"vq-form param[url(vq_form_post_contact_wpml_u1.php) "
                          "email_valid(0)]\" action=\"vq_form_post_contact_wpml_u1.php\" "
                          "method=\"post\">"
                          "<div style=\"overflow: hidden; height: 417px; width: 397px;\">"));
    // No field: the buttons alone.
    QVERIFY(!html.contains("margin: 12px;"));
    QVERIFY(html.contains("vq-form-button-submit"));
    // The end of the text is checked as well, since the three closing tags show that the inner
    // box, the form and the outer box are closed in turn.
    QVERIFY(html.endsWith("</div></form></div>"));
    // A null context is accepted and gives an empty string.
    QCOMPARE(form.componentHtml(nullptr), QString());

    form.setFormEmail("owner@site.test");
    // With a recipient set, the flag in the form's class changes from 0 to 1; the first rendering
    // had none.
    QVERIFY(siteHtml(form).contains("email_valid(1)]"));
}

void tst_ContactFormHtml::parameters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<int>("maxChar");
    QTest::addColumn<QString>("control");

    // Type 4 is written as a plain text input. That it wants an address shows in the class
    // parameters, which also repeat the maximum length.
    QTest::newRow("mandatory e-mail") << 4 << true << 512
                                      << "<div><input name=\"field_0_vq_id_u1\" type=\"text\" "
                                         "value=\"\" maxlength=\"512\" "
                                         "class=\"param[mandatory(1) email(1) max(512)]\"";
    // A maximum of 0 means no limit: neither the attribute nor the class parameter is written, and
    // the parameter list stays empty. The negative maximum in the next row is treated alike.
    QTest::newRow("text without maximum") << 1 << false << 0
                                          << "<div><input name=\"field_0_vq_id_u1\" "
                                             "type=\"text\" value=\"\" class=\"param[]\"";
    QTest::newRow("negative maximum")
        << 1 << false << -3 << "type=\"text\" value=\"\" class=\"param[]\"";
    // For a text area the maximum goes into the class parameters alone; the expected markup has no
    // length attribute between the name and the class.
    QTest::newRow("text area") << 3 << true << 100
                               << "<textarea name=\"field_0_vq_id_u1\" rows=\"1\" cols=\"1\" "
                                  "onfocus=\"this.focused=true;\" onblur=\"this.focused=false;\" "
                                  "class=\"param[mandatory(1) max(100)]\"";
    QTest::newRow("list") << 2 << false << 30
                          << "<select name=\"field_0_vq_id_u1\" class=\"param[max(30)]\"";
}

void tst_ContactFormHtml::parameters()
{
    QFETCH(int, type);
    QFETCH(bool, mandatory);
    QFETCH(int, maxChar);
    QFETCH(QString, control);

    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // The one field has index 0, and its control name joins that index with the form's unid:
    // field_0_vq_id_u1.
    FormTestData::setContactFields(form, "", {{type, "Field", "", "", mandatory, maxChar}});
    const QString html = siteHtml(form);
    QVERIFY2(html.contains(control), qPrintable(html));
    // Looks at the whole markup, so that no row can let a zero or negative length slip in outside
    // the expected piece.
    QVERIFY(!html.contains("maxlength=\"0\"") && !html.contains("maxlength=\"-"));
}

void tst_ContactFormHtml::fieldTexts()
{
    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    form.fieldTextStyle().setSize(12);
    FormTestData::setContactFields(form, "",
                                   {{0, "Line one\nline two", "", "", false, 512},
                                    {1, "Your\nname", "Ann", "", false, 512},
                                    {0, "", "", "", false, 512}});
    // Alignment 2 is expected as right below; the field after it keeps its own alignment and shows
    // as left.
    form.formItems()[0].setAlign(2);
    const QString html = siteHtml(form);

    // A label field shows its line break and is two text lines high; a text field's label
    // shows a blank, and its box keeps room for both lines and the control.
    const QString label = fieldMarkup(html, 0);
    QVERIFY2(label.startsWith("<div class=\"vq-comp\" style=\"margin: 12px; height: 30px;\">"
                              "<div style=\"margin: 3px; text-align:right;"),
             qPrintable(label));
    QVERIFY(label.contains(">Line one<br />line two</div>"));
    const QString text = fieldMarkup(html, 1);
    // At a text size of 12 a label line counts 15 pixels. Two lines make 30, and 6 more plus the
    // control's 21 give 57.
    QVERIFY2(text.startsWith("<div class=\"vq-comp\" style=\"margin: 12px; height: 57px;\">"
                             "<div style=\"margin: 3px; text-align:left;"),
             qPrintable(text));
    QVERIFY(text.contains(">Your name</div><div><input"));
    QVERIFY(text.contains("value=\"Ann\""));
    // Without colours the controls get neither border nor background.
    QVERIFY(!html.contains("border:1px") && !html.contains("background-color"));
    // An empty label has no line, so the height is 0; the box is still written, which keeps the
    // field indexes in step with the boxes.
    QVERIFY(fieldMarkup(html, 2).startsWith(
        "<div class=\"vq-comp\" style=\"margin: 12px; height: 0px;\">"));
}

void tst_ContactFormHtml::textsAsMarkup()
{
    TlvxLanguageDataContactForm item;
    // The entry has blanks and a tab at its ends, quotes, angle brackets and, in the third one, a
    // letter outside ASCII. The ends are trimmed and the special characters become decimal
    // references, é for instance number 233. The empty entry stays, so label indexes still match
    // the fields.
    item.setLabels({"  <b>\"Name\"</b>\t", "", "é"});
    item.setDefaultValues({" \"quoted\" "});
    ContactFormFieldTexts texts("vq-id-u1", &item);
    QCOMPARE(texts.labels, QStringList({"&#60;b&#62;&#34;Name&#34;&#60;/b&#62;", "", "&#233;"}));
    QCOMPARE(texts.defaultValue(0), QStringLiteral("&#34;quoted&#34;"));
    // An index beyond the list gives an empty string, so a field without a label needs no check by
    // the caller.
    QCOMPARE(texts.label(7), QString());
    // No field is current before rendering starts, hence -1 and not 0, which would mean the first
    // one.
    QCOMPARE(texts.currentIndex, -1);
    QCOMPARE(texts.elementId, QStringLiteral("vq-id-u1"));
    // The per-language texts stay as they were.
    QCOMPARE(item.labels().first(), QStringLiteral("  <b>\"Name\"</b>\t"));

    // Every white space at either end goes, line feeds and no-break spaces too: none of it
    // becomes markup.
    item.setLabels({QStringLiteral("\nCity\n"), QStringLiteral("\u00a0Zip\u00a0\r\n")});
    const ContactFormFieldTexts trimmed("vq-id-u1", &item);
    QCOMPARE(trimmed.labels, QStringList({"City", "Zip"}));

    // A null item stands for a language without texts and leaves the lists empty.
    const ContactFormFieldTexts none(QString(), nullptr);
    QVERIFY(none.labels.isEmpty() && none.default_vals.isEmpty() && none.vals.isEmpty());
    QVERIFY(none.elementId.isEmpty() && none.fieldParams.isEmpty());
}

void tst_ContactFormHtml::lists_data()
{
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("options");

    // Entries are trimmed and empty ones dropped, so "a, b,,c" gives three choices. Without a
    // default value an empty option showing three dots comes first.
    QTest::newRow("no default") << ""
                                << "a, b,,c"
                                << "<option value=\"\" >...</option>"
                                   "<option value=\"a\" >a</option>"
                                   "<option value=\"b\" >b</option>"
                                   "<option value=\"c\" >c</option></select>";
    // With a default value that empty option is left out and the matching entry is marked as
    // selected.
    QTest::newRow("default chosen") << "b"
                                    << "a,b"
                                    << "<option value=\"a\" >a</option>"
                                       "<option value=\"b\" selected=\"selected\">b</option>"
                                       "</select>";
    // The quotes are escaped in the attribute as well as in the visible text, as a raw one would
    // end the attribute early.
    QTest::newRow("quotes in a value") << ""
                                       << "say \"hi\""
                                       << "<option value=\"\" >...</option>"
                                          "<option value=\"say &#34;hi&#34;\" >"
                                          "say &#34;hi&#34;</option>";
}

void tst_ContactFormHtml::lists()
{
    QFETCH(QString, defaultValue);
    QFETCH(QString, values);
    QFETCH(QString, options);

    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    FormTestData::setContactFields(form, "", {{2, "Pick", defaultValue, values, false, 512}});
    const QString html = siteHtml(form);
    // The text searched for starts with the end of the list's own style, so the options have to
    // follow the opening tag directly and nothing can come before the first one.
    QVERIFY2(html.contains("style=\"padding: 0px; height: 21px;\">" + options), qPrintable(html));
}

void tst_ContactFormHtml::checkBoxes()
{
    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    form.fieldTextStyle().setSize(14);
    FormTestData::setContactFields(form, "", {{5, "Tick", "", "yes,no", true, 512}});
    const QString html = fieldMarkup(siteHtml(form), 0);
    // Label line 17 + 6 + two boxes of 16.
    QVERIFY2(html.startsWith("<div class=\"vq-comp\" style=\"margin: 12px; height: 55px;\">"),
             qPrintable(html));
    // The mandatory flag and the maximum sit on the box around the choices, not on the single
    // inputs, because they concern the field as a whole.
    QVERIFY(html.contains("class=\"divCheckBox param[mandatory(1) max(512)]\">"
                          "<input name=\"field_0_vq_id_u1\" type=\"checkbox\" value=\"yes\" "
                          "style=\"padding: 0px; width: 16px; height: 16px; margin: 0px;\" />"
                          "<span style=\"vertical-align: top; margin: 3px; text-align:left; "));
    // The check boxes of one field share one name and differ by value. A line break stands between
    // them and none follows the last, as the next check shows.
    QVERIFY(html.contains("> yes</span><br /><input name=\"field_0_vq_id_u1\" "
                          "type=\"checkbox\" value=\"no\""));
    QVERIFY(html.contains("> no</span></div></div>"));
}

void tst_ContactFormHtml::controlStyles()
{
    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // The index passed to fieldMarkup below counts from 0 in this order: text, list, area, check
    // box.
    FormTestData::setContactFields(form, "",
                                   {{1, "Text", "", "", false, 512},
                                    {2, "List", "", "a", false, 512},
                                    {3, "Area", "", "", false, 512},
                                    {5, "Box", "", "a", false, 512}});
    // Red with an alpha of 0: the colour is set but fully transparent, and that has to mean no
    // border.
    form.fieldBorderColor().setColor(QColor(255, 0, 0, 0));
    form.fieldBgColor().setColor(QColor(0, 0, 255));
    QString html = siteHtml(form);
    QVERIFY(!html.contains("border:1px"));
    QVERIFY(fieldMarkup(html, 0).contains(
        "style=\"padding: 0px; padding-top: 2px; padding-bottom: 2px; height: 21px; "
        "width: 100%; background-color: #0000ff;\""));
    QVERIFY(fieldMarkup(html, 2).contains("style=\"padding: 0px; height: 80px; margin: 0px; "
                                          "resize: none; width: 100%; "));
    // Indexes 1 and 3 are the list and the check boxes, which keep their natural width while the
    // text field and the area fill the form.
    for (int list : {1, 3})
        QVERIFY(!fieldMarkup(html, list).contains("width: 100%"));

    // A text area of an older page has no height: the browser's own, and no negative length
    // that the style would not accept.
    form.formItems()[2].setHeight(-1);
    QVERIFY2(fieldMarkup(siteHtml(form), 2)
                 .contains("style=\"padding: 0px; margin: 0px; resize: none; width: 100%; "),
             qPrintable(fieldMarkup(siteHtml(form), 2)));

    // The same red, now opaque. The markup is a plain string made earlier, so it has to be
    // rendered again before the checks below.
    form.fieldBorderColor().setColor(QColor(255, 0, 0));
    html = siteHtml(form);
    QVERIFY(fieldMarkup(html, 0).contains("width: 100%; border:1px solid #ff0000; "));
    // Even with a visible colour the border goes to the text field and not to the list or the
    // check boxes.
    for (int list : {1, 3})
        QVERIFY(!fieldMarkup(html, list).contains("border:1px"));
}

void tst_ContactFormHtml::badgesOnlyInTheEditor()
{
    TlvxDataContactForm form;
    FormTestData::setContactFields(
        form, "", {{1, "One", "", "", false, 512}, {1, "Two", "", "", false, 512}});
    form.setSize(QSize(400, 420));
    // Built without a page context, which is what makes componentHtml draw the editor's view;
    // siteHtml passes one.
    HTMLElementTemplateContext editor;
    const QString edited = form.componentHtml(&editor);
    // The badge is placed by the form's width: with 400 it starts at 360 and, being 30 wide, ends
    // 10 short of the right edge.
    QVERIFY2(edited.contains("<div style=\"position: absolute; text-align: center; left: 360px; "
                             "width: 30px; height: 14px; font-size: 12px; color: #000000; "
                             "background-color: #b4b4b4; border:1px solid #000000; "),
             qPrintable(edited));
    // Badges count from 1, so the field at index 1 shows a 2.
    QVERIFY(edited.contains(">2</div>"));
    // The same form rendered for a page has nothing placed absolutely, so the badges do not reach
    // the published site.
    QVERIFY(!siteHtml(form).contains("position: absolute"));
}

void tst_ContactFormHtml::buttonRow_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("with reset") << true;
    QTest::newRow("without reset") << false;
}

void tst_ContactFormHtml::buttonRow()
{
    QFETCH(bool, reset);

    TlvxDataContactForm form;
    form.setHasResetField(reset);
    // Alignment 4 is expected as centred text in the row below.
    form.setButtonsAlignment(4);
    form.buttonProperties().textStyle().setFamily("Arial");
    form.buttonProperties().textStyle().setSize(12);
    const QString html = siteHtml(form);
    // Two buttons of 100 and a gap of 10 make 210. The row keeps this width in both data rows, so
    // it does not shrink when the reset button is missing.
    QVERIFY2(html.contains("<div style=\"margin: 15px; text-align:center; \" class=\"\">"
                           "<div style=\"width: 210px;\" class=\"vq-aligned-button-form\">"),
             qPrintable(html));
    // Comparing with the flag checks both cases at once: the button has to be there with reset and
    // absent without. The 10 pixel spacer below follows the same flag.
    QCOMPARE(html.contains("vq-form-button-reset vq-js-action vq-aligned-button-form"), reset);
    QCOMPARE(html.contains("<div style=\"height: 0px; width: 10px;\" "
                           "class=\"vq-aligned-button-form\"></div>"),
             reset);
    QVERIFY(html.contains("vq-form-button-submit vq-js-action vq-aligned-button-form"));
    // The text fits at size 12, so the button has its smallest size, 100 by 25.
    QVERIFY(html.contains("position: relative; z-index: 100; left: 0px; top: 0px; width: 100px; "
                          "height: 25px;"));
    QVERIFY(html.contains(">Validate<"));

    // A long text makes its button wider.
    form.buttonProperties().textStyle().setSize(40);
    // Measures the text with the form's own button font, so the expected numbers follow the fonts
    // of the machine running the test.
    const QRect bounds = QFontMetrics(form.buttonFont()).boundingRect("Validate");
    // Makes sure the text really exceeds the smallest width; otherwise the check below would pass
    // without any widening.
    QVERIFY(bounds.width() + 6 > 100);
    // The button takes the text's bounds plus 6 in both directions, and the height does not drop
    // below 25.
    QVERIFY(siteHtml(form).contains(QStringLiteral("width: %1px; height: %2px;")
                                        .arg(bounds.width() + 6)
                                        .arg(std::max(bounds.height() + 6, 25))));
}

void tst_ContactFormHtml::pageOutput()
{
    TlvxDataContactForm form;
    FormTestData::setContactFields(form, "", {{1, "Name", "", "", false, 512}});
    form.geometry().setPos(QPoint(30, 40));
    // Comes first, while the new page context is still empty: with output disabled, writing the
    // form must add nothing to the page.
    m_page->setOutputEnabled(false);
    form.writeIntoPage(m_page.get(), 7);
    QVERIFY(m_page->output().isEmpty());

    m_page->setOutputEnabled(true);
    // The second argument is the stacking order, which shows up as the z-index next to the
    // position taken from the form's geometry.
    form.writeIntoPage(m_page.get(), 7);
    const QString output = m_page->output();
    QVERIFY2(output.contains("z-index:7;left:30px;top:40px;"), qPrintable(output));
    QVERIFY(!output.contains("#_VQ_"));
}

// buttonRow measures text with QFontMetrics, which needs a GUI application, so the guiless main of
// the data tests would not do here.
VELLORIA_TEST_MAIN(tst_ContactFormHtml)
#include "tst_ContactFormHtml.moc"
