#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>
#include <utility>

// Bytes written through a pointer into room grown ahead of them: for files made of tens of
// thousands of small pieces, where a call to append each piece took most of the time.
class ByteWriter
{
public:
    explicit ByteWriter(qsizetype expected)
        : m_bytes(qMax(expected, qsizetype(64)), Qt::Uninitialized)
    {}

    // Room for count more bytes at the end; what is written there counts once passed to end().
    char *room(qsizetype count)
    {
        if (m_bytes.size() - m_size < count)
            m_bytes.resize(qMax(2 * m_bytes.size(), m_size + count));
        return m_bytes.data() + m_size;
    }
    void end(const char *at) { m_size = at - m_bytes.constData(); }
    void put(QByteArrayView text)
    {
        std::memcpy(room(text.size()), text.data(), size_t(text.size()));
        m_size += text.size();
    }
    void fill(char c, qsizetype count)
    {
        std::memset(room(count), c, size_t(count));
        m_size += count;
    }
    bool endsWith(char c) const { return m_size > 0 && m_bytes.at(m_size - 1) == c; }
    void chop(qsizetype count) { m_size -= count; }
    qsizetype size() const { return m_size; }
    // The bytes written so far, valid until the next write.
    QByteArrayView bytes() const { return QByteArrayView(m_bytes.constData(), m_size); }
    // Starts again from no bytes, keeping the room taken.
    void clear() { m_size = 0; }
    // The bytes written so far; the writer then starts again from none.
    QByteArray take()
    {
        m_bytes.truncate(m_size);
        m_size = 0;
        return std::exchange(m_bytes, QByteArray());
    }

private:
    QByteArray m_bytes;
    qsizetype m_size = 0;
};
