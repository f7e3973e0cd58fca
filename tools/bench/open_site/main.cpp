// Opening a large site in the program's main window, to its first page drawn. The benchmarks'
// varied site (ComponentSite::writeSite) is written into a temporary folder, with a one-page
// site of the same maker beside it as the baseline; each is then opened by a process of its own
// (this program with "open", started as the program is), in turn, three times, and each run
// reports the time from the opening to the first page drawn in the editor (inside the process)
// and the peak memory of the process (the page renderer processes not counted), beside the whole
// process's wall time from its start to the first page drawn. Prints the medians, the ratios
// against the baseline, and exits with 1 when a goal is missed: at 10,000 pages or more the
// opening at most 2 s and at most 300 MB (400 MB from 100,000 pages).
//
//     bench_open_site [pages, 10000 by default] [site folder, a temporary one by default]
//     bench_open_site open <site folder>      one opening, timed: prints "ms kB"
//
// Given a folder that holds the site already, the site is not written again, so that the
// opening can also be timed whole from outside.

#include "../common/ComponentSite.h"
#include "../common/Goal.h"
#include "../common/ProcessMemory.h"
#include "../common/ProgramProcess.h"
#include "../common/WholeProcess.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebProject.h"
#include "registration/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

constexpr int runs = 3;
constexpr int goalPages = 10000;
constexpr double goalSeconds = 2.0;
constexpr double goalMegabytes = 300.0;
constexpr int largeGoalPages = 100000;
constexpr double largeGoalMegabytes = 400.0;
constexpr int runTimeoutMs = 120000;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

bool writeSite(const QString &site, int pages)
{
    QString error;
    if (ComponentSite::writeSite(site + QLatin1Char('/'), pages, &error))
        return true;
    print(error);
    return false;
}

// Ends a wait at the first paint of the editor after the page was shown.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QEventLoop *wait)
        : m_wait(wait)
    {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            m_wait->quit();
        }
        return QObject::eventFilter(watched, event);
    }
    bool painted() const { return m_painted; }

private:
    QEventLoop *m_wait;
    bool m_painted = false;
};

// One opening in this process, as the program does it from its command line.
int openOnce(int argc, char *argv[], const QString &site)
{
    ProgramProcess::prepare();
    QApplication app(argc, argv);
    if (!ProgramProcess::enter())
        return 1;
    ProgramProcess::registerServices();
    MainWindow window;
    ProgramProcess::show(window);
    QCoreApplication::processEvents();

    QEventLoop wait;
    FirstPaint firstPaint(&wait);
    QElapsedTimer timer;
    timer.start();
    if (!window.loadProject(site, false, false) || !window.view()) {
        print(QStringLiteral("cannot open the site %1").arg(site));
        return 1;
    }
    window.view()->viewport()->installEventFilter(&firstPaint);
    window.view()->viewport()->update();
    QTimer::singleShot(runTimeoutMs, &wait, &QEventLoop::quit);
    wait.exec();
    const qint64 elapsed = timer.elapsed();
    if (!firstPaint.painted() || window.project()->currentPageName().isEmpty()) {
        print(QStringLiteral("no page was drawn"));
        return 1;
    }
    print(QStringLiteral("%1 %2").arg(elapsed).arg(statusKilobytes("VmHWM")));
    // Only the opening is measured: the page renderer's teardown at exit is left out (it may
    // crash when the window goes before the renderer has settled).
    std::_Exit(0);
}

struct Run
{
    qint64 ms = -1;
    qint64 kilobytes = -1;
    // The whole process, from its start to the first page drawn (it ends there).
    qint64 wholeMs = -1;
};

Run timedOpening(const QString &site, const QString &home)
{
    QProcess process;
    process.setProcessEnvironment(ProgramProcess::environmentWithHome(home));
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("open"), site});
    const bool finished = process.waitForFinished(runTimeoutMs);
    const qint64 wholeMs = timer.elapsed();
    if (!finished || process.exitCode() != 0) {
        print(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed());
        return {};
    }
    const QStringList last = QString::fromLocal8Bit(process.readAllStandardOutput())
                                 .trimmed()
                                 .split(QLatin1Char('\n'))
                                 .constLast()
                                 .split(QLatin1Char(' '));
    return {last.value(0).toLongLong(), last.value(1).toLongLong(), wholeMs};
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The page renderer refuses to start for root without these, as in the program's tests.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS") && geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    if (argc > 2 && QByteArray(argv[1]) == "open")
        return openOnce(argc, argv, QDir(QString::fromLocal8Bit(argv[2])).absolutePath());

    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int pages = arguments.size() > 1 ? arguments.at(1).toInt() : goalPages;
    if (pages < 1) {
        print(QStringLiteral("usage: bench_open_site [pages] [site folder]"));
        return 2;
    }
    if (!enterProgramFolder()) {
        print(QStringLiteral("no program data (datas/) above %1")
                  .arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    registerProgramClasses();
    QTemporaryDir temporary;
    const QString site = arguments.size() > 2 ? QDir(arguments.at(2)).absolutePath()
                                              : temporary.filePath(QStringLiteral("site"));
    const QString baseline = temporary.filePath(QStringLiteral("one_page"));
    const QString home = temporary.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    const bool kept
        = QFileInfo::exists(site + QLatin1Char('/') + WebProject::defaultProjectFileName);
    if (!kept)
        print(QStringLiteral("writing %1 pages...").arg(pages));
    if ((!kept && !writeSite(site, pages)) || !writeSite(baseline, 1)) {
        print(QStringLiteral("cannot write the sites"));
        return 1;
    }

    // A warm-up of each, then the two in turn.
    timedOpening(site, home);
    timedOpening(baseline, home);
    QList<qint64> times, memories, wholes, baseTimes, baseMemories, baseWholes;
    for (int i = 0; i < runs; ++i) {
        const Run large = timedOpening(site, home);
        const Run small = timedOpening(baseline, home);
        if (large.ms < 0 || small.ms < 0) {
            print(QStringLiteral("an opening failed"));
            return 1;
        }
        times.append(large.ms);
        memories.append(large.kilobytes);
        wholes.append(large.wholeMs);
        baseTimes.append(small.ms);
        baseMemories.append(small.kilobytes);
        baseWholes.append(small.wholeMs);
    }
    const qint64 ms = median(times);
    const qint64 kb = median(memories);
    const qint64 baseMs = std::max<qint64>(1, median(baseTimes));
    const qint64 baseKb = std::max<qint64>(1, median(baseMemories));
    print(QStringLiteral("%1 pages of %2 shapes (texts, pictures, colour zones, buttons, menus, "
                         "albums, forms; two masters and footers); medians of %3 runs, load %4")
              .arg(pages)
              .arg(ComponentSite::shapes().size())
              .arg(runs)
              .arg(WholeProcess::loadAverage()));
    print(QStringLiteral("opening to the first page drawn: %1 ms in the process (whole process "
                         "from its start: %2 ms), peak memory %3 MB")
              .arg(ms)
              .arg(median(wholes))
              .arg(kb / 1024.0, 0, 'f', 1));
    print(QStringLiteral("one-page site (baseline): %1 ms in the process (whole process: %2 ms), "
                         "peak memory %3 MB")
              .arg(baseMs)
              .arg(median(baseWholes))
              .arg(baseKb / 1024.0, 0, 'f', 1));
    print(QStringLiteral("time / baseline: %1, memory / baseline: %2")
              .arg(double(ms) / baseMs, 0, 'f', 2)
              .arg(double(kb) / baseKb, 0, 'f', 2));
    if (pages < goalPages)
        return 0;
    return goalStatus("opening, seconds", ms / 1000.0, goalSeconds)
           | goalStatus("peak memory, MB", kb / 1024.0,
                        pages >= largeGoalPages ? largeGoalMegabytes : goalMegabytes);
}
