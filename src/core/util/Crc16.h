#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The CRC-16 of ISO 3309, as Qt's qChecksum gives it, eight bytes a step, over one text or
// several taken one after another as if joined. qChecksum goes four bits a step: the program's
// web files, a megabyte and more, are summed at every opening, and the words of every page of a
// large site at every save of a page whose words changed.
class Crc16
{
public:
    void add(QByteArrayView bytes);
    quint16 value() const { return quint16(~m_crc); }

    static quint16 of(QByteArrayView bytes)
    {
        Crc16 crc;
        crc.add(bytes);
        return crc.value();
    }

private:
    quint16 m_crc = 0xffff;
};
