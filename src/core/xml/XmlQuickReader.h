#pragma once

#include <QByteArray>

struct XmlTree;

// Reads the documents the program writes, UTF-8 XML of elements, attributes and text, several
// times faster than a general reader: reading a large site's pages is most of its first
// generation. It takes only what it can read exactly as Qt's stream reader does (plain ASCII
// names, the five predefined entities and character references in attribute values, text
// without references) and refuses anything else, a fault included, without judging it: the
// caller then reads the document with the general reader.
class XmlQuickReader
{
public:
    // The document's nodes appended to tree (empty), or false, tree then in any state.
    static bool read(const QByteArray &xml, XmlTree &tree);
    // The same for a document as stored, before XmlDocumentParser rewrites it: raw tabs and line
    // ends inside values are kept as written, as the rewriting keeps them, and the document is
    // refused whenever the rewriting would change it otherwise (a character XML cannot hold) or
    // its elements nest deeper than maximumDepth. The tree is the one the rewritten document
    // reads to, without the copies and passes of rewriting it.
    static bool readStored(const QByteArray &xml, XmlTree &tree, int maximumDepth);

    // Whether documents are offered to this reader before the general one (the default). Tests
    // turn it off to compare what both read.
    static void setEnabled(bool enabled);
    static bool isEnabled();
};
