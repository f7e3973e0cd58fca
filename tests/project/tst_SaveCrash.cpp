#include "SaveCrashSite.h"
#include "TestMain.h"

#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>

// Kills a program that saves a site over and over at random moments, and checks after each kill
// that the site opens whole. VELLORIA_CRASH_KILLS sets the number of kills (100 by default; 1000
// for the long run, with QTEST_FUNCTION_TIMEOUT raised above its 300 s default) and
// VELLORIA_CRASH_SEED replays the delays of an earlier run.
class tst_SaveCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void siteSurvivesKills();

private:
    bool startSaver(QProcess &saver) const;
    qint64 roundTime() const;
    // Opens the site afresh and checks it; the last whole round when it is sound, else -1 with
    // failure set.
    int checkSite(QString &failure) const;

    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;
    QString m_site;
};

void tst_SaveCrash::initTestCase()
{
    registerProjectTestClasses();
    QVERIFY(m_dir.isValid());
    // The site information file lies two folders above the site, inside the temporary folder.
    m_site = m_dir.path() + QStringLiteral("/u/web_sites/site/");
    QVERIFY(QDir().mkpath(m_site));
    QVERIFY(SaveCrashSite::create(m_site));
}

bool tst_SaveCrash::startSaver(QProcess &saver) const
{
    saver.setProgram(QCoreApplication::applicationDirPath()
                     + QStringLiteral("/velloria_save_crash_helper"));
    saver.setArguments({m_site});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    saver.setProcessEnvironment(environment);
    saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    saver.start();
    if (!saver.waitForStarted(30000))
        return false;
    while (!saver.canReadLine()) {
        if (!saver.waitForReadyRead(30000))
            return false;
    }
    return saver.readLine().trimmed() == "saving";
}

// The time one round of saves takes, measured between two rounds reported whole.
qint64 tst_SaveCrash::roundTime() const
{
    QProcess saver;
    if (!startSaver(saver))
        return -1;
    QElapsedTimer timer;
    int saved = 0;
    while (saved < 3 && saver.waitForReadyRead(30000)) {
        while (saver.canReadLine() && saver.readLine().startsWith("saved")) {
            if (++saved == 1)
                timer.start();
        }
    }
    const qint64 time = saved == 3 ? timer.elapsed() / 2 : -1;
    saver.kill();
    saver.waitForFinished();
    return time;
}

int tst_SaveCrash::checkSite(QString &failure) const
{
    const QStringList corrupted
        = QDir(m_site + QStringLiteral("web_pages")).entryList({QStringLiteral("$corrupted_*")});
    if (!corrupted.isEmpty()) {
        failure = QStringLiteral("set aside as corrupted: ") + corrupted.join(' ');
        return -1;
    }
    WebProject project;
    if (!project.open(m_site)) {
        failure = QStringLiteral("the project file does not open");
        return -1;
    }
    const int whole = SaveCrashSite::projectRound(project);
    for (int i = 0; i < SaveCrashSite::pageCount; ++i) {
        QString error;
        const std::unique_ptr<WebPageData> page(
            project.page(SaveCrashSite::pageName(i), false, &error));
        if (!page) {
            failure = SaveCrashSite::pageName(i) + QStringLiteral(" does not open: ") + error;
            return -1;
        }
        // Every page holds the round last saved whole or the one cut short, never a mix.
        const int round = SaveCrashSite::pageRound(page.get());
        if (round != whole && round != whole + 1) {
            failure = QStringLiteral("%1 holds round %2 (page text \"%3\") beside project round %4")
                          .arg(SaveCrashSite::pageName(i))
                          .arg(round)
                          .arg(page->virtualName())
                          .arg(whole);
            return -1;
        }
    }
    return whole;
}

void tst_SaveCrash::siteSurvivesKills()
{
    const int kills = qEnvironmentVariableIsSet("VELLORIA_CRASH_KILLS")
                          ? qEnvironmentVariableIntValue("VELLORIA_CRASH_KILLS")
                          : 100;
    const quint32 seed = qEnvironmentVariableIsSet("VELLORIA_CRASH_SEED")
                             ? quint32(qEnvironmentVariableIntValue("VELLORIA_CRASH_SEED"))
                             : QRandomGenerator::system()->generate() % 1000000;
    const qint64 round = roundTime();
    QVERIFY2(round > 0, "the saving program did not report two whole rounds");
    qInfo("kills %d, seed %u (VELLORIA_CRASH_SEED=%u replays them), one round %lld ms", kills, seed,
          seed, round);

    QRandomGenerator random(seed);
    QElapsedTimer timer;
    timer.start();
    int lastRound = 0;
    int leftovers = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const qint64 delay = qint64(random.bounded(quint32(round + 1)));
        QProcess saver;
        QVERIFY2(startSaver(saver),
                 qPrintable(QStringLiteral("kill %1 (seed %2): the saving program did not start "
                                           "saving (state %3, exit code %4)")
                                .arg(kill)
                                .arg(seed)
                                .arg(saver.state())
                                .arg(saver.exitCode())));
        QThread::msleep(quint64(delay));
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        // Counted before the site opens, which removes them.
        QDirIterator walk(m_site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            if (FileSystemUtil::isInterruptedWriteName(QFileInfo(walk.next()).fileName()))
                ++leftovers;
        }
        QString failure;
        const int whole = checkSite(failure);
        QVERIFY2(whole >= 0, qPrintable(QStringLiteral("kill %1 after %2 ms (seed %3): %4")
                                            .arg(kill)
                                            .arg(delay)
                                            .arg(seed)
                                            .arg(failure)));
        QVERIFY(whole >= lastRound);
        lastRound = whole;
    }
    qInfo("%d kills in %lld ms; %d rounds saved whole; %d leftover temporary files found", kills,
          timer.elapsed(), lastRound, leftovers);
}

VELLORIA_TEST_MAIN(tst_SaveCrash)
#include "tst_SaveCrash.moc"
