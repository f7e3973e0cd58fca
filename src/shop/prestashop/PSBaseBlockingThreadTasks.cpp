// The blocking tasks of the shop worker threads: a step posted to the shop interface, the
// download of an archive and the run of a remote task queue.
#include "shop/prestashop/PSBaseBlockingThread.h"

#include "core/util/DebugWidget.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <functional>

namespace {

// In milliseconds: five minutes and one minute. Atomic because setTimeLimits may run in one thread
// while workers read the values in others.
std::atomic<int> jsonTimeLimit{300000};
std::atomic<int> downloadTimeLimit{60000};
constexpr int abortCheckInterval = 200;

// Waits for the reply on a local event loop of the calling thread, handing every arrival of
// data to received and the finished reply to ended. The thread's abort flag is read every
// 200 ms and aborts the reply: a hung server never holds the worker.
void waitForReply(QNetworkReply *reply, const PSBaseBlockingThread *thread,
                  const std::function<void(const QByteArray &)> &received,
                  const std::function<void(QNetworkReply *)> &ended)
{
    QEventLoop loop;
    QTimer check;
    check.setInterval(abortCheckInterval);
    // With the loop as context, the connections end when this function returns, so the lambdas
    // can't outlive the locals they refer to.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        // Without a thread there is no abort flag, and only the reply itself or its transfer
        // timeout ends the wait.
        if (thread && thread->isAborted() && !reply->isFinished())
            reply->abort();
    });
    QObject::connect(reply, &QIODevice::readyRead, &loop, [&] { received(reply->readAll()); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        // Data may still be buffered when the reply finishes, so it is handed over before ended
        // judges the whole. An aborted reply is closed already and can't be read.
        if (reply->isOpen())
            received(reply->readAll());
        ended(reply);
        loop.quit();
    });
    check.start();
    loop.exec();
}

QString abortedText()
{
    return PSBaseBlockingThread::tr("Aborted by user.");
}

// The error text of a finished reply: the user's abort names itself, whatever Qt calls it.
QString replyErrorText(const PSBaseBlockingThread::IOObjects &io, QNetworkReply *reply)
{
    // A transfer timeout ends with the same OperationCanceledError, so the thread's flag is what
    // tells the user's abort from a slow server.
    const bool aborted = reply->error() == QNetworkReply::OperationCanceledError && io.thread
                         && io.thread->isAborted();
    return aborted ? abortedText() : PrestaShopNetworkManager::replyErrorText(reply);
}

// Removing these would take the whole web space with it.
bool isRemoteRoot(const QString &path, const QString &root)
{
    // Both sides are cleaned so that spelling doesn't matter: "/www/shop/.." and a root of "/www/"
    // both become "/www".
    const QString cleaned = QDir::cleanPath(path);
    return cleaned.isEmpty() || cleaned == QLatin1String("/") || cleaned == QLatin1String(".")
           || cleaned == QDir::cleanPath(root);
}

// The backend's message with the server's own words, as rich text.
QString backendError(const VFSCurl *vfs)
{
    QString text = vfs->errorMessage().toHtmlEscaped();
    const QString detail = vfs->errorDetail().trimmed();
    if (!detail.isEmpty())
        text += QStringLiteral("<br />\n") + detail.toHtmlEscaped();
    // The connection test shows the identity the server presents and lets the user trust it.
    if (vfs->errorCode() == VirtualFileSystem::ErrorPeerNotVerified)
        text += QStringLiteral("<br />\n")
                + QCoreApplication::translate(
                    "PSBaseBlockingThread",
                    "<a href=\"connection_test\">Test the connection</a> to check the server's "
                    "identity and trust it.");
    return text;
}

// The type is a set of flags, tested in a fixed order: an upload flag wins over Remove, and Remove
// over MakeDirectory. CreateParentFolder only modifies uploads. A type with none of the four
// actions fails without touching the server.
bool runRemoteTask(VFSCurl *vfs, const RemoteTask &task, const QString &path)
{
    const int type = task.type();
    const bool parent = (type & RemoteTask::CreateParentFolder) != 0;
    if (type & RemoteTask::PutFile)
        return vfs->putFile(task.source(), path, parent);
    if (type & RemoteTask::PutData)
        return vfs->putData(task.data(), path, parent);
    // Removing what is absent and, below, creating what exists count as done. That lets a retry or
    // a resumed run repeat these tasks without failing.
    if (type & RemoteTask::Remove)
        return !vfs->resourceExists(path) || vfs->removeResource(path);
    if (type & RemoteTask::MakeDirectory)
        return vfs->resourceExists(path) || vfs->createDirectory(path);
    return false;
}

// One remote path per line. A file that can't be opened gives an empty set, so every task runs
// again.
QSet<QString> readDonePaths(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList entries = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return QSet<QString>(entries.cbegin(), entries.cend());
}

void writeDonePaths(const QString &path, const QSet<QString> &done)
{
    // The old list is replaced only by commit(), so a failed write leaves it as it was. Failures
    // are just logged and don't change the outcome of the queue.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("%s: Can open file for writing: %s", Q_FUNC_INFO, qPrintable(file.errorString()));
        return;
    }
    QByteArray text;
    for (const QString &entry : done)
        text += entry.toUtf8() + '\n';
    if (file.write(text) != text.size() || !file.commit())
        qWarning("%s: Can't write in file: %s", Q_FUNC_INFO, qPrintable(file.errorString()));
}

} // namespace

// Read when a request is prepared, so requests already under way keep their old limits.
void PSBaseBlockingThread::setTimeLimits(int jsonMilliseconds, int downloadMilliseconds)
{
    jsonTimeLimit = jsonMilliseconds;
    downloadTimeLimit = downloadMilliseconds;
}

// Blocks until the reply has ended and returns its envelope, whose "success" is the verdict. The
// network error and its text stay in io for the caller, as PSImporter::discoverShops uses them to
// recognise an unknown host. Without a network manager those two fields are not touched.
QVariantMap PSBaseBlockingThread::synchroneJsonTask(IOObjects &io)
{
    static const QString context = QStringLiteral(
        "static QVariantMap "
        "PSBaseBlockingThread::synchroneJsonTask(PSBaseBlockingThread::IOObjects&)");
    QVariantMap result;
    QByteArray body;
    // Turns body and status into result. It is shared by both branches below, so callers get an
    // envelope even when nothing was sent; reply is null then and nothing is logged.
    const auto judge = [&](bool failed, const QString &errorText, QNetworkReply *reply) {
        bool plain = false;
        result = PrestaShopNetworkManager::replyEnvelope(body, failed, errorText, &plain);
        // The server's own text and an error text are shown as rich text like the rest.
        if (plain)
            result.insert(QStringLiteral("message"),
                          result.value(QStringLiteral("message")).toString().toHtmlEscaped());
        if (!result.value(QStringLiteral("success")).toBool() && reply)
            DebugWidget::logNetworkReply(reply, context, body);
    };

    if (!io.network) {
        judge(false, QString(), nullptr);
    } else {
        // Works on a copy, so the time limit doesn't stick to the caller's request.
        QNetworkRequest request(io.request);
        request.setTransferTimeout(jsonTimeLimit);
        QNetworkReply *reply = io.network->getToPost(request);
        waitForReply(
            reply, io.thread, [&body](const QByteArray &data) { body += data; },
            [&](QNetworkReply *finished) {
                DebugWidget::logNetworkReply(finished, context, body);
                io.replyError = int(finished->error());
                io.replyErrorString = replyErrorText(io, finished);
                judge(finished->error() != QNetworkReply::NoError, io.replyErrorString, finished);
            });
    }
    if (!result.value(QStringLiteral("success")).toBool() && io.emitErrors && io.thread)
        emit io.thread->error(result.value(QStringLiteral("message")).toString());
    return result;
}

// Streams the body to a temporary file that takes the name filePath only on commit. Local file
// errors are emitted here; a network error only returns false and leaves its text in
// io.replyErrorString for the caller to report.
bool PSBaseBlockingThread::synchroneDownloadTask(IOObjects &io, const QString &filePath)
{
    static const QString context
        = QStringLiteral("static bool PSBaseBlockingThread::synchroneDownloadTask("
                         "PSBaseBlockingThread::IOObjects&, const QString&)");
    // The text is emitted as it is, so callers escape the parts they insert.
    const auto fail = [&io](const QString &text) {
        if (io.thread)
            emit io.thread->error(text);
        return false;
    };
    if (!io.network)
        return false;
    // An earlier archive stays until a complete one replaces it.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(tr("Can't open file for writing: %1").arg(filePath.toHtmlEscaped()));

    QNetworkRequest request(io.request);
    request.setTransferTimeout(downloadTimeLimit);
    QNetworkReply *reply = io.network->get(request);
    bool writeFailed = false;
    const auto write = [&](const QByteArray &data) {
        // Once a write has failed the rest is dropped: the file already has a gap.
        if (writeFailed || data.isEmpty())
            return;
        if (file.write(data) != data.size()) {
            writeFailed = true;
            // Queued because abort() emits finished at once, which would run the finishing handler
            // inside this one, in the middle of handling the same data.
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    };
    waitForReply(reply, io.thread, write, [&](QNetworkReply *finished) {
        // The body is the archive: only the reply's status goes to the log.
        DebugWidget::logNetworkReply(finished, context);
        io.replyError = int(finished->error());
        io.replyErrorString = replyErrorText(io, finished);
    });
    // The write failure is tested first: the abort it causes also sets replyError and would
    // otherwise pass for a network failure. The file is committed only if the reply ended without
    // error.
    if (writeFailed || (io.replyError == QNetworkReply::NoError && !file.commit())) {
        file.cancelWriting();
        return fail(tr("Can't write in file: %1").arg(filePath.toHtmlEscaped()));
    }
    if (io.replyError != QNetworkReply::NoError) {
        file.cancelWriting();
        return false;
    }
    return true;
}

// Runs the queue's tasks in order and stops at the first that fails or at an abort. Whatever
// happens, a thread gets tasksStarted first and tasksFinished last, with a possible error just
// before the end, so receivers can rely on the pair.
bool PSBaseBlockingThread::synchroneVFSTask(IOObjects &io)
{
    PSBaseBlockingThread *thread = io.thread;
    const RemoteTaskQueue &queue = io.queue;
    if (thread) {
        emit thread->tasksStarted();
        emit thread->tasksProgress(0, 0);
    }
    VFSCurl *vfs = io.vfs;
    const QList<RemoteTask> tasks = queue.tasks();
    int count = int(tasks.size());
    bool failed = false;
    QString errorText;
    if (!vfs) {
        failed = true;
        // A count of 0 skips the task loop but not the closing steps below, which keep the resume
        // file and send the final signals.
        count = 0;
        errorText = tr("Not connected");
    } else {
        vfs->setNewDirectoryPermissions(queue.directoryPermissions());
        vfs->setNewFilePermissions(queue.filePermissions());
        // A backend that is already connected is reused, so several queues can share one
        // connection.
        if (!vfs->isConnected() && !vfs->connect(queue.vfsSettings())) {
            failed = true;
            count = 0;
            errorText = backendError(vfs);
        }
    }

    const QString resumeFilePath = queue.resumeFilePath();
    QSet<QString> done;
    bool resume = false;
    if (!resumeFilePath.isEmpty() && QFileInfo::exists(resumeFilePath)) {
        // Read even when the connection failed: the file is rewritten from this set below, and an
        // empty set would wipe the progress of the earlier run.
        done = readDonePaths(resumeFilePath);
        // Nothing can run without a connection: the question would be pointless.
        if (!done.isEmpty() && !failed && thread)
            emit thread->requestUserForResume(&resume);
    }

    bool aborted = false;
    for (int i = 0; i < count; ++i) {
        if (thread)
            emit thread->tasksProgress(i + 1, count);
        const RemoteTask &task = tasks.at(i);
        const QString path = queue.remotePath(task, QString());
        if (thread && thread->isAborted()) {
            aborted = true;
            break;
        }
        // Only uploads are recorded in done. Folder creation and removal normally run again on
        // resume, which runRemoteTask tolerates.
        if (resume && done.contains(path))
            continue;
        const int type = task.type();
        const bool upload = (type & (RemoteTask::PutFile | RemoteTask::PutData)) != 0;
        // Uploads are exempt because runRemoteTask gives the upload flags precedence, so a Remove
        // flag beside them has no effect.
        if (!upload && (type & RemoteTask::Remove)
            && isRemoteRoot(path, queue.vfsSettings().path())) {
            failed = true;
            errorText = tr("Refused to remove %1").arg(path.toHtmlEscaped());
            break;
        }
        bool success = false;
        // Up to three attempts without a pause: two failures followed by a success count as
        // success. The abort flag isn't read between them.
        for (int attempt = 0; attempt < 3 && !success; ++attempt)
            success = runRemoteTask(vfs, task, path);
        if (!success) {
            failed = true;
            if (errorText.isEmpty())
                errorText = backendError(vfs);
            // The backend may have no message, for instance when the task's type names no action
            // and the server was never asked.
            if (errorText.isEmpty())
                errorText = tr("Can not run the remote task of %1").arg(path.toHtmlEscaped());
            break;
        }
        if (upload)
            done.insert(path);
    }
    // An abort that came during the last transfer still counts.
    if (!failed && thread && thread->isAborted())
        aborted = true;
    if (aborted)
        errorText = abortedText();

    // After a failure or an abort the list is kept for the next run to resume from. After full
    // success it is removed, or the next run would offer to skip files that may have changed
    // since.
    if (!resumeFilePath.isEmpty()) {
        if (failed || aborted)
            writeDonePaths(resumeFilePath, done);
        else
            QFile::remove(resumeFilePath);
    }
    if (thread) {
        // Brings the progress to its end even after a failure; with three tasks that is 3 of 3,
        // without a connection 0 of 0.
        emit thread->tasksProgress(count, count);
        if (failed || aborted)
            emit thread->error(errorText);
        emit thread->tasksFinished();
    }
    return !failed && !aborted;
}
