#include "BackupArchives.h"

#include "vfs/BackupManager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace BackupArchives {

namespace {

// Debian's interpreter, which has zipfile whatever python3 comes first on the path.
const QString python = QStringLiteral("/usr/bin/python3");

const char *const archiveWriter = R"(
import base64, json, sys, zipfile
spec = json.load(sys.stdin)
with zipfile.ZipFile(spec["path"], "w", zipfile.ZIP_DEFLATED) as archive:
    for entry in spec["entries"]:
        info = zipfile.ZipInfo(entry["name"])
        info.compress_type = zipfile.ZIP_DEFLATED
        if entry["link"]:
            info.create_system = 3
            info.external_attr = 0o120777 << 16
        archive.writestr(info, base64.b64decode(entry["data"]))
)";

} // namespace

bool writeArchive(const QString &path, const QList<Entry> &entries)
{
    QJsonArray list;
    for (const Entry &entry : entries)
        list.append(QJsonObject{{"name", entry.name},
                                {"data", QString::fromLatin1(entry.data.toBase64())},
                                {"link", entry.link}});
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(archiveWriter)});
    process.write(QJsonDocument(QJsonObject{{"path", path}, {"entries", list}}).toJson());
    process.closeWriteChannel();
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QStringList archiveNames(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    if (!process.waitForFinished(30000))
        return {QStringLiteral("unzip did not end")};
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // An archive without entries is told, not listed.
    if (output == QLatin1String("Empty zipfile.\n"))
        return {};
    return output.split('\n', Qt::SkipEmptyParts);
}

QMap<QString, QByteArray> treeContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = root.relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            contents.insert(name, "link:" + info.symLinkTarget().toUtf8());
        } else if (info.isDir()) {
            contents.insert(name + '/', QByteArray());
        } else {
            QFile file(info.filePath());
            contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable");
        }
    }
    return contents;
}

bool runTask(BackupManager &worker)
{
    QSignalSpy finished(&worker, &BackupManager::taskFinished);
    QSignalSpy errors(&worker, &BackupManager::error);
    worker.start();
    // The task reports its end on its own thread, maybe before a wait for the signal could
    // begin: the thread's end is what is waited for, with the events its questions need.
    const QDeadlineTimer deadline(60000);
    const bool ended = QTest::qWaitFor([&worker] { return worker.isFinished(); }, 60000);
    // A thread still emitting its end already counts as finished: the wait lets it return.
    if (!ended || !worker.wait(deadline)) {
        qWarning("the task was still running after 60 s");
        return false;
    }
    // A task that failed where the test expected success says why in the test's output.
    for (const QList<QVariant> &signal : std::as_const(errors))
        qInfo("task error: %s", qUtf8Printable(signal.first().toString()));
    return finished.size() == 1 && finished.first().first().toBool();
}

QStringList logLines(QWidget *dialog)
{
    return dialog->findChild<QTextEdit *>(QStringLiteral("teLog"))->toPlainText().split('\n');
}

void spoilArchiveWhenPacked(BackupManager *worker, const QString &folder, const QString &aside)
{
    QObject::connect(
        worker, &BackupManager::zipFileFinished, worker,
        [folder, aside]() {
            const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            if (written.isEmpty())
                return;
            const QString archive = folder + QLatin1Char('/') + written.first();
            QFile::rename(archive, aside);
            QDir().mkpath(archive);
        },
        Qt::DirectConnection);
}

} // namespace BackupArchives
