// A generation killed or stopped while it writes, the site then put back as it was, and the next
// generation run to its end: the work folder must hold what a generation from scratch writes.

#include "../../tools/bench/common/ComponentSite.h"
#include "SiteTrees.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "registration/ClassRegistration.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

constexpr int interruptedPages = 300;

// The pages of the work folder whose text carries the marker.
int pagesWith(const QString &work, const QByteArray &marker)
{
    int count = 0;
    QDirIterator pages(work, {QStringLiteral("*.html")}, QDir::Files);
    while (pages.hasNext()) {
        if (TestFiles::readFile(pages.next()).contains(marker))
            ++count;
    }
    return count;
}

} // namespace

class tst_InterruptedGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void interruptedThenReverted_data();
    void interruptedThenReverted();

private:
    static int genSite(const QString &site, const QString &work);

    QTemporaryDir m_dir;
    // The site as first made, and a generation of it from scratch.
    QString m_original;
    QString m_scratch;
};

int tst_InterruptedGeneration::genSite(const QString &site, const QString &work)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(VELLORIA_GEN_SITE, {site, work});
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void tst_InterruptedGeneration::initTestCase()
{
    registerClassesAndServices();
    m_original = m_dir.filePath(QStringLiteral("original/"));
    m_scratch = m_dir.filePath(QStringLiteral("scratch/$distant/"));
    QString error;
    QVERIFY2(ComponentSite::writeSite(m_original, interruptedPages, &error), qPrintable(error));
    QCOMPARE(genSite(m_original, m_scratch), 0);
}

void tst_InterruptedGeneration::interruptedThenReverted_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << int(SIGKILL);
    QTest::newRow("stopped") << int(SIGTERM);
}

void tst_InterruptedGeneration::interruptedThenReverted()
{
    QFETCH(int, signal);
    const QString root = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    const QString site = root + QStringLiteral("/site/");
    const QString work = root + QStringLiteral("/$distant/");
    QVERIFY(FileSystemUtil::copyFolder(m_original, site));
    QCOMPARE(genSite(site, work), 0);

    const QString marker = QStringLiteral(" Second version.");
    const QString failed = ComponentSite::editEveryPage(site, interruptedPages, marker);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QProcess pass;
    pass.setStandardOutputFile(QProcess::nullDevice());
    pass.setStandardErrorFile(QProcess::nullDevice());
    pass.start(VELLORIA_GEN_SITE, {site, work});
    QVERIFY(pass.waitForStarted());
    // Interrupted as soon as it wrote a page of the second version.
    QElapsedTimer deadline;
    deadline.start();
    const QString home = work + QStringLiteral("index.html");
    while (!TestFiles::readFile(home).contains(marker.toUtf8()) && pass.state() == QProcess::Running
           && deadline.elapsed() < 120000)
        QThread::usleep(200);
    ::kill(pid_t(pass.processId()), signal);
    QVERIFY(pass.waitForFinished(120000));
    if (signal == SIGKILL)
        QCOMPARE(pass.exitStatus(), QProcess::CrashExit);
    else
        QCOMPARE(pass.exitCode(), 2);
    const int written = pagesWith(work, marker.toUtf8());
    if (written == interruptedPages)
        QSKIP("the pass wrote every page before it was interrupted");
    QVERIFY(written > 0);

    // Put back as it was, then generated to its end, twice: the second run finds it all built.
    QVERIFY(FileSystemUtil::removeFolder(site, true));
    QVERIFY(FileSystemUtil::copyFolder(m_original, site));
    QCOMPARE(genSite(site, work), 0);
    QCOMPARE(pagesWith(work, marker.toUtf8()), 0);
    const QString difference = SiteTrees::difference(work, m_scratch);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(genSite(site, work), 0);
    QCOMPARE(SiteTrees::difference(work, m_scratch), QString());
}

VELLORIA_TEST_MAIN(tst_InterruptedGeneration)
#include "tst_InterruptedGeneration.moc"
