#pragma once

#include "editor/FlashVariable.h"

#include <QAbstractTableModel>

// The Flash variables of one component as a two-column table: names, then values. Names are
// kept clean and no insertion or rename gives a second variable a name already listed.
class FlashVariablesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FlashVariablesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Null when the index designates no variable.
    const FlashVariable *variable(const QModelIndex &index) const;
    FlashVariable *variable(const QModelIndex &index);
    FlashVariableList variables() const { return m_variables; }

    QModelIndex indexOf(const FlashVariable &variable) const;
    bool existsElsewhere(const FlashVariable &variable, const QModelIndex &except) const;

    // Appends the variable, or gives the listed one of the same name its value.
    void addOrUpdateVariable(const FlashVariable &variable, bool notify);
    QModelIndex addVariable(const FlashVariable &variable);
    void addVariables(const FlashVariableList &variables);
    void clear();
    void setVariables(const FlashVariableList &variables);
    void removeVariable(const FlashVariable &variable);
    void removeVariables(const FlashVariableList &variables);

signals:
    void showMessage(const QModelIndex &index, const QString &title, const QString &message);

private:
    bool setField(const QModelIndex &index, QString &field, const QVariant &value);

    FlashVariableList m_variables;
};
