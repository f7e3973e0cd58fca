/*
 * Follows a form from the saved page to the mail it sends, through the generated files and a
 * visitor played by a headless browser. saveFormPage() puts the form on page 0.wpml, the site's
 * run() generates the files, and prepareSite() copies them to a FormPostSite with the PHP
 * functions and a probe page. Each of these steps reads what the one before wrote, so their order
 * is fixed. The probe page reports with probe.out(), and the tests read the results by the same
 * names with run.value(). The working folder is a temporary program folder for the whole run.
 */
#include "../../generation/GenerationTestSite.h"
#include "FormPostSite.h"
#include "FormTestData.h"
#include "HeadlessBrowser.h"
#include "PhpTool.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "project/CustomConnexionSettings.h"
#include "project/ProjectFileResources.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using FormTestData::ContactField;

namespace {

// The final slash is needed: prepareSite() appends the file names directly.
const QString siteFunctions
    = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/");

// A visitor first sends the form without the mandatory address, then fills every field, ticks
// both boxes and sends it again; the probe reads the message shown below the buttons each time.
const char probeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
function field(index) {
    return document.querySelectorAll("form.vq-form [name^='field_" + index + "_']");
}
// The message below the form's buttons, its markup, and whether the visitor sees it.
function message() {
    var box = document.querySelector(".vq-form-message");
    if (!box)
        return "none";
    var rect = box.getBoundingClientRect();
    var hit = document.elementFromPoint(rect.left + 5, rect.top + rect.height / 2);
    return box.textContent + "|" + box.children.length + "|" + (hit === box);
}
// Whether a visitor can click the button of that class: it is where the page shows it, not
// clipped by the form's box nor covered.
function reachable(className) {
    var box = document.querySelector("." + className + " button").getBoundingClientRect();
    var hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return !!(hit && hit.closest("." + className));
}
function buttonTop(className) {
    return document.querySelector("." + className + " button").getBoundingClientRect().top;
}
probe.steps([
    [300, function () {
        probe.out("buttons", reachable("vq-form-button-reset") + " "
                  + reachable("vq-form-button-submit") + " "
                  + (buttonTop("vq-form-button-reset") === buttonTop("vq-form-button-submit")));
        field(0)[0].value = "Ann";
        document.querySelector(".vq-form-button-submit").click();
    }],
    [200, function () {
        probe.out("refused", message());
        probe.out("invalid", field(1)[0].getAttribute("aria-invalid"));
        field(1)[0].value = "ann@x.test";
        field(2)[0].value = "Hello <b>there</b>";
        field(3)[0].checked = true;
        field(3)[1].checked = true;
        document.querySelector(".vq-form-button-submit button").click();
    }],
    [3000, function () {
        probe.out("sent", message());
        probe.out("emptied", field(0)[0].value === "" && !field(3)[0].checked);
        field(0)[0].value = "Bob";
        field(1)[0].value = "bob@x.test";
        document.querySelector(".vq-form-button-submit button").click();
    }],
    [3000, function () {
        probe.out("limited", message());
        probe.out("kept", field(0)[0].value);
    }]
]);
</script>
</body>)";

// A visitor fills the two fields of an older form and sends it.
const char olderFormSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
probe.steps([
    [300, function () {
        document.querySelector("form.vq-form [name='field0']").value = "Ann";
        document.querySelector("form.vq-form [name='field1']").value = "Hello";
        document.querySelector(".vq-form-button-submit").click();
    }],
    [2500, function () {
        var box = document.querySelector(".vq-form-message");
        probe.out("sent", box ? box.textContent + "|" + box.children.length : "none");
    }]
]);
</script>
</body>)";

// The message of libxml2's XML parser on a file; empty when it is well-formed or xmllint is
// missing.
QString xmllintMessage(const QString &path)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QString();
    QProcess process;
    // With --noout xmllint prints no document, only its messages, which go to the standard error
    // read below.
    process.start(xmllint, {"--noout", path});
    process.waitForFinished(30000);
    return process.exitCode() == 0 ? QString() : QString::fromUtf8(process.readAllStandardError());
}

} // namespace

// Each test gets its own project from init(), while the program folder is filled once and shared
// by all of them.
class tst_ContactFormPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void publication();
    void pageFileReadBackUnchanged();
    void visitorSendsTheForm();
    void visitorSendsAnOlderForm();

private:
    // Puts the form of the visitor tests on page 0.wpml and saves it.
    TlvxDataContactForm *saveFormPage(const QString &textLabel);
    // The generated site with the program's mail functions, served by PHP, and the probe page
    // of these steps over its index page.
    bool prepareSite(FormPostSite &site, const char *steps);

    // Holds the copied site resources and the folder given to the browser. It is removed with the
    // test object, after cleanupTestCase() has moved the working folder away from it.
    QTemporaryDir m_program;
    QString m_earlierFolder;
    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_ContactFormPublication::initTestCase()
{
    registerFormsXmlClasses();
    // The site files come from the resources folder below the working folder.
    QVERIFY(FileSystemUtil::copyFolder(
        VELLORIA_SITE_RESOURCES_DIR, m_program.filePath("datas/resources_project/file_resources")));
    // Read before the change below, as cleanupTestCase() goes back to this folder.
    m_earlierFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_program.path()));
}

void tst_ContactFormPublication::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    // Done for each new project, at a moment when the working folder is already the one holding
    // the site files.
    m_site->project.staticFiles()->reload();
}

void tst_ContactFormPublication::cleanup()
{
    m_site.reset();
}

void tst_ContactFormPublication::cleanupTestCase()
{
    QDir::setCurrent(m_earlierFolder);
}

// Returns null when the page is missing or cannot be saved, so callers check the result before
// going on. The form is held by the page's components, and callers only borrow the pointer.
TlvxDataContactForm *tst_ContactFormPublication::saveFormPage(const QString &textLabel)
{
    // Drops the page object of the cache, so that the form is added to a page obtained afresh.
    m_site->project.removeCachedPage("0.wpml");
    WebPageData *page = m_site->project.page("0.wpml");
    if (!page)
        return nullptr;
    auto *form = new TlvxDataContactForm;
    form->setSize(QSize(400, 330));
    form->setOwnerPage(page);
    // probeSteps fills these fields by position: field(0) is the text, field(1) the e-mail,
    // field(2) the text area and field(3) the two check boxes. A change of order here needs the
    // same change there.
    FormTestData::setContactFields(*form, "",
                                   {{1, textLabel, "", "", false, 512},
                                    {4, "E-mail", "", "", true, 512},
                                    {3, "", "", "", false, 20},
                                    {5, "Options", "", "yes,no", false, 512}});
    form->setReplyToUserEmail(true);
    form->setFormEmail(" owner@site.test ");
    form->setFormEmailTitle("Contact");
    // Comes after the last setter and before the save, so that it works from the final settings.
    form->updateDefinitionFile();
    page->components().append(form);
    return page->save() ? form : nullptr;
}

// Needs a site already generated by run(), and has to finish before the server is used. It returns
// false at the first file that cannot be put in place.
bool tst_ContactFormPublication::prepareSite(FormPostSite &site, const char *steps)
{
    // Working on a copy leaves the generated output untouched by the files replaced below, the
    // probe page and whatever the PHP scripts write.
    if (!site.isValid() || !FileSystemUtil::copyFolder(m_site->workPath(), site.sitePath()))
        return false;
    CustomConnexionSettings settings;
    settings.setDefaultEmail(QStringLiteral("owner@site.test"));
    if (!TestFiles::writeFile(site.filePath("vqCommonFunction.php"),
                              CommonPhpFunctionsFile::fileContent(settings).toUtf8()))
        return false;
    for (const char *name : {"vqStaticFunction.php", "vqErrorFunction.php"}) {
        // QFile::copy() refuses to overwrite, so a file copied from the generated site has to go
        // first. The result is not tested because the file may not exist; if it could not be
        // removed, the copy fails.
        QFile::remove(site.filePath(name));
        if (!QFile::copy(siteFunctions + name, site.filePath(name)))
            return false;
    }
    // Browsers ask for favicon.ico by themselves. The empty file keeps that request from logging a
    // [404], which visitorSendsTheForm() would count as a failure.
    return TestFiles::writeFile(site.filePath("favicon.ico"), QByteArray())
           && HeadlessBrowser::writeProbePage(site.sitePath(), "index.html", steps);
}

void tst_ContactFormPublication::publication()
{
    const TlvxDataContactForm *form = saveFormPage("Name");
    QVERIFY(form);
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));

    const QString work = m_site->workPath();
    // The name joins the page's name, with its dot turned into an underscore, and the form's
    // identifier.
    const QString script = "vq_form_post_0_wpml_" + form->unid() + ".php";
    QVERIFY(m_site->pass->generatedFiles().contains(script));
    QString message;
    // Only the lint depends on PHP; without it the remaining checks of the generated files still
    // run.
    if (!PhpTool::program().isEmpty())
        QVERIFY2(PhpTool::lint(work + script, &message), qPrintable(message));
    QVERIFY(QFileInfo::exists(work + "velloria_form.js"));
    const QString html = QString::fromUtf8(TestFiles::readFile(work + "index.html"));
    // The class attribute carries the name of the script to post to, which must be the file
    // generated above, and email_valid(1).
    QVERIFY2(html.contains("class=\"vq-form param[url(" + script + ") email_valid(1)]\""),
             qPrintable(html));
    QVERIFY(html.contains("velloria_form.js"));
    QVERIFY(html.contains("vq-form-button-submit"));
    QVERIFY(!html.contains("position: absolute; text-align: center;"));
    QVERIFY(!html.contains("#_VQ_"));
}

void tst_ContactFormPublication::pageFileReadBackUnchanged()
{
    QVERIFY(saveFormPage("Name"));
    const QString path = m_site->project.page("0.wpml")->filePath();
    // Taken before the page is saved again below, since that save writes to the same file.
    const QByteArray saved = TestFiles::readFile(path);
    QVERIFY(saved.contains("<form_email val=\"owner@site.test\"/>"));
    // Labels are joined with semicolons. The text area has none, and its empty entry must stay:
    // without it Options would move from the fourth field to the third.
    QVERIFY(saved.contains("<labels val=\"Name;E-mail;;Options\"/>"));
    const QString lint = xmllintMessage(path);
    QVERIFY2(lint.isEmpty(), qPrintable(lint));

    // The page has to be read from the file just saved, so the cached object goes first. Asked for
    // with false, the page belongs to the test, hence the unique_ptr.
    m_site->project.removeCachedPage("0.wpml");
    std::unique_ptr<WebPageData> read(m_site->project.page("0.wpml", false));
    QVERIFY(read);
    QCOMPARE(read->components().size(), 1);
    // Gives null if the component came back as another class, which the next check reports.
    auto *form = dynamic_cast<TlvxDataContactForm *>(read->components().first());
    QVERIFY(form);
    QCOMPARE(form->languageData("")->labels(), QStringList({"Name", "E-mail", "", "Options"}));
    QVERIFY(read->save());
    // Saving, reading and saving again must give the same bytes, so that opening a page and saving
    // it without edits leaves its file unchanged.
    QCOMPARE(TestFiles::readFile(path), saved);
}

void tst_ContactFormPublication::visitorSendsTheForm()
{
    if (!HeadlessBrowser::isAvailable() || PhpTool::program().isEmpty())
        QSKIP("no headless browser or no php");
    QTemporaryDir probe;
    const QString pwned = probe.filePath("pwn");
    // If the generated script evaluated its label, the command would create pwn; the test ends by
    // checking that the file does not exist and that the mail shows the label as typed.
    const QString label = "Price: $5 ${system('touch " + pwned + "')} \\";
    QVERIFY(saveFormPage(label));
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));

    FormPostSite site;
    QVERIFY(prepareSite(site, probeSteps));
    // Nine messages of this connection in the last hour: the page sends one more, then reads
    // the refusal of the next.
    QByteArray times;
    // Taken from the current clock, the nine times stay within the hour for the whole test. The
    // first mail sent by the browser makes ten, so the next attempt is the one refused.
    for (int i = 0; i < 9; ++i)
        times += (i ? "," : "") + QByteArray::number(QDateTime::currentSecsSinceEpoch());
    QVERIFY(QDir().mkpath(site.filePath("vq_private")));
    // The first line stops PHP at once if the file itself is requested; the JSON follows on the
    // second. Clients are keyed by the SHA-256 of their address in hexadecimal, so these nine
    // times count only for a browser connecting from 127.0.0.1. The file must exist before the
    // first post.
    QVERIFY(TestFiles::writeFile(
        site.filePath("vq_private/vq_form_posts.php"),
        "<?php exit; ?>\n{\"clients\":{\""
            + QCryptographicHash::hash("127.0.0.1", QCryptographicHash::Sha256).toHex() + "\":["
            + times + "]}}"));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));

    // The waits in probeSteps add up to 6500 (300, 200, 3000 and 3000), which the 9000 given here
    // has to exceed; longer steps need a larger value.
    HeadlessBrowser::PageRun run(site.url("probe.html"), m_program.filePath("chromium"), 9000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    // Reset and send side by side, both within the form's box.
    QCOMPARE(run.value("buttons"), QStringLiteral("true true true"));
    // message() joins three parts: the text, the number of elements inside the box, where 0 means
    // that the message holds no markup, and whether a point inside the box hits the box itself, so
    // that nothing covers it.
    QCOMPARE(run.value("refused"), QStringLiteral("Please fill in the required fields|0|true"));
    // The mark is on field(1), the mandatory e-mail left empty at the first click.
    QCOMPARE(run.value("invalid"), QStringLiteral("true"));
    QCOMPARE(run.value("sent"), QStringLiteral("Message sent|0|true"));
    // Read after the successful post, before the steps type Bob: the name is empty again and the
    // first box no longer ticked.
    QCOMPARE(run.value("emptied"), QStringLiteral("true"));
    // A refusal of the script (status 429) shows its reason, and the visitor's text stays.
    QCOMPARE(run.value("limited"), QStringLiteral("Too many messages were sent from your "
                                                  "connection in the last hour. Please wait "
                                                  "before sending another one.|0|true"));
    QCOMPARE(run.value("kept"), QStringLiteral("Bob"));

    // One mail: the one with every field filled in.
    QCOMPARE(site.mailCount(), 1);
    const QString body = site.mailBody(0);
    // The tags typed in the text area arrive as typed, without a label line above them, and the
    // two ticked boxes share one line.
    QVERIFY2(body.startsWith(label
                             + "\n  Ann\n\nE-mail\n  ann@x.test\n\n  Hello <b>there</b>\n\n"
                               "Options\n  yes, no\n\n"),
             qPrintable(body));
    QVERIFY2(site.mailHeaders(0).contains("Reply-To:ann@x.test"), qPrintable(site.mailHeaders(0)));
    QVERIFY(!QFileInfo::exists(pwned));
    const QString log = site.serverOutput();
    // A [404] in the log would mean that the page asked for a file the prepared site does not
    // have.
    QVERIFY2(!log.contains("[404]") && !log.contains("Warning"), qPrintable(log));
}

// A form of the older kind, whose fields are posted as "field0", "field1", ...: the page's
// script sends them too.
void tst_ContactFormPublication::visitorSendsAnOlderForm()
{
    if (!HeadlessBrowser::isAvailable() || PhpTool::program().isEmpty())
        QSKIP("no headless browser or no php");
    m_site->project.removeCachedPage("0.wpml");
    WebPageData *page = m_site->project.page("0.wpml");
    QVERIFY(page);
    auto *form = new TlvxDataForm;
    form->setSize(QSize(400, 300));
    form->setOwnerPage(page);
    // The positions give the names that olderFormSteps fills: the mandatory Name is field0 and the
    // text area without label is field1.
    FormTestData::setFormFields(*form, "",
                                {{1, "Name", "", "", true, 512}, {3, "", "", "", false, 200}});
    form->setFormEmail("owner@site.test");
    // Called once all settings are made and before the page is saved, like updateDefinitionFile()
    // for the newer form.
    form->updatePhpFile();
    page->components().append(form);
    QVERIFY(page->save());
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));

    FormPostSite site;
    QVERIFY(prepareSite(site, olderFormSteps));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // The steps wait 300 and then 2500, so 2800 in all, within the 4000 allowed here.
    HeadlessBrowser::PageRun run(site.url("probe.html"), m_program.filePath("chromium"), 4000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    // Two parts only, the text and the number of elements inside the box: these steps do not test
    // whether the message is covered.
    QCOMPARE(run.value("sent"), QStringLiteral("Message sent|0"));
    QCOMPARE(site.mailCount(), 1);
    // The layout is that of the newer form: a label at the margin with its value indented below,
    // and the text area's value without a label.
    QVERIFY2(site.mailBody(0).startsWith("Name\n  Ann\n\n  Hello\n\n"),
             qPrintable(site.mailBody(0)));
}

VELLORIA_TEST_MAIN(tst_ContactFormPublication)
#include "tst_ContactFormPublication.moc"
