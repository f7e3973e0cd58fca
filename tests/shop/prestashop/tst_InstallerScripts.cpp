/*
 * Tests PHP installer scripts by running them behind a local web server and posting requests to
 * them as the desktop program would. Each test prepares files in the web root, the scripts' folder
 * or a MariaDB database, calls a service and then checks the JSON reply together with what is left
 * on disk and in the database. The server often answers with paths to move or delete rather than
 * acting itself, so the tests carry those operations out through the file services before the next
 * step. One site and one database are shared by the tests, which therefore write a fresh token and
 * clear leftovers before relying on them. Tests that need the database skip themselves when it is
 * not available.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "shop/prestashop/UnzipThread.h"

#include "InstallerSite.h"
#include "PhpTool.h"
#include "SelfSignedCertificate.h"
#include "ShopDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

using Items = InstallerSite::Items;

// Creates the missing parent folders first, so callers can name any depth at once. An existing
// file is replaced, because WriteOnly truncates. A failed open or a short write gives false.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Lists files at every depth, hidden ones included, each path beginning with the folder as it was
// passed. Folders are not listed, so an empty one goes unnoticed when two listings are compared.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The iterator promises no order. Sorting makes two listings comparable and gives the packer
    // its names in a fixed order.
    files.sort();
    return files;
}

// Packs the files (path below the archive's root, content) into an archive.
bool packArchive(const QString &archive, const QMap<QString, QByteArray> &files)
{
    // The sources live in a temporary folder that is deleted on return, so the packer has to
    // finish before this function ends.
    QTemporaryDir sources;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        if (!writeFile(sources.filePath(it.key()), it.value()))
            return false;
    }
    QProcess python;
    // The packer takes the archive to write, the folder the sources lie in and then the names
    // relative to that folder. The map's keys are exactly those names, in sorted order.
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral(VELLORIA_SOURCE_DIR "/tools/pack_zip.py"), archive,
                             sources.path()}
                     + files.keys());
    // A packer that cannot be started or runs longer than 30 seconds fails here as well as one
    // that ends with an error code.
    return python.waitForFinished(30000) && python.exitCode() == 0;
}

// A store as its archive holds it: in a "prestashop" folder, with its web installer, its settings
// and templates it compiled.
QMap<QString, QByteArray> fakeStore()
{
    // Several entries exist for one later check: the closing tag in defines_custom.inc.php has to
    // disappear when the template is hooked in, and of the two files in the compile folder
    // old.tpl.php is to be deleted while index.php stays.
    return {{"prestashop/install/index.php", "<?php echo 'wizard';\n"},
            {"prestashop/config/settings.inc.php", "<?php\n"},
            {"prestashop/config/defines_custom.inc.php", "<?php\ndefine('X', 1);\n?>\n"},
            {"prestashop/cache/smarty/compile/index.php", "<?php\n"},
            {"prestashop/cache/smarty/compile/old.tpl.php", "old"}};
}

// The digest comes in lower-case hex, which unpacksOnlyAGenuineArchive turns into capitals for one
// of its rows.
QString sha256Of(const QString &path)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(TestFiles::readFile(path), QCryptographicHash::Sha256).toHex());
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls each slot once per
// row of the _data slot of the same name. That order matters here, because files, token and tables
// left by one test are still there for the next.
class tst_InstallerScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyScriptIsValidPhp();
    void archivesAreReproducible_data();
    void archivesAreReproducible();
    void refusesUnauthorisedRequests_data();
    void refusesUnauthorisedRequests();
    void autotestsPassOnThisServer();
    void unknownServices();
    void removesOnlyInsideTheWebRoot_data();
    void removesOnlyInsideTheWebRoot();
    void movesCreatesAndChangesModes();
    // Has to run before the tests of prefixes and removal. They leave the table vqXps_1_5_2_0_keep
    // behind, which begins with the dbPrefix that step() sends by default, and execute_install
    // refuses a prefix already in use.
    void installsAndRemovesAShop();
    void updatesTheCurrentShopsInterface();
    void unpacksOnlyAGenuineArchive_data();
    void unpacksOnlyAGenuineArchive();
    void downloadsOnlyAGenuineArchive_data();
    void downloadsOnlyAGenuineArchive();
    void refusesBadShopParameters_data();
    void refusesBadShopParameters();
    void installationNeedsAFreePrefix_data();
    void installationNeedsAFreePrefix();
    void removalDropsTheShopsTables();
    void rollbackDropsOnlyItsPrefix();

private:
    // Posts a job step with the parameters of an installation and the extra ones; fails the test
    // on a reply that is not successful.
    QJsonObject step(const QString &service, const Items &extra = {});
    // Carries out a reply's deletions and moves through the file services, as the program does: the
    // reply's paths are relative to the web root, the services' to the scripts' folder.
    bool applyFileOperations(const QJsonObject &reply);
    // Brings the web root and the scripts' folder back to freshly uploaded scripts with a new
    // token. The database is not touched; resetTables does that.
    void cleanWebRoot();
    // Leaves the database "shop" with exactly the tables named.
    void resetTables(const QStringList &tables);
    // Sorted names, or the single entry "(failed)" when the query did not succeed.
    QStringList tables();
    // The connection items of the test's database.
    Items database() const;

    ShopDatabase m_database;
    // Stays false when MariaDB is not installed. Tests that need tables check it and skip, while
    // the others run regardless.
    bool m_databaseStarted = false;
    InstallerSite m_site;
};

void tst_InstallerScripts::initTestCase()
{
    // A skip in initTestCase skips the whole class, which is right here since each later test
    // needs PHP in some way.
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    QVERIFY(m_site.start());
    QVERIFY(m_site.uploadScripts());
    // A missing MariaDB is tolerated, but one that is installed and does not start is a failure,
    // reported with its log.
    if (ShopDatabase::isAvailable()) {
        m_databaseStarted
            = m_database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-db/schema.sql"));
        QVERIFY2(m_databaseStarted, qPrintable(m_database.log()));
    }
}

void tst_InstallerScripts::everyScriptIsValidPhp()
{
    QTemporaryDir unpacked;
    // Collects two kinds of scripts: those compiled into the program as resources and those inside
    // the two interface archives, which must be unpacked before they can be checked.
    QStringList scripts = filesBelow(QStringLiteral(":/prestashop/installer"));
    for (const char *archive : {"vq-api-1.5.2.0.zip", "vq-apiUpdate-1.5.2.0.zip"}) {
        // Each archive gets a folder named after itself, so that the files of one do not overwrite
        // the same paths of the other.
        const QString target = unpacked.filePath(QLatin1String(archive));
        QVERIFY(UnzipThread::unzip(QStringLiteral(":/prestashop/installer/") + archive, target));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/vq/WInfo.php")));
        scripts += filesBelow(target);
    }
    int checked = 0;
    for (const QString &script : std::as_const(scripts)) {
        if (!script.endsWith(QLatin1String(".php")))
            continue;
        // PHP is a separate process and cannot open Qt resource paths, so such a script is copied
        // to disk first. The leading ":/" is cut off: ":/prestashop/installer/x.php" becomes
        // "resource/prestashop/installer/x.php" below the temporary folder.
        QString path = script;
        if (script.startsWith(QLatin1Char(':'))) {
            path = unpacked.filePath(QStringLiteral("resource/") + script.mid(2));
            QVERIFY(writeFile(path, TestFiles::readFile(script)));
        }
        QString message;
        // The message names the original script, not the copy, so a resource can be found in the
        // sources.
        QVERIFY2(PhpTool::lint(path, &message), qPrintable(script + QLatin1Char('\n') + message));
        ++checked;
    }
    // Guards against a loop that skipped every entry and so checked nothing.
    QVERIFY(checked > 0);
}

void tst_InstallerScripts::archivesAreReproducible_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("sources");
    QTest::newRow("test archive") << "zip-test.zip"
                                  << "zip-test";
    // Both interface archives are packed from the same "api" folder, so a change to a source there
    // calls for packing both again.
    QTest::newRow("interface") << "vq-api-1.5.2.0.zip"
                               << "api";
    QTest::newRow("interface update") << "vq-apiUpdate-1.5.2.0.zip"
                                      << "api";
}

// Packing the sources again, in another folder and at another time, gives the same bytes as the
// archive compiled into the program.
void tst_InstallerScripts::archivesAreReproducible()
{
    QFETCH(QString, archive);
    QFETCH(QString, sources);
    const QString folder
        = QStringLiteral(VELLORIA_SOURCE_DIR "/src/shop/prestashop/archives/") + sources;
    QStringList names;
    // Cutting the folder and its slash leaves names relative to the folder, which is what the
    // packer expects. With the folder "/s/api", the file "/s/api/vq/WInfo.php" becomes
    // "vq/WInfo.php".
    for (const QString &file : filesBelow(folder))
        names.append(file.mid(folder.size() + 1));
    QTemporaryDir output;
    const QString packed = output.filePath(archive);
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        QStringList{QStringLiteral(VELLORIA_SOURCE_DIR "/tools/pack_zip.py"), packed, folder}
            + names);
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    // Comparing digests instead of the archives keeps the output of a failure short.
    QCOMPARE(
        QCryptographicHash::hash(TestFiles::readFile(packed), QCryptographicHash::Sha256).toHex(),
        QCryptographicHash::hash(
            TestFiles::readFile(QStringLiteral(":/prestashop/installer/") + archive),
            QCryptographicHash::Sha256)
            .toHex());
}

void tst_InstallerScripts::refusesUnauthorisedRequests_data()
{
    const QString token = InstallerSite::token();
    const Items service{{QStringLiteral("service"), QStringLiteral("execute_autotests")}};
    // "form" is posted, "query" goes into the URL, "fileToken" is what the server's token file
    // holds and "ageSeconds" is how far back that file is dated. Every row expects the same
    // refusal.
    QTest::addColumn<Items>("form");
    QTest::addColumn<Items>("query");
    QTest::addColumn<QString>("fileToken");
    QTest::addColumn<int>("ageSeconds");
    QTest::newRow("no token") << service << Items() << token << 0;
    QTest::newRow("wrong token") << service
                                        + Items{{"token", "{5d8c4f8e-1b2a-4c3d-9e8f-0a1b2c3d4e50}"}}
                                 << Items() << token << 0;
    // The right token is in the file, but the request carries it in the query. This proves that
    // the scripts accept it from the posted form alone.
    QTest::newRow("token sent by GET")
        << service << Items{{"service", "execute_autotests"}, {"token", token}} << token << 0;
    // The token itself is right; what is refused is a token file last modified 7200 seconds ago.
    QTest::newRow("token two hours old")
        << service + Items{{"token", token}} << Items() << token << 7200;
    QTest::newRow("empty token everywhere") << service + Items{{"token", ""}} << Items() << "" << 0;
    // Request and file agree here, so a mere comparison would let this through. The refusal shows
    // that the token's form is checked too.
    QTest::newRow("token in another form")
        << service + Items{{"token", "abc"}} << Items() << "abc" << 0;
    // A null fileToken, unlike any written one, tells the test to remove the token file.
    QTest::newRow("missing token file")
        << service + Items{{"token", token}} << Items() << QString() << 0;
}

void tst_InstallerScripts::refusesUnauthorisedRequests()
{
    QFETCH(Items, form);
    QFETCH(Items, query);
    QFETCH(QString, fileToken);
    QFETCH(int, ageSeconds);
    const QString tokenFile = m_site.scriptsFolder() + QStringLiteral("/vq-token.php");
    if (fileToken.isNull()) {
        QFile::remove(tokenFile);
    } else {
        QVERIFY(m_site.writeToken(fileToken));
        // Changing a file's time needs an open file. ReadWrite keeps the content, whereas
        // WriteOnly would truncate the token that was just written.
        QFile file(tokenFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    }
    const InstallerSite::Reply reply = m_site.post(form, query);
    // Status and body are the same for every row, so the answer does not tell the sender which
    // check failed.
    QCOMPARE(reply.status, 403);
    QCOMPARE(reply.body, QByteArray("Access denied."));
}

void tst_InstallerScripts::autotestsPassOnThisServer()
{
    // The test before this one leaves the token file missing or outdated, so it is written anew.
    // It must also precede the listing below, or the token would count as a file the autotests
    // left behind.
    QVERIFY(m_site.writeToken(InstallerSite::token()));
    const QStringList before = filesBelow(m_site.root());
    const InstallerSite::Reply reply = m_site.service(QStringLiteral("execute_autotests"));
    QCOMPARE(reply.status, 200);
    const QJsonObject json = reply.json();
    QVERIFY2(json.value(QStringLiteral("success")).toBool(), reply.body.constData());
    // A reply without "failRequired" counts as no failure; the list of required tests is checked
    // separately below.
    QVERIFY2(!json.value(QStringLiteral("failRequired")).toBool(), reply.body.constData());
    const QJsonObject optional = json.value(QStringLiteral("testsOptional")).toObject();
    QCOMPARE(optional.value(QStringLiteral("zip_test")).toString(), QStringLiteral("ok"));
    QCOMPARE(optional.value(QStringLiteral("curl_test")).toString(), QStringLiteral("ok"));
    // QJsonObject returns its keys sorted, so the expected names have to be in alphabetical order.
    // A test added to the scripts must be added here as well.
    QCOMPARE(json.value(QStringLiteral("testsRequired")).toObject().keys(),
             (QStringList{"gd", "mysql_support", "phpversion", "safe_mode", "system"}));
    // The tests clean up what they made.
    QCOMPARE(filesBelow(m_site.root()), before);
}

void tst_InstallerScripts::unknownServices()
{
    QVERIFY(m_site.writeToken(InstallerSite::token()));
    for (const char *name : {"", "info"}) {
        const QJsonObject json = m_site.service(QLatin1String(name)).json();
        // The default of true makes a reply without "success", or one that is not JSON at all,
        // fail the test instead of looking like the expected refusal.
        QCOMPARE(json.value(QStringLiteral("success")).toBool(true), false);
        QCOMPARE(json.value(QStringLiteral("message")).toString(),
                 QStringLiteral("Unknown service"));
        QCOMPARE(json.value(QStringLiteral("messageId")).toInt(), 1);
    }
}

void tst_InstallerScripts::removesOnlyInsideTheWebRoot_data()
{
    // "path" is sent to the service and starts from the scripts' folder, while "gone" and "kept"
    // start from the web root. The request "../img/old" is therefore checked as "img/old". A row
    // with no "gone" checks only that the kept files survive.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("gone");
    QTest::addColumn<QStringList>("kept");
    const QString outside = QStringLiteral("../outside.txt");
    QTest::newRow("folder below the root")
        << "../img/old" << true << "img/old" << QStringList{"img/new.txt", outside};
    QTest::newRow("beside the web root")
        << "../../outside.txt" << false << QString() << QStringList{outside};
    // The file does lie inside the web root. It is refused because the path is absolute, so the
    // service takes relative paths only.
    QTest::newRow("absolute path")
        << m_site.root() + "/img/new.txt" << false << QString() << QStringList{"img/new.txt"};
    QTest::newRow("the web root") << ".." << false << QString() << QStringList{"img/new.txt"};
    QTest::newRow("the scripts folder")
        << "." << false << QString() << QStringList{"autotests/index.php"};
    // The path looks as if it stays in the web root, but the link leads out of it. Checking the
    // text of the path would not be enough; the place it resolves to counts.
    QTest::newRow("through a link out") << "../link/secret.txt" << false << QString()
                                        << QStringList{outside, "../elsewhere/secret.txt"};
    // A link inside the web root may be removed, but the removal must not follow it: the folder it
    // points to keeps its content.
    QTest::newRow("the link itself")
        << "../link" << true << "link" << QStringList{"../elsewhere/secret.txt"};
    QTest::newRow("backslashes") << "..\\..\\outside.txt" << false << QString()
                                 << QStringList{outside};
    // Removing what does not exist succeeds, so a removal can be repeated after an interruption.
    QTest::newRow("already gone") << "../img/none" << true << "img/none" << QStringList();
}

// Paths are relative to the scripts' folder; "../" names the web root, "../../" what lies beside.
void tst_InstallerScripts::removesOnlyInsideTheWebRoot()
{
    QFETCH(QString, path);
    QFETCH(bool, success);
    QFETCH(QString, gone);
    QFETCH(QStringList, kept);
    const QString root = m_site.root();
    // The files are written again for every row, because an earlier row may have removed them.
    QVERIFY(writeFile(root + QStringLiteral("/img/old/a/b.txt"), "b"));
    QVERIFY(writeFile(root + QStringLiteral("/img/new.txt"), "new"));
    QVERIFY(writeFile(root + QStringLiteral("/../outside.txt"), "outside"));
    QVERIFY(writeFile(root + QStringLiteral("/../elsewhere/secret.txt"), "secret"));
    // QFile::link fails when the name is taken, and most rows leave the link in place for the next
    // one.
    QFile::remove(root + QStringLiteral("/link"));
    QVERIFY(QFile::link(root + QStringLiteral("/../elsewhere"), root + QStringLiteral("/link")));
    QVERIFY(m_site.writeToken(InstallerSite::token()));

    const QJsonObject json = m_site
                                 .service(QStringLiteral("rm"),
                                          {{QStringLiteral("rm-sourceFilePath"), path},
                                           {QStringLiteral("rm-iomode"), QStringLiteral("4099")}})
                                 .json();
    QCOMPARE(json.value(QStringLiteral("success")).toBool(), success);
    // QFileInfo::exists follows links and is false for a link whose target is missing. The second
    // check makes sure that the link itself is gone as well.
    if (!gone.isEmpty())
        QVERIFY(!QFileInfo(root + QLatin1Char('/') + gone).exists()
                && !QFileInfo(root + QLatin1Char('/') + gone).isSymLink());
    for (const QString &file : std::as_const(kept))
        QVERIFY2(QFileInfo::exists(root + QLatin1Char('/') + file), qPrintable(file));
    // These lie beside the web root, where cleanWebRoot does not reach, so the test removes them
    // itself.
    QFile::remove(root + QStringLiteral("/../outside.txt"));
    QDir(root + QStringLiteral("/../elsewhere")).removeRecursively();
}

void tst_InstallerScripts::movesCreatesAndChangesModes()
{
    const QString root = m_site.root();
    QVERIFY(m_site.writeToken(InstallerSite::token()));
    QVERIFY(writeFile(root + QStringLiteral("/shop/a.txt"), "a"));

    // Reduces a reply to its "success" value; a reply without one counts as false.
    auto call = [this](const QString &service, const Items &parameters) {
        return m_site.service(service, parameters).json().value(QStringLiteral("success")).toBool();
    };
    QVERIFY(call(QStringLiteral("mv"),
                 {{"mv-sourceFilePath", "../shop/a.txt"}, {"mv-targetFilePath", "../shop/b.txt"}}));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/shop/b.txt")));
    // The target lies beside the web root. The move has to be refused before anything happens, so
    // the source must still be there afterwards.
    QVERIFY(!call(QStringLiteral("mv"), {{"mv-sourceFilePath", "../shop/b.txt"},
                                         {"mv-targetFilePath", "../../moved-out.txt"}}));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/shop/b.txt")));

    // Neither "new" nor "deeper" exists yet, so the service must create the parents too. Modes
    // travel as decimal text: octal 0755 is sent as "493".
    QVERIFY(call(QStringLiteral("mkdir"), {{"mkdir-targetFilePath", "../shop/new/deeper"},
                                           {"mkdir-permissions", QString::number(0755)}}));
    QVERIFY(QFileInfo(root + QStringLiteral("/shop/new/deeper")).isDir());
    QVERIFY(!call(QStringLiteral("mkdir"),
                  {{"mkdir-targetFilePath", "../../made-out"}, {"mkdir-permissions", "-1"}}));

    // Set-user-id and other bits beyond 02777 are never given.
    QVERIFY(call(QStringLiteral("chmod"), {{"chmod-sourceFilePath", "../shop/b.txt"},
                                           {"chmod-permissions", QString::number(04640)},
                                           {"chmod-iomode", "1"}}));
    // Qt reports the owner's rights under the Owner flags besides the User ones. The mask drops
    // the Owner flags, so that the comparison need not list both.
    QCOMPARE(QFileInfo(root + QStringLiteral("/shop/b.txt")).permissions()
                 & (QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup
                    | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther),
             QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    // A mode that is not a number is refused instead of being read as zero, which would take away
    // every right.
    QVERIFY(!call(QStringLiteral("chmod"), {{"chmod-sourceFilePath", "../shop/b.txt"},
                                            {"chmod-permissions", "rwx"},
                                            {"chmod-iomode", "1"}}));
}

namespace {

// The defaults that step() adds to a request. The dbPrefix differs from the "vq_ps_1_5_2_0_" of
// the database tests by one letter, so the two sets of tables can be told apart.
Items installParameters()
{
    return {{"is_installing", "1"},        {"updating_api", "0"},
            {"is_uninstalling", "0"},      {"force_local_unzip", "0"},
            {"presta_version", "1.5.2.0"}, {"dbPrefix", "vqXps_1_5_2_0_"},
            {"permissions_mode", "1"}};
}

} // namespace

QJsonObject tst_InstallerScripts::step(const QString &service, const Items &extra)
{
    // The extra items come first, and a default is added only when its name was not given, so each
    // name is sent once with the caller's value winning. A test that passes dbPrefix
    // "vq_ps_1_5_2_0_" does not also send the default prefix.
    Items parameters = extra;
    for (const auto &item : installParameters() + database()) {
        const bool given = std::any_of(parameters.cbegin(), parameters.cend(),
                                       [&item](const auto &p) { return p.first == item.first; });
        if (!given)
            parameters.append(item);
    }
    // The reply is handed back whatever it says, so callers check "success" themselves and can
    // test refusals in the same way.
    return m_site.service(service, parameters).json();
}

bool tst_InstallerScripts::applyFileOperations(const QJsonObject &reply)
{
    const QJsonObject deletions = reply.value(QStringLiteral("deleteFilePaths")).toObject();
    const QJsonObject moves = reply.value(QStringLiteral("moveFilePaths")).toObject();
    bool done = true;
    // Each key is a source and the first element of its array the target. The pair
    // "prestashop/prestashop" and "vq_ps2_1_5_2_0_" is sent as "../prestashop/prestashop" and
    // "../vq_ps2_1_5_2_0_".
    for (auto it = moves.constBegin(); it != moves.constEnd(); ++it) {
        // Once a call fails, "done" short-circuits the remaining ones, deletions included, so no
        // further requests are sent. A reply that names no operations gives true.
        done = done
               && m_site
                      .service(
                          QStringLiteral("mv"),
                          {{QStringLiteral("mv-sourceFilePath"), QStringLiteral("../") + it.key()},
                           {QStringLiteral("mv-targetFilePath"),
                            QStringLiteral("../") + it.value().toArray().at(0).toString()}})
                      .json()
                      .value(QStringLiteral("success"))
                      .toBool();
    }
    for (auto it = deletions.constBegin(); it != deletions.constEnd(); ++it) {
        done = done
               && m_site
                      .service(
                          QStringLiteral("rm"),
                          {{QStringLiteral("rm-sourceFilePath"), QStringLiteral("../") + it.key()},
                           {QStringLiteral("rm-iomode"), QStringLiteral("4099")}})
                      .json()
                      .value(QStringLiteral("success"))
                      .toBool();
    }
    return done;
}

void tst_InstallerScripts::cleanWebRoot()
{
    const QDir root(m_site.root());
    for (const QString &entry : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The scripts' folder is itself inside the web root and must survive, since the server
        // runs the scripts from there.
        if (entry != QLatin1String("autotests"))
            QDir(root.filePath(entry)).removeRecursively();
    }
    // Archives, a named digest and a job record would carry one test's state into the next. They
    // have to go before the upload, because "*.zip" also matches zip-test.zip, which belongs in
    // this folder.
    QDir scripts(m_site.scriptsFolder());
    for (const QString &name : scripts.entryList({"*.zip", "vq-archive.php", "vq-job.php"}))
        QFile::remove(scripts.filePath(name));
    QVERIFY(m_site.uploadScripts());
    // A token that is too old is refused, so each test starts with one written just now.
    QVERIFY(m_site.writeToken(InstallerSite::token()));
}

// One installation through every step, then its removal: what each step answers, and what the
// web root holds after the program carried out the answered operations.
void tst_InstallerScripts::installsAndRemovesAShop()
{
    if (!m_databaseStarted)
        QSKIP("MariaDB is not installed");
    cleanWebRoot();
    const QString root = m_site.root();
    const QString scripts = m_site.scriptsFolder();
    QVERIFY(packArchive(scripts + QStringLiteral("/prestashop_1.5.2.0.zip"), fakeStore()));
    // QFile::copy does not overwrite, so this relies on cleanWebRoot having removed the copy of an
    // earlier test.
    QVERIFY(QFile::copy(QStringLiteral(":/prestashop/installer/vq-api-1.5.2.0.zip"),
                        scripts + QStringLiteral("/vq-api-1.5.2.0.zip")));
    QVERIFY(writeFile(root + QStringLiteral("/prestashop/stale.txt"), "stale"));
    // An earlier shop keeps its folder; the new one takes the next name.
    QVERIFY(writeFile(root + QStringLiteral("/vq_ps_1_5_2_0_/index.php"), "earlier"));

    QJsonObject reply = step(QStringLiteral("uncompress_prestashop_step1"));
    QVERIFY2(reply.value(QStringLiteral("success")).toBool(),
             qPrintable(reply.value("message").toString()));
    // The first step deletes nothing itself. It names what is left in the unpacking folder, and
    // the program has to remove that before the archive is unpacked there.
    QCOMPARE(reply.value(QStringLiteral("deleteFilePaths")).toObject().keys(),
             QStringList{"prestashop/stale.txt"});
    QVERIFY(applyFileOperations(reply));

    reply = step(QStringLiteral("uncompress_prestashop_step2"));
    QVERIFY2(reply.value(QStringLiteral("success")).toBool(),
             qPrintable(reply.value("message").toString()));
    // The folder name appears twice because the archive holds its own "prestashop" folder and is
    // unpacked into one of the same name.
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/prestashop/prestashop/install/index.php")));
    QVERIFY(!QFileInfo::exists(scripts + QStringLiteral("/prestashop_1.5.2.0.zip")));

    reply = step(QStringLiteral("uncompress_prestashop_step3"));
    QVERIFY2(reply.value(QStringLiteral("success")).toBool(),
             qPrintable(reply.value("message").toString()));
    const QJsonObject moves = reply.value(QStringLiteral("moveFilePaths")).toObject();
    QCOMPARE(moves.keys(), QStringList{"prestashop/prestashop"});
    // The name "vq_ps_1_5_2_0_" is taken by the earlier shop, so a 2 is put after "ps". Later
    // steps find the shop under this name, so the move has to be carried out before
    // execute_install.
    QCOMPARE(moves.value("prestashop/prestashop").toArray().at(0).toString(),
             QStringLiteral("vq_ps2_1_5_2_0_"));
    QVERIFY(applyFileOperations(reply));
    const QString shop = root + QStringLiteral("/vq_ps2_1_5_2_0_");

    reply = step(QStringLiteral("execute_install"));
    QVERIFY2(reply.value(QStringLiteral("success")).toBool(),
             qPrintable(reply.value("message").toString()));
    QCOMPARE(reply.value(QStringLiteral("url")).toString(),
             m_site.address(QStringLiteral("vq_ps2_1_5_2_0_/install/index.php")));
    QVERIFY(
        !reply.value(QStringLiteral("_PHP_SESSION")).toObject().value("id").toString().isEmpty());

    reply = step(QStringLiteral("install_extensions_step1"));
    QVERIFY2(reply.value(QStringLiteral("success")).toBool(),
             qPrintable(reply.value("message").toString()));
    QVERIFY(QFileInfo::exists(shop + QStringLiteral("/vq/template.php")));
    reply = step(QStringLiteral("install_extensions_step2"));
    QVERIFY(reply.value(QStringLiteral("success")).toBool());
    // The compiled template is stale once the interface is installed, while the folder's index.php
    // is not named and stays.
    QCOMPARE(reply.value(QStringLiteral("deleteFilePaths")).toObject().keys(),
             QStringList{"vq_ps2_1_5_2_0_/cache/smarty/compile/old.tpl.php"});
    QVERIFY(applyFileOperations(reply));
    // Hooking twice loads the template function once.
    for (int i = 0; i < 2; ++i)
        QVERIFY(step(QStringLiteral("install_extensions_step3")).value("success").toBool());
    // The closing tag of the original file is gone. Had it stayed, the appended line would stand
    // outside the PHP code and be printed as text instead of being run.
    QCOMPARE(TestFiles::readFile(shop + QStringLiteral("/config/defines_custom.inc.php")),
             QByteArray("<?php\ndefine('X', 1);\n"
                        "require_once dirname(__DIR__) . '/vq/template.php';\n"));

    reply = step(QStringLiteral("execute_clean_step1"));
    QVERIFY(reply.value(QStringLiteral("success")).toBool());
    // The mode is a plain JSON number, so octal 02755 arrives as 1517.
    QCOMPARE(reply.value(QStringLiteral("chmodFilePaths")).toObject().value("vq_ps2_1_5_2_0_"),
             QJsonValue(QJsonArray{02755, 0x1002, ""}));
    reply = step(QStringLiteral("execute_clean_step2"));
    QVERIFY(reply.value(QStringLiteral("success")).toBool());
    // Two things have to go at the end: the unpacking folder, now empty of the shop, and the
    // shop's web installer.
    QCOMPARE(reply.value(QStringLiteral("deleteFilePaths")).toObject().keys(),
             (QStringList{"prestashop", "vq_ps2_1_5_2_0_/install"}));
    QVERIFY(applyFileOperations(reply));
    reply = step(QStringLiteral("execute_clean_step3"));
    QVERIFY(reply.value(QStringLiteral("success")).toBool());
    QCOMPARE(reply.value(QStringLiteral("installName")).toString(),
             QStringLiteral("vq_ps2_1_5_2_0_"));
    const QString securityToken = reply.value(QStringLiteral("securityToken")).toString();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(securityToken).hasMatch());
    // The token in the reply must be the one stored in the shop, because the program knows it from
    // this reply alone.
    QCOMPARE(TestFiles::readFile(shop + QStringLiteral("/vq/vq-security-token.php")),
             "<?php\n$vqSecurityToken = '" + securityToken.toLatin1() + "';\n");
    // The complete content of the web root, so anything left over fails the test. The new shop is
    // listed first because "2" sorts before "_".
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"autotests", "vq_ps2_1_5_2_0_", "vq_ps_1_5_2_0_"}));
    // The job record that ties the steps together is removed when the installation is complete, so
    // that a later job does not continue this one.
    QVERIFY(!QFileInfo::exists(scripts + QStringLiteral("/vq-job.php")));

    // The earlier folder holds no interface: it is not the program's to remove.
    const Items removal{{"is_installing", "0"}, {"is_uninstalling", "1"}};
    reply
        = step(QStringLiteral("uninstall"), removal + Items{{"current_install", "vq_ps_1_5_2_0_"}});
    QVERIFY(!reply.value(QStringLiteral("success")).toBool());
    reply = step(QStringLiteral("uninstall"),
                 removal + Items{{"current_install", "vq_ps2_1_5_2_0_"}});
    QVERIFY(reply.value(QStringLiteral("success")).toBool());
    QCOMPARE(reply.value(QStringLiteral("shopFolder")).toString(),
             QStringLiteral("vq_ps2_1_5_2_0_"));
    // The uninstall step answers with the shop's folder to delete; it disappears only once that
    // operation is carried out.
    QVERIFY(applyFileOperations(reply));
    QVERIFY(!QFileInfo::exists(shop));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/vq_ps_1_5_2_0_/index.php")));
}

// An update works on the current shop the program names; its interface comes from the update
// archive and the shop gets a fresh security token.
void tst_InstallerScripts::updatesTheCurrentShopsInterface()
{
    cleanWebRoot();
    const QString shop = m_site.root() + QStringLiteral("/shop1");
    // The folder needs an interface to count as a shop of the program. The old token serves to
    // show that the last step replaces it.
    QVERIFY(writeFile(shop + QStringLiteral("/vq/vq-security-token.php"),
                      "<?php\n$vqSecurityToken = 'old';\n"));
    QVERIFY(writeFile(shop + QStringLiteral("/config/settings.inc.php"), "<?php\n"));
    QVERIFY(QFile::copy(QStringLiteral(":/prestashop/installer/vq-apiUpdate-1.5.2.0.zip"),
                        m_site.scriptsFolder() + QStringLiteral("/vq-apiUpdate-1.5.2.0.zip")));
    const Items update{{"is_installing", "0"}, {"updating_api", "1"}, {"current_install", "shop1"}};
    // An update goes through fewer steps than an installation: the interface is unpacked and
    // hooked in, without the step that names compiled templates for deletion.
    for (const char *service : {"install_extensions_step1", "install_extensions_step3"}) {
        const QJsonObject reply = step(QLatin1String(service), update);
        QVERIFY2(reply.value(QStringLiteral("success")).toBool(), service);
    }
    QVERIFY(QFileInfo::exists(shop + QStringLiteral("/vq/template.php")));
    // This shop had no defines_custom.inc.php, so the step has to create it with its opening tag.
    QCOMPARE(TestFiles::readFile(shop + QStringLiteral("/config/defines_custom.inc.php")),
             QByteArray("<?php\nrequire_once dirname(__DIR__) . '/vq/template.php';\n"));
    const QJsonObject reply = step(QStringLiteral("execute_clean_step3"), update);
    QCOMPARE(reply.value(QStringLiteral("installName")).toString(), QStringLiteral("shop1"));
    QVERIFY(
        !TestFiles::readFile(shop + QStringLiteral("/vq/vq-security-token.php")).contains("'old'"));
}

void tst_InstallerScripts::unpacksOnlyAGenuineArchive_data()
{
    // A null digest means that no vq-archive.php is written, and the archive is then unpacked
    // unchecked. "own" and "OWN" stand for the archive's real digest in small letters or capitals,
    // which is not known before the test packs the archive.
    QTest::addColumn<QString>("digest");
    QTest::addColumn<bool>("unpacked");
    QTest::newRow("no digest named") << QString() << true;
    QTest::newRow("its digest") << "own" << true;
    QTest::newRow("its digest in capitals") << "OWN" << true;
    QTest::newRow("another digest") << QString(64, QLatin1Char('0')) << false;
    QTest::newRow("no digest in the file") << "" << false;
}

// With the archive file named by the program, the archive is checked before a byte is unpacked;
// a damaged one is removed.
void tst_InstallerScripts::unpacksOnlyAGenuineArchive()
{
    QFETCH(QString, digest);
    QFETCH(bool, unpacked);
    cleanWebRoot();
    const QString root = m_site.root();
    const QString archive = m_site.scriptsFolder() + QStringLiteral("/prestashop_1.5.2.0.zip");
    QVERIFY(packArchive(archive, fakeStore()));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/prestashop")));
    if (!digest.isNull()) {
        if (digest.compare(QLatin1String("own"), Qt::CaseInsensitive) == 0)
            digest
                = digest == QLatin1String("own") ? sha256Of(archive) : sha256Of(archive).toUpper();
        // The archive already lies in the scripts' folder, so the URL is there only to complete
        // the file; no server is started to answer it.
        QVERIFY(writeFile(m_site.scriptsFolder() + QStringLiteral("/vq-archive.php"),
                          "<?php\n$vqArchiveUrl = 'https://127.0.0.1:1/prestashop_1.5.2.0.zip';\n"
                          "$vqArchiveSha256 = '"
                              + digest.toLatin1() + "';\n?>\n"));
    }
    const QJsonObject reply = step(QStringLiteral("uncompress_prestashop_step2"));
    QCOMPARE(reply.value(QStringLiteral("success")).toBool(), unpacked);
    // After a refusal the folder must be completely empty, which shows that the check comes before
    // the unpacking and not after it.
    QCOMPARE(QDir(root + QStringLiteral("/prestashop")).isEmpty(), !unpacked);
    // The archive is gone in either case: used up after unpacking, or removed as damaged.
    QVERIFY(!QFileInfo::exists(archive));
    if (!unpacked)
        QCOMPARE(reply.value(QStringLiteral("message")).toString(),
                 QStringLiteral("The shop archive is damaged or not genuine."));
}

void tst_InstallerScripts::downloadsOnlyAGenuineArchive_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("as published") << false;
    QTest::newRow("one byte changed") << true;
}

// The server downloads the named archive over https, from a peer whose certificate it trusts, and
// unpacks it only when it has the digest the program named.
void tst_InstallerScripts::downloadsOnlyAGenuineArchive()
{
    QFETCH(bool, changed);
    QTemporaryDir published;
    QVERIFY(createSelfSignedCertificate(published.path()));
    const QString archive = published.filePath(QStringLiteral("prestashop_1.5.2.0.zip"));
    QVERIFY(packArchive(archive, fakeStore()));
    // Taken before the byte is changed, so it is the digest of the genuine archive in both rows.
    const QString digest = sha256Of(archive);
    if (changed) {
        QByteArray bytes = TestFiles::readFile(archive);
        // Flipping one bit always changes the byte and keeps the archive's length, so a check of
        // the size alone would not notice.
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x01);
        QVERIFY(writeFile(archive, bytes));
    }
    LoopbackPeer peer;
    // openssl serves the files of the folder it runs in. Port 0 lets the system choose a free
    // port, which the expression reads from the line openssl prints when it is ready.
    QVERIFY2(peer.start(QStringLiteral("openssl"),
                        {"s_server", "-accept", "127.0.0.1:0", "-cert", "cert.pem", "-key",
                         "key.pem", "-WWW"},
                        QRegularExpression(QStringLiteral("ACCEPT .*:(\\d+)")), published.path()),
             qPrintable(peer.output()));

    // This test needs a server of its own, because PHP has to be started with the test's
    // certificate as its trusted authority. Without that option the download would fail on the
    // self-signed certificate.
    InstallerSite site;
    QVERIFY(site.start(
        {QStringLiteral("-d"), QStringLiteral("curl.cainfo=") + published.filePath("cert.pem")}));
    QVERIFY(site.uploadScripts());
    QVERIFY(site.writeToken(InstallerSite::token()));
    QVERIFY(QDir().mkpath(site.root() + QStringLiteral("/prestashop")));
    QVERIFY(writeFile(site.scriptsFolder() + QStringLiteral("/vq-archive.php"),
                      QStringLiteral("<?php\n$vqArchiveUrl = "
                                     "'https://127.0.0.1:%1/prestashop_1.5.2.0.zip';\n"
                                     "$vqArchiveSha256 = '%2';\n?>\n")
                          .arg(peer.port())
                          .arg(digest)
                          .toUtf8()));
    // Called directly and not through step(), which talks to the shared site and would add the
    // database items.
    const QJsonObject reply
        = site.service(QStringLiteral("uncompress_prestashop_step2"), installParameters()).json();
    QCOMPARE(reply.value(QStringLiteral("success")).toBool(), !changed);
    QCOMPARE(
        QFileInfo::exists(site.root() + QStringLiteral("/prestashop/prestashop/install/index.php")),
        !changed);
    QCOMPARE(QDir(site.root() + QStringLiteral("/prestashop")).isEmpty(), changed);
    // Cleaning up after the download must not take the scripts' own test archive with it.
    QVERIFY(
        QDir(site.scriptsFolder()).entryList({QStringLiteral("*.zip")}).contains("zip-test.zip"));
    // Neither the downloaded archive nor a partial file beginning with its name may remain,
    // whether it was accepted or refused.
    QCOMPARE(QDir(site.scriptsFolder()).entryList({QStringLiteral("prestashop*")}), QStringList());
    if (changed)
        QCOMPARE(reply.value(QStringLiteral("message")).toString(),
                 QStringLiteral("The shop archive is damaged or not genuine."));
}

void tst_InstallerScripts::refusesBadShopParameters_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<Items>("parameters");
    QTest::addColumn<QString>("message");
    const Items removal{{"is_installing", "0"}, {"is_uninstalling", "1"}};
    const QString noFolder = QStringLiteral("The shop folder was not found.");
    QTest::newRow("removal above the root")
        << "uninstall" << removal + Items{{"current_install", ".."}} << noFolder;
    QTest::newRow("removal of a path")
        << "uninstall" << removal + Items{{"current_install", "img/old"}} << noFolder;
    // The scripts' folder is a direct child of the web root and has a plain name, so it has to be
    // excluded as such.
    QTest::newRow("removal of the scripts")
        << "uninstall" << removal + Items{{"current_install", "autotests"}} << noFolder;
    QTest::newRow("removal of a missing folder")
        << "uninstall" << removal + Items{{"current_install", "none"}} << noFolder;
    // cleanWebRoot removes the job record, so the step has no shop to work on.
    QTest::newRow("installation before its shop is unpacked")
        << "execute_install" << Items() << noFolder;
    QTest::newRow("prefix with SQL")
        << "execute_install" << Items{{"dbPrefix", "ps_'; DROP TABLE x; --"}}
        << "Invalid parameter: dbPrefix";
    QTest::newRow("resumed folder above the root")
        << "uncompress_prestashop_step3" << Items{{"resume_install", "../web"}} << noFolder;
    QTest::newRow("resumed scripts folder")
        << "uncompress_prestashop_step1" << Items{{"resume_install", "autotests"}} << noFolder;
    QTest::newRow("version with a path")
        << "uncompress_prestashop_step3" << Items{{"presta_version", "../../x"}}
        << "Invalid parameter: presta_version";
}

// Names the program sends never lead a step outside the shops of the web root, and what was sent
// is never echoed.
void tst_InstallerScripts::refusesBadShopParameters()
{
    QFETCH(QString, service);
    QFETCH(Items, parameters);
    QFETCH(QString, message);
    cleanWebRoot();
    // This makes "img/old" a folder that exists, so the row naming it is not refused merely
    // because nothing is there.
    QVERIFY(writeFile(m_site.root() + QStringLiteral("/img/old/a.txt"), "a"));
    const QJsonObject reply = step(service, parameters);
    QCOMPARE(reply.value(QStringLiteral("success")).toBool(true), false);
    QCOMPARE(reply.value(QStringLiteral("message")).toString(), message);
    QVERIFY(QFileInfo::exists(m_site.root() + QStringLiteral("/img/old/a.txt")));
}

// The password is also what installationNeedsAFreePrefix looks for in the server's output, so the
// two have to be changed together.
Items tst_InstallerScripts::database() const
{
    return {{"dbServer", QStringLiteral("127.0.0.1:%1").arg(m_database.port())},
            {"dbName", "shop"},
            {"dbLogin", "shop"},
            {"dbPassword", "db-secret"}};
}

void tst_InstallerScripts::resetTables(const QStringList &wanted)
{
    QStringList statements;
    // If listing fails, tables() gives "(failed)", no such table can be dropped, and the check at
    // the end reports it.
    for (const QString &table : tables())
        statements.append(QStringLiteral("DROP TABLE `%1`;").arg(table));
    for (const QString &table : wanted)
        statements.append(QStringLiteral("CREATE TABLE `%1` (id INT);").arg(table));
    bool ok = false;
    m_database.query(statements.join(QLatin1Char('\n')), &ok);
    // A failure here ends this function but not the calling test, which runs on although it is
    // already marked as failed.
    QVERIFY(ok);
}

QStringList tst_InstallerScripts::tables()
{
    bool ok = false;
    const QByteArray listed = m_database.query(QStringLiteral("SHOW TABLES"), &ok);
    QStringList names = QString::fromUtf8(listed).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Expected lists have to be sorted in the same way: "vqXps_1_5_2_0_keep" comes before
    // "vq_ps_1_5_2_0_configuration", since "X" sorts before "_".
    names.sort();
    // A failed query must not look like an empty database, or a test expecting no tables would
    // pass.
    return ok ? names : QStringList{QStringLiteral("(failed)")};
}

namespace {

// In an SQL LIKE pattern "_" matches any character, so an unescaped "vq_ps_1_5_2_0_%" would also
// match this name. The table shows whether the scripts take the prefix literally.
const QString kept = QStringLiteral("vqXps_1_5_2_0_keep");
const QString shopTable = QStringLiteral("vq_ps_1_5_2_0_configuration");

} // namespace

void tst_InstallerScripts::installationNeedsAFreePrefix_data()
{
    // "before" and "after" are the complete lists of tables around the call. An empty message
    // stands for success.
    QTest::addColumn<Items>("parameters");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");
    const Items prefix{{"dbPrefix", "vq_ps_1_5_2_0_"}};
    const QString inUse = QStringLiteral("At least one table with same prefix was already found, "
                                         "please change your prefix or drop your database");
    const QString noServer = QStringLiteral(
        "Database Server is not found. Please verify the login, password and server fields");
    // "_" in the prefix is a letter of the name, not any letter.
    QTest::newRow("free prefix") << prefix << QStringList{kept} << QString() << QStringList{kept};
    QTest::newRow("prefix in use")
        << prefix << QStringList{kept, shopTable} << inUse << QStringList{kept, shopTable};
    // With dbClear the tables of the prefix are dropped first. The other table must survive, as
    // its prefix differs in one letter.
    QTest::newRow("forced reinstallation")
        << prefix + Items{{"dbClear", "1"}} << QStringList{kept, shopTable} << QString()
        << QStringList{kept};
    QTest::newRow("no server on the port")
        << prefix
               + Items{{"dbServer", QStringLiteral("127.0.0.1:%1").arg(LoopbackPeer::unusedPort())}}
        << QStringList{shopTable} << noServer << QStringList{shopTable};
    // The statement in the server name must have no effect: the server is simply not found and the
    // table is still there.
    QTest::newRow("server name with SQL")
        << prefix + Items{{"dbServer", "127.0.0.1'; DROP DATABASE shop; --"}}
        << QStringList{shopTable} << noServer << QStringList{shopTable};
    QTest::newRow("missing database")
        << prefix + Items{{"dbName", "none`; DROP DATABASE shop; --"}} << QStringList{shopTable}
        << QStringLiteral("Connection to MySQL server succeeded, but database not found")
        << QStringList{shopTable};
}

// The web installer opens only on a database whose tables of the prefix a forced reinstallation
// dropped, or that has none.
void tst_InstallerScripts::installationNeedsAFreePrefix()
{
    QFETCH(Items, parameters);
    QFETCH(QStringList, before);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    if (!m_databaseStarted)
        QSKIP("MariaDB is not installed");
    cleanWebRoot();
    resetTables(before);
    QVERIFY(writeFile(m_site.root() + QStringLiteral("/shopA/install/index.php"), "<?php\n"));
    // Written by hand as the earlier steps would leave it: it names the shop the next step works
    // on and carries the token of the current job. It lets execute_install be tested without
    // unpacking an archive for every row.
    QVERIFY(writeFile(m_site.scriptsFolder() + QStringLiteral("/vq-job.php"),
                      "<?php\nreturn array('installName' => 'shopA', 'token' => '"
                          + InstallerSite::token().toLatin1() + "');\n"));
    const QJsonObject reply = step(QStringLiteral("execute_install"), parameters);
    QCOMPARE(reply.value(QStringLiteral("success")).toBool(), message.isEmpty());
    QCOMPARE(reply.value(QStringLiteral("message")).toString(), message);
    QCOMPARE(tables(), after);
    // Failed connections are among the rows, so this also covers error messages that PHP might log
    // with the connection's parameters.
    QVERIFY(!m_site.serverOutput().contains("db-secret"));
}

// Removing an installed shop drops the tables its own settings name, and only those.
void tst_InstallerScripts::removalDropsTheShopsTables()
{
    if (!m_databaseStarted)
        QSKIP("MariaDB is not installed");
    cleanWebRoot();
    resetTables({kept, shopTable, QStringLiteral("vq_ps_1_5_2_0_product")});
    QVERIFY(m_site.installStore(QStringLiteral("shopB"), m_database.port(), "token"));
    const QString settings = m_site.root() + QStringLiteral("/shopB/config/settings.inc.php");
    // The prepared store uses the prefix "ps_". Its settings are rewritten to name the prefix of
    // the two tables that should be dropped.
    QVERIFY(
        writeFile(settings, TestFiles::readFile(settings).replace("'ps_'", "'vq_ps_1_5_2_0_'")));
    // The request names the prefix of the table to be kept. Were it used instead of the one in the
    // shop's settings, the wrong table would be dropped.
    const Items removal{{"is_installing", "0"},
                        {"is_uninstalling", "1"},
                        {"current_install", "shopB"},
                        {"dbPrefix", "vqXps_1_5_2_0_"}};
    const QJsonObject reply = step(QStringLiteral("uninstall"), removal);
    QVERIFY2(reply.value(QStringLiteral("success")).toBool(),
             qPrintable(reply.value("message").toString()));
    QCOMPARE(reply.value(QStringLiteral("shopFolder")).toString(), QStringLiteral("shopB"));
    QCOMPARE(tables(), QStringList{kept});

    // A shop whose database is gone stays, to be removed once it can be reached.
    QVERIFY(writeFile(settings, TestFiles::readFile(settings).replace("'shop'", "'gone'")));
    resetTables({shopTable});
    const QJsonObject refused = step(QStringLiteral("uninstall"), removal);
    QCOMPARE(refused.value(QStringLiteral("success")).toBool(true), false);
    QCOMPARE(refused.value(QStringLiteral("message")).toString(),
             QStringLiteral("Connection to MySQL server succeeded, but database not found"));
    // No deletions are named, so the program has nothing to carry out and the shop's files, with
    // the settings needed for a second attempt, stay in place.
    QVERIFY(refused.value(QStringLiteral("deleteFilePaths")).toObject().isEmpty());
}

// A stopped installation's rollback drops the tables of the prefix it names and leaves files to
// the program.
void tst_InstallerScripts::rollbackDropsOnlyItsPrefix()
{
    if (!m_databaseStarted)
        QSKIP("MariaDB is not installed");
    cleanWebRoot();
    resetTables({kept, shopTable, QStringLiteral("vq_ps_1_5_2_1_configuration")});
    QVERIFY(writeFile(m_site.root() + QStringLiteral("/vq_ps_1_5_2_0_/index.php"), "<?php\n"));
    const Items rollback{{"is_installing", "0"},
                         {"is_uninstalling", "1"},
                         {"rollback", "1"},
                         {"dbPrefix", "vq_ps_1_5_2_0_"}};
    QJsonObject reply = step(QStringLiteral("uninstall"), rollback);
    QVERIFY2(reply.value(QStringLiteral("success")).toBool(),
             qPrintable(reply.value("message").toString()));
    // The request names no shop, and the reply names none either, although a folder with the same
    // name as the prefix exists.
    QCOMPARE(reply.value(QStringLiteral("shopFolder")).toString(), QString());
    QVERIFY(reply.value(QStringLiteral("deleteFilePaths")).toObject().isEmpty());
    QCOMPARE(tables(), (QStringList{kept, QStringLiteral("vq_ps_1_5_2_1_configuration")}));
    QVERIFY(QFileInfo::exists(m_site.root() + QStringLiteral("/vq_ps_1_5_2_0_/index.php")));

    // Prefixes that must not reach a statement: "%" as a pattern would match every table, and a
    // backtick would end a quoted table name.
    for (const char *prefix : {"", "%", "vq_ps_1_5_2_1_`"}) {
        reply = step(QStringLiteral("uninstall"), Items{{"rollback", "1"}, {"dbPrefix", prefix}});
        QCOMPARE(reply.value(QStringLiteral("message")).toString(),
                 QStringLiteral("Invalid parameter: dbPrefix"));
    }
    // The refused prefixes changed nothing; the tables are those the rollback left.
    QCOMPARE(tables(), (QStringList{kept, QStringLiteral("vq_ps_1_5_2_1_configuration")}));
}

// The include after this line is needed because a class with Q_OBJECT is declared in a source
// file, so moc's output has to be compiled together with it.
VELLORIA_TEST_GUILESS_MAIN(tst_InstallerScripts)

#include "tst_InstallerScripts.moc"
