#include "core/util/UnnamedFile.h"

#include "core/util/FileSystemUtil.h"

#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Set once linking a descriptor by itself was refused (it takes a privilege): the files are then
// linked through their entry in /proc.
std::atomic<bool> emptyPathRefused{false};
// Set once a file could not be linked through /proc either: no unnamed file is made any more.
std::atomic<bool> namingRefused{false};

int linkDescriptor(int handle, const QByteArray &path)
{
    if (!emptyPathRefused.load(std::memory_order_relaxed)) {
        if (::linkat(handle, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT)
            return -1;
        emptyPathRefused = true;
    }
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(handle);
    if (::linkat(AT_FDCWD, entry.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    // Also told when the folder went meanwhile: the files are then written by name, as they are
    // where no unnamed file is made.
    if (errno == ENOENT || errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV) {
        namingRefused = true;
        errno = EOPNOTSUPP;
    }
    return -1;
}

// A name beside path that interrupted writes are known by, so that one left by a killed process
// is removed by the next pass.
QByteArray temporaryName(const QByteArray &path)
{
    static constexpr char letters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = path.left(path.lastIndexOf('/') + 1) + ".copy-";
    for (int i = 0; i < 6; ++i)
        name.append(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return name;
}

} // namespace

UnnamedFile::~UnnamedFile()
{
    close();
}

bool UnnamedFile::open(const QString &path, mode_t permissions)
{
    close();
    m_path = QFile::encodeName(path);
    const QByteArray folder = m_path.left(m_path.lastIndexOf('/') + 1);
    if (namingRefused.load(std::memory_order_relaxed)) {
        errno = EOPNOTSUPP;
        return false;
    }
    const int flags = O_TMPFILE | O_WRONLY | O_CLOEXEC;
    m_handle = ::open(folder.isEmpty() ? "." : folder.constData(), flags, permissions);
    // The folders are made only then: on a pass's every file but the first of a folder, they are
    // there.
    if (m_handle < 0 && errno == ENOENT && !folder.isEmpty()) {
        FileSystemUtil::makePath(path);
        m_handle = ::open(folder.constData(), flags, permissions);
    }
    return m_handle >= 0;
}

bool UnnamedFile::isUnsupported(int error)
{
    // EISDIR from a kernel that knows no unnamed files and opened the folder itself.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

bool UnnamedFile::name()
{
    if (m_handle < 0) {
        errno = EBADF;
        return false;
    }
    bool named = linkDescriptor(m_handle, m_path) == 0;
    if (!named && errno == EEXIST) {
        // Another process's stray name is only skipped: a few tries find a free one.
        for (int attempt = 0; attempt < 16 && !named; ++attempt) {
            const QByteArray temporary = temporaryName(m_path);
            if (linkDescriptor(m_handle, temporary) != 0) {
                if (errno == EEXIST)
                    continue;
                break;
            }
            named = std::rename(temporary.constData(), m_path.constData()) == 0;
            if (!named) {
                const int error = errno;
                ::unlink(temporary.constData());
                errno = error;
                break;
            }
        }
    }
    const int error = errno;
    close();
    errno = error;
    return named;
}

void UnnamedFile::close()
{
    // Not through close(): the site generator also links a library of web views that defines a
    // close() of its own, which a call here would bind the generator to.
    if (m_handle >= 0)
        ::syscall(SYS_close, m_handle);
    m_handle = -1;
}
