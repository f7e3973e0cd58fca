#include "core/util/Crc16.h"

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
                const quint16 previous = m_tables[k - 1][byte];
                m_tables[k][byte] = quint16((previous >> 8) ^ m_tables[0][previous & 0xff]);
            }
        }
    }

    quint16 add(quint16 crc, QByteArrayView content) const
    {
        const auto *bytes = reinterpret_cast<const uchar *>(content.data());
        qsizetype left = content.size();
        for (; left >= 8; left -= 8, bytes += 8) {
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
    quint16 m_tables[8][256] = {};
};

constexpr Crc16Tables crc16Tables;

} // namespace

void Crc16::add(QByteArrayView bytes)
{
    m_crc = crc16Tables.add(m_crc, bytes);
}
