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
// meanwhile. KeyOf(item) is the item's key.
template<typename T, const QString &(*KeyOf)(const T &)> class TextAddressIndex
{
public:
    // Room for count items, a slot of a pointer for each and a third more, a large site's
    // hundreds of thousands of elements in a few megabytes held while its pages are checked.
    explicit TextAddressIndex(qsizetype count)
    {
        size_t room = 16;
        while (3 * room < 4 * size_t(count))
            room *= 2;
        m_slots.resize(room, nullptr);
        m_mask = room - 1;
        m_room = room - room / 4;
    }

    // Adds item: each item once. An item past the room made is left out.
    void add(const T *item)
    {
        if (m_count == m_room)
            return;
        ++m_count;
        size_t at = home(KeyOf(*item).constData());
        while (m_slots[at])
            at = (at + 1) & m_mask;
        m_slots[at] = item;
    }

    // The item whose key's text is key's, or null.
    const T *find(const QString &key) const
    {
        for (size_t at = home(key.constData());; at = (at + 1) & m_mask) {
            const T *item = m_slots[at];
            if (!item)
                return nullptr;
            // A text shared, but not whole, is a view of the key's (QString::fromRawData()).
            const QString &itemKey = KeyOf(*item);
            if (itemKey.constData() == key.constData() && itemKey.size() == key.size())
                return item;
        }
    }

private:
    size_t home(const QChar *text) const
    {
        // Texts lie on a boundary of their allocation: the lowest bits tell them apart little.
        return size_t((quint64(quintptr(text)) >> 3) * Q_UINT64_C(0x9E3779B97F4A7C15) >> 32)
               & m_mask;
    }

    std::vector<const T *> m_slots;
    size_t m_mask = 0;
    // How many items the slots take at most, and take now: a quarter of them stays empty.
    size_t m_room = 0;
    size_t m_count = 0;
};
