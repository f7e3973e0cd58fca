#include "publishing/WholeUpload.h"

#include "core/util/FileSystemUtil.h"
#include "vfs/VirtualFileSystem.h"

#include <QFile>

namespace {

const QString temporaryPrefix = QStringLiteral(".");
const QString temporarySuffix = QStringLiteral(".part");

} // namespace

WholeUpload::WholeUpload(VirtualFileSystem *vfs, const QString &journalPath)
    : m_vfs(vfs)
    , m_journalPath(journalPath)
{}

WholeUpload::~WholeUpload()
{
    // A journal this uploader did not open may hold an earlier run's leftover: it stays.
    if (m_journal.isOpen() && !m_pending) {
        m_journal.close();
        QFile::remove(m_journalPath);
    }
}

QString WholeUpload::temporaryPath(const QString &remotePath)
{
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    return remotePath.left(slash + 1) + temporaryPrefix + remotePath.mid(slash + 1)
           + temporarySuffix;
}

bool WholeUpload::isTemporaryPath(const QString &path)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    return name.size() > temporaryPrefix.size() + temporarySuffix.size()
           && name.startsWith(temporaryPrefix) && name.endsWith(temporarySuffix);
}

bool WholeUpload::put(const QByteArray &data, const QString &localPath, const QString &remotePath)
{
    if (m_renameRefused)
        return send(data, localPath, remotePath);
    const QString temporary = temporaryPath(remotePath);
    // Noted before a byte goes: a run that dies meanwhile leaves the next run the name.
    if (!record(temporary))
        qWarning("The upload journal %s cannot be written", qUtf8Printable(m_journalPath));
    const QString name = remotePath.section(QLatin1Char('/'), -1);
    bool renamed = false;
    if (!m_vfs->putAndRename(data, localPath, temporary, name, &renamed)) {
        removeTemporary(temporary);
        return false;
    }
    // Some servers never replace a file on rename: the old one goes first.
    if (renamed
        || (!m_vfs->isAborted() && m_vfs->removeResource(remotePath)
            && m_vfs->renameFile(temporary, name))) {
        forgetLeftover();
        return true;
    }
    if (m_vfs->isAborted())
        return false;
    // A server that cannot rename: the file goes under its own name, as it always did there.
    m_renameRefused = true;
    removeTemporary(temporary);
    return send(data, localPath, remotePath);
}

bool WholeUpload::send(const QByteArray &data, const QString &localPath, const QString &remotePath)
{
    return data.isEmpty() ? m_vfs->putFile(localPath, remotePath, true)
                          : m_vfs->putData(data, remotePath, true);
}

void WholeUpload::removeTemporary(const QString &temporary)
{
    if (m_vfs->isAborted())
        return;
    const int code = m_vfs->errorCode();
    const QString message = m_vfs->errorMessage();
    const QString detail = m_vfs->errorDetail();
    if (m_vfs->removeResource(temporary))
        forgetLeftover();
    m_vfs->setError(code, message, detail);
}

bool WholeUpload::record(const QString &temporary)
{
    if (!m_journal.isOpen()) {
        FileSystemUtil::makePath(m_journalPath);
        m_journal.setFileName(m_journalPath);
        if (!m_journal.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return false;
    }
    // One write of the whole line: the rest of a longer line before it lies after its end.
    const QByteArray line = temporary.toUtf8() + '\n';
    m_pending = !temporary.isEmpty();
    return m_journal.seek(0) && m_journal.write(line) == line.size();
}

QString WholeUpload::leftover() const
{
    QFile journal(m_journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray content = journal.readAll();
    const QString path = QString::fromUtf8(content.left(content.indexOf('\n')));
    // The journal lies in the site's folder: only a temporary name of ours is ever removed.
    return isTemporaryPath(path) ? path : QString();
}

void WholeUpload::forgetLeftover()
{
    if (m_journal.isOpen() || QFile::exists(m_journalPath))
        record(QString());
}
