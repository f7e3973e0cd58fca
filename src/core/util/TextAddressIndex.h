#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Items found by the address of their key's text: a key that shares its text with an item's key,
// as the names a state read from its file gives its records share the texts of its elements,
// is found without a look at its characters. A large site's unchanged pages look up hundreds of
// thousands of such names, where each comparison of a search read another text from memory.
// Any other key is not found: the caller searches for it as it would without the index. Filled
// once, then read by several threads at once; the items and their keys stay where they are
// meanwhile.
template<typename T> class TextAddressIndex
{
public:
    // Room for count items.
    explicit TextAddressIndex(qsizetype count)
    {
        size_t room = 16;
        while (room < 2 * size_t(count))
            room *= 2;
        m_slots.resize(room);
        m_mask = room - 1;
    }

    // Adds item, whose key is key: each item once. An item past the room made is left out.
    void add(const QString &key, const T *item)
    {
        if (2 * (m_count + 1) > m_slots.size())
            return;
        ++m_count;
        size_t at = home(key.constData());
        while (m_slots[at].item)
            at = (at + 1) & m_mask;
        m_slots[at] = Slot{key.constData(), key.size(), item};
    }

    // The item whose key's text is key's, or null.
    const T *find(const QString &key) const
    {
        for (size_t at = home(key.constData());; at = (at + 1) & m_mask) {
            const Slot &slot = m_slots[at];
            if (!slot.item)
                return nullptr;
            if (slot.text == key.constData() && slot.size == key.size())
                return slot.item;
        }
    }

private:
    struct Slot
    {
        const QChar *text = nullptr;
        qsizetype size = 0;
        const T *item = nullptr;
    };

    size_t home(const QChar *text) const
    {
        // Texts lie on a boundary of their allocation: the lowest bits tell them apart little.
        return size_t((quint64(quintptr(text)) >> 3) * Q_UINT64_C(0x9E3779B97F4A7C15) >> 32)
               & m_mask;
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
};
