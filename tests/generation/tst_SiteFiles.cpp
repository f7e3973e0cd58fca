/*
 * Checks the files a pass writes for the site as a whole: copied resources, access and password
 * files, messages per language, sitemap and robots.txt. Most tests change a container or a page,
 * run a pass and then compare the written file, the console and the pass's list of files. A second
 * run after newPass() shows that unchanged content stays listed without being written again.
 * Outside programs such as htpasswd, apache2 and xmllint judge the results where they are
 * installed; otherwise the test is skipped from that point on. Resources are looked up relative to
 * the current folder, so init() changes it for each test and cleanup() restores it.
 */
#include "GenerationTestSite.h"
#include "LoopbackPeer.h"
#include "SavedByThisVersion.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "core/language/LanguageManager.h"
#include "generation/sitefiles/CommonMessagesFile.h"
#include "generation/sitefiles/HtAccessFile.h"
#include "generation/sitefiles/HtPasswordFile.h"
#include "generation/sitefiles/RobotsTxtContainer.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ProjectFileResources.h"
#include "project/SitemapContainer.h"

#include <QDir>
#include <QJSEngine>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QTest>
#include <unistd.h>

namespace {

bool writeText(const QString &path, const QByteArray &text)
{
    return FileSystemUtil::writeFile(path, text);
}

// A component that links to a page of the site.
TestFileLinkData *pageLink(const QString &target)
{
    auto *component = new TestFileLinkData;
    component->link.setUrl(target);
    component->link.setType(HyperLink::InternalPageLink);
    return component;
}

// Serves both to create the resources and to look for their copies. A name missing here would not
// be found by copiedFiles(), so a new resource in the tests below has to be added to the list as
// well.
const QStringList resourceFiles = {
    "velloria_internal.js",
    "jquery.js",
    "velloria_form.js",
    "velloria_form5.js",
    "vq_swfobject.js",
    "vq_expressInstall.swf",
    "vqErrorFunction.php",
    "vqStaticFunction.php",
    "vqCommonFunction.php",
    ".htVqGlobalFunction.php",
    "vq_market/velloria_market.js",
    "vq_market/3rd_libraries/PagSeguroLibrary/pagseguro.php",
    "vq_gallery/velloria_gallery.js",
};

} // namespace

class tst_SiteFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requiredFiles_data();
    void requiredFiles();
    void resourcesSecondPass();
    void resourceNamedLikeSiteFile();
    void resourcesThroughGenSite();

    void userTextPublishing();
    void passwordsHashed();
    void passwordsReadInClear();
    void secretForms_data();
    void secretForms();
    void apacheChecksPasswords();

    void commonMessages();
    void commonMessagesPerLanguage();
    void commonMessagesSingleLanguage();

    void sitemapValid();
    void sitemapFollowsPageFiles();
    void sitemapMultidomain();
    void sitemapEmpty();

    void robotsText();
    void robotsInTheWay();
    void robotsWrittenAgainOnlyWhenItsTextChanges();

private:
    void makeResources(const QStringList &names);
    QStringList copiedFiles() const;

    std::unique_ptr<GenerationTestSite> m_site;
    // A plain pointer, so that cleanup() decides when the folder goes: after the site, and after
    // the process has left it.
    QTemporaryDir *m_programDir = nullptr;
    // The folder the process was in before the test; read before the change, as it could not be
    // found out afterwards.
    QString m_previousCurrent;
};

void tst_SiteFiles::init()
{
    // The resources folder is relative to the current folder, as beside the program.
    m_programDir = new QTemporaryDir;
    m_previousCurrent = QDir::currentPath();
    QDir::setCurrent(m_programDir->path());
    // Made after the change of folder, so that any lookup of resources while the site opens
    // already goes to the new, still empty folder.
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
}

void tst_SiteFiles::cleanup()
{
    // Taken down in the reverse order of init(). The current folder is restored before the
    // temporary one is deleted, as the process would otherwise be left in a folder that no longer
    // exists.
    m_site.reset();
    QDir::setCurrent(m_previousCurrent);
    delete m_programDir;
    m_programDir = nullptr;
}

void tst_SiteFiles::makeResources(const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(writeText(ProjectFileResources::folder() + name, "/* " + name.toUtf8() + " */"));
    // The project was opened before these files existed, so its list of resources has to be read
    // again.
    m_site->project.staticFiles()->reload();
}

// Looks at the disk and not at the pass's list, so that a test can compare the two.
QStringList tst_SiteFiles::copiedFiles() const
{
    QStringList copied;
    for (const QString &name : resourceFiles) {
        if (QFileInfo::exists(m_site->workPath() + name))
            copied.append(name);
    }
    return copied;
}

void tst_SiteFiles::requiredFiles_data()
{
    QTest::addColumn<QStringList>("modules");
    QTest::addColumn<QStringList>("copied");
    // jquery.js is needed by every site, so it is in every row. velloria_internal.js is in none:
    // it is created for each row but never copied.
    QTest::newRow("none") << QStringList() << QStringList{"jquery.js"};
    // "vqCommonFunction.php" is the site's own generated file: the resource of that name is
    // left out.
    QTest::newRow("COMMON_PHP") << QStringList{
        "COMMON_PHP"} << QStringList{"jquery.js", "vqErrorFunction.php", "vqStaticFunction.php"};
    // Brings the files of COMMON_PHP along with its own, without that module being added.
    QTest::newRow("CRITICAL_PHP") << QStringList{"CRITICAL_PHP"}
                                  << QStringList{"jquery.js", "vqErrorFunction.php",
                                                 "vqStaticFunction.php", ".htVqGlobalFunction.php"};
    QTest::newRow("MARKETWELL") << QStringList{"MARKETWELL"}
                                << QStringList{"jquery.js", "vq_market/velloria_market.js"};
    // The payment library comes only with its own module; the row above shows that MARKETWELL
    // alone does not bring it.
    QTest::newRow("MARKETWELL, PAGSEGURO")
        << QStringList{"MARKETWELL", "MARKET_PAGSEGURO"}
        << QStringList{"jquery.js", "vq_market/velloria_market.js",
                       "vq_market/3rd_libraries/PagSeguroLibrary/pagseguro.php"};
    // "FORM" is also the beginning of "FORM5". The two rows show that module names are compared
    // whole, each bringing its own script and not the other's.
    QTest::newRow("FORM5") << QStringList{"FORM5"} << QStringList{"jquery.js", "velloria_form5.js"};
    QTest::newRow("FORM") << QStringList{"FORM"} << QStringList{"jquery.js", "velloria_form.js"};
    QTest::newRow("FLASH, GALLERY")
        << QStringList{"FLASH", "GALLERY"}
        << QStringList{"jquery.js", "vq_swfobject.js", "vq_expressInstall.swf",
                       "vq_gallery/velloria_gallery.js"};
}

void tst_SiteFiles::requiredFiles()
{
    QFETCH(QStringList, modules);
    QFETCH(QStringList, copied);
    makeResources(resourceFiles);
    // The context is made by hand instead of by a run, so that it holds the modules of the data
    // row and nothing that the site's pages would add.
    GlobalHTMLGenerationContext ctx(&m_site->project, m_site->pass.get());
    for (const QString &module : std::as_const(modules))
        ctx.addModule(module);
    m_site->pass->startGeneration();
    m_site->project.staticFiles()->addRequiredFiles(&ctx, m_site->pass.get());

    QStringList expected = copied;
    QStringList found = copiedFiles();
    // The order of the files is not part of the check, so both lists are sorted.
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
    QStringList listed = m_site->pass->generatedFiles();
    listed.sort();
    QCOMPARE(listed, expected);
    // In a first pass each file is new, so each one is reported as well as listed.
    QCOMPARE(m_site->pass->reportedFiles(), int(expected.size()));
    QCOMPARE(TestFiles::readFile(m_site->workPath() + "jquery.js"), QByteArray("/* jquery.js */"));
}

void tst_SiteFiles::resourcesSecondPass()
{
    makeResources(resourceFiles);
    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    // The console holds the message's key in this process; the driver program, run further down,
    // prints "Generating the resource" instead.
    QVERIFY(m_site->console.contains("generation_resource jquery.js"));
    const QStringList first = m_site->pass->generatedFiles();
    QVERIFY(first.contains("jquery.js"));

    // A second copy would put the file back, so its absence after the next pass shows that nothing
    // was copied.
    QVERIFY(QFile::remove(m_site->workPath() + "jquery.js"));
    m_site->newPass();
    QVERIFY(m_site->run());
    // Unchanged since the last pass: listed, neither reported nor copied.
    const QStringList second = m_site->pass->generatedFiles();
    // Compared as sets, since the two passes may list the files in a different order.
    QCOMPARE(QSet<QString>(second.begin(), second.end()),
             QSet<QString>(first.begin(), first.end()));
    QVERIFY(!m_site->console.join('\n').contains("generation_resource"));
    QVERIFY(!QFileInfo::exists(m_site->workPath() + "jquery.js"));
}

void tst_SiteFiles::resourceNamedLikeSiteFile()
{
    makeResources({"robots.txt", "jquery.js"});
    auto *robots = static_cast<RobotsTxtContainer *>(m_site->project.siteFile("robots.txt"));
    QVERIFY(robots);
    robots->setEnabled(true);
    // With the managed part off, the published file is the user's text and nothing else.
    robots->setAutoManaged(false);
    robots->setContent("Disallow: /private/\n");
    robots->updateContentValidity();
    QVERIFY(m_site->run());
    QVERIFY(m_site->console.contains("Resource file robots.txt left out: the site generates it"));
    QCOMPARE(TestFiles::readFile(m_site->workPath() + "robots.txt"),
             QByteArray("Disallow: /private/\n"));
}

// The driver scans the resources folder beside its working folder, as the program's loader does.
void tst_SiteFiles::resourcesThroughGenSite()
{
    makeResources({"jquery.js", "velloria_internal.js", "vq_blog/velloria_blog.js"});
    QVERIFY(markSavedByThisVersion(m_site->sitePath()));
    const QString work = m_site->dir.path() + "/$gen";
    const auto run = [&] {
        QProcess process;
        // A child process would inherit the current folder anyway; setting it states what the
        // driver depends on to find its resources.
        process.setWorkingDirectory(m_programDir->path());
        process.start(VELLORIA_GEN_SITE, {m_site->sitePath(), work});
        // Waits for up to a minute. The output is read only afterwards, and a driver that could
        // not start gives an empty text, which the first check reports.
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString first = run();
    QVERIFY2(first.contains("Generating the resource jquery.js"), qPrintable(first));
    QVERIFY(QFileInfo::exists(work + "/jquery.js"));
    // Resources that no page needs are not copied, and no empty folder is left for those in a
    // subfolder.
    QVERIFY(!QFileInfo::exists(work + "/velloria_internal.js"));
    QVERIFY(!QFileInfo::exists(work + "/vq_blog"));
    // This is a new process with nothing in memory, so what was copied before can only be known
    // from files on disk.
    const QString second = run();
    QVERIFY2(!second.contains("Generating the resource"), qPrintable(second));
    QVERIFY(TestFiles::readFile(work + "/quorvel_synchronization.xml")
                .contains("<name val=\"jquery.js\"/>"));
}

void tst_SiteFiles::userTextPublishing()
{
    // The checksum is text with a sign: a minus may stand before the hexadecimal digits and is
    // part of the value.
    QCOMPARE(UserTextFile::signedChecksum("abc"), QString("-61db"));
    auto *access = static_cast<HtAccessFile *>(m_site->project.siteFile("_.htaccess"));
    QVERIFY(access);
    QVERIFY(!access->isContentValid());

    // Blanks only: stored, not published.
    access->setContent(" \n\t\n");
    access->updateContentValidity();
    // Validity decides on publishing: a text of blanks is neither written nor listed, and it is no
    // error either.
    QVERIFY(!access->isContentValid());
    QVERIFY(m_site->run());
    QVERIFY(!QFileInfo::exists(m_site->workPath() + "_.htaccess"));
    QVERIFY(!m_site->pass->generatedFiles().contains("_.htaccess"));

    access->setContent("Options -Indexes\r\nDirectoryIndex index.html");
    access->updateContentValidity();
    access->setModified();
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(m_site->console.contains("_.htaccess updated !"));
    // The text goes out byte for byte: the "\r\n" stays and no line end is added after the last
    // line.
    QCOMPARE(TestFiles::readFile(m_site->workPath() + "_.htaccess"),
             QByteArray("Options -Indexes\r\nDirectoryIndex index.html"));

    // The same text again, even after the editor touched the stamp: nothing written.
    access->setModified();
    m_site->newPass();
    QVERIFY(m_site->run());
    // The text decides about writing, not the stamp. The file must still be listed, because it
    // belongs to the site.
    QVERIFY(!m_site->console.contains("_.htaccess updated !"));
    QVERIFY(m_site->pass->generatedFiles().contains("_.htaccess"));
}

void tst_SiteFiles::passwordsHashed()
{
    auto *passwords = static_cast<HtPasswordFile *>(m_site->project.siteFile("_.htpassword"));
    QVERIFY(passwords);
    // The editor's path: the text replaced, then validated.
    passwords->setContent(
        "# users\r\nalice:pa ss:1\r\nbob:$apr1$abcdefgh$0123456789abcdefghijkl\r\n"
        "carol:{SHA}qUqP5cyxm6YcTAhz05Hph5gvu9M=\r\n\r\n");
    // The return value is the number of secrets hashed by this call. It is 0 because setContent()
    // has already replaced the clear one.
    QCOMPARE(passwords->hashClearSecrets(), 0);
    passwords->updateContentValidity();
    passwords->setModified();
    const QString text = passwords->content();
    QVERIFY(!text.contains("pa ss:1"));
    // A bcrypt hash with cost 10 has 53 characters after its last dollar sign, 22 of salt and 31
    // of hash. The "\r" before the line end shows that the Windows line ending survived the
    // replacement.
    QVERIFY2(text.contains(QRegularExpression("^alice:\\$2y\\$10\\$[./0-9A-Za-z]{53}\\r$",
                                              QRegularExpression::MultilineOption)),
             qPrintable(text));
    QVERIFY(text.startsWith("# users\r\n"));
    QVERIFY(text.contains("bob:$apr1$abcdefgh$0123456789abcdefghijkl\r\n"));
    // Lines that need no hashing keep every character, including the empty line at the end.
    QVERIFY(text.endsWith("carol:{SHA}qUqP5cyxm6YcTAhz05Hph5gvu9M=\r\n\r\n"));

    QVERIFY(m_site->project.save());
    // The password must not reach the project file either, not only stay out of the published one.
    QVERIFY(!TestFiles::readFile(m_site->sitePath() + "web_project.xml").contains("pa ss:1"));
    QVERIFY(m_site->run());
    const QString published = m_site->workPath() + "_.htpassword";
    QCOMPARE(QString::fromUtf8(TestFiles::readFile(published)), text);

    const QString htpasswd = QStandardPaths::findExecutable("htpasswd");
    if (htpasswd.isEmpty())
        QSKIP("htpasswd (apache2-utils) is not installed");
    // With -vb, htpasswd checks a password given on the command line and returns 0 on a match.
    QCOMPARE(QProcess::execute(htpasswd, {"-vb", published, "alice", "pa ss:1"}), 0);
    // "pa ss" is what would be left if the password were cut at its own colon, so it has to be
    // refused.
    QVERIFY(QProcess::execute(htpasswd, {"-vb", published, "alice", "pa ss"}) != 0);
}

void tst_SiteFiles::passwordsReadInClear()
{
    const QString projectFile = m_site->sitePath() + "web_project.xml";
    QByteArray xml = TestFiles::readFile(projectFile);
    // Puts a password element into the saved project as if its text had been stored in clear. Line
    // ends are written as &#10; because an XML reader turns a plain line break inside an attribute
    // into a space.
    xml.replace("</web_project>", "  <_.htpassword>\n    <version val=\"1\"/>\n"
                                  "    <content_valid val=\"true\"/>\n"
                                  "    <content val=\"alice:secret&#10;bob:Password12345&#10;"
                                  "carol:$apr1$abcdefgh$0123456789abcdefghijkl&#10;\"/>\n"
                                  "  </_.htpassword>\n</web_project>");
    QVERIFY(writeText(projectFile, xml));
    // A second project reads the changed file; the one in m_site was opened before and does not
    // know about it.
    WebProject project;
    QVERIFY(project.open(m_site->sitePath()));
    auto *passwords = static_cast<HtPasswordFile *>(project.siteFile("_.htpassword"));
    QVERIFY(passwords);
    const QStringList lines = passwords->content().split('\n');
    // Three users and an empty last entry, since the text ends with a line break.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).startsWith("alice:$2y$10$"));
    QVERIFY2(lines.at(1).startsWith("bob:$2y$10$"), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QString("carol:$apr1$abcdefgh$0123456789abcdefghijkl"));
    QVERIFY(lines.at(3).isEmpty());
    // Counts as an upgrade, so the loader saves the hash at once; only once.
    QVERIFY(project.upgradeProject());
    QVERIFY(project.save());
    // Searched with the user name in front, because a bare "secret" could also be part of other
    // text in the file.
    QVERIFY(!TestFiles::readFile(projectFile).contains("alice:secret"));
    QVERIFY(!TestFiles::readFile(projectFile).contains("Password12345"));
}

void tst_SiteFiles::secretForms_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<bool>("kept");
    // The first rows are complete hashes in the forms that are recognised. They must be kept, as
    // hashing them again would lock out users whose passwords are known only by these hashes.
    QTest::newRow("bcrypt") << "$2y$05$zoTFlbzIyXlUWEixCL1NUOdS0zIN02PyeR/6lRPYnlpOMwExdAQ3q"
                            << true;
    QTest::newRow("apr1") << "$apr1$abcdefgh$0123456789abcdefghijkl" << true;
    QTest::newRow("sha1") << "{SHA}qUqP5cyxm6YcTAhz05Hph5gvu9M=" << true;
    QTest::newRow("sha256 crypt") << "$5$abcdefgh$sI6g8tHKrJ6RX7w.YoN9B7a/5wK5jYEOMmMnt3tPl0/"
                                  << true;
    QTest::newRow("sha512 crypt") << "$6$abcdefgh$D7W7qyozKBT.t6FD3DVYHvADbIO0eSyI4.p20LaEUjro8Pq"
                                     "TGYYo/EQcuNjhFbzo9Yg5ir1KIEqFY/yJpgFph0"
                                  << true;
    // Thirteen letters and digits may be a password as well as an old crypt: it is hashed.
    QTest::newRow("thirteen letters and digits") << "Password12345" << false;
    QTest::newRow("old crypt form") << "Lvl.82PTkECfs" << false;
    // A known prefix is not enough: the rest must have the full length and form too. Otherwise a
    // password that happens to start like a hash would be stored in clear.
    QTest::newRow("hash prefix, then a word") << "$2y$10$secret" << false;
    QTest::newRow("sha prefix, then a word") << "{SHA}secret" << false;
    QTest::newRow("sha512 prefix, then a word") << "$6$secret" << false;
    // A complete hash with one more character is no hash, so the whole secret has to match and not
    // just its beginning.
    QTest::newRow("apr1 hash and more") << "$apr1$abcdefgh$0123456789abcdefghijkl!" << false;
}

void tst_SiteFiles::secretForms()
{
    QFETCH(QString, secret);
    QFETCH(bool, kept);
    QCOMPARE(HtPasswordFile::isHashedSecret(secret), kept);
    QString text = "alice:" + secret + "\n";
    // Works on the text in place and returns how many secrets it replaced: 0 for a line that is
    // already hashed, 1 for the single clear one.
    QCOMPARE(HtPasswordFile::hashClearSecrets(text), kept ? 0 : 1);
    if (kept) {
        QCOMPARE(text, "alice:" + secret + "\n");
        return;
    }
    QVERIFY2(!text.contains(secret), qPrintable(text));
    // Cuts the hash out of the line: mid(6) drops "alice:" and chopped(1) the line break. The
    // result must itself count as hashed, or the next call would hash it a second time.
    QVERIFY(HtPasswordFile::isHashedSecret(text.mid(6).chopped(1)));
    const QString htpasswd = QStandardPaths::findExecutable("htpasswd");
    if (htpasswd.isEmpty())
        QSKIP("htpasswd (apache2-utils) is not installed");
    const QString file = m_site->dir.path() + "/passwords";
    QVERIFY(writeText(file, text.toUtf8()));
    // The original secret is given as the password, even where it looks like a hash, as
    // "$2y$10$secret" does.
    QCOMPARE(QProcess::execute(htpasswd, {"-vb", file, "alice", secret}), 0);
}

// A real Apache serving the generated folder, the two files renamed as on upload.
void tst_SiteFiles::apacheChecksPasswords()
{
    // The system folder is tried first, since it is often not in the search path of an ordinary
    // user.
    const QString apache = QFileInfo::exists("/usr/sbin/apache2")
                               ? QString("/usr/sbin/apache2")
                               : QStandardPaths::findExecutable("apache2");
    const QString modules = "/usr/lib/apache2/modules/";
    // Apache may be installed without the modules at this place, so one of them is looked for as
    // well.
    if (apache.isEmpty() || !QFileInfo::exists(modules + "mod_auth_basic.so"))
        QSKIP("apache2 (apache2-bin) is not installed");

    auto *passwords = static_cast<HtPasswordFile *>(m_site->project.siteFile("_.htpassword"));
    auto *access = static_cast<HtAccessFile *>(m_site->project.siteFile("_.htaccess"));
    passwords->setContent("alice:pa ss:1\n");
    passwords->updateContentValidity();
    QTemporaryDir served;
    const QString root = served.path() + "/www";
    // The password file is named by its full path, because Apache would read a relative one from
    // ServerRoot and not from the folder of the .htaccess file.
    access->setContent(QString("AuthType Basic\nAuthName \"site\"\nAuthUserFile %1/.htpassword\n"
                               "Require valid-user\n")
                           .arg(root));
    access->updateContentValidity();
    QVERIFY(m_site->run());
    QVERIFY(FileSystemUtil::copyFolder(m_site->workPath(), root));
    // The site keeps both names with a leading underscore, under which Apache would not read them;
    // only the renamed files take effect.
    QVERIFY(QFile::rename(root + "/_.htaccess", root + "/.htaccess"));
    QVERIFY(QFile::rename(root + "/_.htpassword", root + "/.htpassword"));
    // Replaces the generated page with a known one, so the test depends on access alone and not on
    // the page's content.
    QVERIFY(writeText(root + "/index.html", "<p>inside</p>"));

    const int port = LoopbackPeer::unusedPort();
    // The process id, log and lock files all go into the temporary folder, so the server can run
    // without rights to the system's own folders. %1 is that folder each time it occurs and %2 the
    // port.
    QString config = QString("ServerRoot %1\nListen 127.0.0.1:%2\nServerName 127.0.0.1\n"
                             "PidFile %1/httpd.pid\nErrorLog %1/error.log\n"
                             "Mutex file:%1\nDocumentRoot %1/www\n")
                         .arg(served.path())
                         .arg(port);
    // The name is used twice in each line: "auth_basic" gives auth_basic_module and
    // mod_auth_basic.so in the modules folder.
    for (const char *module :
         {"mpm_event", "authn_core", "authn_file", "auth_basic", "authz_core", "authz_user"})
        config += QString("LoadModule %1_module %2mod_%1.so\n").arg(module, modules);
    // Lets a .htaccess file in this folder set its authentication lines; without this, Apache
    // would not accept them there.
    config += QString("<Directory %1/www>\nAllowOverride AuthConfig\n</Directory>\n")
                  .arg(served.path());
    // Started as root, Apache answers requests under another user, and a QTemporaryDir is open to
    // its owner only. The mode a+rX therefore gives everyone read access to the files and entry to
    // the folders.
    if (geteuid() == 0) {
        config += "User nobody\nGroup nogroup\n";
        QProcess::execute("chmod", {"-R", "a+rX", served.path()});
    }
    QVERIFY(writeText(served.path() + "/httpd.conf", config.toUtf8()));

    QProcess server;
    // In the foreground the server stays the process started here, so terminate() below reaches
    // it.
    server.start(apache, {"-f", served.path() + "/httpd.conf", "-DFOREGROUND"});
    QVERIFY(server.waitForStarted());
    // Asks for the page with curl and returns just the status code as text: the body is thrown
    // away and -w prints the code. An empty user sends a request without a name or password.
    const auto status = [port](const QString &user) {
        QStringList arguments{"-s", "-o", "/dev/null", "-w", "%{http_code}"};
        if (!user.isEmpty())
            arguments << "-u" << user;
        arguments << QString("http://127.0.0.1:%1/index.html").arg(port);
        QProcess curl;
        curl.start("curl", arguments);
        curl.waitForFinished(10000);
        return QString::fromLatin1(curl.readAllStandardOutput());
    };
    // The server answers once it listens: "000" until then.
    QString anonymous;
    // Repeats the request without a user until the server answers. The variable keeps the last
    // answer, which is checked further down, so no further request is needed for it.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     anonymous = status(QString());
                     return anonymous != "000";
                 },
                 60000),
             "the server never answered");
    const QString withUser = status("alice:pa ss:1");
    const QString wrongUser = status("alice:pa ss");
    // The three answers are collected before the server is stopped and checked only afterwards,
    // since a failed check leaves the function at once.
    server.terminate();
    server.waitForFinished(5000);
    // The server's error log is added to the message, as the status code alone does not tell what
    // is wrong with the configuration.
    QVERIFY2(anonymous == "401",
             qPrintable(anonymous + TestFiles::readFile(served.path() + "/error.log")));
    QCOMPARE(withUser, QString("200"));
    // A wrong password gets the same answer as none.
    QCOMPARE(wrongUser, QString("401"));
}

void tst_SiteFiles::commonMessages()
{
    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    const QByteArray file = TestFiles::readFile(m_site->workPath() + "vq_common_messages_fr.js");
    QVERIFY(file.startsWith("var CONST_VQ_COUNTRIES = {\"codes\":["));
    // The last row is followed by a comma. JavaScript ignores a single comma at the end of an
    // array, so the length counted below is the number of rows.
    QVERIFY(file.endsWith("\"],\n]\n"));
    QVERIFY(file.contains("[\"label_market_accept_terms\",\""));
    QCOMPARE(file.count("[\"label_market_accept_terms\",\""), 2);
    // A row is a key and its text. The line break in the text is written as a backslash and an n,
    // because a raw one would end the JavaScript string with a syntax error.
    QVERIFY(file.contains("[\"This kind of payment is unavailable (Php is not supported by this "
                          "host)\",\"This kind of payment is unavailable\\n(Php"));

    QJSEngine engine;
    // The added line makes the script return three lengths in one array, which shows at the same
    // time that the file runs without an error.
    const QJSValue result
        = engine.evaluate(QString::fromUtf8(file)
                          + ";\n[CONST_VQ_TR.length, CONST_VQ_COUNTRIES.codes.length,"
                            " CONST_VQ_COUNTRIES.labels.length]");
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.property(0).toInt(), 164);
    QVERIFY(result.property(1).toInt() > 200);
    // The two lists belong together by position: the label of a country is at the index of its
    // code, so their lengths must be equal.
    QCOMPARE(result.property(1).toInt(), result.property(2).toInt());

    // Escapes of the translations.
    QCOMPARE(CommonMessagesFile::messageRow("none", "a\"b'c\\d", "en"),
             QString("[\"a\"b'c\\d\",\"a\\u0022b\\u0027c\\u005cd\"],\n"));

    // The stamp keeps the container's own name and id.
    SynchronizedContainer *container
        = m_site->project.siteFile(WebProject::commonMessageContainerKey);
    QVERIFY(container);
    QCOMPARE(container->fileName(), QString("vq_common_messages.js"));
}

void tst_SiteFiles::commonMessagesPerLanguage()
{
    SynchronizedContainer *container
        = m_site->project.siteFile(WebProject::commonMessageContainerKey);
    container->setModified();
    const QString id = container->modificationId();
    QVERIFY(m_site->run());
    QVERIFY(m_site->console.contains("generation_resource vq_common_messages_fr.js"));
    QVERIFY(m_site->console.contains("generation_resource vq_common_messages_en.js"));
    // Writing the files of each language must not give the container a new id; only a change of
    // its own does.
    QCOMPARE(container->modificationId(), id);

    // A new language: only its file is written; the others stay listed.
    MultilanguageSettings languages = m_site->project.multilanguageSettings();
    // "de" is a new language. "../x" would lead out of the output folder if it became part of a
    // file name, so it is refused with a message while the other languages are still written.
    languages.setLanguages({"fr", "en", "de", "../x"});
    m_site->project.setMultilanguageSettings(languages);
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(m_site->console.contains("generation_resource vq_common_messages_de.js"));
    QVERIFY(!m_site->console.contains("generation_resource vq_common_messages_fr.js"));
    QVERIFY(m_site->console.contains("Language code refused for a file name: ../x"));
    const QStringList listed = m_site->pass->generatedFiles();
    for (const char *name :
         {"vq_common_messages_fr.js", "vq_common_messages_en.js", "vq_common_messages_de.js"})
        QVERIFY(listed.contains(name));
    QVERIFY(QFileInfo::exists(m_site->workPath() + "vq_common_messages_fr.js"));
}

void tst_SiteFiles::commonMessagesSingleLanguage()
{
    // A site without multi-language support whose language list still holds another code: one
    // file, in the site's language, which is the one its pages load.
    MultilanguageSettings languages = m_site->project.multilanguageSettings();
    // Only the switch is turned off. The list of languages stays as it is, which is the case this
    // test is about.
    languages.setMultilanguage(false);
    m_site->project.setMultilanguageSettings(languages);
    ProjectGeneralSettings general = m_site->project.generalSettings();
    general.setDefaultMessageLanguage(QStringLiteral("fr"));
    m_site->project.setGeneralSettings(general);
    QCOMPARE(m_site->project.defaultLanguage(), QString("fr"));
    // The comparison of country names below proves something only if the two languages differ for
    // this country.
    QVERIFY(LanguageManager::countryName("DE", "fr") != LanguageManager::countryName("DE", "en"));
    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());

    // The folder shows which files exist and the pass's list which files it counts as the site's.
    // Both must name the French file alone.
    const QStringList written = QDir(m_site->workPath()).entryList({"vq_common_messages*"});
    QCOMPARE(written, QStringList{"vq_common_messages_fr.js"});
    QStringList listed = m_site->pass->generatedFiles().filter("vq_common_messages");
    QCOMPARE(listed, QStringList{"vq_common_messages_fr.js"});
    const QStringList pages = QDir(m_site->workPath()).entryList({"*.html"});
    // Without any page the loop below would check nothing and still pass.
    QVERIFY(!pages.isEmpty());
    for (const QString &page : pages) {
        const QByteArray html = TestFiles::readFile(m_site->workPath() + page);
        QVERIFY2(html.contains("src='vq_common_messages_fr.js?v="), qPrintable(page));
        QVERIFY2(!html.contains("vq_common_messages_en"), qPrintable(page));
    }

    // The country names are those of the site's language.
    QJSEngine engine;
    // Looks up the position of "DE" among the codes and returns the label at the same position.
    const QJSValue germany = engine.evaluate(
        QString::fromUtf8(TestFiles::readFile(m_site->workPath() + written.first()))
        + ";\nCONST_VQ_COUNTRIES.labels[CONST_VQ_COUNTRIES.codes.indexOf('DE')]");
    QCOMPARE(germany.toString(), LanguageManager::countryName("DE", "fr"));

    // The next publication, nothing changed: the file stays as it is and is listed again.
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(!m_site->console.contains("generation_resource vq_common_messages_fr.js"));
    listed = m_site->pass->generatedFiles().filter("vq_common_messages");
    QCOMPARE(listed, QStringList{"vq_common_messages_fr.js"});
}

// The sitemap is refreshed without reading pages whose files did not change: a page file
// rewritten in any way (here by another writer than the project) is read again.
void tst_SiteFiles::sitemapFollowsPageFiles()
{
    WebProject &project = m_site->project;
    // Writes the page through an object of its own, so the project has no part in the change and
    // can notice it only from the file.
    const auto rewrite = [&](const QString &name, bool ignored, bool protectedPage) {
        WebPageData page(&project, name);
        page.setIgnoredBySitemap(ignored);
        page.setProtected(protectedPage);
        return page.save();
    };
    {
        WebPageData links(&project, "1.wpml");
        links.components().append(pageLink("2.wpml"));
        links.components().append(pageLink("3.wpml"));
        QVERIFY(links.save());
    }
    QVERIFY(rewrite("2.wpml", false, false));
    QVERIFY(rewrite("3.wpml", false, false));
    project.generalSettings().setSitemapEnabled(true);
    // Protection has a meaning only on a site with an access password. It is set here so that the
    // protected page further down is really left out.
    project.generalSettings().setAccessPassword("secret");
    project.refreshSiteFiles();
    QCOMPARE(project.sitemap()->pages().join(' '), QString("0.wpml 1.wpml 2.wpml 3.wpml"));

    QVERIFY(rewrite("3.wpml", true, false));
    // Each change is followed by a refresh, because pages() holds the list made by the last one.
    project.refreshSiteFiles();
    QCOMPARE(project.sitemap()->pages().join(' '), QString("0.wpml 1.wpml 2.wpml"));
    QVERIFY(rewrite("2.wpml", false, true));
    // Two page files change before one refresh: 2.wpml becomes protected and 3.wpml is no longer
    // ignored.
    QVERIFY(rewrite("3.wpml", false, false));
    project.refreshSiteFiles();
    QCOMPARE(project.sitemap()->pages().join(' '), QString("0.wpml 1.wpml 3.wpml"));
    // A protected page is listed again once the site has no password.
    project.generalSettings().setAccessPassword(QString());
    // No page file has changed since the last refresh. The setting alone has to bring 2.wpml back.
    project.refreshSiteFiles();
    QCOMPARE(project.sitemap()->pages().join(' '), QString("0.wpml 1.wpml 2.wpml 3.wpml"));
    // A page in memory counts as it is there, saved or not.
    project.page("3.wpml")->setIgnoredBySitemap(true);
    project.refreshSiteFiles();
    QCOMPARE(project.sitemap()->pages().join(' '), QString("0.wpml 1.wpml 2.wpml"));
}

void tst_SiteFiles::sitemapValid()
{
    WebProject &project = m_site->project;
    {
        WebPageData links(&project, "1.wpml");
        links.components().append(pageLink("2.wpml"));
        links.components().append(pageLink("3.wpml"));
        // A link to a template, which must not get an entry even though a page points to it.
        links.components().append(pageLink("0.wtml"));
        QVERIFY(links.save());
        WebPageData custom(&project, "2.wpml");
        // Every part of this name needs encoding in an address: "&" becomes %26, the blank %20 and
        // "é" the two UTF-8 bytes %C3%A9.
        custom.pageProperties().setCustomPageName("a&b é");
        QVERIFY(custom.save());
        WebPageData ignored(&project, "3.wpml");
        ignored.setIgnoredBySitemap(true);
        QVERIFY(ignored.save());
    }
    project.generalSettings().setSitemapEnabled(true);
    project.refreshSiteFiles();
    // Every page's own stamp counts as a link to it; the template and the ignored page are left
    // out.
    QCOMPARE(project.sitemap()->pages().join(' '), QString("0.wpml 1.wpml 2.wpml"));
    // The "&" of the base separates two parameters and has to stay one, so it is escaped for XML
    // as &amp; and not as %26.
    project.sitemap()->setBase("http://h.test/?x=1&y=2");

    QVERIFY(m_site->run());
    QVERIFY(m_site->console.contains("Site map updated !"));
    const QString path = m_site->workPath() + "sitemap.xml";
    const QByteArray xml = TestFiles::readFile(path);
    // Shows the order of the entries as well: all pages in the first language, ending with 2.wpml,
    // then the second language from the home page on.
    QVERIFY2(xml.contains("<url>\n<loc>http://h.test/?x=1&amp;y=2a%26b%20%C3%A9.html</loc>\n"
                          "</url>\n<url>\n<loc>http://h.test/?x=1&amp;y=2index_en.html</loc>"),
             xml.constData());
    QVERIFY(xml.contains("<loc>http://h.test/?x=1&amp;y=2a%26b%20%C3%A9_en.html</loc>"));
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (xmllint.isEmpty())
        QSKIP("xmllint is not installed");
    // The first call checks that the file is well-formed XML, the second that it follows the
    // sitemap schema kept with the test data.
    QCOMPARE(QProcess::execute(xmllint, {"--noout", path}), 0);
    QCOMPARE(QProcess::execute(xmllint, {"--noout", "--schema",
                                         VELLORIA_FIXTURES_DIR "/sitefiles/sitemap.xsd", path}),
             0);

    // An unchanged sitemap is not written again; a page change writes it.
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(!m_site->console.contains("Site map updated !"));
    QVERIFY(m_site->pass->generatedFiles().contains("sitemap.xml"));
}

void tst_SiteFiles::sitemapMultidomain()
{
    WebProject &project = m_site->project;
    {
        WebPageData links(&project, "1.wpml");
        links.components().append(pageLink("1.wpml"));
        QVERIFY(links.save());
    }
    project.generalSettings().setSitemapEnabled(true);
    project.generalSettings().setMultidomainFeatures(true);
    project.refreshSiteFiles();
    QVERIFY(m_site->run());
    // With a domain for each language there is one sitemap per language, and the common one is not
    // written.
    QVERIFY(!QFileInfo::exists(m_site->workPath() + "sitemap.xml"));
    for (const QString &language : {QString("fr"), QString("en")}) {
        const QByteArray xml
            = TestFiles::readFile(m_site->workPath() + "sitemap_" + language + ".xml");
        // A placeholder stands where the domain would be. The check ends at "tlvx_1" and so leaves
        // open how the rest of that name differs between languages.
        QVERIFY2(xml.contains("<url>\n<loc>http://$VQ_MULTILANG_DOMAIN$/index.html</loc>\n</url>\n"
                              "<url>\n<loc>http://$VQ_MULTILANG_DOMAIN$/tlvx_1"),
                 xml.constData());
        // Two pages with one address each: the other language's addresses are in its own file.
        QCOMPARE(xml.count("<url>"), 2);
    }
    QVERIFY(m_site->pass->generatedFiles().contains("sitemap_en.xml"));
}

void tst_SiteFiles::sitemapEmpty()
{
    SitemapContainer sitemap;
    const QString path = m_site->dir.path() + "/empty.xml";
    // Neither pages nor a pass are needed to write the file: the list is empty and the context is
    // null.
    QVERIFY(sitemap.writeSitemap(&m_site->project, nullptr, path));
    const QStringList lines = QString::fromUtf8(TestFiles::readFile(path)).split('\n');
    // Four lines of text and an empty entry after the last line break.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(3), QString("</urlset>"));
    // One offset, and the moment it gives is now.
    const QRegularExpressionMatch comment
        = QRegularExpression("^<!-- Google Site Map File Generated by Velloria software at "
                             "(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\+00:00) -->$")
              .match(lines.at(1));
    QVERIFY2(comment.hasMatch(), qPrintable(lines.at(1)));
    const QDateTime written = QDateTime::fromString(comment.captured(1), Qt::ISODate);
    // The time in the file has no fractions of a second and the test takes a while, so up to two
    // minutes of difference are accepted.
    QVERIFY(qAbs(written.secsTo(QDateTime::currentDateTimeUtc())) < 120);
    // Whatever zone a moment is told in, its text is the same.
    const QDateTime moment(QDate(2026, 12, 16), QTime(22, 14, 57), Qt::UTC);
    // The offsets are in seconds. 7200 shows the moment as 00:14:57 on the next day, -34200 as
    // 12:44:57 on the same day; dateText() has to turn both back into 22:14:57.
    for (const QDateTime &told : {moment, moment.toOffsetFromUtc(7200),
                                  moment.toOffsetFromUtc(-34200), moment.toLocalTime()})
        QCOMPARE(SitemapContainer::dateText(told), QString("2026-12-16T22:14:57+00:00"));
    // The path is a folder, which cannot be opened as a file, so the failure has to show in the
    // return value.
    QVERIFY(!sitemap.writeSitemap(&m_site->project, nullptr, m_site->dir.path()));

    // Equality ignores the order of the pages.
    SitemapContainer a;
    SitemapContainer b;
    QCOMPARE(a, b);
    // The pages are stored in one attribute, separated by semicolons.
    QVERIFY(a.fromXmlString("<s><pages val=\"x.wpml;y.wpml\"/></s>", "s"));
    QVERIFY(b.fromXmlString("<s><pages val=\"y.wpml;x.wpml\"/></s>", "s"));
    QCOMPARE(a, b);
    b.setBase("http://h.test/");
    // The base address does count in a comparison, unlike the order of the pages.
    QVERIFY(a != b);
}

void tst_SiteFiles::robotsText()
{
    WebProject &project = m_site->project;
    auto *robots = static_cast<RobotsTxtContainer *>(project.siteFile("robots.txt"));
    QVERIFY(robots);
    QVERIFY(!robots->isContentValid());
    robots->setContent("Sitemap: x\n");
    // With no page to hide, the managed part is a block that allows everything, and the user's
    // text follows it.
    QCOMPARE(robots->robotsText(&project), QString("User-agent: *\nDisallow:\n\nSitemap: x\n"));

    // Needed for the first page below: a protected page is kept out only when the site has a
    // password.
    project.generalSettings().setAccessPassword("door");
    {
        WebPageData hidden(&project, "p q.wpml");
        hidden.setProtected(true);
        QVERIFY(hidden.save());
        WebPageData tmpl(&project, "t.wtml");
        tmpl.setIgnoredBySitemap(true);
        QVERIFY(tmpl.save());
    }
    // The hidden page gets one line per language, with the blank of its name written as %20. The
    // template is marked as ignored too but gets no line.
    QCOMPARE(robots->robotsText(&project),
             QString("User-agent: *\nDisallow:\n\n\nUser-agent: *\nDisallow: /tlvx_p%20q.html\n"
                     "Disallow: /tlvx_p%20q_en.html\nSitemap: x\n"));
    robots->setAutoManaged(false);
    QCOMPARE(robots->robotsText(&project), QString("Sitemap: x\n"));
}

void tst_SiteFiles::robotsInTheWay()
{
    auto *robots = static_cast<RobotsTxtContainer *>(m_site->project.siteFile("robots.txt"));
    robots->setEnabled(true);
    robots->updateContentValidity();
    // A folder that has the file's name, and is not empty, makes writing the file fail.
    QVERIFY(QDir().mkpath(m_site->workPath() + "robots.txt/inside"));
    // The run as a whole still succeeds; a file that could not be written shows up in
    // failedFiles() and on the console.
    QVERIFY(m_site->run());
    QCOMPARE(m_site->pass->failedFiles(), QStringList{"robots.txt"});
    QVERIFY(m_site->console.contains("error building robots.txt"));

    QVERIFY(QDir(m_site->workPath() + "robots.txt").removeRecursively());
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    // Nothing changed in the container between the two passes, so a failed file must not be
    // remembered as done.
    QVERIFY(m_site->console.contains("robots.txt updated !"));
    QCOMPARE(TestFiles::readFile(m_site->workPath() + "robots.txt"),
             QByteArray("User-agent: *\nDisallow:\n\n"));
}

void tst_SiteFiles::robotsWrittenAgainOnlyWhenItsTextChanges()
{
    auto *robots = static_cast<RobotsTxtContainer *>(m_site->project.siteFile("robots.txt"));
    robots->setEnabled(true);
    robots->setAutoManaged(false);
    robots->updateContentValidity();
    QVERIFY(m_site->run());
    QVERIFY(m_site->console.contains("robots.txt updated !"));
    // Enabled, unmanaged and without text, the container still publishes a file, which is then
    // empty.
    QCOMPARE(TestFiles::readFile(m_site->workPath() + "robots.txt"), QByteArray());

    // Nothing changed: the file is not written a second time, yet stays among the site's files.
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(!m_site->console.contains("robots.txt updated !"));
    QVERIFY(m_site->pass->generatedFiles().contains("robots.txt"));

    // Only the extra text changed, with no other mark on the container: written again.
    robots->setContent("Sitemap: sitemap.xml\n");
    m_site->newPass();
    QVERIFY(m_site->run());
    // No setModified() or updateContentValidity() was called after the new text, so the pass has
    // to find the difference by comparing texts.
    QVERIFY(m_site->console.contains("robots.txt updated !"));
    QCOMPARE(TestFiles::readFile(m_site->workPath() + "robots.txt"),
             QByteArray("Sitemap: sitemap.xml\n"));

    // A page newly hidden from search engines changes the managed text: written again.
    robots->setAutoManaged(true);
    m_site->newPass();
    QVERIFY(m_site->run());
    // Switching on the managed part puts its block in front of the same user text, which is enough
    // for a new file.
    QVERIFY(m_site->console.contains("robots.txt updated !"));
    {
        // The container is not touched here. The difference appears only when the text is put
        // together again from the pages during the pass.
        WebPageData hidden(&m_site->project, "h.wpml");
        hidden.setIgnoredBySitemap(true);
        QVERIFY(hidden.save());
    }
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(m_site->console.contains("robots.txt updated !"));
    QVERIFY(TestFiles::readFile(m_site->workPath() + "robots.txt").contains("Disallow: /"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_SiteFiles)
#include "tst_SiteFiles.moc"
