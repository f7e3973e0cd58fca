/*
 * Holds the variable list and serves it to views, with names in column 0 and values in column 1.
 * Lookups go through indexOf, which cleans a copy of the given variable and matches by effective
 * name; renaming, adding and removing rest on it. Edits arrive through setData, while whole lists
 * arrive through addVariables, which merges them into the rows already present.
 */
#include "editor/FlashVariablesModel.h"

#include <QFile>
#include <QIcon>

FlashVariablesModel::FlashVariablesModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

int FlashVariablesModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent reports none; columnCount follows the same
    // rule.
    return parent.isValid() ? 0 : int(m_variables.size());
}

int FlashVariablesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FlashVariablesModel::data(const QModelIndex &index, int role) const
{
    const FlashVariable *var = variable(index);
    if (!var)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == 0 ? var->effectiveName() : var->effectiveValue();
    case Qt::DecorationRole:
        // The icon is a file path; a path that does not exist gives no decoration.
        if (index.column() == 0 && !var->icon.isEmpty() && QFile::exists(var->icon))
            return QIcon(var->icon);
        return QVariant();
    case Qt::ToolTipRole:
    case Qt::WhatsThisRole:
        return var->toolTip;
    default:
        return QVariant();
    }
}

bool FlashVariablesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    FlashVariable *var = variable(index);
    if (!var)
        return false;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == 0) {
            // The new text goes through a temporary variable to be cleaned before the search: "my
            // var" is refused when another row is already called "my_var". On refusal the row
            // stays untouched and the view is told through showMessage.
            FlashVariable candidate(value.toString());
            candidate.sanitize();
            if (existsElsewhere(candidate, index)) {
                emit showMessage(index, tr("This variable already exists."),
                                 tr("Choose another name."));
                return false;
            }
            var->name = candidate.defaultName;
            emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 1));
            return true;
        }
        return setField(index, var->value, value);
    case Qt::DecorationRole:
        return setField(index, var->icon, value);
    case Qt::ToolTipRole:
    case Qt::WhatsThisRole:
        return setField(index, var->toolTip, value);
    default:
        return false;
    }
}

bool FlashVariablesModel::setField(const QModelIndex &index, QString &field, const QVariant &value)
{
    const QString text = value.toString();
    // False means that nothing changed, not an error; no signal is sent, so writing the same text
    // twice is harmless.
    if (text == field)
        return false;
    field = text;
    // Both cells are announced because the tool tip belongs to both columns.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 1));
    return true;
}

QVariant FlashVariablesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == 0 ? tr("Name") : tr("Value");
    if (role == Qt::DecorationRole)
        return QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FlashVariablesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    const FlashVariable *var = variable(index);
    if (!var)
        return result;
    if (index.column() == 0) {
        // The permissions only steer what views offer; setData does not check them.
        if (var->nameEditable)
            result |= Qt::ItemIsEditable;
    } else {
        if (var->valueEditable)
            result |= Qt::ItemIsEditable;
        // A value can be edited in place but is never selected.
        result &= ~Qt::ItemIsSelectable;
    }
    return result;
}

const FlashVariable *FlashVariablesModel::variable(const QModelIndex &index) const
{
    // Indexes of another model are refused, as are rows past the current end, which an index kept
    // from before a removal may have.
    if (!index.isValid() || index.model() != this || index.row() >= m_variables.size()
        || index.column() >= 2)
        return nullptr;
    return &m_variables.at(index.row());
}

FlashVariable *FlashVariablesModel::variable(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != this || index.row() >= m_variables.size()
        || index.column() >= 2)
        return nullptr;
    // The pointer leads into the list itself: it must not be kept across an insertion or removal,
    // and changes made through it send no signal.
    return &m_variables[index.row()];
}

QModelIndex FlashVariablesModel::indexOf(const FlashVariable &variable) const
{
    // Stored names were cleaned when added, so the searched one must be cleaned too. Case still
    // counts.
    FlashVariable cleaned = variable;
    cleaned.sanitize();
    const qsizetype row = m_variables.indexOf(cleaned);
    return row < 0 ? QModelIndex() : index(int(row), 0);
}

bool FlashVariablesModel::existsElsewhere(const FlashVariable &variable,
                                          const QModelIndex &except) const
{
    const QModelIndex found = indexOf(variable);
    if (!found.isValid())
        return false;
    // indexOf answers in column 0, so the exception must be given in that column as well. An
    // invalid exception makes every match count.
    return !except.isValid() || found != except;
}

void FlashVariablesModel::addOrUpdateVariable(const FlashVariable &variable, bool notify)
{
    FlashVariable cleaned = variable;
    cleaned.sanitize();
    const qsizetype row = m_variables.indexOf(cleaned);
    if (row < 0) {
        const int count = int(m_variables.size());
        // Without notify the caller has to announce the change itself, as addVariables does.
        if (notify)
            beginInsertRows(QModelIndex(), count, count);
        m_variables.append(cleaned);
        if (notify)
            endInsertRows();
        return;
    }
    // Only the value is taken over; the listed variable keeps its type, icon, permissions and
    // defaults.
    m_variables[row].value = cleaned.effectiveValue();
    if (notify) {
        const QModelIndex changed = index(int(row), 0);
        emit dataChanged(changed, changed);
    }
}

QModelIndex FlashVariablesModel::addVariable(const FlashVariable &variable)
{
    addOrUpdateVariable(variable, true);
    // Searching again gives the right row whether the variable was appended or merged.
    return indexOf(variable);
}

void FlashVariablesModel::addVariables(const FlashVariableList &variables)
{
    // One layout change covers the whole list. Entries of the same name merge in order: "a" with
    // value 1, then "a" with value 2, leaves one row with value 2.
    emit layoutAboutToBeChanged();
    for (const FlashVariable &variable : variables)
        addOrUpdateVariable(variable, false);
    emit layoutChanged();
}

void FlashVariablesModel::clear()
{
    // An empty list would otherwise announce a removal from row 0 to row -1, which is not a valid
    // range.
    if (m_variables.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_variables.size()) - 1);
    m_variables.clear();
    endRemoveRows();
}

void FlashVariablesModel::setVariables(const FlashVariableList &variables)
{
    // The old rows must go first, or addVariables would merge the new list into them.
    clear();
    addVariables(variables);
}

void FlashVariablesModel::removeVariable(const FlashVariable &variable)
{
    // Only the name has to match; the value and the other fields of the argument are ignored.
    const QModelIndex found = indexOf(variable);
    if (!found.isValid())
        return;
    beginRemoveRows(QModelIndex(), found.row(), found.row());
    m_variables.removeAt(found.row());
    endRemoveRows();
}

void FlashVariablesModel::removeVariables(const FlashVariableList &variables)
{
    // Row by row, so that views and persistent indexes follow each removal.
    for (const FlashVariable &variable : variables)
        removeVariable(variable);
}
