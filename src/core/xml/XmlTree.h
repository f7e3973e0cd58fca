#pragma once

#include <QString>

#include <algorithm>
#include <string_view>
#include <vector>

// The nodes of a parsed document, in document order, as XmlElement reads them.
struct XmlTree
{
    struct Node
    {
        // The tag name of an element, the characters of a text node.
        QString name;
        int firstChild = -1;
        int nextSibling = -1;
        int firstAttribute = 0;
        int attributeCount = 0;
        bool isText = false;
    };
    struct Attribute
    {
        QString name;
        QString value;
    };

    std::vector<Node> nodes;
    std::vector<Attribute> attributes;
};

// Names and short values repeat throughout a stored document ("val", "false", "0"): each is
// kept once, shared by every node that holds it. Char is the unit of the text read: char16_t
// for decoded text, char for UTF-8 bytes, which make converts. An open-addressing table with a
// short hash: looking up is a large part of reading a page, and most texts are a few characters.
template<typename Char> class XmlStringPool
{
public:
    using View = std::basic_string_view<Char>;

    template<typename Make> QString get(View text, Make make)
    {
        if (text.size() > maximumPooled)
            return make(text);
        if (m_slots.empty())
            m_slots.resize(initialSlots);
        const quint32 hash = hashOf(text);
        for (size_t i = hash & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
            Slot &slot = m_slots[i];
            if (!slot.used) {
                // At most half full, so that a search ends soon on a free slot.
                if ((m_used + 1) * 2 > m_slots.size()) {
                    grow();
                    return get(text, make);
                }
                slot.used = true;
                slot.hash = hash;
                slot.length = quint8(text.size());
                std::copy(text.begin(), text.end(), slot.key);
                slot.string = make(text);
                ++m_used;
                return slot.string;
            }
            if (slot.hash == hash && View(slot.key, slot.length) == text)
                return slot.string;
        }
    }

private:
    static constexpr size_t maximumPooled = 24;
    static constexpr size_t initialSlots = 256;

    struct Slot
    {
        Char key[maximumPooled];
        quint8 length = 0;
        bool used = false;
        quint32 hash = 0;
        QString string;
    };

    // FNV-1a over the units of the text.
    static quint32 hashOf(View text)
    {
        quint32 hash = 2166136261u;
        for (const Char unit : text)
            hash = (hash ^ quint32(unit)) * 16777619u;
        return hash;
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (Slot &slot : old) {
            if (!slot.used)
                continue;
            size_t i = slot.hash & (m_slots.size() - 1);
            while (m_slots[i].used)
                i = (i + 1) & (m_slots.size() - 1);
            m_slots[i] = std::move(slot);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

// Appends the nodes of a document to a tree as a reader meets them: the first top-level element
// is the document's, whatever follows it is left out.
class XmlTreeBuilder
{
public:
    XmlTreeBuilder(XmlTree &tree, qsizetype documentSize)
        : m_tree(tree)
    {
        m_tree.nodes.reserve(size_t(documentSize / 32));
        m_tree.attributes.reserve(size_t(documentSize / 32));
    }

    // An element opens; its attributes follow through addAttribute() before anything else.
    void startElement(QString name)
    {
        XmlTree::Node node;
        node.name = std::move(name);
        node.firstAttribute = int(m_tree.attributes.size());
        const int index = m_open.empty() && m_rootSeen ? -1 : append(std::move(node));
        m_rootSeen = true;
        m_open.push_back({index, -1});
    }
    void addAttribute(QString name, QString value)
    {
        const int node = m_open.back().node;
        if (node < 0)
            return;
        m_tree.attributes.push_back({std::move(name), std::move(value)});
        ++m_tree.nodes[size_t(node)].attributeCount;
    }
    void endElement() { m_open.pop_back(); }
    void addText(QString text)
    {
        if (m_open.empty())
            return;
        XmlTree::Node node;
        node.name = std::move(text);
        node.isText = true;
        append(std::move(node));
    }
    bool rootSeen() const { return m_rootSeen; }
    bool insideElement() const { return !m_open.empty(); }

private:
    int append(XmlTree::Node node)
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
        m_tree.nodes.push_back(std::move(node));
        return index;
    }

    // Per open element: its node (-1 when it is left out) and its last child so far.
    struct Open
    {
        int node;
        int lastChild;
    };
    XmlTree &m_tree;
    std::vector<Open> m_open;
    bool m_rootSeen = false;
};
