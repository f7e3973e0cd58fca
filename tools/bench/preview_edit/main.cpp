// Preview after one edit, in the program's main window: the benchmarks' varied site
// (ComponentSite::writeSite) is written into a temporary folder, with a one-page site of the
// same maker beside it as the baseline. Each is opened by a process of its own (this program
// with "preview", started as the program is) whose window previews the site once, as a user who
// previewed before has it; then, several times, a page is shown (pages spread over the site, the
// home page last), one of its texts gets a few words typed into it (the editor's own in-place
// editing, one undo step), and the tool bar's Preview button is clicked. Each run is timed from
// that click to the moment the preview server answers the address the window hands the browser with
// the page holding the new words (the browser is a script that only records the address). Beside it
// the steps inside the process: the publisher dialog shown, its end, and the address handed to the
// browser. Prints the medians for both sites and exits with 1 when, at 10,000 pages or more, the
// large site's median is above 1.15 times the one-page site's: both wait as long in the Preview
// command's own delays and the dialog's poll of its worker, so that the ratio shows the work that
// grows with the site. --goal S sets a goal in seconds on the large site's median as well, and
// makes both count at any size.
//
//     bench_preview_edit [pages, 10000 by default] [site folder] [--goal S] [--runs N]
//     bench_preview_edit preview <site folder> <runs> <pages>   one process: a line per run
//
// Given a folder that holds the site already, the site is not written again (its preview
// folder stays warm from run to run).

#include "../common/ComponentSite.h"
#include "../common/Goal.h"
#include "../common/ProgramProcess.h"
#include "../common/WholeProcess.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "components/text/editor/TlvxModuleText.h"
#include "core/util/FileSystemUtil.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/ProjectContext.h"
#include "project/UserSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"
#include "publishing/UIPublisher.h"
#include "publishing/preview/MiniHttpServer.h"
#include "registration/ProgramFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <unistd.h>

namespace {

constexpr int defaultRuns = 5;
constexpr int goalPages = 10000;
constexpr double baselineRatioGoal = 1.15;
// The first preview of a large site writes every page.
constexpr int firstPreviewTimeoutMs = 1800000;
constexpr int runTimeoutMs = 120000;
constexpr int processTimeoutMs = 3600000;
// The user's hand going from the text to the tool bar: the editor's own delayed work after the
// typing (its rendering of the text) runs meanwhile, as it does before a real click.
constexpr int pauseBeforeClickMs = 500;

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

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Runs the event loop for ms, or until done() holds; done()'s last answer.
template<typename Done> bool waitFor(Done done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void idle(int ms)
{
    waitFor([] { return false; }, ms);
}

// The body of a GET of address, as a browser receives it; empty when the answer is not a 200.
QByteArray fetch(const QString &address)
{
    const QUrl url(address);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port(80)));
    if (!socket.waitForConnected(10000))
        return {};
    socket.write("GET " + url.path(QUrl::FullyEncoded).toLatin1()
                 + " HTTP/1.0\r\nHost: " + url.authority().toLatin1() + "\r\n\r\n");
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        answer += socket.readAll();
    answer += socket.readAll();
    const qsizetype end = answer.indexOf("\r\n\r\n");
    if (!answer.startsWith("HTTP/1.") || answer.mid(9, 3) != "200" || end < 0)
        return {};
    return answer.mid(end + 4);
}

// Times when the publisher dialog shows and goes, from the events of every widget.
class PublisherWatch : public QObject
{
public:
    PublisherWatch(const QElapsedTimer *clock)
        : m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    void reset() { shown = hidden = -1; }

    qint64 shown = -1;
    qint64 hidden = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (qobject_cast<UIPublisher *>(watched)) {
            if (event->type() == QEvent::Show && shown < 0)
                shown = m_clock->elapsed();
            else if (event->type() == QEvent::Hide && hidden < 0)
                hidden = m_clock->elapsed();
        }
        return false;
    }

private:
    const QElapsedTimer *m_clock;
};

// One preview: from the click on the tool bar's Preview button to the page's bytes served with
// words (empty for the first preview, which only has to be served).
struct Preview
{
    qint64 served = -1;
    qint64 shown = -1;
    qint64 ended = -1;
    qint64 announced = -1;
};

class PreviewDriver
{
public:
    explicit PreviewDriver(MainWindow *window)
        : m_window(window)
        , m_watch(&m_clock)
    {
        QObject::connect(window->previewServer(), &MiniHttpServer::serverStarted, window,
                         [this](const QString &address) { served(address); });
    }

    std::optional<Preview> preview(const QString &words, int timeoutMs)
    {
        m_words = words.toUtf8();
        m_result = Preview();
        m_watch.reset();
        m_waiting = true;
        QAction *action = m_window->findChild<QAction *>(QStringLiteral("actionTest_website"));
        auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
        auto *button = bar && action ? qobject_cast<QAbstractButton *>(bar->widgetForAction(action))
                                     : nullptr;
        if (!action) {
            print(QStringLiteral("no Preview command"));
            return std::nullopt;
        }
        m_clock.start();
        if (button)
            button->click();
        else
            action->trigger();
        const bool done = waitFor([this] { return !m_waiting; }, timeoutMs);
        m_waiting = false;
        if (!done || m_result.served < 0) {
            print(QStringLiteral("the preview was not served (%1)").arg(m_failure));
            return std::nullopt;
        }
        m_result.shown = m_watch.shown;
        m_result.ended = m_watch.hidden;
        // The window goes back to the page once the dialog has closed.
        waitFor([] { return WebProject::currentProject() != nullptr; }, runTimeoutMs);
        return m_result;
    }

private:
    // The address the window hands the browser: fetched at once, as the browser would.
    void served(const QString &address)
    {
        if (!m_waiting)
            return;
        m_result.announced = m_clock.elapsed();
        const QByteArray page = fetch(address);
        if (page.contains(m_words) && page.contains("<html")) {
            m_result.served = m_clock.elapsed();
        } else {
            m_failure = QStringLiteral("%1 answered %2 bytes without the new words")
                            .arg(address)
                            .arg(page.size());
        }
        m_waiting = false;
    }

    MainWindow *m_window;
    QElapsedTimer m_clock;
    PublisherWatch m_watch;
    QByteArray m_words;
    Preview m_result;
    QString m_failure;
    bool m_waiting = false;
};

// The first text of the page shown: put in in-place editing, words typed at its end, editing
// left, as a user's typing ends in one undo step of the page. False when the page has no text
// or no step was made.
bool typeIntoFirstText(WysiwygTolvexView *view, const QString &words)
{
    WysiwygScene *scene = view->pageScene();
    if (!scene)
        return false;
    for (WysiwygComponent *item : scene->allComponents()) {
        auto *module = dynamic_cast<TlvxModuleText *>(item->module());
        if (item->isTemplateElement() || !module)
            continue;
        const int steps = scene->undoStack()->count();
        item->setInPlaceEditing(true);
        QTextEdit *editor = module->textEdit();
        if (!editor)
            return false;
        QTextCursor cursor = editor->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QLatin1Char(' ') + words);
        editor->setTextCursor(cursor);
        item->setInPlaceEditing(false);
        return scene->undoStack()->count() == steps + 1 && view->isModified();
    }
    return false;
}

// The user of the preview: a profile without a host (a preview needs none), signed in, with a
// browser that records the address it is given.
bool signIn(const QString &home)
{
    const QString browser = home + QStringLiteral("/browser.sh");
    if (!FileSystemUtil::writeFile(browser, "#!/bin/sh\necho \"$1\" >> \"" + home.toUtf8()
                                                + "/opened.txt\"\n")
        || !QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setInternetBrowser(browser);
    settings->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime());
    const QString name = QStringLiteral("bench");
    const CustomConnexionSettings connexion;
    UserSettings user(name);
    user.setCustomConnexionSettings(connexion);
    user.setRecentWebsiteIndex(0);
    if (!user.save())
        return false;
    settings->removeFromCache(name);
    settings->setRecentUser(name);
    WebSpace webSpace;
    webSpace.buildFromConnexionSettings(connexion);
    Identity &identity = Identity::instance();
    identity.assign(name, webSpace);
    return identity.setCurrentSite(0);
}

// The previews of one site in this process, as the program runs: one line per edited run,
// "served shown ended announced" in ms from the click.
int previewRuns(int argc, char *argv[], const QString &site, int runs, int pageCount)
{
    ProgramProcess::prepare();
    QApplication app(argc, argv);
    if (!ProgramProcess::enter())
        return 1;
    const QString home = QDir::homePath();
    if (!signIn(home)) {
        print(QStringLiteral("cannot sign the user in below %1").arg(home));
        return 1;
    }
    ProgramProcess::registerServices();
    MainWindow window;
    ProgramProcess::show(window);
    window.previewServer()->setBasePort(freePort());
    QCoreApplication::processEvents();
    if (!window.loadProject(site, false, false) || !window.view()) {
        print(QStringLiteral("cannot open the site %1").arg(site));
        return 1;
    }
    WebProject *project = window.project();
    PreviewDriver driver(&window);
    const std::optional<Preview> first = driver.preview(QString(), firstPreviewTimeoutMs);
    if (!first) {
        print(QStringLiteral("the first preview failed"));
        return 1;
    }
    print(QStringLiteral("first %1").arg(first->served));
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    for (int run = 0; run < runs; ++run) {
        // Pages spread over the site; the last run edits the home page, which users edit most
        // and every page links to.
        const QString page
            = run > 0 && run == runs - 1
                  ? project->projectContext().homePage()
                  : ComponentSite::pageName((1 + run * pageCount / runs) % pageCount);
        if ((project->currentPageName() != page && !project->openPage(page))
            || !waitFor(
                [&] {
                    const WebPageData *shown = window.view()->currentPage();
                    return shown && shown->fileName() == page;
                },
                runTimeoutMs)) {
            print(QStringLiteral("cannot show the page %1").arg(page));
            return 1;
        }
        idle(pauseBeforeClickMs);
        const QString words = QStringLiteral("Revised wording %1 of run %2").arg(stamp).arg(run);
        if (!typeIntoFirstText(window.view(), words)) {
            print(QStringLiteral("cannot type into a text of %1").arg(page));
            return 1;
        }
        idle(pauseBeforeClickMs);
        const std::optional<Preview> timed = driver.preview(words, runTimeoutMs);
        if (!timed)
            return 1;
        print(QStringLiteral("run %1 %2 %3 %4")
                  .arg(timed->served)
                  .arg(timed->shown)
                  .arg(timed->ended)
                  .arg(timed->announced));
    }
    // Only the previews are measured: the page renderer's teardown at exit is left out (it may
    // crash when the window goes before the renderer has settled).
    std::_Exit(0);
}

struct Figures
{
    QList<qint64> served, shown, ended, announced;
    // The session's first preview, before any edit.
    qint64 first = -1;
    bool ok = false;
};

Figures timedPreviews(const QString &site, const QString &home, int runs, int pages)
{
    QProcess process;
    process.setProcessEnvironment(ProgramProcess::environmentWithHome(home));
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("preview"), site, QString::number(runs), QString::number(pages)});
    const bool finished = process.waitForFinished(processTimeoutMs);
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    Figures figures;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 2 && fields.first() == QLatin1String("first"))
            figures.first = fields.at(1).toLongLong();
        if (fields.size() != 5 || fields.first() != QLatin1String("run"))
            continue;
        figures.served.append(fields.at(1).toLongLong());
        figures.shown.append(fields.at(2).toLongLong());
        figures.ended.append(fields.at(3).toLongLong());
        figures.announced.append(fields.at(4).toLongLong());
    }
    figures.ok = finished && process.exitCode() == 0 && figures.served.size() == runs;
    if (!figures.ok)
        print(lines.join(QLatin1Char('\n')));
    return figures;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QString stepsText(const Figures &figures)
{
    return QStringLiteral("%1 ms click to served; in the process: dialog shown at %2 ms, closed "
                          "at %3 ms, address handed to the browser at %4 ms")
        .arg(median(figures.served))
        .arg(median(figures.shown))
        .arg(median(figures.ended))
        .arg(median(figures.announced));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The page renderer refuses to start for root without these, as in the program's tests.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS") && geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    if (argc > 4 && QByteArray(argv[1]) == "preview")
        return previewRuns(argc, argv, QDir(QString::fromLocal8Bit(argv[2])).absolutePath(),
                           QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());

    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    std::optional<double> goal;
    int runs = defaultRuns;
    bool valid = true;
    for (qsizetype i = 0; i < arguments.size();) {
        const QString option = arguments.at(i);
        if (option != QLatin1String("--goal") && option != QLatin1String("--runs")) {
            ++i;
            continue;
        }
        bool number = false;
        const QString value = arguments.value(i + 1);
        if (option == QLatin1String("--goal")) {
            goal = value.toDouble(&number);
        } else {
            runs = value.toInt(&number);
        }
        valid = valid && number;
        arguments.remove(i, std::min<qsizetype>(2, arguments.size() - i));
    }
    const int pages = arguments.isEmpty() ? goalPages : arguments.first().toInt();
    if (!valid || pages < 1 || runs < 1 || (goal && *goal <= 0)) {
        print(QStringLiteral(
            "usage: bench_preview_edit [pages] [site folder] [--goal S] [--runs N]"));
        return 2;
    }
    if (!enterProgramFolder()) {
        print(QStringLiteral("no program data (datas/) above %1")
                  .arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    registerProgramClasses();
    QTemporaryDir temporary;
    const QString site = arguments.size() > 1 ? QDir(arguments.at(1)).absolutePath()
                                              : temporary.filePath(QStringLiteral("site"));
    const QString baseline = temporary.filePath(QStringLiteral("one_page"));
    const QString home = temporary.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    print(QStringLiteral("writing %1 pages...").arg(pages));
    if ((!QFileInfo::exists(site + QLatin1Char('/') + WebProject::defaultProjectFileName)
         && !writeSite(site, pages))
        || !writeSite(baseline, 1)) {
        print(QStringLiteral("cannot write the sites"));
        return 1;
    }

    const Figures large = timedPreviews(site, home, runs, pages);
    const Figures small = timedPreviews(baseline, home, runs, 1);
    if (!large.ok || !small.ok) {
        print(QStringLiteral("a preview failed"));
        return 1;
    }
    print(QStringLiteral("%1 pages of %2 shapes; one text edited, then Preview; medians of %3 "
                         "runs, load %4")
              .arg(pages)
              .arg(ComponentSite::shapes().size())
              .arg(runs)
              .arg(WholeProcess::loadAverage()));
    print(QStringLiteral("large site: ") + stepsText(large));
    print(QStringLiteral("one-page site (baseline): ") + stepsText(small));
    // The first edit of a session is apart: the pages are then read once.
    const auto runsText = [](const QList<qint64> &values) {
        QStringList texts;
        for (qint64 value : values)
            texts.append(QString::number(value));
        return texts.join(QLatin1Char(' '));
    };
    print(QStringLiteral("click to served in each run, ms: large site %1; baseline %2")
              .arg(runsText(large.served), runsText(small.served)));
    print(QStringLiteral("first preview of the session, before any edit, ms: large site %1; "
                         "baseline %2")
              .arg(large.first)
              .arg(small.first));
    const qint64 ms = median(large.served);
    const double ratio = double(ms) / double(std::max<qint64>(1, median(small.served)));
    if (pages < goalPages && !goal) {
        print(QStringLiteral("time / baseline: %1").arg(ratio, 0, 'f', 2));
        return 0;
    }
    const int status = goal ? goalStatus("click to served page, seconds", ms / 1000.0, *goal) : 0;
    return status
           | goalStatus("click to served page / one-page baseline", ratio, baselineRatioGoal);
}
