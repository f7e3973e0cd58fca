#include "core/util/WholeFileBytes.h"

#include <QFile>

#include <cstdlib>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace {

// The size of a huge page on the processors the program runs on; smaller files are read as any.
constexpr qint64 hugePage = 2 * 1024 * 1024;

} // namespace

WholeFileBytes::WholeFileBytes(QFile &file)
{
    const qint64 size = file.size() - file.pos();
    if (size < hugePage) {
        m_bytes = file.readAll();
        m_read = file.error() == QFileDevice::NoError;
        return;
    }
    const qint64 room = (size + hugePage - 1) / hugePage * hugePage;
    m_memory = std::aligned_alloc(size_t(hugePage), size_t(room));
    if (!m_memory)
        return;
#if defined(Q_OS_LINUX)
    // Only advice: without huge pages the memory is used as it is.
    ::madvise(m_memory, size_t(room), MADV_HUGEPAGE);
#endif
    char *data = static_cast<char *>(m_memory);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(data + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    // A file cut short meanwhile gives what it still held.
    m_read = file.error() == QFileDevice::NoError;
    m_bytes = QByteArray::fromRawData(data, done);
}

WholeFileBytes::~WholeFileBytes()
{
    release();
}

void WholeFileBytes::release()
{
    m_bytes = QByteArray();
    std::free(m_memory);
    m_memory = nullptr;
}
