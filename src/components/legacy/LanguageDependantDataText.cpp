/*
 * Maps the text to XML with its font sizes normalised both ways, and builds a document from it on
 * first request.
 */
#include "components/legacy/LanguageDependantDataText.h"

#include "components/legacy/OlderTextRepairs.h"
#include "components/text/TextCompDocument.h"
#include "core/xml/XmlMappingContext.h"

LanguageDependantDataText::~LanguageDependantDataText()
{
    // QPointer does not own its target. It turns null when the document is deleted elsewhere, and
    // deleting null does nothing.
    delete m_document.data();
}

void LanguageDependantDataText::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    if (ctx->isReading()) {
        QString text;
        xmlMap(ctx, QStringLiteral("text"), text);
        m_text = normalizeFontSizes(text);
    } else {
        // Only the written copy is normalised; m_text stays as it was set.
        QString text = normalizeFontSizes(m_text);
        xmlMap(ctx, QStringLiteral("text"), text);
    }
}

TextCompDocument *LanguageDependantDataText::document()
{
    // Also true after the document was deleted elsewhere: a new one is then built from the current
    // m_text. While a document exists, setText does not change it.
    if (!m_document) {
        m_document = new TextCompDocument;
        m_document->setHtml(m_text);
    }
    return m_document;
}
