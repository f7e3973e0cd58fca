/*
 * Checks the two PHP files generated for a site, first as exact text, then by letting a real PHP
 * interpreter load them and send mail, and last by publishing them through a whole project. The
 * text tests call static functions with fixed settings and need no project. The PHP tests write
 * both generated files beside the resource scripts they include, run php in that folder, and are
 * skipped where php is not installed. The publishing tests work on a test site, whose pass,
 * console and work folder show what was written. The identity in use is shared by the whole
 * process, so it is reset after each test.
 */
#include "GenerationTestSite.h"
#include "PhpTool.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "generation/sitefiles/GlobalPhpFunctionsFile.h"
#include "project/CustomConnexionSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/Identity.h"
#include "project/SqlSettings.h"
#include "project/WebSpace.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using HeaderPairs = QList<QPair<QString, QString>>;
// QTest::addColumn and QFETCH store their values in QVariant, which needs the type declared here.
// The alias also keeps the comma of QPair's template arguments out of the macro's argument list.
Q_DECLARE_METATYPE(HeaderPairs)
Q_DECLARE_METATYPE(SqlSettings)

namespace {

// Ends with a slash because file names are appended to it directly.
const QString resourcesFolder
    = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/");

// Compared character for character, including the space after the parameter list of vqSendMail.
// The raw string keeps \r and \n as PHP escapes rather than real line breaks. commonFileText
// derives its second expected text by replacing two passages of this one, so both must stay here
// word for word.
const char *const defaultCommonFile = R"php(<?php
include_once('vqStaticFunction.php');
include_once('vqErrorFunction.php');
$vqErrorPhpMailReporting=0;
function vqSendMail($to,$title,$mess,$reply_to="",$sender="") 
{
if (strlen($to)==0) $to = '';
if (strlen($to)==0) {
vqSetError('No email');
return false;
}
if (preg_match('/[\r\n]/',$to)) {
vqSetError('Invalid email');
return false;
}
$title=str_replace(array("\r","\n"),' ',$title);
if (!is_string($reply_to) || preg_match('/[\r\n]/',$reply_to) || !filter_var($reply_to,FILTER_VALIDATE_EMAIL)) $reply_to='';
if (!is_string($sender) || preg_match('/[\r\n]/',$sender) || !filter_var($sender,FILTER_VALIDATE_EMAIL)) $sender=$to;
$headers= "";
$headers.= 'Content-type:text/plain;charset=utf-8'."\r\n";
$headers .= vqAddToMailHeader('From','[mail]',$reply_to);
$headers .= vqAddToMailHeader('Return-Path','[mail]',$reply_to);
if (strlen($reply_to)>0){
$headers.= "Reply-To:".$reply_to."\r\n";
}
if (strlen($sender)>0){
$headers=str_replace("[mail]",$sender,$headers);
}
$add_headers= '-f[mail]';
if (strlen($sender)>0){
$add_headers=str_replace("[mail]",$sender,$add_headers);
}
$use_add_headers=(strlen($add_headers)>0) && preg_match('/^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+$/D',$sender);
$res= $use_add_headers ? mail($to,$title,$mess,$headers,$add_headers) : mail($to,$title,$mess,$headers);
return $res;
}
?>
)php";

// Expected when a From header is configured but neither Return-Path nor Reply-To is: the two
// missing ones are filled from the reply-to address at run time, if there is one.
const QString fallbackOfTwo = QStringLiteral("if (strlen($reply_to)>0){\n"
                                             "$headers.= \"Return-Path:\".$reply_to.\"\\r\\n\";\n"
                                             "$headers.= \"Reply-To:\".$reply_to.\"\\r\\n\";\n"
                                             "}\n");
// Expected when none of the three standard headers is configured.
const QString fallbackOfThree = QStringLiteral("if (strlen($reply_to)>0){\n"
                                               "$headers.= \"From:\".$reply_to.\"\\r\\n\";\n"
                                               "$headers.= \"Return-Path:\".$reply_to.\"\\r\\n\";\n"
                                               "$headers.= \"Reply-To:\".$reply_to.\"\\r\\n\";\n"
                                               "}\n");

// The apostrophe in the login makes every enabled use of these settings exercise escaping. No port
// is set, yet the expected text of globalFileText has 3306.
SqlSettings database(const QString &host, const QString &password)
{
    SqlSettings sql;
    sql.setSqlEnabled(true);
    sql.setSqlDriver(1);
    sql.setSqlHost(host);
    sql.setSqlDatabase(QStringLiteral("base"));
    sql.setSqlLogin(QStringLiteral("o'neil"));
    sql.setSqlPassword(password);
    sql.setCanCreateDatabase(true);
    return sql;
}

// A shell script standing in for sendmail: each argument on its own line into "arguments",
// then the message into "message", both beside it.
QString writeFakeSendmail(const QString &folder)
{
    const QString path = folder + QStringLiteral("/sendmail.sh");
    // The folder is taken from $0, so the output lands beside the script whatever the working
    // directory is. Quoting "$@" keeps an argument that holds spaces on one line, so a split
    // argument would show up as two.
    FileSystemUtil::writeFile(path, "#!/bin/sh\n"
                                    "dir=$(dirname \"$0\")\n"
                                    "for argument in \"$@\"; do printf '%s\\n' \"$argument\"; "
                                    "done > \"$dir/arguments\"\n"
                                    "cat > \"$dir/message\"\n");
    // The script is run as a program, so it needs the execute permission, which writing a file
    // does not give it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// Qt Test runs the private slots as tests, apart from the set-up and clean-up ones and those
// ending in _data, which supply rows to the test of the same name. A helper such as writeSite must
// therefore stay outside the slots section.
class tst_PhpSiteFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void globalFileText_data();
    void globalFileText();
    void newIdentifiers();
    void commonFileText();
    void headerLines_data();
    void headerLines();

    void resourceFilesParse();
    void valuesComeBackFromPhp_data();
    void valuesComeBackFromPhp();
    void sendMail_data();
    void sendMail();
    void sendMailOnce();

    void publishedForTheirModule_data();
    void publishedForTheirModule();
    void writtenOnceWithOneIdentifier();
    void webSpaceReadAtEachWrite();
    void failedWriteReported();
    void identifierSurvivesReopening();

private:
    // Writes both generated files and the resource PHP files into folder.
    void writeSite(const QString &folder, const QString &tokenSource, const SqlSettings &sql,
                   const CustomConnexionSettings &mail);
};

void tst_PhpSiteFiles::initTestCase()
{
    registerProjectXmlClasses();
}

void tst_PhpSiteFiles::cleanup()
{
    // Runs after each data row too, and also after a failed one. Without it the web space assigned
    // in webSpaceReadAtEachWrite would stay in place for the tests that follow.
    Identity::instance().reset();
}

// The four files must lie in one folder, since they include one another by bare name: the global
// file includes the other three, and the common file includes the static and error ones.
void tst_PhpSiteFiles::writeSite(const QString &folder, const QString &tokenSource,
                                 const SqlSettings &sql, const CustomConnexionSettings &mail)
{
    QVERIFY(
        FileSystemUtil::writeFile(folder + "/_.htVqGlobalFunction.php",
                                  GlobalPhpFunctionsFile::fileContent(tokenSource, sql).toUtf8()));
    QVERIFY(FileSystemUtil::writeFile(folder + "/vqCommonFunction.php",
                                      CommonPhpFunctionsFile::fileContent(mail).toUtf8()));
    // QFile::copy does not overwrite, so folder must not hold these two files yet.
    for (const char *name : {"vqStaticFunction.php", "vqErrorFunction.php"})
        QVERIFY(QFile::copy(resourcesFolder + name, folder + '/' + name));
}

void tst_PhpSiteFiles::globalFileText_data()
{
    QTest::addColumn<SqlSettings>("sql");
    QTest::addColumn<QString>("expected");

    // Every value is filled in and only the switch is off, so the row shows that the host, login
    // and password stay out of the file. The driver and port become -1 and the host becomes
    // @not_set.
    SqlSettings off = database("db.site.test", "secret");
    off.setSqlEnabled(false);
    QTest::newRow("no database, whatever its values")
        << off
        << QString("<?php\n"
                   "include_once('vqCommonFunction.php');\n"
                   "include_once('vqStaticFunction.php');\n"
                   "include_once('vqErrorFunction.php');\n"
                   "$vqSpecialIdentifier='k3x9';\n"
                   "$vqIncludeFileId=13;\n"
                   "$vqSqlproperty_driver=-1;\n"
                   "$vqSqlproperty_port=-1;\n"
                   "$vqSqlproperty_host=\"@not_set\";\n"
                   "$vqSqlproperty_database=\"\";\n"
                   "$vqSqlproperty_login=\"\";\n"
                   "$vqSqlproperty_pwd=\"\";\n"
                   "$vqSqlproperty_can_create_database=false;\n"
                   "?>\n");
    QTest::newRow("database, texts as literals")
        << database("db\\", "p\"a$s\\w'd")
        << QString("<?php\n"
                   "include_once('vqCommonFunction.php');\n"
                   "include_once('vqStaticFunction.php');\n"
                   "include_once('vqErrorFunction.php');\n"
                   "$vqSpecialIdentifier='k3x9';\n"
                   "$vqIncludeFileId=13;\n"
                   "$vqSqlproperty_driver=1;\n"
                   "$vqSqlproperty_port=3306;\n"
                   "$vqSqlproperty_host='db\\\\';\n"
                   "$vqSqlproperty_database='base';\n"
                   "$vqSqlproperty_login='o\\'neil';\n"
                   "$vqSqlproperty_pwd='p\"a$s\\\\w\\'d';\n"
                   "$vqSqlproperty_can_create_database=true;\n"
                   "?>\n");
}

void tst_PhpSiteFiles::globalFileText()
{
    QFETCH(SqlSettings, sql);
    QFETCH(QString, expected);
    // Passing the identifier in makes the text repeatable; a file object would supply a new one
    // each time.
    QCOMPARE(GlobalPhpFunctionsFile::fileContent("k3x9", sql), expected);
}

void tst_PhpSiteFiles::newIdentifiers()
{
    // 128 bits are at most 25 digits in base 36.
    const QRegularExpression form("^[0-9a-z]{1,25}$");
    QSet<QString> seen;
    // Each round builds a new file object, so the set reaches 50 entries only if no identifier
    // came twice.
    for (int i = 0; i < 50; ++i) {
        const GlobalPhpFunctionsFile file;
        QVERIFY2(form.match(file.specialIdentifier()).hasMatch(),
                 qPrintable(file.specialIdentifier()));
        seen.insert(file.specialIdentifier());
        // The token source is the identifier followed by the modification stamp, so it changes
        // when either does. writtenOnceWithOneIdentifier relies on this.
        QCOMPARE(file.adminTokenSource(), file.specialIdentifier() + file.modificationId());
    }
    QCOMPARE(seen.size(), 50);
}

void tst_PhpSiteFiles::commonFileText()
{
    // One settings object serves all three steps, so the changes add up: the last text still has
    // the warnings disabled.
    CustomConnexionSettings settings;
    QCOMPARE(CommonPhpFunctionsFile::fileContent(settings), QString(defaultCommonFile));

    settings.setDisablePhpMailWarning(true);
    QString silent = QString(defaultCommonFile)
                         .replace("$vqErrorPhpMailReporting=0;", "$vqErrorPhpMailReporting=1;");
    const QString send = "$res= $use_add_headers ? mail($to,$title,$mess,$headers,$add_headers) "
                         ": mail($to,$title,$mess,$headers);\n";
    // QString::replace changes nothing when the passage is absent, so send must match the line of
    // the default text exactly. The silent form lowers error reporting before the mail call, then
    // clears the error text and restores the earlier level after it.
    silent.replace(send, "$old_error_reporting =  error_reporting(0);\n"
                         "ini_set('display_errors', '0');\n"
                         "ini_set('display_startup_errors', '0');\n"
                             + send
                             + "vqSetError('');\n"
                               "error_reporting($old_error_reporting);\n");
    QCOMPARE(CommonPhpFunctionsFile::fileContent(settings), silent);

    // The final backslash would escape the closing quote of the PHP literal, so it is expected
    // doubled. The double quote needs no escape, while the apostrophes around [mail] do.
    settings.setDefaultEmail("own\"er@site.test\\");
    settings.setAdditionalMailHeader("-f'[mail]'");
    const QString text = CommonPhpFunctionsFile::fileContent(settings);
    QVERIFY(text.contains("if (strlen($to)==0) $to = 'own\"er@site.test\\\\';\n"));
    QVERIFY(text.contains("$add_headers= '-f\\'[mail]\\'';\n"));
}

// The rows pin these rules: From, Return-Path and Reply-To go through vqAddToMailHeader, other
// headers are written as they are, and a standard header that is missing gets a fallback line
// after the rest.
void tst_PhpSiteFiles::headerLines_data()
{
    QTest::addColumn<HeaderPairs>("variables");
    QTest::addColumn<QString>("expected");

    // The comparison with the standard names ignores case, but the name is written as it was
    // given. Only the two other standard headers fall back.
    QTest::newRow("lower-case from counts as From")
        << HeaderPairs{{"from", "[mail]"}}
        << "$headers .= vqAddToMailHeader('from','[mail]',$reply_to);\n" + fallbackOfTwo;
    // A value of spaces and tabs counts as empty, so From is treated as missing and all three
    // headers fall back. The pair without a name is dropped as well.
    QTest::newRow("blank value skipped, its header falls back")
        << HeaderPairs{{"From", "  \t "}, {"", "x"}} << fallbackOfThree;
    // Apostrophes are removed from a name but escaped in a value. Removal comes before the
    // comparison with the standard names: Fr'om becomes From and so counts as the From header.
    QTest::newRow("apostrophes") << HeaderPairs{{"X-'Tag'", "it's"}, {"Fr'om", "a'b"}}
                                 << "$headers.= 'X-Tag:it\\'s'.\"\\r\\n\";\n"
                                    "$headers .= vqAddToMailHeader('From','a\\'b',$reply_to);\n"
                                        + fallbackOfTwo;
    // Double quotes are likewise removed from the name and kept in the value.
    QTest::newRow("double quotes") << HeaderPairs{{"X-\"Q\"", "say \"hi\""}}
                                   << "$headers.= 'X-Q:say \"hi\"'.\"\\r\\n\";\n" + fallbackOfThree;
    // A line break inside a value would start a new header line, so each one becomes a single
    // space, with \r\n counting as one: a\nb\r\nc gives a b c.
    QTest::newRow("line feed and final backslash")
        << HeaderPairs{{"X-Note", "a\nb\r\nc"}, {"X-Path", "C:\\dir\\"}}
        << "$headers.= 'X-Note:a b c'.\"\\r\\n\";\n"
           "$headers.= 'X-Path:C:\\\\dir\\\\'.\"\\r\\n\";\n"
               + fallbackOfThree;
    // A header given twice is written twice, in the order given, and no fallback block follows
    // since no standard header is missing.
    QTest::newRow("all three standard headers, one twice")
        << HeaderPairs{{"From", "a@x.test"},
                       {"RETURN-PATH", "b@x.test"},
                       {"Reply-To", "c@x.test"},
                       {"From", "d@x.test"}}
        << QString("$headers .= vqAddToMailHeader('From','a@x.test',$reply_to);\n"
                   "$headers .= vqAddToMailHeader('RETURN-PATH','b@x.test',$reply_to);\n"
                   "$headers .= vqAddToMailHeader('Reply-To','c@x.test',$reply_to);\n"
                   "$headers .= vqAddToMailHeader('From','d@x.test',$reply_to);\n");
    QTest::newRow("none") << HeaderPairs() << fallbackOfThree;
}

void tst_PhpSiteFiles::headerLines()
{
    QFETCH(HeaderPairs, variables);
    QFETCH(QString, expected);
    QCOMPARE(CommonPhpFunctionsFile::headerLines(variables), expected);
}

void tst_PhpSiteFiles::resourceFilesParse()
{
    // A machine without php reports a skipped test rather than a failed one.
    if (PhpTool::program().isEmpty())
        QSKIP("php (php-cli) is not installed");
    // QDir::Hidden brings in files whose names start with a dot, which the iterator would
    // otherwise pass over.
    QDirIterator it(resourcesFolder, {"*.php"}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList checked;
    while (it.hasNext()) {
        const QString path = it.next();
        QString message;
        QVERIFY2(PhpTool::lint(path, &message), qPrintable(message));
        checked.append(it.fileName());
    }
    // A wrong or empty folder would let the loop above succeed without checking anything, so three
    // known files must be among those found.
    for (const char *name : {"vqStaticFunction.php", "vqErrorFunction.php", "vq_admin.php"})
        QVERIFY2(checked.contains(name), name);
}

void tst_PhpSiteFiles::valuesComeBackFromPhp_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("defaultEmail");
    QTest::addColumn<HeaderPairs>("variables");

    // The variables of fresh settings, for the rows that vary something other than the headers.
    const HeaderPairs standard = CustomConnexionSettings().emailVariables();
    QTest::newRow("quotes, dollar and backslash") << "p\"a$s\\w'd"
                                                  << "db.site.test"
                                                  << "" << standard;
    // In a double-quoted PHP string this text would be evaluated and would create the file MARK,
    // which the test looks for at the end. In a single-quoted one it is plain text.
    QTest::newRow("command inside braces") << "${system('touch MARK')}"
                                           << "db"
                                           << "" << standard;
    QTest::newRow("host ending in backslash, end of PHP, other scripts") << "x?>y\\"
                                                                         << "db\\"
                                                                         << "" << standard;
    // These take two and four bytes in UTF-8, so the row shows that the bytes written are the
    // bytes PHP gives back.
    QTest::newRow("letters beyond ASCII") << "é😀"
                                          << "h"
                                          << "" << standard;
    // The default address and the header values go into vqCommonFunction.php. The test does not
    // print them: it checks that the file parses and that vqSendMail is defined after loading it.
    QTest::newRow("default address with a double quote") << "pw"
                                                         << "h"
                                                         << "a\"b@site.test" << standard;
    QTest::newRow("header values with apostrophe, final backslash, line feed, no standard header")
        << "pw"
        << "h"
        << "" << HeaderPairs{{"X-A", "it's"}, {"X-B", "end\\"}, {"X-C", "a\nb"}};
    QTest::newRow("all three standard headers")
        << "${system('touch MARK')}"
        << "h"
        << "o@site.test\\"
        << HeaderPairs{{"From", "f'@x.test\\"}, {"Return-Path", "[mail]"}, {"Reply-To", "r\\"}};
}

void tst_PhpSiteFiles::valuesComeBackFromPhp()
{
    QFETCH(QString, password);
    QFETCH(QString, host);
    QFETCH(QString, defaultEmail);
    QFETCH(HeaderPairs, variables);
    if (PhpTool::program().isEmpty())
        QSKIP("php (php-cli) is not installed");

    QTemporaryDir site;
    CustomConnexionSettings mail;
    mail.setDefaultEmail(defaultEmail);
    mail.setEmailVariables(variables);
    // Puts the end-of-PHP mark, both kinds of quote, a command in braces and a final backslash
    // into the identifier, in every row.
    const QString identifier = "x?>'\"${system('touch MARK')}\\";
    writeSite(site.path(), identifier, database(host, password), mail);
    // Checking each file by itself first makes a syntax error show up with the file it is in.
    for (const char *name : {"_.htVqGlobalFunction.php", "vqCommonFunction.php"}) {
        QString message;
        QVERIFY2(PhpTool::lint(site.filePath(name), &message), qPrintable(message));
    }

    // A zero byte separates the values, as none of them holds one while they do hold quotes,
    // spaces and backslashes. The last field reads mail only if the global file also loaded the
    // common one. The include has a bare name, so php must run in the site folder.
    const PhpTool::Result result = PhpTool::run(
        {"-r", "include '_.htVqGlobalFunction.php';"
               "echo $vqSqlproperty_pwd, \"\\0\", $vqSqlproperty_host, \"\\0\","
               " $vqSpecialIdentifier, \"\\0\", function_exists('vqSendMail') ? 'mail' : '';"},
        site.path());
    QVERIFY2(result.errors.isEmpty(), result.errors.constData());
    QCOMPARE(result.output.split('\0'),
             QList<QByteArray>({password.toUtf8(), host.toUtf8(), identifier.toUtf8(), "mail"}));
    QVERIFY(!QFileInfo::exists(site.filePath("MARK")));
}

void tst_PhpSiteFiles::sendMail_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("replyTo");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("expectedArguments");
    QTest::addColumn<QString>("expectedReplyTo");

    // An address that fails PHP's e-mail filter is replaced by an empty one: the message still
    // goes out, but without a Reply-To header.
    QTest::newRow("header injected through the reply-to address")
        << "owner@site.test"
        << "s"
        << "v@x.test\r\nBcc: victim@evil.test" << true << QStringList{"-fowner@site.test"} << "";
    // No sender is passed, so the recipient serves as sender. That is why -f carries the recipient
    // here and not the reply-to address.
    QTest::newRow("valid reply-to address")
        << "owner@site.test"
        << "s"
        << "v@x.test" << true << QStringList{"-fowner@site.test"} << "Reply-To:v@x.test";
    // Each break character in the subject becomes a space, so \r\n gives two spaces and the rest
    // stays on the Subject line.
    QTest::newRow("header injected through the subject")
        << "owner@site.test"
        << "s\r\nBcc: victim@evil.test"
        << "" << true << QStringList{"-fowner@site.test"} << "";
    // The recipient holds no line break, so the message is sent. Taken over as sender it fails the
    // strict pattern because of its space, so mail() is called without extra arguments and the
    // script receives none. The test replaces @log@ with a path in its own folder.
    QTest::newRow("option injected through the recipient") << "a@b.c -X@log@"
                                                           << "s"
                                                           << "" << true << QStringList() << "";
    // A break in the recipient makes vqSendMail return false before it reaches mail().
    QTest::newRow("recipient holding a line break") << "owner@site.test\nBcc: victim@evil.test"
                                                    << "s"
                                                    << "" << false << QStringList() << "";
}

void tst_PhpSiteFiles::sendMail()
{
    QFETCH(QString, to);
    QFETCH(QString, title);
    QFETCH(QString, replyTo);
    QFETCH(bool, sent);
    QFETCH(QStringList, expectedArguments);
    QFETCH(QString, expectedReplyTo);
    if (PhpTool::program().isEmpty())
        QSKIP("php (php-cli) is not installed");

    QTemporaryDir site;
    writeSite(site.path(), "id", SqlSettings(), CustomConnexionSettings());
    const QString sendmail = writeFakeSendmail(site.path());
    // The path is known only once the temporary folder exists, so the row holds a placeholder.
    to.replace("@log@", site.filePath("x.log"));
    // Everything after -- belongs to the script, so to, title and replyTo arrive as $argv[1] to
    // $argv[3] even if one starts with a dash. The output is the result, a colon and the error
    // text: "true:" for a message sent, "false:Invalid email" for one refused.
    const PhpTool::Result result = PhpTool::run(
        {"-d", "sendmail_path=" + sendmail, "-r",
         "include '_.htVqGlobalFunction.php';"
         "echo vqSendMail($argv[1], $argv[2], 'b', $argv[3]) ? 'true' : 'false', ':',"
         " vqGetError();",
         "--", to, title, replyTo},
        site.path());
    QVERIFY2(result.errors.isEmpty(), result.errors.constData());
    QCOMPARE(QString::fromUtf8(result.output),
             sent ? QString("true:") : QString("false:Invalid email"));
    QCOMPARE(QFileInfo::exists(site.filePath("message")), sent);
    if (!sent)
        return;

    const QStringList arguments = QString::fromUtf8(TestFiles::readFile(site.filePath("arguments")))
                                      .split('\n', Qt::SkipEmptyParts);
    QCOMPARE(arguments, expectedArguments);
    QVERIFY(!QFileInfo::exists(site.filePath("x.log")));
    // With line ends made alike, the first empty line ends the headers whichever style the message
    // uses.
    const QString message
        = QString::fromUtf8(TestFiles::readFile(site.filePath("message"))).replace("\r\n", "\n");
    // Only the headers are searched, and the pattern is tied to the start of a line: the text Bcc:
    // inside the Subject line is allowed, a header of that name is not.
    const QStringList headers = message.left(message.indexOf("\n\n")).split('\n');
    QVERIFY2(headers.filter(QRegularExpression("^Bcc:", QRegularExpression::CaseInsensitiveOption))
                 .isEmpty(),
             qPrintable(message));
    QCOMPARE(headers.filter(QRegularExpression("^Reply-To:")),
             expectedReplyTo.isEmpty() ? QStringList() : QStringList{expectedReplyTo});
    QVERIFY2(headers.contains("From:" + to), qPrintable(message));
}

// A mailer that delivers the message and still reports a failure: the message goes out once,
// and the caller hears the failure.
void tst_PhpSiteFiles::sendMailOnce()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php (php-cli) is not installed");
    QTemporaryDir site;
    writeSite(site.path(), "id", SqlSettings(), CustomConnexionSettings());
    const QString sendmail = site.filePath("sendmail.sh");
    // Both files are appended to, so a second call would leave a second "sent" line instead of
    // overwriting the first. The exit code 1 is what makes mail() return false.
    QVERIFY(FileSystemUtil::writeFile(sendmail, "#!/bin/sh\n"
                                                "cat >> \"$(dirname \"$0\")/messages\"\n"
                                                "echo sent >> \"$(dirname \"$0\")/calls\"\n"
                                                "exit 1\n"));
    QFile::setPermissions(sendmail, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const PhpTool::Result result
        = PhpTool::run({"-d", "sendmail_path=" + sendmail, "-r",
                        "include '_.htVqGlobalFunction.php';"
                        "echo vqSendMail('owner@site.test', 's', 'b') ? 'true' : 'false';"},
                       site.path());
    QCOMPARE(QString::fromUtf8(result.output), QString("false"));
    QCOMPARE(TestFiles::readFile(site.filePath("calls")), QByteArray("sent\n"));
}

void tst_PhpSiteFiles::publishedForTheirModule_data()
{
    QTest::addColumn<QStringList>("modules");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("common only") << QStringList{"COMMON_PHP"}
                                 << QStringList{"vqCommonFunction.php"};
    QTest::newRow("critical only")
        << QStringList{"CRITICAL_PHP"} << QStringList{"_.htVqGlobalFunction.php"};
    // The names must be in the order in which the test looks for the files, as the two lists are
    // compared with their order.
    QTest::newRow("both") << QStringList{"CRITICAL_PHP", "COMMON_PHP"}
                          << QStringList{"_.htVqGlobalFunction.php", "vqCommonFunction.php"};
}

void tst_PhpSiteFiles::publishedForTheirModule()
{
    QFETCH(QStringList, modules);
    QFETCH(QStringList, written);
    GenerationTestSite site;
    QVERIFY(site.opened);
    GlobalHTMLGenerationContext ctx(&site.project, site.pass.get());
    for (const QString &module : std::as_const(modules))
        ctx.addModule(module);
    site.pass->startGeneration();
    // The keys under which the project finds its files are not always their names on disk: the
    // global file's key lacks the leading "_." and the extension, while the common file's key is
    // its name.
    for (const char *key : {"htVqGlobalFunction", "vqCommonFunction.php"}) {
        SynchronizedContainer *file = site.project.siteFile(key);
        QVERIFY2(file, key);
        // Both files are asked to publish in every row. Whether a file is written depends on the
        // modules added to the context.
        file->publish(&ctx, site.pass.get());
    }
    QStringList found;
    for (const char *name : {"_.htVqGlobalFunction.php", "vqCommonFunction.php"}) {
        if (QFileInfo::exists(site.workPath() + name))
            found.append(name);
    }
    QCOMPARE(found, written);
    for (const QString &name : std::as_const(written))
        QVERIFY(site.console.contains(name + " updated !"));
}

void tst_PhpSiteFiles::writtenOnceWithOneIdentifier()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    auto *global
        = dynamic_cast<GlobalPhpFunctionsFile *>(site.project.siteFile("htVqGlobalFunction"));
    QVERIFY(global);
    // The lambda reads site.pass at each call, so after newPass() it works with the new pass and a
    // new context. Clearing the console limits the "updated !" check to the latest publication.
    const auto publish = [&] {
        GlobalHTMLGenerationContext ctx(&site.project, site.pass.get());
        ctx.addModule("CRITICAL_PHP");
        site.console.clear();
        site.pass->startGeneration();
        global->publish(&ctx, site.pass.get());
    };
    publish();
    QCOMPARE(site.console.filter("updated !"), QStringList{"_.htVqGlobalFunction.php updated !"});
    const QByteArray first = TestFiles::readFile(site.workPath() + "_.htVqGlobalFunction.php");
    QVERIFY(first.contains("$vqSpecialIdentifier='" + global->adminTokenSource().toUtf8() + "';"));

    // An unchanged file is not written again in a second pass, but it must still be counted among
    // the files generated.
    site.newPass();
    publish();
    QVERIFY(site.console.filter("updated !").isEmpty());
    QVERIFY(site.pass->generatedFiles().contains("_.htVqGlobalFunction.php"));
    QCOMPARE(TestFiles::readFile(site.workPath() + "_.htVqGlobalFunction.php"), first);

    // A touched stamp gives a new token source, written at the next publication.
    // Stamps are made from the time in milliseconds.
    const QString earlier = global->modificationId();
    // Two stamps made within the same millisecond are equal, so one call might leave the token
    // source, and with it the file's text, unchanged.
    while (global->modificationId() == earlier)
        global->setModified();
    site.newPass();
    publish();
    QCOMPARE(site.console.filter("updated !"), QStringList{"_.htVqGlobalFunction.php updated !"});
    QVERIFY(TestFiles::readFile(site.workPath() + "_.htVqGlobalFunction.php")
                .contains("='" + global->adminTokenSource().toUtf8() + "';"));
}

void tst_PhpSiteFiles::webSpaceReadAtEachWrite()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    auto *global
        = dynamic_cast<GlobalPhpFunctionsFile *>(site.project.siteFile("htVqGlobalFunction"));
    QVERIFY(global);
    const QString path = site.dir.filePath("global.php");

    // buildFile is called directly with a path and no context, so neither modules nor a pass play
    // a part. No web space is assigned yet, hence the @not_set host.
    QVERIFY(global->buildFile(nullptr, path));
    QVERIFY(TestFiles::readFile(path).contains("$vqSqlproperty_host=\"@not_set\";\n"));

    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.databaseSettings().enabled = true;
    settings.databaseSettings().sqlHost = "sql.site.test";
    settings.databaseSettings().sqlPassword.setValue("pw'");
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    Identity::instance().assign("user", webSpace);
    // The same file object now gives the new values, which shows that the settings are read at
    // each write and not kept from its creation.
    QVERIFY(global->buildFile(nullptr, path));
    const QByteArray text = TestFiles::readFile(path);
    QVERIFY(text.contains("$vqSqlproperty_host='sql.site.test';\n"));
    QVERIFY(text.contains("$vqSqlproperty_pwd='pw\\'';\n"));
}

void tst_PhpSiteFiles::failedWriteReported()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    // Folders in the way of both files.
    QVERIFY(QDir().mkpath(site.workPath() + "_.htVqGlobalFunction.php/x"));
    // A file cannot be written where a folder has its name, and the inner folder x keeps the outer
    // one from being removed as an empty one.
    QVERIFY(QDir().mkpath(site.workPath() + "vqCommonFunction.php/x"));
    GlobalHTMLGenerationContext ctx(&site.project, site.pass.get());
    ctx.addModule("CRITICAL_PHP");
    ctx.addModule("COMMON_PHP");
    site.pass->startGeneration();
    site.project.siteFile("htVqGlobalFunction")->publish(&ctx, site.pass.get());
    site.project.siteFile("vqCommonFunction.php")->publish(&ctx, site.pass.get());
    // The names are sorted so that the comparison does not depend on the order in which the
    // failures were recorded.
    QStringList failed = site.pass->failedFiles();
    failed.sort();
    QCOMPARE(failed, QStringList({"_.htVqGlobalFunction.php", "vqCommonFunction.php"}));
    QVERIFY(!site.console.join('\n').contains("updated !"));
}

void tst_PhpSiteFiles::identifierSurvivesReopening()
{
    QString identifier;
    QString tokenSource;
    QString sitePath;
    // Declared outside the block so that the copied site is still there after the first project
    // has gone.
    QTemporaryDir keep;
    {
        GenerationTestSite site;
        QVERIFY(site.opened);
        const auto *global
            = dynamic_cast<GlobalPhpFunctionsFile *>(site.project.siteFile("htVqGlobalFunction"));
        QVERIFY(global);
        QVERIFY(
            dynamic_cast<CommonPhpFunctionsFile *>(site.project.siteFile("vqCommonFunction.php")));
        // Saving brings the file's stored version up to date, which renews the stamp once.
        QVERIFY(site.project.save());
        // Read after the save, because the token source contains the stamp that saving renews: a
        // value taken earlier would not match the reopened project.
        identifier = global->specialIdentifier();
        tokenSource = global->adminTokenSource();
        QVERIFY(FileSystemUtil::copyFolder(site.sitePath(), keep.filePath("site")));
    }
    const QByteArray stored = TestFiles::readFile(keep.filePath("site/web_project.xml"));
    QVERIFY(stored.contains("<_.htVqGlobalFunction.php>"));
    QVERIFY(stored.contains("<special_identifier val=\"" + identifier.toUtf8() + "\"/>"));
    QVERIFY(stored.contains("<vqCommonFunction.php>"));

    // A second project reads the copy, so the identifier and stamp compared below can only come
    // from the stored XML. New ones made on opening would differ.
    WebProject reopened;
    QVERIFY(reopened.open(keep.filePath("site") + '/'));
    const auto *global
        = dynamic_cast<GlobalPhpFunctionsFile *>(reopened.siteFile("htVqGlobalFunction"));
    QVERIFY(global);
    QCOMPARE(global->specialIdentifier(), identifier);
    QCOMPARE(global->adminTokenSource(), tokenSource);
}

VELLORIA_TEST_GUILESS_MAIN(tst_PhpSiteFiles)
#include "tst_PhpSiteFiles.moc"
