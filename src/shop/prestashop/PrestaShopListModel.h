#pragma once

#include "shop/prestashop/PrestaShopListEntry.h"

#include <QAbstractTableModel>

// A flat, one-column list of shop entries (categories or brands) in the order given. The
// placeholder entry (id -1) shows the subclass's text, greyed and unselectable.
class PrestaShopListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit PrestaShopListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void clear();

protected:
    // The text shown for the placeholder entry.
    virtual QString placeholderText() const = 0;

    void setEntries(const PrestaShopListEntry::List &entries);
    void appendEntries(const PrestaShopListEntry::List &entries);
    // The entry of the index's row; the placeholder for a row outside the list.
    PrestaShopListEntry entry(const QModelIndex &index) const;

private:
    PrestaShopListEntry::List m_entries;
};
