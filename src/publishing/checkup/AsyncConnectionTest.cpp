/*
 * Runs one check-up as a chain of phases that alternates between the worker and the thread owning
 * the object. The worker uploads and ends; its finished signal brings control back to the owner,
 * which fetches the HTML page and the PHP script, then starts the worker again to remove the
 * files. m_step carries the position from phase to phase, and its final value, set when the
 * outcome is sent, blocks changes to the step, the record and the last message until the next
 * start. An abort sends the outcome first and leaves the removal to the worker.
 */
#include "publishing/checkup/AsyncConnectionTest.h"

#include "core/util/DebugWidget.h"
#include "core/util/PlainHttpAddress.h"
#include "core/util/Util.h"
#include "publishing/Publisher.h"
#include "publishing/checkup/CheckupReply.h"
#include "vfs/VirtualFileSystem.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// A fetch that neither answers nor fails within this time counts as a page without marker.
constexpr int fetchTimeoutMs = 30000;

QString textUpToNul(const QByteArray &data)
{
    // Latin-1 maps each byte to one character, so any reply converts; the bytes "ab", NUL, "cd"
    // give "ab".
    const qsizetype nul = data.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? data : data.left(nul));
}

} // namespace

AsyncConnectionTest::AsyncConnectionTest(QObject *parent)
    : QThread(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // The signal is raised in the worker while this object lives in its owner's thread, so the
    // slot is queued there and may use the network manager.
    connect(this, &QThread::finished, this, &AsyncConnectionTest::internal_finished);
}

AsyncConnectionTest::~AsyncConnectionTest()
{
    // Destroying a QThread that still runs ends the program, so an upload or removal in progress
    // is waited for.
    wait();
}

QString AsyncConnectionTest::getContent_PHP_Template(const QString &uploadedName)
{
    return CheckupFiles::readTemplate(uploadedName);
}

// ---------------------------------------------------------------------------------------------
// Start, abort and end

void AsyncConnectionTest::start(const QString &name, const CustomConnexionSettings &settings,
                                bool b_check_sql)
{
    QMutexLocker lock(&m_mutex);
    // A run in progress, or the removal that follows an aborted one, keeps its state.
    if (isRunning())
        return;
    QString runId = Util::uniqueId();
    // Two runs never share an identifier, so that a run never finds the marker of another.
    while (runId == m_files.runId()) {
        QThread::msleep(1);
        runId = Util::uniqueId();
    }
    m_checkSql = b_check_sql;
    m_files = CheckupFiles(runId, b_check_sql);
    m_name = name;
    m_settings = settings;
    m_prefix.clear();
    m_attempted.clear();
    m_uploaded.clear();
    m_failed = false;
    m_aborted = false;
    {
        QMutexLocker state(&m_stateMutex);
        m_info = AsyncConnectionTestInfo();
        m_lastMessage.clear();
    }
    // Leaving StepFinished reopens the record for writing, so this comes after the reset, and
    // before the start of the worker that reads the step.
    m_step = StepUploadRequested;
    QThread::start();
}

void AsyncConnectionTest::abort()
{
    const QString text = tr("Abort by user");
    {
        QMutexLocker lock(&m_mutex);
        if (m_step == StepNone || isFinished() || m_aborted)
            return;
        m_aborted = true;
        // The lock keeps the worker from deleting the file system between the null check and the
        // abort call, since closeFileSystem() takes the pointer out under the same mutex.
        QMutexLocker state(&m_stateMutex);
        m_info.aborted = true;
        // Only asked to stop: the worker disconnects it once its running command has ended.
        if (m_vfs && !m_vfs->isAborting())
            m_vfs->abort();
        m_lastMessage = text;
    }
    // Signals go out unlocked, so that their receivers may call back.
    emit messageInfo(text, true);
    // The outcome goes out before the reply is aborted: that abort makes the reply finish, and its
    // evaluation then sees a finished run and returns.
    terminateGlobalTest();
    if (m_reply)
        m_reply->abort();
    // Aborted between two phases: the files already uploaded are removed all the same.
    if (!isRunning() && !m_attempted.isEmpty())
        QThread::start();
}

void AsyncConnectionTest::terminateGlobalTest()
{
    {
        QMutexLocker state(&m_stateMutex);
        if (isFinished())
            return;
        m_step = StepFinished;
        m_info.message = m_lastMessage;
    }
    // The receivers get a pointer to the member itself: it stays unchanged until the next start
    // resets it, so they must copy what they need for longer.
    emit connexionTestFinished(&m_info);
}

void AsyncConnectionTest::setStep(int step)
{
    // A failed exchange loads the actual step into current, so an outcome sent by another thread
    // in between ends the loop instead of being overwritten.
    int current = m_step;
    while (current != StepFinished && !m_step.compare_exchange_weak(current, step)) {
    }
}

template<typename Change> void AsyncConnectionTest::updateInfo(Change change)
{
    QMutexLocker state(&m_stateMutex);
    if (!isFinished())
        change(m_info);
}

void AsyncConnectionTest::setLastMessage(const QString &text, bool keepEarlier)
{
    QMutexLocker state(&m_stateMutex);
    // With keepEarlier the first error wins: a removal that fails after a failed upload leaves the
    // upload's text as the final message.
    if (isFinished() || (keepEarlier && !m_lastMessage.isEmpty()))
        return;
    m_lastMessage = text;
}

void AsyncConnectionTest::internal_finished()
{
    if (isFinished()) {
        // The abort came while the worker was ending a phase: the removal still has to run.
        if (m_aborted && !m_attempted.isEmpty())
            QThread::start();
        return;
    }
    // Either the removal has been tried or a failed upload left nothing to remove, so the outcome
    // can be sent.
    if (m_failed || m_step == StepRemovalDone) {
        terminateGlobalTest();
        return;
    }
    if (m_aborted)
        return;
    if (m_step == StepUploading)
        launch_basic_http_test();
}

// ---------------------------------------------------------------------------------------------
// Worker: upload and removal

void AsyncConnectionTest::run()
{
    if (m_step == StepUploadRequested)
        run_PutFile();
    // One entry serves both worker passes. After a good upload the step is StepUploading and the
    // pass ends without a removal; a failed or aborted upload goes straight on to it in the same
    // pass, unless m_attempted is empty.
    if ((m_step == StepRemovalNext || m_failed || m_aborted) && !m_attempted.isEmpty())
        run_RemoveFile();
    closeFileSystem();
}

VirtualFileSystem *AsyncConnectionTest::openFileSystem(QString *error)
{
    closeFileSystem();
    VirtualFileSystem *vfs = VirtualFileSystem::create(m_settings.vfsType(), nullptr);
    if (!vfs) {
        *error = QStringLiteral("There is no possible VFS for your configuration, cancelled.");
        return nullptr;
    }
    {
        // Stored before connecting, so that abort() can reach the file system while connect() is
        // still running.
        QMutexLocker state(&m_stateMutex);
        m_vfs = vfs;
    }
    if (!vfs->connect(Publisher::vfsSettingsFor(m_settings, m_name))) {
        *error = vfs->errorDetail();
        return nullptr;
    }
    // A path of "/" gives an empty prefix and "www" gives "www/", so that remotePath() can simply
    // join prefix and file name.
    const QString path = vfs->settings().path();
    m_prefix = path == QLatin1String("/") ? QString() : path;
    if (!m_prefix.isEmpty() && !m_prefix.endsWith(QLatin1Char('/')))
        m_prefix += QLatin1Char('/');
    return vfs;
}

void AsyncConnectionTest::closeFileSystem()
{
    VirtualFileSystem *vfs = nullptr;
    {
        QMutexLocker state(&m_stateMutex);
        // Once swapped out, the pointer can't be reached by abort(), so disconnecting and deleting
        // need no lock and a slow disconnect doesn't hold up the owner.
        std::swap(vfs, m_vfs);
    }
    if (vfs) {
        vfs->disconnect();
        delete vfs;
    }
}

QString AsyncConnectionTest::remotePath(const QString &fileName) const
{
    return m_prefix + fileName;
}

void AsyncConnectionTest::run_PutFile()
{
    emit messageInfo(QStringLiteral("Publication on FTP server ... "), false);
    setStep(StepUploading);
    QString error;
    VirtualFileSystem *vfs = openFileSystem(&error);
    if (!vfs) {
        setLastMessage(error);
        m_failed = true;
        return;
    }
    if (m_aborted)
        return;
    const bool connected = !vfs->connectionFailed();
    updateInfo([connected](AsyncConnectionTestInfo &info) { info.connectionOk = connected; });

    QList<QPair<QString, QByteArray>> files{{m_files.htmlFileName(), m_files.htmlContent()}};
    if (m_checkSql)
        files.append(
            {m_files.idFileName(), CheckupFiles::idContent(m_settings.databaseSettings())});
    files.append({m_files.phpFileName(), m_files.phpContent()});
    bool uploaded = true;
    for (const auto &file : files) {
        const QString path = remotePath(file.first);
        // Listed before the transfer starts, so that a file cut short is removed too. If the first
        // of three files fails by itself, the list ends empty and no removal runs; if the second
        // fails, the first and second are both tried.
        m_attempted.append(path);
        if (vfs->putData(file.second, path, true)) {
            m_uploaded.append(path);
            continue;
        }
        uploaded = false;
        // A first upload that failed of itself left nothing on the server; one cut short by
        // the user may have left part of the file.
        if (m_uploaded.isEmpty() && !m_aborted)
            m_attempted.removeLast();
        break;
    }
    if (m_aborted)
        return;
    if (!uploaded) {
        const QString detail = vfs->errorDetail();
        setLastMessage(detail);
        m_failed = true;
        if (vfs->errorCode() == VirtualFileSystem::ErrorPeerNotVerified)
            updateInfo(
                [detail](AsyncConnectionTestInfo &info) { info.presentedIdentity = detail; });
        emit messageInfo(QStringLiteral("[iconKO]"), true);
        emit errorInfo(vfs->errorCode() == VirtualFileSystem::ErrorPeerNotVerified
                           ? tr("The server presents an unknown identity:\n%1").arg(detail)
                           : detail);
        return;
    }
    updateInfo([](AsyncConnectionTestInfo &info) { info.uploadOk = true; });
    emit messageInfo(CheckupReply::okText(), true);
}

void AsyncConnectionTest::run_RemoveFile()
{
    setStep(StepRemovalDone);
    QString error;
    VirtualFileSystem *vfs = openFileSystem(&error);
    if (!vfs)
        setLastMessage(QStringLiteral("Can't connect to host."), true);
    QStringList left;
    bool retried = false;
    for (const QString &path : std::as_const(m_attempted)) {
        bool removed = vfs && vfs->removeResource(path);
        // The run's abort cut this removal short: once more on a new connection.
        if (!removed && vfs && vfs->isAborted() && !retried) {
            // openFileSystem() deletes the aborted object, so vfs has to take the new pointer. The
            // retry is allowed once per removal pass; if it can't connect, the remaining files are
            // judged by m_uploaded alone.
            retried = true;
            vfs = openFileSystem(&error);
            removed = vfs && vfs->removeResource(path);
        }
        if (removed)
            continue;
        if (vfs)
            setLastMessage(vfs->errorDetail(), true);
        // A file known to be uploaded counts as left when its removal fails; one whose upload
        // broke off counts only if the server still shows it.
        if (m_uploaded.contains(path) || (vfs && vfs->resourceExists(path)))
            left.append(path.mid(m_prefix.size()));
    }
    // Cleared even if files are left: internal_finished() starts the worker again after an abort
    // as long as this list isn't empty.
    m_attempted.clear();
    if (left.isEmpty()) {
        updateInfo([](AsyncConnectionTestInfo &info) { info.removalOk = true; });
        return;
    }
    if (!isFinished())
        emit messageInfo(QStringLiteral("[iconWARNING] ")
                             + tr("test files left on the server: %1")
                                   .arg(left.join(QStringLiteral(", ")).toHtmlEscaped()),
                         true);
}

// ---------------------------------------------------------------------------------------------
// Owner thread: the web fetches and their evaluation

QString AsyncConnectionTest::testAddress() const
{
    // The test files are always fetched over plain HTTP.
    return plainHttpAddress(m_settings.internetAddress(-1, false));
}

void AsyncConnectionTest::fetch(const QString &url,
                                void (AsyncConnectionTest::*evaluate)(const QByteArray &))
{
    QNetworkRequest request{QUrl(url)};
    // A timeout finishes the reply like any other failure, so the evaluation still runs and the
    // chain goes on.
    request.setTransferTimeout(fetchTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    m_fetchError.clear();
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        // Certificate errors are never ignored: the fetch fails, and the evaluation says why.
        QStringList texts;
        for (const QSslError &error : errors)
            texts.append(error.errorString());
        m_fetchError = texts.join(QLatin1Char('\n'));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, evaluate] {
        // Deletion is deferred because the reply is still emitting this signal. m_reply is cleared
        // before the evaluation, which may start the next fetch and store its reply there.
        reply->deleteLater();
        if (m_reply == reply)
            m_reply = nullptr;
        (this->*evaluate)(reply->readAll());
    });
}

void AsyncConnectionTest::logReply(const QString &text, const char *context) const
{
    DebugWidget::log(text, QString::fromLatin1(context));
}

void AsyncConnectionTest::launch_basic_http_test()
{
    const QString address = testAddress();
    emit messageInfo(tr("Web access checkup to") + QStringLiteral(" : "), true);
    emit messageInfo(address.toHtmlEscaped() + QStringLiteral(" ... "), false);
    setStep(StepWebAccess);
    fetch(address + m_files.htmlFileName(), &AsyncConnectionTest::onBasicHttpTestFinished);
}

void AsyncConnectionTest::onBasicHttpTestFinished(const QByteArray &data)
{
    if (isFinished())
        return;
    const QString text = textUpToNul(data);
    if (text.contains(m_files.marker())) {
        updateInfo([](AsyncConnectionTestInfo &info) { info.webAccessOk = true; });
        emit messageInfo(CheckupReply::okText(), true);
        setStep(StepPhpNext);
        launch_http_test();
        return;
    }
    emit messageInfo(QStringLiteral("[iconKO]"), true);
    if (!m_fetchError.isEmpty())
        emit errorInfo(m_fetchError);
    emit errorInfo(
        tr("Can't find your published web file\nMaybe your distant FTP folder is wrong"));
    logReply(text, "void AsyncConnectionTest::onBasicHttpTestFinished(bool, const QByteArray&)");
    m_failed = true;
    startRemoval();
}

void AsyncConnectionTest::launch_http_test()
{
    emit messageInfo(QStringLiteral("Check server information ..."), false);
    setStep(StepPhp);
    fetch(testAddress() + m_files.phpFileName(), &AsyncConnectionTest::onHttpTestFinished);
}

void AsyncConnectionTest::onHttpTestFinished(const QByteArray &data)
{
    if (isFinished())
        return;
    const QString text = textUpToNul(data);
    // A missing marker or a bad version doesn't set m_failed here: the record's fields carry the
    // result, and the removal follows either way.
    const CheckupReply reply = CheckupReply::evaluate(text, m_files.marker(), m_checkSql);
    updateInfo([&reply](AsyncConnectionTestInfo &info) {
        info.phpVersionRead = reply.phpVersionRead;
        info.phpVersionOk = reply.phpVersionOk;
        info.sqlOk = reply.sqlOk;
    });
    for (const CheckupReply::Line &line : reply.lines) {
        if (line.error)
            emit errorInfo(line.text);
        else
            emit messageInfo(line.text, line.lineBreak);
    }
    if (!reply.markerFound && !m_fetchError.isEmpty())
        emit errorInfo(m_fetchError);
    if (!reply.markerFound)
        logReply(text, "void AsyncConnectionTest::onHttpTestFinished(bool, const QByteArray&)");
    startRemoval();
}

void AsyncConnectionTest::startRemoval()
{
    setStep(StepRemovalNext);
    if (!m_aborted)
        QThread::start();
}
