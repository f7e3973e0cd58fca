#include "components/menu/DynMenuNodeData.h"

#include "components/menu/TlvxDataDynMenu.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"

DynMenuNodeData::DynMenuNodeData(const QString &label)
{
    setLabel(label);
}

void DynMenuNodeData::setLabel(const QString &label)
{
    m_label = label;
    m_label.remove(QLatin1Char('\n'));
}

QString DynMenuNodeData::displayLabel() const
{
    return m_maxVisible > 0 ? m_label.left(m_maxVisible) : m_label;
}

void DynMenuNodeData::resetLayout()
{
    m_maxVisible = 0;
    m_rootWidth = 0;
}

void DynMenuNodeData::applyResourceOperation(const QString &languageCode,
                                             ResourceReferenceOperation *op) const
{
    if (!op)
        return;
    switch (op->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH: {
        const auto *menu = dynamic_cast<const TlvxDataDynMenu *>(op->currentData());
        WebFontGlyphIndex *index = op->fontGlyphIndex();
        if (!menu || !index || !menu->fontGlyphIndexationEnabled())
            break;
        // A label may move to either level in the editor, so it is indexed under both.
        index->addStyledText(m_label, menu->design().rootStyle().textStyle());
        index->addStyledText(m_label, menu->design().submenuStyle().textStyle());
        break;
    }
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (op->searchIndexBuilder())
            op->searchIndexBuilder()->addText(languageCode, m_label, QString(), 1);
        break;
    default:
        break;
    }
}

void DynMenuNodeData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("label"), m_label);
    xmlMap(ctx, QStringLiteral("root_width"), m_rootWidth);
    xmlMap(ctx, QStringLiteral("max_visible"), m_maxVisible);
    xmlMap(ctx, QStringLiteral("hidden"), m_hidden);
}
