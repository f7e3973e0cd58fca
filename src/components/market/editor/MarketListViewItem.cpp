/*
 * Keeps one article with its texts per language and derives the two visible columns from them;
 * only setMarketItem refreshes the columns.
 */
#include "components/market/editor/MarketListViewItem.h"

#include "project/shop/MarketOptions.h"

namespace {

QString marketLanguageKey(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("#") : language;
}

} // namespace

MarketListViewItem::MarketListViewItem(QTreeWidget *view)
    : QTreeWidgetItem(view, QTreeWidgetItem::Type)
{}

MarketListViewItem::~MarketListViewItem() = default;

void MarketListViewItem::setLanguageData(const QString &language,
                                         const MarketItemLanguageData &texts)
{
    m_texts.insert(marketLanguageKey(language), texts);
}

MarketItemLanguageData MarketListViewItem::languageData(const QString &language)
{
    // operator[] inserts an empty entry for an unknown key, so after this call hasLanguageData is
    // true for that language and languages() lists it.
    return m_texts[marketLanguageKey(language)];
}

bool MarketListViewItem::hasLanguageData(const QString &language) const
{
    return m_texts.contains(marketLanguageKey(language));
}

void MarketListViewItem::setMarketItem(const MarketItem &article, const QString &language,
                                       const MarketItemLanguageData &texts)
{
    item = article;
    // A separate copy: a later setLanguageData, even for the same language, leaves the shown texts
    // as they are.
    m_shownTexts = texts;
    setLanguageData(language, texts);
    QString name = texts.title;
    if (name.isEmpty()) {
        name = item.code_product.isEmpty()
                   ? tr("Untitled Item")
                   : QLatin1Char('[') + item.code_product + QLatin1Char(']');
    }
    setText(0, name);
    // Text that is no number converts to 0 and is shown as that price.
    setText(1, MarketOptions::options()->formatPrice(item.priceText().toDouble()));
}
