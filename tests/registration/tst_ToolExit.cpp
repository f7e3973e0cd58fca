#include "TestMain.h"
#include "registration/ToolProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <cstdio>

namespace {

// Set for the copy of this program that ends as a tool: the folder it writes into.
const char toolFolderVariable[] = "VELLORIA_TOOL_EXIT_FOLDER";
const char unfinishedLine[] = "last words, no line feed";
constexpr int toolStatus = 7;
constexpr int queuedPieceSize = 4096;
constexpr int queuedPieces = 2048;

// Ends as a tool does while a file is still to be written by work queued on the global pool and
// a line is still in the output buffer (stdout is a pipe, so fully buffered).
int endAsTool(const QString &folder)
{
    QSemaphore started;
    QSemaphore go;
    QThreadPool::globalInstance()->start([&started, &go, folder] {
        started.release();
        go.acquire();
        // Long enough to be cut short by an end that does not wait for it.
        QFile file(folder + QStringLiteral("/queued.txt"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray piece(queuedPieceSize, 'q');
        for (int i = 0; i < queuedPieces; ++i)
            file.write(piece);
    });
    started.acquire();
    std::fputs(unfinishedLine, stdout);
    go.release();
    endTool(toolStatus);
}

} // namespace

// A command-line tool ends without tearing the application down: what it queued and printed
// must still be written, and its status kept.
class tst_ToolExit : public QObject
{
    Q_OBJECT

private slots:
    void queuedWorkAndOutputOutliveTheEnd()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(toolFolderVariable), folder.path());
        tool.setProcessEnvironment(environment);
        tool.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY2(tool.waitForFinished(60000), qPrintable(tool.errorString()));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), toolStatus);
        QCOMPARE(tool.readAllStandardOutput(), QByteArray(unfinishedLine));
        QFile written(folder.filePath(QStringLiteral("queued.txt")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray(queuedPieceSize * queuedPieces, 'q'));
    }
};

VELLORIA_TEST_ENTRY(tst_ToolExit)
{
    const QString folder = qEnvironmentVariable(toolFolderVariable);
    if (!folder.isEmpty())
        return endAsTool(folder);
    QCoreApplication app(argc, argv);
    tst_ToolExit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ToolExit.moc"
