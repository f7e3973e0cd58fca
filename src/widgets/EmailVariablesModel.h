#pragma once

#include <QAbstractTableModel>
#include <QPair>
#include <QStringList>

using EmailVariablePair = QPair<QString, QString>;

// The extra headers of the site's mail function as a two-column table: names, then values.
// The model persists nothing: its owner loads and reads the list.
class EmailVariablesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EmailVariablesModel(QObject *parent = nullptr);

    // The header names that every mail carries.
    static QStringList reservedVariableNames();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    void setVariables(const QList<EmailVariablePair> &variables);
    void clearVariables();
    void appendVariable(const EmailVariablePair &variable);
    QList<EmailVariablePair> variables() const { return m_variables; }
    QStringList variableNames() const;
    void removeVariable(const EmailVariablePair &variable);

private:
    QList<EmailVariablePair> m_variables;
};
