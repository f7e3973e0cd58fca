/*
 * Holds what the stock editors share: choosing the editor for a row, running it modally and
 * preparing the common controls. editRow() goes through run(), which goes through create(), and
 * only an accepted dialog hands back a flag and a text. Quantities above 0 live in the spin box,
 * while the negative states live as item data in the combo box.
 */
#include "shop/market/AbstractMarketStockItemEditor.h"

#include "shop/market/AdvancedMarketStockItemEditor.h"
#include "shop/market/MarketStockItem.h"
#include "shop/market/SimpleMarketStockItemEditor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <limits>
#include <memory>

// Keeps the bare row pointer, so the row must outlive the editor.
AbstractMarketStockItemEditor::AbstractMarketStockItemEditor(MarketStockItem *row, QWidget *parent)
    : QDialog(parent)
    , m_row(row)
{}

AbstractMarketStockItemEditor::~AbstractMarketStockItemEditor() = default;

AbstractMarketStockItemEditor *AbstractMarketStockItemEditor::create(MarketStockItem *row,
                                                                     QWidget *parent)
{
    if (row->data(MarketStockItem::HasStockableOptionsRole).toBool())
        return new AdvancedMarketStockItemEditor(row, parent);
    return new SimpleMarketStockItemEditor(row, parent);
}

bool AbstractMarketStockItemEditor::run(MarketStockItem *row, QWidget *parent, bool *stockEnabled,
                                        QString *stockText)
{
    // The editor is destroyed on return even though it has a parent; otherwise each run would
    // leave a hidden dialog behind until the parent goes. On cancel the output arguments stay
    // untouched.
    const std::unique_ptr<AbstractMarketStockItemEditor> editor(create(row, parent));
    if (editor->exec() != QDialog::Accepted)
        return false;
    *stockEnabled = editor->isStockEnabled();
    *stockText = editor->stockText(true);
    return true;
}

bool AbstractMarketStockItemEditor::editRow(MarketStockItem *row, QWidget *parent)
{
    bool enabled = false;
    QString text;
    if (!run(row, parent, &enabled, &text))
        return false;
    // Both calls are made before the results are combined; writing them straight into the || would
    // skip the text whenever the flag had changed.
    const bool flagChanged = row->setData(MarketStockItem::StockManagedRole, enabled);
    const bool textChanged = row->setData(MarketStockItem::StockTextRole, text);
    return flagChanged || textChanged;
}

void AbstractMarketStockItemEditor::fillStateList(QComboBox *box)
{
    box->clear();
    for (const int state : {-2, -1})
        box->addItem(MarketStockItem::stateText(state), state);
}

void AbstractMarketStockItemEditor::selectState(QComboBox *box, qint64 quantity)
{
    // 0 is looked up as -1 and -2 as itself. A positive quantity is bounded to 0 and anything
    // below -2 to -3; neither is in the list, so findData() gives -1 and nothing is selected.
    box->setCurrentIndex(
        box->findData(int(quantity == 0 ? -1 : qBound(qint64(-3), quantity, qint64(0)))));
}

void AbstractMarketStockItemEditor::setUpStockControls(QGroupBox *enableStock, QLabel *stockLabel,
                                                       QLabel *stateLabel, QSpinBox *stock,
                                                       QComboBox *state)
{
    // Gives both labels the wider of their two widths, so that the fields beside them line up.
    const int width
        = qMax(stockLabel->minimumSizeHint().width(), stateLabel->minimumSizeHint().width());
    stockLabel->setMinimumWidth(width);
    stateLabel->setMinimumWidth(width);
    fillStateList(state);
    enableStock->setChecked(m_row->data(MarketStockItem::StockManagedRole).toBool());
    // The range starts at 0 because the states -1 and -2 are never shown as numbers.
    stock->setRange(0, std::numeric_limits<int>::max());
}

void AbstractMarketStockItemEditor::showStateControls(QWidget *label, QWidget *colon,
                                                      QWidget *state, bool visible)
{
    label->setVisible(visible);
    colon->setVisible(visible);
    state->setVisible(visible);
}
