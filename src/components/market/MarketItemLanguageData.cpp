/*
 * Stores the texts of one article in one language and feeds them to two indexations. The
 * operation's type picks the branch: font glyphs take the title and sub title, the search engine
 * takes those and the description, and other types end without effect.
 */
#include "components/market/MarketItemLanguageData.h"

#include "components/market/TlvxDataMarketPlace.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"

void MarketItemLanguageData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("title"), title);
    xmlMap(ctx, QStringLiteral("sub_title"), sub_title);
    xmlMap(ctx, QStringLiteral("description"), description);
    xmlMap(ctx, QStringLiteral("options_0_title"), options_0_title);
    xmlMap(ctx, QStringLiteral("options_1_title"), options_1_title);
    xmlMap(ctx, QStringLiteral("options_2_title"), options_2_title);
    xmlMap(ctx, QStringLiteral("options_0"), options_0);
    xmlMap(ctx, QStringLiteral("options_1"), options_1);
    xmlMap(ctx, QStringLiteral("options_2"), options_2);
}

void MarketItemLanguageData::applyResourceOperation(const QString &language,
                                                    ResourceReferenceOperation *op) const
{
    // Both branches need the catalogue itself, for its font family or its search location; other
    // current data, null included, ends the call here.
    const auto *market = dynamic_cast<const TlvxDataMarketPlace *>(op->currentData());
    if (!market)
        return;
    if (op->type() == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH) {
        WebFontGlyphIndex *glyphs = op->fontGlyphIndex();
        if (!glyphs || !market->fontGlyphIndexationEnabled())
            return;
        const QString family = market->design().desc_font_family;
        glyphs->addText(title, true, false, family, QString());
        glyphs->addText(sub_title, false, false, family, QString());
        return;
    }
    if (op->type() != ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE
        || !op->searchIndexBuilder())
        return;
    // The location is built from itemIndex, so that must hold the article's position by now; the
    // three texts share the one location.
    const QString location = market->searchLocation(op, itemIndex);
    for (const QString *text : {&title, &sub_title, &description})
        op->searchIndexBuilder()->addText(language, *text, location, 1);
}
