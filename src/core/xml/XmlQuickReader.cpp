#include "core/xml/XmlQuickReader.h"

#include "core/xml/XmlByteWords.h"
#include "core/xml/XmlTree.h"

#include <QString>
#include <QtEndian>

#include <array>
#include <atomic>
#include <cstring>
#include <unordered_set>

namespace {

std::atomic_bool enabled{true};

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// What each byte may be in a name: names are most of the bytes tested one by one, and one look
// in a table costs less than the ranges tested in turn.
enum NameByte : unsigned char { NotInName = 0, InName = 1, StartsName = 2 };

constexpr std::array<unsigned char, 256> nameBytes()
{
    std::array<unsigned char, 256> bytes{};
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')
            bytes[size_t(c)] = InName | StartsName;
        else if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            bytes[size_t(c)] = InName;
    }
    return bytes;
}

constexpr std::array<unsigned char, 256> nameByte = nameBytes();

bool isNameStart(char c)
{
    return nameByte[static_cast<unsigned char>(c)] & StartsName;
}

bool isNameChar(char c)
{
    return nameByte[static_cast<unsigned char>(c)] & InName;
}

// Whether the bytes are well-formed UTF-8 of characters XML holds: no overlong form, surrogate
// half, U+FFFE, U+FFFF or code point above U+10FFFF.
bool isUtf8(const unsigned char *from, const unsigned char *to)
{
    while (from < to) {
        const unsigned char c = *from;
        if (c < 0x80) {
            ++from;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if ((c & 0xe0) == 0xc0) {
            length = 2;
            code = c & 0x1f;
            least = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            length = 3;
            code = c & 0x0f;
            least = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            length = 4;
            code = c & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (to - from < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((from[i] & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (from[i] & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) || code == 0xfffe
            || code == 0xffff)
            return false;
        from += length;
    }
    return true;
}

// A character XML 1.0 holds, as a character reference may name it.
bool isXmlCharacter(char32_t code)
{
    return code == 0x9 || code == 0xa || code == 0xd || (code >= 0x20 && code <= 0xd7ff)
           || (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff);
}

using XmlByteWords::Word;
constexpr Word eightSpaces = XmlByteWords::everyByte * ' ';

// The bytes of a word that are strictly between low and high, each marked by its high bit;
// exact for every byte, as no byte's test carries into the next. Bytes outside ASCII are never
// marked.
Word bytesBetween(Word word, unsigned char low, unsigned char high)
{
    using namespace XmlByteWords;
    const Word ascii = word & everyByte * 127;
    return (everyByte * (127 + high) - ascii) & ~word & (ascii + everyByte * (127 - low))
           & highBits;
}

// The bytes of a word read in little-endian order that may end a name, each marked by its high
// bit: every byte that is not a letter, digit, '_', '-' or '.', and '-' and '.' too, which names
// seldom hold. Marks can be wrong only above a right one: the lowest is the first such byte.
Word nameEndBytes(Word word)
{
    using namespace XmlByteWords;
    return anyWide(word) | anyBelow(word, '0') | bytesBetween(word, '9', 'A')
           | bytesBetween(word, 'Z', '_') | bytesBetween(word, '_', 'a')
           | bytesBetween(word, 'z', 0x80);
}

// The bytes of a word read in little-endian order that end a value quoted by quote or need a
// closer look (quote, '<', '&', control, byte outside ASCII), each marked by its high bit. Marks
// can be wrong only above a right one: the lowest is the first such byte.
Word specialValueBytes(Word word, char quote)
{
    using namespace XmlByteWords;
    return anyEqual(word, quote) | anyEqual(word, '<') | anyEqual(word, '&') | anyBelow(word, 0x20)
           | anyWide(word);
}

// A raw byte below U+0020 other than a blank: XML cannot hold it.
bool isControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 && !isBlank(c);
}

// A page the program writes holds about one distinct name or short value in 140 of its bytes:
// the table made for them then holds them all without growing, which cost a second table and a
// pass over the first for each page.
size_t expectedPooledStrings(qsizetype documentSize)
{
    return size_t(documentSize / 128);
}

// The names and short values of the documents read before on this thread, each made once: a
// site's pages hold the same ones ("val", "false", "ffffff"), and a page's tree names these
// rather than making its own, which was most of the strings a page reading allocated and then
// freed. Bounded, as the ids and other values that each page holds once would otherwise grow
// it with the site: the texts common to the pages come with the first ones read. The strings
// are shared with the trees that name them, which may outlive the thread.
class RecurringTexts
{
public:
    // The index in strings() of text, made by make when it is not there yet and there is room;
    // -1 otherwise.
    template<typename Make> int find(std::string_view text, Make make)
    {
        if (!XmlStringPool<char>::isPooled(text))
            return -1;
        if (m_pool.size() < capacity) {
            return m_pool.get(
                text, [this, &make](std::string_view kept) { return m_pool.add(make(kept)); });
        }
        return m_pool.find(text);
    }

    const std::shared_ptr<const std::vector<QString>> &strings() const { return m_shared; }

    static RecurringTexts &ofThisThread()
    {
        thread_local RecurringTexts texts;
        return texts;
    }

private:
    // A few hundred: the texts common to a site's pages come with the first page, and a small
    // table stays in the processor's caches between pages, where one of thousands missed them
    // at nearly every look.
    static constexpr size_t capacity = 512;

    RecurringTexts() { m_strings->reserve(capacity); }

    // Never grown beyond the room reserved here: the trees read before keep naming its strings
    // by their place.
    const std::shared_ptr<std::vector<QString>> m_strings
        = std::make_shared<std::vector<QString>>();
    const std::shared_ptr<const std::vector<QString>> m_shared = m_strings;
    XmlStringPool<char> m_pool{*m_strings};
};

// The attribute names of one start tag, each told apart from those before it in constant time
// however many there are: a tag with many attributes then reads in linear time. Most tags have
// one or two, which a look through them finds sooner than a hash.
class NameSet
{
public:
    void clear()
    {
        m_firstSize = noName;
        m_names.clear();
        // Let go rather than emptied: emptying costs the table's size, left large by the last
        // tag of many attributes, at every tag after it.
        if (!m_hashed.empty())
            m_hashed = {};
    }

    // Whether name was not in the set yet; it is then added.
    bool addNew(std::string_view name)
    {
        // Most elements of a page have one attribute: the first is kept in two words of its
        // own rather than pushed into the list, whose push read the name, just stored in two
        // halves, back in one wide load that waited for them at every start tag.
        if (m_firstSize == noName) {
            m_firstData = name.data();
            m_firstSize = name.size();
            return true;
        }
        const std::string_view first(m_firstData, m_firstSize);
        if (first == name)
            return false;
        if (m_names.size() + 1 < hashedFrom) {
            for (const std::string_view &other : m_names) {
                if (other == name)
                    return false;
            }
            m_names.emplace_back(name.data(), name.size());
            if (m_names.size() + 1 == hashedFrom) {
                m_hashed.insert(first);
                m_hashed.insert(m_names.begin(), m_names.end());
            }
            return true;
        }
        return m_hashed.insert(name).second;
    }

private:
    static constexpr size_t hashedFrom = 16;
    static constexpr size_t noName = size_t(-1);
    const char *m_firstData = nullptr;
    size_t m_firstSize = noName;
    // The names after the first.
    std::vector<std::string_view> m_names;
    std::unordered_set<std::string_view> m_hashed;
};

// How a document is taken: as XmlDocument gets it, or as stored, before the rewriting that
// XmlDocumentParser does.
struct Mode
{
    bool keepRawBlanksInValues = false;
    size_t maximumDepth = size_t(-1);
};

class Reader
{
public:
    Reader(const QByteArray &xml, XmlTree &tree, Mode mode)
        : m_at(xml.constData())
        , m_end(xml.constData() + xml.size())
        , m_mode(mode)
        , m_builder(tree, xml.size())
        , m_pool(tree.strings, expectedPooledStrings(xml.size()))
    {
        tree.sharedStrings = m_recurring.strings();
        tree.shared = tree.sharedStrings->data();
    }

    bool read()
    {
        if (!readDeclaration())
            return false;
        skipBlanks();
        if (!readElementTree())
            return false;
        skipBlanks();
        return m_at == m_end;
    }

private:
    bool atText(const char *text) const
    {
        const char *at = m_at;
        for (; *text; ++text, ++at) {
            if (at == m_end || *at != *text)
                return false;
        }
        return true;
    }

    // Through a local position, stored once: the member, stored at every byte, stalls the loop.
    void skipBlanks()
    {
        const char *at = m_at;
        while (at < m_end && isBlank(*at))
            ++at;
        m_at = at;
    }

    // Whether there were blanks to skip.
    bool skipBlanksBetween()
    {
        const char *before = m_at;
        skipBlanks();
        return m_at != before;
    }

    // After an attribute's name: blanks, '=', blanks and the quote that opens the value.
    bool readOpeningQuote(char *quote)
    {
        // As the program writes it, '=' and the quote right after the name: taken in one look.
        if (m_end - m_at >= 2 && m_at[0] == '=' && (m_at[1] == '"' || m_at[1] == '\'')) {
            *quote = m_at[1];
            m_at += 2;
            return true;
        }
        skipBlanks();
        if (m_at == m_end || *m_at != '=')
            return false;
        ++m_at;
        skipBlanks();
        if (m_at == m_end || (*m_at != '"' && *m_at != '\''))
            return false;
        *quote = *m_at++;
        return true;
    }

    // A pseudo-attribute of the declaration: name, '=', the value quoted.
    bool readPseudoAttribute(const char *name, std::string_view *value)
    {
        if (!atText(name))
            return false;
        m_at += qstrlen(name);
        char quote = 0;
        if (!readOpeningQuote(&quote))
            return false;
        const char *start = m_at;
        while (m_at < m_end && *m_at != quote)
            ++m_at;
        if (m_at == m_end)
            return false;
        *value = std::string_view(start, size_t(m_at - start));
        ++m_at;
        return true;
    }

    // The declaration the program writes: version 1.0, UTF-8, standalone or not; nothing else
    // may come before the root element but blanks.
    bool readDeclaration()
    {
        if (!atText("<?xml"))
            return true;
        m_at += 5;
        std::string_view value;
        if (m_at == m_end || !isBlank(*m_at))
            return false;
        skipBlanks();
        if (!readPseudoAttribute("version", &value) || value != "1.0")
            return false;
        // Each pseudo-attribute after the version stands apart from the one before it.
        bool apart = skipBlanksBetween();
        if (atText("encoding")) {
            if (!apart || !readPseudoAttribute("encoding", &value)
                || QByteArrayView(value.data(), qsizetype(value.size()))
                           .compare("utf-8", Qt::CaseInsensitive)
                       != 0)
                return false;
            apart = skipBlanksBetween();
        }
        if (atText("standalone")) {
            if (!apart || !readPseudoAttribute("standalone", &value)
                || (value != "yes" && value != "no"))
                return false;
            skipBlanks();
        }
        if (!atText("?>"))
            return false;
        m_at += 2;
        return true;
    }

    // The name at the reading position, or an empty one when there is none to read. Given back
    // rather than through a pointer: stored through memory and read back at once, it would stall.
    // Read through a local position for the same reason, as skipBlanks() is.
    std::string_view readName()
    {
        const char *start = m_at;
        if (start == m_end || !isNameStart(*start))
            return {};
        const char *at = start + 1;
        // A word at a time up to the first byte that may end the name, then byte by byte. That
        // byte is taken from the word: loaded again from where the word ends, it waited for the
        // position just worked out, at every name.
        int end = -1;
        while (m_end - at >= qsizetype(sizeof(Word))) {
            const Word word = qFromLittleEndian(XmlByteWords::at(at));
            const Word ends = nameEndBytes(word);
            if (ends != 0) {
                const int shift = int(qCountTrailingZeroBits(ends)) & ~7;
                at += shift / 8;
                const auto byte = static_cast<unsigned char>(word >> shift);
                if (byte != '-' && byte != '.')
                    end = byte;
                break;
            }
            at += sizeof(Word);
        }
        if (end < 0) {
            while (at < m_end && isNameChar(*at))
                ++at;
            end = at < m_end ? static_cast<unsigned char>(*at) : 0;
        }
        m_at = at;
        // Names outside ASCII and qualified names are left to the general reader.
        if (at < m_end && (end >= 0x80 || end == ':'))
            return {};
        return std::string_view(start, size_t(at - start));
    }

    // UTF-8 decoded with every character kept: QString::fromUtf8() takes a U+FEFF at the start
    // for a byte order mark and leaves it out, where in a value or a text it is the user's.
    static QString decoded(const char *bytes, qsizetype size)
    {
        static constexpr char byteOrderMark[] = "\xef\xbb\xbf";
        qsizetype marks = 0;
        while (size - marks * 3 >= 3 && std::memcmp(bytes + marks * 3, byteOrderMark, 3) == 0)
            ++marks;
        if (marks == 0)
            return QString::fromUtf8(bytes, size);
        return QString(marks, QChar(0xfeff))
               + QString::fromUtf8(bytes + marks * 3, size - marks * 3);
    }

    // The string of bytes read, wide when some are outside ASCII: ASCII, the most of them, is
    // widened as it is, which costs less than decoding it.
    static QString text(std::string_view bytes, bool wide)
    {
        if (wide)
            return decoded(bytes.data(), qsizetype(bytes.size()));
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    }

    // Names are ASCII: only values can be wide, and those are wide by their bytes, which the
    // texts of earlier documents are told by. Looked for among those texts first: they are most
    // of a page's names and values, which then cost one look rather than a look in the
    // document's own pool, which held only their index, and a second one at their first place.
    int pooled(std::string_view bytes, bool wide = false)
    {
        const auto make = [wide](std::string_view made) {
            // An empty value is an empty string, not a null one, as the general reader gives it.
            if (made.empty())
                return QString(reinterpret_cast<const QChar *>(u""), 0);
            return text(made, wide);
        };
        const int recurring = m_recurring.find(bytes, make);
        if (recurring >= 0)
            return XmlTree::sharedBase + recurring;
        return m_pool.get(bytes,
                          [this, &make](std::string_view kept) { return m_pool.add(make(kept)); });
    }

    // Most elements of a page have one attribute, of the same name throughout ("val"): a name
    // like the one before is not looked up again.
    int attributeName(std::string_view name)
    {
        if (name.size() != m_lastAttribute.size()
            || !XmlByteWords::sameBytes(name.data(), m_lastAttribute.data(), name.size())) {
            m_lastAttribute = name;
            m_lastAttributeName = pooled(name);
        }
        return m_lastAttributeName;
    }

    // One reference after its '&', up to and with its ';', appended to out.
    bool readReference(QString &out)
    {
        const char *start = m_at;
        while (m_at < m_end && *m_at != ';' && m_at - start < 10)
            ++m_at;
        if (m_at == m_end || *m_at != ';')
            return false;
        const std::string_view name(start, size_t(m_at - start));
        ++m_at;
        if (name == "lt")
            out += QLatin1Char('<');
        else if (name == "gt")
            out += QLatin1Char('>');
        else if (name == "amp")
            out += QLatin1Char('&');
        else if (name == "quot")
            out += QLatin1Char('"');
        else if (name == "apos")
            out += QLatin1Char('\'');
        else if (name.size() >= 2 && name[0] == '#')
            return appendCharacter(name.substr(1), out);
        else
            return false;
        return true;
    }

    static bool appendCharacter(std::string_view number, QString &out)
    {
        const bool hexadecimal = number[0] == 'x';
        if (hexadecimal)
            number.remove_prefix(1);
        if (number.empty() || number.size() > 8)
            return false;
        char32_t code = 0;
        for (const char c : number) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hexadecimal && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hexadecimal && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return false;
            code = code * (hexadecimal ? 16 : 10) + char32_t(digit);
        }
        if (!isXmlCharacter(code))
            return false;
        out += QStringView(QChar::fromUcs4(code));
        return true;
    }

    // A quoted attribute value after its opening quote.
    bool readValue(char quote, int *index)
    {
        const char *start = m_at;
        bool references = false;
        bool wide = false;
        // Through a local position, as skipBlanks() goes.
        const char *at = m_at;
        for (; at < m_end; ++at) {
            // Straight to the next byte that matters, most often the closing quote, taken from
            // the word that found it, as readName() takes the byte that ends a name.
            int found = -1;
            while (m_end - at >= qsizetype(sizeof(Word))) {
                const Word word = qFromLittleEndian(XmlByteWords::at(at));
                const Word special = specialValueBytes(word, quote);
                if (special != 0) {
                    const int shift = int(qCountTrailingZeroBits(special)) & ~7;
                    at += shift / 8;
                    found = static_cast<unsigned char>(word >> shift);
                    break;
                }
                at += sizeof(Word);
            }
            if (found < 0) {
                if (at == m_end)
                    break;
                found = static_cast<unsigned char>(*at);
            }
            const char c = char(found);
            if (c == quote)
                break;
            // Raw blanks other than spaces read back normalised, unless kept as written.
            if (c == '<' || isControl(c)
                || (!m_mode.keepRawBlanksInValues && (c == '\t' || c == '\n' || c == '\r')))
                return false;
            references |= c == '&';
            wide |= static_cast<unsigned char>(c) >= 0x80;
        }
        m_at = at;
        if (m_at == m_end)
            return false;
        const std::string_view raw(start, size_t(m_at - start));
        ++m_at;
        if (wide
            && !isUtf8(reinterpret_cast<const unsigned char *>(raw.data()),
                       reinterpret_cast<const unsigned char *>(raw.data() + raw.size())))
            return false;
        if (!references) {
            *index = pooled(raw, wide);
            return true;
        }
        QString value;
        value.reserve(qsizetype(raw.size()));
        const char *end = m_at - 1;
        for (m_at = start; m_at < end;) {
            const char *run = m_at;
            const void *reference = std::memchr(run, '&', size_t(end - run));
            m_at = reference ? static_cast<const char *>(reference) : end;
            // ASCII runs are appended as they are, without a string made for each.
            if (wide)
                value += decoded(run, m_at - run);
            else
                value += QLatin1String(run, m_at - run);
            if (m_at == end)
                break;
            ++m_at;
            if (!readReference(value) || m_at > end)
                return false;
        }
        m_at = end + 1;
        *index = m_pool.add(std::move(value));
        return true;
    }

    // A start tag after its '<': name and attributes, up to and with its '>' or "/>". The element
    // is left open unless the tag ends with "/>".
    bool readStartTag()
    {
        const std::string_view name = readName();
        if (name.empty())
            return false;
        m_builder.startElement(pooled(name));
        m_names.clear();
        for (;;) {
            const char *beforeBlanks = m_at;
            skipBlanks();
            if (m_at == m_end)
                return false;
            if (*m_at == '>' || *m_at == '/') {
                const bool empty = *m_at == '/';
                if (empty && (++m_at == m_end || *m_at != '>'))
                    return false;
                ++m_at;
                if (empty)
                    m_builder.endElement();
                else
                    m_open.emplace_back(name.data(), name.size());
                return m_open.size() <= m_mode.maximumDepth;
            }
            if (m_at == beforeBlanks)
                return false;
            const std::string_view attribute = readName();
            if (attribute.empty())
                return false;
            // Namespace declarations and repeated attributes are the general reader's.
            if (attribute.substr(0, 5) == "xmlns" || !m_names.addNew(attribute))
                return false;
            char quote = 0;
            if (!readOpeningQuote(&quote))
                return false;
            int value = -1;
            if (!readValue(quote, &value))
                return false;
            m_builder.addAttribute(attributeName(attribute), value);
        }
    }

    // An end tag after its "</", which must close the element opened last. Its name is compared
    // with that element's as it stands, rather than read byte by byte first: a longer name is
    // then refused as anything else before the '>' is.
    bool readEndTag()
    {
        if (m_open.empty())
            return false;
        const std::string_view name = m_open.back();
        if (size_t(m_end - m_at) < name.size()
            || !XmlByteWords::sameBytes(m_at, name.data(), name.size()))
            return false;
        m_at += name.size();
        skipBlanks();
        if (m_at == m_end || *m_at != '>')
            return false;
        ++m_at;
        m_open.pop_back();
        m_builder.endElement();
        return true;
    }

    // Text up to the next '<': left out when blank, else one text node. Text with references,
    // carriage returns or "]]>" is the general reader's.
    bool readText()
    {
        const char *start = m_at;
        // Nearly all text between tags is the indentation of the next one: a line end, then
        // spaces, skipped a word at a time up to the first other byte. Through a local position,
        // as skipBlanks() goes.
        // The line end is taken apart, before the spaces, and the byte after the spaces from the
        // word that found it: each found by the load before it, the loads waited on each other
        // at every tag.
        const char *skipped = m_at;
        if (skipped < m_end && *skipped == '\n')
            ++skipped;
        for (;;) {
            int next = -1;
            while (m_end - skipped >= qsizetype(sizeof(Word))) {
                const Word word = qFromLittleEndian(XmlByteWords::at(skipped));
                const Word others = word ^ eightSpaces;
                if (others != 0) {
                    const int shift = int(qCountTrailingZeroBits(others)) & ~7;
                    skipped += shift / 8;
                    next = static_cast<unsigned char>(word >> shift);
                    break;
                }
                skipped += sizeof(Word);
            }
            if (next < 0) {
                if (skipped == m_end)
                    break;
                next = static_cast<unsigned char>(*skipped);
            }
            if (next == '<') {
                m_at = skipped;
                return true;
            }
            if (next != ' ' && next != '\n' && next != '\t')
                break;
            ++skipped;
        }
        m_at = skipped;
        if (m_at == m_end)
            return true;
        bool blank = true;
        bool wide = false;
        const char *at = m_at;
        for (; at < m_end && *at != '<'; ++at) {
            const char c = *at;
            if (c == '&' || c == '\r' || c == ']' || isControl(c))
                return false;
            blank = blank && isBlank(c);
            wide |= static_cast<unsigned char>(c) >= 0x80;
        }
        m_at = at;
        if (blank)
            return true;
        if (wide
            && !isUtf8(reinterpret_cast<const unsigned char *>(start),
                       reinterpret_cast<const unsigned char *>(m_at)))
            return false;
        m_builder.addText(m_pool.add(text(std::string_view(start, size_t(m_at - start)), wide)));
        return true;
    }

    // The root element and everything inside it; only elements and text, no comment, section
    // or instruction.
    bool readElementTree()
    {
        if (m_at == m_end || *m_at != '<')
            return false;
        do {
            if (m_at == m_end)
                return false;
            if (*m_at != '<') {
                if (!readText())
                    return false;
                continue;
            }
            ++m_at;
            if (m_at < m_end && *m_at == '/') {
                ++m_at;
                if (!readEndTag())
                    return false;
                continue;
            }
            if (!readStartTag())
                return false;
        } while (!m_open.empty());
        return true;
    }

    const char *m_at;
    const char *m_end;
    const Mode m_mode;
    XmlTreeBuilder m_builder;
    XmlStringPool<char> m_pool;
    RecurringTexts &m_recurring = RecurringTexts::ofThisThread();
    std::vector<std::string_view> m_open;
    NameSet m_names;
    std::string_view m_lastAttribute;
    int m_lastAttributeName = -1;
};

} // namespace

bool XmlQuickReader::read(const QByteArray &xml, XmlTree &tree)
{
    return Reader(xml, tree, Mode()).read();
}

bool XmlQuickReader::readStored(const QByteArray &xml, XmlTree &tree, int maximumDepth)
{
    Mode mode;
    mode.keepRawBlanksInValues = true;
    mode.maximumDepth = size_t(maximumDepth);
    return Reader(xml, tree, mode).read();
}

void XmlQuickReader::setEnabled(bool on)
{
    enabled = on;
}

bool XmlQuickReader::isEnabled()
{
    return enabled;
}
