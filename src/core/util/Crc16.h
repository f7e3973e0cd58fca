#pragma once

#include <QByteArrayView>
#include <QList>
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

// The CRC-16 of Crc16 over a sequence of texts taken one after another as if joined, kept as a
// tree of the sums of its parts: replacing one text sums that text alone and joins the parts
// above it, instead of summing every text again. The words of a large site's pages are summed
// this way at every save of a page whose words changed.
class Crc16Sequence
{
public:
    qsizetype size() const { return m_size; }
    void append(QByteArrayView text);
    void replace(qsizetype index, QByteArrayView text);
    void clear();
    // The sum of the texts joined, as Crc16 gives it.
    quint16 value() const;

    // A text's contribution: the register from zero over its bytes, and their number.
    struct Part
    {
        quint16 crc = 0;
        qint64 length = 0;
    };

private:
    void setLeaf(qsizetype index, Part part);

    // Heap order: the node i joins 2i and 2i + 1; the leaves start at m_leaves, a power of two.
    QList<Part> m_nodes;
    qsizetype m_leaves = 0;
    qsizetype m_size = 0;
};
