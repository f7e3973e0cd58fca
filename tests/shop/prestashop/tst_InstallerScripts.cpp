#include "shop/prestashop/UnzipThread.h"

#include "InstallerSite.h"
#include "PhpTool.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

namespace {

using Items = InstallerSite::Items;

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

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

private:
    InstallerSite m_site;
};

void tst_InstallerScripts::initTestCase()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    QVERIFY(m_site.start());
    QVERIFY(m_site.uploadScripts());
}

void tst_InstallerScripts::everyScriptIsValidPhp()
{
    QTemporaryDir unpacked;
    QStringList scripts = filesBelow(QStringLiteral(":/prestashop/installer"));
    for (const char *archive : {"vq-api-1.5.2.0.zip", "vq-apiUpdate-1.5.2.0.zip"}) {
        const QString target = unpacked.filePath(QLatin1String(archive));
        QVERIFY(UnzipThread::unzip(QStringLiteral(":/prestashop/installer/") + archive, target));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/vq/WInfo.php")));
        scripts += filesBelow(target);
    }
    int checked = 0;
    for (const QString &script : std::as_const(scripts)) {
        if (!script.endsWith(QLatin1String(".php")))
            continue;
        QString path = script;
        if (script.startsWith(QLatin1Char(':'))) {
            path = unpacked.filePath(QStringLiteral("resource/") + script.mid(2));
            QVERIFY(writeFile(path, readFile(script)));
        }
        QString message;
        QVERIFY2(PhpTool::lint(path, &message), qPrintable(script + QLatin1Char('\n') + message));
        ++checked;
    }
    QVERIFY(checked > 0);
}

void tst_InstallerScripts::archivesAreReproducible_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("sources");
    QTest::newRow("test archive") << "zip-test.zip"
                                  << "zip-test";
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
    QCOMPARE(QCryptographicHash::hash(readFile(packed), QCryptographicHash::Sha256).toHex(),
             QCryptographicHash::hash(readFile(QStringLiteral(":/prestashop/installer/") + archive),
                                      QCryptographicHash::Sha256)
                 .toHex());
}

void tst_InstallerScripts::refusesUnauthorisedRequests_data()
{
    const QString token = InstallerSite::token();
    const Items service{{QStringLiteral("service"), QStringLiteral("execute_autotests")}};
    QTest::addColumn<Items>("form");
    QTest::addColumn<Items>("query");
    QTest::addColumn<QString>("fileToken");
    QTest::addColumn<int>("ageSeconds");
    QTest::newRow("no token") << service << Items() << token << 0;
    QTest::newRow("wrong token") << service
                                        + Items{{"token", "{5d8c4f8e-1b2a-4c3d-9e8f-0a1b2c3d4e50}"}}
                                 << Items() << token << 0;
    QTest::newRow("token sent by GET")
        << service << Items{{"service", "execute_autotests"}, {"token", token}} << token << 0;
    QTest::newRow("token two hours old")
        << service + Items{{"token", token}} << Items() << token << 7200;
    QTest::newRow("empty token everywhere") << service + Items{{"token", ""}} << Items() << "" << 0;
    QTest::newRow("token in another form")
        << service + Items{{"token", "abc"}} << Items() << "abc" << 0;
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
        QFile file(tokenFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    }
    const InstallerSite::Reply reply = m_site.post(form, query);
    QCOMPARE(reply.status, 403);
    QCOMPARE(reply.body, QByteArray("Access denied."));
}

void tst_InstallerScripts::autotestsPassOnThisServer()
{
    QVERIFY(m_site.writeToken(InstallerSite::token()));
    const QStringList before = filesBelow(m_site.root());
    const InstallerSite::Reply reply = m_site.service(QStringLiteral("execute_autotests"));
    QCOMPARE(reply.status, 200);
    const QJsonObject json = reply.json();
    QVERIFY2(json.value(QStringLiteral("success")).toBool(), reply.body.constData());
    QVERIFY2(!json.value(QStringLiteral("failRequired")).toBool(), reply.body.constData());
    const QJsonObject optional = json.value(QStringLiteral("testsOptional")).toObject();
    QCOMPARE(optional.value(QStringLiteral("zip_test")).toString(), QStringLiteral("ok"));
    QCOMPARE(optional.value(QStringLiteral("curl_test")).toString(), QStringLiteral("ok"));
    QCOMPARE(json.value(QStringLiteral("testsRequired")).toObject().keys(),
             (QStringList{"gd", "mysql_support", "phpversion", "safe_mode", "system"}));
    // The tests clean up what they made.
    QCOMPARE(filesBelow(m_site.root()), before);
}

void tst_InstallerScripts::unknownServices()
{
    QVERIFY(m_site.writeToken(InstallerSite::token()));
    for (const char *name : {"execute_install", "uninstall", "", "info"}) {
        const QJsonObject json = m_site.service(QLatin1String(name)).json();
        QCOMPARE(json.value(QStringLiteral("success")).toBool(true), false);
        QCOMPARE(json.value(QStringLiteral("message")).toString(),
                 QStringLiteral("Unknown service"));
        QCOMPARE(json.value(QStringLiteral("messageId")).toInt(), 1);
    }
}

void tst_InstallerScripts::removesOnlyInsideTheWebRoot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("gone");
    QTest::addColumn<QStringList>("kept");
    const QString outside = QStringLiteral("../outside.txt");
    QTest::newRow("folder below the root")
        << "../img/old" << true << "img/old" << QStringList{"img/new.txt", outside};
    QTest::newRow("beside the web root")
        << "../../outside.txt" << false << QString() << QStringList{outside};
    QTest::newRow("absolute path")
        << m_site.root() + "/img/new.txt" << false << QString() << QStringList{"img/new.txt"};
    QTest::newRow("the web root") << ".." << false << QString() << QStringList{"img/new.txt"};
    QTest::newRow("the scripts folder")
        << "." << false << QString() << QStringList{"autotests/index.php"};
    QTest::newRow("through a link out") << "../link/secret.txt" << false << QString()
                                        << QStringList{outside, "../elsewhere/secret.txt"};
    QTest::newRow("the link itself")
        << "../link" << true << "link" << QStringList{"../elsewhere/secret.txt"};
    QTest::newRow("backslashes") << "..\\..\\outside.txt" << false << QString()
                                 << QStringList{outside};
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
    QVERIFY(writeFile(root + QStringLiteral("/img/old/a/b.txt"), "b"));
    QVERIFY(writeFile(root + QStringLiteral("/img/new.txt"), "new"));
    QVERIFY(writeFile(root + QStringLiteral("/../outside.txt"), "outside"));
    QVERIFY(writeFile(root + QStringLiteral("/../elsewhere/secret.txt"), "secret"));
    QFile::remove(root + QStringLiteral("/link"));
    QVERIFY(QFile::link(root + QStringLiteral("/../elsewhere"), root + QStringLiteral("/link")));
    QVERIFY(m_site.writeToken(InstallerSite::token()));

    const QJsonObject json = m_site
                                 .service(QStringLiteral("rm"),
                                          {{QStringLiteral("rm-sourceFilePath"), path},
                                           {QStringLiteral("rm-iomode"), QStringLiteral("4099")}})
                                 .json();
    QCOMPARE(json.value(QStringLiteral("success")).toBool(), success);
    if (!gone.isEmpty())
        QVERIFY(!QFileInfo(root + QLatin1Char('/') + gone).exists()
                && !QFileInfo(root + QLatin1Char('/') + gone).isSymLink());
    for (const QString &file : std::as_const(kept))
        QVERIFY2(QFileInfo::exists(root + QLatin1Char('/') + file), qPrintable(file));
    QFile::remove(root + QStringLiteral("/../outside.txt"));
    QDir(root + QStringLiteral("/../elsewhere")).removeRecursively();
}

void tst_InstallerScripts::movesCreatesAndChangesModes()
{
    const QString root = m_site.root();
    QVERIFY(m_site.writeToken(InstallerSite::token()));
    QVERIFY(writeFile(root + QStringLiteral("/shop/a.txt"), "a"));

    auto call = [this](const QString &service, const Items &parameters) {
        return m_site.service(service, parameters).json().value(QStringLiteral("success")).toBool();
    };
    QVERIFY(call(QStringLiteral("mv"),
                 {{"mv-sourceFilePath", "../shop/a.txt"}, {"mv-targetFilePath", "../shop/b.txt"}}));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/shop/b.txt")));
    QVERIFY(!call(QStringLiteral("mv"), {{"mv-sourceFilePath", "../shop/b.txt"},
                                         {"mv-targetFilePath", "../../moved-out.txt"}}));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/shop/b.txt")));

    QVERIFY(call(QStringLiteral("mkdir"), {{"mkdir-targetFilePath", "../shop/new/deeper"},
                                           {"mkdir-permissions", QString::number(0755)}}));
    QVERIFY(QFileInfo(root + QStringLiteral("/shop/new/deeper")).isDir());
    QVERIFY(!call(QStringLiteral("mkdir"),
                  {{"mkdir-targetFilePath", "../../made-out"}, {"mkdir-permissions", "-1"}}));

    // Set-user-id and other bits beyond 02777 are never given.
    QVERIFY(call(QStringLiteral("chmod"), {{"chmod-sourceFilePath", "../shop/b.txt"},
                                           {"chmod-permissions", QString::number(04640)},
                                           {"chmod-iomode", "1"}}));
    QCOMPARE(QFileInfo(root + QStringLiteral("/shop/b.txt")).permissions()
                 & (QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup
                    | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther),
             QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    QVERIFY(!call(QStringLiteral("chmod"), {{"chmod-sourceFilePath", "../shop/b.txt"},
                                            {"chmod-permissions", "rwx"},
                                            {"chmod-iomode", "1"}}));
}

QTEST_GUILESS_MAIN(tst_InstallerScripts)

#include "tst_InstallerScripts.moc"
