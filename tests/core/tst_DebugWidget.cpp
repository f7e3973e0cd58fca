#include "TestMain.h"
#include "core/util/DebugWidget.h"
#include "core/util/FileLog.h"
#include "core/util/TimingLogger.h"

#include "LoopbackPeer.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace {

const char *const childTargetVariable = "VELLORIA_DEBUG_SAVE_TARGET";
const QString stamp = QStringLiteral("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d");

QPlainTextEdit *logEdit(DebugWidget *view)
{
    return view->findChild<QPlainTextEdit *>(QStringLiteral("pteLog"));
}

QString logText()
{
    return logEdit(DebugWidget::instance())->toPlainText();
}

QString lastBlock()
{
    return logEdit(DebugWidget::instance())->document()->lastBlock().text();
}

DebugWidget *existingView()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *view = qobject_cast<DebugWidget *>(widget))
            return view;
    }
    return nullptr;
}

// Answers every text of the "DebugWidget" context with a marked form.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DebugWidget") != 0)
            return QString();
        return QStringLiteral("[x] ") + QString::fromLatin1(sourceText);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_DebugWidget : public QObject
{
    Q_OBJECT

private slots:
    void firstEntryFromWorkerCreatesView();
    void plainTextEntry();
    void htmlEntry();
    void queuedCallByName();
    void unknownModeAddsNothing();
    void markersFilledInOnePass();
    void threadsKeepTheirOrder();
    void timestamps();
    void networkReply_data();
    void networkReply();
    void nullReplyWithBody();
    void saveLog();
    void saveFailsWhenFileCannotGrow();
    void saveLogChild();
    void escapeClosesOnlyWithoutModifier();
    void toggleActionFollowsVisibility();
    void languageChangeRetitles();
    void messageHandlerForwards();
    void timingLoggerSteps();
    void fileLog();
};

void tst_DebugWidget::firstEntryFromWorkerCreatesView()
{
    QVERIFY(!existingView());
    std::unique_ptr<QThread> worker(QThread::create(
        [] { DebugWidget::log(QStringLiteral("from worker"), QStringLiteral("Worker")); }));
    worker->start();
    QVERIFY(worker->wait(5000));
    QVERIFY(!existingView()); // the worker returned before anything was shown
    QTRY_VERIFY(existingView());
    QTRY_VERIFY(logText().contains(QLatin1String("from worker")));
    QCOMPARE(DebugWidget::instance(), existingView());
}

void tst_DebugWidget::plainTextEntry()
{
    DebugWidget::clearView();
    DebugWidget::log(QStringLiteral("Done"), QStringLiteral("Upload"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\*\\*\\* %1: Upload\nDone$").arg(stamp))
                .match(logText())
                .hasMatch());
}

void tst_DebugWidget::htmlEntry()
{
    DebugWidget::clearView();
    DebugWidget::log(QStringLiteral("<b>Done</b>"), QStringLiteral("Upload"), DebugWidget::Html);
    QPlainTextEdit *edit = logEdit(DebugWidget::instance());
    QCOMPARE(edit->document()->blockCount(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\*\\*\\* %1: Upload\\x{2028}Done$").arg(stamp))
                .match(lastBlock())
                .hasMatch());
}

void tst_DebugWidget::queuedCallByName()
{
    DebugWidget::clearView();
    QVERIFY(QMetaObject::invokeMethod(DebugWidget::instance(), "appendLog", Qt::QueuedConnection,
                                      Q_ARG(QString, QStringLiteral("queued")),
                                      Q_ARG(QString, QStringLiteral("Caller")),
                                      Q_ARG(DebugWidget::AppendMode, DebugWidget::Html)));
    QCOMPARE(logText(), QString());
    QTRY_VERIFY(lastBlock().endsWith(QStringLiteral(": Caller") + QChar(0x2028)
                                     + QStringLiteral("queued")));
}

void tst_DebugWidget::unknownModeAddsNothing()
{
    DebugWidget::clearView();
    DebugWidget::log(QStringLiteral("Done"), QStringLiteral("Upload"), DebugWidget::PlainText);
    const QString before = logText();
    DebugWidget::log(QStringLiteral("Lost"), QStringLiteral("Upload"),
                     static_cast<DebugWidget::AppendMode>(2));
    QCOMPARE(logText(), before);
}

void tst_DebugWidget::markersFilledInOnePass()
{
    DebugWidget::clearView();
    DebugWidget::log(QStringLiteral("http://host/a%2Fb%3Ac"), QStringLiteral("ctx %3 %4"));
    QVERIFY(QRegularExpression(
                QStringLiteral("^\\*\\*\\* %1: ctx %3 %4\nhttp://host/a%2Fb%3Ac$").arg(stamp))
                .match(logText())
                .hasMatch());
}

void tst_DebugWidget::threadsKeepTheirOrder()
{
    DebugWidget::clearView();
    const int threadCount = 4;
    const int linesPerThread = 1000;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < linesPerThread; ++i)
                DebugWidget::log(QStringLiteral("T%1:%2").arg(t).arg(i), QStringLiteral("Load"));
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(30000));

    const QRegularExpression entry(QStringLiteral("^T(\\d):(\\d+)$"));
    auto entries = [&] {
        return int(logText().count(QLatin1String("*** ")));
    };
    QTRY_COMPARE(entries(), threadCount * linesPerThread);

    QList<int> next(threadCount, 0);
    for (const QString &line : logText().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch())
            continue;
        const int thread = match.captured(1).toInt();
        QCOMPARE(match.captured(2).toInt(), next[thread]);
        ++next[thread];
    }
    QCOMPARE(next, QList<int>(threadCount, linesPerThread));
}

void tst_DebugWidget::timestamps()
{
    QVERIFY(QRegularExpression(QStringLiteral("^%1$").arg(stamp))
                .match(DebugWidget::timestamp(0))
                .hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\dh\\d\\dm\\d\\ds$"))
                .match(DebugWidget::timestamp(1))
                .hasMatch());
    QCOMPARE(DebugWidget::timestamp(2), QString());
    QCOMPARE(DebugWidget::lineBreak(DebugWidget::Html), QStringLiteral("<br />\n"));
    QCOMPARE(DebugWidget::lineBreak(static_cast<DebugWidget::AppendMode>(5)), QString());
}

void tst_DebugWidget::networkReply_data()
{
    QTest::addColumn<bool>("serverRuns");
    QTest::addColumn<QString>("expected");
    QTest::newRow("404") << true
                         << QStringLiteral("HTTP Status Code: 404 - Networ Reply Error: 203 - ");
    QTest::newRow("refused") << false
                             << QStringLiteral("HTTP Status Code:  - Networ Reply Error: 1 - ");
}

void tst_DebugWidget::networkReply()
{
    QFETCH(bool, serverRuns);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    LoopbackPeer server;
    quint16 port = LoopbackPeer::unusedPort();
    if (serverRuns) {
        QVERIFY2(server.startHttpServer(folder.path()), qPrintable(server.output()));
        port = server.port();
    }
    const QUrl url(QStringLiteral("http://user:secret@127.0.0.1:%1/missing%2Fname").arg(port));
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));

    DebugWidget::clearView();
    DebugWidget::logNetworkReply(reply.get(), QStringLiteral("Shop"));
    const QString text = logText();
    QVERIFY2(text.contains(expected), qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("Url: http://user@127.0.0.1:%1/missing%2Fname - ").arg(port)),
        qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("secret")), qPrintable(text));
}

void tst_DebugWidget::nullReplyWithBody()
{
    DebugWidget::clearView();
    DebugWidget::logNetworkReply(nullptr, QStringLiteral("Shop"));
    QCOMPARE(lastBlock(), QStringLiteral("Invalid / Null reply"));

    DebugWidget::clearView();
    DebugWidget::logNetworkReply(nullptr, QStringLiteral("Shop"),
                                 QByteArray("caf\xc3\xa9\0hidden", 11));
    QVERIFY(logText().endsWith(QStringLiteral("Shop\nInvalid / Null reply\n\ncafé")));
}

void tst_DebugWidget::saveLog()
{
    QTemporaryDir folder;
    DebugWidget *view = DebugWidget::instance();
    view->clear();
    DebugWidget::log(QStringLiteral("first <entry>"), QStringLiteral("Upload"));

    const QString missing = folder.filePath(QStringLiteral("no/such/folder/log.html"));
    QVERIFY(!view->saveLogTo(missing));
    QVERIFY(lastBlock().endsWith(QStringLiteral("Can't open file for writing '%1'").arg(missing)));

    const QString target = folder.filePath(QStringLiteral("debug_log.html"));
    QVERIFY(view->saveLogTo(target));
    QVERIFY(lastBlock().endsWith(QStringLiteral("Log successfully save to '%1'").arg(target)));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.startsWith(QLatin1String("<!DOCTYPE HTML")));
    QVERIFY(html.contains(QLatin1String("first &lt;entry&gt;")));
    QVERIFY(html.contains(QLatin1String("Can't open file for writing")));
}

// The save runs in a child process whose file size is limited, so the write fails halfway.
void tst_DebugWidget::saveFailsWhenFileCannotGrow()
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("log.html"));
    const QByteArray earlier = "<html>the earlier log</html>\n";
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childTargetVariable), target);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 8; exec \"$0\" $1"),
                 QCoreApplication::applicationFilePath(), QStringLiteral("saveLogChild")});
    QVERIFY(child.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("PASS   : tst_DebugWidget::saveLogChild")),
             qPrintable(output));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("log.html")});
}

void tst_DebugWidget::saveLogChild()
{
    const QString target = qEnvironmentVariable(childTargetVariable);
    if (target.isEmpty())
        QSKIP("runs only in the child process of saveFailsWhenFileCannotGrow");
    DebugWidget *view = DebugWidget::instance();
    for (int i = 0; i < 200; ++i)
        DebugWidget::log(QString(100, QLatin1Char('x')), QStringLiteral("Fill"));
    QVERIFY(!view->saveLogTo(target));
    QVERIFY(lastBlock().endsWith(QStringLiteral("Can't write content in file '%1'").arg(target)));
}

void tst_DebugWidget::escapeClosesOnlyWithoutModifier()
{
    DebugWidget *view = DebugWidget::instance();
    view->show();
    QVERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
}

void tst_DebugWidget::toggleActionFollowsVisibility()
{
    DebugWidget *view = DebugWidget::instance();
    QAction *toggle = view->toggleAction();
    QVERIFY(toggle->isCheckable());
    DebugWidget::showView();
    QVERIFY(view->isVisible());
    QVERIFY(toggle->isChecked());

    auto *buttons = view->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    buttons->button(QDialogButtonBox::Close)->click();
    QVERIFY(!view->isVisible());
    QVERIFY(!toggle->isChecked());

    toggle->setChecked(true);
    QVERIFY(view->isVisible());
    toggle->setChecked(false);
    QVERIFY(!view->isVisible());

    DebugWidget::log(QStringLiteral("entry"), QStringLiteral("Reset"));
    buttons->button(QDialogButtonBox::Reset)->click();
    QCOMPARE(logText(), QString());
}

void tst_DebugWidget::languageChangeRetitles()
{
    DebugWidget *view = DebugWidget::instance();
    QCOMPARE(view->windowTitle(), QStringLiteral("Debug View"));
    QCOMPARE(view->toggleAction()->text(), QStringLiteral("Debug view visible"));
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(view->windowTitle(), QStringLiteral("[x] Debug View"));
    QTRY_COMPARE(view->toggleAction()->text(), QStringLiteral("[x] Debug view visible"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(view->windowTitle(), QStringLiteral("Debug View"));
}

void tst_DebugWidget::messageHandlerForwards()
{
    DebugWidget::clearView();
    QVERIFY(!DebugWidget::isMessageHandlerEnabled());
    DebugWidget::setMessageHandlerEnabled(true);
    QVERIFY(DebugWidget::isMessageHandlerEnabled());
    qWarning("disk nearly full: %s", "é");
    DebugWidget::setMessageHandlerEnabled(false);
    QVERIFY(!DebugWidget::isMessageHandlerEnabled());
    QTRY_VERIFY(logText().contains(QStringLiteral(": QtWarning\ndisk nearly full: é")));
}

void tst_DebugWidget::timingLoggerSteps()
{
    TimingLogger timing(QStringLiteral("load"));
    const QRegularExpression form(
        QStringLiteral("^\\*\\*\\* load \\((\\d)\\): ([0-9.e+-]+) seconds\\.$"));
    const QRegularExpressionMatch first = form.match(timing.logStep());
    // The logger's time runs on from the first step: the second one reports at least as much
    // time as this clock, started after the first, has counted.
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QVERIFY(QTest::qWaitFor([&sinceFirst] { return sinceFirst.elapsed() >= 20; }));
    const qint64 atLeast = sinceFirst.elapsed();
    const QRegularExpressionMatch second = form.match(timing.logStep());
    QVERIFY(first.hasMatch() && second.hasMatch());
    QCOMPARE(first.captured(1), QStringLiteral("0"));
    QCOMPARE(second.captured(1), QStringLiteral("1"));
    QVERIFY(second.captured(2).toDouble() >= 0.02);
    QVERIFY(second.captured(2).toDouble() >= double(atLeast) / 1000.0);
}

void tst_DebugWidget::fileLog()
{
    QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    auto content = [](const QString &fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };

    FileLog::write(QStringLiteral("off"));
    QVERIFY(!QFile::exists(QStringLiteral("log.txt")));

    FileLog::setEnabled(true);
    FileLog::write(QStringLiteral("one "));
    FileLog::write(QStringLiteral("two"));
    QCOMPARE(content(QStringLiteral("log.txt")), QByteArray("one two"));
    FileLog::write(QStringLiteral("fresh"), QString(), true);
    QCOMPARE(content(QStringLiteral("log.txt")), QByteArray("fresh"));
    FileLog::write(QString(), QString(), true);
    QVERIFY(!QFile::exists(QStringLiteral("log.txt")));

    FileLog::write(QStringLiteral("nested"), QStringLiteral("logs/today/run.txt"));
    QCOMPARE(content(folder.filePath(QStringLiteral("logs/today/run.txt"))), QByteArray("nested"));
    FileLog::setEnabled(false);
    QVERIFY(QDir::setCurrent(previousFolder));
}

VELLORIA_TEST_MAIN(tst_DebugWidget)
#include "tst_DebugWidget.moc"
