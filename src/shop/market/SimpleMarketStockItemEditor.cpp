/*
 * Edits a stock that is one number. The constructor splits the row's stock text into a spin box
 * for positive quantities and a state box for the rest, and stockText() joins the two again. The
 * state box counts only while the spin box is at 0.
 */
#include "shop/market/SimpleMarketStockItemEditor.h"
#include "ui_SimpleMarketStockItemEditor.h"

#include "project/shop/MarketCombinationLines.h"
#include "shop/market/MarketStockItem.h"

#include <limits>

SimpleMarketStockItemEditor::SimpleMarketStockItemEditor(MarketStockItem *row, QWidget *parent)
    : AbstractMarketStockItemEditor(row, parent)
    , ui(new Ui::SimpleMarketStockItemEditor)
{
    ui->setupUi(this);
    setUpStockControls(ui->gbEnableStock, ui->lStock, ui->lState, ui->sbStock, ui->cbState);
    const qint64 quantity = readStockQuantity(row->data(MarketStockItem::StockTextRole).toString());
    // Larger quantities than an int holds are shown as the largest int.
    if (quantity > 0) {
        ui->sbStock->setValue(int(qMin<qint64>(quantity, std::numeric_limits<int>::max())));
    } else {
        // The spin box goes first: its change to 0 can run the slot below, which would replace the
        // stored state.
        ui->sbStock->setValue(0);
        selectState(ui->cbState, quantity);
    }
    showStateControls(ui->lState, ui->lState1, ui->cbState, ui->sbStock->value() <= 0);
}

SimpleMarketStockItemEditor::~SimpleMarketStockItemEditor()
{
    delete ui;
}

bool SimpleMarketStockItemEditor::isStockEnabled() const
{
    return ui->gbEnableStock->isChecked();
}

QString SimpleMarketStockItemEditor::stockText(bool dropOutOfStock) const
{
    int value = ui->sbStock->value();
    // At 0 the number comes from the state box's item data.
    if (value == 0)
        value = ui->cbState->currentData().toInt();
    if (value == -1 && dropOutOfStock)
        return QString();
    return QString::number(value);
}

void SimpleMarketStockItemEditor::on_sbStock_valueChanged()
{
    const int value = ui->sbStock->value();
    showStateControls(ui->lState, ui->lState1, ui->cbState, value <= 0);
    if (value == 0)
        selectState(ui->cbState, 0);
}
