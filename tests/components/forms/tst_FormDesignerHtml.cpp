/*
 * Checks what the contact form writes: its HTML in the editor and on a page, its style sheet and
 * its post script. The tests put small template files in a temporary folder, point Form5Templates
 * at it and compare the output with exact text. Item HTML comes from a declaration file that is
 * parsed once per folder and then kept, so each test starts with a new folder. The style sheet and
 * the post script are read from their templates at each writing.
 */
#include "FormTestData.h"
#include "TestMain.h"

#include "components/forms/Form5CssFile.h"
#include "components/forms/Form5Declaration.h"
#include "components/forms/Form5Templates.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "core/util/FileSystemUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebPageData.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// The declaration sits inside an HTML comment, as the value of a script assignment, so the reader
// has to find the object within it. The types cover a full template, an entry without html, an
// entry that is no object, and html with comment markers of its own.
const char *const fixtureDeclaration = R"(<!--
vqFormDesignerFactory.vqFormDataMapping={
"line":{"title":"Line","html":"<p title=\"<?vars[tip]?>\"><?vars[text]?>|<?vars[other]?></p>"},
"bare":{"title":"no html"},
"odd":"not an object",
"commented":{"html":"<b><!--x--></b>"}
}
-->
)";

// The HTML of the items inside the form element.
QString itemsHtml(const QString &html)
{
    // The 14 is the length of the marker searched for, so the slice begins right after the form's
    // opening tag. It ends where the submit block begins, which leaves only the items.
    const qsizetype start = html.indexOf(QStringLiteral("method=\"post\">")) + 14;
    const qsizetype end = html.indexOf(QStringLiteral("<div style='text-align:center"));
    return html.mid(start, end - start);
}

// A literal with its NUL bytes.
template<size_t N> QByteArray bytes(const char (&text)[N])
{
    // N counts the closing NUL, which is left out. Passing the length keeps NUL bytes inside the
    // text, where a plain conversion would stop at the first one.
    return QByteArray(text, N - 1);
}

QByteArray written(DefinitionFileResource &record, TlvxDataContactForm5 &form)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // There is no page context here, and the cast gives the null its type. The form itself is
    // handed over as the last argument.
    record.writeContent(static_cast<PageHTMLGenerationContext *>(nullptr), &buffer, &form);
    return buffer.data();
}

} // namespace

class tst_FormDesignerHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function, unlike initTestCase(), which runs once.
    void init();
    void cleanupTestCase();

    void editorMarkup();
    void pageMarkupUsesOwnClass();
    void fieldValues_data();
    void fieldValues();
    void missingDeclarationIsTriedAgain();
    void declarationThatDoesNotParse();
    void parsedOnceForConcurrentCallers();
    void installedDeclarationKeepsPlaceholdersQuoted();

    void styleSheet();
    void missingTemplatesWriteEmptyFiles();
    void postScriptIsTheTemplate();

private:
    void useDeclaration(const QByteArray &text);

    // Replaced in init(), which deletes the folder of the previous test along with its files.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_FormDesignerHtml::initTestCase()
{
    registerProjectXmlClasses();
    registerFormsXmlClasses();
}

void tst_FormDesignerHtml::init()
{
    // A fresh folder per test: the declaration cache belongs to the folder it was read from.
    m_folder = std::make_unique<QTemporaryDir>();
    Form5Templates::setFolder(m_folder->path());
}

void tst_FormDesignerHtml::cleanupTestCase()
{
    // The last folder is about to be deleted with the test object, so the static setting must not
    // go on pointing at it.
    Form5Templates::setFolder(QString());
}

void tst_FormDesignerHtml::useDeclaration(const QByteArray &text)
{
    QVERIFY(FileSystemUtil::writeFile(m_folder->filePath(Form5Templates::declarationFile), text));
}

void tst_FormDesignerHtml::editorMarkup()
{
    useDeclaration(fixtureDeclaration);
    TlvxDataContactForm5 form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    form.setSize(QSize(400, 420));
    // The border is taken off on both sides: a form of 400 by 420 with a border of 5 gives a box
    // of 390 by 410. The form element inside still states the full 400px.
    form.background().setBorderSize(5);
    // The item has no var called "other", so that placeholder stays in the output as it stands.
    form.items().append(FormTestData::item("line", {{"text", "Hello"}, {"tip", "t"}}));
    HTMLElementTemplateContext editor;
    const QString html = form.componentHtml(&editor);
    const QString style = form.positionSizeStyle(&editor, form.geometry().z());
    QVERIFY2(style.endsWith("width:390px;height:410px;"), qPrintable(style));
    QCOMPARE(html,
             QStringLiteral("<div class=\"vq-comp\" style=\"") + style
                 + "\"><form enctype=\"multipart/form-data\" class=\"vq_form5-default "
                   "param[url(vq_form5_post.php)] \" style=\"background-color:#FFFFFF;"
                   "font-size:14px;font-family:Arial;color:#666666;width:400px\" "
                   "id='vq-form5-u1' method=\"post\"><div style=\"\"><p title=\"t\">Hello|"
                   "<?vars[other]?></p></div><div style='text-align:center;width:100%;' "
                   "class=\"vq-form5-button-submit  \" ><a href=\"javascript:void(0)\">Envoyer"
                   "</a></div></form></div>");
    // Building the HTML reads the form and gives no language an item.
    QCOMPARE(form.languageDataList().items().size(), 0);
    QVERIFY(!html.contains('\n'));
}

void tst_FormDesignerHtml::pageMarkupUsesOwnClass()
{
    useDeclaration(fixtureDeclaration);
    TlvxDataContactForm5 form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // Until this call the records carry the default names, while the page is expected to point at
    // the form's own post script.
    form.updateFileNames();
    GlobalHTMLGenerationContext global(nullptr, nullptr);
    PageHTMLGenerationContext page(&global, QStringLiteral("contact.wpml"));
    // German has no item in the form yet. The page still gets its submit block, with the same
    // "Envoyer" text as in the editor.
    page.setLanguages("de", "de");
    HTMLElementTemplateContext ctx(&page);
    const QString html = form.componentHtml(&ctx);
    QVERIFY2(html.contains("class=\"vq_form5-u1 param[url(vq_form5_post_contact_wpml_u1.php)] \""),
             qPrintable(html));
    QVERIFY(!html.contains("vq_form5-default"));
    // A form without items holds only the submit block, in every language.
    QCOMPARE(itemsHtml(html), QString());
    QVERIFY(html.contains(">Envoyer</a>"));
    QVERIFY(form.languageData("de"));
    // Without a context there is nothing to write for, and the result is an empty text.
    QCOMPARE(form.componentHtml(nullptr), QString());
}

void tst_FormDesignerHtml::fieldValues_data()
{
    QTest::addColumn<Form5Item>("field");
    QTest::addColumn<QString>("expected");

    // Values are written with numeric entities, such as &#60; for "<". The third value looks like
    // a placeholder itself. It is encoded and shown as text, not replaced by the value of "tip".
    QTest::newRow("entities, blanks kept")
        << FormTestData::item("line",
                              {{"text", "<a&b c"}, {"tip", "\"q\""}, {"other", "<?vars[tip]?>"}})
        << "<div style=\"\"><p title=\"&#34;q&#34;\">&#60;a&#38;b "
           "c|&#60;?vars[tip]?&#62;</p></div>";
    // With two vars called "text", the value "one" is used and "two" is ignored.
    QTest::newRow("first var of a name wins")
        << FormTestData::item("line", {{"text", "one"}, {"text", "two"}})
        << "<div style=\"\"><p title=\"<?vars[tip]?>\">one|<?vars[other]?></p></div>";
    QTest::newRow("placeholder is case-sensitive")
        << FormTestData::item("line", {{"TEXT", "x"}})
        << "<div style=\"\"><p title=\"<?vars[tip]?>\"><?vars[text]?>|<?vars[other]?></p></div>";
    // This row and the next two reach the same result for different reasons: a type that gives no
    // HTML still gets its surrounding div.
    QTest::newRow("type without html")
        << FormTestData::item("bare", {{"text", "x"}}) << "<div style=\"\"></div>";
    QTest::newRow("type that is no object")
        << FormTestData::item("odd", {}) << "<div style=\"\"></div>";
    QTest::newRow("unknown type") << FormTestData::item("nothing", {}) << "<div style=\"\"></div>";
    // Both markers are cut out of the html and the text between them stays, so <!--x--> gives x.
    QTest::newRow("comment markers removed")
        << FormTestData::item("commented", {}) << "<div style=\"\"><b>x</b></div>";
}

void tst_FormDesignerHtml::fieldValues()
{
    QFETCH(Form5Item, field);
    QFETCH(QString, expected);

    useDeclaration(fixtureDeclaration);
    TlvxDataContactForm5 form;
    form.items().append(field);
    HTMLElementTemplateContext editor;
    QCOMPARE(itemsHtml(form.componentHtml(&editor)), expected);
}

void tst_FormDesignerHtml::missingDeclarationIsTriedAgain()
{
    TlvxDataContactForm5 form;
    form.items().append(FormTestData::item("line", {{"text", "Hello"}}));
    form.items().append(FormTestData::item("line", {{"text", "again"}}));
    HTMLElementTemplateContext editor;
    // With no file in the folder the result is a null variant, and the failure is not remembered:
    // the call after the file is written must succeed.
    QVERIFY(TlvxDataContactForm5::getFormDeJsDeclaration().isNull());
    const QString html = form.componentHtml(&editor);
    QCOMPARE(itemsHtml(html), QStringLiteral("<div style=\"\"></div><div style=\"\"></div>"));
    // A missing declaration empties the items only; the rest of the form is still written.
    QVERIFY(html.contains("vq-form5-button-submit"));

    useDeclaration(fixtureDeclaration);
    QVERIFY(form.componentHtml(&editor).contains("<p title=\"<?vars[tip]?>\">Hello|"));
    // Once parsed, a changed file has no effect until the next run.
    useDeclaration(R"({"line":{"html":"changed"}})");
    QVERIFY(form.componentHtml(&editor).contains("<p title=\"<?vars[tip]?>\">Hello|"));
}

void tst_FormDesignerHtml::declarationThatDoesNotParse()
{
    useDeclaration("{\n\"line\":{\"html\":\"x\"}\n\"next\":1}");
    const QRegularExpression warning(
        QStringLiteral("^\"getFormDeJsDeclaration \" 3 \" \" \".+\"$"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    // ignoreMessage() covers a single message, and the test fails if that message does not come.
    // It is therefore called again for the warning that componentHtml() gives.
    QVERIFY(TlvxDataContactForm5::getFormDeJsDeclaration().isNull());
    // Every call tries again and warns again.
    QTest::ignoreMessage(QtWarningMsg, warning);
    TlvxDataContactForm5 form;
    form.items().append(FormTestData::item("line", {}));
    HTMLElementTemplateContext editor;
    QCOMPARE(itemsHtml(form.componentHtml(&editor)), QStringLiteral("<div style=\"\"></div>"));
}

void tst_FormDesignerHtml::parsedOnceForConcurrentCallers()
{
    useDeclaration(fixtureDeclaration);
    // The count runs on over the whole program and earlier tests have parsed too, so only the
    // difference counts.
    const int before = Form5Declaration::parseCount();
    std::atomic<bool> go{false};
    // Sized before the threads start: each one writes its own element, so no lock is needed and
    // the vector does not move in memory.
    std::vector<QVariant> results(8);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back(QThread::create([&go, &results, i] {
            // The threads wait here until all of them have been started, which makes it likely
            // that their calls meet while nothing is parsed yet.
            while (!go.load())
                QThread::yieldCurrentThread();
            results[size_t(i)] = TlvxDataContactForm5::getFormDeJsDeclaration();
        }));
        threads.back()->start();
    }
    go = true;
    // The threads use go and results by reference, so they have to end before the results are read
    // and the function returns.
    for (const auto &thread : threads)
        QVERIFY(thread->wait(30000));
    QCOMPARE(Form5Declaration::parseCount(), before + 1);
    QVERIFY(results.front().toMap().contains("line"));
    for (const QVariant &result : results)
        QCOMPARE(result, results.front());
}

void tst_FormDesignerHtml::installedDeclarationKeepsPlaceholdersQuoted()
{
    // Values are entity-encoded but apostrophes stay: a placeholder may stand only in element
    // text or inside a double-quoted attribute value.
    Form5Templates::setFolder(QStringLiteral(VELLORIA_SOURCE_DIR "/datas/form5"));
    const QVariant declaration = TlvxDataContactForm5::getFormDeJsDeclaration();
    const QHash<QString, QString> templates = Form5Declaration::htmlTemplates(declaration);
    // A type added to the installed declaration fails here first, as a reminder to check its
    // template as well.
    QCOMPARE(QStringList(templates.keys()).size(), 2);
    QVERIFY(templates.contains("inputText"));
    QVERIFY(templates.contains("staticText"));
    const QRegularExpression placeholder(QStringLiteral("<\\?vars\\[[^\\]]*\\]\\?>"));
    for (auto it = templates.constBegin(); it != templates.constEnd(); ++it) {
        QVERIFY2(it.value().contains(placeholder), qPrintable(it.key()));
        QString text = it.value();
        // One character in place of each placeholder lets the scan below go through the text
        // character by character.
        text.replace(placeholder, QStringLiteral("@"));
        // Inside a tag, every "@" must stand inside a double-quoted value.
        bool inTag = false;
        bool inQuotes = false;
        for (const QChar c : std::as_const(text)) {
            // A ">" inside quotes does not end the tag. In <p title="@">@</p> the first "@" is
            // quoted and the second is outside the tag, so both pass; <p title=@> would fail.
            if (!inTag && c == '<')
                inTag = true;
            else if (inTag && !inQuotes && c == '>')
                inTag = false;
            else if (inTag && c == '"')
                inQuotes = !inQuotes;
            else if (c == '@')
                QVERIFY2(!inTag || inQuotes, qPrintable(it.key() + ": " + it.value()));
            // An apostrophe within a tag could delimit an attribute, and a value with an
            // apostrophe of its own would then end it early.
            QVERIFY2(!inTag || c != '\'', qPrintable(it.key() + ": " + it.value()));
        }
    }
}

void tst_FormDesignerHtml::styleSheet()
{
    // The class name is replaced wherever it stands, even as the start of a longer name:
    // "-default-x" becomes "-u1-x". The upper-case variant stays, because the search is
    // case-sensitive. The text after the NUL byte is not written.
    QVERIFY(FileSystemUtil::writeFile(
        m_folder->filePath(Form5Templates::styleSheetTemplate),
        bytes("a.vq_form5-default{}\nb .vq_form5-default,.vq_form5-default-x{}\n"
              ".VQ_FORM5-default{}\0.vq_form5-default{}")));
    TlvxDataContactForm5 first;
    QVERIFY(FormTestData::placeOnPage(first, "contact.wpml", "u1"));
    TlvxDataContactForm5 second;
    QVERIFY(FormTestData::placeOnPage(second, "contact.wpml", "u2"));
    const QByteArray one = written(first.cssFile(), first);
    QCOMPARE(one, QByteArray("a.vq_form5-u1{}\nb .vq_form5-u1,.vq_form5-u1-x{}\n"
                             ".VQ_FORM5-default{}"));
    // Once the id is swapped, both sheets are the same, so nothing else in them depends on the
    // form.
    QCOMPARE(QString::fromUtf8(written(second.cssFile(), second)).replace("u2", "u1").toUtf8(),
             one);
    // Bytes above 127 are taken as Latin-1 and written as UTF-8.
    QVERIFY(FileSystemUtil::writeFile(m_folder->filePath(Form5Templates::styleSheetTemplate),
                                      "/* \xe9 */ .vq_form5-default{}"));
    QCOMPARE(written(first.cssFile(), first), QByteArray("/* \xc3\xa9 */ .vq_form5-u1{}"));
}

void tst_FormDesignerHtml::missingTemplatesWriteEmptyFiles()
{
    TlvxDataContactForm5 form;
    for (const QString &name :
         {Form5Templates::styleSheetTemplate, Form5Templates::postScriptTemplate}) {
        const QString path = m_folder->filePath(name);
        // The message is matched in full. The extra quotes are those that QDebug puts around each
        // string.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("\"ERROR can't open \" \"" + path + "\" \" !!!\""));
    }
    // A missing template gives a warning and an empty result, not an error for the caller.
    QCOMPARE(written(form.cssFile(), form), QByteArray());
    QCOMPARE(written(form.phpFile(), form), QByteArray());
}

void tst_FormDesignerHtml::postScriptIsTheTemplate()
{
    // The class name in this template must come out unchanged, since the post script gets no name
    // of its own. The Latin-1 byte and the NUL are treated as in the style sheet.
    QVERIFY(FileSystemUtil::writeFile(m_folder->filePath(Form5Templates::postScriptTemplate),
                                      bytes("<?php // \xe9 vq_form5-default\n\0tail")));
    TlvxDataContactForm5 first;
    QVERIFY(FormTestData::placeOnPage(first, "contact.wpml", "u1"));
    TlvxDataContactForm5 second;
    QVERIFY(FormTestData::placeOnPage(second, "other.wpml", "u2"));
    const QByteArray script = written(first.phpFile(), first);
    QCOMPARE(script, QByteArray("<?php // \xc3\xa9 vq_form5-default\n"));
    // The page and the id both differ here, and the scripts are still the same byte for byte.
    QCOMPARE(written(second.phpFile(), second), script);
}

VELLORIA_TEST_GUILESS_MAIN(tst_FormDesignerHtml)
#include "tst_FormDesignerHtml.moc"
