#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <vector>

// Where each name of a list stands in it, found by the name: the list holds the names, the index
// only their places and a part of their hashes, eight bytes a slot. A large site's pass looks
// hundreds of thousands of file names up, which a QSet<QString> beside their list held in some
// forty bytes each. The caller tells the name at a place (nameAt(place), a QString or a view) and
// keeps the places in step with its list.
class NamePlaces
{
public:
    static constexpr quint32 none = ~quint32(0);

    static size_t hashOf(QStringView name) { return qHash(name, 0); }

    // The place of the name equal to name, whose hash is given, or none.
    template<typename NameAt>
    quint32 find(QStringView name, size_t hash, const NameAt &nameAt) const
    {
        if (m_count == 0)
            return none;
        const quint32 stored = storedHash(hash);
        for (size_t at = home(stored);; at = (at + 1) & mask()) {
            const Slot &slot = m_slots[at];
            if (slot.place == none)
                return none;
            if (slot.hash == stored && QStringView(nameAt(slot.place)) == name)
                return slot.place;
        }
    }
    // Adds the place of a name find() does not know.
    void add(size_t hash, quint32 place)
    {
        if (4 * (m_count + 1) > 3 * m_slots.size())
            rehash(qMax<size_t>(minimumSlots, 2 * m_slots.size()));
        put(Slot{storedHash(hash), place});
        ++m_count;
    }
    // Takes out the place of a name of that hash.
    void remove(size_t hash, quint32 place)
    {
        if (m_count == 0)
            return;
        size_t at = home(storedHash(hash));
        for (; m_slots[at].place != place; at = (at + 1) & mask()) {
            if (m_slots[at].place == none)
                return;
        }
        // The slots after it that their probes reached through it move up, so that no probe
        // stops short at the slot emptied.
        for (size_t next = (at + 1) & mask(); m_slots[next].place != none;
             next = (next + 1) & mask()) {
            const size_t wanted = home(m_slots[next].hash);
            if (((next - wanted) & mask()) >= ((next - at) & mask())) {
                m_slots[at] = m_slots[next];
                at = next;
            }
        }
        m_slots[at] = Slot();
        --m_count;
    }
    // Gives every place the place change(place).
    template<typename Change> void changePlaces(const Change &change)
    {
        for (Slot &slot : m_slots) {
            if (slot.place != none)
                slot.place = change(slot.place);
        }
    }
    // Room for count places in all without growing.
    void reserve(size_t count)
    {
        size_t room = minimumSlots;
        while (4 * count > 3 * room)
            room *= 2;
        if (room > m_slots.size())
            rehash(room);
    }
    void clear()
    {
        m_slots = std::vector<Slot>();
        m_count = 0;
    }
    size_t size() const { return m_count; }

private:
    struct Slot
    {
        quint32 hash = 0;
        quint32 place = none;
    };
    static constexpr size_t minimumSlots = 16;

    // The upper half of the hash spread over all its bits: the slot is found from its highest
    // bits, which a caller that cuts its names into parts by the hash's lowest leaves spread.
    static quint32 storedHash(size_t hash)
    {
        return quint32((quint64(hash) * Q_UINT64_C(0x9E3779B97F4A7C15)) >> 32);
    }
    size_t mask() const { return m_slots.size() - 1; }
    size_t home(quint32 stored) const { return size_t(stored) >> (32 - m_bits); }
    void put(const Slot &slot)
    {
        size_t at = home(slot.hash);
        while (m_slots[at].place != none)
            at = (at + 1) & mask();
        m_slots[at] = slot;
    }
    void rehash(size_t room)
    {
        std::vector<Slot> old(room);
        old.swap(m_slots);
        m_bits = 0;
        while ((size_t(1) << m_bits) < room)
            ++m_bits;
        for (const Slot &slot : old) {
            if (slot.place != none)
                put(slot);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
    int m_bits = 0;
};
