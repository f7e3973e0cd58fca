#include "vfs/FtpCommander.h"

#include <atomic>

namespace {

std::atomic<int> inactivityLimitMs{25000};
std::atomic<int> retryDelayMs{2000};

} // namespace

FtpCommander::FtpCommander(QObject *parent)
    : QObject(parent)
    , m_ftp(new FtpClient(this))
{
    connect(m_ftp, &FtpClient::done, this, &FtpCommander::done);
    connect(m_ftp, &FtpClient::commandStarted, this, &FtpCommander::commandStarted);
    connect(m_ftp, &FtpClient::commandFinished, this,
            qOverload<int, bool>(&FtpCommander::commandFinished));
    connect(m_ftp, &FtpClient::dataTransferProgress, this, &FtpCommander::dataTransferProgress);
    connect(m_ftp, &FtpClient::rawCommandReply, this, &FtpCommander::rawCommandReply);
    connect(m_ftp, &FtpClient::listInfo, this, &FtpCommander::listInfo);
    connect(m_ftp, &FtpClient::stateChanged, this, &FtpCommander::internal_stateChanged);
    connect(m_ftp, &FtpClient::stateChanged, this, &FtpCommander::stateChanged);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FtpCommander::onTimeout);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &FtpCommander::executeAtomicFtpCommand);
}

FtpCommander::~FtpCommander()
{
    // The client goes first: it may still hold the file of an upload item.
    delete m_ftp;
    qDeleteAll(m_queue);
}

void FtpCommander::setServer(const QString &host, quint16 port,
                             FtpClient::TransferMode transferMode, const QString &rootPath)
{
    m_host = host;
    if (m_host.startsWith(QLatin1String("ftp://")))
        m_host.remove(0, 6);
    m_port = port;
    m_transferMode = transferMode;
    m_rootPath = rootPath;
    if (m_rootPath.startsWith(QLatin1Char('/')))
        m_rootPath.remove(0, 1);
    if (!m_rootPath.isEmpty() && !m_rootPath.endsWith(QLatin1Char('/')))
        m_rootPath += QLatin1Char('/');
}

void FtpCommander::setCredentials(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

void FtpCommander::addCommand(const FtpCommanderItem &item)
{
    m_queue.append(new FtpCommanderItem(item));
}

bool FtpCommander::start()
{
    if (m_running)
        return false;
    m_mayReconnect = true;
    m_loginId = -1;
    m_timer.stop();
    m_ended = false;
    m_success = true;
    m_aborted = false;
    m_positioning = false;
    m_connectionFailed = false;
    m_current = nullptr;
    if (m_queue.isEmpty()) {
        m_success = false;
        finish();
        return false;
    }
    m_running = true;
    emit commandBegin(QStringLiteral("???"));
    m_timer.start(inactivityLimitMs);
    m_current = m_queue.first();
    m_connects = 0;
    executeAtomicFtpCommand();
    return true;
}

void FtpCommander::abort()
{
    m_aborted = true;
    const bool running = m_running && !m_ended;
    if (running) {
        m_errorMessage = tr("Operation aborted by user");
        m_success = false;
    }
    cutOff();
    if (running)
        finish();
}

QString FtpCommander::nextDirectoryStep(const QString &currentDir, const QString &folder)
{
    const QStringList current = currentDir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList target = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const qsizetype count = current.size();
    if (target.size() < count)
        return QStringLiteral("..");
    for (qsizetype i = 0; i < count; ++i) {
        if (target.at(i) != current.at(i))
            return QStringLiteral("..");
    }
    return target.size() == count ? QString() : target.at(count);
}

QString FtpCommander::pwdFolder(const QString &reply)
{
    const qsizetype open = reply.indexOf(QLatin1Char('"'));
    if (open < 0)
        return QString();
    const qsizetype close = reply.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0 || close == open + 1)
        return QString();
    QString folder = reply.mid(open + 1, close - open - 1);
    if (folder == QLatin1String("/") || folder == QLatin1String("\\"))
        return QString();
    if (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void FtpCommander::setTimings(int inactivityLimit, int retryDelay)
{
    inactivityLimitMs = inactivityLimit;
    retryDelayMs = retryDelay;
}

int FtpCommander::issued(int id)
{
    m_lastId = id;
    return id;
}

void FtpCommander::executeAtomicFtpCommand()
{
    if (!m_current)
        return;
    const QString step = nextDirectoryStep(m_currentDir, m_current->folder());
    if (!step.isEmpty()) {
        issued(m_ftp->cd(step));
        return;
    }
    m_current->state = FtpCommanderItem::Executing;
    switch (m_current->kind) {
    case FtpCommanderItem::Upload:
        startUpload();
        break;
    case FtpCommanderItem::RemoveFile:
        issued(m_ftp->remove(m_current->name()));
        break;
    case FtpCommanderItem::RemoveFolder:
        issued(m_ftp->rmdir(m_current->name()));
        break;
    case FtpCommanderItem::Rename:
        issued(m_ftp->rename(m_current->name(), m_current->newName));
        break;
    case FtpCommanderItem::ListFolder:
    case FtpCommanderItem::Probe:
        issued(m_ftp->list());
        break;
    case FtpCommanderItem::Download:
        issued(m_ftp->get(m_current->name()));
        break;
    default:
        m_current->error = tr("Unknown command");
        commandDone();
        break;
    }
}

void FtpCommander::startUpload()
{
    FtpCommanderItem *item = m_current;
    if (item->localFile.isEmpty()) {
        item->total = item->data.size();
        issued(m_ftp->put(item->data, item->name()));
        return;
    }
    item->device = std::make_unique<QFile>(item->localFile);
    if (!item->device->open(QIODevice::ReadOnly)) {
        item->error = QStringLiteral("Can't open: ") + item->localFile;
        commandDone();
        return;
    }
    item->total = item->device->size();
    item->device->close();
    issued(m_ftp->put(item->device.get(), item->name()));
}

void FtpCommander::connectToServer()
{
    ++m_connects;
    m_positioning = true;
    m_currentDir.clear();
    m_homeDir.clear();
    m_pwdReceived = false;
    issued(m_ftp->setTransferMode(m_transferMode));
    issued(m_ftp->connectToHost(m_host, m_port));
    m_loginId = issued(m_ftp->login(m_user, m_password));
    issued(m_ftp->rawCommand(QStringLiteral("PWD")));
}

void FtpCommander::onTimeout()
{
    if (!m_running || m_ended)
        return;
    if (m_ftp->currentCommand() == FtpClient::ConnectToHost)
        qWarning("FtpCommander::onTimeout()");
    m_aborted = true;
    m_errorMessage = tr("Operation timeout");
    m_success = false;
    cutOff();
    finish();
}

void FtpCommander::done(bool error)
{
    Q_UNUSED(error)
    if (m_running && m_queue.isEmpty())
        finish();
}

void FtpCommander::commandStarted(int id)
{
    if (id <= m_staleId || (m_current && m_ftp->error() == FtpClient::NotConnected))
        return;
    touch();
    const FtpClient::Command command = m_ftp->currentCommand();
    if (m_current && (command == FtpClient::Put || command == FtpClient::Remove)
        && m_ftp->state() != FtpClient::Unconnected) {
        emit ftp_command_progress(m_current);
        m_current->state = FtpCommanderItem::Transferring;
    }
}

void FtpCommander::commandFinished(int id, bool error)
{
    if (id <= m_staleId)
        return;
    touch();
    const FtpClient::Command command = m_ftp->currentCommand();
    if (error) {
        if (m_current && m_ftp->error() == FtpClient::NotConnected && m_mayReconnect
            && m_connects < 2) {
            connectToServer();
            return;
        }
        if (command == FtpClient::ConnectToHost || command == FtpClient::Login
            || command == FtpClient::SetTransferMode) {
            loginFailed();
            return;
        }
    }
    if (!m_current)
        return;
    switch (command) {
    case FtpClient::Mkdir:
        if (error) {
            m_errorMessage = m_ftp->errorString();
            m_current->error = m_errorMessage;
            commandDone();
        } else {
            issued(m_ftp->cd(nextDirectoryStep(m_currentDir, m_current->folder())));
        }
        break;
    case FtpClient::Cd: {
        if (m_positioning) {
            m_positioning = false;
            executeAtomicFtpCommand();
            break;
        }
        const QString step = nextDirectoryStep(m_currentDir, m_current->folder());
        if (!error) {
            enterStep(step);
            executeAtomicFtpCommand();
        } else if (m_current->kind == FtpCommanderItem::Upload) {
            m_errorMessage = m_ftp->errorString();
            issued(m_ftp->mkdir(step));
        } else {
            m_current->error = m_ftp->errorString();
            commandDone();
        }
        break;
    }
    case FtpClient::Put:
    case FtpClient::Remove:
    case FtpClient::List:
    case FtpClient::Get:
    case FtpClient::Rmdir:
    case FtpClient::Rename:
        transferDone(command, error);
        break;
    default:
        if (error)
            m_errorMessage = m_ftp->errorString();
        break;
    }
}

void FtpCommander::loginFailed()
{
    m_connectionFailed = true;
    if (m_ftp->error() == FtpClient::NoError && m_ftp->currentCommand() == FtpClient::Login)
        m_errorMessage = tr("Login or Password incorrect.");
    else
        m_errorMessage = m_ftp->errorString();
    if (m_current) {
        m_current->error = m_errorMessage;
        commandDone();
    }
}

void FtpCommander::enterStep(const QString &step)
{
    if (step == QLatin1String("..")) {
        QStringList parts = m_currentDir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            parts.removeLast();
        m_currentDir = parts.join(QLatin1Char('/'));
    } else {
        m_currentDir += step;
    }
    if (!m_currentDir.isEmpty() && !m_currentDir.endsWith(QLatin1Char('/')))
        m_currentDir += QLatin1Char('/');
}

void FtpCommander::transferDone(FtpClient::Command command, bool error)
{
    if (!error) {
        if (command == FtpClient::List) {
            UrlInfo self;
            self.setName(QStringLiteral("."));
            self.setDir(true);
            self.setFile(false);
            self.setGroup(m_currentDir);
            m_current->entries.append(self);
            if (!m_currentDir.isEmpty()) {
                QStringList parts = m_currentDir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
                parts.removeLast();
                QString parentDir = parts.join(QLatin1Char('/'));
                if (!parentDir.isEmpty())
                    parentDir += QLatin1Char('/');
                UrlInfo parent = self;
                parent.setName(QStringLiteral(".."));
                parent.setGroup(parentDir);
                m_current->entries.append(parent);
            }
        } else if (command == FtpClient::Get) {
            m_current->received = m_ftp->readAll();
        }
        commandDone();
        return;
    }
    if (command == FtpClient::Put && m_current->retries != 3) {
        qWarning("Retrying... %d %s", m_current->retries, qPrintable(m_current->name()));
        ++m_current->retries;
        m_retryTimer.start(retryDelayMs);
        return;
    }
    qWarning("QFtp::Put error %s", qPrintable(m_ftp->errorString()));
    m_errorMessage = m_ftp->errorString();
    m_current->error = m_errorMessage;
    commandDone();
}

void FtpCommander::internal_stateChanged(int state)
{
    if (m_ftp->currentId() != m_loginId || m_loginId <= m_staleId)
        return;
    if (state != FtpClient::Unconnected) {
        m_mayReconnect = true;
        return;
    }
    // The connection dropped during the login: that login fails here, and its own completion,
    // which follows, belongs to this failure.
    m_mayReconnect = false;
    m_staleId = m_lastId;
    m_ftp->abort();
    loginFailed();
}

void FtpCommander::dataTransferProgress(qint64 done, qint64 total)
{
    touch();
    if (!m_current
        || (m_current->kind != FtpCommanderItem::Upload
            && m_current->kind != FtpCommanderItem::Download))
        return;
    m_current->transferred = done;
    emit ftp_command_progress(m_current);
    emit progressUpload(m_current->path, done, total);
}

void FtpCommander::rawCommandReply(int code, const QString &text)
{
    Q_UNUSED(code)
    m_homeDir.clear();
    m_pwdReceived = false;
    const QString folder = pwdFolder(text);
    m_pwdReceived = true;
    if (!folder.isEmpty()) {
        m_homeDir = QLatin1Char('/') + folder;
        if (m_rootPath.isEmpty() || m_rootPath == folder) {
            m_currentDir = m_rootPath;
            m_positioning = false;
            executeAtomicFtpCommand();
            return;
        }
    }
    issued(m_ftp->cd(QStringLiteral("/")));
}

void FtpCommander::listInfo(const UrlInfo &i)
{
    if (!m_current)
        return;
    touch();
    if (i.name() == QLatin1String(".") || i.name() == QLatin1String(".."))
        return;
    UrlInfo entry = i;
    if (entry.isDir()) {
        QString name = entry.name();
        if (name.startsWith(QLatin1Char('/')))
            name.remove(0, 1);
        entry.setGroup(m_currentDir + name + QLatin1Char('/'));
    } else {
        entry.setGroup(m_currentDir);
    }
    if (m_current->kind == FtpCommanderItem::ListFolder)
        m_current->entries.append(entry);
    else if (m_current->kind == FtpCommanderItem::Probe && !m_current->found
             && entry.name() == m_current->name())
        m_current->found = true;
}

void FtpCommander::commandDone()
{
    FtpCommanderItem *item = m_current;
    item->state = FtpCommanderItem::Done;
    m_success = true;
    if (!item->error.isEmpty() && item->stopOnError) {
        m_errorMessage = item->error;
        m_success = false;
    }
    emit ftp_command_progress(item);
    m_queue.removeOne(item);
    delete item;
    m_current = nullptr;
    if (!m_queue.isEmpty() && m_success) {
        m_current = m_queue.first();
        m_connects = 0;
        executeAtomicFtpCommand();
    } else {
        finish();
    }
}

void FtpCommander::finish()
{
    if (m_ended)
        return;
    m_timer.stop();
    m_retryTimer.stop();
    emit commandFinished(QStringLiteral("????"), m_success);
    m_running = false;
    m_ended = true;
    emit finished(m_success);
}

void FtpCommander::cutOff()
{
    m_staleId = m_lastId;
    m_retryTimer.stop();
    // The client first lets go of the file of an upload item, then the items go.
    m_ftp->abort();
    qDeleteAll(m_queue);
    m_queue.clear();
    m_current = nullptr;
}

void FtpCommander::touch()
{
    if (m_running && !m_ended)
        m_timer.start(inactivityLimitMs);
}
