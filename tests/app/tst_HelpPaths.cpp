/*
 * Checks which documentation folders prepareHelpCollection returns and when it copies the
 * installed documentation into the application data folder. Each test starts from a fresh
 * temporary tree, which init builds and cleanup removes, then adds the files of its case through
 * writeFile and compares the returned paths and the disk with what it expects. The file contents
 * and modification times tell a copied collection from one left alone.
 */
#include "TestMain.h"
#include "app/HelpCollection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The installed layout: a program folder with datas/ beside the program and no documentation
// two levels up; the working folder is the program folder, as the program makes it.
class tst_HelpPaths : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void developmentLayoutIsUsedInPlace();
    void firstRunCopiesTheDocumentation();
    void equalTimesCopyNothing();
    void newerCollectionReplacesTheCopyWhole();
    void missingCollectionsCopyNothing();

private:
    // Without a valid time the file keeps the time of its writing, so only tests that compare ages
    // pass one.
    static void writeFile(const QString &path, const QByteArray &content,
                          const QDateTime &time = QDateTime());

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_program;
    QString m_appData;
    QString m_previousFolder;
};

void tst_HelpPaths::writeFile(const QString &path, const QByteArray &content, const QDateTime &time)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Buffered bytes must reach the disk before the time is set: a later write would move the
    // modification time to now.
    QVERIFY(file.flush());
    if (time.isValid())
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

void tst_HelpPaths::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Two levels above the program is a/, where the development test puts its datas/doc and
    // manuals; here a/ holds nothing but b/.
    m_program = m_root->filePath(QStringLiteral("a/b/program"));
    m_appData = m_root->filePath(QStringLiteral("appdata"));
    QVERIFY(QDir().mkpath(m_program + QStringLiteral("/datas/products")));
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_program);
}

void tst_HelpPaths::cleanup()
{
    // The working folder lies inside the temporary tree, so it is left before the tree is deleted;
    // some platforms refuse to remove a current folder.
    QDir::setCurrent(m_previousFolder);
    m_root.reset();
}

void tst_HelpPaths::developmentLayoutIsUsedInPlace()
{
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("a/datas/doc"))));
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("a/manuals"))));
    const HelpPaths paths = prepareHelpCollection(m_program, m_appData);
    QCOMPARE(paths.docFolder, m_root->filePath(QStringLiteral("a/datas/doc/")));
    QCOMPARE(paths.manualsFolder, m_root->filePath(QStringLiteral("a/manuals/")));
    QCOMPARE(paths.collectionFile, m_root->filePath(QStringLiteral("a/datas/doc/manual.qhc")));
    // Use in place means that not even an empty application data folder appears.
    QVERIFY(!QFileInfo::exists(m_appData));
}

void tst_HelpPaths::firstRunCopiesTheDocumentation()
{
    writeFile(m_program + QStringLiteral("/datas/doc/manual.qhc"), "collection");
    // A page in a subfolder shows that the copy goes below the top level.
    writeFile(m_program + QStringLiteral("/datas/doc/pages/index.html"), "page");
    const HelpPaths paths = prepareHelpCollection(m_program, m_appData);
    QCOMPARE(paths.docFolder, m_appData + QStringLiteral("/doc/"));
    QCOMPARE(paths.collectionFile, m_appData + QStringLiteral("/doc/manual.qhc"));
    QCOMPARE(paths.manualsFolder, m_program + QStringLiteral("/dochelpx_")
                                      + QCoreApplication::applicationName().toLower()
                                      + QLatin1Char('/'));
    QVERIFY(QFileInfo::exists(m_appData + QStringLiteral("/doc/pages/index.html")));
}

void tst_HelpPaths::equalTimesCopyNothing()
{
    const QDateTime time = QDateTime::currentDateTime().addDays(-1);
    writeFile(m_program + QStringLiteral("/datas/doc/manual.qhc"), "installed", time);
    // This page exists only on the installed side, so its absence from the copy proves that
    // nothing was copied.
    writeFile(m_program + QStringLiteral("/datas/doc/new.html"), "new");
    writeFile(m_appData + QStringLiteral("/doc/manual.qhc"), "copy", time);
    const HelpPaths paths = prepareHelpCollection(m_program, m_appData);
    QCOMPARE(paths.docFolder, m_appData + QStringLiteral("/doc/"));
    QVERIFY(!QFileInfo::exists(m_appData + QStringLiteral("/doc/new.html")));
    QFile copy(m_appData + QStringLiteral("/doc/manual.qhc"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("copy"));
}

void tst_HelpPaths::newerCollectionReplacesTheCopyWhole()
{
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    writeFile(m_appData + QStringLiteral("/doc/manual.qhc"), "copy", old);
    // Written now, this page is younger than both collections, yet it must go: the whole folder is
    // replaced, not merged.
    writeFile(m_appData + QStringLiteral("/doc/removed.html"), "gone");
    // The copy is two days old and the installed collection one day old, so the installed one is
    // newer.
    writeFile(m_program + QStringLiteral("/datas/doc/manual.qhc"), "installed", old.addDays(1));
    const HelpPaths paths = prepareHelpCollection(m_program, m_appData);
    QVERIFY(!QFileInfo::exists(m_appData + QStringLiteral("/doc/removed.html")));
    QFile copy(paths.collectionFile);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("installed"));
}

void tst_HelpPaths::missingCollectionsCopyNothing()
{
    // init makes only datas/products, so neither side has a collection; the path is still
    // returned, but no folder is created.
    const HelpPaths paths = prepareHelpCollection(m_program, m_appData);
    QCOMPARE(paths.docFolder, m_appData + QStringLiteral("/doc/"));
    QVERIFY(!QFileInfo::exists(m_appData));
}

VELLORIA_TEST_MAIN(tst_HelpPaths)
#include "tst_HelpPaths.moc"
