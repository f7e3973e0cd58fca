#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QMetaType>
#include <QModelIndexList>
#include <QPointer>
#include <QStringList>

class PrestaShopSynchronizer;

// The products chosen for a shop block or found by a search, in display order, shown with the
// name and picture that the synchroniser knows for the model's language.
class PrestaShopProductModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // One product of the shop, made implicitly from its id and compared by it.
    struct Product
    {
        using List = QList<Product>;

        Product(int id = -1)
            : id(id)
        {}

        bool operator==(const Product &other) const { return id == other.id; }
        bool operator!=(const Product &other) const { return id != other.id; }
        bool operator<(const Product &other) const { return id < other.id; }

        int id;
    };

    explicit PrestaShopProductModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setSynchronizer(PrestaShopSynchronizer *synchronizer);
    PrestaShopSynchronizer *synchronizer() const { return m_synchronizer; }
    void setLanguage(const QString &language);
    QString language() const { return m_language; }

    void setProducts(const Product::List &products);
    // Appends the products the model does not hold yet, each once, in the list's order.
    void addProducts(const Product::List &products);
    void addProduct(const Product &product) { addProducts(Product::List{product}); }
    void clear();
    // Removes the rows of the indexes; every persistent index becomes invalid.
    void removeProducts(const QModelIndexList &indexes);
    void removeProducts(const QModelIndex &index) { removeProducts(QModelIndexList{index}); }
    // Move the rows of the indexes one row up or down, adjacent rows as one block; persistent
    // indexes follow their product. Nothing happens when an index lies outside the list or a
    // row would leave it.
    void moveUp(const QModelIndexList &indexes);
    void moveUp(const QModelIndex &index) { moveUp(QModelIndexList{index}); }
    void moveDown(const QModelIndexList &indexes);
    void moveDown(const QModelIndex &index) { moveDown(QModelIndexList{index}); }

    Product::List products() const { return m_products; }
    // The product of the index's row; id -1 for a row outside the list.
    Product productAt(const QModelIndex &index) const;
    // The index of the first row holding product; invalid when it is absent.
    QModelIndex indexOfProduct(const Product &product, int column = 0) const;

    // Each text read as a decimal id (0 when it is no number), in order.
    static Product::List toProductList(const QStringList &ids);
    // Each id in decimal, in order.
    static QStringList toStringList(const Product::List &products);

signals:
    void changed();

protected slots:
    // Views fetch names and pictures again.
    void updateData();

private:
    // The distinct rows of indexes, ascending; empty when one of them lies outside the list.
    QList<int> rowsInside(const QModelIndexList &indexes) const;
    // Moves each row by step (-1 or 1), then points every persistent index at its product's
    // new row.
    void shiftRows(const QList<int> &rows, int step);

    QPointer<PrestaShopSynchronizer> m_synchronizer;
    QString m_language;
    Product::List m_products;
};

Q_DECLARE_METATYPE(PrestaShopProductModel::Product::List)
