/*
 * Qt Test cases that publish a page holding one designed contact form and check what comes out:
 * the form's PHP post script, its stylesheet, the page's HTML and the way the script answers real
 * posts. The working folder is moved to a temporary folder once for the whole class, while each
 * test gets its own generation site, on which the helpers build the form. The first two tests
 * inspect generated files and page contexts. The last one copies the published script into a PHP
 * site, posts to it with curl and reads the captured mails; its requests build on each other, so
 * their order matters.
 */
#include "../../generation/GenerationTestSite.h"
#include "FormPostSite.h"
#include "FormTestData.h"
#include "PhpTool.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "components/forms/Form5Templates.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "project/CustomConnexionSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ProjectFileResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// Both folder constants end in a slash because file names are appended to them directly.
const QString installedForm5 = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/form5/");
const QString siteResources
    = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/");
using FormTestData::ownerAddress;

// Lists what lies below the folder with a modification time strictly later than the stamp file's,
// one path per entry. Directories count too, so callers filter the result by name.
QStringList newerFiles(const QString &folder, const QString &stamp)
{
    QProcess find;
    find.start(QStringLiteral("find"), {folder, "-newer", stamp});
    find.waitForFinished(30000);
    return QString::fromUtf8(find.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class tst_FormDesignerPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void publication();
    void passWithoutOutputPublishesOnly();
    void postScriptMailsOnlyToTheSite();

private:
    TlvxDataContactForm5 *addForm(WebPageData &page);
    // Publishes a page with a form; the post script's path in the work folder.
    QString publishForm();

    // Serves as the working folder while the tests run, and is deleted with the test object.
    QTemporaryDir m_program;
    QString m_earlierFolder;
    // Lives for one test: init() creates it and cleanup() destroys it, so no test sees files or
    // failures of another.
    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_FormDesignerPublication::initTestCase()
{
    registerFormsXmlClasses();
    Form5Templates::setFolder(installedForm5);
    // The site files come from the resources folder below the working folder.
    QVERIFY(FileSystemUtil::copyFolder(
        VELLORIA_SITE_RESOURCES_DIR, m_program.filePath("datas/resources_project/file_resources")));
    // Read before the change of folder, since cleanupTestCase() has to return there before the
    // temporary folder is removed.
    m_earlierFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_program.path()));
}

void tst_FormDesignerPublication::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    m_site->project.staticFiles()->reload();
}

void tst_FormDesignerPublication::cleanup()
{
    m_site.reset();
}

void tst_FormDesignerPublication::cleanupTestCase()
{
    QDir::setCurrent(m_earlierFolder);
    Form5Templates::setFolder(QString());
}

// Builds the form on the heap and hands it to the page's component list. Callers use the returned
// pointer only while their page is in scope and never delete it.
TlvxDataContactForm5 *tst_FormDesignerPublication::addForm(WebPageData &page)
{
    auto *form = new TlvxDataContactForm5;
    form->setSize(QSize(400, 420));
    form->setOwnerPage(&page);
    Form5Item name;
    name.setType("inputText");
    name.addVar("label", "Your name");
    // This is the name the visitor's browser posts: it returns as the input's name in the HTML, as
    // the 'who' key in the script and as the "who: " label in the mail. The item sets no
    // maxlength, and publication() expects a limit of 5000 for it.
    name.addVar("name", "who");
    form->items().append(name);
    page.components().append(form);
    return form;
}

// An empty result stands for a failed save, a failed run or any file the pass lists as failed; the
// caller then prints the console.
QString tst_FormDesignerPublication::publishForm()
{
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    TlvxDataContactForm5 *form = addForm(page);
    if (!page.save())
        return QString();
    if (!m_site->run() || !m_site->pass->failedFiles().isEmpty())
        return QString();
    return m_site->workPath() + form->phpFileName();
}

void tst_FormDesignerPublication::publication()
{
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    TlvxDataContactForm5 *form = addForm(page);
    QVERIFY(page.save());
    const QString unid = form->unid();
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));

    const QString work = m_site->workPath();
    // The page name enters with its dot turned into an underscore: 0.wpml and a unid of u1 would
    // give vq_form5_post_0_wpml_u1.php.
    const QString php = "vq_form5_post_0_wpml_" + unid + ".php";
    const QString css = "vq_form5_0_wpml_" + unid + ".css";
    // The template, given the form's one field and the page's language.
    QString expected
        = QString::fromUtf8(TestFiles::readFile(installedForm5 + "vq_form5_template.php"))
              .replace("/*$$VQ_FORM5_FIELDS*/", "'who' => 5000, ");
    const QString script = QString::fromUtf8(TestFiles::readFile(work + php));
    // The language is taken from the generated script itself, quotes included, so the comparison
    // pins every other character of the script but not which language was chosen.
    expected.replace(
        QRegularExpression("'\\$\\$VQ_FORM5_LANGUAGE'"),
        QRegularExpression("\\$vqForm5Language = ('[^']*');").match(script).captured(1));
    QCOMPARE(script, expected);
    QString message;
    if (!PhpTool::program().isEmpty())
        QVERIFY2(PhpTool::lint(work + php, &message), qPrintable(message));
    const QString style = QString::fromUtf8(TestFiles::readFile(work + css));
    QVERIFY(style.contains("form.vq_form5-" + unid + " "));
    QVERIFY(!style.contains("vq_form5-default"));
    QVERIFY(QFileInfo::exists(work + "velloria_form5.js"));

    const QString html = QString::fromUtf8(TestFiles::readFile(work + "index.html"));
    QVERIFY2(html.contains("<link rel=\"stylesheet\" type=\"text/css\" href=\"" + css + "\"/>"),
             qPrintable(html));
    QVERIFY(html.contains("class=\"vq_form5-" + unid + " param[url(" + php + ")] \""));
    QVERIFY(html.contains("<input class=\"vq-form5-input\" type=\"text\" name=\"who\""));
    QVERIFY(html.contains("velloria_form5.js"));
    QVERIFY(!html.contains("#_VQ_"));
}

// A page context with its output disabled must still get the form's files published, yet receive
// no markup and no stylesheet link.
void tst_FormDesignerPublication::passWithoutOutputPublishesOnly()
{
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    TlvxDataContactForm5 *form = addForm(page);
    form->updateDefinitionFiles();
    QVERIFY(m_site->pass->startGeneration());
    GlobalHTMLGenerationContext global(&m_site->project, m_site->pass.get());
    PageHTMLGenerationContext ctx(&global, "0.wpml");
    ctx.setOutputEnabled(false);
    form->writeIntoPage(&ctx, 3);
    QVERIFY(ctx.output().isEmpty());
    QVERIFY(ctx.cssFiles().isEmpty());
    const QStringList generated = m_site->pass->generatedFiles();
    QVERIFY(generated.contains(form->phpFileName()));
    QVERIFY(generated.contains(form->cssFileName()));
    QVERIFY(QFileInfo::exists(m_site->workPath() + form->cssFileName()));

    // A fresh context on the same pass, so its markup and stylesheet list can only come from this
    // second call. The 3 passed below returns as z-index:3.
    PageHTMLGenerationContext shown(&global, "0.wpml");
    form->writeIntoPage(&shown, 3);
    QCOMPARE(shown.cssFiles(), QStringList{form->cssFileName()});
    QVERIFY(shown.output().contains("z-index:3;left:0px;top:0px;"));
}

void tst_FormDesignerPublication::postScriptMailsOnlyToTheSite()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php (php-cli) is not installed");
    if (QStandardPaths::findExecutable("curl").isEmpty())
        QSKIP("curl is not installed");
    const QString script = publishForm();
    QVERIFY2(!script.isEmpty(), qPrintable(m_site->console.join('\n')));

    // The site: the post script beside the site-wide mail functions, which send to the site's
    // own address.
    FormPostSite site;
    // Kept apart from the site so that the stamp is not among the files served or searched.
    QTemporaryDir stamps;
    QVERIFY(site.isValid() && stamps.isValid());
    const QString name = QFileInfo(script).fileName();
    QVERIFY(QFile::copy(script, site.filePath(name)));
    CustomConnexionSettings settings;
    settings.setDefaultEmail(ownerAddress);
    QVERIFY(FileSystemUtil::writeFile(site.filePath("vqCommonFunction.php"),
                                      CommonPhpFunctionsFile::fileContent(settings).toUtf8()));
    for (const char *file : {"vqStaticFunction.php", "vqErrorFunction.php"})
        QVERIFY(QFile::copy(siteResources + file, site.filePath(file)));
    // Written before the stamp, so the later search for "upload" does not find this file itself,
    // only a copy stored by a post.
    QVERIFY(FileSystemUtil::writeFile(site.filePath("upload.txt"), "attached"));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    QVERIFY(FileSystemUtil::writeFile(stamps.filePath("stamp"), "stamp"));
    // A file the post writes is stamped later than the stamp.
    QVERIFY(TestWaits::laterFileTime(stamps.filePath("stamp")));

    // Fields the form does not have, a file: refused, nothing mailed.
    const FormPostSite::Reply refused = site.request(
        {"-H", site.originHeader(), "-F", "who=Ann", "-F", "to=victim@evil.test", "-F",
         "from=spoof@evil.test", "-F", "list[]=a", "-F", "file=@" + site.filePath("upload.txt")},
        name, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(refused.status, 400);
    QVERIFY2(refused.contentType.startsWith("application/json"), refused.contentType.constData());
    // The default of true makes a missing or non-boolean "success" fail here; the accepted post
    // below uses the default of false for the same reason.
    QCOMPARE(QJsonDocument::fromJson(refused.body).object().value("success").toBool(true), false);
    QCOMPARE(site.mailCount(), 0);

    // The line break inside the value is accepted, but the mail body must show it as a newline and
    // two spaces, so the Bcc text cannot start a line.
    const FormPostSite::Reply sent = site.request(
        {"-H", site.originHeader(), "-F", "who=line one\r\nBcc: hidden@evil.test"}, name, &error);
    QCOMPARE(sent.status, 200);
    QCOMPARE(QJsonDocument::fromJson(sent.body).object().value("success").toBool(), true);

    // One mail, to the site's address only, with no header taken from the post.
    QCOMPARE(site.mailCount(), 1);
    const QStringList arguments = site.mailArguments(0);
    QVERIFY2(!arguments.join(' ').contains("evil"), qPrintable(arguments.join(' ')));
    const QString headers = site.mailHeaders(0);
    const QString body = site.mailBody(0);
    QVERIFY2(headers.contains("To: " + ownerAddress), qPrintable(headers));
    QVERIFY2(!headers.contains("evil") && !headers.contains("Reply-To", Qt::CaseInsensitive),
             qPrintable(headers));
    QVERIFY2(body.startsWith("who: line one\n  Bcc: hidden@evil.test"), qPrintable(body));
    QVERIFY(!body.contains("attached"));
    QCOMPARE(newerFiles(site.sitePath(), stamps.filePath("stamp")).filter("upload"), QStringList());

    // Only posts are answered.
    const FormPostSite::Reply get = site.request({}, name, &error);
    QCOMPARE(get.status, 405);
    QCOMPARE(QJsonDocument::fromJson(get.body).object().value("success").toBool(true), false);

    // Without the site-wide mail functions nothing is sent.
    QVERIFY(QFile::remove(site.filePath("vqCommonFunction.php")));
    const FormPostSite::Reply unconfigured
        = site.request({"-H", site.originHeader(), "-F", "who=Ann"}, name, &error);
    QCOMPARE(unconfigured.status, 503);
    QCOMPARE(unconfigured.body,
             QByteArray(R"({"success":false,"error":"The site cannot send messages at the moment. )"
                        R"(Please try again later."})"));
    QCOMPARE(site.mailCount(), 1);
    // Read last, so it covers the PHP messages of every request above, the refused ones included.
    const QString log = site.serverOutput();
    QVERIFY2(!log.contains("Warning") && !log.contains("Notice") && !log.contains("Deprecated"),
             qPrintable(log));
}

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same unit.
VELLORIA_TEST_GUILESS_MAIN(tst_FormDesignerPublication)
#include "tst_FormDesignerPublication.moc"
