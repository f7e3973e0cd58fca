#pragma once

#include <QStyledItemDelegate>

class QRegularExpressionValidator;

// Edits the e-mail header table in place with validated line edits; the name editor completes
// the usual header names and those already listed.
class EmailVariablesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EmailVariablesDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // Shared by every editor; owned by the application object.
    static QRegularExpressionValidator *nameValidator();
    static QRegularExpressionValidator *valueValidator();
    // The names the name editor offers, given the names listed in the table.
    static QStringList completionNames(const QStringList &listedNames);
};
