#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

class AdvancedMarketStockItemEditor;

// Draws the values of one option group of the combination editor with how their combinations
// stand: in the last active group the state of the combination the value completes, in the
// first (and, once a first value is chosen, the middle) group green when every combination
// under the value is in stock, red when none is, orange otherwise.
class MarketStockOptionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    MarketStockOptionDelegate(AdvancedMarketStockItemEditor *editor, int group);
    ~MarketStockOptionDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The icon of a value row of the group; empty when the group shows none.
    QIcon optionIcon(const QModelIndex &index) const;
    // The quantity of the combination the row would complete with the other selected values:
    // -1 without a line, 0 while too few other values are selected.
    qint64 combinationQuantity(const QModelIndex &index) const;

private:
    AdvancedMarketStockItemEditor *m_editor;
    int m_group;
};
