#pragma once

#include <QByteArray>

// Stored documents hold raw tabs, line feeds and carriage returns inside attribute values, and
// expect them back as written. An XML parser normalises such characters to blanks, so before
// parsing they are rewritten as character references. Comments, CDATA sections, processing
// instructions, declarations and text between elements are left untouched. The same pass over
// the tags measures how deeply the elements are nested, so that a document too deep to be read
// safely is refused before any parsing.
class XmlAttributeEscaper
{
public:
    static QByteArray escapeRawWhitespace(const QByteArray &xml, int *maximumDepth = nullptr);
    // The same, and text made only of blanks between two tags, which a document never holds, is
    // left out: the parser then has a third less to read in an indented file.
    static QByteArray prepareForParsing(const QByteArray &xml, int *maximumDepth = nullptr);
};
