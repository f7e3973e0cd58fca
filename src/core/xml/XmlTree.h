#pragma once

#include <QString>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// The nodes of a parsed document, in document order, as XmlElement reads them. Names and texts
// are indexes into strings, where a name or short value that repeats is kept once: building and
// letting go of a tree then touches each distinct string once, not once per node.
struct XmlTree
{
    struct Node
    {
        // The tag name of an element, the characters of a text node.
        int name = -1;
        int firstChild = -1;
        int nextSibling = -1;
        int firstAttribute = 0;
        int attributeCount = 0;
        bool isText = false;
    };
    struct Attribute
    {
        int name;
        int value;
    };

    // Indexes from sharedBase on are those of sharedStrings.
    static constexpr int sharedBase = 1 << 30;

    const QString &string(int index) const
    {
        return index >= sharedBase ? shared[size_t(index - sharedBase)] : strings[size_t(index)];
    }

    std::vector<QString> strings;
    // The names and short values that the documents read before on the same thread hold too,
    // kept once for all of them rather than copied into each tree, which cost two atomic
    // operations on each string's count for every tree. Only ever appended to, and never beyond
    // the room it was made with, so that the strings a tree names stay where they are.
    std::shared_ptr<const std::vector<QString>> sharedStrings;
    const QString *shared = nullptr;
    std::vector<Node> nodes;
    std::vector<Attribute> attributes;
};

// Names and short values repeat throughout a stored document ("val", "false", "0"): each is
// kept once in a tree's strings. Char is the unit of the text read: char16_t for decoded text,
// char for UTF-8 bytes, which make converts. An open-addressing table: looking up is a large
// part of reading a page, and most texts are a few characters.
template<typename Char> class XmlStringPool
{
public:
    using View = std::basic_string_view<Char>;

    // expectedStrings sizes the table once, so that it seldom grows while a document is read.
    explicit XmlStringPool(std::vector<QString> &strings, size_t expectedStrings = 0)
        : m_strings(strings)
        , m_slots(slotsFor(expectedStrings))
    {}

    // The index of text, given by make on its first occurrence (most often the index add()
    // gives). Always part of its caller: a call costs about as much as the lookup that nearly
    // always finds the text.
    template<typename Make> Q_ALWAYS_INLINE int get(View text, Make make)
    {
        const size_t size = text.size() * sizeof(Char);
        if (size > maximumPooledBytes)
            return make(text);
        const Key key = keyOf(text);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
            const Slot &slot = m_slots[i];
            if (slot.string < 0)
                return insert(i, key, text, make);
            if (slot.key == key)
                return slot.string;
        }
    }

    // A text that is not looked up: long values and text nodes, seldom repeated.
    int add(QString text)
    {
        m_strings.push_back(std::move(text));
        return int(m_strings.size() - 1);
    }

    // Whether get() looks text up, rather than adding it.
    static bool isPooled(View text) { return text.size() * sizeof(Char) <= maximumPooledBytes; }
    // The index in strings of a text that get() was given before, or -1.
    int find(View text) const
    {
        if (!isPooled(text))
            return -1;
        const Key key = keyOf(text);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
            const Slot &slot = m_slots[i];
            if (slot.string < 0 || slot.key == key)
                return slot.string;
        }
    }
    // How many texts get() has pooled.
    size_t size() const { return m_used; }

private:
    static constexpr size_t maximumPooledBytes = 23;
    static constexpr size_t initialSlots = 256;

    // Every byte of a pooled text, read a word at a time, and its length: keys are short, and
    // words cost far less to hash and compare than bytes one by one. The first eight bytes, the
    // seven after them with the length above, and the last eight, which overlap on shorter texts.
    struct Key
    {
        quint64 head = 0;
        quint64 middle = 0;
        quint64 tail = 0;

        bool operator==(const Key &other) const
        {
            return head == other.head && middle == other.middle && tail == other.tail;
        }
    };

    struct Slot
    {
        Key key;
        int string = -1;
    };

    template<typename Word> static quint64 load(const unsigned char *at)
    {
        Word value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }

    // Only loads of a fixed size: a copy of a variable size into a word, read back at once,
    // stalls on every short text, and short texts are most of them. The loads overlap rather
    // than read past the text; with the length in the key, they still tell every text apart.
    static Key keyOf(View text)
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
        const size_t size = text.size() * sizeof(Char);
        Key key;
        if (size >= 8) {
            key.head = load<quint64>(bytes);
            // Bytes 8 to 14, below the length whatever the byte order.
            key.middle = size > 16
                             ? qFromLittleEndian(load<quint64>(bytes + 8)) & 0x00ffffffffffffffull
                             : 0;
            key.tail = load<quint64>(bytes + size - 8);
        } else if (size >= 4) {
            key.head = load<quint32>(bytes) | load<quint32>(bytes + size - 4) << 32;
        } else if (size > 0) {
            key.head = bytes[0] | quint64(bytes[size / 2]) << 8 | quint64(bytes[size - 1]) << 16;
        }
        key.middle |= quint64(size) << 56;
        return key;
    }

    static size_t slotsFor(size_t expectedStrings)
    {
        size_t count = initialSlots;
        while (count < expectedStrings * 2)
            count *= 2;
        return count;
    }

    // Out of the way of lookups, which nearly always find their text: kept apart, a lookup is
    // small enough to be part of its caller.
    template<typename Make>
    Q_NEVER_INLINE int insert(size_t free, const Key &key, View text, Make make)
    {
        // At most half full, so that a search ends soon on a free slot.
        if ((m_used + 1) * 2 > m_slots.size()) {
            grow();
            return get(text, make);
        }
        Slot &slot = m_slots[free];
        slot.key = key;
        slot.string = make(text);
        ++m_used;
        return slot.string;
    }

    static quint32 hashOf(const Key &key)
    {
        quint64 mixed
            = key.head * 0x9e3779b97f4a7c15ull ^ (key.tail + key.middle) * 0xc2b2ae3d27d4eb4full;
        mixed ^= mixed >> 32;
        mixed *= 0x165667b19e3779f9ull;
        return quint32(mixed >> 32);
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old) {
            if (slot.string < 0)
                continue;
            size_t i = hashOf(slot.key) & mask;
            while (m_slots[i].string >= 0)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    std::vector<QString> &m_strings;
    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

// Appends the nodes of a document to a tree as a reader meets them: the first top-level element
// is the document's, whatever follows it is left out. Names and texts are given as indexes
// into the tree's strings.
class XmlTreeBuilder
{
public:
    XmlTreeBuilder(XmlTree &tree, qsizetype documentSize)
        : m_tree(tree)
    {
        m_tree.nodes.reserve(size_t(documentSize / 32));
        m_tree.attributes.reserve(size_t(documentSize / 32));
        m_tree.strings.reserve(size_t(documentSize / 256));
    }

    // An element opens; its attributes follow through addAttribute() before anything else.
    void startElement(int name)
    {
        const int index = m_open.empty() && m_rootSeen ? -1 : append(name, false);
        m_rootSeen = true;
        m_open.emplace_back(index);
    }
    void addAttribute(int name, int value)
    {
        const int node = m_open.back().node;
        if (node < 0)
            return;
        // Filled in place: a whole record built aside and copied in stalls on the fresh stores.
        XmlTree::Attribute &attribute = m_tree.attributes.emplace_back();
        attribute.name = name;
        attribute.value = value;
        ++m_tree.nodes[size_t(node)].attributeCount;
    }
    void endElement() { m_open.pop_back(); }
    void addText(int text)
    {
        if (!m_open.empty())
            append(text, true);
    }
    bool rootSeen() const { return m_rootSeen; }
    bool insideElement() const { return !m_open.empty(); }
    // How many elements are open.
    size_t depth() const { return m_open.size(); }

private:
    int append(int name, bool isText)
    {
        if (!m_open.empty() && m_open.back().node < 0)
            return -1;
        const int index = int(m_tree.nodes.size());
        if (!m_open.empty()) {
            Open &parent = m_open.back();
            if (parent.lastChild < 0)
                m_tree.nodes[size_t(parent.node)].firstChild = index;
            else
                m_tree.nodes[size_t(parent.lastChild)].nextSibling = index;
            parent.lastChild = index;
        }
        XmlTree::Node &node = m_tree.nodes.emplace_back();
        node.name = name;
        node.isText = isText;
        if (!isText)
            node.firstAttribute = int(m_tree.attributes.size());
        return index;
    }

    // Per open element: its node (-1 when it is left out) and its last child so far.
    struct Open
    {
        explicit Open(int node)
            : node(node)
        {}
        int node;
        int lastChild = -1;
    };
    XmlTree &m_tree;
    std::vector<Open> m_open;
    bool m_rootSeen = false;
};
