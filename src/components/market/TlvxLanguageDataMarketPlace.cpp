/*
 * Holds a catalogue's article texts for one language and feeds them to the passes that build the
 * search index and the web font subsets. The entries are matched to articles by position, which
 * the search pass writes into copies before indexing them. The fixed shop texts come from the
 * translation tables and are not stored here.
 */
#include "components/market/TlvxLanguageDataMarketPlace.h"

#include "components/market/TlvxDataMarketPlace.h"
#include "core/language/LanguageManager.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebFontGlyphIndex.h"

#include <QCoreApplication>

namespace {

const char *const webMessages = "WebCommonMessages";
// The "%" must survive translation: it marks the place of the cart's article count.
const char *const cartSource = QT_TRANSLATE_NOOP("WebCommonMessages", "My cart (%) article(s)");
const char *const unavailableSource = QT_TRANSLATE_NOOP("WebCommonMessages", "Unavailable");

} // namespace

void TlvxLanguageDataMarketPlace::copyFrom(const XmlMapping &other)
{
    // An object of another class has no entries to take, so the general copy handles it.
    const auto *language = dynamic_cast<const TlvxLanguageDataMarketPlace *>(&other);
    if (!language) {
        XmlMapping::copyFrom(other);
        return;
    }
    setLang(language->lang());
    items.items = language->items.items;
}

void TlvxLanguageDataMarketPlace::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("items"), items);
}

void TlvxLanguageDataMarketPlace::truncateItems(int n)
{
    // With five entries, 3 keeps the first three, while 7 or a negative number changes nothing.
    if (n >= 0 && n < items.items.size())
        items.items.resize(n);
}

QString TlvxLanguageDataMarketPlace::cartText(const QString &lang)
{
    return LanguageManager::translateTo(webMessages, cartSource, lang);
}

QString TlvxLanguageDataMarketPlace::unavailableText(const QString &lang)
{
    return LanguageManager::translateTo(webMessages, unavailableSource, lang);
}

void TlvxLanguageDataMarketPlace::applyResourceOperation(ResourceReferenceOperation *op)
{
    const int type = op->type();
    if (type == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE) {
        for (int i = 0; i < items.items.size(); ++i) {
            MarketItemLanguageData copy = items.items.at(i);
            copy.itemIndex = i;
            copy.applyResourceOperation(lang(), op);
        }
        // Returning here keeps the entries from being handed to the search pass a second time by
        // the loop at the end.
        return;
    }
    if (type == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH) {
        // The font family belongs to the catalogue, not to its texts, so it is taken from the
        // component the pass is visiting.
        const auto *market = dynamic_cast<const TlvxDataMarketPlace *>(op->currentData());
        if (market && market->fontGlyphIndexationEnabled() && op->fontGlyphIndex()) {
            const QString family = market->design().desc_font_family;
            // The digits are added because the count that replaces "%" is not known yet.
            op->fontGlyphIndex()->addText(cartText(lang()) + QStringLiteral("0123456789"), true,
                                          false, family, QString());
            op->fontGlyphIndex()->addText(unavailableText(lang()), false, false, family, QString());
        }
    }
    for (const MarketItemLanguageData &entry : std::as_const(items.items))
        entry.applyResourceOperation(QString(), op);
}
