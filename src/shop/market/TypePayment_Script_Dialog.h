#pragma once

#include "project/shop/TypePayment.h"
#include "shop/market/TypePayment_generic_Dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class StylizedButton;
class StylizedGroupButton;

// One custom payment method: the label buyers see, the PHP script and up to five attached
// project files. Edits go to a working copy of the record, stored back on OK only.
class TypePayment_Script_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    // target (a custom script record of the options dialog's working options) must outlive the
    // dialog.
    TypePayment_Script_Dialog(const QString &title, QWidget *parent, PaymentValueMap *values,
                              TypePayment *target);

    // Brings the working copy up to date from the form, then checks the script and the label.
    bool checkValues(bool showMessages) override;
    void saveValues() override;

    const TypePayment &workingCopy() const { return m_working; }

protected slots:
    void on_cb_label_payment_currentIndexChanged(int index);
    void on_pbEditBankScript_clicked();
    void on_sbAddBankScriptLink_clicked();
    void on_sbRemoveBankScriptLink_clicked();
    void on_sbEditBankScriptLink_clicked();
    void on_lwBankScriptLinks_itemSelectionChanged();

private:
    void buildForm();
    QStringList attachedFilePaths() const;

    TypePayment *m_target;
    TypePayment m_working;

    QPushButton *pbEditBankScript = nullptr;
    StylizedGroupButton *sgbBankScript = nullptr;
    StylizedButton *sbAddBankScriptLink = nullptr;
    StylizedButton *sbRemoveBankScriptLink = nullptr;
    StylizedButton *sbEditBankScriptLink = nullptr;
    QComboBox *cb_label_payment = nullptr;
    QLineEdit *edit_label_payment = nullptr;
    QListWidget *lwBankScriptLinks = nullptr;
};
