#pragma once

#include <QDialog>
#include <QString>

class MarketStockItem;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

// A dialog that edits the stock of one catalogue item through its stock row. The caller runs
// it modally and, once accepted, reads whether stock is managed and the stock text to store.
class AbstractMarketStockItemEditor : public QDialog
{
    Q_OBJECT

public:
    ~AbstractMarketStockItemEditor() override;

    virtual bool isStockEnabled() const = 0;
    // The stock text; dropOutOfStock leaves out what only says "Stock out", as stored texts do.
    virtual QString stockText(bool dropOutOfStock) const = 0;

    // The editor that fits the row: the combination editor for an item with stockable
    // options, else the single-quantity editor.
    static AbstractMarketStockItemEditor *create(MarketStockItem *row, QWidget *parent);
    // Runs the fitting editor modally; when accepted, true with the management flag and the
    // stock text to store.
    static bool run(MarketStockItem *row, QWidget *parent, bool *stockEnabled, QString *stockText);
    // Runs the fitting editor and stages its result in the row; true when that changed the
    // row's flag or text (persistData() then writes them into the item).
    static bool editRow(MarketStockItem *row, QWidget *parent);

    // The two states a quantity of 0 can stand for, replenishment first, each with its value.
    static void fillStateList(QComboBox *box);
    // Selects the state of the value: "Stock out" for 0, none for a value without a state.
    static void selectState(QComboBox *box, qint64 quantity);

protected:
    AbstractMarketStockItemEditor(MarketStockItem *row, QWidget *parent);

    // The steps both editors share once their form is built.
    void setUpStockControls(QGroupBox *enableStock, QLabel *stockLabel, QLabel *stateLabel,
                            QSpinBox *stock, QComboBox *state);
    // The state's label, colon and list show only while the quantity is 0 or less.
    static void showStateControls(QWidget *label, QWidget *colon, QWidget *state, bool visible);

    MarketStockItem *m_row = nullptr;
};
