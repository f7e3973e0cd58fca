/*
 * Starts the built program as a separate process and judges it by its error output, its exit code
 * and the files it leaves. initTestCase() builds an environment that points into one temporary
 * home, which the tests share, so each test copies its sites under names of its own. A test starts
 * a Program, waits in reportsOpened() for the line that names the opened site, then ends it with
 * SIGTERM and checks the exit. Page checksums taken before and after show whether a run changed
 * the site.
 */
#include "SettingsSandbox.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "core/util/FileSystemUtil.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The program started as a user would, its error output collected.
class Program
{
public:
    explicit Program(const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        // Fires only while events are handled or a QProcess wait is running; output() fetches what
        // has arrived in between.
        QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] {
            m_output += QString::fromUtf8(m_process.readAllStandardError());
        });
    }
    ~Program()
    {
        // A failed QVERIFY returns from the test at once, so this is what ends a program still
        // running or stopped by SIGSTOP.
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGCONT);
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    void start(const QStringList &arguments)
    {
        m_process.start(QStringLiteral(VELLORIA_PROGRAM), arguments);
    }
    // Needs a running process: without one the pid is 0, and kill() with 0 addresses the whole
    // process group of the test.
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    QString output()
    {
        // Appends to the text so far, so a position taken from an earlier call stays valid as a
        // start for later searches.
        m_output += QString::fromUtf8(m_process.readAllStandardError());
        return m_output;
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_output;
};

// The processes started by pid.
QList<qint64> children(qint64 pid)
{
    QList<qint64> found;
    // Linux lists here the pids started by the main thread, separated by spaces. A process that is
    // gone has no such file and gives an empty list.
    QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!list.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &child : list.readAll().split(' ')) {
        bool ok = false;
        const qint64 id = child.trimmed().toLongLong(&ok);
        // Drops the empty piece behind the last space: "12 13 " splits into "12", "13" and "", and
        // the last one is no number.
        if (ok)
            found.append(id);
    }
    return found;
}

// The web engine has started a page's renderer: its helper processes are the program's children
// and each renderer is a child of one of them.
bool rendersWebPages(qint64 pid)
{
    // Looks two levels down: if program 10 has helper 11 and 11 has child 12, the answer is true;
    // with 11 alone it is still false.
    for (const qint64 helper : children(pid)) {
        if (!children(helper).isEmpty())
            return true;
    }
    return false;
}

// Maps each page's file name to its SHA-1. A page that was added, removed, changed or became
// unreadable makes two maps differ.
QMap<QString, QByteArray> pageChecksums(const QString &site)
{
    QMap<QString, QByteArray> sums;
    const QDir pages(site + QStringLiteral("/web_pages"));
    for (const QString &name :
         pages.entryList({QStringLiteral("*.wpml"), QStringLiteral("*.wtml")}, QDir::Files)) {
        QFile file(pages.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            sums.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return sums;
}

} // namespace

// The built program, offscreen, in a home folder of its own.
class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneInstanceOpensTheSitesItIsGiven();
    void bareStartOpensTheRecentProfilesSite();
    void endsOnTerminationWhileComponentsAreDrawn();

private:
    QString copySite(const QString &name);
    bool reportsOpened(Program &program, const QString &site, int from = 0);

    // Shared by the three tests and removed with the test object; a site name used twice would
    // meet the files of an earlier test.
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QString m_runtime;
};

void tst_Program::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_runtime = m_home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(m_runtime));
    // The XDG rules want the runtime folder open to its owner alone, so the default permissions of
    // mkpath() are narrowed.
    QVERIFY(QFile::setPermissions(m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner));
    // Starts from the real environment, so that library and program paths still resolve, and then
    // replaces what leads to the user's own folders.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                         m_home.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                         m_home.filePath(QStringLiteral("cache")));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
}

QString tst_Program::copySite(const QString &name)
{
    const QString site = m_home.filePath(name);
    FileSystemUtil::copyFolder(
        TestEnvironment::fixture(QStringLiteral("open_site/u/web_sites/site_1")), site);
    // Resolves links in the path, since the result is searched for as plain text in the program's
    // output. It is empty if the copy does not exist.
    return QFileInfo(site).canonicalFilePath();
}

// Waits up to a minute for the site's line at or after position from in the collected output; from
// lets a caller pass over lines of earlier openings.
bool tst_Program::reportsOpened(Program &program, const QString &site, int from)
{
    const QString line = QStringLiteral("site opened: %1, page 0.wpml").arg(site);
    const auto opened = [&] {
        return program.output().indexOf(line, from) >= 0;
    };
    // The wait also ends when the process does, so a crash fails at once instead of after 60
    // seconds. The second opened() tells the two endings apart and catches a line written just
    // before the exit.
    return QTest::qWaitFor(
               [&] { return opened() || program.process().state() == QProcess::NotRunning; }, 60000)
           && opened();
}

void tst_Program::oneInstanceOpensTheSitesItIsGiven()
{
    const QString first = copySite(QStringLiteral("first"));
    const QString second = copySite(QStringLiteral("second"));
    // Taken before the first start, as the state the sites must still have at the end of the test.
    const QMap<QString, QByteArray> firstPages = pageChecksums(first);
    const QMap<QString, QByteArray> secondPages = pageChecksums(second);

    Program running(m_environment);
    running.start({first});
    QVERIFY2(reportsOpened(running, first), qPrintable(running.output()));

    // A later start hands its site over and ends at once.
    Program later(m_environment);
    QElapsedTimer timer;
    timer.start();
    later.start({second});
    QVERIFY(later.process().waitForFinished(6000));
    QCOMPARE(later.process().exitCode(), 0);
    // The line is looked for in the first program's output: the second process exited, and the
    // running one opened its site.
    QVERIFY2(reportsOpened(running, second), qPrintable(running.output()));

    // A running instance that does not answer: the later start gives up and opens nothing.
    running.signal(SIGSTOP);
    Program refused(m_environment);
    timer.restart();
    refused.start({first});
    QVERIFY(refused.process().waitForFinished(15000));
    QCOMPARE(refused.process().exitCode(), 1);
    // Shows that the start waited for an answer before giving up; an immediate failure would also
    // exit with 1.
    QVERIFY(timer.elapsed() >= 4500);
    QVERIFY(refused.output().contains(QLatin1String("the running instance did not answer")));
    // Taken while the instance is still stopped, so whatever it writes after waking lies behind
    // this position.
    const int before = int(running.output().size());
    running.signal(SIGCONT);
    // A start after it is carried out once the refused one was dealt with: the instance takes
    // its connections in order.
    const QString third = copySite(QStringLiteral("third"));
    Program after(m_environment);
    after.start({third});
    QVERIFY(after.process().waitForFinished(15000));
    QCOMPARE(after.process().exitCode(), 0);
    QVERIFY2(reportsOpened(running, third, before), qPrintable(running.output()));
    // Position of the third site's line; the checks after the exit compare against it.
    const int afterOpened
        = int(running.output().indexOf(QStringLiteral("site opened: ") + third, before));

    running.signal(SIGTERM);
    QVERIFY(running.process().waitForFinished(10000));
    // SIGTERM left unhandled would end the process as a crash, so a normal exit shows that the
    // program closed itself.
    QCOMPARE(running.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(running.process().exitCode(), 0);
    // The first opening after the wake-up is the third site's and no other follows it, so the
    // refused request for the first site was not carried out late.
    QCOMPARE(running.output().indexOf(QLatin1String("site opened"), before), afterOpened);
    QVERIFY(running.output().indexOf(QLatin1String("site opened"), afterOpened + 1) < 0);
    QVERIFY(running.output().contains(QLatin1String("MainWindow::closeEvent")));
    QVERIFY(running.output().contains(QLatin1String("Saving writeSettings true")));
    // QDir::System is needed to list sockets, which QDir otherwise leaves out; the instance must
    // leave none of its entries behind.
    QVERIFY2(QDir(m_runtime)
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                 .filter(QStringLiteral("Velloria4"))
                 .isEmpty(),
             qPrintable(QDir(m_runtime).entryList().join(QLatin1Char(' '))));

    // Each site opens in a new process once the instance is gone, which also shows that the
    // SIGTERM exit left no obstacle to the next start.
    for (const QString &site : {first, second}) {
        Program again(m_environment);
        again.start({site});
        QVERIFY2(reportsOpened(again, site), qPrintable(again.output()));
        again.signal(SIGTERM);
        QVERIFY(again.process().waitForFinished(10000));
        QCOMPARE(again.process().exitCode(), 0);
    }
    QCOMPARE(pageChecksums(first), firstPages);
    QCOMPARE(pageChecksums(second), secondPages);
}

void tst_Program::bareStartOpensTheRecentProfilesSite()
{
    const QString data = m_home.filePath(QStringLiteral("profiles")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(data + QStringLiteral("ann")));
    // Goes into the folder that initTestCase() set as XDG_CONFIG_HOME, where the started program
    // looks for its configuration.
    SettingsSandbox::writeCustomDataFolder(m_home.filePath(QStringLiteral("config")), data);
    // A QVERIFY in here leaves the lambda only; the test is marked as failed but runs on.
    auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The welcome dialog is off and the update check was made just now.
    write(data + QStringLiteral("settings.xml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<undefined>\n"
          "  <recent_user val=\"ann\"/>\n"
          "  <last_successfull_checking_update val=\""
              + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8()
              + "\"/>\n"
                "  <show_welcome_dialog_at_startup val=\"false\"/>\n</undefined>\n");
    write(data + QStringLiteral("ann/user.xml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<user_settings/>\n");
    // A site with pages: a site without any would first show the model chooser.
    copySite(QStringLiteral("profiles/ann/web_sites/site_1"));

    Program program(m_environment);
    // Without arguments the site has to come from the profile: recent user ann, then the site in
    // her web_sites folder.
    program.start({});
    QVERIFY2(reportsOpened(program, data + QStringLiteral("ann/web_sites/site_1")),
             qPrintable(program.output()));
    program.signal(SIGTERM);
    QVERIFY(program.process().waitForFinished(10000));
    QCOMPARE(program.process().exitCode(), 0);
    QVERIFY2(program.output().contains(QLatin1String("Saving saveUserDatas true")),
             qPrintable(program.output()));
    // Read after the exit, because the profile is saved on the way out. The file written above had
    // no index, so the 0 comes from this run.
    QFile user(data + QStringLiteral("ann/user.xml"));
    QVERIFY(user.open(QIODevice::ReadOnly));
    QVERIFY(user.readAll().contains("<recent_website_index val=\"0\"/>"));
}

// A page with a text, a button and a menu has its components drawn by web views out of sight;
// they never keep the program from ending.
void tst_Program::endsOnTerminationWhileComponentsAreDrawn()
{
    const QString site = copySite(QStringLiteral("drawn"));
    const QString page = site + QStringLiteral("/web_pages/0.wpml");
    // QFile::copy() does not replace an existing file, so the fixture's own page has to go first.
    QVERIFY(QFile::remove(page));
    QVERIFY(QFile::copy(TestEnvironment::fixture(QStringLiteral("program/text_button_menu.wpml")),
                        page));
    // QFile::copy() takes over the permissions of its source; a read-only fixture would leave a
    // page the program cannot write.
    QVERIFY(QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Taken after the page was exchanged, so the comparison at the end is with the new page.
    const QMap<QString, QByteArray> pages = pageChecksums(site);

    Program program(m_environment);
    program.start({site});
    QVERIFY2(reportsOpened(program, site), qPrintable(program.output()));
    const qint64 pid = program.process().processId();
    // The signal must arrive while web views are at work. Sent right after the site's line, it
    // could end the program before a renderer exists, and the test would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(rendersWebPages(pid), 60000);
    QElapsedTimer timer;
    timer.start();
    program.signal(SIGTERM);
    // A view that kept the program alive kept it so for good; on a loaded machine the web
    // engine's own end takes seconds.
    QVERIFY2(program.process().waitForFinished(30000),
             qPrintable(QStringLiteral("still running %1 ms after SIGTERM").arg(timer.elapsed())));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    QVERIFY2(program.output().contains(QLatin1String("Saving writeSettings true")),
             qPrintable(program.output()));
    QCOMPARE(pageChecksums(site), pages);
}

VELLORIA_TEST_MAIN(tst_Program)
#include "tst_Program.moc"
