/*
 * Holds the texts of a button for one language and feeds the label to two resource passes, the
 * font glyph index and the site search. The glyph pass also needs the owning button, because the
 * text style and the link are kept there and not in this item.
 */
#include "components/button/TlvxLanguageDataButton.h"

#include "components/button/TlvxDataButton.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"

void TlvxLanguageDataButton::copyFrom(const XmlMapping &other)
{
    const auto *item = dynamic_cast<const TlvxLanguageDataButton *>(&other);
    if (!item) {
        XmlMapping::copyFrom(other);
        return;
    }
    // Fields are copied one by one on this path, so a new field must be added here as well as in
    // xmlSerialize.
    setLang(item->lang());
    m_toolip = item->m_toolip;
    m_label = item->m_label;
}

void TlvxLanguageDataButton::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("toolip"), m_toolip);
    xmlMap(ctx, QStringLiteral("label"), m_label);
}

QString TlvxLanguageDataButton::singleLineLabel() const
{
    QString text = m_label;
    // The label "Buy\nnow" comes out as "Buy now"; the stored label keeps its line feed because
    // text is a copy.
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void TlvxLanguageDataButton::applyResourceOperation(ResourceReferenceOperation *op)
{
    switch (op->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH: {
        const auto *button = dynamic_cast<const TlvxDataButton *>(op->currentData());
        WebFontGlyphIndex *index = op->fontGlyphIndex();
        // Without an owning button, an index or the button's consent there is nothing to add.
        if (!button || !index || !button->fontGlyphIndexationEnabled())
            break;
        const ButtonGraphicProperties &props = button->graphicProps();
        // The site script writes the cart's item count into an e-shop card button.
        if (props.link().isMarketCardLink())
            index->addStyledText(QStringLiteral("0123456789"), props.textStyle());
        index->addStyledText(m_label, props.textStyle());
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
