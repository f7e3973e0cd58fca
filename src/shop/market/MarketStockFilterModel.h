#pragma once

#include <QSortFilterProxyModel>

class MarketStockModel;

// The stock rows as views show them: filtered case-insensitively on the display texts of every
// column, in the model's order unless a view sorts them.
class MarketStockFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit MarketStockFilterModel(MarketStockModel *model);
    ~MarketStockFilterModel() override;

    // The typed filter text as an unanchored, case-insensitive expression: "*" any text, "?" any
    // character, a closed "[...]" a character set ("[!...]" its complement); everything else,
    // and a set that makes no valid expression, matches literally.
    static QRegularExpression filterExpression(const QString &text);
};
