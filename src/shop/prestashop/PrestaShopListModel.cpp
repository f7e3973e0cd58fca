#include "shop/prestashop/PrestaShopListModel.h"

PrestaShopListModel::PrestaShopListModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

int PrestaShopListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int PrestaShopListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant PrestaShopListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return role == Qt::UserRole ? QVariant(-1) : QVariant();
    const PrestaShopListEntry item = entry(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item.id == -1 ? placeholderText() : item.name;
    case Qt::UserRole:
        return item.id;
    case Qt::UserRole + 1:
        return item.name;
    default:
        return QVariant();
    }
}

Qt::ItemFlags PrestaShopListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && entry(index).id == -1)
        result &= ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return result;
}

void PrestaShopListModel::clear()
{
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}

void PrestaShopListModel::setEntries(const PrestaShopListEntry::List &entries)
{
    clear();
    appendEntries(entries);
}

void PrestaShopListModel::appendEntries(const PrestaShopListEntry::List &entries)
{
    if (entries.isEmpty())
        return;
    const int first = int(m_entries.size());
    beginInsertRows(QModelIndex(), first, first + int(entries.size()) - 1);
    m_entries.append(entries);
    endInsertRows();
}

PrestaShopListEntry PrestaShopListModel::entry(const QModelIndex &index) const
{
    const int row = index.row();
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : PrestaShopListEntry();
}
