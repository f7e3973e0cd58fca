#pragma once

#include "shop/market/AbstractMarketStockItemEditor.h"

#include <QList>
#include <QStringList>

class QGroupBox;
class QListWidget;

namespace Ui {
class AdvancedMarketStockItemEditor;
}

// The stock of an item whose options form combinations: one quantity or state per
// combination of the values of its active option groups, kept as lines "key=quantity" (the
// key the value positions of the three groups, -1 for a group that takes no part). Every value
// of a list shows how the combinations under it stand.
class AdvancedMarketStockItemEditor : public AbstractMarketStockItemEditor
{
    Q_OBJECT

public:
    AdvancedMarketStockItemEditor(MarketStockItem *row, QWidget *parent = nullptr);
    ~AdvancedMarketStockItemEditor() override;

    bool isStockEnabled() const override;
    // The lines that fit the option groups, joined with "|"; dropOutOfStock leaves out the
    // "=-1" lines. With stock management off the lines are kept by the item's own stockable
    // groups, so that switching it off and on again loses nothing.
    QString stockText(bool dropOutOfStock) const override;

    // Per group: stock management on, the group stockable and with at least one value.
    QList<bool> activeFlags() const;
    // The lines that fit the flags and the value counts of the three lists.
    QStringList validLines(const QStringList &lines, const QList<bool> &flags) const;
    // The positions of the selected values joined with "/" (-1 for none); with requireComplete,
    // a null text while an active group with values has none selected.
    QString currentKey(bool requireComplete) const;
    // The first working line whose key is key, with its position; empty and -1 for none.
    QString findCombinationLine(const QString &key, int *position = nullptr) const;
    // The product of the value counts of the active groups (the current ones for no flags); 0
    // without an active group.
    qint64 combinationCount(QList<bool> flags = QList<bool>()) const;

    QListWidget *optionList(int group) const;
    QGroupBox *optionGroupBox(int group) const;
    // The selected row of the group's list, -1 for none.
    int selectedRow(int group) const;

signals:
    void updateListWidgetsRequested();

protected slots:
    void on_gbEnableStock_clicked();
    void onItemSelectionChanged();
    void editingFinished();

private:
    void fillOptionGroups();
    void updateInformations();

    Ui::AdvancedMarketStockItemEditor *ui;
    QStringList m_lines;
};
