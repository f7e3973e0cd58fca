/*
 * Copies, stores and indexes the button label and tooltip of a search box in one language. Copying
 * and serialization treat both texts alike, while resource operations read the label alone and
 * skip silently when the operation carries no index or builder.
 */
#include "components/media/TlvxLanguageDataSearchEngine.h"

#include "components/media/TlvxDataSearchEngine.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"

void TlvxLanguageDataSearchEngine::copyFrom(const XmlMapping &other)
{
    // A null result means another mapping type, which takes the generic XmlMapping path instead of
    // the field-by-field copy.
    const auto *item = dynamic_cast<const TlvxLanguageDataSearchEngine *>(&other);
    if (!item) {
        XmlMapping::copyFrom(other);
        return;
    }
    setLang(item->lang());
    m_toolip = item->m_toolip;
    m_label = item->m_label;
}

void TlvxLanguageDataSearchEngine::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    // The key is part of the stored format: respelled, it would no longer match the tooltips in
    // existing records.
    xmlMap(ctx, QStringLiteral("toolip"), m_toolip);
    xmlMap(ctx, QStringLiteral("label"), m_label);
}

void TlvxLanguageDataSearchEngine::applyResourceOperation(ResourceReferenceOperation *op)
{
    switch (op->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH: {
        const auto *box = dynamic_cast<const TlvxDataSearchEngine *>(op->currentData());
        WebFontGlyphIndex *index = op->fontGlyphIndex();
        // The text style belongs to the box, not to this entry, so the label is added only while a
        // search box is the operation's current data.
        if (box && index && box->fontGlyphIndexationEnabled())
            index->addStyledText(m_label, box->buttonGraphics().textStyle());
        break;
    }
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (op->searchIndexBuilder())
            op->searchIndexBuilder()->addText(lang(), m_label, QString(), 1);
        break;
    default:
        break;
    }
}
