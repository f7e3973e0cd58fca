#pragma once

// What a document reads to with the quick reader offered it and without, to compare the two:
// the tree written back whole (names, attributes in order, every text node), or the fault.

#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlQuickReader.h"

#include <QByteArray>
#include <QString>

namespace XmlReadings {

struct Reading
{
    bool read = false;
    // Written back without indentation: a deep tree would be mostly margins.
    QString tree;
    QString message;
    int line = 0;
    int column = 0;

    bool operator==(const Reading &other) const
    {
        return read == other.read && tree == other.tree && message == other.message
               && line == other.line && column == other.column;
    }
};

// As stored files are read (filtered, rewritten, held to the depth limit), or as a document is
// that the program has just written.
enum class Way { AsStored, AsWritten };

inline Reading reading(const QByteArray &xml, Way way, bool quick)
{
    XmlQuickReader::setEnabled(quick);
    XmlDocument document;
    Reading result;
    if (way == Way::AsStored) {
        XmlDocumentParser::Failure failure;
        result.read = XmlDocumentParser::parse(xml, document, QString(), &failure);
        result.message = failure.message;
        result.line = failure.line;
        result.column = failure.column;
    } else {
        result.read = document.setContent(xml, &result.message, &result.line, &result.column);
    }
    result.tree = document.documentElement().toString(0);
    XmlQuickReader::setEnabled(true);
    return result;
}

} // namespace XmlReadings
