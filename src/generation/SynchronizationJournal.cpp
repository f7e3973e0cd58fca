#include "generation/SynchronizationJournal.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Notes written through but not yet synced at most: a page written on each of a pass's threads
// notes its files one at a time, and a sync for each took a first pass far longer than its
// writing.
constexpr int notesPerSync = 64;

// One line a name: the characters that would end or cut a line, and "%", written as escapes.
QByteArray line(const QString &name)
{
    QByteArray bytes = name.toUtf8();
    bytes.replace('%', "%25").replace('\n', "%0A").replace('\r', "%0D");
    bytes.append('\n');
    return bytes;
}

// The folder's entry of a new file made durable with it. The descriptor is closed through
// QFile: gen_site must name no C function that the web engine's library exports too (close).
void syncFolder(const QString &path)
{
    const int folder
        = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    if (folder < 0)
        return;
    QFile entry;
    if (entry.open(folder, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        ::fsync(entry.handle());
}

} // namespace

SynchronizationJournal::SynchronizationJournal(const QString &stateFile)
    : m_stateFile(stateFile)
    , m_path(pathFor(stateFile))
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A line cut by the end of the interrupted run names a file all the same: at worst one that
    // is built or sent again.
    for (const QByteArray &record : file.readAll().split('\n')) {
        if (!record.isEmpty())
            m_left.append(QString::fromUtf8(QByteArray::fromPercentEncoding(record)));
    }
    m_left.removeDuplicates();
    m_written = true;
}

SynchronizationJournal::~SynchronizationJournal() = default;

QString SynchronizationJournal::pathFor(const QString &stateFile)
{
    return QFileInfo(stateFile).path() + QLatin1Char('/') + nameFor(stateFile);
}

QString SynchronizationJournal::nameFor(const QString &stateFile)
{
    return QLatin1Char('.') + QFileInfo(stateFile).fileName() + QStringLiteral(".journal");
}

void SynchronizationJournal::note(const QString &name)
{
    append(line(name), 1, false);
}

void SynchronizationJournal::noteBatch(const QStringList &names)
{
    if (names.isEmpty())
        return;
    QByteArray lines;
    for (const QString &name : names)
        lines.append(line(name));
    append(lines, int(names.size()), true);
}

bool SynchronizationJournal::isEmpty() const
{
    const QMutexLocker lock(&m_mutex);
    return !m_written;
}

void SynchronizationJournal::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_file.close();
    if (m_written)
        QFile::remove(m_path);
    m_written = false;
    m_unsynced = 0;
    m_left.clear();
}

void SynchronizationJournal::append(const QByteArray &lines, int count, bool sync)
{
    const QMutexLocker lock(&m_mutex);
    bool created = false;
    if (!m_file.isOpen()) {
        m_file.setFileName(m_path);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        created = !m_written;
        m_written = true;
    }
    m_file.write(lines);
    m_unsynced += count;
    if (sync || created || m_unsynced >= notesPerSync) {
        ::fdatasync(m_file.handle());
        m_unsynced = 0;
    }
    if (created)
        syncFolder(m_path);
}
