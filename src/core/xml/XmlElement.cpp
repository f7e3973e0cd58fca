#include "core/xml/XmlElement.h"

#include "core/xml/XmlMapping.h"

#include <QXmlStreamReader>

#include <string_view>
#include <unordered_map>
#include <vector>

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

namespace {

// Names and short values repeat throughout a stored document ("val", "false", "0"): each is
// kept once, shared by every node that holds it.
class StringPool
{
public:
    QString get(QStringView text)
    {
        if (text.size() > maximumPooled)
            return text.toString();
        const std::u16string_view key(reinterpret_cast<const char16_t *>(text.utf16()),
                                      size_t(text.size()));
        const auto found = m_strings.find(key);
        if (found != m_strings.end())
            return found->second;
        QString kept = text.toString();
        // The key views the kept string's own characters, which never move while it lives.
        const std::u16string_view keptKey(reinterpret_cast<const char16_t *>(kept.utf16()),
                                          size_t(kept.size()));
        m_strings.emplace(keptKey, kept);
        return kept;
    }

private:
    static constexpr qsizetype maximumPooled = 24;
    std::unordered_map<std::u16string_view, QString> m_strings;
};

} // namespace

XmlElement::XmlElement(std::shared_ptr<const XmlTree> tree, int index)
    : m_tree(std::move(tree))
    , m_index(index)
{}

QString XmlElement::tagName() const
{
    return m_tree ? m_tree->nodes[size_t(m_index)].name : QString();
}

QString XmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    if (!m_tree)
        return defaultValue;
    const XmlTree::Node &node = m_tree->nodes[size_t(m_index)];
    for (int i = 0; i < node.attributeCount; ++i) {
        const XmlTree::Attribute &attribute = m_tree->attributes[size_t(node.firstAttribute + i)];
        if (attribute.name == name)
            return attribute.value;
    }
    return defaultValue;
}

bool XmlElement::hasAttribute(const QString &name) const
{
    if (!m_tree)
        return false;
    const XmlTree::Node &node = m_tree->nodes[size_t(m_index)];
    for (int i = 0; i < node.attributeCount; ++i) {
        if (m_tree->attributes[size_t(node.firstAttribute + i)].name == name)
            return true;
    }
    return false;
}

XmlElement XmlElement::sibling(int index, const QString &tagName) const
{
    for (; index >= 0; index = m_tree->nodes[size_t(index)].nextSibling) {
        const XmlTree::Node &node = m_tree->nodes[size_t(index)];
        if (!node.isText && (tagName.isEmpty() || node.name == tagName))
            return XmlElement(m_tree, index);
    }
    return XmlElement();
}

XmlElement XmlElement::firstChildElement(const QString &tagName) const
{
    if (!m_tree)
        return XmlElement();
    return sibling(m_tree->nodes[size_t(m_index)].firstChild, tagName);
}

XmlElement XmlElement::nextSiblingElement(const QString &tagName) const
{
    if (!m_tree)
        return XmlElement();
    return sibling(m_tree->nodes[size_t(m_index)].nextSibling, tagName);
}

int XmlElement::childElementCount() const
{
    int count = 0;
    for (XmlElement child = firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ++count;
    return count;
}

QString XmlElement::text() const
{
    if (!m_tree)
        return QString();
    QString text;
    // Depth first through the element's descendants, in document order.
    std::vector<int> pending;
    pending.push_back(m_tree->nodes[size_t(m_index)].firstChild);
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        if (index < 0)
            continue;
        const XmlTree::Node &node = m_tree->nodes[size_t(index)];
        pending.push_back(node.nextSibling);
        if (node.isText)
            text += node.name;
        else
            pending.push_back(node.firstChild);
    }
    return text;
}

namespace {

QString escaped(const QString &text, bool attribute)
{
    QString out = XmlMapping::escapeXml(text);
    // Raw line breaks and tabs in a value would read back as spaces, a raw carriage return in a
    // text as a line break.
    if (attribute) {
        out.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
        out.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
    }
    out.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return out;
}

} // namespace

QString XmlElement::toString(int indent) const
{
    QString out;
    if (m_tree)
        write(out, m_index, indent, 0);
    return out;
}

void XmlElement::write(QString &out, int index, int indent, int depth) const
{
    const XmlTree::Node &node = m_tree->nodes[size_t(index)];
    const QString margin(indent * depth, QLatin1Char(' '));
    out += margin + QLatin1Char('<') + node.name;
    for (int i = 0; i < node.attributeCount; ++i) {
        const XmlTree::Attribute &attribute = m_tree->attributes[size_t(node.firstAttribute + i)];
        out += QLatin1Char(' ') + attribute.name + QLatin1String("=\"")
               + escaped(attribute.value, true) + QLatin1Char('"');
    }
    if (node.firstChild < 0) {
        out += QLatin1String("/>\n");
        return;
    }
    out += QLatin1Char('>');
    const XmlTree::Node &first = m_tree->nodes[size_t(node.firstChild)];
    // An element holding only text keeps it on its own line, as it was read.
    if (first.isText && first.nextSibling < 0) {
        out += escaped(first.name, false) + QLatin1String("</") + node.name + QLatin1String(">\n");
        return;
    }
    out += QLatin1Char('\n');
    for (int child = node.firstChild; child >= 0;
         child = m_tree->nodes[size_t(child)].nextSibling) {
        const XmlTree::Node &current = m_tree->nodes[size_t(child)];
        if (current.isText)
            out += QString(indent * (depth + 1), QLatin1Char(' ')) + escaped(current.name, false)
                   + QLatin1Char('\n');
        else
            write(out, child, indent, depth + 1);
    }
    out += margin + QLatin1String("</") + node.name + QLatin1String(">\n");
}

bool XmlDocument::setContent(const QByteArray &xml, QString *message, int *line, int *column)
{
    m_tree.reset();
    auto tree = std::make_shared<XmlTree>();
    StringPool pool;
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    // Per open element: its node and its last child so far.
    struct Open
    {
        int node;
        int lastChild;
    };
    std::vector<Open> open;
    bool rootSeen = false;
    const auto append = [&](XmlTree::Node node) {
        if (!open.empty() && open.back().node < 0)
            return -1;
        const int index = int(tree->nodes.size());
        if (!open.empty()) {
            Open &parent = open.back();
            if (parent.lastChild < 0)
                tree->nodes[size_t(parent.node)].firstChild = index;
            else
                tree->nodes[size_t(parent.lastChild)].nextSibling = index;
            parent.lastChild = index;
        }
        tree->nodes.push_back(std::move(node));
        return index;
    };
    tree->nodes.reserve(size_t(xml.size() / 32));
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlTree::Node node;
            node.name = pool.get(reader.qualifiedName());
            const QXmlStreamAttributes attributes = reader.attributes();
            node.firstAttribute = int(tree->attributes.size());
            node.attributeCount = int(attributes.size());
            for (const QXmlStreamAttribute &attribute : attributes)
                tree->attributes.push_back(
                    {pool.get(attribute.qualifiedName()), pool.get(attribute.value())});
            // Only the first top-level element is the document's; the parser refuses others.
            const int index = open.empty() && rootSeen ? -1 : append(std::move(node));
            rootSeen = true;
            open.push_back({index, -1});
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Whitespace between elements is layout, not content; a CDATA section is content.
            if (!open.empty() && (reader.isCDATA() || !reader.isWhitespace())) {
                XmlTree::Node node;
                node.name = reader.text().toString();
                node.isText = true;
                append(std::move(node));
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !rootSeen) {
        if (message)
            *message = reader.hasError() ? reader.errorString()
                                         : QStringLiteral("Premature end of document.");
        if (line)
            *line = int(reader.lineNumber());
        if (column)
            *column = int(reader.columnNumber());
        return false;
    }
    m_tree = std::move(tree);
    return true;
}

XmlElement XmlDocument::documentElement() const
{
    return m_tree ? XmlElement(m_tree, 0) : XmlElement();
}
