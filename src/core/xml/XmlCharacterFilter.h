#pragma once

#include <QByteArray>
#include <QString>

// XML 1.0 holds only TAB, LF and CR below U+0020, no lone surrogate half and neither U+FFFE nor
// U+FFFF. Text typed, pasted or imported can hold any of them, and a document that holds one is
// refused by every XML reader: such characters are left out of what is written, and left out
// of older documents that hold them, raw or as character references, before they are parsed.
class XmlCharacterFilter
{
public:
    static bool isAllowed(char32_t character);
    // The text without the characters XML 1.0 cannot hold; a surrogate pair stays whole.
    // removed (when not null) is increased by the number of characters left out.
    static QString allowedText(const QString &text, qsizetype *removed = nullptr);
    // A stored document (UTF-8 or another encoding that keeps ASCII as it is) without those
    // characters, whether raw bytes or character references such as "&#11;".
    static QByteArray allowedDocument(const QByteArray &xml, qsizetype *removed = nullptr);
};
