/*
 * Keeps an element's id in packed form and gives it back as text: setId packs the hexadecimal
 * digits that end it, and idInto unpacks them for id() and hasId(). The constructor taking an id,
 * withUtf8Id and the reading from XML all pass through setId, so equal ids have equal bytes and
 * can be compared without unpacking.
 */
#include "generation/SynchroElement.h"

#include "core/xml/XmlMappingContext.h"

#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

SynchroElement::SynchroElement(const QString &name, const QString &id)
    : m_name(name)
{
    setId(id.toUtf8());
}

SynchroElement SynchroElement::withUtf8Id(const QString &name, QByteArrayView id)
{
    SynchroElement element;
    element.m_name = name;
    element.setId(id);
    return element;
}

void SynchroElement::setId(QByteArrayView utf8)
{
    // The digits of an even count that end the id: only lower case, so that each id has one
    // form, which tells it from every other.
    qsizetype digits = 0;
    while (digits < utf8.size() && hexValue(utf8[utf8.size() - 1 - digits]) >= 0)
        ++digits;
    // Drops an odd digit, which stays in the plain part: "a#1#abc" ends in three digits, so two
    // are packed, the place is 5 and "bc" becomes the byte 0xbc.
    digits &= ~qsizetype(1);
    const qsizetype hexAt = utf8.size() - digits;
    // The place must stay below noHex to fit m_hexAt and not be taken for the mark, so an id with
    // a longer plain part is kept as it is.
    if (digits == 0 || hexAt >= noHex) {
        m_id = ShortBytes(utf8);
        m_hexAt = noHex;
        return;
    }
    QVarLengthArray<char, 64> packed(hexAt + digits / 2);
    std::copy(utf8.begin(), utf8.begin() + hexAt, packed.begin());
    for (qsizetype at = 0; at < digits / 2; ++at)
        packed[hexAt + at]
            = char(hexValue(utf8[hexAt + 2 * at]) << 4 | hexValue(utf8[hexAt + 2 * at + 1]));
    m_id = ShortBytes(QByteArrayView(packed.constData(), packed.size()));
    m_hexAt = quint8(hexAt);
}

template<typename Text> void SynchroElement::idInto(Text &text) const
{
    const QByteArrayView held = m_id.view();
    if (m_hexAt == noHex) {
        text.resize(held.size());
        std::copy(held.begin(), held.end(), text.begin());
        return;
    }
    const qsizetype bytes = held.size() - m_hexAt;
    text.resize(m_hexAt + 2 * bytes);
    std::copy(held.begin(), held.begin() + m_hexAt, text.begin());
    for (qsizetype at = 0; at < bytes; ++at) {
        // Unsigned, as a byte from 0x80 up could otherwise be negative and index outside
        // hexDigits.
        const auto byte = static_cast<unsigned char>(held[m_hexAt + at]);
        text[m_hexAt + 2 * at] = hexDigits[byte >> 4];
        text[m_hexAt + 2 * at + 1] = hexDigits[byte & 0xf];
    }
}

QString SynchroElement::id() const
{
    if (m_hexAt == noHex)
        return QString::fromUtf8(m_id.view());
    QVarLengthArray<char, 128> text;
    idInto(text);
    return QString::fromUtf8(text.constData(), text.size());
}

bool SynchroElement::hasId(const QString &id) const
{
    if (m_hexAt == noHex)
        return QAnyStringView::equal(QUtf8StringView(m_id.view()), id);
    QVarLengthArray<char, 128> text;
    idInto(text);
    return QAnyStringView::equal(QUtf8StringView(text.constData(), text.size()), id);
}

void SynchroElement::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("name"), m_name);
    QString text = id();
    // The mapping works on a copy of the id, so a value read must be packed again.
    if (xmlMap(ctx, QStringLiteral("id"), text) && !ctx->isWriting())
        setId(text.toUtf8());
}

bool SynchroElement::operator<(const SynchroElement &other) const
{
    const QString a = QFileInfo(remotePath()).path();
    const QString b = QFileInfo(other.remotePath()).path();
    if (a.size() == b.size())
        return a != b ? a < b : size() < other.size();
    if (a.startsWith(b))
        return true;
    if (b.startsWith(a))
        return false;
    // Neither path begins the other: the shorter goes first, so "b" comes before "aaa".
    return a.size() < b.size();
}
