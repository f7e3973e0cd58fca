#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"

#include <memory>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the driver; with a size limit, through a shell that sets it and ignores the signal that
// would otherwise end the program at the limit.
Run genSite(const QStringList &arguments, int fileSizeBlocks = 0)
{
    QProcess process;
    if (fileSizeBlocks > 0) {
        QStringList quoted;
        for (const QString &argument : arguments)
            quoted.append("'" + argument + "'");
        process.start("/bin/sh", {"-c", QString("trap '' XFSZ; ulimit -f %1; exec '%2' %3")
                                            .arg(fileSizeBlocks)
                                            .arg(VELLORIA_GEN_SITE, quoted.join(' '))});
    } else {
        process.start(VELLORIA_GEN_SITE, arguments);
    }
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

bool xmlWellFormed(const QString &path)
{
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    return xmllint.isEmpty() || QProcess::execute(xmllint, {"--noout", path}) == 0;
}

} // namespace

class tst_GenSite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void twoRuns();
    void obsoleteFiles();
    void screenshotInTheWay();
    void fileSizeLimit();
    void badArguments();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_site;
    QString m_work;
};

void tst_GenSite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_site = m_dir->path() + "/site";
    m_work = m_dir->path() + "/$distant";
    QVERIFY(FileSystemUtil::copyFolder(VELLORIA_FIXTURES_DIR "/generation/site", m_site));
}

void tst_GenSite::twoRuns()
{
    const QString state = m_work + "/quorvel_synchronization.xml";
    Run first = genSite({m_site, m_work});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.out.contains("Site screenshot updated !"), qPrintable(first.out));
    QVERIFY(first.err.contains(QRegularExpression("pass time: \\d+ ms")));
    QCOMPARE(TestFiles::readFile(m_work + "/ascreen.jpg"),
             TestFiles::readFile(m_site + "/screenshot/ascreen.jpg"));
    QVERIFY(xmlWellFormed(state));
    const QByteArray firstState = TestFiles::readFile(state);
    QVERIFY(firstState.contains("<name val=\"ascreen.jpg\"/>"));

    Run second = genSite({m_site, m_work, "--preview"});
    QCOMPARE(second.exitCode, 0);
    QVERIFY(!second.out.contains("Site screenshot updated !"));
    QVERIFY(!second.out.contains("generation_resource"));
    QCOMPARE(TestFiles::readFile(state), firstState);
}

void tst_GenSite::obsoleteFiles()
{
    QVERIFY(QDir().mkpath(m_work + "/old"));
    QFile(m_work + "/old/page.html").open(QIODevice::WriteOnly);
    Run run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("##remove #old/page.html"));
    QVERIFY(!QFileInfo::exists(m_work + "/old"));
    QVERIFY(QFileInfo::exists(m_work + "/quorvel_synchronization.xml"));

    const QString mine = m_dir->path() + "/mine";
    QVERIFY(QDir().mkpath(mine + "/old"));
    QFile(mine + "/old/page.html").open(QIODevice::WriteOnly);
    run = genSite({m_site, mine});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.out.contains("##remove"));
    QVERIFY(QFileInfo::exists(mine + "/old/page.html"));
}

void tst_GenSite::screenshotInTheWay()
{
    QCOMPARE(genSite({m_site, m_work}).exitCode, 0);
    // The state loses the screenshot, and a folder stands where it is copied.
    const QString state = m_work + "/quorvel_synchronization.xml";
    QByteArray xml = TestFiles::readFile(state);
    xml.replace("<name val=\"ascreen.jpg\"/>", "<name val=\"other.jpg\"/>");
    QFile stateFile(state);
    QVERIFY(stateFile.open(QIODevice::WriteOnly));
    stateFile.write(xml);
    stateFile.close();
    QVERIFY(QFile::remove(m_work + "/ascreen.jpg"));
    QVERIFY(QDir().mkpath(m_work + "/ascreen.jpg/inside"));

    Run run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.contains("Can't update site screenshot (error copy)"));
    QVERIFY(run.err.contains("failed: ascreen.jpg"));
    QVERIFY(xmlWellFormed(state));
    QVERIFY(
        TestFiles::readFile(state).contains("<name val=\"ascreen.jpg\"/>\n      <id val=\"\"/>"));

    QVERIFY(QDir(m_work + "/ascreen.jpg").removeRecursively());
    run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("Site screenshot updated !"));
    QCOMPARE(TestFiles::readFile(m_work + "/ascreen.jpg"),
             TestFiles::readFile(m_site + "/screenshot/ascreen.jpg"));
}

void tst_GenSite::fileSizeLimit()
{
    // 1 KiB: more than the screenshot and the state file, less than a page.
    QVERIFY(QFileInfo(m_site + "/screenshot/ascreen.jpg").size() < 1024);
    Run run = genSite({m_site, m_work}, 2);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.contains("Site screenshot updated !"));
    QVERIFY2(run.err.contains("failed: index.html"), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(m_work + "/index.html"));
    QVERIFY(!QFileInfo::exists(m_work + "/index.html.part"));
    QVERIFY(TestFiles::readFile(m_work + "/quorvel_synchronization.xml")
                .contains("<name val=\"index.html\"/>\n      <id val=\"\"/>"));

    // Without the limit the next pass writes the pages it could not write.
    run = genSite({m_site, m_work});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("generation_resource index.html"));
    QVERIFY(TestFiles::readFile(m_work + "/index.html").endsWith("</html>\r\n\r\n"));
}

void tst_GenSite::badArguments()
{
    QCOMPARE(genSite({m_site}).exitCode, 3);
    QCOMPARE(genSite({m_dir->path() + "/none", m_work}).exitCode, 3);
}

VELLORIA_TEST_GUILESS_MAIN(tst_GenSite)
#include "tst_GenSite.moc"
