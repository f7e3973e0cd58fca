#pragma once

#include <QtGlobal>

#include <cstring>

// Stored documents tested eight bytes at a time: long values, indentation and plain text are
// most of a page's bytes, and testing a word for the few bytes that matter costs far less than
// testing each byte.
namespace XmlByteWords {

using Word = quint64;
constexpr Word everyByte = 0x0101010101010101ull;
constexpr Word highBits = 0x8080808080808080ull;

inline Word at(const char *bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Not zero when a byte of word is below limit (at most 0x80).
inline Word anyBelow(Word word, unsigned char limit)
{
    return (word - everyByte * limit) & ~word & highBits;
}

// Not zero when a byte of word is byte.
inline Word anyEqual(Word word, char byte)
{
    return anyBelow(word ^ (everyByte * static_cast<unsigned char>(byte)), 1);
}

// Not zero when a byte of word is outside ASCII.
inline Word anyWide(Word word)
{
    return word & highBits;
}

// Whether the size bytes at left and right are the same, compared in place a word at a time (the
// last word overlapping those before): names are a few bytes, which a call to compare them
// costs more than.
inline bool sameBytes(const char *left, const char *right, size_t size)
{
    if (size >= sizeof(Word)) {
        for (size_t i = 0; i + sizeof(Word) < size; i += sizeof(Word)) {
            if (at(left + i) != at(right + i))
                return false;
        }
        return at(left + size - sizeof(Word)) == at(right + size - sizeof(Word));
    }
    if (size >= 4) {
        quint32 a, b, c, d;
        std::memcpy(&a, left, 4);
        std::memcpy(&b, right, 4);
        std::memcpy(&c, left + size - 4, 4);
        std::memcpy(&d, right + size - 4, 4);
        return a == b && c == d;
    }
    for (size_t i = 0; i < size; ++i) {
        if (left[i] != right[i])
            return false;
    }
    return true;
}

} // namespace XmlByteWords
