#pragma once

#include <QByteArray>
#include <QString>

class XmlDocument;

// Turns a stored document into a tree of elements the way every reader of the mapping layer needs
// it: raw whitespace inside attribute values kept as written, characters that XML 1.0 cannot hold
// left out with a warning instead of failing the whole document, and documents too large or
// too deeply nested to be read safely refused with a clear message.
class XmlDocumentParser
{
public:
    // The largest document read, in bytes: the largest page of a real site is a few MB.
    static constexpr qsizetype maximumSize = 64 * 1024 * 1024;
    // The deepest nesting of elements read: the deepest folder tree of a real site stays far
    // below it, and deeper documents would exhaust the stack of the recursive readers.
    static constexpr int maximumDepth = 512;

    struct Failure
    {
        QString message;
        int line = 0;
        int column = 0;
    };

    // source names the document in the warning given when characters are left out.
    static bool parse(const QByteArray &xml, XmlDocument &document, const QString &source,
                      Failure *failure = nullptr);
    static QString sizeLimitText(qsizetype size);
    static QString depthLimitText();

private:
    // The document after the characters XML cannot hold were left out: rewritten for the
    // general reader and read no deeper than maximumDepth.
    static bool readRewritten(const QByteArray &xml, XmlDocument &document, Failure *failure);
};
