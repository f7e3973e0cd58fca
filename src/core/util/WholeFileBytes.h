#pragma once

#include <QByteArray>

class QFile;

// A file's bytes read whole, for a reader that needs them in one piece. Large files go to memory
// of their own, advised for huge pages where the system offers them: a 10,000-page site's state
// (some 17 MB, read at every pass) cost more to fault in 4 KB page by page than to read, on
// virtual machines most.
class WholeFileBytes
{
public:
    // Reads the open file from its position to the end it had when the reading began.
    explicit WholeFileBytes(QFile &file);
    ~WholeFileBytes();
    WholeFileBytes(const WholeFileBytes &) = delete;
    WholeFileBytes &operator=(const WholeFileBytes &) = delete;

    // Whether every read succeeded.
    bool isRead() const { return m_read; }
    // What was read, without a copy: valid while this object lives, until release().
    const QByteArray &bytes() const { return m_bytes; }
    // Lets go of the bytes at once, which are then none.
    void release();

private:
    void *m_memory = nullptr;
    QByteArray m_bytes;
    bool m_read = false;
};
