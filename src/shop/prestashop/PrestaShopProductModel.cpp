/*
 * Holds an ordered list of distinct product ids and nothing else about them: data() looks up the
 * name and picture in the synchroniser at each call, so a reply needs only a dataChanged to show.
 * Additions, removals and moves tell the views first and then emit changed(). Moves share
 * rowsInside for the checks and shiftRows for the work. The synchroniser is held by a QPointer, so
 * the rows fall back to numbered names and placeholders once it is gone.
 */
#include "shop/prestashop/PrestaShopProductModel.h"

#include "shop/prestashop/PrestaShopPictures.h"
#include "shop/prestashop/PrestaShopProductDetails.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QIcon>
#include <QPixmap>
#include <QSet>

#include <algorithm>

PrestaShopProductModel::PrestaShopProductModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    PrestaShopPictures::ensureLoaded();
    // Lets the list travel through queued connections and variants.
    qRegisterMetaType<Product::List>();
}

int PrestaShopProductModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_products.size());
}

int PrestaShopProductModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant PrestaShopProductModel::data(const QModelIndex &index, int role) const
{
    // An invalid index answers the id role with -1, the same "no product" value as a default
    // Product.
    if (!index.isValid())
        return role == Qt::UserRole ? QVariant(-1) : QVariant();
    const int id = productAt(index).id;
    PrestaShopProductDetails details;
    details.id = id;
    QPixmap picture;
    if (m_synchronizer) {
        // On a miss image() asks the shop and returns the placeholder; imageReceived later leads
        // back here through updateData.
        details = m_synchronizer->product(m_language, id);
        picture = m_synchronizer->image(m_language, id);
    } else {
        picture = QPixmap(PrestaShopSynchronizer::placeholderPicture);
    }
    // Until the shop has named product 12, it shows as "Product #12".
    const QString name = details.name.isEmpty() ? tr("Product #%1").arg(id) : details.name;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return name;
    case Qt::ToolTipRole:
    case Qt::WhatsThisRole:
        // Shop names are outside text: shown literally, never as markup.
        return QString(QStringLiteral("<qt>") + name.toHtmlEscaped() + QStringLiteral("</qt>"));
    case Qt::DecorationRole:
        return QIcon(picture);
    case Qt::UserRole:
        return id;
    default:
        return QVariant();
    }
}

void PrestaShopProductModel::setSynchronizer(PrestaShopSynchronizer *synchronizer)
{
    // Connecting the same object twice would run updateData twice for each signal.
    if (synchronizer == m_synchronizer)
        return;
    if (m_synchronizer) {
        disconnect(m_synchronizer,
                   qOverload<const QString &>(&PrestaShopSynchronizer::productsReceived), this,
                   &PrestaShopProductModel::updateData);
        disconnect(m_synchronizer,
                   qOverload<const QString &>(&PrestaShopSynchronizer::imageReceived), this,
                   &PrestaShopProductModel::updateData);
    }
    m_synchronizer = synchronizer;
    if (m_synchronizer) {
        connect(m_synchronizer,
                qOverload<const QString &>(&PrestaShopSynchronizer::productsReceived), this,
                &PrestaShopProductModel::updateData);
        connect(m_synchronizer, qOverload<const QString &>(&PrestaShopSynchronizer::imageReceived),
                this, &PrestaShopProductModel::updateData);
    }
}

void PrestaShopProductModel::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    // The language is stored before the signal goes out, because views may call data() while it is
    // being delivered.
    m_language = language;
    updateData();
}

void PrestaShopProductModel::updateData()
{
    // An empty model has no cell to name as a corner of the range, so it emits nothing.
    if (!m_products.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_products.size()) - 1, columnCount() - 1));
}

void PrestaShopProductModel::setProducts(const Product::List &products)
{
    // Replacing a filled list by another emits changed() twice, the first time with the model
    // empty.
    clear();
    addProducts(products);
}

void PrestaShopProductModel::addProducts(const Product::List &products)
{
    // The set grows with each product taken, so repeats inside the argument are dropped too: a
    // model holding 3 and 5, given 5, 7, 7, appends one 7 as row 2.
    QSet<int> present;
    for (const Product &product : std::as_const(m_products))
        present.insert(product.id);
    Product::List taken;
    for (const Product &product : products) {
        if (present.contains(product.id))
            continue;
        present.insert(product.id);
        taken.append(product);
    }
    // beginInsertRows needs at least one row: with none, its last row would lie before its first.
    if (taken.isEmpty())
        return;
    const int first = int(m_products.size());
    beginInsertRows(QModelIndex(), first, first + int(taken.size()) - 1);
    m_products.append(taken);
    endInsertRows();
    emit changed();
}

void PrestaShopProductModel::clear()
{
    if (m_products.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_products.size()) - 1);
    m_products.clear();
    endRemoveRows();
    emit changed();
}

void PrestaShopProductModel::removeProducts(const QModelIndexList &indexes)
{
    if (indexes.isEmpty())
        return;
    QList<int> rows;
    // Unlike rowsInside, this skips foreign, outlying and repeated indexes and still removes the
    // other rows.
    for (const QModelIndex &index : indexes) {
        if (index.model() == this && index.row() >= 0 && index.row() < m_products.size()
            && !rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    emit layoutAboutToBeChanged();
    const QModelIndexList persistent = persistentIndexList();
    // Going from the highest row down keeps the lower rows in place.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_products.removeAt(*row);
    // Both lists must have the same length; the second holds only invalid indexes.
    changePersistentIndexList(persistent, QModelIndexList(persistent.size()));
    emit layoutChanged();
    emit changed();
}

void PrestaShopProductModel::moveUp(const QModelIndexList &indexes)
{
    const QList<int> rows = rowsInside(indexes);
    // The rows are sorted, so the first alone tells whether the block would leave the list.
    if (!rows.isEmpty() && rows.first() > 0)
        shiftRows(rows, -1);
}

void PrestaShopProductModel::moveDown(const QModelIndexList &indexes)
{
    const QList<int> rows = rowsInside(indexes);
    if (!rows.isEmpty() && rows.last() < m_products.size() - 1)
        shiftRows(rows, 1);
}

QList<int> PrestaShopProductModel::rowsInside(const QModelIndexList &indexes) const
{
    QList<int> rows;
    // One unsuitable index refuses the whole set, so that a move is never carried out for a part
    // of it.
    for (const QModelIndex &index : indexes) {
        if (index.model() != this || index.row() < 0 || index.row() >= m_products.size())
            return {};
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PrestaShopProductModel::shiftRows(const QList<int> &rows, int step)
{
    emit layoutAboutToBeChanged();
    // Where each row went, followed through the same moves as the products.
    QList<int> origins(m_products.size());
    for (int row = 0; row < origins.size(); ++row)
        origins[row] = row;
    // Up from the top, down from the bottom: a block of adjacent rows moves as one.
    const auto move = [&](int row) {
        m_products.move(row, row + step);
        origins.move(row, row + step);
    };
    // With rows 1 and 2 of A B C D going up, row 1 must go first, which gives B C A D. Row 2 first
    // would give C A B D, with B pushed down.
    if (step < 0)
        std::for_each(rows.cbegin(), rows.cend(), move);
    else
        std::for_each(rows.crbegin(), rows.crend(), move);
    // Turns "which old row is here" into "where did the old row go". In the example origins is 1 2
    // 0 3, so newRows is 2 0 1 3: A went from row 0 to row 2.
    QList<int> newRows(origins.size());
    for (int row = 0; row < origins.size(); ++row)
        newRows[origins.at(row)] = row;

    // These indexes still carry their old rows, the ones newRows is looked up by;
    // changePersistentIndexList alters them.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from) {
        const bool inside = index.isValid() && index.row() < newRows.size();
        // The loop variable hides the method index(), hence the explicit this.
        to.append(inside ? this->index(newRows.at(index.row()), index.column()) : QModelIndex());
    }
    changePersistentIndexList(from, to);
    emit layoutChanged();
    emit changed();
}

PrestaShopProductModel::Product PrestaShopProductModel::productAt(const QModelIndex &index) const
{
    const int row = index.row();
    return row >= 0 && row < m_products.size() ? m_products.at(row) : Product();
}

QModelIndex PrestaShopProductModel::indexOfProduct(const Product &product, int column) const
{
    const qsizetype row = m_products.indexOf(product);
    return row < 0 ? QModelIndex() : index(int(row), column);
}

PrestaShopProductModel::Product::List PrestaShopProductModel::toProductList(const QStringList &ids)
{
    Product::List products;
    products.reserve(ids.size());
    for (const QString &id : ids)
        products.append(Product(id.toInt()));
    return products;
}

QStringList PrestaShopProductModel::toStringList(const Product::List &products)
{
    QStringList ids;
    ids.reserve(products.size());
    for (const Product &product : products)
        ids.append(QString::number(product.id));
    return ids;
}
