/*
 * Keeps the stock rows as a table, stages edits in them and works out each row's quantity text and
 * indicator. setData() records the number of a changed row in m_modifiedRows, and modifiedItems()
 * and persistData() work from that set. Views hold indexes of the filter model, so item(),
 * indexOf() and the mapping methods translate between its indexes and the model's own.
 * quantityText() does the counting, indicatorLevel() judges the counts, and data() serves both.
 * Typed filter text waits in m_pendingFilter until the timer fires.
 */
#include "shop/market/MarketStockModel.h"

#include "components/market/MarketItem.h"
#include "project/shop/MarketCombinationLines.h"
#include "shop/market/MarketStockFilterModel.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtNumeric>

#include <limits>

namespace {

constexpr int filterDelay = 400;
constexpr qint64 largestCount = std::numeric_limits<qint64>::max();

// Sums and products of stored numbers stop at the largest count rather than wrap around.
qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 result = 0;
    // An overflow is taken to be upward, which holds here because quantityText() adds only
    // quantities of 1 or more.
    return qAddOverflow(a, b, &result) ? largestCount : result;
}

qint64 saturatedProduct(qint64 a, qint64 b)
{
    qint64 result = 0;
    return qMulOverflow(a, b, &result) ? largestCount : result;
}

// The value counts of the row's stockable option groups, in group order.
QList<qint64> stockableGroupCounts(const MarketStockItem &row)
{
    const MarketItem *item = row.item();
    if (!item)
        return {};
    // The counts come straight from the item, but the flags are read through the row, so a staged
    // flag already decides whether its group counts. Adding group to the role needs the three
    // option roles to stay consecutive.
    const int counts[] = {item->nb_option_0_vals, item->nb_option_1_vals, item->nb_option_2_vals};
    QList<qint64> result;
    for (int group = 0; group < 3; ++group) {
        if (row.data(MarketStockItem::Option0StockableRole + group).toBool())
            result.append(counts[group]);
    }
    return result;
}

// The first stockable group's count times every later one that is not 0.
qint64 combinationCount(const MarketStockItem &row)
{
    // Without stockable options the item itself is the single combination.
    if (!row.data(MarketStockItem::HasStockableOptionsRole).toBool())
        return 1;
    const QList<qint64> counts = stockableGroupCounts(row);
    if (counts.isEmpty())
        return 0;
    qint64 product = counts.first();
    for (qsizetype i = 1; i < counts.size(); ++i) {
        // Counts of 3, 0 and 4 give 12. A first count of 0 keeps the product at 0, which
        // indicatorLevel() reports as no indicator.
        if (counts.at(i) != 0)
            product = saturatedProduct(product, counts.at(i));
    }
    return product;
}

} // namespace

MarketStockModel::MarketStockModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_filterTimer(new QTimer(this))
{
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(filterDelay);
    connect(m_filterTimer, &QTimer::timeout, this, &MarketStockModel::filterTimer_timeout);
}

MarketStockModel::~MarketStockModel() = default;

void MarketStockModel::setItems(const QList<MarketStockItem> &items)
{
    // Removing the old rows first gives views a proper removal and empties m_modifiedRows, whose
    // numbers would otherwise point at the new rows. An empty list must return before
    // beginInsertRows(), as its last row would be -1.
    clear();
    if (items.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(items.size()) - 1);
    m_rows = items;
    // The address is set before endInsertRows(), so views told of the new rows already read
    // complete image addresses.
    for (MarketStockItem &row : m_rows)
        row.setImageBaseUrl(m_imageBaseUrl);
    endInsertRows();
}

void MarketStockModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows.clear();
    m_modifiedRows.clear();
    endRemoveRows();
}

MarketStockItem MarketStockModel::item(const QModelIndex &filterIndex) const
{
    QModelIndex source = filterIndex;
    // An index of this model is accepted as well and used unmapped. The result is a copy: staging
    // a change in it does not reach the model.
    if (m_filterModel && filterIndex.model() == m_filterModel)
        source = m_filterModel->mapToSource(filterIndex);
    if (!hasRow(source))
        return MarketStockItem();
    return m_rows.at(source.row());
}

QModelIndex MarketStockModel::indexOf(const MarketStockItem &item, int column) const
{
    const qsizetype row = m_rows.indexOf(item);
    if (row < 0 || column < 0 || column >= columnCount())
        return QModelIndex();
    // The cast is needed because mapFromSource() may create the filter model on first use. A row
    // that the filter hides gives an invalid index, although it exists in m_rows.
    return const_cast<MarketStockModel *>(this)->mapFromSource(index(int(row), column));
}

QList<MarketStockItem *> MarketStockModel::modifiedItems()
{
    QList<MarketStockItem *> result;
    result.reserve(m_modifiedRows.size());
    // The set has no order, so neither has the result. The pointers lead into m_rows and hold only
    // until the rows are replaced or cleared, or the list detaches from a copy returned by
    // items().
    for (const int row : std::as_const(m_modifiedRows))
        result.append(&m_rows[row]);
    return result;
}

MarketStockFilterModel *MarketStockModel::filterModel()
{
    // Created on first use; its constructor makes this model its parent, which then owns it.
    if (!m_filterModel)
        m_filterModel = new MarketStockFilterModel(this);
    return m_filterModel;
}

QModelIndex MarketStockModel::mapToSource(const QModelIndex &filterIndex)
{
    return filterModel()->mapToSource(filterIndex);
}

QModelIndex MarketStockModel::mapFromSource(const QModelIndex &index)
{
    return filterModel()->mapFromSource(index);
}

void MarketStockModel::setImageBaseUrl(const QString &url)
{
    m_imageBaseUrl = url;
    for (MarketStockItem &row : m_rows)
        row.setImageBaseUrl(url);
}

int MarketStockModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MarketStockModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

bool MarketStockModel::hasRow(const QModelIndex &index) const
{
    // The model check rejects indexes of the filter model, whose row numbers may stand for other
    // rows here.
    return index.model() == this && index.row() >= 0 && index.column() >= 0
           && index.row() < m_rows.size();
}

QVariant MarketStockModel::data(const QModelIndex &index, int role) const
{
    if (!hasRow(index))
        return QVariant();
    const MarketStockItem &row = m_rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DecorationRole:
        if (column == QuantityColumn) {
            const int level = indicatorLevel(row);
            if (level >= 0)
                return MarketStockItem::indicatorIcon(level);
        }
        return QVariant();
    case Qt::DisplayRole:
        switch (column) {
        case QuantityColumn:
            return quantityText(row);
        case TitleColumn:
            return row.data(MarketStockItem::TitleRole);
        case SubTitleColumn:
            return row.data(MarketStockItem::SubTitleRole);
        case CodeColumn:
            return row.data(MarketStockItem::ProductCodeRole);
        default:
            // The check column ends up here; a row has no value for the display role, so the cell
            // shows no text.
            return row.data(role);
        }
    case Qt::ToolTipRole:
        return row.data(MarketStockItem::DescriptionRole);
    case Qt::CheckStateRole:
        if (column == CheckColumn)
            return row.data(Qt::CheckStateRole).toInt();
        return QVariant();
    default:
        return row.data(role);
    }
}

bool MarketStockModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!hasRow(index) || !m_rows[index.row()].setData(role, value))
        return false;
    m_modifiedRows.insert(index.row());
    // The whole row is announced because one staged value can show in several cells: a new stock
    // text changes both the quantity and its icon.
    emit dataChanged(this->index(index.row(), CheckColumn), this->index(index.row(), CodeColumn));
    return true;
}

QVariant MarketStockModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft);
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= CheckColumn
        && section <= CodeColumn) {
        switch (section) {
        case QuantityColumn:
            return QCoreApplication::translate("MarketItemEditDlg", "Quantity");
        case TitleColumn:
            return QCoreApplication::translate("MarketItemEditDlg", "Title");
        case SubTitleColumn:
            return QCoreApplication::translate("MarketItemEditDlg", "Sub Title");
        case CodeColumn:
            return QCoreApplication::translate("MarketItemEditDlg", "Code product");
        default:
            return QVariant();
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MarketStockModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == CheckColumn)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QString MarketStockModel::quantityText(const MarketStockItem &row, qint64 *total, qint64 *inStock,
                                       qint64 *combinations)
{
    qint64 sum = 0;
    qint64 entries = 0;
    qint64 count = 0;
    QString text;
    // An unmanaged row leaves all three counts at 0, and the 0 combinations in turn mean no
    // indicator.
    if (!row.data(MarketStockItem::StockManagedRole).toBool()) {
        text = QStringLiteral("X");
    } else {
        const QStringList pieces = row.data(MarketStockItem::StockTextRole)
                                       .toString()
                                       .split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &piece : pieces) {
            const qint64 quantity = combinationLineQuantity(piece);
            // Zero and the negative states neither add to the total nor count as an entry.
            // Quantities of 5, -1, 0 and 7 give a total of 12 with 2 entries in stock, and the
            // text "12 in stock".
            if (quantity >= 1) {
                sum = saturatedSum(sum, quantity);
                ++entries;
            }
        }
        count = combinationCount(row);
        text = MarketStockItem::stateText(sum);
    }
    if (total)
        *total = sum;
    if (inStock)
        *inStock = entries;
    if (combinations)
        *combinations = count;
    return text;
}

int MarketStockModel::indicatorLevel(const MarketStockItem &row)
{
    qint64 inStock = 0;
    qint64 combinations = 0;
    quantityText(row, nullptr, &inStock, &combinations);
    // Must come before the comparison below, where 0 entries of 0 combinations would pass for
    // fully stocked.
    if (combinations == 0)
        return -1;
    if (inStock == combinations)
        return 0;
    // With 6 combinations, 6 entries in stock give level 0, 3 give level 1 and none gives level 2.
    return inStock <= 0 ? 2 : 1;
}

void MarketStockModel::persistData()
{
    // m_modifiedRows is left filled, so modifiedItems() still names the changed rows after they
    // are written.
    for (const int row : std::as_const(m_modifiedRows))
        m_rows[row].persistData();
}

void MarketStockModel::setFilterString(QString filter)
{
    m_pendingFilter = filter;
    // Starting a running timer restarts it, so each further change postpones the filtering and
    // only the last text is applied.
    m_filterTimer->start();
}

void MarketStockModel::filterTimer_timeout()
{
    // An empty expression lets every row through, which removes the filter.
    filterModel()->setFilterRegularExpression(
        m_pendingFilter.isEmpty() ? QRegularExpression()
                                  : MarketStockFilterModel::filterExpression(m_pendingFilter));
    m_pendingFilter.clear();
}
