#include "vfs/VFSLocal.h"

#include "core/util/FileSystemUtil.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The Unix permission bits of a local entry.
int unixPermissions(QFileDevice::Permissions permissions)
{
    static const QList<QPair<QFileDevice::Permission, int>> bits{
        {QFileDevice::ReadOwner, UrlInfo::ReadOwner},
        {QFileDevice::WriteOwner, UrlInfo::WriteOwner},
        {QFileDevice::ExeOwner, UrlInfo::ExeOwner},
        {QFileDevice::ReadGroup, UrlInfo::ReadGroup},
        {QFileDevice::WriteGroup, UrlInfo::WriteGroup},
        {QFileDevice::ExeGroup, UrlInfo::ExeGroup},
        {QFileDevice::ReadOther, UrlInfo::ReadOther},
        {QFileDevice::WriteOther, UrlInfo::WriteOther},
        {QFileDevice::ExeOther, UrlInfo::ExeOther}};
    int result = 0;
    for (const auto &bit : bits) {
        if (permissions.testFlag(bit.first))
            result |= bit.second;
    }
    return result;
}

bool localEntryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

VFSLocal::VFSLocal(QObject *parent)
    : VirtualFileSystem(parent)
{
    setType(0);
    m_copier.setProgressInterval(125);
    // Direct connections: the slots only set flags and emit progressUpload, so a large copy
    // ends even while the thread that owns this object is blocked.
    QObject::connect(&m_copier, &FileCopier::dataTransferProgress, this,
                     &VFSLocal::internal_dataTransferProgress, Qt::DirectConnection);
    QObject::connect(&m_copier, &FileCopier::done, this, &VFSLocal::internal_done,
                     Qt::DirectConnection);
}

VFSLocal::~VFSLocal()
{
    // The copier's thread ends before the slots it calls go away.
    QObject::disconnect(&m_copier, nullptr, this, nullptr);
}

bool VFSLocal::connect(const VFSSettings &settings)
{
    storeSettings(settings);
    setConnected(true);
    return true;
}

void VFSLocal::disconnect()
{}

bool VFSLocal::connect()
{
    return true;
}

VFSInformations VFSLocal::getInformations()
{
    markAvailable();
    return VirtualFileSystem::getInformations();
}

VirtualFileList VFSLocal::list(const QString &path)
{
    clearError();
    VirtualFileList result;
    const QDir folder(path);
    const QFileInfo info(path);
    if (!info.isDir()) {
        setError(ErrorFailed, tr("Folder don't exists: %1").arg(path), QString());
        return result;
    }
    // A folder that cannot be read would list as empty: that is a failure, not an empty folder.
    if (!info.isReadable() || !info.isExecutable()) {
        setError(ErrorFailed, tr("Can't read folder: %1").arg(path), QString());
        return result;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        QString name = entry.absoluteFilePath();
        if (entry.isDir())
            name += QLatin1Char('/');
        result.append(VirtualFile(name, unixPermissions(entry.permissions()), entry.owner(),
                                  entry.group(), entry.size(), entry.lastModified(), now,
                                  entry.isDir(), entry.isFile(), entry.isSymLink(),
                                  entry.isWritable(), entry.isReadable(), entry.isExecutable()));
    }
    return result;
}

VirtualFileList VFSLocal::listRemote(const QString &path)
{
    return list(path);
}

bool VFSLocal::resourceExists(const QString &path)
{
    clearError();
    return localEntryExists(path);
}

bool VFSLocal::prepareTarget(const QString &target, bool force)
{
    const QFileInfo info(target);
    if (localEntryExists(target)) {
        if (!force) {
            setError(ErrorFailed, tr("Target exists, and want not to force: %1").arg(target),
                     QString());
            return false;
        }
        // A file is replaced whole when the new one is complete; a folder cannot be.
        if (info.isDir() && !info.isSymLink()) {
            setError(ErrorFailed, tr("Can't delete target: %1").arg(target), QString());
            return false;
        }
    }
    if (!QDir().mkpath(info.absolutePath())) {
        setError(ErrorFailed, tr("Can't create target folder for file: %1").arg(target), QString());
        return false;
    }
    return true;
}

bool VFSLocal::putData(const QByteArray &data, const QString &target, bool force)
{
    clearError();
    if (!prepareTarget(target, force))
        return false;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(ErrorFailed, tr("Can't create target: %1").arg(target), file.errorString());
        return false;
    }
    const qint64 written = file.write(data);
    // commit() replaces the target only when every byte reached the disk.
    if (written != data.size() || !file.commit()) {
        setError(ErrorFailed,
                 tr("An error occur while writing datas for %1").arg(QFileInfo(target).fileName()),
                 file.errorString());
        return false;
    }
    emit progressUpload(target, written, data.size());
    return true;
}

bool VFSLocal::putFile(const QString &source, const QString &target, bool force)
{
    clearError();
    if (!QFileInfo::exists(source)) {
        setError(ErrorFailed, tr("Source %1 not exists").arg(source), QString());
        return false;
    }
    if (!prepareTarget(target, force))
        return false;
    m_totalSize = QFileInfo(source).size();
    if (m_totalSize > plainCopyLimit)
        return copyThroughCopier(source, target);
    if (!FileSystemUtil::copyFile(source, target)) {
        setError(ErrorFailed, tr("Can't copy file: %1").arg(source), QString());
        return false;
    }
    emit progressUpload(target, m_totalSize, m_totalSize);
    return true;
}

bool VFSLocal::copyThroughCopier(const QString &source, const QString &target)
{
    m_copyDone = false;
    m_copyFailed = false;
    // The target's existence was checked above; the copier replaces it only when complete.
    const int id = m_copier.copy(source, target, FileCopier::NonInteractive | FileCopier::Force);
    if (id < 0) {
        setError(ErrorFailed, tr("Can't copy file: %1").arg(source), QString());
        return false;
    }
    while (!m_copyDone)
        waitWithEvents(m_copier.progressInterval());
    // After an abort the copier is still removing its temporary file: wait until it is gone.
    while (m_copier.state() == FileCopier::Busy)
        waitWithEvents(0);
    if (m_copyFailed) {
        setError(ErrorFailed,
                 tr("An error occur while copying file: %1").arg(QFileInfo(target).fileName()),
                 m_copier.errorString(id));
        return false;
    }
    return true;
}

QByteArray VFSLocal::getData(const QString &source)
{
    clearError();
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(ErrorFailed, file.errorString(), QString());
        return QByteArray();
    }
    return file.readAll();
}

bool VFSLocal::removeResource(const QString &path)
{
    clearError();
    const QFileInfo info(path);
    if (!localEntryExists(path)) {
        setError(ErrorFailed, tr("Resource not exists: %1").arg(path), QString());
        return false;
    }
    // A link is removed itself, never what it leads to.
    if (info.isDir() && !info.isSymLink()) {
        QStringList errors;
        if (!FileSystemUtil::removeFolder(path, true, &errors)) {
            setError(ErrorFailed, tr("Can't remove resource: %1").arg(path),
                     errors.join(QLatin1Char('\n')));
            return false;
        }
        return true;
    }
    QFile file(path);
    if (!file.remove()) {
        setError(ErrorFailed, file.errorString(), QString());
        return false;
    }
    return true;
}

void VFSLocal::abort()
{
    setError(ErrorAborted, tr("Abort by user"), QString());
    VirtualFileSystem::abort();
    m_copyFailed = true;
    m_copyDone = true;
    m_copier.cancelAll();
}

bool VFSLocal::createDirectory(const QString &path)
{
    clearError();
    if (!QDir().mkpath(path)) {
        setError(ErrorFailed, tr("Can't create folder: %1").arg(path), QString());
        return false;
    }
    return true;
}

void VFSLocal::internal_dataTransferProgress(int id, qint64 progress)
{
    emit progressUpload(m_copier.destinationFilePath(id), progress, m_totalSize);
}

void VFSLocal::internal_done(bool error)
{
    m_copyFailed = error;
    m_copyDone = true;
}
