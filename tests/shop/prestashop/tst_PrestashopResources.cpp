/*
 * Checks the static helpers of PrestashopResources that read and build versioned names, compare
 * versions, locate installer archives and word the result of a server check. Most tests pass
 * literal values and compare the answer; those with a table take their rows from the slot of the
 * same name ending in _data. Two archive tests also use a real temporary folder: they point the
 * process-wide custom data folder at it or below it, call the lookup, then clear the setting.
 * Where a helper has to warn, the message is announced before the call, since Qt Test matches it
 * while it is emitted.
 */
#include "FunctionMessage.h"
#include "PrivateTemporaryFolder.h"
#include "project/ApplicationSettings.h"
#include "shop/prestashop/PrestashopResources.h"

#include "SettingsSandbox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Qt Test finds the tests through the meta-object and runs the private slots in declaration order.
// A slot ending in _data only fills the table for the slot with the same stem, so the two names
// must change together.
class tst_PrestashopResources : public QObject
{
    Q_OBJECT

private slots:
    void extractVersion_data();
    void extractVersion();
    void versionedNames();
    void comparesEveryNumber_data();
    void comparesEveryNumber();
    void carriesTheInterfaceArchives();
    void missingInterfaceArchiveGivesNull();
    void autoTestsReport_data();
    void autoTestsReport();
    void missingAdviceIsWarned();
    void archiveFolderThatCannotBeCreated();
    void findsTheLocalArchive();
    void downloadsOverHttps();
};

void tst_PrestashopResources::extractVersion_data()
{
    QTest::addColumn<QString>("name");
    // A null version means that the name must be rejected. QFETCH looks the columns up by name and
    // type, so both must match the test below.
    QTest::addColumn<QString>("version");
    QTest::newRow("token form, final underscore") << "vq_ps_1_5_2_0_"
                                                  << "1.5.2.0";
    QTest::newRow("dotted form") << "prestashop1.5.2.0"
                                 << "1.5.2.0";
    QTest::newRow("three parts") << "1_5_2" << QString();
    // Each part has to be a single digit: 10 spoils the match, and what follows it has too few
    // parts to count as a version.
    QTest::newRow("two-digit part") << "1.10.2.0" << QString();
    QTest::newRow("version not at the end") << "vq_ps_1_5_2_0_x" << QString();
    // U+0661 is the Arabic-Indic digit one. Unicode-aware digit tests accept it, so the parser has
    // to limit itself to 0-9.
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("vq_\u0661_5_2_0") << QString();
}

void tst_PrestashopResources::extractVersion()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    const QString found = PrestashopResources::extractVersion(name);
    QCOMPARE(found, version);
    // QString treats null and empty as equal, so the comparison above would also pass for an empty
    // text. Rejection must give a null string.
    QCOMPARE(found.isNull(), version.isNull());
}

void tst_PrestashopResources::versionedNames()
{
    const QString version = QStringLiteral("1.5.2.0");
    QCOMPARE(PrestashopResources::versionedName(QStringLiteral("vq_ps"), version),
             QStringLiteral("vq_ps_1_5_2_0_"));
    // A leading underscore is dropped and a double one becomes single before the version is
    // appended: _my__shop turns into my_shop.
    QCOMPARE(PrestashopResources::versionedName(QStringLiteral("_my__shop"), version),
             QStringLiteral("my_shop_1_5_2_0_"));
    // A name that already ends in the version does not get it twice; the missing final underscore
    // is added.
    QCOMPARE(PrestashopResources::versionedName(QStringLiteral("a__1_5_2_0"), version),
             QStringLiteral("a_1_5_2_0_"));
    QCOMPARE(PrestashopResources::versionedName(QStringLiteral("vq_ps"), QString()),
             QStringLiteral("vq_ps_1_5_2_0_"));
    QCOMPARE(PrestashopResources::replaceVersion(QStringLiteral("vq_ps_1_5_2_0_"), version,
                                                 QStringLiteral("1.5.3.0")),
             QStringLiteral("vq_ps_1_5_3_0_"));
    // The new version has a two-digit part, which extractVersion() could not read back from the
    // name, so the name comes back unchanged.
    QCOMPARE(PrestashopResources::replaceVersion(QStringLiteral("vq_ps_1_5_2_0_"), version,
                                                 QStringLiteral("1.5.2.10")),
             QStringLiteral("vq_ps_1_5_2_0_"));
}

// A shop of a later fourth number is newer, never to be "upgraded" to the one carried.
void tst_PrestashopResources::comparesEveryNumber_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("same") << "1.5.2.0"
                          << "1.5.2.0" << 0;
    QTest::newRow("third number higher") << "1.5.3.0"
                                         << "1.5.2.0" << 1;
    QTest::newRow("fourth number higher") << "1.5.2.1"
                                          << "1.5.2.0" << 1;
    QTest::newRow("fourth number lower") << "1.5.2.0"
                                         << "1.5.2.1" << -1;
    QTest::newRow("numbers, not text") << "1.6.1.10"
                                       << "1.6.1.4" << 1;
    QTest::newRow("missing number counts 0") << "1.5.2"
                                             << "1.5.2.0" << 0;
    QTest::newRow("against none") << "1.17.48"
                                  << "" << 1;
    QTest::newRow("none against one") << ""
                                      << "1.5.2.0" << -1;
}

void tst_PrestashopResources::comparesEveryNumber()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(PrestashopResources::compareVersions(a, b), order);
    // Swapping the arguments must flip the sign, so each row covers both directions. The test
    // compares for equality: the result has to be exactly -1, 0 or 1, not just any negative or
    // positive number.
    QCOMPARE(PrestashopResources::compareVersions(b, a), -order);
}

void tst_PrestashopResources::carriesTheInterfaceArchives()
{
    QCOMPARE(PrestashopResources::installableVersions(), QStringList{QStringLiteral("1.5.2.0")});
    QCOMPARE(PrestashopResources::installableVersion(), QStringLiteral("1.5.2.0"));

    {
        // The inner scope limits the temporary folder to this one call. The entries are read after
        // it, to show that finding the version inside the archive leaves no extracted file behind.
        const PrivateTemporaryFolder temporary;
        // Two numberings meet here: the argument is the shop version that selects the archive, the
        // result is the version of the interface found in it.
        QCOMPARE(PrestashopResources::getLocalApiVersion(QStringLiteral("1.5.2.0")),
                 QStringLiteral("1.17.48"));
        QCOMPARE(temporary.entries(), QStringList());
    }

    QVERIFY(PrestashopResources::apiArchive(QStringLiteral("1.5.2.0"), false).exists());
    // The second argument selects the update archive instead of the one for a first installation.
    QCOMPARE(PrestashopResources::apiArchive(QStringLiteral("1.5.2.0"), true).fileName(),
             QStringLiteral("vq-apiUpdate-1.5.2.0.zip"));
    // For a shop version without an archive the path itself is empty, so a caller can test the
    // path and need not ask whether the file exists.
    QVERIFY(PrestashopResources::apiArchive(QStringLiteral("1.4.0.0"), false).filePath().isEmpty());
    QCOMPARE(PrestashopResources::dataXmlPath(QStringLiteral("country.xml")),
             QStringLiteral("qrc:///prestashop/installer/data/xml/country.xml"));
}

void tst_PrestashopResources::missingInterfaceArchiveGivesNull()
{
    // The expected text holds the full signature, so renaming the method or changing its
    // parameters means changing it here too. If the warning does not come, the test fails.
    QTest::ignoreMessage(QtWarningMsg,
                         functionMessage(QStringLiteral(
                             "static QString PrestashopResources::getLocalApiVersion(const "
                             "QString&): Source file path does not exists "
                             "':/prestashop/installer/vq-api-1.4.0.0.zip'")));
    QVERIFY(PrestashopResources::getLocalApiVersion(QStringLiteral("1.4.0.0")).isNull());
}

void tst_PrestashopResources::autoTestsReport_data()
{
    // The two spellings "ok" and "OK" are deliberate: both have to count as passed, whatever the
    // case.
    const QVariantMap allOk{{QStringLiteral("testsRequired"),
                             QVariantMap{{QStringLiteral("safe_mode"), QStringLiteral("ok")},
                                         {QStringLiteral("gd"), QStringLiteral("OK")}}},
                            {QStringLiteral("testsOptional"),
                             QVariantMap{{QStringLiteral("gz"), QStringLiteral("ok")}}}};
    QVariantMap failing = allOk;
    failing[QStringLiteral("testsRequired")]
        = QVariantMap{{QStringLiteral("safe_mode"), QStringLiteral("ok")},
                      {QStringLiteral("system"), QStringLiteral("fail")},
                      {QStringLiteral("gd"), QStringLiteral("ok")}};
    // Any result other than ok is a failure, not just "fail"; the raw value is repeated in the
    // report, here as "(0 - zip_test)".
    failing[QStringLiteral("testsOptional")]
        = QVariantMap{{QStringLiteral("zip_test"), QStringLiteral("0")}};
    // Copied from the failing results, so the optional zip_test failure stays in; the row for the
    // optional section depends on it.
    QVariantMap safeMode = failing;
    safeMode[QStringLiteral("testsRequired")]
        = QVariantMap{{QStringLiteral("safe_mode"), QStringLiteral("fail")},
                      {QStringLiteral("system"), QStringLiteral("fail")}};
    const QString safeModeText = QStringLiteral(
        "Your server is in safe mode and this is not compatible with the shop installer.\n"
        "Please contact your hoster to disable this mode.");
    const QString systemLine = QStringLiteral(
        "Required (fail - system): Configure your server to allow the creation of directories "
        "and files with write permissions");
    const QString zipLine
        = QStringLiteral("Optional (0 - zip_test): The server is not able to unzip contents");

    QTest::addColumn<QVariantMap>("results");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("report");
    QTest::newRow("all ok, failed lines") << allOk << 13 << QString();
    // An empty line separates the two sections, while lines within one section are separated by a
    // single line break.
    QTest::newRow("failed lines of both sections")
        << failing << 13 << systemLine + QStringLiteral("\n\n") + zipLine;
    // The "system" test fails as well but is not listed: a failed safe_mode replaces the whole
    // report.
    QTest::newRow("safe mode hides the rest") << safeMode << 13 << safeModeText;
    // With 9 instead of 13 the required section drops out, and its safe_mode result no longer
    // counts.
    QTest::newRow("optional only ignores safe mode") << safeMode << 9 << zipLine;
    // Lines follow the key order of QVariantMap, so gd comes before safe_mode, and "OK" is printed
    // as received.
    QTest::newRow("passed required lines")
        << allOk << 6
        << QStringLiteral("Required (OK - gd): Enable the GD library on your server\n"
                          "Required (ok - safe_mode): The safe mode is activated and is "
                          "incompatible with the installer");
    // An empty map has no safe_mode entry, and a missing entry counts as not ok. An empty server
    // answer is thus reported as a failure, not as success.
    QTest::newRow("no required section is not ok") << QVariantMap() << 5 << safeModeText;
}

void tst_PrestashopResources::autoTestsReport()
{
    QFETCH(QVariantMap, results);
    QFETCH(int, flags);
    QFETCH(QString, report);
    QCOMPARE(PrestashopResources::autoTestsReport(results, flags), report);
}

void tst_PrestashopResources::missingAdviceIsWarned()
{
    QTest::ignoreMessage(QtWarningMsg,
                         functionMessage(QStringLiteral(
                             "static QString PrestashopResources::autoTestsTranslationsValue("
                             "const QString&): No translations for 'unknown'")));
    QVERIFY(PrestashopResources::autoTestsTranslationsValue(QStringLiteral("unknown")).isEmpty());
    QCOMPARE(PrestashopResources::autoTestsTranslationsValue(QStringLiteral("config_dir")),
             QStringLiteral("Set write permissions for \"config\" folder"));
}

void tst_PrestashopResources::archiveFolderThatCannotBeCreated()
{
    QTemporaryDir folder;
    // A plain file stands where a folder is needed, so nothing can be created below it. This does
    // not depend on the permissions of the user running the test.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ApplicationSettings::setCustomDataFolder(blocker.fileName() + QStringLiteral("/data/"));
    // A pattern is used because the name of the temporary folder differs on each run.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^static QString PrestashopResources::"
                                                           "localPrestaShopArchivePath\\(\\): "
                                                           "Can't create path '.*/file/data/")));
    QVERIFY(PrestashopResources::localPrestaShopArchive(QStringLiteral("1.5.2.0"))
                .filePath()
                .isEmpty());
    // The setting is shared by all tests of the process, and the temporary folder is deleted when
    // this function ends.
    ApplicationSettings::setCustomDataFolder(QString());
}

void tst_PrestashopResources::findsTheLocalArchive()
{
    QTemporaryDir folder;
    ApplicationSettings::setCustomDataFolder(folder.path() + QStringLiteral("/"));
    // Has to run before the archive is created: without one there is no shop folder to name.
    QVERIFY(PrestashopResources::localPrestaShopFolder().isNull());
    const QString internal = ApplicationSettings::internalFolderPath();
    QVERIFY(QDir().mkpath(internal));
    QFile archive(internal + QStringLiteral("prestashop_1.5.2.0.zip"));
    // An empty file is enough, as these lookups go by the file name and do not open the archive.
    QVERIFY(archive.open(QIODevice::WriteOnly));
    archive.close();
    const QString holder = QFileInfo(archive).absolutePath();
    const auto paths = PrestashopResources::localPrestaShopUnzipPaths(QStringLiteral("1.5.2.0"));
    QCOMPARE(paths.first, QFileInfo(archive).absoluteFilePath());
    QCOMPARE(paths.second, holder);
    QCOMPARE(PrestashopResources::localPrestaShopFolder(), holder + QStringLiteral("/prestashop"));
    // The interface is unpacked beside the local shop archive, so this path also depends on the
    // file created above.
    QCOMPARE(PrestashopResources::apiUnzipPaths(QStringLiteral("1.5.2.0"), true).second,
             holder + QStringLiteral("/api"));
    ApplicationSettings::setCustomDataFolder(QString());
}

void tst_PrestashopResources::downloadsOverHttps()
{
    const QUrl url = PrestashopResources::prestaShopDownloadUrl(QStringLiteral("1.5.2.0"));
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), QStringLiteral("/download/VQ/v4/presta_installer/prestashop_1.5.2.0.zip"));
    // The same name that findsTheLocalArchive() creates: a download saved under it is found by the
    // local lookup.
    QCOMPARE(PrestashopResources::fileNameFromUrl(url), QStringLiteral("prestashop_1.5.2.0.zip"));
}

SETTINGS_TEST_MAIN(tst_PrestashopResources)

#include "tst_PrestashopResources.moc"
