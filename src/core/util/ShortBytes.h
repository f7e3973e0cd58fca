#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <utility>

// A few bytes held in the object itself, more in a block of their own size. A large site's
// synchronisation state holds hundreds of thousands of ids, each for a whole pass: a byte array
// took a block for each, twice the size of the id it held. Room for the ids of pages and
// pictures, their content hashes held as bytes: held apart, they took a small block each.
class ShortBytes
{
public:
    ShortBytes() noexcept { m_inline[tagAt] = 0; }
    explicit ShortBytes(QByteArrayView bytes) { assign(bytes); }
    ShortBytes(const ShortBytes &other) { assign(other.view()); }
    ShortBytes(ShortBytes &&other) noexcept
    {
        std::memcpy(m_inline, other.m_inline, sizeof m_inline);
        other.m_inline[tagAt] = 0;
    }
    ShortBytes &operator=(const ShortBytes &other)
    {
        if (this != &other) {
            ShortBytes copy(other);
            swap(copy);
        }
        return *this;
    }
    ShortBytes &operator=(ShortBytes &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~ShortBytes()
    {
        if (isOnHeap())
            std::free(heap().data);
    }

    void swap(ShortBytes &other) noexcept
    {
        char held[sizeof m_inline];
        std::memcpy(held, m_inline, sizeof m_inline);
        std::memcpy(m_inline, other.m_inline, sizeof m_inline);
        std::memcpy(other.m_inline, held, sizeof m_inline);
    }

    QByteArrayView view() const
    {
        if (isOnHeap()) {
            const Heap held = heap();
            return QByteArrayView(held.data, held.size);
        }
        return QByteArrayView(m_inline, qsizetype(static_cast<unsigned char>(m_inline[tagAt])));
    }
    bool isEmpty() const { return view().isEmpty(); }
    bool operator==(const ShortBytes &other) const { return view() == other.view(); }
    bool operator!=(const ShortBytes &other) const { return !(*this == other); }

private:
    // The last byte tells how many bytes lie in place, or that they lie on the heap.
    static constexpr int tagAt = 47;
    static constexpr int inlineCapacity = tagAt;
    static constexpr char onHeap = char(0xff);

    bool isOnHeap() const { return m_inline[tagAt] == onHeap; }
    void assign(QByteArrayView bytes)
    {
        if (bytes.size() <= inlineCapacity) {
            if (!bytes.isEmpty())
                std::memcpy(m_inline, bytes.data(), size_t(bytes.size()));
            m_inline[tagAt] = char(bytes.size());
            return;
        }
        Heap held{static_cast<char *>(std::malloc(size_t(bytes.size()))), bytes.size()};
        Q_CHECK_PTR(held.data);
        std::memcpy(held.data, bytes.data(), size_t(bytes.size()));
        std::memcpy(m_inline, &held, sizeof held);
        m_inline[tagAt] = onHeap;
    }

    // Where the bytes lie when they are not in place: at the start of the object.
    struct Heap
    {
        char *data;
        qsizetype size;
    };
    Heap heap() const
    {
        Heap held;
        std::memcpy(&held, m_inline, sizeof held);
        return held;
    }

    alignas(Heap) char m_inline[48];
};

// Its bytes are moved as they are: a table of elements holding it grows in place.
Q_DECLARE_TYPEINFO(ShortBytes, Q_RELOCATABLE_TYPE);
