/*
 * Tests how HelpCollectionBuilder writes the collection project, runs a generator on it and
 * installs the result. Small scripts or /bin/true replace the generator where only its exit code
 * or its failure matters, and the real one is used where the collection is opened or its size
 * counts. For the failing installation the program starts itself again: when the probe variable is
 * set, main() only installs and reports through its exit code.
 */
#include "HelpTestCollection.h"
#include "TestMain.h"

#include "help/HelpCollectionBuilder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEngineCore>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Its value is the source folder and the target folder, joined by a vertical bar.
const char installProbe[] = "VELLORIA_HELP_INSTALL_PROBE";

// A missing file gives a marker and not an empty array, so a comparison tells it apart from an
// empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// The collection project, the generator run and the installation, with the real help generator.
class tst_HelpCollection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void projectListsEveryHelpFile();
    void projectWithoutHelpFiles();
    void generatorFailures_data();
    void generatorFailures();
    void lockedCollectionIsNotReplaced();
    void realGeneratorBuildsTheCollection();
    void failedInstallLeavesTheInstalledCollection();

private:
    // Built once and only copied from, so no test can spoil the help files for another.
    QTemporaryDir m_fixtures;
};

void tst_HelpCollection::initTestCase()
{
    QVERIFY(m_fixtures.isValid());
    QVERIFY(HelpTestCollection::build(m_fixtures.path()));
}

void tst_HelpCollection::projectListsEveryHelpFile()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath(QStringLiteral("a.QCH")), "a"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("B.qch")), "b"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("c.txt")), "c"));
    // /bin/true succeeds without writing anything, so generate() goes by the exit code and does
    // not ask for the collection file.
    HelpCollectionBuilder builder(folder.path(), QStringLiteral("/bin/true"));
    QVERIFY(builder.generate());
    // The suffix is matched without regard to case and c.txt is left out. Capitals sort before
    // small letters, so B.qch comes before a.QCH.
    QCOMPARE(readAll(folder.filePath(QStringLiteral("manual.qhcp"))),
             QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                        "<QHelpCollectionProject version=\"1.0\">\n"
                        "\t<docFiles>\n"
                        "\t\t<register>\n"
                        "<file>B.qch</file>\n"
                        "<file>a.QCH</file>\n"
                        "\t\t</register>\n"
                        "\t</docFiles>\n"
                        "</QHelpCollectionProject>\n"));
    QCOMPARE(builder.collectionFile(), folder.filePath(QStringLiteral("manual.qhc")));
}

void tst_HelpCollection::projectWithoutHelpFiles()
{
    QTemporaryDir folder;
    // The generator stands in for the real one: it writes the collection it is asked for.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("generator.sh")),
                      "#!/bin/sh\nprintf collection > \"$3\"\n"));
    QFile::setPermissions(folder.filePath(QStringLiteral("generator.sh")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The script writes to its third argument, so this works only while the builder passes the
    // collection's path in that place.
    HelpCollectionBuilder builder(folder.path(), folder.filePath(QStringLiteral("generator.sh")));
    QVERIFY(builder.generate());
    // With no entries the register element stays, holding an empty line.
    QVERIFY(readAll(folder.filePath(QStringLiteral("manual.qhcp")))
                .contains("\t\t<register>\n\n\t\t</register>\n"));
    // The folder does not exist yet, so install() has to create it. The slash at the end lets file
    // names be appended.
    const QString target = folder.filePath(QStringLiteral("installed")) + QLatin1Char('/');
    QVERIFY(builder.install(target));
    // The project file and the script stay behind in the source folder.
    QCOMPARE(QDir(target).entryList(QDir::Files), QStringList{"manual.qhc"});
    QCOMPARE(readAll(target + QStringLiteral("manual.qhc")), QByteArray("collection"));
}

void tst_HelpCollection::generatorFailures_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");
    // An empty warning means that no message is expected.
    QTest::newRow("bad exit code") << "#!/bin/sh\nexit 1\n"
                                   << "";
    // An empty script means that no generator file is created at all, so the process cannot start.
    QTest::newRow("does not start") << ""
                                    << "Can't wait for started collection creator";
}

void tst_HelpCollection::generatorFailures()
{
    QFETCH(QString, script);
    QFETCH(QString, warning);
    QTemporaryDir folder;
    const QString generator = folder.filePath(QStringLiteral("generator.sh"));
    if (!script.isEmpty()) {
        QVERIFY(writeFile(generator, script.toUtf8()));
        QFile::setPermissions(generator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    HelpCollectionBuilder builder(folder.path(), generator);
    QVERIFY(!builder.generate());
    // The project file is written before the generator runs and is left in place when it fails.
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("manual.qhcp"))));
}

void tst_HelpCollection::lockedCollectionIsNotReplaced()
{
    QTemporaryDir folder;
    // A folder in place of the collection cannot be removed, whoever runs the test.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("manual.qhc/inside"))));
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^Can't delete existing collection help file: \".*\"$")));
    // /bin/true itself would succeed, so the failure can only come from the old collection that
    // could not be removed.
    HelpCollectionBuilder builder(folder.path(), QStringLiteral("/bin/true"));
    QVERIFY(!builder.generate());
}

void tst_HelpCollection::realGeneratorBuildsTheCollection()
{
    QTemporaryDir folder;
    // Only the help files are copied. The project must come from the builder and not from the
    // fixtures.
    for (const char *name : {"en.qch", "fr.qch"})
        QVERIFY(QFile::copy(m_fixtures.filePath(QLatin1String(name)),
                            folder.filePath(QLatin1String(name))));
    HelpCollectionBuilder builder(folder.path(), QStringLiteral(VELLORIA_QHELPGENERATOR));
    QVERIFY(builder.generate());
    const QString target = folder.filePath(QStringLiteral("doc")) + QLatin1Char('/');
    QVERIFY(builder.install(target));
    QCOMPARE(QDir(target).entryList(QDir::Files), (QStringList{"en.qch", "fr.qch", "manual.qhc"}));
    // Opens the installed collection and not the generated one.
    QHelpEngineCore engine(target + QStringLiteral("manual.qhc"));
    QVERIFY(engine.setupData());
    QStringList filters = engine.customFilters();
    // The order of the filters is not part of what is tested.
    filters.sort();
    QCOMPARE(filters, (QStringList{"velloria4 en", "velloria4 fr"}));
    // Reading a page goes further than the filter list: the registered French help file must be
    // found and readable.
    QVERIFY(!engine.fileData(QUrl(HelpTestCollection::pageUrl(QStringLiteral("intro.html"), "fr")))
                 .isEmpty());
}

// The installation runs in a child process whose files may not grow past the size of the help
// files, so that the collection, copied last, cannot be written.
void tst_HelpCollection::failedInstallLeavesTheInstalledCollection()
{
    QTemporaryDir folder;
    const QString generated = folder.filePath(QStringLiteral("generated"));
    QVERIFY(QDir().mkpath(generated));
    for (const char *name : {"en.qch", "fr.qch"})
        QVERIFY(QFile::copy(m_fixtures.filePath(QLatin1String(name)),
                            generated + QLatin1Char('/') + QLatin1String(name)));
    HelpCollectionBuilder builder(generated, QStringLiteral(VELLORIA_QHELPGENERATOR));
    QVERIFY(builder.generate());
    const qint64 helpSize = QFileInfo(generated + QStringLiteral("/en.qch")).size();
    const qint64 collectionSize = QFileInfo(builder.collectionFile()).size();
    // Keeps the limit below above the help file's size. The midpoint of the two sizes then lies
    // more than 1024 bytes above it, and rounding down to whole KiB takes away less than that.
    QVERIFY(collectionSize > helpSize + 2048);

    const QString target = folder.filePath(QStringLiteral("doc")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(target));
    // Each old file holds its own name, so a replaced or swapped file shows up below.
    for (const char *name : {"en.qch", "fr.qch", "manual.qhc"})
        QVERIFY(writeFile(target + QLatin1String(name), QByteArray("old ") + name));

    QProcess child;
    // Starts from the full environment, so that the child finds its libraries as this process
    // does, and adds only the probe.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(installProbe), generated + QLatin1Char('|') + target);
    child.setProcessEnvironment(environment);
    // Halfway between the two sizes. With 40960 and 102400 bytes the limit is 70 KiB: a help file
    // of 40 KiB can be written, the collection of 100 KiB cannot.
    const qint64 limitKiB = (helpSize + collectionSize) / 2 / 1024;
    // Bash counts ulimit -f in units of 1024 bytes. Ignoring XFSZ, which lasts through exec, turns
    // the oversized write into an ordinary error where the signal would kill the process. The
    // program's path arrives as $0, and exec makes its exit code that of the child.
    child.start(QStringLiteral("/bin/bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("trap '' XFSZ; ulimit -f %1; exec \"$0\"").arg(limitKiB),
                 QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(60000));
    // Exactly 1 means that install() returned false. A shell that could not start the program
    // would give another code.
    QCOMPARE(child.exitCode(), 1);
    // Even the help files, which fit within the limit, must still be the old ones: the
    // installation takes effect as a whole or not at all.
    for (const char *name : {"en.qch", "fr.qch", "manual.qhc"})
        QCOMPARE(readAll(target + QLatin1String(name)), QByteArray("old ") + name);
    // No half-written or temporary file may stay in the target either.
    QCOMPARE(QDir(target).entryList(QDir::Files), (QStringList{"en.qch", "fr.qch", "manual.qhc"}));
}

VELLORIA_TEST_ENTRY(tst_HelpCollection)
{
    const QByteArray probe = qgetenv(installProbe);
    // Checked before the application object is created, so the child neither needs a display nor
    // runs the tests again.
    if (!probe.isEmpty()) {
        const QList<QByteArray> folders = probe.split('|');
        // The generator is left empty because the child only installs what the parent has already
        // generated.
        HelpCollectionBuilder builder(QString::fromLocal8Bit(folders.value(0)), QString());
        return builder.install(QString::fromLocal8Bit(folders.value(1))) ? 0 : 1;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    tst_HelpCollection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HelpCollection.moc"
