/*
 * Computes the checksum from tables that also give the effect of long runs of zero bytes. The
 * register is linear over its input, so the sum of two joined texts follows from their separate
 * sums and the length of the second. The sequence class builds on this: its parts start from a
 * zero register, and the start value 0xffff and the final inversion enter once, in value().
 */
#include "core/util/Crc16.h"

#include <algorithm>

namespace {

// Table k holds the remainder of a byte followed by k zero bytes.
class Crc16Tables
{
public:
    constexpr Crc16Tables()
    {
        for (int byte = 0; byte < 256; ++byte) {
            quint16 crc = quint16(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
            m_tables[0][byte] = crc;
        }
        for (int k = 1; k < 8; ++k) {
            for (int byte = 0; byte < 256; ++byte) {
                // One more zero byte is pushed through the remainder that the table before holds.
                const quint16 previous = m_tables[k - 1][byte];
                m_tables[k][byte] = quint16((previous >> 8) ^ m_tables[0][previous & 0xff]);
            }
        }
        for (int bit = 0; bit < 16; ++bit) {
            const quint16 crc = quint16(1u << bit);
            m_zeros[0][bit] = quint16((crc >> 8) ^ m_tables[0][crc & 0xff]);
        }
        for (int k = 1; k < zeroSteps; ++k) {
            for (int bit = 0; bit < 16; ++bit)
                m_zeros[k][bit] = apply(m_zeros[k - 1], m_zeros[k - 1][bit]);
        }
    }

    // The register's change over count zero bytes, which is linear: applied bit by bit with
    // the changes over 2^k zero bytes.
    quint16 shift(quint16 crc, qint64 count) const
    {
        // The set bits of count choose the steps: 5 zero bytes are the change over 1 followed by
        // the change over 4. A zero register stays zero, so the loop may end early, and 63 entries
        // cover every positive qint64.
        for (int k = 0; count != 0 && crc != 0; ++k, count >>= 1) {
            if (count & 1)
                crc = apply(m_zeros[k], crc);
        }
        return crc;
    }

    quint16 add(quint16 crc, QByteArrayView content) const
    {
        const auto *bytes = reinterpret_cast<const uchar *>(content.data());
        qsizetype left = content.size();
        for (; left >= 8; left -= 8, bytes += 8) {
            // The register is 16 bits wide and so mixes with the first two bytes only. Each byte
            // then uses the table for the number of bytes after it in the block, 7 for the first
            // and 0 for the last.
            const quint16 first = crc ^ quint16(bytes[0] | (bytes[1] << 8));
            crc = m_tables[7][first & 0xff] ^ m_tables[6][first >> 8] ^ m_tables[5][bytes[2]]
                  ^ m_tables[4][bytes[3]] ^ m_tables[3][bytes[4]] ^ m_tables[2][bytes[5]]
                  ^ m_tables[1][bytes[6]] ^ m_tables[0][bytes[7]];
        }
        for (; left > 0; --left, ++bytes)
            crc = quint16((crc >> 8) ^ m_tables[0][(crc ^ *bytes) & 0xff]);
        return crc;
    }

private:
    static constexpr int zeroSteps = 63;

    static constexpr quint16 apply(const quint16 (&columns)[16], quint16 crc)
    {
        quint16 result = 0;
        for (int bit = 0; bit < 16; ++bit) {
            if (crc & (1u << bit))
                result ^= columns[bit];
        }
        return result;
    }

    quint16 m_tables[8][256] = {};
    // Column b of entry k: the register holding bit b alone after 2^k zero bytes.
    quint16 m_zeros[zeroSteps][16] = {};
};

constexpr Crc16Tables crc16Tables;

} // namespace

void Crc16::add(QByteArrayView bytes)
{
    m_crc = crc16Tables.add(m_crc, bytes);
}

namespace {

Crc16Sequence::Part join(Crc16Sequence::Part first, Crc16Sequence::Part second)
{
    // An empty second part has length 0 and leaves the first unchanged, so unused leaves do not
    // disturb the sum.
    return {quint16(crc16Tables.shift(first.crc, second.length) ^ second.crc),
            first.length + second.length};
}

Crc16Sequence::Part partOf(QByteArrayView text)
{
    return {crc16Tables.add(0, text), text.size()};
}

} // namespace

void Crc16Sequence::append(QByteArrayView text)
{
    // This also holds for an empty sequence, 0 == 0, which gets one leaf at node 1, leaf and root
    // at once.
    if (m_size == m_leaves) {
        // Twice the room, the parts kept: a sequence made by appends joins its parts again
        // once for each doubling.
        const qsizetype leaves = qMax<qsizetype>(1, 2 * m_leaves);
        QList<Part> nodes(2 * leaves);
        std::copy(m_nodes.cbegin() + m_leaves, m_nodes.cbegin() + m_leaves + m_size,
                  nodes.begin() + leaves);
        m_nodes = std::move(nodes);
        m_leaves = leaves;
        for (qsizetype node = m_leaves - 1; node >= 1; --node)
            m_nodes[node] = join(m_nodes.at(2 * node), m_nodes.at(2 * node + 1));
    }
    setLeaf(m_size++, partOf(text));
}

void Crc16Sequence::replace(qsizetype index, QByteArrayView text)
{
    Q_ASSERT(index >= 0 && index < m_size);
    setLeaf(index, partOf(text));
}

void Crc16Sequence::clear()
{
    m_nodes.clear();
    m_leaves = 0;
    m_size = 0;
}

quint16 Crc16Sequence::value() const
{
    const Part all = m_size > 0 ? m_nodes.at(1) : Part();
    // The start value is carried over the whole length and combined with the root. Without any
    // text this gives ~0xffff, or 0, as Crc16 does for no bytes.
    return quint16(~(crc16Tables.shift(0xffff, all.length) ^ all.crc));
}

void Crc16Sequence::setLeaf(qsizetype index, Part part)
{
    // Only the ancestors of the leaf are joined again: with 4 leaves, index 2 is node 6, followed
    // by nodes 3 and 1.
    qsizetype node = m_leaves + index;
    m_nodes[node] = part;
    for (node /= 2; node >= 1; node /= 2)
        m_nodes[node] = join(m_nodes.at(2 * node), m_nodes.at(2 * node + 1));
}
