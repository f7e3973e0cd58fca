#pragma once

#include "shop/market/AbstractMarketStockItemEditor.h"

namespace Ui {
class SimpleMarketStockItemEditor;
}

// The stock of an item without stockable options: one quantity, or, at 0, whether the item is
// out of stock or in replenishment.
class SimpleMarketStockItemEditor : public AbstractMarketStockItemEditor
{
    Q_OBJECT

public:
    SimpleMarketStockItemEditor(MarketStockItem *row, QWidget *parent = nullptr);
    ~SimpleMarketStockItemEditor() override;

    bool isStockEnabled() const override;
    // The quantity, "-2" in replenishment, "-1" out of stock (empty when dropped).
    QString stockText(bool dropOutOfStock) const override;

protected slots:
    void on_sbStock_valueChanged();

private:
    Ui::SimpleMarketStockItemEditor *ui;
};
