#include "core/xml/XmlElement.h"

#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlMapping.h"
#include "core/xml/XmlQuickReader.h"
#include "core/xml/XmlTree.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

quint64 word(const char *at)
{
    quint64 value;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

// Names are looked up for every field read and only ever tested for equality: a length that
// differs settles most of them, and the rest compare in place, eight bytes at a time (the last
// eight overlapping those before), as a call to compare a few characters costs more than they.
bool sameText(const QString &stored, const QString &wanted)
{
    const qsizetype size = stored.size();
    if (size != wanted.size())
        return false;
    const auto *left = reinterpret_cast<const char *>(stored.constData());
    const auto *right = reinterpret_cast<const char *>(wanted.constData());
    const size_t bytes = size_t(size) * sizeof(QChar);
    if (bytes < sizeof(quint64))
        return std::equal(stored.constData(), stored.constData() + size, wanted.constData());
    for (size_t at = 0; at + sizeof(quint64) < bytes; at += sizeof(quint64)) {
        if (word(left + at) != word(right + at))
            return false;
    }
    const size_t last = bytes - sizeof(quint64);
    return word(left + last) == word(right + last);
}

// One of 64 bits for a name, from its length and its first and last characters: names that
// differ mostly differ in one of them, and the three cost no walk through the name.
int nameBit(const QString &name)
{
    quint32 mixed = quint32(name.size());
    if (!name.isEmpty())
        mixed = (mixed * 31 + name.front().unicode()) * 31 + name.back().unicode();
    return int((mixed * 0x9e3779b1u) >> 26);
}

const QString &emptyText()
{
    static const QString empty;
    return empty;
}

} // namespace

XmlElement::XmlElement(std::shared_ptr<const XmlTree> tree, int index)
    : m_tree(std::move(tree))
    , m_index(index)
{}

const QString &XmlElement::tagName() const
{
    return m_tree ? m_tree->string(m_tree->nodes[size_t(m_index)].name) : emptyText();
}

int XmlElement::attributeIndex(const QString &name) const
{
    const XmlTree::Node &node = m_tree->nodes[size_t(m_index)];
    const int end = node.firstAttribute + node.attributeCount;
    for (int i = node.firstAttribute; i < end; ++i) {
        if (sameText(m_tree->string(m_tree->attributes[size_t(i)].name), name))
            return i;
    }
    return -1;
}

const QString &XmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    if (!m_tree)
        return defaultValue;
    const int found = attributeIndex(name);
    return found < 0 ? defaultValue : m_tree->string(m_tree->attributes[size_t(found)].value);
}

bool XmlElement::hasAttribute(const QString &name) const
{
    return m_tree && attributeIndex(name) >= 0;
}

int XmlElement::siblingIndex(int index, const QString &tagName) const
{
    const std::vector<XmlTree::Node> &nodes = m_tree->nodes;
    // Siblings mostly repeat a few pooled names: a name already found to differ is skipped
    // without comparing its characters again.
    int differing = -1;
    for (; index >= 0; index = nodes[size_t(index)].nextSibling) {
        const XmlTree::Node &node = nodes[size_t(index)];
        if (node.isText || node.name == differing)
            continue;
        if (tagName.isEmpty() || sameText(m_tree->string(node.name), tagName))
            return index;
        differing = node.name;
    }
    return -1;
}

XmlElement XmlElement::firstChildElement(const QString &tagName) const
{
    if (!m_tree)
        return XmlElement();
    return at(siblingIndex(m_tree->nodes[size_t(m_index)].firstChild, tagName));
}

XmlElement XmlElement::nextSiblingElement(const QString &tagName) const
{
    if (!m_tree)
        return XmlElement();
    return at(siblingIndex(m_tree->nodes[size_t(m_index)].nextSibling, tagName));
}

XmlElement XmlElement::findChildElement(const QString &tagName) const
{
    return at(findChildIndex(tagName));
}

XmlElement XmlElement::at(int index) const
{
    return index < 0 ? XmlElement() : XmlElement(m_tree, index);
}

XmlElement XmlElement::lent(int index) const
{
    // Shares the tree without its count: nothing to add or release.
    return index < 0 ? XmlElement()
                     : XmlElement(std::shared_ptr<const XmlTree>(std::shared_ptr<const XmlTree>(),
                                                                 m_tree.get()),
                                  index);
}

int XmlElement::findChildIndex(const QString &tagName) const
{
    if (!m_tree)
        return -1;
    if (tagName.isEmpty())
        return siblingIndex(m_tree->nodes[size_t(m_index)].firstChild, tagName);
    const std::vector<XmlTree::Node> &nodes = m_tree->nodes;
    const int bit = nameBit(tagName);
    // From the child found last when no child before it can bear the name, else from the first.
    const bool onward = m_found >= 0 && (m_namesBefore >> bit & 1) == 0;
    quint64 before = onward ? m_namesBefore : 0;
    int index = onward ? m_found : nodes[size_t(m_index)].firstChild;
    int differing = -1;
    // The child found last bears the field read before, nearly always of another name: with
    // another bit, it is passed without reading its name.
    if (onward && bit != m_foundBit) {
        before |= quint64(1) << m_foundBit;
        differing = nodes[size_t(index)].name;
        index = nodes[size_t(index)].nextSibling;
    }
    for (; index >= 0; index = nodes[size_t(index)].nextSibling) {
        const XmlTree::Node &node = nodes[size_t(index)];
        if (node.isText || node.name == differing)
            continue;
        const QString &name = m_tree->string(node.name);
        if (sameText(name, tagName)) {
            m_found = index;
            m_foundBit = bit;
            m_namesBefore = before;
            return index;
        }
        before |= quint64(1) << (index == m_found ? m_foundBit : nameBit(name));
        differing = node.name;
    }
    return -1;
}

int XmlElement::childElementCount() const
{
    if (!m_tree)
        return 0;
    int count = 0;
    for (int child = m_tree->nodes[size_t(m_index)].firstChild; child >= 0;
         child = m_tree->nodes[size_t(child)].nextSibling)
        count += m_tree->nodes[size_t(child)].isText ? 0 : 1;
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
            text += m_tree->string(node.name);
        else
            pending.push_back(node.firstChild);
    }
    return text;
}

namespace {

QString xmlEscaped(const QString &text, bool attribute)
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
        write(out, indent);
    return out;
}

void XmlElement::write(QString &out, int indent) const
{
    const std::vector<XmlTree::Node> &nodes = m_tree->nodes;
    // The elements whose children are being written, each with its next child: a loop over
    // them rather than a call per level, which a deep document would run out of stack with.
    struct Open
    {
        int element;
        int nextChild;
    };
    std::vector<Open> open;
    const auto margin = [&] {
        return QString(indent * int(open.size()), QLatin1Char(' '));
    };
    const auto endTag = [&](int element) {
        return QLatin1String("</") + m_tree->string(nodes[size_t(element)].name)
               + QLatin1String(">\n");
    };
    // The start of an element; its children come after, unless it holds a single text.
    const auto start = [&](int index) {
        const XmlTree::Node &node = nodes[size_t(index)];
        out += margin() + QLatin1Char('<') + m_tree->string(node.name);
        for (int i = 0; i < node.attributeCount; ++i) {
            const XmlTree::Attribute &attribute
                = m_tree->attributes[size_t(node.firstAttribute + i)];
            out += QLatin1Char(' ') + m_tree->string(attribute.name) + QLatin1String("=\"")
                   + xmlEscaped(m_tree->string(attribute.value), true) + QLatin1Char('"');
        }
        if (node.firstChild < 0) {
            out += QLatin1String("/>\n");
            return;
        }
        out += QLatin1Char('>');
        const XmlTree::Node &first = nodes[size_t(node.firstChild)];
        // An element holding only text keeps it on its own line, as it was read.
        if (first.isText && first.nextSibling < 0) {
            out += xmlEscaped(m_tree->string(first.name), false) + endTag(index);
            return;
        }
        out += QLatin1Char('\n');
        open.push_back({index, node.firstChild});
    };
    start(m_index);
    while (!open.empty()) {
        const int child = open.back().nextChild;
        if (child < 0) {
            const int element = open.back().element;
            open.pop_back();
            out += margin() + endTag(element);
            continue;
        }
        open.back().nextChild = nodes[size_t(child)].nextSibling;
        if (nodes[size_t(child)].isText)
            out += margin() + xmlEscaped(m_tree->string(nodes[size_t(child)].name), false)
                   + QLatin1Char('\n');
        else
            start(child);
    }
}

namespace {

// Any well-formed document, read with Qt's stream reader; false with its message otherwise.
// The internal entities of a document type can nest elements deeper than its text shows, where
// the depth is measured before reading: an element that opens inside maximumDepth others and an
// element inside it, as deep as an empty element may stand, is refused as soon as it opens.
bool readWithStreamReader(const QByteArray &xml, int maximumDepth, XmlTree &tree, QString *message,
                          int *line, int *column)
{
    XmlTreeBuilder builder(tree, xml.size());
    XmlStringPool<char16_t> pool(tree.strings);
    const auto pooled = [&pool](QStringView text) {
        return pool.get(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                            size_t(text.size())),
                        [&pool](std::u16string_view kept) {
                            return pool.add(QString(reinterpret_cast<const QChar *>(kept.data()),
                                                    qsizetype(kept.size())));
                        });
    };
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (builder.depth() > size_t(maximumDepth)) {
                if (message)
                    *message = XmlDocumentParser::depthLimitText();
                if (line)
                    *line = 0;
                if (column)
                    *column = 0;
                return false;
            }
            builder.startElement(pooled(reader.qualifiedName()));
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                builder.addAttribute(pooled(attribute.qualifiedName()), pooled(attribute.value()));
            break;
        }
        case QXmlStreamReader::EndElement:
            builder.endElement();
            break;
        case QXmlStreamReader::Characters:
            // Whitespace between elements is layout, not content; a CDATA section is content.
            if (reader.isCDATA() || !reader.isWhitespace())
                builder.addText(pool.add(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    if (!reader.hasError() && builder.rootSeen())
        return true;
    if (message)
        *message = reader.hasError() ? reader.errorString()
                                     : QStringLiteral("Premature end of document.");
    if (line)
        *line = int(reader.lineNumber());
    if (column)
        *column = int(reader.columnNumber());
    return false;
}

} // namespace

bool XmlDocument::setContent(const QByteArray &xml, QString *message, int *line, int *column)
{
    return read(xml, std::numeric_limits<int>::max(), message, line, column);
}

bool XmlDocument::read(const QByteArray &xml, int maximumDepth, QString *message, int *line,
                       int *column)
{
    m_tree.reset();
    auto tree = std::make_shared<XmlTree>();
    // The quick reader takes the documents the program writes; it hands any other, and every
    // fault, to the stream reader, which gives the message.
    if (!XmlQuickReader::isEnabled() || !XmlQuickReader::read(xml, *tree)) {
        *tree = XmlTree();
        if (!readWithStreamReader(xml, maximumDepth, *tree, message, line, column))
            return false;
    }
    m_tree = std::move(tree);
    return true;
}

XmlElement XmlDocument::documentElement() const
{
    return m_tree ? XmlElement(m_tree, 0) : XmlElement();
}
