/*
 * Runs QvBrowserLauncher with shell scripts in a temporary folder as browsers, and learns from the
 * files they write what they were started with. Addresses that go to the system instead are looked
 * for in the catcher's list, so a test can tell which way an address took. A test makes a script,
 * resets its files, opens an address, waits for the arguments and then stops the launcher. The
 * last tests cover the helpers around it: choosing a browser, storing its path as XML and asking
 * the system.
 */
#include "TestMain.h"
#include "core/util/BrowserProgram.h"
#include "core/util/QvBrowserLauncher.h"
#include "core/util/SystemUtil.h"

#include "UrlCatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class tst_QvBrowserLauncher : public QObject
{
    Q_OBJECT

private:
    // A fake browser in <temp>/<name>/: writes its arguments one per line to args.txt, then its
    // process id to pid.txt, and sleeps.
    QString makeFakeBrowser(const QString &name)
    {
        // The script is called browser.sh in every case, so the name under test reaches the
        // launcher only as the folder in the path.
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/browser.sh");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The process id is written last and moved into place, so once pid.txt exists it is whole
        // and args.txt is complete. With exec, sleep takes over the shell's process: the id stays
        // valid, and stopping it leaves no child behind. Arguments are appended, so a second run
        // adds to those of the first unless reset() comes between.
        file.write("#!/bin/sh\n"
                   "dir=$(dirname \"$0\")\n"
                   "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$dir/args.txt\"; done\n"
                   "echo $$ > \"$dir/pid.tmp\" && mv \"$dir/pid.tmp\" \"$dir/pid.txt\"\n"
                   "exec sleep 30\n");
        file.close();
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }

    static QStringList waitForArguments(const QString &browserPath)
    {
        const QString folder = QFileInfo(browserPath).absolutePath();
        // Gives the script up to 5 seconds. On a timeout the list holds a message, so the caller's
        // comparison shows the cause.
        if (!QTest::qWaitFor([&] { return QFile::exists(folder + "/pid.txt"); }, 5000))
            return {QStringLiteral("<fake browser did not run>")};
        QFile file(folder + "/args.txt");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Each argument ends in a line break, so "-url\nx\n" splits into "-url", "x" and an empty
        // text, which is dropped here.
        lines.removeLast();
        return lines;
    }

    static void reset(const QString &browserPath)
    {
        const QString folder = QFileInfo(browserPath).absolutePath();
        QFile::remove(folder + "/args.txt");
        // A pid.txt left from an earlier run would end the next wait at once, before the new
        // script has written its arguments.
        QFile::remove(folder + "/pid.txt");
    }

    static qint64 runningPid(const QString &browserPath)
    {
        QFile file(QFileInfo(browserPath).absolutePath() + "/pid.txt");
        // Gives 0 when there is no file or no number in it; callers check for more than 0 before
        // trusting the id.
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }

    QTemporaryDir m_dir;
    UrlCatcher m_catcher;

private slots:
    void initTestCase();
    // Runs before each test and each data row, so addresses caught earlier don't count.
    void init() { m_catcher.urls.clear(); }

    void arguments_data();
    void arguments();
    void pathWithBlanksIsOneArgument();
    void secondOpenStopsTheFirst();
    void unusableBrowsersFallBackToTheSystem_data();
    void unusableBrowsersFallBackToTheSystem();
    void oneOffOpenUsesTheSystem();
    void resolveBrowser();
    void browserProgramMapsItsField();
    void executableFromCommand_data();
    void executableFromCommand();
    void systemQueries();
};

void tst_QvBrowserLauncher::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_QvBrowserLauncher::arguments_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("expected");

    // The path has a blank and a "#", which in an address would begin the fragment. In the file
    // address it must appear as %23, while toString() leaves the blank readable; the check below
    // holds the expected values to that.
    const QString local = m_dir.filePath(QStringLiteral("site/a b/p#1.html"));
    const QString fileAddress = QUrl::fromLocalFile(local).toString();
    QCOMPARE(fileAddress.endsWith(QStringLiteral("/a b/p%231.html")), true);

    // The scheme is recognised in any case, but the address is handed on as typed.
    QTest::newRow("upper-case http, safari") << "safari"
                                             << "HTTP://x" << QStringList{"-url", "HTTP://x"};
    QTest::newRow("https, other") << "plain"
                                  << "https://x" << QStringList{"https://x"};
    QTest::newRow("https, woobrowser") << "woobrowser"
                                       << "https://x" << QStringList{"https://x"};
    // For a local page the form depends on the browser: woobrowser gets the bare path, the others
    // a file address, with safari's preceded by -url.
    QTest::newRow("local, woobrowser") << "woobrowser" << local << QStringList{local};
    QTest::newRow("local, safari") << "safari" << local << QStringList{"-url", fileAddress};
    QTest::newRow("local, other") << "plain" << local << QStringList{fileAddress};
}

void tst_QvBrowserLauncher::arguments()
{
    QFETCH(QString, browser);
    QFETCH(QString, address);
    QFETCH(QStringList, expected);

    const QString path = makeFakeBrowser(browser);
    reset(path);
    QvBrowserLauncher launcher;
    QVERIFY(launcher.openUrl(address, path, true));
    QCOMPARE(waitForArguments(path), expected);
    launcher.stop();
    // An address given to the browser must not go to the system as well.
    QVERIFY(m_catcher.urls.isEmpty());
}

void tst_QvBrowserLauncher::pathWithBlanksIsOneArgument()
{
    const QString path = makeFakeBrowser(QStringLiteral("woobrowser"));
    reset(path);
    // The page is never created: opening does not depend on the file being there.
    const QString page = m_dir.filePath(QStringLiteral("a b/page.html"));
    QvBrowserLauncher launcher;
    QVERIFY(launcher.openUrl(page, path));
    QCOMPARE(waitForArguments(path), QStringList{page});
    launcher.stop();
}

void tst_QvBrowserLauncher::secondOpenStopsTheFirst()
{
    const QString path = makeFakeBrowser(QStringLiteral("plain"));
    reset(path);
    QvBrowserLauncher launcher;
    QVERIFY(launcher.openUrl(QStringLiteral("https://first"), path));
    QCOMPARE(waitForArguments(path), QStringList{"https://first"});
    // Must be read before the reset below, which removes pid.txt.
    const qint64 first = runningPid(path);
    QVERIFY(first > 0);
    QVERIFY(QFile::exists(QStringLiteral("/proc/%1").arg(first)));

    reset(path);
    QVERIFY(launcher.openUrl(QStringLiteral("https://second"), path));
    // Checked without waiting, so openUrl() must have ended the first browser by the time it
    // returns. An ended process keeps its /proc entry until its parent collects it, so that must
    // have happened too.
    QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(first)));
    QCOMPARE(waitForArguments(path), QStringList{"https://second"});
    const qint64 second = runningPid(path);
    launcher.stop();
    QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(second)));
}

void tst_QvBrowserLauncher::unusableBrowsersFallBackToTheSystem_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");

    // Empty content means that no file is written and the browser path stays empty.
    QTest::newRow("no browser") << QByteArray() << false;
    QTest::newRow("not executable") << QByteArray("#!/bin/sh\nexit 0\n") << false;
    // The permission is there, so the launcher tries to start it, and only the start fails, as the
    // interpreter doesn't exist. This is the one row that expects a warning.
    QTest::newRow("executable, cannot run") << QByteArray("#!/nonexistent/interpreter\n") << true;
}

void tst_QvBrowserLauncher::unusableBrowsersFallBackToTheSystem()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);

    QString browser;
    if (!content.isEmpty()) {
        browser = m_dir.filePath(QStringLiteral("broken-%1").arg(QTest::currentDataTag()));
        QFile file(browser);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    const QString page = m_dir.filePath(QStringLiteral("a b/page #2.html"));
    QvBrowserLauncher launcher;
    const QRegularExpression startFailure("dev error: QvBrowserLauncher::openUrl: cannot start .*");
    // The test also fails if the announced warning does not come. Each call covers one message,
    // hence the second one before the next opening.
    if (executable)
        QTest::ignoreMessage(QtWarningMsg, startFailure);
    QVERIFY(launcher.openUrl(page, browser));
    // Built with fromLocalFile(), so the "#" in the page's name stays part of the path.
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl::fromLocalFile(page)});

    // init() does not run between two openings in one row, so the list is emptied by hand.
    m_catcher.urls.clear();
    if (executable)
        QTest::ignoreMessage(QtWarningMsg, startFailure);
    QVERIFY(launcher.openUrl(QStringLiteral("http://example.org/a?b=1"), browser));
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://example.org/a?b=1"))});
}

void tst_QvBrowserLauncher::oneOffOpenUsesTheSystem()
{
    QvBrowserLauncher::open(QStringLiteral("https://example.org/faq"), false);
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/faq"))});
}

void tst_QvBrowserLauncher::resolveBrowser()
{
    const QString path = makeFakeBrowser(QStringLiteral("plain"));
    QCOMPARE(QvBrowserLauncher::resolveBrowser(path), path);
    // A folder exists but is no program, so it is treated like an empty path and the default
    // browser is taken.
    QCOMPARE(QvBrowserLauncher::resolveBrowser(m_dir.path()), SystemUtil::defaultBrowser());
    QCOMPARE(QvBrowserLauncher::resolveBrowser(QString()), SystemUtil::defaultBrowser());
}

void tst_QvBrowserLauncher::browserProgramMapsItsField()
{
    BrowserProgram browser;
    // Quotes would end the attribute's value early, so they must be written as &quot; and come
    // back unchanged when read.
    browser.program = QStringLiteral("/opt/a \"b\"/browser");
    const QString xml = browser.toXmlString(QStringLiteral("browser"), false);
    QVERIFY2(xml.contains(QStringLiteral("<program val=\"/opt/a &quot;b&quot;/browser\"/>")),
             qPrintable(xml));
    BrowserProgram read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("browser")));
    QCOMPARE(read.program, browser.program);
}

void tst_QvBrowserLauncher::executableFromCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");

    // The quotes and options are dropped and backslashes become slashes.
    QTest::newRow("quoted with options")
        << R"("D:\Program Files\Browser\browser.exe" -osint -url "%1")"
        << "D:/Program Files/Browser/browser.exe";
    // The extension is found in any case, and the path keeps its capitals.
    QTest::newRow("upper-case extension") << R"(C:\Web\BROWSER.EXE %1)"
                                          << "C:/Web/BROWSER.EXE";
    QTest::newRow("parenthesis cuts the path") << R"("C:\Program Files (x86)\Web\web.exe")"
                                               << "/Web/web.exe";
    // Without an .exe in the command the result is empty, not the command itself.
    QTest::newRow("no executable") << "/usr/bin/firefox %u"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_QvBrowserLauncher::executableFromCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    QCOMPARE(SystemUtil::executableFromCommand(command), expected);
}

void tst_QvBrowserLauncher::systemQueries()
{
    // Kinds run from 0 to 2; the values just outside give an empty text.
    QCOMPARE(SystemUtil::standardFolder(3), QString());
    QCOMPARE(SystemUtil::standardFolder(-1), QString());
    for (int kind = 0; kind < 3; ++kind) {
        const QString folder = SystemUtil::standardFolder(kind);
        // A folder may be unknown, but one that is given ends in a slash, so a file name can be
        // appended directly.
        QVERIFY2(folder.isEmpty() || folder.endsWith(QLatin1Char('/')), qPrintable(folder));
    }
    QCOMPARE(SystemUtil::windowsVersionName(), QStringLiteral("win"));
    QVERIFY(SystemUtil::usesPlainStyle());
    QVERIFY(!SystemUtil::isCocoa());
    // With no default browser here, the fallbacks in resolveBrowser() above come out empty too.
    QCOMPARE(SystemUtil::defaultBrowser(), QString());
}

VELLORIA_TEST_MAIN(tst_QvBrowserLauncher)
#include "tst_QvBrowserLauncher.moc"
