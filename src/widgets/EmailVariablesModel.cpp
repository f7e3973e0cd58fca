/*
 * Keeps the headers as a list of pairs, one row per pair, with the name in column 0 and the value
 * in column 1. Each change of the list is announced to attached views, either between the begin
 * and end calls for rows or by dataChanged. Names are neither checked nor made unique here, so
 * duplicates and empty names stay as given.
 */
#include "widgets/EmailVariablesModel.h"

EmailVariablesModel::EmailVariablesModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

QStringList EmailVariablesModel::reservedVariableNames()
{
    static const QStringList names{QStringLiteral("From"), QStringLiteral("Reply-To"),
                                   QStringLiteral("Return-Path"), QStringLiteral("Cc"),
                                   QStringLiteral("Bcc")};
    return names;
}

int EmailVariablesModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_variables.size());
}

int EmailVariablesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant EmailVariablesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return QVariant();
    // For the three text roles an invalid or outdated index gives an empty string, while other
    // roles give an invalid variant.
    if (!index.isValid() || index.row() >= m_variables.size())
        return QString();
    const EmailVariablePair &pair = m_variables.at(index.row());
    return index.column() == 0 ? pair.first : pair.second;
}

QVariant EmailVariablesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return section == 0 ? tr("Variable") : tr("Value");
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags EmailVariablesModel::flags(const QModelIndex &index) const
{
    // The base flags do not include editing, and without it the view would open no editor.
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid())
        result |= Qt::ItemIsEditable;
    return result;
}

bool EmailVariablesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The display role is accepted for writing just like the edit role.
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()
        || index.row() >= m_variables.size())
        return false;
    EmailVariablePair &pair = m_variables[index.row()];
    (index.column() == 0 ? pair.first : pair.second) = value.toString();
    emit dataChanged(index, index);
    return true;
}

bool EmailVariablesModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row >= m_variables.size() || count < 1)
        return false;
    // Clamps the range to the existing rows: with 5 rows, row 3 and count 10 give last = 4, so two
    // rows go. The views must not be told of rows that do not exist.
    const int last = qMin(row + count, int(m_variables.size())) - 1;
    beginRemoveRows(QModelIndex(), row, last);
    m_variables.remove(row, last - row + 1);
    endRemoveRows();
    return true;
}

void EmailVariablesModel::setVariables(const QList<EmailVariablePair> &variables)
{
    // Views see a removal of all old rows followed by an insertion of the new ones, so selections
    // and current cells in the old rows are lost.
    clearVariables();
    // An empty list must stop here, since the insertion would announce a last row of -1.
    if (variables.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(variables.size()) - 1);
    m_variables = variables;
    endInsertRows();
}

void EmailVariablesModel::clearVariables()
{
    // Nothing to announce for an empty table; the range would run from 0 to -1.
    if (m_variables.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_variables.size()) - 1);
    m_variables.clear();
    endRemoveRows();
}

void EmailVariablesModel::appendVariable(const EmailVariablePair &variable)
{
    // The old size is the number of the new row and has to be announced before the list grows.
    const int row = int(m_variables.size());
    beginInsertRows(QModelIndex(), row, row);
    m_variables.append(variable);
    endInsertRows();
}

// Names come in row order, repeated ones included.
QStringList EmailVariablesModel::variableNames() const
{
    QStringList names;
    names.reserve(m_variables.size());
    for (const EmailVariablePair &pair : m_variables)
        names.append(pair.first);
    return names;
}

void EmailVariablesModel::removeVariable(const EmailVariablePair &variable)
{
    // Both name and value must match, and of several equal rows the first goes. An unlisted pair
    // gives -1 and changes nothing.
    const qsizetype row = m_variables.indexOf(variable);
    if (row >= 0)
        removeRows(int(row), 1);
}
