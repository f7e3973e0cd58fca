#include "core/xml/XmlDocumentParser.h"

#include "core/xml/XmlAttributeEscaper.h"
#include "core/xml/XmlCharacterFilter.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlQuickReader.h"
#include "core/xml/XmlTree.h"

#include <QDebug>

bool XmlDocumentParser::readRewritten(const QByteArray &xml, XmlDocument &document,
                                      Failure *failure)
{
    int depth = 0;
    // Leaving the blank text between tags out is a copy of the whole document, which saves Qt's
    // reader time but costs the quick reader more than it reads: it skips that text itself.
    const QByteArray escaped = XmlQuickReader::isEnabled()
                                   ? XmlAttributeEscaper::escapeRawWhitespace(xml, &depth)
                                   : XmlAttributeEscaper::prepareForParsing(xml, &depth);
    if (depth > maximumDepth) {
        if (failure)
            *failure = {depthLimitText(), 0, 0};
        return false;
    }
    if (document.read(escaped, maximumDepth, nullptr, nullptr, nullptr))
        return true;
    // The rewritten text can differ in line and column: report the error as found in the text
    // before the rewriting, which fails the same way.
    if (failure)
        document.read(xml, maximumDepth, &failure->message, &failure->line, &failure->column);
    return false;
}

bool XmlDocumentParser::parse(const QByteArray &xml, XmlDocument &document, const QString &source,
                              Failure *failure)
{
    if (xml.size() > maximumSize) {
        document.clear();
        if (failure)
            *failure = {sizeLimitText(xml.size()), 0, 0};
        return false;
    }
    // Nearly every document is one the program wrote, which neither filtering nor rewriting
    // changes: the quick reader takes it as stored, which saves copying and scanning it twice.
    if (XmlQuickReader::isEnabled()) {
        auto tree = std::make_shared<XmlTree>();
        if (XmlQuickReader::readStored(xml, *tree, maximumDepth)) {
            document.m_tree = std::move(tree);
            return true;
        }
    }
    // What the writer leaves out is left out before parsing too: the parser accepts some of
    // those characters (a NUL inside a name), and a document read with them would be written
    // back in a form that no longer reads. Documents written before such characters were left
    // out are read without them, with a warning, rather than refused.
    qsizetype removed = 0;
    const QByteArray allowed = XmlCharacterFilter::allowedDocument(xml, &removed);
    if (!readRewritten(allowed, document, failure))
        return false;
    if (removed > 0) {
        qWarning().noquote() << QStringLiteral("XmlMapping: %1 characters that XML cannot hold "
                                               "were left out of %2")
                                    .arg(removed)
                                    .arg(source);
    }
    return true;
}

QString XmlDocumentParser::sizeLimitText(qsizetype size)
{
    return QStringLiteral("document too large: %1 bytes, more than the %2 bytes that can be read")
        .arg(size)
        .arg(maximumSize);
}

QString XmlDocumentParser::depthLimitText()
{
    return QStringLiteral("elements nested more than %1 levels deep").arg(maximumDepth);
}
