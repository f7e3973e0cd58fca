#pragma once

#include <QStyledItemDelegate>

class PSExposableProperty;
class PSExposablePropertyGroupListModel;

// Edits the value cell of a style property in place with an editor that suits its kind, limited
// by the property's constraint, and writes the value back through the style list model.
class PSExposablePropertyGroupListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The model is the delegate's parent and the model it writes to.
    explicit PSExposablePropertyGroupListDelegate(PSExposablePropertyGroupListModel *model);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // Has the view write the open editor's value into the model now.
    void commitEditor(QWidget *editor);

private:
    // The property of a value or name cell; null for a group row or another model's index.
    PSExposableProperty *propertyOf(const QModelIndex &index) const;
    // The value an editor of the property's kind holds; invalid when it writes nothing.
    static QVariant editedValue(const PSExposableProperty &property, QWidget *editor);

    PSExposablePropertyGroupListModel *m_model;
};
