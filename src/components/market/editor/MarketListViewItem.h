#pragma once

#include "components/market/MarketItem.h"
#include "components/market/MarketItemLanguageData.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QTreeWidgetItem>

// One article in the catalogue list of the general sheet: a full copy of the article with its
// texts in every language set, and the texts of the language whose title the row shows. The
// rows are the catalogue's working copy while the sheet is bound.
class MarketListViewItem : public QTreeWidgetItem
{
    Q_DECLARE_TR_FUNCTIONS(MarketListViewItem)

public:
    // A new empty row after the last top-level row of view.
    explicit MarketListViewItem(QTreeWidget *view);
    ~MarketListViewItem() override;

    // Stores the texts for the language (the empty code is kept under "#"); the columns stay.
    void setLanguageData(const QString &language, const MarketItemLanguageData &texts);
    // The texts of the language; empty ones, then kept in the row, when none were stored.
    MarketItemLanguageData languageData(const QString &language);
    bool hasLanguageData(const QString &language) const;
    // Takes the article and the language's texts and shows the title (or "[code]", or
    // "Untitled Item") and the formatted price.
    void setMarketItem(const MarketItem &item, const QString &language,
                       const MarketItemLanguageData &texts);
    // The stored language keys, the empty code written "#".
    QStringList languages() const { return m_texts.keys(); }
    const MarketItemLanguageData &shownTexts() const { return m_shownTexts; }

    MarketItem item;

private:
    QMap<QString, MarketItemLanguageData> m_texts;
    MarketItemLanguageData m_shownTexts;
};
