/*
 * Builds a one-page site holding a contact form, serves it with PHP's built-in server and lets a
 * headless browser fill in and send that form. The generation pass writes the page and the form's
 * files; the test then adds the shared scripts and mail functions and a copy of the page with
 * probe steps in it. Results come back three ways: values the probe reports from the page, the
 * mail caught by a shell script, and the server's request log. The working folder must already be
 * the prepared temporary one when the site is generated.
 */
#include "../../generation/GenerationTestSite.h"
#include "FormTestData.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "PhpTool.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/forms/Form5Templates.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "project/CustomConnexionSettings.h"
#include "project/ProjectFileResources.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A visitor fills the field, sends the form, and the probe reads the reply shown below it; then
// a text longer than the field takes, which the post script refuses.
const char designerProbeSteps[] = R"(<pre id="out"></pre>
<script type="text/javascript" src="probe.js"></script>
<script type="text/javascript">
probe.steps([
    [500, function () {
        var form = document.querySelector("form[id^='vq-form5-']");
        form.querySelector("input[name='who']").value = "Ann <b>";
        form.querySelector(".vq-form5-button-submit a").click();
    }],
    [3000, function () {
        var box = document.querySelector(".vq-form5-message");
        probe.out("message", box ? box.textContent : "none");
        probe.out("markup", box ? box.children.length : -1);
        probe.out("field", document.querySelector("input[name='who']").value);
        var form = document.querySelector("form[id^='vq-form5-']");
        form.querySelector("input[name='who']").value = new Array(5002).join("x");
        form.querySelector(".vq-form5-button-submit a").click();
    }],
    [3000, function () {
        var box = document.querySelector(".vq-form5-message");
        probe.out("refused", box ? box.textContent : "none");
        probe.out("kept", document.querySelector("input[name='who']").value.length);
    }]
]);
</script>
</body>)";

// Stands in for sendmail: the message into "message" beside it.
QString writeFakeSendmail(const QString &folder)
{
    // PHP runs this script as its sendmail program, hence the execute permission. It finds its own
    // folder through $0, so the caller's working folder does not matter. Because "cat >"
    // overwrites, the file holds the last message sent, not a series of them.
    const QString path = folder + QStringLiteral("/sendmail.sh");
    TestFiles::writeFile(path, "#!/bin/sh\ncat > \"$(dirname \"$0\")/message\"\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class tst_FormDesignerBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void visitorSendsTheForm();

private:
    // Serves as the working folder during the tests and also holds the browser's "chromium"
    // folder. It is deleted with the test object, after cleanupTestCase() has run.
    QTemporaryDir m_program;
    QString m_earlierFolder;
};

void tst_FormDesignerBrowser::initTestCase()
{
    registerFormsXmlClasses();
    Form5Templates::setFolder(QStringLiteral(VELLORIA_SOURCE_DIR "/datas/form5"));
    // The site files come from the resources folder below the working folder.
    QVERIFY(FileSystemUtil::copyFolder(
        VELLORIA_SITE_RESOURCES_DIR, m_program.filePath("datas/resources_project/file_resources")));
    // Must be read before setCurrent(), or the way back would be lost.
    m_earlierFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_program.path()));
}

void tst_FormDesignerBrowser::cleanupTestCase()
{
    // The process leaves m_program before that folder is deleted, since some systems refuse to
    // remove the current folder of a running process.
    QDir::setCurrent(m_earlierFolder);
    Form5Templates::setFolder(QString());
}

void tst_FormDesignerBrowser::visitorSendsTheForm()
{
    if (!HeadlessBrowser::isAvailable() || PhpTool::program().isEmpty())
        QSKIP("no headless browser or no php");
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    auto *form = new TlvxDataContactForm5;
    form->setSize(QSize(400, 420));
    form->setOwnerPage(&page);
    form->items().append(FormTestData::item("staticText", {{"text", "Write to us"}}));
    form->items().append(FormTestData::item(
        "inputText", {{"label", "Your name"}, {"name", "who"}, {"value", "guest"}}));
    // The pointer is used again at the end of the test for the form's file names, so page has to
    // stay in scope until then.
    page.components().append(form);
    QVERIFY(page.save());
    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));

    // The site-wide files that other writers make: the fixtures of the site script tests, and the
    // mail functions sending to the site's address.
    const QString work = site.workPath();
    for (const char *name : {"vq_site_global_settings.js", "vq_global_style.css",
                             "vq_common_messages_en.js", "vq_common_messages_fr.js", "probe.js"}) {
        // QFile::copy() does not overwrite, so a file the generation already wrote has to go
        // first.
        QFile::remove(work + name);
        QVERIFY(
            QFile::copy(QStringLiteral(VELLORIA_FIXTURES_DIR "/sitescripts/") + name, work + name));
    }
    CustomConnexionSettings settings;
    // This address comes back at the end as the "To:" line of the caught mail.
    settings.setDefaultEmail(QStringLiteral("owner@site.test"));
    QVERIFY(TestFiles::writeFile(work + "vqCommonFunction.php",
                                 CommonPhpFunctionsFile::fileContent(settings).toUtf8()));
    for (const char *name : {"vqStaticFunction.php", "vqErrorFunction.php"}) {
        QFile::remove(work + name);
        QVERIFY(QFile::copy(
            QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/") + name,
            work + name));
    }
    // Browsers ask for a favicon on their own. Without this empty file that request would be
    // logged as a 404 and fail the log check at the end.
    QVERIFY(TestFiles::writeFile(work + "favicon.ico", QByteArray()));
    QString html = QString::fromUtf8(TestFiles::readFile(work + "index.html"));
    // replace() changes each occurrence, so a second "</body>" would put the probe in the page
    // twice. The probe text ends with its own "</body>", which keeps the page closed.
    QCOMPARE(html.count(QStringLiteral("</body>")), 1);
    html.replace(QStringLiteral("</body>"), QString::fromUtf8(designerProbeSteps));
    QVERIFY(TestFiles::writeFile(work + "probe.html", html.toUtf8()));

    // Both folders are declared before the server and so are destroyed after it: the running
    // server never loses its session or mail folder.
    QTemporaryDir mail;
    QTemporaryDir sessions;
    LoopbackPeer server;
    // The expression captures the port from the line the server prints on starting, and the page
    // address below is built from that port.
    QVERIFY2(server.start(PhpTool::program(),
                          QStringList{"-d", "sendmail_path=" + writeFakeSendmail(mail.path())}
                              + PhpTool::serverArguments(work, 0, sessions.path()),
                          QRegularExpression("Development Server \\(http://127.0.0.1:(\\d+)\\)")),
             qPrintable(server.output()));
    const quint16 port = server.port();
    HeadlessBrowser::PageRun run(QStringLiteral("http://127.0.0.1:%1/probe.html").arg(port),
                                 m_program.filePath("chromium"), 9000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    QCOMPARE(run.value("message"), QStringLiteral("Message sent"));
    // Counts the child elements of the reply box. 0 means the reply is plain text; -1 would mean
    // that there was no box.
    QCOMPARE(run.value("markup"), QStringLiteral("0"));
    // The sent form is emptied back to its defaults.
    QCOMPARE(run.value("field"), QStringLiteral("guest"));
    // The refusal's status (413) comes with its reason, shown; the visitor's text stays.
    QCOMPARE(run.value("refused"), QStringLiteral("Your message is longer than this form accepts. "
                                                  "Shorten it, and send it again."));
    // Joining an array of 5002 empty entries puts an "x" between neighbours, which makes 5001
    // characters.
    QCOMPARE(run.value("kept"), QStringLiteral("5001"));
    const QString message = QString::fromUtf8(TestFiles::readFile(mail.filePath("message")));
    // The name arrives in the mail as typed, not entity-encoded. This also shows that the refused
    // text was not mailed, since a second message would have overwritten the first.
    QVERIFY2(message.contains("who: Ann <b>"), qPrintable(message));
    QVERIFY(message.contains("To: owner@site.test"));
    const QString log = server.readOutput();
    // A 404 here means that the page links to a file that neither the generation nor the copying
    // above put in the folder.
    QVERIFY2(!log.contains(QStringLiteral("[404]")), qPrintable(log));
    QVERIFY(log.contains(form->cssFileName()));
    QVERIFY(log.contains(form->phpFileName()));
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration.
VELLORIA_TEST_MAIN(tst_FormDesignerBrowser)
#include "tst_FormDesignerBrowser.moc"
