#pragma once

#include "editor/FlashVariable.h"

#include <QDialog>

class FlashVariablesDelegate;
class FlashVariablesModel;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeView;
class QVBoxLayout;
class StylizedButton;
class StylizedGroupButton;

// Edits the Flash variables of a component in a two-column table, either as a dialog of its own
// or embedded in an inspector sheet. Every change is written at once into the bound list and
// announced by notifyPropertyChanged(); a cancelled dialog gives the list back as it was bound.
class UIFlashVariablesEditor : public QDialog
{
    Q_OBJECT

public:
    UIFlashVariablesEditor(QWidget *parent, bool dialogMode);

    // Binds the list (owned by the component data; it must outlive the binding) and merges its
    // entries into the table. Emits nothing.
    void setVariables(FlashVariableEntryList *list);
    // Replaces the table by the known variables; called before each setVariables().
    void setDefaultVariables(const FlashVariableList &variables);

    FlashVariableEntryList *boundList() const { return m_boundList; }
    QDialogButtonBox *buttonBox() const { return m_dbbButtons; }
    FlashVariableList variables() const;

signals:
    void notifyPropertyChanged();

public slots:
    void done(int r) override;
    void setLabelText(const QString &text);
    void setButtonBoxVisible(bool visible);

protected slots:
    void updateData();
    void model_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void tvVariables_selectionModel_selectionChanged();
    void addVariable();
    void removeVariable();
    void resetVariable();
    void resetAllVariables();

private:
    void buildForm();
    StylizedButton *createButton(const QString &icon, const QString &toolTip);
    void resetRow(int row);

    FlashVariableEntryList *m_boundList = nullptr;
    // The bound list as it was bound, given back when the dialog is cancelled.
    FlashVariableEntryList m_listAtBinding;
    bool m_listChanged = false;
    bool m_buttonBoxVisible = false;

    QVBoxLayout *m_vlDialog = nullptr;
    QLabel *m_lText = nullptr;
    StylizedGroupButton *m_sgbButtons = nullptr;
    QTreeView *m_tvVariables = nullptr;
    QPushButton *m_pbResetAll = nullptr;
    QWidget *m_wButtons = nullptr;
    QDialogButtonBox *m_dbbButtons = nullptr;
    StylizedButton *m_addButton = nullptr;
    StylizedButton *m_removeButton = nullptr;
    FlashVariablesModel *m_model = nullptr;
    FlashVariablesDelegate *m_delegate = nullptr;
};
