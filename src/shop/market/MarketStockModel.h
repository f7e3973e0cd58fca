#pragma once

#include "shop/market/MarketStockItem.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimer>

class MarketStockFilterModel;

// The stock rows of a site as a table: a check column, the quantity with its stock indicator,
// the title, sub-title and product code. Changes are staged in the model's own copies of the
// rows and written into the catalogue items by persistData(). Views show the model through its
// filter model, whose filter follows the typed text once 400 ms passed without a change.
class MarketStockModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { CheckColumn, QuantityColumn, TitleColumn, SubTitleColumn, CodeColumn };

    explicit MarketStockModel(QObject *parent = nullptr);
    ~MarketStockModel() override;

    void setItems(const QList<MarketStockItem> &items);
    void clear();
    QList<MarketStockItem> items() const { return m_rows; }
    // The row at an index of the filter model; a default row for none.
    MarketStockItem item(const QModelIndex &filterIndex) const;
    // The first row equal to item, at column, as an index of the filter model; invalid for none.
    QModelIndex indexOf(const MarketStockItem &item, int column) const;
    QList<MarketStockItem *> modifiedItems();
    MarketStockFilterModel *filterModel();
    QModelIndex mapToSource(const QModelIndex &filterIndex);
    QModelIndex mapFromSource(const QModelIndex &index);
    // The site address of the image addresses of every row (the signed-in identity's site).
    void setImageBaseUrl(const QString &url);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The quantity column's text for a row: "X" when its stock is not managed, else the total
    // of its quantities in stock; the counts, when asked for, receive that total, the number of
    // entries in stock and the number of combinations of its stockable options (1 without).
    static QString quantityText(const MarketStockItem &row, qint64 *total = nullptr,
                                qint64 *inStock = nullptr, qint64 *combinations = nullptr);
    // The indicator level of a row: 0 all combinations in stock, 2 none, 1 some; -1 for no
    // indicator (no combination).
    static int indicatorLevel(const MarketStockItem &row);

public slots:
    void persistData();
    void setFilterString(QString filter);

protected slots:
    void filterTimer_timeout();

private:
    bool hasRow(const QModelIndex &index) const;

    MarketStockFilterModel *m_filterModel = nullptr;
    QTimer *m_filterTimer = nullptr;
    QString m_pendingFilter;
    QString m_imageBaseUrl;
    QList<MarketStockItem> m_rows;
    QSet<int> m_modifiedRows;
};
