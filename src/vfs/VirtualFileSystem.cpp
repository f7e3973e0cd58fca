#include "vfs/VirtualFileSystem.h"

#include "core/language/LanguageManager.h"
#include "vfs/VFSCurl.h"
#include "vfs/VFSFTP.h"
#include "vfs/VFSLocal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

VirtualFileSystem::VirtualFileSystem(QObject *parent)
    : QObject(parent)
{
    VirtualFileSystem::reset();
}

VirtualFileSystem::~VirtualFileSystem() = default;

bool VirtualFileSystem::connectionFailed() const
{
    return false;
}

int VirtualFileSystem::type() const
{
    return m_type;
}

QString VirtualFileSystem::displayName() const
{
    return QString();
}

QString VirtualFileSystem::description() const
{
    return QString();
}

VFSSettings VirtualFileSystem::settings() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_settings;
}

bool VirtualFileSystem::isAborting() const
{
    return m_aborting;
}

bool VirtualFileSystem::isConnected() const
{
    return m_connected && !m_aborted;
}

bool VirtualFileSystem::isAborted() const
{
    return m_aborted;
}

QString VirtualFileSystem::errorMessage() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_errorMessage;
}

QString VirtualFileSystem::errorDetail() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_errorDetail;
}

QString VirtualFileSystem::serverReplies() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_serverReplies;
}

int VirtualFileSystem::errorCode() const
{
    QMutexLocker locker(&m_stateMutex);
    return m_errorCode;
}

VFSInformations VirtualFileSystem::getInformations()
{
    QMutexLocker locker(&m_stateMutex);
    return m_informations;
}

bool VirtualFileSystem::renameFile(const QString &path, const QString &newName)
{
    Q_UNUSED(newName)
    setError(ErrorFailed, tr("This file system cannot rename %1").arg(path), QString());
    return false;
}

bool VirtualFileSystem::putAndRename(const QByteArray &data, const QString &source,
                                     const QString &temporary, const QString &newName,
                                     bool *renamed)
{
    *renamed = false;
    if (!(data.isEmpty() ? putFile(source, temporary, true) : putData(data, temporary, true)))
        return false;
    *renamed = renameFile(temporary, newName);
    return true;
}

void VirtualFileSystem::abort()
{
    m_aborted = true;
}

void VirtualFileSystem::reset()
{
    m_type = -1;
    {
        QMutexLocker locker(&m_stateMutex);
        m_informations = VFSInformations();
        m_settings = VFSSettings();
    }
    m_connected = false;
    m_aborting = false;
    m_aborted = false;
    clearError();
}

void VirtualFileSystem::setError(int code, const QString &message, const QString &detail)
{
    QString text = message;
    if (text.isEmpty()) {
        switch (code) {
        case ErrorAborted:
            text = LanguageManager::translate("QDialogButtonBox", "Abort");
            break;
        case ErrorFailed:
            text = LanguageManager::translate("Q3FileDialog", "Error");
            break;
        case ErrorInvalidAccount:
            text = LanguageManager::translate("VirtualFileSystem", "Invalid Account");
            break;
        case ErrorBadCredentials:
            text = LanguageManager::translate("VirtualFileSystem", "Bad Credentials");
            break;
        case ErrorPeerNotVerified:
            text = LanguageManager::translate("VirtualFileSystem", "Server identity not verified");
            break;
        case ErrorUnreachable:
            text = LanguageManager::translate("VirtualFileSystem", "Server not reached");
            break;
        default:
            text = QString();
            break;
        }
    }
    QMutexLocker locker(&m_stateMutex);
    m_errorCode = code;
    m_errorMessage = text;
    m_errorDetail = detail;
}

void VirtualFileSystem::clearError()
{
    setError(NoError, QString(), QString());
}

void VirtualFileSystem::storeSettings(const VFSSettings &settings)
{
    QMutexLocker locker(&m_stateMutex);
    m_settings = settings;
}

void VirtualFileSystem::appendServerReply(const QString &reply)
{
    QMutexLocker locker(&m_stateMutex);
    if (reply == m_serverReplies)
        return;
    if (!m_serverReplies.isEmpty())
        m_serverReplies += QLatin1Char('\n');
    m_serverReplies += reply;
}

void VirtualFileSystem::markAvailable()
{
    QMutexLocker locker(&m_stateMutex);
    m_informations.setAvailable();
}

VirtualFileSystem *VirtualFileSystem::create(int kind, QObject *parent)
{
    switch (kind) {
    case 0:
        return new VFSLocal(parent);
    case 2:
        return new VFSFTP(parent);
    case 3:
        return new VFSCurl(parent);
    default:
        return nullptr;
    }
}

void VirtualFileSystem::waitWithEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
        QThread::msleep(10);
    } while (timer.elapsed() < milliseconds);
}

void VirtualFileSystem::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(qMax(0, milliseconds)));
}

void VirtualFileSystem::wait(int milliseconds, bool blocking)
{
    if (blocking)
        sleep(milliseconds);
    else
        waitWithEvents(milliseconds);
}

QString VirtualFileSystem::normalizePath(const QString &path)
{
    QString result = path;
    if (result.startsWith(QLatin1String("//")))
        result.remove(0, 1);
    if (result.startsWith(QLatin1String("/./")))
        return result.mid(2);
    return result;
}

int VirtualFileSystem::defaultPort(int protocol)
{
    switch (protocol) {
    case VFSSettings::ProtocolFTPImplicitTLS:
        return 990;
    case VFSSettings::ProtocolSFTP:
        return 22;
    default:
        return 21;
    }
}
