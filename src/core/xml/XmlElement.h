#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct XmlTree;

// A read-only element of a parsed document, as the mapping layer reads stored files: its name,
// its attributes, its child elements and its text. A handle keeps its document alive, so it
// stays valid after the XmlDocument it came from is gone. Whitespace-only text between elements
// is not kept; comments and processing instructions are left out.
class XmlElement
{
public:
    XmlElement() = default;

    bool isNull() const { return !m_tree; }
    // Names and values are read for every field of every stored object: they are handed out as
    // the document's own strings, valid while the document lives (or defaultValue, while it
    // does), and a caller that keeps one copies it.
    const QString &tagName() const;
    const QString &attribute(const QString &name, const QString &defaultValue = QString()) const;
    bool hasAttribute(const QString &name) const;
    // The first child element, or the first one named tagName when it is not empty.
    XmlElement firstChildElement(const QString &tagName = QString()) const;
    XmlElement nextSiblingElement(const QString &tagName = QString()) const;
    // The first child element named tagName, as firstChildElement(tagName) finds it, for reading
    // the fields of a stored object. Fields are mostly read in the order they were written: the
    // handle remembers the child it found last and which names may come before that one, so the
    // next field is found a step further on rather than by a search from the first child. As it
    // updates that memory, one handle must not be searched so on several threads at once.
    XmlElement findChildElement(const QString &tagName) const;
    // What read gives for the child that findChildElement(tagName) finds, or for a null element.
    // The child is lent for the call, without the count a handle keeps on its document (two
    // atomic operations per field read): read must not keep it, nor a copy of it.
    template<typename Read> auto readChildElement(const QString &tagName, Read read) const
    {
        return read(lent(findChildIndex(tagName)));
    }
    int childElementCount() const;
    // The text of every text and CDATA section inside the element, in document order.
    QString text() const;
    // The element written back as XML, children indented by indent spaces per level, attributes
    // in their stored order.
    QString toString(int indent) const;

    // The element's place among the elements of its document, in document order: the same at
    // every reading of the same bytes.
    int position() const { return m_index; }

    // The same element of the same document.
    bool operator==(const XmlElement &other) const
    {
        return m_tree == other.m_tree && m_index == other.m_index;
    }
    bool operator!=(const XmlElement &other) const { return !(*this == other); }

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const XmlTree> tree, int index);
    // The index of the first element from index on along the siblings, named tagName when it is
    // not empty; -1 when there is none.
    int siblingIndex(int index, const QString &tagName) const;
    int findChildIndex(const QString &tagName) const;
    // The element at index in the tree (null when index is negative), holding the document or,
    // lent, not holding it.
    XmlElement at(int index) const;
    XmlElement lent(int index) const;
    // The index in the tree's attributes of the element's attribute name, or -1.
    int attributeIndex(const QString &name) const;
    void write(QString &out, int indent) const;

    std::shared_ptr<const XmlTree> m_tree;
    int m_index = -1;
    // What findChildElement() found last: the child, its name's bit (one of 64, from a hash of
    // the name), and the bits of the names of every child element before it. A name whose bit
    // is clear there is not before that child, so a search for it may start at that child.
    mutable int m_found = -1;
    mutable int m_foundBit = 0;
    mutable quint64 m_namesBefore = 0;
};

// A parsed document of XmlElement nodes, built in one pass over the text: several times lighter
// than a full DOM, which matters when a large site's pages are all read at once.
class XmlDocument
{
public:
    // Parses xml, namespaces read as plain names. On a document that is not well-formed, gives
    // false and the parser's message with its line and column; the document is then empty.
    bool setContent(const QByteArray &xml, QString *message = nullptr, int *line = nullptr,
                    int *column = nullptr);
    XmlElement documentElement() const;
    void clear() { m_tree.reset(); }

private:
    // Which gives documents their tree without going through setContent(), and reads them
    // nested no deeper than it can take.
    friend class XmlDocumentParser;
    bool read(const QByteArray &xml, int maximumDepth, QString *message, int *line, int *column);

    std::shared_ptr<const XmlTree> m_tree;
};
