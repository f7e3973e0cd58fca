#pragma once

#include <QString>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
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
// for decoded text, char for UTF-8 bytes, which make converts.
template<typename Char> class XmlStringPool
{
public:
    using View = std::basic_string_view<Char>;

    template<typename Make> QString get(View text, Make make)
    {
        if (text.size() > maximumPooled)
            return make(text);
        const auto found = m_strings.find(text);
        if (found != m_strings.end())
            return found->second;
        // The key views a copy that a deque never moves.
        const View key(m_keys.emplace_back(text));
        return m_strings.emplace(key, make(text)).first->second;
    }

private:
    static constexpr size_t maximumPooled = 24;
    std::deque<std::basic_string<Char>> m_keys;
    std::unordered_map<View, QString> m_strings;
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
