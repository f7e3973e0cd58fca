/*
 * Tests the server check-up from its parts up to whole runs: file names and templates, the
 * evaluation of a reply given as text, the error rule of the outcome record, then runs against
 * real servers on loopback. Most whole runs build a CheckupWebSpace, pass its settings to
 * runCheckup() and compare the console, the outcome record, the FTP commands received and the
 * files left on disk. The abort and restart tests drive the AsyncConnectionTest themselves through
 * follow(). The templates are found from the working folder, so initTestCase() has to enter the
 * source root before the other tests run.
 */
#include "CheckupWebSpace.h"
#include "PhpTool.h"
#include "SecretWatch.h"
#include "SshPeer.h"
#include "TestCertificate.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "publishing/checkup/AsyncConnectionTest.h"
#include "publishing/checkup/CheckupFiles.h"
#include "publishing/checkup/CheckupReply.h"
#include "publishing/checkup/ServerCheckupInfos.h"
#include "vfs/VFSSettings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {

// One run of the check-up as its console sees it.
struct CheckupRun
{
    // The console, a line break where a fragment asks for one; error texts as "ERROR:" lines.
    QString console;
    // A copy of the record sent with the latest outcome; it keeps its default values while results
    // is 0.
    AsyncConnectionTestInfo info;
    // A count and not a flag, so that an outcome sent twice for one run shows up as 2.
    int results = 0;

    QStringList lines() const { return console.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Connects the check-up's signals to run, which is written to by reference and so has to exist as
// long as signals may still arrive. With test as the context object the lambdas run on the thread
// test belongs to, so a signal sent from the worker is queued and needs the event loop to be
// delivered.
void follow(AsyncConnectionTest &test, CheckupRun &run)
{
    QObject::connect(&test, &AsyncConnectionTest::messageInfo, &test,
                     [&run](const QString &text, bool lineBreak) {
                         // A fragment without a line break stays open for the next one: "SQL
                         // connexion to host ... " followed by "[iconKO]" becomes one console
                         // line.
                         run.console += text + (lineBreak ? QStringLiteral("\n") : QString());
                     });
    QObject::connect(&test, &AsyncConnectionTest::errorInfo, &test, [&run](const QString &text) {
        run.console += QStringLiteral("ERROR:") + text + QLatin1Char('\n');
    });
    QObject::connect(&test, &AsyncConnectionTest::connexionTestFinished, &test,
                     [&run](AsyncConnectionTestInfo *info) {
                         // The signal carries a pointer, so the record is copied while the pointer
                         // is at hand, and the tests can read it after the check-up object is
                         // gone.
                         run.info = *info;
                         ++run.results;
                     });
}

// Runs the check-up to its outcome and waits for its worker to end.
CheckupRun runCheckup(const CustomConnexionSettings &settings, bool checkSql)
{
    AsyncConnectionTest test;
    CheckupRun run;
    follow(test, run);
    test.start(QStringLiteral("checkup"), settings, checkSql);
    // qWaitFor() runs the event loop, which delivers the queued signals. On a timeout the run goes
    // on with a warning and results stays 0, which the caller's own comparisons then report.
    if (!QTest::qWaitFor([&run] { return run.results > 0; }, 60000))
        qWarning("the check-up gave no outcome");
    // The outcome may arrive before the worker has ended. Callers look at the server's folder and
    // commands next, so the worker has to be finished first, and what it posted last is then
    // delivered.
    test.wait();
    QCoreApplication::processEvents();
    return run;
}

} // namespace

// The server check-up: its files and their templates, the evaluation of the script's reply, and
// whole runs against an FTP server and PHP's web server on loopback.
class tst_AsyncConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() first and cleanupTestCase() last, and runs the others in the
    // order declared here. A slot ending in _data fills the table for the slot of the same name,
    // which then runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void fileNames_data();
    void fileNames();
    void missingTemplate();
    void templates();
    void credentialsFile();
    void replyEvaluation_data();
    void replyEvaluation();
    void hasError_data();
    void hasError();
    void successfulRun();
    void secureAddressOverPlainHttp();
    void wrongAddress_data();
    void wrongAddress();
    void databaseUnreachable();
    void abortDuringUpload_data();
    void abortDuringUpload();
    void secondStartWhileRunning();
    void unknownServerIdentity();
    void sftpWebSpace();
    void redirectToUntrustedHttps();

private:
    // Working folder to go back to when the tests are done.
    QString m_earlierFolder;
};

void tst_AsyncConnectionTest::initTestCase()
{
    m_earlierFolder = CheckupWebSpace::prepareTestProgram();
    // An empty name means the source root could not be entered. A failure here makes Qt Test leave
    // out the test functions, which could not find the templates.
    QVERIFY(!m_earlierFolder.isEmpty());
}

void tst_AsyncConnectionTest::cleanupTestCase()
{
    QDir::setCurrent(m_earlierFolder);
}

// The template name is the uploaded name without the part from the first dash to the second:
// "velloria.checkup-k3f9a2-.html" gives "velloria.checkup.html". The hidden credentials file also
// gets "_" in front, from ".velloria.id.checkup-k3f9a2-.php" to "_.velloria.id.checkup.php". With
// one dash or none the name comes back unchanged.
void tst_AsyncConnectionTest::fileNames_data()
{
    QTest::addColumn<QString>("uploaded");
    QTest::addColumn<QString>("templateName");
    const CheckupFiles plain(QStringLiteral("k3f9a2"), false);
    const CheckupFiles sql(QStringLiteral("k3f9a2"), true);
    QTest::newRow("html") << plain.htmlFileName() << "velloria.checkup.html";
    QTest::newRow("php") << plain.phpFileName() << "velloria.checkup.php";
    QTest::newRow("sql php") << sql.phpFileName() << "velloria.sql.checkup.php";
    QTest::newRow("credentials") << sql.idFileName() << "_.velloria.id.checkup.php";
    QTest::newRow("one dash") << "velloria-checkup.html"
                              << "velloria-checkup.html";
    QTest::newRow("no dash") << "velloria.checkup.html"
                             << "velloria.checkup.html";
}

void tst_AsyncConnectionTest::fileNames()
{
    QFETCH(QString, uploaded);
    QFETCH(QString, templateName);
    QCOMPARE(CheckupFiles::templateName(uploaded), templateName);

    const CheckupFiles sql(QStringLiteral("k3f9a2"), true);
    QCOMPARE(sql.htmlFileName(), QStringLiteral("velloria.checkup-k3f9a2-.html"));
    QCOMPARE(CheckupFiles(QStringLiteral("k3f9a2"), false).phpFileName(),
             QStringLiteral("velloria.checkup-k3f9a2-.php"));
    QCOMPARE(sql.phpFileName(), QStringLiteral("velloria.sql.checkup-k3f9a2-.php"));
    QCOMPARE(sql.idFileName(), QStringLiteral(".velloria.id.checkup-k3f9a2-.php"));
    // The marker is the same text whether or not the database is checked; "sql" appears in the
    // script's file name but not here.
    QCOMPARE(sql.marker(), QStringLiteral("velloria.checkup.php_k3f9a2"));
}

void tst_AsyncConnectionTest::missingTemplate()
{
    QTemporaryDir elsewhere;
    // An empty temporary folder has no templates below it, so the relative template path leads
    // nowhere.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString path = CheckupFiles::templateFolder() + QStringLiteral("velloria.checkup.html");
    // Besides hiding the expected warning, this makes the test fail if the warning is not printed.
    // The text has to match exactly, path included.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("error " + path + " doesn't exist !!"));
    const QByteArray content = CheckupFiles(QStringLiteral("id1"), false).htmlContent();
    // The source root is entered again before content is checked: a failing QVERIFY returns at
    // once, and the tests after it would otherwise run in a folder that is gone.
    QVERIFY(QDir::setCurrent(QStringLiteral(VELLORIA_SOURCE_DIR)));
    QVERIFY(content.isEmpty());
}

void tst_AsyncConnectionTest::templates()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php-cli is not installed (tools/setup.sh installs it)");
    const QString folder = CheckupFiles::templateFolder();
    // The page has to carry the marker with its <RANDID> placeholder, because the run's identifier
    // is put in there.
    QVERIFY(CheckupFiles::readTemplate(QStringLiteral("velloria.checkup.html"))
                .contains(QStringLiteral("velloria.checkup.php_<RANDID>")));
    for (const char *name : {"velloria.checkup.php", "velloria.sql.checkup.php"}) {
        const QString text = CheckupFiles::readTemplate(QLatin1String(name));
        // Served as text by a server without PHP, a script shows the marker but no reply.
        QVERIFY2(text.contains(QStringLiteral("velloria.checkup.php_<RANDID>")), name);
        // fromXmlString() has to refuse the raw script, or a server that sends PHP files as plain
        // text would pass for one that runs them.
        QVERIFY2(!ServerCheckupInfos().fromXmlString(text, QStringLiteral("infos")), name);
    }
    // The templates have to be valid PHP with their placeholders still in place; the credentials
    // template is checked here too, though it has no marker to look for.
    for (const char *name :
         {"velloria.checkup.php", "velloria.sql.checkup.php", "_.velloria.id.checkup.php"}) {
        QString message;
        QVERIFY2(PhpTool::lint(folder + QLatin1String(name), &message), qPrintable(message));
    }
}

void tst_AsyncConnectionTest::credentialsFile()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php-cli is not installed (tools/setup.sh installs it)");
    QTemporaryDir dir;
    DatabaseSettings database;
    database.sqlHost = QStringLiteral("db");
    database.sqlPort = 3306;
    // The login contains text shaped like a placeholder, which shows whether a filled value is
    // searched again.
    database.sqlLogin = QStringLiteral("user<sql_base>");
    // The password is a'b\c?>d: the quote could end the PHP string, the backslash could be taken
    // as an escape, and ?> is PHP's closing tag.
    database.sqlPassword.setValue(QStringLiteral("a'b\\c?>d"));
    database.sqlDatabase = QStringLiteral("base");
    const QByteArray filled = CheckupFiles::idContent(database);
    // Host and port go into one string, joined by a colon: "db" and 3306 give 'db:3306'.
    QVERIFY(filled.contains("$sql_host = 'db:3306';"));
    // Filled in one pass: a value is never filled in turn.
    QVERIFY(filled.contains("$sql_user = 'user<sql_base>';"));
    const CheckupFiles files(QStringLiteral("r1"), true);
    QVERIFY(TestFiles::writeFile(dir.filePath(files.idFileName()), filled));
    QString message;
    QVERIFY2(PhpTool::lint(dir.filePath(files.idFileName()), &message), qPrintable(message));
    // PHP itself reads the file and prints the password, so the comparison covers the escaping as
    // PHP understands it and not just the text written.
    const PhpTool::Result echo = PhpTool::run(
        {QStringLiteral("-r"),
         QStringLiteral("include '%1'; echo $sql_pwd;").arg(dir.filePath(files.idFileName()))},
        dir.path());
    QCOMPARE(echo.output, QByteArray("a'b\\c?>d"));

    // The database script run by PHP answers a document with root "infos", also when no
    // database server listens.
    database.sqlHost = QStringLiteral("127.0.0.1");
    // Nothing listens on this port, so the connection fails quickly and without a database server
    // on the machine.
    database.sqlPort = LoopbackPeer::unusedPort();
    QVERIFY(
        TestFiles::writeFile(dir.filePath(files.idFileName()), CheckupFiles::idContent(database)));
    // Both files come from the same CheckupFiles, so they share the identifier r1, and the script
    // runs with their folder as its working folder.
    QVERIFY(TestFiles::writeFile(dir.filePath(files.phpFileName()), files.phpContent()));
    const PhpTool::Result result = PhpTool::run({files.phpFileName()}, dir.path());
    // A failed database connection is part of the answer and not a failure of the script, which
    // still has to end with 0.
    QCOMPARE(result.exitCode, 0);
    ServerCheckupInfos reply;
    QVERIFY2(reply.fromXmlString(QString::fromUtf8(result.output), QStringLiteral("infos")),
             result.output + result.errors);
    QVERIFY(QString::fromUtf8(result.output).contains(files.marker()));
    QVERIFY(!reply.php_version.isEmpty());
    // Both database checks are false and the error text is filled, while the PHP version is
    // reported as usual.
    QVERIFY(!reply.sql_check1);
    QVERIFY(!reply.sql_check2);
    QVERIFY(!reply.sql_error.isEmpty());
}

// Each row gives a reply, whether the database is checked, and the expected lines and flags. In
// the lines, "|" stands between two fragments that the console shows as one line, as
// replyEvaluation() joins them.
void tst_AsyncConnectionTest::replyEvaluation_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("checkSql");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("phpVersionOk");
    QTest::addColumn<bool>("sqlOk");

    const QString ok = QStringLiteral("ok [iconOK]");
    // Builds a reply with the marker the test looks for, velloria.checkup.php_R, held in an
    // attribute so that it doesn't disturb the fields.
    const auto infos = [](const QString &fields) {
        return QStringLiteral("<infos m=\"velloria.checkup.php_R\">%1</infos>").arg(fields);
    };
    const auto php = [&infos](const QString &version) {
        return infos(QStringLiteral("<php_version val=\"%1\"/>").arg(version));
    };
    const QString okLine = "php version >= 5.1 " + ok;
    // An old PHP is a warning when no database is asked for and a failure when one is; in the
    // second case the database line fails too, though the reply says nothing about it.
    // phpVersionOk is false in both.
    QTest::newRow("5.0.9") << php("5.0.9") << false
                           << QStringList{ok, "php version &lt; 5.1 [iconWARNING]"} << false
                           << false;
    QTest::newRow("5.0.9 sql") << php("5.0.9") << true
                               << QStringList{ok, "php version &lt; 5.1 [iconKO]",
                                              "SQL connexion to host ... |[iconKO]"}
                               << false << false;
    // 5.1 itself is accepted, and a distribution's suffix as in "5.6.30-1+deb" doesn't keep the
    // number from being read.
    for (const char *version : {"5.1", "5.6.30-1+deb", "7.0", "7.2.1", "8.2.7"})
        QTest::newRow(version) << php(version) << false << QStringList{ok, okLine} << true << false;
    // A version that can't be read gives no version line at all, and phpVersionOk stays false.
    // With the field missing, the database isn't reported on either, even when asked for.
    QTest::newRow("unreadable") << php("abc") << false << QStringList{ok} << false << false;
    QTest::newRow("missing version") << infos("") << true << QStringList{ok} << false << false;
    // A well-formed reply without the marker is refused: it may come from some other page at that
    // address.
    QTest::newRow("no marker") << "<infos><php_version val=\"8.2\"/></infos>" << false
                               << QStringList{"[iconWARNING]",
                                              "Your server is unvailable or your server don't "
                                              "support PHP "}
                               << false << false;
    // The marker has to be complete; "velloria.checkup.php_" without the identifier R doesn't
    // count. With the database asked for, the icon is KO instead of WARNING.
    QTest::newRow("no marker sql")
        << "<html>velloria.checkup.php_</html>" << true
        << QStringList{"[iconKO]", "Your server is unvailable or your server "
                                   "don't support PHP "}
        << false << false;
    // Here the marker is found, so the page was reached, but the root is html and not infos, which
    // means that PHP did not run the script.
    QTest::newRow("script as text")
        << "<html><body><infos>velloria.checkup.php_R</infos></body></html>" << false
        << QStringList{ok, "Your server don't support PHP |[iconWARNING]"} << false << false;
    // Both "true" and "1" are read as true, as the two checks of this row show.
    QTest::newRow("database selected")
        << infos("<php_version val=\"8.2.7\"/><sql_version val=\"10.11.6-MariaDB\"/>"
                 "<sql_check1 val=\"true\"/><sql_check2 val=\"1\"/><sql_error val=\"\"/>")
        << true
        << QStringList{ok, okLine, "SQL connexion to host ... |" + ok, "mysql version >= 5.1 " + ok,
                       "SQL database selection ... |" + ok}
        << true << true;
    // Unlike an unreadable PHP version, an unreadable database version is shown as recent enough.
    // The missing sql_check2 counts as false, so the selection fails and the error text follows
    // it.
    QTest::newRow("unreadable database version")
        << infos("<php_version val=\"8.2.7\"/><sql_version val=\"MariaDB\"/>"
                 "<sql_check1 val=\"true\"/><sql_error val=\"Unknown database 'x'\"/>")
        << true
        << QStringList{ok,
                       okLine,
                       "SQL connexion to host ... |" + ok,
                       "mysql version >= 5.1 " + ok,
                       "SQL database selection ... |[iconKO]",
                       "ERROR:Unknown database 'x'"}
        << true << false;
    // An old database is a warning and leaves sqlOk true, since connection and selection both
    // worked.
    QTest::newRow("old database") << infos(
        "<php_version val=\"8.2.7\"/><sql_version val=\"5.0.2\"/>"
        "<sql_check1 val=\"true\"/><sql_check2 val=\"true\"/>")
                                  << true
                                  << QStringList{ok, okLine, "SQL connexion to host ... |" + ok,
                                                 "mysql version &lt; 5.1 [iconWARNING]",
                                                 "SQL database selection ... |" + ok}
                                  << true << true;
    // After a failed connection neither the version nor the selection is reported, just the
    // server's error text.
    QTest::newRow("database unreachable")
        << infos("<php_version val=\"8.2.7\"/><sql_check1 val=\"false\"/>"
                 "<sql_error val=\"Connection refused\"/>")
        << true
        << QStringList{ok, okLine, "SQL connexion to host ... |[iconKO]",
                       "ERROR:Connection refused"}
        << true << false;
}

void tst_AsyncConnectionTest::replyEvaluation()
{
    QFETCH(QString, reply);
    QFETCH(bool, checkSql);
    QFETCH(QStringList, lines);
    QFETCH(bool, phpVersionOk);
    QFETCH(bool, sqlOk);
    const CheckupReply result
        = CheckupReply::evaluate(reply, QStringLiteral("velloria.checkup.php_R"), checkSql);
    // Fragments without a line break joined to the next one by "|".
    QStringList shown;
    QString pending;
    // Fragments gather in pending until one asks for a line break: "SQL connexion to host ... "
    // and then "ok [iconOK]" give "SQL connexion to host ... |ok [iconOK]" as one entry of shown.
    for (const CheckupReply::Line &line : result.lines) {
        pending += (line.error ? QStringLiteral("ERROR:") : QString()) + line.text;
        if (!line.lineBreak) {
            pending += QLatin1Char('|');
            continue;
        }
        shown.append(pending);
        pending.clear();
    }
    QCOMPARE(shown, lines);
    QCOMPARE(result.phpVersionOk, phpVersionOk);
    QCOMPARE(result.sqlOk, sqlOk);
}

// cleared names the one flag that is false while the others are true; an empty name leaves them
// all true. Files left on the server and an unread PHP version are not errors, and sqlOk counts
// when the database is checked.
void tst_AsyncConnectionTest::hasError_data()
{
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<bool>("checkSql");
    QTest::addColumn<bool>("error");
    QTest::newRow("all set") << "" << true << false;
    QTest::newRow("removal") << "removalOk" << true << false;
    QTest::newRow("version read") << "phpVersionRead" << true << false;
    QTest::newRow("connection") << "connectionOk" << false << true;
    QTest::newRow("upload") << "uploadOk" << false << true;
    QTest::newRow("web access") << "webAccessOk" << false << true;
    QTest::newRow("php version") << "phpVersionOk" << false << true;
    QTest::newRow("sql checked") << "sqlOk" << true << true;
    QTest::newRow("sql not checked") << "sqlOk" << false << false;
    QTest::newRow("aborted") << "aborted" << false << true;
}

void tst_AsyncConnectionTest::hasError()
{
    QFETCH(QString, cleared);
    QFETCH(bool, checkSql);
    QFETCH(bool, error);
    AsyncConnectionTestInfo info;
    // A fresh record counts as an error, so a run that ends before setting its flags can't be
    // taken for a success.
    QVERIFY(info.hasError(false));
    // flags and names are parallel: entry i of one belongs to entry i of the other. A flag added
    // to the record goes into both at the same place, and the loop's bound of 7 grows with them.
    bool *flags[] = {&info.connectionOk,   &info.uploadOk,     &info.webAccessOk, &info.removalOk,
                     &info.phpVersionRead, &info.phpVersionOk, &info.sqlOk};
    const char *names[] = {"connectionOk",   "uploadOk",     "webAccessOk", "removalOk",
                           "phpVersionRead", "phpVersionOk", "sqlOk"};
    for (int i = 0; i < 7; ++i)
        *flags[i] = cleared != QLatin1String(names[i]);
    // aborted has the opposite sense, an error when true. Its name is not in names, so in that row
    // the seven flags are all true and the abort alone makes the error.
    info.aborted = cleared == QLatin1String("aborted");
    QCOMPARE(info.hasError(checkSql), error);
}

void tst_AsyncConnectionTest::successfulRun()
{
    CheckupWebSpace space;
    QVERIFY(space.start());
    SecretWatch watch(CheckupWebSpace::password);
    // A file of the site beside the test files is left alone.
    QVERIFY(TestFiles::writeFile(space.publicFolder() + "/index.html", "site"));
    const CheckupRun run = runCheckup(space.settings(), false);
    QCOMPARE(run.results, 1);
    QVERIFY2(!run.info.hasError(false), qPrintable(run.console));
    // Checked on its own, because hasError() doesn't count a failed removal.
    QVERIFY(run.info.removalOk);
    QVERIFY(run.info.message.isEmpty());
    // The whole console is compared, so an additional line fails the test as well. The address
    // stands on a line of its own because the fragment before it asks for a line break.
    QCOMPARE(
        run.lines(),
        (QStringList{"Publication on FTP server ... ok [iconOK]",
                     "Web access checkup to : ", space.address() + " ... ok [iconOK]",
                     "Check server information ...ok [iconOK]", "php version >= 5.1 ok [iconOK]"}));
    QCOMPARE(space.testFilesLeft(), QStringList());
    QCOMPARE(TestFiles::readFile(space.publicFolder() + "/index.html"), QByteArray("site"));
    // Neither the program's messages, its console and error texts, nor the files it sent to
    // the server (the test scripts among them) hold the password.
    const QStringList leaks = watch.leaks({run.console, run.info.message}, {space.publicFolder()});
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join('\n')));
}

// A public address given with https is fetched over plain http; only its scheme changes, never
// a folder (or host) whose name holds "https".
void tst_AsyncConnectionTest::secureAddressOverPlainHttp()
{
    // The web server here speaks plain HTTP, so a request that kept the https scheme would fail.
    // The folder is called https_site so that replacing "https" anywhere but in the scheme would
    // lead to another address.
    CheckupWebSpace space;
    QVERIFY(space.start());
    CustomConnexionSettings settings
        = space.settings(QStringLiteral("https://127.0.0.1:%1/https_site/").arg(space.httpPort()));
    // The test doesn't create this folder, and start() makes just root/www, so it has to come into
    // being during the upload.
    settings.ftpSettings().path = QStringLiteral("/www/https_site/");
    const CheckupRun run = runCheckup(settings, false);
    QCOMPARE(run.results, 1);
    QVERIFY2(run.info.webAccessOk, qPrintable(run.console));
    // The console shows the address really fetched: http for the scheme, https_site unchanged.
    QVERIFY2(run.console.contains(space.address() + "https_site/ ... ok [iconOK]"),
             qPrintable(run.console));
    QCOMPARE(CheckupWebSpace::testFilesIn(space.publicFolder() + "/https_site"), QStringList());
}

void tst_AsyncConnectionTest::wrongAddress_data()
{
    QTest::addColumn<bool>("checkSql");
    QTest::newRow("plain") << false;
    QTest::newRow("database") << true;
}

void tst_AsyncConnectionTest::wrongAddress()
{
    QFETCH(bool, checkSql);
    CheckupWebSpace space;
    QVERIFY(space.start());
    QVERIFY(space.startWrongAddress());
    // The files go by FTP to the usual folder, while the public address leads to the second web
    // server, whose folder is empty.
    const CheckupRun run = runCheckup(space.settings(space.wrongAddress()), checkSql);
    QCOMPARE(run.results, 1);
    // The upload and the removal succeed; the web access is the one step that goes wrong, and it
    // is enough to make the run an error.
    QVERIFY(run.info.uploadOk);
    QVERIFY(!run.info.webAccessOk);
    QVERIFY(run.info.hasError(checkSql));
    QVERIFY(run.info.removalOk);
    QVERIFY2(run.console.contains("ERROR:Can't find your published web file\nMaybe your distant "
                                  "FTP folder is wrong"),
             qPrintable(run.console));
    // With the page not found there is no reply to evaluate, so the server information step must
    // not be reached.
    QVERIFY(!run.console.contains("Check server information"));
    // Every file uploaded is removed again, the database settings file included.
    QCOMPARE(space.ftp().commands("STOR").size(), checkSql ? 3 : 2);
    QCOMPARE(space.ftp().commands("DELE").size(), checkSql ? 3 : 2);
    QCOMPARE(space.testFilesLeft(), QStringList());
}

void tst_AsyncConnectionTest::databaseUnreachable()
{
    CheckupWebSpace space;
    QVERIFY(space.start());
    CustomConnexionSettings settings = space.settings();
    DatabaseSettings &database = settings.databaseSettings();
    database.sqlHost = QStringLiteral("127.0.0.1");
    // PHP and the web access work in this run, so the failure can come from the database
    // connection alone.
    database.sqlPort = LoopbackPeer::unusedPort();
    database.sqlLogin = QStringLiteral("user");
    database.sqlPassword.setValue(QStringLiteral("a'b\\c?>d"));
    database.sqlDatabase = QStringLiteral("site");
    const CheckupRun run = runCheckup(settings, true);
    QVERIFY(run.info.webAccessOk);
    QVERIFY(run.info.phpVersionOk);
    QVERIFY(!run.info.sqlOk);
    QVERIFY(run.info.hasError(true));
    const QStringList lines = run.lines();
    // The line is put together from two fragments. indexOf() gives -1 when it is missing, and 0
    // would mean that the lines of the earlier steps are not there.
    const qsizetype at = lines.indexOf("SQL connexion to host ... [iconKO]");
    QVERIFY2(at > 0, qPrintable(run.console));
    // "ERROR:" is 6 characters long, so a longer line has some error text behind it. The wording
    // is left open, as it comes from PHP.
    QVERIFY2(at + 1 < lines.size() && lines.at(at + 1).startsWith("ERROR:")
                 && lines.at(at + 1).size() > 6,
             qPrintable(run.console));
    QCOMPARE(space.testFilesLeft(), QStringList());
}

void tst_AsyncConnectionTest::abortDuringUpload_data()
{
    QTest::addColumn<bool>("checkSql");
    QTest::newRow("plain") << false;
    QTest::newRow("database") << true;
}

void tst_AsyncConnectionTest::abortDuringUpload()
{
    QFETCH(bool, checkSql);
    CheckupWebSpace space;
    // Slow transfers: the abort comes while the second file is on its way.
    QVERIFY(space.start({QStringLiteral("--rate"), QStringLiteral("200")}));
    AsyncConnectionTest test;
    CheckupRun run;
    follow(test, run);
    test.start(QStringLiteral("checkup"), space.settings(), checkSql);
    // The second STOR tells that the second upload has begun; the abort then falls into a
    // transfer, with one file already on the server.
    QTRY_VERIFY_WITH_TIMEOUT(space.ftp().commands("STOR").size() >= 2, 20000);
    test.abort();
    // The outcome comes at once, before the worker has ended.
    QCOMPARE(run.results, 1);
    QVERIFY(run.info.aborted);
    QCOMPARE(run.info.message, QStringLiteral("Abort by user"));
    QVERIFY(run.console.endsWith("Abort by user\n"));
    // A second abort must not bring a second outcome; the count is compared again below.
    test.abort();
    // The worker still has to remove what it sent. After it has ended, the events are processed so
    // that an outcome it may have queued would be counted before the comparison.
    QVERIFY(test.wait(30000));
    QCoreApplication::processEvents();
    QCOMPARE(run.results, 1);
    QCOMPARE(space.testFilesLeft(), QStringList());
    // Shows that the folder is empty because files were removed, and not because nothing had
    // arrived.
    QVERIFY(!space.ftp().commands("DELE").isEmpty());
}

void tst_AsyncConnectionTest::secondStartWhileRunning()
{
    CheckupWebSpace space;
    QVERIFY(space.start());
    AsyncConnectionTest test;
    CheckupRun run;
    follow(test, run);
    test.start(QStringLiteral("checkup"), space.settings(), false);
    const QString first = test.runId();
    // Called while the first run is going on, start() has to leave it alone: the identifier stays
    // the same and one outcome comes for both calls.
    test.start(QStringLiteral("checkup"), space.settings(), false);
    QCOMPARE(test.runId(), first);
    QTRY_COMPARE_WITH_TIMEOUT(run.results, 1, 60000);
    QVERIFY(!run.info.hasError(false));
    // The outcome can come before the worker ends, and a start() during that time would count as a
    // second start of the same run.
    test.wait();
    // A new run after the outcome has its own identifier and record.
    run = CheckupRun();
    // The connections made by follow() still write to the same run object, which was just reset,
    // so they are not made again; connecting twice would count the outcome twice.
    test.start(QStringLiteral("checkup"), space.settings(), false);
    QVERIFY(test.runId() != first);
    QTRY_COMPARE_WITH_TIMEOUT(run.results, 1, 60000);
    QVERIFY(!run.info.hasError(false));
    // Two files for each of the two real runs make 4. Had the ignored start() uploaded as well,
    // there would be 6.
    QCOMPARE(space.ftp().commands("STOR").size(), 4);
    // The removal has to be over before the folder is looked at.
    test.wait();
    QCOMPARE(space.testFilesLeft(), QStringList());
}

void tst_AsyncConnectionTest::unknownServerIdentity()
{
    QTemporaryDir dir;
    QString both;
    const QString pin = TestCertificate::create(dir.path(), &both);
    QVERIFY(!pin.isEmpty());
    CheckupWebSpace space;
    // The FTP server asks for TLS with the certificate just made, which no authority has signed.
    QVERIFY(space.start({"--mode", "explicit", "--cert", both}));

    // Without a pin in the settings the certificate can't be recognised, so the run has to stop at
    // the connection.
    CheckupRun run
        = runCheckup(space.settings(QString(), VFSSettings::ProtocolFTPExplicitTLS), false);
    QVERIFY(!run.info.uploadOk);
    // The identity reported is the pin in the very form the settings take, so it can be handed
    // back as it is in the second run.
    QCOMPARE(run.info.presentedIdentity, pin);
    QVERIFY2(
        run.console.contains("[iconKO]\nERROR:The server presents an unknown identity:\n" + pin),
        qPrintable(run.console));
    // No USER command arrived, so the login was not sent to a server whose identity is unknown.
    QVERIFY(space.ftp().commands("USER").isEmpty());

    // Once that identity is trusted, the check-up goes through.
    run = runCheckup(space.settings(QString(), VFSSettings::ProtocolFTPExplicitTLS, pin), false);
    QVERIFY2(!run.info.hasError(false), qPrintable(run.console));
    QVERIFY(run.info.presentedIdentity.isEmpty());
    QCOMPARE(space.testFilesLeft(), QStringList());
}

// The same check-up over SFTP. CheckupWebSpace is built around the FTP server, so the SSH server,
// the published folder and PHP's web server are put together here.
void tst_AsyncConnectionTest::sftpWebSpace()
{
    if (!SshPeer::available())
        QSKIP("openssh-server is not installed (tools/setup.sh installs it)");
    QTemporaryDir dir;
    SshPeer sshd(dir.path());
    QVERIFY2(sshd.start(), qPrintable(sshd.output()));
    const QString folder = sshd.base() + "/www";
    QVERIFY(QDir().mkpath(folder));
    sshd.handOver(folder);
    LoopbackPeer php;
    QVERIFY(CheckupWebSpace::startPhp(php, folder, dir.filePath("sessions")));
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(QStringLiteral("http://127.0.0.1:%1/").arg(php.port()));
    FtpSettings &sftp = settings.ftpSettings();
    sftp.vfsProtocol = VFSSettings::ProtocolSFTP;
    sftp.host = QStringLiteral("127.0.0.1");
    sftp.port = sshd.port();
    sftp.login = sshd.login();
    // The remote path is the folder's full path, where the FTP tests give "/www/" below the
    // server's root.
    sftp.path = folder + "/";

    // An unknown host key stops the run before anything is sent, and travels in the outcome.
    CheckupRun run = runCheckup(settings, false);
    QVERIFY(!run.info.uploadOk);
    // As with TLS, the outcome carries the server's identity in the form in which the settings
    // store it.
    QCOMPARE(run.info.presentedIdentity, sshd.fingerprint());
    // OpenSSH logs "Accepted" when a login succeeds, so its absence shows that the run ended
    // before one.
    QVERIFY(!sshd.readOutput().contains(QStringLiteral("Accepted")));

    // sftp is a reference into settings, so the fingerprint set here is part of what the second
    // run receives.
    sftp.sshHostKeySha256 = sshd.fingerprint();
    run = runCheckup(settings, false);
    QVERIFY2(!run.info.hasError(false), qPrintable(run.console));
    QVERIFY(run.info.removalOk);
    QVERIFY(run.console.contains("php version >= 5.1 ok [iconOK]"));
    QCOMPARE(CheckupWebSpace::testFilesIn(folder), QStringList());
}

// The public address answers over plain HTTP but redirects to an HTTPS server with a self-signed
// certificate. The files are really there, so the failure has to come from the certificate and the
// console has to say so.
void tst_AsyncConnectionTest::redirectToUntrustedHttps()
{
    CheckupWebSpace space;
    QVERIFY(space.start());
    QTemporaryDir dir;
    QString both;
    QVERIFY(!TestCertificate::create(dir.path(), &both).isEmpty());
    // The published folder over HTTPS with a certificate nobody signed...
    LoopbackPeer https;
    // Port 0 lets the system choose a free port; the script prints it and the pattern reads it
    // from the output. Without flush=True the line would stay in Python's buffer, since the output
    // is not a terminal. sys.argv[1] is the PEM file and sys.argv[2] the published folder.
    QVERIFY2(https.start("/usr/bin/python3",
                         {"-c",
                          "import functools, http.server, ssl, sys\n"
                          "context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
                          "context.load_cert_chain(sys.argv[1])\n"
                          "handler = functools.partial(http.server.SimpleHTTPRequestHandler, "
                          "directory=sys.argv[2])\n"
                          "server = http.server.HTTPServer(('127.0.0.1', 0), handler)\n"
                          "server.socket = context.wrap_socket(server.socket, server_side=True)\n"
                          "print('port', server.server_port, flush=True)\n"
                          "server.serve_forever()\n",
                          both, space.publicFolder()},
                         QRegularExpression("port (\\d+)")),
             qPrintable(https.output()));
    // ... where the public address sends every request.
    const QString router = dir.filePath("router.php");
    // PHP's web server runs the router script for each request. A request for /a.html is answered
    // with status 302 and the same path on the HTTPS server, so the file names survive the
    // redirect.
    QVERIFY(TestFiles::writeFile(router, QString("<?php header('Location: https://127.0.0.1:%1' . "
                                                 "$_SERVER['REQUEST_URI'], true, 302);\n")
                                             .arg(https.port())
                                             .toUtf8()));
    LoopbackPeer redirecting;
    QVERIFY(QDir().mkpath(dir.filePath("empty")) && QDir().mkpath(dir.filePath("sessions")));
    // startPhp() has no place for a router script, so the server is started directly with the
    // script as an additional last argument.
    QVERIFY(redirecting.start(
        PhpTool::program(),
        PhpTool::serverArguments(dir.filePath("empty"), 0, dir.filePath("sessions")) << router,
        QRegularExpression("Development Server \\(http://127.0.0.1:(\\d+)\\)")));
    const quint16 port = redirecting.port();

    const CheckupRun run
        = runCheckup(space.settings(QString("http://127.0.0.1:%1/").arg(port)), false);
    QVERIFY(!run.info.webAccessOk);
    // The first error line after the KO icon may have any wording; the line below it has to name
    // the self-signed certificate as the cause.
    QVERIFY2(
        run.console.contains(QRegularExpression(
            "\\.\\.\\. \\[iconKO\\]\nERROR:[^\n]*\nThe certificate is self-signed, and untrusted")),
        qPrintable(run.console));
    QVERIFY(run.console.contains("ERROR:Can't find your published web file"));
    // The failed web access doesn't keep the uploaded files from being removed over FTP.
    QCOMPARE(space.testFilesLeft(), QStringList());
}

// The class with Q_OBJECT is declared in this source file, so the code moc generates for it is
// included below, after the class is complete.
VELLORIA_TEST_MAIN(tst_AsyncConnectionTest)
#include "tst_AsyncConnectionTest.moc"
