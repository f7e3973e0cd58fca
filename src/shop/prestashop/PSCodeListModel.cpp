/*
 * Stores plain codes in the base string list and turns them into names only when a view asks,
 * through the subclass's displayName. Searching works on the stored codes, not on the names shown.
 */
#include "shop/prestashop/PSCodeListModel.h"

#include <QRegularExpression>

QVariant PSCodeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QStringListModel::data(index, role);
    // Asks the base class, since this class's own display role would answer the name.
    const QString code = QStringListModel::data(index, Qt::DisplayRole).toString();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return displayName(code);
    case Qt::UserRole:
        return code;
    default:
        return QStringListModel::data(index, role);
    }
}

void PSCodeListModel::clear()
{
    setStringList(QStringList());
}

QModelIndex PSCodeListModel::indexOf(const QString &pattern) const
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    // A malformed pattern finds nothing, just like one without a match.
    if (!expression.isValid())
        return QModelIndex();
    const QStringList codes = stringList();
    for (int row = 0; row < codes.size(); ++row) {
        if (expression.match(codes.at(row)).hasMatch())
            return index(row, 0);
    }
    return QModelIndex();
}
