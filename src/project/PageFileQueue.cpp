#include "project/PageFileQueue.h"

#include "core/util/FileSystemUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

QString temporaryPagePath(const QString &path)
{
    return path + QStringLiteral(".part");
}

} // namespace

PageFile::PageFile() = default;

// An unfinished page is discarded with its temporary file.
PageFile::~PageFile()
{
    discard();
}

bool PageFile::open(const QString &path)
{
    discard();
    m_path = path;
    if (m_unnamed.open(path, 0666))
        return true;
    if (!UnnamedFile::isUnsupported(errno)) {
        m_errorString = QStringLiteral("cannot write %1: %2").arg(path, qt_error_string(errno));
        return false;
    }
    return openByName(path);
}

bool PageFile::openByName(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    m_inPlace = file->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    // The folder is looked at only when the page could not be made: on a pass's every page, it
    // is there.
    if (!m_inPlace && !QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        FileSystemUtil::makePath(path);
        m_inPlace = file->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!m_inPlace) {
        file->setFileName(temporaryPagePath(path));
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_errorString = file->errorString();
            return false;
        }
    }
    m_file = std::move(file);
    return true;
}

bool PageFile::finish(const QByteArray &bytes)
{
    if (m_unnamed.isOpen()) {
        if (!FileSystemUtil::writeWhole(m_unnamed.handle(), bytes.constData(), bytes.size())) {
            const int error = errno;
            m_unnamed.close();
            m_errorString
                = QStringLiteral("cannot write %1: %2").arg(m_path, qt_error_string(error));
            return false;
        }
        if (m_unnamed.name())
            return true;
        if (!UnnamedFile::isUnsupported(errno)) {
            m_errorString = QStringLiteral("cannot replace %1").arg(m_path);
            return false;
        }
        if (!openByName(m_path))
            return false;
    }
    if (!m_file)
        return false;
    const std::unique_ptr<QFile> file = std::move(m_file);
    const bool written
        = FileSystemUtil::writeWhole(file->handle(), bytes.constData(), bytes.size());
    // Put into words only for a failure: every page of a pass passes here.
    const int writeError = written ? 0 : errno;
    file->close();
    if (!written) {
        file->remove();
        m_errorString
            = QStringLiteral("cannot write %1: %2").arg(m_path, qt_error_string(writeError));
        return false;
    }
    if (m_inPlace)
        return true;
    // rename() replaces the page in one step, where QFile::rename would refuse an existing one.
    if (std::rename(QFile::encodeName(file->fileName()).constData(),
                    QFile::encodeName(m_path).constData())
        != 0) {
        file->remove();
        m_errorString = QStringLiteral("cannot replace %1").arg(m_path);
        return false;
    }
    return true;
}

void PageFile::discard()
{
    m_unnamed.close();
    if (m_file)
        m_file->remove();
    m_file.reset();
}

bool PageFile::write(const QString &path, const QByteArray &bytes, QString *errorString)
{
    PageFile file;
    if (file.open(path) && file.finish(bytes))
        return true;
    if (errorString)
        *errorString = file.errorString();
    return false;
}

bool PageFileQueue::write(const QString &path, QByteArray bytes, Failure failed, Writer writer)
{
    Lane &lane = m_lanes[qHash(path) % laneCount];
    Item item{path, std::move(bytes), std::move(failed), writer};
    bool idle = false;
    if (!lane.writing.compare_exchange_strong(idle, true)) {
        // A page's bytes are made in room for the longest encoding of its text, three times what
        // it mostly takes: a file that waits keeps only what it holds.
        item.bytes.squeeze();
        bool left = false;
        {
            const std::lock_guard lock(lane.mutex);
            // A lane far behind its pages (its writer held up on a loaded machine) would hold
            // them all in memory: the file is written here, beside it, unless an earlier one of
            // the same path waits there.
            left = lane.items.size() < maximumLeft || lane.current == path
                   || std::any_of(lane.items.cbegin(), lane.items.cend(),
                                  [&](const Item &other) { return other.path == path; });
            if (left)
                lane.items.push_back(std::move(item));
        }
        if (!left)
            return writeItem(item);
        // The thread writing the lane may have stopped before the file came.
        writeLeftIfIdle(lane);
        return true;
    }
    writeLeft(lane);
    {
        const std::lock_guard lock(lane.mutex);
        lane.current = path;
    }
    const bool written = writeItem(item);
    if (stopWriting(lane))
        writeLeftIfIdle(lane);
    return written;
}

bool PageFileQueue::writeItem(const Item &item)
{
    QString reason;
    if (item.writer(item.path, item.bytes, &reason))
        return true;
    if (item.failed)
        item.failed(reason);
    return false;
}

void PageFileQueue::writeLeft(Lane &lane)
{
    for (;;) {
        Item item;
        {
            const std::lock_guard lock(lane.mutex);
            if (lane.items.empty())
                return;
            item = std::move(lane.items.front());
            lane.items.pop_front();
            lane.current = item.path;
        }
        writeItem(item);
    }
}

bool PageFileQueue::stopWriting(Lane &lane)
{
    {
        const std::lock_guard lock(lane.mutex);
        lane.current.clear();
    }
    lane.writing = false;
    const std::lock_guard lock(lane.mutex);
    return !lane.items.empty();
}

void PageFileQueue::writeLeftIfIdle(Lane &lane)
{
    // A thread that stops writing looks at the lane once more: a file left while it wrote its
    // last one would otherwise wait for the next page, or for none.
    for (;;) {
        bool idle = false;
        if (!lane.writing.compare_exchange_strong(idle, true))
            return;
        writeLeft(lane);
        if (!stopWriting(lane))
            return;
    }
}
