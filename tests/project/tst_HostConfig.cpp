/*
 * Checks the catalogue of hosts that HostConfig reads: its entries, their values and defaults, and
 * the moment it is loaded. Most tests query the one instance of this process, filled from the
 * fixture folder that initTestCase enters, so that step has to come before the first call to
 * HostConfig::instance(). The loading cases cannot reuse an instance that is already filled. For
 * them loadedOnce starts this same executable again in a temporary folder, with a question in an
 * environment variable, and the entry point answers it through runCatalogueProbe on standard
 * output instead of running the tests.
 */
#include "SettingsTestFiles.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "WebSpaceTestFiles.h"
#include "project/ApplicationSettings.h"
#include "project/HostConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Set in a probe process: the catalogue of its working folder is loaded there for the first time.
const char catalogueProbeVariable[] = "VELLORIA_CATALOGUE_PROBE";
// The row "four threads at once" lists the codes four times in its expected answer, so the two
// have to change together.
const int probeThreads = 4;

// Joins the codes in the order of hostItems(), repeated ones included, so one string comparison
// checks number, order and spelling together. An empty catalogue gives an empty string.
QString catalogueCodes()
{
    QStringList codes;
    for (const HostConfigItem &item : HostConfig::instance().hostItems())
        codes.append(item.code());
    return codes.join(QLatin1Char(','));
}

// "count": the number of entries; "codes": their codes. "appear:<file>": the number of entries,
// then the file is put in place and the number asked again. "threads": the codes seen by threads
// whose first calls meet.
int runCatalogueProbe(const QByteArray &question)
{
    QStringList answers;
    if (question == "count") {
        answers.append(QString::number(HostConfig::instance().hostItems().size()));
    } else if (question == "codes") {
        answers.append(catalogueCodes());
    } else if (question.startsWith("appear:")) {
        // Asked while the file does not exist yet, so the load set off by this call finds nothing.
        answers.append(QString::number(HostConfig::instance().hostItems().size()));
        // QFile::copy does not create folders, so the target folder has to be there first.
        QDir().mkpath(ApplicationSettings::productsFolder());
        // mid(7) drops the seven characters of "appear:" and leaves the path of the file to copy.
        QFile::copy(QString::fromUtf8(question.mid(7)),
                    ApplicationSettings::productsFolder() + HostConfig::fileName());
        // A second read would now find the file and change the number; the expected answer "0\n0"
        // shows that the first result is kept.
        answers.append(QString::number(HostConfig::instance().hostItems().size()));
    } else {
        // Sized before the threads start: each one writes only the element of its own index, so
        // the vector never moves and needs no lock.
        std::vector<QString> seen(probeThreads);
        std::atomic<int> waiting{probeThreads};
        std::vector<std::thread> threads;
        for (int index = 0; index < probeThreads; ++index) {
            // The index is captured by value because the loop goes on changing it; the shared
            // objects are captured by reference and outlive the threads, which are joined below.
            threads.emplace_back([&seen, &waiting, index] {
                // Each thread takes itself off the count, then spins until the count is 0. Without
                // this the first thread could finish loading before the last one had started, and
                // the first calls would not overlap.
                --waiting;
                while (waiting > 0)
                    std::this_thread::yield();
                seen[index] = catalogueCodes();
            });
        }
        // Joining comes before the results are read, and destroying a std::thread that is still
        // joinable would end the program.
        for (std::thread &thread : threads)
            thread.join();
        // Appending a list adds its elements one by one, so the output has one line per thread.
        answers.append(QStringList(seen.begin(), seen.end()));
    }
    // No line break follows the last answer, since loadedOnce compares the whole output exactly.
    std::fputs(answers.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    return 0;
}

} // namespace

class tst_HostConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entriesInFileOrder();
    void findByCode_data();
    void findByCode();
    void entryValues();
    void storedOrDefault_data();
    void storedOrDefault();
    void customPathMarker_data();
    void customPathMarker();
    void databaseTemplate();
    void loadedOnce_data();
    void loadedOnce();

private:
    QString m_fixtureCatalogue;
};

void tst_HostConfig::initTestCase()
{
    QVERIFY(WebSpaceTestFiles::enterCatalogueFolder());
    // Made absolute because the probes run in another working folder, where a relative path would
    // point elsewhere.
    m_fixtureCatalogue = QDir::current().absoluteFilePath(ApplicationSettings::productsFolder()
                                                          + HostConfig::fileName());
}

void tst_HostConfig::entriesInFileOrder()
{
    // The list hides nothing: the disabled entry "closed", both "dup" entries and the two codes
    // that differ only in case are in it.
    QCOMPARE(catalogueCodes(), "shop,path,front,caps,web,bare,apple_dot_mac,empty,leaky,closed,"
                               "dup,dup,Case,case");
}

// When a code occurs twice the earlier entry wins, hence "First" for "dup". Matching is
// case-sensitive: "Case" and "case" are two entries and "CASE" is none. A disabled entry is still
// found.
void tst_HostConfig::findByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("first of two") << "dup" << true << "First";
    QTest::newRow("upper case") << "Case" << true << "Upper";
    QTest::newRow("lower case") << "case" << true << "Lower";
    QTest::newRow("other case") << "CASE" << false << "";
    QTest::newRow("disabled") << "closed" << true << "Closed";
    QTest::newRow("custom") << "custom" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void tst_HostConfig::findByCode()
{
    QFETCH(QString, code);
    QFETCH(bool, found);
    QFETCH(QString, displayName);
    HostConfigItem item;
    // Filled with a known entry first, so that a failed search can be seen to leave the item as it
    // was: the code below must then still be "shop".
    QVERIFY(HostConfig::instance().findByCode("shop", item));
    QCOMPARE(HostConfig::instance().findByCode(code, item), found);
    QCOMPARE(item.code(), found ? code : QStringLiteral("shop"));
    if (found)
        QCOMPARE(item.displayName(), displayName);
}

// An entry under another element name, with a few keys: the rest keeps its defaults.
void tst_HostConfig::entryValues()
{
    HostConfigItem item;
    QVERIFY(HostConfig::instance().findByCode("path", item));
    QVERIFY(item.isEnabled());
    QCOMPARE(item.codeCategory(), "fr");
    QCOMPARE(item.urlRootPublicationServer(), "FTP://upload.example.org");
    QCOMPARE(item.forbiddenAdressPattern(), "www.;");
    QCOMPARE(item.forbiddenLoginSuffixe(), ";;");
    QVERIFY(item.hasCustomField("sql_host"));
    QVERIFY(item.hasCustomField("sql_login"));
    QVERIFY(!item.hasCustomField("sql_database"));
    // Names of custom fields are matched with their case: "sql_host" is there, "SQL_HOST" is not.
    QVERIFY(!item.hasCustomField("SQL_HOST"));
    QVERIFY(item.hostSupportMediaStreaming());
    QVERIFY(item.isEnabledEnterPassword());
    QVERIFY(!item.ftpPassiveMode());
    QVERIFY(!item.isArrobaForbiddenInFtpLogin());
    QCOMPARE(item.identifierValidation(), QString());
    QCOMPARE(item.sampleIdentifier(), QString());
    QCOMPARE(item.ftpPort(), 21);

    // Finding an entry does not mean that it is enabled; a caller has to ask isEnabled() itself.
    QVERIFY(HostConfig::instance().findByCode("closed", item));
    QVERIFY(!item.isEnabled());
}

void tst_HostConfig::storedOrDefault_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("values");
    // An empty stored value and a missing key both give these defaults. The row "stored" takes
    // three values of its own and the last default, so the order here has to match the list built
    // in storedOrDefault().
    const QStringList defaults = {"($login)", "($password)", "index.html", "[A-Z|a-z|0-9|\\-|.]+"};
    QTest::newRow("empty values") << "empty" << defaults;
    QTest::newRow("missing keys") << "dup" << defaults;
    QTest::newRow("stored") << "shop"
                            << QStringList({"u_($short_login)", "($password)!($sql_port)",
                                            "home.html", defaults.last()});
}

void tst_HostConfig::storedOrDefault()
{
    QFETCH(QString, code);
    QFETCH(QStringList, values);
    HostConfigItem item;
    QVERIFY(HostConfig::instance().findByCode(code, item));
    QCOMPARE(QStringList({item.ftpLoginComposition(), item.ftpPasswordComposition(),
                          item.webSiteRootFilename(), item.customPathValidation()}),
             values);
}

// The marker counts at any position, the very start included, but only in its exact case. "front"
// guards against a search that takes position 0 for "not found".
void tst_HostConfig::customPathMarker_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("uses");
    QTest::newRow("inside") << "path" << true;
    QTest::newRow("first") << "front" << true;
    QTest::newRow("in capitals") << "caps" << false;
    QTest::newRow("none") << "shop" << false;
}

void tst_HostConfig::customPathMarker()
{
    QFETCH(QString, code);
    QFETCH(bool, uses);
    HostConfigItem item;
    QVERIFY(HostConfig::instance().findByCode(code, item));
    QCOMPARE(item.usesCustomPath(), uses);
}

// The entry holds the templates; the elements that no key names are passed over.
void tst_HostConfig::databaseTemplate()
{
    HostConfigItem item;
    QVERIFY(HostConfig::instance().findByCode("shop", item));
    const SqlSettings &sql = item.dynamicPageConfig();
    // The two switches are independent: the dynamic page settings are on while their SQL part is
    // off, and the SQL values below are filled in all the same.
    QVERIFY(sql.enabled());
    QVERIFY(!sql.sqlEnabled());
    QCOMPARE(sql.sqlDriver(), 1);
    QCOMPARE(sql.sqlPort(), 3306);
    // Placeholders such as ($short_login) come back as written; reading the catalogue does not
    // replace them.
    QCOMPARE(sql.sqlLogin(), "db_($short_login)");
    QCOMPARE(sql.sqlPassword(), "($sql_password)");
    QCOMPARE(sql.sqlHost(), "($sql_host)");
    QCOMPARE(sql.sqlDatabase(), "base_($login_replacing_arroba_by_dot)");
    QVERIFY(sql.canCreateDatabase());
    QCOMPARE(item.webSiteRootFilename(), "home.html");
}

// The catalogue is read at the first call only, so each case runs in a process of its own.
void tst_HostConfig::loadedOnce_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("question");
    QTest::addColumn<QString>("answer");
    // The next rows differ only in what surrounds this entry. Under another root element it is not
    // counted, without the closing root tag the whole document gives 0 although the entry itself
    // is complete, and under the right root it counts as 1.
    const QByteArray entry = "<host_items><OBJECT><code val=\"a\"/></OBJECT></host_items>";
    // Empty content means that no file is written before the probe starts; loadedOnce completes
    // the question with the path of the fixture.
    QTest::newRow("missing, then appearing") << QByteArray() << QByteArray("appear:") << "0\n0";
    QTest::newRow("other document") << "<hosts>" + entry + "</hosts>" << QByteArray("count") << "0";
    QTest::newRow("malformed") << "<host_config>" + entry << QByteArray("count") << "0";
    QTest::newRow("read") << "<host_config>" + entry + "</host_config>" << QByteArray("count")
                          << "1";
    // The catalogue installed with the program.
    QTest::newRow("installed") << SettingsTestFiles::readAll(QStringLiteral(VELLORIA_SOURCE_DIR)
                                                             + "/datas/products/host_config.xml")
                               << QByteArray("codes")
                               << "bluecrate,pagesquare,hostingbay.example.com,oldhost";
    // Taken from the instance of this process, so each thread of the probe has to see the same
    // full list as a single caller does.
    const QString codes = catalogueCodes();
    QTest::newRow("four threads at once")
        << SettingsTestFiles::readAll(m_fixtureCatalogue) << QByteArray("threads")
        << QStringList({codes, codes, codes, codes}).join(QLatin1Char('\n'));
}

void tst_HostConfig::loadedOnce()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, question);
    QFETCH(QString, answer);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!file.isEmpty())
        SettingsTestFiles::writeFile(
            folder.filePath(ApplicationSettings::productsFolder() + HostConfig::fileName()), file);
    // Adds the path that the probe cuts off again after the prefix.
    if (question == "appear:")
        question += m_fixtureCatalogue.toUtf8();
    QProcess probe;
    // Starts from the current environment, so that the probe keeps settings it may need to start,
    // such as library paths.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(catalogueProbeVariable), QString::fromUtf8(question));
    probe.setProcessEnvironment(environment);
    // The catalogue path is relative, so the working folder decides which file the probe reads.
    probe.setWorkingDirectory(folder.path());
    probe.start(QCoreApplication::applicationFilePath());
    // Waits up to 30 seconds; the result is also false when the program could not be started.
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), answer);
}

VELLORIA_TEST_ENTRY(tst_HostConfig)
{
    // This check has to come before qExec: a probe that ran the tests would reach loadedOnce and
    // start probes in turn. An empty variable counts as unset.
    const QByteArray question = qgetenv(catalogueProbeVariable);
    if (!question.isEmpty())
        return runCatalogueProbe(question);
    QCoreApplication app(argc, argv);
    tst_HostConfig test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HostConfig.moc"
