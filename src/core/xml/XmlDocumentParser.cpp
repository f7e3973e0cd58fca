#include "core/xml/XmlDocumentParser.h"

#include "core/xml/XmlAttributeEscaper.h"
#include "core/xml/XmlCharacterFilter.h"

#include <QDebug>
#include <QDomDocument>

namespace {

bool setContent(const QByteArray &xml, QDomDocument &document, XmlDocumentParser::Failure *failure)
{
    int depth = 0;
    const QByteArray escaped = XmlAttributeEscaper::escapeRawWhitespace(xml, &depth);
    if (depth > XmlDocumentParser::maximumDepth) {
        if (failure) {
            failure->message = QStringLiteral("elements nested more than %1 levels deep")
                                   .arg(XmlDocumentParser::maximumDepth);
            failure->line = 0;
            failure->column = 0;
        }
        return false;
    }
    if (document.setContent(escaped, false))
        return true;
    // The rewritten text can differ in line and column: report the error as found in the
    // original text, which fails the same way.
    if (failure)
        document.setContent(xml, false, &failure->message, &failure->line, &failure->column);
    return false;
}

} // namespace

bool XmlDocumentParser::parse(const QByteArray &xml, QDomDocument &document, const QString &source,
                              Failure *failure)
{
    if (xml.size() > maximumSize) {
        document.clear();
        if (failure)
            *failure = {sizeLimitText(xml.size()), 0, 0};
        return false;
    }
    if (setContent(xml, document, failure))
        return true;
    // Documents written before such characters were left out may hold them: the document is
    // read without them rather than refused.
    qsizetype removed = 0;
    const QByteArray allowed = XmlCharacterFilter::allowedDocument(xml, &removed);
    if (removed == 0 || !setContent(allowed, document, nullptr))
        return false;
    qWarning().noquote() << QStringLiteral("XmlMapping: %1 characters that XML cannot hold were "
                                           "left out of %2")
                                .arg(removed)
                                .arg(source);
    return true;
}

QString XmlDocumentParser::sizeLimitText(qsizetype size)
{
    return QStringLiteral("document too large: %1 bytes, more than the %2 bytes that can be read")
        .arg(size)
        .arg(maximumSize);
}
