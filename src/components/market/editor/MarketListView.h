#pragma once

#include <QTreeWidget>

// The list of a catalogue's articles in the general sheet: name and price, one row per
// article in catalogue order. Return and double clicks are reported; Delete is left to the
// sheet.
class MarketListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit MarketListView(QWidget *parent = nullptr);
    ~MarketListView() override;

public slots:
    // Move the selected rows by one place, keeping them selected; nothing moves when one of
    // them is already at the end it moves to.
    void upCurrentMarketItem();
    void downCurrentMarketItem();

signals:
    void sig_keyDoubleClic();
    // Never emitted: the sheet removes articles itself.
    void sig_keyDelete();
    void sig_keyReturn();

protected slots:
    void onItemDoubleClicked(QTreeWidgetItem *it, int col);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
